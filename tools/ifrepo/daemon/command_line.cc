#include "daemon/command_line.h"

#include "daemon/options.h"

namespace ifrepo {

ZORV::OrbArguments orb_arguments(int argc, char** argv) {
  // Constants may hold wide strings, which GIOP 1.0 cannot carry; a later -ORBIIOPVersion wins over this one.
  return ZORV::OrbArguments(argc, argv, {"-ORBIIOPVersion", "1.2"}, "InterfaceRepository");
}

namespace {

const ZORV::DaemonOptions options_table = {
    {"--help", nullptr}, {"--db", "<idl database file>"}, {"--ior", "<IOR ref file>"}, ZORV::save_interval_option};

}  // namespace

Options read_options(int& argc, char** argv) {
  const auto parsed = ZORV::read_daemon_options(argc, argv, options_table, true);
  Options options;
  for (const auto& [name, value] : parsed) {
    if (name == "--save-interval") {
      options.save_interval = std::chrono::milliseconds(
          ZORV::whole_number_option(value, 0, ZORV::longest_save_interval, argv[0], options_table));
    } else {
      (name == "--db" ? options.db_name : options.ior) = value;
    }
  }
  return options;
}

}  // namespace ifrepo
