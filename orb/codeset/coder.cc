// The code set coders of GIOP 1.0, 1.1 and 1.2. Converted text is first encoded into a scratch buffer, so that its
// length is known before it is written and a refusal leaves the stream as it was.

#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/codeset/coder.h>
#include <zorv/codeset/unicode.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <limits>
#include <vector>

#include "codeset/utf.h"

namespace {

using CORBA::Boolean;
using CORBA::Buffer;
using CORBA::Codeset;
using CORBA::CodesetId;
using CORBA::Long;
using CORBA::Octet;
using CORBA::ULong;
using ZORV::CodesetConv;
namespace id = ZORV::codeset_id;

// The largest string a coder delivers, in characters: the most a buffer can hold.
constexpr std::size_t max_string = Buffer::max_capacity;

// The constructors below give ISO 8859-1 as the fallback for chars and UTF-16 for wide characters.
CodesetId native_id(Codeset::SpecialCS slot, CodesetId otherwise) {
  const Codeset* cs = Codeset::special_cs(slot);
  return cs != nullptr ? cs->id() : otherwise;
}

// The result may be null, so the constructors test both directions before they declare themselves
// usable.
std::unique_ptr<CodesetConv> make_converter(CodesetId from, CodesetId to) {
  return std::unique_ptr<CodesetConv>(CodesetConv::create(Codeset::create(from), Codeset::create(to)));
}

// A code set without a row counts as having one-octet units. The answer 1 therefore does not prove
// that the code set is known.
CORBA::UShort unit_size(CodesetId cs) {
  const Codeset::Info* row = Codeset::_find_info(cs);
  return row != nullptr ? row->codepoint_size : 1;
}

// The most units one character may take; get_converted_string multiplies by it to size its result.
CORBA::UShort max_units(CodesetId cs) {
  const Codeset::Info* row = Codeset::_find_info(cs);
  return row != nullptr ? row->max_codepoints : 1;
}

// Takes back what a put wrote, when it is refused.
class WriteMark {
 public:
  // Records the position at construction, so the mark must be made before the first put that may
  // have to be taken back.
  explicit WriteMark(CORBA::DataEncoder& ec) : b_(*ec.buffer()), pos_(b_.wpos()) {}
  Boolean refuse() {
    b_.wseek_beg(pos_);
    return FALSE;
  }

 private:
  Buffer& b_;
  ULong pos_;
};

void put_raw(CORBA::DataEncoder& ec, const Buffer& scratch) { ec.buffer()->put(scratch.data(), scratch.length()); }

// The little-endian mark, matching the low-octet-first units that put_unit16 writes after it.
constexpr Octet utf16_mark[2] = {0xFF, 0xFE};

// Reads and checks a terminator of `size` zero octets.
bool get_terminator(Buffer& b, unsigned size) {
  // Room for the widest unit, so size must not exceed 4.
  Octet zero[4];
  if (!b.get(zero, size)) return false;
  for (unsigned k = 0; k < size; ++k)
    if (zero[k] != 0) return false;
  return true;
}

// Reads the mark of a UTF-16 run of `units` units, when there is one: FALSE when the run is big-endian.
bool read_utf16_mark(Buffer& b, std::size_t& units) {
  Octet mark[2];
  // Only peeks, so that when there is no mark the two octets are still there to be read as text.
  if (units == 0 || !b.peek(mark, 2)) return false;
  if (mark[0] == 0xFE && mark[1] == 0xFF) {
    b.rseek_beg(b.rpos() + 2);
    // The mark was counted in the length of the run, so it has to come off the units that are
    // left. Without this the caller would read one unit too far, into the terminator or the next
    // value.
    --units;
    return false;
  }
  if (mark[0] == 0xFF && mark[1] == 0xFE) {
    b.rseek_beg(b.rpos() + 2);
    --units;
    return true;
  }
  return false;
}

// Takes `units` big-endian UTF-16 units from b and lays them out little-endian.
bool take_swapped(Buffer& b, std::size_t units, std::vector<Octet>& out) {
  out.resize(units * 2);
  if (!b.get(out.data(), static_cast<ULong>(out.size()))) return false;
  for (std::size_t i = 0; i < out.size(); i += 2) std::swap(out[i], out[i + 1]);
  return true;
}

// Decodes `units` UTF-16 units with the converter, swapping them first when they are big-endian. Answers the
// characters delivered, or -1.
template <class Character>
Long decode_utf16(CodesetConv& conv, Buffer& b, std::size_t units, bool little_endian, Character* to, std::size_t room,
                  Boolean terminate) {
  // The converter expects little-endian units, so these can be decoded straight from b. Big-endian
  // ones are first taken out of b, which has then moved past them even if the converter refuses
  // the text.
  if (little_endian) return conv.decode(b, static_cast<ULong>(units), to, room, terminate);
  std::vector<Octet> swapped;
  if (!take_swapped(b, units, swapped)) return -1;
  Buffer scratch(swapped.data(), static_cast<ULong>(swapped.size()));
  return conv.decode(scratch, static_cast<ULong>(units), to, room, terminate);
}

// A string of the plain CDR form: length with the terminator, the octets, the terminator.
Boolean put_plain_string(CORBA::DataEncoder& ec, const char* s, std::size_t len) {
  // text_length has kept len below max_string, so the extra one for the terminator stays within
  // that limit.
  ec.put_ulong(static_cast<ULong>(len + 1));
  ec.buffer()->put(s, static_cast<ULong>(len + 1));
  return TRUE;
}

// `utf8`: the text must be valid UTF-8 too.
Boolean get_plain_string(Buffer& b, ULong length, CORBA::String_out s, ULong bound, bool utf8 = false) {
  // The length must be at least 1, which the callers check, or length - 1 would wrap. Comparing it
  // with the octets that are left before allocating keeps a false length from claiming memory.
  if (length > b.length() || (bound != 0 && length - 1 > bound)) return FALSE;
  CORBA::String_var text = CORBA::string_alloc(length - 1);
  // string_alloc adds room for a terminator itself, so `length` octets fit.
  if (!b.get(text.inout(), length) || text.in()[length - 1] != '\0') return FALSE;
  if (utf8 && !ZORV::utf::valid_utf8(reinterpret_cast<const Octet*>(text.in()), length - 1)) return FALSE;
  // Ownership passes to the caller only here; on the earlier returns the String_var frees the
  // text.
  s = text._retn();
  return TRUE;
}

bool ascii(const CORBA::Char* chars, ULong n) { return ZORV::utf::all_ascii(reinterpret_cast<const Octet*>(chars), n); }

// The length of a text to put, or FALSE when it exceeds the bound or the largest length of the wire.
template <class Character>
bool text_length(const Character* s, ULong bound, std::size_t& len) {
  if (s == nullptr) return false;
  if constexpr (sizeof(Character) == 1) {
    len = std::strlen(s);
  } else {
    len = std::wcslen(s);
  }
  // Strictly less than max_string, which leaves room for the terminator. A bound of 0 means
  // unbounded.
  return len < max_string && (bound == 0 || len <= bound);
}

// A text of room - 1 characters and a terminator, or null when room is beyond any string.
template <class Character>
Character* alloc_text(std::size_t room) {
  // A room of 0 would make room - 1 wrap to a huge size.
  if (room == 0 || room - 1 > max_string) return nullptr;
  if constexpr (sizeof(Character) == 1) {
    return CORBA::string_alloc(static_cast<ULong>(room - 1));
  } else {
    return CORBA::wstring_alloc(static_cast<ULong>(room - 1));
  }
}

// Reads a string through the converter: `units` code units and a terminator of `unit` zero octets.
Boolean get_converted_string(CodesetConv& conv, Buffer& b, std::size_t units, unsigned unit, bool little_endian,
                             CORBA::UShort native_max, CORBA::String_out s, ULong bound) {
  // Sized for the worst case, in which each unit becomes native_max native ones. With native_max
  // 3, ten units get room for 31, the terminator included.
  const std::size_t room = units * native_max + 1;
  CORBA::String_var text = alloc_text<char>(room);
  if (text.in() == nullptr) return FALSE;
  // Byte order matters here only for two-octet units; the others go to the converter as they lie.
  const Long n = unit == 2 && !little_endian ? decode_utf16(conv, b, units, false, text.inout(), room, TRUE)
                                             : conv.decode(b, static_cast<ULong>(units), text.inout(), room, TRUE);
  // The bound applies to the converted text, whose length is known only now. The terminator stands
  // behind the text in the stream, so it is read after the conversion has consumed the units.
  if (n < 0 || (bound != 0 && static_cast<ULong>(n) > bound) || !get_terminator(b, unit)) return FALSE;
  s = text._retn();
  return TRUE;
}

}  // namespace

namespace ZORV {

// --- GIOP 1.0

GIOP_1_0_CodeSetCoder::GIOP_1_0_CodeSetCoder() {
  // The wire carries ISO 8859-1. When that is the native code set too, no converter is made, and
  // the methods take a null converter to mean that octets pass through unchanged.
  const CodesetId native = native_id(Codeset::NativeCS, id::iso8859_1);
  if (native == id::iso8859_1) {
    ok_ = true;
  } else if (CodesetConv::can_convert(native, id::iso8859_1)) {
    to_wire_ = make_converter(native, id::iso8859_1);
    from_wire_ = make_converter(id::iso8859_1, native);
    native_max_ = max_units(native);
    ok_ = to_wire_ && from_wire_;
  }
}

GIOP_1_0_CodeSetCoder::~GIOP_1_0_CodeSetCoder() = default;

// Builds a new coder with converters of its own, looking the native code set up again, and leaves
// its ownership to the caller.
CORBA::CodeSetCoder* GIOP_1_0_CodeSetCoder::clone() { return new GIOP_1_0_CodeSetCoder(); }

CORBA::Boolean GIOP_1_0_CodeSetCoder::isok() { return ok_; }

CORBA::Boolean GIOP_1_0_CodeSetCoder::put_char(CORBA::DataEncoder& ec, CORBA::Char c) { return put_chars(ec, &c, 1); }

CORBA::Boolean GIOP_1_0_CodeSetCoder::put_chars(CORBA::DataEncoder& ec, const CORBA::Char* chars, CORBA::ULong n) {
  if (!ok_) return FALSE;
  if (!to_wire_) {
    ec.buffer()->put(chars, n);
    return TRUE;
  }
  Buffer scratch;
  // An array has no length on the wire, so n characters must give exactly n units; any other
  // number would shift whatever follows for the reader.
  if (to_wire_->encode(chars, n, scratch, FALSE) != static_cast<Long>(n)) return FALSE;
  put_raw(ec, scratch);
  return TRUE;
}

CORBA::Boolean GIOP_1_0_CodeSetCoder::put_string(CORBA::DataEncoder& ec, const char* s, CORBA::ULong bound) {
  std::size_t len;
  if (!ok_ || !text_length(s, bound, len)) return FALSE;
  if (!to_wire_) return put_plain_string(ec, s, len);
  // ISO 8859-1 takes one octet a character, but the native code set may take several.
  Buffer scratch;
  // The terminator is encoded with the text and must be part of n, because n goes out unchanged as
  // the string's length.
  const Long n = to_wire_->encode(s, static_cast<ULong>(len), scratch, TRUE);
  if (n < 0) return FALSE;
  ec.put_ulong(static_cast<ULong>(n));
  put_raw(ec, scratch);
  return TRUE;
}

CORBA::Boolean GIOP_1_0_CodeSetCoder::get_char(CORBA::DataDecoder& dc, CORBA::Char& c) { return get_chars(dc, &c, 1); }

CORBA::Boolean GIOP_1_0_CodeSetCoder::get_chars(CORBA::DataDecoder& dc, CORBA::Char* chars, CORBA::ULong n) {
  if (!ok_) return FALSE;
  if (!from_wire_) return dc.buffer()->get(chars, n);
  return from_wire_->decode(*dc.buffer(), n, chars, n, FALSE) == static_cast<Long>(n);
}

CORBA::Boolean GIOP_1_0_CodeSetCoder::get_string(CORBA::DataDecoder& dc, CORBA::String_out s, CORBA::ULong bound) {
  ULong length;
  // The length counts the terminator, so even an empty string has length 1, and 0 is malformed.
  if (!ok_ || !dc.get_ulong(length) || length == 0) return FALSE;
  Buffer& b = *dc.buffer();
  if (!from_wire_) return get_plain_string(b, length, s, bound);
  // Checked before the conversion, because the result buffer is sized from this length.
  if (length > b.length()) return FALSE;
  // The terminator is left out of the units and checked separately. With one-octet units the byte
  // order argument has no effect.
  return get_converted_string(*from_wire_, b, length - 1, 1, true, native_max_, s, bound);
}

// This coder carries no wide text: the wide methods refuse without touching the stream.
CORBA::Boolean GIOP_1_0_CodeSetCoder::get_wchar(CORBA::DataDecoder&, CORBA::WChar&) { return FALSE; }
CORBA::Boolean GIOP_1_0_CodeSetCoder::get_wchars(CORBA::DataDecoder&, CORBA::WChar*, CORBA::ULong) { return FALSE; }
CORBA::Boolean GIOP_1_0_CodeSetCoder::get_wstring(CORBA::DataDecoder&, CORBA::WString_out, CORBA::ULong) {
  return FALSE;
}
CORBA::Boolean GIOP_1_0_CodeSetCoder::put_wchar(CORBA::DataEncoder&, CORBA::WChar) { return FALSE; }
CORBA::Boolean GIOP_1_0_CodeSetCoder::put_wchars(CORBA::DataEncoder&, const CORBA::WChar*, CORBA::ULong) {
  return FALSE;
}
CORBA::Boolean GIOP_1_0_CodeSetCoder::put_wstring(CORBA::DataEncoder&, const CORBA::WChar*, CORBA::ULong) {
  return FALSE;
}

// --- GIOP 1.1

GIOP_1_1_CodeSetCoder::GIOP_1_1_CodeSetCoder(CORBA::CodesetId tcs_c) : tcs_c_(tcs_c) {
  const CodesetId native = native_id(Codeset::NativeCS, id::iso8859_1);
  // Octets can pass through only if the code sets agree and a unit is one octet. Since unit_size
  // also answers 1 for an unknown code set, the lookup below decides whether the coder is usable.
  if (tcs_c == native && unit_size(native) == 1) {
    ok_ = Codeset::_find_info(native) != nullptr;
    // Without a converter nothing else would notice malformed UTF-8, so the put and get methods
    // check it themselves.
    checks_utf8_ = native == id::utf8;
  } else if (CodesetConv::can_convert(native, tcs_c)) {
    to_wire_ = make_converter(native, tcs_c);
    from_wire_ = make_converter(tcs_c, native);
    tcs_size_ = unit_size(tcs_c);
    tcs_max_ = max_units(tcs_c);
    native_max_ = max_units(native);
    ok_ = to_wire_ && from_wire_;
  }
}

GIOP_1_1_CodeSetCoder::~GIOP_1_1_CodeSetCoder() = default;

CORBA::CodeSetCoder* GIOP_1_1_CodeSetCoder::clone() { return new GIOP_1_1_CodeSetCoder(tcs_c_); }

CORBA::Boolean GIOP_1_1_CodeSetCoder::isok() { return ok_; }

// A char is one octet on the wire: one that its transmission code set takes several octets for is refused.
CORBA::Boolean GIOP_1_1_CodeSetCoder::put_one(CORBA::DataEncoder& ec, CORBA::Char c) {
  Buffer scratch;
  if (to_wire_->encode(&c, 1, scratch, FALSE) != 1) return FALSE;
  std::uint32_t unit = 0;
  // The unit lies in scratch with its low octet first, so it is put together from the last octet
  // down. In UTF-16 'A' is 41 00 and gives 0x0041, which goes out as 0x41, while the euro sign
  // gives 0x20AC and is refused.
  for (unsigned k = tcs_size_; k-- > 0;) unit = (unit << 8) | scratch.data()[k];
  if (unit > 0xFF) return FALSE;
  ec.buffer()->put(static_cast<Octet>(unit));
  return TRUE;
}

CORBA::Boolean GIOP_1_1_CodeSetCoder::get_one(CORBA::DataDecoder& dc, CORBA::Char& c) {
  // The reverse of put_one: the wire octet becomes the low octet of a little-endian unit whose
  // other octets stay zero. With two-octet units 0x41 turns into 41 00.
  Octet unit[4] = {};
  if (!dc.buffer()->get(unit[0])) return FALSE;
  Buffer scratch(unit, tcs_size_);
  return from_wire_->decode(scratch, 1, &c, 1, FALSE) == 1;
}

CORBA::Boolean GIOP_1_1_CodeSetCoder::put_char(CORBA::DataEncoder& ec, CORBA::Char c) { return put_chars(ec, &c, 1); }

CORBA::Boolean GIOP_1_1_CodeSetCoder::put_chars(CORBA::DataEncoder& ec, const CORBA::Char* chars, CORBA::ULong n) {
  if (!ok_) return FALSE;
  if (!to_wire_) {
    // A char stands alone here, and in UTF-8 only ASCII characters are complete in a single octet.
    if (checks_utf8_ && !ascii(chars, n)) return FALSE;
    ec.buffer()->put(chars, n);
    return TRUE;
  }
  if (simple()) return to_wire_->encode(chars, n, *ec.buffer(), FALSE) == static_cast<Long>(n);
  // put_one writes to the stream at once, so a refusal halfway has to take back the characters
  // before it.
  WriteMark mark(ec);
  for (ULong i = 0; i < n; ++i)
    if (!put_one(ec, chars[i])) return mark.refuse();
  return TRUE;
}

CORBA::Boolean GIOP_1_1_CodeSetCoder::put_string(CORBA::DataEncoder& ec, const char* s, CORBA::ULong bound) {
  std::size_t len;
  if (!ok_ || !text_length(s, bound, len)) return FALSE;
  // Tested before anything is written, so malformed text leaves the stream as it was.
  if (checks_utf8_ && !utf::valid_utf8(reinterpret_cast<const Octet*>(s), len)) return FALSE;
  if (!to_wire_) return put_plain_string(ec, s, len);
  // The length counts every octet after it: the mark, the text and a terminating unit.
  Buffer scratch;
  // Goes into scratch ahead of the text, so that the length below includes it. "AB" in UTF-16 has
  // length 8: two octets of mark, four of text and two of terminator.
  if (tcs_c_ == id::utf16) scratch.put(utf16_mark, 2);
  if (to_wire_->encode(s, static_cast<ULong>(len), scratch, TRUE) < 0) return FALSE;
  ec.put_ulong(scratch.length());
  put_raw(ec, scratch);
  return TRUE;
}

CORBA::Boolean GIOP_1_1_CodeSetCoder::get_char(CORBA::DataDecoder& dc, CORBA::Char& c) { return get_chars(dc, &c, 1); }

CORBA::Boolean GIOP_1_1_CodeSetCoder::get_chars(CORBA::DataDecoder& dc, CORBA::Char* chars, CORBA::ULong n) {
  if (!ok_) return FALSE;
  // The octets are read before they can be checked, so a refusal here comes after the stream has
  // moved on.
  if (!from_wire_) return dc.buffer()->get(chars, n) && (!checks_utf8_ || ascii(chars, n));
  if (simple()) return from_wire_->decode(*dc.buffer(), n, chars, n, FALSE) == static_cast<Long>(n);
  for (ULong i = 0; i < n; ++i)
    if (!get_one(dc, chars[i])) return FALSE;
  return TRUE;
}

CORBA::Boolean GIOP_1_1_CodeSetCoder::get_string(CORBA::DataDecoder& dc, CORBA::String_out s, CORBA::ULong bound) {
  ULong length;
  if (!ok_ || !dc.get_ulong(length) || length == 0) return FALSE;
  Buffer& b = *dc.buffer();
  if (!from_wire_) return get_plain_string(b, length, s, bound, checks_utf8_);
  // Whole units, the terminating one among them, all of them arrived.
  if (length % tcs_size_ != 0 || length > b.length()) return FALSE;
  // The length is a nonzero multiple of the unit size, so taking the terminator off cannot go
  // below zero. A UTF-16 length of 8 gives 3 units, and a mark leaves 2.
  std::size_t units = length / tcs_size_ - 1;
  // Units of other code sets are given to the converter in the order they arrived; only UTF-16 can
  // be big-endian here, and it is when it has no mark.
  bool little_endian = true;
  if (tcs_c_ == id::utf16) little_endian = read_utf16_mark(b, units);
  return get_converted_string(*from_wire_, b, units, tcs_size_, little_endian, native_max_, s, bound);
}

// Wide text is refused here as in GIOP 1.0; GIOP_1_2_CodeSetCoder has working versions of these
// methods.
CORBA::Boolean GIOP_1_1_CodeSetCoder::get_wchar(CORBA::DataDecoder&, CORBA::WChar&) { return FALSE; }
CORBA::Boolean GIOP_1_1_CodeSetCoder::get_wchars(CORBA::DataDecoder&, CORBA::WChar*, CORBA::ULong) { return FALSE; }
CORBA::Boolean GIOP_1_1_CodeSetCoder::get_wstring(CORBA::DataDecoder&, CORBA::WString_out, CORBA::ULong) {
  return FALSE;
}
CORBA::Boolean GIOP_1_1_CodeSetCoder::put_wchar(CORBA::DataEncoder&, CORBA::WChar) { return FALSE; }
CORBA::Boolean GIOP_1_1_CodeSetCoder::put_wchars(CORBA::DataEncoder&, const CORBA::WChar*, CORBA::ULong) {
  return FALSE;
}
CORBA::Boolean GIOP_1_1_CodeSetCoder::put_wstring(CORBA::DataEncoder&, const CORBA::WChar*, CORBA::ULong) {
  return FALSE;
}

// --- GIOP 1.2

GIOP_1_2_CodeSetCoder::GIOP_1_2_CodeSetCoder(CORBA::CodesetId tcs_c, CORBA::CodesetId tcs_w)
    : GIOP_1_1_CodeSetCoder(tcs_c), tcs_w_(tcs_w) {
  // The base class has already set up the chars from tcs_c; what follows concerns wide text only.
  const CodesetId native = native_id(Codeset::NativeWCS, id::utf16);
  // put_units16 and get_units16 handle two-octet units only, so wide text goes without a converter
  // just when the native units have that size.
  if (tcs_w == native && unit_size(native) == 2) {
    wide_ok_ = true;
  } else if (CodesetConv::can_convert(native, tcs_w)) {
    to_wire_ = make_converter(native, tcs_w);
    from_wire_ = make_converter(tcs_w, native);
    tcs_size_ = unit_size(tcs_w);
    wide_ok_ = to_wire_ && from_wire_;
  }
}

GIOP_1_2_CodeSetCoder::~GIOP_1_2_CodeSetCoder() = default;

CORBA::CodeSetCoder* GIOP_1_2_CodeSetCoder::clone() { return new GIOP_1_2_CodeSetCoder(tcs_c(), tcs_w_); }

// Both halves must be usable for the coder to count as sound, but the wide methods look at
// wide_ok_ alone.
CORBA::Boolean GIOP_1_2_CodeSetCoder::isok() { return chars_ok() && wide_ok_; }

bool GIOP_1_2_CodeSetCoder::utf16() const { return tcs_w_ == id::utf16; }

namespace {

void put_unit16(Buffer& b, std::uint32_t unit) {
  // Built by shifting, so the low octet comes first on any host. The unit must not exceed 0xFFFF.
  const Octet octets[2] = {static_cast<Octet>(unit & 0xFF), static_cast<Octet>(unit >> 8)};
  b.put(octets, 2);
}

// Wide characters as two-octet units, surrogate pairs when `pairs`: FALSE for one that does not fit.
bool put_units16(Buffer& b, const CORBA::WChar* s, std::size_t len, bool pairs) {
  for (std::size_t i = 0; i < len; ++i) {
    // Made unsigned so that a negative value becomes a huge one and is refused below instead of
    // passing as small.
    const auto c = static_cast<std::uint32_t>(s[i]);  // NOLINT(bugprone-signed-char-misuse): a code point
    if (c < 0x10000) {
      put_unit16(b, c);
    } else if (pairs && c <= 0x10FFFF) {
      // The 20 bits above 0x10000 are split into two halves of ten. For 0x1F600 the rest is
      // 0xF600, which gives 0xD83D and 0xDE00.
      put_unit16(b, 0xD800 + ((c - 0x10000) >> 10));
      put_unit16(b, 0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      // Units of earlier characters stay in b, so the callers pass a scratch buffer that they can
      // drop.
      return false;
    }
  }
  return true;
}

// Reads `units` two-octet units as wide characters, joining surrogate pairs when `pairs`. Answers the characters.
std::size_t get_units16(const Octet* p, std::size_t units, bool little_endian, bool pairs, CORBA::WChar* to) {
  // Puts the value together from octets, which makes it independent of the host's byte order and
  // of the alignment of p.
  const auto unit = [&](std::size_t i) -> std::uint32_t {
    const Octet* u = p + 2 * i;
    return little_endian ? u[0] | (u[1] << 8) : (u[0] << 8) | u[1];
  };
  std::size_t count = 0;
  for (std::size_t i = 0; i < units; ++i) {
    std::uint32_t c = unit(i);
    // The test against units keeps a high surrogate at the very end from reading past the run. A
    // surrogate without its partner is delivered as it stands.
    if (pairs && c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
      const std::uint32_t low = unit(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // The inverse of the split in put_units16: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200
        // = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    to[count++] = static_cast<CORBA::WChar>(c);
  }
  return count;
}

}  // namespace

// Writes an octet with the length and then the encoded character, preceded by a mark in UTF-16:
// 'A' goes out as 04 FF FE 41 00. The character is encoded first because the length has to come
// before it.
CORBA::Boolean GIOP_1_2_CodeSetCoder::put_one(CORBA::DataEncoder& ec, CORBA::WChar c) {
  // A single wide character cannot be a surrogate pair.
  if (static_cast<std::uint32_t>(c) > 0x10FFFF || (tcs_size_ == 2 && static_cast<std::uint32_t>(c) > 0xFFFF))
    return FALSE;
  Buffer scratch;
  if (utf16()) scratch.put(utf16_mark, 2);
  if (to_wire_) {
    if (to_wire_->encode(&c, 1, scratch, FALSE) < 1) return FALSE;
  } else {
    // The result can be ignored: with two-octet units, values above 0xFFFF have been refused
    // above.
    put_units16(scratch, &c, 1, false);
  }
  // The length has only one octet on the wire, so a longer encoding cannot be expressed.
  if (scratch.length() > 0xFF) return FALSE;
  ec.buffer()->put(static_cast<Octet>(scratch.length()));
  put_raw(ec, scratch);
  return TRUE;
}

CORBA::Boolean GIOP_1_2_CodeSetCoder::put_wchar(CORBA::DataEncoder& ec, CORBA::WChar c) {
  return wide_ok_ ? put_one(ec, c) : FALSE;
}

CORBA::Boolean GIOP_1_2_CodeSetCoder::put_wchars(CORBA::DataEncoder& ec, const CORBA::WChar* chars, CORBA::ULong n) {
  if (!wide_ok_) return FALSE;
  // Each character is written with a length of its own, so one refused later has to take the
  // earlier ones with it.
  WriteMark mark(ec);
  for (ULong i = 0; i < n; ++i)
    if (!put_one(ec, chars[i])) return mark.refuse();
  return TRUE;
}

CORBA::Boolean GIOP_1_2_CodeSetCoder::put_wstring(CORBA::DataEncoder& ec, const CORBA::WChar* s, CORBA::ULong bound) {
  std::size_t len;
  if (!wide_ok_ || !text_length(s, bound, len)) return FALSE;
  // An empty string is a bare zero length, without even a mark, and get_wstring reads it back as
  // no units.
  if (len == 0) {
    ec.put_ulong(0);
    return TRUE;
  }
  // The length counts the octets after it: the mark and the text; no terminator.
  Buffer scratch;
  if (utf16()) scratch.put(utf16_mark, 2);
  if (to_wire_) {
    if (to_wire_->encode(s, static_cast<ULong>(len), scratch, FALSE) < 0) return FALSE;
  } else if (!put_units16(scratch, s, len, utf16())) {
    return FALSE;
  }
  // Nothing has reached the stream until now, so the refusals above leave it untouched. "AB" in
  // UTF-16 has length 6, two octets of mark and four of text.
  ec.put_ulong(scratch.length());
  put_raw(ec, scratch);
  return TRUE;
}

CORBA::Boolean GIOP_1_2_CodeSetCoder::get_wchar(CORBA::DataDecoder& dc, CORBA::WChar& c) {
  Buffer& b = *dc.buffer();
  Octet length;
  // A zero length holds no character, and one that is no multiple of the unit size would end
  // within a unit.
  if (!wide_ok_ || !b.get(length) || length == 0 || length % tcs_size_ != 0) return FALSE;
  if (utf16()) {
    // One unit, big-endian, or a mark and one unit.
    bool little_endian = false;
    if (length == 4) {
      Octet mark[2];
      if (!b.get(mark, 2)) return FALSE;
      if (mark[0] == 0xFF && mark[1] == 0xFE) {
        little_endian = true;
      } else if (mark[0] != 0xFE || mark[1] != 0xFF) {
        // Four octets without a mark would be two units, which is more than a single wide
        // character takes here.
        return FALSE;
      }
    } else if (length != 2) {
      return FALSE;
    }
    Octet unit[2];
    if (!b.get(unit, 2)) return FALSE;
    if (!from_wire_) {
      // With one unit there is nothing to join, so pairs is false and a surrogate comes through as
      // it is.
      get_units16(unit, 1, little_endian, false, &c);
      return TRUE;
    }
    // The converter takes little-endian units, so a big-endian one is turned round first.
    if (!little_endian) std::swap(unit[0], unit[1]);
    Buffer scratch(unit, 2);
    return from_wire_->decode(scratch, 1, &c, 1, FALSE) == 1;
  }
  if (!from_wire_) {
    Octet unit[2];
    if (length != 2 || !b.get(unit, 2)) return FALSE;
    // Code sets other than UTF-16 have no mark; their units are read low octet first, as
    // put_unit16 writes them.
    get_units16(unit, 1, true, false, &c);
    return TRUE;
  }
  // Exactly one character, in however many units.
  const ULong units = length / tcs_size_;
  // The length came from one octet, so there are at most 255 units and the array has room for as
  // many characters. Having room for more than one lets the next line notice and refuse them.
  CORBA::WChar decoded[0x100];
  return from_wire_->decode(b, units, decoded, units, FALSE) == 1 ? (c = decoded[0], TRUE) : FALSE;
}

CORBA::Boolean GIOP_1_2_CodeSetCoder::get_wchars(CORBA::DataDecoder& dc, CORBA::WChar* chars, CORBA::ULong n) {
  // Characters before a failure have already been stored. Since wide_ok_ is tested in get_wchar, n
  // = 0 answers TRUE in any case.
  for (ULong i = 0; i < n; ++i)
    if (!get_wchar(dc, chars[i])) return FALSE;
  return TRUE;
}

CORBA::Boolean GIOP_1_2_CodeSetCoder::get_wstring(CORBA::DataDecoder& dc, CORBA::WString_out s, CORBA::ULong bound) {
  ULong length;
  // Unlike in get_string, a length of 0 is accepted: there is no terminator, so it is simply the
  // empty string.
  if (!wide_ok_ || !dc.get_ulong(length)) return FALSE;
  Buffer& b = *dc.buffer();
  if (length % tcs_size_ != 0 || length > b.length()) return FALSE;
  std::size_t units = length / tcs_size_;
  bool little_endian = !utf16();
  // May also take one off units, so it has to run before the buffer is sized and the text is read.
  if (utf16()) little_endian = read_utf16_mark(b, units);
  // No unit becomes more than one character.
  CORBA::WString_var text = alloc_text<CORBA::WChar>(units + 1);
  if (text.in() == nullptr) return FALSE;
  std::size_t count;
  if (from_wire_) {
    // The extra place in the room is for the terminator, which is not on the wire and is added by
    // the converter on request.
    const Long n = utf16() ? decode_utf16(*from_wire_, b, units, little_endian, text.inout(), units + 1, TRUE)
                           : from_wire_->decode(b, static_cast<ULong>(units), text.inout(), units + 1, TRUE);
    if (n < 0) return FALSE;
    count = static_cast<std::size_t>(n);
  } else {
    // Reads the units in place without consuming them, which the check of length against
    // b.length() allows; the seek after it then moves the stream past them.
    count = get_units16(b.data(), units, little_endian, utf16(), text.inout());
    b.rseek_beg(b.rpos() + static_cast<ULong>(units * 2));
    // get_units16 writes no terminator.
    text.inout()[count] = 0;
  }
  // Counted after joining, so a surrogate pair is one character against the bound. The refused
  // text is freed by its WString_var.
  if (bound != 0 && count > bound) return FALSE;
  s = text._retn();
  return TRUE;
}

}  // namespace ZORV
