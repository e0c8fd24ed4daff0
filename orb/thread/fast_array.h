// A growable table of pointers that hands out stable slot indices. A stored pointer keeps its index until it is
// removed, freed slots are reused most recently freed first, and the stored entries form a ring in insertion order,
// so that the oldest and the newest are always at hand. Insertion and removal take constant time and allocate only
// when the table is full. The thread pools keep their idle workers in one: an idle worker is inserted and remembers its
// index, the pool takes the newest when it needs a worker, and a worker that goes away removes itself by its index.
//
// The array never owns what it stores, and takes no lock: its user serialises every call.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace ZORV {

class __void_array {
 public:
  // What first answers for an empty array.
  static constexpr std::uint32_t none = 0xFFFFFFFF;

  // Room for initial slots to begin with; each time the table is full it grows by step slots (at least 1).
  __void_array(std::uint32_t initial, std::uint32_t step);
  __void_array(const __void_array&) = delete;
  __void_array& operator=(const __void_array&) = delete;

  // Stores p at the end of the ring and answers its index.
  std::uint32_t __fast_insert(void* p);
  std::uint32_t __back_insert(void* p) { return __fast_insert(p); }
  // Frees the slot of a stored entry; index must be one.
  void remove(std::uint32_t index);

  // The oldest entry's index, or none.
  std::uint32_t first() const { return ring_head_; }
  // The newest entry's index, or none.
  std::uint32_t last() const { return ring_head_ == none ? none : slots_.get()[ring_head_].prev; }
  // The index of the entry stored after the one at index; the newest is followed by the oldest.
  std::uint32_t next(std::uint32_t index) const { return slots_.get()[index].next; }
  // The number of stored entries. To visit them all, oldest first, start at first and call next count - 1 times.
  std::uint32_t count() const { return capacity_ - free_count_; }
  std::uint32_t capacity() const { return capacity_; }

  void* get(std::uint32_t index) const { return slots_.get()[index].ptr; }

 private:
  // While occupied, next and prev link the ring; while free, next links the free list, which ends at top_.
  struct Slot {
    void* ptr;
    std::uint32_t next;
    std::uint32_t prev;
  };
  struct Free {
    void operator()(Slot* slots) const { std::free(slots); }
  };

  void grow();

  std::unique_ptr<Slot, Free> slots_;
  std::uint32_t capacity_;
  std::uint32_t step_;
  std::uint32_t free_head_ = 0;  // the slot the next insertion takes
  std::uint32_t top_ = 0;        // slots from here on have never been used
  std::uint32_t ring_head_ = none;
  std::uint32_t free_count_;
};

// The typed front of the slot array.
template <class T>
class FastArray : private __void_array {
 public:
  using __void_array::__void_array;
  using __void_array::capacity;
  using __void_array::count;
  using __void_array::first;
  using __void_array::last;
  using __void_array::next;
  using __void_array::none;
  using __void_array::remove;

  std::uint32_t insert(T* p) { return __back_insert(p); }
  T* operator[](std::uint32_t index) const { return static_cast<T*>(get(index)); }
};

}  // namespace ZORV
