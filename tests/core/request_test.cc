// Static and dynamic requests on their way through the ORB to a test adapter and back: the values they carry, the
// answers they follow, what they raise, and the records they leave behind.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/orb.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/error_stream.h"
#include "support/test_adapter.h"

namespace {

using Call = TestAdapter::Call;
using Behaviour = TestAdapter::Behaviour;
using Octets = std::vector<CORBA::Octet>;

// ---- The user exception `exception Busy { long retry_in; }` as generated code has it ----

struct Busy : CORBA::UserException {
  // This id ties four places together: the encoder, the TypeCode, the reply bodies the tests build
  // and the list given to zorv_sii_throw. A reply whose id differs from it is not recognised as
  // Busy and comes out as UNKNOWN.
  static constexpr const char* repository_id = "IDL:Test/Busy:1.0";
  CORBA::Long retry_in = 0;

  const char* _repoid() const override { return repository_id; }
  CORBA::Exception* _clone() const override { return new Busy(*this); }
  // The throw copies by static type, so it has to be written in this class. Thrown from a base
  // class the object would be sliced, and the handler for Busy in call_add would not match.
  [[noreturn]] void _throwit() const override { throw *this; }
  void _encode(CORBA::DataEncoder& enc) const override {
    enc.except_begin(repository_id);
    enc.put_long(retry_in);
    enc.except_end();
  }
};

// The TypeCode is built on the first call, and later calls return that same pointer without
// duplicating it.
CORBA::TypeCode_ptr busy_tc() {
  static CORBA::TypeCode_ptr tc =
      CORBA::TypeCode::create_exception_tc(Busy::repository_id, "Busy", {{"retry_in", CORBA::_tc_long}});
  return tc;
}

// Lets the static request code handle a Busy through an untyped StaticValueType pointer. Each
// method casts back to Busy, so only values that really are Busy objects, such as those from
// create, may be passed in.
class BusyMarshaller : public CORBA::StaticTypeInfo {
 public:
  CORBA::StaticValueType create() const override { return new Busy; }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<Busy*>(dst) = *static_cast<const Busy*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<Busy*>(v); }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    std::string id;
    // The reads follow the order in which _encode writes: id, member, end. The chain stops at the
    // first failed read and returns false. The id is read only to get past it and is not compared,
    // so whoever picks this marshaller must have matched the id already.
    return dec.except_begin(id) && dec.get_long(static_cast<Busy*>(v)->retry_in) && dec.except_end();
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    static_cast<Busy*>(v)->_encode(enc);
  }
  CORBA::TypeCode_ptr typecode() override { return busy_tc(); }
} busy_marshaller;

// ---- Reply bodies as a peer sends them: little-endian CDR ----

void put_ulong(Octets& out, CORBA::ULong v) {
  while (out.size() % 4 != 0) out.push_back(0);
  // Lowest octet first, so 5 goes out as 05 00 00 00. The padding above is counted from the start
  // of the vector, so the vector has to begin where the CDR body begins or the alignment is wrong.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<CORBA::Octet>(v >> (8 * i)));
}

// An exception's repository id followed by unsigned long members.
Octets exception_body(const std::string& repoid, std::initializer_list<CORBA::ULong> members) {
  Octets out;
  // The CDR string length counts the terminating NUL. For "IDL:Test/Busy:1.0" with the member 5,
  // the length is 18, the string ends at offset 22, two octets of padding follow, and the member
  // fills offsets 24 to 27.
  put_ulong(out, static_cast<CORBA::ULong>(repoid.size() + 1));
  out.insert(out.end(), repoid.begin(), repoid.end());
  out.push_back(0);
  for (CORBA::ULong m : members) put_ulong(out, m);
  return out;
}

// ---- Behaviours of the test objects ----

// Answers as a connection would with a received reply body that holds an exception.
Behaviour replying(Octets body, CORBA::InvokeStatus status) {
  // Body and status are captured by value because the behaviour runs long after replying has
  // returned.
  return [body, status](TestAdapter& oa, const Call& call) {
    auto* buffer = new CORBA::Buffer;
    buffer->put(body.data(), static_cast<CORBA::ULong>(body.size()));
    ZORV::CDRDecoder dec(buffer, TRUE, CORBA::LittleEndian);
    // The TRUE marks the body as an exception; ordinary results are passed with FALSE. The body
    // has to be stored in the request before the record is answered, since the answer is what lets
    // the caller look at it. A body that is refused is answered as MARSHAL instead.
    if (!call.req->set_out_args(&dec, TRUE)) {
      oa.fail(call, CORBA::MARSHAL(0, CORBA::COMPLETED_MAYBE));
      return;
    }
    oa.answer(call, status);
  };
}

Behaviour answering(CORBA::InvokeStatus status, CORBA::Short ad) {
  return [status, ad](TestAdapter& oa, const Call& call) { oa.answer(call, status, nullptr, ad); };
}

// The skeleton of `long add(in long a, inout string s, out long doubled)`: a + 1, s with "!" appended, 2a.
void serve_add(TestAdapter& oa, const Call& call) {
  CORBA::Long a = 0, doubled = 0, result = 0;
  CORBA::String_var s;
  // The StaticAnys hold the addresses of the locals above, so read_args fills a and s directly and
  // write_results picks up whatever they hold by then. The locals must stay alive until the
  // request is done with them.
  CORBA::StaticAny arg_a(CORBA::_stc_long, &a), arg_s(CORBA::_stc_string, &s.inout()),
      arg_doubled(CORBA::_stc_long, &doubled), res(CORBA::_stc_long, &result);
  CORBA::StaticServerRequest_ptr req = new CORBA::StaticServerRequest(call.req, call.obj, call.rec, &oa, nullptr);
  req->add_in_arg(&arg_a);
  req->add_inout_arg(&arg_s);
  req->add_out_arg(&arg_doubled);
  req->set_result(&res);
  // When the arguments cannot be read, the body is skipped and no results are written, but the
  // request is still released below. This function never calls oa.answer itself; the server
  // request was given the record, the object and the adapter for that.
  if (req->read_args()) {
    result = a + 1;
    // Assigning a const char* makes the String_var copy the text, which is needed because the
    // temporary std::string is gone at the end of the statement.
    s = (std::string(s.in()) + "!").c_str();
    doubled = 2 * a;
    req->write_results();
  }
  CORBA::release(req);
}

// Behaves as the first behaviour on the first call, as the second on the second, and as the last from then on.
Behaviour in_turn(std::vector<Behaviour> turns) {
  // A Behaviour may be copied, and the copies have to advance one common count, so the counter is
  // shared rather than captured by value. It is atomic because calls may arrive from several
  // threads.
  auto calls = std::make_shared<std::atomic<size_t>>(0);
  return [turns, calls](TestAdapter& oa, const Call& call) {
    // fetch_add returns the count before this call. With two turns the calls pick index 0, 1, 1, 1
    // and so on, as the index is capped at the last turn. The list must hold at least one
    // behaviour.
    turns[std::min(calls->fetch_add(1), turns.size() - 1)](oa, call);
  };
}

// ---- Calls as a stub and as a dynamic caller make them ----

// Calls `add(20, "hi", doubled)` through a static request and tells what came back: "ok 21 hi! 40", or the
// exception raised, as "Busy 5" or "<id> <minor>/<completion>".
std::string call_add(CORBA::Object_ptr target) {
  CORBA::Long a = 20, doubled = 0, result = 0;
  // The String_var owns its string and the inout argument may replace it, so it starts from a heap
  // copy and not from the literal.
  CORBA::String_var s = CORBA::string_dup("hi");
  CORBA::StaticAny arg_a(CORBA::_stc_long, &a), arg_s(CORBA::_stc_string, &s.inout()),
      arg_doubled(CORBA::_stc_long, &doubled), res(CORBA::_stc_long, &result);
  try {
    CORBA::StaticRequest req(target, "add");
    req.add_in_arg(&arg_a);
    req.add_inout_arg(&arg_s);
    req.add_out_arg(&arg_doubled);
    req.set_result(&res);
    req.invoke();
    // invoke leaves an exception in the request, and this call turns it into a C++ throw. A user
    // exception whose id is in the list is demarshalled by the marshaller beside it and caught as
    // Busy below; one that is not listed arrives as the system exception UNKNOWN.
    zorv_sii_throw(&req, {{&busy_marshaller, Busy::repository_id}});
  } catch (const Busy& busy) {
    return "Busy " + std::to_string(busy.retry_in);
  } catch (const CORBA::SystemException& ex) {
    return std::string(ex._repoid()) + " " + std::to_string(ex.minor()) + "/" + std::to_string(ex.completed());
  }
  return "ok " + std::to_string(result) + " " + s.in() + " " + std::to_string(doubled);
}

// The same call as a dynamic request, whose exception list names Busy.
CORBA::Request_ptr add_request(CORBA::Object_ptr target) {
  // The caller owns the request returned. The order of the arguments matters, because invoke_add
  // reads the inout string back as item 1 and the out value as item 2. The out argument and the
  // result carry only a type, which tells the decoder what to read from the reply.
  CORBA::Request_ptr req = target->_request("add");
  req->add_in_arg() <<= CORBA::Long(20);
  req->add_inout_arg() <<= "hi";
  req->add_out_arg().set_type(CORBA::_tc_long);
  req->set_return_type(CORBA::_tc_long);
  req->exceptions()->add(busy_tc());
  return req;
}

std::string describe(const CORBA::SystemException& ex) {
  return std::string(ex._repoid()) + " " + std::to_string(ex.minor()) + "/" + std::to_string(ex.completed());
}

std::string invoke_add(CORBA::Object_ptr target) {
  CORBA::Request_var req = add_request(target);
  try {
    req->invoke();
  } catch (const CORBA::SystemException& ex) {
    return describe(ex);
  }
  // System exceptions from the call itself are thrown by invoke and handled above. What is found
  // here was left in the environment without a throw, and the "in env " prefix lets a test tell
  // the two ways apart.
  if (CORBA::Exception* ex = req->env()->exception()) {
    const CORBA::SystemException* sys = CORBA::SystemException::_downcast(ex);
    return "in env " + (sys ? describe(*sys) : std::string(ex->_repoid()));
  }
  CORBA::Long result = 0, doubled = 0;
  // The extracted string still belongs to the any in the argument list, so it is valid only while
  // the request lives, which here is until the function returns.
  const char* s = nullptr;
  req->return_value() >>= result;
  *req->arguments()->item(1)->value() >>= s;
  *req->arguments()->item(2)->value() >>= doubled;
  return "ok " + std::to_string(result) + " " + s + " " + std::to_string(doubled);
}

// What serve_add makes of the arguments 20 and "hi": 20 + 1, "hi" with "!" appended, and 2 * 20.
// It must be defined above answer_cases, which copies it while namespace-scope objects are being
// initialised from top to bottom.
const std::string OK = "ok 21 hi! 40";

// A reference that no adapter holds.
CORBA::Object_ptr unheld_object() {
  // The array is initialised from single characters and has no terminating NUL, so sizeof gives
  // exactly the six octets of the key.
  static const CORBA::Octet key[] = {'n', 'o', 'b', 'o', 'd', 'y'};
  return new CORBA::Object(
      new CORBA::IOR("IDL:Test:1.0", {new ZORV::IIOPProfile(key, sizeof key, ZORV::InetAddress("127.0.0.1", 9))}));
}

// ---- The answers a call follows ----

struct AnswerCase {
  // Also becomes the name of the Google Test case, so it must be unique in the table and made of
  // letters and digits only.
  const char* name;
  // The behaviour of the object called, given a second object it may forward to.
  std::function<Behaviour(CORBA::Object_ptr other)> target;
  // This behaviour lives in the table and is shared by the static and the dynamic run of a case,
  // so it must keep no count between calls. An in_turn belongs in target, which is called anew for
  // each run.
  Behaviour other;
  std::string outcome;  // of the static call; the dynamic one raises the same system exceptions
  // How many request ids the adapter saw, with each re-send after a forward or an addressing
  // answer counted.
  size_t sends;
  bool forwarded_after;
  CORBA::Short disposition_after = 0;
};

// In the first case the target forwards, the other object answers TRANSIENT with COMPLETED_NO, and
// the call returns to its own target, which serves it: three sends, and the reference is no longer
// forwarded. In the second, COMPLETED_MAYBE forbids another try, so there are two sends and the
// forward stays. Outcomes end in minor/completion, where 1 is COMPLETED_NO and 2 is
// COMPLETED_MAYBE.
const std::vector<AnswerCase> answer_cases = {
    {"ForwardThenTransientGoesBackToTheOwnTarget",
     [](CORBA::Object_ptr other) {
       return in_turn({TestAdapter::forwarding(other), serve_add});
     },
     TestAdapter::failing(CORBA::TRANSIENT(0, CORBA::COMPLETED_NO)), OK, 3, false},
    {"TransientThatMayHaveCompletedEndsTheCall", [](CORBA::Object_ptr other) { return TestAdapter::forwarding(other); },
     TestAdapter::failing(CORBA::TRANSIENT(0, CORBA::COMPLETED_MAYBE)), "IDL:omg.org/CORBA/TRANSIENT:1.0 0/2", 2, true},
    {"TransientWithoutForwardEndsTheCall",
     [](CORBA::Object_ptr) { return TestAdapter::failing(CORBA::TRANSIENT(0, CORBA::COMPLETED_NO)); }, serve_add,
     "IDL:omg.org/CORBA/TRANSIENT:1.0 0/1", 1, false},
    {"NilForwardIsMarshal", [](CORBA::Object_ptr) { return TestAdapter::forwarding(nullptr); }, serve_add,
     "IDL:omg.org/CORBA/MARSHAL:1.0 0/2", 1, false},
    {"ForwardToAnObjectWithoutIORIsMarshal",
     [](CORBA::Object_ptr) {
       CORBA::Object_var local = new CORBA::Object;
       return TestAdapter::forwarding(local.in());
     },
     serve_add, "IDL:omg.org/CORBA/MARSHAL:1.0 0/2", 1, false},
    {"AddressingModeSendsAgain",
     [](CORBA::Object_ptr) {
       return in_turn({answering(CORBA::InvokeAddressingMode, 2), serve_add});
     },
     serve_add, OK, 2, false, 2},
    {"UnknownDispositionIsMarshal", [](CORBA::Object_ptr) { return answering(CORBA::InvokeAddressingMode, 5); },
     serve_add, "IDL:omg.org/CORBA/MARSHAL:1.0 0/2", 1, false},
    {"SystemExceptionOfAnUnknownIdIsUnknown",
     [](CORBA::Object_ptr) {
       // The two members are the minor code and the completion status. Both survive although the
       // id is replaced, hence the expected UNKNOWN with 42/1.
       return replying(exception_body("IDL:Vendor/STRANGE:1.0", {42, CORBA::COMPLETED_NO}),
                       CORBA::InvokeSystemException);
     },
     serve_add, "IDL:omg.org/CORBA/UNKNOWN:1.0 42/1", 1, false},
    {"UnreadableSystemExceptionIsMarshal",
     [](CORBA::Object_ptr) {
       // Only the id is sent, so there is no minor code or completion status to read.
       return replying(exception_body("IDL:Vendor/STRANGE:1.0", {}), CORBA::InvokeSystemException);
     },
     serve_add, "IDL:omg.org/CORBA/MARSHAL:1.0 0/2", 1, false},
};

class AnswerTest : public testing::TestWithParam<AnswerCase> {
 protected:
  // Runs the case with call, and checks what the adapter saw.
  std::string run(const std::function<std::string(CORBA::Object_ptr)>& call) {
    const AnswerCase& c = GetParam();
    CORBA::Object_var other = oa.make_object("other", c.other);
    CORBA::Object_var target = oa.make_object("target", c.target(other.in()));
    const std::string outcome = call(target.in());
    const std::vector<CORBA::ULong> ids = oa.ids();
    EXPECT_EQ(ids.size(), c.sends);
    // The ids must be consecutive, not merely distinct: three sends starting at 7 give 7, 8, 9.
    // This holds only while nothing else sends through the same ORB during the case.
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[0] + i) << "every send takes a fresh id";
    EXPECT_EQ(target->_is_forwarded(), c.forwarded_after);
    // This is checked in cases that never forward too. AddressingModeSendsAgain is one of them and
    // still expects the 2 it was answered with to be remembered here for later sends.
    EXPECT_EQ(target->_ior_fwd()->addressing_disposition(), c.disposition_after);
    return outcome;
  }

  TestAdapter oa;
};

TEST_P(AnswerTest, StaticCallFollowsTheAnswers) { EXPECT_EQ(run(call_add), GetParam().outcome); }

// The outcomes are compared without the "in env " prefix, so a system exception that invoke merely
// stored instead of throwing would fail this test.
TEST_P(AnswerTest, DynamicCallFollowsTheAnswersAndRaisesSystemExceptions) {
  EXPECT_EQ(run(invoke_add), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Requests, AnswerTest, testing::ValuesIn(answer_cases),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST(RequestIdsTest, TheFirstRecordOfAnOrbIsTwo) {
  TestAdapter oa;
  // Ids keep counting from one test to the next within a process, so the exact value can be
  // checked only by the first user of the ORB.
  if (!oa.first_in_process()) GTEST_SKIP() << "needs a process of its own, as CTest gives it";
  CORBA::Object_var target = oa.make_object("target", serve_add);
  EXPECT_EQ(call_add(target.in()), OK);
  EXPECT_EQ(oa.ids(), std::vector<CORBA::ULong>{2});
}

// ---- User exceptions ----

TEST(UserExceptionTest, StubRaisesTheListedExceptionAsItsClassAndAnyOtherAsUnknown) {
  TestAdapter oa;
  CORBA::Object_var busy =
      oa.make_object("busy", replying(exception_body(Busy::repository_id, {5}), CORBA::InvokeUserException));
  CORBA::Object_var other =
      oa.make_object("other", replying(exception_body("IDL:Test/Other:1.0", {}), CORBA::InvokeUserException));
  EXPECT_EQ(call_add(busy.in()), "Busy 5");
  EXPECT_EQ(call_add(other.in()), "IDL:omg.org/CORBA/UNKNOWN:1.0 1330446337/2");
}

TEST(UserExceptionTest, DynamicRequestKeepsTheListedExceptionAndMakesAnyOtherUnknownWithoutRaising) {
  TestAdapter oa;
  CORBA::Object_var busy =
      oa.make_object("busy", replying(exception_body(Busy::repository_id, {5}), CORBA::InvokeUserException));
  CORBA::Object_var other =
      oa.make_object("other", replying(exception_body("IDL:Test/Other:1.0", {}), CORBA::InvokeUserException));

  CORBA::Request_var req = add_request(busy.in());
  req->invoke();
  auto* unknown = CORBA::UnknownUserException::_downcast(req->env()->exception());
  ASSERT_NE(unknown, nullptr);
  CORBA::Any& members = unknown->exception(busy_tc());
  CORBA::String_var id;
  CORBA::Long retry_in = 0;
  // The any is read in the order in which Busy is encoded: begin with the id, then the member,
  // then the end.
  ASSERT_TRUE(members.except_get_begin(id.out()));
  EXPECT_TRUE(members >>= retry_in);
  EXPECT_TRUE(members.except_get_end());
  EXPECT_STREQ(id.in(), Busy::repository_id);
  EXPECT_EQ(retry_in, 5);

  EXPECT_EQ(invoke_add(other.in()), "in env IDL:omg.org/CORBA/UNKNOWN:1.0 1330446337/2");
}

// ---- Deferred calls ----

TEST(DeferredTest, PollAnswersFalseUntilTheReplyIsThere) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", TestAdapter::keeping());
  CORBA::Request_var req = add_request(target.in());
  EXPECT_TRUE(req->poll_response()) << "a request never sent has nothing pending";
  req->send_deferred();
  EXPECT_FALSE(req->poll_response());
  EXPECT_FALSE(req->poll_response());

  std::vector<Call> kept = oa.take_kept();
  ASSERT_EQ(kept.size(), 1u);
  serve_add(oa, kept[0]);
  // Whoever takes a kept call also takes over its reference to the record and must give it back
  // once the call is answered.
  CORBA::ORBInvokeRec::_release(kept[0].rec);
  EXPECT_TRUE(req->poll_response());
  req->get_response();
  CORBA::Long result = 0;
  EXPECT_TRUE(req->return_value() >>= result);
  EXPECT_EQ(result, 21);
}

class CountingCallback : public CORBA::RequestCallback {
 public:
  void callback(CORBA::Request_ptr req, Event event) override {
    EXPECT_EQ(event, RequestDone);
    // told_by and request are plain members written by the answering thread. The test may read
    // them only after joining that thread.
    told_by = std::this_thread::get_id();
    request = req;
    ++told;
  }
  std::atomic<int> told{0};
  std::thread::id told_by;
  CORBA::Request_ptr request = nullptr;
};

TEST(DeferredTest, CallbackHearsOnceFromTheThreadThatAnswers) {
  TestAdapter oa;
  CORBA::Object_var other = oa.make_object("other", serve_add);
  CORBA::Object_var target = oa.make_object("target", TestAdapter::keeping());
  CountingCallback cb;
  CORBA::Request_var req = add_request(target.in());
  req->send_deferred(&cb);

  std::vector<Call> kept = oa.take_kept();
  ASSERT_EQ(kept.size(), 1u);
  std::thread::id answering;
  std::thread peer([&] {
    answering = std::this_thread::get_id();
    // The forward sends the call again from this thread, and serve_add answers it at once, so the
    // callback is told here as well.
    oa.forward(kept[0], other.in());
    CORBA::ORBInvokeRec::_release(kept[0].rec);
  });
  req->get_response();
  // The join has to come before the checks, because it makes the peer's writes to answering and to
  // the callback's plain members visible to this thread.
  peer.join();
  EXPECT_EQ(cb.told, 1) << "the re-send after the forward is not tied to the callback";
  EXPECT_EQ(cb.told_by, answering);
  EXPECT_EQ(cb.request, req.in());
}

TEST(DeferredTest, DestroyingAPendingRequestCancelsItsRecord) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", TestAdapter::keeping());
  CORBA::ULong id = 0;
  {
    CORBA::Long result = 0;
    CORBA::StaticAny res(CORBA::_stc_long, &result);
    // Declared after res, so it is destroyed first, while the result it points to still exists.
    // Leaving the block with the call unanswered is what cancels the record.
    CORBA::StaticRequest req(target.in(), "add");
    req.set_result(&res);
    req.send_deferred();
    ASSERT_EQ(oa.ids().size(), 1u);
    id = oa.ids().back();
    EXPECT_EQ(oa.kept_count(), 1u);
  }
  {
    CORBA::Request_var req = add_request(target.in());
    req->send_deferred();
  }
  EXPECT_EQ(oa.cancels(), 2u);
  EXPECT_EQ(oa.kept_count(), 0u);
  CORBA::ORBInvokeRec* left = oa.orb()->get_orbid(id);
  EXPECT_EQ(left, nullptr);
  CORBA::ORBInvokeRec::_release(left);
}

// ---- Oneways ----

TEST(OnewayTest, ToAnObjectNoAdapterHoldsRaisesNothing) {
  test_orb();
  CORBA::Object_var nowhere = unheld_object();
  ErrorStream err;
  CORBA::StaticRequest sreq(nowhere.in(), "add");
  // The failure is kept in the request, where the next line finds it, and is not thrown. The
  // dynamic request below keeps it in its environment.
  EXPECT_NO_THROW(sreq.oneway());
  EXPECT_NE(CORBA::OBJECT_NOT_EXIST::_downcast(sreq.exception()), nullptr);

  CORBA::Request_var dreq = nowhere->_request("add");
  EXPECT_NO_THROW(dreq->send_oneway());
  EXPECT_NE(CORBA::OBJECT_NOT_EXIST::_downcast(dreq->env()->exception()), nullptr);
  // The text covers both calls in order, the static one first, so the stream must be in place
  // before either is made and the calls cannot be swapped.
  EXPECT_EQ(err.text(), "static hack pi....\ndii hack pi....\n");
}

TEST(OnewayTest, ManyOnewaysAndCancelledCallsLeaveNoRecord) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", TestAdapter::succeeding());
  CORBA::Object_var kept = oa.make_object("kept", TestAdapter::keeping());
  for (int i = 0; i < 100000; ++i) {
    CORBA::Long a = i;
    CORBA::StaticAny arg(CORBA::_stc_long, &a);
    CORBA::StaticRequest req(target.in(), "note");
    req.add_in_arg(&arg);
    req.oneway();
  }
  for (int i = 0; i < 1000; ++i) {
    CORBA::StaticRequest req(kept.in(), "wait");
    // Nobody answers this call, so the request is destroyed while pending at the end of each pass.
    // That accounts for the 1000 cancels, and with the 100000 oneways for the 101000 ids.
    req.send_deferred();
  }
  EXPECT_EQ(oa.ids().size(), 101000u);
  EXPECT_EQ(oa.cancels(), 1000u);
  EXPECT_EQ(oa.kept_count(), 0u);
  for (CORBA::ULong id : oa.ids()) {
    CORBA::ORBInvokeRec* left = oa.orb()->get_orbid(id);
    ASSERT_EQ(left, nullptr) << "record " << id;
  }
}

// ---- The dynamic request's own parts ----

TEST(DynamicRequestTest, ArgumentsTakeTheirFlagsInOrderAndTheViewIsLocal) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", serve_add);
  CORBA::Request_var req = target->_request("op");
  req->add_inout_arg();
  req->add_in_arg("named");
  req->add_out_arg();
  CORBA::NVList_ptr args = req->arguments();
  ASSERT_EQ(args->count(), 3u);
  EXPECT_EQ(args->item(0)->flags(), CORBA::ARG_INOUT);
  EXPECT_EQ(args->item(1)->flags(), CORBA::ARG_IN);
  EXPECT_STREQ(args->item(1)->name(), "named");
  EXPECT_EQ(args->item(2)->flags(), CORBA::ARG_OUT);
  EXPECT_STREQ(req->orb_request()->type(), "local");
  EXPECT_TRUE(req->orb_request()->copy_out_args(req->orb_request()));
  EXPECT_EQ(req->orb_request()->request(), req.in());
}

TEST(DynamicRequestTest, ReferencesMakeRequestsOfWhatTheyAreGiven) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", serve_add);
  CORBA::NVList_var args = new CORBA::NVList;
  CORBA::NamedValue_var result = new CORBA::NamedValue;
  CORBA::ExceptionList_var exceptions = new CORBA::ExceptionList;
  CORBA::ContextList_var contexts = new CORBA::ContextList;
  CORBA::Context_var ctx = new CORBA::Context("ctx");
  CORBA::Request_var plain, listed;
  target->_create_request(ctx.in(), "op", args.in(), result.in(), plain.out(), 0);
  target->_create_request(ctx.in(), "op", args.in(), result.in(), exceptions.in(), contexts.in(), listed.out(), 0);
  // The pointers themselves are compared: a request must use the very objects it was given, since
  // the caller looks for the reply in them.
  for (CORBA::Request_ptr req : {plain.in(), listed.in()}) {
    EXPECT_EQ(req->target(), target.in());
    EXPECT_STREQ(req->operation(), "op");
    EXPECT_EQ(req->arguments(), args.in());
    EXPECT_EQ(req->result(), result.in());
    EXPECT_EQ(req->ctx(), ctx.in());
  }
  EXPECT_EQ(listed->exceptions(), exceptions.in());
  EXPECT_EQ(listed->contexts(), contexts.in());
  // The shorter overload is given no exception list, yet the request must still offer one to add
  // to.
  EXPECT_NE(plain->exceptions(), nullptr);
}

TEST(DynamicRequestTest, SentAgainAfterAnExceptionKeepsNoneOfIt) {
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object(
      "target", in_turn({TestAdapter::failing(CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO)), serve_add}));
  CORBA::Request_var req = add_request(target.in());
  EXPECT_THROW(req->invoke(), CORBA::NO_PERMISSION);
  // The same request object goes out again with its arguments untouched by the failed call. This
  // time the second turn, serve_add, answers, and the stored exception has to be gone.
  req->invoke();
  EXPECT_EQ(req->env()->exception(), nullptr);
  CORBA::Long result = 0;
  EXPECT_TRUE(req->return_value() >>= result);
  EXPECT_EQ(result, 21);
}

TEST(DynamicRequestTest, ConstructionRefusesWhatCannotBeCalled) {
  CORBA::Object_var local = new CORBA::Object;
  EXPECT_THROW(CORBA::Request(nullptr, "op"), CORBA::BAD_PARAM);
  EXPECT_THROW(CORBA::Request(local.in(), "op"), CORBA::NO_IMPLEMENT);
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", serve_add);
  // The target is a valid one here, so the refusal can only come from the null operation name.
  EXPECT_THROW(CORBA::Request(target.in(), nullptr), CORBA::BAD_PARAM);
  EXPECT_THROW(CORBA::StaticRequest(local.in(), "op"), CORBA::NO_IMPLEMENT);
}

// ---- Replies whose decoding raises ----

// Values of a type whose decoding raises, as a generated value type's does when it meets one without a factory.
class RaisingMarshaller : public CORBA::StaticTypeInfo {
 public:
  CORBA::StaticValueType create() const override { return new CORBA::Long(0); }
  void assign(CORBA::StaticValueType dst, const void* src) const override {
    *static_cast<CORBA::Long*>(dst) = *static_cast<const CORBA::Long*>(src);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<CORBA::Long*>(v); }
  CORBA::Boolean demarshal(CORBA::DataDecoder&, CORBA::StaticValueType) const override {
    // It raises instead of returning false, so set_out_args has to catch the exception and report
    // failure by its return value. Nothing is read from the decoder first.
    zorv_throw(CORBA::MARSHAL(0, CORBA::COMPLETED_NO));
  }
  void marshal(CORBA::DataEncoder&, CORBA::StaticValueType) const override {}
} raising_marshaller;

TEST(ReplyDecodingTest, ReplyThatDoesNotDecodeIsRefusedAndTheValueStateLeft) {
  CORBA::Object_var target = unheld_object();
  // The decoder outlives the requests of the first two blocks, so value state left behind by a
  // failed decode would still be seen on it afterwards.
  ZORV::CDRDecoder dec;
  {
    CORBA::Long result = 0;
    CORBA::StaticAny res(&raising_marshaller, &result);
    CORBA::StaticRequest req(target.in(), "get");
    req.set_result(&res);
    dec.buffer()->put(Octets{1, 0, 0, 0}.data(), 4);
    // The request is never sent; the reply is handed to it directly, which is why a reference that
    // no adapter holds is enough.
    EXPECT_FALSE(req.set_out_args(&dec, FALSE));
    EXPECT_EQ(dec.valuestate(), nullptr);
  }
  {
    // A value whose type has no factory in this process, with its one repository id: the any refuses it.
    CORBA::TypeCode_var value_tc = CORBA::TypeCode::create_value_tc("IDL:Test/V:1.0", "V", CORBA::VM_NONE, nullptr, {});
    CORBA::Request_var req = target->_request("get");
    req->set_return_type(value_tc.in());
    Octets body;
    put_ulong(body, 0x7fffff02);
    // With no members, exception_body yields just a CDR string: length, characters and NUL. It can
    // be appended as it is because the four octets before it keep the length aligned.
    const Octets id = exception_body("IDL:Test/V:1.0", {});
    body.insert(body.end(), id.begin(), id.end());
    dec.buffer()->put(body.data(), static_cast<CORBA::ULong>(body.size()));
    EXPECT_FALSE(req->orb_request()->set_out_args(&dec, FALSE));
    EXPECT_EQ(dec.valuestate(), nullptr);
  }
  {
    // A reference result read before an out value that fails: the stub raises and never takes it, so it goes.
    CORBA::Object_ptr result = CORBA::Object::_nil();
    CORBA::Long out = 0;
    CORBA::StaticAny res(CORBA::_stc_Object, &result), arg(&raising_marshaller, &out);
    CORBA::StaticRequest req(target.in(), "get");
    req.set_result(&res);
    req.add_out_arg(&arg);
    ZORV::CDREncoder enc;
    // Only the result is encoded. The out argument needs no octets, since its marshaller raises
    // before reading any.
    enc.put_ior(*target->_ior());
    ZORV::CDRDecoder reply(new CORBA::Buffer(enc.buffer()->data(), enc.buffer()->length()), TRUE);
    EXPECT_FALSE(req.set_out_args(&reply, FALSE));
    EXPECT_TRUE(CORBA::is_nil(result));
  }
}

}  // namespace
