/*
 * Checks the cache that keeps freed string blocks for reuse, by thread and up to a limit. Blocks
 * come from string_alloc or string_dup and go back through string_free, and they must remain
 * ordinary malloc blocks, which malloc_usable_size and free accept. The tests look at the room of
 * reused blocks, at the amount held while a thread runs and after it ends, and at blocks that
 * change threads. Where AddressSanitizer runs the cache is off, and some expectations are skipped.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/string_cache.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/sanitizers.h"

namespace {

// Lengths on both sides of the C library's first block sizes and of the largest kept block.
const std::vector<CORBA::ULong> kLengths = {0, 1, 16, 22, 23, 24, 39, 40, 100, 262, 263, 264, 300, 4096};

// The first round fills the cache and the later ones draw from it. Each string is filled to its
// full length, so a block given out twice or too small would show up as a wrong strlen.
TEST(StringCache, GivesBlocksThatHoldTheStringAndThatFreeTakes) {
  for (int round = 0; round < 3; ++round) {
    std::vector<char*> strings;
    std::vector<CORBA::WChar*> wide;
    for (CORBA::ULong len : kLengths) {
      SCOPED_TRACE(len);
      char* s = CORBA::string_alloc(len);
      ASSERT_GE(malloc_usable_size(s), len + 1);
      std::memset(s, 'x', len);
      s[len] = 0;
      strings.push_back(s);
      CORBA::WChar* w = CORBA::wstring_alloc(len);
      ASSERT_GE(malloc_usable_size(w), (len + 1) * sizeof(CORBA::WChar));
      std::wmemset(w, L'\U0001F600', len);
      w[len] = 0;
      wide.push_back(w);
    }
    for (std::size_t i = 0; i < kLengths.size(); ++i) {
      EXPECT_EQ(std::strlen(strings[i]), kLengths[i]) << "a string's memory is shared with another";
      EXPECT_EQ(std::wcslen(wide[i]), kLengths[i]);
    }
    // Freed in another order than made, so that the next round takes blocks of other strings' making.
    for (std::size_t i = 0; i < strings.size(); ++i) {
      // There are 14 lengths, and neither 5 nor 3 shares a factor with 14, so each index comes up
      // exactly once: 0, 5, 10, 1, 6 and so on. A number of lengths divisible by 3 or 5 would free
      // some strings twice and others not at all.
      CORBA::string_free(strings[(i * 5) % strings.size()]);
      CORBA::wstring_free(wide[(i * 3) % wide.size()]);
    }
  }

  // A string shortened in place keeps the room of its block.
  char* shortened = CORBA::string_alloc(200);
  // The block now holds a string of 2 in room for 201 octets. Whoever gets it next must still find
  // room for what was asked, here 199 and the terminator.
  std::strcpy(shortened, "ab");
  CORBA::string_free(shortened);
  char* longer = CORBA::string_alloc(199);
  EXPECT_GE(malloc_usable_size(longer), 200u);
  CORBA::string_free(longer);

  // A program may hand a string to free, and a block of malloc's to string_free.
  CORBA::string_free(CORBA::string_dup("kept"));
  std::free(CORBA::string_dup("kept"));
  CORBA::string_free(static_cast<char*>(std::malloc(5)));
  char* again = CORBA::string_dup("again");
  EXPECT_STREQ(again, "again");
  CORBA::string_free(again);
}

TEST(StringCache, KeepsABoundedAmountAndGivesItBackWhenTheThreadEnds) {
  const std::size_t before = mallinfo2().uordblks;
  std::size_t large = 0, kept = 0, full = 0;
  // A new thread starts with nothing cached, so the amounts read here come only from the strings
  // below. They are 10000 strings of 17 octets each with the terminator.
  std::thread([&] {
    CORBA::string_free(CORBA::string_alloc(2 * ZORV::string_cache_largest));
    large = ZORV::cached_string_octets();
    std::vector<char*> strings;
    for (int i = 0; i < 10000; ++i) strings.push_back(CORBA::string_dup("sixteen octets!!"));
    for (char* s : strings) CORBA::string_free(s);
    kept = ZORV::cached_string_octets();
    CORBA::string_free(CORBA::string_dup("one more"));
    full = ZORV::cached_string_octets();
  }).join();
  EXPECT_EQ(large, 0u) << "a long string's block was kept";
  EXPECT_LE(kept, ZORV::string_cache_octets);
  EXPECT_EQ(full, kept) << "a full cache took one more";
  // Without a cache the amounts are all 0 and the checks above hold; the lower limit below would
  // not.
  if (!ZORV::strings_cached()) return;
  EXPECT_GE(kept, ZORV::string_cache_octets / 2);
  if (support::sanitized) GTEST_SKIP() << "the sanitizers' allocator counts its memory its own way";
  EXPECT_LT(mallinfo2().uordblks, before + kept / 4) << "the thread's blocks are still held after its end";
}

// The blocks are made in one thread, freed and reused in a second and freed for good in a third,
// after the threads before have ended.
TEST(StringCache, TakesStringsFreedByAnotherThread) {
  std::vector<char*> made;
  std::thread([&] {
    for (int i = 0; i < 1000; ++i) made.push_back(CORBA::string_dup(std::to_string(i).c_str()));
  }).join();
  std::vector<char*> remade;
  std::thread([&] {
    for (char* s : made) CORBA::string_free(s);
    for (int i = 0; i < 1000; ++i) remade.push_back(CORBA::string_dup(std::to_string(-i).c_str()));
  }).join();
  for (int i = 0; i < 1000; ++i) {
    EXPECT_STREQ(remade[i], std::to_string(-i).c_str());
    CORBA::string_free(remade[i]);
  }
}

TEST(StringCacheDeathTest, ASecondFreeEndsTheProgram) {
  // This style runs the test program afresh for the child instead of only forking, which matters
  // once other tests have started threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        char* s = CORBA::string_dup("twice");
        CORBA::string_free(s);
        CORBA::string_free(s);
      },
      "");
}

TEST(StringCacheDeathTest, IsOffUnderAddressSanitizerSoThatAUseAfterFreeIsFound) {
  EXPECT_EQ(ZORV::strings_cached(), !support::address_sanitized);
  if (!support::address_sanitized) GTEST_SKIP() << "only AddressSanitizer finds a use after free";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The read is volatile so that the compiler cannot drop it as unused.
  EXPECT_DEATH(
      {
        char* s = CORBA::string_dup("gone");
        CORBA::string_free(s);
        volatile char first = s[0];
        static_cast<void>(first);
      },
      "heap-use-after-free");
}

}  // namespace
