// Requests that threads share: one reference forwarded and sent back while others call through it, one TypeCode
// constant built by whichever call marshals it first, a completion callback told while its caller collects the reply
// and lets the request go, and a call that a client interceptor rejects after it was marshalled, while its callback
// is told of the answer in another thread.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/interceptor.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/test_adapter.h"

namespace {

using Call = TestAdapter::Call;

// union Choice switch (short) { case 1: long count; case 2: string text; };
CORBA::TypeCodeConst choice_tc(
    "010000001000000060000000010000001400000049444c3a546573742f43686f6963653a312e30000700000043686f696365000002000000f"
    "fffffff020000000100000006000000636f756e7400000003000000020000000500000074657874000000001200000000000000");

// Marshals the call's in values, as a connection that sends it would, and reads the TypeCode back.
bool marshals_choice(const Call& call) {
  ZORV::CDREncoder enc;
  if (!call.req->get_in_args(&enc)) return false;
  ZORV::CDRDecoder dec(enc.buffer(), FALSE);
  CORBA::TypeCode_var read = new CORBA::TypeCode;
  return read->decode(dec) && read->equal(choice_tc);
}

// Whether the calling thread's present call has met its one TRANSIENT yet.
thread_local bool met_transient = false;

TEST(SharedReferenceTest, ThreadsCallThroughOneReferenceThatIsForwardedAndSentBack) {
  TestAdapter oa;
  std::atomic<int> bad_marshal{0};
  // The target of the forward fails each call once with a TRANSIENT that did not complete, which sends that call
  // back to the reference's own target: the reference is forwarded and unforwarded while other threads use it.
  CORBA::Object_var moved = oa.make_object("moved", [&](TestAdapter& adapter, const Call& call) {
    if (!marshals_choice(call)) ++bad_marshal;
    if (!met_transient) {
      met_transient = true;
      adapter.fail(call, CORBA::TRANSIENT(0, CORBA::COMPLETED_NO));
    } else {
      adapter.answer(call, CORBA::InvokeSucceeded);
    }
  });
  CORBA::Object_var shared = oa.make_object("shared", [&](TestAdapter& adapter, const Call& call) {
    if (!marshals_choice(call)) ++bad_marshal;
    adapter.forward(call, moved.in());
  });

  constexpr int threads = 8;
  constexpr int calls = 100;
  std::atomic<int> succeeded{0}, transient{0}, other{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&] {
      for (int i = 0; i < calls; ++i) {
        met_transient = false;
        CORBA::TypeCode_ptr tc = choice_tc;
        CORBA::StaticAny arg(CORBA::_stc_TypeCode, &tc);
        CORBA::StaticRequest req(shared.in(), "describe");
        req.add_in_arg(&arg);
        req.invoke();
        CORBA::Exception* ex = req.exception();
        // Another thread may have sent the reference back before this call's TRANSIENT came: then it ends there.
        if (ex == nullptr) {
          ++succeeded;
        } else if (auto* t = CORBA::TRANSIENT::_downcast(ex); t != nullptr && t->completed() == CORBA::COMPLETED_NO) {
          ++transient;
        } else {
          ++other;
        }
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(bad_marshal, 0);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(succeeded + transient, threads * calls);
  EXPECT_GT(succeeded, 0);
  const std::vector<CORBA::ULong> ids = oa.ids();
  EXPECT_EQ(std::set<CORBA::ULong>(ids.begin(), ids.end()).size(), ids.size()) << "an id was handed out twice";
}

class Told : public CORBA::RequestCallback {
 public:
  void callback(CORBA::Request_ptr req, Event) override {
    // The request is still whole while its callback runs, whatever its caller did meanwhile.
    EXPECT_STREQ(req->operation(), "ping");
    ++count;
  }
  std::atomic<int> count{0};
};

TEST(CompletionCallbackTest, IsToldOnceWhileTheCallerCollectsAndLetsTheRequestGo) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", TestAdapter::keeping());
  Told told;
  constexpr int rounds = 200;
  for (int i = 0; i < rounds; ++i) {
    CORBA::Request_ptr req = target->_request("ping");
    req->send_deferred(&told);
    // The record tied to the callback keeps the request whole until its notify has run.
    EXPECT_EQ(req->_refcnt(), 2);
    std::vector<Call> kept = oa.take_kept();
    ASSERT_EQ(kept.size(), 1u);
    std::thread peer([&] {
      oa.answer(kept[0], CORBA::InvokeSucceeded);
      CORBA::ORBInvokeRec::_release(kept[0].rec);
    });
    req->get_response();
    CORBA::release(req);
    peer.join();
  }
  EXPECT_EQ(told.count, rounds);
}

// Rejects every call in after_marshal. When told to answer first, it answers the kept call from a peer thread and
// rejects only once the completion callback, told there, is collecting the reply: inside before_unmarshal, which
// the peer leaves once the rejection is under way.
class LateRejection : public Interceptor::ClientInterceptor {
 public:
  LateRejection(TestAdapter& oa, bool answer_first) : ClientInterceptor(1), oa_(oa), answer_first_(answer_first) {}
  ~LateRejection() override {
    if (peer_.joinable()) peer_.join();
  }

  Interceptor::Status after_marshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override {
    if (!answer_first_) return Interceptor::STATUS_ABORT;
    std::vector<Call> kept = oa_.take_kept();
    EXPECT_EQ(kept.size(), 1u);
    if (kept.size() != 1) return Interceptor::STATUS_ABORT;
    peer_ = std::thread([this, call = kept[0]] {
      oa_.answer(call, CORBA::InvokeSucceeded);
      CORBA::ORBInvokeRec::_release(call.rec);
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return collecting_; });
    rejecting_ = true;
    changed_.notify_all();
    return Interceptor::STATUS_ABORT;
  }
  Interceptor::Status before_unmarshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override {
    std::unique_lock lock(mutex_);
    collecting_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return rejecting_; });
    return Interceptor::STATUS_CONTINUE;
  }
  void join() { peer_.join(); }
  // Whether the callback went on to read the reply.
  bool collected() {
    std::lock_guard lock(mutex_);
    return collecting_;
  }

 private:
  TestAdapter& oa_;
  const bool answer_first_;
  std::thread peer_;
  std::mutex mutex_;  // guards the two flags
  std::condition_variable changed_;
  bool collecting_ = false;
  bool rejecting_ = false;
};

// Collects the reply from inside the callback, as the thread that is told owns the outcome.
class Collects : public CORBA::RequestCallback {
 public:
  void callback(CORBA::Request_ptr req, Event) override {
    ++count;
    if (req->poll_response() && req->env()->exception() == nullptr) ++done;
  }
  std::atomic<int> count{0};
  std::atomic<int> done{0};
};

TEST(LateRejectionTest, LeavesAnAnswerThatItsCallbackCollectsAndCancelsOneThatIsNotThereYet) {
  struct Case {
    bool answer_first;
    bool collected;
    size_t cancels;
  };
  for (const Case c : {Case{true, true, 0}, Case{false, false, 1}}) {
    SCOPED_TRACE(c.answer_first ? "answered first" : "rejected first");
    TestAdapter oa;
    CORBA::Object_var target = oa.make_object("target", TestAdapter::keeping());
    Collects told;
    CORBA::Request_ptr req = nullptr;
    {
      // Listed before the request is made, which otherwise runs no hooks.
      LateRejection rejection(oa, c.answer_first);
      req = target->_request("ping");
      req->send_deferred(&told);
      if (c.answer_first) rejection.join();
      EXPECT_EQ(rejection.collected(), c.collected);
    }
    EXPECT_EQ(told.count, 1) << "the callback is told once, by the answer or by the rejection";
    EXPECT_EQ(told.done, 1) << "nothing is left pending";
    EXPECT_EQ(oa.cancels(), c.cancels);
    EXPECT_EQ(oa.kept_count(), 0u);
    // The record's reference to the request was given back once.
    EXPECT_EQ(req->_refcnt(), 1);
    CORBA::release(req);
  }
}

}  // namespace
