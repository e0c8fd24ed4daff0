// Structs and exceptions: one component per member, in declaration order.
#include <zorv/mapping/string.h>
#include <zorv/throw.h>

#include <cstring>
#include <memory>

#include "dynany/dyn_any.h"

namespace ZORV {

// Also sets is_except_, which decides between the struct and the exception calls in the rest of
// the class. It must therefore run before the constructors read or load() and make_any() are used.
void DynStruct_impl::check_kind() {
  const CORBA::TCKind kind = unaliased()->kind();
  if (kind != CORBA::tk_struct && kind != CORBA::tk_except) raise_inconsistent_typecode();
  is_except_ = kind == CORBA::tk_except;
}

DynStruct_impl::DynStruct_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  CORBA::TypeCode_ptr u = unaliased();
  // All members are made at once and in declaration order, so component i is always member i and
  // the list never changes size later.
  for (CORBA::ULong i = 0; i < u->member_count(); ++i) {
    TypeCodeVar member = u->member_type(i);
    components_.push_back(make_default(member));
  }
  // Without members there is nothing to stand on, so the position is -1, as for an exception that
  // carries no data.
  if (components_.empty()) position_ = -1;
}

DynStruct_impl::DynStruct_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  CORBA::TypeCode_ptr u = unaliased();
  CORBA::String_var repoid;
  // An exception's encoding starts with its repository id, which has to be read to reach the
  // members. The id itself is not used.
  if (!(is_except_ ? value.except_get_begin(repoid.out()) : value.struct_get_begin())) raise_inconsistent_typecode();
  for (CORBA::ULong i = 0; i < u->member_count(); ++i) {
    CORBA::Any member;
    if (!get_member(value, member, TypeCodeVar(u->member_type(i)))) raise_inconsistent_typecode();
    components_.push_back(make_from(member));
  }
  if (!(is_except_ ? value.except_get_end() : value.struct_get_end())) raise_inconsistent_typecode();
  if (components_.empty()) position_ = -1;
}

// Loads into the present components rather than making new ones, so references to them stay valid.
// The position is left alone.
void DynStruct_impl::load(const CORBA::Any& value) {
  CORBA::String_var repoid;
  if (!(is_except_ ? value.except_get_begin(repoid.out()) : value.struct_get_begin())) raise_invalid_value();
  CORBA::TypeCode_ptr u = unaliased();
  for (CORBA::ULong i = 0; i < components_.size(); ++i) {
    CORBA::Any member;
    if (!get_member(value, member, TypeCodeVar(u->member_type(i)))) raise_invalid_value();
    impl(components_[i])->load(member);
  }
  if (!(is_except_ ? value.except_get_end() : value.struct_get_end())) raise_invalid_value();
}

CORBA::Any* DynStruct_impl::make_any() {
  auto any = std::make_unique<CORBA::Any>();
  any->set_type(type_code_);
  bool ok = is_except_ ? any->except_put_begin(unaliased()->id()) : any->struct_put_begin();
  for (DynAnyVar& component : components_) {
    // After a failed put, ok keeps the remaining members and the closing call from being tried.
    ok = ok && put_component(*any, component);
  }
  ok = ok && (is_except_ ? any->except_put_end() : any->struct_put_end());
  return finish(any, ok);
}

DynamicAny::FieldName DynStruct_impl::current_member_name() {
  live();
  // The position is negative when the struct has no members or no current one. The check must come
  // before the cast, which would turn -1 into a huge index.
  if (position_ < 0) raise_type_mismatch();
  // The caller owns the returned name, so it gets a copy and not the TypeCode's own string.
  return CORBA::string_dup(unaliased()->member_name(static_cast<CORBA::ULong>(position_)));
}

CORBA::TCKind DynStruct_impl::current_member_kind() {
  live();
  if (position_ < 0) raise_type_mismatch();
  TypeCodeVar member = unaliased()->member_type(static_cast<CORBA::ULong>(position_));
  return member->kind();
}

DynamicAny::NameValuePairSeq* DynStruct_impl::get_members() {
  live();
  auto* members = new DynamicAny::NameValuePairSeq;
  members->length(static_cast<CORBA::ULong>(components_.size()));
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    (*members)[i].id = CORBA::string_dup(unaliased()->member_name(i));
    // to_any() returns an any that the caller owns. The holder frees it after its value went into
    // the pair.
    CORBA::Any_var value = components_[i]->to_any();
    (*members)[i].value = value.in();
  }
  return members;
}

void DynStruct_impl::set_members(const DynamicAny::NameValuePairSeq& value) {
  live();
  if (value.length() != components_.size()) raise_invalid_value();
  for (CORBA::ULong i = 0; i < value.length(); ++i) {
    // The id must match exactly here, so an empty one is refused for a named member;
    // set_members_as_dyn_any() lets it pass. A wrong count is InvalidValue, a wrong name
    // TypeMismatch.
    if (std::strcmp(value[i].id.in(), unaliased()->member_name(i)) != 0) raise_type_mismatch();
    components_[i]->from_any(value[i].value);
  }
  position_ = components_.empty() ? -1 : 0;
}

DynamicAny::NameDynAnyPairSeq* DynStruct_impl::get_members_as_dyn_any() {
  live();
  auto* members = new DynamicAny::NameDynAnyPairSeq;
  members->length(static_cast<CORBA::ULong>(components_.size()));
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    (*members)[i].id = CORBA::string_dup(unaliased()->member_name(i));
    (*members)[i].value = components_[i]->copy();
  }
  return members;
}

void DynStruct_impl::set_members_as_dyn_any(const DynamicAny::NameDynAnyPairSeq& value) {
  live();
  if (value.length() != components_.size()) raise_invalid_value();
  for (CORBA::ULong i = 0; i < value.length(); ++i) {
    const char* id = value[i].id.in();
    // A null or empty id names whichever member is at this place. For members "x" and "y", the ids
    // "" and "y" are accepted, while "y" and "x" raise TypeMismatch at the first pair.
    if (id && *id && std::strcmp(id, unaliased()->member_name(i)) != 0) raise_type_mismatch();
    components_[i]->assign(value[i].value.in());
  }
  // Setting the members puts the position back on the first one, or on -1 if there are none.
  position_ = components_.empty() ? -1 : 0;
}

}  // namespace ZORV
