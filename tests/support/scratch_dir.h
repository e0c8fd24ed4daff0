// A directory of one test's own, removed with everything in it when the test ends. Tests run in processes of their
// own, in parallel, and several builds may test at once: files in a shared folder would be written and read by two
// of them at a time.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = testing::TempDir() + "zorv-test-XXXXXX";
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a directory in " << testing::TempDir();
    dir_ = pattern + "/";
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The directory, with a trailing slash.
  const std::string& dir() const { return dir_; }
  // The path of name inside it.
  std::string path(const std::string& name) const { return dir_ + name; }

 private:
  std::string dir_;
};
