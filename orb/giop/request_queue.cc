// Held requests and their replay.
#include <zorv/core/orb.h>
#include <zorv/giop/request_queue.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/dii.h>

#include <unordered_set>

namespace ZORV {

// Takes references of its own, which the destructor releases, so the record can outlast the call
// that queued it.
ReqQueueRec::ReqQueueRec(CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req, CORBA::Object_ptr target,
                         CORBA::Principal_ptr pr, CORBA::Boolean response_expected)
    : kind_(Kind::invoke),
      rec_(CORBA::ORBInvokeRec::_duplicate(rec)),
      req_(duplicate_counted(req)),
      target_(CORBA::Object::_duplicate(target)),
      pr_(duplicate_counted(pr)),
      response_expected_(response_expected) {}

ReqQueueRec::ReqQueueRec(CORBA::ORBInvokeRec* rec, const char* repoid, const CORBA::OctetSeq& oid)
    : kind_(Kind::bind),
      rec_(CORBA::ORBInvokeRec::_duplicate(rec)),
      repoid_(repoid != nullptr ? repoid : ""),
      oid_(oid) {}

ReqQueueRec::ReqQueueRec(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr target)
    : kind_(Kind::locate), rec_(CORBA::ORBInvokeRec::_duplicate(rec)), target_(CORBA::Object::_duplicate(target)) {}

ReqQueueRec::~ReqQueueRec() {
  release_counted(req_);
  release_counted(target_);
  release_counted(pr_);
  CORBA::ORBInvokeRec::_release(rec_);
}

void ReqQueueRec::exec(CORBA::ObjectAdapter* oa, CORBA::ORB_ptr orb) {
  switch (kind_) {
    case Kind::invoke:
      oa->invoke(rec_, target_, req_, pr_, response_expected_);
      break;
    case Kind::bind:
      // Only bind reports back here: when the adapter turns it down, the unknown-object answer is
      // sent at once.
      if (!oa->bind(rec_, repoid_.c_str(), oid_, nullptr)) orb->answer_bind(rec_, CORBA::LocateUnknownObject, nullptr);
      break;
    case Kind::locate:
      oa->locate(rec_, target_);
      break;
  }
}

void ReqQueueRec::fail(CORBA::ObjectAdapter*, CORBA::ORB_ptr orb) {
  switch (kind_) {
    case Kind::invoke: {
      CORBA::COMM_FAILURE ex(0, CORBA::COMPLETED_MAYBE);
      // The exception has to be in the request before answer_invoke is handed that request as the
      // outcome. COMPLETED_MAYBE leaves open whether the operation ran.
      req_->set_out_args(&ex);
      orb->answer_invoke(rec_, CORBA::InvokeSystemException, nullptr, req_, 0);
      break;
    }
    case Kind::bind:
      orb->answer_bind(rec_, CORBA::LocateUnknownObject, nullptr);
      break;
    case Kind::locate:
      orb->answer_locate(rec_, CORBA::LocateUnknownObject, nullptr, 0);
      break;
  }
}

RequestQueue::RequestQueue(CORBA::ObjectAdapter* oa, CORBA::ORB_ptr orb) : oa_(oa), orb_(orb) {}

RequestQueue::~RequestQueue() {
  clear();
  // A timer left with the dispatcher would call back into a destroyed queue.
  exec_stop();
}

// The queue owns rec from here on and deletes it once it is replayed, failed or cleared.
void RequestQueue::add(ReqQueueRec* rec) { recs_.emplace_back(rec); }

void RequestQueue::exec_now() {
  std::unordered_set<CORBA::ORBInvokeRec*> seen;
  while (!recs_.empty()) {
    // With A and B queued and A added again while it runs, the pass runs A, then B, and stops at
    // the second A, which stays queued for a later pass.
    current_ = recs_.front()->id();
    // The adapter queued it again during this pass: once more now would loop.
    if (!seen.insert(current_).second) break;
    // Taken off the queue before it runs, because exec may add to the queue; the local pointer
    // keeps the record alive until the call returns.
    std::unique_ptr<ReqQueueRec> rec = std::move(recs_.front());
    recs_.pop_front();
    rec->exec(oa_, orb_);
  }
  current_ = nullptr;
}

void RequestQueue::exec_later() {
  if (recs_.empty()) return;
  CORBA::Dispatcher* d = orb_->dispatcher();
  // Removing an earlier timer first leaves a single one however often this is called.
  d->remove(this, CORBA::Dispatcher::Timer);
  d->tm_event(this, 0);
  timer_ = TRUE;
}

void RequestQueue::exec_stop() {
  if (!timer_) return;
  orb_->dispatcher()->remove(this, CORBA::Dispatcher::Timer);
  timer_ = FALSE;
}

void RequestQueue::fail() {
  // Bounded by the length at the start, so records added by the failures themselves are left
  // queued; the second test covers a queue emptied meanwhile.
  for (size_t n = recs_.size(); n != 0 && !recs_.empty(); --n) {
    std::unique_ptr<ReqQueueRec> rec = std::move(recs_.front());
    recs_.pop_front();
    rec->fail(oa_, orb_);
  }
}

// Drops the records without running or answering them; a timer still set then finds nothing to do.
void RequestQueue::clear() { recs_.clear(); }

void RequestQueue::callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event ev) {
  if (ev != CORBA::Dispatcher::Timer) return;
  // Reset before the replay: an exec_later made during it sets the flag again, and clearing it
  // afterwards would make exec_stop skip that new timer.
  timer_ = FALSE;
  exec_now();
}

}  // namespace ZORV
