#include "thread/thread_pool.h"

#include <zorv/base/assert.h>

#include <algorithm>

#include "thread/escaped.h"
#include "thread/operation.h"
#include "thread/thread_trace.h"

namespace ZORV {

namespace {

// The worker whose loop the calling thread runs, if any: a pool deleted from inside one of its own workers' work
// must not wait for that worker.
constinit thread_local WorkerThread* current_worker = nullptr;

}  // namespace

WorkerThread::WorkerThread(ThreadPool* pool) : Thread(Joinable), pool_(pool), state_(Assigned) {}

WorkerThread::~WorkerThread() {
  // The loop and the run in progress end before the members they use go.
  state(Stop);
  post_state_change();
  wait();
  if (Operation* op = op_.load(std::memory_order_acquire)) op->thread(nullptr);
}

void WorkerThread::register_operation(Operation* op) {
  ZORVMT::AutoLock lock(mutex_);
  op_.store(op, std::memory_order_release);
  op->thread(this);
}

void WorkerThread::deregister_operation(Operation* op) {
  ZORVMT::AutoLock lock(mutex_);
  if (op_.load(std::memory_order_relaxed) != op) return;
  op->thread(nullptr);
  op_.store(nullptr, std::memory_order_release);
}

void WorkerThread::put_msg(std::unique_ptr<msg_type> msg) {
  Operation* op = get_operation();
  ZORV_ASSERT(op != nullptr);
  op->put_msg(op->info().get_op_id(), std::move(msg));
}

void WorkerThread::mark_busy() {
  if (pool_ != nullptr) return pool_->mark_busy(this);
  ZORV_ASSERT(state() != Idle);
  state(Busy);
}

void WorkerThread::mark_idle() {
  if (pool_ != nullptr) return pool_->mark_idle(this);
  // A worker told to stop while it ran stays stopped.
  State state = this->state();
  while (state != Stop && !state_.compare_exchange_weak(state, Idle, std::memory_order_acq_rel)) {
  }
}

void WorkerThread::_run(void*) {
  thread_trace("WorkerThread::_run: ");
  current_worker = this;
  for (;;) {
    wakeups_.wait();
    // A message handed over as the run ends (mark_idle) keeps the thread busy, and is run at once.
    while (state() == Busy) {
      run_operation();
      if (orphaned_) {
        delete this;
        return;
      }
      mark_idle();
    }
    if (state() == Stop) return;
  }
}

void WorkerThread::run_operation() {
  ZORVMT::AutoLock lock(mutex_);
  if (Operation* op = get_operation()) ZORVMT::run_reporting([op] { op->_run(); });
}

ThreadPool::ThreadPool(unsigned max, unsigned start) : idle_(max, 10), max_(max), start_(start) {}

ThreadPool::~ThreadPool() { shutdown(); }

WorkerThread* ThreadPool::create_worker(WorkerThread::State state) {
  if (stopped_ || workers_.size() >= max_) return nullptr;
  auto worker = std::make_unique<WorkerThread>(this);
  if (prototype_ != nullptr) {
    // Registered without the worker's lock, which a running operation holds when it gives work to this pool: the
    // thread is not started yet, so nothing else can see the worker.
    worker->own_op_ = prototype_->copy();
    worker->op_.store(worker->own_op_.get(), std::memory_order_release);
    worker->own_op_->thread(worker.get());
  }
  worker->state(state);
  if (worker->start() != ZORVMT::Thread::NoError) {
    thread_trace("ThreadPool: the system refused a new thread");
    return nullptr;
  }
  workers_.push_back(std::move(worker));
  return workers_.back().get();
}

WorkerThread* ThreadPool::get_idle_thread() {
  ZORVMT::AutoLock lock(mutex_);
  return take_idle();
}

WorkerThread* ThreadPool::hand_to_idle(std::unique_ptr<msg_type>& msg) {
  ZORVMT::AutoLock lock(mutex_);
  WorkerThread* thread = take_idle();
  if (thread == nullptr) return nullptr;
  // What put_msg and mark_busy would do, under the one hold of the lock: the worker sleeps until it is woken.
  thread->put_msg(std::move(msg));
  ++busy_;
  thread->state(WorkerThread::Busy);
  return thread;
}

WorkerThread* ThreadPool::take_idle() {
  if (idle_.count() != 0) {
    // The worker that went idle last: its stack and data are still in the caches, and its processor has just been
    // busy, so waking it is cheaper than waking one that has slept longer. The others stay asleep.
    const std::uint32_t newest = idle_.last();
    WorkerThread* thread = idle_[newest];
    idle_.remove(newest);
    thread->state(WorkerThread::Assigned);
    changed_.broadcast();
    return thread;
  }
  WorkerThread* thread = create_worker(WorkerThread::Assigned);
  if (thread == nullptr && !stopped_) thread_trace("ThreadPool::get_idle_thread(): thread limit exhausted ");
  return thread;
}

WorkerThread* ThreadPool::new_idle_thread() {
  ZORVMT::AutoLock lock(mutex_);
  WorkerThread* thread = create_worker(WorkerThread::Idle);
  if (thread != nullptr) enter_idle(thread);
  return thread;
}

void ThreadPool::start_threads() {
  for (unsigned i = 0; i < start_; ++i) new_idle_thread();
}

void ThreadPool::enter_idle(WorkerThread* thread) {
  thread->no(idle_.insert(thread));
  thread->state(WorkerThread::Idle);
  changed_.broadcast();
}

void ThreadPool::mark_busy(WorkerThread* thread) {
  // A busy worker that hands itself the next message stays busy; only it changes its state until it is idle again.
  if (thread->state() == WorkerThread::Busy) return;
  ZORVMT::AutoLock lock(mutex_);
  const WorkerThread::State state = thread->state();
  ZORV_ASSERT(state != WorkerThread::Idle);
  if (state == WorkerThread::Busy) return;
  ++busy_;
  thread->state(WorkerThread::Busy);
}

void ThreadPool::mark_idle(WorkerThread* thread) {
  if (input_ != nullptr && input_->check_msg(thread)) return;
  {
    ZORVMT::AutoLock lock(mutex_);
    const WorkerThread::State state = thread->state();
    if (state == WorkerThread::Idle || state == WorkerThread::Stop) return;
    if (state == WorkerThread::Busy) --busy_;
    enter_idle(thread);
  }
  // A message that came between the first look and the thread's entering the idle set finds it now.
  if (input_ != nullptr) input_->check_msg(nullptr);
}

void ThreadPool::put_msg(int op_id, std::unique_ptr<msg_type> msg) {
  ZORV_ASSERT(input_ != nullptr);
  input_->put_msg(op_id, std::move(msg));
}

void ThreadPool::set_operation(std::unique_ptr<Operation> prototype) { prototype_ = std::move(prototype); }

void ThreadPool::register_input_mc(std::unique_ptr<MsgChannel> input) {
  input_ = std::move(input);
  if (input_ != nullptr) input_->set_thread_pool(this);
}

void ThreadPool::shutdown() {
  std::vector<std::unique_ptr<WorkerThread>> workers;
  {
    ZORVMT::AutoLock lock(mutex_);
    if (stopped_) return;
    WorkerThread* const self = current_worker != nullptr && current_worker->pool_ == this ? current_worker : nullptr;
    // The caller's own work counts as busy until it returns, which is after this.
    const unsigned own = self != nullptr && self->state() == WorkerThread::Busy ? 1 : 0;
    while (busy_ > own) changed_.wait();
    stopped_ = true;
    while (idle_.count() != 0) idle_.remove(idle_.first());
    workers.swap(workers_);
    for (const std::unique_ptr<WorkerThread>& worker : workers) worker->state(WorkerThread::Stop);
    if (self != nullptr) {
      const auto it = std::find_if(workers.begin(), workers.end(), [self](const auto& w) { return w.get() == self; });
      // It deletes itself once its work returns, with the copy of the prototype that it runs.
      (void)it->release();
      workers.erase(it);
      self->pool_ = nullptr;
      self->orphaned_ = true;
    }
  }
  workers.clear();
  prototype_.reset();
  input_.reset();
}

}  // namespace ZORV
