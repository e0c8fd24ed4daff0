// Children in a process without an ORB: their ends are reported by the watcher thread.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zorv/core/unix_process.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/process_orb_aside.h"

namespace {

using std::chrono::steady_clock;

constexpr auto patience = std::chrono::seconds(30);

// The command line that starts the test child with the given arguments.
std::string child(const std::string& arguments) { return "\"" PROCESS_CHILD "\" " + arguments; }

// Records every end reported to it; any thread may report.
class Ends : public ZORV::ProcessCallback {
 public:
  void callback(ZORV::Process* process, Event event) override {
    EXPECT_EQ(event, Exited);
    // The object already tells what the callback reports.
    EXPECT_TRUE(process->exited());
    EXPECT_TRUE(process->exit_status());
    std::lock_guard lock(mutex_);
    reported_.push_back(process);
    changed_.notify_all();
  }

  // Waits until count ends have been reported, and answers those reported.
  std::vector<ZORV::Process*> wait_for(size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, patience, [&] { return reported_.size() >= count; });
    return reported_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<ZORV::Process*> reported_;
};

// For what has no event of its own: whether condition turns true in good time.
bool eventually(const std::function<bool()>& condition) {
  const auto give_up = steady_clock::now() + patience;
  while (!condition()) {
    if (steady_clock::now() > give_up) return false;
    std::this_thread::yield();
  }
  return true;
}

// A file of the test's temporary directory, of this process only, removed with the object.
struct TempFile {
  std::string path;
  explicit TempFile(const std::string& name) : path(testing::TempDir() + name + "." + std::to_string(::getpid())) {
    ::unlink(path.c_str());
  }
  ~TempFile() { ::unlink(path.c_str()); }
  std::vector<std::string> lines(const std::string& kind) const {
    std::ifstream in(path);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
      if (line.compare(0, kind.size() + 1, kind + " ") == 0) found.push_back(line.substr(kind.size() + 1));
    }
    return found;
  }
};

// The process has no ORB while a test runs, even when an earlier test of the program left the shared one.
class UnixProcess : public testing::Test {
  support::ProcessOrbAside aside_;
};

TEST_F(UnixProcess, SplitsTheCommandLineIntoTheChildsArguments) {
  struct Case {
    const char* words;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"a b  c", {"a", "b", "c"}}, {"\ta\t\tb ", {"a", "b"}},      {"\"a b\" c", {"a b", "c"}},
      {"a\"b c\"d", {"ab cd"}},    {"\"\" x \"\"", {"", "x", ""}}, {"'a b' \\c", {"'a", "b'", "\\c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    TempFile out("arguments");
    Ends ends;
    ZORV::UnixProcess process(child("report \"" + out.path + "\" " + c.words).c_str(), &ends);
    ASSERT_TRUE(process.run());
    ASSERT_EQ(ends.wait_for(1).size(), 1u);
    EXPECT_EQ(out.lines("arg"), c.arguments);
  }
}

TEST_F(UnixProcess, ChildHoldsOnlyTheStandardDescriptorsAndItsStopChannel) {
  // Neither a descriptor the parent left inheritable nor one it closes on exec reaches the child.
  const int inheritable = ::dup(1);
  const int closed_on_exec = ::fcntl(1, F_DUPFD_CLOEXEC, 0);
  ASSERT_GE(inheritable, 0);
  TempFile out("descriptors");
  Ends ends;
  ZORV::UnixProcess process(child("report \"" + out.path + "\"").c_str(), &ends);
  ASSERT_TRUE(process.run());
  ASSERT_EQ(ends.wait_for(1).size(), 1u);
  ::close(inheritable);
  ::close(closed_on_exec);

  const std::vector<std::string> stop = out.lines("stop");
  ASSERT_EQ(stop.size(), 1u);
  EXPECT_NE(stop[0], "none");
  EXPECT_EQ(out.lines("fd"), stop);
}

TEST_F(UnixProcess, RefusesWhatItCannotExecute) {
  TempFile not_executable("not_executable");
  std::ofstream(not_executable.path) << "#!/bin/sh\n";
  TempFile no_interpreter("no_interpreter");
  std::ofstream(no_interpreter.path) << "plain text, no program\n";
  ::chmod(no_interpreter.path.c_str(), 0700);
  const std::string cases[] = {
      "",
      " \t ",
      "\"\"",
      child("\"unterminated"),
      "/no/such/program",
      "no-such-program-on-the-path",
      testing::TempDir(),
      not_executable.path,
      no_interpreter.path,
  };
  Ends ends;
  for (const std::string& cmdline : cases) {
    SCOPED_TRACE(cmdline);
    ZORV::UnixProcess process(cmdline.c_str(), &ends);
    EXPECT_FALSE(process.run());
    EXPECT_FALSE(static_cast<bool>(process));
    EXPECT_TRUE(process.exited());
    EXPECT_FALSE(process.exit_status());
    process.terminate();
  }
  // Refused children are never reported: the first end reported is that of a child that ran.
  ZORV::UnixProcess ran(child("exit 0").c_str(), &ends);
  ASSERT_TRUE(ran.run());
  EXPECT_EQ(ends.wait_for(1), std::vector<ZORV::Process*>{&ran});
}

TEST_F(UnixProcess, ReportsTheEndWhateverTheExitStatus) {
  for (const char* how : {"exit 0", "exit 3", "exit 255", "signal 9", "signal 15"}) {
    SCOPED_TRACE(how);
    Ends ends;
    ZORV::UnixProcess process(child(how).c_str(), &ends);
    ASSERT_TRUE(process.run());
    EXPECT_TRUE(static_cast<bool>(process));
    EXPECT_EQ(ends.wait_for(1), std::vector<ZORV::Process*>{&process});
    EXPECT_TRUE(process.exited());
    EXPECT_TRUE(process.exit_status());
  }
}

TEST_F(UnixProcess, FindsTheProgramOnThePath) {
  Ends ends;
  const std::string path = PROCESS_CHILD;
  const std::string dir = path.substr(0, path.rfind('/'));
  const char* saved = std::getenv("PATH");
  const std::string old_path = saved != nullptr ? saved : "";
  ::setenv("PATH", ("/no/such/dir::" + dir).c_str(), 1);
  ZORV::UnixProcess process((path.substr(dir.size() + 1) + " exit 0").c_str(), &ends);
  const bool started = process.run();
  ::setenv("PATH", old_path.c_str(), 1);
  ASSERT_TRUE(started);
  EXPECT_EQ(ends.wait_for(1).size(), 1u);
}

// Stopping every child through its own channel, with more children at once than a fixed table would hold.
TEST_F(UnixProcess, StopsEachChildThroughItsOwnChannel) {
  constexpr int count = 70;
  Ends ends;
  std::vector<std::unique_ptr<ZORV::UnixProcess>> children;
  for (int i = 0; i < count; ++i) {
    children.push_back(std::make_unique<ZORV::UnixProcess>(child("stop").c_str(), &ends));
    ASSERT_TRUE(children.back()->run()) << i;
    // Asked at once, before the child can have looked at its channel.
    if (i % 2 == 0) children.back()->terminate();
  }
  const std::vector<ZORV::Process*> stopped = ends.wait_for(count / 2);
  ASSERT_EQ(stopped.size(), count / 2u);
  for (int i = 0; i < count; ++i) {
    const bool asked = i % 2 == 0;
    EXPECT_EQ(std::count(stopped.begin(), stopped.end(), children[i].get()), asked ? 1 : 0) << i;
    EXPECT_EQ(children[i]->exited(), asked) << i;
    // A second child while the first runs would leave the first unwatched.
    if (!asked) {
      EXPECT_FALSE(children[i]->run()) << i;
    }
  }
  for (int i = 1; i < count; i += 2) children[i]->terminate();
  const std::vector<ZORV::Process*> all = ends.wait_for(count);
  EXPECT_EQ(std::set<ZORV::Process*>(all.begin(), all.end()).size(), size_t{count});
  for (const auto& process : children) EXPECT_TRUE(process->exit_status());
}

TEST_F(UnixProcess, TellsNothingOfAChildNeverStarted) {
  Ends ends;
  ZORV::UnixProcess idle(child("stop").c_str(), &ends);
  EXPECT_TRUE(idle.exited());
  EXPECT_FALSE(idle.exit_status());
  EXPECT_FALSE(static_cast<bool>(idle));
  // No stop is kept for a child still to come.
  idle.terminate();
  ASSERT_TRUE(idle.run());
  EXPECT_FALSE(idle.exited());

  ZORV::UnixProcess witness(child("stop").c_str(), &ends);
  ASSERT_TRUE(witness.run());
  witness.terminate();
  EXPECT_EQ(ends.wait_for(1), std::vector<ZORV::Process*>{&witness});
  EXPECT_FALSE(idle.exited());
  idle.terminate();
  EXPECT_EQ(ends.wait_for(2).back(), &idle);
}

TEST_F(UnixProcess, StartsAgainOnceTheChildHasEnded) {
  Ends ends;
  ZORV::UnixProcess process(child("stop").c_str(), &ends);
  for (size_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(process.run());
    EXPECT_FALSE(process.exited());
    EXPECT_FALSE(process.exit_status());
    process.terminate();
    EXPECT_EQ(ends.wait_for(round).size(), round);
  }
}

// A detached or destroyed object is told nothing; its child is still watched.
TEST_F(UnixProcess, ReportsNothingToADetachedOrDestroyedObject) {
  Ends ends;
  ZORV::UnixProcess detached(child("stop").c_str(), &ends);
  ASSERT_TRUE(detached.run());
  detached.detach();
  detached.terminate();
  auto destroyed = std::make_unique<ZORV::UnixProcess>(child("stop").c_str(), &ends);
  ASSERT_TRUE(destroyed->run());
  destroyed->terminate();
  destroyed.reset();
  EXPECT_TRUE(eventually([&] { return detached.exited(); }));
  EXPECT_TRUE(detached.exit_status());

  // Reported after what either of the others could have caused.
  ZORV::UnixProcess witness(child("exit 0").c_str(), &ends);
  ASSERT_TRUE(witness.run());
  EXPECT_EQ(ends.wait_for(1), std::vector<ZORV::Process*>{&witness});
}

// A callback that destroys the object it reports on, as an owner that is done with a child would.
TEST_F(UnixProcess, CallbackMayDestroyItsObject) {
  struct Disposer : ZORV::ProcessCallback {
    std::mutex mutex;
    std::condition_variable done;
    std::unique_ptr<ZORV::UnixProcess> process;
    void callback(ZORV::Process* p, Event) override {
      std::lock_guard lock(mutex);
      EXPECT_EQ(p, process.get());
      process.reset();
      done.notify_all();
    }
  } disposer;
  {
    std::lock_guard lock(disposer.mutex);
    disposer.process = std::make_unique<ZORV::UnixProcess>(child("exit 0").c_str(), &disposer);
    ASSERT_TRUE(disposer.process->run());
  }
  std::unique_lock lock(disposer.mutex);
  EXPECT_TRUE(disposer.done.wait_for(lock, patience, [&] { return disposer.process == nullptr; }));
}

}  // namespace
