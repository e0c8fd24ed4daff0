// Kills a daemon with SIGKILL while a client changes its state without a pause, at points spread over the cycle of
// the saves the daemon makes while it serves, and restarts it on what the kill left. Each kill must keep every
// change that was acknowledged before two saves began and ended: the second of them began after the first had put
// its file in place, so it read the state after those changes. No clock decides anything: the test waits for the
// daemon's replacements of its file, with a bound on how long, and places each kill after a share of the changes
// that one save cycle takes, so that the kills fall at different moments of the cycle. Kills inside the write of a
// save, which goes through the same writer whenever it is made, are what kills_during_save.h places.
//
// Daemon is one of the tests' daemon processes: reference() is empty when it did not serve, stop(int) sends a signal
// and waits for the end, err() is what it wrote on its error stream.
#pragma once

#include <signal.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/file_replacements.h"

namespace kills_while_serving {

// A client thread that makes change after change, numbered from first, until the daemon is gone. kill ends the
// daemon; it is called once, by end or at the latest by the destructor, so that no way out of a test leaves the
// client calling a daemon that serves.
class Storm {
 public:
  Storm(std::function<void(int)> change, int first, std::function<void()> kill)
      : kill_(std::move(kill)), acknowledged_(first) {
    thread_ = std::thread([this, change = std::move(change)] {
      for (int n = acknowledged_;; ++n) {
        try {
          change(n);
        } catch (const CORBA::SystemException&) {
          break;
        }
        std::lock_guard lock(mutex_);
        acknowledged_ = n + 1;
        moved_.notify_all();
      }
      std::lock_guard lock(mutex_);
      ended_ = true;
      moved_.notify_all();
    });
  }
  ~Storm() { end(); }
  Storm(const Storm&) = delete;
  Storm& operator=(const Storm&) = delete;

  // Kills the daemon and waits for the client to end.
  void end() {
    if (!thread_.joinable()) return;
    kill_();
    thread_.join();
  }
  // Every change below it has been acknowledged.
  int acknowledged() {
    std::lock_guard lock(mutex_);
    return acknowledged_;
  }
  // Waits until the changes below count are acknowledged, or the client has ended.
  void wait_for(int count) {
    std::unique_lock lock(mutex_);
    moved_.wait(lock, [&] { return ended_ || acknowledged_ >= count; });
  }

 private:
  const std::function<void()> kill_;
  std::mutex mutex_;  // guards the fields below
  std::condition_variable moved_;
  int acknowledged_;
  bool ended_ = false;
  std::thread thread_;
};

// A change that a client makes, and its name in a failure.
struct Change {
  const char* what;
  std::function<void()> make;
  // Whether the file holds the change. A change of many calls may be cut by a save that began among them, so the
  // save it brings is the one after which this holds; without it, the first save after the change is that one.
  std::function<bool()> saved = nullptr;
};

// Makes each change in turn, the daemon having nothing left to save before it, and waits for the save that it
// brings; then kills the daemon. A change that brings no save fails the test.
template <class Daemon>
void kill_after_each_is_saved(Daemon& daemon, const std::string& file, const std::vector<Change>& changes) {
  FileReplacements replaced(file);
  ASSERT_TRUE(replaced.watching());
  int saves = 0;
  for (const Change& change : changes) {
    change.make();
    do {
      ASSERT_TRUE(replaced.wait_for(++saves, FileReplacements::patience)) << "no save after " << change.what;
    } while (change.saved && !change.saved());
  }
  EXPECT_EQ(daemon.stop(SIGKILL), 256 + SIGKILL);
}

// The whole check over the database file. start() starts the daemon on the database as it is and answers it (a
// std::unique_ptr); changer(daemon) answers a function that makes change number n on that daemon and returns once
// it is acknowledged, raising CORBA::SystemException once the daemon is gone; holds(daemon) answers a function that
// tells whether the daemon holds change n, or a later change made in its place. Each of the points kills the daemon
// once; a last start reads what the last kill left.
template <class Start, class Changer, class Holds>
void check_kills(const std::string& file, int points, Start start, Changer changer, Holds holds) {
  int next = 0;  // the number of the next change
  // The changes of each point that were acknowledged before two saves began and ended, from the first to the last.
  std::vector<std::pair<int, int>> covered;
  for (int point = 0; point <= points && !testing::Test::HasFailure(); ++point) {
    auto daemon = start();
    ASSERT_FALSE(daemon->reference().empty()) << daemon->err();
    const std::function<bool(int)> held = holds(*daemon);
    for (const auto& [first, end] : covered) {
      for (int n = first; n < end; ++n) ASSERT_TRUE(held(n)) << "change " << n << " was lost";
    }
    if (point == points) {
      EXPECT_EQ(daemon->stop(SIGTERM), 0) << daemon->err();
      return;
    }

    FileReplacements replaced(file);
    ASSERT_TRUE(replaced.watching());
    int status = 0;
    Storm storm(changer(*daemon), next, [&] { status = daemon->stop(SIGKILL); });
    // Once the storm has gone on through a save cycle, the changes so far, then the two saves that cover them.
    ASSERT_TRUE(replaced.wait_for(2, FileReplacements::patience)) << "no two saves while serving: " << daemon->err();
    const int before = storm.acknowledged();
    replaced.restart();
    ASSERT_TRUE(replaced.wait_for(1, FileReplacements::patience)) << "no third save while serving: " << daemon->err();
    const int first_saved = storm.acknowledged();
    ASSERT_TRUE(replaced.wait_for(2, FileReplacements::patience)) << "no fourth save while serving: " << daemon->err();
    const int second_saved = storm.acknowledged();
    // From the end of the second save on, a share of one cycle's changes that grows with the point.
    storm.wait_for(second_saved + (second_saved - first_saved) * point / points);
    storm.end();
    EXPECT_EQ(status, 256 + SIGKILL) << daemon->err();
    covered.emplace_back(next, before);
    next = storm.acknowledged() + 1;  // the change under way when the kill came may or may not have been made
    std::cout << "point " << point << ": " << before - covered.back().first << " changes covered, "
              << second_saved - first_saved << " in a save cycle" << std::endl;
  }
}

}  // namespace kills_while_serving
