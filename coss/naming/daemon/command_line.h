// The naming daemon's command line: the words its ORB is started with, and the daemon's own options.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "daemon/orb_arguments.h"
#include "daemon/periodic_save.h"
#include "iterators/live_iterators.h"
#include "naming/context/naming_context.h"

namespace nmsrv {

// The words the ORB is started with: those given, then "-POAImplName NameService" unless the command line names an
// implementation, so that the persistent references of one run reach the next, then "-ORBNamingAddr" with an empty
// value, so that the daemon's own ORB looks for no naming service by address while it starts.
ZORV::OrbArguments orb_arguments(int argc, char** argv);

struct Options {
  std::string ior;  // where the root's reference goes: "-" for the standard output; empty: nowhere
  std::string db;   // the database file; empty: none
  naming::LbMode balancing = naming::LbMode::none;
  std::size_t iterators = ZORV::LiveIterators::default_bound;             // the most binding iterators alive at once
  std::chrono::milliseconds save_interval = ZORV::default_save_interval;  // 0: the database is saved at the stop only
};

// The daemon's own options, read after the ORB has taken its own; the last of each counts, and an --lb value other
// than "round_robin" and "random" changes nothing. An option error, "--help", an --iterators that is not a whole
// number from 1, a --save-interval that is not a whole number, or a word left over prints the usage text and ends
// the process with status 1.
Options read_options(int& argc, char** argv);

}  // namespace nmsrv
