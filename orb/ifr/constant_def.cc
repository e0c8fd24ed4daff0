// Constant definitions: a type and a value of that type.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

// IRObject_impl is a virtual base, so the kind given here holds and the dk_none passed by
// Contained_impl is ignored.
ConstantDef_impl::ConstantDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                   const char* name, const char* version)
    : IRObject_impl(CORBA::dk_Constant), Contained_impl(container, repository, id, name, version) {}

CORBA::TypeCode_ptr ConstantDef_impl::type() {
  IfrLock lock;
  return type_of(_type_def.in());
}

CORBA::IDLType_ptr ConstantDef_impl::type_def() {
  IfrLock lock;
  if (CORBA::is_nil(_type_def)) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
  return CORBA::IDLType::_duplicate(_type_def.in());
}

void ConstantDef_impl::type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  _type_def = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::Any* ConstantDef_impl::value() {
  IfrLock lock;
  return new CORBA::Any(current_value());
}

// Works on a copy: when a type definition is set, the copy is given its present TypeCode, so a
// type changed after the value was stored shows in what callers get, while _value stays as it was
// set.
CORBA::Any ConstantDef_impl::current_value() const {
  CORBA::Any value(_value);
  if (!CORBA::is_nil(_type_def)) retype_value(value, CORBA::TypeCode_var(type_of(_type_def.in())).in());
  return value;
}

void ConstantDef_impl::value(const CORBA::Any& value) {
  IfrLock lock;
  CORBA::TypeCode_var expected = type_of(_type_def.in());
  CORBA::TypeCode_var given = value.type();
  // Equivalent types pass, so a value of type long fits a constant declared through an alias of
  // long. The type has to be set before the value, as create_constant does.
  if (!expected->equivalent(given.in())) zorv_throw(CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO));
  _value = value;
}

CORBA::Contained::Description* ConstantDef_impl::describe() {
  IfrLock lock;
  CORBA::ConstantDescription constant;
  constant.name = CORBA::string_dup(_name.c_str());
  constant.id = CORBA::string_dup(_id.c_str());
  constant.defined_in = CORBA::string_dup(container_id().c_str());
  constant.version = CORBA::string_dup(_version.c_str());
  // Type and value are read under one lock, so they agree with each other in the description.
  constant.type = type_of(_type_def.in());
  constant.value = current_value();
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_Constant;
  description->value <<= constant;
  return description;
}

}  // namespace ZORV::IFR
