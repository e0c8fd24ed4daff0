/*
 * Checks that the array under test hands out stable slot indices while linking its occupied slots
 * in a ring from oldest to newest. Each test inserts pointers to chars, and most then compare the
 * returned indices and the walk made by visit with what is expected. Order of age and order of
 * index part ways once a freed slot is reused, so both are checked. The last test reads the trace
 * log instead.
 */
#include <gtest/gtest.h>
#include <zorv/base/logger.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "thread/fast_array.h"

namespace {

using Names = ZORV::FastArray<char>;

// The entries from first on, oldest first, as the thread pool visits them.
std::string visit(const Names& names) {
  std::string order;
  std::uint32_t index = names.first();
  // The count ends the walk, not the index: next of the newest entry leads back to the oldest.
  // With no entries, first is none and is never used as an index.
  for (std::uint32_t i = 0; i < names.count(); ++i, index = names.next(index)) order += *names[index];
  return order;
}

TEST(FastArray, GrowsByItsStepWhenFull) {
  char a = 'a', b = 'b', c = 'c';
  Names names(2, 10);
  EXPECT_EQ(names.first(), Names::none);
  EXPECT_EQ(names.insert(&a), 0u);
  EXPECT_EQ(names.insert(&b), 1u);
  EXPECT_EQ(names.insert(&c), 2u);
  EXPECT_EQ(names.count(), 3u);
  // The third insertion finds both slots taken and adds one step: 2 + 10 = 12.
  EXPECT_EQ(names.capacity(), 12u);
  EXPECT_EQ(visit(names), "abc");
  EXPECT_EQ(names[1], &b);
}

TEST(FastArray, StartsEmptyWithoutATable) {
  char a = 'a';
  Names names(0, 1);
  EXPECT_EQ(names.insert(&a), 0u);
  EXPECT_EQ(names.capacity(), 1u);
  EXPECT_EQ(visit(names), "a");
}

TEST(FastArray, KeepsInsertionOrderAcrossRemovalAndReuse) {
  static char letters[] = "abcdefgh";
  struct Case {
    const char* name;
    std::vector<char> steps;             // a letter inserts it, a digit removes the slot of that index
    std::vector<std::uint32_t> indices;  // what the insertions return
    std::string order;
  };
  const Case cases[] = {
      {"a freed slot is reused and its entry goes last", {'a', 'b', 'c', '0', 'd'}, {0, 1, 2, 0}, "bcd"},
      {"the most recently freed slot is reused first", {'a', 'b', 'c', '1', '2', 'd', 'e'}, {0, 1, 2, 2, 1}, "ade"},
      {"removing the only entry empties the ring", {'a', '0'}, {0}, ""},
      {"an emptied array reuses the slot as its first", {'a', '0', 'b'}, {0, 0}, "b"},
      {"removing the first makes the next-oldest first", {'a', 'b', 'c', '0'}, {0, 1, 2}, "bc"},
      {"removing the newest keeps the first", {'a', 'b', 'c', '2'}, {0, 1, 2}, "ab"},
      {"growth keeps indices and order", {'a', 'b', 'c', '1', 'd', 'e', 'f'}, {0, 1, 2, 1, 3, 4}, "acdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Names names(3, 2);
    std::vector<std::uint32_t> indices;
    for (char step : c.steps) {
      if (step >= 'a') {
        indices.push_back(names.insert(&letters[step - 'a']));
      } else {
        names.remove(static_cast<std::uint32_t>(step - '0'));
      }
    }
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(names.count(), c.order.size());
    EXPECT_EQ(visit(names), c.order);
    if (c.order.empty()) {
      EXPECT_EQ(names.first(), Names::none);
    }
  }
}

TEST(FastArray, RingWrapsFromTheNewestToTheOldest) {
  char a = 'a', b = 'b', c = 'c';
  Names names(4, 1);
  const std::uint32_t first = names.insert(&a);
  names.insert(&b);
  const std::uint32_t newest = names.insert(&c);
  EXPECT_EQ(names.next(newest), first);
  EXPECT_EQ(names.first(), first);
}

TEST(FastArray, TracesInsertionsAndRemovalsAtTheSupportLevel) {
  char a = 'a';
  const ScratchDir scratch;
  const std::string path = scratch.path("support.log");
  ZORV::Logger::Log(ZORV::Logger::Support, true, path.c_str());
  Names names(1, 1);
  names.insert(&a);
  names.remove(0);
  ZORV::Logger::Log(ZORV::Logger::All, false);
  std::ostringstream pointer;
  pointer << static_cast<const void*>(&a);
  std::ifstream file(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            "void_array::__fast_insert (" + pointer.str() + "):    return 0\nvoid_array::remove (0)\n");
}

}  // namespace
