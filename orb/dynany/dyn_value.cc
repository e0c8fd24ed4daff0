// Values and value boxes: a value DynAny holds one component per member, the bases' first, each made on first use;
// a box holds one component, the boxed value. Both may stand for the null value, and keep their components then.
#include <zorv/mapping/string.h>
#include <zorv/throw.h>

#include <cstring>
#include <memory>

#include "dynany/dyn_any.h"

namespace ZORV {

CORBA::Boolean DynValueCommon_impl::is_null() {
  live();
  return null_value_;
}

// Only the flag and the position change. The components stay, so set_to_value() brings back the
// values held before.
void DynValueCommon_impl::set_to_null() {
  live();
  null_value_ = true;
  position_ = -1;
}

void DynValueCommon_impl::set_to_value() {
  live();
  null_value_ = false;
  // Goes to the first member, or to -1 for a value type without any.
  position_ = components_.empty() ? -1 : 0;
}

void DynValue_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_value) raise_inconsistent_typecode();
}

DynValue_impl::DynValue_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  // The entries start out nil and update_element() fills them on first use. Making them all here
  // would never end for a value type that has a member of its own type.
  components_.resize(unaliased()->member_count_inherited());
  position_ = -1;
}

// A value that refers to one met earlier in the same encoding has no components of its own here: it is refused.
DynValue_impl::DynValue_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  CORBA::TypeCode_ptr u = unaliased();
  const CORBA::ULong count = u->member_count_inherited();
  CORBA::Long id = 0;
  CORBA::Boolean is_ref = FALSE;
  // A reference with id 0 is the null value; one with any other id points to an earlier value.
  // Only the null is accepted.
  if (!value.value_get_begin(id, is_ref) || (is_ref && id != 0)) raise_inconsistent_typecode();
  if (is_ref) {
    // A null still gets one nil entry per member, so that components_ always has the full count
    // and members can be set later.
    components_.resize(count);
    position_ = -1;
    return;
  }
  null_value_ = false;
  // The inherited count and types cover the bases' members too, so the index i is the same here as
  // in the methods that name or set members.
  for (CORBA::ULong i = 0; i < count; ++i) {
    CORBA::Any member;
    if (!get_member(value, member, TypeCodeVar(u->member_type_inherited(i)))) raise_inconsistent_typecode();
    components_.push_back(make_from(member));
  }
  // The id and flag from value_get_begin() are handed back here, so they must not be changed in
  // between.
  if (!value.value_get_end(id, is_ref)) raise_inconsistent_typecode();
  position_ = components_.empty() ? -1 : 0;
}

// Adds a comparison member by member to the base check, because load() reads the value with this
// type's member types. A type with three members against one with two is refused before the loop,
// so both can be indexed up to count.
void DynValue_impl::check_type(const CORBA::Any& value) {
  DynAny_impl::check_type(value);
  TypeCodeVar tc = value.type();
  CORBA::TypeCode_ptr mine = unaliased();
  // Nothing here takes a reference of its own to this TypeCode, so tc has to stay in scope while
  // it is used.
  CORBA::TypeCode_ptr theirs = tc->unalias();
  const CORBA::ULong count = mine->member_count_inherited();
  if (theirs->member_count_inherited() != count) raise_type_mismatch();
  for (CORBA::ULong i = 0; i < count; ++i) {
    if (!TypeCodeVar(mine->member_type_inherited(i))->equivalent(TypeCodeVar(theirs->member_type_inherited(i)))) {
      raise_type_mismatch();
    }
  }
}

// Makes the member at index if its entry is still nil. An index out of range is ignored, and a
// member already made keeps its value. Code that uses an entry calls this first, as a nil entry
// cannot be used.
void DynValue_impl::update_element(CORBA::Long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= components_.size()) return;
  DynAnyVar& entry = components_[static_cast<std::size_t>(index)];
  if (CORBA::is_nil(entry.in())) {
    entry = make_default(TypeCodeVar(unaliased()->member_type_inherited(static_cast<CORBA::ULong>(index))));
  }
}

void DynValue_impl::load(const CORBA::Any& value) {
  CORBA::TypeCode_ptr u = unaliased();
  CORBA::Long id = 0;
  CORBA::Boolean is_ref = FALSE;
  if (!value.value_get_begin(id, is_ref) || (is_ref && id != 0)) raise_invalid_value();
  if (is_ref) {
    // Loading a null sets only the flag. The components keep their values, as after set_to_null().
    null_value_ = true;
    return;
  }
  for (CORBA::ULong i = 0; i < components_.size(); ++i) {
    CORBA::Any member;
    if (!get_member(value, member, TypeCodeVar(u->member_type_inherited(i)))) raise_invalid_value();
    // The entry may still be nil, for instance if the value has been null until now, and impl()
    // needs a component to load into.
    update_element(static_cast<CORBA::Long>(i));
    impl(components_[i])->load(member);
  }
  if (!value.value_get_end(id, is_ref)) raise_invalid_value();
  // The null mark goes only after the whole value was read, so a failed load into a null value
  // leaves it null.
  null_value_ = false;
}

CORBA::Any* DynValue_impl::make_any() {
  auto any = std::make_unique<CORBA::Any>();
  any->set_type(type_code_);
  // Reference 0 is how a null is written, and the constructor and load() read it back as one. No
  // members follow.
  if (null_value_) return finish(any, any->value_put_ref(0));
  CORBA::Long id = 0;
  bool ok = any->value_put_begin(id);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // A member nobody has used yet goes out with its default value, as the encoding needs all of
    // them.
    update_element(static_cast<CORBA::Long>(i));
    ok = ok && put_component(*any, components_[i]);
  }
  ok = ok && any->value_put_end(id);
  return finish(any, ok);
}

// A null value keeps its components but has no current member, so both the flag and the position
// are checked. This also keeps -1 from being cast to an index.
void DynValue_impl::check_current() {
  if (null_value_ || position_ < 0) raise_type_mismatch();
}

DynamicAny::FieldName DynValue_impl::current_member_name() {
  live();
  check_current();
  return CORBA::string_dup(unaliased()->member_name_inherited(static_cast<CORBA::ULong>(position_)));
}

CORBA::TCKind DynValue_impl::current_member_kind() {
  live();
  check_current();
  TypeCodeVar member = unaliased()->member_type_inherited(static_cast<CORBA::ULong>(position_));
  return member->kind();
}

DynamicAny::NameValuePairSeq* DynValue_impl::get_members() {
  live();
  if (null_value_) raise_invalid_value();
  // The holder frees the list if making a member or taking its value raises; _retn() then gives it
  // to the caller.
  DynamicAny::NameValuePairSeq_var members = new DynamicAny::NameValuePairSeq;
  members->length(static_cast<CORBA::ULong>(components_.size()));
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    update_element(static_cast<CORBA::Long>(i));
    members[i].id = CORBA::string_dup(unaliased()->member_name_inherited(i));
    CORBA::Any_var value = components_[i]->to_any();
    members[i].value = value.in();
  }
  return members._retn();
}

// A wrong count is TypeMismatch here, while DynStruct_impl raises InvalidValue for it.
void DynValue_impl::check_length(CORBA::ULong length) {
  if (length != components_.size()) raise_type_mismatch();
}

namespace {

// An empty id names any member.
void check_name(const char* id, const char* member) {
  if (id && *id && std::strcmp(id, member) != 0) raise_type_mismatch();
}

}  // namespace

void DynValue_impl::set_members(const DynamicAny::NameValuePairSeq& value) {
  live();
  check_length(value.length());
  for (CORBA::ULong i = 0; i < value.length(); ++i) {
    check_name(value[i].id.in(), unaliased()->member_name_inherited(i));
    update_element(static_cast<CORBA::Long>(i));
    components_[i]->from_any(value[i].value);
  }
  position_ = components_.empty() ? -1 : 0;
  // Setting the members also turns a null into a value, but only once every one was accepted; a
  // raise in the loop leaves it null.
  null_value_ = false;
}

DynamicAny::NameDynAnyPairSeq* DynValue_impl::get_members_as_dyn_any() {
  live();
  if (null_value_) raise_invalid_value();
  DynamicAny::NameDynAnyPairSeq_var members = new DynamicAny::NameDynAnyPairSeq;
  members->length(static_cast<CORBA::ULong>(components_.size()));
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    update_element(static_cast<CORBA::Long>(i));
    members[i].id = CORBA::string_dup(unaliased()->member_name_inherited(i));
    // The caller gets copies, so changing them does not change this value.
    members[i].value = components_[i]->copy();
  }
  return members._retn();
}

void DynValue_impl::set_members_as_dyn_any(const DynamicAny::NameDynAnyPairSeq& value) {
  live();
  check_length(value.length());
  for (CORBA::ULong i = 0; i < value.length(); ++i) {
    check_name(value[i].id.in(), unaliased()->member_name_inherited(i));
    update_element(static_cast<CORBA::Long>(i));
    components_[i]->assign(value[i].value.in());
  }
  position_ = components_.empty() ? -1 : 0;
  null_value_ = false;
}

void DynValueBox_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_value_box) raise_inconsistent_typecode();
}

DynValueBox_impl::DynValueBox_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  // The boxed component is made at once, even though the position shows none. The other methods
  // rely on components_[0] being there, whether the box is null or not.
  components_.push_back(make_default(TypeCodeVar(unaliased()->content_type())));
  position_ = -1;
}

DynValueBox_impl::DynValueBox_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  TypeCodeVar content = unaliased()->content_type();
  CORBA::Long id = 0;
  CORBA::Boolean is_ref = FALSE;
  if (!value.valuebox_get_begin(id, is_ref) || (is_ref && id != 0)) raise_inconsistent_typecode();
  if (is_ref) {
    // A null box holds no data to build from, so the component gets the default of the content
    // type and keeps its place at index 0.
    components_.push_back(make_default(content));
    position_ = -1;
    return;
  }
  CORBA::Any boxed;
  if (!get_member(value, boxed, content)) raise_inconsistent_typecode();
  components_.push_back(make_from(boxed));
  if (!value.valuebox_get_end(id, is_ref)) raise_inconsistent_typecode();
  null_value_ = false;
  position_ = 0;
}

// A null changes only the flag and leaves the boxed component as it was. Otherwise the content is
// loaded in place, and the null mark goes once the end has been read.
void DynValueBox_impl::load(const CORBA::Any& value) {
  TypeCodeVar content = unaliased()->content_type();
  CORBA::Long id = 0;
  CORBA::Boolean is_ref = FALSE;
  if (!value.valuebox_get_begin(id, is_ref) || (is_ref && id != 0)) raise_invalid_value();
  if (is_ref) {
    null_value_ = true;
    return;
  }
  CORBA::Any boxed;
  if (!get_member(value, boxed, content)) raise_invalid_value();
  impl(components_[0])->load(boxed);
  if (!value.valuebox_get_end(id, is_ref)) raise_invalid_value();
  null_value_ = false;
}

CORBA::Any* DynValueBox_impl::make_any() {
  auto any = std::make_unique<CORBA::Any>();
  any->set_type(type_code_);
  if (null_value_) return finish(any, any->valuebox_put_ref(0));
  CORBA::Long id = 0;
  // The calls run from left to right and stop at the first failure, so the end is put only after
  // the content went in.
  const bool ok = any->valuebox_put_begin(id) && put_component(*any, components_[0]) && any->valuebox_put_end(id);
  return finish(any, ok);
}

CORBA::Any* DynValueBox_impl::get_boxed_value() {
  live();
  // A null box still has a component, so without this check its leftover or default content would
  // pass for a value.
  if (null_value_) raise_invalid_value();
  return components_[0]->to_any();
}

void DynValueBox_impl::set_boxed_value(const CORBA::Any& boxed) {
  live();
  components_[0]->from_any(boxed);
  // Reached only if from_any() took the value, so a refused one leaves a null box null. The same
  // order holds in set_boxed_value_as_dyn_any().
  null_value_ = false;
  position_ = 0;
}

DynamicAny::DynAny_ptr DynValueBox_impl::get_boxed_value_as_dyn_any() {
  live();
  if (null_value_) raise_invalid_value();
  // Returns a copy, so the box can be changed only through its own methods or its current
  // component.
  return components_[0]->copy();
}

void DynValueBox_impl::set_boxed_value_as_dyn_any(DynamicAny::DynAny_ptr boxed) {
  live();
  components_[0]->assign(boxed);
  null_value_ = false;
  position_ = 0;
}

}  // namespace ZORV
