// The interceptors' server of the cross-process tests, started as a child process (pi_server.cc), and what the
// tests read of its answers.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/orb.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_server.h"

using Entries = std::vector<std::string>;

// The interceptors' server as a child process, with its references by name.
class PIServer {
 public:
  PIServer(const char* scenario, std::vector<std::string> options) : child_(PI_SERVER, with(scenario, options)) {
    std::string line;
    while (child_.read_line(line) && line != "end") {
      const auto space = line.find(' ');
      refs_[line.substr(0, space)] = line.substr(space + 1);
    }
  }
  ~PIServer() { EXPECT_EQ(child_.stop(), 0); }
  PIServer(const PIServer&) = delete;
  PIServer& operator=(const PIServer&) = delete;

  CORBA::Object_ptr object(CORBA::ORB_ptr orb, const std::string& name) {
    EXPECT_EQ(refs_.count(name), 1u) << name;
    return orb->string_to_object(refs_[name].c_str());
  }

 private:
  static std::vector<std::string> with(const char* scenario, std::vector<std::string> options) {
    options.insert(options.begin(), scenario);
    options.insert(options.end(), {"-ORBIIOPAddr", "inet:127.0.0.1:0"});
    return options;
  }

  ChildServer child_;
  std::map<std::string, std::string> refs_;
};

inline Entries words(const std::string& text) {
  Entries out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}
