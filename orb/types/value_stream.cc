/*
 * Carries valuetype state to and from CDR: the output class hands each value to the encoder ec_,
 * the input class takes each from the decoder dc_. CDR data holds no tags for plain values, so
 * reads must come in the order and types of the writes. Reads report failure through the shared
 * flag okay_, which the code here only ever clears; a caller can therefore make a run of reads and
 * test it once. Arrays move as a slice of a sequence given by offset and length, and references,
 * values and TypeCodes go through their static marshallers.
 */
#include "types/value_object.h"

#include <zorv/cdr/codec.h>
#include <zorv/types/any.h>
#include <zorv/types/value_stream.h>

#include <memory>

namespace CORBA {

void DataOutputStream_impl::write_any(const Any& value) { ec_->put_any(value); }
void DataOutputStream_impl::write_boolean(Boolean value) { ec_->put_boolean(value); }
void DataOutputStream_impl::write_char(Char value) { ec_->put_char(value); }
void DataOutputStream_impl::write_wchar(WChar value) { ec_->put_wchar(value); }
void DataOutputStream_impl::write_octet(Octet value) { ec_->put_octet(value); }
void DataOutputStream_impl::write_short(Short value) { ec_->put_short(value); }
void DataOutputStream_impl::write_ushort(UShort value) { ec_->put_ushort(value); }
void DataOutputStream_impl::write_long(Long value) { ec_->put_long(value); }
void DataOutputStream_impl::write_ulong(ULong value) { ec_->put_ulong(value); }
void DataOutputStream_impl::write_longlong(LongLong value) { ec_->put_longlong(value); }
void DataOutputStream_impl::write_ulonglong(ULongLong value) { ec_->put_ulonglong(value); }
void DataOutputStream_impl::write_float(Float value) { ec_->put_float(value); }
void DataOutputStream_impl::write_double(Double value) { ec_->put_double(value); }
void DataOutputStream_impl::write_longdouble(LongDouble value) { ec_->put_longdouble(value); }
// A null pointer is sent as an empty string, so the reader can't tell the two apart. write_wstring
// does the same.
void DataOutputStream_impl::write_string(const char* value) { ec_->put_string(value ? value : ""); }
void DataOutputStream_impl::write_wstring(const WChar* value) { ec_->put_wstring(value ? value : L""); }

// The marshaller takes the address of the variable that holds the reference, not the reference
// itself, hence &value here and in the three methods below.
void DataOutputStream_impl::write_Object(Object_ptr value) { _stc_Object->marshal(*ec_, &value); }

void DataOutputStream_impl::write_Abstract(AbstractBase_ptr value) { _stc_AbstractBase->marshal(*ec_, &value); }
void DataOutputStream_impl::write_Value(ValueBase* value) { _stc_ValueBase->marshal(*ec_, &value); }
void DataOutputStream_impl::write_TypeCode(TypeCode_ptr value) { _stc_TypeCode->marshal(*ec_, &value); }

// An Any has no block put, so its elements go one at a time. The loop writes no count; offset +
// length must lie within seq.
void DataOutputStream_impl::write_any_array(const AnySeq& seq, ULong offset, ULong length) {
  for (ULong i = 0; i < length; ++i) write_any(seq[offset + i]);
}

// Passes the whole slice to the encoder in one call. With length 0 neither the buffer nor the
// encoder is touched. The slice must lie within seq, as its bounds are not tested here.
#define ZORV_WRITE_ARRAY(name, Seq, put)                                                         \
  void DataOutputStream_impl::write_##name##_array(const Seq& seq, ULong offset, ULong length) { \
    if (length > 0) ec_->put(seq.get_buffer() + offset, length);                                 \
  }
ZORV_WRITE_ARRAY(boolean, BooleanSeq, put_booleans)
ZORV_WRITE_ARRAY(char, CharSeq, put_chars)
ZORV_WRITE_ARRAY(wchar, WCharSeq, put_wchars)
ZORV_WRITE_ARRAY(octet, OctetSeq, put_octets)
ZORV_WRITE_ARRAY(short, ShortSeq, put_shorts)
ZORV_WRITE_ARRAY(ushort, UShortSeq, put_ushorts)
ZORV_WRITE_ARRAY(long, LongSeq, put_longs)
ZORV_WRITE_ARRAY(ulong, ULongSeq, put_ulongs)
ZORV_WRITE_ARRAY(longlong, LongLongSeq, put_longlongs)
ZORV_WRITE_ARRAY(ulonglong, ULongLongSeq, put_ulonglongs)
ZORV_WRITE_ARRAY(float, FloatSeq, put_floats)
ZORV_WRITE_ARRAY(double, DoubleSeq, put_doubles)
#undef ZORV_WRITE_ARRAY

template <class T, class Read>
T DataInputStream_impl::read_one(Read read) {
  // The decoder fills a local, so after a failed read the caller gets T{}, such as 0 for a Long,
  // and not a half-read value. Only okay_ tells that 0 from one that was sent.
  T value{};
  if (!read(value)) {
    okay_ = FALSE;
    return T{};
  }
  return value;
}

// The caller owns the result, which is non-null even after a failed read; the unique_ptr frees it
// should get_any throw.
Any* DataInputStream_impl::read_any() {
  auto any = std::make_unique<Any>();
  if (!dc_->get_any(*any)) okay_ = FALSE;
  return any.release();
}

#define ZORV_READ_ONE(name, T)                                       \
  T DataInputStream_impl::read_##name() {                            \
    return read_one<T>([this](T& v) { return dc_->get_##name(v); }); \
  }
ZORV_READ_ONE(boolean, Boolean)
ZORV_READ_ONE(char, Char)
ZORV_READ_ONE(wchar, WChar)
ZORV_READ_ONE(octet, Octet)
ZORV_READ_ONE(short, Short)
ZORV_READ_ONE(ushort, UShort)
ZORV_READ_ONE(long, Long)
ZORV_READ_ONE(ulong, ULong)
ZORV_READ_ONE(longlong, LongLong)
ZORV_READ_ONE(ulonglong, ULongLong)
ZORV_READ_ONE(float, Float)
ZORV_READ_ONE(double, Double)
ZORV_READ_ONE(longdouble, LongDouble)
#undef ZORV_READ_ONE

char* DataInputStream_impl::read_string() {
  // Starts null, so a failed read that sets nothing returns null rather than a stray pointer.
  char* s = nullptr;
  if (!dc_->get_string(s)) okay_ = FALSE;
  return s;
}

WChar* DataInputStream_impl::read_wstring() {
  WChar* s = nullptr;
  if (!dc_->get_wstring(s)) okay_ = FALSE;
  return s;
}

namespace {

// Reads a reference-like value through its marshaller into a slot that starts null; a failed read leaves in the
// slot whatever the marshaller had made.
template <class T>
T read_through(DataDecoder& dc, StaticTypeInfo* stc, Boolean& okay) {
  T value = nullptr;
  if (!stc->demarshal(dc, &value)) okay = FALSE;
  return value;
}

}  // namespace

Object_ptr DataInputStream_impl::read_Object() { return read_through<Object_ptr>(*dc_, _stc_Object, okay_); }
AbstractBase_ptr DataInputStream_impl::read_Abstract() {
  return read_through<AbstractBase_ptr>(*dc_, _stc_AbstractBase, okay_);
}
ValueBase* DataInputStream_impl::read_Value() { return read_through<ValueBase*>(*dc_, _stc_ValueBase, okay_); }
TypeCode_ptr DataInputStream_impl::read_TypeCode() { return read_through<TypeCode_ptr>(*dc_, _stc_TypeCode, okay_); }

template <class Seq, class Read>
void DataInputStream_impl::read_array(Seq& seq, ULong offset, ULong length, ULong least_size, Read read) {
  // Summed in 64 bits: in 32, offset 4294967295 plus length 1 would wrap to 0 and pass the test
  // below.
  const ULongLong end = ULongLong{offset} + length;
  // The count comes from the peer: nothing is allocated for more elements than the octets that have arrived hold.
  if (end > 0xFFFFFFFFu || ULongLong{length} * least_size > dc_->buffer()->length()) {
    // Refused before seq is resized or anything is decoded. For example, 1000 longs need at least
    // 4000 octets, so a buffer length of 100 ends here.
    okay_ = FALSE;
    return;
  }
  // The sequence grows but never shrinks: with 5 elements, offset 2 and length 2 leave it at 5,
  // while offset 4 and length 3 make it 7. Elements outside the slice keep their values.
  if (seq.length() < end) seq.length(static_cast<ULong>(end));
  // A failed read leaves seq at its new length, so its content counts only while okay_ holds.
  if (length > 0 && !read(seq, offset, length)) okay_ = FALSE;
}

void DataInputStream_impl::read_any_array(AnySeq& seq, ULong offset, ULong length) {
  // 4 is the least an any can take, since its TypeCode begins with a four-octet kind.
  read_array(seq, offset, length, 4, [this](AnySeq& s, ULong first, ULong n) {
    for (ULong i = 0; i < n; ++i)
      if (!dc_->get_any(s[first + i])) return FALSE;
    return TRUE;
  });
}

// The element pointer is taken inside the lambda, after read_array has resized seq, because
// growing may move the buffer.
#define ZORV_READ_ARRAY(name, Seq, get, size)                                                         \
  void DataInputStream_impl::read_##name##_array(Seq& seq, ULong offset, ULong length) {              \
    read_array(seq, offset, length, size,                                                             \
               [this](Seq& s, ULong first, ULong n) { return dc_->get(s.get_buffer() + first, n); }); \
  }
ZORV_READ_ARRAY(boolean, BooleanSeq, get_booleans, 1)
ZORV_READ_ARRAY(char, CharSeq, get_chars, 1)
ZORV_READ_ARRAY(wchar, WCharSeq, get_wchars, 1)
ZORV_READ_ARRAY(octet, OctetSeq, get_octets, 1)
ZORV_READ_ARRAY(short, ShortSeq, get_shorts, 2)
ZORV_READ_ARRAY(ushort, UShortSeq, get_ushorts, 2)
ZORV_READ_ARRAY(long, LongSeq, get_longs, 4)
ZORV_READ_ARRAY(ulong, ULongSeq, get_ulongs, 4)
ZORV_READ_ARRAY(longlong, LongLongSeq, get_longlongs, 8)
ZORV_READ_ARRAY(ulonglong, ULongLongSeq, get_ulonglongs, 8)
ZORV_READ_ARRAY(float, FloatSeq, get_floats, 4)
ZORV_READ_ARRAY(double, DoubleSeq, get_doubles, 8)
#undef ZORV_READ_ARRAY

}  // namespace CORBA
