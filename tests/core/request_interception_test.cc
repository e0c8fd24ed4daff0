// The interception points as the requests call them: the portable points of client and server, with stand-ins for
// the interceptor layer installed for one test, and the older interface's client hooks.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/interception.h>
#include <zorv/core/interceptor.h>

#include <string>
#include <vector>

#include "support/test_adapter.h"

namespace {

using Call = TestAdapter::Call;

// Installs points for the test's duration.
template <class Points>
class Installed {
 public:
  // The type of points picks the overload of install, so one template serves both client and
  // server points.
  Installed() { install(&points); }
  // The cast is needed because a bare nullptr would fit both overloads. Uninstalling happens
  // before points is destroyed, so the core is not left with a dangling pointer.
  ~Installed() { install(static_cast<Points*>(nullptr)); }
  // A copy would uninstall the points on its destruction while the original still counts on them.
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

  Points points;

 private:
  static void install(ZORV::ClientInterception* p) { ZORV::install_client_interception(p); }
  static void install(ZORV::ServerInterception* p) { ZORV::install_server_interception(p); }
};

// The information of every call is this one object; the points write what they are asked into a log.
class LoggingClientPoints : public ZORV::ClientInterception {
 public:
  std::vector<std::string> log;
  // Equal counts at the end of a test mean that every information handed out was given back.
  int made = 0, released = 0;

  ZORV::ClientRequestInfo* create(CORBA::Object_ptr, const char*, CORBA::NVList_ptr, CORBA::ExceptionList_ptr,
                                  CORBA::ContextList_ptr, CORBA::Context_ptr, CORBA::NamedValue_ptr,
                                  CORBA::Boolean) override {
    ++made;
    // The address only serves as a handle: these points never read through it, so release has
    // nothing to free.
    return reinterpret_cast<ZORV::ClientRequestInfo*>(this);
  }
  void release(ZORV::ClientRequestInfo*) override { ++released; }
  // Logs the id, with " oneway" added when no response is expected. Returning no object, as the
  // other points do too, lets the call go on.
  CORBA::Object_ptr send_request(ZORV::ClientRequestInfo*, CORBA::ULong id, CORBA::NVList_ptr,
                                 const std::vector<CORBA::StaticAny*>*, CORBA::ContextList_ptr, CORBA::Context_ptr,
                                 IOP::ServiceContextList*, CORBA::Boolean response_expected) override {
    log.push_back("send " + std::to_string(id) + (response_expected ? "" : " oneway"));
    return nullptr;
  }
  CORBA::Object_ptr send_poll(ZORV::ClientRequestInfo*, CORBA::ULong id) override {
    log.push_back("poll " + std::to_string(id));
    return nullptr;
  }
  CORBA::Object_ptr receive_reply(ZORV::ClientRequestInfo*, const CORBA::Any& result, CORBA::NVList_ptr,
                                  const std::vector<CORBA::StaticAny*>*, const IOP::ServiceContextList*,
                                  CORBA::Boolean has_result) override {
    CORBA::Long value = 0;
    // The result is looked at only if there is one. A long gives "reply 7", say; a missing result
    // or one of another type gives plain "reply".
    log.push_back(has_result && (result >>= value) ? "reply " + std::to_string(value) : "reply");
    return nullptr;
  }
  // ex is used without a check, so this point must be called with an exception present.
  CORBA::Object_ptr receive_exception(ZORV::ClientRequestInfo*, CORBA::Short status, const CORBA::Exception* ex,
                                      const IOP::ServiceContextList*) override {
    log.push_back("exception " + std::to_string(status) + " " + ex->_repoid());
    return nullptr;
  }
  CORBA::Object_ptr receive_other(ZORV::ClientRequestInfo*, CORBA::Short status, CORBA::Object_ptr,
                                  const IOP::ServiceContextList*) override {
    log.push_back("other " + std::to_string(status));
    return nullptr;
  }
  const CORBA::Exception* exception(ZORV::ClientRequestInfo*) override { return nullptr; }
};

// One invoke takes three sends: the target forwards to moved, moved fails with TRANSIENT, and the
// call goes back to the target, which now answers 7. Each send must log its own record's id,
// followed by how it ended.
TEST(ClientInterceptionTest, EverySendRunsTheSendPointWithTheIdOfItsRecord) {
  Installed<LoggingClientPoints> pi;
  TestAdapter oa;
  CORBA::Object_var moved = oa.make_object("moved", TestAdapter::failing(CORBA::TRANSIENT(0, CORBA::COMPLETED_NO)));
  int calls = 0;
  CORBA::Object_var target = oa.make_object("target", [&](TestAdapter& adapter, const Call& call) {
    // Only the first call is forwarded; the retry after the failure finds the counter at 1 and
    // falls through to the answer.
    if (calls++ == 0) return adapter.forward(call, moved.in());
    CORBA::Long result = 7;
    CORBA::StaticAny res(CORBA::_stc_long, &result);
    std::vector<CORBA::StaticAny*> none;
    // Hands over pointers to locals, so the answer has to be given before this function returns.
    call.req->set_out_args(&res, &none);
    adapter.answer(call, CORBA::InvokeSucceeded);
  });

  CORBA::Long result = 0;
  CORBA::StaticAny res(CORBA::_stc_long, &result);
  {
    // The request lives in a block of its own and is gone before made and released are compared.
    CORBA::StaticRequest req(target.in(), "get");
    req.set_result(&res);
    req.invoke();
  }
  const std::vector<CORBA::ULong> ids = oa.ids();
  ASSERT_EQ(ids.size(), 3u);
  const std::vector<std::string> expected = {
      "send " + std::to_string(ids[0]), "other 3",
      "send " + std::to_string(ids[1]), "exception 1 IDL:omg.org/CORBA/TRANSIENT:1.0",
      "send " + std::to_string(ids[2]), "reply 7"};
  // Compares the whole log, so an extra, missing or misplaced point fails as well as a wrong id.
  EXPECT_EQ(pi.points.log, expected);
  EXPECT_EQ(pi.points.made, 3) << "each send has information of its own";
  EXPECT_EQ(pi.points.released, 3);
}

// The served request's information: its receive-request point raises what the test says.
class RaisingServerPoints : public ZORV::ServerInterception {
 public:
  // Must be set before a request is served, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> receive;
  // Borrowed: the test that sets it keeps the object alive.
  CORBA::Object_ptr forward = nullptr;  // what a "forward" raised by receive names

  // Stands for PortableInterceptor::ForwardRequest, which the core cannot name.
  struct Forward : CORBA::UserException {
    const char* _repoid() const override { return "IDL:Test/Forward:1.0"; }
    // Cloning and throwing both keep the type Forward, which forward_of relies on to recognise the
    // exception after it has been copied or raised again.
    CORBA::Exception* _clone() const override { return new Forward(*this); }
    [[noreturn]] void _throwit() const override { throw *this; }
  };

  ZORV::ServerRequestInfo* create(CORBA::Object_ptr, const char*, CORBA::ULong, CORBA::Boolean,
                                  IOP::ServiceContextList*) override {
    return reinterpret_cast<ZORV::ServerRequestInfo*>(this);
  }
  void release(ZORV::ServerRequestInfo*) override {}
  void receive_request_service_contexts(ZORV::ServerRequestInfo*, IOP::ServiceContextList*,
                                        CORBA::ObjectAdapter*) override {}
  void receive_request(ZORV::ServerRequestInfo*, CORBA::NVList_ptr, const std::vector<CORBA::StaticAny*>*,
                       CORBA::Context_ptr, CORBA::ObjectAdapter*, CORBA::Object_ptr) override {
    // What the test's function raises passes straight through to the server request that called
    // this point.
    receive();
  }
  void set_args(ZORV::ServerRequestInfo*, CORBA::NVList_ptr, const std::vector<CORBA::StaticAny*>*,
                CORBA::Boolean) override {}
  void set_result(ZORV::ServerRequestInfo*, const CORBA::Any&) override {}
  void set_exception(ZORV::ServerRequestInfo*, const CORBA::Exception*) override {}
  void send_reply(ZORV::ServerRequestInfo*) override {}
  void send_exception(ZORV::ServerRequestInfo*, CORBA::Short) override {}
  void send_other(ZORV::ServerRequestInfo*, CORBA::Short, CORBA::Object_ptr) override {}
  CORBA::Boolean own_exception(ZORV::ServerRequestInfo*) override { return FALSE; }
  // Tells a forward from other exceptions by its type. For anything else the answer is nullptr,
  // and the exception itself becomes the outcome.
  CORBA::Object_ptr forward_of(const CORBA::Exception& ex) override {
    return dynamic_cast<const Forward*>(&ex) != nullptr ? forward : nullptr;
  }
};

// A local adapter that counts the answers the server requests give it.
class LocalAdapter : public TestAdapter {
 public:
  int answers = 0;
  CORBA::Boolean is_local() const override { return TRUE; }
  // Counts, then passes the answer on, so that it still takes effect.
  void answer_invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req,
                     CORBA::InvokeStatus status) override {
    ++answers;
    TestAdapter::answer_invoke(rec, obj, req, status);
  }
};

enum class Skeleton { Static, Dynamic };

struct ServerCase {
  const char* name;
  Skeleton skeleton;
};

class ServerInterceptionTest : public testing::TestWithParam<ServerCase> {
 protected:
  // Serves one call of `long get()` on a record the test made for a local adapter, as the ORB would; answers
  // whether the servant ran.
  bool serve(CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    // Stays false if the arguments are refused, which is how a test sees that the servant was kept
    // out.
    bool ran = false;
    if (GetParam().skeleton == Skeleton::Static) {
      CORBA::Long result = 5;
      CORBA::StaticAny res(CORBA::_stc_long, &result);
      CORBA::StaticServerRequest_ptr sreq = new CORBA::StaticServerRequest(req, target.in(), rec, &oa, nullptr);
      sreq->set_result(&res);
      // A false return means that the request has already been ended by the interception point;
      // results are written only after a true one.
      if (sreq->read_args()) {
        ran = true;
        sreq->write_results();
      }
      // Destroys the request while the record is still alive. The tests check the count of answers
      // afterwards, so a second answer given on destruction would show.
      CORBA::release(sreq);
    } else {
      CORBA::ServerRequest_var dreq = new CORBA::ServerRequest(req, target.in(), rec, &oa, nullptr);
      try {
        if (dreq->params(new CORBA::NVList)) {
          ran = true;
          CORBA::Any five;
          five <<= CORBA::Long(5);
          dreq->set_result(five);
        }
      } catch (const CORBA::NO_PERMISSION&) {
        // The dynamic skeleton raises what the point raised again, after taking it as the outcome.
      }
    }
    return ran;
  }

  // Declared first and so destroyed last: the points stay installed until the adapter and its
  // objects are gone.
  Installed<RaisingServerPoints> pi;
  LocalAdapter oa;
  CORBA::Object_var target = oa.make_object("target", TestAdapter::succeeding());
  CORBA::Object_var moved = oa.make_object("moved", TestAdapter::succeeding());
};

// The forward must reach the record, with status and target, without passing through the adapter's
// answer_invoke: the count stays 0 while get_answer_invoke succeeds.
TEST_P(ServerInterceptionTest, ForwardFromReceiveRequestAnswersTheOrbOnceAndKeepsTheServantOut) {
  pi.points.forward = moved.in();
  pi.points.receive = [] { throw RaisingServerPoints::Forward(); };
  CORBA::Request_var call = target->_request("get");
  CORBA::ORBInvokeRec* rec = oa.orb()->new_orbid(0);
  rec->init_invoke(oa.orb(), target.in(), call->orb_request(), nullptr, TRUE, nullptr, &oa);
  // Only server points are installed, so this shows that they were asked for this record; without
  // that the rest would test nothing.
  ASSERT_NE(rec->requestinfo(), nullptr);

  EXPECT_FALSE(serve(rec, call->orb_request()));
  EXPECT_EQ(oa.answers, 0) << "deleting the request answers nothing more";
  // Starts with a value other than the one expected, so that an answer which leaves it untouched
  // is noticed.
  CORBA::InvokeStatus status = CORBA::InvokeSucceeded;
  CORBA::Object_ptr forward = nullptr;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  // Stops the test if there is no answer, because forward is dereferenced below.
  ASSERT_TRUE(rec->get_answer_invoke(status, forward, answered, ad));
  EXPECT_EQ(status, CORBA::InvokeForwarded);
  EXPECT_TRUE(forward->_is_equivalent(moved.in()));
  // The test took the record from new_orbid itself, so it releases it too, once the last check on
  // it is done.
  CORBA::ORBInvokeRec::_release(rec);
}

// Unlike a forward, a system exception goes through the adapter, exactly once, and ends up in the
// environment of the calling request.
TEST_P(ServerInterceptionTest, SystemExceptionFromReceiveRequestIsTheOutcome) {
  pi.points.receive = [] { zorv_throw(CORBA::NO_PERMISSION(4, CORBA::COMPLETED_NO)); };
  CORBA::Request_var call = target->_request("get");
  CORBA::ORBInvokeRec* rec = oa.orb()->new_orbid(0);
  rec->init_invoke(oa.orb(), target.in(), call->orb_request(), nullptr, TRUE, nullptr, &oa);

  EXPECT_FALSE(serve(rec, call->orb_request()));
  EXPECT_EQ(oa.answers, 1);
  CORBA::InvokeStatus status = CORBA::InvokeSucceeded;
  CORBA::Object_ptr forward = nullptr;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  ASSERT_TRUE(rec->get_answer_invoke(status, forward, answered, ad));
  EXPECT_EQ(status, CORBA::InvokeSystemException);
  auto* ex = CORBA::NO_PERMISSION::_downcast(call->env()->exception());
  ASSERT_NE(ex, nullptr);
  // The minor code 4 shows that this is the exception the point raised and not another
  // NO_PERMISSION made on the way.
  EXPECT_EQ(ex->minor(), 4u);
  CORBA::ORBInvokeRec::_release(rec);
}

// Runs each test once per skeleton and ends its name with "Static" or "Dynamic", so a failure
// tells which path broke.
INSTANTIATE_TEST_SUITE_P(Skeletons, ServerInterceptionTest,
                         testing::Values(ServerCase{"Static", Skeleton::Static},
                                         ServerCase{"Dynamic", Skeleton::Dynamic}),
                         [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

// ---- The older interface's client hooks ----

// Aborts at one hook, leaving NO_PERMISSION in the environment in place of what it held.
class AbortingHooks : public Interceptor::ClientInterceptor {
 public:
  explicit AbortingHooks(std::string hook) : hook_(std::move(hook)) {}

  Interceptor::Status initialize_request(Interceptor::LWRequest_ptr, CORBA::Environment_ptr env) override {
    return at("initialize_request", env);
  }
  Interceptor::Status before_unmarshal(Interceptor::LWRequest_ptr, CORBA::Environment_ptr env) override {
    return at("before_unmarshal", env);
  }
  Interceptor::Status finish_request(Interceptor::LWRequest_ptr, CORBA::Environment_ptr env) override {
    return at("finish_request", env);
  }

 private:
  // Shared by the three hooks: each passes its own name, and only the one chosen in the
  // constructor aborts. The others leave the environment alone and let the call go on.
  Interceptor::Status at(const char* hook, CORBA::Environment_ptr env) {
    if (hook_ != hook) return Interceptor::STATUS_CONTINUE;
    env->exception(new CORBA::NO_PERMISSION(9, CORBA::COMPLETED_NO));
    return Interceptor::STATUS_ABORT;
  }

  std::string hook_;
};

struct HookCase {
  const char* hook;
  // How many requests reach the adapter: none if the call is aborted at initialize_request, one if
  // a later hook aborts it.
  size_t sends;
};

class OlderHooksTest : public testing::TestWithParam<HookCase> {};

// The target fails with TRANSIENT, so for the two later hooks NO_PERMISSION at the end proves that
// the hook's exception replaced the one in the answer.
TEST_P(OlderHooksTest, AnAbortingHookEndsTheCallWithoutRaising) {
  const HookCase& c = GetParam();
  TestAdapter oa;
  CORBA::Object_var target = oa.make_object("target", TestAdapter::failing(CORBA::TRANSIENT(0, CORBA::COMPLETED_NO)));
  AbortingHooks hooks(c.hook);
  hooks.activate(1);

  // Counts how often the caller is told of the end of the call, which must be once even if nothing
  // was sent.
  struct Counting : CORBA::RequestCallback {
    void callback(CORBA::Request_ptr, Event) override { ++told; }
    int told = 0;
  } cb;
  CORBA::Request_var req = target->_request("get");
  // Both steps are inside the check: the abort must show only in the request's environment,
  // neither when sending nor when fetching the response.
  EXPECT_NO_THROW({
    req->send_deferred(&cb);
    req->get_response();
  });
  // The hooks are a local object, so they have to be taken out before the test returns.
  hooks.deactivate();
  EXPECT_EQ(oa.ids().size(), c.sends);
  EXPECT_EQ(cb.told, 1) << "told at once when nothing is sent, else by the answer";
  EXPECT_NE(CORBA::NO_PERMISSION::_downcast(req->env()->exception()), nullptr) << "the hook's exception stays";
  // An aborted call still counts as finished, so a caller that polls does not wait for an answer
  // that will not come.
  EXPECT_TRUE(req->poll_response());
}

INSTANTIATE_TEST_SUITE_P(Hooks, OlderHooksTest,
                         testing::Values(HookCase{"initialize_request", 0}, HookCase{"before_unmarshal", 1},
                                         HookCase{"finish_request", 1}),
                         [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.hook); });

}  // namespace
