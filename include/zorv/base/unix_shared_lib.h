// A shared library loaded through the dynamic linker.
#pragma once

#include <zorv/base/shared_lib.h>

#include <string>

namespace ZORV {

// Loads the library when made and unloads it when destroyed; symbols looked up stay valid only as long as the object.
// The library is bound at once, so that a library with missing dependencies fails to load instead of failing later
// at a call. One thread uses an object at a time.
class UnixSharedLib : public SharedLib {
 public:
  // Loads filename as the dynamic linker finds it: a name with a slash is a path, any other is searched for.
  explicit UnixSharedLib(const char* filename);
  ~UnixSharedLib() override;
  UnixSharedLib(const UnixSharedLib&) = delete;
  UnixSharedLib& operator=(const UnixSharedLib&) = delete;

  // Null when the library is not loaded or has no such symbol; error then says why.
  void* symbol(const char* name) override;
  // The dynamic linker's text for the last failure of this object, or empty when nothing has failed.
  std::string error() override;
  explicit operator bool() override { return handle_ != nullptr; }
  std::string name() override { return filename_; }

 private:
  void* handle_;
  std::string error_;
  std::string filename_;
};

}  // namespace ZORV
