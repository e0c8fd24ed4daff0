// The order in which the interception points run, what an interceptor's exception does to a call, that
// overlapping calls each end their own flow, and the older interface's server hooks on a dynamic servant's request.
#include <zorv/core/interceptor.h>
#include <zorv/mapping/exception.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <thread>

#include "pi_fixture.h"

namespace {

using Entries = std::vector<std::string>;
using PortableInterceptor::ClientRequestInfo;
using PortableInterceptor::ServerRequestInfo;

// Adds A, B, C on the client side and X, Y on the server side. The tests' expected lists depend on
// this order. Only B gets the hook. The recorders keep a reference to log, so it has to outlive
// the ORB they are added to.
void add_recorders(PortableInterceptor::ORBInitInfo* info, Log& log, Hook<ClientRequestInfo> b_hook = {}) {
  for (const char* name : {"A", "B", "C"}) {
    PortableInterceptor::ClientRequestInterceptor_var c =
        new ClientRecorder(name, log, std::string(name) == "B" ? b_hook : Hook<ClientRequestInfo>{});
    info->add_client_request_interceptor(c.in());
  }
  for (const char* name : {"X", "Y"}) {
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder(name, log);
    info->add_server_request_interceptor(s.in());
  }
}

TEST(Flow, StartingPointsRunFromTheLastAddedAndEndingPointsFromTheFirst) {
  // Declared first and so destroyed last: the ORB made by Served is gone before the registered
  // initializers are put back.
  const SavedInitializers saved;
  Log log;
  // Registration has to come before Served, whose constructor calls ORB_init, where the
  // initializers run.
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) { add_recorders(info, log); });
  Served served;
  // Drops whatever was logged while the ORB was being set up, so the list below holds the points
  // of one call.
  log.take();
  EXPECT_EQ(served.call("x"), "x");
  // C was added last and starts first on the client, as Y does on the server. From receive_request
  // on, the first added leads: X before Y, then A, B, C for the reply.
  EXPECT_EQ(log.take(),
            (Entries{"C.send_request", "B.send_request", "A.send_request", "Y.receive_request_service_contexts",
                     "X.receive_request_service_contexts", "X.receive_request", "Y.receive_request", "X.send_reply",
                     "Y.send_reply", "A.receive_reply", "B.receive_reply", "C.receive_reply"}));
}

TEST(Flow, AnExceptionAtSendRequestEndsTheFlowOfThoseThatStarted) {
  const SavedInitializers saved;
  Log log;
  // No reply status is negative, so -1 left at the end means that D's receive_exception was not
  // reached.
  CORBA::Short status_seen = -1;
  Hook<ClientRequestInfo> raise_in_b = [](const std::string& point, ClientRequestInfo*) {
    if (point == "send_request") throw CORBA::NO_PERMISSION(7, CORBA::COMPLETED_NO);
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    add_recorders(info, log, raise_in_b);
    Hook<ClientRequestInfo> status = [&](const std::string& point, ClientRequestInfo* ri) {
      if (point == "receive_exception") status_seen = ri->reply_status();
    };
    // D is added after A, B and C, so its send_request runs first and it has already started when
    // B raises.
    PortableInterceptor::ClientRequestInterceptor_var d = new ClientRecorder("D", log, status);
    info->add_client_request_interceptor(d.in());
  });
  Served served;
  log.take();
  try {
    served.call();
    ADD_FAILURE() << "the call went through";
  } catch (const CORBA::NO_PERMISSION& ex) {
    EXPECT_EQ(ex.minor(), 7u);
  }
  // A recorder logs a point before it runs its hook, so B.send_request appears although B raised
  // there. B gets no ending point, since its start did not complete, and A never started. C and D
  // did start, and they end in the reverse of their starting order.
  EXPECT_EQ(log.take(), (Entries{"D.send_request", "C.send_request", "B.send_request", "C.receive_exception",
                                 "D.receive_exception"}));
  EXPECT_EQ(status_seen, PortableInterceptor::SYSTEM_EXCEPTION);
}

TEST(Flow, AnInterceptorThatRaisesAfterACallOfItsOwnLeavesItsSideFree) {
  const SavedInitializers saved;
  Log log;
  // The hook captures this variable before there is an object to refer to. It is filled in once
  // Served exists, ahead of the first "echo" call.
  CORBA::Object_var target;
  // Atomic because the hook runs in the thread of the call, and the calls come from more than one
  // thread.
  std::atomic<int> sent{0};
  // The first call raises after the interceptor's own call; the later ones go through.
  Hook<ClientRequestInfo> call_then_raise = [&](const std::string& point, ClientRequestInfo* info) {
    CORBA::String_var op = info->operation();
    // The hook's own call passes through this same interceptor. Its operation is "inner" and so it
    // returns here; without the check on the name the hook would call itself without end.
    if (point != "send_request" || std::string(op.in()) != "echo") return;
    call(target.in(), "inner", "own");
    // The increment yields the old value: the first "echo" sees 0 and raises, the later ones see 1
    // and 2 and go through.
    if (sent++ == 0) throw CORBA::NO_PERMISSION(3, CORBA::COMPLETED_NO);
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, call_then_raise);
    info->add_client_request_interceptor(c.in());
  });
  Served served;
  target = CORBA::Object::_duplicate(served.target.in());
  // A side left lent after the exception would stop the next call in this thread, one left held the call in
  // another.
  auto calls = std::async(std::launch::async, [&] {
    // Needs no lock although two threads append to it, because the second thread is joined before
    // the vector is used again.
    std::vector<std::string> outcomes;
    const auto attempt = [&] {
      try {
        outcomes.push_back(served.call("x"));
      } catch (const CORBA::NO_PERMISSION& ex) {
        outcomes.push_back("NO_PERMISSION " + std::to_string(ex.minor()));
      }
    };
    attempt();
    attempt();
    // The first two attempts share a thread and this one has its own, so a side left unusable for
    // either kind of caller would be noticed.
    std::thread other(attempt);
    other.join();
    return outcomes;
  });
  if (calls.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
    ADD_FAILURE() << "a call waits for its interceptors' side";
    // The destructor of a future from std::async waits for its task, so returning from the test
    // would hang on the stuck call. Ending the process at once skips that destructor and still
    // reports a failure.
    std::_Exit(1);
  }
  EXPECT_EQ(calls.get(), (Entries{"NO_PERMISSION 3", "x", "x"}));
}

// The starts and ends of one interceptor per request id.
class Tally {
 public:
  using Counts = std::map<CORBA::ULong, std::pair<int, int>>;
  void count(CORBA::ULong id, bool start) {
    std::lock_guard lock(mutex_);
    // An id seen for the first time gets a pair of zeros. The binding refers into the map itself,
    // so the lock has to be held until the increment is done.
    auto& [starts, ends] = counts_[id];
    ++(start ? starts : ends);
  }
  // Returns a copy made under the lock, so the caller can walk it while other threads go on
  // counting.
  Counts counts() {
    std::lock_guard lock(mutex_);
    return counts_;
  }

 private:
  std::mutex mutex_;
  Counts counts_;
};

// Counts send_request as the start of a flow and each of the three receive points as an end,
// without telling them apart. A flow that ended twice, even at different points, would therefore
// show as two ends.
class ClientCounter final : public PortableInterceptor::ClientRequestInterceptor, public CORBA::LocalObject {
 public:
  // The name is kept as a pointer and the tally as a reference, so both have to outlive the
  // interceptor. The test passes string literals and tallies declared ahead of its ORB.
  ClientCounter(const char* name, Tally& tally) : name_(name), tally_(tally) {}
  char* name() override { return CORBA::string_dup(name_); }
  void destroy() override {}
  void send_request(ClientRequestInfo* info) override { tally_.count(info->request_id(), true); }
  void send_poll(ClientRequestInfo*) override {}
  void receive_reply(ClientRequestInfo* info) override { tally_.count(info->request_id(), false); }
  void receive_exception(ClientRequestInfo* info) override { tally_.count(info->request_id(), false); }
  void receive_other(ClientRequestInfo* info) override { tally_.count(info->request_id(), false); }

 private:
  const char* name_;
  Tally& tally_;
};

// The server's counterpart: a flow starts at receive_request_service_contexts and ends at one of
// the send points. receive_request lies between the two and is not counted.
class ServerCounter final : public PortableInterceptor::ServerRequestInterceptor, public CORBA::LocalObject {
 public:
  ServerCounter(const char* name, Tally& tally) : name_(name), tally_(tally) {}
  char* name() override { return CORBA::string_dup(name_); }
  void destroy() override {}
  void receive_request_service_contexts(ServerRequestInfo* info) override { tally_.count(info->request_id(), true); }
  void receive_request(ServerRequestInfo*) override {}
  void send_reply(ServerRequestInfo* info) override { tally_.count(info->request_id(), false); }
  void send_exception(ServerRequestInfo* info) override { tally_.count(info->request_id(), false); }
  void send_other(ServerRequestInfo* info) override { tally_.count(info->request_id(), false); }

 private:
  const char* name_;
  Tally& tally_;
};

TEST(Flow, OverlappingCallsEachEndTheirOwnFlow) {
  const SavedInitializers saved;
  constexpr int threads = 8, calls = 200;
  // One tally per interceptor: 0 and 1 for the client's "first" and "second", 2 and 3 for the
  // server's.
  Tally tallies[4];
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    const char* names[] = {"first", "second"};
    for (int i = 0; i < 2; ++i) {
      PortableInterceptor::ClientRequestInterceptor_var c = new ClientCounter(names[i], tallies[i]);
      info->add_client_request_interceptor(c.in());
      PortableInterceptor::ServerRequestInterceptor_var s = new ServerCounter(names[i], tallies[2 + i]);
      info->add_server_request_interceptor(s.in());
    }
  });
  Served served;
  std::vector<std::thread> callers;
  std::atomic<int> answered{0};
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&] {
      for (int i = 0; i < calls; ++i)
        if (served.call("y") == "y") ++answered;
    });
  }
  // All callers are joined before the tallies are checked, so no call is still under way when its
  // ends are counted.
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(answered.load(), threads * calls);
  for (Tally& tally : tallies) {
    const Tally::Counts counts = tally.counts();
    // 8 threads with 200 calls each make 1600 entries per tally. Fewer would mean that calls
    // shared a request id or missed the interceptor.
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(threads * calls));
    // A lost end would show as (1, 0), and two calls counted under one id as (2, 2).
    for (const auto& [id, pair] : counts) EXPECT_EQ(pair, std::make_pair(1, 1)) << "request " << id;
  }
}

// The older interface's server hooks around a dynamic servant's request: an abort before the servant runs answers
// with what the hook stored, an abort before the reply still sends it, and finish_request follows only a reply that
// no hook aborted.
class OldServerHooks final : public Interceptor::ServerInterceptor {
 public:
  OldServerHooks() : ServerInterceptor(5) {}
  std::string aborts;  // the hook that answers STATUS_ABORT
  Entries seen;

  Interceptor::Status initialize_request(Interceptor::LWServerRequest_ptr req, CORBA::Environment_ptr env) override {
    CORBA::String_var op = req->operation();
    // The operation's name is recorded ahead of the hook's own, which is why each expected list
    // opens with "echo".
    seen.push_back(op.in());
    // The minor codes 3 here and 4 in after_unmarshal let the test tell from the answer which hook
    // aborted.
    return note("initialize_request", env, 3);
  }
  Interceptor::Status after_unmarshal(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr env) override {
    return note("after_unmarshal", env, 4);
  }
  Interceptor::Status before_marshal(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr) override {
    // Passes no environment, so an abort at this point stores no exception and the servant's
    // answer is still sent.
    return note("before_marshal", nullptr, 0);
  }
  Interceptor::Status finish_request(Interceptor::LWServerRequest_ptr, CORBA::Environment_ptr) override {
    return note("finish_request", nullptr, 0);
  }

 private:
  // An aborting hook that is given an environment stores NO_PERMISSION with the minor code given.
  Interceptor::Status note(const char* hook, CORBA::Environment_ptr env, CORBA::ULong minor) {
    // Recorded before the decision, so the hook that aborts is itself the last entry of its row.
    seen.push_back(hook);
    if (aborts != hook) return Interceptor::STATUS_CONTINUE;
    // The environment takes ownership of the exception, so it is allocated here and not deleted.
    if (env != nullptr) env->exception(new CORBA::NO_PERMISSION(minor, CORBA::COMPLETED_NO));
    return Interceptor::STATUS_ABORT;
  }
};

TEST(OlderInterface, ServerHooksAroundADynamicServantDecideItsAnswer) {
  // Declared before Served, so the hooks are still there while the ORB is being destroyed.
  OldServerHooks hooks;
  // The object lives in this process: its request, hooks included, is served in the caller's thread before the call
  // returns.
  Served served;
  const struct {
    const char* aborts;
    const char* answer;
    Entries seen;
  } rows[] = {
      {"", "x", {"echo", "initialize_request", "after_unmarshal", "before_marshal", "finish_request"}},
      {"initialize_request", "NO_PERMISSION 3", {"echo", "initialize_request"}},
      {"after_unmarshal", "NO_PERMISSION 4", {"echo", "initialize_request", "after_unmarshal"}},
      {"before_marshal", "x", {"echo", "initialize_request", "after_unmarshal", "before_marshal"}},
  };
  for (const auto& row : rows) {
    // Changing the hooks between calls needs no lock, because each request is served in this
    // thread and has ended when the call returns.
    hooks.aborts = row.aborts;
    hooks.seen.clear();
    std::string answer;
    try {
      answer = served.call("x");
    } catch (const CORBA::NO_PERMISSION& ex) {
      // Brings both outcomes to one form, so a row can expect either the echoed text or an
      // exception such as "NO_PERMISSION 4".
      answer = "NO_PERMISSION " + std::to_string(ex.minor());
    }
    EXPECT_EQ(answer, row.answer) << row.aborts;
    // The answer alone cannot show an abort at before_marshal, which still yields "x"; the missing
    // finish_request in the list does.
    EXPECT_EQ(hooks.seen, row.seen) << row.aborts;
  }
}

}  // namespace
