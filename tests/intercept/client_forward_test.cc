// A client interceptor that forwards a call, as a failover library does: the call goes again to the forward
// reference, from each point that may forward, in every client model, through dynamic and static requests; and what
// target and effective_target say at each point of each attempt; a forward raised at a point that allows none
// reaches the caller as CORBA::UNKNOWN. Oneways carry to the interceptors the ids that the server sees.
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "pi_child.h"
#include "pi_fixture.h"

namespace {

using PortableInterceptor::ClientRequestInfo;

// A client model.
class ClientForwards : public testing::TestWithParam<const char*> {};

std::string model_name(const testing::TestParamInfo<const char*>& info) {
  return info.param + std::strlen("-ORBClient");
}

// Where the failover interceptor forwards: at a point, the object the attempt is sent to, and the forward target.
struct Rule {
  const char* point;
  const char* from;
  const char* to;
};

TEST_P(ClientForwards, AForwardRaisedByAClientInterceptorSendsTheCallAgainToItsReference) {
  const SavedInitializers saved;
  Log log;
  std::map<std::string, std::string> names;  // stringified references by their names in the test
  std::vector<Rule> rules;
  Entries seen;  // the recorder's points, each with the names of target and effective target
  CORBA::ORB_var orb;
  const auto name_of = [&](CORBA::Object_ptr obj) -> std::string {
    CORBA::String_var text = orb->object_to_string(obj);
    for (const auto& [name, ref] : names) {
      if (ref == text.in()) return name;
    }
    return "?";
  };
  Hook<ClientRequestInfo> failover = [&](const std::string& point, ClientRequestInfo* info) {
    CORBA::Object_var effective = info->effective_target();
    for (const Rule& rule : rules) {
      if (point == rule.point && name_of(effective.in()) == rule.from) {
        CORBA::Object_var to = orb->string_to_object(names[rule.to].c_str());
        zorv_throw(PortableInterceptor::ForwardRequest(to.in(), FALSE));
      }
    }
  };
  Hook<ClientRequestInfo> recorder = [&](const std::string& point, ClientRequestInfo* info) {
    CORBA::Object_var target = info->target();
    CORBA::Object_var effective = info->effective_target();
    std::string entry = point + " " + name_of(target.in()) + " " + name_of(effective.in());
    if (point == "receive_exception") {
      CORBA::String_var id = info->received_exception_id();
      entry += std::string(" ") + id.in();
    }
    seen.push_back(entry);
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    // Added last, the recorder starts first and sees the ending point the failover's forward gives it.
    for (auto [name, hook] : {std::pair{"failover", &failover}, std::pair{"recorder", &recorder}}) {
      PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder(name, log, *hook);
      info->add_client_request_interceptor(c.in());
    }
  });
  Served served({GetParam()});
  orb = CORBA::ORB::_duplicate(served.orb.in());
  served.servant->note = [] { return std::string("here:"); };
  // A call forwarded to this process's own object comes in over loopback.
  std::thread runner([&] { served.orb->run(); });
  PIServer server("record", {});
  for (const char* name : {"echo", "moved"}) {
    CORBA::Object_var obj = server.object(orb.in(), name);
    names[name] = CORBA::String_var(orb->object_to_string(obj.in())).in();
  }
  names["here"] = CORBA::String_var(orb->object_to_string(served.target.in())).in();
  // Nothing listens on port 1: a call there fails.
  for (const char* name : {"dead", "dead2"}) {
    CORBA::Object_var obj = orb->string_to_object((std::string("corbaloc::127.0.0.1:1/") + name).c_str());
    names[name] = CORBA::String_var(orb->object_to_string(obj.in())).in();
  }

  const struct {
    const char* name;
    const char* start;
    std::vector<Rule> rules;
    const char* answer;  // null: the call raises UNKNOWN
    Entries points;
  } cases[] = {
      {"send_request",
       "dead",
       {{"send_request", "dead", "echo"}},
       "x",
       {"send_request dead dead", "receive_other dead echo", "send_request dead echo", "receive_reply dead echo"}},
      {"receive_exception",
       "dead",
       {{"receive_exception", "dead", "echo"}},
       "x",
       {"send_request dead dead", "receive_other dead echo", "send_request dead echo", "receive_reply dead echo"}},
      {"a server's forward",
       "moved",
       {},
       "x",
       {"send_request moved moved", "receive_other moved echo", "send_request moved echo", "receive_reply moved echo"}},
      {"receive_other after a server's forward",
       "moved",
       {{"receive_other", "echo", "here"}},
       "here:x",
       {"send_request moved moved", "receive_other moved here", "send_request moved here", "receive_reply moved here"}},
      {"a chain of two",
       "dead",
       {{"send_request", "dead", "dead2"}, {"receive_exception", "dead2", "echo"}},
       "x",
       {"send_request dead dead", "receive_other dead dead2", "send_request dead dead2", "receive_other dead echo",
        "send_request dead echo", "receive_reply dead echo"}},
      {"receive_reply, which may not forward",
       "echo",
       {{"receive_reply", "echo", "here"}},
       nullptr,
       {"send_request echo echo", "receive_exception echo echo IDL:omg.org/CORBA/UNKNOWN:1.0"}},
  };
  for (const auto& c : cases) {
    for (const bool dynamic : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (dynamic ? " dynamic" : " static"));
      rules = c.rules;
      seen.clear();
      CORBA::Object_var start = orb->string_to_object(names[c.start].c_str());
      try {
        const std::string answer = dynamic ? call(start.in(), "echo", "x") : static_call(start.in(), "echo", "x");
        EXPECT_EQ(answer, c.answer != nullptr ? c.answer : "(UNKNOWN)");
      } catch (const CORBA::UNKNOWN& ex) {
        EXPECT_EQ(c.answer, nullptr);
        EXPECT_EQ(ex.minor(), CORBA::OMGVMCID | 1);
        EXPECT_EQ(ex.completed(), CORBA::COMPLETED_YES);
      } catch (const CORBA::Exception& ex) {
        ADD_FAILURE() << "the call raised " << ex._repoid();
      }
      EXPECT_EQ(seen, c.points);
    }
  }
  served.orb->shutdown(TRUE);
  runner.join();
}

TEST_P(ClientForwards, OnewaysShowTheInterceptorsTheIdsTheServerSees) {
  const SavedInitializers saved;
  constexpr int threads = 4, calls = 50;
  Log log;
  std::mutex mutex;  // guards sent
  std::vector<CORBA::ULong> sent;
  Hook<ClientRequestInfo> ids = [&](const std::string& point, ClientRequestInfo* info) {
    CORBA::String_var op = info->operation();
    if (point != "send_request" || std::strcmp(op.in(), "ping") != 0) return;
    EXPECT_FALSE(info->response_expected());
    std::lock_guard lock(mutex);
    sent.push_back(info->request_id());
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("ids", log, ids);
    info->add_client_request_interceptor(c.in());
  });
  Served served({GetParam()});
  PIServer server("record", {});
  CORBA::Object_var echo = server.object(served.orb.in(), "echo");
  std::vector<std::thread> callers;
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&, t] {
      for (int i = 0; i < calls; ++i) {
        if ((t + i) % 2 == 0) {
          CORBA::Request_var request = echo->_request("ping");
          request->add_in_arg() <<= "x";
          request->send_oneway();
        } else {
          char* in = const_cast<char*>("x");
          CORBA::StaticAny arg(CORBA::_stc_string, &in);
          CORBA::StaticRequest req(echo.in(), "ping");
          req.add_in_arg(&arg);
          req.oneway();
        }
      }
    });
  }
  for (auto& caller : callers) caller.join();
  const Entries there = words(call(echo.in(), "pings", std::to_string(threads * calls).c_str()));
  std::set<CORBA::ULong> received;
  for (const std::string& id : there) received.insert(static_cast<CORBA::ULong>(std::stoul(id)));
  const std::set<CORBA::ULong> distinct(sent.begin(), sent.end());
  EXPECT_EQ(sent.size(), std::size_t{threads * calls});
  EXPECT_EQ(distinct.size(), sent.size());
  EXPECT_EQ(distinct.count(0), 0u);
  EXPECT_EQ(received, distinct);
}

// send_reply may not forward: the rest of the flow is told of CORBA::UNKNOWN, which the caller gets, the call having
// completed.
TEST(ServerForwards, AForwardRaisedInSendReplyReachesTheCallerAsUnknown) {
  const SavedInitializers saved;
  Log log;
  CORBA::Object_var elsewhere;
  std::string told;  // what Y's send_exception was told
  Hook<PortableInterceptor::ServerRequestInfo> forward_in_x = [&](const std::string& point,
                                                                  PortableInterceptor::ServerRequestInfo*) {
    if (point == "send_reply") zorv_throw(PortableInterceptor::ForwardRequest(elsewhere.in(), FALSE));
  };
  Hook<PortableInterceptor::ServerRequestInfo> read_in_y = [&](const std::string& point,
                                                               PortableInterceptor::ServerRequestInfo* info) {
    if (point != "send_exception") return;
    CORBA::Any_var sending = info->sending_exception();
    CORBA::TypeCode_var type = sending->type();
    told = type->id();
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    for (auto [name, hook] : {std::pair{"X", &forward_in_x}, std::pair{"Y", &read_in_y}}) {
      PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder(name, log, *hook);
      info->add_server_request_interceptor(s.in());
    }
  });
  Served served;
  elsewhere = CORBA::Object::_duplicate(served.target.in());
  for (const bool dynamic : {true, false}) {
    SCOPED_TRACE(dynamic ? "dynamic" : "static");
    log.take();
    told.clear();
    try {
      dynamic ? call(served.target.in(), "echo", "x") : static_call(served.target.in(), "echo", "x");
      ADD_FAILURE() << "the call went through";
    } catch (const CORBA::UNKNOWN& ex) {
      EXPECT_EQ(ex.minor(), CORBA::OMGVMCID | 1);
      EXPECT_EQ(ex.completed(), CORBA::COMPLETED_YES);
    }
    EXPECT_EQ(log.take(), (Entries{"Y.receive_request_service_contexts", "X.receive_request_service_contexts",
                                   "X.receive_request", "Y.receive_request", "X.send_reply", "Y.send_exception"}));
    EXPECT_EQ(told, "IDL:omg.org/CORBA/UNKNOWN:1.0");
  }
}

INSTANTIATE_TEST_SUITE_P(ClientModels, ClientForwards,
                         testing::Values("-ORBClientThreaded", "-ORBClientThreadedBlocking", "-ORBClientReactive"),
                         model_name);

}  // namespace
