// A program of the tests run as a child process from an argument vector, in a directory, with a file (or nothing) on
// its standard input, and what it did: its exit status and what it wrote on its standard streams.
#pragma once

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "support/child_process.h"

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
  Outcome outcome;
  {
    ChildProcess child({std::move(arguments), directory, input, out, err});
    outcome.status = child.stop(0);
  }
  std::ifstream o(out), e(err);
  outcome.out.assign(std::istreambuf_iterator<char>(o), {});
  outcome.err.assign(std::istreambuf_iterator<char>(e), {});
  return outcome;
}
