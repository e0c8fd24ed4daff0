// The definitions of the types that have no name: primitives, strings, wide strings and fixed-point types.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

// The TypeCode of each primitive kind, by kind; pk_null has none.
CORBA::TypeCode_ptr primitive_type(CORBA::PrimitiveKind kind) {
  // The constants are returned without a new reference, so a caller that hands one on has to
  // duplicate it.
  switch (kind) {
    case CORBA::pk_void:
      return CORBA::_tc_void;
    case CORBA::pk_short:
      return CORBA::_tc_short;
    case CORBA::pk_long:
      return CORBA::_tc_long;
    case CORBA::pk_ushort:
      return CORBA::_tc_ushort;
    case CORBA::pk_ulong:
      return CORBA::_tc_ulong;
    case CORBA::pk_float:
      return CORBA::_tc_float;
    case CORBA::pk_double:
      return CORBA::_tc_double;
    case CORBA::pk_boolean:
      return CORBA::_tc_boolean;
    case CORBA::pk_char:
      return CORBA::_tc_char;
    case CORBA::pk_octet:
      return CORBA::_tc_octet;
    case CORBA::pk_any:
      return CORBA::_tc_any;
    case CORBA::pk_TypeCode:
      return CORBA::_tc_TypeCode;
    case CORBA::pk_Principal:
      return CORBA::_tc_Principal;
    case CORBA::pk_string:
      return CORBA::_tc_string;
    case CORBA::pk_objref:
      return CORBA::_tc_Object;
    case CORBA::pk_longlong:
      return CORBA::_tc_longlong;
    case CORBA::pk_ulonglong:
      return CORBA::_tc_ulonglong;
    case CORBA::pk_longdouble:
      return CORBA::_tc_longdouble;
    case CORBA::pk_wchar:
      return CORBA::_tc_wchar;
    case CORBA::pk_wstring:
      return CORBA::_tc_wstring;
    case CORBA::pk_value_base:
      return CORBA::_tc_ValueBase;
    // pk_null ends here, as does a number outside the enumeration; both answer the null TypeCode.
    default:
      return CORBA::_tc_null;
  }
}

// Zero is the value _bound starts with and stands for an unbounded string, so it is a state a
// string is created in and not one the bound setter accepts.
void check_bound(CORBA::ULong bound) {
  if (bound == 0) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
}

}  // namespace

PrimitiveDef_impl::PrimitiveDef_impl(CORBA::PrimitiveKind kind)
    : IRObject_impl(CORBA::dk_Primitive), _primitive(kind) {}

// No lock is taken because _primitive is written only by the constructor.
CORBA::PrimitiveKind PrimitiveDef_impl::kind() { return _primitive; }

// The caller releases what it gets, so the shared constant is duplicated; otherwise each call
// would use up a reference the constant still needs.
CORBA::TypeCode_ptr PrimitiveDef_impl::type() { return CORBA::TypeCode::_duplicate(primitive_type(_primitive)); }

// This replaces IRObject_impl::destroy entirely: nothing is marked destroyed, and the object stays
// active in its adapter.
void PrimitiveDef_impl::destroy() { zorv_throw(CORBA::BAD_INV_ORDER(0x4F4D0000 + 2, CORBA::COMPLETED_NO)); }

template <class Skeleton, CORBA::DefinitionKind Kind, CORBA::TypeCode_ptr (*string_tc)(CORBA::ULong)>
CORBA::ULong BoundedStringDef<Skeleton, Kind, string_tc>::bound() {
  IfrLock lock;
  return _bound;
}

template <class Skeleton, CORBA::DefinitionKind Kind, CORBA::TypeCode_ptr (*string_tc)(CORBA::ULong)>
void BoundedStringDef<Skeleton, Kind, string_tc>::bound(CORBA::ULong value) {
  IfrLock lock;
  // The check comes before the store, so a refused 0 leaves the old bound in place.
  check_bound(value);
  _bound = value;
}

template <class Skeleton, CORBA::DefinitionKind Kind, CORBA::TypeCode_ptr (*string_tc)(CORBA::ULong)>
CORBA::TypeCode_ptr BoundedStringDef<Skeleton, Kind, string_tc>::type() {
  IfrLock lock;
  // string_tc is a template argument, so the same body makes string or wide string TypeCodes. A
  // bound of 8 gives a TypeCode for at most 8 characters.
  return string_tc(_bound);
}

// The member functions are defined in this source file and not in the header, so other source
// files can link to them only because of these two instantiations. Another kind of string would
// need a line of its own here.
template class BoundedStringDef<POA_CORBA::StringDef, CORBA::dk_String, &CORBA::TypeCode::create_string_tc>;
template class BoundedStringDef<POA_CORBA::WstringDef, CORBA::dk_Wstring, &CORBA::TypeCode::create_wstring_tc>;

// Digits and scale both start at 0, from their initializers in the class, until the setters are
// called.
FixedDef_impl::FixedDef_impl() : IRObject_impl(CORBA::dk_Fixed) {}

CORBA::UShort FixedDef_impl::digits() {
  IfrLock lock;
  return _digits;
}

// Digits and scale are stored one at a time. Going from fixed<5,2> to fixed<9,4> by setting digits
// first, a type() call in between answers fixed<9,2>.
void FixedDef_impl::digits(CORBA::UShort value) {
  IfrLock lock;
  _digits = value;
}

CORBA::Short FixedDef_impl::scale() {
  IfrLock lock;
  return _scale;
}

void FixedDef_impl::scale(CORBA::Short value) {
  IfrLock lock;
  _scale = value;
}

CORBA::TypeCode_ptr FixedDef_impl::type() {
  IfrLock lock;
  // The lock is held over both reads, so neither field can change between them.
  return CORBA::TypeCode::create_fixed_tc(_digits, _scale);
}

}  // namespace ZORV::IFR
