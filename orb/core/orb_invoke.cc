// Routing: message ids, the adapter registry and the choice of an adapter, the table of pending invocations, the
// asynchronous operations, waiting, answers, collection and cancellation.
#include "core/orb_impl.h"

#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/core/interception.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace CORBA {

namespace {

[[gnu::cold, gnu::noinline]] void write_orb_log(const char* what, ULong id) {
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::ORB) << what << id << ")" << std::endl;
}

void log_orb(const char* what, ULong id) {
  if (ZORV::Logger::IsLogged(ZORV::Logger::ORB)) [[unlikely]]
    write_orb_log(what, id);
}

// The innermost of the records the calling thread serves; each CurrentInvocation links to the one it hides. Plain
// data, so that reaching it costs no check whether this thread has made it yet.
constinit thread_local ORB::CurrentInvocation* innermost_invocation = nullptr;

// Holds one reference to a record for a scope: a new one, or one it adopts.
class RecordHold {
 public:
  struct Adopt {};
  explicit RecordHold(ORBInvokeRec* rec) : rec_(ORBInvokeRec::_duplicate(rec)) {}
  RecordHold(ORBInvokeRec* rec, Adopt) : rec_(rec) {}
  ~RecordHold() { ORBInvokeRec::_release(rec_); }
  RecordHold(const RecordHold&) = delete;
  RecordHold& operator=(const RecordHold&) = delete;

 private:
  ORBInvokeRec* rec_;
};

}  // namespace

ORBRequest::ORBRequest() = default;
ORBRequest::~ORBRequest() = default;

void ORBRequest::copy_svc(ORBRequest* other) { svc_ = other->svc_; }

void ORBRequest::keep_callers_contexts() {
  if (svc_.length() != 0 || callers_svc_.length() != 0) [[unlikely]]
    callers_svc_ = svc_;
}

void ORBRequest::restore_callers_contexts() { svc_ = callers_svc_; }

ObjectAdapter::~ObjectAdapter() = default;

Dispatcher* ObjectAdapter::dispatcher_for(ORBInvokeRec*) { return nullptr; }

ORB::CurrentInvocation::CurrentInvocation(ORB_ptr, ORBInvokeRec* rec)
    : rec_(rec), outer_(std::exchange(innermost_invocation, this)) {}

ORB::CurrentInvocation::~CurrentInvocation() { innermost_invocation = outer_; }

ORBInvokeRec* ORB::get_current_invoke_rec() {
  return innermost_invocation != nullptr ? innermost_invocation->rec_ : nullptr;
}

void ORB::Impl::change_adapters(const std::function<void(AdapterList&)>& change) {
  ZORVMT::AutoLock lock(adapters_lock);
  auto list = std::make_unique<AdapterList>(adapters_snapshot());
  change(*list);
  adapters.store(list.get(), std::memory_order_release);
  adapter_lists.push_back(std::move(list));
  routes.fetch_add(1, std::memory_order_release);
}

// ---- Message ids and the table ----

namespace {

// The block of ids the thread hands out from. Plain data, constant-initialised.
struct IdBlock {
  std::uint64_t orb;  // the serial of the ORB whose block this is
  ULong next;
  ULong end;
};
constinit thread_local IdBlock thread_ids{0, 0, 0};

}  // namespace

ULong ORB::new_msgid() {
  IdBlock& ids = thread_ids;
  if (ids.orb == impl_->serial && ids.next != ids.end && ids.next != 0 &&
      !impl_->ids_wrapped.load(std::memory_order_relaxed)) [[likely]] {
    return ids.next++;
  }
  return new_msgid_slowly();
}

ULong ORB::new_msgid_slowly() {
  IdBlock& ids = thread_ids;
  for (;;) {
    if (ids.orb != impl_->serial || ids.next == ids.end) {
      const ULong block = impl_->next_block.fetch_add(1, std::memory_order_relaxed);
      ids = {impl_->serial, block * Impl::id_block, (block + 1) * Impl::id_block};
      if (block == 0) ids.next = 2;
    }
    const ULong id = ids.next++;
    if (id == 0) {
      // 0 means "no record" to the adapters; after the first wrap an id may still be pending.
      impl_->ids_wrapped.store(true, std::memory_order_relaxed);
      continue;
    }
    if (!impl_->ids_wrapped.load(std::memory_order_relaxed)) return id;
    Impl::Shard& shard = impl_->shard(id);
    ZORVMT::AutoLock lock(shard.lock);
    if (shard.records.find(id) == nullptr) return id;
    if (ZORV::Logger::IsLogged(ZORV::Logger::Warning)) {
      ZORVMT::AutoDebugLock debug;
      ZORV::Logger::Stream(ZORV::Logger::Warning) << "Oops: msgid colision" << std::endl;
    }
  }
}

ORBInvokeRec* ORB::new_orbid(ULong id) { return new ORBInvokeRec(id == 0 ? new_msgid() : id); }

void ORB::Impl::add_invoke(ORBInvokeRec* rec) {
  log_orb("ORB::add_invoke (MsgId=", rec->id());
  Shard& shard = this->shard(rec->id());
  ORBInvokeRec* replaced;
  {
    ZORVMT::AutoLock lock(shard.lock);
    replaced = shard.records.put(rec);
    if (replaced == rec) return;
    ORBInvokeRec::_duplicate(rec);
  }
  // A record of the same id that was still in, whose reference goes back outside the lock: freeing the record frees
  // its request, which may call into the ORB.
  if (replaced != nullptr) [[unlikely]]
    ORBInvokeRec::_release(replaced);
}

void ORB::Impl::del_invoke(ORBInvokeRec* rec) {
  log_orb("ORB::del_invoke (MsgId=", rec->id());
  Shard& shard = this->shard(rec->id());
  bool found;
  {
    ZORVMT::AutoLock lock(shard.lock);
    found = shard.records.remove(rec);
  }
  if (found) ORBInvokeRec::_release(rec);
}

bool ORB::Impl::started(ORBInvokeRec* rec) {
  if (rec->active()) return true;
  del_invoke(rec);
  return false;
}

ORBInvokeRec* ORB::get_orbid(ULong id) {
  log_orb("ORB::get_invoke (MsgId=", id);
  Impl::Shard& shard = impl_->shard(id);
  ZORVMT::AutoLock lock(shard.lock);
  return ORBInvokeRec::_duplicate(shard.records.find(id));
}

// ---- Adapters ----

void ORB::register_oa(ObjectAdapter* oa) {
  impl_->change_adapters([oa](Impl::AdapterList& list) { list.push_back(oa); });
}

void ORB::unregister_oa(ObjectAdapter* oa) {
  impl_->change_adapters([oa](Impl::AdapterList& list) { std::erase(list, oa); });
}

namespace {

// TRUE when a profile of ior that can be reached names an address of own's. Both lists are in the profiles' order.
[[gnu::noinline]] Boolean shares_an_address(const IOR& ior, const IOR& own) {
  ULong p = 0;
  ULong q = 0;
  const IORProfile* mine = ior.get_profile(p);
  const IORProfile* ours = own.get_profile(q);
  while (mine != nullptr && ours != nullptr) {
    if (mine->reachable() && ours->reachable() && mine->addr() != nullptr && ours->addr() != nullptr &&
        *mine->addr() == *ours->addr()) {
      return TRUE;
    }
    // Both lists are walked in order: a profile that cannot be reached, or the lesser of the two, steps on.
    if (!mine->reachable() || (ours->reachable() && mine->compare(*ours) < 0)) {
      mine = ior.get_profile(++p);
    } else {
      ours = own.get_profile(++q);
    }
  }
  return FALSE;
}

}  // namespace

Boolean ORB::is_local(Object_ptr obj) {
  IOR* ior = obj->_ior();
  if (ior == nullptr) return TRUE;
  IOR* own = ior_template_.get();
  const IORProfile* mine = ior->get_profile(0);
  const IORProfile* ours = own ? own->get_profile(0) : nullptr;
  if (mine == nullptr) return TRUE;
  if (ours == nullptr) return FALSE;
  // The key-only profile of the GIOP layer names an object of this process.
  if (mine->id() == 10000) return TRUE;
  return shares_an_address(*ior, *own);
}

void ORB::routes_changed() { impl_->routes.fetch_add(1, std::memory_order_release); }

// The choice of a remote object's adapter rests on the reference's own IOR, its forward, the IOR template and the
// answers of the adapters that are not local, which change only with these or are announced (routes_changed).
// Each of their counts only grows and is read before the choice is made, so that their sum names the state the
// choice was made in: the reference remembers the adapter under it, and a later sum that differs forgets it. A local
// adapter's answer changes with its servants, and is asked every time.
ObjectAdapter* ORB::get_oa(Object_ptr obj) {
  if (CORBA::is_nil(obj)) return nullptr;
  const IOR* const ior = obj->_ior();
  const std::uint64_t stamp = impl_->routes.load(std::memory_order_acquire) + ior_template_->changes() +
                              (ior != nullptr ? ior->changes() : 0) + obj->_redirects();
  if (ObjectAdapter* remembered = obj->_remembered_adapter(impl_->serial, stamp)) return remembered;
  const Boolean local = is_local(obj);
  for (ObjectAdapter* oa : impl_->adapters_snapshot()) {
    if (oa->is_local() == local && oa->has_object(obj)) {
      if (!local) obj->_remember_adapter(oa, impl_->serial, stamp);
      return oa;
    }
  }
  return nullptr;
}

// ---- Invocations ----

namespace {

// The ORB answers "_non_existent" itself for an object no adapter holds.
void builtin_non_existent(ORB_ptr orb, ORBInvokeRec* rec, ORBRequest* req) {
  Any result;
  result <<= Any::from_boolean(TRUE);
  NVList_var args = new NVList;
  if (req->set_out_args(&result, args.in())) {
    orb->answer_invoke(rec, InvokeSucceeded, Object::_nil(), req, 0);
    return;
  }
  MARSHAL marshal(0, COMPLETED_YES);
  req->set_out_args(&marshal);
  orb->answer_invoke(rec, InvokeSystemException, Object::_nil(), req, 0);
}

// The answer to a request for an object no adapter holds.
[[gnu::cold, gnu::noinline]] void answer_unheld(ORB_ptr orb, ORBInvokeRec* rec, ORBRequest* req) {
  if (std::strcmp(req->op_name(), "_non_existent") == 0) {
    builtin_non_existent(orb, rec, req);
    return;
  }
  OBJECT_NOT_EXIST none;
  req->set_out_args(&none);
  orb->answer_invoke(rec, InvokeSystemException, Object::_nil(), req, 0);
}

}  // namespace

ORBInvokeRec* ORB::invoke_async(Object_ptr obj, ORBRequest* req, Principal_ptr pr, Boolean response_expected,
                                ORBCallback* cb, ORBInvokeRec* rec) {
  ZORV::lend_interceptor_lock();
  ObjectAdapter* oa = get_oa(obj);
  // The ORB's own reference while it works on the record; the caller's is what it answers with.
  ORBInvokeRec* own = rec != nullptr ? ORBInvokeRec::_duplicate(rec) : new_orbid(0);
  ORBInvokeRec* answer = !response_expected ? nullptr : rec != nullptr ? rec : ORBInvokeRec::_duplicate(own);
  const RecordHold hold(own, RecordHold::Adopt{});

  try {
    own->init_invoke(this, obj, req, pr, response_expected, cb, oa);
  } catch (...) {
    // The first server interception point raised; the record is answered already.
    return answer;
  }
  if (response_expected) impl_->add_invoke(own);
  if (!impl_->started(own)) return answer;

  if (oa == nullptr) {
    answer_unheld(this, own, req);
    if (!response_expected) return rec != nullptr ? rec : ORBInvokeRec::_duplicate(own);
    return answer;
  }
  // An adapter that raises has not answered; the caller gets the exception as the outcome.
  try {
    CurrentInvocation current(this, own);
    oa->invoke(own, obj, req, pr, response_expected);
  } catch (const SystemException& ex) {
    req->set_out_args(const_cast<SystemException*>(&ex));
    answer_invoke(own, InvokeSystemException, Object::_nil(), req, 0);
  } catch (...) {
    UNKNOWN unknown(OMGVMCID | 1, COMPLETED_MAYBE);
    req->set_out_args(&unknown);
    answer_invoke(own, InvokeSystemException, Object::_nil(), req, 0);
  }
  return answer;
}

ORBInvokeRec* ORB::locate_async(Object_ptr obj, ORBCallback* cb, ORBInvokeRec* rec) {
  ZORV::lend_interceptor_lock();
  ObjectAdapter* oa = get_oa(obj);
  ORBInvokeRec* own = rec != nullptr ? rec : new_orbid(0);
  RecordHold hold(own);
  own->init_locate(this, obj, cb, oa);
  impl_->add_invoke(own);
  if (!impl_->started(own)) return own;
  if (oa != nullptr) {
    oa->locate(own, obj);
  } else {
    answer_locate(own, LocateUnknownObject, Object::_nil(), 0);
  }
  return own;
}

ORBInvokeRec* ORB::bind_async(const char* repoid, const ObjectTag& tag, Address* addr, ORBCallback* cb,
                              ORBInvokeRec* rec) {
  ZORV::lend_interceptor_lock();
  ORBInvokeRec* own = rec != nullptr ? rec : new_orbid(0);
  RecordHold hold(own);
  own->init_bind(this, repoid, tag, addr, cb, nullptr);
  impl_->add_invoke(own);
  if (!impl_->started(own)) return own;
  for (ObjectAdapter* oa : impl_->adapters_snapshot()) {
    own->oa(oa);
    if (oa->bind(own, repoid, own->tag(), addr)) return own;
  }
  own->oa(nullptr);
  answer_bind(own, LocateUnknownObject, Object::_nil());
  return own;
}

// ---- Answers ----

void ORB::answer_bind(ORBInvokeRec* rec, LocateStatus status, Object_ptr target) {
  if (rec == nullptr) return;
  RecordHold hold(rec);
  if (rec->set_answer_bind(status, target)) rec->finish_answer(ORBCallback::EventBind);
}

void ORB::answer_locate(ORBInvokeRec* rec, LocateStatus status, Object_ptr target, Short ad) {
  if (rec == nullptr) return;
  RecordHold hold(rec);
  if (rec->set_answer_locate(status, target, ad)) rec->finish_answer(ORBCallback::EventLocate);
}

// ---- Collection ----

namespace {

// The outcome of a record cancelled before its answer came.
[[gnu::cold, gnu::noinline]] InvokeStatus lost_answer(ORBRequest* req) {
  COMM_FAILURE failure(0, COMPLETED_MAYBE);
  if (req != nullptr) req->set_out_args(&failure);
  return InvokeSystemException;
}

}  // namespace

InvokeStatus ORB::get_invoke_reply(ORBInvokeRec* rec, ObjOut<Object> target, ORBRequest*& req, Short& ad) {
  ZORV_ASSERT(rec != nullptr);
  InvokeStatus status = InvokeSystemException;
  Object_ptr forward = Object::_nil();
  ad = 0;
  req = rec->request();
  if (!rec->get_answer_invoke(status, forward, req, ad)) [[unlikely]] {
    // Cancelled before any answer: the connection, or the caller, gave up on it.
    ZORV_ASSERT(!rec->active());
    status = lost_answer(req);
  }
  target = Object::_duplicate(forward);
  impl_->del_invoke(rec);
  rec->drop_request();
  ORBInvokeRec::_release(rec);
  return status;
}

LocateStatus ORB::get_locate_reply(ORBInvokeRec* rec, ObjOut<Object> target, Short& ad) {
  ZORV_ASSERT(rec != nullptr);
  LocateStatus status = LocateUnknownObject;
  Object_ptr found = Object::_nil();
  ad = 0;
  if (!rec->get_answer_locate(status, found, ad)) status = LocateUnknownObject;
  target = Object::_duplicate(found);
  impl_->del_invoke(rec);
  ORBInvokeRec::_release(rec);
  return status;
}

LocateStatus ORB::get_bind_reply(ORBInvokeRec* rec, ObjOut<Object> target) {
  ZORV_ASSERT(rec != nullptr);
  LocateStatus status = LocateUnknownObject;
  Object_ptr found = Object::_nil();
  if (!rec->get_answer_bind(status, found)) status = LocateUnknownObject;
  target = Object::_duplicate(found);
  impl_->del_invoke(rec);
  ORBInvokeRec::_release(rec);
  return status;
}

// ---- Cancellation and re-sending ----

void ORB::cancel(ORBInvokeRec* rec) {
  if (rec == nullptr) return;
  RecordHold hold(rec);
  // Cancelled before it leaves the table: a request that is starting meanwhile either sees it cancelled once it is
  // in the table, or is in the table before it is taken out.
  const Boolean cancelled = rec->cancel();
  impl_->del_invoke(rec);
  if (!cancelled) return;
  if (ObjectAdapter* oa = rec->oa()) oa->cancel(rec);
}

void ORB::cancel(ULong id) {
  if (ORBInvokeRec* rec = get_orbid(id)) {
    cancel(rec);
    ORBInvokeRec::_release(rec);
  }
}

void ORB::redo_request(ORBInvokeRec* rec) {
  if (rec != nullptr && rec->active() && !rec->completed()) {
    RecordHold hold(rec);
    rec->redo();
    return;
  }
  if (ZORV::Logger::IsLogged(ZORV::Logger::Info)) {
    ZORVMT::AutoDebugLock lock;
    ZORV::Logger::Stream(ZORV::Logger::Info)
        << "Info: no such request " << static_cast<void*>(rec) << " in redo_request" << std::endl;
  }
}

}  // namespace CORBA

namespace ZORV {

namespace {
thread_local bool reading_a_connection = false;
}  // namespace

void ReaderThread::mark(bool reader) { reading_a_connection = reader; }

bool ReaderThread::is_current() { return reading_a_connection; }

}  // namespace ZORV
