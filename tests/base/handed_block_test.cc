#include <gtest/gtest.h>

#include <thread>

#include "base/handed_block.h"

namespace {

// A kind of object made on one thread and freed on another, as the requests handed to a pool are, and a larger kind
// derived from it.
struct Handed {
  static void* operator new(std::size_t size) { return ZORV::HandedBlock<Handed>::take(size); }
  static void operator delete(void* block, std::size_t size) { ZORV::HandedBlock<Handed>::give(block, size); }
  virtual ~Handed() = default;
  char octets[40] = {};
};

struct LargerHanded : Handed {
  char more[24] = {};
};

TEST(HandedBlock, TheNextObjectTakesTheMemoryThatAnotherThreadFreedLast) {
  Handed* first = new Handed;
  const void* const memory = first;
  std::thread([first] { delete first; }).join();
  Handed* next = new Handed;
  EXPECT_EQ(static_cast<void*>(next), memory);
  // The slot is empty again: the object after it is made afresh.
  Handed* fresh = new Handed;
  EXPECT_NE(static_cast<void*>(fresh), memory);
  // One slot: the second block given back goes to the allocator, and the first stays for the next object.
  std::thread([next, fresh] {
    delete next;
    delete fresh;
  }).join();
  Handed* again = new Handed;
  EXPECT_EQ(static_cast<void*>(again), memory);
  delete again;
}

TEST(HandedBlock, AnObjectOfAnotherSizeNeitherTakesNorFillsTheSlot) {
  Handed* kept = new Handed;
  const void* const memory = kept;
  delete kept;
  // The slot holds a block of its kind's size, which a larger object does not take.
  Handed* larger = new LargerHanded;
  EXPECT_NE(static_cast<void*>(larger), memory);
  const void* const larger_memory = larger;
  Handed* same = new Handed;
  EXPECT_EQ(static_cast<void*>(same), memory);
  // With the slot empty, the larger block goes to the allocator: the next object of the kind is made afresh.
  delete larger;
  Handed* other = new Handed;
  EXPECT_NE(static_cast<void*>(other), larger_memory);
  delete other;
  delete same;
}

}  // namespace
