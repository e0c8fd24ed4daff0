// Requests that an object adapter cannot serve yet: held, then replayed against the adapter from the dispatcher's
// timer, or failed. Offered to object adapters; an adapter owns its queue.
//
// The queue has no lock: it is used from the thread that runs the ORB's dispatcher, which also delivers its timer.
#pragma once

#include <zorv/core/dispatcher.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb_request.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/object_var.h>
#include <zorv/reference/object.h>

#include <deque>
#include <memory>
#include <string>

namespace ZORV {

// One held invocation, bind or locate request. It holds references to its invocation record, request, target and
// principal while it is held.
class ReqQueueRec {
 public:
  enum class Kind { invoke, bind, locate };

  ReqQueueRec(CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req, CORBA::Object_ptr target, CORBA::Principal_ptr pr,
              CORBA::Boolean response_expected);
  ReqQueueRec(CORBA::ORBInvokeRec* rec, const char* repoid, const CORBA::OctetSeq& oid);
  ReqQueueRec(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr target);
  ~ReqQueueRec();
  ReqQueueRec(const ReqQueueRec&) = delete;
  ReqQueueRec& operator=(const ReqQueueRec&) = delete;

  // Hands the request to the adapter again.
  void exec(CORBA::ObjectAdapter* oa, CORBA::ORB_ptr orb);
  // Answers without replaying: an invocation with CORBA::COMM_FAILURE (0, COMPLETED_MAYBE), a bind or locate with
  // an unknown object.
  void fail(CORBA::ObjectAdapter* oa, CORBA::ORB_ptr orb);

  Kind kind() const { return kind_; }
  CORBA::ORBInvokeRec* id() const { return rec_; }
  CORBA::Object_ptr target() const { return target_; }

 private:
  Kind kind_;
  CORBA::ORBInvokeRec* rec_;
  CORBA::ORBRequest* req_ = nullptr;
  CORBA::Object_ptr target_ = nullptr;
  CORBA::Principal_ptr pr_ = nullptr;
  CORBA::Boolean response_expected_ = FALSE;
  std::string repoid_;
  CORBA::OctetSeq oid_;
};

class RequestQueue : public CORBA::DispatcherCallback {
 public:
  // Neither is counted: the adapter owns the queue, and the ORB outlives its adapters.
  RequestQueue(CORBA::ObjectAdapter* oa, CORBA::ORB_ptr orb);
  // Clears, then removes the pending timer.
  ~RequestQueue() override;
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;

  // The queue owns rec from now on.
  void add(ReqQueueRec* rec);
  // Replays every record once, oldest first; a record the adapter queues again waits for a later pass.
  void exec_now();
  // Replays from the dispatcher's next timer pass; does nothing when the queue is empty.
  void exec_later();
  void exec_stop();
  // Fails the records held when the call starts, oldest first.
  void fail();
  // Drops every record without answering it.
  void clear();

  CORBA::Boolean empty() const { return recs_.empty(); }
  CORBA::ULong size() const { return static_cast<CORBA::ULong>(recs_.size()); }
  // The invocation being replayed, or null outside exec_now.
  CORBA::ORBInvokeRec* current() const { return current_; }

  void callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) override;

 private:
  CORBA::ORBInvokeRec* current_ = nullptr;
  std::deque<std::unique_ptr<ReqQueueRec>> recs_;
  CORBA::ObjectAdapter* oa_;
  CORBA::ORB_ptr orb_;
  CORBA::Boolean timer_ = FALSE;
};

}  // namespace ZORV
