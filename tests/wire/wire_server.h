// A server program of the wire tests as a child process: it prints its object's reference on a line, and ends when
// the test ends.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_server.h"

class WireServer {
 public:
  WireServer(const char* program, const std::vector<std::string>& options) : child_(program, options) {
    child_.read_line(ior_);
  }
  ~WireServer() { EXPECT_EQ(child_.stop(), 0); }
  WireServer(const WireServer&) = delete;
  WireServer& operator=(const WireServer&) = delete;

  const std::string& ior() const { return ior_; }

 private:
  ChildServer child_;
  std::string ior_;
};
