// The holders of counted references in the C++ mapping. ObjVar and ObjOut hold object and pseudo-object references;
// ValueVar and ValueOut hold values, value factories and servants. A _var owns one count of what it holds and gives
// it back when it lets go; an _out binds an out argument to the caller's slot, which it empties first. A holder is one
// pointer wide and takes no lock; the counts it changes are guarded by their objects.
//
// The templates reach the referenced type only through the mapping's own operations: T::_duplicate and the release
// function that argument-dependent lookup finds for a T* (CORBA::release for every object reference) for references,
// _add_ref and _remove_ref for values. The referenced type may be incomplete where a holder is named.
//
// A holder that lets go of a reference first stores what it holds next and only then gives the old one back. Giving
// a reference back may run any code (a value's destructor, the look for a cycle of values that reaches this very
// holder through the graph it belongs to), and that code must find the holder holding something valid.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>

#include <utility>

namespace ZORV {

// Outside the holders, so that the holders' own members do not hide the mapping's release.
template <class T>
void release_reference(T* ptr) {
  release(ptr);
}

}  // namespace ZORV

template <class T>
class ObjVar {
 public:
  ObjVar() = default;
  ObjVar(T* ptr) : ptr_(ptr) {}
  ObjVar(const ObjVar& other) : ptr_(duplicate(other.ptr_)) {}
  // Moving hands the count over and leaves the source nil, so that a growing sequence of holders counts nothing.
  ObjVar(ObjVar&& other) noexcept : ptr_(std::exchange(other.ptr_, nil())) {}
  ~ObjVar() { ZORV::release_reference(ptr_); }

  // Adopts ptr in place of the reference held, which is released: ptr must not be that very reference.
  ObjVar& operator=(T* ptr) {
    ZORV::release_reference(std::exchange(ptr_, ptr));
    return *this;
  }
  ObjVar& operator=(const ObjVar& other) {
    if (this != &other) *this = duplicate(other.ptr_);
    return *this;
  }
  ObjVar& operator=(ObjVar&& other) noexcept {
    if (this != &other) ZORV::release_reference(std::exchange(ptr_, std::exchange(other.ptr_, nil())));
    return *this;
  }

  static T* duplicate(T* ptr) { return T::_duplicate(ptr); }
  static void release(T* ptr) { ZORV::release_reference(ptr); }

  operator T*() const { return ptr_; }
  T* operator->() const {
    ZORV_ASSERT(ptr_);
    return ptr_;
  }

  T* in() const { return ptr_; }
  T*& inout() { return ptr_; }
  T*& out() {
    *this = nil();
    return ptr_;
  }
  T* _retn() {
    T* held = ptr_;
    ptr_ = nil();
    return held;
  }
  T*& _for_demarshal() { return out(); }

 private:
  static T* nil() { return nullptr; }

  T* ptr_ = nullptr;
};

template <class T>
class ObjOut {
 public:
  ObjOut(T*& slot) : slot_(slot) { slot_ = nullptr; }
  ObjOut(ObjVar<T>& var) : slot_(var.out()) {}
  ObjOut(const ObjOut& other) = default;

  // Stores the reference in other's slot; its count is not raised.
  ObjOut& operator=(const ObjOut& other) {
    slot_ = other.slot_;
    return *this;
  }
  // Stores a new count of the holder's reference.
  ObjOut& operator=(const ObjVar<T>& var) {
    slot_ = ObjVar<T>::duplicate(var.in());
    return *this;
  }
  ObjOut& operator=(T* ptr) {
    slot_ = ptr;
    return *this;
  }

  operator T*&() { return slot_; }
  T*& ptr() { return slot_; }
  T* operator->() {
    ZORV_ASSERT(slot_);
    return slot_;
  }

 private:
  T*& slot_;
};

template <class T>
class ValueVar {
 public:
  ValueVar() = default;
  ValueVar(T* ptr) : ptr_(ptr) {}
  ValueVar(const ValueVar& other) : ptr_(duplicate(other.ptr_)) {}
  ValueVar(ValueVar&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  ~ValueVar() { release(ptr_); }

  // Adopts ptr in place of the value held, which is released; the value already held changes nothing.
  ValueVar& operator=(T* ptr) {
    if (ptr != ptr_) release(std::exchange(ptr_, ptr));
    return *this;
  }
  ValueVar& operator=(const ValueVar& other) {
    if (this != &other) *this = duplicate(other.ptr_);
    return *this;
  }
  // Both counts are kept apart, so that a move between two holders of one value gives one back.
  ValueVar& operator=(ValueVar&& other) noexcept {
    if (this != &other) release(std::exchange(ptr_, std::exchange(other.ptr_, nullptr)));
    return *this;
  }

  operator T*() const { return ptr_; }
  T* operator->() const {
    ZORV_ASSERT(ptr_);
    return ptr_;
  }

  T* in() const { return ptr_; }
  T*& inout() { return ptr_; }
  T*& out() {
    *this = nullptr;
    return ptr_;
  }
  T* _retn() {
    T* held = ptr_;
    ptr_ = nullptr;
    return held;
  }
  T*& _for_demarshal() { return out(); }

 private:
  static T* duplicate(T* ptr) {
    if (ptr) ptr->_add_ref();
    return ptr;
  }
  static void release(T* ptr) {
    if (ptr) ptr->_remove_ref();
  }

  T* ptr_ = nullptr;
};

template <class T>
class ValueOut {
 public:
  ValueOut(T*& slot) : slot_(slot) { slot_ = nullptr; }
  ValueOut(ValueVar<T>& var) : slot_(var.out()) {}
  ValueOut(const ValueOut& other) = default;

  ValueOut& operator=(const ValueOut& other) {
    slot_ = other.slot_;
    return *this;
  }
  // Stores a new reference to the holder's value.
  ValueOut& operator=(const ValueVar<T>& var) {
    slot_ = var.in();
    if (slot_) slot_->_add_ref();
    return *this;
  }
  ValueOut& operator=(T* ptr) {
    slot_ = ptr;
    return *this;
  }

  operator T*&() { return slot_; }
  T*& ptr() { return slot_; }
  T* operator->() {
    ZORV_ASSERT(slot_);
    return slot_;
  }

 private:
  T*& slot_;
};
