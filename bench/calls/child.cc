/*
 * Starts a process with pipes on its standard input and output, reads its output by lines and
 * reaps it. The constructor keeps the parent's pipe ends, line() buffers in pending_, and finish()
 * and stop() both end in wait(), which clears the pid and descriptors so that the destructor has
 * nothing left to kill.
 */
#include "child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace bench {

Child::Child(const std::string& program, const std::vector<std::string>& args, const std::string& directory,
             const std::string& err) {
  std::vector<std::string> words{program.empty() ? "/proc/self/exe" : program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int to_child[2], from_child[2];
  // Close-on-exec keeps these ends out of children started later: one holding the write end would
  // keep this child from seeing its input end. dup2 clears the flag on 0 and 1.
  if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const int err_fd = err.empty() ? -1 : ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  pid_ = ::fork();
  if (pid_ == 0) {
    // Only async-signal-safe calls here: the parent may have threads.
    if (::dup2(to_child[0], 0) == 0 && ::dup2(from_child[1], 1) == 1 && (err_fd < 0 || ::dup2(err_fd, 2) == 2) &&
        ::chdir(directory.c_str()) == 0)
      ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  if (err_fd >= 0) ::close(err_fd);
  ::close(to_child[0]);
  ::close(from_child[1]);
  in_ = to_child[1];
  out_ = from_child[0];
}

Child::~Child() {
  if (pid_ > 0) stop(SIGKILL);
}

std::string Child::line() {
  for (;;) {
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string result = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return result;
    }
    char chunk[4096];
    const ssize_t n = ::read(out_, chunk, sizeof chunk);
    // An unterminated last line is handed out first; pending_ is then empty, so later calls answer
    // "".
    if (n <= 0) return std::exchange(pending_, std::string());
    pending_.append(chunk, static_cast<std::size_t>(n));
  }
}

int Child::finish() {
  ::close(in_);
  in_ = -1;
  return wait();
}

int Child::stop(int signal) {
  ::kill(pid_, signal);
  return wait();
}

int Child::wait() {
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  if (in_ >= 0) ::close(in_);
  ::close(out_);
  in_ = out_ = -1;
  // Exit statuses stop at 255, so SIGKILL, 9, answers 265 and can't be mistaken for one.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
}

}  // namespace bench
