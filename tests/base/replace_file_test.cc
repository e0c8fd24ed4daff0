/*
 * Exercises ZORV::replace_file on real files in a scratch directory. The tests mostly write an old
 * text, arrange a condition such as a size limit, a leftover ".partial" file or competing threads,
 * and replace the text. They then read the file back with contents and count the directory's
 * entries, so that a wrong text and a forgotten temporary file both show up. On failure the old
 * text must remain, and errno tells the cause.
 */
#include <signal.h>
#include <sys/resource.h>
#include <zorv/base/replace_file.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_dir.h"

namespace {

// Gives an empty string for a file that cannot be opened, so a comparison with a non-empty text
// also proves that the file exists.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts hidden names too, though not "." and "..", so a temporary file under whatever name raises
// the result.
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
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with EFBIG instead.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit limit = {}, saved = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  limit = saved;
  // Lowers the soft limit only. The hard limit stays, so the process may raise the soft one again
  // below. Of the 10000 octets only the first 4096 fit.
  limit.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool replaced = ZORV::replace_file(path, std::string(10000, 'y'));
  // Saved at once, because the calls that restore the limit and the signal may overwrite errno.
  // The checks wait until both are restored, so their own output is not cut off by the limit.
  const int error = errno;
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_FALSE(replaced);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(contents(path), "old\n");
  EXPECT_EQ(entries(scratch.dir()), 1u);
}

// A replacement killed part-way leaves its temporary file; the next one takes it over, so kills never pile files up.
TEST(ReplaceFile, TakesOverTheTemporaryFileThatAKilledReplacementLeft) {
  ScratchDir scratch;
  const std::string path = scratch.path("data");
  ASSERT_TRUE(ZORV::replace_file(path, "old\n"));
  // The leftover is longer than the new text: were it not emptied first, the result would end in a
  // long tail of "k".
  std::ofstream(path + ".partial") << std::string(50000, 'k');
  ASSERT_TRUE(ZORV::replace_file(path, "new\n"));
  EXPECT_EQ(contents(path), "new\n");
  EXPECT_EQ(entries(scratch.dir()), 1u);
}

// What stands under the temporary name and is no plain file of its own is not the replacement's to change.
TEST(ReplaceFile, LeavesATemporaryNameThatIsNoPlainFileAlone) {
  ScratchDir scratch;
  const std::string path = scratch.path("data"), other = scratch.path("other");
  ASSERT_TRUE(ZORV::replace_file(path, "old\n"));
  std::ofstream(other) << "other\n";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a symbolic link", [&] { std::filesystem::create_symlink(other, path + ".partial"); }},
      {"a second name", [&] { std::filesystem::create_hard_link(other, path + ".partial"); }},
      {"a directory", [&] { std::filesystem::create_directory(path + ".partial"); }},
  };
  for (const auto& c : cases) {
    c.make();
    EXPECT_FALSE(ZORV::replace_file(path, "new\n")) << c.what;
    EXPECT_EQ(contents(path), "old\n") << c.what;
    EXPECT_EQ(contents(other), "other\n") << c.what;
    // symlink_status looks at the name itself without following a link, so this shows that the
    // refused call did not remove what stood there.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".partial"))) << c.what;
    std::filesystem::remove(path + ".partial");
  }
}

// Callers replacing one file at once take turns: the file ends whole, as one of them wrote it, with nothing beside.
TEST(ReplaceFile, CallersOfOneFileAtOnceTakeTurns) {
  ScratchDir scratch;
  const std::string path = scratch.path("data");
  constexpr int kWriters = 4, kRounds = 25;
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      // Length and letter both identify the writer: writer 2 writes 200002 times "c". A mixture of
      // two writers' texts therefore matches none of them.
      const std::string text(200000 + w, static_cast<char>('a' + w));
      for (int round = 0; round < kRounds; ++round) {
        if (!ZORV::replace_file(path, text)) ++failures;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  const std::string now = contents(path);
  ASSERT_GE(now.size(), 200000u);
  // Recovers the writer from the length. The check above must come first, since a shorter file
  // would make the unsigned subtraction wrap.
  const int w = static_cast<int>(now.size() - 200000);
  ASSERT_LT(w, kWriters);
  EXPECT_EQ(now, std::string(200000 + w, static_cast<char>('a' + w)));
  EXPECT_EQ(entries(scratch.dir()), 1u);
}

TEST(ReplaceFile, AMissingDirectoryIsAFailure) {
  ScratchDir scratch;
  EXPECT_FALSE(ZORV::replace_file(scratch.path("none/data"), "text"));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
