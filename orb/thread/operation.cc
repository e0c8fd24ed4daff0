/*
 * Runs the work of pool operations: a worker calls _run, which takes a message from the pending
 * slot or the input queue and hands it to the derived class's process. For a passive operation
 * put_msg fills the slot before start wakes the worker. An active one ends through init_shutdown,
 * and finalize_shutdown then takes it off its worker.
 */
#include "thread/operation.h"

#include <zorv/base/assert.h>

#include "thread/escaped.h"
#include "thread/msg_queues.h"
#include "thread/thread_pool.h"
#include "thread/thread_trace.h"

namespace ZORV {

Operation::Operation() : info_(std::make_shared<OperationInfoNode>()) {}

Operation::Operation(ThreadPool& pool) : info_(std::make_shared<OperationInfoNode>(&pool)) {}

Operation::Operation(const Operation& other) : MsgChannel(), info_(other.info_) {}

// The derived part is already destroyed here, so a worker still registered could run a dead
// object.
Operation::~Operation() { ZORV_ASSERT(thread() == nullptr); }

void Operation::put_msg(int, std::unique_ptr<msg_type>) {
  thread_trace("implementation error - Operation::put_msg - this should never happen");
  ZORV_UNREACHABLE();
}

void Operation::process(std::unique_ptr<msg_type>) {
  thread_trace("implementation error - this should never happen");
  ZORV_UNREACHABLE();
}

void Operation::finalize_shutdown() {
  if (WorkerThread* worker = thread()) worker->deregister_operation(this);
}

void Operation::start() {
  WorkerThread* worker = thread();
  ZORV_ASSERT(worker != nullptr);
  worker->post_state_change();
}

void PassiveOperation::put_msg(int op_id, std::unique_ptr<msg_type> msg) {
  ZORV_ASSERT(op_id == info().get_op_id());
  thread_trace("PassiveOperation::put_msg():", msg.get());
  // There is one slot, not a queue: a message still pending is deleted by this assignment.
  pending_ = std::move(msg);
}

void PassiveOperation::_run() {
  thread_trace("PassiveOperation::_run():", pending_.get());
  // Taken out first: processing that raises must not leave the message behind to be processed again.
  std::unique_ptr<msg_type> msg = std::move(pending_);
  if (msg != nullptr && msg->get_type() == msg_type::WorkMessage) process(std::move(msg));
}

void ActiveOperation::init_shutdown() {
  if (input_ == nullptr) return;
  thread_trace("ZORV::ActiveOperation::terminate");
  input_->put_msg(info().get_op_id(), std::make_unique<msg_type>());
  thread_trace("  exiting thread: ", thread());
}

void ActiveOperation::_run() {
  ZORV_ASSERT(input_ != nullptr);
  for (;;) {
    thread_trace("ActiveOperation::_run(): waiting for a msg");
    std::unique_ptr<msg_type> msg = input_->get_msg(info().get_op_id());
    thread_trace("ActiveOperation::_run(): recv'd msg");
    // Messages queued behind the stop message stay in the queue, unprocessed by this run.
    if (msg->get_type() == msg_type::StopMessage) return;
    ZORVMT::run_reporting([&] { process(std::move(msg)); });
  }
}

}  // namespace ZORV
