// HTML3, Zorv's private code set for HTML text: on the Unicode side, character references are resolved and mark-up is
// set apart by the escape octet (27), so that a program can tell text from tags.
//
//   text side          Unicode side
//   &eacute; &#8364;   the characters themselves
//   <b class="x">      ESC "<b class=\"x\">"
//   <U>x</U>           ESC "_" "x"
//
// Octets above 0x7F on the text side are ISO 8859-1. A reader or writer belongs to one conversion.
#pragma once

#include <cstddef>

namespace ZORV::html3 {

// Reads characters out of HTML text.
class Reader {
 public:
  Reader(const unsigned char* text, std::size_t size) : text_(text), size_(size) {}

  // 1 with the next character, 0 at the end, or UNI_INVALID for a character reference that is malformed or unknown.
  int next(char32_t& c);

 private:
  int reference(std::size_t at, char32_t& c, std::size_t& end) const;
  bool one_character_u_element(char32_t& c);

  const unsigned char* text_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool in_markup_ = false;
  bool quoted_ = false;
  char32_t queued_[2] = {};
  int queued_count_ = 0;
};

// Writes characters as HTML text.
class Writer {
 public:
  explicit Writer(char* out) : begin_(out), out_(out) {}

  int put(char32_t c);
  // Adds the terminating zero: answers the octets written with it.
  long finish();

 private:
  void text(char32_t c);
  void markup(char32_t c);
  void raw(const char* s);

  char* begin_;
  char* out_;
  bool escape_ = false;     // ESC seen, what it introduces not yet
  bool u_element_ = false;  // ESC "_" seen
  bool in_markup_ = false;
  bool quoted_ = false;
};

}  // namespace ZORV::html3
