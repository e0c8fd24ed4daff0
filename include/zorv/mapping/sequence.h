// The sequence templates of the C++ mapping. Every IDL sequence type is an instance of one of them. A sequence is a
// plain value that owns its elements at all times: the elements' own copy and destruction rules (string and
// reference holders, anys, generated structures) carry all ownership. Elements lie contiguously in index order, so
// a sequence of a basic type is marshalled as one block. A sequence takes no lock; its users serialise access to it.
//
// The element type may still be incomplete where the template is named, so that a structure can hold a sequence of
// itself.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/base/types.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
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
  using Element = T;

  SequenceStorage() = default;
  explicit SequenceStorage(CORBA::ULong max) { elements_.reserve(max); }
  SequenceStorage(const SequenceStorage&) = default;
  SequenceStorage(SequenceStorage&&) noexcept = default;
  // Elements that leave the sequence are destroyed only once they have left it (see cut).
  SequenceStorage& operator=(const SequenceStorage& other) {
    if (this == &other) return *this;
    const std::size_t kept = std::min(elements_.size(), other.elements_.size());
    std::copy(other.elements_.begin(), other.elements_.begin() + kept, elements_.begin());
    if (kept < elements_.size()) {
      cut(kept);
    } else {
      elements_.insert(elements_.end(), other.elements_.begin() + kept, other.elements_.end());
    }
    return *this;
  }
  SequenceStorage& operator=(SequenceStorage&& other) noexcept {
    // The old elements go with the vector that exchange returns, once the new ones are in place.
    std::exchange(elements_, std::move(other.elements_));
    return *this;
  }

  CORBA::ULong maximum() const {
    return static_cast<CORBA::ULong>(std::min<std::size_t>(elements_.capacity(), 0xFFFFFFFFu));
  }
  // The sequence always owns its storage, so that it can always give it back.
  CORBA::Boolean release() const { return TRUE; }

  CORBA::ULong length() const { return static_cast<CORBA::ULong>(elements_.size()); }
  // New elements are value-initialised: zero for the basic types, so no stale memory is ever sent.
  void length(CORBA::ULong n) {
    if (n < elements_.size()) {
      cut(n);
    } else {
      elements_.resize(n);
    }
  }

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
  // Shortens the sequence to n elements. Each element that goes is moved out of the sequence before it is
  // destroyed: what it releases may run code that walks a graph of values holding this very sequence, which must
  // find only live elements in it. The room stays reserved.
  void cut(std::size_t n) {
    if constexpr (!std::is_trivially_destructible_v<T> && std::is_nothrow_move_constructible_v<T>) {
      while (elements_.size() > n) {
        const T last = std::move(elements_.back());
        elements_.pop_back();
      }
    } else {
      elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(n), elements_.end());
    }
  }

  std::vector<T> elements_;
};

// The storage of a sequence of a basic type: the same operations over memory of its own, copied as one block. A
// block of kept_block_min octets or more is a kept block, as a message buffer's is: a long sequence is written at
// once from a message or from another sequence, and would otherwise fault in each of its pages afresh. A long
// sequence of octets decoded from a message may take the message's block over instead (_adopt_block): its elements
// then begin part of the way into the block, which it owns and frees whole.
template <class T>
class BasicSequenceStorage {
 public:
  using Element = T;

  BasicSequenceStorage() = default;
  explicit BasicSequenceStorage(CORBA::ULong max) : data_(allocate(max)), room_(max) {}
  BasicSequenceStorage(const BasicSequenceStorage& other) : BasicSequenceStorage(other.length_) {
    copy_from(other.data_, other.length_);
  }
  BasicSequenceStorage(BasicSequenceStorage&& other) noexcept { swap(other); }
  BasicSequenceStorage& operator=(const BasicSequenceStorage& other) {
    if (this != &other) copy_from(other.data_, other.length_);
    return *this;
  }
  BasicSequenceStorage& operator=(BasicSequenceStorage&& other) noexcept {
    swap(other);
    return *this;
  }
  ~BasicSequenceStorage() { release_block(); }

  CORBA::ULong maximum() const { return room_; }
  CORBA::Boolean release() const { return TRUE; }

  CORBA::ULong length() const { return length_; }
  // New elements are zero, so no stale memory is ever sent.
  void length(CORBA::ULong n) {
    const CORBA::ULong old = length_;
    _length_for_overwrite(n);
    if (n > old) std::memset(static_cast<void*>(data_ + old), 0, std::size_t{n - old} * sizeof(T));
  }
  // As length(), but new elements are left unwritten, for a decoder that writes every one of them at once: zeroing a
  // long sequence only to overwrite it costs a pass over its memory. Whoever calls it writes each new element, or
  // sets a length that drops the unwritten ones, before the sequence is read.
  void _length_for_overwrite(CORBA::ULong n) {
    if (n > room_) grow(n);
    length_ = n;
  }

  T& operator[](CORBA::ULong index) { return data_[index]; }
  const T& operator[](CORBA::ULong index) const { return data_[index]; }

  static T* allocbuf(CORBA::ULong n) { return new T[n](); }
  static void freebuf(T* buffer) { delete[] buffer; }

  T* get_buffer(CORBA::Boolean orphan = FALSE) {
    if (!orphan) return data_;
    T* buffer = allocbuf(room_);
    if (length_ != 0) std::memcpy(static_cast<void*>(buffer), data_, std::size_t{length_} * sizeof(T));
    length_ = 0;
    return buffer;
  }
  const T* get_buffer() const { return data_; }

  // Takes over block, size octets of malloc's family and at least kept_block_min, in place of the present elements:
  // the elements are the length octets from offset on, and the room runs to the end of the block. For the decoder
  // of a message whose buffer hands its memory over (see CORBA::Buffer::hand_over), and for octets only.
  void _adopt_block(void* block, std::size_t size, std::size_t offset, CORBA::ULong length) {
    static_assert(sizeof(T) == 1);
    ZORV_ASSERT(size >= kept_block_min && offset <= size && length <= size - offset);
    release_block();
    data_ = static_cast<T*>(block) + offset;
    offset_ = offset;
    room_ = static_cast<CORBA::ULong>(std::min<std::size_t>(size - offset, 0xFFFFFFFFu));
    length_ = length;
  }
  // The other way: hands the block of a long sequence of octets, with its elements from offset on, to the caller,
  // who frees it whole with free_block, and leaves the sequence empty. For the encoder of a message that outlives
  // the value it sends from where it lies (see CORBA::Buffer::refer_block). Nothing, and nothing changed, for a
  // block below kept_block_min octets, which is not of malloc's family.
  struct GivenBlock {
    unsigned char* block = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
  };
  GivenBlock _give_block() {
    static_assert(sizeof(T) == 1);
    const std::size_t octets = offset_ + std::size_t{room_};
    if (data_ == nullptr || octets < kept_block_min) return {};
    const GivenBlock given{reinterpret_cast<unsigned char*>(data_) - offset_, octets, offset_};
    data_ = nullptr;
    offset_ = 0;
    room_ = 0;
    length_ = 0;
    return given;
  }

 protected:
  void assign(CORBA::ULong max, CORBA::ULong length, T* buffer, CORBA::Boolean release) {
    BasicSequenceStorage fresh(max);
    fresh.copy_from(buffer, length);
    swap(fresh);
    if (release) freebuf(buffer);
  }

 private:
  static T* allocate(CORBA::ULong n) {
    if (n == 0) return nullptr;
    const std::size_t octets = std::size_t{n} * sizeof(T);
    if (octets < kept_block_min) return std::allocator<T>().allocate(n);
    void* memory = allocate_block(octets).memory;
    if (memory == nullptr) throw std::bad_alloc();
    return static_cast<T*>(memory);
  }
  // The whole block goes, an adopted one from its start; one of kept_block_min octets or more is always of malloc's
  // family.
  void release_block() {
    if (data_ == nullptr) return;
    const std::size_t octets = offset_ + std::size_t{room_} * sizeof(T);
    if (octets < kept_block_min) {
      std::allocator<T>().deallocate(data_, room_);
    } else {
      free_block(reinterpret_cast<unsigned char*>(data_) - offset_, octets);
    }
  }
  void swap(BasicSequenceStorage& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(offset_, other.offset_);
    std::swap(room_, other.room_);
    std::swap(length_, other.length_);
  }
  // At least double the room, so that growing one element at a time copies each element a bounded number of times.
  void grow(CORBA::ULong n) {
    const auto room =
        static_cast<CORBA::ULong>(std::max<std::uint64_t>(n, std::min<std::uint64_t>(2ull * room_, 0xFFFFFFFFu)));
    T* memory = allocate(room);
    if (length_ != 0) std::memcpy(static_cast<void*>(memory), data_, std::size_t{length_} * sizeof(T));
    release_block();
    data_ = memory;
    offset_ = 0;
    room_ = room;
  }
  void copy_from(const T* from, CORBA::ULong n) {
    // Growing would first copy elements that are overwritten at once.
    if (n > room_) {
      BasicSequenceStorage fresh(n);
      swap(fresh);
    }
    if (n != 0) std::memcpy(static_cast<void*>(data_), from, std::size_t{n} * sizeof(T));
    length_ = n;
  }

  T* data_ = nullptr;
  std::size_t offset_ = 0;  // octets of an adopted block before the first element; 0 for memory of its own
  CORBA::ULong room_ = 0;
  CORBA::ULong length_ = 0;
};

// The storage of a sequence whose elements are not arrays.
template <class E>
using ElementStorage = std::conditional_t<std::is_arithmetic_v<E>, BasicSequenceStorage<E>, SequenceStorage<E>>;

// Copies one element, which may itself be an array.
template <class E>
void assign_element(E& to, const E& from) {
  if constexpr (std::is_array_v<E>) {
    for (std::size_t i = 0; i < std::extent_v<E>; ++i) assign_element(to[i], from[i]);
  } else {
    to = from;
  }
}

// The storage of a sequence whose elements are arrays, which no standard container holds: one array of A from
// allocbuf, whose slots past the length always hold default elements. It grows by doubling.
template <class A>
class ArraySequenceStorage {
 public:
  using Element = A;

  ArraySequenceStorage() = default;
  explicit ArraySequenceStorage(CORBA::ULong max) : data_(allocbuf(max)), room_(max) {}
  ArraySequenceStorage(const ArraySequenceStorage& other)
      : data_(allocbuf(other.length_)), room_(other.length_), length_(other.length_) {
    for (CORBA::ULong i = 0; i < length_; ++i) assign_element(data_[i], other.data_[i]);
  }
  ArraySequenceStorage(ArraySequenceStorage&& other) noexcept { swap(other); }
  ArraySequenceStorage& operator=(const ArraySequenceStorage& other) {
    if (this != &other) {
      ArraySequenceStorage copy(other);
      swap(copy);
    }
    return *this;
  }
  ArraySequenceStorage& operator=(ArraySequenceStorage&& other) noexcept {
    swap(other);
    return *this;
  }
  ~ArraySequenceStorage() { freebuf(data_); }

  CORBA::ULong maximum() const { return room_; }
  CORBA::Boolean release() const { return TRUE; }

  CORBA::ULong length() const { return length_; }
  void length(CORBA::ULong n) {
    if (n > room_) grow(n);
    static const A fresh{};
    for (CORBA::ULong i = n; i < length_; ++i) assign_element(data_[i], fresh);
    length_ = n;
  }

  A& operator[](CORBA::ULong index) { return data_[index]; }
  const A& operator[](CORBA::ULong index) const { return data_[index]; }

  static A* allocbuf(CORBA::ULong n) { return new A[n](); }
  static void freebuf(A* buffer) { delete[] buffer; }

  A* get_buffer(CORBA::Boolean orphan = FALSE) {
    if (!orphan) return data_;
    A* buffer = data_ ? data_ : allocbuf(0);
    data_ = allocbuf(room_);
    length_ = 0;
    return buffer;
  }
  const A* get_buffer() const { return data_; }

 protected:
  void assign(CORBA::ULong max, CORBA::ULong length, A* buffer, CORBA::Boolean release) {
    ArraySequenceStorage copy(max);
    for (CORBA::ULong i = 0; i < length; ++i) assign_element(copy.data_[i], buffer[i]);
    copy.length_ = length;
    swap(copy);
    if (release) freebuf(buffer);
  }

 private:
  void swap(ArraySequenceStorage& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(room_, other.room_);
    std::swap(length_, other.length_);
  }
  void grow(CORBA::ULong n) {
    const auto doubled = static_cast<CORBA::ULong>(std::min<std::uint64_t>(2ull * room_, 0xFFFFFFFFu));
    ArraySequenceStorage bigger(std::max(n, doubled));
    for (CORBA::ULong i = 0; i < length_; ++i) assign_element(bigger.data_[i], data_[i]);
    bigger.length_ = length_;
    swap(bigger);
  }

  A* data_ = nullptr;
  CORBA::ULong room_ = 0;
  CORBA::ULong length_ = 0;
};

// The storage of a sequence of E: arrays need their own.
template <class E>
using StorageOf = std::conditional_t<std::is_array_v<E>, ArraySequenceStorage<E>, ElementStorage<E>>;

// The operations of an unbounded sequence over its storage.
template <class Storage>
class UnboundedSequence : public Storage {
 public:
  using Element = typename Storage::Element;

  UnboundedSequence() = default;
  // Empty, with room reserved for max elements.
  explicit UnboundedSequence(CORBA::ULong max) : Storage(max) {}
  // Copies of the first length elements of buffer, with room for max; buffer is freed with freebuf when release is
  // TRUE and stays the caller's otherwise. length must not exceed max.
  UnboundedSequence(CORBA::ULong max, CORBA::ULong length, Element* buffer, CORBA::Boolean release = FALSE) {
    replace(max, length, buffer, release);
  }

  // The same as the constructor from a buffer, in place of the present elements.
  void replace(CORBA::ULong max, CORBA::ULong length, Element* buffer, CORBA::Boolean release = FALSE) {
    ZORV_ASSERT(length <= max);
    this->assign(max, length, buffer, release);
  }
};

// The operations of a sequence of at most MAX elements over its storage. A length above the bound raises
// CORBA::BAD_PARAM and changes nothing.
template <class Storage, CORBA::ULong MAX>
class BoundedSequence : public Storage {
 public:
  using Element = typename Storage::Element;

  BoundedSequence() = default;
  // Empty; the room reserved never exceeds the bound, which stays the maximum.
  explicit BoundedSequence(CORBA::ULong max) : Storage(std::min(max, MAX)) {}
  BoundedSequence(CORBA::ULong length, Element* buffer, CORBA::Boolean release = FALSE) {
    replace(length, buffer, release);
  }
  // The unbounded form, so that code written for any sequence builds either kind; max does not move the bound.
  BoundedSequence(CORBA::ULong max, CORBA::ULong length, Element* buffer, CORBA::Boolean release = FALSE) {
    replace(max, length, buffer, release);
  }

  // The bound, whatever room is reserved.
  static CORBA::ULong maximum() { return MAX; }

  CORBA::ULong length() const { return Storage::length(); }
  void length(CORBA::ULong n) {
    if (n > MAX) raise_sequence_bound();
    Storage::length(n);
  }
  void _length_for_overwrite(CORBA::ULong n) {
    if (n > MAX) raise_sequence_bound();
    Storage::_length_for_overwrite(n);
  }

  // The maximum of the mapping's replace is the bound itself; another one does not move it.
  void replace(CORBA::ULong, CORBA::ULong length, Element* buffer, CORBA::Boolean release = FALSE) {
    replace(length, buffer, release);
  }
  void replace(CORBA::ULong length, Element* buffer, CORBA::Boolean release = FALSE) {
    if (length > MAX) raise_sequence_bound();
    this->assign(length, length, buffer, release);
  }
};

}  // namespace ZORV

// An unbounded sequence of T. TID takes no part in the behaviour (see the tags above).
template <class T, int TID>
class SequenceTmpl : public ZORV::UnboundedSequence<ZORV::ElementStorage<T>> {
 public:
  using ElementType = T;
  using ZORV::UnboundedSequence<ZORV::ElementStorage<T>>::UnboundedSequence;
};

template <class T, int TID, CORBA::ULong MAX>
class BoundedSequenceTmpl : public ZORV::BoundedSequence<ZORV::ElementStorage<T>, MAX> {
 public:
  using ElementType = T;
  using ZORV::BoundedSequence<ZORV::ElementStorage<T>, MAX>::BoundedSequence;
};

// A sequence whose elements are arrays of type A (of N elements of type T in all), or whose element type A holds
// sequences of itself (T is A and N is 1). operator[] gives a reference to the whole array.
template <class T, class A, CORBA::ULong N>
class SequenceIndTmpl : public ZORV::UnboundedSequence<ZORV::StorageOf<A>> {
 public:
  using ElementType = A;
  using ZORV::UnboundedSequence<ZORV::StorageOf<A>>::UnboundedSequence;
};

template <class T, class A, CORBA::ULong N, CORBA::ULong MAX>
class BoundedSequenceIndTmpl : public ZORV::BoundedSequence<ZORV::StorageOf<A>, MAX> {
 public:
  using ElementType = A;
  using ZORV::BoundedSequence<ZORV::StorageOf<A>, MAX>::BoundedSequence;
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
