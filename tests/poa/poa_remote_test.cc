// The POA serving calls from another process over IIOP, in each of the server's concurrency models, and a server
// whose persistent references an implementation repository's mediator gives.
#include <unistd.h>
#include <zorv/reference/address.h>

#include <map>
#include <string>
#include <vector>

#include "poa_fixture.h"
#include "support/child_server.h"

namespace {

// The POA server as a child process: its references by name, read from its output.
class POAServer {
 public:
  explicit POAServer(const std::vector<std::string>& options) : child_(POA_SERVER, options) {
    std::string line;
    while (child_.read_line(line) && line != "end") {
      const auto space = line.find(' ');
      refs_[line.substr(0, space)] = line.substr(space + 1);
    }
  }

  CORBA::Object_ptr object(CORBA::ORB_ptr orb, const std::string& name) {
    EXPECT_EQ(refs_.count(name), 1u) << name;
    return orb->string_to_object(refs_[name].c_str());
  }
  // Closes the server's input, which ends it, and answers its exit status.
  int stop() { return child_.stop(); }

 private:
  ChildServer child_;
  std::map<std::string, std::string> refs_;
};

class POARemote : public PoaTest, public testing::WithParamInterface<const char*> {};

TEST_P(POARemote, EveryWayOfFindingAServantServesARemoteCall) {
  start({"-ORBNoIIOPServer"});
  POAServer server({GetParam(), "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  struct Call {
    const char* object;
    const char* op;
    const char* result;
  };
  const Call calls[] = {
      {"echo", "echo", "echo:x"},
      {"default", "echo", "default:x"},
      {"self", "echo", "incarnated:x"},
      // The object deactivates itself: it is etherealized after the call, once.
      {"self", "deactivate", "0"},
      {"self", "etherealized", "1"},
      {"moved", "echo", "echo:x"},
      {"located", "echo", "located:x"},
      {"located", "cookies", "1"},
      {"lazy", "echo", "lazy:x"},
      {"lazy", "echo", "lazy:x"},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(std::string(c.object) + " " + c.op);
    CORBA::Object_var obj = server.object(orb.in(), c.object);
    const Outcome o = call(obj.in(), c.op);
    EXPECT_EQ(o.result, c.result) << o;
  }
  // A C++ exception out of the servant reaches the client as UNKNOWN.
  CORBA::Object_var echo = server.object(orb.in(), "echo");
  const Outcome unknown = call(echo.in(), "throw_cpp");
  EXPECT_EQ(unknown.exception, system_id("UNKNOWN"));
  EXPECT_EQ(unknown.minor, 0x4f4d0001u);
  EXPECT_EQ(unknown.completed, CORBA::COMPLETED_MAYBE);

  // The server ends well once told to.
  EXPECT_EQ(server.stop(), 0);
}

TEST_P(POARemote, ASharedServantsOwnReferenceInsideTheCallReachesItsObjectFromAnotherProcess) {
  start({"-ORBNoIIOPServer"});
  POAServer server({GetParam(), "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  for (const std::string object : {"default", "located"}) {
    for (const char* op : {"this", "current"}) {
      SCOPED_TRACE(object + " " + op);
      CORBA::Object_var target = server.object(orb.in(), object);
      const Outcome told = call(target.in(), op);
      ASSERT_TRUE(told.replied()) << told;
      CORBA::Object_var own = orb->string_to_object(told.result.c_str());
      ASSERT_FALSE(CORBA::is_nil(own.in())) << told.result;
      EXPECT_TRUE(own->_is_equivalent(target.in()));
      EXPECT_EQ(call(own.in(), "echo").result, object + ":x");
    }
  }
  EXPECT_EQ(server.stop(), 0);
}

TEST_P(POARemote, AServantThatShutsItsServerDownGetsItsReplyOutAndRunsOnce) {
  start({"-ORBNoIIOPServer"});
  POAServer server({GetParam(), "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var echo = server.object(orb.in(), "echo");
  const Outcome o = call(echo.in(), "shutdown");
  EXPECT_EQ(o.result, "bye") << o;
  EXPECT_EQ(server.stop(), 0);
}

// An address for a server that must listen where its first run did: a loopback address made from the process id,
// which no other test process has, at a port below the range from which the system hands out ports at port 0. The
// server names it by number: no name service knows these addresses, and asking one can take seconds.
std::string own_fixed_address() {
  const auto pid = static_cast<unsigned>(::getpid());
  return "inet:127." + std::to_string(1 + (pid >> 16) % 254) + "." + std::to_string((pid >> 8) & 255) + "." +
         std::to_string(pid & 255) + ":21000";
}

TEST_P(POARemote, APersistentReferenceOutlivesItsServerAndATransientOneDoesNot) {
  start({"-ORBNoIIOPServer"});
  const std::vector<std::string> options = {GetParam(),      "-ORBIIOPAddr", own_fixed_address(),
                                            "-ORBNoResolve", "-POAImplName", "NameService"};
  CORBA::Object_var named, transient;
  {
    POAServer first(options);
    named = first.object(orb.in(), "named");
    transient = first.object(orb.in(), "echo");
    CORBA::ULong length = 0;
    const CORBA::Octet* key = named->_ior()->get_profile(0)->objectkey(length);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(key), length), "NameService");
    EXPECT_EQ(call(named.in(), "echo").result, "named:x");
    EXPECT_EQ(first.stop(), 0);
  }
  POAServer second(options);
  EXPECT_EQ(call(named.in(), "echo").result, "named:x");
  EXPECT_EQ(call(transient.in(), "echo").exception, system_id("OBJECT_NOT_EXIST"));
  EXPECT_EQ(second.stop(), 0);
}

// A server with an implementation repository's mediator: the mediator hears of the server's start, of its first
// activation and of its end, and the server's persistent references carry the reference the mediator gave, with the
// object's own key.
using POAMediated = PoaTest;

TEST_F(POAMediated, TheMediatorHearsOfTheServerAndGivesItsPersistentReferences) {
  start({"-ORBNoIIOPServer"});
  ChildServer mediator(MEDIATOR_SERVER, {"-ORBIIOPAddr", "inet:127.0.0.1:0"});
  std::string line, given;
  while (mediator.read_line(line) && line != "end") {
    if (line.rfind("mediator ", 0) == 0) given = line.substr(line.find(' ') + 1);
  }
  ASSERT_FALSE(given.empty());

  ChildServer server(MEDIATED_SERVER,
                     {"-ORBIIOPAddr", "inet:127.0.0.1:0", "-POAImplName", "Shop", "-POARemoteIOR", given});
  std::string object;
  while (server.read_line(line) && line != "end") {
    if (line.rfind("object ", 0) == 0) object = line.substr(line.find(' ') + 1);
  }
  ASSERT_FALSE(object.empty());
  std::vector<std::string> heard;
  for (int i = 0; i < 2 && mediator.read_line(line); i++) heard.push_back(line);
  EXPECT_EQ(heard, (std::vector<std::string>{"create_impl Shop", "activate_impl Shop"}));

  CORBA::Object_var persistent = orb->string_to_object(object.c_str());
  CORBA::Object_var mediating = orb->string_to_object(given.c_str());
  const CORBA::IORProfile* profile = persistent->_ior()->get_profile(0);
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->addr()->stringify(), mediating->_ior()->get_profile(0)->addr()->stringify());
  CORBA::ULong length = 0;
  const CORBA::Octet* key = profile->objectkey(length);
  const std::string key_text(reinterpret_cast<const char*>(key), length);
  EXPECT_EQ(key_text.substr(0, 5), "Shop/") << key_text;
  EXPECT_EQ(key_text.substr(key_text.size() - 2), "/x") << key_text;

  EXPECT_EQ(server.stop(), 0);
  ASSERT_TRUE(mediator.read_line(line));
  EXPECT_EQ(line, "deactivate_impl Shop");
  EXPECT_EQ(mediator.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(ServerModels, POARemote,
                         testing::Values("-ORBThreadPool", "-ORBThreadPerConnection", "-ORBThreadPerRequest"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 4); });

}  // namespace
