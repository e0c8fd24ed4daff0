// Struct definitions: members as reserved names, and the TypeCode, recursion included.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

int& builds_in_progress() {
  static int count = 0;
  return count;
}

StructDef_impl::StructDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                               const char* version)
    : IRObject_impl(CORBA::dk_Struct),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version),
      Container_impl(container, repository) {}

CORBA::StructMemberSeq* StructDef_impl::members() {
  IfrLock lock;
  CORBA::StructMemberSeq_var result = new CORBA::StructMemberSeq(_members);
  for (CORBA::ULong i = 0; i < result->length(); i++) result[i].type = type_of(result[i].type_def.in());
  return result._retn();
}

void StructDef_impl::members(const CORBA::StructMemberSeq& value) {
  IfrLock lock;
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    if (!*value[i].name.in()) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
    if (same_name(value[i].name.in(), _name)) zorv_throw(CORBA::BAD_PARAM(0x4F4D0000 + 3, CORBA::COMPLETED_NO));
    if (CORBA::is_nil(value[i].type_def)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
    check_containment(this, value[i].type_def.in(), true, false);
  }
  for (CORBA::ULong i = 0; i < _members.length(); i++) unregister_name(_members[i].name.in());
  CORBA::ULong registered = 0;
  try {
    for (; registered < value.length(); registered++) register_name(value[registered].name.in(), nullptr);
  } catch (const CORBA::BAD_PARAM&) {
    while (registered > 0) unregister_name(value[--registered].name.in());
    for (CORBA::ULong i = 0; i < _members.length(); i++) register_name(_members[i].name.in(), nullptr);
    throw;
  }
  _members = value;
  note_write();
}

CORBA::TypeCode_ptr StructDef_impl::type() {
  IfrLock lock;
  if (_visiting) {
    // Reached again from inside its own build: the placeholder names this struct by its id.
    if (_id.empty()) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
    return CORBA::TypeCode::create_recursive_tc(_id.c_str());
  }
  const bool outermost = builds_in_progress() == 0;
  if (outermost && _type.in() && _type_generation == write_generation()) return CORBA::TypeCode::_duplicate(_type.in());

  struct Visit {
    StructDef_impl& s;
    explicit Visit(StructDef_impl& self) : s(self) {
      s._visiting = true;
      builds_in_progress()++;
    }
    ~Visit() {
      s._visiting = false;
      builds_in_progress()--;
    }
  };
  CORBA::StructMemberSeq members = _members;
  {
    Visit visit(*this);
    for (CORBA::ULong i = 0; i < members.length(); i++) members[i].type = type_of(members[i].type_def.in());
  }
  std::vector<ZORV::TypeCodeMember> fields;
  for (CORBA::ULong i = 0; i < members.length(); i++) fields.push_back({members[i].name.in(), members[i].type.in()});
  CORBA::TypeCode_var made = CORBA::TypeCode::create_struct_tc(_id.c_str(), _name.c_str(), fields);
  if (outermost) {
    _type = CORBA::TypeCode::_duplicate(made.in());
    _type_generation = write_generation();
  }
  return made._retn();
}

void StructDef_impl::deactivate() {
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

}  // namespace ZORV::IFR
