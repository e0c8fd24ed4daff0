// A daemon run as a child process for a test, from an argument vector: in a directory of the test's own, with
// nothing on its standard input, its standard output a pipe that the test reads line by line and its error stream
// going to a file. The test ends it with a signal and gets its exit status.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

class DaemonProcess {
 public:
  DaemonProcess(std::vector<std::string> arguments, const std::string& directory, const std::string& err) : err_(err) {
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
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
    output_ = from_child[0];
  }
  ~DaemonProcess() {
    if (pid_ > 0) stop(SIGKILL);
    if (output_ >= 0) ::close(output_);
  }
  DaemonProcess(const DaemonProcess&) = delete;
  DaemonProcess& operator=(const DaemonProcess&) = delete;

  // The next line the daemon prints, without its end; empty once its output has ended.
  std::string read_line() {
    std::string line;
    for (char octet; ::read(output_, &octet, 1) == 1 && octet != '\n';) line += octet;
    return line;
  }

  // Sends signal (none: 0), waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGTERM) {
    if (signal != 0) ::kill(pid_, signal);
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
  }

  // What the daemon wrote on its error stream so far.
  std::string err() const {
    std::ifstream in(err_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string err_;
  pid_t pid_ = -1;
  int output_ = -1;
};
