// A program run as a child process for a test, from an argument vector: in a directory of the test's own, with a file
// or a pipe of the test on its standard input, its standard output a pipe that the test reads line by line or a
// file, and its error stream going to a file or, when none is given, to the test's own. The test ends the child with
// a signal or by closing its input, and gets its exit status. One thread uses an object.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

class ChildProcess {
 public:
  struct Start {
    std::vector<std::string> arguments{};  // the program's path first
    std::string directory{};               // where it runs; empty: where the test runs
    std::string input = "/dev/null";       // the file on its standard input; empty: a pipe that close_input ends
    std::string output{};                  // the file its standard output goes to; empty: a pipe for read_line
    std::string err{};                     // the file its error stream goes to; empty: the test's
    rlim_t file_size_limit = 0;            // 0: none; otherwise SIGXFSZ is ignored, so that a write beyond it fails
    rlim_t descriptor_limit = 0;           // 0: the test's; otherwise the most descriptors it may have open
  };

  explicit ChildProcess(Start start) : err_(start.err) {
    std::vector<char*> argv;
    for (std::string& word : start.arguments) argv.push_back(word.data());
    argv.push_back(nullptr);
    int to_child[2] = {-1, -1}, from_child[2] = {-1, -1};
    if (start.input.empty()) {
      EXPECT_EQ(::pipe2(to_child, O_CLOEXEC), 0);
    }
    if (start.output.empty()) {
      EXPECT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
    }
    pid_ = ::fork();
    if (pid_ == 0) exec(start, argv.data(), to_child[0], from_child[1]);
    EXPECT_GT(pid_, 0) << "cannot start " << start.arguments.front();
    if (to_child[0] >= 0) ::close(to_child[0]);
    if (from_child[1] >= 0) ::close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
  }
  ~ChildProcess() {
    if (pid_ > 0) stop(SIGKILL);
    close_input();
    close_output();
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line the child prints, without its end; FALSE once its output has ended with no more to read.
  bool read_line(std::string& line) {
    line.clear();
    char octet;
    while (output_ >= 0 && ::read(output_, &octet, 1) == 1) {
      if (octet == '\n') return true;
      line += octet;
    }
    return !line.empty();
  }
  // The next line, or empty once the output has ended.
  std::string read_line() {
    std::string line;
    read_line(line);
    return line;
  }

  void close_input() { close(input_); }
  // From here on the child's writes on its standard output fail.
  void close_output() { close(output_); }

  // Sends signal (none: 0), waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGTERM) {
    if (signal != 0) ::kill(pid_, signal);
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
  }

  // Until stop.
  pid_t pid() const { return pid_; }

  // What the child wrote on its error stream so far, when it goes to a file.
  std::string err() const {
    std::ifstream in(err_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static void close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  // In the child, which may only make async-signal-safe calls: the test's process has threads. A file is opened
  // before the change of directory, so a relative path is the test's.
  [[noreturn]] static void exec(const Start& start, char** argv, int in, int out) {
    constexpr int kWrite = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    if (in < 0) in = ::open(start.input.c_str(), O_RDONLY | O_CLOEXEC);
    if (out < 0) out = ::open(start.output.c_str(), kWrite, 0644);
    const int err = start.err.empty() ? 2 : ::open(start.err.c_str(), kWrite, 0644);
    bool ready = in >= 0 && out >= 0 && err >= 0 && ::dup2(in, 0) == 0 && ::dup2(out, 1) == 1 &&
                 (err == 2 || ::dup2(err, 2) == 2) &&
                 (start.directory.empty() || ::chdir(start.directory.c_str()) == 0);
    if (ready && start.file_size_limit != 0) {
      const rlimit limit{start.file_size_limit, start.file_size_limit};
      struct sigaction ignore = {};
      ignore.sa_handler = SIG_IGN;
      ready = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }
    if (ready && start.descriptor_limit != 0) {
      const rlimit limit{start.descriptor_limit, start.descriptor_limit};
      ready = ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
    }
    if (ready) ::execve(argv[0], argv, environ);
    ::_exit(127);
  }

  std::string err_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};
