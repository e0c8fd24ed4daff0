/*
 * Moves messages from the threads that put them to the code that runs them, in three ways. The
 * active queue appends under its lock and then pairs its oldest messages with idle workers, both
 * when a message arrives and when check_msg is called. The passive queue pairs a deque with a
 * semaphore, so its reader sleeps without holding the lock. The direct connector queues nothing:
 * the caller's put_msg returns only after the operation has run.
 */
#include "thread/msg_queues.h"

#include <zorv/base/assert.h>

#include "thread/operation.h"
#include "thread/thread_pool.h"
#include "thread/thread_trace.h"

namespace ZORV {

bool MsgChannel::check_msg(WorkerThread*) { return false; }

std::unique_ptr<msg_type> MsgChannel::get_msg(int) { ZORV_UNREACHABLE(); }

ActiveMsgQueue::ActiveMsgQueue() { thread_trace("ActiveMsgQueue::ActiveMsgQueue(): (", this, ")"); }

ActiveMsgQueue::~ActiveMsgQueue() { thread_trace(": ActiveMsgQueue::~ActiveMsgQueue(): (", this, ")"); }

void ActiveMsgQueue::put_msg(int, std::unique_ptr<msg_type> msg) {
  ZORV_ASSERT(msg != nullptr);
  ZORV_ASSERT(thread_pool() != nullptr);
  thread_trace(": ActiveMsgQueue::put_msg: (", this, ") msg: ", msg.get());
  // Declared before the lock, so destroyed after it: the wakes are sent with the mutex already
  // released. The same order matters in check_msg.
  Wakeups woken;
  ZORVMT::AutoLock lock(mutex_);
  // Behind whatever waits already, so that messages are handed out in the order in which they came.
  waiting_.push_back(std::move(msg));
  counted();
  // An idle worker may get an older message than the one just put. The loop ends when the queue is
  // empty or no worker takes the front message.
  while (hand_oldest(nullptr, woken)) {
  }
}

bool ActiveMsgQueue::check_msg(WorkerThread* thread) {
  thread_trace(": ActiveMsgQueue::check_msg: (", this, ") msg: ");
  // At the end of nearly every run nothing waits.
  if (waiting_count_.load() == 0) return false;
  Wakeups woken;
  ZORVMT::AutoLock lock(mutex_);
  // woken stays empty on this path, so nothing is posted to thread from here.
  if (thread != nullptr) return hand_oldest(thread, woken);
  bool handed = false;
  while (hand_oldest(nullptr, woken)) handed = true;
  return handed;
}

bool ActiveMsgQueue::hand_oldest(WorkerThread* thread, Wakeups& woken) {
  if (waiting_.empty()) return false;
  ZORV_ASSERT(waiting_.front() != nullptr);
  if (thread != nullptr) {
    // The caller's own thread, which goes on to run its work.
    thread->put_msg(std::move(waiting_.front()));
    waiting_.pop_front();
    counted();
    thread->mark_busy();
    return true;
  }
  WorkerThread* worker = thread_pool()->hand_to_idle(waiting_.front());
  // The message keeps its place at the front for a later check_msg or put_msg, which relies on
  // hand_to_idle leaving it untouched when it answers null.
  if (worker == nullptr) return false;
  waiting_.pop_front();
  counted();
  woken.add(worker);
  return true;
}

void ActiveMsgQueue::Wakeups::add(WorkerThread* worker) {
  if (first_ == nullptr) {
    first_ = worker;
  } else {
    rest_.push_back(worker);
  }
}

ActiveMsgQueue::Wakeups::~Wakeups() {
  if (first_ != nullptr) first_->post_state_change();
  for (WorkerThread* worker : rest_) worker->post_state_change();
}

PassiveMsgQueue::PassiveMsgQueue() { thread_trace("PassiveMsgQueue::PassiveMsgQueue(): (", this, ")"); }

PassiveMsgQueue::~PassiveMsgQueue() { thread_trace(": PassiveMsgQueue::~PassiveMsgQueue(): (", this, ")"); }

void PassiveMsgQueue::put_msg(int, std::unique_ptr<msg_type> msg) {
  ZORV_ASSERT(msg != nullptr);
  thread_trace(": PassiveMsgQueue::put_msg: (", this, ") msg: ", msg.get());
  {
    ZORVMT::AutoLock lock(mutex_);
    messages_.push_back(std::move(msg));
  }
  // Posted after the message is in, so each wait that returns in get_msg has a message to take.
  queued_.post();
}

std::unique_ptr<msg_type> PassiveMsgQueue::get_msg(int) {
  thread_trace(": PassiveMsgQueue::get_msg: (", this, ") msg: ");
  // Waits before taking the mutex; the other way round, a sleeping reader would keep put_msg from
  // ever adding a message.
  queued_.wait();
  std::unique_ptr<msg_type> msg;
  {
    ZORVMT::AutoLock lock(mutex_);
    msg = std::move(messages_.front());
    messages_.pop_front();
  }
  ZORV_ASSERT(msg != nullptr);
  thread_trace(msg.get());
  return msg;
}

DirectMsgConnector::DirectMsgConnector() { thread_trace("DirectMsgConnector::DirectMsgConnector(): (", this, ")"); }

DirectMsgConnector::~DirectMsgConnector() { thread_trace(": DirectMsgConnector::~DirectMsgConnector(): (", this, ")"); }

void DirectMsgConnector::put_msg(int op_id, std::unique_ptr<msg_type> msg) {
  ZORV_ASSERT(msg != nullptr);
  ZORV_ASSERT(prototype_ != nullptr);
  thread_trace(": DirectMsgConnector::put_msg: (", this, ") msg: ", msg.get());
  // Each call runs its own copy, so the message is put into that copy and not into the shared
  // prototype.
  const std::unique_ptr<Operation> op = prototype_->copy();
  op->put_msg(op_id, std::move(msg));
  op->_run();
}

}  // namespace ZORV
