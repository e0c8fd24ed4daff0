// The naming shell run as a child process for a test, against the naming service whose reference is given (none
// when it is empty).
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"

class Nmadmin {
 public:
  explicit Nmadmin(std::string service) : service_(std::move(service)) {}

  // One command from the command line.
  Outcome run(const std::vector<std::string>& command) const { return start(command, "/dev/null"); }
  // The interactive loop over the lines of input.
  Outcome interact(const std::string& input) const {
    std::ofstream(scratch_.path("in")) << input;
    return start({}, scratch_.path("in"));
  }

 private:
  Outcome start(const std::vector<std::string>& command, const std::string& input) const {
    std::vector<std::string> words{NMADMIN};
    if (!service_.empty()) words.insert(words.end(), {"-ORBInitRef", "NameService=" + service_});
    words.insert(words.end(), command.begin(), command.end());
    return run_program(words, scratch_.dir(), scratch_.path("out"), scratch_.path("err"), input);
  }

  std::string service_;
  ScratchDir scratch_;
};
