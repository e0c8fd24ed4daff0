/*
 * Builds the whole text of an error when the error is constructed, so that printing it later just
 * copies a finished string. A numbered error uses its number as an index into the table of
 * patterns and has the holes filled by format; position puts "file:line: " in front when a place
 * is known, and otherwise the text starts with "Error: ". The two at functions bypass the table
 * and take the caller's wording as it is. Since the number is an array index, a new message
 * belongs at the end of the table: one inserted in between would shift the numbers of those after
 * it.
 */
#include "syntax/idl_error.h"

#include "syntax/parse_node.h"

#include <array>
#include <cstdlib>
#include <iostream>

namespace {

// Indexed by the error number; the texts are what users and their scripts see.
constexpr std::array<std::string_view, 44> messages = {
    "No Error",
    "Not all forward declarations have been defined",
    "scoped name '%s' not defined",
    "scoped name '%s' is not a typedef",
    "constant definition '%s' not of proper type",
    "union switch type spec not of proper type",
    "scoped name '%s' is not an exception",
    "scoped name '%s' is not an IDLType",
    "name '%s' is not a base interface",
    "base interface '%s' is not yet defined",
    "can not coerce '%s' to '%s'",
    "'%s' is not member of enum '%s'",
    "identifier '%s' defined twice in this scope",
    "repository id for identifier '%s' already used",
    "union '%s' has duplicate labels",
    "reference to identifier '%s' is ambiguous",
    "can not overload operation or attribute '%s'",
    "bad kind of recursion in constructed type '%s'",
    "oneway operation '%s' can not have result, out-parameters or raises-expressions",
    "type '%s' has identical members",
    "case label type is not an enum",
    "no value for default case from discriminator type available",
    "bad #pragma directive",
    "identifier '%s' is not an interface",
    "scoped name '%s' is not a constant",
    "interface '%s' can not inherit from itself",
    "custom value '%s' cannot be truncatable",
    "abstract value '%s' cannot be truncatable",
    "abstract value '%s' cannot inherit from concrete value '%s'",
    "cannot truncate '%s' to abstract value '%s'",
    "illegal interface inheritance: '%s' cannot inheritfrom '%s'",
    "internal error",
    "unknown preprocessor directive '%s'",
    "interface defined with different repository id '%s'",
    "identifier '%s' is not a value",
    "value defined with different repository id '%s'",
    "cannot import '%s': no Interface Repository",
    "cannot import '%s': not found in Interface Repository",
    "cannot import '%s': no entry in Repository and no file",
    "cannot import '%s': non-container object",
    "import statement not at toplevel",
    "identifier '%s' collides with IDL keyword '%s'",
    "",
    "'%s' is nested deeper than %s levels",
};

// The message with each "%s" replaced by the next argument, whole, however long.
std::string format(int number, std::initializer_list<std::string_view> args) {
  // A number outside the table, such as unnumbered (-1), selects an empty pattern, so the result
  // is an empty message and not a read beyond the array.
  const std::string_view pattern =
      number >= 0 && static_cast<size_t>(number) < messages.size() ? messages[number] : std::string_view{};
  std::string text;
  auto arg = args.begin();
  // One pass over the pattern. Inserted arguments are not scanned again, so a "%s" inside an
  // argument stays as it is. Number 10 with "70000" and "short" gives "can not coerce '70000' to
  // 'short'".
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.compare(i, 2, "%s") == 0) {
      // When the arguments run out, the hole is dropped and nothing takes its place; surplus
      // arguments are ignored.
      if (arg != args.end()) text += *arg++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

// "a.idl" and 12 give "a.idl:12: "; an empty file name leaves ":12: ".
std::string position(std::string_view file, long line) {
  std::string text(file);
  text += ':';
  text += std::to_string(line);
  text += ": ";
  return text;
}

}  // namespace

// This text has no "Error: " in front, unlike that of the numbered constructor below called with
// 0.
IDLError::IDLError() : text_(messages[0]) {}

IDLError::IDLError(int number, std::initializer_list<std::string_view> args)
    : number_(number), text_("Error: " + format(number, args)) {}

IDLError::IDLError(int number, const ParseNode* node, std::initializer_list<std::string_view> args) : number_(number) {
  // The node may have no file name; the empty string stands in because a string must not be built
  // from a null pointer.
  text_ = node ? position(node->getFname() ? node->getFname() : "", node->getLineNo()) : std::string("Error: ");
  text_ += format(number, args);
}

IDLError::IDLError(int number, std::string_view file, long line, std::initializer_list<std::string_view> args)
    : number_(number), text_(position(file, line) + format(number, args)) {}

// Starts from the default error and replaces both its number and its text. The text is appended
// unformatted, so a "%s" in it is not a hole.
IDLError IDLError::at(std::string_view file, long line, std::string_view text) {
  IDLError error;
  error.number_ = unnumbered;
  error.text_ = position(file, line);
  error.text_ += text;
  return error;
}

IDLError IDLError::at(const ParseNode* node, std::string_view text) {
  if (node) return at(node->getFname() ? node->getFname() : "", node->getLineNo(), text);
  IDLError error;
  error.number_ = unnumbered;
  error.text_ = "Error: ";
  error.text_ += text;
  return error;
}

void IDLError::report() const {
  std::cerr << *this << std::endl;
  // exit runs the destructors of static objects but not those of local objects in the calling
  // functions, so clean-up that relies on a local going out of scope does not happen here.
  std::exit(1);
}
