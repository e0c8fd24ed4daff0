#include "daemon/command_line.h"

#include "daemon/options.h"

namespace ifrepo {

ZORV::OrbArguments orb_arguments(int argc, char** argv) {
  // Constants may hold wide strings, which GIOP 1.0 cannot carry; a later -ORBIIOPVersion wins over this one.
  return ZORV::OrbArguments(argc, argv, {"-ORBIIOPVersion", "1.2"}, "InterfaceRepository");
}

Options read_options(int& argc, char** argv) {
  const auto parsed = ZORV::read_daemon_options(
      argc, argv, {{"--help", nullptr}, {"--db", "<idl database file>"}, {"--ior", "<IOR ref file>"}}, true);
  Options options;
  for (const auto& [name, value] : parsed) (name == "--db" ? options.db_name : options.ior) = value;
  return options;
}

}  // namespace ifrepo
