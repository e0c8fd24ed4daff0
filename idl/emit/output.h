// The indented text that back ends write. An OutputStream is one section with its own indentation; an Output holds
// four of them and joins them, in the order 0 to 3, into one target stream when it stops, so that a back end can
// write a definition's declarations, initialisation and clean-up at the same time into different places of a file.
// The operators also decide how values are written in generated text, constants held in an any included. An Output
// and its sections are used by one thread; the target belongs to the caller and must outlive the active period.
#pragma once

#include <zorv/mapping/fixed.h>
#include <zorv/types/any.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

enum OutputFormatting { indent = 0, exdent = 1 };

// Marks a wide character for output: written as its code.
struct ZORV_WCharWrapper {
  explicit ZORV_WCharWrapper(wchar_t c) : value(c) {}
  operator wchar_t&() { return value; }
  wchar_t value;
};

// How wide characters beyond plain ASCII are escaped in literals: for C++ ("\x" and four digits in a wide string)
// or for IDL ("\u" and four digits, since the IDL scanner reads at most two digits after "\x").
enum class WideEscapes { cpp, idl };

class OutputStream {
 public:
  explicit OutputStream(int indent_step, WideEscapes escapes = WideEscapes::cpp);

  void enterLevel();
  // The level may go below zero once; a negative level writes no indentation.
  void leaveLevel();

  OutputStream& operator<<(const char* text);
  OutputStream& operator<<(const std::string& text);
  OutputStream& operator<<(const CORBA::WChar* text);
  OutputStream& operator<<(int v);
  OutputStream& operator<<(unsigned v);
  OutputStream& operator<<(long v);
  OutputStream& operator<<(unsigned long v);
  OutputStream& operator<<(long long v);
  OutputStream& operator<<(unsigned long long v);
  OutputStream& operator<<(short v);
  OutputStream& operator<<(unsigned short v);
  OutputStream& operator<<(float v);
  OutputStream& operator<<(double v);
  OutputStream& operator<<(long double v);
  OutputStream& operator<<(char c);
  OutputStream& operator<<(ZORV_WCharWrapper c);
  OutputStream& operator<<(const FixedBase& v);
  // The value as a literal of generated code.
  OutputStream& operator<<(const CORBA::Any* value);
  // Any manipulator writes an end of line and starts an indented one.
  OutputStream& operator<<(std::ostream& (*manipulator)(std::ostream&));
  OutputStream& operator<<(OutputFormatting formatting);

  std::string text() const { return buffer_.str(); }

 private:
  // Writes the indentation at the start of a line.
  void checkBofL();
  template <class T>
  OutputStream& number(T v);
  void write_literal(const CORBA::Any& value);
  // Each writes the literal of one kind of value held by any, which carries its unaliased type, and answers
  // whether the value could be taken out.
  // Numbers, and what is written like them: booleans and enumerators.
  bool write_number(CORBA::Any& any, CORBA::TypeCode_ptr tc);
  template <class T>
  bool write_floating(CORBA::Any& any);
  bool write_char(CORBA::Any& any);
  bool write_wchar(CORBA::Any& any);
  bool write_string(CORBA::Any& any, CORBA::ULong bound);
  bool write_wstring(CORBA::Any& any, CORBA::ULong bound);

  const int step_;
  const WideEscapes escapes_;
  int level_ = 0;
  bool at_line_start_ = true;
  std::ostringstream buffer_;
};

class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Sends the open sections to the target.
  ~Output();

  // Sends open sections to the previous target, then writes to target in four new sections, starting with 0.
  void start_output(std::ostream& target, int indent_step, WideEscapes escapes = WideEscapes::cpp);
  void stop_output();
  // Writes each section, 0 to 3, to the target and deletes it.
  void free_streams();
  void switchStream(int n);
  void enterLevel();
  void leaveLevel();

  // Diverting into another target: save_streams hands this Output's sections over to other, which keeps them
  // until restore_streams takes them back.
  void save_streams(Output& other);
  void restore_streams(Output& other);

  template <class T>
  Output& operator<<(const T& v) {
    *current() << v;
    return *this;
  }
  Output& operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    *current() << manipulator;
    return *this;
  }

 private:
  OutputStream* current();

  int current_ = 0;
  std::unique_ptr<OutputStream> sections_[4];
  std::ostream* target_ = nullptr;
};
