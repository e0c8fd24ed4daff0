#include "naming/daemon/command_line.h"

#include "daemon/options.h"

namespace nmsrv {

ZORV::OrbArguments orb_arguments(int argc, char** argv) {
  return ZORV::OrbArguments(argc, argv, {}, "NameService", {"-ORBNamingAddr", ""});
}

Options read_options(int& argc, char** argv) {
  const auto parsed = ZORV::read_daemon_options(argc, argv,
                                                {{"--help", nullptr},
                                                 {"--ior", "<IOR ref file>"},
                                                 {"--db", "<db file>"},
                                                 {"--lb", "<load balancing : round_robin or random>"}},
                                                true);
  Options options;
  for (const auto& [name, value] : parsed) {
    if (name == "--ior") {
      options.ior = value;
    } else if (name == "--db") {
      options.db = value;
    } else if (value == "round_robin") {
      options.balancing = naming::LbMode::round_robin;
    } else if (value == "random") {
      options.balancing = naming::LbMode::random;
    }
  }
  return options;
}

}  // namespace nmsrv
