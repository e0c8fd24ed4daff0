// Requests that threads share: one reference forwarded and sent back while others call through it, one TypeCode
// constant built by whichever call marshals it first, and a completion callback told while its caller collects the
// reply and lets the request go.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>

#include <atomic>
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

}  // namespace
