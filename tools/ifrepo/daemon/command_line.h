// The interface repository daemon's command line: the words the ORB is started with, and the daemon's own options.
#pragma once

#include <chrono>
#include <string>

#include "daemon/orb_arguments.h"
#include "daemon/periodic_save.h"

namespace ifrepo {

// The words the ORB is started with: "-ORBIIOPVersion 1.2" ahead of the command line's, so that the repository's
// profiles carry wide characters unless the command line asks for another version, and "-POAImplName
// InterfaceRepository" behind them unless they name an implementation, so that the repository's persistent
// reference names this server.
ZORV::OrbArguments orb_arguments(int argc, char** argv);

struct Options {
  std::string db_name;  // the database is db_name + ".idl"; empty: none
  std::string ior;      // where the reference goes: "-" for the standard output; empty: nowhere
  std::chrono::milliseconds save_interval = ZORV::default_save_interval;  // 0: the database is saved at the stop only
};

// The daemon's own options, read after the ORB has taken its own. An option error, "--help", a --save-interval
// that is not a whole number up to a day, or a word left over prints the usage text and ends the process with
// status 1.
Options read_options(int& argc, char** argv);

}  // namespace ifrepo
