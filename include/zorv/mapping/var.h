// The holders of heap objects in the C++ mapping: the _var and _out classes of structures, unions, anys, sequences
// and exceptions. A _var owns the object it points to and deletes it when it lets go; copying a _var copies the
// object. An _out binds an out argument to the caller's pointer slot, which it empties first. A holder is one
// pointer wide, takes no lock and belongs to one thread at a time.
//
// The held type may still be incomplete where a holder is named, as in the forward declarations of generated code.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>

#include <utility>

namespace ZORV {

// What every owning holder of a heap object shares: it deletes what it lets go of and copies what it is copied from.
template <class T>
class HeapVar {
 public:
  HeapVar(const HeapVar& other) : ptr_(copy(other.ptr_)) {}
  HeapVar& operator=(const HeapVar&) = delete;
  ~HeapVar() { delete ptr_; }

  const T& in() const { return *ptr_; }
  T& inout() { return *ptr_; }
  // Deletes the held object and hands out the emptied slot for the callee to fill.
  T*& out() {
    reset(nullptr);
    return ptr_;
  }
  // Gives the held object to the caller and leaves the holder empty.
  T* _retn() {
    T* held = ptr_;
    ptr_ = nullptr;
    return held;
  }

  T* operator->() const {
    ZORV_ASSERT(ptr_);
    return ptr_;
  }
  T& operator*() const {
    ZORV_ASSERT(ptr_);
    return *ptr_;
  }

 protected:
  explicit HeapVar(T* ptr = nullptr) : ptr_(ptr) {}

  // Adopts ptr unless it is the object already held. The old object is deleted once the new one is held: its
  // destructor may give back values whose release looks at this very holder.
  void reset(T* ptr) {
    if (ptr != ptr_) delete std::exchange(ptr_, ptr);
  }
  void assign(const HeapVar& other) {
    if (this != &other) reset(copy(other.ptr_));
  }

  T* ptr_;

 private:
  static T* copy(const T* ptr) { return ptr ? new T(*ptr) : nullptr; }
};

// Binds an out argument of a heap object to the caller's slot, emptying the slot without deleting what it held.
template <class T>
class HeapOut {
 public:
  HeapOut(T*& slot) : slot_(slot) { slot_ = nullptr; }
  HeapOut(const HeapOut& other) = default;

  operator T*&() { return slot_; }
  T*& ptr() { return slot_; }
  T* operator->() {
    ZORV_ASSERT(slot_);
    return slot_;
  }

 protected:
  T*& slot_;
};

}  // namespace ZORV

// The _var of a variable-length structure, union or any.
template <class T>
class TVarVar : public ZORV::HeapVar<T> {
 public:
  TVarVar() = default;
  TVarVar(T* ptr) : ZORV::HeapVar<T>(ptr) {}
  TVarVar(const TVarVar& other) = default;

  TVarVar& operator=(T* ptr) {
    this->reset(ptr);
    return *this;
  }
  TVarVar& operator=(const TVarVar& other) {
    this->assign(other);
    return *this;
  }

  operator T*() const { return this->ptr_; }
};

// The _var of an exception, for code that holds exceptions on the heap.
template <class T>
using ExceptVar = TVarVar<T>;

// The _out of a variable-length structure, union, any or exception.
template <class T>
class TVarOut : public ZORV::HeapOut<T> {
 public:
  TVarOut(T*& slot) : ZORV::HeapOut<T>(slot) {}
  TVarOut(TVarVar<T>& var) : ZORV::HeapOut<T>(var.out()) {}
  TVarOut(const TVarOut& other) = default;

  // Stores the pointer in other's slot; the object is not copied.
  TVarOut& operator=(const TVarOut& other) {
    this->slot_ = other.slot_;
    return *this;
  }
  TVarOut& operator=(T* ptr) {
    this->slot_ = ptr;
    return *this;
  }
};

// The _var of a fixed-length structure or union. Its out argument is the caller's object itself, so out and inout
// make the object when the holder is still empty.
template <class T>
class TFixVar : public ZORV::HeapVar<T> {
 public:
  TFixVar() = default;
  TFixVar(T* ptr) : ZORV::HeapVar<T>(ptr) {}
  TFixVar(const T& value) : ZORV::HeapVar<T>(new T(value)) {}
  TFixVar(const TFixVar& other) = default;

  TFixVar& operator=(T* ptr) {
    this->reset(ptr);
    return *this;
  }
  TFixVar& operator=(const T& value) {
    if (this->ptr_ != &value) this->reset(new T(value));
    return *this;
  }
  TFixVar& operator=(const TFixVar& other) {
    this->assign(other);
    return *this;
  }

  operator const T&() const { return **this; }
  operator T&() { return **this; }

  const T& in() const { return **this; }
  T& inout() { return made(); }
  T& out() { return made(); }
  // A fixed-length result is returned by value.
  T _retn() { return **this; }

 private:
  T& made() {
    if (!this->ptr_) this->ptr_ = new T();
    return *this->ptr_;
  }
};

// The _var of a sequence.
template <class T>
class TSeqVar : public ZORV::HeapVar<T> {
 public:
  TSeqVar() = default;
  TSeqVar(T* ptr) : ZORV::HeapVar<T>(ptr) {}
  TSeqVar(const TSeqVar& other) = default;

  TSeqVar& operator=(T* ptr) {
    this->reset(ptr);
    return *this;
  }
  TSeqVar& operator=(const TSeqVar& other) {
    this->assign(other);
    return *this;
  }

  operator const T&() const { return **this; }
  operator T&() { return **this; }

  decltype(auto) operator[](CORBA::ULong index) { return (**this)[index]; }
  decltype(auto) operator[](CORBA::ULong index) const { return static_cast<const T&>(**this)[index]; }
};

// The _out of a sequence.
template <class T>
class TSeqOut : public ZORV::HeapOut<T> {
 public:
  TSeqOut(T*& slot) : ZORV::HeapOut<T>(slot) {}
  TSeqOut(TSeqVar<T>& var) : ZORV::HeapOut<T>(var.out()) {}
  TSeqOut(const TSeqOut& other) = default;

  TSeqOut& operator=(const TSeqOut& other) {
    this->slot_ = other.slot_;
    return *this;
  }
  TSeqOut& operator=(T* ptr) {
    this->slot_ = ptr;
    return *this;
  }

  decltype(auto) operator[](CORBA::ULong index) {
    ZORV_ASSERT(this->slot_);
    return (*this->slot_)[index];
  }
};
