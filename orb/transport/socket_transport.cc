#include "transport/socket_transport.h"

#include <zorv/base/assert.h>
#include <zorv/base/text.h>

#include <cerrno>
#include <utility>

#include "transport/os_net.h"

namespace ZORV {

SocketTransport::~SocketTransport() {
  tell_going();
  SocketTransport::close();
}

void SocketTransport::tell_going() {
  // Told outside the lock: a callback may well call back into the transport.
  for (auto [watch, ev] : {std::pair{&rd_, CORBA::Dispatcher::Read}, std::pair{&wr_, CORBA::Dispatcher::Write}}) {
    Watch gone;
    {
      ZORVMT::AutoLock lock(watch_mutex_);
      gone = std::exchange(*watch, Watch{});
    }
    if (gone.callback == nullptr) continue;
    if (gone.dispatcher != nullptr) gone.dispatcher->remove(this, ev);
    gone.callback->callback(this, CORBA::TransportCallback::Remove);
  }
}

void SocketTransport::select(Watch& watch, CORBA::Dispatcher::Event ev, CORBA::Dispatcher* d,
                             CORBA::TransportCallback* cb) {
  Watch old;
  {
    ZORVMT::AutoLock lock(watch_mutex_);
    old = std::exchange(watch, Watch{});
  }
  // No lock across the dispatcher's calls: it may call this transport's callback with its own lock held.
  if (old.callback != nullptr && old.dispatcher != nullptr) old.dispatcher->remove(this, ev);
  if (cb == nullptr || d == nullptr) return;
  {
    ZORVMT::AutoLock lock(watch_mutex_);
    watch = Watch{d, cb};
  }
  const bool watched = ev == CORBA::Dispatcher::Read ? d->rd_event(this, fd_) : d->wr_event(this, fd_);
  if (watched) return;
  // The system has no room to watch the descriptor: the transport is bad, and its owner closes it.
  const int err = errno;
  {
    ZORVMT::AutoLock lock(watch_mutex_);
    watch = Watch{};
  }
  set_error(err);
}

void SocketTransport::rselect(CORBA::Dispatcher* d, CORBA::TransportCallback* cb) {
  select(rd_, CORBA::Dispatcher::Read, d, cb);
}

void SocketTransport::wselect(CORBA::Dispatcher* d, CORBA::TransportCallback* cb) {
  select(wr_, CORBA::Dispatcher::Write, d, cb);
}

void SocketTransport::open(CORBA::Long fd) {
  fd_ = fd;
  blocking_ = TRUE;
  buffering_ = FALSE;
  eof_ = FALSE;
}

void SocketTransport::forget_watches() {
  Watch rd;
  Watch wr;
  {
    ZORVMT::AutoLock lock(watch_mutex_);
    rd = std::exchange(rd_, Watch{});
    wr = std::exchange(wr_, Watch{});
  }
  if (rd.dispatcher != nullptr) rd.dispatcher->remove(this, CORBA::Dispatcher::Read);
  if (wr.dispatcher != nullptr) wr.dispatcher->remove(this, CORBA::Dispatcher::Write);
}

void SocketTransport::close() {
  state_ = 0;
  fd_ = -1;
  forget_watches();
}

void SocketTransport::block(CORBA::Boolean on) {
  if (on == blocking_) return;
  blocking_ = on;
  if (fd_ >= 0) OSNet::sock_block(fd_, on);
}

void SocketTransport::buffering(CORBA::Boolean on) {
  if (on == buffering_) return;
  buffering_ = on;
  if (fd_ >= 0) OSNet::sock_ndelay(fd_, !on);
}

CORBA::Boolean SocketTransport::isreadable() { return fd_ >= 0 && OSNet::sock_wait(fd_, FALSE, 0) > 0; }

void SocketTransport::callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) {
  CORBA::TransportCallback* cb = nullptr;
  CORBA::TransportCallback::Event tev = CORBA::TransportCallback::Read;
  {
    ZORVMT::AutoLock lock(watch_mutex_);
    switch (ev) {
      case CORBA::Dispatcher::Read:
        cb = rd_.callback;
        break;
      case CORBA::Dispatcher::Write:
        cb = wr_.callback;
        tev = CORBA::TransportCallback::Write;
        break;
      case CORBA::Dispatcher::Remove:
        rd_ = Watch{};
        wr_ = Watch{};
        return;
      case CORBA::Dispatcher::Moved:
        if (rd_.dispatcher != nullptr) rd_.dispatcher = d;
        if (wr_.dispatcher != nullptr) wr_.dispatcher = d;
        return;
      default:
        ZORV_UNREACHABLE();
    }
  }
  // An event the dispatcher had already picked up when the owner stopped watching finds no callback; it is dropped.
  if (cb != nullptr) cb->callback(this, tev);
}

void SocketTransport::set_error(int err) { set_error(xstrerror(err)); }

void SocketTransport::set_error(std::string text) {
  ZORVMT::AutoLock lock(error_mutex_);
  error_ = std::move(text);
}

CORBA::Boolean SocketTransport::bad() const {
  ZORVMT::AutoLock lock(error_mutex_);
  return !error_.empty();
}

std::string SocketTransport::errormsg() const {
  ZORVMT::AutoLock lock(error_mutex_);
  return error_;
}

}  // namespace ZORV
