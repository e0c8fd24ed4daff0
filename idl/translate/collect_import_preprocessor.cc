#include "translate/collect_import_preprocessor.h"

#include "syntax/idl_param.h"

#include <unistd.h>
#include <string>

namespace {

// The directory of the running program's executable, with a trailing "/"; empty when it cannot be read.
std::string program_directory() {
  std::string path(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

// The installation whose bin/ the running program lies in, with a trailing "/"; empty when it is none.
std::string program_installation() {
  std::string dir = program_directory();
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
