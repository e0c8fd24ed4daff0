// The sequence templates of the C++ mapping. Every IDL sequence type is an instance of one of them. A sequence is a
// plain value that owns its elements at all times: the elements' own copy and destruction rules (string and
// reference holders, anys, generated structures) carry all ownership. Elements lie contiguously in index order, so
// a sequence of a basic type is marshalled as one block. A sequence takes no lock; its users serialise access to it.
//
// The element type may still be incomplete where the template is named, so that a structure can hold a sequence of
// itself.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>

#include <cstddef>
#include <utility>
#include <vector>

// The tags that give IDL element kinds sharing one C++ type their own sequence types.
#define ZORV_TID_DEF 0
#define ZORV_TID_BOOL 1
#define ZORV_TID_CHAR 2
#define ZORV_TID_OCTET 3
#define ZORV_TID_WCHAR 4

namespace ZORV {

// Raises CORBA::BAD_PARAM for a length above a bounded sequence's bound.
[[noreturn]] void raise_sequence_bound();

// The storage of every sequence: a growable array whose size is the length and whose capacity is the room reserved.
// The room is never given back while the sequence lives, so refilling a sequence allocates only past its old size.
template <class T>
class SequenceStorage {
 public:
  SequenceStorage() = default;
  explicit SequenceStorage(CORBA::ULong max) { elements_.reserve(max); }

  CORBA::ULong maximum() const { return static_cast<CORBA::ULong>(elements_.capacity()); }
  // The sequence always owns its storage, so that it can always give it back.
  CORBA::Boolean release() const { return TRUE; }

  CORBA::ULong length() const { return static_cast<CORBA::ULong>(elements_.size()); }
  // New elements are value-initialised: zero for the basic types, so no stale memory is ever sent.
  void length(CORBA::ULong n) { elements_.resize(n); }

  T& operator[](CORBA::ULong index) { return elements_[index]; }
  const T& operator[](CORBA::ULong index) const { return elements_[index]; }

  // n fresh, value-initialised elements; the buffer belongs to the caller, who gives it back with freebuf.
  static T* allocbuf(CORBA::ULong n) { return new T[n](); }
  static void freebuf(T* buffer) { delete[] buffer; }

  // Without orphaning, the address of element 0 (null when nothing was ever reserved), valid until the elements
  // move. With orphaning, a buffer from allocbuf as large as the room reserved and holding the elements, which the
  // caller now owns; the sequence is left empty.
  T* get_buffer(CORBA::Boolean orphan = FALSE) {
    if (!orphan) return elements_.data();
    T* buffer = allocbuf(maximum());
    for (std::size_t i = 0; i < elements_.size(); ++i) buffer[i] = std::move(elements_[i]);
    elements_.clear();
    return buffer;
  }
  const T* get_buffer() const { return elements_.data(); }

 protected:
  // Copies the first length elements of buffer into an empty storage with room for max; frees buffer after when
  // release is TRUE. The storage never adopts the buffer.
  void assign(CORBA::ULong max, CORBA::ULong length, T* buffer, CORBA::Boolean release) {
    std::vector<T> elements;
    elements.reserve(max);
    elements.assign(buffer, buffer + length);
    elements_ = std::move(elements);
    if (release) freebuf(buffer);
  }

 private:
  std::vector<T> elements_;
};

}  // namespace ZORV

// An unbounded sequence of T. TID takes no part in the behaviour (see the tags above).
template <class T, int TID>
class SequenceTmpl : public ZORV::SequenceStorage<T> {
 public:
  using ElementType = T;

  SequenceTmpl() = default;
  // Empty, with room reserved for max elements.
  explicit SequenceTmpl(CORBA::ULong max) : ZORV::SequenceStorage<T>(max) {}
  // Copies of the first length elements of buffer, with room for max; buffer is freed with freebuf when release is
  // TRUE and stays the caller's otherwise. length must not exceed max.
  SequenceTmpl(CORBA::ULong max, CORBA::ULong length, T* buffer, CORBA::Boolean release = FALSE) {
    replace(max, length, buffer, release);
  }

  // The same as the constructor from a buffer, in place of the present elements.
  void replace(CORBA::ULong max, CORBA::ULong length, T* buffer, CORBA::Boolean release = FALSE) {
    ZORV_ASSERT(length <= max);
    this->assign(max, length, buffer, release);
  }
};

// A sequence of at most MAX elements. A length above the bound raises CORBA::BAD_PARAM and changes nothing.
template <class T, int TID, CORBA::ULong MAX>
class BoundedSequenceTmpl : public ZORV::SequenceStorage<T> {
 public:
  using ElementType = T;

  BoundedSequenceTmpl() = default;
  BoundedSequenceTmpl(CORBA::ULong length, T* buffer, CORBA::Boolean release = FALSE) {
    replace(MAX, length, buffer, release);
  }

  // The bound, whatever room is reserved.
  static CORBA::ULong maximum() { return MAX; }

  CORBA::ULong length() const { return ZORV::SequenceStorage<T>::length(); }
  void length(CORBA::ULong n) {
    if (n > MAX) ZORV::raise_sequence_bound();
    ZORV::SequenceStorage<T>::length(n);
  }

  // The maximum of the mapping's replace is the bound itself; a smaller or larger one does not move it.
  void replace(CORBA::ULong, CORBA::ULong length, T* buffer, CORBA::Boolean release = FALSE) {
    if (length > MAX) ZORV::raise_sequence_bound();
    this->assign(length, length, buffer, release);
  }
  void replace(CORBA::ULong length, T* buffer, CORBA::Boolean release = FALSE) {
    replace(MAX, length, buffer, release);
  }
};

// Sequences of strings, wide strings and object references are sequences of the mapping's holders, with the
// interface's plain reference type named only for the generated code's sake.
template <class Holder>
using StringSequenceTmpl = SequenceTmpl<Holder, ZORV_TID_DEF>;
template <class Holder>
using WStringSequenceTmpl = SequenceTmpl<Holder, ZORV_TID_DEF>;
template <class Holder, class Ptr>
using IfaceSequenceTmpl = SequenceTmpl<Holder, ZORV_TID_DEF>;

template <class Holder, CORBA::ULong MAX>
using BoundedStringSequenceTmpl = BoundedSequenceTmpl<Holder, ZORV_TID_DEF, MAX>;
template <class Holder, CORBA::ULong MAX>
using BoundedWStringSequenceTmpl = BoundedSequenceTmpl<Holder, ZORV_TID_DEF, MAX>;
template <class Holder, class Ptr, CORBA::ULong MAX>
using BoundedIfaceSequenceTmpl = BoundedSequenceTmpl<Holder, ZORV_TID_DEF, MAX>;
