// The code set converters. Both kinds first lay the characters out as code units of the source code set; the
// Unicode converter then goes through UTF-8 with the Unicode routines, splitting the text at zero characters, which
// uni_fromUTF8 takes for the end of a text.

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>
#include <zorv/codeset/converter.h>
#include <zorv/codeset/unicode.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "codeset/utf.h"

namespace {

using CORBA::Boolean;
using CORBA::Long;
using Units = std::vector<unsigned char>;  // code units, little-endian

// Minus 0x10000 this is 0xFFFFF, which is 20 bits: exactly what the two 10-bit halves of a
// surrogate pair can carry.
constexpr std::uint32_t max_code_point = 0x10FFFF;

using ZORV::utf::is_high_surrogate;
using ZORV::utf::is_low_surrogate;

// Low octet first: 0x20AC with size 2 becomes AC 20. Octets above `size` are dropped silently, so
// callers check the range beforehand.
void append_unit(Units& out, std::uint32_t value, unsigned size) {
  for (unsigned k = 0; k < size; ++k, value >>= 8) out.push_back(static_cast<unsigned char>(value & 0xFF));
}

// The inverse of `append_unit`; it starts from the last octet because that is the highest one.
std::uint32_t unit_at(const unsigned char* p, unsigned size) {
  std::uint32_t value = 0;
  for (unsigned k = size; k-- > 0;) value = (value << 8) | p[k];
  return value;
}

// One character becomes one unit. The cast to unsigned keeps 0xE9 from being sign-extended to
// 0xFFFFFFE9 where plain char is signed. The extra `size` in the reservation is room for a
// terminating unit.
void lay_out(const CORBA::Char* s, std::size_t len, unsigned size, Units& out) {
  out.reserve(len * size + size);
  for (std::size_t i = 0; i < len; ++i) append_unit(out, static_cast<unsigned char>(s[i]), size);
}

// Wide characters as units of `size`: FALSE when one does not fit.
bool lay_out(const CORBA::WChar* s, std::size_t len, unsigned size, Units& out) {
  out.reserve(len * size + size);
  for (std::size_t i = 0; i < len; ++i) {
    // A negative wide character turns into a value far above 0x10FFFF and so fails the range tests
    // for sizes 1 and 2.
    const auto c = static_cast<std::uint32_t>(s[i]);  // NOLINT(bugprone-signed-char-misuse): a code point
    if (size == 1) {
      if (c > 0xFF) return false;
      out.push_back(static_cast<unsigned char>(c));
    } else if (size == 2) {
      if (c > max_code_point) return false;
      if (c < 0x10000) {
        append_unit(out, c, 2);
      } else {
        // For 0x1F600 the difference is 0xF600: the upper ten bits, 0x3D, give 0xD83D, and the
        // lower ten, 0x200, give 0xDE00. One character has then become two units, so callers must
        // count units by the size of `out`, not by `len`.
        append_unit(out, 0xD800 + ((c - 0x10000) >> 10), 2);
        append_unit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), 2);
      }
    } else {
      append_unit(out, c, 4);
    }
  }
  return true;
}

// Delivers n units of `size` as characters of the program: the count, or -1.
Long deliver(const unsigned char* units, std::size_t n, unsigned size, CORBA::Char* to, std::size_t room,
             Boolean terminate) {
  // Here one unit is one character, so the room can be checked before anything is written. The
  // count returned leaves out the terminator, though room for it is required.
  if (n + (terminate ? 1 : 0) > room) return -1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t u = unit_at(units + i * size, size);
    // A unit that doesn't fit one octet fails the whole call; characters already written to `to`
    // stay there.
    if (u > 0xFF) return -1;
    to[i] = static_cast<CORBA::Char>(u);
  }
  if (terminate) to[n] = '\0';
  return static_cast<Long>(n);
}

Long deliver(const unsigned char* units, std::size_t n, unsigned size, CORBA::WChar* to, std::size_t room,
             Boolean terminate) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t c = unit_at(units + i * size, size);
    // The bound on `i + 1` keeps the look ahead inside the units. A high surrogate without its
    // partner falls through and is delivered as it is.
    if (size == 2 && is_high_surrogate(c) && i + 1 < n) {
      const std::uint32_t low = unit_at(units + (i + 1) * size, 2);
      if (is_low_surrogate(low)) {
        // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // Room is measured in delivered characters, which may be fewer than `n` because pairs are
    // joined; that is why it is checked here and not up front.
    if (c > max_code_point || count == room) return -1;
    to[count++] = static_cast<CORBA::WChar>(c);
  }
  if (terminate) {
    if (count == room) return -1;
    to[count] = 0;
  }
  return static_cast<Long>(count);
}

// The octets that len units of `size` take, when the buffer holds them.
bool available(const CORBA::Buffer& b, CORBA::ULong len, unsigned size, std::size_t& octets) {
  // Widened before multiplying: with a 64-bit `size_t`, a `len` of 0x80000000 and size 2 give
  // 0x100000000, where 32 bits would wrap to 0 and pass the test.
  octets = std::size_t{len} * size;
  return octets <= b.length();
}

Long counted(std::size_t n) {
  return n <= static_cast<std::size_t>(std::numeric_limits<Long>::max()) ? static_cast<Long>(n) : -1;
}

// UTF-8 that a converter into itself passes on must still be valid: chars as a text, and wide characters one octet
// each, so ASCII only.
bool passes_as_utf8(const CORBA::Codeset& codeset, const unsigned char* units, std::size_t n, bool one_unit_each) {
  if (codeset.id() != ZORV::codeset_id::utf8) return true;
  return one_unit_each ? ZORV::utf::all_ascii(units, n) : ZORV::utf::valid_utf8(units, n);
}

// The length is checked before any octet is read, and the read position moves only after a
// successful delivery, so a failed call leaves the buffer where it was. `sizeof(Character)` tells
// wide characters from chars.
template <class Character>
Long identity_decode(const CORBA::Codeset& codeset, CORBA::Buffer& b, CORBA::ULong len, Character* to, std::size_t room,
                     Boolean terminate) {
  std::size_t octets;
  if (!available(b, len, codeset.codepoint_size(), octets)) return -1;
  if (!passes_as_utf8(codeset, b.data(), len, sizeof(Character) != 1)) return -1;
  const Long n = deliver(b.data(), len, codeset.codepoint_size(), to, room, terminate);
  if (n >= 0) b.rseek_beg(b.rpos() + static_cast<CORBA::ULong>(octets));
  return n;
}

// Stages: 1 is from UTF-8 to another code set, 2 the reverse; 3 and 4 are the first and second
// half of a conversion between two others.
void report(int stage) {
  if (!ZORV::Logger::IsLogged(ZORV::Logger::Error)) return;
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::Error) << "Error: codeset conversion error in stage " << stage << std::endl;
}

// Converts n units of the code set `from` into units of `to`, the terminating zero unit included: answers their
// count, or -1.
Long convert(const CORBA::Codeset& from, const unsigned char* src, std::size_t n, const CORBA::Codeset& to,
             Units& out) {
  const CORBA::CodesetId to_id = to.id();
  const bool from_utf8 = from.id() == ZORV::codeset_id::utf8;
  const bool to_utf8 = to_id == ZORV::codeset_id::utf8;
  // Keeps the sizes below within `ULong`: the largest `n` passed on is 0x1FFFFFFF, and six times
  // that plus one is still under 2^32.
  if (n > std::numeric_limits<CORBA::ULong>::max() / 8) return -1;

  Units utf8;
  const unsigned char* text = src;
  std::size_t text_length = n;
  if (!from_utf8) {
    // Each unit is one character at most, and no character takes more than six octets of UTF-8.
    utf8.resize(6 * n + 1);
    CORBA::ULong written = 0;
    if (uni_toUTF8(reinterpret_cast<char*>(utf8.data()), reinterpret_cast<const char*>(src),
                   static_cast<CORBA::ULong>(n), from.id(), ZORV::UNI_LINES_RAW, &written) != ZORV::UNI_OK) {
      report(to_utf8 ? 2 : 3);
      return -1;
    }
    utf8.resize(written);
    if (to_utf8) {
      out = std::move(utf8);
      return counted(out.size());
    }
    text = utf8.data();
    // `written` includes the terminating zero, which must not be taken for a zero character of the
    // text.
    text_length = written - 1;
  }

  // No octet of UTF-8 becomes more units than one character of the target may take.
  const unsigned size = to.codepoint_size();
  // Three octets of text going to UTF-16 get (3 * 2 + 1) * 2 = 14 octets. The surplus is cut off
  // after the loop.
  out.resize((text_length * to.max_codepoints() + 1) * size);
  std::size_t at = 0;
  std::size_t units = 0;
  bool ended_by_zero;
  // Runs at least once, so that an empty text still gets its terminating unit. For the text A, 0,
  // B the first pass consumes 2 octets and writes 2 units, the second consumes 1 and writes 2:
  // three characters and the terminator.
  do {
    CORBA::ULong length = static_cast<CORBA::ULong>(text_length - at);
    CORBA::ULong consumed = 0;
    CORBA::ULong written = 0;
    if (uni_fromUTF8(reinterpret_cast<char*>(out.data() + units * size), reinterpret_cast<const char*>(text + at),
                     &length, &consumed, to_id, ZORV::UNI_LINES_RAW, &written) != ZORV::UNI_OK) {
      report(from_utf8 ? 1 : 4);
      return -1;
    }
    // The terminating unit of a run that a zero character ended is that character.
    ended_by_zero = consumed > 0 && text[at + consumed - 1] == 0;
    at += consumed;
    units += written;
  } while (ended_by_zero);
  out.resize(units * size);
  return counted(units);
}

}  // namespace

namespace ZORV {

CodesetConv::CodesetConv(CORBA::Codeset* from, CORBA::Codeset* to) : from_(from), to_(to) {}

CodesetConv::~CodesetConv() = default;

// Takes over both code sets whatever the outcome: when the answer is null they have been deleted.
// Equal ids need no Unicode step, so a code set that the Unicode routines don't support can still
// be passed through to itself.
CodesetConv* CodesetConv::create(CORBA::Codeset* from, CORBA::Codeset* to) {
  if (from == nullptr || to == nullptr) {
    delete from;
    delete to;
    return nullptr;
  }
  if (from->id() == to->id()) return new CodesetConv(from, to);
  return UniCodesetConv::create(from, to);
}

CORBA::Boolean CodesetConv::can_convert(CORBA::CodesetId from, CORBA::CodesetId to) {
  return from == to || UniCodesetConv::can_convert(from, to);
}

CodesetConv* CodesetConv::clone() const {
  return new CodesetConv(new CORBA::Codeset(*from_), new CORBA::Codeset(*to_));
}

CORBA::Long CodesetConv::encode(const CORBA::Char* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate) {
  const unsigned size = to_->codepoint_size();
  // Checked before the first `put`, so refused text leaves nothing in the buffer.
  if (!passes_as_utf8(*to_, reinterpret_cast<const unsigned char*>(s), len, false)) return -1;
  if (size == 1) {
    b.put(s, len);
    if (terminate) b.put(CORBA::Octet{0});
  } else {
    Units units;
    lay_out(s, len, size, units);
    if (terminate) append_unit(units, 0, size);
    b.put(units.data(), static_cast<CORBA::ULong>(units.size()));
  }
  return counted(std::size_t{len} + (terminate ? 1 : 0));
}

CORBA::Long CodesetConv::encode(const CORBA::WChar* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate) {
  const unsigned size = to_->codepoint_size();
  Units units;
  if (!lay_out(s, len, size, units) || !passes_as_utf8(*to_, units.data(), units.size(), true)) return -1;
  if (terminate) append_unit(units, 0, size);
  b.put(units.data(), static_cast<CORBA::ULong>(units.size()));
  // Counts units, not characters: 0x1F600 sent as UTF-16 with a terminator gives 3.
  return counted(units.size() / size);
}

CORBA::Long CodesetConv::decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::Char* to, std::size_t room,
                                CORBA::Boolean terminate) {
  return identity_decode(*from_, b, len, to, room, terminate);
}

CORBA::Long CodesetConv::decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::WChar* to, std::size_t room,
                                CORBA::Boolean terminate) {
  return identity_decode(*from_, b, len, to, room, terminate);
}

// Narrower than the registry: of the UCS-2 and UCS-4 levels one each is accepted, and eucJP is
// not, so a row there doesn't mean that a conversion exists. The two range tests also admit the
// ids between their ends.
CORBA::Boolean UniCodesetConv::supported_csid(CORBA::CodesetId id) {
  namespace cs = codeset_id;
  if (id >= cs::iso8859_1 && id <= cs::iso8859_10) return TRUE;
  if (id >= cs::ascii7 && id <= cs::utf7) return TRUE;
  switch (id) {
    case cs::iso646:
    case cs::ucs2_level1:
    case cs::ucs4_level3:
    case cs::utf16:
    case cs::utf8:
    case cs::ibm277:
    case cs::ibm282:
    case cs::ibm437:
    case cs::ibm850:
    case cs::ibm852:
    case cs::ibm863:
      return TRUE;
    default:
      return FALSE;
  }
}

CORBA::Boolean UniCodesetConv::can_convert(CORBA::CodesetId from, CORBA::CodesetId to) {
  return supported_csid(from) && supported_csid(to);
}

// Owns its arguments like `CodesetConv::create`. They must be two distinct objects, since a
// refusal deletes both.
UniCodesetConv* UniCodesetConv::create(CORBA::Codeset* from, CORBA::Codeset* to) {
  if (from == nullptr || to == nullptr || !can_convert(from->id(), to->id())) {
    delete from;
    delete to;
    return nullptr;
  }
  return new UniCodesetConv(from, to);
}

// Copies both code sets, so the clone shares neither with this converter. It has to build a
// `UniCodesetConv`, as a plain `CodesetConv` would pass units on unconverted.
CodesetConv* UniCodesetConv::clone() const {
  return new UniCodesetConv(new CORBA::Codeset(*from_), new CORBA::Codeset(*to_));
}

namespace {

// Appends converted units to the buffer, the terminating one only when asked for.
CORBA::Long append(const Units& out, Long units, unsigned size, CORBA::Buffer& b, CORBA::Boolean terminate) {
  if (units < 0) return units;
  // `convert` has counted its terminating unit, so a successful count is at least 1 and this can't
  // go below zero.
  if (!terminate) --units;
  b.put(out.data(), static_cast<CORBA::ULong>(units) * size);
  return units;
}

}  // namespace

CORBA::Long UniCodesetConv::encode(const CORBA::Char* s, CORBA::ULong len, CORBA::Buffer& b, CORBA::Boolean terminate) {
  const unsigned size = from_->codepoint_size();
  Units out;
  Long units;
  if (size == 1) {
    units = convert(*from_, reinterpret_cast<const unsigned char*>(s), len, *to_, out);
  } else {
    Units source;
    lay_out(s, len, size, source);
    units = convert(*from_, source.data(), len, *to_, out);
  }
  return append(out, units, to_->codepoint_size(), b, terminate);
}

CORBA::Long UniCodesetConv::encode(const CORBA::WChar* s, CORBA::ULong len, CORBA::Buffer& b,
                                   CORBA::Boolean terminate) {
  const unsigned size = from_->codepoint_size();
  Units source;
  if (!lay_out(s, len, size, source)) return -1;
  Units out;
  // The number of units comes from the laid-out size, because surrogate pairs can make it larger
  // than `len`.
  const Long units = convert(*from_, source.data(), source.size() / size, *to_, out);
  return append(out, units, to_->codepoint_size(), b, terminate);
}

namespace {

// `len` counts units of the sending code set. As in `identity_decode`, the read position moves
// only on success.
template <class Character>
Long unicode_decode(const CORBA::Codeset& from, const CORBA::Codeset& to_set, CORBA::Buffer& b, CORBA::ULong len,
                    Character* to, std::size_t room, Boolean terminate) {
  std::size_t octets;
  if (!available(b, len, from.codepoint_size(), octets)) return -1;
  Units out;
  const Long units = convert(from, b.data(), len, to_set, out);
  if (units < 0) return -1;
  // The terminating unit is not delivered as a character; `deliver` puts its own.
  const Long n = deliver(out.data(), static_cast<std::size_t>(units) - 1, to_set.codepoint_size(), to, room, terminate);
  if (n >= 0) b.rseek_beg(b.rpos() + static_cast<CORBA::ULong>(octets));
  return n;
}

}  // namespace

CORBA::Long UniCodesetConv::decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::Char* to, std::size_t room,
                                   CORBA::Boolean terminate) {
  return unicode_decode(*from_, *to_, b, len, to, room, terminate);
}

CORBA::Long UniCodesetConv::decode(CORBA::Buffer& b, CORBA::ULong len, CORBA::WChar* to, std::size_t room,
                                   CORBA::Boolean terminate) {
  return unicode_decode(*from_, *to_, b, len, to, room, terminate);
}

}  // namespace ZORV
