// The arrays of the C++ mapping. An IDL array A is a C++ array type; its slice S is the type of its first element
// (the array without its first dimension), and a heap array is handed around as an S* from A_alloc, given back with
// A_free. For each array, generated code declares those functions with the DECLARE_ARRAY_ macros and names its
// holders with the templates below, whose arguments are the innermost element type, the slice, the array and the
// number of innermost elements.
//
// A _var owns its array and copies it when copied. A _forany lends an array to an any's operators and owns nothing,
// save an array it made itself or was given with nocopy TRUE. No holder locks anything.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>
#include <zorv/mapping/sequence.h>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace ZORV {

// A fresh array of type A, every element value-initialised, as a pointer to its first slice.
template <class A>
std::remove_extent_t<A>* array_alloc() {
  return new A();
}

template <class A>
void array_free(std::remove_extent_t<A>* array) {
  delete[] array;
}

template <class A>
void array_copy(std::remove_extent_t<A>* to, const std::remove_extent_t<A>* from) {
  for (std::size_t i = 0; i < std::extent_v<A>; ++i) assign_element(to[i], from[i]);
}

template <class A>
std::remove_extent_t<A>* array_dup(const std::remove_extent_t<A>* from) {
  if (!from) return nullptr;
  std::remove_extent_t<A>* copy = array_alloc<A>();
  array_copy<A>(copy, from);
  return copy;
}

// What the _var of every array shares: it owns one heap array of type A and copies it when copied.
template <class S, class A>
class ArrayVar {
 public:
  ArrayVar() = default;
  ArrayVar(S* array) : array_(array) {}
  ArrayVar(const ArrayVar& other) : array_(array_dup<A>(other.array_)) {}
  ArrayVar& operator=(const ArrayVar&) = delete;
  ~ArrayVar() { array_free<A>(array_); }

  S& operator[](CORBA::ULong index) { return checked()[index]; }
  const S& operator[](CORBA::ULong index) const { return checked()[index]; }
  operator S*() const { return array_; }

  const S* in() const { return array_; }
  S* inout() { return array_; }
  S* _retn() {
    S* held = array_;
    array_ = nullptr;
    return held;
  }

 protected:
  // Adopts array unless it is the array already held; the old one is freed once the new one is held.
  void reset(S* array) {
    if (array != array_) array_free<A>(std::exchange(array_, array));
  }
  void assign(const ArrayVar& other) {
    if (this != &other) reset(array_dup<A>(other.array_));
  }
  S* checked() const {
    ZORV_ASSERT(array_);
    return array_;
  }

  S* array_ = nullptr;
};

// What the _forany of every array shares.
template <class S, class A>
class ArrayForAny {
 public:
  ArrayForAny() = default;
  // Lends array; with nocopy TRUE the array is given away, and freed once its value has been taken.
  ArrayForAny(S* array, CORBA::Boolean nocopy = FALSE) : array_(array), owned_(nocopy) {}
  ArrayForAny(const ArrayVar<S, A>& var) : array_(var) {}
  ArrayForAny(const ArrayForAny& other) : array_(other.array_) {}
  // Lends other's array; an array this one owned is freed once it is lent no more.
  ArrayForAny& operator=(const ArrayForAny& other) {
    if (this != &other) lend(other.array_);
    return *this;
  }
  ~ArrayForAny() { clear(); }

  // Lends another array, such as one that an any keeps.
  ArrayForAny& operator=(S* array) {
    lend(array);
    return *this;
  }

  S& operator[](CORBA::ULong index) { return array_[index]; }
  const S& operator[](CORBA::ULong index) const { return array_[index]; }
  operator S*() const { return array_; }

  CORBA::Boolean nocopy() const { return owned_; }
  const S* in() const { return array_; }
  S* inout() { return array_; }
  S* _retn() {
    S* held = array_;
    array_ = nullptr;
    owned_ = false;
    return held;
  }

  // Makes sure there is an array to take the value of: an empty _forany gets a default one of its own.
  void alloc() const {
    if (array_) return;
    array_ = array_alloc<A>();
    owned_ = true;
  }
  // Frees the array if it is the _forany's own, and lends none afterwards.
  void clear() const { lend(nullptr); }

 private:
  // Lends array in place of the one lent so far, which is freed after if it was the _forany's own.
  void lend(S* array) const {
    S* const held = std::exchange(array_, array);
    if (std::exchange(owned_, false)) array_free<A>(held);
  }

  mutable S* array_ = nullptr;
  mutable bool owned_ = false;
};

}  // namespace ZORV

// The _var of an array of fixed-length elements. Its out argument is the array itself, made when still missing.
template <class T, class S, class A, CORBA::ULong N>
class ArrayFixVar : public ZORV::ArrayVar<S, A> {
 public:
  using ZORV::ArrayVar<S, A>::ArrayVar;
  ArrayFixVar(const ArrayFixVar& other) = default;

  ArrayFixVar& operator=(S* array) {
    this->reset(array);
    return *this;
  }
  ArrayFixVar& operator=(const ArrayFixVar& other) {
    this->assign(other);
    return *this;
  }

  S* out() {
    if (!this->array_) this->array_ = ZORV::array_alloc<A>();
    return this->array_;
  }
};

// The _var of an array of variable-length elements. Its out argument is the pointer, emptied for the callee.
template <class T, class S, class A, CORBA::ULong N>
class ArrayVarVar : public ZORV::ArrayVar<S, A> {
 public:
  using ZORV::ArrayVar<S, A>::ArrayVar;
  ArrayVarVar(const ArrayVarVar& other) = default;

  ArrayVarVar& operator=(S* array) {
    this->reset(array);
    return *this;
  }
  ArrayVarVar& operator=(const ArrayVarVar& other) {
    this->assign(other);
    return *this;
  }

  S*& out() {
    this->reset(nullptr);
    return this->array_;
  }
};

// The _out of an array of variable-length elements.
template <class T, class S, class A, CORBA::ULong N>
class ArrayVarOut {
 public:
  ArrayVarOut(S*& slot) : slot_(slot) { slot_ = nullptr; }
  ArrayVarOut(ArrayVarVar<T, S, A, N>& var) : slot_(var.out()) {}
  ArrayVarOut(const ArrayVarOut& other) = default;

  ArrayVarOut& operator=(const ArrayVarOut& other) {
    slot_ = other.slot_;
    return *this;
  }
  ArrayVarOut& operator=(S* array) {
    slot_ = array;
    return *this;
  }

  S& operator[](CORBA::ULong index) {
    ZORV_ASSERT(slot_);
    return slot_[index];
  }
  operator S*&() { return slot_; }
  S*& ptr() { return slot_; }

 private:
  S*& slot_;
};

// The _forany types. Dummy is an enumeration of the array's own, so that arrays of one shape have distinct types
// and each gets its own any operators.
template <class T, class S, class A, CORBA::ULong N, class Dummy>
class ArrayFixForAny : public ZORV::ArrayForAny<S, A> {
 public:
  using ZORV::ArrayForAny<S, A>::ArrayForAny;
  using ZORV::ArrayForAny<S, A>::operator=;
};

template <class T, class S, class A, CORBA::ULong N, class Dummy>
class ArrayVarForAny : public ZORV::ArrayForAny<S, A> {
 public:
  using ZORV::ArrayForAny<S, A>::ArrayForAny;
  using ZORV::ArrayForAny<S, A>::operator=;
};

// Declare an array's _alloc, _dup, _free and _copy, at namespace scope or in a class. The arguments are the array,
// its innermost element type, its slice and its number of innermost elements.
#define DECLARE_ARRAY_ALLOC(name, element, slice, count) \
  [[maybe_unused]] static inline slice* name##_alloc() { return ::ZORV::array_alloc<name>(); }
#define DECLARE_ARRAY_DUP(name, element, slice, count) \
  [[maybe_unused]] static inline slice* name##_dup(const slice* from) { return ::ZORV::array_dup<name>(from); }
#define DECLARE_ARRAY_FREE(name, element, slice, count) \
  [[maybe_unused]] static inline void name##_free(slice* array) { ::ZORV::array_free<name>(array); }
#define DECLARE_ARRAY_COPY(name, element, slice, count) \
  [[maybe_unused]] static inline void name##_copy(slice* to, const slice* from) { ::ZORV::array_copy<name>(to, from); }
