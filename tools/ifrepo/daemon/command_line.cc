#include "daemon/command_line.h"

#include "daemon/options.h"

#include <cstring>

namespace ifrepo {

namespace {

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
  const auto parsed = ZORV::read_daemon_options(
      argc, argv, {{"--help", nullptr}, {"--db", "<idl database file>"}, {"--ior", "<IOR ref file>"}}, true);
  Options options;
  for (const auto& [name, value] : parsed) (name == "--db" ? options.db_name : options.ior) = value;
  return options;
}

}  // namespace ifrepo
