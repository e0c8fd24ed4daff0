// A server program of the tests as a child process, started from an argument vector. Its standard input is a pipe
// whose closing tells it to end; the test reads what it prints on its standard output, line by line.
#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"

class ChildServer {
 public:
  // With descriptor_limit, the most descriptors the server may have open (0: the test's limit).
  ChildServer(const char* program, const std::vector<std::string>& options, rlim_t descriptor_limit = 0)
      : child_(start(program, options, descriptor_limit)) {}
  ~ChildServer() {
    if (child_.pid() > 0) stop();
  }
  ChildServer(const ChildServer&) = delete;
  ChildServer& operator=(const ChildServer&) = delete;

  // The next line the server prints, without its end; FALSE once its output has ended.
  bool read_line(std::string& line) { return child_.read_line(line); }

  // Closes the server's input, which ends it, and answers its exit status, or 256 plus the signal that ended it.
  int stop() {
    child_.close_input();
    child_.close_output();
    return child_.stop(0);
  }
  // Ends the server at once, for a test whose call to it can no longer be answered.
  int kill() { return child_.stop(SIGKILL); }

  pid_t pid() const { return child_.pid(); }

 private:
  static ChildProcess::Start start(const char* program, const std::vector<std::string>& options,
                                   rlim_t descriptor_limit) {
    ChildProcess::Start start{{program}};
    start.arguments.insert(start.arguments.end(), options.begin(), options.end());
    start.input.clear();
    start.descriptor_limit = descriptor_limit;
    return start;
  }

  ChildProcess child_;
};
