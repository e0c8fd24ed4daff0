/*
 * Checks the process-wide logger: how kinds are switched on and off, where their lines go, and
 * that lines from several threads stay whole. The tests that need a process without a logger run
 * in a child process, which gathers its faults as text and exits with 0 only if there are none,
 * since a failure recorded in the child would not reach the parent. The other tests share one
 * logger and so depend on every kind being off between them. Reading a log file back while the
 * logger still has it open works because each line ends in a flush.
 */
#include <gtest/gtest.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/error_stream.h"
#include "support/scratch_dir.h"

namespace {

using ZORV::Logger;

// All is left out, as it stands for the whole set. The order must match the names in
// SwitchesKindsByNameAndAllAtOnce, which pairs the two by index.
constexpr Logger::MessageType every_kind[] = {
    Logger::Info, Logger::Warning, Logger::Error,   Logger::GIOP, Logger::IIOP,     Logger::Transport, Logger::Thread,
    Logger::POA,  Logger::ORB,     Logger::Support, Logger::PI,   Logger::Security, Logger::Exception,
};

// The kind must be switched on, as Stream dies for one that is off. The lock is held until the
// line is written and flushed.
void write_line(Logger::MessageType t, const std::string& text) {
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(t) << text << std::endl;
}

// A file that cannot be opened reads as empty, so a missing log shows up as a failed comparison.
std::string read_file(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The logger lives as long as the process, so each test leaves every kind switched off.
class LoggerTest : public testing::Test {
 protected:
  void TearDown() override { Logger::Log(Logger::All, false); }
};

TEST(LoggerStart, NothingIsLoggedUntilAKindIsSwitchedOnWhichAlsoSwitchesErrorOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a process of its own, in which no logger exists yet
  EXPECT_EXIT(
      {
        std::ostringstream faults;
        for (Logger::MessageType t : every_kind) {
          if (Logger::IsLogged(t)) faults << "kind " << t << " logged at start\n";
        }
        Logger::Log("Verbose", true, nullptr);
        for (Logger::MessageType t : every_kind) {
          // A new logger switches Error on, so finding Error off here also shows that an unknown
          // name makes no logger.
          if (Logger::IsLogged(t)) faults << "kind " << t << " logged after an unknown name\n";
        }
        Logger::Log(Logger::GIOP, true);
        if (!Logger::IsLogged(Logger::GIOP) || !Logger::IsLogged(Logger::Error) || Logger::IsLogged(Logger::Info)) {
          faults << "switching GIOP on did not switch on GIOP and Error alone\n";
        }
        std::cerr << faults.str();
        std::exit(faults.str().empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "^$");
}

TEST(LoggerStart, ALoggerGoneSwitchesEveryKindOffAndClosesItsFilesUntilLogMakesAnother) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScratchDir scratch;
  // The threadsafe style runs the test again from its top in the child, so the child writes to and
  // reads from a path in its own directory.
  const std::string path = scratch.path("logger_end.log");
  EXPECT_EXIT(
      {
        std::ostringstream faults;
        {
          Logger logger;
          if (!Logger::IsLogged(Logger::Error)) faults << "a new logger did not switch Error on\n";
          Logger::Log(Logger::GIOP, true, path.c_str());
          write_line(Logger::GIOP, "GIOP: last line");
        }
        for (Logger::MessageType t : every_kind) {
          if (Logger::IsLogged(t)) faults << "kind " << t << " logged after the logger went\n";
        }
        if (read_file(path) != "GIOP: last line\n") faults << "the line did not reach the file\n";
        Logger::Log(Logger::Info, true);
        if (!Logger::IsLogged(Logger::Info) || !Logger::IsLogged(Logger::Error)) faults << "Log made no logger\n";
        std::cerr << faults.str();
        std::exit(faults.str().empty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "^$");
}

// Log makes the first logger, so constructing another must abort. The empty pattern accepts
// whatever is printed on the way.
TEST(LoggerStart, ASecondLoggerIsABrokenInvariant) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Logger::Log(Logger::Info, true);
        const Logger second;
      },
      testing::KilledBySignal(SIGABRT), "");
}

TEST_F(LoggerTest, WritesToTheErrorStreamExactlyWhatTheCallerWrites) {
  Logger::Log(Logger::IIOP, true);
  // The buffer of std::cerr is swapped after the kind is switched on, so the line is caught only
  // if the logger uses the buffer in place at the time of writing.
  ErrorStream errors;
  write_line(Logger::IIOP, "IIOP: connection from 127.0.0.1");
  EXPECT_EQ(errors.text(), "IIOP: connection from 127.0.0.1\n");
}

TEST_F(LoggerTest, GivesEachKindOfAFileItsOwnStreamAppending) {
  const ScratchDir scratch;
  const std::string path = scratch.path("logger_test.log");
  // The temporary stream closes at the end of this statement, so its line is in the file before
  // the logger opens it.
  std::ofstream(path) << "earlier\n";
  Logger::Log(Logger::Info, true, path.c_str());
  Logger::Log(Logger::Thread, true, path.c_str());
  write_line(Logger::Info, "info line");
  write_line(Logger::Thread, "thread line");
  Logger::Log(Logger::Info, false);
  EXPECT_FALSE(Logger::IsLogged(Logger::Info));
  EXPECT_TRUE(Logger::IsLogged(Logger::Thread));
  EXPECT_EQ(read_file(path), "earlier\ninfo line\nthread line\n");
}

// A failed open leaves the kind on with a stream in a failed state, on which writing does nothing,
// so callers need no check of their own.
TEST_F(LoggerTest, SwallowsWhatGoesToAFileThatCannotBeOpened) {
  Logger::Log(Logger::POA, true, "/nonexistent-directory/poa.log");
  ASSERT_TRUE(Logger::IsLogged(Logger::POA));
  write_line(Logger::POA, "POA: lost");
  EXPECT_TRUE(Logger::Stream(Logger::POA).fail());
}

TEST_F(LoggerTest, SwitchesKindsByNameAndAllAtOnce) {
  const char* names[] = {"Info", "Warning", "Error",   "GIOP", "IIOP",     "Transport", "Thread",
                         "POA",  "ORB",     "Support", "PI",   "Security", "Exception"};
  for (int i = 0; i < 13; ++i) {
    Logger::Log(names[i], true, nullptr);
    EXPECT_TRUE(Logger::IsLogged(every_kind[i])) << names[i];
    Logger::Log(names[i], false, nullptr);
    EXPECT_FALSE(Logger::IsLogged(every_kind[i])) << names[i];
  }
  Logger::Log("All", true, nullptr);
  for (Logger::MessageType t : every_kind) EXPECT_TRUE(Logger::IsLogged(t)) << t;
  Logger::Log("All", false, nullptr);
  for (Logger::MessageType t : every_kind) EXPECT_FALSE(Logger::IsLogged(t)) << t;
}

TEST_F(LoggerTest, WarnsOfAnUnknownNameOnlyWhenWarningsAreLogged) {
  // Error and Warning may be on by now, and the first half needs Warning off.
  Logger::Log(Logger::All, false);
  {
    ErrorStream errors;
    Logger::Log("Verbose", true, nullptr);
    EXPECT_EQ(errors.text(), "");
  }
  Logger::Log(Logger::Warning, true);
  ErrorStream errors;
  Logger::Log("giop", true, nullptr);  // names are case-sensitive
  EXPECT_EQ(errors.text(), "Warning: No such debug levelgiop is available.\n");
  EXPECT_FALSE(Logger::IsLogged(Logger::GIOP));
}

TEST_F(LoggerTest, KeepsTheLinesOfThreadsWhole) {
  const ScratchDir scratch;
  const std::string path = scratch.path("logger_threads_test.log");
  std::ofstream(path, std::ios::trunc).close();
  Logger::Log(Logger::Support, true, path.c_str());
  constexpr int threads = 4;
  constexpr int lines = 200;
  {
    // Leaving this block joins the threads, so all lines are in the file before it is read.
    std::vector<std::jthread> writers;
    for (int t = 0; t < threads; ++t) {
      writers.emplace_back([t] {
        for (int i = 0; i < lines; ++i) {
          if (!Logger::IsLogged(Logger::Support)) continue;
          // Held to the end of the iteration, because the line is put together from several
          // insertions that other threads could otherwise split.
          ZORVMT::AutoDebugLock lock;
          Logger::Stream(Logger::Support) << "Support: thread " << t << " line " << i << std::endl;
        }
      });
    }
  }
  std::ifstream file(path);
  int count = 0;
  for (std::string line; std::getline(file, line); ++count) {
    EXPECT_TRUE(line.starts_with("Support: thread ") && line.find(" line ") != std::string::npos) << line;
  }
  // 4 threads of 200 lines make 800. Lines run together or skipped would lower the count, and a
  // split one would fail the prefix check or raise it.
  EXPECT_EQ(count, threads * lines);
}

TEST_F(LoggerTest, RefusesTheStreamOfAKindThatIsOff) {
  Logger::Log(Logger::ORB, false);
  EXPECT_DEATH(Logger::Stream(Logger::ORB), "");
}

}  // namespace
