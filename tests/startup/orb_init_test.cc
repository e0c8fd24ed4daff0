/*
 * Starts the ORB from chosen command lines, configuration files and environment settings, then
 * checks what each start leaves behind: protocol versions, listening addresses, thread models,
 * initial references, log output and leftover words. Starts that must be refused mostly go through
 * expect_initialize, which calls ORB_init itself, while accepted ones mostly go through init,
 * which can also hand back the words that the ORB did not take. The ORB is shared by the whole
 * process, and a start while one exists answers that same ORB, so loops over cases destroy theirs
 * before the next start. Warnings are checked by sending them to a scratch file with -ORBDebug and
 * comparing its whole text. Starts that end the process run as death tests at the end.
 */
#include "startup_fixture.h"
#include "support/scratch_dir.h"
#include "thread/mt_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zorv/base/logger.h>
#include <zorv/core/interceptor.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/resource_manager.h>
#include <zorv/types/value.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using Strings = std::vector<std::string>;

// A version holds its major number in the high byte and its minor number in the low one, so 1.2 is
// 0x0102.
constexpr CORBA::UShort v1_0 = 0x0100;

// Passes when ORB_init raises INITIALIZE with minor 0 and COMPLETED_NO. Another type of exception
// is not caught here and fails the calling test. The trace prints the words, so that a failure
// inside a loop names its case.
void expect_initialize(const Strings& words) {
  SCOPED_TRACE(testing::PrintToString(words));
  try {
    Args args(words);
    CORBA::ORB_var orb = CORBA::ORB_init(args.argc, args.argv());
    ADD_FAILURE() << "ORB_init succeeded";
  } catch (const CORBA::INITIALIZE& ex) {
    EXPECT_EQ(ex.minor(), 0u);
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
}

void write_file(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A file that cannot be opened reads as an empty string, so a comparison with "" also holds when
// the log was never created.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The refused starts run one after another in the same process, so anything that one of them left
// behind would show in the next lookup or in the correct start at the end.
TEST_F(StartupTest, BadOptionsRaiseInitializeLeaveNoOrbAndACorrectStartThenWorks) {
  const std::vector<Strings> refused = {
      {"-ORBGIOPVersion", "1.3"},
      {"-ORBGIOPVersion", "1.10"},
      {"-ORBIIOPVersion", "2.0"},
      {"-ORBGIOPMaxSize", "10x"},
      {"-ORBGIOPMaxSize", "4096m"},  // 2^32: no longer a 32-bit size
      {"-ORBGIOPMaxSize", "99999999999999999999999"},
      {"-ORBInitRef", "x"},
      {"-ORBId", "other"},
      {"-ORBIIOPAddr", "local:"},
      {"-ORBIIOPAddr", "nowhere:1"},
      {"-ORBConnLimit", "ten"},
      {"-ORBRequestLimit", "-1"},
      {"-ORBDebug"},            // missing argument
      {"-ORBNoIIOPProxy=yes"},  // unexpected argument
      {"-ORBConfFile"},         // missing argument in the first pass
  };
  for (const auto& words : refused) {
    expect_initialize(words);
    // With FALSE the lookup creates nothing, so nil means that the refused start left no ORB
    // registered.
    EXPECT_TRUE(CORBA::is_nil(CORBA::ORB_instance("zorv-local-orb", FALSE)));
  }

  CORBA::ORB_var orb = init({"-ORBIIOPAddr", "inet:127.0.0.1:0"});
  ASSERT_FALSE(CORBA::is_nil(orb));
  CORBA::ORB_var same = CORBA::ORB_instance("zorv-local-orb", FALSE);
  EXPECT_EQ(same.in(), orb.in());
}

TEST_F(StartupTest, VersionsAndMessageSizesReachTheProxyAndTheServer) {
  struct Case {
    Strings words;
    CORBA::UShort giop, iiop;
    CORBA::ULong max_size;  // 0: not tried
  };
  // The sizes show how a suffix is read: k multiplies what was read so far by 1024 and later
  // digits go on from there, so 1K1 is 1, then 1024, then 1024 * 10 + 1 = 10241. 4095m is 4095 *
  // 2^20 = 4293918720, which still fits in 32 bits, and 4294967295 is the largest value that does.
  // Those two are only checked to start, as a message of that size is not tried.
  const Case cases[] = {
      {{}, v1_0, v1_0, 0},
      {{"-ORBGIOPVersion", "1.2", "-ORBIIOPVersion", "1.1"}, 0x0102, 0x0101, 0},
      {{"-ORBGIOPVersion", "1.1"}, 0x0101, v1_0, 0},
      {{"-ORBGIOPMaxSize", "2k"}, v1_0, v1_0, 2048},
      {{"-ORBGIOPMaxSize=1K1"}, v1_0, v1_0, 10241},
      {{"-ORBGIOPMaxSize", "4095m"}, v1_0, v1_0, 0},
      {{"-ORBGIOPMaxSize", "4294967295"}, v1_0, v1_0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    Strings words = c.words;
    // Port 0 lets the system choose a free port, and the single explicit address is why exactly
    // one server profile is expected below.
    words.insert(words.end(), {"-ORBIIOPAddr", "inet:127.0.0.1:0"});
    CORBA::ORB_var orb = init(words);
    // The two version options act on different sides: the GIOP version shows in the proxy, the
    // IIOP version in the profile that the server publishes. Setting one leaves the other at 1.0,
    // as the third case shows.
    EXPECT_EQ(started::proxy_version(orb), c.giop);
    const auto profiles = started::server_profiles(orb);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].second, c.iiop);
    if (c.max_size != 0) {
      // The limit is inclusive: a message of max_size is taken and one octet more is refused.
      EXPECT_TRUE(started::server_takes(orb, c.max_size));
      EXPECT_FALSE(started::server_takes(orb, c.max_size + 1));
    }
    // Without this the next case would get this ORB back, with the versions and limits of the case
    // before.
    orb->destroy();
  }
}

TEST_F(StartupTest, ModelsAndLimitsFollowTheOptionsInTheirOrder) {
  using ZORV::MTManager;
  constexpr long pool = MTManager::ServerThreadPool, per_connection = MTManager::ServerThreadPerConnection,
                 per_request = MTManager::ServerThreadPerRequest, reactive = MTManager::ClientReactive,
                 threaded = MTManager::ClientThreaded, blocking_threaded = MTManager::ClientThreadedBlocking;
  struct Case {
    Strings words;
    long server, client;
    unsigned long conn_limit, request_limit;
    bool blocking;
  };
  // Options act in the order given. A thread pool reports a connection limit of 0 whatever
  // -ORBConnLimit said before it. A limit of 0 that comes before -ORBThreadPerConnection gives way
  // to that model's 10, whereas after the model it ends the process, as the death test below
  // shows. When two models of the same side are named, the later one holds.
  const Case cases[] = {
      {{}, pool, threaded, 0, 4, false},
      {{"-ORBConnLimit", "5", "-ORBThreadPool"}, pool, threaded, 0, 4, false},
      {{"-ORBConnLimit", "0", "-ORBThreadPerConnection"}, per_connection, threaded, 10, 4, false},
      {{"-ORBThreadPerRequest", "-ORBConnLimit", "3", "-ORBRequestLimit=7"}, per_request, threaded, 3, 7, false},
      {{"-ORBThreadPerConnection", "-ORBThreadPool"}, pool, threaded, 0, 4, false},
      {{"-ORBClientReactive", "-ORBIIOPBlocking"}, pool, reactive, 0, 4, true},
      {{"-ORBClientReactive", "-ORBClientThreadedBlocking"}, pool, blocking_threaded, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    CORBA::ORB_var orb = init(c.words);
    EXPECT_EQ(MTManager::server_concurrency_model(), c.server);
    EXPECT_EQ(MTManager::client_concurrency_model(), c.client);
    EXPECT_EQ(orb->resource_manager().connection_limit(), c.conn_limit);
    EXPECT_EQ(orb->resource_manager().request_limit(), c.request_limit);
    // The pool manager exists in each of these cases, also when the server model is not the pool,
    // and is gone once the ORB is destroyed.
    EXPECT_NE(MTManager::thread_pool_manager(), nullptr);
    EXPECT_EQ(orb->dispatcher()->isblocking(), c.blocking);
    orb->destroy();
    EXPECT_EQ(MTManager::thread_pool_manager(), nullptr);
  }
}

TEST_F(StartupTest, TheServerListensOnEachAddressInOrderOrEverywhere) {
  using testing::Pair;
  {
    CORBA::ORB_var orb = init({"-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBIIOPAddr=inet:127.0.0.1:0"});
    const auto profiles = started::server_profiles(orb);
    ASSERT_EQ(profiles.size(), 2u);
    // Both addresses ask for port 0, so two separate listeners must come out with different ports.
    EXPECT_NE(profiles[0].first, profiles[1].first);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the port
    // after it is not known beforehand.
    for (const auto& [addr, version] : profiles) EXPECT_EQ(addr.rfind("inet:127.0.0.1:", 0), 0u) << addr;
    orb->destroy();
  }
  {
    // The proxy address is published in place of the one listened on, so the profile names port
    // 2809 although the server's own port was chosen by the system.
    CORBA::ORB_var orb = init({"-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBIIOPProxy", "inet:127.0.0.1:2809"});
    EXPECT_THAT(started::server_profiles(orb), ElementsAre(Pair("inet:127.0.0.1:2809", v1_0)));
    orb->destroy();
  }
  {
    // Every interface; an -ORBIIOPProxy that is no address changes nothing.
    CORBA::ORB_var orb = init({"-ORBIIOPProxy", "no address"});
    EXPECT_EQ(started::server_profiles(orb).size(), 1u);
    orb->destroy();
  }
}

// Without a server the objects' profile is the local one, whether or not the ORB has a proxy for
// outgoing calls.
TEST_F(StartupTest, WithoutServerTheObjectsGetALocalProfile) {
  struct Case {
    Strings words;
    bool proxy;
  };
  const Case cases[] = {
      {{"-ORBNoIIOPServer"}, true},
      {{"-ORBNoIIOPServer", "-ORBNoIIOPProxy"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    CORBA::ORB_var orb = init(c.words);
    EXPECT_EQ(started::has_proxy(orb), c.proxy);
    // The one profile that reaches the objects; the code sets' profile reaches nothing.
    CORBA::IOR* ior = orb->ior_template();
    const CORBA::IORProfile* reachable = ior->profile(CORBA::IORProfile::TAG_ANY);
    ASSERT_NE(reachable, nullptr);
    EXPECT_EQ(reachable->id(), CORBA::IORProfile::TAG_LOCAL);
    // The search goes on after the profile just found, so nullptr proves that there is no second
    // one.
    EXPECT_EQ(ior->profile(CORBA::IORProfile::TAG_ANY, FALSE, reachable), nullptr);
    orb->destroy();
  }
}

TEST_F(StartupTest, AServerThatCannotListenTakesTheStartDown) {
  CORBA::UShort port = 0;
  // The listener holds a port and reports it through its argument, so that the start below meets
  // an address already in use.
  const int taken = giop_test::listener(port);
  expect_initialize({"-ORBIIOPAddr", "inet:127.0.0.1:" + std::to_string(port)});
  EXPECT_TRUE(CORBA::is_nil(CORBA::ORB_instance("zorv-local-orb", FALSE)));
  ::close(taken);

  // The same address works once the listener is closed, which also shows that the failed start did
  // not keep the port.
  CORBA::ORB_var orb = init({"-ORBIIOPAddr", "inet:127.0.0.1:" + std::to_string(port)});
  EXPECT_THAT(started::server_profiles(orb),
              ElementsAre(testing::Pair("inet:127.0.0.1:" + std::to_string(port), v1_0)));
}

TEST_F(StartupTest, TheCommandLineBeatsTheConfigurationFileAndUnknownWordsStay) {
  ScratchDir scratch;
  // The first line is a comment, so the 1.0 in it does not count. The rest covers a tab as
  // separator, an option whose argument stands on the next line, a nested -ORBConfFile and an
  // unknown option. Neither of the last two stops the start or turns up among the words left to
  // the program.
  write_file(scratch.path("zorvrc"),
             "# a comment -ORBGIOPVersion 1.0\n"
             "-ORBGIOPVersion 1.1 -ORBIIOPVersion\t1.1\n"
             "-ORBConfFile elsewhere -ORBUnknownInFile 3\n"
             "-ORBGIOPMaxSize\n"
             "8k");
  write_file(scratch.path("other"), "-ORBIIOPVersion 1.2\n");
  ASSERT_EQ(::setenv("ZORVRC", scratch.path("zorvrc").c_str(), 1), 0);

  Strings left;
  CORBA::ORB_var orb = init({"-ORBUnknown", "value", "-ORBGIOPVersion", "1.2", "own", "-x"}, &left);
  EXPECT_THAT(left, ElementsAre("-ORBUnknown", "value", "own", "-x"));
  EXPECT_EQ(started::proxy_version(orb), 0x0102);
  EXPECT_TRUE(started::server_takes(orb, 8192));
  EXPECT_FALSE(started::server_takes(orb, 8193));
  EXPECT_THAT(started::server_profiles(orb), ElementsAre(testing::Pair(testing::_, 0x0101)));
  EXPECT_STREQ(orb->rcfile(), scratch.path("zorvrc").c_str());
  orb->destroy();

  // -ORBConfFile on the command line beats $ZORVRC; its last one counts.
  CORBA::ORB_var next = init({"-ORBConfFile", "missing", "-ORBConfFile=" + scratch.path("other")}, &left);
  EXPECT_TRUE(left.empty());
  EXPECT_THAT(started::server_profiles(next), ElementsAre(testing::Pair(testing::_, 0x0102)));
  // The file named by ZORVRC asks for GIOP 1.1, so 1.0 here shows that it was not read at all,
  // rather than read and then overridden.
  EXPECT_EQ(started::proxy_version(next), v1_0);
  // The environment belongs to the process, so the variable would otherwise reach the tests that
  // run after this one.
  ASSERT_EQ(::unsetenv("ZORVRC"), 0);
}

TEST_F(StartupTest, NothingAfterADoubleDashIsRead) {
  Strings left;
  CORBA::ORB_var orb = init({"-ORBGIOPVersion", "1.1", "a", "--", "-ORBGIOPVersion", "1.2", "b"}, &left);
  // The double dash itself stays for the program, along with what follows it, while the option
  // before it is taken.
  EXPECT_THAT(left, ElementsAre("a", "--", "-ORBGIOPVersion", "1.2", "b"));
  EXPECT_EQ(started::proxy_version(orb), 0x0101);
}

TEST_F(StartupTest, ALaterStartAnswersTheSameOrbAndStillTakesItsOptions) {
  CORBA::ORB_var orb = init({"-ORBIIOPVersion", "1.1"});
  EXPECT_FALSE(ZORV::Logger::IsLogged(ZORV::Logger::Info));

  Strings left;
  ASSERT_TRUE(ZORV::InetAddress::resolve());
  // All the ORB options are taken from the words, but they differ in effect. The log level and
  // address resolution change at once, while the GIOP version does not reach the proxy that
  // already exists, which stays at 1.0.
  CORBA::ORB_var again = init({"-ORBGIOPVersion", "1.2", "-ORBDebug", "Info", "own", "-ORBNoResolve"}, &left);
  EXPECT_EQ(again.in(), orb.in());
  EXPECT_THAT(left, ElementsAre("own"));
  EXPECT_TRUE(ZORV::Logger::IsLogged(ZORV::Logger::Info));
  EXPECT_FALSE(ZORV::InetAddress::resolve());
  EXPECT_EQ(started::proxy_version(again), v1_0);

  // An id is still checked; the id given to ORB_init overrides -ORBId.
  expect_initialize({"-ORBId", "other"});
  // The same option that was just refused is accepted here, because the id passed as an argument
  // is the one that counts.
  Args args({"-ORBId", "other"});
  CORBA::ORB_var local = CORBA::ORB_init(args.argc, args.argv(), "zorv-local-orb");
  EXPECT_EQ(local.in(), orb.in());
}

TEST_F(StartupTest, DebugLevelsAreSwitchedOnToTheirFile) {
  ScratchDir scratch;
  const std::string trace = scratch.path("trace.log");
  // The empty entry between the two commas is passed over. Error is expected to be on although it
  // is not named, and GIOP, which is not named either, stays off.
  CORBA::ORB_var orb = init({"-ORBDebug", "Info,ORB,,Warning=" + trace, "-ORBClientReactive", "-ORBMemTrace"});
  for (auto level : {ZORV::Logger::Info, ZORV::Logger::ORB, ZORV::Logger::Warning, ZORV::Logger::Error}) {
    EXPECT_TRUE(ZORV::Logger::IsLogged(level)) << level;
  }
  EXPECT_FALSE(ZORV::Logger::IsLogged(ZORV::Logger::GIOP));
  // The whole text is compared, so another line at these levels or a change of order fails the
  // test.
  EXPECT_EQ(read_file(trace),
            "Using thread-pool concurrency model.\n"
            "Using client concurrency model: reactive\n"
            "warning: MemTrace not available\n");
}

// The "IOR:" text of a reference to an object of type repoid in this process; "" gives one without any profile.
std::string ior_text(const char* repoid) {
  CORBA::IOR ior;
  // An empty repoid skips both the id and the local profile, which gives the reference that
  // converts to nil in the test of the initial references.
  if (*repoid != 0) {
    ior.objid(repoid);
    const CORBA::Octet key[] = {'k', 'e', 'y'};
    ior.add_profile(new ZORV::LocalProfile(key, sizeof key));
  }
  return ior.stringify();
}

// Tells a name that resolves to nil, given as "nil", from a name that is not known, for which
// InvalidName passes through to the test.
std::string repoid_of(CORBA::ORB_ptr orb, const char* name) {
  CORBA::Object_var obj = orb->resolve_initial_references(name);
  return CORBA::is_nil(obj) ? "nil" : obj->_repoid();
}

TEST_F(StartupTest, TheOptionsSetTheInitialReferences) {
  ScratchDir scratch;
  write_file(scratch.path("zorvrc"), "-ORBInitRef Thing=" + ior_text("IDL:File:1.0") + "\n-ORBInitRef Other=" +
                                         ior_text("IDL:Other:1.0") + "\n-ORBTradingIOR " + ior_text("IDL:Old:1.0"));
  // This file answers for the name Gone once the reference given for it turns out to be nil; the
  // newline after the text must not disturb the reading.
  write_file(scratch.path("Gone"), ior_text("IDL:Fallback:1.0") + "\n");
  const std::string trace = scratch.path("trace.log");

  // Thing and the trading service are set both in the file and here, with different type ids that
  // show which one won. The default prefix is the scratch directory without its last character, so
  // that the prefix, a slash and the name Gone lead to the file written above.
  CORBA::ORB_var orb = init({"-ORBConfFile", scratch.path("zorvrc"), "-ORBDebug", "Warning=" + trace, "-ORBInitRef",
                             "Thing=" + ior_text("IDL:Line:1.0"), "-ORBInitRef", "Gone=" + ior_text(""),
                             "-ORBNamingIOR", ior_text("IDL:Naming:1.0"), "-ORBTradingIOR", ior_text("IDL:Trading:1.0"),
                             "-ORBDefaultInitRef", "file://" + scratch.dir().substr(0, scratch.dir().size() - 1)});
  EXPECT_EQ(repoid_of(orb, "Thing"), "IDL:Line:1.0");  // the command line's, set after the file's
  EXPECT_EQ(repoid_of(orb, "Other"), "IDL:Other:1.0");
  EXPECT_EQ(repoid_of(orb, "NameService"), "IDL:Naming:1.0");
  EXPECT_EQ(repoid_of(orb, "TradingService"), "IDL:Trading:1.0");
  EXPECT_EQ(repoid_of(orb, "ImplementationRepository"), "nil");
  EXPECT_EQ(repoid_of(orb, "InterfaceRepository"), "nil");
  // A reference that converts to nil is not set, and the name is looked for behind the default prefix.
  EXPECT_EQ(repoid_of(orb, "Gone"), "IDL:Fallback:1.0");
  EXPECT_EQ(read_file(trace), "Warning: cannot connect initial reference Gone at " + ior_text("") + "\n");
}

TEST_F(StartupTest, ServicesThatNoAdapterBindsAreWarnedAbout) {
  ScratchDir scratch;
  const std::string trace = scratch.path("trace.log");
  CORBA::ORB_var orb =
      init({"-ORBDebug", "Warning=" + trace, "-ORBImplRepoAddr", "inet:127.0.0.1:9", "-ORBIfaceRepoAddr",
            "inet:127.0.0.1:9", "-ORBNamingAddr", "inet:127.0.0.1:9", "-ORBTradingAddr", "inet:127.0.0.1:9"});
  // The two repositories fall back to local ones and so get a second warning each; the naming and
  // trading services have no such fallback. The order of the lines is fixed here too.
  EXPECT_EQ(read_file(trace),
            "Warning: cannot bind to Implementation Repository at inet:127.0.0.1:9.\n"
            "Warning: will use a local Implementation Repository\n"
            "Warning: cannot bind to Interface Repository at inet:127.0.0.1:9.\n"
            "Warning: will use a local Interface Repository\n"
            "Warning: cannot bind to Naming Service at inet:127.0.0.1:9.\n"
            "Warning: cannot bind to Trading Service at inet:127.0.0.1:9.\n");
  // The repository's name stays known and resolves to nil, whereas the naming service was never
  // set and raises InvalidName.
  EXPECT_EQ(repoid_of(orb, "InterfaceRepository"), "nil");
  EXPECT_THROW(CORBA::Object_var(orb->resolve_initial_references("NameService")), CORBA::ORB::InvalidName);
}

// An empty address stands for none, and the last one given counts: a daemon that must not look for a naming service
// while it starts appends an empty one to whatever its configuration file and command line say.
TEST_F(StartupTest, AnEmptyServiceAddressIsNoneAndTheLastOneCounts) {
  ScratchDir scratch;
  const std::string trace = scratch.path("trace.log");
  write_file(scratch.path("zorvrc"), "-ORBNamingAddr inet:127.0.0.1:9\n");
  CORBA::ORB_var orb = init({"-ORBConfFile", scratch.path("zorvrc"), "-ORBDebug", "Warning=" + trace, "-ORBNamingAddr",
                             "inet:127.0.0.1:9", "-ORBNamingAddr", ""});
  // No warning means that neither the file's address nor the first one on the command line was
  // tried: the addresses are used after all options are read, not as each one is met.
  EXPECT_EQ(read_file(trace), "");
  CORBA::ORB::ObjectIdList_var services = orb->list_initial_services();
  for (CORBA::ULong i = 0; i < services->length(); ++i) EXPECT_STRNE(services[i].in(), "NameService");
  EXPECT_THROW(CORBA::Object_var(orb->resolve_initial_references("NameService")), CORBA::ORB::InvalidName);
}

TEST_F(StartupTest, OrbInstanceMakesTheOrbFromNothing) {
  EXPECT_TRUE(CORBA::is_nil(CORBA::ORB_instance("zorv-local-orb", FALSE)));
  try {
    // TRUE asks for an ORB to be made, yet an empty id is refused all the same.
    CORBA::ORB_var none = CORBA::ORB_instance("", TRUE);
    ADD_FAILURE() << "an empty id was taken";
  } catch (const CORBA::INITIALIZE&) {
  }
  // With the second argument left out, the call makes the ORB that the lookup above did not find.
  // ORB_init then answers the same one, and takes a null argv when argc is 0.
  CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb");
  ASSERT_FALSE(CORBA::is_nil(orb));
  EXPECT_TRUE(started::has_proxy(orb));
  int argc = 0;
  CORBA::ORB_var same = CORBA::ORB_init(argc, nullptr);
  EXPECT_EQ(same.in(), orb.in());
}

TEST_F(StartupTest, TheStringBoxesHaveTheirFactories) {
  CORBA::ORB_var orb = init({});
  for (const char* id : {"IDL:omg.org/CORBA/StringValue:1.0", "IDL:omg.org/CORBA/WStringValue:1.0"}) {
    CORBA::ValueFactoryBase_var factory = orb->lookup_value_factory(id);
    EXPECT_NE(factory.in(), nullptr) << id;
  }
}

TEST_F(StartupTest, TheInitializersRunOnlyWhenAnOrbIsMade) {
  RecordingInitializers initializers;
  // The flag says whether the option has an argument: -Mine is removed together with x, -Flag
  // alone. That leaves own as the only word.
  initializers.on_pre_init = [](CORBA::ORB* orb, int&, char**) {
    orb->register_option_for_removal("-Mine", true);
    orb->register_option_for_removal("-Flag", false);
  };
  // The address of a local object is handed over, so the ORB has to be done with it before the
  // test ends.
  ZORV::install_orb_initializers(&initializers);

  Strings left;
  CORBA::ORB_var orb = init({"-Mine", "x", "own", "-Flag"}, &left);
  // The step records the id passed to ORB_init, which is empty here, hence the trailing space.
  EXPECT_THAT(initializers.steps, ElementsAre("prepare", "pre_init ", "post_init", "commit"));
  EXPECT_THAT(left, ElementsAre("own"));

  CORBA::ORB_var again = init({});
  // The second start finds the ORB in place, so the count of steps stays at four.
  EXPECT_EQ(initializers.steps.size(), 4u);

  // Destroy takes the interceptors down and puts the program's initializers back, once.
  orb->destroy();
  EXPECT_THAT(initializers.steps, ElementsAre("prepare", "pre_init ", "post_init", "commit", "destroy_all", "restore"));
}

TEST_F(StartupTest, TheInitialisationHooksGetTheOrbAndTheirOptionsOrStopTheStart) {
  struct Hook : Interceptor::InitInterceptor {
    Hook() : InitInterceptor(0) {}
    Interceptor::Status initialize(CORBA::ORB_ptr given, const char* id, int& argc, char** argv) override {
      orb = given;
      orb_id = id;
      if (argc > 1 && std::string(argv[1]) == "-Abort") return Interceptor::STATUS_ABORT;
      if (argc > 1 && std::string(argv[1]) == "-POAImplName") {
        // The range runs to argv + argc + 1 so that the entry after the last word moves along too.
        // With argc 3, the words program, -POAImplName, name and the closing null become program,
        // name, null, and argc drops to 2. Copying forwards is right for the overlap, as the
        // target starts before the source.
        std::copy(argv + 2, argv + argc + 1, argv + 1);  // takes the option, leaving its value
        --argc;
      }
      return Interceptor::STATUS_CONTINUE;
    }
    CORBA::ORB_ptr orb = nullptr;
    std::string orb_id;
  } hook;

  // An abort from the hook reaches the caller as INITIALIZE, and no ORB stays registered.
  expect_initialize({"-Abort"});
  EXPECT_TRUE(CORBA::is_nil(CORBA::ORB_instance("zorv-local-orb", FALSE)));

  Strings left;
  CORBA::ORB_var orb = init({"-POAImplName", "name", "-ORBNoIIOPProxy"}, &left);
  EXPECT_EQ(hook.orb, orb.in());
  // The hook sees the ORB's own id although none was asked for, unlike pre_init in the test above,
  // which recorded an empty one.
  EXPECT_EQ(hook.orb_id, "zorv-local-orb");
  EXPECT_THAT(left, ElementsAre("name"));
}

TEST_F(StartupTest, AnInitializerThatRaisesTakesTheStartDown) {
  RecordingInitializers initializers;
  initializers.on_pre_init = [](CORBA::ORB*, int&, char**) { throw CORBA::NO_RESOURCES(); };
  ZORV::install_orb_initializers(&initializers);
  Args args(Strings{});
  // The initializer's exception reaches the caller as it was thrown, not turned into INITIALIZE,
  // which is why expect_initialize does not serve here.
  EXPECT_THROW(CORBA::ORB_init(args.argc, args.argv(), "zorv-local-orb"), CORBA::NO_RESOURCES);
  // The start stops before post_init and commit, but restore still runs, so that the program's
  // initializers are back in place after a failure.
  EXPECT_THAT(initializers.steps, ElementsAre("prepare", "pre_init zorv-local-orb", "restore"));
  EXPECT_TRUE(CORBA::is_nil(CORBA::ORB_instance("zorv-local-orb", FALSE)));
}

TEST_F(StartupTest, ThreadsThatStartAtOnceShareOneOrb) {
  constexpr int thread_count = 4;
  // Sized before the threads start, so that each one writes an element of its own and needs no
  // lock.
  std::vector<CORBA::ORB_ptr> orbs(thread_count);
  std::vector<std::thread> threads;
  for (int i = 0; i < thread_count; ++i) {
    threads.emplace_back([&orbs, i] {
      Args args({"-ORBIIOPAddr", "inet:127.0.0.1:0"});
      orbs[i] = CORBA::ORB_init(args.argc, args.argv());
    });
  }
  for (std::thread& t : threads) t.join();
  for (CORBA::ORB_ptr orb : orbs) EXPECT_EQ(orb, orbs[0]);
  // Four starts each asked for a listener, but one profile shows that the server was set up once.
  EXPECT_EQ(started::server_profiles(orbs[0]).size(), 1u);
  // Each ORB_init call returned a reference of its own, kept here as a plain pointer, so each has
  // to be released even though they all name one ORB.
  for (CORBA::ORB_ptr orb : orbs) CORBA::release(orb);
}

TEST(StartupDeathTest, ALimitThePoolsRefuseEndsTheProcess) {
  // In the second case the model comes first, so that the 0 reaches a model that refuses it. A
  // request limit of 0 ends the process, while -1 in the list of refused options raises
  // INITIALIZE.
  const std::pair<Strings, const char*> cases[] = {
      {{"-ORBRequestLimit", "0"}, "-ORBRequestLimit: Request Limit must be non-zero"},
      {{"-ORBThreadPerConnection", "-ORBConnLimit", "0"}, "-ORBConnLimit: Connection Limit must be non-zero"},
  };
  for (const auto& [words, message] : cases) {
    // The statement runs in a child process, so the exit does not end the test program. The
    // message is matched as a regular expression against what the child wrote to standard error.
    EXPECT_EXIT(
        {
          Args args(words);
          CORBA::ORB_init(args.argc, args.argv());
        },
        testing::ExitedWithCode(255), message);
  }
}

TEST(StartupDeathTest, AnUncaughtSystemExceptionIsReported) {
  // The exception meets the noexcept boundary, which calls std::terminate. The expected status of
  // 255 and the text with the type id, minor code and completion show that it was reported rather
  // than ending in a plain abort. The parentheses are escaped because the text is a regular
  // expression.
  EXPECT_EXIT(
      {
        int argc = 0;
        CORBA::ORB_var orb = CORBA::ORB_init(argc, nullptr);
        // Nothing catches it: leaving a function that raises nothing ends the process.
        []() noexcept { zorv_throw(CORBA::BAD_PARAM()); }();
      },
      testing::ExitedWithCode(255), "uncaught ZORV exception: IDL:omg.org/CORBA/BAD_PARAM:1.0 \\(0, not-completed\\)");
}

}  // namespace
