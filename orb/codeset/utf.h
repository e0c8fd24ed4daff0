// The character primitives of UTF-8, UTF-16 and UTF-7 over bounded sources, shared by the single-character and the
// text conversions. A source is an octet pointer and the number of octets that may be read; no function reads beyond
// them. Results are a count of units consumed or written, or a negative ZORV::UniResult.
#pragma once

#include <zorv/codeset/unicode.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace ZORV::utf {

inline constexpr char32_t replacement_block = 0x2588;  // what an octet that has no character becomes

inline bool is_high_surrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool is_low_surrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
// What UTF-8 may carry (RFC 3629): a code point of Unicode that is not a surrogate.
inline bool is_scalar_value(std::uint32_t u) { return u <= 0x10FFFF && (u < 0xD800 || u > 0xDFFF); }

// One UTF-8 sequence from at most n octets at s: answers its length. Only the forms of RFC 3629 are valid: a zero
// octet, a sequence cut off by n, an over-long form, a surrogate and a value beyond U+10FFFF are invalid. Every
// reader of UTF-8 in Zorv decodes with this one function.
int decode_utf8(const unsigned char* s, std::size_t n, char32_t& c);
// TRUE when the n octets at s are UTF-8 of RFC 3629 throughout; a zero octet is the character U+0000.
bool valid_utf8(const unsigned char* s, std::size_t n);
// TRUE when each of the n octets at s is a character of UTF-8 by itself: ASCII.
inline bool all_ascii(const unsigned char* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (s[i] > 0x7F) return false;
  return true;
}
// c as UTF-8 without a terminator: answers the number of octets, one to four. A surrogate and a value beyond
// U+10FFFF are invalid: no reader takes them.
int encode_utf8(char* dst, char32_t c);

// One UTF-16 character that starts with the unit `first`; `next` is the unit behind it, absent at the end of the text.
// Answers 1 or 2.
int decode_utf16(std::uint16_t first, std::optional<std::uint16_t> next, char32_t& c);
// c as one unit or a surrogate pair, without a terminator: answers the number of units.
int encode_utf16(std::uint16_t* dst, char32_t c);

// The decoding state of UTF-7 between characters.
struct Utf7State {
  bool in_run = false;
  bool run_is_empty = false;  // "+" seen, no base64 yet
  unsigned pending = 0;       // bits decoded but not yet part of a unit: at most 4 between characters
  std::uint32_t bits = 0;     // those bits, right-aligned

  static Utf7State from_short(CORBA::Short state);
  CORBA::Short to_short() const;
};

// The next UTF-7 character from at most n octets at s. Answers the octets consumed; `c` is set when a character was
// decoded, and stays empty when the text ended after the close of a run.
int decode_utf7(const unsigned char* s, std::size_t n, Utf7State& state, std::optional<char32_t>& c);

// Writes up to 57 characters as UTF-7 with its terminating zero: answers the octets written before the zero.
int encode_utf7_array(char* dst, const char32_t* src, std::size_t count);

}  // namespace ZORV::utf
