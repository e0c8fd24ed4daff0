// The server requests of skeletons and of the dynamic skeleton interface: what they read from the incoming request,
// what outcome they store in it, and what they report to the adapter when they go.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/object_adapter.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <functional>
#include <string>
#include <vector>

#include "support/idle_adapter.h"

namespace {

// Hears the outcome a server request reports, and nothing else.
class RecordingAdapter : public IdleAdapter {
 public:
  int answers = 0;
  // Starts at the success value, so the status means something only together with `answers`, which
  // tells whether any report came at all.
  CORBA::InvokeStatus status = CORBA::InvokeSucceeded;

  CORBA::Boolean is_local() const override { return TRUE; }
  void answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus s) override {
    ++answers;
    status = s;
  }
};

// What the incoming request does when asked for the in values or given the outcome.
enum class Step { Works, Refuses, Raises };

// A collocated dynamic call as the incoming request, able to refuse or to raise where a decoder or an encoder would.
class Incoming : public ZORV::LocalRequest {
 public:
  // The two steps are set apart, so a test can let the arguments through and fail only when the
  // outcome is stored.
  Incoming(CORBA::Request* req, Step reading, Step storing) : LocalRequest(req), reading_(reading), storing_(storing) {}

  // Both argument forms, static anys and the named value list, are overridden with the same
  // `reading_` step, so one setting drives the static and the dynamic skeleton tests alike. The
  // `set_out_args` pair shares `storing_` in the same way.
  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>* args, CORBA::Context_ptr& ctx) override {
    return step(reading_, [&] { return LocalRequest::get_in_args(args, ctx); });
  }
  CORBA::Boolean get_in_args(CORBA::NVList_ptr args, CORBA::Context_ptr& ctx) override {
    return step(reading_, [&] { return LocalRequest::get_in_args(args, ctx); });
  }
  CORBA::Boolean set_out_args(CORBA::StaticAny* result, std::vector<CORBA::StaticAny*>* args) override {
    return step(storing_, [&] { return LocalRequest::set_out_args(result, args); });
  }
  CORBA::Boolean set_out_args(CORBA::Any* result, CORBA::NVList_ptr args) override {
    return step(storing_, [&] { return LocalRequest::set_out_args(result, args); });
  }
  using LocalRequest::set_out_args;

 private:
  // Runs `work` only for `Step::Works`. A refusal short-circuits to false and a raise leaves
  // before `work`, so in both cases `LocalRequest` is never called and the caller's request stays
  // as it was.
  template <class F>
  static CORBA::Boolean step(Step how, F&& work) {
    // Minor code 7 marks this exception. The tables expect a MARSHAL with minor 0, so they would
    // notice if this one reached the caller unchanged.
    if (how == Step::Raises) zorv_throw(CORBA::MARSHAL(7, CORBA::COMPLETED_NO));
    return how == Step::Works && work();
  }

  Step reading_;
  Step storing_;
};

// Returns a new reference that the caller must release; `HalfCall` holds it in an `Object_var`.
// The address only fills the profile, since the tests hand the request to `Incoming` and never
// invoke it.
CORBA::Object_ptr some_object() {
  static const CORBA::Octet key[] = {'k'};
  return new CORBA::Object(
      new CORBA::IOR("IDL:Test:1.0", {new ZORV::IIOPProfile(key, 1, ZORV::InetAddress("127.0.0.1", 9))}));
}

// The call `long half(in long n, out long rest)` as a dynamic request made by its caller.
struct HalfCall {
  // Must stay declared before `req`: members are initialised in this order, and `req` is created
  // from `target`.
  CORBA::Object_var target = some_object();
  CORBA::Request_var req = target->_request("half");

  HalfCall() {
    // The order of adding fixes the positions: the in value 21 is item 0 and the out value is item
    // 1, which `rest()` reads.
    req->add_in_arg() <<= CORBA::Long(21);
    req->add_out_arg().set_type(CORBA::_tc_long);
    req->set_return_type(CORBA::_tc_long);
  }
  // Answers -1 when the return value holds no long. That cannot be mistaken for a real answer,
  // because 21 / 2 gives 10 and 21 % 2 gives 1.
  CORBA::Long result() {
    CORBA::Long value = -1;
    return (req->return_value() >>= value) ? value : -1;
  }
  CORBA::Long rest() {
    CORBA::Long value = -1;
    return (*req->arguments()->item(1)->value() >>= value) ? value : -1;
  }
  // The system exception the caller now holds, as "minor/completion", or "".
  std::string failure() {
    // The text begins with the repository id, and the completion is printed as its enum number, 0
    // for COMPLETED_YES and 1 for COMPLETED_NO. NO_PERMISSION(3, COMPLETED_YES) therefore ends in
    // "3/0".
    const CORBA::SystemException* ex = CORBA::SystemException::_downcast(req->env()->exception());
    return ex ? std::string(ex->_repoid()) + " " + std::to_string(ex->minor()) + "/" + std::to_string(ex->completed())
              : "";
  }
};

struct StaticCase {
  const char* name;
  Step reading;
  Step storing;
  std::function<void(CORBA::StaticServerRequest&)> servant_fails;  // null: the servant succeeds
  CORBA::InvokeStatus status;
  // Whether `read_args()` is expected to answer true, which is what lets the servant part of the
  // test run.
  bool servant_runs;
  std::string failure;  // what the caller holds afterwards
};

class StaticServerRequestTest : public testing::TestWithParam<StaticCase> {};

TEST_P(StaticServerRequestTest, ReportsTheOutcomeItStored) {
  const StaticCase& c = GetParam();
  HalfCall call;
  RecordingAdapter oa;
  // Wraps the caller's own request, so whatever the server request stores can be read back through
  // `call`. The test keeps its reference until its last line.
  auto* incoming = new Incoming(call.req.in(), c.reading, c.storing);
  bool ran = false;
  {
    // The skeleton of `half`.
    CORBA::Long n = 0, rest = 0, result = 0;
    // The anys refer to these locals by address: `read_args()` puts 21 straight into `n`, and the
    // values assigned to `result` and `rest` are what gets stored. The locals must outlive the
    // server request, which is why it is released inside this block.
    CORBA::StaticAny arg_n(CORBA::_stc_long, &n), arg_rest(CORBA::_stc_long, &rest), res(CORBA::_stc_long, &result);
    CORBA::StaticServerRequest_ptr req = new CORBA::StaticServerRequest(incoming, call.target, nullptr, &oa, nullptr);
    req->add_in_arg(&arg_n);
    req->add_out_arg(&arg_rest);
    req->set_result(&res);
    // False both when the incoming request refuses and when it raises, so no exception escapes
    // into the skeleton. `write_results()` is then skipped, yet the release must still report the
    // failure.
    if (req->read_args()) {
      ran = true;
      result = n / 2;
      rest = n % 2;
      // Set before `write_results()`, which is called all the same and must leave the servant's
      // exception as the outcome.
      if (c.servant_fails) c.servant_fails(*req);
      req->write_results();
    }
    // Nothing may be reported while the server request is alive; the release that follows brings
    // the single answer.
    EXPECT_EQ(oa.answers, 0);
    CORBA::release(req);
  }
  EXPECT_EQ(ran, c.servant_runs);
  EXPECT_EQ(oa.answers, 1);
  EXPECT_EQ(oa.status, c.status);
  EXPECT_EQ(call.failure(), c.failure);
  if (c.status == CORBA::InvokeSucceeded) {
    EXPECT_EQ(call.result(), 10);
    EXPECT_EQ(call.rest(), 1);
  }
  CORBA::release(incoming);
}

// The completion tells the two apart: 1 (COMPLETED_NO) when the arguments failed and the servant
// never ran, 0 (COMPLETED_YES) when it had run and only its results could not be stored, even
// though `Incoming` raises with COMPLETED_NO.
const std::string marshal_no = "IDL:omg.org/CORBA/MARSHAL:1.0 0/1";
const std::string marshal_yes = "IDL:omg.org/CORBA/MARSHAL:1.0 0/0";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StaticServerRequestTest,
    testing::Values(StaticCase{"Succeeds", Step::Works, Step::Works, nullptr, CORBA::InvokeSucceeded, true, ""},
                    StaticCase{"ServantRaisesSystemException", Step::Works, Step::Works,
                               [](CORBA::StaticServerRequest& r) {
                                 r.set_exception(new CORBA::NO_PERMISSION(3, CORBA::COMPLETED_YES));
                               },
                               CORBA::InvokeSystemException, true, "IDL:omg.org/CORBA/NO_PERMISSION:1.0 3/0"},
                    StaticCase{"ArgumentsDoNotDecode", Step::Refuses, Step::Works, nullptr,
                               CORBA::InvokeSystemException, false, marshal_no},
                    StaticCase{"DecodingRaises", Step::Raises, Step::Works, nullptr, CORBA::InvokeSystemException,
                               false, marshal_no},
                    StaticCase{"ResultsCannotBeStored", Step::Works, Step::Refuses, nullptr,
                               CORBA::InvokeSystemException, true, marshal_yes},
                    StaticCase{"StoringRaises", Step::Works, Step::Raises, nullptr, CORBA::InvokeSystemException, true,
                               marshal_yes}),
    [](const testing::TestParamInfo<StaticCase>& info) { return info.param.name; });

// ---- The dynamic skeleton ----

struct DynamicCase {
  const char* name;
  Step reading;
  Step storing;
  bool reads_params;
  // Called without a null check once the parameters are read, so it may be null only in a case
  // where `params()` is not called or fails.
  std::function<void(CORBA::ServerRequest&)> servant;  // after params
  CORBA::InvokeStatus status;
  std::string failure;
  // Compared in failing cases too, with -1 matching what `HalfCall::result()` answers when no long
  // is there.
  CORBA::Long result;  // -1: none stored
};

class DynamicServerRequestTest : public testing::TestWithParam<DynamicCase> {};

CORBA::Any long_any(CORBA::Long v) {
  CORBA::Any a;
  a <<= v;
  return a;
}

TEST_P(DynamicServerRequestTest, EncodesAndReportsTheOutcomeOnce) {
  const DynamicCase& c = GetParam();
  HalfCall call;
  RecordingAdapter oa;
  auto* incoming = new Incoming(call.req.in(), c.reading, c.storing);
  {
    // The `_var` releases the server request at the end of this block, and that triggers the
    // report; the checks on the outcome must therefore come after the closing brace.
    CORBA::ServerRequest_var req = new CORBA::ServerRequest(incoming, call.target, nullptr, &oa, nullptr);
    EXPECT_STREQ(req->operation(), "half");
    if (c.reads_params) {
      CORBA::NVList_ptr list = new CORBA::NVList;
      // The list mirrors the signature of `half`, in value first and out value second, each given
      // its type but no value before `params()` fills in the 21.
      list->add(CORBA::ARG_IN)->value()->set_type(CORBA::_tc_long);
      list->add(CORBA::ARG_OUT)->value()->set_type(CORBA::_tc_long);
      if (req->params(list)) {
        CORBA::Long n = 0;
        EXPECT_TRUE(*list->item(0)->value() >>= n);
        EXPECT_EQ(n, 21);
        *list->item(1)->value() <<= CORBA::Long(n % 2);
        c.servant(*req);
      }
    }
    EXPECT_EQ(oa.answers, 0);
  }
  EXPECT_EQ(oa.answers, 1);
  EXPECT_EQ(oa.status, c.status);
  EXPECT_EQ(call.failure(), c.failure);
  EXPECT_EQ(call.result(), c.result);
  CORBA::release(incoming);
}

void returns_ten(CORBA::ServerRequest& r) { r.set_result(long_any(10)); }

// A servant that never asks for its parameters still counts as a success, only without a result,
// so the caller reads -1. When encoding raises, the servant's 10 is lost as well, because
// `Incoming` raises before anything is stored.
INSTANTIATE_TEST_SUITE_P(Outcomes, DynamicServerRequestTest,
                         testing::Values(DynamicCase{"Succeeds", Step::Works, Step::Works, true, returns_ten,
                                                     CORBA::InvokeSucceeded, "", 10},
                                         DynamicCase{"NeverReadsItsParameters", Step::Works, Step::Works, false,
                                                     nullptr, CORBA::InvokeSucceeded, "", -1},
                                         DynamicCase{"ResultClearsAnEarlierException", Step::Works, Step::Works, true,
                                                     [](CORBA::ServerRequest& r) {
                                                       // The order matters: the later `result` call
                                                       // replaces the exception, so the caller gets 10 and
                                                       // no failure.
                                                       r.exception(new CORBA::NO_PERMISSION());
                                                       r.result(new CORBA::Any(long_any(10)));
                                                     },
                                                     CORBA::InvokeSucceeded, "", 10},
                                         DynamicCase{"ExceptionDropsTheResult", Step::Works, Step::Works, true,
                                                     [](CORBA::ServerRequest& r) {
                                                       r.set_result(long_any(10));
                                                       CORBA::Any ex;
                                                       ex <<= CORBA::NO_PERMISSION(2, CORBA::COMPLETED_NO);
                                                       r.set_exception(ex);
                                                       // The result is gone as soon as the exception is
                                                       // set, not just when the outcome is encoded.
                                                       EXPECT_EQ(r.result(), nullptr);
                                                     },
                                                     CORBA::InvokeSystemException,
                                                     "IDL:omg.org/CORBA/NO_PERMISSION:1.0 2/1", -1},
                                         DynamicCase{"ParametersDoNotDecode", Step::Refuses, Step::Works, true,
                                                     [](CORBA::ServerRequest&) { ADD_FAILURE() << "the servant ran"; },
                                                     CORBA::InvokeSystemException, marshal_no, -1},
                                         DynamicCase{"EncodingRaises", Step::Works, Step::Raises, true, returns_ten,
                                                     CORBA::InvokeSystemException, marshal_yes, -1}),
                         [](const testing::TestParamInfo<DynamicCase>& info) { return info.param.name; });

}  // namespace
