// The interception points of a call between two processes over loopback: the client's interceptors here, the
// server's in a child process. Their order, an interceptor's exception, overlapping calls, slots carried in service
// contexts, the negotiated code sets, a location forward, and interceptors that make calls of their own.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/component.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "giop/wire.h"
#include "pi_child.h"
#include "pi_contexts.h"
#include "pi_fixture.h"

namespace {

using PortableInterceptor::ClientRequestInfo;

// Client interceptors A, B and C, added in this order, each with its hook.
void add_client_recorders(PortableInterceptor::ORBInitInfo* info, Log& log,
                          std::map<std::string, Hook<ClientRequestInfo>> hooks = {}) {
  for (const char* name : {"A", "B", "C"}) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder(name, log, hooks[name]);
    info->add_client_request_interceptor(c.in());
  }
}

TEST(Remote, PointsRunInOrderOnBothSidesAndAnExceptionEndsOnlyTheFlowsThatStarted) {
  const SavedInitializers saved;
  Log log;
  std::atomic<bool> refuse{false};
  CORBA::Short status_seen = -1;
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    add_client_recorders(info, log,
                         {{"B",
                           [&](const std::string& point, ClientRequestInfo*) {
                             if (point == "send_request" && refuse) throw CORBA::NO_PERMISSION(7, CORBA::COMPLETED_NO);
                           }},
                          {"C", [&](const std::string& point, ClientRequestInfo* ri) {
                             if (point == "receive_exception") status_seen = ri->reply_status();
                           }}});
  });
  Served served;
  PIServer server("record", {});
  CORBA::Object_var echo = server.object(served.orb.in(), "echo");
  log.take();

  EXPECT_EQ(call(echo.in(), "echo", "x"), "x");
  EXPECT_EQ(log.take(), (Entries{"C.send_request", "B.send_request", "A.send_request", "A.receive_reply",
                                 "B.receive_reply", "C.receive_reply"}));
  EXPECT_EQ(words(call(echo.in(), "log", "")),
            (Entries{"Y.receive_request_service_contexts", "X.receive_request_service_contexts", "X.receive_request",
                     "Y.receive_request", "X.send_reply", "Y.send_reply"}));
  log.take();

  refuse = true;
  try {
    call(echo.in(), "echo", "x");
    ADD_FAILURE() << "the call went through";
  } catch (const CORBA::NO_PERMISSION& ex) {
    EXPECT_EQ(ex.minor(), 7u);
  }
  EXPECT_EQ(log.take(), (Entries{"C.send_request", "B.send_request", "C.receive_exception"}));
  EXPECT_EQ(status_seen, PortableInterceptor::SYSTEM_EXCEPTION);
  // The refused call never left.
  refuse = false;
  EXPECT_EQ(call(echo.in(), "log", ""), "");
}

// Counts, for each request id, the starting and the ending points one interceptor saw.
class ClientTally final : public PortableInterceptor::ClientRequestInterceptor, public CORBA::LocalObject {
 public:
  explicit ClientTally(const char* name) : name_(name) {}
  char* name() override { return CORBA::string_dup(name_); }
  void destroy() override {}
  void send_request(ClientRequestInfo* info) override { count(info, true); }
  void send_poll(ClientRequestInfo*) override {}
  void receive_reply(ClientRequestInfo* info) override { count(info, false); }
  void receive_exception(ClientRequestInfo* info) override { count(info, false); }
  void receive_other(ClientRequestInfo* info) override { count(info, false); }

  // How many ids were seen, and how many of them lack one start or one end or have more.
  std::pair<std::size_t, int> summary() {
    std::lock_guard lock(mutex_);
    int uneven = 0;
    for (const auto& [id, counts] : counts_) uneven += counts != std::make_pair(1, 1);
    return {counts_.size(), uneven};
  }

 private:
  void count(ClientRequestInfo* info, bool start) {
    std::lock_guard lock(mutex_);
    auto& [starts, ends] = counts_[info->request_id()];
    ++(start ? starts : ends);
  }

  const char* name_;
  std::mutex mutex_;  // guards counts_
  std::map<CORBA::ULong, std::pair<int, int>> counts_;
};

TEST(Remote, OverlappingCallsFromManyThreadsEachEndTheirOwnFlowOnBothSides) {
  const SavedInitializers saved;
  constexpr int threads = 8, calls = 200;
  std::vector<ClientTally*> tallies;
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    for (const char* name : {"first", "second"}) {
      auto* tally = new ClientTally(name);
      tallies.push_back(tally);
      PortableInterceptor::ClientRequestInterceptor_var held = tally;
      info->add_client_request_interceptor(held.in());
    }
  });
  Served served;
  PIServer server("record", {});
  CORBA::Object_var echo = server.object(served.orb.in(), "echo");
  std::atomic<int> answered{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&, t] {
      const std::string arg = "thread " + std::to_string(t);
      for (int i = 0; i < calls; ++i) {
        try {
          answered += call(echo.in(), "echo", arg.c_str()) == arg;
        } catch (const CORBA::Exception& ex) {
          ADD_FAILURE() << ex._repoid();
        }
      }
    });
  }
  for (auto& caller : callers) caller.join();
  EXPECT_EQ(answered.load(), threads * calls);
  // The tally call itself is counted here, not there.
  const std::string there = call(echo.in(), "tally", "");
  for (ClientTally* tally : tallies) EXPECT_EQ(tally->summary(), std::make_pair(std::size_t{threads * calls + 1}, 0));
  const std::string each = std::to_string(threads * calls) + "/0";
  EXPECT_EQ(there, "X:" + each + " Y:" + each);
}

class RemoteSlots : public testing::TestWithParam<std::vector<std::string>> {};

// The caller's slot value goes out in a service context; the server's interceptor puts it into the slot its servant
// reads, and answers with a reply context of its own.
TEST_P(RemoteSlots, ASlotValueTravelsThroughAServiceContextToTheServantAndAReplyContextComesBack) {
  const SavedInitializers saved;
  Log log;
  PortableInterceptor::SlotId slot = 0;
  std::string seen_at_send, reply_seen;
  CORBA::ULong result_minor = 0;
  Hook<ClientRequestInfo> carry = [&](const std::string& point, ClientRequestInfo* info) {
    if (point == "send_request") {
      CORBA::Any_var value = info->get_slot(slot);
      seen_at_send = string_in(value.in());
      info->add_request_service_context(pi_test::context_of(pi_test::request_context_id, seen_at_send), FALSE);
      try {
        CORBA::Any_var result = info->result();
      } catch (const CORBA::BAD_INV_ORDER& ex) {
        result_minor = ex.minor();
      }
    } else if (point == "receive_reply") {
      IOP::ServiceContext_var reply = info->get_reply_service_context(pi_test::reply_context_id);
      reply_seen = pi_test::text_of(reply.in());
    }
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    slot = info->allocate_slot_id();
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, carry);
    info->add_client_request_interceptor(c.in());
  });
  Served served(GetParam());
  PIServer server("record", GetParam());
  CORBA::Object_var echo = server.object(served.orb.in(), "echo");
  PortableInterceptor::Current_var current = pi_current(served.orb.in());
  ASSERT_FALSE(CORBA::is_nil(current.in()));
  CORBA::Any mine;
  mine <<= "from the caller";
  current->set_slot(slot, mine);

  EXPECT_EQ(call(echo.in(), "echo", "x"), "from the caller/x");
  EXPECT_EQ(seen_at_send, "from the caller");
  EXPECT_EQ(reply_seen, "answered");
  EXPECT_EQ(result_minor, 10u);
  EXPECT_EQ(words(call(echo.in(), "log", "")),
            (Entries{"Y.receive_request_service_contexts", "X.receive_request_service_contexts", "X.receive_request",
                     "Y.receive_request", "X.send_reply", "Y.send_reply"}));
}

INSTANTIATE_TEST_SUITE_P(Options, RemoteSlots,
                         testing::Values(std::vector<std::string>{},
                                         std::vector<std::string>{"-ORBDefaultInitRef", "corbaloc::127.0.0.1:1"}));

// Passes the octets of one connection between a client and a server, keeping what the client sent.
class Relay {
 public:
  explicit Relay(CORBA::UShort server_port) : listener_(giop_test::listener(port_)) {
    EXPECT_EQ(::pipe2(stop_, O_CLOEXEC), 0);
    thread_ = std::thread([this, server_port] { pass(server_port); });
  }
  ~Relay() {
    ::close(stop_[1]);
    thread_.join();
    ::close(stop_[0]);
    ::close(listener_);
  }
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  CORBA::UShort port() const { return port_; }
  std::vector<unsigned char> sent() {
    std::lock_guard lock(mutex_);
    return sent_;
  }

 private:
  void pass(CORBA::UShort server_port) {
    pollfd waiting[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (::poll(waiting, 2, -1) <= 0 || (waiting[1].revents != 0)) return;
    const int client = ::accept(listener_, nullptr, nullptr);
    const int server = giop_test::dial(server_port);
    pollfd fds[3] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    unsigned char chunk[4096];
    for (bool open = true; open && ::poll(fds, 3, -1) > 0 && fds[2].revents == 0;) {
      for (int from = 0; from < 2 && open; ++from) {
        if (fds[from].revents == 0) continue;
        const ssize_t n = ::recv(fds[from].fd, chunk, sizeof chunk, 0);
        open = n > 0 && ::send(fds[1 - from].fd, chunk, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n;
        if (open && from == 0) {
          std::lock_guard lock(mutex_);
          sent_.insert(sent_.end(), chunk, chunk + n);
        }
      }
    }
    ::close(client);
    ::close(server);
  }

  CORBA::UShort port_ = 0;
  const int listener_;
  int stop_[2] = {-1, -1};
  std::thread thread_;
  std::mutex mutex_;  // guards sent_
  std::vector<unsigned char> sent_;
};

// The reference with each IIOP profile's address replaced by the relay's; answers the server's port.
CORBA::Object_ptr through_relay(CORBA::Object_ptr obj, const std::function<CORBA::UShort(CORBA::UShort)>& relay) {
  auto* ior = new CORBA::IOR(*obj->_ior());
  for (CORBA::ULong i = 0; i < ior->profile_count(); ++i) {
    if (auto* iiop = dynamic_cast<ZORV::IIOPProfile*>(ior->get_profile(i)))
      iiop->addr(ZORV::InetAddress("127.0.0.1", relay(iiop->inet_addr().port())));
  }
  return obj->_orbnc()->ior_to_object(ior);
}

// The unsigned long at offset of an encapsulation, whose first octet gives its byte order.
CORBA::ULong word_at(const pi_test::Octets& data, std::size_t offset) {
  if (data.size() < offset + 4) return 0;
  const bool little = data[0] != 0;
  CORBA::ULong word = 0;
  for (std::size_t i = 0; i < 4; ++i) word |= CORBA::ULong{data[offset + i]} << (little ? 8 * i : 24 - 8 * i);
  return word;
}

TEST(Remote, CodeSetsAreNegotiatedFromTheComponentInTheReference) {
  const SavedInitializers saved;
  constexpr CORBA::ULong utf8 = 0x05010001, utf16 = 0x00010109;
  Log log;
  CORBA::ULong native_in_component = 0;
  Hook<ClientRequestInfo> read = [&](const std::string& point, ClientRequestInfo* info) {
    if (point != "send_request" || native_in_component != 0) return;
    IOP::TaggedComponent_var c = info->get_effective_component(CORBA::Component::TAG_CODE_SETS);
    // The server's native char code set leads the component.
    native_in_component = word_at(
        pi_test::Octets(c->component_data.get_buffer(), c->component_data.get_buffer() + c->component_data.length()),
        4);
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, read);
    info->add_client_request_interceptor(c.in());
  });
  Served served({"-ORBGIOPVersion", "1.2"});
  PIServer server("record", {"-ORBNativeCS", "*UTF-8*", "-ORBIIOPVersion", "1.2"});
  CORBA::Object_var published = server.object(served.orb.in(), "echo");
  std::unique_ptr<Relay> relay;
  CORBA::Object_var echo = through_relay(published.in(), [&](CORBA::UShort port) {
    if (!relay) relay = std::make_unique<Relay>(port);
    return relay->port();
  });

  // This process holds Latin-1 text, the server UTF-8; wide text goes as UTF-16.
  EXPECT_EQ(call(echo.in(), "octets", "\xE9t\xE9"), "c3a974c3a9");
  EXPECT_EQ(call(echo.in(), "echo", "\xE9t\xE9"), "\xE9t\xE9");
  const CORBA::WChar wide[] = L"\u00E9\u4E2D\U0001D11E";
  CORBA::Request_var request = echo->_request("echo_wstring");
  request->add_in_arg() <<= wide;
  request->set_return_type(CORBA::_tc_wstring);
  request->invoke();
  ASSERT_EQ(request->env()->exception(), nullptr);
  const CORBA::WChar* back = nullptr;
  ASSERT_TRUE(request->return_value() >>= back);
  EXPECT_EQ(std::wstring(back), std::wstring(wide));
  EXPECT_EQ(native_in_component, utf8);

  // The first request's code sets context: id 1, a twelve-octet encapsulation, then the two chosen code sets.
  const std::vector<unsigned char> sent = relay->sent();
  ASSERT_GE(sent.size(), 12u);
  const bool little = (sent[6] & 1) != 0;
  const auto word = [little](CORBA::ULong w) {
    std::vector<unsigned char> o(4);
    for (int i = 0; i < 4; ++i) o[little ? i : 3 - i] = static_cast<unsigned char>(w >> (8 * i));
    return o;
  };
  std::vector<unsigned char> context;
  for (CORBA::ULong w : {CORBA::ULong{1}, CORBA::ULong{12}}) {
    const auto o = word(w);
    context.insert(context.end(), o.begin(), o.end());
  }
  context.insert(context.end(), {static_cast<unsigned char>(little ? 1 : 0), 0, 0, 0});
  for (CORBA::ULong w : {utf8, utf16}) {
    const auto o = word(w);
    context.insert(context.end(), o.begin(), o.end());
  }
  EXPECT_NE(std::search(sent.begin(), sent.end(), context.begin(), context.end()), sent.end());
}

TEST(Remote, AfterALocationForwardTheForwardReferenceIsTheNewTarget) {
  const SavedInitializers saved;
  Log log;
  std::vector<std::string> forwards;
  Hook<ClientRequestInfo> read = [&](const std::string& point, ClientRequestInfo* info) {
    if (point != "receive_other") return;
    CORBA::Object_var to = info->forward_reference();
    CORBA::Object_var target = info->effective_target();
    CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", FALSE);
    CORBA::String_var text = orb->object_to_string(to.in());
    CORBA::String_var effective = orb->object_to_string(target.in());
    forwards.push_back(std::to_string(info->reply_status()) + " " + text.in() + " " + effective.in());
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, read);
    info->add_client_request_interceptor(c.in());
  });
  Served served;
  PIServer server("record", {});
  CORBA::Object_var echo = server.object(served.orb.in(), "echo");
  CORBA::String_var echo_text = served.orb->object_to_string(echo.in());
  const std::string expected = "3 " + std::string(echo_text.in()) + " " + echo_text.in();
  for (bool dynamic : {true, false}) {
    SCOPED_TRACE(dynamic ? "dynamic" : "static");
    CORBA::Object_var moved = server.object(served.orb.in(), "moved");
    forwards.clear();
    EXPECT_EQ(dynamic ? call(moved.in(), "echo", "x") : static_call(moved.in(), "echo", "x"), "x");
    EXPECT_EQ(forwards, Entries{expected});
  }
}

// A client model, and the GIOP version of the server's references.
class RemoteForwards : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

// A tracing interceptor adds its context to every attempt of a call, not replacing one: each attempt after a forward
// starts from the contexts the caller gave, so adding it never finds one there. A forward's reply carries only what
// the server's interceptors add, and neither side finds the trace context in it; from a server without interceptors
// it carries none. Forwards by a servant activator, a servant locator, a server interceptor, and a chain of all
// three, through dynamic and static requests.
TEST_P(RemoteForwards, EachAttemptStartsFromTheCallersContextsAndAForwardsReplyHoldsOnlyTheServers) {
  const SavedInitializers saved;
  Log log;
  Entries replies;  // what each receive_other found of the trace context and of the server's, in the reply
  Hook<ClientRequestInfo> tracer = [&](const std::string& point, ClientRequestInfo* info) {
    if (point == "send_request") {
      info->add_request_service_context(pi_test::context_of(pi_test::trace_context_id, "trace"), FALSE);
      return;
    }
    if (point != "receive_other") return;
    const auto found = [&](IOP::ServiceID id) -> std::string {
      try {
        IOP::ServiceContext_var context = info->get_reply_service_context(id);
        return pi_test::text_of(context.in());
      } catch (const CORBA::BAD_PARAM&) {
        return "-";
      }
    };
    replies.push_back(found(pi_test::trace_context_id) + ":" + found(pi_test::reply_context_id));
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("tracer", log, tracer);
    info->add_client_request_interceptor(c.in());
  });
  Served served({std::get<0>(GetParam())});
  // Calls "echo" on the object of name, which the server forwards, and answers what the forwards' replies held.
  const auto forwarded = [&](PIServer& server, const char* name, bool dynamic) {
    CORBA::Object_var start = server.object(served.orb.in(), name);
    replies.clear();
    try {
      EXPECT_EQ(dynamic ? call(start.in(), "echo", "x") : static_call(start.in(), "echo", "x"), "x");
    } catch (const CORBA::SystemException& ex) {
      ADD_FAILURE() << "the forwarded call raised " << ex._repoid() << " minor " << ex.minor();
    }
    return replies;
  };
  const std::vector<std::string> version{"-ORBIIOPVersion", std::get<1>(GetParam())};
  {
    PIServer server("record", version);
    CORBA::Object_var echo = server.object(served.orb.in(), "echo");
    const struct {
      const char* name;
      std::size_t forwards;
    } cases[] = {{"moved", 1}, {"located", 1}, {"relayed", 2}, {"chain", 3}};
    for (const auto& c : cases) {
      for (const bool dynamic : {true, false}) {
        SCOPED_TRACE(std::string(c.name) + (dynamic ? " dynamic" : " static"));
        EXPECT_EQ(forwarded(server, c.name, dynamic), Entries(c.forwards, "-:forwarded"));
        // Each attempt reached the server with the trace context, and no reply carried it back.
        EXPECT_EQ(words(call(echo.in(), "traced", "")), Entries(c.forwards + 1, "trace:-"));
      }
    }
  }
  PIServer plain("plain", version);
  for (const char* name : {"moved", "located"}) {
    for (const bool dynamic : {true, false}) {
      SCOPED_TRACE(std::string("without server interceptors: ") + name + (dynamic ? " dynamic" : " static"));
      EXPECT_EQ(forwarded(plain, name, dynamic), Entries{"-:-"});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ClientModels, RemoteForwards,
                         testing::Combine(testing::Values("-ORBClientThreaded", "-ORBClientThreadedBlocking",
                                                          "-ORBClientReactive"),
                                          testing::Values("1.0", "1.1", "1.2")),
                         [](const testing::TestParamInfo<RemoteForwards::ParamType>& info) {
                           // "-ORBClientThreadedBlocking" and "1.2" make "ThreadedBlockingGiop12".
                           std::string version = std::get<1>(info.param);
                           std::erase(version, '.');
                           return std::string(std::get<0>(info.param) + std::strlen("-ORBClient")) + "Giop" + version;
                         });

// A client interceptor that calls the server before each "echo" goes out; for that call and for "echo" the server's
// interceptor calls back into this process, whose servant calls the server again. No side keeps its interceptors'
// lock while a call of an interceptor's is under way, whatever points that call passes, so none of this waits for
// ever.
TEST(Remote, InterceptorsThatCallOtherProcessesFromTwoThreadsEnd) {
  const SavedInitializers saved;
  constexpr int threads = 2, calls = 20;
  Log log;
  CORBA::Object_var remote;
  std::string callback;
  Hook<ClientRequestInfo> own_call = [&](const std::string& point, ClientRequestInfo* info) {
    CORBA::String_var op = info->operation();
    if (point == "send_request" && std::string(op.in()) == "echo") call(remote.in(), "inner", callback.c_str());
  };
  register_initializer([&](PortableInterceptor::ORBInitInfo* info) {
    PortableInterceptor::ClientRequestInterceptor_var c = new ClientRecorder("client", log, own_call);
    info->add_client_request_interceptor(c.in());
    PortableInterceptor::ServerRequestInterceptor_var s = new ServerRecorder("server", log);
    info->add_server_request_interceptor(s.in());
  });
  Served served;
  // The server's calls back into this process need its ORB running.
  std::thread runner([&] { served.orb->run(); });
  PIServer server("callback", {});
  remote = server.object(served.orb.in(), "echo");
  std::atomic<int> relayed{0};
  served.servant->note = [&] {
    ++relayed;
    return call(remote.in(), "plain", "relayed");
  };
  CORBA::String_var here = served.orb->object_to_string(served.target.in());
  callback = here.in();

  std::atomic<int> answered{0};
  auto all = std::async(std::launch::async, [&] {
    std::vector<std::thread> callers;
    for (int t = 0; t < threads; ++t) {
      callers.emplace_back([&] {
        for (int i = 0; i < calls; ++i) {
          try {
            answered += call(remote.in(), "echo", callback.c_str()) == callback;
          } catch (const CORBA::Exception& ex) {
            ADD_FAILURE() << ex._repoid();
          }
        }
      });
    }
    for (auto& caller : callers) caller.join();
  });
  if (all.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
    ADD_FAILURE() << "the calls did not end: " << answered.load() << " answered";
    // The callers wait for ever; only leaving the process ends them.
    std::_Exit(1);
  }
  EXPECT_EQ(answered.load(), threads * calls);
  EXPECT_EQ(relayed.load(), 2 * threads * calls);
  served.orb->shutdown(TRUE);
  runner.join();
}

}  // namespace
