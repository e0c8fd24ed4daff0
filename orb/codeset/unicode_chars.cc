// The single-character conversions and the primitives beneath them.

#include <zorv/codeset/base64.h>
#include <zorv/codeset/unicode.h>

#include <cstdint>
#include <limits>

#include "codeset/utf.h"

using ZORV::UNI_INVALID;
using ZORV::UNI_OK;
using ZORV::UNI_TOO_MANY;

namespace ZORV::utf {

namespace {

// A source that the caller has terminated: every primitive stops at the zero.
constexpr std::size_t terminated = std::numeric_limits<std::size_t>::max();

constexpr std::size_t utf7_run_limit = 57;

// Leads that RFC 3629 allows: C0 and C1 could only begin over-long forms, F5 and above only values beyond U+10FFFF.
int utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;
}

// The smallest value that a sequence of each length may carry: anything below has a shorter form.
constexpr char32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};

// Answers -1 for a character that is no base64 digit. The top bit is tested on an unsigned value
// because char may be signed or unsigned.
int base64_value(unsigned char c) {
  const char six = uni_base64sixted(static_cast<char>(c), 0);
  return (static_cast<unsigned char>(six) & 0x80) != 0 ? -1 : six;
}

}  // namespace

// Answers the octets used. A zero octet is refused, so a terminated source that is empty gives
// UNI_INVALID, not U+0000.
int decode_utf8(const unsigned char* s, std::size_t n, char32_t& c) {
  if (n == 0 || s[0] == 0) return UNI_INVALID;
  const int length = utf8_length(s[0]);
  if (length == 0) return UNI_INVALID;
  // Keeps the payload bits of the lead. For E2 82 AC the length is 3 and the mask 0x0F, leaving 2;
  // the next two octets make it 0x82 and then 0x20AC.
  char32_t value = s[0] & (0x7F >> (length == 1 ? 0 : length));
  for (int k = 1; k < length; ++k) {
    // A terminating zero is no continuation octet, so a sequence cut short by it fails here and
    // nothing behind it is read, even when n is `terminated`.
    if (static_cast<std::size_t>(k) >= n || (s[k] & 0xC0) != 0x80) return UNI_INVALID;
    value = (value << 6) | (s[k] & 0x3F);
  }
  // A second form of a character would let text pass a check of its octets as a different text (C0 AF for "/").
  if (value < shortest[length] || !is_scalar_value(value)) return UNI_INVALID;
  c = value;
  return length;
}

bool valid_utf8(const unsigned char* s, std::size_t n) {
  for (std::size_t at = 0; at < n;) {
    // More than a short cut: decode_utf8 refuses a zero octet, while a zero inside a counted text
    // is valid here.
    if (s[at] < 0x80) {
      ++at;
      continue;
    }
    char32_t c;
    const int length = decode_utf8(s + at, n - at, c);
    if (length < 0) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

int encode_utf8(char* dst, char32_t c) {
  if (c < 0x80) {
    dst[0] = static_cast<char>(c);
    return 1;
  }
  if (!is_scalar_value(c)) return UNI_INVALID;
  const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  // Filled from the last octet back, which leaves in c just the bits of the lead. U+00E9 gives
  // 0xA9 first, then c is 3 and the lead 0xC0 | 3 = 0xC3.
  for (int k = length - 1; k > 0; --k) {
    dst[k] = static_cast<char>(0x80 | (c & 0x3F));
    c >>= 6;
  }
  dst[0] = static_cast<char>((0xFF00 >> length) | c);
  return length;
}

int decode_utf16(std::uint16_t first, std::optional<std::uint16_t> next, char32_t& c) {
  if (first == 0xFFFE || first == 0xFFFF) return UNI_INVALID;
  if (!is_high_surrogate(first)) {
    c = first;
    return 1;
  }
  if (!next || !is_low_surrogate(*next)) return UNI_INVALID;
  // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  c = 0x10000 + ((first - 0xD800u) << 10) + (*next - 0xDC00u);
  return 2;
}

// Answers the units written, one or two, without a terminating zero. The values 0xFFFE and 0xFFFF
// are refused here as they are in decode_utf16.
int encode_utf16(std::uint16_t* dst, char32_t c) {
  if (c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) return UNI_INVALID;
  if (c < 0x10000) {
    dst[0] = static_cast<std::uint16_t>(c);
    return 1;
  }
  c -= 0x10000;
  dst[0] = static_cast<std::uint16_t>(0xD800 + (c >> 10));
  dst[1] = static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF));
  return 2;
}

// Unpacks the state a caller keeps between calls: 0x8000 for an open run, 0x1000 for a run without
// digits so far, the count of pending bits in bits 8 to 11, and those bits at the top of the low
// octet. 0x8430 is an open run with four bits pending, 0011. Zero is the state to start with.
Utf7State Utf7State::from_short(CORBA::Short state) {
  const auto s = static_cast<std::uint16_t>(state);
  Utf7State result;
  result.in_run = (s & 0x8000) != 0;
  result.run_is_empty = (s & 0x1000) != 0;
  result.pending = (s >> 8) & 0x0F;
  if (result.pending > 4) result.pending = 4;  // more cannot be pending between characters
  result.bits = result.pending == 0 ? 0 : (s & 0xFF) >> (8 - result.pending);
  return result;
}

CORBA::Short Utf7State::to_short() const {
  if (!in_run) return 0;
  const unsigned aligned = pending == 0 ? 0 : (bits << (8 - pending)) & 0xFF;
  return static_cast<CORBA::Short>(0x8000 | (run_is_empty ? 0x1000 : 0) | (pending << 8) | aligned);
}

// Decodes one character and answers the octets used, which may include the "+" or "-" around a
// run. The run may stay open in `state` for the next call. c stays empty only when the source ends
// without a further character. After an error `state` may be half advanced and should not be used
// again.
int decode_utf7(const unsigned char* s, std::size_t n, Utf7State& state, std::optional<char32_t>& c) {
  c.reset();
  std::size_t i = 0;
  std::optional<std::uint16_t> high;  // the first half of a surrogate pair
  while (true) {
    if (!state.in_run) {
      if (i == n) return static_cast<int>(i);  // a run closed at the very end
      const unsigned char o = s[i];
      if (o > 0x7F) return UNI_NOT_7BIT;
      if (o != '+') {
        c = o;
        return static_cast<int>(i + 1);
      }
      if (i + 1 == n) return UNI_INVALID;  // a "+" that opens nothing
      if (s[i + 1] == '-') {
        c = U'+';
        return static_cast<int>(i + 2);
      }
      state = Utf7State{.in_run = true, .run_is_empty = true};
      ++i;
      continue;
    }

    const int six = i < n && s[i] <= 0x7F ? base64_value(s[i]) : -1;
    if (six < 0) {
      // The run ends here: nothing may be left of a unit, and an empty run needs something after it.
      if (high || state.pending >= 6 || state.bits != 0 || (i == n && state.run_is_empty)) return UNI_INVALID;
      state = Utf7State{};
      if (i < n && s[i] == '-') ++i;
      continue;
    }
    ++i;
    state.run_is_empty = false;
    state.bits = (state.bits << 6) | static_cast<unsigned>(six);
    state.pending += 6;
    // Digits bring six bits and units take sixteen. In "+AOk-" three digits give 18 bits with the
    // value 932; two stay pending, and 932 >> 2 is 0xE9.
    if (state.pending < 16) continue;
    state.pending -= 16;
    const auto unit = static_cast<std::uint16_t>(state.bits >> state.pending);
    state.bits &= (1u << state.pending) - 1;
    if (is_high_surrogate(unit)) {
      if (high) return UNI_INVALID;
      high = unit;
      // The pair must be completed within this call, as `state` has no place for a first half.
      continue;
    }
    if (high) {
      if (!is_low_surrogate(unit)) return UNI_INVALID;
      c = 0x10000 + ((*high - 0xD800u) << 10) + (unit - 0xDC00u);
    } else {
      c = unit;
    }
    // Takes the closing "-" along with the last character, so that a caller at the end of the text
    // need not call again for it. If bits other than zero are left, the "-" stays for the next
    // call, which rejects the run.
    if (i < n && s[i] == '-' && state.bits == 0) {
      state = Utf7State{};
      ++i;
    }
    return static_cast<int>(i);
  }
}

// Answers the octets written, not counting the terminating zero: "a+é" becomes "a+-+AOk-", which
// is 8. On UNI_INVALID the destination may already hold part of the text, without a zero.
int encode_utf7_array(char* dst, const char32_t* src, std::size_t count) {
  if (count > utf7_run_limit) return UNI_TOO_MANY;
  // Written as themselves: what RFC 2152 lets decoders take directly. "+" is written "+-"; all else goes into runs.
  const auto direct = [](char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || (c >= ' ' && c <= '}' && c != '\\');
  };
  char* out = dst;
  std::size_t i = 0;
  while (i < count) {
    if (direct(src[i])) {
      *out++ = static_cast<char>(src[i]);
      if (src[i++] == U'+') *out++ = '-';
      continue;
    }
    *out++ = '+';
    std::uint32_t bits = 0;
    unsigned pending = 0;
    for (; i < count; ++i) {
      // A single direct character between two others stays in the run.
      if (direct(src[i]) && !(i + 1 < count && !direct(src[i + 1]))) break;
      // With at most 16 bits a character and at most four left from the one before, `bits` never
      // holds more than 20.
      if (src[i] > 0xFFFF) return UNI_INVALID;
      bits = (bits << 16) | src[i];
      pending += 16;
      while (pending >= 6) {
        pending -= 6;
        *out++ = uni_base64code(static_cast<char>(bits >> pending));
      }
      bits &= (1u << pending) - 1;
    }
    // Fills the last digit up with zero bits, the only filling decode_utf7 accepts.
    if (pending > 0) *out++ = uni_base64code(static_cast<char>(bits << (6 - pending)));
    *out++ = '-';
  }
  *out = '\0';
  return static_cast<int>(out - dst);
}

}  // namespace ZORV::utf

namespace {

namespace utf = ZORV::utf;

// The decoders compare octets with values such as 0x80, which a signed char would get wrong.
const unsigned char* octets(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

std::optional<std::uint16_t> unit_after(const CORBA::UShort* src) {
  // Only a high surrogate looks at the unit behind it; a terminated text always has one.
  if (!utf::is_high_surrogate(src[0])) return std::nullopt;
  return src[1];
}

}  // namespace

CORBA::Octet uni_utf8bytes(char lead) {
  return static_cast<CORBA::Octet>(utf::utf8_length(static_cast<unsigned char>(lead)));
}

// Needs room for five octets: four for the longest form and the zero. On an error nothing is
// written.
CORBA::Long uni_ucs4toutf8(char* dst, CORBA::ULong c) {
  const int n = utf::encode_utf8(dst, c);
  if (n < 0) return n;
  dst[n] = '\0';
  return UNI_OK;
}

CORBA::Long uni_utf8toucs4(CORBA::ULong* c, const char* src, CORBA::Octet* used) {
  char32_t value;
  const int n = utf::decode_utf8(octets(src), utf::terminated, value);
  if (n < 0) return n;
  *c = value;
  *used = static_cast<CORBA::Octet>(n);
  return UNI_OK;
}

CORBA::Long uni_utf16toucs4(CORBA::ULong* c, const CORBA::UShort* src, CORBA::Octet* used) {
  char32_t value;
  const int n = utf::decode_utf16(src[0], unit_after(src), value);
  if (n < 0) return n;
  *c = value;
  *used = static_cast<CORBA::Octet>(n);
  return UNI_OK;
}

CORBA::Long uni_ucs4toutf16(CORBA::UShort* dst, CORBA::ULong c) {
  const int n = utf::encode_utf16(dst, c);
  if (n < 0) return n;
  dst[n] = 0;
  return UNI_OK;
}

// Goes through UCS-4. `used` is already set when the second step fails, so it means something only
// with UNI_OK.
CORBA::Long uni_utf16toutf8(char* dst, const CORBA::UShort* src, CORBA::Octet* used) {
  CORBA::ULong c;
  if (CORBA::Long result = uni_utf16toucs4(&c, src, used); result != UNI_OK) return result;
  return uni_ucs4toutf8(dst, c);
}

CORBA::Long uni_utf8toutf16(CORBA::UShort* dst, const char* src, CORBA::Octet* used) {
  CORBA::ULong c;
  if (CORBA::Long result = uni_utf8toucs4(&c, src, used); result != UNI_OK) return result;
  return uni_ucs4toutf16(dst, c);
}

// Works on a copy of the state and stores it only on success, so after an error the caller's
// state, character and count are unchanged. The terminating zero counts as a character of one
// octet, which is how a caller sees the end.
CORBA::Long uni_utf7toucs4(CORBA::ULong* c, const char* src, CORBA::Octet* used, CORBA::Short* state) {
  auto decoding = utf::Utf7State::from_short(*state);
  std::optional<char32_t> value;
  const int n = utf::decode_utf7(octets(src), utf::terminated, decoding, value);
  if (n < 0) return n;
  *c = value.value_or(0);  // a terminated text always yields a character: at worst its zero
  *used = static_cast<CORBA::Octet>(n);
  *state = decoding.to_short();
  return UNI_OK;
}

// Each call writes a complete run, such as "+AOk-" for U+00E9, so no state passes between calls.
// Every failure is reported as UNI_INVALID.
CORBA::Long uni_ucs4toutf7(char* dst, CORBA::ULong c) {
  const char32_t one = c;
  return c > 0xFFFF ? UNI_INVALID : utf::encode_utf7_array(dst, &one, 1) < 0 ? UNI_INVALID : UNI_OK;
}

CORBA::Long uni_utf7toutf8(char* dst, const char* src, CORBA::Octet* used, CORBA::Short* state) {
  CORBA::ULong c;
  if (CORBA::Long result = uni_utf7toucs4(&c, src, used, state); result != UNI_OK) return result;
  return uni_ucs4toutf8(dst, c);
}

CORBA::Long uni_utf8toutf7(char* dst, const char* src, CORBA::Octet* used) {
  CORBA::ULong c;
  if (CORBA::Long result = uni_utf8toucs4(&c, src, used); result != UNI_OK) return result;
  return uni_ucs4toutf7(dst, c);
}

CORBA::Long uni_ucs4arraytoutf7(char* dst, const CORBA::ULong* src, CORBA::Octet count) {
  // Has to precede the copying, since the same limit is the size of `chars`.
  if (count > utf::utf7_run_limit) return UNI_TOO_MANY;
  char32_t chars[utf::utf7_run_limit];
  for (CORBA::Octet i = 0; i < count; ++i) chars[i] = src[i];
  const int n = utf::encode_utf7_array(dst, chars, count);
  return n < 0 ? n : UNI_OK;
}

CORBA::Long uni_utf8arraytoutf7(char* dst, const char* src, CORBA::Octet len) {
  constexpr std::size_t limit = 56;
  char32_t chars[limit];
  std::size_t count = 0;
  // Stops at `len` or at a zero, whichever comes first. Passing on `len - at` makes a character
  // cut off by `len` an error instead of reading beyond it.
  for (std::size_t at = 0; at < len && src[at] != '\0';) {
    if (count == limit) return UNI_TOO_MANY;
    const int n = utf::decode_utf8(octets(src) + at, len - at, chars[count++]);
    if (n < 0) return n;
    at += static_cast<std::size_t>(n);
  }
  const int n = utf::encode_utf7_array(dst, chars, count);
  return n < 0 ? n : UNI_OK;
}
