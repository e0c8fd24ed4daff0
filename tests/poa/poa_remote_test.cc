// The POA serving calls from another process over IIOP, in each of the server's concurrency models.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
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
    ::close(stdin_);
    if (pid_ > 0) exit_status();
  }
  POAServer(const POAServer&) = delete;
  POAServer& operator=(const POAServer&) = delete;

  CORBA::Object_ptr object(CORBA::ORB_ptr orb, const std::string& name) {
    EXPECT_EQ(refs_.count(name), 1u) << name;
    return orb->string_to_object(refs_[name].c_str());
  }
  // Waits for the server to end by itself.
  int exit_status() {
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

  // The servant that shuts its ORB down still gets its reply out, and the server ends well.
  EXPECT_EQ(call(echo.in(), "shutdown").result, "bye");
  EXPECT_EQ(server.exit_status(), 0);
}

INSTANTIATE_TEST_SUITE_P(ServerModels, POARemote,
                         testing::Values("-ORBThreadPool", "-ORBThreadPerConnection", "-ORBThreadPerRequest"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 4); });

}  // namespace
