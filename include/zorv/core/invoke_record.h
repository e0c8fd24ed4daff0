// One invocation, bind or locate on its way through the ORB, and the callback that hears of its answer.
#pragma once

#include <zorv/core/orb_request.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/string.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <atomic>
#include <cstddef>
#include <memory>

namespace CORBA {

class Address;
class Dispatcher;
class ObjectAdapter;
class ORBInvokeRec;
struct RecordLinks;

// Told when a record is answered. notify runs in the answering thread, after the answer is published and the record's
// waiters are woken, so an implementation that someone may destroy meanwhile keeps itself alive across it; the ORB
// makes cancel (and so the destruction of a request that cancels its record) wait for a notify in progress in
// another thread.
class ORBCallback {
 public:
  enum Event : ULong { EventInvoke = 0, EventLocate = 1, EventBind = 2, EventAny = 3 };

  virtual Boolean waitfor(ORB_ptr orb, ORBInvokeRec* rec, Event event, Long timeout) = 0;
  virtual void notify(ORB_ptr orb, ORBInvokeRec* rec, Event event) = 0;
  virtual ~ORBCallback();
};

// A callback on which one thread waits for another's notify. The ORB itself waits on the record and needs none;
// dynamic requests embed one.
class ORBAsyncCallback : public ORBCallback {
 public:
  // TRUE once notified; waits at most timeout milliseconds (-1: no limit, 0: only looks).
  Boolean waitfor(ORB_ptr orb, ORBInvokeRec* rec, Event event, Long timeout) override;
  void notify(ORB_ptr orb, ORBInvokeRec* rec, Event event) override;

 private:
  ZORVMT::Mutex mutex_;  // guards done_
  ZORVMT::CondVar changed_{&mutex_};
  bool done_ = false;
};

}  // namespace CORBA

namespace ZORV {
class ServerInterception;
class ServerRequestInfo;
}  // namespace ZORV

namespace CORBA {

// The ORB's record of one invocation, bind or locate.
//
// Counted with an atomic count that starts at 1, the creator's reference. Who holds one: whoever created the record
// (new_orbid, or invoke_async when given none) until it collects the reply or lets the record go; the table of
// pending invocations while the record is in it; an adapter for as long as it keeps the record beyond the call that
// handed it over (a held request, the IIOP proxy's record of a sent request); a thread inside answer_*, cancel or
// wait. _duplicate and release are the only ways to count.
//
// The record moves Open -> Answered or Open -> Cancelled, once; re-sending (redo) opens it again. A record
// cancelled before its request was set up stays cancelled, and the ORB does not start that request. Exactly one thread
// wins the right to store the outcome; every other answer, and an answer after cancel, is ignored. The outcome
// fields are written only by the winner before the answer is published (a release store) and read only after it was
// seen (an acquire load), so readers need no lock. The mutex guards only the waiting.
class ORBInvokeRec {
 public:
  explicit ORBInvokeRec(ULong id);
  ORBInvokeRec(const ORBInvokeRec&) = delete;
  ORBInvokeRec& operator=(const ORBInvokeRec&) = delete;

  static ORBInvokeRec* _duplicate(ORBInvokeRec* rec);
  // Drops a reference; the last one frees the record and everything it holds.
  static void _release(ORBInvokeRec* rec);

  void init_invoke(ORB_ptr orb, Object_ptr obj, ORBRequest* req, Principal_ptr pr, Boolean response_expected,
                   ORBCallback* cb, ObjectAdapter* oa);
  void init_bind(ORB_ptr orb, const char* repoid, const SequenceTmpl<Octet, ZORV_TID_OCTET>& tag, Address* addr,
                 ORBCallback* cb, ObjectAdapter* oa);
  void init_locate(ORB_ptr orb, Object_ptr obj, ORBCallback* cb, ObjectAdapter* oa);

  // Store an answer, when this thread wins the right to; FALSE when the record was already answered or cancelled.
  // The caller then publishes it with finish_answer.
  Boolean set_answer_invoke(InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad);
  Boolean set_answer_bind(LocateStatus status, Object_ptr target);
  Boolean set_answer_locate(LocateStatus status, Object_ptr target, Short ad);

  // FALSE while not answered; the objects are lent, not duplicated.
  Boolean get_answer_invoke(InvokeStatus& status, Object_ptr& target, ORBRequest*& req, Short& ad) {
    if (!completed()) return FALSE;
    status = invoke_status_;
    target = target_.in();
    req = req_.in();
    ad = ad_;
    return TRUE;
  }
  Boolean get_answer_bind(LocateStatus& status, Object_ptr& target);
  Boolean get_answer_locate(LocateStatus& status, Object_ptr& target, Short& ad);

  // Sends an open record again through its adapter, under the same id.
  void redo();

  ULong id() const { return id_; }
  // The id the request carries, which its interceptors on both sides see: this record's id, except for a request
  // that arrived over GIOP, whose record has an id of this process and the request the sender's.
  virtual ULong request_id() const { return id_; }
  RequestType request_type() const { return type_; }
  Boolean completed() const { return state_.load(std::memory_order_acquire) == Answered; }
  Boolean active() const { return state_.load(std::memory_order_acquire) != Cancelled; }
  ObjectAdapter* oa() const { return oa_.load(std::memory_order_acquire); }
  void oa(ObjectAdapter* oa) { oa_.store(oa, std::memory_order_release); }
  ORBRequest* request() const { return req_.in(); }
  ORBCallback* callback() const { return cb_; }
  Principal_ptr principal() const { return principal_.in(); }
  Object_ptr object() const { return obj_.in(); }
  Boolean response_expected() const { return response_expected_; }
  // What a bind asks for; an empty tag, a null repository id and address for any other record.
  const SequenceTmpl<Octet, ZORV_TID_OCTET>& tag() const;
  const char* repoid() const { return bind_ != nullptr ? bind_->repoid.in() : nullptr; }
  Address* address() const { return bind_ != nullptr ? bind_->addr : nullptr; }
  ZORV::ServerRequestInfo* requestinfo() const { return requestinfo_; }

  // Slots of the IIOP proxy (its record of the sent request) and of the IIOP server (its record of the received
  // one); each is set and read only by its adapter.
  void* get_invoke_hint() const { return invoke_hint_.load(std::memory_order_acquire); }
  void set_invoke_hint(void* hint) { invoke_hint_.store(hint, std::memory_order_release); }
  void* get_request_hint() const { return request_hint_.load(std::memory_order_acquire); }
  void set_request_hint(void* hint) { request_hint_.store(hint, std::memory_order_release); }

  // A thread keeps the memory of the record it freed last for the next one of the same size it makes: a caller
  // makes one a call, and a server one for each request it reads.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

 protected:
  // An adapter may keep its own record of a request in the same allocation, in a class derived from this one; the
  // last release deletes the whole.
  virtual ~ORBInvokeRec();

 private:
  friend class ORB;
  friend struct RecordLinks;
  enum State : unsigned char { Open, Answering, Answered, Cancelled };

  // What only a bind carries: made by the first init_bind of the record, so that no other record builds it.
  struct BindTarget {
    String_var repoid;
    SequenceTmpl<Octet, ZORV_TID_OCTET> tag;
    Address* addr = nullptr;  // not owned
  };

  // Opens the record for a new request; FALSE when it was cancelled before it opened, and stays so.
  bool reset(RequestType type, ORB_ptr orb, ORBCallback* cb, ObjectAdapter* oa);
  // The first interception point of the server side of a request that an adapter of this process serves. What it
  // raises answers the record and goes on to the caller.
  void intercept_request(ZORV::ServerInterception* pi, ORB_ptr orb, ORBRequest* req, ObjectAdapter* oa);
  Boolean begin_answer();
  // The steps of set_answer_invoke: the outcome as the adapter gives it, made a MARSHAL where it cannot stand; then,
  // for the server side of a local request, the reply's interception point, which may change that outcome.
  void store_invoke_outcome(InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad);
  void intercept_local_reply();
  // A forward that an adapter of this process answers drops the contexts its request came with, which would
  // otherwise go back in its reply.
  bool serves_here() const;
  [[gnu::cold]] void forget_request_contexts(ORBRequest& own);
  // Publishes the answer, wakes the waiters, then tells the callback.
  void finish_answer(ORBCallback::Event event);
  // The whole answer of an invocation under one hold of the lock, when storing it calls neither the request nor an
  // interception point (the adapter answers through the record's own request, and the outcome can stand): TRUE when
  // it was stored, or ignored because the record is no longer open; FALSE, having done nothing, for any other answer.
  Boolean answer_plainly(InvokeStatus status, Object_ptr target, ORBRequest* req, Short ad);
  // The part of an answer that a forward or a disposition adds: its target, or its addressing form.
  void store_redirect(InvokeStatus status, Object_ptr target, Short ad);
  // What finish_answer does once the answer is published: wakes the waiters (the sleepers on the condition when
  // the hold that published it saw any) and tells the callback, if any.
  void announce_answer(Dispatcher* driving, bool sleepers, ORBCallback* cb, ORBCallback::Event event);
  // Cancels an open record; waits for a notify in progress in another thread. FALSE when it was answered first.
  Boolean cancel();
  // Waits until answered or cancelled, at most ms milliseconds (-1: no limit). TRUE unless the time ran out.
  Boolean await(Long ms);
  // The same, driving d whenever no other thread drives it, and taking over when the driving thread leaves.
  Boolean await_driving(Dispatcher* d, Long ms);
  // Wakes a waiter that waits for the dispatcher's driver to leave.
  void wake_waiter();
  // Sleeps on wait_changed_, with wait_mutex_ held, at most ms milliseconds (-1: no limit), counted in sleepers_ so
  // that a change wakes the condition only when someone sleeps on it. FALSE when the time ran out.
  Boolean sleep_locked(Long ms);
  // Lets go of the request once the caller has the outcome, or has given up.
  void drop_request() { req_ = static_cast<ORBRequest*>(nullptr); }

  const ULong id_;
  std::atomic<Long> refs_{1};
  std::atomic<unsigned char> state_{Open};
  RequestType type_ = RequestTypeNone;
  Boolean response_expected_ = TRUE;
  InvokeStatus invoke_status_ = InvokeSucceeded;
  LocateStatus locate_status_ = LocateUnknownObject;
  Short ad_ = 0;
  ORB_ptr orb_ = nullptr;                    // not owned: the ORB outlives its records
  std::atomic<ObjectAdapter*> oa_{nullptr};  // read by a cancel in another thread
  ORBCallback* cb_ = nullptr;                // not owned; cut by cancel
  ObjVar<Object> target_;
  ObjVar<Object> obj_;
  ObjVar<Principal> principal_;
  ObjVar<ORBRequest> req_;
  std::unique_ptr<BindTarget> bind_;
  ZORV::ServerRequestInfo* requestinfo_ = nullptr;  // owned; given back through interception_
  // The points that made requestinfo_: the ORB may uninstall them while the record still lives.
  ZORV::ServerInterception* interception_ = nullptr;
  std::atomic<void*> invoke_hint_{nullptr};
  std::atomic<void*> request_hint_{nullptr};
  ORBInvokeRec* table_next_ = nullptr;  // the next record of its bucket in the ORB's table, under the shard's lock

  ZORVMT::Mutex wait_mutex_;  // guards the waiting fields below
  ZORVMT::CondVar wait_changed_{&wait_mutex_};
  // The threads asleep on wait_changed_. A change of the state is made under the lock, and whoever makes it reads
  // this under the same hold: a thread that looked at the state before is counted, and one that looks after sees the
  // change, so that skipping the wake-up when this is 0 loses none.
  int sleepers_ = 0;
  // An answering thread is inside the callback's notify. Set under the lock; cleared after notify without it, then
  // the lock is taken only for a canceller counted in notify_waiters_, which counts itself under it.
  std::atomic<bool> notifying_{false};
  std::atomic<int> notify_waiters_{0};
  ZORVMT::ThreadId notifier_{};                   // that thread
  bool driver_left_ = false;                      // the dispatcher this record's waiter could not drive is free again
  std::atomic<Dispatcher*> waiting_in_{nullptr};  // the dispatcher a waiter drives until the answer
  std::atomic<ZORVMT::ThreadId> waiter_{};        // the thread that drives it, set before waiting_in_
};

}  // namespace CORBA
