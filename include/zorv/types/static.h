// The static marshallers: one object per type of the mapping that creates, copies, assigns, frees, encodes and
// decodes values of that type and names its TypeCode. Generated stubs, skeletons and the any's extraction move
// values through them instead of interpreting TypeCodes. A StaticAny pairs a marshaller with one value.
//
// Values travel as untyped pointers to the mapped representation: a CORBA::Long* for a long, a char** for a string,
// a CORBA::Object_ptr* for a reference, a pointer to the sequence object for a sequence.
//
// The marshallers hold no state; the built-in instances are constant-initialised, never destroyed, and shared by
// every thread without a lock. A StaticAny belongs to the thread that uses it.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>

#include <cstddef>

namespace CORBA {

using StaticValueType = void*;

class StaticTypeInfo {
 public:
  constexpr StaticTypeInfo() = default;
  StaticTypeInfo(const StaticTypeInfo&) = delete;
  StaticTypeInfo& operator=(const StaticTypeInfo&) = delete;

  // A new value, default-initialised: 0, nil, empty.
  virtual StaticValueType create() const = 0;
  // A new value equal to *v: create() then assign().
  virtual StaticValueType copy(const void* v) const;
  // Gives *dst the value of *src: strings are duplicated, references gain a count. What *dst held before is released
  // after the source was taken, so dst may equal src.
  virtual void assign(StaticValueType dst, const void* src) const = 0;
  // Releases what *v holds and deletes the storage; null is ignored.
  virtual void free(StaticValueType v) const = 0;
  // Releases what *v holds (a string, a reference) and leaves *v empty (null), keeping the storage.
  virtual void release(StaticValueType v) const;
  // Decodes into *v; FALSE on short or malformed data.
  virtual Boolean demarshal(DataDecoder& dec, StaticValueType v) const = 0;
  // Encodes *v. What cannot be written sets the encoder's failed flag.
  virtual void marshal(DataEncoder& enc, StaticValueType v) const = 0;
  // The same for the n values that lie size octets apart from first on, the elements of a sequence or an array:
  // a marshaller of a struct overrides them to choose its encoder or decoder once for all of them. Decoding stops,
  // FALSE, at the first value that fails.
  virtual void marshal_each(DataEncoder& enc, StaticValueType first, ULong n, std::size_t size) const;
  virtual Boolean demarshal_each(DataDecoder& dec, StaticValueType first, ULong n, std::size_t size) const;
  // The type's TypeCode, not duplicated; nil in the base.
  virtual TypeCode_ptr typecode();

 protected:
  virtual ~StaticTypeInfo() = default;
};

// A value and its marshaller. It refers to the value (it never copies it on construction) and frees it when it owns
// it.
class StaticAny {
 public:
  StaticAny(StaticTypeInfo* type, const void* value = nullptr, Boolean owns = FALSE)
      : type_(type), value_(const_cast<void*>(value)), owns_(owns) {}
  // Same marshaller; an owned copy of other's value, or no value when other has none.
  StaticAny(const StaticAny& other);
  // Both must have the same marshaller. Writes through into the value referred to, owned or not; from a StaticAny
  // without a value it resets the value to the type's default.
  StaticAny& operator=(const StaticAny& other);
  ~StaticAny();

  // Frees the current value when owned, then takes the new settings.
  void value(StaticTypeInfo* type, const void* value, Boolean owns = FALSE);
  StaticValueType value() const { return value_; }
  StaticTypeInfo* type() const { return type_; }
  TypeCode_ptr typecode() const { return type_->typecode(); }

  // The direction of a request argument: 1 in, 2 out, 4 inout; set only by the requests.
  ULong flags() const { return flags_; }
  void flags(ULong flags) { flags_ = flags; }

  // Hands the value over to the caller; the StaticAny then has none.
  StaticValueType _retn() {
    StaticValueType v = value_;
    value_ = nullptr;
    return v;
  }
  // Drops the string or reference the value holds, keeping the storage; before an inout value is decoded again.
  void release();

  // Encodes the value, creating a default one first when there is none; FALSE when the encoder has failed.
  Boolean marshal(DataEncoder& enc);
  // Decodes into the value, creating one first when there is none.
  Boolean demarshal(DataDecoder& dec);

 private:
  void make_value();

  StaticTypeInfo* type_;
  StaticValueType value_;
  Boolean owns_;
  ULong flags_ = 0;
};

// The built-in marshallers of the basic types and of their unbounded sequences.
extern StaticTypeInfo* _stc_void;
extern StaticTypeInfo* _stc_short;
extern StaticTypeInfo* _stc_long;
extern StaticTypeInfo* _stc_longlong;
extern StaticTypeInfo* _stc_ushort;
extern StaticTypeInfo* _stc_ulong;
extern StaticTypeInfo* _stc_ulonglong;
extern StaticTypeInfo* _stc_float;
extern StaticTypeInfo* _stc_double;
extern StaticTypeInfo* _stc_longdouble;
extern StaticTypeInfo* _stc_char;
extern StaticTypeInfo* _stc_wchar;
extern StaticTypeInfo* _stc_octet;
extern StaticTypeInfo* _stc_boolean;
extern StaticTypeInfo* _stc_string;
extern StaticTypeInfo* _stc_wstring;
extern StaticTypeInfo* _stc_any;
extern StaticTypeInfo* _stc_TypeCode;
// Defined with the object reference, which lies above the marshallers.
extern StaticTypeInfo* _stc_Object;
// Values are Context_ptr; a nil context is written as an empty one, and decoding makes a root without a name.
extern StaticTypeInfo* _stc_Context;

extern StaticTypeInfo* _stcseq_short;
extern StaticTypeInfo* _stcseq_long;
extern StaticTypeInfo* _stcseq_longlong;
extern StaticTypeInfo* _stcseq_ushort;
extern StaticTypeInfo* _stcseq_ulong;
extern StaticTypeInfo* _stcseq_ulonglong;
extern StaticTypeInfo* _stcseq_float;
extern StaticTypeInfo* _stcseq_double;
extern StaticTypeInfo* _stcseq_longdouble;
extern StaticTypeInfo* _stcseq_char;
extern StaticTypeInfo* _stcseq_wchar;
extern StaticTypeInfo* _stcseq_octet;
extern StaticTypeInfo* _stcseq_boolean;
extern StaticTypeInfo* _stcseq_any;
extern StaticTypeInfo* _stcseq_string;
extern StaticTypeInfo* _stcseq_wstring;
extern StaticTypeInfo* _stcseq_Object;

}  // namespace CORBA

namespace ZORV {

// The helpers through which a generated struct's marshaller moves its string and enumeration members itself, as the
// strings' and enumerations' own marshallers do: a null string is written as the empty one, and an enumeration keeps
// whatever value it came with.
inline const char* wire_text(const char* s) { return s ? s : ""; }
inline const CORBA::WChar* wire_text(const CORBA::WChar* s) { return s ? s : L""; }

// The sender's part of a bounded string, as the C++ mapping has it: a string of more characters than bound (a null
// string counts as the empty one) raises CORBA::BAD_PARAM, before anything of it is written.
void check_bound(const char* s, CORBA::ULong bound);
void check_bound(const CORBA::WChar* s, CORBA::ULong bound);

// Writes a string<bound> or wstring<bound> member straight through the encoder, as its marshaller does.
template <class Encoder>
void put_bounded(Encoder& ec, const char* s, CORBA::ULong bound) {
  check_bound(s, bound);
  ec.put_string(wire_text(s));
}
template <class Encoder>
void put_bounded(Encoder& ec, const CORBA::WChar* s, CORBA::ULong bound) {
  check_bound(s, bound);
  ec.put_wstring(wire_text(s));
}

// The marshaller of string<bound> (Char char) or wstring<bound> (Char CORBA::WChar): the value and the wire form of
// the unbounded string, with the bound kept both ways. A sender raises CORBA::BAD_PARAM for a longer string; a
// receiver refuses one as malformed data, which fails its message with CORBA::MARSHAL.
template <class Char>
class BoundedStringInfo final : public CORBA::StaticTypeInfo {
 public:
  explicit BoundedStringInfo(CORBA::ULong bound);

  CORBA::StaticValueType create() const override;
  CORBA::StaticValueType copy(const void* v) const override;
  void assign(CORBA::StaticValueType dst, const void* src) const override;
  void free(CORBA::StaticValueType v) const override;
  void release(CORBA::StaticValueType v) const override;
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override;
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override;
  // string<bound> or wstring<bound>, made with the marshaller and never freed.
  CORBA::TypeCode_ptr typecode() override { return tc_; }

 private:
  CORBA::StaticTypeInfo* unbounded() const;

  CORBA::ULong bound_;
  CORBA::TypeCode_ptr tc_;
};
extern template class BoundedStringInfo<char>;
extern template class BoundedStringInfo<CORBA::WChar>;

// The one marshaller of string<N> and of wstring<N>, through which generated code reaches them: made on first use and
// never destroyed.
template <CORBA::ULong N>
CORBA::StaticTypeInfo* bounded_string() {
  static CORBA::StaticTypeInfo* const made = new BoundedStringInfo<char>(N);
  return made;
}
template <CORBA::ULong N>
CORBA::StaticTypeInfo* bounded_wstring() {
  static CORBA::StaticTypeInfo* const made = new BoundedStringInfo<CORBA::WChar>(N);
  return made;
}

// Makes room in buf for count more values like one that took size octets, up to a bound beyond which the buffer
// grows by doubling as before: a sequence of composed values sizes its message once instead of growing it by steps.
void reserve_like(CORBA::Buffer& buf, CORBA::ULong size, CORBA::ULong count);

// Encodes n values through put_one(i), making room for all of them from what the first one took.
template <class Encoder, class PutOne>
void put_each(Encoder& ec, CORBA::ULong n, PutOne put_one) {
  if (n == 0) return;
  const CORBA::ULong start = ec.buffer()->wpos();
  put_one(CORBA::ULong{0});
  if (n > 1) reserve_like(*ec.buffer(), ec.buffer()->wpos() - start, n - 1);
  for (CORBA::ULong i = 1; i < n; ++i) put_one(i);
}

template <class Decoder, class Enum>
CORBA::Boolean get_enumeration(Decoder& dc, Enum& value) {
  CORBA::ULong raw = 0;
  if (!dc.enumeration(raw)) return FALSE;
  value = static_cast<Enum>(raw);
  return TRUE;
}

}  // namespace ZORV
