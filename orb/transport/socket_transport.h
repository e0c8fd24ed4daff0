// What every socket transport and transport server shares: the descriptor, the error text, the blocking and
// buffering modes, and turning the dispatcher's readiness calls into the transport's own callbacks. The TCP and UDP
// transports add binding, connecting, reading and writing.
#pragma once

#include <zorv/core/dispatcher.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/transport/transport.h>

#include <atomic>
#include <memory>
#include <string>

#include "thread/operation.h"

namespace ZORV {

// One owner uses a transport (see CORBA::Transport); the dispatcher's Remove and Moved calls may come from the
// dispatcher's thread.
class SocketTransport : public CORBA::Transport, public CORBA::DispatcherCallback {
 public:
  SocketTransport() = default;
  // Tells the callbacks still watching that the transport goes, then closes.
  ~SocketTransport() override;

  void rselect(CORBA::Dispatcher* d, CORBA::TransportCallback* cb) override;
  void wselect(CORBA::Dispatcher* d, CORBA::TransportCallback* cb) override;
  // Takes fd; a subclass makes the socket and sets its modes first.
  void open(CORBA::Long fd) override;
  // Stops watching and forgets the descriptor; a subclass closes the descriptor first.
  void close() override;
  void block(CORBA::Boolean on) override;
  CORBA::Boolean isblocking() override { return blocking_; }
  // Gathering small writes is the socket's: it switches TCP no-delay off.
  void buffering(CORBA::Boolean on) override;
  CORBA::Boolean isbuffering() override { return buffering_; }
  CORBA::Boolean isreadable() override;
  CORBA::Boolean eof() const override { return eof_; }
  CORBA::Boolean bad() const override;
  std::string errormsg() const override;

  void callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) override;

  CORBA::Long fd() const { return fd_; }

  using CORBA::Transport::read;
  using CORBA::Transport::write;

 protected:
  // Tells the callbacks still watching that the transport goes, and forgets them; a subclass's destructor calls it
  // before it closes.
  void tell_going();
  // Records the system's text for err.
  void set_error(int err);
  void set_error(std::string text);

  CORBA::Long fd_ = -1;
  CORBA::Boolean eof_ = FALSE;
  CORBA::Long state_ = 0;  // 0 closed, 1 open; the subclasses set it
  CORBA::Boolean blocking_ = TRUE;
  CORBA::Boolean buffering_ = FALSE;

 private:
  // A dispatcher's registration of one direction.
  struct Watch {
    CORBA::Dispatcher* dispatcher = nullptr;
    CORBA::TransportCallback* callback = nullptr;
  };
  void select(Watch& watch, CORBA::Dispatcher::Event ev, CORBA::Dispatcher* d, CORBA::TransportCallback* cb);
  void forget_watches();

  ZORVMT::Mutex watch_mutex_;  // guards rd_ and wr_, which the dispatcher's thread may change
  Watch rd_;
  Watch wr_;
  // Guards error_: a connection's reads and writes may fail in different threads at once.
  mutable ZORVMT::Mutex error_mutex_;
  std::string error_;
};

// A listening socket, watched by a dispatcher or served by one worker of the accept pool, whose loop (_run) calls the
// callback until the callback is removed. close and the destructor end that loop and wait for it, so neither may be
// called from inside the callback. The owner calls the other members from one thread.
class SocketTransportServer : public CORBA::TransportServer, public Operation, public CORBA::DispatcherCallback {
 public:
  SocketTransportServer() = default;
  // The subclass's destructor calls shut_down first.
  ~SocketTransportServer() override;

  // With a worker from create_thread the worker's loop serves cb and d is not asked; otherwise d watches the socket.
  // Either way the socket listens first; a socket that cannot listen keeps no callback (see bad).
  void aselect(CORBA::Dispatcher* d, CORBA::TransportServerCallback* cb) override;
  void block(CORBA::Boolean on) override;
  CORBA::Boolean isblocking() override { return blocking_; }
  CORBA::Boolean bad() const override { return !error_.empty(); }
  std::string errormsg() const override { return error_; }
  CORBA::Boolean create_thread() override;
  void start() override;

  void callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) override;

  // A server has one loop; it is not copied to other workers.
  std::unique_ptr<Operation> copy() const override;
  void _run() override;

  CORBA::Long fd() const { return fd_; }

  // After the system ran out of descriptors, here or for what a connection accepted needs: stops accepting for a
  // while so that a peer cannot make the loop spin. Called from the accept callback.
  void pause_accepting();

 protected:
  // Makes the socket listen; FALSE, with the error recorded, when it cannot. The base's listens already.
  virtual CORBA::Boolean listen() { return TRUE; }
  // Releases what a subclass holds; the base holds nothing.
  virtual void __clean_up() {}

  // Ends the watch and the loop, waits for the loop to return, tells the callback the server goes (when it is
  // going), then closes the descriptor. Afterwards the server has no socket.
  void shut_down(CORBA::Boolean going);
  void set_error(int err);
  void set_error(std::string text) { error_ = std::move(text); }
  void clear_error() { error_.clear(); }

  CORBA::Long fd_ = -1;
  CORBA::Boolean listening_ = FALSE;
  CORBA::Boolean blocking_ = TRUE;

 private:
  static constexpr CORBA::ULong pause_ms = 100;

  ZORVMT::Mutex mutex_;  // guards the fields below
  ZORVMT::CondVar changed_{&mutex_};
  CORBA::Dispatcher* dispatcher_ = nullptr;
  std::atomic<CORBA::TransportServerCallback*> callback_{nullptr};
  bool has_worker_ = false;  // create_thread took a worker whose loop has not ended
  bool started_ = false;     // start let that worker run
  bool paused_ = false;      // waiting for the pause's timer on dispatcher_
  bool closing_ = false;     // shut_down is ending the loop
  std::string error_;
};

}  // namespace ZORV
