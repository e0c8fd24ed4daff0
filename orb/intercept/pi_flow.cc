#include "intercept/pi_flow.h"

#include <zorv/base/immortal.h>
#include <zorv/core/interception.h>
#include <zorv/thread/lock.h>

#include <exception>
#include <utility>

#include "intercept/pi_current.h"
#include "intercept/pi_state.h"
#include "intercept/request_info.h"

namespace ZORV {

namespace {

using namespace PortableInterceptor;

// Serialises one side's interceptors. While an interceptor runs, a request of its own lends the side out: a nested
// point in the same thread (a collocated call, or the request's own client points) runs without any side, and the
// ORB lends the side before the request goes out or waits for its answer, whatever points it passes. The loan ends
// when control comes back to the interceptor loop that holds the side, however the interceptor returned.
class SideLock {
 public:
  class Scope {
   public:
    explicit Scope(SideLock& side) : side_(side) {
      if (depth() > 0) {
        lend();
        nested_ = true;
      } else {
        side_.mutex_.lock();
        held() = &side_;
      }
      ++depth();
    }
    ~Scope() {
      --depth();
      if (nested_) return;
      retake();
      held() = nullptr;
      side_.mutex_.unlock();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SideLock& side_;
    bool nested_ = false;
  };

  // Around one interceptor's call: the call of the point that holds the side takes back a side lent while the
  // interceptor ran. A nested point's calls leave the loan alone: the request they belong to is still under way.
  class Call {
   public:
    Call() : outermost_(depth() == 1) {}
    ~Call() {
      if (outermost_) retake();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    const bool outermost_;
  };

  // Gives back the side the calling thread holds for the interceptor that runs, until that interceptor returns.
  static void lend() {
    if (depth() == 0 || lent() != nullptr || held() == nullptr) return;
    lent() = held();
    lent()->mutex_.unlock();
  }

 private:
  static void retake() {
    if (SideLock* side = std::exchange(lent(), nullptr)) side->mutex_.lock();
  }
  static int& depth() {
    thread_local int d = 0;
    return d;
  }
  static SideLock*& held() {
    thread_local SideLock* h = nullptr;
    return h;
  }
  static SideLock*& lent() {
    thread_local SideLock* l = nullptr;
    return l;
  }

  ZORVMT::Mutex mutex_;  // held while one point of the side runs its interceptors
};

SideLock& client_side() {
  static Immortal<SideLock> side;
  return *side;
}

SideLock& server_side() {
  static Immortal<SideLock> side;
  return *side;
}

enum class Kind { starting, intermediate, ending };

// Runs one point. Starting: from the last interceptor to the first, each that returns is owed the ending point.
// Intermediate: over the flow, first to last. Ending: over the flow, first to last, which then closes.
template <class I, class Info, class Impl>
void run(Impl* info, ActiveList<I> active, void (I::*op)(Info*), Kind kind) {
  if (kind == Kind::starting) {
    info->flow.clear();
    info->flow_open = true;
    if (!active) return;
    for (auto it = active->rbegin(); it != active->rend(); ++it) {
      ObjVar<I> interceptor = I::_duplicate(it->in());
      {
        SideLock::Call call;
        ((*interceptor).*op)(info);
      }
      info->flow.insert(info->flow.begin(), std::move(interceptor));
    }
    return;
  }
  if (!info->flow_open) return;
  if (kind == Kind::intermediate) {
    for (auto& interceptor : info->flow) {
      SideLock::Call call;
      ((*interceptor).*op)(info);
    }
    return;
  }
  while (!info->flow.empty()) {
    ObjVar<I> interceptor = std::move(info->flow.front());
    info->flow.erase(info->flow.begin());
    SideLock::Call call;
    ((*interceptor).*op)(info);
  }
  info->flow_open = false;
}

// What the points of the two sides differ in: their interceptors and lock, the points that tell of an exception
// and of a forward, whether the request's information must be told that it owns the exception it is given, and what
// becomes of a forward: the client's request follows the reference it answers, the server's ORB takes it raised.
struct ClientSide {
  using Interceptor = ClientRequestInterceptor;
  using Info = ZORV::ClientRequestInfo;
  using Op = void (Interceptor::*)(PortableInterceptor::ClientRequestInfo*);
  static SideLock& lock() { return client_side(); }
  static auto interceptors() { return pi_state().client(); }
  static constexpr Point exception_point = Point::receive_exception;
  static constexpr Op exception_op = &Interceptor::receive_exception;
  static constexpr Point other_point = Point::receive_other;
  static constexpr Op other_op = &Interceptor::receive_other;
  static void own_exception(Info*) {}
  static void forward_reply(Info*) {}
  static CORBA::Object_ptr follow(Info*, CORBA::Object_ptr to) { return CORBA::Object::_duplicate(to); }
};

struct ServerSide {
  using Interceptor = ServerRequestInterceptor;
  using Info = ZORV::ServerRequestInfo;
  using Op = void (Interceptor::*)(PortableInterceptor::ServerRequestInfo*);
  static SideLock& lock() { return server_side(); }
  static auto interceptors() { return pi_state().server(); }
  static constexpr Point exception_point = Point::send_exception;
  static constexpr Op exception_op = &Interceptor::send_exception;
  static constexpr Point other_point = Point::send_other;
  static constexpr Op other_op = &Interceptor::send_other;
  static void own_exception(Info* info) { info->own_exception(true); }
  // A forward's reply carries only what send_other adds, not the contexts its request came with.
  static void forward_reply(Info* info) { info->forget_reply_contexts(); }
  [[noreturn]] static CORBA::Object_ptr follow(Info* info, CORBA::Object_ptr) {
    info->exception()->_throwit();
    std::terminate();  // _throwit always throws
  }
};

template <class Side>
class Flow {
 public:
  using Info = typename Side::Info;
  using Interceptor = typename Side::Interceptor;

  // Runs one point under the side's lock. forward_allowed: the point may forward the request; elsewhere a
  // ForwardRequest is refused as a system exception. Answers the forward the request follows, or nil.
  static CORBA::Object_ptr point(Info* info, Point p, typename Side::Op op, Kind kind, bool forward_allowed) {
    SideLock::Scope side(Side::lock());
    info->point(p);
    struct EndLoan {
      Info* info;
      ~EndLoan() { info->end_loan(); }
    } end_loan{info};
    const CORBA::completion_status refused_completion =
        kind == Kind::ending ? CORBA::COMPLETED_YES : CORBA::COMPLETED_NO;
    return guarded(info, forward_allowed, refused_completion,
                   [&] { run<Interceptor>(info, Side::interceptors(), op, kind); });
  }

 private:
  // Runs interceptors; what one raises is the request's outcome, and the rest of the flow gets the point that tells
  // of it. The last exception raised leaves; the last forward raised is followed.
  template <class Run>
  static CORBA::Object_ptr guarded(Info* info, bool forward_allowed, CORBA::completion_status refused_completion,
                                   Run&& interceptors) {
    try {
      interceptors();
      return CORBA::Object::_nil();
    } catch (const CORBA::SystemException& ex) {
      return failed(info, ex._clone(), SYSTEM_EXCEPTION);
    } catch (const ForwardRequest& ex) {
      // An operation's caller gets UNKNOWN for a user exception the operation does not declare (CORBA 3.0 4.12.3).
      if (!forward_allowed)
        return failed(info, new CORBA::UNKNOWN(CORBA::OMGVMCID | 1, refused_completion), SYSTEM_EXCEPTION);
      return forwarded(info, ex);
    } catch (const CORBA::UserException& ex) {
      return failed(info, ex._clone(), USER_EXCEPTION);
    } catch (...) {
      return failed(info, new CORBA::UNKNOWN(0, CORBA::COMPLETED_NO), SYSTEM_EXCEPTION);
    }
  }

  static CORBA::Object_ptr failed(Info* info, CORBA::Exception* ex, CORBA::Short status) {
    Side::own_exception(info);
    info->exception(ex);
    info->set_reply_status(status);
    info->point(Side::exception_point);
    CORBA::Object_var later = guarded(info, true, CORBA::COMPLETED_NO,
                                      [&] { run<Interceptor>(info, nullptr, Side::exception_op, Kind::ending); });
    if (!CORBA::is_nil(later.in())) return later._retn();
    info->exception()->_throwit();
    std::terminate();  // _throwit always throws
  }

  static CORBA::Object_ptr forwarded(Info* info, const ForwardRequest& ex) {
    Side::own_exception(info);
    Side::forward_reply(info);
    info->exception(ex._clone());
    info->set_effective_target(ex.forward.in());
    info->set_reply_status(LOCATION_FORWARD);
    info->point(Side::other_point);
    CORBA::Object_var to = CORBA::Object::_duplicate(ex.forward.in());
    CORBA::Object_var later = guarded(info, true, CORBA::COMPLETED_NO,
                                      [&] { run<Interceptor>(info, nullptr, Side::other_op, Kind::ending); });
    if (!CORBA::is_nil(later.in())) return later._retn();
    return Side::follow(info, to.in());
  }
};

// ---- The client side ----

class ClientPoints final : public ClientInterception {
 public:
  ClientRequestInfo* create(CORBA::Object_ptr target, const char* operation, CORBA::NVList_ptr args,
                            CORBA::ExceptionList_ptr exceptions, CORBA::ContextList_ptr contexts,
                            CORBA::Context_ptr ctx, CORBA::NamedValue_ptr result,
                            CORBA::Boolean response_expected) override {
    if (!pi_state().client()) return nullptr;
    return new ClientRequestInfo(target, operation, args, exceptions, contexts, ctx, result, response_expected);
  }

  void release(ClientRequestInfo* info) override {
    // Never null here; saying so spares the upcast its test for null.
    if (info != nullptr) CORBA::release(static_cast<CORBA::LocalObject*>(info));
  }

  CORBA::Object_ptr send_request(ClientRequestInfo* info, CORBA::ULong request_id, CORBA::NVList_ptr args,
                                 const std::vector<CORBA::StaticAny*>* static_args, CORBA::ContextList_ptr contexts,
                                 CORBA::Context_ptr ctx, IOP::ServiceContextList* service_contexts,
                                 CORBA::Boolean response_expected) override {
    info->request_id(request_id);
    info->response_expected(response_expected);
    info->sync_scope(response_expected ? Messaging::SYNC_WITH_TARGET : Messaging::SYNC_WITH_TRANSPORT);
    info->lend_arguments(args, static_args, false);
    info->set_contexts(contexts);
    info->set_operation_context(ctx);
    info->request_contexts(service_contexts);
    info->slot_values() = Current_impl::slots();
    CORBA::Object_var forward =
        point(info, Point::send_request, &ClientRequestInterceptor::send_request, Kind::starting, true);
    info->keep_sent_contexts();
    return forward._retn();
  }

  CORBA::Object_ptr send_poll(ClientRequestInfo* info, CORBA::ULong request_id) override {
    info->request_id(request_id);
    info->sync_scope(Messaging::SYNC_NONE);
    info->slot_values() = Current_impl::slots();
    return point(info, Point::send_poll, &ClientRequestInterceptor::send_poll, Kind::starting, false);
  }

  CORBA::Object_ptr receive_reply(ClientRequestInfo* info, const CORBA::Any& result, CORBA::NVList_ptr args,
                                  const std::vector<CORBA::StaticAny*>* static_args,
                                  const IOP::ServiceContextList* reply_contexts, CORBA::Boolean has_result) override {
    info->set_reply_status(SUCCESSFUL);
    info->reply_contexts(reply_contexts);
    info->lend_arguments(args, static_args, true);
    if (has_result) info->set_result(result);
    return point(info, Point::receive_reply, &ClientRequestInterceptor::receive_reply, Kind::ending, false);
  }

  CORBA::Object_ptr receive_exception(ClientRequestInfo* info, CORBA::Short reply_status, const CORBA::Exception* ex,
                                      const IOP::ServiceContextList* reply_contexts) override {
    info->set_reply_status(reply_status);
    info->exception(ex != nullptr ? ex->_clone() : nullptr);
    info->reply_contexts(reply_contexts);
    return point(info, Point::receive_exception, &ClientRequestInterceptor::receive_exception, Kind::ending, true);
  }

  CORBA::Object_ptr receive_other(ClientRequestInfo* info, CORBA::Short reply_status, CORBA::Object_ptr forward,
                                  const IOP::ServiceContextList* reply_contexts) override {
    if (reply_status >= 0) {
      info->set_reply_status(reply_status);
      info->reply_contexts(reply_contexts);
      if (reply_status == LOCATION_FORWARD && !CORBA::is_nil(forward)) info->set_effective_target(forward);
    }
    return point(info, Point::receive_other, &ClientRequestInterceptor::receive_other, Kind::ending, true);
  }

  const CORBA::Exception* exception(ClientRequestInfo* info) override { return info->exception(); }

 private:
  // Answers the forward the request follows, or nil.
  static CORBA::Object_ptr point(ClientRequestInfo* info, Point p,
                                 void (ClientRequestInterceptor::*op)(PortableInterceptor::ClientRequestInfo*),
                                 Kind kind, bool forward_allowed) {
    return Flow<ClientSide>::point(info, p, op, kind, forward_allowed);
  }
};

// ---- The server side ----

class ServerPoints final : public ServerInterception {
 public:
  ServerRequestInfo* create(CORBA::Object_ptr target, const char* operation, CORBA::ULong request_id,
                            CORBA::Boolean response_expected, IOP::ServiceContextList* service_contexts) override {
    if (!pi_state().server()) return nullptr;
    return new ServerRequestInfo(target, operation, request_id, response_expected, service_contexts);
  }

  void release(ServerRequestInfo* info) override {
    // Never null here; saying so spares the upcast its test for null.
    if (info != nullptr) CORBA::release(static_cast<CORBA::LocalObject*>(info));
  }

  void receive_request_service_contexts(ServerRequestInfo* info, IOP::ServiceContextList* service_contexts,
                                        CORBA::ObjectAdapter* oa) override {
    info->reply_contexts(service_contexts);
    info->adapter(oa);
    info->slot_values().length(0);
    info->slot_values().length(pi_state().max_slot_id.load());
    point(info, Point::receive_request_service_contexts, &ServerRequestInterceptor::receive_request_service_contexts,
          Kind::starting);
  }

  void receive_request(ServerRequestInfo* info, CORBA::NVList_ptr args,
                       const std::vector<CORBA::StaticAny*>* static_args, CORBA::Context_ptr ctx,
                       CORBA::ObjectAdapter* oa, CORBA::Object_ptr target) override {
    info->lend_arguments(args, static_args, false);
    info->set_operation_context(ctx);
    info->adapter(oa);
    if (!CORBA::is_nil(target)) info->set_effective_target(target);
    // The servant sees the values the service-context interceptors set; the thread's own come back at the end.
    CORBA::AnySeq& thread_slots = Current_impl::slots();
    if (!info->slots_in_thread) info->saved_thread_slots = thread_slots;
    thread_slots = info->slot_values();
    info->slots_in_thread = true;
    try {
      point(info, Point::receive_request, &ServerRequestInterceptor::receive_request, Kind::intermediate);
    } catch (...) {
      // The flow has ended inside the point, and no other ending point comes: in a collocated call the thread is
      // the caller's, which must not go on with the request's values.
      give_back_thread_slots(info);
      throw;
    }
  }

  void set_args(ServerRequestInfo* info, CORBA::NVList_ptr args, const std::vector<CORBA::StaticAny*>* static_args,
                CORBA::Boolean with_out_values) override {
    info->copy_arguments(args, static_args, with_out_values);
  }

  void set_result(ServerRequestInfo* info, const CORBA::Any& result) override { info->set_result(result); }

  void set_exception(ServerRequestInfo* info, const CORBA::Exception* ex) override {
    info->exception(ex != nullptr ? ex->_clone() : nullptr);
  }

  void send_reply(ServerRequestInfo* info) override {
    info->set_reply_status(SUCCESSFUL);
    ending(info, Point::send_reply, &ServerRequestInterceptor::send_reply, false);
  }

  void send_exception(ServerRequestInfo* info, CORBA::Short reply_status) override {
    info->set_reply_status(reply_status);
    ending(info, Point::send_exception, &ServerRequestInterceptor::send_exception, true);
  }

  void send_other(ServerRequestInfo* info, CORBA::Short reply_status, CORBA::Object_ptr forward) override {
    info->set_reply_status(reply_status);
    if (reply_status == LOCATION_FORWARD && !CORBA::is_nil(forward)) info->set_effective_target(forward);
    ending(info, Point::send_other, &ServerRequestInterceptor::send_other, true);
  }

  CORBA::Boolean own_exception(ServerRequestInfo* info) override { return info->own_exception(); }

  CORBA::Object_ptr forward_of(const CORBA::Exception& ex) override {
    const auto* forward = ForwardRequest::_downcast(&ex);
    return forward != nullptr ? forward->forward.in() : CORBA::Object::_nil();
  }

 private:
  using Op = void (ServerRequestInterceptor::*)(PortableInterceptor::ServerRequestInfo*);

  static void ending(ServerRequestInfo* info, Point p, Op op, bool forward_allowed) {
    // Only this request's values: a request that never reached receive_request keeps its own.
    if (info->slots_in_thread) info->slot_values() = Current_impl::slots();
    struct Restore {
      ServerRequestInfo* info;
      ~Restore() { give_back_thread_slots(info); }
    } restore{info};
    point(info, p, op, Kind::ending, forward_allowed);
  }

  // The thread's own values again, once the request's have left it.
  static void give_back_thread_slots(ServerRequestInfo* info) {
    if (!info->slots_in_thread) return;
    Current_impl::slots() = info->saved_thread_slots;
    info->slots_in_thread = false;
  }

  static void point(ServerRequestInfo* info, Point p, Op op, Kind kind, bool forward_allowed = true) {
    // The server's ORB takes a forward raised, and is never answered one.
    const CORBA::Object_var none = Flow<ServerSide>::point(info, p, op, kind, forward_allowed);
  }
};

}  // namespace

void install_interception(bool client, bool server) {
  static Immortal<ClientPoints> client_points;
  static Immortal<ServerPoints> server_points;
  install_client_interception(client ? client_points.get() : nullptr);
  install_server_interception(server ? server_points.get() : nullptr);
  install_interceptor_lock_lender(client || server ? &SideLock::lend : nullptr);
}

}  // namespace ZORV
