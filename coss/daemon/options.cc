#include "daemon/options.h"

#include <sys/stat.h>
#include <zorv/base/replace_file.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

namespace ZORV {

namespace {

// For a pipe, a device or a symbolic link, which a replacement would not reach.
bool write_in_place(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc);
  out << text << std::flush;
  return static_cast<bool>(out);
}

}  // namespace

void exit_with_usage(const char* program, DaemonOptions options) {
  std::cerr << "usage: " << program << " [<options>]\n"
            << "possible <options> are:\n";
  for (const DaemonOption& option : options) {
    std::cerr << "    " << option.name;
    if (option.value) std::cerr << ' ' << option.value;
    std::cerr << '\n';
  }
  std::cerr.flush();
  std::exit(1);
}

ZORVGetOpt::Options read_daemon_options(int& argc, char** argv, DaemonOptions options, bool reject_left_over) {
  ZORVGetOpt::OptionTable table;
  for (const DaemonOption& option : options) table[option.name] = option.value ? "arg-expected" : "";
  ZORVGetOpt parser(table);
  if (!parser.parse(argc, argv)) exit_with_usage(argv[0], options);
  for (const auto& [name, value] : parser.opts()) {
    if (name == "--help") exit_with_usage(argv[0], options);
  }
  if (reject_left_over && argc != 1) exit_with_usage(argv[0], options);
  return parser.opts();
}

unsigned long whole_number_option(const std::string& value, unsigned long least, unsigned long most,
                                  const char* program, DaemonOptions options) {
  unsigned long number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (value.empty() || error != std::errc() || stop != end || number < least || number > most)
    exit_with_usage(program, options);
  return number;
}

bool publish_reference(CORBA::ORB_ptr orb, CORBA::Object_ptr object, const std::string& destination) {
  const std::string line = CORBA::String_var(orb->object_to_string(object)).in() + std::string("\n");
  if (destination == "-") {
    std::cout << line << std::flush;
    return true;
  }
  struct stat named = {};
  const bool plain = ::lstat(destination.c_str(), &named) != 0 || S_ISREG(named.st_mode);
  if (plain ? replace_file(destination, line) : write_in_place(destination, line)) return true;
  std::cerr << "error: cannot open output file " << destination << std::endl;
  return false;
}

}  // namespace ZORV
