/*
 * Gives dynamic requests their reference-counted parts: lists of named values, of context names
 * and of exception TypeCodes, and a holder for one raised exception. The lists own their entries,
 * and an index is checked against the current size before use, raising Bounds when it is too
 * large. The consuming add calls take over what the caller passes, while the plain ones copy it or
 * take a reference of their own. Results differ in ownership: NVList::item lends its entry,
 * whereas ExceptionList::item returns a reference that the caller must release.
 */
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/types/dii.h>
#include <zorv/types/orb_exceptions.h>
#include <zorv/types/typecode.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace CORBA {

namespace {

// Raises CORBA::Bounds unless index names one of count items.
void check_index(ULong index, std::size_t count) {
  // Valid indexes run from 0 to count - 1: with a count of 3, index 2 passes and index 3 raises.
  // An empty list refuses every index.
  if (index >= count) zorv_throw(Bounds());
}

}  // namespace

NamedValue::NamedValue(const char* name, Flags flags) : name_(name), flags_(flags) {}

NamedValue::NamedValue(const char* name, const Any& value, Flags flags) : name_(name), value_(value), flags_(flags) {}

NamedValue& NamedValue::operator=(const NamedValue& other) {
  if (this != &other) {
    name_ = other.name_;
    value_ = other.value_;
    flags_ = other.flags_;
  }
  return *this;
}

NamedValue_ptr NamedValue::_duplicate(NamedValue_ptr nv) { return ::ZORV::duplicate_counted(nv); }

const char* NamedValue::name() const {
  _check();
  return name_.in();
}

Any* NamedValue::value() const {
  _check();
  // Hands out the stored any itself, writable although the method is const; NVList::copy assigns
  // through this pointer.
  return &value_;
}

Flags NamedValue::flags() const {
  _check();
  return flags_;
}

// The count only reserves room. The list starts empty, and count() answers 0 until something is
// added.
NVList::NVList(ULong count) { items_.reserve(count); }

NVList_ptr NVList::_duplicate(NVList_ptr list) { return ::ZORV::duplicate_counted(list); }

ULong NVList::count() const {
  _check();
  return static_cast<ULong>(items_.size());
}

NamedValue_ptr NVList::add(Flags flags) {
  _check();
  // The list keeps the one reference. The returned pointer is borrowed, so a caller that may
  // outlast the item must duplicate it.
  return items_.emplace_back(new NamedValue("", flags)).in();
}

NamedValue_ptr NVList::add_item(const char* name, Flags flags) {
  _check();
  return items_.emplace_back(new NamedValue(name, flags)).in();
}

NamedValue_ptr NVList::add_value(const char* name, const Any& value, Flags flags) {
  return items_.emplace_back(new NamedValue(name, value, flags)).in();
}

NamedValue_ptr NVList::add_item_consume(char* name, Flags flags) {
  // A String_var adopts a char* without copying it, so the name is freed on return, even when
  // add_item throws.
  const String_var owned = name;
  return add_item(owned.in(), flags);
}

NamedValue_ptr NVList::add_value_consume(char* name, Any* value, Flags flags) {
  const String_var owned = name;
  // The new item gets a copy of the any, and the caller's is deleted here. It is dereferenced
  // below, so value must not be null.
  const std::unique_ptr<Any> owned_value(value);
  return add_value(owned.in(), *owned_value, flags);
}

NamedValue_ptr NVList::item(ULong index) {
  _check();
  check_index(index, items_.size());
  return items_[index].in();
}

void NVList::remove(ULong index) {
  _check();
  check_index(index, items_.size());
  items_.erase(items_.begin() + index);
}

// Pairs the items of both lists that carry a flag of mask, in order, and skips the rest; names are
// not compared. With mask 2, flags 1, 2, 2 here and 2, 2 in src, the second and third items
// receive the two source values and the answer is TRUE. A FALSE answer can leave earlier pairs
// already copied.
Boolean NVList::copy(NVList_ptr src, Flags mask) {
  _check();
  src->_check();
  const auto masked = [mask](const NamedValue_var& nv) { return (nv->flags() & mask) != 0; };
  auto to = items_.begin();
  auto from = src->items_.begin();
  for (;;) {
    to = std::find_if(to, items_.end(), masked);
    from = std::find_if(from, src->items_.end(), masked);
    if (to == items_.end() || from == src->items_.end()) return to == items_.end() && from == src->items_.end();
    if (((*to)->flags() & mask) != ((*from)->flags() & mask)) return FALSE;
    *(*to)->value() = *(*from)->value();
    ++to;
    ++from;
  }
}

Environment::Environment(Principal_ptr principal) : principal_(Principal::_duplicate(principal)) {}

Environment::~Environment() {
  delete exception_;
  CORBA::release(principal_);
}

Environment_ptr Environment::_duplicate(Environment_ptr env) { return ::ZORV::duplicate_counted(env); }

Exception* Environment::exception() const {
  _check();
  return exception_;
}

void Environment::exception(Exception* e) {
  _check();
  // Setting the exception already held must change nothing: deleting it first would leave a
  // dangling pointer. Any other e becomes the property of this environment.
  if (e == exception_) return;
  delete exception_;
  exception_ = e;
}

void Environment::clear() {
  _check();
  delete exception_;
  exception_ = nullptr;
}

Principal_ptr Environment::principal() const {
  _check();
  return principal_;
}

ContextList_ptr ContextList::_duplicate(ContextList_ptr list) { return ::ZORV::duplicate_counted(list); }

ULong ContextList::count() const {
  _check();
  return static_cast<ULong>(items_.size());
}

void ContextList::add(const char* name) {
  _check();
  if (!name) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  items_.emplace_back(name);
}

void ContextList::add_consume(char* name) {
  const String_var owned = name;
  add(owned.in());
}

const char* ContextList::item(ULong index) {
  _check();
  check_index(index, items_.size());
  return items_[index].c_str();
}

void ContextList::remove(ULong index) {
  _check();
  check_index(index, items_.size());
  items_.erase(items_.begin() + index);
}

ExceptionList_ptr ExceptionList::_duplicate(ExceptionList_ptr list) { return ::ZORV::duplicate_counted(list); }

ULong ExceptionList::count() const {
  _check();
  return static_cast<ULong>(items_.size());
}

void ExceptionList::add(TypeCode_ptr tc) {
  _check();
  items_.emplace_back(TypeCode::_duplicate(tc));
}

void ExceptionList::add_consume(TypeCode_ptr tc) {
  _check();
  // Adopts the caller's reference without duplicating it, unlike add.
  items_.emplace_back(tc);
}

TypeCode_ptr ExceptionList::item(ULong index) {
  _check();
  check_index(index, items_.size());
  return TypeCode::_duplicate(items_[index].in());
}

void ExceptionList::remove(ULong index) {
  _check();
  check_index(index, items_.size());
  items_.erase(items_.begin() + index);
}

}  // namespace CORBA
