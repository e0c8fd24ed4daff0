/*
 * Takes ZORVMT threads through start, join, detachment, escaping exceptions, cancellation and
 * per-thread keys, with lambdas as the thread bodies. The bodies reach the test's locals by
 * reference, so those locals are declared before the thread, whose destructor waits for a joinable
 * one. Plain variables that a body writes are read after that join, while atomics and semaphores
 * carry what must pass between threads that are still running.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/thread.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <string>

namespace {

// A thread whose body is a function; it waits for its body before its members go.
class FunctionThread : public ZORVMT::Thread {
 public:
  explicit FunctionThread(std::function<void(void*)> body, DetachFlag flag = Joinable)
      : Thread(flag), body_(std::move(body)) {}
  ~FunctionThread() override { wait(); }
  void _run(void* arg) override { body_(arg); }

 private:
  std::function<void(void*)> body_;
};

TEST(Thread, RunsItsBodyOnlyOnceStartedWithTheArgument) {
  std::atomic<bool> starting{false};
  bool began_after_start = false;
  void* received = nullptr;
  ZORVMT::ThreadId ran_as{};
  int argument = 0;
  FunctionThread thread([&](void* arg) {
    began_after_start = starting;
    received = arg;
    ran_as = ZORVMT::Thread::self();
  });
  // Raised between construction and start, so a body that ran from the constructor could be told
  // by the false it recorded.
  starting = true;
  EXPECT_EQ(thread.start(&argument), ZORVMT::Thread::NoError);
  // Not null beforehand, so the null checked below must have been stored by wait.
  void* result = &argument;
  thread.wait(&result);
  thread.wait(&result);  // joins once only
  EXPECT_TRUE(began_after_start);
  EXPECT_EQ(received, &argument);
  EXPECT_EQ(result, nullptr);
  EXPECT_TRUE(pthread_equal(ran_as, thread.id()));
  EXPECT_TRUE(thread == thread);
}

TEST(Thread, EndsWithoutItsBodyWhenNeverStarted) {
  for (const auto flag : {ZORVMT::Thread::Joinable, ZORVMT::Thread::Detached}) {
    SCOPED_TRACE(flag);
    std::atomic<bool> ran{false};
    {
      FunctionThread thread([&](void*) { ran = true; }, flag);
    }
    EXPECT_FALSE(ran);
  }
}

TEST(Thread, DetachedRunsAndIsNeverJoined) {
  ZORVMT::Semaphore done;
  std::atomic<bool> ran{false};
  FunctionThread thread(
      [&](void*) {
        // Set before the post, because the post is what the test waits for; a detached thread
        // offers no join.
        ran = true;
        done.post();
      },
      ZORVMT::Thread::Detached);
  EXPECT_EQ(thread.start(), ZORVMT::Thread::NoError);
  done.wait();
  thread.wait();  // returns at once
  EXPECT_TRUE(ran);
}

TEST(Thread, ReportsAnExceptionThatEscapesItsBody) {
  struct Case {
    std::function<void()> raise;
    std::string report;
  };
  const Case cases[] = {
      {[] { zorv_throw(CORBA::BAD_PARAM(7, CORBA::COMPLETED_NO)); },
       " uncaught ZORV exception: IDL:omg.org/CORBA/BAD_PARAM:1.0 (7, not-completed)\n"},
      {[] { throw 42; }, " uncaught unknown exception\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    // The capture begins before the thread starts and is read after the join, so the whole report
    // falls inside it.
    testing::internal::CaptureStderr();
    void* result = &result;
    {
      FunctionThread thread([&](void*) { c.raise(); });
      thread.start();
      thread.wait(&result);
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, nullptr);  // the thread ended normally
    const std::string prefix = "thread: 0x";
    ASSERT_EQ(report.rfind(prefix, 0), 0u) << report;
    // The id varies between runs, so the comparison begins at the space after it: of "thread:
    // 0x7f01 uncaught unknown exception" it takes " uncaught unknown exception".
    const std::size_t id_end = report.find(' ', prefix.size());
    EXPECT_EQ(report.substr(id_end), c.report);
  }
}

// A thread cancelled in a wait unwinds from it; one cancelled in a condition's wait holds the condition's mutex again
// as it unwinds, as a waiter that wakes does. A cancel that came while the thread would not take it acts once the
// thread waits.
TEST(Thread, TerminateCancelsAndUnwindsTheBodyFromAWait) {
  enum class Wait { semaphore, condition, timed_condition, condition_after_cancel };
  for (const Wait how : {Wait::semaphore, Wait::condition, Wait::timed_condition, Wait::condition_after_cancel}) {
    const bool on_condition = how != Wait::semaphore;
    SCOPED_TRACE(static_cast<int>(how));
    ZORVMT::Semaphore parked, never, cancelled;
    ZORVMT::Mutex mutex;
    ZORVMT::CondVar condition(&mutex);
    bool released = false;  // under mutex: lets a waiter that was not cancelled go
    std::atomic<bool> unwound{false}, held_while_unwinding{false};
    struct Unwind {
      std::atomic<bool>& unwound;
      // Runs on a plain return as well; the PTHREAD_CANCELED check below is what tells a cancel
      // from that.
      ~Unwind() { unwound = true; }
    };
    struct HeldCheck {
      ZORVMT::Mutex& mutex;
      std::atomic<bool>& held;
      ~HeldCheck() {
        // Tries the mutex without waiting: failure means it is held, here by the unwinding thread
        // itself. A lock that was obtained is given back at once.
        held = !mutex.lock_within(0);
        if (!held) mutex.unlock();
      }
    };
    FunctionThread thread([&](void*) {
      Unwind unwind{unwound};
      if (!on_condition) {
        parked.post();
        never.wait();
        return;
      }
      ZORVMT::AutoLock lock(mutex);
      // Declared after lock and so destroyed before it, while AutoLock has not yet released the
      // mutex.
      HeldCheck check{mutex, held_while_unwinding};
      if (how == Wait::condition_after_cancel) {
        ::pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
        parked.post();
        // Returns after terminate has been called, so the cancel is already pending when
        // cancellation is enabled again and the condition's wait begins.
        cancelled.wait();
        ::pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, nullptr);
      } else {
        parked.post();
      }
      while (!released) {
        if (how == Wait::timed_condition) {
          condition.timedwait(60'000);
        } else {
          condition.wait();
        }
      }
    });
    thread.start();
    parked.wait();
    thread.terminate();
    cancelled.post();
    // The join runs in another thread so that a cancel without effect is reported after 30 seconds
    // instead of hanging the test.
    auto joined = std::async(std::launch::async, [&] {
      void* result = nullptr;
      thread.wait(&result);
      return result;
    });
    if (joined.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
      ADD_FAILURE() << "the cancel did not end the wait";
      {
        // Changed under the mutex, so a waiter cannot read false and then miss the broadcast. The
        // post to never frees the semaphore case.
        ZORVMT::AutoLock lock(mutex);
        released = true;
      }
      condition.broadcast();
      never.post();
    }
    EXPECT_EQ(joined.get(), PTHREAD_CANCELED);
    EXPECT_TRUE(unwound);
    if (on_condition) {
      EXPECT_TRUE(held_while_unwinding);
    }
  }
}

TEST(Thread, KeysHoldOneValuePerThreadAndCleanUpAtItsEnd) {
  // Static, so that the lambda given to create_key can reach it without a capture; the assignment
  // below restarts the count when the test is repeated in one process.
  static std::atomic<int> cleaned{0};
  cleaned = 0;
  ZORVMT::ThreadKey key;
  ZORVMT::Thread::create_key(key, [](void* value) { cleaned += *static_cast<int*>(value); });
  int mine = 1, theirs = 10;
  ZORVMT::Thread::set_specific(key, &mine);
  void* seen_there = &mine;
  {
    FunctionThread thread([&](void*) {
      seen_there = ZORVMT::Thread::get_specific(key);
      ZORVMT::Thread::set_specific(key, &theirs);
    });
    thread.start();
  }
  EXPECT_EQ(seen_there, nullptr);
  EXPECT_EQ(ZORVMT::Thread::get_specific(key), &mine);
  // The block's end joined the other thread, so its 10 has been added. This thread still runs;
  // cleaning up its 1 too would give 11.
  EXPECT_EQ(cleaned, 10);
  ZORVMT::Thread::set_specific(key, nullptr);
  ZORVMT::Thread::delete_key(key);
}

}  // namespace
