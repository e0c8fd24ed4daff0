/*
 * Fills the global TypeCode pointers for the basic kinds, a few standard CORBA types and the
 * system exceptions. They start null and are set by build_constants, which the constructor of
 * TypeCodeConstantsInit runs once per process. _tc_TypeCodeSeq takes no part in this: it carries
 * its text form and is parsed on first use.
 */
#include "types/typecode_access.h"

#include <zorv/base/assert.h>

namespace CORBA {

// A null pointer is a constant initialiser, so it is in place before any constructor of a static
// object runs. Constants built early by another unit are therefore not reset when this unit is
// initialised.
#define ZORV_DEFINE_TYPECODE_CONSTANT(name) TypeCode_ptr _tc_##name = nullptr;
ZORV_BASIC_TYPECODES(ZORV_DEFINE_TYPECODE_CONSTANT)
ZORV_SYSTEM_EXCEPTIONS(ZORV_DEFINE_TYPECODE_CONSTANT)
#undef ZORV_DEFINE_TYPECODE_CONSTANT

TypeCodeConst _tc_TypeCodeSeq{
    "010000001500000050000000010000002200000049444c3a6f6d672e6f72672f434f5242412f54797065436f64655365713a312e30000000"
    "0c00000054797065436f646553657100130000000c000000010000000c00000000000000"};

}  // namespace CORBA

namespace ZORV {

namespace {

CORBA::TypeCode_ptr constant(CORBA::TypeCode_ptr tc) { return tc->mk_constant(); }

CORBA::TypeCode_ptr basic(CORBA::TCKind kind) { return constant(CORBA::TypeCode::create_basic_tc(kind)); }

// The order counts: a composite type takes the current value of the pointers it names, so
// _tc_string must be set before _tc_Context, and _tc_ulong before the exceptions. Moved up, such a
// line would pass null.
void build_constants() {
  using CORBA::TypeCode;
  CORBA::_tc_null = basic(CORBA::tk_null);
  CORBA::_tc_void = basic(CORBA::tk_void);
  CORBA::_tc_short = basic(CORBA::tk_short);
  CORBA::_tc_long = basic(CORBA::tk_long);
  CORBA::_tc_longlong = basic(CORBA::tk_longlong);
  CORBA::_tc_ushort = basic(CORBA::tk_ushort);
  CORBA::_tc_ulong = basic(CORBA::tk_ulong);
  CORBA::_tc_ulonglong = basic(CORBA::tk_ulonglong);
  CORBA::_tc_float = basic(CORBA::tk_float);
  CORBA::_tc_double = basic(CORBA::tk_double);
  CORBA::_tc_longdouble = basic(CORBA::tk_longdouble);
  CORBA::_tc_boolean = basic(CORBA::tk_boolean);
  CORBA::_tc_char = basic(CORBA::tk_char);
  CORBA::_tc_wchar = basic(CORBA::tk_wchar);
  CORBA::_tc_octet = basic(CORBA::tk_octet);
  CORBA::_tc_any = basic(CORBA::tk_any);
  CORBA::_tc_TypeCode = basic(CORBA::tk_TypeCode);
  CORBA::_tc_Principal = basic(CORBA::tk_Principal);
  CORBA::_tc_Object = constant(TypeCode::create_interface_tc("IDL:omg.org/CORBA/Object:1.0", "Object"));
  CORBA::_tc_ValueBase = constant(
      TypeCode::create_value_tc("IDL:omg.org/CORBA/ValueBase:1.0", "ValueBase", CORBA::VM_NONE, nullptr, {}));
  // A bound of 0 means unbounded, here and for the wide string and the sequence below.
  CORBA::_tc_string = constant(TypeCode::create_string_tc(0));
  CORBA::_tc_wstring = constant(TypeCode::create_wstring_tc(0));
  CORBA::_tc_Context = constant(TypeCode::create_sequence_tc(0, CORBA::_tc_string));
  CORBA::_tc_AbstractBase =
      constant(TypeCode::create_abstract_interface_tc("IDL:omg.org/CORBA/AbstractBase:1.0", "AbstractBase"));
  CORBA::_tc_NamedValue = constant(TypeCode::create_struct_tc("IDL:omg.org/CORBA/NamedValue:1.0", "NamedValue",
                                                              {{"name", CORBA::_tc_string},
                                                               {"argument", CORBA::_tc_any},
                                                               {"len", CORBA::_tc_long},
                                                               {"arg_modes", CORBA::_tc_ulong}}));

  // Has no global constant of its own; the lambda captures the pointer, and the system exceptions
  // share it.
  CORBA::TypeCode_ptr completion = constant(TypeCode::create_enum_tc(
      "IDL:omg.org/CORBA/CompletionStatus:1.0", "CompletionStatus", {"COMPLETED_YES", "COMPLETED_NO", "COMPLETED_MAYBE"}));
  auto system_exception = [completion](const char* name) {
    // For the name BAD_PARAM this gives "IDL:omg.org/CORBA/BAD_PARAM:1.0".
    std::string id = std::string("IDL:omg.org/CORBA/") + name + ":1.0";
    return constant(
        TypeCode::create_exception_tc(id.c_str(), name, {{"minor", CORBA::_tc_ulong}, {"completed", completion}}));
  };
#define ZORV_BUILD_SYSTEM_EXCEPTION(name) CORBA::_tc_##name = system_exception(#name);
  ZORV_SYSTEM_EXCEPTIONS(ZORV_BUILD_SYSTEM_EXCEPTION)
#undef ZORV_BUILD_SYSTEM_EXCEPTION
}

}  // namespace

// Should build_constants throw, the static stays uninitialised and the next constructor starts the
// build again. Nothing in the build may construct a TypeCodeConstantsInit, as that would re-enter
// the initialisation.
TypeCodeConstantsInit::TypeCodeConstantsInit() {
  // The first unit to get here builds them; the others wait for it.
  static const bool built = (build_constants(), true);
  (void)built;
}

}  // namespace ZORV
