// The messages that a server connection has read and that wait for a worker of the request pool, with the connection's
// tickets: the messages in the pool's queue that each stand for "serve this connection's oldest message". A connection
// holds at most a fixed number of tickets, and a ticket that has served a message goes to the back of the pool's queue
// while more wait (its worker serves the next itself while no other work waits), so that the pool serves connections in
// turn however many requests one of them sends; a message that is dropped here never reaches its servant. Once the
// connection's peer has gone the inbox is closed: it takes no more, what it holds is still served, and the connection
// ends when its last ticket is spent. Any thread may call any member.
//
// Order. Messages start in the order they came; each holds a turn from the time it is taken until its request has
// ended (ended). Requests that expect a reply run side by side, as many as there are tickets; a message that runs
// alone (a oneway) starts only once every turn before it has ended, and nothing starts until its own turn ends. A
// ticket that finds the oldest message waiting for order is spent, never held: the end of the turn it waits for puts
// tickets back, so that no worker of the pool waits for another request of the connection.
#pragma once

#include <zorv/cdr/buffer.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace ZORV {

class RequestInbox {
 public:
  // At most max_tickets messages of the connection are served at once.
  explicit RequestInbox(unsigned max_tickets) : max_tickets_(max_tickets) {}
  RequestInbox(const RequestInbox&) = delete;
  RequestInbox& operator=(const RequestInbox&) = delete;

  // Keeps message for a worker, to run alone or beside others; answers how many tickets the caller is to put into
  // the pool for it. A closed inbox drops it.
  unsigned put(std::unique_ptr<CORBA::Buffer> message, bool alone);
  // The oldest message, for the worker that serves a ticket, when it may start now: its turn begins, and ended is
  // called once when it ends. Null when none waits or the oldest waits for order; the ticket is then spent.
  std::unique_ptr<CORBA::Buffer> take();
  // The ticket's message has been handled: TRUE when the ticket goes to the back of the pool's queue for the next
  // message, FALSE when it is spent.
  bool served();
  // A turn that take began has ended: answers how many tickets the caller is to put into the pool for the messages
  // that may start now.
  unsigned ended();
  // A ticket that serves nothing, since its connection is ending, is spent.
  void spend();
  // A ticket that waits, off the pool's queue, until the connection's replies have drained; unpark answers how many
  // waited, for the caller to put back into the pool. A closed inbox parks nothing and answers FALSE: its replies
  // have nobody to drain to.
  bool park();
  unsigned unpark();
  unsigned parked() const { return parked_.load(); }
  // Drops every waiting message unserved.
  void clear();

  // The peer has gone: TRUE when nothing waits and no ticket is left, and the connection may end at once; otherwise
  // the ticket that is spent last finds the inbox finished. The caller then unparks the parked tickets.
  bool close();
  bool closed() const { return closed_.load(); }
  // Closed, with nothing waiting and its last ticket spent.
  bool finished();

  // What the waiting messages hold, in octets; read without the lock.
  std::size_t octets() const { return octets_.load(); }

 private:
  // What a waiting message counts for: its octets, and a little for what keeps it.
  static std::size_t weight(const CORBA::Buffer& message) { return message.capacity() + 64; }

  struct Waiting {
    std::unique_ptr<CORBA::Buffer> message;
    bool alone = false;
  };
  // The waiting messages, oldest first, in a ring that takes no memory until a message waits: most connections
  // never keep one waiting.
  class Ring {
   public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const Waiting& front() const { return slots_[first_]; }
    void push_back(Waiting waiting);
    Waiting pop_front();

   private:
    std::vector<Waiting> slots_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
  };

  // Whether the oldest waiting message may start now; under the lock.
  bool may_start() const { return !messages_.empty() && !alone_ && !(messages_.front().alone && running_ != 0); }
  // Counts in up to wanted more tickets for the messages that may start now, and answers how many; under the lock.
  // Those that run beside others have one each up to the limit, one that runs alone has one.
  unsigned add_tickets(std::size_t wanted);

  ZORVMT::Mutex mutex_;  // guards messages_, tickets_, running_ and alone_
  Ring messages_;
  unsigned tickets_ = 0;             // in the pool's queue, being served or parked
  unsigned running_ = 0;             // turns begun and not ended
  bool alone_ = false;               // the one turn running is a message's that runs alone
  std::atomic<unsigned> parked_{0};  // changed under the lock
  std::atomic<bool> closed_{false};  // changed under the lock
  const unsigned max_tickets_;
  std::atomic<std::size_t> octets_{0};
};

}  // namespace ZORV
