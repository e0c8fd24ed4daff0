// Exception definitions: members as reserved names of the exception's scope, and the TypeCode built from them.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <string>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

// The same container serves twice: as the place where the exception is defined and as the scope
// that encloses its own.
ExceptionDef_impl::ExceptionDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                     const char* name, const char* version)
    : IRObject_impl(CORBA::dk_Exception),
      Contained_impl(container, repository, id, name, version),
      Container_impl(container, repository) {}

CORBA::TypeCode_ptr ExceptionDef_impl::type() {
  IfrLock lock;
  // This vector owns the TypeCodes, while fields holds borrowed pointers to them and to the member
  // names. It has to live until create_exception_tc has returned.
  std::vector<CORBA::TypeCode_var> types;
  std::vector<ZORV::TypeCodeMember> fields;
  for (CORBA::ULong i = 0; i < _members.length(); i++) {
    // A member with a nil definition makes type_of raise BAD_INV_ORDER, and no TypeCode is built.
    types.emplace_back(type_of(_members[i].type_def.in()));
    fields.push_back({_members[i].name.in(), types.back().in()});
  }
  return CORBA::TypeCode::create_exception_tc(_id.c_str(), _name.c_str(), fields);
}

CORBA::StructMemberSeq* ExceptionDef_impl::members() {
  IfrLock lock;
  CORBA::StructMemberSeq_var result = new CORBA::StructMemberSeq(_members);
  // The types are asked of the definitions again, as the stored ones date from when the members
  // were set. Only the copy is updated; if type_of raises, the _var frees it.
  for (CORBA::ULong i = 0; i < result->length(); i++) result[i].type = type_of(result[i].type_def.in());
  return result._retn();
}

void ExceptionDef_impl::members(const CORBA::StructMemberSeq& value) {
  IfrLock lock;
  // Every member is checked before the name table is touched, so a refused list changes nothing.
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    if (!*value[i].name.in() || CORBA::is_nil(value[i].type_def)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
    // The comparison ignores ASCII case: an exception Failed cannot have a member named failed.
    if (same_name(value[i].name.in(), _name)) zorv_throw(CORBA::BAD_PARAM(0x4F4D0000 + 3, CORBA::COMPLETED_NO));
  }
  // A clash raises here, before _members is overwritten, which keeps the stored list and the
  // reserved names in step.
  replace_reserved(member_names(_members), member_names(value));
  _members = value;
}

CORBA::Contained::Description* ExceptionDef_impl::describe() {
  IfrLock lock;
  CORBA::ExceptionDescription exception;
  exception.name = CORBA::string_dup(_name.c_str());
  exception.id = CORBA::string_dup(_id.c_str());
  exception.defined_in = CORBA::string_dup(container_id().c_str());
  exception.version = CORBA::string_dup(_version.c_str());
  // type() takes the recursive lock again and may raise, so it runs before the plain new below.
  exception.type = type();
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_Exception;
  description->value <<= exception;
  return description;
}

void ExceptionDef_impl::deactivate() {
  // Both bases override deactivate, so both have to be called: one for the exception as a named
  // definition, the other for its scope.
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

}  // namespace ZORV::IFR
