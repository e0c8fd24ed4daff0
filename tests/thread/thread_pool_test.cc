#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zorv/mapping/exception.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <semaphore>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "thread/jobs.h"
#include "thread/msg_queues.h"
#include "thread/thread_pool.h"

namespace {

using jobs::Census;
using jobs::give;
using jobs::job;
using jobs::JobRunner;
using ZORV::ThreadPool;
using ZORV::WorkerThread;

constexpr int op_id = 7;

// An input channel that keeps no messages and tells each time a worker has entered the idle set.
class IdleWatch : public ZORV::MsgChannel {
 public:
  bool check_msg(WorkerThread* thread) override {
    if (thread == nullptr) entered_idle.post();
    return false;
  }
  void put_msg(int, std::unique_ptr<ZORV::msg_type>) override { ADD_FAILURE() << "nothing is queued here"; }

  ZORVMT::Semaphore entered_idle;
};

// A pool whose workers run jobs, with messages queued in arrival order.
std::unique_ptr<ThreadPool> job_pool(unsigned max, Census* census = nullptr) {
  auto pool = std::make_unique<ThreadPool>(max);
  pool->set_operation(std::make_unique<JobRunner>(op_id, census));
  pool->register_input_mc(std::make_unique<ZORV::ActiveMsgQueue>());
  return pool;
}

// Counts the threads that end after having set a value for its key.
class ThreadEnds {
 public:
  ThreadEnds() {
    ZORVMT::Thread::create_key(key_, [](void*) { ++ended; });
  }
  ~ThreadEnds() { ZORVMT::Thread::delete_key(key_); }
  void mark() const { ZORVMT::Thread::set_specific(key_, &ended); }

  static inline std::atomic<int> ended{0};

 private:
  ZORVMT::ThreadKey key_;
};

TEST(ThreadPool, HandsOutTheLatestIdleWorkerAndNoneBeyondItsMaximum) {
  ThreadPool pool(3);
  pool.set_operation(std::make_unique<JobRunner>(op_id));
  auto watch = std::make_unique<IdleWatch>();
  IdleWatch& idle = *watch;
  pool.register_input_mc(std::move(watch));

  WorkerThread* workers[3];
  std::latch gates[3] = {std::latch(1), std::latch(1), std::latch(1)};
  for (int i = 0; i < 3; ++i) {
    workers[i] = pool.get_idle_thread();
    ASSERT_NE(workers[i], nullptr);
    EXPECT_EQ(workers[i]->state(), WorkerThread::Assigned);
    give(workers[i], [&gate = gates[i]] { gate.wait(); });
  }
  EXPECT_EQ(pool.get_idle_thread(), nullptr);  // three busy
  EXPECT_NE(workers[0], workers[1]);
  EXPECT_NE(workers[1], workers[2]);

  for (const int finishing : {1, 0, 2}) {
    gates[finishing].count_down();
    idle.entered_idle.wait();
    EXPECT_EQ(workers[finishing]->state(), WorkerThread::Idle);
  }
  // The last to go idle is the first handed out again, while the others sleep on.
  for (const int expected : {2, 0, 1}) {
    WorkerThread* const worker = pool.get_idle_thread();
    EXPECT_EQ(worker, workers[expected]);
    EXPECT_EQ(worker->state(), WorkerThread::Assigned);
  }
  EXPECT_EQ(pool.get_idle_thread(), nullptr);
}

// Handing a message over in one step takes the worker get_idle_thread would, and leaves it as give does: busy, so
// that the pool's deletion waits for its work, and running the message once it is woken.
TEST(ThreadPool, HandingAMessageToAnIdleWorkerIsTakingAndGivingInOneStep) {
  ThreadPool pool(2);
  pool.set_operation(std::make_unique<JobRunner>(op_id));
  auto watch = std::make_unique<IdleWatch>();
  IdleWatch& idle = *watch;
  pool.register_input_mc(std::move(watch));
  WorkerThread* const first = pool.get_idle_thread();
  WorkerThread* const second = pool.get_idle_thread();
  give(first, [] {});
  idle.entered_idle.wait();
  give(second, [] {});
  idle.entered_idle.wait();

  std::latch gate(1);
  std::atomic<bool> ran{false};
  std::unique_ptr<ZORV::msg_type> msg = job([&] {
    gate.wait();
    ran = true;
  });
  WorkerThread* const worker = pool.hand_to_idle(msg);
  EXPECT_EQ(worker, second);  // the latest idle
  EXPECT_EQ(msg, nullptr);
  EXPECT_EQ(worker->state(), WorkerThread::Busy);
  worker->post_state_change();

  std::unique_ptr<ZORV::msg_type> other = job([] {});
  EXPECT_EQ(pool.hand_to_idle(other), first);
  first->post_state_change();
  idle.entered_idle.wait();
  // Both workers are taken: the message stays with its giver.
  std::unique_ptr<ZORV::msg_type> refused = job([] {});
  EXPECT_EQ(pool.get_idle_thread(), first);
  EXPECT_EQ(pool.hand_to_idle(refused), nullptr);
  EXPECT_NE(refused, nullptr);

  gate.count_down();
  pool.shutdown();  // waits for the busy worker's run, which counts itself out as it ends
  EXPECT_TRUE(ran);
}

TEST(ThreadPool, StartsIdleWorkersAheadOfNeedWithinItsMaximum) {
  ThreadPool pool(2, 3);
  pool.start_threads();
  EXPECT_NE(pool.get_idle_thread(), nullptr);
  EXPECT_NE(pool.get_idle_thread(), nullptr);
  EXPECT_EQ(pool.get_idle_thread(), nullptr);
}

TEST(ThreadPool, QueuedWorkWaitsInOrderForTheNextWorkerThatFinishes) {
  std::latch gate(1);
  ZORVMT::Mutex mutex;
  std::vector<int> order;
  std::set<ZORVMT::ThreadId> threads;
  ZORVMT::Semaphore done;
  const auto record = [&](int n) {
    return [&, n] {
      if (n == 1) gate.wait();
      {
        ZORVMT::AutoLock lock(mutex);
        order.push_back(n);
        threads.insert(ZORVMT::Thread::self());
      }
      done.post();
    };
  };
  const std::unique_ptr<ThreadPool> pool = job_pool(1);
  for (int n = 1; n <= 4; ++n) pool->put_msg(op_id, job(record(n)));
  gate.count_down();
  for (int n = 1; n <= 4; ++n) done.wait();
  ZORVMT::AutoLock lock(mutex);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(threads.size(), 1u);
}

TEST(ThreadPool, WorkPutWhileTheWorkersGoIdleIsAlwaysRun) {
  // Each giver waits for its last job before it puts the next, so that most jobs arrive as a worker finishes one
  // and goes idle: a job the worker's last look missed must still find it once it is idle.
  constexpr int rounds = 3000;
  std::atomic<int> missed{0};
  // Outlive the pool, whose end runs a job that came too late.
  std::counting_semaphore<> done_mine(0), done_other(0);
  const std::unique_ptr<ThreadPool> pool = job_pool(2);
  auto give_jobs = [&](std::counting_semaphore<>& done) {
    for (int i = 0; i < rounds && missed.load() == 0; ++i) {
      pool->put_msg(op_id, job([&done] { done.release(); }));
      if (!done.try_acquire_for(std::chrono::seconds(10))) missed.fetch_add(1);
    }
  };
  std::thread other([&] { give_jobs(done_other); });
  give_jobs(done_mine);
  other.join();
  EXPECT_EQ(missed.load(), 0);
}

// Work that raises is reported, and the worker that ran it goes on serving: the pool is not used up by failures.
TEST(ThreadPool, KeepsAWorkerWhoseWorkRaises) {
  ZORVMT::Semaphore done;
  std::atomic<int> runs{0};
  const std::unique_ptr<ThreadPool> pool = job_pool(1);
  testing::internal::CaptureStderr();
  pool->put_msg(op_id, job([&] {
                  ++runs;
                  zorv_throw(CORBA::BAD_PARAM(3, CORBA::COMPLETED_NO));
                }));
  pool->put_msg(op_id, job([&] {
                  ++runs;
                  throw 42;
                }));
  pool->put_msg(op_id, job([&] {
                  ++runs;
                  done.post();
                }));
  done.wait();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_EQ(runs, 3);  // each once
  EXPECT_NE(report.find(" uncaught ZORV exception: IDL:omg.org/CORBA/BAD_PARAM:1.0 (3, not-completed)\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(" uncaught unknown exception\n"), std::string::npos) << report;
}

TEST(ThreadPool, DeletingWaitsForAcceptedWorkThenJoinsEveryWorkerAndDeletesItsOperations) {
  Census census;
  auto pool = job_pool(2, &census);
  const ThreadEnds ends;
  ThreadEnds::ended = 0;
  std::latch gate(1);
  std::atomic<int> done{0};
  constexpr int count = 5;  // more than the pool's workers, so that some wait in its queue
  for (int i = 0; i < count; ++i) {
    pool->put_msg(op_id, job([&] {
                    gate.wait();
                    ends.mark();
                    ++done;
                  }));
  }
  std::thread opener([&] { gate.count_down(); });
  pool.reset();
  opener.join();
  EXPECT_EQ(done, count);
  EXPECT_EQ(ThreadEnds::ended, 2);
  EXPECT_EQ(census.alive, 0);
  EXPECT_EQ(census.made, 3);  // the prototype and one copy per worker
}

// The pool deleted from inside a job waits for its other worker, and the deleting one ends once its job returns.
TEST(ThreadPool, DeletedFromItsOwnWorkerWaitsForTheOthersOnly) {
  Census census;
  std::unique_ptr<ThreadPool> pool = job_pool(2, &census);
  std::latch other_started(1), other_may_end(1);
  std::atomic<bool> other_done{false}, other_done_before_deletion_returned{false};
  ZORVMT::Semaphore deleted;
  pool->put_msg(op_id, job([&] {
                  other_started.count_down();
                  other_may_end.wait();
                  other_done = true;
                }));
  other_started.wait();
  pool->put_msg(op_id, job([&] {
                  other_may_end.count_down();
                  pool.reset();
                  other_done_before_deletion_returned = other_done.load();
                  deleted.post();
                }));
  deleted.wait();
  EXPECT_TRUE(other_done_before_deletion_returned);
  for (int i = 0; i < 3; ++i) census.gone.wait();  // the prototype and both copies, the deleting worker's last
  EXPECT_EQ(census.alive, 0);
}

// A thread that the system refuses to create is not counted against the maximum, and work given meanwhile waits.
TEST(ThreadPool, RefusedThreadIsNotCountedAndWorkWaitsForTheNextWorker) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "sanitizers reserve address space of their own";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no stacks of ended threads to reuse
  const auto starve_then_recover = [] {
    const std::unique_ptr<ThreadPool> pool = job_pool(1);
    rlimit saved;
    if (getrlimit(RLIMIT_AS, &saved) != 0) std::exit(2);
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    // Room for small allocations, none for a thread's stack.
    rlimit starved = saved;
    starved.rlim_cur = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (1 << 20);
    if (pages == 0 || setrlimit(RLIMIT_AS, &starved) != 0) std::exit(3);
    if (pool->get_idle_thread() != nullptr) std::exit(4);
    ZORVMT::Semaphore done;
    std::vector<int> order;  // written by the one worker
    pool->put_msg(op_id, job([&] {
                    order.push_back(1);
                    done.post();
                  }));
    if (setrlimit(RLIMIT_AS, &saved) != 0) std::exit(5);
    WorkerThread* const worker = pool->get_idle_thread();
    if (worker == nullptr) std::exit(6);  // the refused thread was counted
    give(worker, [&] {
      order.push_back(2);
      done.post();
    });
    done.wait();
    done.wait();
    // The waiting job goes to the worker once its own job is done.
    std::exit(order == std::vector<int>{2, 1} ? 0 : 7);
  };
  EXPECT_EXIT(starve_then_recover(), testing::ExitedWithCode(0), "");
}

}  // namespace
