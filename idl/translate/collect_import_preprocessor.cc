/*
 * Turns the compiler's options into the preprocessor's argument vector, where an option and its
 * directory are separate elements. The prefix falls through three candidates while the string is
 * empty, and only the middle one is probed on disk.
 */
#include "translate/collect_import_preprocessor.h"

#include "syntax/idl_param.h"

#include <unistd.h>
#include <zorv/base/program_path.h>

#include <string>

namespace {

// The installation whose bin/ the running program lies in, with a trailing "/"; empty when it is none.
std::string program_installation() {
  // From "/opt/x/bin/", pop_back drops the last slash, rfind finds the one before "bin", and
  // resize keeps it, giving "/opt/x/".
  std::string dir = ZORV::program_directory();
  if (dir.size() < 2) return {};
  dir.pop_back();
  const auto slash = dir.rfind('/');
  if (slash == std::string::npos) return {};
  dir.resize(slash + 1);
  return ::access((dir + "include/orb.idl").c_str(), F_OK) == 0 ? dir : std::string();
}

}  // namespace

std::vector<std::string> system_idl_directories(const IDLParam& param) {
  std::string prefix = param.base_dir;
  if (prefix.empty()) prefix = program_installation();
  if (prefix.empty()) prefix = std::string(ZORV_INSTALL_PREFIX) + "/";
  return {prefix + "include/", prefix + "include/zorv/"};
}

std::vector<std::string> idl_preprocessor_arguments(const IDLParam& param) {
  std::vector<std::string> arguments{"-D__ZORV_IDL__"};
  arguments.insert(arguments.end(), param.cpp_arg_list.begin(), param.cpp_arg_list.end());
  for (const std::string& dir : system_idl_directories(param)) {
    arguments.push_back("-isystem");
    arguments.push_back(dir);
  }
  return arguments;
}
