/*
 * Keeps two linked structures in one block: a circular ring of the stored entries and a list of
 * the freed slots. An insertion grows the block when full, takes the slot at the head of the free
 * list and links it in behind the newest entry; a removal reverses this. Growing may move the
 * block, so slots link by index, not by address.
 */
#include "thread/fast_array.h"

#include "base/log_line.h"

#include <zorv/base/assert.h>

#include <sstream>

namespace ZORV {

namespace {

// The trace of insertions and removals at the Support level.
void trace_insert(const void* p, std::uint32_t index) {
  log_line(Logger::Support, [&] {
    std::ostringstream line;
    line << "void_array::__fast_insert (" << p << "):    return " << index;
    return line.str();
  });
}

void trace_remove(std::uint32_t index) {
  log_line(Logger::Support, [&] { return "void_array::remove (" + std::to_string(index) + ")"; });
}

}  // namespace

__void_array::__void_array(std::uint32_t initial, std::uint32_t step)
    : capacity_(initial), step_(step), free_count_(initial) {
  ZORV_ASSERT(step >= 1);
  if (initial > 0) {
    slots_.reset(static_cast<Slot*>(std::malloc(sizeof(Slot) * initial)));
    ZORV_ASSERT(slots_ != nullptr);
  }
}

void __void_array::grow() {
  // Keeps the sum from wrapping and every index below none.
  ZORV_ASSERT(capacity_ <= none - step_);
  const std::uint32_t capacity = capacity_ + step_;
  auto* slots = static_cast<Slot*>(std::realloc(slots_.get(), sizeof(Slot) * capacity));
  ZORV_ASSERT(slots != nullptr);
  (void)slots_.release();
  slots_.reset(slots);
  capacity_ = capacity;
  free_count_ = step_;
}

std::uint32_t __void_array::__fast_insert(void* p) {
  if (free_count_ == 0) grow();
  --free_count_;
  Slot* slots = slots_.get();
  const std::uint32_t index = free_head_;
  // No freed slot is left, and the slot at top_ has no next to read yet. After insertions at 0 and
  // 1, remove(0) leaves free_head_ at 0 with next 2; the following insertion reuses 0 and sets
  // free_head_ back to 2, which is top_.
  if (free_head_ == top_) {
    free_head_ = ++top_;
  } else {
    free_head_ = slots[index].next;
  }
  Slot& slot = slots[index];
  slot.ptr = p;
  if (ring_head_ == none) {
    ring_head_ = slot.next = slot.prev = index;
  } else {
    const std::uint32_t newest = slots[ring_head_].prev;
    slot.next = ring_head_;
    slot.prev = newest;
    slots[newest].next = index;
    slots[ring_head_].prev = index;
  }
  trace_insert(p, index);
  return index;
}

void __void_array::remove(std::uint32_t index) {
  trace_remove(index);
  ++free_count_;
  Slot* slots = slots_.get();
  Slot& slot = slots[index];
  if (slot.prev == index) {
    ring_head_ = none;
  } else {
    slots[slot.prev].next = slot.next;
    slots[slot.next].prev = slot.prev;
    if (ring_head_ == index) ring_head_ = slot.next;
  }
  // Only now may next be overwritten: the unlinking above reads it.
  slot.next = free_head_;
  free_head_ = index;
}

}  // namespace ZORV
