#include "naming/daemon/command_line.h"

#include <limits>

#include "daemon/options.h"

namespace nmsrv {

ZORV::OrbArguments orb_arguments(int argc, char** argv) {
  return ZORV::OrbArguments(argc, argv, {}, "NameService", {"-ORBNamingAddr", ""});
}

namespace {

const ZORV::DaemonOptions options_table = {{"--help", nullptr},
                                           {"--ior", "<IOR ref file>"},
                                           {"--db", "<db file>"},
                                           {"--lb", "<load balancing : round_robin or random>"},
                                           {"--iterators", "<most binding iterators alive>"},
                                           ZORV::save_interval_option};

}  // namespace

Options read_options(int& argc, char** argv) {
  const auto parsed = ZORV::read_daemon_options(argc, argv, options_table, true);
  Options options;
  for (const auto& [name, value] : parsed) {
    if (name == "--ior") {
      options.ior = value;
    } else if (name == "--db") {
      options.db = value;
    } else if (name == "--iterators") {
      options.iterators =
          ZORV::whole_number_option(value, 1, std::numeric_limits<unsigned long>::max(), argv[0], options_table);
    } else if (name == "--save-interval") {
      options.save_interval = std::chrono::milliseconds(
          ZORV::whole_number_option(value, 0, ZORV::longest_save_interval, argv[0], options_table));
    } else if (value == "round_robin") {
      options.balancing = naming::LbMode::round_robin;
    } else if (value == "random") {
      options.balancing = naming::LbMode::random;
    }
  }
  return options;
}

}  // namespace nmsrv
