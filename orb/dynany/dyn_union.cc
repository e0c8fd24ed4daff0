// Unions: the discriminator is component 0, and the member it selects is component 1, made again from the
// discriminator's present value whenever component 1 is about to be used.
#include <zorv/mapping/string.h>
#include <zorv/throw.h>
#include <zorv/types/static.h>

#include <limits>
#include <memory>

#include "dynany/dyn_any.h"

namespace ZORV {

void DynUnion_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_union) raise_inconsistent_typecode();
}

DynUnion_impl::DynUnion_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  TypeCodeVar discriminator = unaliased()->discriminator_type();
  components_.push_back(make_default(discriminator));
  // Adds the member that the default discriminator selects, if it selects one.
  update_element(1);
}

DynUnion_impl::DynUnion_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  CORBA::TypeCode_ptr u = unaliased();
  CORBA::Any discriminator;
  if (!value.union_get_begin() || !get_member(value, discriminator, TypeCodeVar(u->discriminator_type()))) {
    raise_inconsistent_typecode();
  }
  components_.push_back(make_from(discriminator));
  // A negative index means that the discriminator selects no member. The encoding then ends right
  // after the discriminator, and the union has one component.
  active_member_ = u->member_index(discriminator);
  if (active_member_ >= 0) {
    CORBA::Any member;
    if (!value.union_get_selection(active_member_) ||
        !get_member(value, member, TypeCodeVar(u->member_type(static_cast<CORBA::ULong>(active_member_))))) {
      raise_inconsistent_typecode();
    }
    components_.push_back(make_from(member));
  }
  if (!value.union_get_end()) raise_inconsistent_typecode();
}

// Works the index out from the discriminator's present value on each call and stores nothing, so
// update_element() can compare it with active_member_.
CORBA::Long DynUnion_impl::selection() {
  CORBA::Any_var discriminator = components_[0]->to_any();
  return unaliased()->member_index(discriminator.in());
}

// Brings component 1 in line with the discriminator, which callers can change behind the union's
// back through get_discriminator(). Afterwards there are two components if active_member_ is 0 or
// more, and one if it is -1. Methods that use the member or the count call this first.
void DynUnion_impl::update_element(CORBA::Long index) {
  if (index != 1) return;
  const CORBA::Long selected = selection();
  if (selected == active_member_) return;
  CORBA::TypeCode_ptr u = unaliased();
  // Another label of the same member keeps the member's value.
  const bool same_member = selected >= 0 && active_member_ >= 0 &&
                           *u->member_name(static_cast<CORBA::ULong>(selected)) != '\0' &&
                           std::string_view(u->member_name(static_cast<CORBA::ULong>(selected))) ==
                               u->member_name(static_cast<CORBA::ULong>(active_member_)) &&
                           TypeCodeVar(u->member_type(static_cast<CORBA::ULong>(selected)))
                               ->equivalent(TypeCodeVar(u->member_type(static_cast<CORBA::ULong>(active_member_))));
  if (!same_member) {
    if (components_.size() == 2) {
      drop(components_[1]);
      components_.pop_back();
    }
    // Reset before the new member is made: if make_default() raises, the union is left with the
    // discriminator alone and no active member, which agree, and the next call tries again.
    active_member_ = -1;
    if (selected >= 0) {
      components_.push_back(make_default(TypeCodeVar(u->member_type(static_cast<CORBA::ULong>(selected)))));
    }
  }
  active_member_ = selected;
  // If the position was on a member that is gone, it falls back to the discriminator: 1 with one
  // component left becomes 0. A position of -1 is not touched.
  if (position_ >= static_cast<CORBA::Long>(components_.size()))
    position_ = static_cast<CORBA::Long>(components_.size()) - 1;
}

CORBA::ULong DynUnion_impl::component_count() {
  live();
  update_element(1);
  return static_cast<CORBA::ULong>(components_.size());
}

CORBA::Boolean DynUnion_impl::next() {
  live();
  // The member that the discriminator selects now is there before the count is looked at.
  update_element(1);
  return DynAny_impl::next();
}

DynamicAny::DynAny_ptr DynUnion_impl::get_discriminator() {
  live();
  // This is the component itself and not a copy, so a change made through it changes the union.
  // The member follows at the next update_element(1).
  return DynamicAny::DynAny::_duplicate(components_[0].in());
}

void DynUnion_impl::set_discriminator(DynamicAny::DynAny_ptr d) {
  live();
  // Only the discriminator changes here. The old member stays in component 1 until something asks
  // for it and update_element(1) compares the two.
  components_[0]->assign(d);
}

CORBA::TCKind DynUnion_impl::discriminator_kind() {
  live();
  // The kind is that of the component's own TypeCode, with aliases not resolved.
  TypeCodeVar tc = components_[0]->type();
  return tc->kind();
}

namespace {

// The discriminator value of a candidate, as the union's labels hold it, and the number of values of the kind.
struct Candidates {
  // An index and not a count, because the 2^64 values of a 64-bit kind could not be counted in a
  // ULongLong, while the last index just fits.
  CORBA::ULongLong last;  // the index of the last candidate
  CORBA::ULongLong (*label)(CORBA::ULongLong index);
};

// Maps an index to a signed label widened to 64 bits. For a short, index 5 gives 5, while 65535
// becomes -1 and then a label with all 64 bits set. Zero and the positive values thus come before
// the negative ones.
template <class Unsigned, class Signed>
CORBA::ULongLong sign_extended(CORBA::ULongLong index) {
  return static_cast<CORBA::ULongLong>(static_cast<CORBA::LongLong>(static_cast<Signed>(static_cast<Unsigned>(index))));
}

CORBA::ULongLong as_is(CORBA::ULongLong index) { return index; }
// TRUE is tried before FALSE: index 0 gives 1 and index 1 gives 0.
CORBA::ULongLong true_first(CORBA::ULongLong index) { return index == 0 ? 1 : 0; }

// Expects an unaliased type, since an alias would fall to the default case. Returns false, with c
// untouched, for a kind that it has no candidates for.
bool candidates_of(CORBA::TypeCode_ptr dt, Candidates& c) {
  switch (dt->kind()) {
    case CORBA::tk_enum:
      // Without this check, the subtraction below would wrap around for an enum with no members.
      if (dt->member_count() == 0) return false;
      c = {dt->member_count() - 1, &as_is};
      return true;
    case CORBA::tk_long:
      c = {std::numeric_limits<CORBA::ULong>::max(), &sign_extended<CORBA::ULong, CORBA::Long>};
      return true;
    case CORBA::tk_longlong:
      // The label already has 64 bits, so no sign extension is needed; discriminator_any() casts
      // it back to signed.
      c = {std::numeric_limits<CORBA::ULongLong>::max(), &as_is};
      return true;
    case CORBA::tk_ulong:
      c = {std::numeric_limits<CORBA::ULong>::max(), &as_is};
      return true;
    case CORBA::tk_ulonglong:
      c = {std::numeric_limits<CORBA::ULongLong>::max(), &as_is};
      return true;
    case CORBA::tk_char:
      c = {255, &as_is};
      return true;
    case CORBA::tk_wchar:
      c = {65535, &as_is};
      return true;
    case CORBA::tk_short:
      c = {std::numeric_limits<CORBA::UShort>::max(), &sign_extended<CORBA::UShort, CORBA::Short>};
      return true;
    case CORBA::tk_ushort:
      c = {std::numeric_limits<CORBA::UShort>::max(), &as_is};
      return true;
    case CORBA::tk_boolean:
      c = {1, &true_first};
      return true;
    default:
      return false;
  }
}

template <class T>
bool put_discriminator(CORBA::Any& any, CORBA::StaticTypeInfo* info, T value, CORBA::TypeCode_ptr tc) {
  // The StaticAny points at the parameter, which lives only until this call returns, so it must
  // not be kept.
  return any.from_static_any(CORBA::StaticAny(info, &value), tc);
}

// The discriminator value as an any of tc, the discriminator component's own TypeCode.
bool discriminator_any(CORBA::Any& any, CORBA::TypeCode_ptr tc, CORBA::ULongLong label) {
  // The switch looks through aliases, but the any gets tc itself, so that it has the type of the
  // discriminator component. The casts undo the widening: a label with all bits set becomes -1
  // again as a short.
  switch (tc->unalias()->kind()) {
    case CORBA::tk_enum:
      any.set_type(tc);
      return any.enum_put(static_cast<CORBA::ULong>(label));
    case CORBA::tk_long:
      return put_discriminator(any, CORBA::_stc_long, static_cast<CORBA::Long>(label), tc);
    case CORBA::tk_longlong:
      return put_discriminator(any, CORBA::_stc_longlong, static_cast<CORBA::LongLong>(label), tc);
    case CORBA::tk_ulong:
      return put_discriminator(any, CORBA::_stc_ulong, static_cast<CORBA::ULong>(label), tc);
    case CORBA::tk_ulonglong:
      return put_discriminator(any, CORBA::_stc_ulonglong, label, tc);
    case CORBA::tk_char:
      return put_discriminator(any, CORBA::_stc_char, static_cast<CORBA::Char>(label), tc);
    case CORBA::tk_wchar:
      return put_discriminator(any, CORBA::_stc_wchar, static_cast<CORBA::WChar>(label), tc);
    case CORBA::tk_short:
      return put_discriminator(any, CORBA::_stc_short, static_cast<CORBA::Short>(label), tc);
    case CORBA::tk_ushort:
      return put_discriminator(any, CORBA::_stc_ushort, static_cast<CORBA::UShort>(label), tc);
    case CORBA::tk_boolean:
      return put_discriminator(any, CORBA::_stc_boolean, static_cast<CORBA::Boolean>(label), tc);
    default:
      return false;
  }
}

}  // namespace

// The walk ends within the label count plus one candidates unless every value of the kind is a label.
bool DynUnion_impl::seek_discriminator(CORBA::Long target) {
  CORBA::TypeCode_ptr u = unaliased();
  TypeCodeVar declared = components_[0]->type();
  Candidates candidates{};
  if (!candidates_of(declared->unalias(), candidates)) return true;
  for (CORBA::ULongLong index = 0;; ++index) {
    const CORBA::ULongLong label = candidates.label(index);
    if (u->member_index_of(label) == target) {
      CORBA::Any value;
      if (!discriminator_any(value, declared, label)) return false;
      impl(components_[0])->load(value);
      // The position goes to the discriminator. The member is not made here but at the next
      // update_element(1).
      position_ = 0;
      return true;
    }
    // Tested after the candidate was tried and before the increment, so the last one gets its turn
    // and a 64-bit index cannot wrap to 0 and walk on forever.
    if (index == candidates.last) return false;
  }
}

void DynUnion_impl::set_to_default_member() {
  live();
  if (!seek_discriminator(unaliased()->default_index())) raise_type_mismatch();
}

void DynUnion_impl::set_to_no_active_member() {
  live();
  // With a default member every discriminator value selects something, so there is nothing to look
  // for. The search also fails when the labels cover every value, as with a boolean that has both
  // TRUE and FALSE.
  if (unaliased()->default_index() != -1 || !seek_discriminator(-1)) raise_type_mismatch();
}

CORBA::Boolean DynUnion_impl::has_no_active_member() {
  live();
  // A union with a default member always has an active one, so this is answered without looking at
  // the discriminator.
  if (unaliased()->default_index() != -1) return FALSE;
  update_element(1);
  return components_.size() == 1;
}

DynamicAny::DynAny_ptr DynUnion_impl::member() {
  live();
  update_element(1);
  if (components_.size() == 1) raise_invalid_value();
  // Hands out the component itself, so changes reach the union. Once the discriminator selects
  // another member, the next update drops this component.
  return DynamicAny::DynAny::_duplicate(components_[1].in());
}

DynamicAny::FieldName DynUnion_impl::member_name() {
  live();
  update_element(1);
  if (components_.size() == 1 || active_member_ < 0) raise_invalid_value();
  return CORBA::string_dup(unaliased()->member_name(static_cast<CORBA::ULong>(active_member_)));
}

CORBA::TCKind DynUnion_impl::member_kind() {
  live();
  update_element(1);
  if (components_.size() == 1) raise_invalid_value();
  TypeCodeVar tc = components_[1]->type();
  return tc->kind();
}

void DynUnion_impl::load(const CORBA::Any& value) {
  CORBA::TypeCode_ptr u = unaliased();
  CORBA::Any discriminator;
  if (!value.union_get_begin() || !get_member(value, discriminator, TypeCodeVar(u->discriminator_type()))) {
    raise_invalid_value();
  }
  impl(components_[0])->load(discriminator);
  // Must come between the two loads: it sets active_member_ from the new discriminator and makes a
  // component of the right type, and both are needed to read the member.
  update_element(1);
  if (active_member_ >= 0) {
    CORBA::Any member;
    if (!value.union_get_selection(active_member_) ||
        !get_member(value, member, TypeCodeVar(u->member_type(static_cast<CORBA::ULong>(active_member_))))) {
      raise_invalid_value();
    }
    impl(components_[1])->load(member);
  }
  if (!value.union_get_end()) raise_invalid_value();
}

// The discriminator goes out as it stands, whichever label of the member it is.
CORBA::Any* DynUnion_impl::make_any() {
  auto any = std::make_unique<CORBA::Any>();
  any->set_type(type_code_);
  // Done before anything is put, so that the discriminator, active_member_ and component 1 agree
  // in what goes out.
  update_element(1);
  bool ok = any->union_put_begin() && put_component(*any, components_[0]);
  if (active_member_ >= 0) ok = ok && any->union_put_selection(active_member_) && put_component(*any, components_[1]);
  ok = ok && any->union_put_end();
  return finish(any, ok);
}

}  // namespace ZORV
