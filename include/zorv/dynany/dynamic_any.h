// The DynamicAny module of the C++ mapping: the local interfaces through which a program builds and takes apart
// values of any IDL type at run time, with the extension DynBasic for the kinds without inner structure, the module's
// records and sequences, its exceptions, their TypeCodes, static marshallers and any operators.
//
// The interface classes are abstract and hold no state; the library implements all of them. The factory is the way
// in: CORBA::ORB::resolve_initial_references("DynAnyFactory") answers it, and DynamicAny::DynAnyFactory::_narrow
// gives the interface. A reference narrows only to an object of this process that implements the interface: none of
// them has a stub, a marshaller or any operators.
//
// A DynAny that the factory, copy or get_dyn_any made belongs to its caller, who calls destroy once and then releases
// the reference. Its components (from current_component, member, get_discriminator) belong to it: destroy on one does
// nothing, and once the owner drops one, every operation on it raises CORBA::OBJECT_NOT_EXIST. A DynAny and its
// components are used by one thread at a time; the factory may be called from any thread.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/poa/portable_server.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/types/value.h>

// Declares an exception of the module without members and its TypeCode, inside the interface class that raises it.
#define ZORV_DYNANY_EXCEPTION(name, id)                                               \
  class name : public ::ZORV::AnyUserException<name> {                                \
   public:                                                                            \
    static constexpr const char* repository_id = "IDL:omg.org/DynamicAny/" id ":1.0"; \
  };                                                                                  \
  using name##_catch = name;                                                          \
  static CORBA::TypeCodeConst _tc_##name;

namespace DynamicAny {

ZORV_DECLARE_INTERFACE(DynAny)
ZORV_DECLARE_INTERFACE(DynBasic)
ZORV_DECLARE_INTERFACE(DynFixed)
ZORV_DECLARE_INTERFACE(DynEnum)
ZORV_DECLARE_INTERFACE(DynStruct)
ZORV_DECLARE_INTERFACE(DynUnion)
ZORV_DECLARE_INTERFACE(DynSequence)
ZORV_DECLARE_INTERFACE(DynArray)
ZORV_DECLARE_INTERFACE(DynValueCommon)
ZORV_DECLARE_INTERFACE(DynValue)
ZORV_DECLARE_INTERFACE(DynValueBox)
ZORV_DECLARE_INTERFACE(DynAnyFactory)

using FieldName = char*;
using FieldName_var = CORBA::String_var;
extern CORBA::TypeCodeConst _tc_FieldName;

struct NameValuePair {
  CORBA::String_var id;
  CORBA::Any value;
};
extern CORBA::TypeCodeConst _tc_NameValuePair;
using NameValuePairSeq = SequenceTmpl<NameValuePair, ZORV_TID_DEF>;
using NameValuePairSeq_var = TSeqVar<NameValuePairSeq>;
using NameValuePairSeq_out = TSeqOut<NameValuePairSeq>;
extern CORBA::TypeCodeConst _tc_NameValuePairSeq;

// The DynAny member is a shared reference: copying a pair duplicates it.
struct NameDynAnyPair {
  CORBA::String_var id;
  DynAny_var value;
};
extern CORBA::TypeCodeConst _tc_NameDynAnyPair;
using NameDynAnyPairSeq = SequenceTmpl<NameDynAnyPair, ZORV_TID_DEF>;
using NameDynAnyPairSeq_var = TSeqVar<NameDynAnyPairSeq>;
using NameDynAnyPairSeq_out = TSeqOut<NameDynAnyPairSeq>;
extern CORBA::TypeCodeConst _tc_NameDynAnyPairSeq;

using AnySeq = SequenceTmpl<CORBA::Any, ZORV_TID_DEF>;
using AnySeq_var = TSeqVar<AnySeq>;
using AnySeq_out = TSeqOut<AnySeq>;
extern CORBA::TypeCodeConst _tc_AnySeq;
using DynAnySeq = IfaceSequenceTmpl<DynAny_var, DynAny_ptr>;
using DynAnySeq_var = TSeqVar<DynAnySeq>;
using DynAnySeq_out = TSeqOut<DynAnySeq>;
extern CORBA::TypeCodeConst _tc_DynAnySeq;

// Inserts and gets act on the current component; a DynAny of a basic, fixed or enum type is its own only component.
// What a get answers belongs to the caller: strings are freed with CORBA::string_free (wstring_free), anys deleted,
// references and values released, a DynAny destroyed and released.
class DynAny : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(DynAny, "IDL:omg.org/DynamicAny/DynAny:1.0", CORBA::Object)
  ZORV_DYNANY_EXCEPTION(InvalidValue, "DynAny/InvalidValue")
  ZORV_DYNANY_EXCEPTION(TypeMismatch, "DynAny/TypeMismatch")

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual void assign(DynAny_ptr dyn_any) = 0;
  virtual void from_any(const CORBA::Any& value) = 0;
  virtual CORBA::Any* to_any() = 0;
  virtual CORBA::Boolean equal(DynAny_ptr dyn_any) = 0;
  virtual void destroy() = 0;
  virtual DynAny_ptr copy() = 0;
  virtual void insert_boolean(CORBA::Boolean value) = 0;
  virtual void insert_octet(CORBA::Octet value) = 0;
  virtual void insert_char(CORBA::Char value) = 0;
  virtual void insert_short(CORBA::Short value) = 0;
  virtual void insert_ushort(CORBA::UShort value) = 0;
  virtual void insert_long(CORBA::Long value) = 0;
  virtual void insert_ulong(CORBA::ULong value) = 0;
  virtual void insert_float(CORBA::Float value) = 0;
  virtual void insert_double(CORBA::Double value) = 0;
  virtual void insert_string(const char* value) = 0;
  virtual void insert_reference(CORBA::Object_ptr value) = 0;
  virtual void insert_typecode(CORBA::TypeCode_ptr value) = 0;
  virtual void insert_longlong(CORBA::LongLong value) = 0;
  virtual void insert_ulonglong(CORBA::ULongLong value) = 0;
  virtual void insert_longdouble(CORBA::LongDouble value) = 0;
  virtual void insert_wchar(CORBA::WChar value) = 0;
  virtual void insert_wstring(const CORBA::WChar* value) = 0;
  virtual void insert_any(const CORBA::Any& value) = 0;
  virtual void insert_dyn_any(DynAny_ptr value) = 0;
  virtual void insert_val(CORBA::ValueBase* value) = 0;
  virtual CORBA::Boolean get_boolean() = 0;
  virtual CORBA::Octet get_octet() = 0;
  virtual CORBA::Char get_char() = 0;
  virtual CORBA::Short get_short() = 0;
  virtual CORBA::UShort get_ushort() = 0;
  virtual CORBA::Long get_long() = 0;
  virtual CORBA::ULong get_ulong() = 0;
  virtual CORBA::Float get_float() = 0;
  virtual CORBA::Double get_double() = 0;
  virtual char* get_string() = 0;
  virtual CORBA::Object_ptr get_reference() = 0;
  virtual CORBA::TypeCode_ptr get_typecode() = 0;
  virtual CORBA::LongLong get_longlong() = 0;
  virtual CORBA::ULongLong get_ulonglong() = 0;
  virtual CORBA::LongDouble get_longdouble() = 0;
  virtual CORBA::WChar get_wchar() = 0;
  virtual CORBA::WChar* get_wstring() = 0;
  virtual CORBA::Any* get_any() = 0;
  virtual DynAny_ptr get_dyn_any() = 0;
  virtual CORBA::ValueBase* get_val() = 0;
  virtual CORBA::Boolean seek(CORBA::Long index) = 0;
  virtual void rewind() = 0;
  virtual CORBA::Boolean next() = 0;
  virtual CORBA::ULong component_count() = 0;
  virtual DynAny_ptr current_component() = 0;
  virtual void insert_abstract(CORBA::AbstractBase_ptr value) = 0;
  virtual CORBA::AbstractBase_ptr get_abstract() = 0;
};
extern CORBA::TypeCodeConst _tc_DynAny;

class DynBasic : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynBasic, "IDL:omg.org/DynamicAny/DynBasic:1.0", DynAny)
};
extern CORBA::TypeCodeConst _tc_DynBasic;

class DynFixed : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynFixed, "IDL:omg.org/DynamicAny/DynFixed:1.0", DynAny)
  virtual char* get_value() = 0;
  virtual void set_value(const char* value) = 0;
};
extern CORBA::TypeCodeConst _tc_DynFixed;

class DynEnum : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynEnum, "IDL:omg.org/DynamicAny/DynEnum:1.0", DynAny)
  virtual char* get_as_string() = 0;
  virtual void set_as_string(const char* value) = 0;
  virtual CORBA::ULong get_as_ulong() = 0;
  virtual void set_as_ulong(CORBA::ULong value) = 0;
};
extern CORBA::TypeCodeConst _tc_DynEnum;

class DynStruct : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynStruct, "IDL:omg.org/DynamicAny/DynStruct:1.0", DynAny)
  virtual FieldName current_member_name() = 0;
  virtual CORBA::TCKind current_member_kind() = 0;
  virtual NameValuePairSeq* get_members() = 0;
  virtual void set_members(const NameValuePairSeq& value) = 0;
  virtual NameDynAnyPairSeq* get_members_as_dyn_any() = 0;
  virtual void set_members_as_dyn_any(const NameDynAnyPairSeq& value) = 0;
};
extern CORBA::TypeCodeConst _tc_DynStruct;

class DynUnion : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynUnion, "IDL:omg.org/DynamicAny/DynUnion:1.0", DynAny)
  virtual DynAny_ptr get_discriminator() = 0;
  virtual void set_discriminator(DynAny_ptr d) = 0;
  virtual void set_to_default_member() = 0;
  virtual void set_to_no_active_member() = 0;
  virtual CORBA::Boolean has_no_active_member() = 0;
  virtual CORBA::TCKind discriminator_kind() = 0;
  virtual DynAny_ptr member() = 0;
  virtual FieldName member_name() = 0;
  virtual CORBA::TCKind member_kind() = 0;
};
extern CORBA::TypeCodeConst _tc_DynUnion;

class DynSequence : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynSequence, "IDL:omg.org/DynamicAny/DynSequence:1.0", DynAny)
  virtual CORBA::ULong get_length() = 0;
  virtual void set_length(CORBA::ULong len) = 0;
  virtual AnySeq* get_elements() = 0;
  virtual void set_elements(const AnySeq& value) = 0;
  virtual DynAnySeq* get_elements_as_dyn_any() = 0;
  virtual void set_elements_as_dyn_any(const DynAnySeq& value) = 0;
};
extern CORBA::TypeCodeConst _tc_DynSequence;

class DynArray : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynArray, "IDL:omg.org/DynamicAny/DynArray:1.0", DynAny)
  virtual AnySeq* get_elements() = 0;
  virtual void set_elements(const AnySeq& value) = 0;
  virtual DynAnySeq* get_elements_as_dyn_any() = 0;
  virtual void set_elements_as_dyn_any(const DynAnySeq& value) = 0;
};
extern CORBA::TypeCodeConst _tc_DynArray;

class DynValueCommon : public virtual DynAny {
  ZORV_LOCAL_INTERFACE(DynValueCommon, "IDL:omg.org/DynamicAny/DynValueCommon:1.0", DynAny)
  virtual CORBA::Boolean is_null() = 0;
  virtual void set_to_null() = 0;
  virtual void set_to_value() = 0;
};
extern CORBA::TypeCodeConst _tc_DynValueCommon;

class DynValue : public virtual DynValueCommon {
  ZORV_LOCAL_INTERFACE(DynValue, "IDL:omg.org/DynamicAny/DynValue:1.0", DynValueCommon)
  virtual FieldName current_member_name() = 0;
  virtual CORBA::TCKind current_member_kind() = 0;
  virtual NameValuePairSeq* get_members() = 0;
  virtual void set_members(const NameValuePairSeq& value) = 0;
  virtual NameDynAnyPairSeq* get_members_as_dyn_any() = 0;
  virtual void set_members_as_dyn_any(const NameDynAnyPairSeq& value) = 0;
};
extern CORBA::TypeCodeConst _tc_DynValue;

class DynValueBox : public virtual DynValueCommon {
  ZORV_LOCAL_INTERFACE(DynValueBox, "IDL:omg.org/DynamicAny/DynValueBox:1.0", DynValueCommon)
  virtual CORBA::Any* get_boxed_value() = 0;
  virtual void set_boxed_value(const CORBA::Any& boxed) = 0;
  virtual DynAny_ptr get_boxed_value_as_dyn_any() = 0;
  virtual void set_boxed_value_as_dyn_any(DynAny_ptr boxed) = 0;
};
extern CORBA::TypeCodeConst _tc_DynValueBox;

// Both answer a new DynAny (see above) and raise InconsistentTypeCode for a TypeCode, or an any, that no DynAny
// can represent: a kind without a value (Principal, native, abstract or local interface), a type that contains
// itself where its default value would have to contain itself too, or an any without a readable value.
class DynAnyFactory : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(DynAnyFactory, "IDL:omg.org/DynamicAny/DynAnyFactory:1.0", CORBA::Object)
  ZORV_DYNANY_EXCEPTION(InconsistentTypeCode, "DynAnyFactory/InconsistentTypeCode")

  virtual DynAny_ptr create_dyn_any(const CORBA::Any& value) = 0;
  virtual DynAny_ptr create_dyn_any_from_type_code(CORBA::TypeCode_ptr type) = 0;
};
extern CORBA::TypeCodeConst _tc_DynAnyFactory;

}  // namespace DynamicAny

#undef ZORV_DYNANY_EXCEPTION

// The module's marshallable types: the suffix of the marshaller's name and the type.
#define ZORV_DYNANY_MARSHALLED(X)                                                                   \
  X(DynamicAny_DynAny_InvalidValue, DynamicAny::DynAny::InvalidValue)                               \
  X(DynamicAny_DynAny_TypeMismatch, DynamicAny::DynAny::TypeMismatch)                               \
  X(DynamicAny_NameValuePair, DynamicAny::NameValuePair)                                            \
  X(DynamicAny_DynAnyFactory_InconsistentTypeCode, DynamicAny::DynAnyFactory::InconsistentTypeCode) \
  X(_seq_DynamicAny_NameValuePair, DynamicAny::NameValuePairSeq)

#define ZORV_DECLARE_DYNANY_MARSHALLER(name, type) extern CORBA::StaticTypeInfo* _marshaller_##name;
ZORV_DYNANY_MARSHALLED(ZORV_DECLARE_DYNANY_MARSHALLER)
#undef ZORV_DECLARE_DYNANY_MARSHALLER

// The any operators. A value goes in as a copy; inserting through a pointer deletes the value afterwards.
// Extraction into a const pointer lends the value the any keeps. A NameValuePairSeq goes in under the bare sequence
// TypeCode, without the alias.
#define ZORV_DECLARE_DYNANY_ANY(name, type)                       \
  void operator<<=(CORBA::Any& any, const type& value);           \
  void operator<<=(CORBA::Any& any, type* value);                 \
  CORBA::Boolean operator>>=(const CORBA::Any& any, type& value); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const type*& value);
ZORV_DYNANY_MARSHALLED(ZORV_DECLARE_DYNANY_ANY)
#undef ZORV_DECLARE_DYNANY_ANY

// The exceptions' any form, defined with their marshallers.
#define ZORV_DYNANY_EXCEPTIONS(X)     \
  X(DynamicAny::DynAny::InvalidValue) \
  X(DynamicAny::DynAny::TypeMismatch) \
  X(DynamicAny::DynAnyFactory::InconsistentTypeCode)

namespace ZORV {
#define ZORV_DECLARE_DYNANY_EXCEPTION_ANY(type) \
  template <>                                   \
  void AnyUserException<type>::_encode_any(CORBA::Any& any) const;
ZORV_DYNANY_EXCEPTIONS(ZORV_DECLARE_DYNANY_EXCEPTION_ANY)
#undef ZORV_DECLARE_DYNANY_EXCEPTION_ANY
}  // namespace ZORV
