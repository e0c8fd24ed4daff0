// An object adapter for tests, and the ORB the tests of requests run on.
//
// The adapter serves the references it makes (each an IIOP profile with a key of its own, so the ORB takes them for
// remote objects and asks the adapters that serve those) and hands every invocation to the behaviour given for the
// object: in the invoking thread, or kept for the test to answer later from any thread. It records the id of every
// record it is handed and every cancel it hears of.
//
// Any thread may use the adapter; behaviours run without its lock held.
#pragma once

#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include "core/orb_impl.h"
#include "support/idle_adapter.h"
#include "thread/mt_manager.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The process ORB, made once, with the threaded client model and no adapter of its own, so that only the tests'
// adapters serve references. It is made directly rather than by CORBA::ORB_init, which would add the IIOP proxy and
// server.
inline CORBA::ORB_ptr test_orb() {
  static CORBA::ORB_ptr orb = [] {
    int argc = 0;
    auto* made = new CORBA::ORB(argc, nullptr, "");
    made->dispatcher_factory(new ZORV::SelectDispatcherFactory);
    made->dispatcher(made->create_dispatcher());
    made->set_main_thread_id(ZORVMT::Thread::self());
    ZORV::MTManager::client_concurrency_model(ZORV::MTManager::ClientThreaded);
    ZORV::ProcessOrb::set(CORBA::ORB::_duplicate(made));
    return made;
  }();
  return orb;
}

class TestAdapter : public IdleAdapter {
 public:
  // One invocation as the adapter was handed it. The record is the adapter's own reference while the call is kept.
  struct Call {
    CORBA::ORBInvokeRec* rec = nullptr;
    CORBA::Object_ptr obj = nullptr;
    CORBA::ORBRequest* req = nullptr;
    CORBA::Boolean response_expected = TRUE;
  };
  using Behaviour = std::function<void(TestAdapter& oa, const Call& call)>;

  explicit TestAdapter(CORBA::ORB_ptr orb = test_orb()) : orb_(CORBA::ORB::_duplicate(orb)), number_(made()++) {
    prefix_ = "test-adapter-" + std::to_string(number_) + "/";
    orb_->register_oa(this);
  }
  ~TestAdapter() override {
    orb_->unregister_oa(this);
    for (Call& call : take_kept()) CORBA::ORBInvokeRec::_release(call.rec);
  }
  TestAdapter(const TestAdapter&) = delete;
  TestAdapter& operator=(const TestAdapter&) = delete;

  CORBA::ORB_ptr orb() const { return orb_.in(); }
  // Whether this is the process's first adapter, so that its calls were the ORB's first.
  bool first_in_process() const { return number_ == 0; }

  // A new reference to an object of this adapter that behaves as told.
  CORBA::Object_ptr make_object(const std::string& name, Behaviour behaviour, const char* repoid = "IDL:Test:1.0") {
    const std::string key = prefix_ + name;
    {
      std::lock_guard lock(mutex_);
      objects_[key] = std::move(behaviour);
    }
    auto* profile = new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                          static_cast<CORBA::ULong>(key.size()), ZORV::InetAddress("127.0.0.1", 9));
    return new CORBA::Object(new CORBA::IOR(repoid, {profile}));
  }

  // ---- Answers a behaviour or a test gives ----

  void answer(const Call& call, CORBA::InvokeStatus status, CORBA::Object_ptr target = nullptr, CORBA::Short ad = 0) {
    orb_->answer_invoke(call.rec, status, target, call.req, ad);
  }
  // The call ends with ex, as a system or a user exception.
  void fail(const Call& call, const CORBA::Exception& ex) {
    call.req->set_out_args(const_cast<CORBA::Exception*>(&ex));
    const bool system = CORBA::SystemException::_downcast(&ex) != nullptr;
    answer(call, system ? CORBA::InvokeSystemException : CORBA::InvokeUserException);
  }
  void forward(const Call& call, CORBA::Object_ptr target) { answer(call, CORBA::InvokeForwarded, target); }
  // Behaviours that end every call alike.
  static Behaviour succeeding() {
    return [](TestAdapter& oa, const Call& call) { oa.answer(call, CORBA::InvokeSucceeded); };
  }
  static Behaviour failing(const CORBA::Exception& ex) {
    std::shared_ptr<const CORBA::Exception> held(ex._clone());
    return [held](TestAdapter& oa, const Call& call) { oa.fail(call, *held); };
  }
  static Behaviour forwarding(CORBA::Object_ptr target) {
    CORBA::Object_var held = CORBA::Object::_duplicate(target);
    return [held](TestAdapter& oa, const Call& call) { oa.forward(call, held.in()); };
  }
  // Leaves every call unanswered, for the test to take with take_kept.
  static Behaviour keeping() {
    return [](TestAdapter& oa, const Call& call) {
      Call kept = call;
      kept.rec = CORBA::ORBInvokeRec::_duplicate(call.rec);
      std::lock_guard lock(oa.mutex_);
      oa.kept_.push_back(kept);
    };
  }

  // The kept calls, with the adapter's references to their records, which the caller now gives back.
  std::vector<Call> take_kept() {
    std::lock_guard lock(mutex_);
    return std::exchange(kept_, {});
  }
  size_t kept_count() {
    std::lock_guard lock(mutex_);
    return kept_.size();
  }
  // The ids of the records handed to invoke, in order.
  std::vector<CORBA::ULong> ids() {
    std::lock_guard lock(mutex_);
    return ids_;
  }
  size_t cancels() {
    std::lock_guard lock(mutex_);
    return cancels_;
  }

  // ---- What the ORB asks ----

  const char* get_oaid() const override { return "zorv-test-adapter"; }
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override {
    std::lock_guard lock(mutex_);
    return objects_.count(key_of(obj)) != 0;
  }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req, CORBA::Principal_ptr,
                        CORBA::Boolean response_expected) override {
    Behaviour behaviour;
    {
      std::lock_guard lock(mutex_);
      ids_.push_back(rec->id());
      behaviour = objects_.at(key_of(obj));
    }
    behaviour(*this, Call{rec, obj, req, response_expected});
    return TRUE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr) override {
    orb_->answer_locate(rec, CORBA::LocateObjectHere, nullptr, 0);
    return TRUE;
  }
  void cancel(CORBA::ORBInvokeRec* rec) override {
    CORBA::ORBInvokeRec* dropped = nullptr;
    {
      std::lock_guard lock(mutex_);
      ++cancels_;
      for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->rec == rec) {
          dropped = it->rec;
          kept_.erase(it);
          break;
        }
      }
    }
    CORBA::ORBInvokeRec::_release(dropped);
  }
  void shutdown(CORBA::Boolean) override { orb_->answer_shutdown(this); }
  // A server request made over a call of this adapter reports its outcome here.
  void answer_invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr, CORBA::ORBRequest* req,
                     CORBA::InvokeStatus status) override {
    orb_->answer_invoke(rec, status, nullptr, req, 0);
  }

 private:
  // The key of the profile the reference talks to now.
  static std::string key_of(CORBA::Object_ptr obj) {
    std::shared_ptr<CORBA::IOR> ior = obj->_ior_fwd();
    CORBA::IORProfile* profile = ior ? ior->profile(0 /* TAG_INTERNET_IOP */) : nullptr;
    if (profile == nullptr) return {};
    CORBA::ULong length = 0;
    const CORBA::Octet* key = profile->objectkey(length);
    return std::string(reinterpret_cast<const char*>(key), length);
  }

  static std::atomic<int>& made() {
    static std::atomic<int> count{0};
    return count;
  }

  CORBA::ORB_var orb_;
  int number_;
  std::string prefix_;
  std::mutex mutex_;  // guards the fields below
  std::map<std::string, Behaviour> objects_;
  std::vector<Call> kept_;
  std::vector<CORBA::ULong> ids_;
  size_t cancels_ = 0;
};
