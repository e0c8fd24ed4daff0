#include <signal.h>
#include <sys/resource.h>
#include <zorv/base/replace_file.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_dir.h"

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t entries(const std::string& dir) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++count;
  return count;
}

TEST(ReplaceFile, PutsTheNewTextInPlaceAndLeavesNothingBeside) {
  ScratchDir scratch;
  const std::string path = scratch.path("data");
  ASSERT_TRUE(ZORV::replace_file(path, "old\n"));
  ASSERT_TRUE(ZORV::replace_file(path, std::string(100000, 'x')));
  EXPECT_EQ(contents(path), std::string(100000, 'x'));
  EXPECT_EQ(entries(scratch.dir()), 1u);
}

TEST(ReplaceFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  ScratchDir scratch;
  const std::string path = scratch.path("data");
  ASSERT_TRUE(ZORV::replace_file(path, "old\n"));

  // A file-size limit makes the write fail part-way, as a full disk would.
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit limit = {}, saved = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  limit = saved;
  limit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool replaced = ZORV::replace_file(path, std::string(10000, 'y'));
  const int error = errno;
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(contents(path), "old\n");
  EXPECT_EQ(entries(scratch.dir()), 1u);
}

TEST(ReplaceFile, AMissingDirectoryIsAFailure) {
  ScratchDir scratch;
  EXPECT_FALSE(ZORV::replace_file(scratch.path("none/data"), "text"));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
