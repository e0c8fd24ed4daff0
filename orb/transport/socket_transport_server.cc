#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/base/text.h>

#include <ostream>
#include <utility>

#include "thread/mt_manager.h"
#include "thread/thread_pool.h"
#include "transport/os_net.h"
#include "transport/socket_transport.h"

namespace ZORV {

namespace {

void log_line(const char* text) {
  if (!Logger::IsLogged(Logger::Transport)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(Logger::Transport) << text << std::endl;
}

}  // namespace

SocketTransportServer::~SocketTransportServer() { shut_down(TRUE); }

void SocketTransportServer::aselect(CORBA::Dispatcher* d, CORBA::TransportServerCallback* cb) {
  if (cb != nullptr && !listen()) cb = nullptr;
  CORBA::Dispatcher* old = nullptr;
  bool watch = false;
  {
    ZORVMT::AutoLock lock(mutex_);
    old = std::exchange(dispatcher_, nullptr);
    paused_ = false;
    // Replaced in one step: a worker's loop that saw no callback for a moment would end.
    callback_.store(cb, std::memory_order_release);
    // The worker's loop serves the callback; the dispatcher would call it a second time for the same connection.
    watch = cb != nullptr && !has_worker_ && d != nullptr;
    if (watch) dispatcher_ = d;
  }
  if (old != nullptr) old->remove(this, CORBA::Dispatcher::All);
  // Without room to watch the socket, accepting waits a moment, as when descriptors run out.
  if (watch && !d->rd_event(this, fd_)) pause_accepting();
}

void SocketTransportServer::block(CORBA::Boolean on) {
  if (on == blocking_) return;
  blocking_ = on;
  if (fd_ >= 0) OSNet::sock_block(fd_, on);
}

CORBA::Boolean SocketTransportServer::create_thread() {
  ThreadPoolManager* pools = MTManager::thread_pool_manager();
  WorkerThread* worker = pools != nullptr ? pools->get_idle_thread(AcceptOpId) : nullptr;
  if (worker == nullptr) {
    set_error("no free thread to accept connections");
    return FALSE;
  }
  worker->register_operation(this);
  worker->mark_busy();
  ZORVMT::AutoLock lock(mutex_);
  has_worker_ = true;
  return TRUE;
}

void SocketTransportServer::start() {
  log_line("void ZORV::SocketTransportServer::start() -before");
  {
    ZORVMT::AutoLock lock(mutex_);
    ZORV_ASSERT(has_worker_ && !started_);
    started_ = true;
  }
  Operation::start();
  log_line("void ZORV::SocketTransportServer::start() -after");
}

void SocketTransportServer::_run() {
  log_line("void ZORV::SocketTransportServer::_run()");
  while (CORBA::TransportServerCallback* cb = callback_.load(std::memory_order_acquire)) {
    cb->callback(this, CORBA::TransportServerCallback::Accept);
  }
  log_line("after void ZORV::SocketTransportServer::_run()");
  {
    ZORVMT::AutoLock lock(mutex_);
    has_worker_ = false;
    started_ = false;
  }
  // The worker goes back to its pool and may serve another server; the worker's lock is held during the run and
  // is recursive, so shut_down waits for this run to end whichever side deregisters.
  if (WorkerThread* worker = thread()) worker->deregister_operation(this);
}

std::unique_ptr<Operation> SocketTransportServer::copy() const {
  log_line("OP *ZORV::SocketTransportServer::copy()");
  return nullptr;
}

void SocketTransportServer::callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) {
  switch (ev) {
    case CORBA::Dispatcher::Read:
      if (CORBA::TransportServerCallback* cb = callback_.load(std::memory_order_acquire)) {
        cb->callback(this, CORBA::TransportServerCallback::Accept);
      }
      return;
    case CORBA::Dispatcher::Timer: {
      CORBA::Dispatcher* resume = nullptr;
      {
        ZORVMT::AutoLock lock(mutex_);
        if (paused_ && dispatcher_ != nullptr) resume = dispatcher_;
        paused_ = false;
      }
      if (resume != nullptr && !resume->rd_event(this, fd_)) pause_accepting();
      return;
    }
    case CORBA::Dispatcher::Remove: {
      ZORVMT::AutoLock lock(mutex_);
      dispatcher_ = nullptr;
      callback_.store(nullptr, std::memory_order_release);
      return;
    }
    case CORBA::Dispatcher::Moved: {
      ZORVMT::AutoLock lock(mutex_);
      if (dispatcher_ != nullptr) dispatcher_ = d;
      return;
    }
    default:
      ZORV_UNREACHABLE();
  }
}

void SocketTransportServer::pause_accepting() {
  CORBA::Dispatcher* d = nullptr;
  {
    ZORVMT::AutoLock lock(mutex_);
    if (has_worker_) {
      // In the worker's loop: a wait that shut_down cuts short.
      if (!closing_) changed_.timedwait(pause_ms);
      return;
    }
    if (dispatcher_ == nullptr || paused_) return;
    paused_ = true;
    d = dispatcher_;
  }
  d->remove(this, CORBA::Dispatcher::Read);
  d->tm_event(this, pause_ms);
}

void SocketTransportServer::shut_down(CORBA::Boolean going) {
  CORBA::TransportServerCallback* cb = nullptr;
  CORBA::Dispatcher* d = nullptr;
  bool started = false;
  {
    ZORVMT::AutoLock lock(mutex_);
    closing_ = true;
    cb = callback_.exchange(nullptr, std::memory_order_acq_rel);
    d = std::exchange(dispatcher_, nullptr);
    paused_ = false;
    started = started_;
    changed_.broadcast();
  }
  if (d != nullptr) d->remove(this, CORBA::Dispatcher::All);
  // Neither close nor shutting the sending side wakes a thread inside accept; shutting both sides does.
  if (fd_ >= 0) OSNet::sock_shutdown_both(fd_);
  WorkerThread* worker = thread();
  finalize_shutdown();
  // A worker taken but never let run is busy for nothing; woken with no operation it goes back to its pool.
  if (worker != nullptr && !started) worker->post_state_change();
  if (going && cb != nullptr) cb->callback(this, CORBA::TransportServerCallback::Remove);
  if (fd_ >= 0) OSNet::sock_close(fd_);
  fd_ = -1;
  listening_ = FALSE;
  ZORVMT::AutoLock lock(mutex_);
  closing_ = false;
  has_worker_ = false;
  started_ = false;
}

void SocketTransportServer::set_error(int err) { error_ = xstrerror(err); }

}  // namespace ZORV
