#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "base/spare_block.h"

namespace {

// A kind of object that keeps its memory as the ORB's requests do, and a larger kind derived from it.
struct Small {
  static void* operator new(std::size_t size) { return ZORV::SpareBlock<Small>::take(size); }
  static void operator delete(void* block, std::size_t size) { ZORV::SpareBlock<Small>::give(block, size); }
  virtual ~Small() = default;
  char octets[24] = {};
};

struct Larger : Small {
  char more[40] = {};
};

TEST(SpareBlock, AThreadsNextObjectOfTheSameSizeTakesTheMemoryOfItsLast) {
  Small* first = new Small;
  const void* const small_memory = first;
  delete first;
  // Another size is made afresh and leaves the kept block where it is.
  Larger* larger = new Larger;
  const void* const larger_memory = larger;
  EXPECT_NE(larger_memory, small_memory);
  Small* again = new Small;
  EXPECT_EQ(static_cast<void*>(again), small_memory);
  // The derived object's block is kept at its own size; one freed while a block is kept goes to the allocator.
  delete larger;
  delete again;
  Larger* larger_again = new Larger;
  EXPECT_EQ(static_cast<void*>(larger_again), larger_memory);
  delete larger_again;
}

TEST(SpareBlock, OneThreadsBlockIsNotAnothersAndGoesWithItsThread) {
  Small* mine = new Small;
  std::latch freed(1), looked(1);
  const void* theirs = nullptr;
  std::thread other([&] {
    Small* object = new Small;
    theirs = object;
    delete object;
    freed.count_down();
    looked.wait();
  });
  freed.wait();
  // The other thread keeps its block while it lives: no object here can be given that memory.
  Small* here = new Small;
  EXPECT_NE(static_cast<void*>(here), theirs);
  looked.count_down();
  other.join();
  delete here;
  delete mine;
}

}  // namespace
