// The data streams through which a custom-marshalled value writes and reads its own state: thin adapters over the
// encoder or decoder that is marshalling the value, so that what the value writes lands inside its chunks, and the
// values, references and anys it writes share the job's indirections. Generated code makes one on its stack in
// _marshal_members or _demarshal_members, hands it to the value's marshal or unmarshal, and then answers is_okay.
//
// A stream neither owns its coder nor raises for malformed input: the input stream clears its okay flag at the first
// failed read and answers 0 (or null) for it. A value whose ids have no factory raises CORBA::MARSHAL out of
// read_Value.
#pragma once

#include <zorv/types/value_standard.h>

namespace CORBA {

class DataOutputStream_impl : public virtual DataOutputStream, public virtual DefaultValueRefCountBase {
 public:
  explicit DataOutputStream_impl(DataEncoder& ec) : ec_(&ec) {}
  ~DataOutputStream_impl() override = default;

  void write_any(const Any& value) override;
  void write_boolean(Boolean value) override;
  void write_char(Char value) override;
  void write_wchar(WChar value) override;
  void write_octet(Octet value) override;
  void write_short(Short value) override;
  void write_ushort(UShort value) override;
  void write_long(Long value) override;
  void write_ulong(ULong value) override;
  void write_longlong(LongLong value) override;
  void write_ulonglong(ULongLong value) override;
  void write_float(Float value) override;
  void write_double(Double value) override;
  void write_longdouble(LongDouble value) override;
  void write_string(const char* value) override;
  void write_wstring(const WChar* value) override;
  void write_Object(Object_ptr value) override;
  void write_Abstract(AbstractBase_ptr value) override;
  void write_Value(ValueBase* value) override;
  void write_TypeCode(TypeCode_ptr value) override;
  void write_any_array(const AnySeq& seq, ULong offset, ULong length) override;
  void write_boolean_array(const BooleanSeq& seq, ULong offset, ULong length) override;
  void write_char_array(const CharSeq& seq, ULong offset, ULong length) override;
  void write_wchar_array(const WCharSeq& seq, ULong offset, ULong length) override;
  void write_octet_array(const OctetSeq& seq, ULong offset, ULong length) override;
  void write_short_array(const ShortSeq& seq, ULong offset, ULong length) override;
  void write_ushort_array(const UShortSeq& seq, ULong offset, ULong length) override;
  void write_long_array(const LongSeq& seq, ULong offset, ULong length) override;
  void write_ulong_array(const ULongSeq& seq, ULong offset, ULong length) override;
  void write_longlong_array(const LongLongSeq& seq, ULong offset, ULong length) override;
  void write_ulonglong_array(const ULongLongSeq& seq, ULong offset, ULong length) override;
  void write_float_array(const FloatSeq& seq, ULong offset, ULong length) override;
  void write_double_array(const DoubleSeq& seq, ULong offset, ULong length) override;

 private:
  DataEncoder* ec_;
};

class DataInputStream_impl : public virtual DataInputStream, public virtual DefaultValueRefCountBase {
 public:
  explicit DataInputStream_impl(DataDecoder& dc) : dc_(&dc) {}
  ~DataInputStream_impl() override = default;

  // FALSE once any read has failed.
  Boolean is_okay() const { return okay_; }

  Any* read_any() override;
  Boolean read_boolean() override;
  Char read_char() override;
  WChar read_wchar() override;
  Octet read_octet() override;
  Short read_short() override;
  UShort read_ushort() override;
  Long read_long() override;
  ULong read_ulong() override;
  LongLong read_longlong() override;
  ULongLong read_ulonglong() override;
  Float read_float() override;
  Double read_double() override;
  LongDouble read_longdouble() override;
  char* read_string() override;
  WChar* read_wstring() override;
  Object_ptr read_Object() override;
  AbstractBase_ptr read_Abstract() override;
  ValueBase* read_Value() override;
  TypeCode_ptr read_TypeCode() override;
  // A length beyond the unread octets, or an end past the largest count, clears the okay flag and leaves the
  // sequence alone.
  void read_any_array(AnySeq& seq, ULong offset, ULong length) override;
  void read_boolean_array(BooleanSeq& seq, ULong offset, ULong length) override;
  void read_char_array(CharSeq& seq, ULong offset, ULong length) override;
  void read_wchar_array(WCharSeq& seq, ULong offset, ULong length) override;
  void read_octet_array(OctetSeq& seq, ULong offset, ULong length) override;
  void read_short_array(ShortSeq& seq, ULong offset, ULong length) override;
  void read_ushort_array(UShortSeq& seq, ULong offset, ULong length) override;
  void read_long_array(LongSeq& seq, ULong offset, ULong length) override;
  void read_ulong_array(ULongSeq& seq, ULong offset, ULong length) override;
  void read_longlong_array(LongLongSeq& seq, ULong offset, ULong length) override;
  void read_ulonglong_array(ULongLongSeq& seq, ULong offset, ULong length) override;
  void read_float_array(FloatSeq& seq, ULong offset, ULong length) override;
  void read_double_array(DoubleSeq& seq, ULong offset, ULong length) override;

 private:
  template <class T, class Read>
  T read_one(Read read);
  template <class Seq, class Read>
  void read_array(Seq& seq, ULong offset, ULong length, ULong least_size, Read read);

  Boolean okay_ = TRUE;
  DataDecoder* dc_;
};

}  // namespace CORBA
