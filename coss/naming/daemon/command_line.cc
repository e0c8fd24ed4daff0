#include "naming/daemon/command_line.h"

#include <cstring>
#include <string_view>

#include "daemon/options.h"

namespace nmsrv {

namespace {

bool names_implementation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if ((word == "-POAImplName" && i + 1 < argc) || word.starts_with("-POAImplName=")) return true;
  }
  return false;
}

}  // namespace

OrbArguments::OrbArguments(int argc, char** argv) {
  words_.emplace_back(argc > 0 ? argv[0] : "nmsrv");
  for (int i = 1; i < argc; ++i) words_.emplace_back(argv[i]);
  if (!names_implementation(argc, argv)) words_.insert(words_.end(), {"-POAImplName", "NameService"});
  words_.insert(words_.end(), {"-ORBNamingAddr", ""});
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
  argc_ = static_cast<int>(words_.size());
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
