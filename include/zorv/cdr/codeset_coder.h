// The converter of character data for one connection: it decides how every IDL char, string, wchar and wstring is
// laid out on the wire for one GIOP version and one pair of transmission code sets. An encoder or decoder that has a
// coder installed hands every character value to it instead of writing octets itself; the unbounded string
// operations pass a bound of 0.
//
// Every get and put answers FALSE when it cannot do its work: a short or malformed input, a bound exceeded (a bound
// of 0 means none), a character the transmission code set cannot carry. An encoder that sees a put refused fails its
// message (DataEncoder::failed). A refused get leaves its output without a string. A string longer than a non-zero
// bound is refused before anything is written.
//
// A coder is used by one encoder or decoder at a time, under the locks of the connection that owns it.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/string.h>

namespace CORBA {

class DataDecoder;
class DataEncoder;

class CodeSetCoder {
 public:
  virtual ~CodeSetCoder() = default;

  // A new coder with the same settings, owned by the caller.
  virtual CodeSetCoder* clone() = 0;
  // FALSE when the coder could not be set up; such a coder is never used to marshal.
  virtual Boolean isok() = 0;
  // TRUE when the unbounded strings go as they are, a CDR length, the octets and a NUL, both ways: the encoder and
  // decoder then move them without the coder.
  virtual Boolean plain_strings() const { return FALSE; }

  virtual Boolean get_char(DataDecoder& dc, Char& c) = 0;
  virtual Boolean get_chars(DataDecoder& dc, Char* chars, ULong n) = 0;
  virtual Boolean get_string(DataDecoder& dc, String_out s, ULong bound) = 0;
  virtual Boolean get_wchar(DataDecoder& dc, WChar& c) = 0;
  virtual Boolean get_wchars(DataDecoder& dc, WChar* chars, ULong n) = 0;
  virtual Boolean get_wstring(DataDecoder& dc, WString_out s, ULong bound) = 0;

  virtual Boolean put_char(DataEncoder& ec, Char c) = 0;
  virtual Boolean put_chars(DataEncoder& ec, const Char* chars, ULong n) = 0;
  virtual Boolean put_string(DataEncoder& ec, const char* s, ULong bound) = 0;
  virtual Boolean put_wchar(DataEncoder& ec, WChar c) = 0;
  virtual Boolean put_wchars(DataEncoder& ec, const WChar* chars, ULong n) = 0;
  virtual Boolean put_wstring(DataEncoder& ec, const WChar* s, ULong bound) = 0;

 protected:
  CodeSetCoder() = default;
  CodeSetCoder(const CodeSetCoder&) = default;
  CodeSetCoder& operator=(const CodeSetCoder&) = default;
};

}  // namespace CORBA
