/*
 * Builds generated text in memory and spells constant values as literals that the IDL or C++
 * reader of that text accepts. Output holds four sections, each an OutputStream with its own
 * buffer and indentation, and passes text to the one chosen by switchStream. Nothing reaches the
 * target stream until free_streams runs, which joins the sections by index, so a later section may
 * be filled before an earlier one. A constant enters through the Any operator; write_literal picks
 * a writer by the kind of its unaliased type, and that writer reports whether extraction
 * succeeded. start_output must come before any use of the current section.
 */
#include "emit/output.h"

#include <zorv/base/assert.h>
#include <zorv/types/typecode.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <locale>

namespace {

// The result is cut at 15 characters. The longest one asked for here, a quoted wide escape with
// eight digits, takes 12.
std::string formatted(const char* format, unsigned v) {
  char text[16];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// The shortest text that reads back as v, with a "." or an exponent so that it stays floating in generated code.
template <class T>
std::string floating_text(T v) {
  char text[64];
  // The customary six digits, where they are enough.
  auto [end, error] = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 6);
  T back{};
  std::from_chars(text, end, back);
  // As a double, 1.0/3 gives "0.333333", which reads back as a different value, so
  // "0.3333333333333333" replaces it; 0.1 passes at six digits. A NaN is unequal even to itself
  // and so takes the second conversion too.
  if (error != std::errc() || back != v) end = std::to_chars(text, text + sizeof text, v).ptr;
  std::string s(text, end);
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";  // n: inf and nan stay as they are
  return s;
}

bool is_hex_digit(CORBA::WChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

OutputStream::OutputStream(int indent_step, WideEscapes escapes) : step_(indent_step), escapes_(escapes) {
  // Keeps digit grouping and the decimal point independent of the global locale, since the numbers
  // must be readable as source code.
  buffer_.imbue(std::locale::classic());
}

void OutputStream::enterLevel() { level_ += step_; }

void OutputStream::leaveLevel() {
  ZORV_ASSERT(level_ >= 0);
  level_ -= step_;
}

// Indentation is written only when the first text of a line arrives. Level changes made after a
// line end therefore still apply to that next line, and an empty line gets no trailing spaces.
// Only the manipulator operator marks a new line: a newline character inside a text does not cause
// indentation after it.
void OutputStream::checkBofL() {
  if (!at_line_start_) return;
  if (level_ > 0) buffer_ << std::string(static_cast<size_t>(level_), ' ');
  at_line_start_ = false;
}

OutputStream& OutputStream::operator<<(const char* text) {
  checkBofL();
  buffer_ << text;
  return *this;
}

OutputStream& OutputStream::operator<<(const std::string& text) {
  checkBofL();
  buffer_ << text;
  return *this;
}

OutputStream& OutputStream::operator<<(const CORBA::WChar* text) {
  checkBofL();
  for (; *text; ++text) {
    const auto code = static_cast<unsigned long>(*text);
    if (code >= 32 && code <= 122) {
      buffer_ << static_cast<char>(code);
    } else {
      buffer_ << formatted("\\%03o", static_cast<unsigned>(code & 0xFF));
    }
  }
  return *this;
}

template <class T>
OutputStream& OutputStream::number(T v) {
  checkBofL();
  buffer_ << v;
  return *this;
}

OutputStream& OutputStream::operator<<(int v) { return number(v); }
OutputStream& OutputStream::operator<<(unsigned v) { return number(v); }
OutputStream& OutputStream::operator<<(long v) { return number(v); }
OutputStream& OutputStream::operator<<(unsigned long v) { return number(v); }
OutputStream& OutputStream::operator<<(long long v) { return number(v); }
OutputStream& OutputStream::operator<<(unsigned long long v) { return number(v); }
OutputStream& OutputStream::operator<<(short v) { return number(v); }
OutputStream& OutputStream::operator<<(unsigned short v) { return number(v); }
OutputStream& OutputStream::operator<<(float v) { return number(v); }
OutputStream& OutputStream::operator<<(double v) { return number(v); }
OutputStream& OutputStream::operator<<(long double v) { return number(v); }

OutputStream& OutputStream::operator<<(char c) {
  checkBofL();
  buffer_ << c;
  return *this;
}

// Writes the code as a decimal number, not as a character: 'A' gives 65.
OutputStream& OutputStream::operator<<(ZORV_WCharWrapper c) { return number(static_cast<unsigned long>(c.value)); }

OutputStream& OutputStream::operator<<(const FixedBase& v) {
  checkBofL();
  v.write(buffer_);
  return *this;
}

// The manipulator passed is not called; whichever it is, the effect is a line end.
OutputStream& OutputStream::operator<<(std::ostream& (*)(std::ostream&)) {
  buffer_ << std::endl;
  at_line_start_ = true;
  return *this;
}

// Writes no text and leaves a pending line start pending, so the new level takes effect on the
// line about to begin.
OutputStream& OutputStream::operator<<(OutputFormatting formatting) {
  if (formatting == indent) enterLevel();
  if (formatting == exdent) leaveLevel();
  return *this;
}

OutputStream& OutputStream::operator<<(const CORBA::Any* value) {
  checkBofL();
  write_literal(*value);
  return *this;
}

void OutputStream::write_literal(const CORBA::Any& value) {
  CORBA::TypeCode_var type = value.type();
  const CORBA::TypeCode_ptr tc = type->unalias();
  // A copy is retyped, so the caller's Any keeps its alias type.
  CORBA::Any any = value;
  // Extraction compares TypeCodes, so the value is read under its unaliased type.
  any.type(tc);
  bool taken = false;
  switch (tc->kind()) {
    case CORBA::tk_char:
      taken = write_char(any);
      break;
    case CORBA::tk_wchar:
      taken = write_wchar(any);
      break;
    case CORBA::tk_string:
      taken = write_string(any, tc->length());
      break;
    case CORBA::tk_wstring:
      taken = write_wstring(any, tc->length());
      break;
    default:
      taken = write_number(any, tc);
  }
  ZORV_ASSERT(taken);
}

// Each case writes v even if extraction fails; the returned flag is what lets write_literal
// notice.
bool OutputStream::write_number(CORBA::Any& any, CORBA::TypeCode_ptr tc) {
  switch (tc->kind()) {
#define ZORV_LITERAL(kind, type)  \
  case CORBA::kind: {             \
    type v{};                     \
    const bool taken = any >>= v; \
    buffer_ << v;                 \
    return taken;                 \
  }
    ZORV_LITERAL(tk_short, CORBA::Short)
    ZORV_LITERAL(tk_long, CORBA::Long)
    ZORV_LITERAL(tk_ushort, CORBA::UShort)
    ZORV_LITERAL(tk_ulong, CORBA::ULong)
    ZORV_LITERAL(tk_longlong, CORBA::LongLong)
    ZORV_LITERAL(tk_ulonglong, CORBA::ULongLong)
#undef ZORV_LITERAL
    case CORBA::tk_octet: {
      CORBA::Octet v = 0;
      const bool taken = any >>= CORBA::Any::to_octet(v);
      // Widened so that the stream prints a number: octet 65 gives 65, not A.
      buffer_ << static_cast<unsigned short>(v);
      return taken;
    }
    case CORBA::tk_float:
      return write_floating<CORBA::Float>(any);
    case CORBA::tk_double:
      return write_floating<CORBA::Double>(any);
    case CORBA::tk_longdouble:
      return write_floating<CORBA::LongDouble>(any);
    case CORBA::tk_boolean: {
      CORBA::Boolean v = 0;
      const bool taken = any >>= CORBA::Any::to_boolean(v);
      buffer_ << (v ? "TRUE" : "FALSE");
      return taken;
    }
    case CORBA::tk_enum: {
      CORBA::ULong v = 0;
      const bool taken = any.enum_get(v);
      // The extracted value is the member's ordinal, and the name is written without any scope.
      buffer_ << tc->member_name(v);
      return taken;
    }
    case CORBA::tk_fixed: {
      FixedBase v(tc->fixed_digits(), tc->fixed_scale());
      const bool taken = any >>= CORBA::Any::to_fixed(v, tc->fixed_digits(), tc->fixed_scale());
      v.write(buffer_);
      return taken;
    }
    default:
      std::cout << static_cast<int>(tc->kind()) << std::endl;
      ZORV_ASSERT(false);
      return false;
  }
}

template <class T>
bool OutputStream::write_floating(CORBA::Any& any) {
  T v = 0;
  const bool taken = any >>= v;
  buffer_ << floating_text(v);
  return taken;
}

bool OutputStream::write_char(CORBA::Any& any) {
  CORBA::Char v = 0;
  const bool taken = any >>= CORBA::Any::to_char(v);
  // Read as signed, bytes from 128 up are negative and fall into the escape branch below: 0xE9
  // becomes -23 and is written '\xe9'.
  const auto c = static_cast<signed char>(v);
  if (c == '\'' || c == '\\') {
    buffer_ << '\'' << '\\' << v << '\'';
  } else if (c < 32 || c > 122) {
    // The unsigned cast keeps the escape at two digits; a negative char would be sign-extended to
    // eight.
    buffer_ << formatted("'\\x%02x'", static_cast<unsigned char>(v));
  } else {
    buffer_ << '\'' << v << '\'';
  }
  return taken;
}

bool OutputStream::write_wchar(CORBA::Any& any) {
  CORBA::WChar v = 0;
  const bool taken = any >>= CORBA::Any::to_wchar(v);
  const auto code = static_cast<unsigned long>(v);
  if (v == '\'' || v == '\\') {
    buffer_ << '\'' << '\\' << static_cast<char>(code & 0xFF) << '\'';
  } else if (code < 32 || code > 122) {
    buffer_ << formatted("'\\u%04x'", static_cast<unsigned>(code));
  } else {
    buffer_ << '\'' << static_cast<char>(code) << '\'';
  }
  return taken;
}

// The bound goes into the extraction because a bounded string type differs from an unbounded one.
// If extraction fails, the loop does not run and an empty pair of quotes is written.
bool OutputStream::write_string(CORBA::Any& any, CORBA::ULong bound) {
  const char* s = nullptr;
  const bool taken = any >>= CORBA::Any::to_string(s, bound);
  buffer_ << '"';
  for (; taken && *s; ++s) {
    // Unsigned, so that the comparisons with 144 and above can match.
    const auto c = static_cast<unsigned char>(*s);
    if (c == '"' || c == '\\') {
      buffer_ << '\\' << *s;
    } else if ((c >= 32 && c <= 126) || (c >= 144 && c != 153 && c != 156)) {
      buffer_ << *s;
    } else if (c == '\r') {
      buffer_ << "\\r";
    } else if (c == '\n') {
      buffer_ << "\\n";
    } else {
      // Three octal digits are the most that C++ reads in such an escape, so a digit that follows
      // stays separate: a tab and then "1" gives \0111, read as \011 and 1.
      buffer_ << formatted("\\%03o", c);
    }
  }
  buffer_ << '"';
  return taken;
}

bool OutputStream::write_wstring(CORBA::Any& any, CORBA::ULong bound) {
  const CORBA::WChar* s = nullptr;
  const bool taken = any >>= CORBA::Any::to_wstring(s, bound);
  // C++ reads every hexadecimal digit after "\x", so a digit that follows such an escape is escaped too.
  bool after_hex = false;
  const char* escape = escapes_ == WideEscapes::idl ? "\\u%04x" : "\\x%04x";
  buffer_ << '"';
  for (; taken && *s; ++s) {
    const auto code = static_cast<unsigned long>(*s);
    if (code == '"' || code == '\\') {
      buffer_ << '\\' << static_cast<char>(code);
      after_hex = false;
    } else if (after_hex && is_hex_digit(*s)) {
      // after_hex stays set, because this escape is hexadecimal too and the next digit would
      // extend it.
      buffer_ << formatted(escape, static_cast<unsigned>(code));
    } else if (code >= 32 && code <= 126) {
      buffer_ << static_cast<char>(code);
      after_hex = false;
    } else if (code == '\r') {
      buffer_ << "\\r";
      after_hex = false;
    } else if (code == '\n') {
      buffer_ << "\\n";
      after_hex = false;
    } else {
      // C++ takes a code of any width after "\x"; IDL reads four digits, and holds no wider code.
      buffer_ << formatted(escape, static_cast<unsigned>(escapes_ == WideEscapes::cpp ? code : code & 0xFFFF));
      after_hex = escapes_ == WideEscapes::cpp;
    }
  }
  buffer_ << '"';
  return taken;
}

// Text still held is written here, so the target must outlive this object unless stop_output has
// already run.
Output::~Output() { free_streams(); }

void Output::start_output(std::ostream& target, int indent_step, WideEscapes escapes) {
  // Comes before target_ changes, so that text left from an earlier start goes to the target it
  // was written for.
  free_streams();
  target_ = &target;
  for (auto& section : sections_) section = std::make_unique<OutputStream>(indent_step, escapes);
  current_ = 0;
}

void Output::stop_output() { free_streams(); }

// Emptying each section after writing it makes a second call write nothing, so stop_output
// followed by the destructor is harmless.
void Output::free_streams() {
  for (auto& section : sections_) {
    if (!section) continue;
    if (target_) *target_ << section->text();
    section.reset();
  }
}

// Only the destination of later text changes; the section left behind keeps its text and its
// level, and can be resumed.
void Output::switchStream(int n) {
  ZORV_ASSERT(n >= 0 && n <= 3);
  current_ = n;
}

OutputStream* Output::current() {
  ZORV_ASSERT(sections_[current_] != nullptr);
  return sections_[current_].get();
}

void Output::enterLevel() { current()->enterLevel(); }

void Output::leaveLevel() { current()->leaveLevel(); }

// Moves the unfinished sections into other, which first writes out its own to its own target.
// Afterwards this object has no sections, so current() asserts until start_output or
// restore_streams supplies them.
void Output::save_streams(Output& other) {
  other.free_streams();
  other.target_ = target_;
  other.current_ = current_;
  for (int i = 0; i < 4; ++i) other.sections_[i] = std::move(sections_[i]);
}

// Text produced since save_streams is written out first, then the saved sections return with their
// target, current index and levels. If both used the same target, the text in between thus
// precedes the saved text.
void Output::restore_streams(Output& other) {
  free_streams();
  target_ = other.target_;
  current_ = other.current_;
  for (int i = 0; i < 4; ++i) sections_[i] = std::move(other.sections_[i]);
}
