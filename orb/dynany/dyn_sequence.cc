// Sequences and arrays: one component per element, each of the content type, made as the elements are used.
#include <zorv/throw.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "dynany/dyn_any.h"
#include "types/any_state.h"

namespace ZORV {

namespace {

// TypeMismatch for an element that is not of the content type, before it is taken.
void check_element(CORBA::TypeCode_ptr content, CORBA::TypeCode_ptr element) {
  // The nil test comes first, so a missing element type raises TypeMismatch and is not passed to
  // equivalent().
  if (!element || !content->equivalent(element)) raise_type_mismatch();
}

}  // namespace

// The count is length_, not the size of components_: elements that have not been made yet still
// count.
CORBA::ULong DynElements_impl::component_count() {
  live();
  return length_;
}

// The list has no gaps, so every element up to index is made along with it, and never more than
// length_. With a length of 5, index 2 makes the first three and index 9 makes all five. A
// negative index, which stands for no position, makes nothing.
void DynElements_impl::update_element(CORBA::Long index) {
  if (index >= 0) make_components(std::min<std::size_t>(static_cast<std::size_t>(index) + 1, length_));
}

// Only grows the list: elements already made keep their values, and new ones get the default of
// the content type. Callers keep count within length_, since components_ must not grow longer than
// it.
void DynElements_impl::make_components(std::size_t count) {
  if (components_.size() >= count) return;
  TypeCodeVar content = unaliased()->content_type();
  while (components_.size() < count) components_.push_back(make_default(content));
}

// Gives the encoded default of one element without adding a component. The temporary DynAny is
// dropped on the normal path and on a raise alike, and the caller owns the any returned.
CORBA::Any* DynElements_impl::default_element() {
  TypeCodeVar content = unaliased()->content_type();
  DynAnyVar element = make_default(content);
  try {
    CORBA::Any* value = element->to_any();
    drop(element);
    return value;
  } catch (...) {
    drop(element);
    throw;
  }
}

// The list grows only as elements are read, so a count that the data does not back allocates nothing.
bool DynElements_impl::read_elements(const CORBA::Any& value, CORBA::ULong length, bool& early) {
  TypeCodeVar content = unaliased()->content_type();
  // The length is recorded before any element is read, so that elements left unmade still count.
  // If 1000 are announced and the first turns out to be empty, length_ is 1000 and components_
  // stays empty until make_components() fills it.
  length_ = length;
  early = false;
  for (CORBA::ULong i = 0; i < length; ++i) {
    CORBA::Any element;
    if (!get_member(value, element, content)) return false;
    // An element that takes no data leaves nothing to tell the following ones apart, so the walk
    // stops here instead of running through the whole count. The caller hands early on to
    // get_elements_end().
    if (element.length() == 0) {
      early = true;
      return true;
    }
    components_.push_back(make_from(element));
  }
  return true;
}

// Loads into the components that exist and appends those not made yet, so components already
// handed out stay in use. The caller has already made length_ agree with the value.
bool DynElements_impl::reload_elements(const CORBA::Any& value, bool& early) {
  TypeCodeVar content = unaliased()->content_type();
  early = false;
  for (CORBA::ULong i = 0; i < length_; ++i) {
    CORBA::Any element;
    if (!get_member(value, element, content)) return false;
    if (element.length() == 0) {
      // The rest are default values too; the components made of them take this one's.
      for (std::size_t j = i; j < components_.size(); ++j) impl(components_[j])->load(CORBA::Any(element));
      early = true;
      return true;
    }
    // components_ may be shorter than length_. Once i reaches its end, each round appends exactly
    // one, so i stays the index of the element being read.
    if (i < components_.size()) {
      impl(components_[i])->load(element);
    } else {
      components_.push_back(make_from(element));
    }
  }
  return true;
}

// Writes the elements that were made, then the default for each one that was not, without making
// components for them. With a length of 5 and two components, two values and three copies of the
// default go out.
bool DynElements_impl::put_elements(CORBA::Any& into, bool& early) {
  early = false;
  for (DynAnyVar& component : components_) {
    CORBA::Any_var part = component->to_any();
    // As in read_elements(), an element with no data ends the walk, and early tells
    // put_elements_end() that elements were left out.
    if (part->length() == 0) {
      early = true;
      return true;
    }
    if (!into.any_put(part.inout())) return false;
  }
  if (components_.size() == length_) return true;
  CORBA::Any_var fill = default_element();
  if (fill->length() == 0) {
    early = true;
    return true;
  }
  for (std::size_t i = components_.size(); i < length_; ++i) {
    // The default is encoded once, and each unmade element puts a copy of its own.
    CORBA::Any part(fill.in());
    if (!into.any_put(part)) return false;
  }
  return true;
}

// Every element needs a component here, because component_values() works on the components and not
// on length_.
DynamicAny::AnySeq* DynElements_impl::element_values() {
  make_components(length_);
  return component_values();
}

DynamicAny::DynAnySeq* DynElements_impl::element_copies() {
  make_components(length_);
  return component_copies();
}

void DynSequence_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_sequence) raise_inconsistent_typecode();
}

// A bound of 0 means that the sequence is unbounded. With a bound of 10, a length of 10 passes and
// 11 raises InvalidValue.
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
  CORBA::ULong length = 0;
  bool early = false;
  // The three steps follow the order of the encoding, and the first that fails skips the rest.
  // Here a failure is InconsistentTypeCode, while load() reports the same failures as
  // InvalidValue.
  if (!value.seq_get_begin(length) || !read_elements(value, length, early) || !get_elements_end(value, false, early)) {
    raise_inconsistent_typecode();
  }
  if (length_ == 0) position_ = -1;
}

CORBA::ULong DynSequence_impl::get_length() {
  live();
  return length_;
}

// Growing makes no components, it only raises length_. Shrinking drops those past the new end, of
// which there may be fewer than the lengths suggest, as some were perhaps never made.
void DynSequence_impl::set_length(CORBA::ULong length) {
  live();
  check_bound(length);
  const CORBA::ULong old = length_;
  if (length < components_.size()) {
    for (std::size_t i = length; i < components_.size(); ++i) drop(components_[i]);
    components_.resize(length);
  }
  length_ = length;
  // Shrinking loses the position only if its element went: from length 3 to 2, position 2 becomes
  // -1 and position 1 stays. Growing moves a missing position to the first new element: from
  // length 2 to 5, -1 becomes 2.
  if (length < old && (length == 0 || position_ >= static_cast<CORBA::Long>(length))) position_ = -1;
  if (length > old && position_ == -1) position_ = static_cast<CORBA::Long>(old);
}

DynamicAny::AnySeq* DynSequence_impl::get_elements() {
  live();
  return element_values();
}

DynamicAny::DynAnySeq* DynSequence_impl::get_elements_as_dyn_any() {
  live();
  return element_copies();
}

// The new elements are all made before the old ones go, so that a failure changes nothing.
void DynSequence_impl::replace_elements(std::vector<DynAnyVar> fresh) {
  // The old components must be dropped before the vector is overwritten, since the assignment by
  // itself would only let go of the references.
  drop_all();
  components_ = std::move(fresh);
  length_ = static_cast<CORBA::ULong>(components_.size());
  position_ = components_.empty() ? -1 : 0;
}

void DynSequence_impl::set_elements(const DynamicAny::AnySeq& value) {
  live();
  check_bound(value.length());
  TypeCodeVar content = unaliased()->content_type();
  // The new components wait here until the last one is made. Only take() hands them on, so a raise
  // in the loop leaves components_, length_ and position_ as they were.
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
  CORBA::ULong length = 0;
  if (!value.seq_get_begin(length)) raise_invalid_value();
  // The length is matched first, because reload_elements() reads exactly length_ elements. If five
  // are held and the value has two, three are dropped and two reloaded. set_length() also applies
  // the bound.
  if (length != length_) set_length(length);
  bool early = false;
  if (!reload_elements(value, early) || !get_elements_end(value, false, early)) raise_invalid_value();
}

CORBA::Any* DynSequence_impl::make_any() {
  auto any = std::make_unique<CORBA::Any>();
  any->set_type(type_code_);
  bool early = false;
  // length_ is written as the count, so put_elements() has to account for unmade elements too.
  // Once ok is false nothing more is put, and finish() gets the result.
  bool ok = any->seq_put_begin(length_);
  ok = ok && put_elements(*any, early);
  ok = ok && put_elements_end(*any, false, early);
  return finish(any, ok);
}

void DynArray_impl::check_kind() {
  if (unaliased()->kind() != CORBA::tk_array) raise_inconsistent_typecode();
}

DynArray_impl::DynArray_impl(CORBA::TypeCode_ptr tc) {
  type_code_ = CORBA::TypeCode::_duplicate(tc);
  check_kind();
  length_ = unaliased()->length();
  // The first element is made at once, so that a type that holds itself through arrays, which has no finite default
  // value, is refused here. An array of no elements has no position.
  if (length_ == 0) position_ = -1;
  make_components(std::min<CORBA::ULong>(length_, 1));
}

DynArray_impl::DynArray_impl(const CORBA::Any& value) {
  type_code_ = value.type();
  check_kind();
  bool early = false;
  // An array's length comes from its TypeCode and not from the value, so there is no count to
  // read.
  if (!value.array_get_begin() || !read_elements(value, unaliased()->length(), early) ||
      !get_elements_end(value, true, early)) {
    raise_inconsistent_typecode();
  }
  if (length_ == 0) position_ = -1;
}

DynamicAny::AnySeq* DynArray_impl::get_elements() {
  live();
  return element_values();
}

DynamicAny::DynAnySeq* DynArray_impl::get_elements_as_dyn_any() {
  live();
  return element_copies();
}

// Unlike a sequence, an array cannot change its length, so the values go into the existing
// components instead of replacing them. All are made first, because components_[i] is indexed
// directly.
void DynArray_impl::set_elements(const DynamicAny::AnySeq& value) {
  live();
  if (value.length() != length_) raise_type_mismatch();
  make_components(length_);
  for (CORBA::ULong i = 0; i < value.length(); ++i) components_[i]->from_any(value[i]);
}

void DynArray_impl::set_elements_as_dyn_any(const DynamicAny::DynAnySeq& value) {
  live();
  if (value.length() != length_) raise_type_mismatch();
  make_components(length_);
  for (CORBA::ULong i = 0; i < value.length(); ++i) components_[i]->assign(value[i].in());
}

void DynArray_impl::load(const CORBA::Any& value) {
  bool early = false;
  // length_ was fixed by the constructor, so nothing has to be resized before the elements are
  // read.
  if (!value.array_get_begin() || !reload_elements(value, early) || !get_elements_end(value, true, early)) {
    raise_invalid_value();
  }
}

CORBA::Any* DynArray_impl::make_any() {
  auto any = std::make_unique<CORBA::Any>();
  any->set_type(type_code_);
  bool early = false;
  bool ok = any->array_put_begin();
  ok = ok && put_elements(*any, early);
  ok = ok && put_elements_end(*any, true, early);
  return finish(any, ok);
}

}  // namespace ZORV
