#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/thread/condition.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/refused_epoll.h"

namespace {

using CORBA::Dispatcher;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A callback that runs a function.
class Call : public CORBA::DispatcherCallback {
 public:
  Call() = default;
  explicit Call(std::function<void(Dispatcher*, Dispatcher::Event)> body) : body_(std::move(body)) {}
  void callback(Dispatcher* d, Dispatcher::Event ev) override {
    if (body_) body_(d, ev);
  }

 private:
  std::function<void(Dispatcher*, Dispatcher::Event)> body_;
};

// What a test's callbacks report, in the order they were called; any thread may add to it.
class Journal {
 public:
  void add(std::string entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
  }
  std::vector<std::string> entries() {
    std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> entries_;
};

// Both ends of a connected pair of sockets, closed when the pair goes.
struct SocketPair {
  int ours = -1, theirs = -1;
  SocketPair() {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
    ours = fds[0];
    theirs = fds[1];
  }
  ~SocketPair() {
    if (ours >= 0) ::close(ours);
    if (theirs >= 0) ::close(theirs);
  }
  void send() const { ASSERT_EQ(::write(theirs, "x", 1), 1); }
  void receive() const {
    char octet;
    ASSERT_EQ(::read(ours, &octet, 1), 1);
  }
};

// Runs passes until done answers true, for at most a generous while; answers done.
bool run_until(Dispatcher& d, const std::function<bool()>& done,
               std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto give_up = steady_clock::now() + limit;
  while (!done() && steady_clock::now() < give_up) d.run(FALSE);
  return done();
}

TEST(SelectDispatcher, FiresTimersInExpiryOrderThenRegistrationOrder) {
  ZORV::SelectDispatcher d;
  Journal journal;
  Call first([&](Dispatcher*, Dispatcher::Event) { journal.add("first 100"); });
  Call early([&](Dispatcher*, Dispatcher::Event) { journal.add("50"); });
  Call second([&](Dispatcher*, Dispatcher::Event) { journal.add("second 100"); });
  const auto before = steady_clock::now();
  d.tm_event(&first, 100);
  d.tm_event(&early, 50);
  d.tm_event(&second, 100);
  ASSERT_TRUE(run_until(d, [&] { return journal.entries().size() == 3; }));
  EXPECT_GE(steady_clock::now() - before, milliseconds(100));  // never early
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"50", "first 100", "second 100"}));
}

TEST(SelectDispatcher, RemovingATimerKeepsTheOthersAndATimerMayRegisterAgain) {
  ZORV::SelectDispatcher d;
  Journal journal;
  int repeats = 0;
  Call a([&](Dispatcher*, Dispatcher::Event) { journal.add("a"); });
  Call b([&](Dispatcher*, Dispatcher::Event) { journal.add("b"); });
  Call c([&](Dispatcher*, Dispatcher::Event) { journal.add("c"); });
  Call again([&](Dispatcher* in, Dispatcher::Event) {
    journal.add("again");
    if (++repeats < 3) in->tm_event(&again, 0);
  });
  d.tm_event(&a, 10);
  d.tm_event(&b, 20);
  d.tm_event(&c, 30);
  d.remove(&b, Dispatcher::Timer);
  ASSERT_TRUE(run_until(d, [&] { return journal.entries().size() == 2; }));
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"a", "c"}));

  // A time-out of 0 registered from a timer's callback is served in the same pass.
  d.tm_event(&again, 0);
  d.run(FALSE);
  EXPECT_EQ(repeats, 3);
}

TEST(SelectDispatcher, ServesTwoThousandSockets) {
  constexpr int sockets = 2000;
  rlimit files;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
  const rlim_t needed = 2 * sockets + 100;
  if (files.rlim_cur < needed) {
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < needed) GTEST_SKIP() << "too few descriptors allowed";
    files.rlim_cur = needed;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
  }

  ZORV::SelectDispatcher d;
  std::vector<std::unique_ptr<SocketPair>> pairs;
  std::vector<std::unique_ptr<Call>> calls;
  int served = 0;
  int highest = 0;
  for (int i = 0; i < sockets; ++i) {
    auto& pair = *pairs.emplace_back(std::make_unique<SocketPair>());
    highest = std::max(highest, pair.ours);
    Call* call = calls.emplace_back(std::make_unique<Call>()).get();
    *call = Call([&pair, call, &served](Dispatcher* in, Dispatcher::Event) {
      pair.receive();
      in->remove(call, Dispatcher::Read);
      ++served;
    });
    d.rd_event(call, pair.ours);
    pair.send();
  }
  EXPECT_GT(highest, 1023);  // beyond what a descriptor set can hold
  ASSERT_TRUE(run_until(d, [&] { return served == sockets; }));
  EXPECT_TRUE(d.idle());
}

TEST(SelectDispatcher, CallsReadySocketsInRegistrationOrder) {
  ZORV::SelectDispatcher d;
  SocketPair one, two;
  Journal journal;
  Call writer([&](Dispatcher*, Dispatcher::Event ev) { journal.add(ev == Dispatcher::Write ? "write two" : "?"); });
  Call reader([&](Dispatcher* in, Dispatcher::Event) {
    journal.add("read one");
    in->remove(&reader, Dispatcher::Read);  // not called again, although still readable
  });
  Call late([&](Dispatcher*, Dispatcher::Event) { journal.add("read two"); });
  d.wr_event(&writer, two.ours);
  d.rd_event(&reader, one.ours);
  d.rd_event(&reader, one.ours);  // twice: two calls, until it removes itself
  d.rd_event(&late, two.ours);
  one.send();
  two.send();
  d.run(FALSE);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"write two", "read one", "read two"}));
  d.remove(&writer, Dispatcher::All);
  d.remove(&late, Dispatcher::Read);
  EXPECT_TRUE(d.idle());
}

TEST(SelectDispatcher, HangUpIsReadableAndWritable) {
  ZORV::SelectDispatcher d;
  int pipe_fds[2];
  ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK), 0);
  Journal journal;
  Call reader([&](Dispatcher*, Dispatcher::Event) { journal.add("read"); });
  Call writer([&](Dispatcher*, Dispatcher::Event) { journal.add("write"); });
  d.rd_event(&reader, pipe_fds[0]);
  d.wr_event(&writer, pipe_fds[0]);  // the reading end of a pipe is never writable by itself
  EXPECT_TRUE(d.idle());
  ::close(pipe_fds[1]);
  EXPECT_FALSE(d.idle());
  d.run(FALSE);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"read", "write"}));
  d.remove(&reader, Dispatcher::All);
  d.remove(&writer, Dispatcher::All);
  ::close(pipe_fds[0]);
}

// Out of kernel memory for epoll, or of the user's watches, a registration is refused and leaves nothing behind: the
// descriptor's other registrations go on, and a later registration of it works.
TEST(SelectDispatcher, RefusesARegistrationTheSystemHasNoRoomFor) {
  ZORV::SelectDispatcher d;
  SocketPair pair;
  for (const int error : {ENOMEM, ENOSPC}) {
    Journal journal;
    Call reader([&](Dispatcher*, Dispatcher::Event) { journal.add("read"); });
    Call writer([&](Dispatcher*, Dispatcher::Event) { journal.add("write"); });
    refused_epoll::refuse_adds(1, error);
    errno = 0;
    EXPECT_FALSE(d.rd_event(&reader, pair.ours));
    EXPECT_EQ(errno, error);
    pair.send();
    EXPECT_TRUE(d.idle());
    EXPECT_TRUE(d.wr_event(&writer, pair.ours));
    d.run(FALSE);
    EXPECT_EQ(journal.entries(), std::vector<std::string>{"write"});
    d.remove(&writer, Dispatcher::All);
    EXPECT_TRUE(d.rd_event(&reader, pair.ours));
    d.run(FALSE);
    EXPECT_EQ(journal.entries(), (std::vector<std::string>{"write", "read"}));
    d.remove(&reader, Dispatcher::All);
    pair.receive();
  }
}

// A move hands every registration over; one the other dispatcher has no room for is lost, and both its callback and
// the caller hear of it.
TEST(SelectDispatcher, AMoveTellsOfARegistrationTheOtherRefuses) {
  const struct {
    int refusals;
    std::vector<std::string> told;  // what the callback hears, once the socket is readable
  } cases[] = {
      {0, {"Moved", "Read"}},
      {1, {"Moved", "Remove"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusals);
    ZORV::SelectDispatcher from;
    ZORV::SelectDispatcher to;
    SocketPair pair;
    Journal journal;
    Call reader([&](Dispatcher* d, Dispatcher::Event ev) {
      EXPECT_EQ(d, &to);
      journal.add(ev == Dispatcher::Moved ? "Moved" : ev == Dispatcher::Remove ? "Remove" : "Read");
    });
    ASSERT_TRUE(from.rd_event(&reader, pair.ours));
    refused_epoll::refuse_adds(c.refusals, ENOSPC);
    errno = 0;
    EXPECT_EQ(from.move(&to), c.refusals == 0);
    if (c.refusals != 0) {
      EXPECT_EQ(errno, ENOSPC);
    }
    pair.send();
    EXPECT_TRUE(from.idle());
    EXPECT_EQ(to.idle(), c.refusals != 0);
    if (c.refusals == 0) {
      EXPECT_TRUE(run_until(to, [&] { return journal.entries().size() == 2; }));
    }
    EXPECT_EQ(journal.entries(), c.told);
    to.remove(&reader, Dispatcher::All);
    pair.receive();
  }
}

TEST(SelectDispatcher, SkipsClosedDescriptors) {
  ZORV::SelectDispatcher d;
  std::atomic<int> calls{0};
  Call count([&](Dispatcher*, Dispatcher::Event) { ++calls; });
  Call tick;
  {
    SocketPair pair;
    pair.send();
    d.rd_event(&count, pair.ours);
  }
  d.rd_event(&count, -1);
  d.ex_event(&count, 1 << 20);
  d.tm_event(&tick, 0);
  d.run(FALSE);
  EXPECT_EQ(calls, 0);
  d.remove(&count, Dispatcher::All);
}

TEST(SelectDispatcher, IdleUntilSomethingIsReady) {
  ZORV::SelectDispatcher d;
  SocketPair pair;
  Call read([&](Dispatcher*, Dispatcher::Event) { pair.receive(); });
  Call timer;
  EXPECT_TRUE(d.idle());
  d.rd_event(&read, pair.ours);
  d.tm_event(&timer, 60'000);
  EXPECT_TRUE(d.idle());
  pair.send();
  EXPECT_FALSE(d.idle());
  d.run(FALSE);
  EXPECT_TRUE(d.idle());
  d.tm_event(&timer, 0);
  EXPECT_FALSE(d.idle());  // due, not yet served
  d.run(FALSE);
  EXPECT_TRUE(d.idle());
  d.remove(&read, Dispatcher::All);
  d.remove(&timer, Dispatcher::All);
}

TEST(SelectDispatcher, AnIdlePassEndsAfterASecond) {
  ZORV::SelectDispatcher d;
  const auto before = steady_clock::now();
  d.run(FALSE);
  const auto waited = steady_clock::now() - before;
  EXPECT_GE(waited, milliseconds(1000));
  EXPECT_LT(waited, std::chrono::seconds(20));
}

TEST(SelectDispatcher, ARegistrationFromAnotherThreadEndsTheWait) {
  struct Case {
    const char* name;
    std::function<void(Dispatcher&, Call&, SocketPair&)> register_from_elsewhere;
  };
  const Case cases[] = {
      {"timer", [](Dispatcher& d, Call& call, SocketPair&) { d.tm_event(&call, 0); }},
      {"socket",
       [](Dispatcher& d, Call& call, SocketPair& pair) {
         pair.send();
         d.rd_event(&call, pair.ours);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORV::SelectDispatcher d;
    SocketPair pair;
    std::atomic<bool> called{false};
    Call call([&](Dispatcher*, Dispatcher::Event) { called = true; });
    const auto before = steady_clock::now();
    std::thread other([&] {
      // Most likely the pass waits by now; it ends at once either way.
      std::this_thread::sleep_for(milliseconds(100));
      c.register_from_elsewhere(d, call, pair);
    });
    while (!called) d.run(FALSE);
    // Long before the one second that an idle pass waits.
    EXPECT_LT(steady_clock::now() - before, milliseconds(700));
    other.join();
    d.remove(&call, Dispatcher::All);
  }
}

TEST(SelectDispatcher, RemoveWaitsForACallbackRunningInAnotherThread) {
  auto d = std::make_unique<ZORV::SelectDispatcher>();
  SocketPair pair;
  ZORVMT::Semaphore entered, release;
  std::atomic<bool> running{false};
  std::atomic<bool> calls_after_remove{false};
  std::atomic<bool> removed{false};
  std::atomic<bool> stop{false};
  int calls = 0;
  Call slow([&](Dispatcher*, Dispatcher::Event) {
    if (removed) calls_after_remove = true;
    if (++calls > 1) return;  // the socket stays readable: later passes call again until it is removed
    running = true;
    entered.post();
    release.wait();
    running = false;
  });
  d->rd_event(&slow, pair.ours);
  pair.send();
  std::thread driver([&] {
    while (!stop) d->run(FALSE);
  });
  entered.wait();
  std::thread remover([&] {
    d->remove(&slow, Dispatcher::Read);
    EXPECT_FALSE(running);  // the call in progress had returned
    removed = true;
  });
  // Give the remover a moment to reach remove; the outcome does not depend on it.
  std::this_thread::sleep_for(milliseconds(20));
  release.post();
  remover.join();
  Call wake;
  stop = true;
  d->tm_event(&wake, 0);  // ends the pass the driver may be waiting in
  driver.join();
  d->remove(&wake, Dispatcher::All);  // the driver may have seen stop before the timer came due
  EXPECT_FALSE(calls_after_remove);
}

TEST(SelectDispatcher, ACallbackThatThrowsLeavesItSound) {
  ZORV::SelectDispatcher d;
  SocketPair pair;
  int reads = 0;
  Call reader([&](Dispatcher*, Dispatcher::Event) { ++reads; });
  Call thrower([&](Dispatcher* in, Dispatcher::Event) {
    in->remove(&reader, Dispatcher::Read);
    in->remove(&thrower, Dispatcher::Timer);
    throw std::runtime_error("callback failed");
  });
  d.tm_event(&thrower, 0);
  d.rd_event(&reader, pair.ours);
  EXPECT_THROW(d.run(FALSE), std::runtime_error);
  // The pass ended cleanly: the records removed during it are gone, and another thread may drive now.
  pair.send();
  Call tick;
  d.tm_event(&tick, 0);
  std::thread([&] { d.run(FALSE); }).join();
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(d.idle());
}

TEST(SelectDispatcher, MovesEveryRegistrationAndTellsRemovalOnDestruction) {
  auto from = std::make_unique<ZORV::SelectDispatcher>();
  auto to = std::make_unique<ZORV::SelectDispatcher>();
  SocketPair pair;
  Journal journal;
  Dispatcher* const destination = to.get();
  const auto name = [&](Dispatcher* d) { return d == destination ? "to" : "elsewhere"; };
  Call reader([&](Dispatcher* d, Dispatcher::Event ev) {
    journal.add(std::string("reader ") + name(d) + " " + std::to_string(ev));
    if (ev == Dispatcher::Read) pair.receive();
  });
  Call timer([&](Dispatcher* d, Dispatcher::Event ev) {
    journal.add(std::string("timer ") + name(d) + " " + std::to_string(ev));
  });
  from->rd_event(&reader, pair.ours);
  from->tm_event(&timer, 60'000);
  auto timeout = std::make_unique<CORBA::Timeout>(from.get(), 60'000);
  from->move(to.get());
  EXPECT_TRUE(from->idle());
  pair.send();
  to->run(FALSE);
  timeout.reset();  // removes its timer from the dispatcher it was moved to
  to.reset();
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"reader to 6", "timer to 6", "reader to 1", "reader to 5", "timer to 5"}));
}

TEST(Timeout, IsDoneAtOnceForZeroNeverWhenNegativeOtherwiseWhenItsTimeHasPassed) {
  ZORV::SelectDispatcher d;
  EXPECT_TRUE(CORBA::Timeout(&d, 0).done());
  CORBA::Timeout never(&d, -1);
  CORBA::Timeout soon(&d, 10);
  EXPECT_FALSE(soon.done());
  EXPECT_TRUE(run_until(d, [&] { return soon.done() != 0; }));
  EXPECT_FALSE(never.done());
  EXPECT_TRUE(d.idle());
}

TEST(SelectDispatcher, TakesRegistrationsFromManyThreadsWhileItRuns) {
  ZORV::SelectDispatcher d;
  constexpr int threads = 4, rounds = 200;
  std::atomic<int> fired{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      SocketPair pair;
      pair.send();
      Call read([&](Dispatcher*, Dispatcher::Event) {});
      Call timer([&](Dispatcher*, Dispatcher::Event) { ++fired; });
      for (int i = 0; i < rounds; ++i) {
        d.rd_event(&read, pair.ours);
        d.tm_event(&timer, 0);
        d.remove(&read, Dispatcher::Read);
      }
      d.remove(&timer, Dispatcher::All);
    });
  }
  std::thread driver([&] {
    while (!stop) d.run(FALSE);
  });
  for (std::thread& worker : workers) worker.join();
  Call wake;
  stop = true;
  d.tm_event(&wake, 0);  // ends the pass the driver may be waiting in
  driver.join();
  d.remove(&wake, Dispatcher::All);  // the driver may have seen stop before the timer came due
  EXPECT_LE(fired, threads * rounds);
  EXPECT_TRUE(d.idle());
}

}  // namespace
