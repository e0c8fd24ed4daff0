// The POA serving calls from another process over IIOP, in each of the server's concurrency models.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <map>

#include "poa_fixture.h"

extern char** environ;

namespace {

// The POA server as a child process: its references by name, read from its output.
class POAServer {
 public:
  explicit POAServer(std::vector<std::string> options) {
    options.insert(options.begin(), POA_SERVER);
    std::vector<char*> argv;
    for (std::string& word : options) argv.push_back(word.data());
    argv.push_back(nullptr);
    int to_child[2], from_child[2];
    EXPECT_EQ(::pipe2(to_child, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    EXPECT_EQ(::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    stdin_ = to_child[1];
    std::string line;
    char octet;
    while (::read(from_child[0], &octet, 1) == 1) {
      if (octet != '\n') {
        line += octet;
        continue;
      }
      if (line == "end") break;
      const auto space = line.find(' ');
      refs_[line.substr(0, space)] = line.substr(space + 1);
      line.clear();
    }
    ::close(from_child[0]);
  }
  ~POAServer() {
    if (pid_ > 0) stop();
  }
  POAServer(const POAServer&) = delete;
  POAServer& operator=(const POAServer&) = delete;

  CORBA::Object_ptr object(CORBA::ORB_ptr orb, const std::string& name) {
    EXPECT_EQ(refs_.count(name), 1u) << name;
    return orb->string_to_object(refs_[name].c_str());
  }
  // Closes the server's input, which ends it, and answers its exit status.
  int stop() {
    ::close(stdin_);
    stdin_ = -1;
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + status;
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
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

TEST_P(POARemote, AServantThatShutsItsServerDownGetsItsReplyOutAndRunsOnce) {
  start({"-ORBNoIIOPServer"});
  POAServer server({GetParam(), "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var echo = server.object(orb.in(), "echo");
  const Outcome o = call(echo.in(), "shutdown");
  EXPECT_EQ(o.result, "bye") << o;
  EXPECT_EQ(server.stop(), 0);
}

// A port that was free a moment ago, for a server that must listen where its first run did.
CORBA::UShort unused_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size), 0);
  ::close(fd);
  return ntohs(addr.sin_port);
}

TEST_P(POARemote, APersistentReferenceOutlivesItsServerAndATransientOneDoesNot) {
  start({"-ORBNoIIOPServer"});
  const std::vector<std::string> options = {
      GetParam(), "-ORBIIOPAddr", "inet:127.0.0.1:" + std::to_string(unused_port()), "-POAImplName", "NameService"};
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

INSTANTIATE_TEST_SUITE_P(ServerModels, POARemote,
                         testing::Values("-ORBThreadPool", "-ORBThreadPerConnection", "-ORBThreadPerRequest"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 4); });

}  // namespace
