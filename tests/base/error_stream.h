// Collects what is written to std::cerr while it lives.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class ErrorStream {
 public:
  ErrorStream() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~ErrorStream() { std::cerr.rdbuf(saved_); }
  ErrorStream(const ErrorStream&) = delete;
  ErrorStream& operator=(const ErrorStream&) = delete;

  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};
