#include "daemon/command_line.h"

#include <zorv/base/option_parser.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace ifrepo {

namespace {

[[noreturn]] void usage(const char* program) {
  std::cerr << "usage: " << program << " [<options>]\n"
            << "possible <options> are:\n"
            << "    --help\n"
            << "    --db <idl database file>\n"
            << "    --ior <IOR ref file>" << std::endl;
  std::exit(1);
}

bool has_value(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return true;
  }
  return false;
}

}  // namespace

OrbArguments::OrbArguments(int argc, char** argv) {
  words_.emplace_back(argc > 0 ? argv[0] : "ifrepo");
  // Constants may hold wide strings, which GIOP 1.0 cannot carry; a later -ORBIIOPVersion wins over this one.
  words_.insert(words_.end(), {"-ORBIIOPVersion", "1.2"});
  for (int i = 1; i < argc; ++i) words_.emplace_back(argv[i]);
  if (!has_value(argc, argv, "-POAImplName")) words_.insert(words_.end(), {"-POAImplName", "InterfaceRepository"});
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
  argc_ = static_cast<int>(words_.size());
}

Options read_options(int& argc, char** argv) {
  ZORVGetOpt parser({{"--help", ""}, {"--db", "arg-expected"}, {"--ior", "arg-expected"}});
  if (!parser.parse(argc, argv)) usage(argv[0]);
  Options options;
  for (const auto& [name, value] : parser.opts()) {
    if (name == "--db") {
      options.db_name = value;
    } else if (name == "--ior") {
      options.ior = value;
    } else {
      usage(argv[0]);
    }
  }
  if (argc != 1) usage(argv[0]);
  return options;
}

}  // namespace ifrepo
