/*
 * Builds the process's pools from one table, publishes their manager through an atomic pointer and
 * takes them down again. thread_setup fills a ThreadPoolManager that no other thread can reach
 * yet, then stores it with release order, so that a thread loading the pointer finds finished
 * pools. From then on the manager forwards messages and requests for idle workers to the pool
 * found by id. The server model and the request handler factory have to be set before
 * thread_setup, which reads both.
 */
#include "thread/mt_manager.h"

#include <zorv/base/assert.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#include "thread/msg_queues.h"
#include "thread/mt_dispatcher.h"
#include "thread/thread_pool.h"
#include "thread/thread_trace.h"

namespace ZORV {

namespace {

constinit std::atomic<MTManager::ConcurrencyModel> server_model{MTManager::ServerThreadPool};
constinit std::atomic<MTManager::ConcurrencyModel> client_model{MTManager::ClientThreaded};
constinit std::atomic<ThreadPoolManager*> manager{nullptr};
constinit std::atomic<MTManager::OperationFactory> request_handler_factory{nullptr};

// The pools in the order in which they are made and deleted.
constexpr OperationId table_order[] = {AcceptOpId, WriterOpId, SpareOpId, RequestOpId, KillCloseOpId};

[[noreturn]] void refuse(const char* message) {
  std::cerr << message << std::endl;
  std::exit(-1);
}

}  // namespace

ThreadPoolManager::~ThreadPoolManager() {
  // Shuts every pool down while all entries of pools_ are still set, so that work finishing in
  // pool 3 can still reach pool 4. The pool objects themselves go afterwards, with the array. An
  // id that was never registered is skipped.
  for (const OperationId id : table_order) {
    if (pools_[id] != nullptr) pools_[id]->shutdown();
  }
}

void ThreadPoolManager::register_tp(int op_id, std::unique_ptr<ThreadPool> pool) {
  ZORV_ASSERT(op_id >= 0 && op_id < pool_count && pool != nullptr);
  pool->set_thread_pool_manager(*this);
  // Storing under an id already in use deletes the pool that was there.
  pools_[op_id] = std::move(pool);
}

ThreadPool& ThreadPoolManager::get_thread_pool(int op_id) const {
  ZORV_ASSERT(op_id >= 0 && op_id < pool_count && pools_[op_id] != nullptr);
  return *pools_[op_id];
}

WorkerThread* ThreadPoolManager::get_idle_thread(int op_id) const { return get_thread_pool(op_id).get_idle_thread(); }

void ThreadPoolManager::put_msg(int op_id, std::unique_ptr<msg_type> msg) {
  get_thread_pool(op_id).put_msg(op_id, std::move(msg));
}

void MTManager::thread_setup(unsigned conn_limit, unsigned request_limit) {
  if (!thread_pool() && conn_limit == 0) refuse("-ORBConnLimit: Connection Limit must be non-zero");
  if (request_limit == 0) refuse("-ORBRequestLimit: Request Limit must be non-zero");
  ZORV_ASSERT(thread_pool_manager() == nullptr);

  // Only the thread-pool model gets here with 0, which gives pools 2 and 1 a maximum of 20 each; a
  // limit of 50 gives them 50.
  const unsigned per_connection = conn_limit != 0 ? conn_limit : 20;
  struct Row {
    OperationId id;
    unsigned max;
    bool queued;
  };
  const Row rows[] = {
      {AcceptOpId, 20, false},
      {WriterOpId, per_connection, false},
      {SpareOpId, per_connection, false},
      {RequestOpId, request_limit, true},
      {KillCloseOpId, 10, true},
  };
  auto pools = std::make_unique<ThreadPoolManager>();
  for (const Row& row : rows) {
    auto pool = std::make_unique<ThreadPool>(row.max);
    if (row.id == RequestOpId) {
      if (const OperationFactory make = request_handler_factory.load(std::memory_order_acquire)) {
        pool->set_operation(make(*pool));
      }
    } else if (row.id == KillCloseOpId) {
      pool->set_operation(std::make_unique<MTDispatcher>(*pool));
    }
    if (row.queued) pool->register_input_mc(std::make_unique<ActiveMsgQueue>());
    pools->register_tp(row.id, std::move(pool));
  }
  manager.store(pools.release(), std::memory_order_release);
}

void MTManager::free() {
  // Takes ownership back from the raw pointer without clearing it, so calls to free must not
  // overlap.
  std::unique_ptr<ThreadPoolManager> pools(manager.load(std::memory_order_acquire));
  // The manager stays reachable while its pools drain, for their own workers' work; once it is deleted, every
  // worker has been joined.
  pools.reset();
  // Cleared last; the assertion in thread_setup needs null here before another ORB can build its
  // pools.
  manager.store(nullptr, std::memory_order_release);
}

void MTManager::request_handler(OperationFactory make) {
  request_handler_factory.store(make, std::memory_order_release);
}

void MTManager::server_concurrency_model(ConcurrencyModel model) {
  // Server and client models share one enum, 0 to 2 and 3 to 5, so the range check is what keeps a
  // client model out.
  ZORV_ASSERT(model >= ServerThreadPool && model <= ServerThreadPerRequest);
  server_model.store(model, std::memory_order_relaxed);
  thread_trace("Using ", static_cast<int>(model), " as a concurrency model of whole orb.");
}

long MTManager::server_concurrency_model() { return server_model.load(std::memory_order_relaxed); }

void MTManager::client_concurrency_model(ConcurrencyModel model) {
  ZORV_ASSERT(model >= ClientReactive && model <= ClientThreaded);
  client_model.store(model, std::memory_order_relaxed);
}

long MTManager::client_concurrency_model() { return client_model.load(std::memory_order_relaxed); }

ThreadPoolManager* MTManager::thread_pool_manager() { return manager.load(std::memory_order_acquire); }

}  // namespace ZORV
