// A program of the tests run as a child process from an argument vector, in a directory, with a file (or nothing) on
// its standard input, and what it did: its exit status and what it wrote on its standard streams.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

struct Outcome {
  int status = -1;  // the exit status, or 256 plus the signal that ended it
  std::string out;
  std::string err;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& run) {
  return out << "status " << run.status << "\nstdout:\n" << run.out << "stderr:\n" << run.err;
}

// Runs arguments[0] in directory; its standard output and error go to the files out and err on the way, and its
// standard input comes from the file input.
inline Outcome run_program(std::vector<std::string> arguments, const std::string& directory, const std::string& out,
                           const std::string& err, const std::string& input = "/dev/null") {
  std::vector<char*> argv;
  for (std::string& word : arguments) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid = -1;
  Outcome outcome;
  if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
  } else {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
    std::ifstream o(out), e(err);
    outcome.out.assign(std::istreambuf_iterator<char>(o), {});
    outcome.err.assign(std::istreambuf_iterator<char>(e), {});
  }
  posix_spawn_file_actions_destroy(&actions);
  return outcome;
}
