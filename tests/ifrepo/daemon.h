// The interface repository daemon run as a child process for a test: in a directory of the test's own, listening on
// loopback at a port the system picks, printing its reference on its standard output, which the test reads. The test
// ends it with a signal and gets its exit status and what it wrote on its error stream.
#pragma once

#include <CORBA.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/generated/ir.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

class Daemon {
 public:
  // Starts the daemon with options in directory; its error stream goes to the file err.
  Daemon(const std::string& directory, const std::vector<std::string>& options, const std::string& err) : err_(err) {
    std::vector<std::string> words{IFREPO, "--ior", "-", "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int from_child[2];
    EXPECT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    EXPECT_EQ(::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(from_child[1]);
    // The reference, once the database is loaded; nothing when the daemon ends first.
    for (char octet; ::read(from_child[0], &octet, 1) == 1 && octet != '\n';) reference_ += octet;
    ::close(from_child[0]);
  }
  ~Daemon() {
    if (pid_ > 0) stop(SIGKILL);
  }
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  // Empty when the daemon ended before it served.
  const std::string& reference() const { return reference_; }
  CORBA::Repository_ptr repository(CORBA::ORB_ptr orb) const {
    CORBA::Object_var object = orb->string_to_object(reference_.c_str());
    return CORBA::Repository::_narrow(object.in());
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
  std::string err_;
  std::string reference_;
  pid_t pid_ = -1;
};
