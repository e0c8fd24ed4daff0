// Sequences and arrays: one component per element, each of the content type.
#include <zorv/throw.h>

#include <utility>

#include "dynany/dyn_any.h"

namespace ZORV {

namespace {

// TypeMismatch for an element that is not of the content type, before it is taken.
void check_element(CORBA::TypeCode_ptr content, CORBA::TypeCode_ptr element) {
  if (!element || !content->equivalent(element)) raise_type_mismatch();
}

}  // namespace

void DynSequence_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_sequence) raise_inconsistent_typecode();
}

void DynSequence_impl::check_bound(CORBA::ULong length) {
  const CORBA::ULong bound = unaliased()->length();
  if (bound != 0 && length > bound) raise_invalid_value();
}

DynSequence_impl::DynSequence_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  position_ = -1;
}

DynSequence_impl::DynSequence_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  TypeCodeVar content = unaliased()->content_type();
  CORBA::ULong length = 0;
  if (!value.seq_get_begin(length)) raise_inconsistent_typecode();
  // The list grows only as elements are read, so a count that the data does not back allocates nothing.
  for (CORBA::ULong i = 0; i < length; ++i) {
    CORBA::Any element;
    if (!get_member(value, element, content)) raise_inconsistent_typecode();
    components_.push_back(make_from(element));
  }
  if (!value.seq_get_end()) raise_inconsistent_typecode();
  if (components_.empty()) position_ = -1;
}

CORBA::ULong DynSequence_impl::get_length() {
  live();
  return static_cast<CORBA::ULong>(components_.size());
}

void DynSequence_impl::set_length(CORBA::ULong length) {
  live();
  check_bound(length);
  const std::size_t old = components_.size();
  if (length < old) {
    for (std::size_t i = length; i < old; ++i) drop(components_[i]);
    components_.resize(length);
    if (length == 0 || position_ >= static_cast<CORBA::Long>(length)) position_ = -1;
  } else if (length > old) {
    TypeCodeVar content = unaliased()->content_type();
    PendingComponents added;
    for (std::size_t i = old; i < length; ++i) added.add(make_default(content));
    for (DynAnyVar& element : added.take()) components_.push_back(std::move(element));
    if (position_ == -1) position_ = static_cast<CORBA::Long>(old);
  }
}

DynamicAny::AnySeq* DynSequence_impl::get_elements() {
  live();
  return component_values();
}

DynamicAny::DynAnySeq* DynSequence_impl::get_elements_as_dyn_any() {
  live();
  return component_copies();
}

// The new elements are all made before the old ones go, so that a failure changes nothing.
void DynSequence_impl::replace_elements(std::vector<DynAnyVar> fresh) {
  drop_all();
  components_ = std::move(fresh);
  position_ = components_.empty() ? -1 : 0;
}

void DynSequence_impl::set_elements(const DynamicAny::AnySeq& value) {
  live();
  check_bound(value.length());
  TypeCodeVar content = unaliased()->content_type();
  PendingComponents fresh;
  for (CORBA::ULong i = 0; i < value.length(); ++i) {
    check_element(content, TypeCodeVar(value[i].type()));
    try {
      fresh.add(make_from(value[i]));
    } catch (const DynamicAny::DynAnyFactory::InconsistentTypeCode&) {
      raise_invalid_value();
    }
  }
  replace_elements(fresh.take());
}

void DynSequence_impl::set_elements_as_dyn_any(const DynamicAny::DynAnySeq& value) {
  live();
  check_bound(value.length());
  TypeCodeVar content = unaliased()->content_type();
  // The arguments may be this sequence's own elements: they are copied before any of those goes.
  PendingComponents fresh;
  for (CORBA::ULong i = 0; i < value.length(); ++i) {
    DynamicAny::DynAny_ptr given = value[i].in();
    if (CORBA::is_nil(given)) raise_type_mismatch();
    check_element(content, TypeCodeVar(given->type()));
    CORBA::Any_var any = given->to_any();
    fresh.add(make_from(any.in()));
  }
  replace_elements(fresh.take());
}

void DynSequence_impl::load(const CORBA::Any& value) {
  TypeCodeVar content = unaliased()->content_type();
  CORBA::ULong length = 0;
  if (!value.seq_get_begin(length)) raise_invalid_value();
  if (length != components_.size()) set_length(length);
  for (CORBA::ULong i = 0; i < length; ++i) {
    CORBA::Any element;
    if (!get_member(value, element, content)) raise_invalid_value();
    impl(components_[i])->load(element);
  }
  if (!value.seq_get_end()) raise_invalid_value();
}

CORBA::Any* DynSequence_impl::make_any() {
  auto* any = new CORBA::Any;
  any->set_type(type_code_);
  bool ok = any->seq_put_begin(static_cast<CORBA::ULong>(components_.size()));
  for (DynAnyVar& element : components_) ok = ok && put_component(*any, element);
  ok = ok && any->seq_put_end();
  return finish(any, ok);
}

void DynArray_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_array) raise_inconsistent_typecode();
}

DynArray_impl::DynArray_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  TypeCodeVar content = unaliased()->content_type();
  for (CORBA::ULong i = 0; i < unaliased()->length(); ++i) components_.push_back(make_default(content));
  // An array of no elements has no position.
  if (components_.empty()) position_ = -1;
}

DynArray_impl::DynArray_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  TypeCodeVar content = unaliased()->content_type();
  if (!value.array_get_begin()) raise_inconsistent_typecode();
  for (CORBA::ULong i = 0; i < unaliased()->length(); ++i) {
    CORBA::Any element;
    if (!get_member(value, element, content)) raise_inconsistent_typecode();
    components_.push_back(make_from(element));
  }
  if (!value.array_get_end()) raise_inconsistent_typecode();
  if (components_.empty()) position_ = -1;
}

DynamicAny::AnySeq* DynArray_impl::get_elements() {
  live();
  return component_values();
}

DynamicAny::DynAnySeq* DynArray_impl::get_elements_as_dyn_any() {
  live();
  return component_copies();
}

void DynArray_impl::set_elements(const DynamicAny::AnySeq& value) {
  live();
  if (value.length() != components_.size()) raise_type_mismatch();
  for (CORBA::ULong i = 0; i < value.length(); ++i) components_[i]->from_any(value[i]);
}

void DynArray_impl::set_elements_as_dyn_any(const DynamicAny::DynAnySeq& value) {
  live();
  if (value.length() != components_.size()) raise_type_mismatch();
  for (CORBA::ULong i = 0; i < value.length(); ++i) components_[i]->assign(value[i].in());
}

void DynArray_impl::load(const CORBA::Any& value) {
  TypeCodeVar content = unaliased()->content_type();
  if (!value.array_get_begin()) raise_invalid_value();
  for (DynAnyVar& component : components_) {
    CORBA::Any element;
    if (!get_member(value, element, content)) raise_invalid_value();
    impl(component)->load(element);
  }
  if (!value.array_get_end()) raise_invalid_value();
}

CORBA::Any* DynArray_impl::make_any() {
  auto* any = new CORBA::Any;
  any->set_type(type_code_);
  bool ok = any->array_put_begin();
  for (DynAnyVar& element : components_) ok = ok && put_component(*any, element);
  ok = ok && any->array_put_end();
  return finish(any, ok);
}

}  // namespace ZORV
