/*
 * Moves numbers, characters, strings, fixed-point values and their arrays between memory and a CDR
 * buffer in either byte order. Encoder and decoder both hold a resolved byte order and a swap flag
 * derived from it, and the array paths copy a block as it is or reverse it element by element by
 * that flag. Characters and wide strings go through the code-set coder when one is installed. The
 * encoder marks a value it cannot represent with fail() and throws NO_MEMORY for a block too
 * large, while the decoder returns FALSE. In a chunked value the decoder asks for chunk room
 * before it reads.
 */
#include "cdr/ieee_float.h"

#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "base/spare_block.h"

namespace ZORV {

using namespace CORBA;

namespace {

// Arrays of floats and doubles are moved by their octets alone, without conversion, so another
// representation in memory would end up on the wire.
static_assert(std::numeric_limits<Float>::is_iec559 && std::numeric_limits<Double>::is_iec559,
              "float and double are IEEE binary32 and binary64, moved as they are");

constexpr ByteOrder machine_order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LittleEndian : BigEndian;

// DefaultEndian is replaced before it is stored, since swap_ comes from comparing with
// machine_order: on a little-endian machine DefaultEndian becomes LittleEndian and nothing is
// swapped.
ByteOrder resolve(ByteOrder order) { return order == DefaultEndian ? machine_order : order; }

// Left undefined for other sizes, so that swapping an element of, say, 16 octets does not compile.
// Long doubles are reversed by reverse16 instead.
template <std::size_t N>
struct UnsignedOf;
template <>
struct UnsignedOf<2> {
  using type = std::uint16_t;
};
template <>
struct UnsignedOf<4> {
  using type = std::uint32_t;
};
template <>
struct UnsignedOf<8> {
  using type = std::uint64_t;
};

// The octets of one value of size N reversed, from and to any alignment.
template <std::size_t N>
void swap_copy(void* to, const void* from) {
  // The value is read whole into a local before anything is written, so to and from may be the
  // same address, as they are when get_array swaps in place.
  typename UnsignedOf<N>::type bits;
  std::memcpy(&bits, from, N);
  bits = byte_swapped(bits);
  std::memcpy(to, &bits, N);
}

void reverse16(Octet* octets) { std::reverse(octets, octets + 16); }

// A wide character as the wire carries it without a coder: two-octet units, surrogate pairs above 0xFFFF.
constexpr ULong max_code_point = 0x10FFFF;
// A negative value casts to a huge one and would seem to need a pair, so encodable is tested
// before this.
bool needs_pair(WChar c) { return static_cast<ULong>(c) > 0xFFFF; }
bool encodable(WChar c) { return c >= 0 && static_cast<ULong>(c) <= max_code_point; }

// The write position after n values of the given size, which a buffer of at most 2 GiB must hold.
ULong block_size(ULong n, std::size_t size) {
  // Taken in 64 bits: 0x20000000 elements of 8 octets make 2^32, which in 32 bits would be 0 and
  // pass the check.
  const std::uint64_t bytes = static_cast<std::uint64_t>(n) * size;
  if (bytes > Buffer::max_capacity) zorv_throw(NO_MEMORY(0, COMPLETED_NO));
  return static_cast<ULong>(bytes);
}

// An owning copy of a buffer with its positions and bases. Memory of unknown length cannot be copied: a decoder
// wraps it again, an encoder starts empty.
Buffer* copy_of(const Buffer& from, bool for_writing) {
  // The caller owns the result. A buffer that owns its memory is copied by its copy constructor;
  // the cases below deal with memory that belongs to someone else.
  if (from.owns_memory()) return new Buffer(from);
  Buffer* copy;
  if (!from.length_known()) {
    if (for_writing) return new Buffer;
    copy = new Buffer(from.buffer(), Buffer::UnknownLength{});
  } else {
    copy = new Buffer(from.wpos());
    copy->put(from.buffer(), from.wpos());
  }
  // The octets were copied from the very start of the buffer, not from the read position, so
  // positions and alignment bases carry over unchanged.
  copy->rseek_beg(from.rpos());
  copy->ralign_base(from.ralign_base());
  copy->walign_base(from.walign_base());
  return copy;
}

// Without a coder the clone gets none either, and so writes or reads characters in the same way.
CodeSetCoder* clone_of(CodeSetCoder* coder) { return coder ? coder->clone() : nullptr; }

}  // namespace

// --- Encoder ---------------------------------------------------------------------------------------------------------

CDREncoder::CDREncoder() : order_(LittleEndian), swap_(LittleEndian != machine_order) {}

// swap_ is initialised from order_, so order_ must stay declared before swap_ in the class:
// members are initialised in the order of their declaration.
CDREncoder::CDREncoder(Buffer* buffer, Boolean owns_buffer, ByteOrder order, CodeSetCoder* coder, Boolean owns_coder,
                       ValueState* state, Boolean owns_state)
    : DataEncoder(buffer, owns_buffer, coder, owns_coder, state, owns_state),
      order_(resolve(order)),
      swap_(order_ != machine_order) {}

DataEncoder* CDREncoder::clone(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder,
                               ValueState* state, Boolean owns_state) {
  auto* clone = new CDREncoder(buffer, owns_buffer, order_, coder, owns_coder, state, owns_state);
  // Two encoders on one buffer write one stream, so a failure in either must show in both. A clone
  // on another buffer keeps a flag of its own.
  if (buffer == buf_) share_failed_flag(*clone);
  return clone;
}

// Copies the buffer, the coder and the value state, so that the clone can go on without touching
// this encoder.
DataEncoder* CDREncoder::clone() {
  auto* clone = new CDREncoder(copy_of(*buf_, true), TRUE, order_, clone_of(conv_), TRUE,
                               vstate_ ? new ValueState(*vstate_) : nullptr, TRUE);
  // The failure so far is copied, not shared, because the two streams part here.
  if (failed()) clone->fail();
  return clone;
}

// The decoder starts with the byte order in force now and without a value state.
DataDecoder* CDREncoder::decoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder) {
  return new CDRDecoder(buffer, owns_buffer, order_, coder, owns_coder, nullptr, TRUE);
}

DataDecoder* CDREncoder::decoder() {
  return new CDRDecoder(copy_of(*buf_, false), TRUE, order_, clone_of(conv_), TRUE, nullptr, TRUE);
}

void CDREncoder::byteorder(ByteOrder order) {
  order_ = resolve(order);
  swap_ = order_ != machine_order;
}

// The image is made in machine order and reversed as a whole when the stream's order differs.
// Alignment is 8 although the value takes 16 octets, as CDR lays down for long double.
void CDREncoder::put_longdouble(LongDouble value) {
  Octet image[16];
  zorv_ldouble2ieee(image, value);
  if (swap_) reverse16(image);
  buf_->walign(8);
  buf_->put16(image);
}

void CDREncoder::put_char(Char value) {
  if (conv_) {
    if (!conv_->put_char(*this, value)) fail();
    return;
  }
  buf_->put1(&value);
}

void CDREncoder::put_unit(WChar c) {
  // The cast loses nothing, because put_wchar and put_wchars have refused values above 0xFFFF
  // before they come here.
  const auto unit = static_cast<UShort>(c);  // NOLINT(bugprone-signed-char-misuse): a code point
  buf_->put2(&unit);
}

void CDREncoder::put_wchar(WChar value) {
  if (conv_) {
    if (!conv_->put_wchar(*this, value)) fail();
    return;
  }
  // One unit: what needs a surrogate pair cannot travel as a single wchar.
  if (!encodable(value) || needs_pair(value)) {
    fail();
    return;
  }
  put_unit(value);
}

// Needs conv_ to be set; it is used here without a test.
void CDREncoder::put_string_coded(const char* s) {
  if (!conv_->put_string(*this, s, 0)) fail();
}

void CDREncoder::string_too_long() { zorv_throw(NO_MEMORY(0, COMPLETED_NO)); }

void CDREncoder::put_wstring(const WChar* s) {
  if (!s) {
    fail();
    return;
  }
  if (conv_) {
    if (!conv_->put_wstring(*this, s, 0)) fail();
    return;
  }
  // The count starts at 1 for the terminating zero. This first pass also checks the characters, so
  // a bad one fails before anything is written.
  std::uint64_t units = 1;
  for (const WChar* c = s; *c; ++c) {
    if (!encodable(*c)) {
      fail();
      return;
    }
    // "a" followed by U+1F600 gives 1 + 1 + 2 = 4 units, that is a length of 4 and 8 octets after
    // it.
    units += needs_pair(*c) ? 2 : 1;
  }
  if (units > Buffer::max_capacity / 2) zorv_throw(NO_MEMORY(0, COMPLETED_NO));
  const auto bytes = static_cast<ULong>(units * 2);
  // The length counts units with the terminator, not characters.
  put_ulong(static_cast<ULong>(units));
  buf_->walign(2);
  buf_->resize(bytes);
  // Taken after walign and resize, since the units are stored straight through this pointer and
  // need both the right place and the room.
  Octet* at = buf_->wdata();
  auto put = [&](ULong unit) {
    auto u = static_cast<UShort>(unit);
    if (swap_) u = __builtin_bswap16(u);
    std::memcpy(at, &u, 2);
    at += 2;
  };
  for (const WChar* c = s; *c; ++c) {
    const auto code = static_cast<ULong>(*c);  // NOLINT(bugprone-signed-char-misuse): a code point
    if (code > 0xFFFF) {
      // The 20 bits above 0x10000 are split in two tens: U+1F600 leaves 0xF600, whose upper bits
      // 0x3D give 0xD83D and whose lower bits 0x200 give 0xDE00.
      put(0xD800 + ((code - 0x10000) >> 10));
      put(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      put(code);
    }
  }
  put(0);
  // The units were stored behind the buffer's back, so the write position is moved past them by
  // hand.
  buf_->wseek_beg(buf_->wpos() + bytes);
}

// digits holds digit_count digits and then one element for the sign. The unnamed last parameter is
// not written to the stream.
void CDREncoder::put_fixed(const FixedDigits& digits, UShort digit_count, Short) {
  if (digits.length() != static_cast<ULong>(digit_count) + 1) {
    fail();
    return;
  }
  // Half-octets: a leading zero when their number is odd, the digits, then the sign.
  const ULong halves = static_cast<ULong>(digit_count) + 1;
  const ULong lead = halves % 2;
  // Digits 1 2 3, positive, make four halves: 0x12 0x3C. Digits 1 2, negative, make three and get
  // a leading zero: 0x01 0x2D. The octets start as zero because half() ORs into them.
  std::vector<Octet> packed((halves + lead) / 2, 0);
  auto half = [&](ULong index, Octet value) {
    packed[index / 2] |= static_cast<Octet>(index % 2 ? value : value << 4);
  };
  for (ULong i = 0; i < digit_count; ++i) {
    // Packing goes into a local vector, so a bad digit leaves the buffer untouched.
    if (digits[i] > 9) {
      fail();
      return;
    }
    half(lead + i, digits[i]);
  }
  half(lead + digit_count, digits[digit_count] ? 0x0D : 0x0C);
  buf_->put(packed.data(), static_cast<ULong>(packed.size()));
}

template <class T>
void CDREncoder::put_array(const T* values, ULong n) {
  constexpr std::size_t size = sizeof(T);
  // Returns before walign: an empty array leaves no padding behind.
  if (n == 0) return;
  // Comes before the buffer is touched, as it may throw.
  const ULong bytes = block_size(n, size);
  // CDR aligns these types to their own size. Once the first element is aligned the rest follow
  // without gaps, so one block copy will do.
  buf_->walign(size);
  buf_->resize(bytes);
  Octet* at = buf_->wdata();
  if (!swap_) {
    std::memcpy(at, values, bytes);
  } else {
    for (ULong i = 0; i < n; ++i) swap_copy<size>(at + i * size, values + i);
  }
  buf_->wseek_beg(buf_->wpos() + bytes);
}

void CDREncoder::put_shorts(const Short* values, ULong n) { put_array(values, n); }
void CDREncoder::put_ushorts(const UShort* values, ULong n) { put_array(values, n); }
void CDREncoder::put_longs(const Long* values, ULong n) { put_array(values, n); }
void CDREncoder::put_longlongs(const LongLong* values, ULong n) { put_array(values, n); }
void CDREncoder::put_ulongs(const ULong* values, ULong n) { put_array(values, n); }
void CDREncoder::put_ulonglongs(const ULongLong* values, ULong n) { put_array(values, n); }
// Floats and doubles travel as bit patterns, which keeps the payload of a NaN.
void CDREncoder::put_floats(const Float* values, ULong n) { put_array(values, n); }
void CDREncoder::put_doubles(const Double* values, ULong n) { put_array(values, n); }

void CDREncoder::put_longdoubles(const LongDouble* values, ULong n) {
  if (n == 0) return;
  const ULong bytes = block_size(n, 16);
  buf_->walign(8);
  buf_->resize(bytes);
  // put_longdouble aligns anew for every element, which adds nothing after the first, since 16
  // octets keep an alignment of 8.
  for (ULong i = 0; i < n; ++i) put_longdouble(values[i]);
}

void CDREncoder::put_chars(const Char* values, ULong n) {
  if (n == 0) return;
  if (conv_) {
    if (!conv_->put_chars(*this, values, n)) fail();
    return;
  }
  buf_->put(values, n);
}

// Goes past the coder even when one is installed.
void CDREncoder::put_chars_raw(const Char* values, ULong n) { buf_->put(values, n); }
void CDREncoder::put_booleans(const Boolean* values, ULong n) { buf_->put(values, n); }

void CDREncoder::put_wchars(const WChar* values, ULong n) {
  if (n == 0) return;
  if (conv_) {
    if (!conv_->put_wchars(*this, values, n)) fail();
    return;
  }
  // The whole array is checked before the first unit is written, so a refused character leaves no
  // half-written array.
  for (ULong i = 0; i < n; ++i) {
    if (!encodable(values[i]) || needs_pair(values[i])) {
      fail();
      return;
    }
  }
  const ULong bytes = block_size(n, 2);
  buf_->resize(bytes);
  for (ULong i = 0; i < n; ++i) put_unit(values[i]);
}

// --- Decoder ---------------------------------------------------------------------------------------------------------

CDRDecoder::CDRDecoder() : order_(LittleEndian), swap_(LittleEndian != machine_order) {}

CDRDecoder::CDRDecoder(Buffer* buffer, Boolean owns_buffer, ByteOrder order, CodeSetCoder* coder, Boolean owns_coder,
                       ValueState* state, Boolean owns_state)
    : DataDecoder(buffer, owns_buffer, coder, owns_coder, state, owns_state),
      order_(resolve(order)),
      swap_(order_ != machine_order) {}

// Memory for decoders comes from SpareBlock and must go back to it, so this operator and the
// delete below can only be changed together.
void* CDRDecoder::operator new(std::size_t size) { return SpareBlock<CDRDecoder>::take(size); }

void CDRDecoder::operator delete(void* block, std::size_t size) { SpareBlock<CDRDecoder>::give(block, size); }

DataDecoder* CDRDecoder::clone(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder,
                               ValueState* state, Boolean owns_state) {
  auto* clone = new CDRDecoder(buffer, owns_buffer, order_, coder, owns_coder, state, owns_state);
  // The nesting depth goes with the clone, so that decoding through clones does not start the
  // count afresh.
  clone->inherit_depth(*this);
  return clone;
}

// The value state is copied too, so chunks and nesting move on separately in the two decoders.
DataDecoder* CDRDecoder::clone() {
  auto* clone = new CDRDecoder(copy_of(*buf_, false), TRUE, order_, clone_of(conv_), TRUE,
                               vstate_ ? new ValueState(*vstate_) : nullptr, TRUE);
  clone->inherit_depth(*this);
  return clone;
}

DataEncoder* CDRDecoder::encoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder) {
  return new CDREncoder(buffer, owns_buffer, order_, coder, owns_coder, nullptr, TRUE);
}

DataEncoder* CDRDecoder::encoder() {
  return new CDREncoder(copy_of(*buf_, true), TRUE, order_, clone_of(conv_), TRUE, nullptr, TRUE);
}

void CDRDecoder::byteorder(ByteOrder order) {
  order_ = resolve(order);
  swap_ = order_ != machine_order;
}

Boolean CDRDecoder::get_longdouble(LongDouble& value) {
  // Must precede ralign: it may open the next chunk, which moves the read position past the
  // chunk's size, and it counts the padding along with the 16 octets.
  if (chunking() && !chunk_room(8, 16)) return FALSE;
  Octet image[16];
  if (!buf_->ralign(8) || !buf_->get16(image)) return FALSE;
  if (swap_) reverse16(image);
  zorv_ieee2ldouble(image, value);
  return TRUE;
}

Boolean CDRDecoder::get_char(Char& value) {
  if (conv_) return through_coder([&] { return conv_->get_char(*this, value); });
  return get_block(&value, 1);
}

Boolean CDRDecoder::get_char_raw(Char& value) { return get_block(&value, 1); }

Boolean CDRDecoder::get_wchar(WChar& value) {
  if (conv_) return through_coder([&] { return conv_->get_wchar(*this, value); });
  // Read into a local, so value is unchanged on failure. A surrogate is passed on as it stands,
  // not joined with a following one.
  UShort unit;
  if (!get_block(&unit, 2)) return FALSE;
  value = static_cast<WChar>(unit);
  return TRUE;
}

Boolean CDRDecoder::get_string_coded(String_out s, ULong bound) {
  return text_through_coder<String_var>(s, [&](String_out out) { return conv_->get_string(*this, out, bound); });
}

Boolean CDRDecoder::get_chunked_string(ULong n, String_out s) {
  // n counts the terminator and must be at least 1, since n - 1 is unsigned. The text is held in a
  // String_var until it proves to end in a zero, so a failure frees it and leaves s alone.
  String_var text = string_alloc(n - 1);
  if (!get_block(text.inout(), n) || text[n - 1] != '\0') return FALSE;
  s = text._retn();
  return TRUE;
}

Boolean CDRDecoder::get_bounded_wstring(WString_out s, ULong bound) {
  if (conv_) {
    return text_through_coder<WString_var>(s, [&](WString_out out) { return conv_->get_wstring(*this, out, bound); });
  }
  ULong n;
  // A length of 0 is refused, as the terminator is counted. Comparing with the octets left comes
  // before the vector is sized by n, and in 64 bits, so that 2 * n cannot wrap.
  if (!get_ulong(n) || n == 0 || 2 * static_cast<std::uint64_t>(n) > buf_->length()) return FALSE;
  std::vector<UShort> units(n);
  if (!get_ushorts(units.data(), n) || units[n - 1] != 0) return FALSE;
  // n - 1 characters are enough, because a pair of units shrinks to one character.
  WString_var text = wstring_alloc(n - 1);
  WChar* at = text;
  // Stops short of the terminator, so units[i + 1] exists. After the last real unit it is the
  // zero, which does not complete a pair.
  for (ULong i = 0; i + 1 < n; ++i) {
    const ULong unit = units[i];
    const ULong next = units[i + 1];
    // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner is
    // kept as a character of its own.
    if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      *at++ = static_cast<WChar>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
      // Steps over the low half as well.
      ++i;
    } else {
      *at++ = static_cast<WChar>(unit);
    }
  }
  *at = 0;
  // A pair of units is one character, so the bound is known only once they are put together.
  if (bound != 0 && static_cast<ULong>(at - text.in()) > bound) return FALSE;
  s = text._retn();
  return TRUE;
}

Boolean CDRDecoder::get_fixed(FixedDigits& digits, UShort digit_count, Short) {
  const ULong halves = static_cast<ULong>(digit_count) + 1;
  const ULong lead = halves % 2;
  // Mirrors put_fixed: two digits and the sign are three halves, one leading zero makes four,
  // hence 2 octets.
  const ULong octets = (halves + lead) / 2;
  if (octets > buf_->length()) return FALSE;
  std::vector<Octet> packed(octets);
  if (!get_block(packed.data(), octets)) return FALSE;
  auto half = [&](ULong index) -> Octet {
    const Octet octet = packed[index / 2];
    return index % 2 ? octet & 0x0F : octet >> 4;
  };
  FixedDigits read;
  read.length(halves);
  for (ULong i = 0; i < digit_count; ++i) {
    read[i] = half(lead + i);
    if (read[i] > 9) return FALSE;
  }
  // 0x0D is the negative sign; other values read as not negative.
  read[digit_count] = half(lead + digit_count) == 0x0D ? 1 : 0;
  // Assigned at the end, so digits keeps its old content when a read or a digit fails.
  digits = std::move(read);
  return TRUE;
}

template <class T>
Boolean CDRDecoder::get_array(T* values, ULong n) {
  constexpr std::size_t size = sizeof(T);
  if (n == 0) return TRUE;
  if (static_cast<std::uint64_t>(n) * size > buf_->length()) return FALSE;
  auto* at = reinterpret_cast<Octet*>(values);
  ULong left = n;
  // Without chunks one pass takes the whole block; with chunks a pass takes what the current chunk
  // still holds.
  while (left != 0) {
    ULong take = left;
    if (chunking()) {
      // A block may span chunks, but an element never does.
      if (!chunk_room(size, size)) return FALSE;
      const ULong base = buf_->ralign_base();
      const ULong rpos = buf_->rpos();
      // The first element starts after the padding: with size 4, base 0 and rpos 10 that is 12,
      // and a chunk ending at 24 then yields (24 - 12) / 4 = 3 elements. chunk_room has assured at
      // least one, so the loop moves on.
      const ULong start = rpos + static_cast<ULong>((size - (rpos - base) % size) % size);
      take = std::min<ULong>(left, static_cast<ULong>((static_cast<ULong>(vstate_->s.chunk_end) - start) / size));
    }
    if (!buf_->ralign(size) || !buf_->get(at, take * size)) return FALSE;
    if (swap_) {
      // Swapped in place, pass by pass.
      for (ULong i = 0; i < take; ++i) swap_copy<size>(at + i * size, at + i * size);
    }
    at += take * size;
    left -= take;
  }
  return TRUE;
}

Boolean CDRDecoder::get_shorts(Short* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_ushorts(UShort* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_longs(Long* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_longlongs(LongLong* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_ulongs(ULong* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_ulonglongs(ULongLong* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_floats(Float* values, ULong n) { return get_array(values, n); }
Boolean CDRDecoder::get_doubles(Double* values, ULong n) { return get_array(values, n); }

Boolean CDRDecoder::get_longdoubles(LongDouble* values, ULong n) {
  if (16 * static_cast<std::uint64_t>(n) > buf_->length()) return FALSE;
  // Elements are read one at a time, so the array may lie across chunks. On failure the earlier
  // elements have already been stored.
  for (ULong i = 0; i < n; ++i) {
    if (!get_longdouble(values[i])) return FALSE;
  }
  return TRUE;
}

Boolean CDRDecoder::get_chars(Char* values, ULong n) {
  if (n == 0) return TRUE;
  if (conv_) return through_coder([&] { return conv_->get_chars(*this, values, n); });
  return get_block(values, n);
}

Boolean CDRDecoder::get_chars_raw(Char* values, ULong n) { return get_block(values, n); }
Boolean CDRDecoder::get_booleans(Boolean* values, ULong n) { return get_block(values, n); }

Boolean CDRDecoder::get_wchars(WChar* values, ULong n) {
  if (n == 0) return TRUE;
  if (conv_) return through_coder([&] { return conv_->get_wchars(*this, values, n); });
  if (2 * static_cast<std::uint64_t>(n) > buf_->length()) return FALSE;
  std::vector<UShort> units(n);
  // 2 * n fits in 32 bits, as the check above held it to the buffer's length.
  if (!get_block(units.data(), 2 * n)) return FALSE;
  for (ULong i = 0; i < n; ++i) values[i] = static_cast<WChar>(units[i]);
  return TRUE;
}

}  // namespace ZORV
