// The naming daemon run as a child process for a test: in a directory of the test's own, listening on loopback at a
// port the system picks (or one given, for a restart at the same address), printing its root context's reference on
// its standard output, which the start reads. The test ends it with a signal and gets its exit status and what it
// wrote on its error stream. A test target that uses it depends on nmsrv and passes its path, for example as
// NMSRV="$<TARGET_FILE:nmsrv>".
#pragma once

#include <CORBA.h>
#include <coss/CosNaming.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

class NamingDaemon {
 public:
  struct Start {
    std::string program;               // the path of nmsrv
    std::string directory;             // where it runs
    std::string err;                   // the file its error stream goes to
    std::vector<std::string> options;  // behind "--ior -" and the listening address
    unsigned port = 0;                 // 0: one the system picks
    rlim_t file_size_limit = 0;        // 0: none; otherwise SIGXFSZ is ignored, so that a write beyond it fails
  };

  explicit NamingDaemon(const Start& start) : err_(start.err) {
    std::vector<std::string> words{start.program, "--ior", "-", "-ORBIIOPAddr",
                                   "inet:127.0.0.1:" + std::to_string(start.port)};
    words.insert(words.end(), start.options.begin(), start.options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int from_child[2];
    EXPECT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
    pid_ = ::fork();
    if (pid_ == 0) exec(start, argv.data(), from_child[1]);
    EXPECT_GT(pid_, 0);
    ::close(from_child[1]);
    // The reference, once the database is loaded; nothing when the daemon ends first.
    for (char octet; ::read(from_child[0], &octet, 1) == 1 && octet != '\n';) reference_ += octet;
    ::close(from_child[0]);
  }
  ~NamingDaemon() {
    if (pid_ > 0) stop(SIGKILL);
  }
  NamingDaemon(const NamingDaemon&) = delete;
  NamingDaemon& operator=(const NamingDaemon&) = delete;

  // Empty when the daemon ended before it served.
  const std::string& reference() const { return reference_; }

  CosNaming::NamingContextExt_ptr root(CORBA::ORB_ptr orb) const {
    CORBA::Object_var object = orb->string_to_object(reference_.c_str());
    return CosNaming::NamingContextExt::_narrow(object.in());
  }

  // The port the daemon listens at, read from its reference; 0 when it has none.
  unsigned port(CORBA::ORB_ptr orb) const {
    if (reference_.empty()) return 0;
    CORBA::Object_var object = orb->string_to_object(reference_.c_str());
    const CORBA::Address* addr = object->_ior()->addr(CORBA::IORProfile::TAG_INTERNET_IOP);
    const auto* inet = dynamic_cast<const ZORV::InetAddress*>(addr);
    return inet != nullptr ? inet->port() : 0;
  }

  // Sends signal and returns at once.
  void signal(int signal) const { ::kill(pid_, signal); }

  // Sends signal, waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGTERM) {
    ::kill(pid_, signal);
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
  }

  // Waits for a daemon that ended before it served, or kills one that serves; the exit status as for stop.
  int end() { return stop(reference_.empty() ? 0 : SIGKILL); }

  // What the daemon wrote on its error stream so far.
  std::string err() const {
    std::ifstream in(err_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  // In the child, which may only make async-signal-safe calls: the test's process has threads.
  [[noreturn]] static void exec(const Start& start, char** argv, int out) {
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int err = ::open(start.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ready = in >= 0 && err >= 0 && ::dup2(in, 0) == 0 && ::dup2(out, 1) == 1 && ::dup2(err, 2) == 2 &&
                 ::chdir(start.directory.c_str()) == 0;
    if (ready && start.file_size_limit != 0) {
      const rlimit limit{start.file_size_limit, start.file_size_limit};
      struct sigaction ignore = {};
      ignore.sa_handler = SIG_IGN;
      ready = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }
    if (ready) ::execve(argv[0], argv, environ);
    ::_exit(127);
  }

  std::string err_;
  std::string reference_;
  pid_t pid_ = -1;
};
