#include <gtest/gtest.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "thread/signal_blocker.h"

namespace {

using std::chrono::steady_clock;

TEST(Mutex, LockedRecursiveIsHeldAtOnceAndMayBeTakenAgain) {
  ZORVMT::Mutex mutex(TRUE, ZORVMT::Mutex::Recursive);
  mutex.lock();  // would never return on a plain mutex
  std::atomic<bool> acquired{false};
  ZORVMT::Semaphore trying;
  std::thread other([&] {
    trying.post();
    ZORVMT::AutoLock lock(mutex);
    acquired = true;
  });
  trying.wait();
  std::this_thread::yield();
  EXPECT_FALSE(acquired);  // this thread holds it twice
  mutex.unlock();
  EXPECT_FALSE(acquired);
  mutex.unlock();
  other.join();
  EXPECT_TRUE(acquired);
}

TEST(Mutex, LockedPlainIsHeldAtOnce) {
  ZORVMT::Mutex mutex(TRUE);
  bool acquired = true;
  std::thread([&] { acquired = mutex.lock_within(20); }).join();
  EXPECT_FALSE(acquired);
  mutex.unlock();
  std::thread([&] {
    acquired = mutex.lock_within(1000);
    mutex.unlock();
  }).join();
  EXPECT_TRUE(acquired);
}

// Another thread gets the signal mutex within 20 ms.
bool free_for_others() {
  bool taken = false;
  std::thread([&] {
    taken = OSMisc::SignalMutex().lock_within(20);
    if (taken) OSMisc::SignalMutex().unlock();
  }).join();
  return taken;
}

TEST(SignalBlocker, HoldsTheSignalMutexNestedInOneThreadAndGivesItBackOnceEach) {
  OSMisc::_init();
  {
    SignalBlocker outer;
    {
      SignalBlocker inner;  // would never return on a plain mutex
      inner.unblock();
      inner.unblock();  // gives nothing back twice
      EXPECT_FALSE(free_for_others());
      inner.block();
      inner.block();  // takes nothing twice
    }
    EXPECT_FALSE(free_for_others());
    outer.unblock();
    EXPECT_TRUE(free_for_others());
    outer.block();
    EXPECT_FALSE(free_for_others());
  }
  EXPECT_TRUE(free_for_others());
}

TEST(Locked, SerialisesEveryUserOfItsContainer) {
  ZORVMT::Locked<std::vector<int>> values;
  ZORVMT::RWLocked<std::vector<int>> copies;
  constexpr int threads = 4, each = 1000;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < each; ++i) {
        {
          ZORVMT::AutoLock lock(values);
          values.push_back(i);
        }
        {
          ZORVMT::AutoWRLock lock(copies);
          copies.push_back(i);
        }
        ZORVMT::AutoRDLock lock(copies);
        EXPECT_FALSE(copies.empty());
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(values.size(), std::size_t{threads * each});
  EXPECT_EQ(copies.size(), std::size_t{threads * each});
}

TEST(RWLock, LetsReadersInTogetherAndWritersAlone) {
  ZORVMT::RWLock lock;
  lock.rdlock();
  // A second reader gets in while the first holds the lock.
  std::thread([&] { ZORVMT::AutoRDLock reading(lock); }).join();
  std::atomic<bool> written{false};
  std::thread writer([&] {
    ZORVMT::AutoWRLock writing(lock);
    written = true;
  });
  std::this_thread::yield();
  EXPECT_FALSE(written);
  lock.unlock();
  writer.join();
  EXPECT_TRUE(written);
}

TEST(CondVar, TimedWaitEndsOnTimeOutOrBroadcast) {
  ZORVMT::Mutex mutex;
  ZORVMT::CondVar condition(&mutex);
  {
    ZORVMT::AutoLock lock(mutex);
    const auto before = steady_clock::now();
    EXPECT_FALSE(condition.timedwait(0));
    EXPECT_FALSE(condition.timedwait(20));
    const auto waited = steady_clock::now() - before;
    EXPECT_GE(waited, std::chrono::milliseconds(20));
    EXPECT_LT(waited, std::chrono::seconds(10));
  }

  ZORVMT::Semaphore waiting;
  std::thread broadcaster([&] {
    waiting.wait();
    // The waiter posted while holding the mutex, so it is inside its wait once the mutex can be had.
    ZORVMT::AutoLock lock(mutex);
    condition.broadcast();
  });
  {
    ZORVMT::AutoLock lock(mutex);
    waiting.post();
    const auto before = steady_clock::now();
    EXPECT_TRUE(condition.timedwait(60'000));
    EXPECT_LT(steady_clock::now() - before, std::chrono::seconds(30));
  }
  broadcaster.join();
}

// Rounds of one broadcaster and several waiters, the broadcast made once the mutex is given back (as an answer
// wakes its caller) and, for the way back, under it. A wake-up lost between a waiter's look at the round and its
// sleep shows as a wait that runs out of time.
TEST(CondVar, NoBroadcastIsLostInsideOrOutsideTheMutex) {
  constexpr int waiters = 3, rounds = 2000;
  ZORVMT::Mutex mutex;
  ZORVMT::CondVar next(&mutex), acknowledged(&mutex);
  int round = 0, acks = 0;
  std::atomic<int> timed_out{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < waiters; ++w) {
    threads.emplace_back([&] {
      ZORVMT::AutoLock lock(mutex);
      for (int seen = 0; seen < rounds && timed_out == 0;) {
        while (round == seen && timed_out == 0) {
          if (!next.timedwait(20'000)) ++timed_out;
        }
        seen = round;
        ++acks;
        acknowledged.broadcast();
      }
    });
  }
  for (int r = 1; r <= rounds && timed_out == 0; ++r) {
    {
      ZORVMT::AutoLock lock(mutex);
      acks = 0;
      round = r;
    }
    next.broadcast();
    ZORVMT::AutoLock lock(mutex);
    while (acks < waiters && timed_out == 0) {
      if (!acknowledged.timedwait(20'000)) ++timed_out;
    }
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(timed_out, 0);
}

TEST(Semaphore, CountsPostsAndWaitsForThem) {
  ZORVMT::Semaphore semaphore(2);
  semaphore.wait();
  semaphore.wait();
  std::atomic<int> passed{0};
  std::thread waiter([&] {
    semaphore.wait();
    ++passed;
    semaphore.wait();
    ++passed;
  });
  semaphore.post();
  semaphore.post();
  waiter.join();
  EXPECT_EQ(passed, 2);
}

}  // namespace
