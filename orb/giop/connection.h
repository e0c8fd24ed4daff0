// One GIOP connection: it owns a transport, cuts what arrives into whole messages (GIOPFramer), hands each to its
// owner, and writes outgoing messages whole and in order. Its owner is the IIOP client proxy for connections this
// process opened and the IIOP server for those it accepted; both derive from GIOPConnCallback.
//
// Who reads. Under a dispatcher (the reactive client model, the thread-pool server model) the dispatcher's thread reads
// when the transport is readable, and returns to the dispatcher after a bounded amount, so that one busy peer cannot
// starve the others. With a reader thread (the threaded client models, the thread-per-connection and thread-per-request
// servers) that thread reads: in the threaded client model and the thread-per-request server by running the
// connection's own dispatcher, otherwise by blocking reads on a transport switched to blocking mode alone. Server
// connections read under a dispatcher keep their requests in a RequestInbox, from which workers of the request pool
// serve them, connections in turn: in the order they came, two-way requests side by side and each oneway alone; all
// others call the owner in the reading thread. What one such connection may have waiting, to be served or to be
// written, is bounded: past it the connection stops reading until it drains.
//
// Lifetime. A connection is counted (ConnectionBase): its creator's reference goes to the owner's tables, and every
// message in flight that names it holds one. Each use (a message being handed on or handled) holds an active
// reference, which holds termination back. Whoever finds the connection broken calls close_connection, which tells
// the owner on a worker of the kill/close pool; the owner forgets the connection there, calls terminate, and gives
// its reference to a KillConn message. The last reference deletes the connection, which first waits for its reader
// thread; the descriptor is closed only then, so that no thread can use a number the system has handed out again.
//
// Kept blocks. The buffers of large messages, and the sequences decoded from them, are blocks kept from one message
// to the next (see kept_blocks.h). A reader lets those go that have lain unused for their life: a reader thread waits
// for the peer that long at most before it blocks; a connection read under a dispatcher arms a timer of the
// dispatcher at the end of a pass, after an output and after the dispatcher has written queued output, which fires
// again while blocks are kept. A connection that read or wrote a large message lets every kept block go when it ends.
//
// Any thread may call output, output_last, close_connection and the accessors. terminate runs on a kill/close pool
// worker.
#pragma once

#include <zorv/cdr/buffer.h>
#include <zorv/core/dispatcher.h>
#include <zorv/giop/codec.h>
#include <zorv/mapping/serverless.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>
#include <zorv/transport/transport.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "giop/connection_framer.h"
#include "giop/request_inbox.h"
#include "thread/connection.h"
#include "thread/operation.h"

namespace ZORV {

class GIOPConn;

enum GIOPSide : CORBA::Octet { GIOPClientSide = 1, GIOPServerSide = 2 };

// The owner of GIOP connections: the IIOP proxy or the IIOP server. It is told of closed connections through
// ConnectionOwner::connection_closed, on a worker of the kill/close pool.
class GIOPConnCallback : public ConnectionOwner {
 public:
  // A whole message from conn, header included, for the owner to take apart. Called in the reading thread or on a
  // request pool worker; the connection is held and an active reference is held for the call. FALSE stops the
  // reading thread from handing on more messages of this burst (the owner has closed the connection).
  virtual CORBA::Boolean input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) = 0;

  // Gives conn, terminated, to a KillConn message, which drops the owner's reference ref on a kill/close worker.
  static void send_kill(ConnectionRef ref);

 protected:
  GIOPConnCallback() = default;
  ~GIOPConnCallback() override = default;
};

class GIOPConn final : public ConnectionBase, public CORBA::TransportCallback {
 public:
  // How the connection is read.
  enum class Reading {
    dispatcher,      // by dispatcher's thread, from a non-blocking transport
    own_dispatcher,  // by a reader thread that runs dispatcher, which the connection owns
    blocking,        // by a reader thread, from a blocking transport
  };

  // Takes over transport, codec (a reference) and, for own_dispatcher, dispatcher. max_size 0 means no limit. The
  // connection starts Created, not yet reading; the creator holds the first reference.
  GIOPConn(CORBA::Dispatcher* dispatcher, CORBA::Transport* transport, GIOPConnCallback* owner, GIOPCodec* codec,
           CORBA::ULong max_size, GIOPSide side, Reading reading);

  // Before start, for a server connection read under a dispatcher (the thread-pool and thread-per-request models,
  // whose requests go to the request pool): while what it has read and not yet handed to a worker, and what it has
  // still to write, come to more than octets, it reads nothing more, so that TCP holds its peer back; 0 means no
  // bound. A connection whose reader thread serves its own requests is held back by its own writes.
  void set_backlog_limit(std::size_t octets) { backlog_limit_ = octets; }

  // Makes the connection Active and starts its reader thread, if it has one; a thread the system refuses raises
  // CORBA::NO_RESOURCES (0, COMPLETED_NO) and leaves the connection Created, for the caller to drop.
  void start();

  // Takes a whole message and writes it, or queues what cannot be written now; FALSE, with the message dropped, unless
  // Active. A client connection read by its own thread writes the whole message before it returns, waiting for the
  // peer as long as it takes; its reader goes on reading replies meanwhile. With buffered, the transport's buffering
  // is switched first (on: small writes are held back, the TCP no-delay option off), under the same lock as the
  // write, so that each message goes out in the mode its writer asked for, whatever other threads ask for meanwhile.
  CORBA::Boolean output(std::unique_ptr<CORBA::Buffer> message, std::optional<CORBA::Boolean> buffered = std::nullopt);
  // Writes message as the last of the connection, flushes and closes; of several threads that try, only the first
  // to find the connection Active writes. Waits for the peer, or for a writer held up by it, five seconds at most:
  // then the stream is broken off.
  void output_last(std::unique_ptr<CORBA::Buffer> message);
  // Gives a message handed to the owner back to the framer, to be filled again with the next one; only the owner of
  // a client connection calls it, from its input_callback, when it is done with the message.
  void recycle(std::unique_ptr<CORBA::Buffer> message) { framer_.recycle(std::move(message)); }
  // The buffer of a small message that this connection has written whole, for the next message to be written into
  // (a client's next request, a server's next reply); null when there is none. Any thread may take it, and only one
  // gets it.
  std::unique_ptr<CORBA::Buffer> take_spare() {
    return std::unique_ptr<CORBA::Buffer>(spare_.exchange(nullptr, std::memory_order_acquire));
  }

  // The turn of a request that a worker of the request pool took from the connection's inbox, held until the request
  // has ended: while it is held, a later oneway of the connection waits to start (see request_inbox.h). Whoever
  // holds a turn holds the connection.
  class Turn {
   public:
    Turn() = default;
    Turn(Turn&& other) noexcept : conn_(std::exchange(other.conn_, nullptr)) {}
    // The turn held before ends as other goes.
    Turn& operator=(Turn other) noexcept {
      std::swap(conn_, other.conn_);
      return *this;
    }
    ~Turn() { end(); }
    // The request has ended: the connection's next may start. Nothing for an empty turn.
    void end();
    bool held() const { return conn_ != nullptr; }

   private:
    friend class GIOPConn;
    explicit Turn(GIOPConn* conn) : conn_(conn) {}
    GIOPConn* conn_ = nullptr;
  };
  // For the owner, inside input_callback: the turn of the request being handed to it, which the owner keeps while
  // the request lives on after the call (a record that waits for the ORB's answer). Empty for a connection that
  // serves its own requests, and once taken. A turn that the owner does not take ends when input_callback returns.
  Turn take_turn();

  // The request pool's work for one of the connection's tickets: hands the oldest waiting message to the owner,
  // unless the connection is ending, which drops it. TRUE when the ticket goes to the back of the pool's queue.
  bool serve_one();
  // Whether nobody takes the replies of a connection whose requests go to the request pool: a reply could not be
  // written, or the peer has gone (its stream ended, failed or was reset) while requests read from it still wait.
  // Those that ask for no reply are still handed to the owner, which runs them and drops the others, and the
  // connection ends after the last.
  bool peer_gone() const { return replies_lost_.load() || (inbox_ && inbox_->closed()); }

  // Asks the owner, on a kill/close worker, to end the connection. Only the first call of any thread acts; it also
  // stops reading and wakes a reader waiting for the peer.
  void close_connection();
  // Ends the connection: waits for the uses in progress, drops what is queued, stops watching the transport. Called
  // by the owner once it has forgotten the connection, on a kill/close worker.
  void terminate();
  // Breaks the stream off at once, so that a thread waiting to read or write wakes and fails, and terminate need
  // not wait for a peer that takes nothing. The descriptor stays open until the connection goes.
  void break_off() { shut_down_transport(); }

  CORBA::Transport* transport() const { return transport_.get(); }
  CORBA::Dispatcher* dispatcher() const { return dispatcher_; }
  GIOPSide side() const { return side_; }
  GIOPConnCallback* owner() const { return owner_; }
  GIOPCodec* codec() const { return codec_.get(); }
  // A number the owner gives the connection for its own tables before the connection starts; 0 until then.
  void set_owner_slot(unsigned slot) { owner_slot_ = slot; }
  unsigned owner_slot() const { return owner_slot_; }

  // The principal of the requests that come over the connection, which the owner makes when it first needs one;
  // null until then. The connection holds a reference. Of several threads that offer one, the first sets it and
  // each gets the principal set, which the connection keeps until the owner takes it back: a principal that holds
  // the connection in turn goes only so.
  CORBA::Principal* principal() const { return principal_.load(std::memory_order_acquire); }
  CORBA::Principal* offer_principal(CORBA::Principal* offered);
  CORBA::Principal* take_principal() { return principal_.exchange(nullptr, std::memory_order_acq_rel); }

  // Serialises the owner's code set set-up.
  void get_exclusive() { exclusive_.lock(); }
  void release_exclusive() { exclusive_.unlock(); }

  // Whether the calling thread is the reader thread of some connection.
  static CORBA::Boolean is_this_reader_thread();

  void callback(CORBA::Transport* transport, CORBA::TransportCallback::Event ev) override;

 private:
  class Reader;
  class IdleTimer;

  ~GIOPConn() override;

  // Reads and hands on messages (read_messages), then arms the idle timer when blocks are or may soon be kept.
  void do_read();
  // Returns when nothing more can be read now, after a bounded amount under a dispatcher, or once the connection
  // fails or ends.
  void read_messages();
  // What the framer answers instead of a message: the stream is broken, or the message cannot be read.
  [[gnu::cold]] void stop_reading(GIOPFramer::Framed framed);
  // Hands a whole message on; FALSE when the connection is ending.
  bool input_ready(std::unique_ptr<CORBA::Buffer> message);
  // Arms the idle timer, if the connection has one, while blocks are kept or once it has framed a large message.
  void arm_idle_timer();
  // Reads what arrives into the framer; the result is the transport's. A reader thread that would block between
  // messages while blocks are kept waits for the peer for their life first, and lets them go if it waited in vain.
  CORBA::Long read_more(std::span<CORBA::Octet> space);
  // The read failed or the stream is broken: stop reading, close.
  void read_failed();
  // The peer has gone: the connection closes now, or after the requests read from it have been handed on.
  void peer_left();
  // Writes queued messages until the transport takes no more; under output_mutex_.
  void do_write();
  // Writes a message that nothing waits before, as do_write would, without the queue unless the transport leaves
  // part of it; under output_mutex_.
  void write_first(std::unique_ptr<CORBA::Buffer> message);
  void write_failed();
  // Waits until the transport can take more, or has failed; FALSE when it cannot be waited for.
  bool await_writable();
  // Writes what is queued, waiting for the transport; gives up after five seconds without progress. Under
  // output_mutex_.
  void flush_locked();
  // Asks to be told when the transport can take more, or no longer; under output_mutex_.
  void want_write(bool on);
  // Wakes whatever waits in the transport, without closing the descriptor.
  void shut_down_transport();
  // Keeps the buffer of a message written whole as the spare, when it is small; under output_mutex_.
  void keep_spare(std::unique_ptr<CORBA::Buffer> written);

  // Whether the requests waiting and the output waiting exceed the bound.
  bool over_backlog() const {
    return backlog_limit_ != 0 && (inbox_ ? inbox_->octets() : 0) + output_.octets() > backlog_limit_;
  }
  bool output_over_bound() const { return backlog_limit_ != 0 && output_.octets() > backlog_limit_; }
  // Puts the tickets that waited for the output to drain back into the pool.
  void unpark_tickets();
  // A turn has ended: puts tickets into the pool for the messages that may start now.
  void end_turn();
  // The dispatcher's thread, over the bound: stops watching the transport until the backlog shrinks.
  void pause_reading();
  // The backlog has shrunk: reading goes on when it was paused and the backlog is under the bound.
  void backlog_shrank();

  // The messages that wait for the transport, with the octets they hold, which the reading thread looks at without
  // the lock. Under output_mutex_ but for octets.
  class OutputQueue {
   public:
    bool empty() const { return messages_.empty(); }
    CORBA::Buffer& front() { return *messages_.front().buffer; }
    CORBA::Buffer& back() { return *messages_.back().buffer; }
    void push_back(std::unique_ptr<CORBA::Buffer> message) {
      const std::size_t counted = message->pending();
      messages_.push_back({std::move(message), counted});
      octets_.fetch_add(counted);
    }
    std::unique_ptr<CORBA::Buffer> pop_front() {
      Queued first = std::move(messages_.front());
      messages_.pop_front();
      octets_.fetch_sub(first.counted);
      return std::move(first.buffer);
    }
    void clear() {
      while (!messages_.empty()) pop_front();
    }
    std::size_t octets() const { return octets_.load(); }

   private:
    struct Queued {
      std::unique_ptr<CORBA::Buffer> buffer;
      std::size_t counted;  // what it held when queued
    };
    std::deque<Queued> messages_;
    std::atomic<std::size_t> octets_{0};
  };

  CORBA::Dispatcher* dispatcher_;
  std::unique_ptr<CORBA::Dispatcher> own_dispatcher_;
  std::unique_ptr<CORBA::Transport> transport_;
  GIOPConnCallback* const owner_;
  const GIOPSide side_;
  const Reading reading_;
  unsigned owner_slot_ = 0;

  struct ReleaseCodec {
    void operator()(GIOPCodec* codec) const { release_counted(codec); }
  };
  const std::unique_ptr<GIOPCodec, ReleaseCodec> codec_;
  GIOPFramer framer_;  // used by the reading thread only

  ZORVMT::Mutex output_mutex_;  // guards output_, writing_armed_ and every write
  OutputQueue output_;
  bool writing_armed_ = false;
  // Owned; taken by exchange, so that a writer gets it without the output lock.
  std::atomic<CORBA::Buffer*> spare_{nullptr};
  std::atomic<CORBA::Principal*> principal_{nullptr};  // a reference, set once

  ZORVMT::Mutex exclusive_;                // held by the owner around its code set set-up
  std::unique_ptr<IdleTimer> idle_timer_;  // for a connection read under a dispatcher
  // Set once the connection has read or written a message in a block of a kept size.
  std::atomic<bool> moved_large_{false};
  void note_large() {
    if (!moved_large_.load(std::memory_order_relaxed)) moved_large_.store(true, std::memory_order_relaxed);
  }
  std::unique_ptr<Reader> reader_;

  // The requests read and not yet handed to a worker, for a connection whose requests go to the request pool; made
  // by start.
  std::unique_ptr<RequestInbox> inbox_;
  std::size_t backlog_limit_ = 0;
  // The reading thread has paused over the bound; whoever shrinks the backlog under it lets reading go on.
  std::atomic<bool> paused_{false};
  // A reply of a connection with an inbox could not be written: the stream is broken, and what the peer sent before
  // is read until it ends, since a oneway among it is the whole of what its sender asked.
  std::atomic<bool> replies_lost_{false};
};

// Pool 3's operation in the thread-pool server model: gives a message to its connection's owner. Registered with
// the MT manager by register_input_handler, before the pools are built.
void register_input_handler();

}  // namespace ZORV
