// The valuetypes of the CORBA module that the library provides: the string and wide-string value boxes, and the
// abstract valuetypes that custom marshalling is built on (CustomMarshal, and the data streams that a custom value
// writes itself into and reads itself from). Each has the shape that generated code gives application valuetypes: a
// class, a marshaller reached through _marshaller_CORBA_<name>, a TypeCode constant CORBA::_tc_<name> and the any
// operators; the boxes have value factories too, which the ORB registers when it starts
// (ZORV::register_standard_value_factories).
#pragma once

#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/types/value.h>

#include <cstring>

namespace ZORV {

// What the two string boxes share. Box is the box class, Var its string holder.
template <class Box, class Var, class Out, class CharT>
class StringBox : public virtual CORBA::ValueBase, public virtual CORBA::DefaultValueRefCountBase {
 public:
  StringBox() = default;
  // Adopts s.
  StringBox(CharT* s) : value_(s) {}
  StringBox(const CharT* s) : value_(s) {}
  StringBox(const Var& s) : value_(s) {}
  StringBox(const StringBox& other)
      : CORBA::ValueBase(other),
        CORBA::ServerlessObject(other),
        CORBA::DefaultValueRefCountBase(other),
        value_(other.value_) {}
  StringBox& operator=(const StringBox&) = delete;

  Box& operator=(CharT* s) {
    value_ = s;
    return static_cast<Box&>(*this);
  }
  Box& operator=(const CharT* s) {
    value_ = s;
    return static_cast<Box&>(*this);
  }
  Box& operator=(const Var& s) {
    value_ = s;
    return static_cast<Box&>(*this);
  }

  const CharT* _value() const { return value_.in(); }
  void _value(CharT* s) { value_ = s; }
  void _value(const CharT* s) { value_ = s; }
  void _value(const Var& s) { value_ = s; }

  // Unchecked.
  CharT& operator[](CORBA::ULong i) { return value_.inout()[i]; }
  CharT operator[](CORBA::ULong i) const { return value_.in()[i]; }

  const CharT* _boxed_in() const { return value_.in(); }
  CharT*& _boxed_inout() { return value_.inout(); }
  Out _boxed_out() { return Out(value_); }

  void* _narrow_helper(const char* repoid) override {
    return repoid && std::strcmp(repoid, Box::_repoid) == 0 ? static_cast<void*>(static_cast<Box*>(this)) : nullptr;
  }
  static Box* _downcast(CORBA::ValueBase* vb) {
    return vb ? static_cast<Box*>(vb->_narrow_helper(Box::_repoid)) : nullptr;
  }
  static Box* _downcast(CORBA::AbstractBase*) { return nullptr; }

  // Nil, without asking any repository.
  CORBA::ValueDef_ptr get_value_def() override { return nullptr; }
  CORBA::ValueBase* _copy_value() override { return new Box(static_cast<const Box&>(*this)); }
  void _get_marshal_info(std::vector<std::string>& repoids, CORBA::Boolean& chunked) override {
    repoids.emplace_back(Box::_repoid);
    chunked = FALSE;
  }
  void _marshal_members(CORBA::DataEncoder& ec) override {
    CharT* s = const_cast<CharT*>(value_.in());
    Box::_string_marshaller()->marshal(ec, &s);
  }
  CORBA::Boolean _demarshal_members(CORBA::DataDecoder& dc) override {
    return Box::_string_marshaller()->demarshal(dc, &value_._for_demarshal());
  }

 protected:
  ~StringBox() override = default;

 private:
  Var value_;
};

}  // namespace ZORV

namespace CORBA {

class StringValue : public ZORV::StringBox<StringValue, String_var, String_out, char> {
 public:
  static constexpr const char* _repoid = "IDL:omg.org/CORBA/StringValue:1.0";
  static StaticTypeInfo* _string_marshaller() { return _stc_string; }

  using StringBox::StringBox;
  using StringBox::operator=;
  StringValue(const StringValue& other) = default;
  StringValue& operator=(const StringValue&) = delete;

 protected:
  ~StringValue() override = default;
};

class WStringValue : public ZORV::StringBox<WStringValue, WString_var, WString_out, WChar> {
 public:
  static constexpr const char* _repoid = "IDL:omg.org/CORBA/WStringValue:1.0";
  static StaticTypeInfo* _string_marshaller() { return _stc_wstring; }

  using StringBox::StringBox;
  using StringBox::operator=;
  WStringValue(const WStringValue& other) = default;
  WStringValue& operator=(const WStringValue&) = delete;

 protected:
  ~WStringValue() override = default;
};

using StringValue_var = ValueVar<StringValue>;
using StringValue_out = ValueOut<StringValue>;
using WStringValue_var = ValueVar<WStringValue>;
using WStringValue_out = ValueOut<WStringValue>;

class StringValue_Factory : public virtual ValueFactoryBase {
 public:
  ValueBase* create_for_unmarshal() override { return new StringValue; }
};

class WStringValue_Factory : public virtual ValueFactoryBase {
 public:
  ValueBase* create_for_unmarshal() override { return new WStringValue; }
};

class DataOutputStream;
class DataInputStream;

}  // namespace CORBA

namespace ZORV {

// How values find their definitions in the interface repository, whose client lies above this runtime and installs
// the look-up when the ORB starts. Any thread may install; the function must stay valid for the process's life.
using ValueDefLookup = CORBA::ValueDef_ptr (*)(const char* repoid);
void install_value_def_lookup(ValueDefLookup lookup);
// The definition of repoid, a new reference; nil while no look-up is installed, when the ORB names no repository or
// when it does not know the id. Failures of the look-up itself reach the caller.
CORBA::ValueDef_ptr lookup_value_def(const char* repoid);

// What the three abstract valuetypes share: no members, marshalled as their id alone, and a value definition looked
// up in the interface repository.
template <class Abstract>
class AbstractValue : public virtual CORBA::ValueBase {
 public:
  void* _narrow_helper(const char* repoid) override {
    return repoid && std::strcmp(repoid, Abstract::_repoid) == 0 ? static_cast<void*>(static_cast<Abstract*>(this))
                                                                 : nullptr;
  }
  static Abstract* _downcast(CORBA::ValueBase* vb) {
    return vb ? static_cast<Abstract*>(vb->_narrow_helper(Abstract::_repoid)) : nullptr;
  }
  // ab must not be null.
  static Abstract* _downcast(CORBA::AbstractBase* ab) { return _downcast(ab->_to_value()); }

  CORBA::ValueDef_ptr get_value_def() override { return lookup_value_def(Abstract::_repoid); }
  void _get_marshal_info(std::vector<std::string>& repoids, CORBA::Boolean& chunked) override {
    repoids.emplace_back(Abstract::_repoid);
    chunked = FALSE;
  }
  void _marshal_members(CORBA::DataEncoder&) override {}
  CORBA::Boolean _demarshal_members(CORBA::DataDecoder&) override { return TRUE; }

 protected:
  ~AbstractValue() override = default;
};

}  // namespace ZORV

namespace CORBA {

class CustomMarshal : public ZORV::AbstractValue<CustomMarshal> {
 public:
  static constexpr const char* _repoid = "IDL:omg.org/CORBA/CustomMarshal:1.0";

  virtual void marshal(DataOutputStream* os) = 0;
  virtual void unmarshal(DataInputStream* is) = 0;

 protected:
  ~CustomMarshal() override = default;
};

class DataOutputStream : public ZORV::AbstractValue<DataOutputStream> {
 public:
  static constexpr const char* _repoid = "IDL:omg.org/CORBA/DataOutputStream:1.0";

  virtual void write_any(const Any& value) = 0;
  virtual void write_boolean(Boolean value) = 0;
  virtual void write_char(Char value) = 0;
  virtual void write_wchar(WChar value) = 0;
  virtual void write_octet(Octet value) = 0;
  virtual void write_short(Short value) = 0;
  virtual void write_ushort(UShort value) = 0;
  virtual void write_long(Long value) = 0;
  virtual void write_ulong(ULong value) = 0;
  virtual void write_longlong(LongLong value) = 0;
  virtual void write_ulonglong(ULongLong value) = 0;
  virtual void write_float(Float value) = 0;
  virtual void write_double(Double value) = 0;
  virtual void write_longdouble(LongDouble value) = 0;
  virtual void write_string(const char* value) = 0;
  virtual void write_wstring(const WChar* value) = 0;
  virtual void write_Object(Object_ptr value) = 0;
  virtual void write_Abstract(AbstractBase_ptr value) = 0;
  virtual void write_Value(ValueBase* value) = 0;
  virtual void write_TypeCode(TypeCode_ptr value) = 0;
  // Elements offset to offset + length - 1, which the caller keeps within the sequence.
  virtual void write_any_array(const AnySeq& seq, ULong offset, ULong length) = 0;
  virtual void write_boolean_array(const BooleanSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_char_array(const CharSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_wchar_array(const WCharSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_octet_array(const OctetSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_short_array(const ShortSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_ushort_array(const UShortSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_long_array(const LongSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_ulong_array(const ULongSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_longlong_array(const LongLongSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_ulonglong_array(const ULongLongSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_float_array(const FloatSeq& seq, ULong offset, ULong length) = 0;
  virtual void write_double_array(const DoubleSeq& seq, ULong offset, ULong length) = 0;

 protected:
  ~DataOutputStream() override = default;
};

class DataInputStream : public ZORV::AbstractValue<DataInputStream> {
 public:
  static constexpr const char* _repoid = "IDL:omg.org/CORBA/DataInputStream:1.0";

  // A new any owned by the caller.
  virtual Any* read_any() = 0;
  virtual Boolean read_boolean() = 0;
  virtual Char read_char() = 0;
  virtual WChar read_wchar() = 0;
  virtual Octet read_octet() = 0;
  virtual Short read_short() = 0;
  virtual UShort read_ushort() = 0;
  virtual Long read_long() = 0;
  virtual ULong read_ulong() = 0;
  virtual LongLong read_longlong() = 0;
  virtual ULongLong read_ulonglong() = 0;
  virtual Float read_float() = 0;
  virtual Double read_double() = 0;
  virtual LongDouble read_longdouble() = 0;
  // Owned by the caller; null when the read failed.
  virtual char* read_string() = 0;
  virtual WChar* read_wstring() = 0;
  virtual Object_ptr read_Object() = 0;
  virtual AbstractBase_ptr read_Abstract() = 0;
  virtual ValueBase* read_Value() = 0;
  virtual TypeCode_ptr read_TypeCode() = 0;
  // Fill elements offset to offset + length - 1, lengthening the sequence to hold them.
  virtual void read_any_array(AnySeq& seq, ULong offset, ULong length) = 0;
  virtual void read_boolean_array(BooleanSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_char_array(CharSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_wchar_array(WCharSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_octet_array(OctetSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_short_array(ShortSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_ushort_array(UShortSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_long_array(LongSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_ulong_array(ULongSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_longlong_array(LongLongSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_ulonglong_array(ULongLongSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_float_array(FloatSeq& seq, ULong offset, ULong length) = 0;
  virtual void read_double_array(DoubleSeq& seq, ULong offset, ULong length) = 0;

 protected:
  ~DataInputStream() override = default;
};

extern TypeCodeConst _tc_StringValue;
extern TypeCodeConst _tc_WStringValue;
extern TypeCodeConst _tc_CustomMarshal;
extern TypeCodeConst _tc_DataOutputStream;
extern TypeCodeConst _tc_DataInputStream;

}  // namespace CORBA

// The marshallers: each value is a slot holding one pointer to the class, null when created; copies share the value.
extern CORBA::StaticTypeInfo* _marshaller_CORBA_StringValue;
extern CORBA::StaticTypeInfo* _marshaller_CORBA_WStringValue;
extern CORBA::StaticTypeInfo* _marshaller_CORBA_CustomMarshal;
extern CORBA::StaticTypeInfo* _marshaller_CORBA_DataOutputStream;
extern CORBA::StaticTypeInfo* _marshaller_CORBA_DataInputStream;

// Insertion copies the value into the any, and the consuming form then gives the caller's reference back; extraction
// answers the any's own decoded value, which the any keeps owning.
#define ZORV_DECLARE_VALUE_ANY_OPERATORS(T)                 \
  void operator<<=(CORBA::Any& any, const CORBA::T* value); \
  void operator<<=(CORBA::Any& any, CORBA::T** value);      \
  CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::T*& value);
ZORV_DECLARE_VALUE_ANY_OPERATORS(StringValue)
ZORV_DECLARE_VALUE_ANY_OPERATORS(WStringValue)
ZORV_DECLARE_VALUE_ANY_OPERATORS(CustomMarshal)
ZORV_DECLARE_VALUE_ANY_OPERATORS(DataOutputStream)
ZORV_DECLARE_VALUE_ANY_OPERATORS(DataInputStream)
#undef ZORV_DECLARE_VALUE_ANY_OPERATORS

namespace ZORV {

// Registers a new factory of each string box under its id; the ORB calls it when it starts.
void register_standard_value_factories();

}  // namespace ZORV
