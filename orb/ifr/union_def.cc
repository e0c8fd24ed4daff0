// Union definitions: the checks of their members and labels, and their TypeCode.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <string>
#include <vector>

#include "core/orb_impl.h"
#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

// Both helpers raise with COMPLETED_NO, which holds because their callers check first and store
// only after every check has passed.
[[noreturn]] void intf_repos(CORBA::ULong minor) { zorv_throw(CORBA::INTF_REPOS(minor, CORBA::COMPLETED_NO)); }
[[noreturn]] void bad_param(CORBA::ULong minor) { zorv_throw(CORBA::BAD_PARAM(minor, CORBA::COMPLETED_NO)); }

// The member names in the order of their first occurrence; one name may serve several labels.
std::vector<std::string> distinct_names(const CORBA::UnionMemberSeq& seq) {
  // The search is linear and compares exactly, so first occurrences keep their order: labels whose
  // members are named a, b, a give the two names a, b.
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < seq.length(); i++) {
    const std::string name = seq[i].name.in();
    bool seen = false;
    for (const std::string& n : names) seen = seen || n == name;
    if (!seen) names.push_back(name);
  }
  return names;
}

// Expects a kind with its aliases already stripped, as type() passes it. A tk_alias would fall to
// the default branch and be refused, even for a typedef of long.
bool can_discriminate(CORBA::TCKind kind) {
  switch (kind) {
    case CORBA::tk_short:
    case CORBA::tk_long:
    case CORBA::tk_ushort:
    case CORBA::tk_ulong:
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_char:
    case CORBA::tk_wchar:
    case CORBA::tk_boolean:
    case CORBA::tk_octet:
    case CORBA::tk_enum:
      return true;
    default:
      return false;
  }
}

}  // namespace

UnionDef_impl::UnionDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                             const char* version)
    : IRObject_impl(CORBA::dk_Union),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version),
      Container_impl(container, repository) {}

// The TypeCode is worked out from the stored definition on each call, not kept beside it, so the
// two cannot drift apart.
CORBA::TypeCode_ptr UnionDef_impl::discriminator_type() {
  IfrLock lock;
  return type_of(_discriminator.in());
}

CORBA::IDLType_ptr UnionDef_impl::discriminator_type_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_discriminator.in());
}

// Stores the reference without looking at its kind or at the existing labels; type() judges both
// when it builds the TypeCode. The duplicate gives the union a reference of its own, apart from
// the caller's.
void UnionDef_impl::discriminator_type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  _discriminator = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::UnionMemberSeq* UnionDef_impl::members() {
  IfrLock lock;
  // Tested before type() is called, so that a union still without a discriminator is reported as a
  // wrong order of calls.
  if (CORBA::is_nil(_discriminator)) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
  // The labels are checked against the discriminator only when the TypeCode is built: a member list that the
  // discriminator cannot take is refused here as it is there.
  CORBA::TypeCode_var checked = type();
  // The current TypeCodes are written into this copy and _members stays as it was set. The _var
  // frees the copy if resolving a type throws; _retn then passes ownership to the caller.
  CORBA::UnionMemberSeq_var result = new CORBA::UnionMemberSeq(_members);
  for (CORBA::ULong i = 0; i < result->length(); i++) result[i].type = type_of(result[i].type_def.in());
  return result._retn();
}

// Refuses a default label that could never be chosen because the other labels already use up the
// discriminator's values. A label whose Any holds an octet marks the default case.
void UnionDef_impl::check_default_case(const CORBA::UnionMemberSeq& seq) {
  bool has_default = false;
  for (CORBA::ULong i = 0; i < seq.length() && !has_default; i++)
    has_default = CORBA::TypeCode_var(seq[i].label.type())->kind() == CORBA::tk_octet;
  if (!has_default) return;
  CORBA::TypeCode_var discriminator = type_of(_discriminator.in());
  CORBA::ULong values = 0;
  switch (discriminator->kind()) {
    case CORBA::tk_boolean:
      values = 2;
      break;
    case CORBA::tk_char:
      values = 256;
      break;
    case CORBA::tk_enum:
      values = discriminator->member_count();
      break;
    // The remaining kinds are not counted, so a default label is accepted for them here.
    default:
      return;
  }
  // One entry is the default, so the rest are ordinary labels. For a boolean, TRUE, FALSE and
  // default give 3 - 1 == 2 and are refused; TRUE and default give 1 and pass. The subtraction
  // cannot wrap, since finding a default needs at least one entry.
  if (seq.length() - 1 == values) intf_repos(108);
}

void UnionDef_impl::members(const CORBA::UnionMemberSeq& value) {
  IfrLock lock;
  if (value.length() > 0) check_default_case(value);
  // The whole list is checked before anything is stored, so a refused list leaves the old members
  // in place.
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    if (!*value[i].name.in() || CORBA::is_nil(value[i].type_def)) bad_param(0);
    if (same_name(value[i].name.in(), _name)) bad_param(0x4F4D0000 + 3);
    // Starting at i + 1 compares each pair once. Equal names are allowed when the types are
    // equivalent, since a member with two case labels arrives as two entries of one name; equal
    // labels are refused whatever the names.
    for (CORBA::ULong j = i + 1; j < value.length(); j++) {
      if (same_name(value[i].name.in(), value[j].name.in())) {
        // The outer loop has not reached entry j yet, so its definition must be tested for nil
        // before type() is called through it.
        if (CORBA::is_nil(value[j].type_def)) bad_param(0);
        CORBA::TypeCode_var a = value[i].type_def->type();
        CORBA::TypeCode_var b = value[j].type_def->type();
        if (!a->equivalent(b.in())) intf_repos(107);
      }
      if (value[i].label == value[j].label) intf_repos(102);
    }
    check_containment(this, value[i].type_def.in(), true, false);
  }
  // Both lists are reduced to distinct names, so a member with several labels counts once. The old
  // names must be read before _members is overwritten, and replace_reserved runs before the store
  // so that an exception from it leaves the members unchanged.
  const std::vector<std::string> old_names = distinct_names(_members);
  const std::vector<std::string> new_names = distinct_names(value);
  replace_reserved(old_names, new_names);
  _members = value;
  note_write();
}

CORBA::TypeCode_ptr UnionDef_impl::type() {
  IfrLock lock;
  return cached_type(_id, [this] {
    // Inside the build, so that a union that discriminates by itself meets its own placeholder, not itself again.
    CORBA::TypeCode_var discriminator = type_of(_discriminator.in());
    if (!can_discriminate(discriminator->unalias()->kind())) bad_param(0);
    // Works on a copy, because the loop rewrites member types and labels to fit the present
    // discriminator. The stored labels stay as the client gave them and can be fitted again after
    // the discriminator changes.
    CORBA::UnionMemberSeq members = _members;
    for (CORBA::ULong i = 0; i < members.length(); i++) {
      members[i].type = type_of(members[i].type_def.in());
      retype_value(members[i].label, discriminator.in());
    }
    CORBA::ORB_var orb = ZORV::ProcessOrb::get();
    // The TypeCode is created through the process's ORB, so without one the build ends here and
    // not in a call through a nil reference.
    if (CORBA::is_nil(orb)) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
    return orb->create_union_tc(_id.c_str(), _name.c_str(), discriminator.in(), members);
  });
}

// Both the contained and the container side have their own deactivation, and the union must run
// the two of them.
void UnionDef_impl::deactivate() {
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

}  // namespace ZORV::IFR
