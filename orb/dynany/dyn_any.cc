// The operations that every DynAny shares: navigation, the insert and get families, assign, copy, equal, destroy.
#include "dynany/dyn_any.h"

#include <zorv/throw.h>
#include <zorv/types/static.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/value.h>

#include <cstring>
#include <cwchar>
#include <utility>

namespace ZORV {

// These three must not return: get_abstract, for one, has no return statement after its call to
// raise_type_mismatch.
void raise_type_mismatch() { zorv_throw(DynamicAny::DynAny::TypeMismatch()); }
void raise_invalid_value() { zorv_throw(DynamicAny::DynAny::InvalidValue()); }
void raise_inconsistent_typecode() { zorv_throw(DynamicAny::DynAnyFactory::InconsistentTypeCode()); }

// Components that clients still refer to are retired with their owner, so that later calls on them
// raise OBJECT_NOT_EXIST. An entry equal to this is skipped, since a DynAny can be its own
// component.
DynAny_impl::~DynAny_impl() {
  for (DynAnyVar& component : components_) {
    if (!CORBA::is_nil(component.in()) && component.in() != this) impl(component)->retire();
  }
}

// A nil reference and a DynAny of some other implementation both fail the cast, and both end in
// BAD_PARAM.
DynAny_impl* DynAny_impl::impl(DynamicAny::DynAny_ptr d) {
  auto* found = dynamic_cast<DynAny_impl*>(d);
  if (!found) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return found;
}

void DynAny_impl::live() const {
  if (retired_) zorv_throw(CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO));
}

// Ends this DynAny and, recursively, its components. The flag is set before anything else, so a
// second call, or one that comes back through the components, returns at once and the reference is
// released only once.
void DynAny_impl::retire() {
  if (retired_) return;
  retired_ = true;
  std::vector<DynAnyVar> held = std::move(components_);
  components_.clear();
  for (DynAnyVar& component : held) {
    if (!CORBA::is_nil(component.in()) && component.in() != this) impl(component)->retire();
  }
  // The self entry of a DynAny that is its own component goes with the list; the kept reference after it.
  held.clear();
  // Must stay the last statement: if no client holds a reference, this release may delete the
  // object.
  CORBA::release(static_cast<DynamicAny::DynAny_ptr>(this));
}

// The component_ mark turns destroy() into a no-op for clients that got hold of the component;
// only its owner ends it, through retire.
DynAnyVar DynAny_impl::make_default(CORBA::TypeCode_ptr tc) {
  DynAnyVar made = _factory()->create_dyn_any_from_type_code(tc);
  impl(made)->component_ = true;
  return made;
}

DynAnyVar DynAny_impl::make_from(const CORBA::Any& value) {
  DynAnyVar made = _factory()->create_dyn_any(value);
  impl(made)->component_ = true;
  return made;
}

// Takes the next part out of from and gives it tc as its type. A system exception raised by
// setting the type counts as a failed read, so callers have one result to test.
bool DynAny_impl::get_member(const CORBA::Any& from, CORBA::Any& part, CORBA::TypeCode_ptr tc) {
  if (!from.any_get(part)) return false;
  try {
    part.type(tc);
  } catch (const CORBA::SystemException&) {
    return false;
  }
  return true;
}

bool DynAny_impl::put_component(CORBA::Any& into, DynAnyVar& component) {
  CORBA::Any_var part = component->to_any();
  return into.any_put(part.inout());
}

// On failure the Any still belongs to the caller's unique_ptr, which frees it as the exception
// unwinds; on success ownership passes to whoever receives the pointer.
CORBA::Any* DynAny_impl::finish(std::unique_ptr<CORBA::Any>& any, bool ok) {
  if (!ok) zorv_throw(CORBA::MARSHAL(0, CORBA::COMPLETED_NO));
  return any.release();
}

// Retiring comes before letting go of the reference, because clients may hold others: those must
// find the component ended, not merely detached.
void DynAny_impl::drop(DynAnyVar& component) {
  if (!CORBA::is_nil(component.in())) impl(component)->retire();
  component = DynamicAny::DynAny::_nil();
}

void DynAny_impl::drop_all() {
  std::vector<DynAnyVar> held = std::move(components_);
  components_.clear();
  for (DynAnyVar& component : held) drop(component);
}

// Reads the list as it stands, without update_element, so no entry may be nil when this is called.
DynamicAny::AnySeq* DynAny_impl::component_values() const {
  auto* values = new DynamicAny::AnySeq;
  values->length(static_cast<CORBA::ULong>(components_.size()));
  for (CORBA::ULong i = 0; i < values->length(); ++i) {
    CORBA::Any_var value = components_[i]->to_any();
    (*values)[i] = value.in();
  }
  return values;
}

DynamicAny::DynAnySeq* DynAny_impl::component_copies() const {
  auto* copies = new DynamicAny::DynAnySeq;
  copies->length(static_cast<CORBA::ULong>(components_.size()));
  for (CORBA::ULong i = 0; i < copies->length(); ++i) (*copies)[i] = components_[i]->copy();
  return copies;
}

DynamicAny::DynAnyFactory_ptr DynAny_impl::_factory() {
  // Made once, whichever thread asks first, and kept by this reference for the whole process.
  static DynAnyFactory_impl* const factory = new DynAnyFactory_impl;
  return factory;
}

void DynAny_impl::check_type(const CORBA::Any& value) {
  TypeCodeVar tc = value.type();
  if (!type_code_->equaltype(tc)) raise_type_mismatch();
}

// Hook called before the component at an index is used, so that a kind that makes its components
// late can fill the entry. Callers look at position_ and the list again afterwards.
void DynAny_impl::update_element(CORBA::Long) {}

CORBA::TypeCode_ptr DynAny_impl::type() {
  live();
  return CORBA::TypeCode::_duplicate(type_code_);
}

// The type is tested twice, by equivalent here and by equaltype through check_type in from_any.
// The value is taken out as an Any before anything is loaded, so assigning a DynAny to itself
// reads an intact value.
void DynAny_impl::assign(DynamicAny::DynAny_ptr other) {
  live();
  if (CORBA::is_nil(other)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  TypeCodeVar tc = other->type();
  if (!type_code_->equivalent(tc)) raise_type_mismatch();
  CORBA::Any_var value = other->to_any();
  from_any(value.in());
}

void DynAny_impl::from_any(const CORBA::Any& value) {
  live();
  check_type(value);
  // The whole value is read once before anything changes, so that an unreadable one leaves this DynAny as it was.
  try {
    DynAnyVar probe = _factory()->create_dyn_any(value);
    // Dropping the variable alone would not do: a DynAny keeps a reference to itself that only
    // retire gives back.
    probe->destroy();
  } catch (const DynamicAny::DynAnyFactory::InconsistentTypeCode&) {
    raise_invalid_value();
  }
  load(value);
}

CORBA::Any* DynAny_impl::to_any() {
  live();
  return make_any();
}

// A nil argument is simply unequal, not an error. Both sides are turned into Anys, and the
// comparison is between those values, not between their addresses.
CORBA::Boolean DynAny_impl::equal(DynamicAny::DynAny_ptr other) {
  live();
  if (CORBA::is_nil(other)) return FALSE;
  CORBA::Any_var mine = to_any();
  CORBA::Any_var theirs = other->to_any();
  return mine.in() == theirs.in();
}

void DynAny_impl::destroy() {
  live();
  // A component lives and ends with its owner.
  if (!component_) retire();
}

// The copy is made by the factory without the component_ mark, so even the copy of a component has
// a life of its own and ends by its own destroy().
DynamicAny::DynAny_ptr DynAny_impl::copy() {
  live();
  CORBA::Any_var value = to_any();
  return _factory()->create_dyn_any(value.in());
}

// Finds the component that the insert and get families work on. With two components, positions 0
// and 1 pass and 2 raises TypeMismatch; -1 is turned away before update_element sees it. The
// second test is needed because the hook may leave the entry missing or nil.
DynAny_impl* DynAny_impl::current_for_value() {
  live();
  if (position_ < 0) raise_type_mismatch();
  update_element(position_);
  if (position_ < 0 || static_cast<std::size_t>(position_) >= components_.size() ||
      CORBA::is_nil(components_[static_cast<std::size_t>(position_)].in())) {
    raise_type_mismatch();
  }
  return impl(components_[static_cast<std::size_t>(position_)]);
}

// The value goes in through its marshaller under the component's own TypeCode, alias kept, so that the component
// gets exactly its type back.
template <class T>
void DynAny_impl::insert_static(CORBA::TCKind kind, CORBA::StaticTypeInfo* info, const T& value) {
  // The kind is compared with aliases removed, but the Any is built under the full TypeCode: a
  // component typed as a typedef of long passes as tk_long and keeps its typedef. Storing through
  // from_any means that a value which fails its checks leaves the component unchanged.
  DynAny_impl* component = current_for_value();
  TypeCodeVar tc = CORBA::TypeCode::_duplicate(component->type_code_);
  if (tc->unalias()->kind() != kind) raise_type_mismatch();
  CORBA::Any any;
  if (!any.from_static_any(CORBA::StaticAny(info, &value), tc)) raise_type_mismatch();
  component->from_any(any);
}

template <class T>
T DynAny_impl::get_static(CORBA::TCKind kind, CORBA::StaticTypeInfo* info) {
  // The reverse of insert_static, working on a copy of the component's value. For pointer types
  // such as char* the result starts as null, and nothing here frees what the marshaller puts
  // there: it passes to the caller.
  DynAny_impl* component = current_for_value();
  CORBA::Any_var any = component->to_any();
  TypeCodeVar tc = any->type();
  if (tc->unalias()->kind() != kind) raise_type_mismatch();
  T value{};
  CORBA::StaticAny slot(info, &value);
  if (!any->to_static_any(slot, tc)) raise_type_mismatch();
  return value;
}

// Defines one insert and one get method for each entry of the list, which gives kind and info
// without their CORBA:: prefix. Types that need more than a kind and a marshaller are written out
// below.
#define ZORV_DYNANY_PLAIN_DEFS(name, type, kind, info)                                                  \
  void DynAny_impl::insert_##name(type value) { insert_static<type>(CORBA::kind, CORBA::info, value); } \
  type DynAny_impl::get_##name() { return get_static<type>(CORBA::kind, CORBA::info); }
ZORV_DYNANY_PLAIN_VALUES(ZORV_DYNANY_PLAIN_DEFS)
#undef ZORV_DYNANY_PLAIN_DEFS

// The bound of the component's string type, aliases removed, counts characters of the string's kind.
void DynAny_impl::insert_string_of(CORBA::TCKind kind, const void* slot, std::size_t length) {
  // The slot is the address of the text pointer, passed untyped so that narrow and wide strings
  // share this code. The kind is tested first because only some kinds of TypeCode have a length.
  DynAny_impl* component = current_for_value();
  CORBA::TypeCode_ptr tc = component->type_code_->unalias();
  if (tc->kind() != kind) raise_type_mismatch();
  const CORBA::ULong bound = tc->length();
  // A bound of 0 means unbounded. With a bound of 5, "hello" is accepted and a text of six
  // characters raises InvalidValue.
  if (bound != 0 && length > bound) raise_invalid_value();
  insert_static(kind, kind == CORBA::tk_string ? CORBA::_stc_string : CORBA::_stc_wstring,
                *static_cast<const void* const*>(slot));
}

void DynAny_impl::insert_string(const char* value) {
  const char* text = value ? value : "";
  insert_string_of(CORBA::tk_string, &text, std::strlen(text));
}

void DynAny_impl::insert_wstring(const CORBA::WChar* value) {
  const CORBA::WChar* text = value ? value : L"";
  insert_string_of(CORBA::tk_wstring, &text, std::wcslen(text));
}

char* DynAny_impl::get_string() { return get_static<char*>(CORBA::tk_string, CORBA::_stc_string); }

CORBA::WChar* DynAny_impl::get_wstring() { return get_static<CORBA::WChar*>(CORBA::tk_wstring, CORBA::_stc_wstring); }

void DynAny_impl::insert_reference(CORBA::Object_ptr value) {
  // A local object has no IOR to encode.
  if (!CORBA::is_nil(value) && !value->_ior()) {
    // Checked first so that a destroyed DynAny answers OBJECT_NOT_EXIST here too, rather than
    // TypeMismatch.
    live();
    raise_type_mismatch();
  }
  insert_static(CORBA::tk_objref, CORBA::_stc_Object, value);
}

CORBA::Object_ptr DynAny_impl::get_reference() {
  return get_static<CORBA::Object_ptr>(CORBA::tk_objref, CORBA::_stc_Object);
}

void DynAny_impl::insert_typecode(CORBA::TypeCode_ptr value) {
  insert_static(CORBA::tk_TypeCode, CORBA::_stc_TypeCode, value);
}

CORBA::TypeCode_ptr DynAny_impl::get_typecode() {
  return get_static<CORBA::TypeCode_ptr>(CORBA::tk_TypeCode, CORBA::_stc_TypeCode);
}

void DynAny_impl::insert_any(const CORBA::Any& value) { insert_static(CORBA::tk_any, CORBA::_stc_any, value); }

CORBA::Any* DynAny_impl::get_any() { return new CORBA::Any(get_static<CORBA::Any>(CORBA::tk_any, CORBA::_stc_any)); }

// The position is tested before the argument, so without a current component even a nil value
// raises TypeMismatch, not BAD_PARAM.
void DynAny_impl::insert_dyn_any(DynamicAny::DynAny_ptr value) {
  live();
  if (position_ < 0) raise_type_mismatch();
  if (CORBA::is_nil(value)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  CORBA::Any_var any = value->to_any();
  insert_any(any.in());
}

// The result is built from a copy of the contained Any, so changing it does not change this
// component.
DynamicAny::DynAny_ptr DynAny_impl::get_dyn_any() {
  CORBA::Any_var any = get_any();
  return _factory()->create_dyn_any(any.in());
}

// Not done through insert_static, which accepts a single kind: here both plain and boxed values
// are allowed.
void DynAny_impl::insert_val(CORBA::ValueBase* value) {
  DynAny_impl* component = current_for_value();
  TypeCodeVar tc = CORBA::TypeCode::_duplicate(component->type_code_);
  const CORBA::TCKind kind = tc->unalias()->kind();
  if (kind != CORBA::tk_value && kind != CORBA::tk_value_box) raise_type_mismatch();
  CORBA::Any any;
  if (!any.from_static_any(CORBA::StaticAny(CORBA::_stc_ValueBase, &value), tc)) raise_type_mismatch();
  // A value whose header names another type than the component's cannot be read back under its TypeCode.
  try {
    component->from_any(any);
  } catch (const DynamicAny::DynAny::InvalidValue&) {
    raise_type_mismatch();
  }
}

CORBA::ValueBase* DynAny_impl::get_val() {
  DynAny_impl* component = current_for_value();
  CORBA::Any_var any = component->to_any();
  TypeCodeVar tc = any->type();
  const CORBA::TCKind kind = tc->unalias()->kind();
  if (kind != CORBA::tk_value && kind != CORBA::tk_value_box) raise_type_mismatch();
  CORBA::ValueBase* value = nullptr;
  CORBA::StaticAny slot(CORBA::_stc_ValueBase, &value);
  if (!any->to_static_any(slot, tc)) raise_type_mismatch();
  return value;
}

// No component has the kind abstract interface: the factory refuses it.
void DynAny_impl::insert_abstract(CORBA::AbstractBase_ptr) {
  live();
  raise_type_mismatch();
}

CORBA::AbstractBase_ptr DynAny_impl::get_abstract() {
  live();
  raise_type_mismatch();
}

// The hook runs before the size is compared, since it may add the entry asked for. With three
// components, seek(2) succeeds, while seek(3) and any negative index leave no current component,
// position -1.
CORBA::Boolean DynAny_impl::seek(CORBA::Long index) {
  live();
  if (index < 0) {
    position_ = -1;
    return FALSE;
  }
  update_element(index);
  if (static_cast<std::size_t>(index) < components_.size()) {
    position_ = index;
    return TRUE;
  }
  position_ = -1;
  return FALSE;
}

void DynAny_impl::rewind() {
  live();
  seek(0);
}

// From position -1 the sum is 0, so the first call moves to the first component.
CORBA::Boolean DynAny_impl::next() {
  live();
  // The count, not the list: a sequence or array makes an element's component only when it is used.
  if (static_cast<CORBA::ULong>(position_ + 1) >= component_count()) return FALSE;
  ++position_;
  update_element(position_);
  return TRUE;
}

CORBA::ULong DynAny_impl::component_count() {
  live();
  return static_cast<CORBA::ULong>(components_.size());
}

// Without a current position, a DynAny that has no components raises TypeMismatch, while one that
// has some answers nil. A component is returned as a duplicated reference, which the caller must
// release.
DynamicAny::DynAny_ptr DynAny_impl::current_component() {
  live();
  if (position_ < 0) {
    if (component_count() == 0) raise_type_mismatch();
    return DynamicAny::DynAny::_nil();
  }
  update_element(position_);
  if (position_ < 0 || static_cast<std::size_t>(position_) >= components_.size()) return DynamicAny::DynAny::_nil();
  return DynamicAny::DynAny::_duplicate(components_[static_cast<std::size_t>(position_)].in());
}

}  // namespace ZORV
