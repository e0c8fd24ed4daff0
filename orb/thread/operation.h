// Units of work that pool worker threads run. A passive operation processes the one message handed to it per run;
// an active operation loops over a queue of its own until a stop message arrives. A pool keeps one operation as its
// prototype and gives each of its workers a copy; copies share the prototype's information node.
//
// An operation is registered with at most one worker thread at a time (WorkerThread::register_operation), which
// runs it on every wake-up and holds its own mutex while it does, so that an operation is never taken off a worker
// in the middle of a run. It is deregistered (finalize_shutdown) before it is deleted.
#pragma once

#include <atomic>
#include <memory>

#include "thread/msg_channel.h"

namespace ZORV {

class PassiveMsgQueue;

// The operation ids, which are also the ids of the thread pools that serve them.
enum OperationId : int {
  AcceptOpId = 0,     // accept loops of listening transport servers
  SpareOpId = 1,      // kept in the table; nothing takes threads from its pool
  WriterOpId = 2,     // connection writers
  RequestOpId = 3,    // incoming requests in the thread-pool server model
  KillCloseOpId = 4,  // closing and deleting connections
};

// What an operation shares with its copies: the pool it serves and its operation id. Shared through a counted
// pointer, so that copies on different threads may come and go.
class OperationInfoNode {
 public:
  explicit OperationInfoNode(ThreadPool* pool = nullptr) : pool_(pool) {}

  ThreadPool* thread_pool() const { return pool_; }
  int get_op_id() const { return op_id_; }
  void set_op_id(int op_id) { op_id_ = op_id; }

 private:
  ThreadPool* pool_;  // not owned
  int op_id_ = -1;
};

class Operation : public MsgChannel {
 public:
  Operation();
  explicit Operation(ThreadPool& pool);
  // A copy shares the information node and is registered with no thread.
  Operation(const Operation& other);
  Operation& operator=(const Operation&) = delete;
  // Deleting an operation still registered with a thread is a broken invariant.
  ~Operation() override;

  // Accepting a message is for the concrete operations; the base's is a broken invariant.
  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;
  // Begins the end of the operation's work; nothing in the base.
  virtual void init_shutdown() {}
  // Takes the operation off its worker thread, waiting for a run in progress on another thread to end.
  virtual void finalize_shutdown();
  // Does the work a message carries, taking it over; the base's is a broken invariant.
  virtual void process(std::unique_ptr<msg_type> msg);
  // A new operation like this one, for another worker.
  virtual std::unique_ptr<Operation> copy() const = 0;
  // One run, on the registered worker thread.
  virtual void _run() = 0;

  OperationInfoNode& info() const { return *info_; }
  // The worker thread the operation is registered with, or null. Set by the worker thread only.
  WorkerThread* thread() const { return thread_.load(std::memory_order_acquire); }
  void thread(WorkerThread* thread) { thread_.store(thread, std::memory_order_release); }
  // Wakes the registered worker thread, which must have been marked busy.
  void start();

 private:
  std::shared_ptr<OperationInfoNode> info_;
  std::atomic<WorkerThread*> thread_{nullptr};
};

// An operation that processes the one message handed to it (put_msg) on its next run.
class PassiveOperation : public Operation {
 public:
  PassiveOperation() = default;
  explicit PassiveOperation(ThreadPool& pool) : Operation(pool) {}
  // A copy has no pending message of its own.
  PassiveOperation(const PassiveOperation& other) : Operation(other) {}

  // Called by the thread that hands out the work, before it wakes the worker; op_id must be the operation's own.
  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;
  // Processes the pending message, if any; a stop message is dropped unprocessed.
  void _run() override;

 private:
  std::unique_ptr<msg_type> pending_;
};

// An operation whose run loops over its input queue until a stop message arrives (init_shutdown). The deriving
// class creates the queue and owns it; a copy shares it.
class ActiveOperation : public Operation {
 public:
  ActiveOperation() = default;
  explicit ActiveOperation(ThreadPool& pool) : Operation(pool) {}
  ActiveOperation(const ActiveOperation& other) = default;

  // Queues a stop message behind every message queued so far.
  void init_shutdown() override;
  // Processes queued messages in order until the stop message; a message whose processing raises is reported and
  // the loop goes on.
  void _run() override;

  PassiveMsgQueue* get_input_mc() const { return input_; }

 protected:
  void set_input_mc(PassiveMsgQueue* input) { input_ = input; }

 private:
  PassiveMsgQueue* input_ = nullptr;  // owned by the deriving class
};

}  // namespace ZORV
