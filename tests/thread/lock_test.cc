#include <gtest/gtest.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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
