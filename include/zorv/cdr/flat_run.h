// Runs of flat structs read and written straight in the buffer of a CDR coder. A flat struct has members of the basic
// types, strings and enumerations only, which its generated marshaller moves with the coder's own operations; over a
// sequence of them, a FlatReader or FlatWriter keeps the buffer's position, end and alignment base in registers from
// the first struct to the last, where the coder would load and store them again for every member, since the values
// it writes might lie anywhere. A run is made for one byte order (Swap: the stream's differs from the machine's) and
// serves a stream whose strings go as they are; a stream whose coder converts them is left to the coder. Each offers
// the operations that the generated marshaller calls; whatever it does not move itself (characters and wide strings,
// which a code set coder may take, and long doubles) goes through the coder, with the position handed back to the
// buffer before and taken up again after.
//
// The octets written and the inputs refused are the coder's own: every value is aligned from the same base, a read
// answers FALSE exactly where the decoder's would, and a run gives the buffer its position back when it ends,
// however it ends.
#pragma once

#include <zorv/base/copy_octets.h>
#include <zorv/cdr/cdr.h>

#include <cstring>

namespace ZORV {

template <bool Swap>
class FlatReader {
 public:
  // Whether a run can read straight from the decoder's buffer: with strings as they are, not inside a chunked value,
  // whose chunks the decoder follows, nor from a read position below the read base, which the decoder refuses.
  static bool usable(CDRDecoder& dc) {
    return dc.swap_ == Swap && !dc.coded_strings() && !dc.chunking() && dc.buf_->rpos() >= dc.buf_->ralign_base();
  }

  explicit FlatReader(CDRDecoder& dc) : dc_(dc) { pick_up(); }
  ~FlatReader() { put_back(); }
  FlatReader(const FlatReader&) = delete;
  FlatReader& operator=(const FlatReader&) = delete;

  CORBA::Boolean struct_begin() { return TRUE; }
  CORBA::Boolean struct_end() { return TRUE; }

  CORBA::Boolean get_short(CORBA::Short& value) { return get_basic(value); }
  CORBA::Boolean get_ushort(CORBA::UShort& value) { return get_basic(value); }
  CORBA::Boolean get_long(CORBA::Long& value) { return get_basic(value); }
  CORBA::Boolean get_ulong(CORBA::ULong& value) { return get_basic(value); }
  CORBA::Boolean get_longlong(CORBA::LongLong& value) { return get_basic(value); }
  CORBA::Boolean get_ulonglong(CORBA::ULongLong& value) { return get_basic(value); }
  CORBA::Boolean get_float(CORBA::Float& value) { return get_basic(value); }
  CORBA::Boolean get_double(CORBA::Double& value) { return get_basic(value); }
  CORBA::Boolean get_octet(CORBA::Octet& value) { return get_basic(value); }
  CORBA::Boolean get_boolean(CORBA::Boolean& value) { return get_basic(value); }
  CORBA::Boolean enumeration(CORBA::ULong& value) { return get_basic(value); }
  CORBA::Boolean get_longdouble(CORBA::LongDouble& value) {
    return through([&] { return dc_.get_longdouble(value); });
  }
  CORBA::Boolean get_char(CORBA::Char& value) {
    return through([&] { return dc_.get_char(value); });
  }
  CORBA::Boolean get_wchar(CORBA::WChar& value) {
    return through([&] { return dc_.get_wchar(value); });
  }
  CORBA::Boolean get_wstring(CORBA::WString_out s) {
    return through([&] { return dc_.get_wstring(s); });
  }
  CORBA::Boolean get_bounded_wstring(CORBA::WString_out s, CORBA::ULong bound) {
    return through([&] { return dc_.get_bounded_wstring(s, bound); });
  }
  CORBA::Boolean get_string(CORBA::String_out s) { return get_bounded_string(s, 0); }
  // Strings go as they are here, so the count of octets on the wire is the count of characters.
  CORBA::Boolean get_bounded_string(CORBA::String_out s, CORBA::ULong bound) {
    CORBA::ULong n;
    if (!get_basic(n) || n == 0 || n > end_ - pos_ || (bound != 0 && n - 1 > bound)) return FALSE;
    const auto* text = reinterpret_cast<const char*>(mem_ + pos_);
    if (text[n - 1] != '\0') return FALSE;
    s = string_copy(text, n - 1);
    pos_ += n;
    return TRUE;
  }

 private:
  template <class T>
  CORBA::Boolean get_basic(T& value) {
    constexpr CORBA::ULong size = sizeof(T);
    const CORBA::ULong pad = (0 - (pos_ - base_)) & (size - 1);
    if (pad + size > end_ - pos_) return FALSE;
    T raw;
    std::memcpy(&raw, mem_ + pos_ + pad, size);
    pos_ += pad + size;
    if constexpr (Swap && size > 1) raw = byte_swapped(raw);
    value = raw;
    return TRUE;
  }
  template <class Read>
  CORBA::Boolean through(Read read) {
    put_back();
    const CORBA::Boolean ok = read();
    pick_up();
    return ok;
  }
  void put_back() { dc_.buf_->rseek_beg(pos_); }
  void pick_up() {
    const CORBA::Buffer& buf = *dc_.buf_;
    mem_ = buf.buffer();
    pos_ = buf.rpos();
    end_ = buf.rpos() + buf.length();
    base_ = buf.ralign_base();
  }

  CDRDecoder& dc_;
  const CORBA::Octet* mem_;
  CORBA::ULong pos_;
  CORBA::ULong end_;
  CORBA::ULong base_;
};

template <bool Swap>
class FlatWriter {
 public:
  // Whether a run can write straight into the encoder's buffer: with strings as they are, into a buffer that owns its
  // memory, which is all that can be written.
  static bool usable(CDREncoder& ec) {
    return ec.swap_ == Swap && !ec.coded_strings() && ec.buf_->owns_memory() &&
           ec.buf_->wpos() >= ec.buf_->walign_base();
  }

  explicit FlatWriter(CDREncoder& ec) : ec_(ec) { pick_up(); }
  ~FlatWriter() { put_back(); }
  FlatWriter(const FlatWriter&) = delete;
  FlatWriter& operator=(const FlatWriter&) = delete;

  void struct_begin() {}
  void struct_end() {}

  void put_short(CORBA::Short value) { put_basic(value); }
  void put_ushort(CORBA::UShort value) { put_basic(value); }
  void put_long(CORBA::Long value) { put_basic(value); }
  void put_ulong(CORBA::ULong value) { put_basic(value); }
  void put_longlong(CORBA::LongLong value) { put_basic(value); }
  void put_ulonglong(CORBA::ULongLong value) { put_basic(value); }
  void put_float(CORBA::Float value) { put_basic(value); }
  void put_double(CORBA::Double value) { put_basic(value); }
  void put_octet(CORBA::Octet value) { put_basic(value); }
  void put_boolean(CORBA::Boolean value) { put_basic(value); }
  void enumeration(CORBA::ULong value) { put_basic(value); }
  void put_longdouble(CORBA::LongDouble value) {
    through([&] { ec_.put_longdouble(value); });
  }
  void put_char(CORBA::Char value) {
    through([&] { ec_.put_char(value); });
  }
  void put_wchar(CORBA::WChar value) {
    through([&] { ec_.put_wchar(value); });
  }
  void put_wstring(const CORBA::WChar* s) {
    through([&] { ec_.put_wstring(s); });
  }
  // Inline, so that the run's state stays in registers across the string.
  [[gnu::always_inline]] void put_string(const char* s) {
    if (s == nullptr) {
      through([&] { ec_.put_string(s); });
      return;
    }
    const std::size_t len = std::strlen(s);
    if (len >= CORBA::Buffer::max_capacity) CDREncoder::string_too_long();
    const auto octets = static_cast<CORBA::ULong>(len + 1);
    CORBA::Octet* at = claim<4>(4 + octets);
    const CORBA::ULong count = Swap ? byte_swapped(octets) : octets;
    std::memcpy(at, &count, 4);
    copy_octets(at + 4, s, octets);
  }

  // The octets written so far, counted from the start of the buffer's memory.
  CORBA::ULong position() const { return pos_; }
  // Runs f, which uses the encoder's buffer itself, between the run's writes.
  template <class F>
  void through(F f) {
    put_back();
    f();
    pick_up();
  }

 private:
  template <class T>
  void put_basic(T value) {
    if constexpr (Swap && sizeof(T) > 1) value = byte_swapped(value);
    std::memcpy(claim<sizeof(T)>(sizeof(T)), &value, sizeof(T));
  }
  // As the buffer's claim: the padding to Align, zeroed, and n octets after it, n being at least Align.
  template <CORBA::ULong Align>
  CORBA::Octet* claim(CORBA::ULong n) {
    const CORBA::ULong pad = (0 - (pos_ - base_)) & (Align - 1);
    if (pad + n > room_ - pos_) grow(pad + n);
    CORBA::Octet* at = mem_ + pos_;
    if constexpr (Align > 1) {
      static constexpr CORBA::Octet zeros[Align] = {};
      std::memcpy(at, zeros, Align);
    }
    pos_ += pad + n;
    return at + pad;
  }
  // Makes room for n more octets after the position, as the buffer grows.
  [[gnu::noinline]] void grow(CORBA::ULong n) {
    put_back();
    ec_.buf_->doresize(n);
    pick_up();
  }
  void put_back() { ec_.buf_->wseek_beg(pos_); }
  void pick_up() {
    CORBA::Buffer& buf = *ec_.buf_;
    mem_ = buf.buffer();
    pos_ = buf.wpos();
    room_ = buf.capacity();
    base_ = buf.walign_base();
  }

  CDREncoder& ec_;
  CORBA::Octet* mem_;
  CORBA::ULong pos_;
  CORBA::ULong room_;
  CORBA::ULong base_;
};

}  // namespace ZORV
