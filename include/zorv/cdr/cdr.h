// The OMG Common Data Representation: the encoding of GIOP messages, encapsulations, anys and valuetypes. Every
// basic value is aligned to its size (long double to 8) from the buffer's alignment base and written in the stream's
// byte order, swapped when that differs from the machine's; long double travels as the 16 octets of IEEE binary128.
// Characters go through the code set coder when one is installed. Without one, a wide character is one two-octet
// unit, and a wide string carries characters above 0xFFFF as surrogate pairs, its count being in units.
//
// The arrays of basic types move as one block, swapped in place when the orders differ. CDR aligns values, not blocks:
// an empty block takes no octets, not even padding, and never reaches the code set coder.
#pragma once

#include <zorv/base/copy_octets.h>
#include <zorv/cdr/codec.h>

#include <cstdint>
#include <cstring>

namespace ZORV {

// A value of 2, 4 or 8 octets with its octets in the other order.
template <class T>
T byte_swapped(T value) {
  static_assert(sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8);
  if constexpr (sizeof(T) == 2) {
    std::uint16_t bits;
    std::memcpy(&bits, &value, 2);
    bits = __builtin_bswap16(bits);
    std::memcpy(&value, &bits, 2);
  } else if constexpr (sizeof(T) == 4) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    bits = __builtin_bswap32(bits);
    std::memcpy(&value, &bits, 4);
  } else {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    bits = __builtin_bswap64(bits);
    std::memcpy(&value, &bits, 8);
  }
  return value;
}

class CDREncoder final : public CORBA::DataEncoder {
 public:
  // A fresh buffer of its own, little endian.
  CDREncoder();
  CDREncoder(CORBA::Buffer* buffer, CORBA::Boolean owns_buffer, CORBA::ByteOrder order = CORBA::DefaultEndian,
             CORBA::CodeSetCoder* coder = nullptr, CORBA::Boolean owns_coder = TRUE, ValueState* state = nullptr,
             CORBA::Boolean owns_state = TRUE);

  using CORBA::DataEncoder::put_string;
  using CORBA::DataEncoder::put_string_raw;

  CORBA::DataEncoder* clone(CORBA::Buffer* buffer, CORBA::Boolean owns_buffer, CORBA::CodeSetCoder* coder,
                            CORBA::Boolean owns_coder, ValueState* state, CORBA::Boolean owns_state) override;
  CORBA::DataEncoder* clone() override;
  CORBA::DataDecoder* decoder(CORBA::Buffer* buffer, CORBA::Boolean owns_buffer, CORBA::CodeSetCoder* coder,
                              CORBA::Boolean owns_coder) override;
  CORBA::DataDecoder* decoder() override;
  const char* type() const override { return "cdr"; }
  CDREncoder* cdr() override { return this; }

  // Inline, for the generated marshallers that call them through this class.
  void put_short(CORBA::Short value) override { put_swapped(value); }
  void put_ushort(CORBA::UShort value) override { put_swapped(value); }
  void put_long(CORBA::Long value) override { put_swapped(value); }
  void put_longlong(CORBA::LongLong value) override { put_swapped(value); }
  void put_ulong(CORBA::ULong value) override { put_swapped(value); }
  void put_ulonglong(CORBA::ULongLong value) override { put_swapped(value); }
  void put_float(CORBA::Float value) override { put_swapped(value); }
  void put_double(CORBA::Double value) override { put_swapped(value); }
  void put_longdouble(CORBA::LongDouble value) override;
  void put_char(CORBA::Char value) override;
  void put_char_raw(CORBA::Char value) override { buf_->put1(&value); }
  void put_wchar(CORBA::WChar value) override;
  void put_octet(CORBA::Octet value) override { buf_->put1(&value); }
  void put_boolean(CORBA::Boolean value) override { buf_->put1(&value); }
  // Without a coder, or with one that passes strings as they are, a string is written here, inline.
  void put_string(const char* s) override {
    if (s && coded_strings()) {
      put_string_coded(s);
      return;
    }
    put_string_raw(s);
  }
  void put_string_raw(const char* s) override {
    if (!s) {
      fail();
      return;
    }
    const std::size_t len = std::strlen(s);
    if (len >= CORBA::Buffer::max_capacity) string_too_long();
    // The count and the characters with their terminator in one claim of the buffer.
    const auto octets = static_cast<CORBA::ULong>(len + 1);
    const CORBA::ULong count = swap_ ? byte_swapped(octets) : octets;
    CORBA::Octet* at = buf_->claim<4>(4 + octets);
    std::memcpy(at, &count, 4);
    copy_octets(at + 4, s, octets);
  }
  void put_wstring(const CORBA::WChar* s) override;
  void put_fixed(const CORBA::FixedDigits& digits, CORBA::UShort digit_count, CORBA::Short scale) override;

  void put_shorts(const CORBA::Short* values, CORBA::ULong n) override;
  void put_ushorts(const CORBA::UShort* values, CORBA::ULong n) override;
  void put_longs(const CORBA::Long* values, CORBA::ULong n) override;
  void put_longlongs(const CORBA::LongLong* values, CORBA::ULong n) override;
  void put_ulongs(const CORBA::ULong* values, CORBA::ULong n) override;
  void put_ulonglongs(const CORBA::ULongLong* values, CORBA::ULong n) override;
  void put_floats(const CORBA::Float* values, CORBA::ULong n) override;
  void put_doubles(const CORBA::Double* values, CORBA::ULong n) override;
  void put_longdoubles(const CORBA::LongDouble* values, CORBA::ULong n) override;
  void put_chars(const CORBA::Char* values, CORBA::ULong n) override;
  void put_chars_raw(const CORBA::Char* values, CORBA::ULong n) override;
  void put_wchars(const CORBA::WChar* values, CORBA::ULong n) override;
  void put_booleans(const CORBA::Boolean* values, CORBA::ULong n) override;

  CORBA::ULong max_alignment() const override { return 8; }
  void byteorder(CORBA::ByteOrder order) override;
  CORBA::ByteOrder byteorder() const override { return order_; }

 private:
  template <class T>
  void put_swapped(T value) {
    if (swap_) value = byte_swapped(value);
    std::memcpy(buf_->claim<sizeof(T)>(sizeof(T)), &value, sizeof(T));
  }
  template <bool>
  friend class FlatWriter;

  void put_string_coded(const char* s);
  [[noreturn]] static void string_too_long();
  template <class T>
  void put_array(const T* values, CORBA::ULong n);
  void put_unit(CORBA::WChar c);

  CORBA::ByteOrder order_;
  bool swap_;
};

class CDRDecoder final : public CORBA::DataDecoder {
 public:
  // A fresh buffer of its own, little endian.
  CDRDecoder();
  CDRDecoder(CORBA::Buffer* buffer, CORBA::Boolean owns_buffer, CORBA::ByteOrder order = CORBA::DefaultEndian,
             CORBA::CodeSetCoder* coder = nullptr, CORBA::Boolean owns_coder = TRUE, ValueState* state = nullptr,
             CORBA::Boolean owns_state = TRUE);

  CORBA::DataDecoder* clone(CORBA::Buffer* buffer, CORBA::Boolean owns_buffer, CORBA::CodeSetCoder* coder,
                            CORBA::Boolean owns_coder, ValueState* state, CORBA::Boolean owns_state) override;
  CORBA::DataDecoder* clone() override;
  CORBA::DataEncoder* encoder(CORBA::Buffer* buffer, CORBA::Boolean owns_buffer, CORBA::CodeSetCoder* coder,
                              CORBA::Boolean owns_coder) override;
  CORBA::DataEncoder* encoder() override;
  const char* type() const override { return "cdr"; }
  CDRDecoder* cdr() override { return this; }

  // A server clones one for each request it reads: a thread keeps the memory of the last it freed for its next.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  // Inline, for the generated marshallers that call them through this class.
  CORBA::Boolean get_short(CORBA::Short& value) override { return get_swapped(value); }
  CORBA::Boolean get_ushort(CORBA::UShort& value) override { return get_swapped(value); }
  CORBA::Boolean get_long(CORBA::Long& value) override { return get_swapped(value); }
  CORBA::Boolean get_longlong(CORBA::LongLong& value) override { return get_swapped(value); }
  CORBA::Boolean get_ulong(CORBA::ULong& value) override { return get_swapped(value); }
  CORBA::Boolean get_ulonglong(CORBA::ULongLong& value) override { return get_swapped(value); }
  CORBA::Boolean get_float(CORBA::Float& value) override { return get_swapped(value); }
  CORBA::Boolean get_double(CORBA::Double& value) override { return get_swapped(value); }
  CORBA::Boolean get_longdouble(CORBA::LongDouble& value) override;
  CORBA::Boolean get_char(CORBA::Char& value) override;
  CORBA::Boolean get_char_raw(CORBA::Char& value) override;
  CORBA::Boolean get_wchar(CORBA::WChar& value) override;
  CORBA::Boolean get_octet(CORBA::Octet& value) override {
    if (chunking()) return get_block(&value, 1);
    return buf_->get1(&value);
  }
  CORBA::Boolean get_boolean(CORBA::Boolean& value) override { return get_octet(value); }
  // A coder that passes strings as they are is left out, except inside a chunked value, where it decides how a
  // string may lie across chunks.
  CORBA::Boolean get_string(CORBA::String_out s) override {
    if (coded_strings() || (chunking() && conv_)) return get_string_coded(s, 0);
    return get_string_raw(s);
  }
  CORBA::Boolean get_string_raw(CORBA::String_out s) override { return get_plain_string(s, max_length); }
  CORBA::Boolean get_bounded_string(CORBA::String_out s, CORBA::ULong bound) override {
    if (coded_strings() || (chunking() && conv_)) return get_string_coded(s, bound);
    return get_plain_string(s, bound != 0 ? bound : max_length);
  }
  CORBA::Boolean get_wstring(CORBA::WString_out s) override { return get_bounded_wstring(s, 0); }
  CORBA::Boolean get_bounded_wstring(CORBA::WString_out s, CORBA::ULong bound) override;
  CORBA::Boolean get_fixed(CORBA::FixedDigits& digits, CORBA::UShort digit_count, CORBA::Short scale) override;

  CORBA::Boolean get_shorts(CORBA::Short* values, CORBA::ULong n) override;
  CORBA::Boolean get_ushorts(CORBA::UShort* values, CORBA::ULong n) override;
  CORBA::Boolean get_longs(CORBA::Long* values, CORBA::ULong n) override;
  CORBA::Boolean get_longlongs(CORBA::LongLong* values, CORBA::ULong n) override;
  CORBA::Boolean get_ulongs(CORBA::ULong* values, CORBA::ULong n) override;
  CORBA::Boolean get_ulonglongs(CORBA::ULongLong* values, CORBA::ULong n) override;
  CORBA::Boolean get_floats(CORBA::Float* values, CORBA::ULong n) override;
  CORBA::Boolean get_doubles(CORBA::Double* values, CORBA::ULong n) override;
  CORBA::Boolean get_longdoubles(CORBA::LongDouble* values, CORBA::ULong n) override;
  CORBA::Boolean get_chars(CORBA::Char* values, CORBA::ULong n) override;
  CORBA::Boolean get_chars_raw(CORBA::Char* values, CORBA::ULong n) override;
  CORBA::Boolean get_wchars(CORBA::WChar* values, CORBA::ULong n) override;
  CORBA::Boolean get_booleans(CORBA::Boolean* values, CORBA::ULong n) override;

  CORBA::ULong max_alignment() const override { return 8; }
  void byteorder(CORBA::ByteOrder order) override;
  CORBA::ByteOrder byteorder() const override { return order_; }

 private:
  template <class T>
  CORBA::Boolean get_swapped(T& value) {
    constexpr CORBA::ULong size = sizeof(T);
    if (chunking() && !chunk_room(size, size)) return FALSE;
    const CORBA::Octet* at = buf_->take<size>(size);
    if (at == nullptr) return FALSE;
    T raw;
    std::memcpy(&raw, at, size);
    value = swap_ ? byte_swapped(raw) : raw;
    return TRUE;
  }
  template <bool>
  friend class FlatReader;

  template <class T>
  CORBA::Boolean get_array(T* values, CORBA::ULong n);
  // The largest length a string may have, for the readers of unbounded strings.
  static constexpr CORBA::ULong max_length = ~CORBA::ULong{0};
  // A string as it lies on the wire, its count first, of no more characters than most.
  CORBA::Boolean get_plain_string(CORBA::String_out s, CORBA::ULong most) {
    CORBA::ULong n;
    if (!get_ulong(n) || n == 0 || n > buf_->length() || n - 1 > most) return FALSE;
    if (chunking()) return get_chunked_string(n, s);
    // The characters are copied out of the buffer once their terminator is seen to be there.
    const auto* text = reinterpret_cast<const char*>(buf_->data());
    if (text[n - 1] != '\0') return FALSE;
    s = string_copy(text, n - 1);
    buf_->rseek_beg(buf_->rpos() + n);
    return TRUE;
  }
  CORBA::Boolean get_string_coded(CORBA::String_out s, CORBA::ULong bound);
  // The n octets of a string, its count read, inside a chunked value.
  CORBA::Boolean get_chunked_string(CORBA::ULong n, CORBA::String_out s);

  CORBA::ByteOrder order_;
  bool swap_;
};

}  // namespace ZORV
