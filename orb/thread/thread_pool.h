// Pools of worker threads. A pool keeps at most a fixed number of workers, starts them on demand and keeps them;
// each worker runs the operation registered with it whenever it is handed work and woken. A pool that has an input
// channel takes messages for its operation and hands each to an idle worker, or lets it wait until one is free.
//
// Handing out work: the giver takes a worker (ThreadPool::get_idle_thread, which leaves it Assigned), gives it its
// work (put_msg, or register_operation), marks it busy and wakes it (post_state_change); a message goes to a worker
// in one step (hand_to_idle), which the giver then wakes. When its run is over the worker takes the next waiting
// message of the pool's input channel, if any, or goes back to the idle set.
#pragma once

#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <atomic>
#include <memory>
#include <vector>

#include "thread/fast_array.h"
#include "thread/msg_channel.h"

namespace ZORV {

class Operation;
class ThreadPoolManager;

// One worker thread. A pool creates, owns and deletes its workers; a worker made without a pool belongs to its
// creator, who starts it, registers an operation, and hands it work as a pool would. Deleting a worker stops it and
// waits for its run in progress to end.
class WorkerThread final : public ZORVMT::Thread {
 public:
  enum State {
    Assigned = 0,  // handed out, not yet marked busy
    Idle = 1,      // in the pool's idle set
    Busy = 2,      // has work
    Stop = 3,      // ends the thread's loop
  };

  WorkerThread() : WorkerThread(nullptr) {}
  explicit WorkerThread(ThreadPool* pool);
  ~WorkerThread() override;

  // Makes op the operation that the thread runs and sets op's thread; any thread may call them, and they wait for
  // a run in progress on the worker to end.
  void register_operation(Operation* op);
  void deregister_operation(Operation* op);
  Operation* get_operation() const { return op_.load(std::memory_order_acquire); }

  // Gives msg to the registered operation, under that operation's id. Only the thread that was handed the worker
  // calls it, before marking it busy.
  void put_msg(std::unique_ptr<msg_type> msg);
  // Through the pool when there is one. Marking an Idle thread busy is a broken invariant.
  void mark_busy();
  void mark_idle();
  // Wakes the thread to look at its state.
  void post_state_change() { wakeups_.post(); }

  State state() const { return state_.load(std::memory_order_acquire); }
  void state(State state) { state_.store(state, std::memory_order_release); }
  ThreadPool* get_thread_pool() const { return pool_; }

 private:
  friend class ThreadPool;

  void _run(void*) override;
  // Runs the registered operation once, under mutex_.
  void run_operation();

  ThreadPool* pool_;  // not owned; cleared when the pool goes while this thread runs its work
  std::atomic<Operation*> op_{nullptr};
  std::unique_ptr<Operation> own_op_;                     // the pool's copy of its prototype, when it gave one
  ZORVMT::Mutex mutex_{FALSE, ZORVMT::Mutex::Recursive};  // held while op_ runs or changes
  std::atomic<State> state_;
  ZORVMT::Semaphore wakeups_;
  bool orphaned_ = false;  // the pool went from inside this thread's work; written and read by this thread only
};

// A pool of at most max threads. Any thread may call its members. Its lock guards the idle set, the workers and
// their state changes; an input channel's lock is taken before it, and the pool never calls into the channel while
// holding it.
//
// The pool owns its prototype operation, its input channel, its workers and the copies of the prototype they run.
// Deleting it waits until no worker is busy, so that work already accepted, waiting messages included, is done;
// then it stops, wakes and joins every worker and deletes workers, operations and channel. When that happens on one
// of its own workers, that worker is not waited for: it ends, and deletes itself, once its work returns. Nobody
// but the pool's own workers may give it work meanwhile.
class ThreadPool : public MsgChannel {
 public:
  // start is the number of workers start_threads makes ahead of need.
  explicit ThreadPool(unsigned max, unsigned start = 0);
  ~ThreadPool() override;

  // The worker that went idle last, marked Assigned; else a new one while fewer than max live; else null. A thread
  // the system refuses to create is not counted and gives null too.
  WorkerThread* get_idle_thread();
  // The same worker, given msg and marked busy at once, for its giver to wake; null, with msg left in place, when
  // get_idle_thread would give none.
  WorkerThread* hand_to_idle(std::unique_ptr<msg_type>& msg);
  // A new worker, started and put into the idle set; null when the system refuses it.
  WorkerThread* new_idle_thread();
  // Makes the pool's start count of idle workers.
  virtual void start_threads();

  // The bookkeeping behind WorkerThread::mark_busy and mark_idle.
  void mark_busy(WorkerThread* thread);
  void mark_idle(WorkerThread* thread);

  // Into the input channel, which must exist.
  void put_msg(int op_id, std::unique_ptr<msg_type> msg) override;

  // Taken over; each new worker runs a copy of it.
  void set_operation(std::unique_ptr<Operation> prototype);
  Operation* get_operation() const { return prototype_.get(); }
  // Taken over; the channel learns its pool.
  void register_input_mc(std::unique_ptr<MsgChannel> input);
  MsgChannel* get_input_mc() const { return input_.get(); }
  void set_thread_pool_manager(ThreadPoolManager& manager) { manager_ = &manager; }
  ThreadPoolManager* get_thread_pool_manager() const { return manager_; }

  unsigned max_threads() const { return max_; }
  // What the pool's destructor does; afterwards the pool hands out no more workers.
  void shutdown();

 private:
  // Under mutex_: a new worker for this pool, started, counted, in state; null when it could not be created.
  WorkerThread* create_worker(WorkerThread::State state);
  // Under mutex_: what get_idle_thread answers.
  WorkerThread* take_idle();
  // Under mutex_: puts thread at the end of the idle set.
  void enter_idle(WorkerThread* thread);

  ZORVMT::Mutex mutex_;  // guards everything below but the members set before the pool is used
  ZORVMT::CondVar changed_{&mutex_};
  ThreadPoolManager* manager_ = nullptr;
  FastArray<WorkerThread> idle_;
  std::vector<std::unique_ptr<WorkerThread>> workers_;  // every live worker
  unsigned busy_ = 0;
  bool stopped_ = false;
  std::unique_ptr<Operation> prototype_;
  std::unique_ptr<MsgChannel> input_;
  const unsigned max_;
  const unsigned start_;
};

}  // namespace ZORV
