#include "giop/connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/base/logger.h>
#include <zorv/base/scope_exit.h>
#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>
#include <zorv/types/dii.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstddef>
#include <ostream>

#include "base/handed_block.h"
#include "base/log_line.h"
#include "giop/message_heads.h"
#include "giop/wire_trace.h"
#include "thread/mt_dispatcher.h"
#include "thread/mt_manager.h"
#include "thread/thread_pool.h"
#include "transport/os_net.h"
#include "transport/socket_transport.h"

namespace ZORV {

namespace {

using CORBA::Long;
using CORBA::ULong;

thread_local bool reader_thread = false;

// Reads a connection may make under a dispatcher before it lets the dispatcher serve others; each reads at most
// the read-ahead buffer.
constexpr int reads_per_turn = 16;
// How long flush waits for a transport that takes nothing.
constexpr int flush_patience_ms = 5000;
// The largest buffer a client connection keeps for its next message; larger ones go back to the allocator.
constexpr ULong spare_capacity = 16 * 1024;

void put_to_pool(int op_id, std::unique_ptr<msg_type> msg) {
  ThreadPoolManager* const pools = MTManager::thread_pool_manager();
  ZORV_ASSERT(pools != nullptr);
  pools->put_msg(op_id, std::move(msg));
}

// The descriptor of a socket transport, or -1.
int descriptor(CORBA::Transport* transport) {
  auto* socket = dynamic_cast<SocketTransport*>(transport);
  return socket != nullptr ? socket->fd() : -1;
}

// Whether the socket fd can take more within ms milliseconds. A signal does not cut the wait short.
bool writable_within(int fd, int ms) { return fd >= 0 && OSNet::sock_wait(fd, TRUE, ms) > 0; }

// An active reference, given back when the holder goes.
class ActiveUse {
 public:
  explicit ActiveUse(ConnectionBase* conn) : conn_(conn) {}
  ActiveUse(ActiveUse&& other) noexcept : conn_(std::exchange(other.conn_, nullptr)) {}
  ActiveUse& operator=(ActiveUse&&) = delete;
  ~ActiveUse() {
    if (conn_ != nullptr) conn_->active_deref();
  }

 private:
  ConnectionBase* conn_;
};

// A ticket of a connection for pool 3: serve the connection's oldest waiting message. It holds no active
// reference, so that a connection whose peer has gone ends at once, however long the pool's queue; its messages go
// with it unserved. Members go in reverse order: the owner's count of messages in flight, then the connection.
struct GIOPConnMsg {
  // Made on the dispatcher's thread, freed on a worker's: the memory of the last goes to the next.
  static void* operator new(std::size_t size) { return HandedBlock<GIOPConnMsg>::take(size); }
  static void operator delete(void* block, std::size_t size) { HandedBlock<GIOPConnMsg>::give(block, size); }

  ConnectionRef conn;
  ConnectionOwner::Pending owner;
};

void put_ticket(ConnectionRef conn, ConnectionOwner::Pending owner) {
  put_to_pool(RequestOpId, std::make_unique<msg_type>(
                               std::make_unique<GIOPConnMsg>(GIOPConnMsg{std::move(conn), std::move(owner)})));
}

// The turn of the message that this thread hands to its connection's owner, for the owner to take; null outside.
thread_local GIOPConn::Turn* handing = nullptr;

// Pool 3's operation: hands a message to its connection's owner.
class InputHandler final : public PassiveOperation {
 public:
  InputHandler() {
    info().set_op_id(RequestOpId);
    log_line(Logger::GIOP, "ZORV::InputHandler::InputHandler()");
  }
  explicit InputHandler(ThreadPool& pool) : PassiveOperation(pool) {
    info().set_op_id(RequestOpId);
    log_line(Logger::GIOP, "ZORV::InputHandler::InputHandler( ThreadPoolManager& _tp )");
  }

  std::unique_ptr<Operation> copy() const override { return std::make_unique<InputHandler>(*this); }

  void process(std::unique_ptr<msg_type> msg) override {
    std::unique_ptr<GIOPConnMsg> in = msg->take<GIOPConnMsg>();
    ZORV_ASSERT(in != nullptr && in->conn);
    log_line(Logger::GIOP, [&] {
      return "void  InputHandler::process( msg_type& msg )\n  conn: " + trace_address(in->conn.get()) + "\n    ev: 0";
    });
    // The ticket's memory goes back before the request is served, for the connection's next ticket, which the peer's
    // next request may need as soon as it has the reply.
    ConnectionRef ref = std::move(in->conn);
    ConnectionOwner::Pending owner = std::move(in->owner);
    in.reset();
    msg.reset();
    // To the back of the queue while more wait, so that the other connections are served in turn. While no other
    // work waits for a worker, this one serves the next itself: through an empty queue the ticket would only wake
    // another worker, and each of a run of oneways, which waits for the one before it to end, would cost a wake-up.
    auto* const conn = static_cast<GIOPConn*>(ref.get());
    ThreadPool* const pool = info().thread_pool();
    const MsgChannel* const queue = pool != nullptr ? pool->get_input_mc() : nullptr;
    bool more = conn->serve_one();
    while (more && queue != nullptr && !queue->waiting()) more = conn->serve_one();
    if (more) {
      put_ticket(std::move(ref), std::move(owner));
    } else if (ref->state() == ZORVMT::StateRefCnt::Terminated) {
      // The ticket may hold the last reference of a connection that has ended, which only the kill/close pool
      // deletes.
      GIOPConnCallback::send_kill(std::move(ref));
    }
  }
};

}  // namespace

// Lets kept blocks go once they have lain unused for their life. Armed at the end of each pass and each output while
// blocks are kept or once the connection has framed a large message, and again by itself while blocks are kept;
// stop, from terminate, ends it.
class GIOPConn::IdleTimer final : public CORBA::DispatcherCallback {
 public:
  explicit IdleTimer(CORBA::Dispatcher* dispatcher) : dispatcher_(dispatcher) {}

  void arm() {
    ZORVMT::AutoLock lock(mutex_);
    if (armed_ || dispatcher_ == nullptr) return;
    armed_ = true;
    // A little past the life, so that the blocks kept when it was armed are stale when it fires.
    dispatcher_->tm_event(this, static_cast<ULong>(ZORV::kept_block_life.count()) + 1);
  }
  // Once it returns, the timer neither runs nor is registered.
  void stop() {
    CORBA::Dispatcher* dispatcher = nullptr;
    {
      ZORVMT::AutoLock lock(mutex_);
      std::swap(dispatcher, dispatcher_);
    }
    // Waits for a call in progress, which can arm no more.
    if (dispatcher != nullptr) dispatcher->remove(this, CORBA::Dispatcher::Timer);
  }

  void callback(CORBA::Dispatcher* dispatcher, CORBA::Dispatcher::Event ev) override {
    switch (ev) {
      case CORBA::Dispatcher::Timer:
        fire();
        return;
      case CORBA::Dispatcher::Moved: {
        ZORVMT::AutoLock lock(mutex_);
        if (dispatcher_ != nullptr) dispatcher_ = dispatcher;
        return;
      }
      case CORBA::Dispatcher::Remove: {
        ZORVMT::AutoLock lock(mutex_);
        dispatcher_ = nullptr;
        armed_ = false;
        return;
      }
      default:
        return;
    }
  }

 private:
  void fire() {
    {
      ZORVMT::AutoLock lock(mutex_);
      armed_ = false;
    }
    ZORV::release_stale_blocks();
    if (ZORV::kept_block_octets() != 0) arm();
  }

  ZORVMT::Mutex mutex_;            // guards dispatcher_ and armed_
  CORBA::Dispatcher* dispatcher_;  // null once stopped, or once the dispatcher has gone
  bool armed_ = false;
};

class GIOPConn::Reader final : public ZORVMT::Thread {
 public:
  explicit Reader(GIOPConn* conn) : ZORVMT::Thread(Joinable), conn_(conn) {
    log_line(Logger::GIOP, [&] { return "ZORV::GIOPConnReader::GIOPConnReader(" + trace_address(conn) + ")"; });
  }
  ~Reader() override { wait(); }

  void _run(void*) override {
    log_line(Logger::GIOP, "ZORV::GIOPConnReader::_run()");
    reader_thread = true;
    ReaderThread::mark(true);
    if (conn_->reading_ == Reading::own_dispatcher) {
      while (conn_->state() == Active) conn_->dispatcher_->run(FALSE);
    } else {
      conn_->do_read();
    }
  }

 private:
  GIOPConn* const conn_;
};

void register_input_handler() {
  MTManager::request_handler(
      [](ThreadPool& pool) -> std::unique_ptr<Operation> { return std::make_unique<InputHandler>(pool); });
}

void GIOPConnCallback::send_kill(ConnectionRef ref) {
  ZORV_ASSERT(ref && ref->state() == ZORVMT::StateRefCnt::Terminated);
  log_line(Logger::GIOP, [&] {
    return "ZORV::GIOPConnCallback::send_orb_msg (GIOPConn *conn)\n  conn: " + trace_address(ref.get()) +
           "\n    ev: " + std::to_string(ORBMsg::KillConn);
  });
  trace_deref(ref.get());
  put_to_pool(KillCloseOpId, std::make_unique<msg_type>(std::make_unique<ORBMsg>(
                                 ORBMsg{std::move(ref), ConnectionOwner::Pending(), ORBMsg::KillConn})));
}

GIOPConn::GIOPConn(CORBA::Dispatcher* dispatcher, CORBA::Transport* transport, GIOPConnCallback* owner,
                   GIOPCodec* codec, ULong max_size, GIOPSide side, Reading reading)
    : dispatcher_(dispatcher),
      transport_(transport),
      owner_(owner),
      side_(side),
      reading_(reading),
      codec_(codec),
      framer_(static_cast<CORBA::Octet>(codec->max_version() & 0xff), max_size) {
  if (reading == Reading::own_dispatcher) own_dispatcher_.reset(dispatcher);
  if (reading != Reading::blocking) idle_timer_ = std::make_unique<IdleTimer>(dispatcher);
  // A reader thread of its own reads and writes in blocking calls; a connection that a dispatcher reads takes the
  // dispatchers' mode, which -ORBIIOPBlocking chooses. A blocking reader never makes other connections block.
  transport_->block(reading == Reading::blocking || dispatcher->isblocking());
}

GIOPConn::~GIOPConn() {
  // Normally done already. Whatever still calls back is waited for, and the reader thread is woken and joined,
  // before the descriptor closes.
  terminate();
  transport_->rselect(nullptr, nullptr);
  transport_->wselect(nullptr, nullptr);
  reader_.reset();
  transport_.reset();
  own_dispatcher_.reset();
  delete spare_.load(std::memory_order_acquire);
  CORBA::release(take_principal());
}

CORBA::Principal* GIOPConn::offer_principal(CORBA::Principal* offered) {
  CORBA::Principal* set = nullptr;
  if (principal_.compare_exchange_strong(set, offered, std::memory_order_acq_rel)) return offered;
  CORBA::release(offered);
  return set;
}

void GIOPConn::start() {
  // The server models whose workers serve the requests that a reading thread hands on; made before the watch, since
  // the dispatcher's thread may read at once.
  if (side_ == GIOPServerSide && reading_ != Reading::blocking) {
    ThreadPoolManager* const pools = MTManager::thread_pool_manager();
    ZORV_ASSERT(pools != nullptr);
    inbox_ = std::make_unique<RequestInbox>(pools->get_thread_pool(RequestOpId).max_threads());
  }
  state_change(Active);
  if (reading_ != Reading::blocking) {
    transport_->rselect(dispatcher_, this);
    // The system had no room to watch the connection, which nobody would ever read.
    if (transport_->bad()) zorv_throw(CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO));
  }
  if (reading_ == Reading::blocking || reading_ == Reading::own_dispatcher) {
    reader_ = std::make_unique<Reader>(this);
    if (reader_->start() != ZORVMT::Thread::NoError) {
      reader_.reset();
      zorv_throw(CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO));
    }
  }
}

CORBA::Boolean GIOPConn::is_this_reader_thread() { return reader_thread; }

void GIOPConn::callback(CORBA::Transport*, CORBA::TransportCallback::Event ev) {
  switch (ev) {
    case CORBA::TransportCallback::Read:
      // This is the dispatcher's thread, so removing its own watch waits for nothing.
      if (state() != Active || (inbox_ && inbox_->closed())) {
        transport_->rselect(nullptr, nullptr);
        return;
      }
      do_read();
      return;
    case CORBA::TransportCallback::Write: {
      {
        ZORVMT::AutoLock lock(output_mutex_);
        if (!output_.empty() && state() == Active) do_write();
        // Only the dispatcher's thread disarms: another thread would wait here for this call while holding the lock.
        if (output_.empty() && writing_armed_) {
          writing_armed_ = false;
          transport_->wselect(nullptr, nullptr);
        }
      }
      backlog_shrank();
      // A large message written out here leaves its block kept, which the timer lets go once it is stale.
      arm_idle_timer();
      return;
    }
    case CORBA::TransportCallback::Remove:
      return;
  }
}

void GIOPConn::do_read() {
  read_messages();
  arm_idle_timer();
}

void GIOPConn::arm_idle_timer() {
  if (!idle_timer_ || state() != Active) return;
  if (moved_large_.load(std::memory_order_relaxed) || ZORV::kept_block_octets() != 0) idle_timer_->arm();
}

void GIOPConn::read_messages() {
  int reads_left = reading_ == Reading::blocking ? INT_MAX : transport_->isblocking() ? 1 : reads_per_turn;
  for (;;) {
    for (;;) {
      // A server's request gives its message back once it is done, on whichever thread that is.
      if (side_ == GIOPServerSide) framer_.recycle(codec_->take_given_back());
      GIOPFramer::Framed framed = framer_.next();
      if (framed.kind == GIOPFramer::Kind::need_more) break;
      if (framed.kind != GIOPFramer::Kind::message) [[unlikely]] {
        stop_reading(std::move(framed));
        return;
      }
      if (framed.message->capacity() >= ZORV::kept_block_min) note_large();
      if (!input_ready(std::move(framed.message))) return;
    }
    if (state() != Active) return;
    if (over_backlog()) {
      pause_reading();
      return;
    }
    if (state() != Active || reads_left-- == 0) return;
    const std::span<CORBA::Octet> space = framer_.space();
    if (space.empty()) continue;  // the framer has failed and says why
    const auto want = static_cast<Long>(space.size());
    Long got = read_more(space);
    if (got < 0) got = transport_->read(space.data(), want);
    if (got < 0 || (got == 0 && transport_->eof())) [[unlikely]] {
      read_failed();
      return;
    }
    if (got == 0) return;
    framer_.commit(static_cast<ULong>(got));
    // A short read emptied the socket: what arrives later makes the dispatcher call again, so asking now would only
    // cost a read that finds nothing.
    if (got < want && reading_ != Reading::blocking) reads_left = 0;
  }
}

void GIOPConn::stop_reading(GIOPFramer::Framed framed) {
  if (framed.kind == GIOPFramer::Kind::close) {
    log_line(Logger::GIOP, framed.reason);
    read_failed();
    return;
  }
  // An invalid header: the owner cannot decode it either, and answers MessageError and closes.
  if (reading_ != Reading::blocking) transport_->rselect(nullptr, nullptr);
  input_ready(std::move(framed.message));
}

Long GIOPConn::read_more(std::span<CORBA::Octet> space) {
  ZORV::release_stale_blocks();
  if (reading_ == Reading::blocking && ZORV::kept_block_octets() != 0 && framer_.between_messages()) {
    const auto life = static_cast<Long>(ZORV::kept_block_life.count()) + 1;
    if (OSNet::sock_wait(descriptor(transport_.get()), FALSE, life) == 0) ZORV::release_stale_blocks();
  }
  return transport_->read(space.data(), static_cast<Long>(space.size()));
}

bool GIOPConn::input_ready(std::unique_ptr<CORBA::Buffer> message) {
  if (!active_ref()) return false;
  ActiveUse use(this);
  log_line(Logger::GIOP, [&] {
    return "ZORV::GIOPConn::input_ready ()\n  conn: " + trace_address(this) +
           "\n    ev: GIOPConnCallback::InputReady\n t_mod: " + std::to_string(MTManager::server_concurrency_model()) +
           "\n  pool: " + std::to_string(MTManager::thread_pool()) +
           "\n   req: " + std::to_string(MTManager::thread_per_request()) +
           "\n_activerefs: " + std::to_string(active_refs());
  });
  if (inbox_) {
    const bool alone = asks_no_reply(*message);
    for (unsigned added = inbox_->put(std::move(message), alone); added != 0; --added) {
      put_ticket(ConnectionRef(this), ConnectionOwner::Pending(owner_));
    }
    return true;
  }
  try {
    return owner_->input_callback(this, std::move(message));
  } catch (const CORBA::Exception& ex) {
    // A peer's message must not end the thread that reads for every connection.
    log_line(Logger::GIOP,
             [&] { return std::string("GIOP: closing a connection whose message raised ") + ex._repoid(); });
    close_connection();
    return false;
  }
}

void GIOPConn::read_failed() {
  if (reading_ != Reading::blocking) transport_->rselect(nullptr, nullptr);
  peer_left();
}

void GIOPConn::peer_left() {
  // A oneway is the whole of what its sender asked: those read still run, in turn, and the connection ends once
  // the last ticket is spent. Nobody waits for the reply of a two-way request any more, and the owner drops those.
  if (inbox_ && !inbox_->close()) {
    unpark_tickets();
    return;
  }
  close_connection();
}

void GIOPConn::close_connection() {
  // The close must be counted among the owner's pending messages before the owner can end this connection and stop
  // waiting: an owner that ends it waits for the active use, which is given back before the close is handed on, as
  // the close may run at once in this thread and end the connection itself.
  // The message's reference is taken under the active use too: once the use is given back, the owner may end the
  // connection and drop the last reference, and a reference taken then would bring a deleted connection back.
  ConnectionOwner::Pending pending;
  ConnectionRef ref;
  {
    if (!active_ref()) return;
    ActiveUse use(this);
    if (!init_shutdown()) return;
    pending = ConnectionOwner::Pending(owner_);
    ref = ConnectionRef(this);
  }
  log_line(Logger::GIOP, [&] { return "ZORV::GIOPConn::close_connection()\n  conn: " + trace_address(this); });
  put_to_pool(KillCloseOpId, std::make_unique<msg_type>(std::make_unique<ORBMsg>(
                                 ORBMsg{std::move(ref), std::move(pending), ORBMsg::CloseConn})));
}

void GIOPConn::terminate() {
  log_line(Logger::GIOP, "ZORV::GIOPConn::terminate");
  if (!state_change(Terminating)) return;
  shut_down_transport();
  transport_->rselect(nullptr, nullptr);
  transport_->wselect(nullptr, nullptr);
  // The dispatcher's thread may still be inside a callback whose watch it removed itself, which the removals above
  // do not wait for; this does (and waits for nothing in the dispatcher's own thread).
  if (dispatcher_ != nullptr) {
    if (auto* watched = dynamic_cast<CORBA::DispatcherCallback*>(transport_.get())) {
      dispatcher_->remove(watched, CORBA::Dispatcher::All);
    }
  }
  // No pass is left to arm the timer again.
  if (idle_timer_) idle_timer_->stop();
  // No reader of this connection will let them go: a process whose large messages came on connections that have
  // ended holds no block.
  if (moved_large_.load(std::memory_order_relaxed)) {
    ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
  }
  {
    ZORVMT::AutoLock lock(output_mutex_);
    output_.clear();
    writing_armed_ = false;
  }
  // The requests that no worker has taken yet never run: their peer is gone, or is told nothing more is answered.
  if (inbox_) inbox_->clear();
  if (own_dispatcher_) own_dispatcher_->wake();
  log_line(Logger::GIOP, "  GIOPConn::terminated");
  state_change(Terminated);
}

CORBA::Boolean GIOPConn::output(std::unique_ptr<CORBA::Buffer> message, std::optional<CORBA::Boolean> buffered) {
  {
    ZORVMT::AutoLock lock(output_mutex_);
    if (state() != Active) return FALSE;
    trace_octets("Out Data", *message);
    if (message->capacity() >= ZORV::kept_block_min) note_large();
    if (buffered) transport_->buffering(*buffered);
    if (output_.empty()) {
      write_first(std::move(message));
    } else {
      output_.push_back(std::move(message));
      do_write();
    }
    // Lent memory is the writer's only until it returns: what waits for the transport takes its own copy now.
    if (!output_.empty() && output_.back().lends()) output_.back().settle();
  }
  backlog_shrank();
  // The buffers of a request handed to a pool come back about the time of its reply, after the pass that read it.
  arm_idle_timer();
  return TRUE;
}

void GIOPConn::do_write() {
  const bool blocking = transport_->isblocking();
  // The caller waits for its request to go out anyway; a dispatcher that finished the write would only add a hop.
  const bool waits = side_ == GIOPClientSide && reading_ == Reading::own_dispatcher;
  while (!output_.empty()) {
    CORBA::Buffer& front = output_.front();
    const Long written = transport_->send(front);
    // A blocking transport that takes nothing will take nothing more.
    if (written < 0 || (written == 0 && blocking)) {
      write_failed();
      return;
    }
    if (front.pending() == 0) {
      keep_spare(output_.pop_front());
    } else if (waits) {
      if (written == 0 && !await_writable()) {
        write_failed();
        return;
      }
    } else if (written == 0 || !blocking) {
      break;
    }
  }
  if (!output_.empty()) want_write(true);
}

void GIOPConn::write_first(std::unique_ptr<CORBA::Buffer> message) {
  const bool blocking = transport_->isblocking();
  const Long written = transport_->send(*message);
  if (written < 0 || (written == 0 && blocking)) [[unlikely]] {
    write_failed();
    return;
  }
  if (message->pending() == 0) [[likely]] {
    keep_spare(std::move(message));
    return;
  }
  // The rest waits in the queue, and goes as do_write sends it.
  output_.push_back(std::move(message));
  if (blocking || (side_ == GIOPClientSide && reading_ == Reading::own_dispatcher)) {
    do_write();
  } else {
    want_write(true);
  }
}

void GIOPConn::keep_spare(std::unique_ptr<CORBA::Buffer> written) {
  // The runs of a message, and the blocks it was given, go with it.
  if (written->capacity() > spare_capacity || written->referenced() != 0) return;
  delete spare_.exchange(written.release(), std::memory_order_acq_rel);
}

bool GIOPConn::await_writable() {
  const int fd = descriptor(transport_.get());
  if (fd < 0) return false;
  pollfd wait{fd, POLLOUT, 0};
  for (;;) {
    const int ready = ::poll(&wait, 1, -1);
    if (ready > 0) return (wait.revents & POLLNVAL) == 0;
    if (ready < 0 && errno != EINTR) return false;
  }
}

void GIOPConn::want_write(bool on) {
  if (on == writing_armed_) return;
  writing_armed_ = on;
  transport_->wselect(on ? dispatcher_ : nullptr, on ? this : nullptr);
  // The system had no room to watch for the rest of the output, which would never go: the peer, which may still
  // wait for it, is told by the close.
  if (on && transport_->bad()) {
    writing_armed_ = false;
    output_.clear();
    peer_left();
  }
}

void GIOPConn::write_failed() {
  output_.clear();
  // The stream is broken, but the requests that the peer sent before may still wait to be read: a connection with an
  // inbox reads on until the stream ends, runs the oneways and drops the others. The caller looks at the backlog
  // after, which lets a reading paused for these replies go on.
  if (inbox_) {
    replies_lost_.store(true);
    return;
  }
  // Reading stops once the state has left Active; the read watch is removed by the dispatcher's thread, which may
  // be waiting for the output lock held here.
  close_connection();
}

void GIOPConn::output_last(std::unique_ptr<CORBA::Buffer> message) {
  // On a blocking transport a writer holds the lock for as long as its peer takes nothing. The last message waits
  // for it no longer than a flush would; breaking the stream off then wakes it.
  if (!output_mutex_.lock_within(flush_patience_ms)) {
    shut_down_transport();
    close_connection();
    return;
  }
  struct Unlock {
    ZORVMT::Mutex& mutex;
    ~Unlock() { mutex.unlock(); }
  } const unlock{output_mutex_};
  if (state() != Active) return;
  trace_octets("Out Data", *message);
  output_.push_back(std::move(message));
  flush_locked();
  if (!output_.empty() && output_.back().lends()) output_.back().settle();
  // Under the lock, so that no reply follows: a writer that comes later finds the connection closing.
  close_connection();
}

void GIOPConn::flush_locked() {
  const int fd = descriptor(transport_.get());
  const bool blocking = transport_->isblocking();
  while (!output_.empty() && state() == Active) {
    // A blocking write would wait for the peer for as long as it takes nothing.
    if (blocking && !writable_within(fd, flush_patience_ms)) return;
    CORBA::Buffer& front = output_.front();
    const Long written = transport_->send(front);
    if (written < 0) {
      write_failed();
      return;
    }
    if (front.pending() == 0) {
      output_.pop_front();
      continue;
    }
    if (written > 0) continue;
    if (!writable_within(fd, flush_patience_ms)) return;
  }
}

bool GIOPConn::serve_one() {
  // A connection that is ending hands on nothing more; terminate drops what waits.
  if (!active_ref()) {
    inbox_->spend();
    return false;
  }
  ActiveUse use(this);
  if (state() != Active) {
    inbox_->spend();
    return false;
  }
  // The replies wait for the peer: nothing more is served until they drain, and the ticket waits with them. Once the
  // peer has gone they drain nowhere, and the ticket serves on.
  if (output_over_bound() && inbox_->park()) {
    if (!output_over_bound()) unpark_tickets();
    return false;
  }
  std::unique_ptr<CORBA::Buffer> message = inbox_->take();
  if (message) {
    backlog_shrank();
    {
      Turn turn(this);
      // For the owner to take inside its call; an outer hand-over in this thread, should there be one, gets its own
      // back after.
      Turn* const outer = std::exchange(handing, &turn);
      const ScopeExit restore([outer] { handing = outer; });
      owner_->input_callback(this, std::move(message));
    }
    if (inbox_->served()) return true;
  }
  // The last ticket of a peer that has gone is spent: the connection ends.
  if (inbox_->closed() && inbox_->finished()) close_connection();
  return false;
}

void GIOPConn::Turn::end() {
  if (GIOPConn* const conn = std::exchange(conn_, nullptr)) conn->end_turn();
}

GIOPConn::Turn GIOPConn::take_turn() {
  if (handing == nullptr || handing->conn_ != this) return {};
  return std::move(*handing);
}

void GIOPConn::end_turn() {
  for (unsigned added = inbox_->ended(); added != 0; --added) {
    put_ticket(ConnectionRef(this), ConnectionOwner::Pending(owner_));
  }
}

void GIOPConn::pause_reading() {
  // This is the dispatcher's thread, so removing its own watch waits for nothing. The flag is set after the watch
  // has gone and the backlog looked at after the flag, so that of this thread and one that shrinks the backlog
  // meanwhile, one sees the other and reading goes on.
  transport_->rselect(nullptr, nullptr);
  paused_.store(true);
  backlog_shrank();
}

void GIOPConn::unpark_tickets() {
  for (unsigned parked = inbox_->unpark(); parked != 0; --parked) {
    put_ticket(ConnectionRef(this), ConnectionOwner::Pending(owner_));
  }
}

void GIOPConn::backlog_shrank() {
  // Tickets are parked only after the output was looked at, and the output looked at here after it shrank, so that
  // of the parker and this thread, one sees the other.
  if (inbox_ && inbox_->parked() != 0 && !output_over_bound()) unpark_tickets();
  if (!paused_.load() || over_backlog() || !paused_.exchange(false)) return;
  // A connection that is ending is watched no more; the use keeps terminate from removing the watch before this
  // adds it.
  if (!active_ref()) return;
  ActiveUse use(this);
  if (state() == Active) transport_->rselect(dispatcher_, this);
}

void GIOPConn::shut_down_transport() {
  const int fd = descriptor(transport_.get());
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

}  // namespace ZORV
