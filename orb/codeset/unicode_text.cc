// uni_toUTF8 and uni_fromUTF8: a reader of the source code set, or a writer of the target one, around a loop that
// handles line ends and UTF-8.

#include <zorv/codeset/unicode.h>

#include <cstddef>
#include <cstdint>

#include "codeset/html3.h"
#include "codeset/single_octet.h"
#include "codeset/utf.h"

namespace {

using namespace ZORV;

constexpr char32_t cr = 13;
constexpr char32_t lf = 10;

// --- Readers: next(c) answers 1 with a character, 0 at the end of the source, or a negative UniResult.

// One character per octet, by a mapping that answers a negative UniResult for an octet that has none.
template <class Map>
class OctetReader {
 public:
  // n counts octets, and the mapping answers a long so that it can carry both the whole range of
  // characters and a negative result.
  OctetReader(const unsigned char* s, std::size_t n, Map map) : s_(s), n_(n), map_(map) {}

  int next(char32_t& c) {
    if (at_ == n_) return 0;
    const long mapped = map_(s_[at_++]);
    if (mapped < 0) return static_cast<int>(mapped);
    c = static_cast<char32_t>(mapped);
    return 1;
  }

 private:
  const unsigned char* s_;
  std::size_t n_;
  std::size_t at_ = 0;
  Map map_;
};

// Lets uni_toUTF8 build a reader from a lambda, whose type cannot be spelled.
template <class Map>
OctetReader(const unsigned char*, std::size_t, Map) -> OctetReader<Map>;

// Units of 2 or 4 octets, little-endian and unaligned.
template <int Size>
std::uint32_t unit_at(const unsigned char* s) {
  std::uint32_t value = 0;
  // Works from the last octet down to the first, so the octets 0x41 0x30 give 0x3041 whatever the
  // alignment of s or the byte order of the host.
  for (int k = Size - 1; k >= 0; --k) value = (value << 8) | s[k];
  return value;
}

// Writes the lowest octet first and moves the caller's pointer on by Size octets.
template <int Size>
void put_unit(char*& out, std::uint32_t value) {
  for (int k = 0; k < Size; ++k, value >>= 8) *out++ = static_cast<char>(value & 0xFF);
}

class Utf16Reader {
 public:
  // The bound and at_ count units of two octets, hence the factor 2 wherever s_ is indexed.
  Utf16Reader(const unsigned char* s, std::size_t units) : s_(s), n_(units) {}

  int next(char32_t& c) {
    if (at_ == n_) return 0;
    const auto first = static_cast<std::uint16_t>(unit_at<2>(s_ + 2 * at_));
    std::optional<std::uint16_t> second;
    // The second unit is read only behind a high surrogate and inside the bound. A high surrogate
    // that ends the text reaches decode_utf16 with an empty second.
    if (utf::is_high_surrogate(first) && at_ + 1 < n_)
      second = static_cast<std::uint16_t>(unit_at<2>(s_ + 2 * at_ + 2));
    const int used = utf::decode_utf16(first, second, c);
    if (used < 0) return used;
    at_ += static_cast<std::size_t>(used);
    return 1;
  }

 private:
  const unsigned char* s_;
  std::size_t n_;
  std::size_t at_ = 0;
};

class Ucs4Reader {
 public:
  Ucs4Reader(const unsigned char* s, std::size_t units) : s_(s), n_(units) {}

  int next(char32_t& c) {
    if (at_ == n_) return 0;
    // The value is passed on as it stands; encode_utf8 in to_utf8 is what rejects surrogates and
    // values beyond U+10FFFF.
    c = unit_at<4>(s_ + 4 * at_++);
    return 1;
  }

 private:
  const unsigned char* s_;
  std::size_t n_;
  std::size_t at_ = 0;
};

// Base64 digits do not line up with units: three digits carry 18 bits, 16 for a unit and 2 left
// over. state_ keeps the rest, so one reader must go through the text from start to end.
class Utf7Reader {
 public:
  Utf7Reader(const unsigned char* s, std::size_t n) : s_(s), n_(n) {}

  int next(char32_t& c) {
    if (at_ == n_ && !state_.in_run) return 0;  // an open run is checked for a cut-off unit first
    std::optional<char32_t> decoded;
    const int used = utf::decode_utf7(s_ + at_, n_ - at_, state_, decoded);
    if (used < 0) return used;
    at_ += static_cast<std::size_t>(used);
    // Octets were consumed without yielding a character, as when the text stops after the close of
    // a run, so this is the end of the source.
    if (!decoded) return 0;
    c = *decoded;
    return 1;
  }

 private:
  const unsigned char* s_;
  std::size_t n_;
  std::size_t at_ = 0;
  utf::Utf7State state_;
};

// A reader with one character of look-ahead, for the line ends.
template <class Reader>
class Lookahead {
 public:
  explicit Lookahead(Reader& reader) : reader_(reader) {}

  int next(char32_t& c) {
    if (peeked_ != none) {
      const int result = peeked_;
      c = peeked_char_;
      peeked_ = none;
      return result;
    }
    return reader_.next(c);
  }

  // Takes the next character when it is `wanted`; a failure to read it is answered.
  int take_if(char32_t wanted) {
    // A character that does not match stays in peeked_char_ with its result in peeked_, and the
    // following next() delivers it. An end of source is kept in the same way.
    if (peeked_ == none) peeked_ = reader_.next(peeked_char_);
    if (peeked_ < 0) return peeked_;
    if (peeked_ == 1 && peeked_char_ == wanted) {
      peeked_ = none;
      return 1;
    }
    return 0;
  }

 private:
  // Must differ from what a reader answers, which is 1, 0 or a negative value.
  static constexpr int none = 2;
  Reader& reader_;
  int peeked_ = none;
  char32_t peeked_char_ = 0;
};

// Writes the characters of `reader` as UTF-8; with `octets`, each character is an octet of UTF-8 already.
template <class Reader>
CORBA::Long to_utf8(Reader& reader, char* dst, CORBA::Octet mode, CORBA::ULong* written, bool octets = false) {
  Lookahead<Reader> in(reader);
  // No size is checked, so dst must have room for the whole result. *written is the distance from
  // dst with the terminating zero included: "ab" gives 3.
  char* out = dst;
  char32_t c;
  for (int got; (got = in.next(c)) != 0;) {
    // After a failure dst holds the characters written so far without a terminating zero, and
    // *written is left alone.
    if (got < 0) return got;
    if (c == cr) {
      *out++ = '\r';
      if (mode == UNI_LINES_CR) {
        *out++ = '\n';
      } else if (mode == UNI_LINES_CRLF) {
        // Taking the LF here keeps the loop from meeting it as a lone LF and writing a second CR.
        // A CR without an LF behind it stays a single CR.
        const int pair = in.take_if(lf);
        if (pair < 0) return pair;
        if (pair == 1) *out++ = '\n';
      }
    } else if (c == lf) {
      if (mode == UNI_LINES_CRLF) {
        *out++ = '\r';
        // LF CR counts as one line end: the CR is dropped, and the pair comes out as CR LF, just
        // as a lone LF does.
        if (const int pair = in.take_if(cr); pair < 0) return pair;
      }
      *out++ = '\n';
    } else if (octets) {
      *out++ = static_cast<char>(c);
    } else {
      const int n = utf::encode_utf8(out, c);
      if (n < 0) return n;
      out += n;
    }
  }
  *out++ = '\0';
  *written = static_cast<CORBA::ULong>(out - dst);
  return UNI_OK;
}

// --- Writers: put(c, sequence, length) takes a character with the UTF-8 octets it came from; finish() adds the
// terminating unit and answers the units written.

class Utf8Writer {
 public:
  explicit Utf8Writer(char* dst) : begin_(dst), out_(dst) {}
  // Copies the source octets instead of encoding c again, so the caller must pass a sequence that
  // matches c.
  int put(char32_t, const unsigned char* seq, int length) {
    for (int k = 0; k < length; ++k) *out_++ = static_cast<char>(seq[k]);
    return UNI_OK;
  }
  long finish() {
    *out_++ = '\0';
    return out_ - begin_;
  }

 private:
  char* begin_;
  char* out_;
};

// ASCII keeps no trace of a character beyond it but a "?" for each octet after the first.
class AsciiWriter {
 public:
  explicit AsciiWriter(char* dst) : begin_(dst), out_(dst) {}
  int put(char32_t c, const unsigned char*, int length) {
    if (c < 0x80) {
      *out_++ = static_cast<char>(c);
    } else {
      for (int k = 1; k < length; ++k) *out_++ = '?';
    }
    return UNI_OK;
  }
  long finish() {
    *out_++ = '\0';
    return out_ - begin_;
  }

 private:
  char* begin_;
  char* out_;
};

// One octet per character, by a mapping that gives the replacement octet for a character the code set lacks.
template <class Map>
class OctetWriter {
 public:
  OctetWriter(char* dst, Map map) : begin_(dst), out_(dst), map_(map) {}
  int put(char32_t c, const unsigned char*, int) {
    *out_++ = static_cast<char>(map_(c));
    return UNI_OK;
  }
  long finish() {
    *out_++ = '\0';
    return out_ - begin_;
  }

 private:
  char* begin_;
  char* out_;
  Map map_;
};

template <class Map>
OctetWriter(char*, Map) -> OctetWriter<Map>;

// Code units of Width octets, little endian, ended by a zero unit; finish answers the units written with it.
template <int Width>
class UnitWriter {
 public:
  explicit UnitWriter(char* dst) : begin_(dst), out_(dst) {}
  long finish() {
    put_unit<Width>(out_, 0);
    // Two characters in units of four octets leave 12 octets with the zero unit, and the answer is
    // 3.
    return (out_ - begin_) / Width;
  }

 protected:
  char* begin_;
  char* out_;
};

class Utf16Writer : public UnitWriter<2> {
 public:
  using UnitWriter::UnitWriter;
  int put(char32_t c, const unsigned char*, int) {
    std::uint16_t units[2];
    const int n = utf::encode_utf16(units, c);
    if (n < 0) return n;
    for (int k = 0; k < n; ++k) put_unit<2>(out_, units[k]);
    return UNI_OK;
  }
};

class Ucs4Writer : public UnitWriter<4> {
 public:
  using UnitWriter::UnitWriter;
  int put(char32_t c, const unsigned char*, int) {
    // c was decoded by decode_utf8, which lets neither a surrogate nor a value beyond U+10FFFF
    // through, so it needs no check here.
    put_unit<4>(out_, c);
    return UNI_OK;
  }
};

// Gathers characters into runs of the array encoder.
class Utf7Writer {
 public:
  explicit Utf7Writer(char* dst) : begin_(dst), out_(dst) {}
  int put(char32_t c, const unsigned char*, int) {
    gathered_[count_++] = c;
    // Flushing as soon as the 57th character is in keeps count_ below run at each entry to put, so
    // gathered_ cannot overflow.
    return count_ == run ? flush() : UNI_OK;
  }
  long finish() {
    if (const int result = flush(); result < 0) return result;
    *out_++ = '\0';
    return out_ - begin_;
  }

 private:
  // The most characters that encode_utf7_array takes in one call.
  static constexpr std::size_t run = 57;

  int flush() {
    const int n = utf::encode_utf7_array(out_, gathered_, count_);
    if (n < 0) return n;
    // The encoder's terminating zero is not in n, so out_ now points at it and the next run or
    // finish() overwrites it.
    out_ += n;
    count_ = 0;
    return UNI_OK;
  }

  char* begin_;
  char* out_;
  char32_t gathered_[run];
  std::size_t count_ = 0;
};

class Html3Writer {
 public:
  explicit Html3Writer(char* dst) : html_(dst) {}
  int put(char32_t c, const unsigned char*, int) { return html_.put(c); }
  long finish() { return html_.finish(); }

 private:
  html3::Writer html_;
};

// Reads UTF-8 into `writer`.
template <class Writer>
CORBA::Long from_utf8(Writer& writer, const unsigned char* s, CORBA::ULong* len, CORBA::ULong* consumed,
                      CORBA::Octet mode, CORBA::ULong* written) {
  const std::size_t n = *len;
  std::size_t at = 0;
  CORBA::ULong characters = 0;
  bool ended_by_zero = false;
  while (at < n) {
    // Tested before decoding, because decode_utf8 treats a zero octet as invalid. The zero is
    // counted in *consumed but not as a character.
    if (s[at] == 0) {
      ++at;
      ended_by_zero = true;
      break;
    }
    char32_t c;
    const unsigned char* sequence = s + at;
    int length = utf::decode_utf8(sequence, n - at, c);
    if (length < 0) return length;
    at += static_cast<std::size_t>(length);
    // CR LF and LF CR are both merged into one line end, LF in UNI_LINES_CRLF and CR in
    // UNI_LINES_CR; a lone CR or LF passes unchanged. The test of at against n keeps the look at
    // the second octet inside the source.
    if ((c == cr || c == lf) && (mode == UNI_LINES_CRLF || mode == UNI_LINES_CR) && at < n &&
        s[at] == (c == cr ? lf : cr)) {
      ++at;
      // Utf8Writer copies the sequence and not c, so sequence has to point at an octet equal to
      // the new c: the first element for LF, the second for CR.
      static constexpr unsigned char line_end[2] = {'\n', '\r'};
      c = mode == UNI_LINES_CRLF ? lf : cr;
      sequence = mode == UNI_LINES_CRLF ? line_end : line_end + 1;
      length = 1;
    }
    if (const int result = writer.put(c, sequence, length); result < 0) return result;
    ++characters;
  }
  // Utf7Writer encodes its last gathered characters only here, so a conversion can still fail
  // after the loop.
  const long units = writer.finish();
  if (units < 0) return static_cast<CORBA::Long>(units);
  // With "ab", a zero octet and *len 10, *len becomes 2 and *consumed 3. Without a zero octet *len
  // keeps the number of octets given, and a merged line end counts as one character.
  if (ended_by_zero) *len = characters;
  *consumed = static_cast<CORBA::ULong>(at);
  *written = static_cast<CORBA::ULong>(units);
  return UNI_OK;
}

}  // namespace

// len counts octets for the single-octet code sets, UTF-8 and UTF-7, units of two octets for
// UTF-16 and UCS-2, and units of four for UCS-4. A code set without a case of its own is looked up
// among the single-octet tables.
CORBA::Long uni_toUTF8(char* dst, const char* src, CORBA::ULong len, CORBA::ULong codeset, CORBA::Octet mode,
                       CORBA::ULong* written) {
  namespace id = codeset_id;
  const auto* s = reinterpret_cast<const unsigned char*>(src);
  switch (codeset) {
    case id::utf8: {
      // The whole source is checked before anything is written, so the octets can then be copied
      // without decoding and an invalid text leaves dst untouched.
      if (!utf::valid_utf8(s, len)) return UNI_INVALID;
      if (mode == UNI_LINES_RAW) {
        for (CORBA::ULong i = 0; i < len; ++i) dst[i] = src[i];
        dst[len] = '\0';
        *written = len + 1;
        return UNI_OK;
      }
      // Line ends can be handled octet by octet, because the octets of a longer UTF-8 sequence are
      // all 0x80 or above and cannot be mistaken for CR or LF.
      OctetReader reader(s, len, [](unsigned char o) { return long{o}; });
      return to_utf8(reader, dst, mode, written, true);
    }
    case id::iso8859_1: {
      // Each octet is its own code point: 0xE9 is U+00E9 and is written as 0xC3 0xA9.
      OctetReader reader(s, len, [](unsigned char o) { return long{o}; });
      return to_utf8(reader, dst, mode, written);
    }
    case id::ascii7:
    case id::iso646: {
      OctetReader reader(s, len, [](unsigned char o) { return o < 0x80 ? long{o} : long{UNI_INVALID}; });
      return to_utf8(reader, dst, mode, written);
    }
    case id::utf7: {
      Utf7Reader reader(s, len);
      return to_utf8(reader, dst, mode, written);
    }
    case id::utf16:
    case id::ucs2_level1: {
      Utf16Reader reader(s, len);
      return to_utf8(reader, dst, mode, written);
    }
    case id::ucs4_level3: {
      Ucs4Reader reader(s, len);
      return to_utf8(reader, dst, mode, written);
    }
    case id::html3: {
      html3::Reader reader(s, len);
      return to_utf8(reader, dst, mode, written);
    }
    default:
      break;
  }
  const single_octet::CodeSet* table = single_octet::find(codeset);
  if (table == nullptr) return UNI_UNKNOWN_CODESET;
  OctetReader reader(s, len, [table](unsigned char o) {
    const char16_t c = table->character(o);
    // A 0 from the table means that the octet has no character, except for octet 0 itself. Such an
    // octet becomes the replacement block and does not fail the conversion.
    return c != 0 || o == 0 ? long{c} : long{utf::replacement_block};
  });
  return to_utf8(reader, dst, mode, written);
}

CORBA::Long uni_fromUTF8(char* dst, const char* src, CORBA::ULong* len, CORBA::ULong* consumed, CORBA::ULong codeset,
                         CORBA::Octet mode, CORBA::ULong* written) {
  namespace id = codeset_id;
  const auto* s = reinterpret_cast<const unsigned char*>(src);
  // Each case passes a temporary writer, which lives until the call is over; its name gives
  // from_utf8 the lvalue it needs.
  const auto convert = [&](auto&& writer) { return from_utf8(writer, s, len, consumed, mode, written); };
  switch (codeset) {
    case id::utf8:
      return convert(Utf8Writer(dst));
    case id::ascii7:
    case id::iso646:
      return convert(AsciiWriter(dst));
    case id::utf7:
      return convert(Utf7Writer(dst));
    case id::utf16:
    case id::ucs2_level1:
      return convert(Utf16Writer(dst));
    case id::ucs4_level3:
      return convert(Ucs4Writer(dst));
    case id::iso8859_1:
      // A character above U+00FF, such as U+20AC, becomes the octet 0xBF and is not reported as an
      // error.
      return convert(OctetWriter(dst, [](char32_t c) { return c <= 0xFF ? static_cast<unsigned char>(c) : 0xBF; }));
    case id::html3:
      return convert(Html3Writer(dst));
    default:
      break;
  }
  const single_octet::CodeSet* table = single_octet::find(codeset);
  // Answered before any output is touched: dst, *len, *consumed and *written stay as they were.
  if (table == nullptr) return UNI_UNKNOWN_CODESET;
  return convert(OctetWriter(dst, [table](char32_t c) { return table->octet(c); }));
}
