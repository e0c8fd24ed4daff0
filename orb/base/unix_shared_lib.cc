#include <dlfcn.h>
#include <zorv/base/unix_shared_lib.h>

namespace ZORV {

UnixSharedLib::UnixSharedLib(const char* filename) : handle_(nullptr), filename_(filename != nullptr ? filename : "") {
  // A null name would open the program itself.
  if (filename_.empty()) {
    error_ = "no library name given";
    return;
  }
  handle_ = ::dlopen(filename_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* text = ::dlerror();
    error_ = text != nullptr ? text : filename_ + ": cannot be loaded";
  }
}

UnixSharedLib::~UnixSharedLib() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

void* UnixSharedLib::symbol(const char* name) {
  // A null handle would search every library of the process.
  if (handle_ == nullptr || name == nullptr) return nullptr;
  // The linker keeps one text per thread; reading it clears what an earlier call left, so that a symbol whose
  // value is null is not taken for a failure.
  ::dlerror();
  void* address = ::dlsym(handle_, name);
  if (address == nullptr) {
    if (const char* text = ::dlerror()) error_ = text;
  }
  return address;
}

std::string UnixSharedLib::error() { return error_; }

}  // namespace ZORV
