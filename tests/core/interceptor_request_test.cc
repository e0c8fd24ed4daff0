// The client hooks of the older interceptor interface on a dynamic request that goes through the ORB to a test
// adapter: the order they run in, what their answers do to the call, and what a hook changes through its view.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/interceptor.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "support/test_adapter.h"

namespace {

using Interceptor::Status;
using Log = std::vector<std::string>;

// Writes "name.hook" into the log for every request hook, runs the test's action for initialize_request, and answers
// what the test asked of that hook (STATUS_CONTINUE otherwise).
class Recorder : public Interceptor::ClientInterceptor {
 public:
  // Passing a priority to the base lists the interceptor at once, so constructing a Recorder is
  // enough to have its hooks run. The log is kept by reference and must outlive the recorder.
  Recorder(std::string name, Log& log, CORBA::ULong prio)
      : ClientInterceptor(prio), name_(std::move(name)), log_(log) {}

  // Keyed by the bare hook name, such as "after_marshal", not by the "A.after_marshal" that goes
  // into the log.
  std::map<std::string, Status> answers;
  std::function<void(Interceptor::LWRequest_ptr)> on_initialize;

  Status initialize_request(Interceptor::LWRequest_ptr req, CORBA::Environment_ptr) override {
    if (on_initialize) on_initialize(req);
    return note("initialize_request");
  }
  Status after_marshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override { return note("after_marshal"); }
  Status before_unmarshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override {
    return note("before_unmarshal");
  }
  Status finish_request(Interceptor::LWRequest_ptr, CORBA::Environment_ptr) override { return note("finish_request"); }

 private:
  Status note(const std::string& hook) {
    log_.push_back(name_ + "." + hook);
    // find leaves the map unchanged, whereas operator[] would insert a zero Status for each hook
    // without an answer and return that instead of STATUS_CONTINUE.
    const auto found = answers.find(hook);
    return found == answers.end() ? Interceptor::STATUS_CONTINUE : found->second;
  }

  std::string name_;
  Log& log_;
};

// What every hook listed writes when A (priority 5), B (10) and C (5) all run it.
Log all_ran(std::initializer_list<const char*> hooks) {
  // Higher priority goes first, and among equals the one listed last. all_ran({"after_marshal"})
  // gives B.after_marshal, C.after_marshal, A.after_marshal.
  Log log;
  for (const char* hook : hooks) {
    for (const char* name : {"B", "C", "A"}) log.push_back(std::string(name) + "." + hook);
  }
  return log;
}

struct Case {
  // Becomes part of the test's name, so it has to be unique and made of characters that GoogleTest
  // accepts there.
  const char* what;
  Status b_answers;  // from initialize_request
  bool oneway;
  // How many calls reach the adapter: 1 when the request is sent, 0 when a hook aborts it.
  size_t sent;
  Log log;
};

class ClientHooksOnADynamicRequest : public testing::TestWithParam<Case> {};

TEST_P(ClientHooksOnADynamicRequest, RunByPriorityAndDecideWhetherTheCallIsSent) {
  const Case& c = GetParam();
  TestAdapter oa;
  const CORBA::Object_var target = oa.make_object("target", TestAdapter::succeeding());
  Log log;
  // The order of construction matters: C has A's priority but is listed later, and so runs before
  // it.
  Recorder a("A", log, 5), b("B", log, 10), cc("C", log, 5);
  // B runs first, so an answer from it that ends the loop keeps C and A from seeing
  // initialize_request at all.
  b.answers["initialize_request"] = c.b_answers;

  CORBA::Request_var req = target->_request("op");
  if (c.oneway) {
    // A oneway call has no reply, so before_unmarshal and finish_request are not expected in its
    // log.
    req->send_oneway();
  } else {
    req->invoke();
  }
  EXPECT_EQ(oa.ids().size(), c.sent);
  EXPECT_EQ(log, c.log);
  EXPECT_EQ(req->env()->exception(), nullptr) << "an abort raises nothing by itself";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ClientHooksOnADynamicRequest,
    testing::Values(
        Case{"Continue", Interceptor::STATUS_CONTINUE, false, 1,
             all_ran({"initialize_request", "after_marshal", "before_unmarshal", "finish_request"})},
        Case{"ContinueOneway", Interceptor::STATUS_CONTINUE, true, 1, all_ran({"initialize_request", "after_marshal"})},
        Case{"StopSkipsTheRestAndStillSends", Interceptor::STATUS_STOP, false, 1,
             [] {
               // STATUS_STOP ends the loop of this one hook. C and A miss initialize_request, but
               // all three run the later hooks: 1 + 3 * 3 = 10 lines.
               Log log{"B.initialize_request"};
               for (const std::string& line : all_ran({"after_marshal", "before_unmarshal", "finish_request"}))
                 log.push_back(line);
               return log;
             }()},
        Case{"AbortSendsNothing", Interceptor::STATUS_ABORT, false, 0, {"B.initialize_request"}},
        Case{"AbortSendsNothingOneway", Interceptor::STATUS_ABORT, true, 0, {"B.initialize_request"}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.what; });

TEST(ClientViewOnADynamicRequest, ChangesTheRequestItself) {
  TestAdapter oa;
  std::vector<std::string> reached;
  IOP::ServiceContextList seen;
  const auto serving = [&](const char* name) {
    // The name is captured by value because the outer parameter is gone when the adapter calls
    // this. reached and seen are locals of the test and stay alive until after the invocation.
    return [&reached, &seen, name](TestAdapter& adapter, const TestAdapter::Call& call) {
      reached.push_back(name + std::string(" ") + call.req->op_name());
      // Copied during the call, because the list is examined after invoke() has returned.
      seen = *call.req->context();
      adapter.answer(call, CORBA::InvokeSucceeded);
    };
  };
  const CORBA::Object_var target = oa.make_object("target", serving("target"));
  const CORBA::Object_var elsewhere = oa.make_object("elsewhere", serving("elsewhere"));
  Log log;
  Recorder redirect("redirect", log, 1);
  CORBA::Request_var req = target->_request("op");
  redirect.on_initialize = [&](Interceptor::LWRequest_ptr view) {
    const CORBA::Request_var behind = view->request();
    // The view leads back to the very request the caller holds, not to a copy, so the changes
    // below act on what is about to be sent.
    EXPECT_EQ(behind.in(), req.in());
    view->target(elsewhere);
    view->operation("renamed");
    CORBA::OctetSeq data;
    data.length(1);
    data[0] = 42;
    view->set_service_context(77, 0, data);
  };

  req->invoke();
  // A single entry proves two things: the call went to the new target under its new name, and the
  // original target was not called as well.
  EXPECT_EQ(reached, (std::vector<std::string>{"elsewhere renamed"}));
  ASSERT_EQ(seen.length(), 1u);
  EXPECT_EQ(seen[0].context_id, 77u);
  ASSERT_EQ(seen[0].context_data.length(), 1u);
  EXPECT_EQ(seen[0].context_data[0], 42);
}

}  // namespace
