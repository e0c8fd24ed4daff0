// Enum definitions, whose enumerators are names of the enclosing scope, and native definitions.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <string>
#include <string_view>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

// The names are copied into strings of their own, so the result stays valid when the sequence it
// came from is replaced or destroyed.
std::vector<std::string> names_of(const CORBA::EnumMemberSeq& seq) {
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < seq.length(); i++) names.emplace_back(seq[i].in());
  return names;
}

// Whether two enums list the same enumerators, whatever their ids.
bool same_enumerators(const CORBA::TypeCode& a, const CORBA::TypeCode& b) {
  // With equal counts, each index of a is also in range for b in the loop below.
  if (a.member_count() != b.member_count()) return false;
  for (CORBA::ULong i = 0; i < a.member_count(); i++) {
    // The string_view makes this compare characters, not pointers. Case and order count: {RED,
    // GREEN} differs from {GREEN, RED} and from {red, green}.
    if (std::string_view(a.member_name(i)) != b.member_name(i)) return false;
  }
  return true;
}

}  // namespace

void retype_value(CORBA::Any& value, CORBA::TypeCode_ptr current) {
  CORBA::TypeCode_var type = value.type();
  const CORBA::TypeCode* was = type->unalias();
  const CORBA::TypeCode* now = current->unalias();
  // Both sides are compared with aliases removed, so an alias of an enum is treated as the enum it
  // names.
  if (was->kind() != CORBA::tk_enum || now->kind() != CORBA::tk_enum) {
    if (type->equivalent(current)) value.type(current);
    return;
  }
  CORBA::ULong ordinal = 0;
  // Equal lists give an ordinal the same meaning on both sides: in {RED, GREEN}, GREEN is 1 before
  // and after, so the number alone carries the value over.
  if (!same_enumerators(*was, *now) || !value.enum_get(ordinal)) return;
  // The new value is built aside, and value is replaced only once enum_put has accepted the
  // ordinal.
  CORBA::Any retyped;
  retyped.set_type(current);
  if (retyped.enum_put(ordinal)) value = retyped;
}

// IRObject_impl is a virtual base, so the most derived class initializes it: dk_Enum counts here,
// and the dk_none of IDLType_impl's constructor is ignored.
EnumDef_impl::EnumDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                           const char* version)
    : IRObject_impl(CORBA::dk_Enum),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version) {}

CORBA::EnumMemberSeq* EnumDef_impl::members() {
  IfrLock lock;
  return new CORBA::EnumMemberSeq(_members);
}

void EnumDef_impl::members(const CORBA::EnumMemberSeq& value) {
  IfrLock lock;
  // This goes first because it raises on a clash; _members then still matches the names reserved
  // in the container.
  _container->replace_reserved(names_of(_members), names_of(value));
  _members = value;
}

CORBA::TypeCode_ptr EnumDef_impl::type() {
  IfrLock lock;
  return CORBA::TypeCode::create_enum_tc(_id.c_str(), _name.c_str(), names_of(_members));
}

void EnumDef_impl::withdraw_enumerators() {
  // Only reserved entries are removed, so a definition registered under the same name would keep
  // its entry.
  for (CORBA::ULong i = 0; i < _members.length(); i++) _container->unregister_reserved(_members[i].in());
}

void EnumDef_impl::move_reserved(Container_impl* from, Container_impl* to) {
  const std::vector<std::string> names = names_of(_members);
  size_t registered = 0;
  try {
    // The count goes up only after a name is registered, so the name that clashed, whose entry
    // belongs to something else, is not undone. If the third of three names clashes, registered is
    // 2 and names 1 and 0 are withdrawn.
    for (; registered < names.size(); registered++) to->register_name(names[registered].c_str(), nullptr);
  } catch (const CORBA::BAD_PARAM&) {
    while (registered > 0) to->unregister_reserved(names[--registered].c_str());
    throw;
  }
  // The old scope gives up the names only when the new one holds them all, so a failed move leaves
  // it untouched.
  for (const std::string& name : names) from->unregister_reserved(name.c_str());
}

void EnumDef_impl::deactivate() {
  // The enumerators are entries of the enclosing scope and not of a scope of the enum's own, so
  // the enum has to take them out itself.
  withdraw_enumerators();
  Contained_impl::deactivate();
}

NativeDef_impl::NativeDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                               const char* version)
    : IRObject_impl(CORBA::dk_Native),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version) {}

CORBA::TypeCode_ptr NativeDef_impl::type() {
  IfrLock lock;
  return CORBA::TypeCode::create_native_tc(_id.c_str(), _name.c_str());
}

}  // namespace ZORV::IFR
