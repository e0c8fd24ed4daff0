// The errors of the IDL compiler's front end. Compilation stops at the first one: the step that finds it builds an
// IDLError, and report() writes it on the error stream and ends the process with status 1. There is no recovery and
// no count. A plain value, used by the compiler's one thread.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

class ParseNode;

class IDLError {
 public:
  // The number of an error whose text is not one of the numbered messages.
  static constexpr int unnumbered = -1;

  // Number 0, "No Error".
  IDLError();
  // "Error: " and the numbered message with its "%s" holes filled in order.
  IDLError(int number, std::initializer_list<std::string_view> args = {});
  // The node's file and line, then the numbered message.
  IDLError(int number, const ParseNode* node, std::initializer_list<std::string_view> args = {});
  // A position that no node holds yet (the scanner's), then the numbered message.
  IDLError(int number, std::string_view file, long line, std::initializer_list<std::string_view> args = {});
  // A message of its own at a position: "file:line: text".
  static IDLError at(std::string_view file, long line, std::string_view text);
  // A message of its own at a node's position, or with "Error: " when there is no node.
  static IDLError at(const ParseNode* node, std::string_view text);

  int number() const { return number_; }
  const std::string& text() const { return text_; }
  std::ostream& print(std::ostream& out) const { return out << text_; }

  // Writes the error and a line end on the error stream and ends the process with status 1.
  [[noreturn]] void report() const;

 private:
  int number_ = 0;
  std::string text_;
};

inline std::ostream& operator<<(std::ostream& out, const IDLError& error) { return error.print(out); }
