/*
 * Checks the static manager that holds the concurrency models and builds the thread pools. A test
 * sets the models and the request handler, has thread_setup build the pools from two limits,
 * reaches them through thread_pool_manager() and takes them down with free(). This state outlives
 * a test, so the fixture resets it. One test sends jobs through live workers and compares the
 * threads used with the threads that ended, and another runs refused limits in child processes,
 * because thread_setup exits there.
 */
#include <gtest/gtest.h>
#include <zorv/base/logger.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/scratch_dir.h"
#include "thread/jobs.h"
#include "thread/mt_dispatcher.h"
#include "thread/mt_manager.h"
#include "thread/thread_pool.h"

namespace {

using jobs::job;
using jobs::JobRunner;
using ZORV::MTManager;

// The models are the process's; each test leaves the defaults behind it, and no pools.
class MTManagerTest : public testing::Test {
 protected:
  // Runs also after a failed ASSERT, which leaves a test body before its own free(). The pools go
  // first, so no worker is left when the models and the handler change.
  void TearDown() override {
    MTManager::free();
    MTManager::server_concurrency_model(MTManager::ServerThreadPool);
    MTManager::client_concurrency_model(MTManager::ClientThreaded);
    MTManager::request_handler(nullptr);
  }
};

// Ignores the pool it is made for. The runner carries RequestOpId because an operation accepts
// only messages sent under its own id.
std::unique_ptr<ZORV::Operation> make_request_handler(ZORV::ThreadPool&) {
  return std::make_unique<JobRunner>(ZORV::RequestOpId);
}

TEST_F(MTManagerTest, BuildsItsPoolsFromTheLimitsOfEachModelAgainAfterFree) {
  struct Case {
    MTManager::ConcurrencyModel model;
    unsigned conn_limit, request_limit;
    // Entries 0 and 4 stay at 20 and 10 whatever the limits. Entries 1 and 2 follow the connection
    // limit and entry 3 the request limit: limits 3 and 7 give 20, 3, 3, 7, 10. In the pool model
    // a connection limit of 0 is accepted and leaves entries 1 and 2 at 20.
    std::array<unsigned, 5> maxima;  // by operation id
  };
  const Case cases[] = {
      {MTManager::ServerThreadPool, 0, 4, {20, 20, 20, 4, 10}},
      {MTManager::ServerThreadPool, 5, 1, {20, 5, 5, 1, 10}},
      {MTManager::ServerThreadPerConnection, 10, 4, {20, 10, 10, 4, 10}},
      {MTManager::ServerThreadPerRequest, 3, 7, {20, 3, 3, 7, 10}},
  };
  MTManager::free();  // nothing to free yet
  EXPECT_EQ(MTManager::thread_pool_manager(), nullptr);
  // Set once for all cases: the handler has to survive free(), or the later rounds would find no
  // JobRunner in the request pool.
  MTManager::request_handler(&make_request_handler);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " " << c.conn_limit << " " << c.request_limit);
    MTManager::server_concurrency_model(c.model);
    MTManager::thread_setup(c.conn_limit, c.request_limit);
    ZORV::ThreadPoolManager* const pools = MTManager::thread_pool_manager();
    ASSERT_NE(pools, nullptr);
    for (int id = 0; id < 5; ++id) {
      SCOPED_TRACE(id);
      ZORV::ThreadPool& pool = pools->get_thread_pool(id);
      EXPECT_EQ(pool.max_threads(), c.maxima[id]);
      EXPECT_EQ(pool.get_thread_pool_manager(), pools);
      // Only these two pools can keep a message waiting; the other three have no input channel.
      const bool queued = id == ZORV::RequestOpId || id == ZORV::KillCloseOpId;
      EXPECT_EQ(pool.get_input_mc() != nullptr, queued);
    }
    EXPECT_NE(dynamic_cast<JobRunner*>(pools->get_thread_pool(ZORV::RequestOpId).get_operation()), nullptr);
    EXPECT_NE(dynamic_cast<ZORV::MTDispatcher*>(pools->get_thread_pool(ZORV::KillCloseOpId).get_operation()), nullptr);
    // These pools have no prototype, so whoever takes a worker from them must register an
    // operation on it.
    for (const int id : {ZORV::AcceptOpId, ZORV::SpareOpId, ZORV::WriterOpId}) {
      EXPECT_EQ(pools->get_thread_pool(id).get_operation(), nullptr);
    }
    // Clearing the pointer here also keeps a later case from passing on the pools of an earlier
    // one.
    MTManager::free();
    EXPECT_EQ(MTManager::thread_pool_manager(), nullptr);
  }
}

TEST_F(MTManagerTest, RefusesAZeroLimitAndEndsTheProcess) {
  // The threadsafe style runs the test binary afresh for each child instead of only forking a
  // process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    MTManager::ConcurrencyModel model;
    unsigned conn_limit, request_limit;
    const char* message;
  };
  const char* const conn = "-ORBConnLimit: Connection Limit must be non-zero\n";
  const char* const request = "-ORBRequestLimit: Request Limit must be non-zero\n";
  // The connection limit is checked first: with both limits at 0, the per-connection model reports
  // the connection limit. The pool model accepts 0 there, so the same pair gets as far as the
  // request limit.
  const Case cases[] = {
      {MTManager::ServerThreadPerConnection, 0, 4, conn},     {MTManager::ServerThreadPerRequest, 0, 4, conn},
      {MTManager::ServerThreadPerConnection, 0, 0, conn},     {MTManager::ServerThreadPool, 0, 0, request},
      {MTManager::ServerThreadPerConnection, 10, 0, request}, {MTManager::ServerThreadPerRequest, 10, 0, request},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model << " " << c.conn_limit << " " << c.request_limit);
    // The model is set in the child only and does not change in this process. The pattern is
    // anchored at both ends, so other output on stderr fails the case too.
    EXPECT_EXIT(
        {
          MTManager::server_concurrency_model(c.model);
          MTManager::thread_setup(c.conn_limit, c.request_limit);
        },
        testing::ExitedWithCode(255), std::string("^") + c.message + "$");
  }
}

// Counts the threads that end after having set a value for its key.
std::atomic<int> threads_ended{0};

TEST_F(MTManagerTest, FreeJoinsEveryWorkerOfEveryPool) {
  threads_ended = 0;
  ZORVMT::ThreadKey key;
  // The function runs as a thread ends, and only if that thread's value is not null, so threads
  // that never called mark() are not counted.
  ZORVMT::Thread::create_key(key, [](void*) { ++threads_ended; });
  MTManager::request_handler(&make_request_handler);
  MTManager::thread_setup(0, 4);
  ZORV::ThreadPoolManager& pools = *MTManager::thread_pool_manager();

  ZORVMT::Mutex mutex;
  // A worker that runs several jobs appears here once, just as its end is counted once, so the two
  // numbers can be compared.
  std::set<ZORVMT::ThreadId> workers;
  ZORVMT::Semaphore done;
  const auto mark = [&] {
    // The address serves only as a value that is not null.
    ZORVMT::Thread::set_specific(key, &key);
    ZORVMT::AutoLock lock(mutex);
    workers.insert(ZORVMT::Thread::self());
  };
  constexpr int requests = 6;
  for (int i = 0; i < requests; ++i) {
    pools.put_msg(ZORV::RequestOpId, job([&] {
                    mark();
                    done.post();
                  }));
  }
  // A worker of a pool without a prototype runs what its taker registers.
  JobRunner accept_loop(ZORV::AcceptOpId);
  ZORV::WorkerThread* const acceptor = pools.get_idle_thread(ZORV::AcceptOpId);
  ASSERT_NE(acceptor, nullptr);
  // accept_loop lives on this stack frame, not in the pool. Its worker must let go of it before
  // the frame ends, because deleting an operation that is still registered stops the process.
  acceptor->register_operation(&accept_loop);
  jobs::give(acceptor, [&] {
    mark();
    done.post();
  });
  // Seven waits: six for the requests and one for the acceptor's job.
  for (int i = 0; i <= requests; ++i) done.wait();

  MTManager::free();
  {
    ZORVMT::AutoLock lock(mutex);
    // Holds only if free() waited for the threads to end; a worker still running would leave the
    // count short.
    EXPECT_EQ(threads_ended, static_cast<int>(workers.size()));
    // At least one request worker and the acceptor. How the six requests spread over up to four
    // workers is left open.
    EXPECT_GE(workers.size(), 2u);
  }
  EXPECT_EQ(accept_loop.thread(), nullptr);  // its worker went, and let go of it
  // Comes after free(), since the key's function has to be in place while the workers end.
  ZORVMT::Thread::delete_key(key);
}

TEST_F(MTManagerTest, AnswersTheModelsItWasGivenAndLogsTheServerModel) {
  struct Case {
    MTManager::ConcurrencyModel server, client;
    // In each case one server answer and one client answer are true, so a model that also answers
    // for another one is caught.
    bool pool, per_connection, per_request, reactive, blocking, threaded;
  };
  const Case cases[] = {
      {MTManager::ServerThreadPool, MTManager::ClientThreaded, true, false, false, false, false, true},
      {MTManager::ServerThreadPerConnection, MTManager::ClientReactive, false, true, false, true, false, false},
      {MTManager::ServerThreadPerRequest, MTManager::ClientThreadedBlocking, false, false, true, false, true, false},
  };
  // The defaults, before this test sets anything; they hold after other tests because TearDown
  // restores them.
  EXPECT_TRUE(MTManager::thread_pool());
  EXPECT_TRUE(MTManager::threaded_client());
  const ScratchDir scratch;
  const std::string path = scratch.path("thread.log");
  ZORV::Logger::Log(ZORV::Logger::Thread, true, path.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    MTManager::server_concurrency_model(c.server);
    MTManager::client_concurrency_model(c.client);
    EXPECT_EQ(MTManager::server_concurrency_model(), c.server);
    EXPECT_EQ(MTManager::client_concurrency_model(), c.client);
    EXPECT_EQ(MTManager::thread_pool(), c.pool);
    EXPECT_EQ(MTManager::thread_per_connection(), c.per_connection);
    EXPECT_EQ(MTManager::thread_per_request(), c.per_request);
    EXPECT_EQ(MTManager::reactive_client(), c.reactive);
    EXPECT_EQ(MTManager::blocking_threaded_client(), c.blocking);
    EXPECT_EQ(MTManager::threaded_client(), c.threaded);
  }
  ZORV::Logger::Log(ZORV::Logger::All, false);
  std::ifstream file(path);
  // Six setter calls leave three lines, since setting the client model logs nothing.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            "Using 0 as a concurrency model of whole orb.\n"
            "Using 1 as a concurrency model of whole orb.\n"
            "Using 2 as a concurrency model of whole orb.\n");
}

}  // namespace
