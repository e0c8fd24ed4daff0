// The interface repository daemon's command line: the words the ORB is started with, and the daemon's own options.
#pragma once

#include <string>
#include <vector>

namespace ifrepo {

// The arguments the ORB is started with. Ahead of those given stands "-ORBIIOPVersion 1.2", so that the
// repository's profiles carry wide characters unless the command line asks for another version; behind them
// "-POAImplName InterfaceRepository", unless a value of -POAImplName is given, so that the repository's persistent
// reference names this server. The object owns the words; argv() points into it. Used by main's thread.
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
  std::string db_name;  // the database is db_name + ".idl"; empty: none
  std::string ior;      // where the reference goes: "-" for the standard output; empty: nowhere
};

// The daemon's own options, read after the ORB has taken its own. An option error, "--help" or a word left over
// prints the usage text and ends the process with status 1.
Options read_options(int& argc, char** argv);

}  // namespace ifrepo
