// One deferred request at a time from a proxy to its client: the push of the next queued event to a push consumer,
// or the next pull from a pull supplier. The proxy says what to send next and what an answer means; this class
// sends, waits for nothing, and starts the next request when the one before it is answered.
//
// A request may be answered in the very thread that sends it, before send_deferred returns; the next one is then
// sent by the loop that sent it, not inside the completion, so the stack stays flat however many are answered at
// once. No lock is held while a request is sent or a client is told of a failure.
#pragma once

#include <CORBA.h>

#include <cstdint>
#include <mutex>

namespace events {

class DeferredRequests : public CORBA::RequestCallback {
 public:
  void callback(CORBA::Request_ptr req, Event event) final;

 protected:
  DeferredRequests() = default;
  ~DeferredRequests() override = default;

  // With proxy_mutex_ held: claims the loop for the calling thread unless a request is under way or another thread
  // runs it; true when the caller is to run send_while_wanted.
  bool claim_sending();
  // Sends requests while the proxy wants them and each is answered at once; run by the thread that claimed it.
  void send_while_wanted();

  // With proxy_mutex_ held: the next request to send, or nil when there is none (the client is gone, nothing is
  // queued).
  virtual CORBA::Request_ptr next_request() = 0;
  // Without the lock: the request was answered without a failure.
  virtual void answered(CORBA::Request_ptr req) = 0;
  // With proxy_mutex_ held, after an answer: whether another request is to follow.
  virtual bool wants_more() = 0;
  // Without the lock: a request to the client of that connection failed.
  virtual void failed(const CORBA::Exception& ex, std::uint64_t connection) = 0;

  std::mutex proxy_mutex_;        // guards the members below and the proxy's state
  std::uint64_t connection_ = 0;  // counts the clients connected so far
  CORBA::Request_var in_flight_;  // the request under way, or nil; let go after the lock, which cancels it

 private:
  bool sending_ = false;  // a thread is in send_while_wanted
  bool again_ = false;    // a request answered at once inside send_while_wanted wants the next one
};

}  // namespace events
