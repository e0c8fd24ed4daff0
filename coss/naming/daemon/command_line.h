// The naming daemon's command line: the words its ORB is started with, and the daemon's own options.
#pragma once

#include <string>
#include <vector>

#include "naming/context/naming_context.h"

namespace nmsrv {

// The arguments the ORB is started with: those given, then "-POAImplName NameService" unless the command line names
// an implementation, so that the persistent references of one run reach the next, then "-ORBNamingAddr" with an
// empty value, so that the daemon's own ORB looks for no naming service by address while it starts. The object owns
// the words; argv() points into it. Used by main's thread.
class OrbArguments {
 public:
  OrbArguments(int argc, char** argv);
  OrbArguments(const OrbArguments&) = delete;
  OrbArguments& operator=(const OrbArguments&) = delete;

  int& argc() { return argc_; }
  // Null-terminated; ORB_init and the option parser shorten it in place.
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

struct Options {
  std::string ior;  // where the root's reference goes: "-" for the standard output; empty: nowhere
  std::string db;   // the database file; empty: none
  naming::LbMode balancing = naming::LbMode::none;
};

// The daemon's own options, read after the ORB has taken its own; the last of each counts, and an --lb value other
// than "round_robin" and "random" changes nothing. An option error, "--help" or a word left over prints the usage
// text and ends the process with status 1.
Options read_options(int& argc, char** argv);

}  // namespace nmsrv
