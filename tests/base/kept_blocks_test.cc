// The large blocks kept from one use to the next: which sizes they serve, their bounds, and their release.
#include <zorv/base/kept_blocks.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using ZORV::kept_block_min;

class KeptBlocks : public testing::Test {
 protected:
  // The blocks are the process's: each test starts and ends with none.
  void SetUp() override { release_all(); }
  void TearDown() override { release_all(); }
  static void release_all() { ZORV::release_stale_blocks(Clock::now() + ZORV::kept_block_life); }
};

TEST_F(KeptBlocks, ABlockServesSizesFromHalfItsSizeToItsSize) {
  struct Case {
    const char* name;
    std::size_t kept, wanted;
    bool served;
  };
  const Case cases[] = {
      {"TheSameSize", 1 << 20, 1 << 20, true},   {"Smaller", 1 << 20, (1 << 20) - 100, true},
      {"HalfItsSize", 1 << 20, 1 << 19, true},   {"MuchSmaller", 1 << 20, (1 << 19) - 1, false},
      {"Larger", 1 << 20, (1 << 20) + 1, false}, {"BelowTheSizeKept", kept_block_min, kept_block_min - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* memory = std::malloc(c.kept);
    ZORV::free_block(memory, c.kept);
    EXPECT_EQ(ZORV::kept_block_octets(), c.kept);
    const ZORV::Block block = ZORV::take_kept_block(c.wanted);
    EXPECT_EQ(block.memory, c.served ? memory : nullptr);
    EXPECT_EQ(block.size, c.served ? c.kept : 0);
    EXPECT_EQ(ZORV::kept_block_octets(), c.served ? 0 : c.kept);
    std::free(block.memory);
    release_all();
  }
}

TEST_F(KeptBlocks, TakesTheSmallestThatFitsAndAllocatesOnlyWhenNoneDoes) {
  constexpr std::size_t mib = std::size_t{1} << 20;
  void* const earlier = std::malloc(2 * mib);
  void* const later = std::malloc(2 * mib);
  ZORV::free_block(earlier, 2 * mib);
  ZORV::free_block(std::malloc(3 * mib), 3 * mib);
  ZORV::free_block(later, 2 * mib);
  ZORV::free_block(std::malloc(8 * mib), 8 * mib);
  // 2 and 3 MiB fit 1.5 MiB: those of 2 MiB go first, the later kept of them first, then 3 MiB.
  const ZORV::Block first = ZORV::allocate_block(3 * mib / 2);
  const ZORV::Block second = ZORV::allocate_block(3 * mib / 2);
  const ZORV::Block third = ZORV::allocate_block(3 * mib / 2);
  EXPECT_EQ(first.memory, later);
  EXPECT_EQ(second.memory, earlier);
  EXPECT_EQ(third.size, 3 * mib);
  for (const ZORV::Block& block : {first, second, third}) std::free(block.memory);
  // 8 MiB is too large for it: fresh memory of the size asked for, and the kept block stays.
  const ZORV::Block fresh = ZORV::allocate_block(3 * mib / 2);
  EXPECT_EQ(fresh.size, 3 * mib / 2);
  EXPECT_EQ(ZORV::kept_block_octets(), 8 * mib);
  ZORV::free_block(fresh.memory, fresh.size);
  EXPECT_EQ(ZORV::kept_block_octets(), 8 * mib + 3 * mib / 2);
  // A small block is never kept.
  ZORV::free_block(std::malloc(64), 64);
  EXPECT_EQ(ZORV::kept_block_octets(), 8 * mib + 3 * mib / 2);
}

TEST_F(KeptBlocks, KeepsAtMostTheirCountAndTotalLettingTheOldestGo) {
  std::vector<void*> given;
  for (std::size_t i = 0; i <= ZORV::kept_block_count; ++i) {
    given.push_back(std::malloc(kept_block_min));
    ZORV::free_block(given.back(), kept_block_min);
  }
  EXPECT_EQ(ZORV::kept_block_octets(), ZORV::kept_block_count * kept_block_min);
  // The first one given went first.
  for (std::size_t i = 1; i < given.size(); ++i) {
    const ZORV::Block block = ZORV::take_kept_block(kept_block_min);
    ASSERT_NE(block.memory, nullptr);
    EXPECT_NE(block.memory, given.front());
    std::free(block.memory);
  }
  EXPECT_EQ(ZORV::kept_block_octets(), 0U);

  // Half the total, then more than the rest: the older half goes.
  const std::size_t half = ZORV::kept_block_total / 2;
  ZORV::free_block(std::malloc(half), half);
  ZORV::free_block(std::malloc(half + 1), half + 1);
  EXPECT_EQ(ZORV::kept_block_octets(), half + 1);
  // Beyond the total, a block is not kept at all.
  ZORV::free_block(std::malloc(ZORV::kept_block_total + 1), ZORV::kept_block_total + 1);
  EXPECT_EQ(ZORV::kept_block_octets(), half + 1);
}

TEST_F(KeptBlocks, GoOnceTheyHaveLainUnusedForTheirLife) {
  ZORV::free_block(std::malloc(kept_block_min), kept_block_min);
  ZORV::release_stale_blocks(Clock::now() + ZORV::kept_block_life / 2);
  EXPECT_EQ(ZORV::kept_block_octets(), kept_block_min);
  ZORV::release_stale_blocks(Clock::now() + ZORV::kept_block_life);
  EXPECT_EQ(ZORV::kept_block_octets(), 0U);
}

}  // namespace
