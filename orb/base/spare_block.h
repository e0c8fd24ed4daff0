// The memory of one object a thread freed, kept for the next object of the same size that the thread makes. A call
// makes and frees a few objects of each kind (a request, its principal, the skeleton's view of it), mostly on the
// thread that serves it: the next call finds their memory in place, without the allocator. Kind tells the kinds
// apart; each keeps at most one block per thread, which goes back to the allocator when the thread ends.
//
//   static void* operator new(std::size_t size) { return SpareBlock<Request>::take(size); }
//   static void operator delete(void* block, std::size_t size) { SpareBlock<Request>::give(block, size); }
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace ZORV {

template <class Kind>
class SpareBlock {
 public:
  static void* take(std::size_t size) {
    Slot& kept = slot_;
    if (kept.block != nullptr && kept.size == size) return std::exchange(kept.block, nullptr);
    return ::operator new(size);
  }

  static void give(void* block, std::size_t size) {
    if (block == nullptr) return;
    Slot& kept = slot_;
    if (kept.block != nullptr || kept.state == Closed) {
      ::operator delete(block);
      return;
    }
    if (kept.state == Fresh) {
      sweep_at_thread_end();
      kept.state = Swept;
    }
    kept.block = block;
    kept.size = size;
  }

 private:
  // Fresh until the thread's sweeper is made; Closed once it has run, so that an object freed later in the thread's
  // end goes straight back to the allocator.
  enum State : unsigned char { Fresh, Swept, Closed };
  // Plain data, constant-initialised: reaching it costs no check whether this thread has made it yet.
  struct Slot {
    void* block;
    std::size_t size;
    State state;
  };
  struct Sweeper {
    Sweeper() = default;
    Sweeper(const Sweeper&) = delete;
    Sweeper& operator=(const Sweeper&) = delete;
    ~Sweeper() {
      slot_.state = Closed;
      ::operator delete(std::exchange(slot_.block, nullptr));
    }
  };

  // Made once a thread, the first time it keeps a block: its destructor frees the block the thread kept last.
  static void sweep_at_thread_end() {
    static thread_local Sweeper sweeper;
    (void)sweeper;
  }

  static constinit thread_local Slot slot_;
};

template <class Kind>
constinit thread_local typename SpareBlock<Kind>::Slot SpareBlock<Kind>::slot_{nullptr, 0, Fresh};

}  // namespace ZORV
