// Struct definitions: members as reserved names, and the TypeCode, recursion included.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <string>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

// Keeps a struct's members and derives its TypeCode from their definitions. Setting members checks
// them, swaps the reserved names, stores the list and then calls note_write(), which makes cached
// TypeCodes stale. type() builds through cached_type(), which answers with a recursive placeholder
// when the struct is reached again during its own build.
StructDef_impl::StructDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                               const char* version)
    : IRObject_impl(CORBA::dk_Struct),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version),
      Container_impl(container, repository) {}

CORBA::StructMemberSeq* StructDef_impl::members() {
  IfrLock lock;
  CORBA::StructMemberSeq_var result = new CORBA::StructMemberSeq(_members);
  // Types are refreshed only in the returned copy; _members stays as it was set.
  for (CORBA::ULong i = 0; i < result->length(); i++) result[i].type = type_of(result[i].type_def.in());
  return result._retn();
}

void StructDef_impl::members(const CORBA::StructMemberSeq& value) {
  IfrLock lock;
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    if (!*value[i].name.in()) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
    if (same_name(value[i].name.in(), _name)) zorv_throw(CORBA::BAD_PARAM(0x4F4D0000 + 3, CORBA::COMPLETED_NO));
    if (CORBA::is_nil(value[i].type_def)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
    // Follows members but not sequence elements: a struct may hold a sequence of itself, but
    // holding itself directly raises INTF_REPOS 105.
    check_containment(this, value[i].type_def.in(), true, false);
  }
  // Needs the old names, so it runs before _members is overwritten.
  replace_reserved(member_names(_members), member_names(value));
  _members = value;
  note_write();
}

CORBA::TypeCode_ptr StructDef_impl::type() {
  IfrLock lock;
  return cached_type(_id, [this] {
    // Owns the TypeCodes that fields points to, so it must outlive the create_struct_tc call.
    std::vector<CORBA::TypeCode_var> types;
    std::vector<ZORV::TypeCodeMember> fields;
    for (CORBA::ULong i = 0; i < _members.length(); i++) {
      types.emplace_back(type_of(_members[i].type_def.in()));
      fields.push_back({_members[i].name.in(), types.back().in()});
    }
    return CORBA::TypeCode::create_struct_tc(_id.c_str(), _name.c_str(), fields);
  });
}

void StructDef_impl::deactivate() {
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

}  // namespace ZORV::IFR
