// Converters of character data between a code set of the program and a transmission code set, writing into and
// reading out of a marshalling buffer.
//
// CodesetConv converts a code set into itself and only lays characters out as code units of its size;
// UniCodesetConv converts between two different code sets through UTF-8. Multi-octet code units are little-endian in
// the buffer, whatever the byte order of the stream around them, and are not aligned. Line ends pass unchanged.
//
// A CORBA::Char is one octet of a one-octet code set and is widened as an unsigned value; a CORBA::WChar is a whole
// code point, which a two-octet code set holds as one unit or a surrogate pair. A character that the units of a code
// set cannot hold fails the conversion; nothing is truncated. A zero character is converted like any other.
//
// A converter owns its two code sets, belongs to one coder and holds no lock: it is used by one thread at a time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/codeset/codeset.h>

#include <cstddef>
#include <memory>

namespace CORBA {
class Buffer;
}

namespace ZORV {

class CodesetConv {
 public:
  // A converter from `from` to `to`, owning both, or null (and both deleted) when the pair cannot be converted.
  static CodesetConv* create(CORBA::Codeset* from, CORBA::Codeset* to);
  // TRUE when a converter of the pair can be made.
  static CORBA::Boolean can_convert(CORBA::CodesetId from, CORBA::CodesetId to);

  virtual ~CodesetConv();
  CodesetConv(const CodesetConv&) = delete;
  CodesetConv& operator=(const CodesetConv&) = delete;

  // A new converter of the same class and code sets.
  virtual CodesetConv* clone() const;

  // Appends len characters as code units of the target code set, and one zero unit when `terminate`. Answers the
  // number of units appended, or a negative value, with nothing appended, when a character does not convert.
  virtual CORBA::Long encode(const CORBA::WChar* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate);
  virtual CORBA::Long encode(const CORBA::Char* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate);

  // Reads len code units of the source code set from the buffer into `to`, which has room for `room` characters,
  // and puts a zero character behind them when `terminate`. Answers the number of characters delivered, the zero
  // not counted; -1 when the buffer holds fewer units (nothing is read then), when a unit does not convert, or when
  // the result does not fit the room.
  virtual CORBA::Long decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::Char* to, std::size_t room,
                             CORBA::Boolean terminate);
  virtual CORBA::Long decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::WChar* to, std::size_t room,
                             CORBA::Boolean terminate);

  const CORBA::Codeset* from() const { return from_.get(); }
  const CORBA::Codeset* to() const { return to_.get(); }

 protected:
  CodesetConv(CORBA::Codeset* from, CORBA::Codeset* to);

  std::unique_ptr<CORBA::Codeset> from_;
  std::unique_ptr<CORBA::Codeset> to_;
};

class UniCodesetConv : public CodesetConv {
 public:
  // TRUE for the code sets that the Unicode routines convert.
  static CORBA::Boolean supported_csid(CORBA::CodesetId id);
  static CORBA::Boolean can_convert(CORBA::CodesetId from, CORBA::CodesetId to);
  // A converter owning both code sets, or null (and both deleted) when one of them is not supported.
  static UniCodesetConv* create(CORBA::Codeset* from, CORBA::Codeset* to);

  CodesetConv* clone() const override;
  CORBA::Long encode(const CORBA::WChar* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate) override;
  CORBA::Long encode(const CORBA::Char* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate) override;
  CORBA::Long decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::Char* to, std::size_t room,
                     CORBA::Boolean terminate) override;
  CORBA::Long decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::WChar* to, std::size_t room,
                     CORBA::Boolean terminate) override;

 private:
  using CodesetConv::CodesetConv;
};

}  // namespace ZORV
