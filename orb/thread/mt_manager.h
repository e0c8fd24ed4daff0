// The process's concurrency models and its thread pools.
//
// CORBA::ORB_init sets the server and client models, then calls thread_setup, which builds one pool per operation
// id from a fixed table:
//
//   id  serves                                       at most                    input            prototype
//   0   accept loops of listening transport servers  20                         none             none
//   2   connection writers                           connection limit, else 20  none             none
//   1   nothing takes threads from it                connection limit, else 20  none             none
//   3   incoming requests, thread-pool model         request limit              ActiveMsgQueue   request handler
//   4   closing and deleting connections             10                         ActiveMsgQueue   MTDispatcher
//
// Pools 0, 1 and 2 have no prototype: whoever takes one of their workers registers its own operation with it. No pool
// starts threads ahead of need. The request handler of pool 3 belongs to the GIOP layer, which registers a factory
// for it (request_handler) before the first thread_setup; without one, pool 3 has no prototype, and a message put
// into it is a broken invariant.
//
// The ORB's destructor calls free, which joins every worker. By then the object adapters are gone, so that nothing
// but the pools' own workers gives them work. A second ORB in the process calls thread_setup again.
//
// The models and the manager are set while the ORB starts and while it is destroyed, and read by any thread.
#pragma once

#include <zorv/base/types.h>

#include <array>
#include <memory>

#include "thread/msg_channel.h"
#include "thread/operation.h"

namespace ZORV {

// Routes messages and requests for workers to the pools by operation id. Owns the pools.
class ThreadPoolManager : public MsgChannel {
 public:
  ThreadPoolManager() = default;
  // Deletes the pools in table order (0, 2, 1, 3, 4). A pool stays reachable while it drains, so that its own
  // workers may still give it work; pool 4 goes last, since the others' work may close connections.
  ~ThreadPoolManager() override;

  // Stores pool under op_id, one of the table's ids, and tells it its manager.
  void register_tp(int op_id, std::unique_ptr<ThreadPool> pool);
  // The pool of a registered id.
  ThreadPool& get_thread_pool(int op_id) const;
  WorkerThread* get_idle_thread(int op_id) const;
  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;

  static constexpr int pool_count = 5;

 private:
  std::array<std::unique_ptr<ThreadPool>, pool_count> pools_;
};

class MTManager {
 public:
  enum ConcurrencyModel {
    // server models
    ServerThreadPool = 0,  // the default: the dispatcher reads server connections, pool 3 handles their messages
    ServerThreadPerConnection = 1,  // each server connection has a reader thread that handles its own messages
    // Selected by -ORBThreadPerRequest and served exactly as ServerThreadPerConnection: there is no thread per
    // request. Only thread_per_request() tells the two apart.
    ServerThreadPerRequest = 2,
    // client models
    ClientReactive = 3,          // callers waiting for a reply run the ORB's dispatcher
    ClientThreadedBlocking = 4,  // callers always wait on the invocation's completion
    ClientThreaded = 5,          // the default: each client connection has its own dispatcher and reader thread
  };

  // Makes the operation that pool 3 runs, for that pool.
  using OperationFactory = std::unique_ptr<Operation> (*)(ThreadPool& pool);

  MTManager() = delete;

  // Builds the pools. A connection limit of 0 means no limit, and is refused outside the thread-pool model; a
  // request limit of 0 is refused. A refused limit is reported on the error stream and ends the process with exit
  // status -1. Called once per ORB, after the models are set; a second call before free is a broken invariant.
  static void thread_setup(unsigned conn_limit, unsigned request_limit);
  // Joins every worker and deletes the pools; nothing when there are none. Called from one of the pools' own
  // workers, that worker ends once its work returns.
  static void free();

  // The factory of pool 3's operation; registered once, used by every thread_setup that follows.
  static void request_handler(OperationFactory make);

  static void server_concurrency_model(ConcurrencyModel model);
  static long server_concurrency_model();
  static void client_concurrency_model(ConcurrencyModel model);
  static long client_concurrency_model();

  static bool thread_pool() { return server_concurrency_model() == ServerThreadPool; }
  static bool thread_per_connection() { return server_concurrency_model() == ServerThreadPerConnection; }
  static bool thread_per_request() { return server_concurrency_model() == ServerThreadPerRequest; }
  static bool reactive_client() { return client_concurrency_model() == ClientReactive; }
  static bool blocking_threaded_client() { return client_concurrency_model() == ClientThreadedBlocking; }
  static bool threaded_client() { return client_concurrency_model() == ClientThreaded; }

  // Null before thread_setup and after free.
  static ThreadPoolManager* thread_pool_manager();
};

}  // namespace ZORV
