// The code set coders of the GIOP versions: how chars, strings, wide chars and wide strings are laid out on the wire
// of one connection, converted between the program's native code sets and the transmission code sets negotiated for
// it.
//
//   GIOP 1.0  chars in ISO 8859-1, no wide characters
//   GIOP 1.1  chars in the transmission code set TCS-C, no wide characters
//   GIOP 1.2  chars in TCS-C, wide characters in TCS-W
//
// The native code sets are those of the special slots of CORBA::Codeset when the coder is made (ISO 8859-1 and UTF-16
// while the slots are empty). A string's length is a CDR unsigned long in the stream's byte order; everything else is
// written raw, unaligned, and multi-octet code units are little-endian, UTF-16 text after the mark FF FE. On reading,
// UTF-16 may start with FE FF (big-endian), FF FE (little-endian) or no mark (big-endian).
//
// Every operation answers FALSE rather than send or deliver something else than it was given: a character that the
// transmission code set cannot carry in the form of its GIOP version, a bound exceeded, a malformed or short input, a
// coder that could not be set up (isok() FALSE). A refused put takes back what it wrote; the encoder then fails its
// message. A refused get leaves its output without a string.
//
// A coder is immutable once made and owns its converters. It is used by one encoder or decoder at a time.
#pragma once

#include <zorv/cdr/codeset_coder.h>
#include <zorv/codeset/codeset.h>
#include <zorv/codeset/converter.h>

#include <memory>

namespace ZORV {

class GIOP_1_0_CodeSetCoder : public CORBA::CodeSetCoder {
 public:
  GIOP_1_0_CodeSetCoder();
  ~GIOP_1_0_CodeSetCoder() override;

  CORBA::CodeSetCoder* clone() override;
  CORBA::Boolean isok() override;
  CORBA::Boolean plain_strings() const override { return ok_ && !to_wire_; }

  CORBA::Boolean get_char(CORBA::DataDecoder& dc, CORBA::Char& c) override;
  CORBA::Boolean get_chars(CORBA::DataDecoder& dc, CORBA::Char* chars, CORBA::ULong n) override;
  CORBA::Boolean get_string(CORBA::DataDecoder& dc, CORBA::String_out s, CORBA::ULong bound) override;
  CORBA::Boolean get_wchar(CORBA::DataDecoder& dc, CORBA::WChar& c) override;
  CORBA::Boolean get_wchars(CORBA::DataDecoder& dc, CORBA::WChar* chars, CORBA::ULong n) override;
  CORBA::Boolean get_wstring(CORBA::DataDecoder& dc, CORBA::WString_out s, CORBA::ULong bound) override;

  CORBA::Boolean put_char(CORBA::DataEncoder& ec, CORBA::Char c) override;
  CORBA::Boolean put_chars(CORBA::DataEncoder& ec, const CORBA::Char* chars, CORBA::ULong n) override;
  CORBA::Boolean put_string(CORBA::DataEncoder& ec, const char* s, CORBA::ULong bound) override;
  CORBA::Boolean put_wchar(CORBA::DataEncoder& ec, CORBA::WChar c) override;
  CORBA::Boolean put_wchars(CORBA::DataEncoder& ec, const CORBA::WChar* chars, CORBA::ULong n) override;
  CORBA::Boolean put_wstring(CORBA::DataEncoder& ec, const CORBA::WChar* s, CORBA::ULong bound) override;

 private:
  // Both null when the native char code set is ISO 8859-1.
  std::unique_ptr<CodesetConv> to_wire_;
  std::unique_ptr<CodesetConv> from_wire_;
  CORBA::UShort native_max_ = 1;
  bool ok_ = false;
};

class GIOP_1_1_CodeSetCoder : public CORBA::CodeSetCoder {
 public:
  explicit GIOP_1_1_CodeSetCoder(CORBA::CodesetId tcs_c);
  ~GIOP_1_1_CodeSetCoder() override;

  CORBA::CodeSetCoder* clone() override;
  CORBA::Boolean isok() override;

  CORBA::CodesetId tcs_c() const { return tcs_c_; }
  CORBA::Boolean plain_strings() const override { return ok_ && !to_wire_ && !checks_utf8_; }

  CORBA::Boolean get_char(CORBA::DataDecoder& dc, CORBA::Char& c) override;
  CORBA::Boolean get_chars(CORBA::DataDecoder& dc, CORBA::Char* chars, CORBA::ULong n) override;
  CORBA::Boolean get_string(CORBA::DataDecoder& dc, CORBA::String_out s, CORBA::ULong bound) override;
  CORBA::Boolean get_wchar(CORBA::DataDecoder& dc, CORBA::WChar& c) override;
  CORBA::Boolean get_wchars(CORBA::DataDecoder& dc, CORBA::WChar* chars, CORBA::ULong n) override;
  CORBA::Boolean get_wstring(CORBA::DataDecoder& dc, CORBA::WString_out s, CORBA::ULong bound) override;

  CORBA::Boolean put_char(CORBA::DataEncoder& ec, CORBA::Char c) override;
  CORBA::Boolean put_chars(CORBA::DataEncoder& ec, const CORBA::Char* chars, CORBA::ULong n) override;
  CORBA::Boolean put_string(CORBA::DataEncoder& ec, const char* s, CORBA::ULong bound) override;
  CORBA::Boolean put_wchar(CORBA::DataEncoder& ec, CORBA::WChar c) override;
  CORBA::Boolean put_wchars(CORBA::DataEncoder& ec, const CORBA::WChar* chars, CORBA::ULong n) override;
  CORBA::Boolean put_wstring(CORBA::DataEncoder& ec, const CORBA::WChar* s, CORBA::ULong bound) override;

 protected:
  bool chars_ok() const { return ok_; }

 private:
  // One code unit of one octet a character on both sides: chars go through the converters as they stand.
  bool simple() const { return tcs_size_ == 1 && tcs_max_ == 1 && native_max_ == 1; }
  CORBA::Boolean put_one(CORBA::DataEncoder& ec, CORBA::Char c);
  CORBA::Boolean get_one(CORBA::DataDecoder& dc, CORBA::Char& c);

  CORBA::CodesetId tcs_c_;
  // Both null when TCS-C is the native char code set and has one-octet units.
  std::unique_ptr<CodesetConv> to_wire_;
  std::unique_ptr<CodesetConv> from_wire_;
  CORBA::UShort tcs_max_ = 1;
  CORBA::UShort tcs_size_ = 1;
  CORBA::UShort native_max_ = 1;
  // TCS-C and the native char code set are both UTF-8: the octets pass unconverted once they are checked, a string
  // as UTF-8 and a char as ASCII (the one-octet characters of UTF-8).
  bool checks_utf8_ = false;
  bool ok_ = false;
};

class GIOP_1_2_CodeSetCoder : public GIOP_1_1_CodeSetCoder {
 public:
  GIOP_1_2_CodeSetCoder(CORBA::CodesetId tcs_c, CORBA::CodesetId tcs_w);
  ~GIOP_1_2_CodeSetCoder() override;

  CORBA::CodeSetCoder* clone() override;
  CORBA::Boolean isok() override;

  CORBA::CodesetId tcs_w() const { return tcs_w_; }

  CORBA::Boolean get_wchar(CORBA::DataDecoder& dc, CORBA::WChar& c) override;
  CORBA::Boolean get_wchars(CORBA::DataDecoder& dc, CORBA::WChar* chars, CORBA::ULong n) override;
  CORBA::Boolean get_wstring(CORBA::DataDecoder& dc, CORBA::WString_out s, CORBA::ULong bound) override;

  CORBA::Boolean put_wchar(CORBA::DataEncoder& ec, CORBA::WChar c) override;
  CORBA::Boolean put_wchars(CORBA::DataEncoder& ec, const CORBA::WChar* chars, CORBA::ULong n) override;
  CORBA::Boolean put_wstring(CORBA::DataEncoder& ec, const CORBA::WChar* s, CORBA::ULong bound) override;

 private:
  bool utf16() const;
  CORBA::Boolean put_one(CORBA::DataEncoder& ec, CORBA::WChar c);

  CORBA::CodesetId tcs_w_;
  // Both null when TCS-W is the native wide code set and has two-octet units.
  std::unique_ptr<CodesetConv> to_wire_;
  std::unique_ptr<CodesetConv> from_wire_;
  CORBA::UShort tcs_size_ = 2;
  bool wide_ok_ = false;
};

}  // namespace ZORV
