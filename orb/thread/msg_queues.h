// The three kinds of message channel that feed operations: a queue that hands each message to an idle worker of
// its pool, a queue that one thread drains, and a connector that runs the work in the caller's thread. Any thread
// may put messages into any of them; no channel bounds the number of messages it keeps.
#pragma once

#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <vector>

#include "thread/msg_channel.h"

namespace ZORV {

class Operation;

// The input channel of a thread pool: each message goes to an idle worker of the pool at once, or waits, in order
// of arrival, until a worker has finished (check_msg). The pool must be set (set_thread_pool) before the first
// message. Its lock is taken before the pool's, never after.
class ActiveMsgQueue : public MsgChannel {
 public:
  ActiveMsgQueue();
  // Messages still waiting go with it, payloads included.
  ~ActiveMsgQueue() override;

  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;
  // With a thread: hands it the oldest waiting message and marks it busy; the caller wakes it. With null: hands
  // waiting messages to idle workers of the pool and wakes them. FALSE when nothing was handed out.
  bool check_msg(WorkerThread* thread) override;
  bool waiting() const override { return waiting_count_.load() != 0; }

 private:
  // The workers handed a message under the lock, woken once it is given back: a worker woken under it could finish
  // its message and ask for the next before the lock is free, and wait for it.
  class Wakeups {
   public:
    Wakeups() = default;
    Wakeups(const Wakeups&) = delete;
    Wakeups& operator=(const Wakeups&) = delete;
    ~Wakeups();
    void add(WorkerThread* worker);

   private:
    WorkerThread* first_ = nullptr;  // nearly always the only one
    std::vector<WorkerThread*> rest_;
  };

  // Under mutex_: hands the oldest message to thread, or to an idle worker of the pool when thread is null, which
  // joins woken.
  bool hand_oldest(WorkerThread* thread, Wakeups& woken);

  // Under mutex_: waiting_ has changed, and its size is stored for the look without the lock.
  void counted() { waiting_count_.store(waiting_.size()); }

  ZORVMT::Mutex mutex_;  // guards waiting_
  std::deque<std::unique_ptr<msg_type>> waiting_;
  // The size of waiting_, stored under the lock and read without it. A worker that finds 0 has nothing to take:
  // a message put before the worker entered the idle set is counted before the giver looks at the set under the
  // pool's lock, which the worker took after it, so the worker's look after entering it sees the count.
  std::atomic<std::size_t> waiting_count_{0};
};

// A queue that many threads fill and one thread drains, such as an active operation's input.
class PassiveMsgQueue : public MsgChannel {
 public:
  PassiveMsgQueue();
  ~PassiveMsgQueue() override;

  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;
  // The oldest message, waiting until there is one. By the draining thread only.
  std::unique_ptr<msg_type> get_msg(int op_id) override;

 private:
  ZORVMT::Mutex mutex_;  // guards messages_
  std::deque<std::unique_ptr<msg_type>> messages_;
  ZORVMT::Semaphore queued_;  // counts messages_, so that the reader waits on it and not on the mutex
};

// Runs each message at once in the caller's thread, on a fresh copy of its prototype operation.
class DirectMsgConnector : public MsgChannel {
 public:
  DirectMsgConnector();
  ~DirectMsgConnector() override;

  // The prototype is not owned and must outlive the connector.
  void set_operation(Operation* prototype) { prototype_ = prototype; }
  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;

 private:
  Operation* prototype_ = nullptr;
};

}  // namespace ZORV
