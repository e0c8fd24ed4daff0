// The memory of one object that one thread makes and another frees, kept for the next object of the same kind,
// whichever thread makes it. A request that the dispatcher hands to a pool worker is such an object: the worker's
// free would leave its block in the worker's own cache of the allocator, and the dispatcher would take the next one
// from the allocator's shared lists, under its lock, at every request. Each Kind keeps at most one block, of its own
// size, in one slot for the process: taking empties the slot and giving fills an empty one, so that no block is ever
// linked to another and no step waits for another thread. The block kept when the process ends stays, as all
// process-wide state does.
//
//   static void* operator new(std::size_t size) { return HandedBlock<Message>::take(size); }
//   static void operator delete(void* block, std::size_t size) { HandedBlock<Message>::give(block, size); }
#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace ZORV {

template <class Kind>
class HandedBlock {
 public:
  static void* take(std::size_t size) {
    // Looked at first, so that a slot found empty costs no write to the line that the giving thread writes.
    if (size == sizeof(Kind) && slot_.load(std::memory_order_relaxed) != nullptr) {
      // Acquire: what the last holder wrote there happened before it gave the block back.
      if (void* block = slot_.exchange(nullptr, std::memory_order_acquire)) return block;
    }
    return ::operator new(size);
  }

  static void give(void* block, std::size_t size) {
    if (block == nullptr) return;
    void* empty = nullptr;
    if (size != sizeof(Kind) ||
        !slot_.compare_exchange_strong(empty, block, std::memory_order_release, std::memory_order_relaxed)) {
      ::operator delete(block);
    }
  }

 private:
  static constinit inline std::atomic<void*> slot_{nullptr};
};

}  // namespace ZORV
