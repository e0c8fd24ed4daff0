#include <gtest/gtest.h>
#include <zorv/thread/condition.h>

#include <atomic>
#include <thread>
#include <vector>

#include "thread/read_mostly_lock.h"

namespace {

TEST(ReadMostlyLock, ReadersShareItAndAWriterAndReadersWaitForEachOther) {
  ZORVMT::ReadMostlyLock lock;
  lock.lock_read();
  // A second reader gets in while the first holds the lock.
  std::thread([&] { ZORVMT::ReadMostlyLock::Reading reading(lock); }).join();

  std::atomic<bool> written{false};
  ZORVMT::Semaphore holding, release;
  std::thread writer([&] {
    ZORVMT::ReadMostlyLock::Writing writing(lock);
    written = true;
    holding.post();
    release.wait();
  });
  std::this_thread::yield();
  EXPECT_FALSE(written) << "a writer got in beside a reader";
  lock.unlock_read();
  holding.wait();

  std::atomic<bool> read{false};
  std::thread reader([&] {
    ZORVMT::ReadMostlyLock::Reading reading(lock);
    read = true;
  });
  std::this_thread::yield();
  EXPECT_FALSE(read) << "a reader got in beside a writer";
  release.post();
  writer.join();
  reader.join();
  EXPECT_TRUE(read);
}

// More readers than the lock has lines, so that some share one, against writers that change two values together and
// count: no reader sees the values apart, and no write is lost.
TEST(ReadMostlyLock, ReadersNeverSeeAWriteHalfDoneAndWritersComeInOneAtATime) {
  ZORVMT::ReadMostlyLock lock;
  long first = 0, second = 0;
  constexpr int readers = 24, writers = 4, reads = 20000, writes = 2000;
  std::atomic<int> torn{0};
  std::vector<std::thread> threads;
  for (int r = 0; r < readers; ++r) {
    threads.emplace_back([&] {
      for (int i = 0; i < reads; ++i) {
        ZORVMT::ReadMostlyLock::Reading reading(lock);
        if (first != second) ++torn;
      }
    });
  }
  for (int w = 0; w < writers; ++w) {
    threads.emplace_back([&] {
      for (int i = 0; i < writes; ++i) {
        ZORVMT::ReadMostlyLock::Writing writing(lock);
        ++first;
        std::this_thread::yield();
        second = first;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(first, long{writers} * writes);
  EXPECT_EQ(second, first);
}

}  // namespace
