/*
 * Exercises CORBA::Buffer, which keeps a read and a write position over memory that it either owns
 * or merely wraps. The tests fill a buffer, move its positions or alignment bases, and compare the
 * unread octets with a plainly built vector. Refused calls must leave positions and contents as
 * they were. Later tests cover memory reused from kept blocks and runs, which are octets that a
 * message refers to instead of copying; there, what gather and consume deliver is compared with
 * the same message written by copying.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/uio.h>
#include <unistd.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/cdr/buffer.h>
#include <zorv/mapping/exception.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/sanitizers.h"

namespace {

using CORBA::Buffer;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;

// Covers the buffer's own memory from the read to the write position. Octets in a run lie
// elsewhere and are missing here until settle brings them in.
Octets unread(const Buffer& buffer) { return Octets(buffer.data(), buffer.data() + buffer.length()); }

void put(Buffer& buffer, const Octets& octets) { buffer.put(octets.data(), octets.size()); }

// Gives 1, 8, 15 and so on modulo 256. Neighbouring octets differ and the pattern repeats only
// after 256, so octets that are shifted, lost or doubled show up in a comparison.
Octets counting(ULong n) {
  Octets octets(n);
  for (ULong i = 0; i < n; ++i) octets[i] = static_cast<Octet>(i * 7 + 1);
  return octets;
}

// Counts that overrun four unread octets at read position 2, among them some whose sum with the position wraps to 0
// or 1 in 32 bits.
constexpr ULong kOverrunningCounts[] = {5, 0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff};

// Expects a buffer of six octets read up to position 2. The sums 2 + 0xfffffffe = 0 and 2 +
// 0xffffffff = 1 would pass a check that adds in 32 bits before comparing, so the check must
// compare with what is left. The target filled with 0xaa shows that a refused read copies nothing.
void expect_overruns_refused(Buffer& buffer) {
  ASSERT_EQ(buffer.rpos(), 2u);
  ASSERT_EQ(buffer.length(), 4u);
  for (ULong n : kOverrunningCounts) {
    Octet dst[8] = {0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa};
    EXPECT_FALSE(buffer.get(dst, n)) << n;
    EXPECT_FALSE(buffer.peek(dst, n)) << n;
    EXPECT_EQ(buffer.rpos(), 2u) << n;
    EXPECT_EQ(Octets(dst, dst + 8), Octets(8, 0xaa)) << n;
  }
  Octet dst[8];
  EXPECT_FALSE(buffer.get8(dst));
  EXPECT_FALSE(buffer.get16(dst));
  // The exact count still works after all the refusals, and peek leaves the position alone, so get
  // finds the same four octets.
  EXPECT_TRUE(buffer.peek(dst, 4));
  EXPECT_TRUE(buffer.get(dst, 4));
  EXPECT_EQ(buffer.length(), 0u);
}

TEST(BufferRead, RefusesEveryCountBeyondTheUnreadOctets) {
  const Octets six = counting(6);
  Buffer owning;
  put(owning, six);
  ASSERT_TRUE(owning.rseek_beg(2));
  expect_overruns_refused(owning);

  Buffer wrapping(six.data(), 6);
  ASSERT_TRUE(wrapping.rseek_beg(2));
  expect_overruns_refused(wrapping);
}

TEST(BufferRead, FixedWidthReadsSucceedExactlyWhenTheOctetsAreThere) {
  using Read = CORBA::Boolean (Buffer::*)(void*);
  const std::pair<ULong, Read> reads[] = {
      {1, &Buffer::get1}, {2, &Buffer::get2}, {4, &Buffer::get4}, {8, &Buffer::get8}, {16, &Buffer::get16}};
  const Octets octets = counting(16);
  for (ULong unread = 0; unread <= 16; ++unread) {
    // Wraps only the first octets of a longer array: the rest is there in memory, but must count
    // as absent.
    Buffer buffer(octets.data(), unread);
    for (const auto& [width, read] : reads) {
      Octet dst[16] = {};
      // Goes back to the start, because a read that succeeded for the previous width moved the
      // position.
      ASSERT_TRUE(buffer.rseek_beg(0));
      const bool fits = width <= unread;
      EXPECT_EQ((buffer.*read)(dst), fits) << unread << " unread, width " << width;
      EXPECT_EQ(buffer.rpos(), fits ? width : 0) << unread << " unread, width " << width;
      EXPECT_EQ(Octets(dst, dst + width), fits ? Octets(octets.begin(), octets.begin() + width) : Octets(width, 0));
    }
  }
}

TEST(BufferRead, SeeksOnlyWithinTheWrittenOctets) {
  Buffer buffer;
  put(buffer, counting(10));
  EXPECT_FALSE(buffer.rseek_rel(-1));
  EXPECT_FALSE(buffer.rseek_beg(11));
  EXPECT_FALSE(buffer.rseek_rel(0x7fffffff));
  // The negation of INT32_MIN does not fit in 32 bits, so a seek that negates its argument would
  // go wrong here.
  EXPECT_FALSE(buffer.rseek_rel(INT32_MIN));
  EXPECT_EQ(buffer.rpos(), 0u);
  // The position just behind the last octet is valid and leaves nothing to read; 11 is the first
  // one refused.
  EXPECT_TRUE(buffer.rseek_beg(10));
  EXPECT_EQ(buffer.length(), 0u);
  EXPECT_TRUE(buffer.rseek_rel(-4));
  EXPECT_EQ(buffer.rpos(), 6u);
  Octet octet;
  EXPECT_TRUE(buffer.peek(octet));
  EXPECT_EQ(octet, counting(10)[6]);
  EXPECT_EQ(buffer.rpos(), 6u);
}

TEST(BufferAlign, ReadAlignmentCountsFromTheReadBase) {
  struct Case {
    ULong base, pos, n;
    std::optional<ULong> aligned;  // none: refused
  };
  // The distance from the base is rounded up, not the position: with base 4 and position 5, a
  // distance of 1 becomes 8, which gives 12, the very end and still allowed. The alignment need
  // not be a power of two: 4 goes to 6 for 3. Refused are a result past the end, as 9 to 16, and a
  // position before the base, even for alignment 1.
  const Case cases[] = {
      {0, 0, 4, 0}, {0, 1, 2, 2}, {0, 1, 4, 4},  {0, 5, 8, 8},  {1, 2, 4, 5},  {4, 5, 8, 12},
      {3, 3, 8, 3}, {0, 4, 3, 6}, {4, 9, 8, 12}, {0, 9, 8, {}}, {8, 4, 4, {}}, {12, 0, 1, {}},
  };
  const Octets twelve = counting(12);
  for (const Case& c : cases) {
    Buffer buffer;
    put(buffer, twelve);
    ASSERT_TRUE(buffer.rseek_beg(c.pos));
    buffer.ralign_base(c.base);
    EXPECT_EQ(buffer.ralign(c.n), c.aligned.has_value()) << c.base << " " << c.pos << " " << c.n;
    EXPECT_EQ(buffer.rpos(), c.aligned.value_or(c.pos)) << c.base << " " << c.pos << " " << c.n;
  }
}

TEST(BufferAlign, TakeAlignsAsRalignAndTakesTheOctetsAfterThePaddingOrNothing) {
  struct Case {
    ULong base, pos, n;
    std::optional<ULong> at;  // none: refused
  };
  // Over twelve octets, with four-octet alignment; counts whose sum with the position wraps are refused too.
  const Case cases[] = {
      {0, 0, 4, 0},  {0, 1, 4, 4},  {1, 2, 4, 5},   {0, 5, 4, 8},  {0, 5, 5, {}},          {0, 8, 4, 8},
      {0, 9, 4, {}}, {0, 9, 0, 12}, {0, 10, 3, {}}, {8, 4, 4, {}}, {0, 1, 0xfffffffc, {}}, {0, 0, 0xffffffff, {}},
  };
  const Octets twelve = counting(12);
  // A refused take must not consume the padding either: from position 5 the octets would start at
  // 8, and 8 + 5 passes 12, so the position stays 5. A count of 0 succeeds and still skips the
  // padding, from 9 to 12. In 32 bits 4 + 0xfffffffc wraps to 0, yet is refused.
  for (const Case& c : cases) {
    Buffer buffer;
    put(buffer, twelve);
    ASSERT_TRUE(buffer.rseek_beg(c.pos));
    buffer.ralign_base(c.base);
    const Octet* at = buffer.take<4>(c.n);
    ASSERT_EQ(at != nullptr, c.at.has_value()) << c.base << " " << c.pos << " " << c.n;
    EXPECT_EQ(buffer.rpos(), c.at ? *c.at + c.n : c.pos) << c.base << " " << c.pos << " " << c.n;
    if (at) {
      EXPECT_EQ(at, buffer.buffer() + *c.at);
    }
  }
  Buffer buffer;
  put(buffer, twelve);
  ASSERT_TRUE(buffer.rseek_beg(1));
  // From 1 the take starts at 8 and ends at 12. The next multiple of 8 would be 16, past the end,
  // so even one octet is refused.
  EXPECT_EQ(buffer.take<8>(4), buffer.buffer() + 8);
  EXPECT_EQ(buffer.take<8>(1), nullptr);
  EXPECT_EQ(buffer.rpos(), 12u);
}

TEST(BufferAlign, ClaimPadsWithZerosAsWalignAndGrowsForPaddingAndOctetsAlike) {
  // From a base of 1, the padding at position 3 and at 123 is 6 octets; the claimed octets follow it, and the buffer
  // holds exactly what walign and put would leave, also when the claim grows the memory past its first 128 octets.
  for (const ULong pos : {ULong{3}, ULong{123}}) {
    Buffer buffer;
    put(buffer, Octets(pos, 0xff));
    buffer.walign_base(1);
    // The returned memory is the caller's to fill. The pointer leads into the buffer, so use it
    // before a further write can move the memory. At 123 the claim ends at 123 + 6 + 12 = 141,
    // past the first 128 octets.
    Octet* at = buffer.claim<8>(12);
    std::memset(at, 0xee, 12);
    EXPECT_EQ(at, buffer.buffer() + pos + 6);
    Octets expected(pos, 0xff);
    expected.resize(pos + 6, 0);
    expected.resize(pos + 18, 0xee);
    EXPECT_EQ(unread(buffer), expected) << pos;
  }
}

TEST(BufferAlign, WriteAlignmentPadsWithZerosFromTheWriteBase) {
  struct Case {
    ULong base, pos, n, padding;
  };
  const Case cases[] = {{0, 5, 4, 3}, {0, 8, 8, 0}, {1, 2, 4, 3}, {8, 8, 8, 0}, {3, 4, 8, 7},  {0, 127, 8, 1},
                        {0, 6, 8, 2}, {0, 4, 8, 4}, {0, 3, 8, 5}, {0, 2, 8, 6}, {0, 1, 16, 15}};
  for (const Case& c : cases) {
    Buffer buffer;
    // Fills the place of the padding and what follows with 0xff, so that both a missing zero and a
    // zero too many are seen.
    put(buffer, Octets(c.pos + 16, 0xff));
    buffer.wseek_beg(c.pos);
    buffer.walign_base(c.base);
    buffer.walign(c.n);
    EXPECT_EQ(buffer.wpos(), c.pos + c.padding) << c.base << " " << c.pos << " " << c.n;
    // The padding alone is written: what lies after it stays as it was.
    buffer.wseek_beg(c.pos + 16);
    Octets expected(c.pos, 0xff);
    expected.resize(c.pos + c.padding, 0);
    expected.resize(c.pos + 16, 0xff);
    EXPECT_EQ(unread(buffer), expected) << c.base << " " << c.pos << " " << c.n;
  }
}

// The single leading octet puts the wider values at offsets 1, 3, 7 and 15, none of them aligned.
// The constants are such that a little-endian host stores their octets in rising order, which
// makes the expected vector a plain count.
TEST(BufferWrite, WideCopiesKeepMemoryOrderAtAnyAlignment) {
  const std::uint16_t u16 = 0x0302;
  const std::uint32_t u32 = 0x07060504;
  const std::uint64_t u64 = 0x0f0e0d0c0b0a0908;
  const Octet u128[16] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                          0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f};
  Buffer buffer;
  buffer.put(Octet{0x01});
  buffer.put2(&u16);
  buffer.put4(&u32);
  buffer.put8(&u64);
  buffer.put16(u128);
  EXPECT_EQ(unread(buffer),
            (Octets{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10,
                    0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f}));

  Octet first;
  std::uint16_t r16;
  std::uint32_t r32;
  std::uint64_t r64;
  Octet r128[16];
  ASSERT_TRUE(buffer.get(first));
  ASSERT_TRUE(buffer.get2(&r16));
  ASSERT_TRUE(buffer.get4(&r32));
  ASSERT_TRUE(buffer.get8(&r64));
  ASSERT_TRUE(buffer.get16(r128));
  EXPECT_EQ(first, 0x01);
  EXPECT_EQ(r16, u16);
  EXPECT_EQ(r32, u32);
  EXPECT_EQ(r64, u64);
  EXPECT_EQ(Octets(r128, r128 + 16), Octets(u128, u128 + 16));
  EXPECT_EQ(buffer.length(), 0u);
}

TEST(BufferWrite, GrowthKeepsEveryOctet) {
  const Octets octets = counting(3 << 20);
  Buffer pieces(0);
  // The steps run 1, 4, 13, 40 and on, up to 70001 octets, so growth is met at many fill levels.
  // The last piece is cut to what remains.
  for (std::size_t at = 0, step = 1; at < octets.size(); at += step, step = step * 3 % 70001 + 1) {
    pieces.put(octets.data() + at, static_cast<ULong>(std::min(step, octets.size() - at)));
  }
  EXPECT_EQ(unread(pieces), octets);

  Buffer whole(0);
  put(whole, octets);
  EXPECT_EQ(unread(whole), octets);
}

TEST(BufferWrite, GrowthBeyondTheLimitRaisesNoMemoryAndChangesNothing) {
  // The sums with the write position of 10 pass the limit, or wrap to 0 or 4 in 32 bits; those beyond the limit are
  // refused as sizes of a fresh block too.
  const ULong sizes[] = {0x7ffffff6, 0x80000000, 0xfffffff6, 0xfffffffa, 0xffffffff};
  Buffer buffer;
  put(buffer, counting(10));
  ASSERT_TRUE(buffer.rseek_beg(3));
  const Octets before = unread(buffer);
  const Octet src[4] = {};
  for (ULong n : sizes) {
    EXPECT_THROW(buffer.resize(n), CORBA::NO_MEMORY) << n;
    EXPECT_THROW(buffer.put(src, n), CORBA::NO_MEMORY) << n;
    // These two calls start afresh, so the 10 octets already written do not count. A size that is
    // too large only together with them is a valid request here and is left out.
    if (n > Buffer::max_capacity) {
      EXPECT_THROW(buffer.reset(n), CORBA::NO_MEMORY) << n;
      EXPECT_THROW(buffer.replace(src, n), CORBA::NO_MEMORY) << n;
    }
    EXPECT_EQ(buffer.rpos(), 3u);
    EXPECT_EQ(buffer.wpos(), 10u);
    EXPECT_EQ(unread(buffer), before);
  }
  // After all the refusals the buffer still works: seven unread octets and four new ones make 11.
  buffer.put(src, 4);
  EXPECT_EQ(buffer.length(), 11u);

  EXPECT_THROW(Buffer(0x80000000), CORBA::NO_MEMORY);
  EXPECT_THROW(Buffer(src, 0x80000000), CORBA::NO_MEMORY);
}

TEST(BufferWrite, RefusedMemoryRaisesNoMemoryAndChangesNothing) {
  if (support::sanitized) GTEST_SKIP() << "sanitizers reserve address space of their own";
  // Runs in a child process, because the lowered limit covers the hard limit too and could not in
  // general be raised again. The exit code tells the step that went wrong: 2 for the limit, 3 for
  // resize, 4 for reset, 5 for changed contents.
  const auto grow_under_limit = [] {
    Buffer buffer;
    put(buffer, counting(10));
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    // The first field of statm is the size of the address space in pages. Allowing 64 MiB beyond
    // that leaves room for ordinary work, but not for the request of 1 GiB.
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64 << 20);
    const rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_AS, &rl) != 0) std::exit(2);
    try {
      buffer.resize(1u << 30);
      std::exit(3);
    } catch (const CORBA::NO_MEMORY&) {
    }
    try {
      buffer.reset(1u << 30);
      std::exit(4);
    } catch (const CORBA::NO_MEMORY&) {
    }
    std::exit(unread(buffer) == counting(10) ? 0 : 5);
  };
  EXPECT_EXIT(grow_under_limit(), testing::ExitedWithCode(0), "");
}

TEST(BufferWrap, NeverReadsBeyondItsLength) {
  // Heap memory of exactly five octets, so that the address sanitizer sees any octet read past them.
  const std::unique_ptr<Octet[]> memory(new Octet[5]{1, 2, 3, 4, 5});
  Buffer buffer(memory.get(), 5);
  EXPECT_EQ(buffer.length(), 5u);
  EXPECT_EQ(buffer.wpos(), 5u);
  Octet dst[16];
  EXPECT_FALSE(buffer.get8(dst));
  EXPECT_FALSE(buffer.get16(dst));
  EXPECT_FALSE(buffer.get(dst, 6));
  EXPECT_TRUE(buffer.get4(dst));
  EXPECT_FALSE(buffer.get2(dst));
  // After four octets the next multiple of 8 lies past the fifth, so the alignment is refused and
  // the last octet can still be read.
  EXPECT_FALSE(buffer.ralign(8));
  EXPECT_TRUE(buffer.get1(dst));
  EXPECT_FALSE(buffer.get1(dst));
  EXPECT_FALSE(buffer.peek(dst[0]));
  EXPECT_FALSE(buffer.rseek_rel(1));
  EXPECT_EQ(buffer.rpos(), 5u);

  // On wrapped memory reset only goes back to the start; the octets are not the buffer's to drop.
  buffer.reset(0);
  EXPECT_EQ(unread(buffer), (Octets{1, 2, 3, 4, 5}));
  std::ostringstream dump;
  buffer.dump("x", dump);
  // The label is set right in ten columns, and eleven missing octets of three columns each keep
  // the text column in its place.
  EXPECT_EQ(dump.str(), "         x  01 02 03 04 05" + std::string(3 * 11, ' ') + "  .....\n");
  Buffer same;
  put(same, Octets{9, 1, 2, 3, 4, 5});
  ASSERT_TRUE(same.rseek_beg(1));
  EXPECT_TRUE(buffer == same);

  // A null pointer with length 0 is a valid empty buffer, and reading zero octets from it
  // succeeds.
  Buffer empty(nullptr, 0);
  EXPECT_FALSE(empty.get1(dst));
  EXPECT_FALSE(empty.rseek_beg(1));
  EXPECT_TRUE(empty.get(dst, 0));
  EXPECT_EQ(empty.length(), 0u);
}

// The length 0x7fffffff is no real bound, so the caller must know how much may be read. Reads
// still count it down: after four octets it is 0x7ffffffb, and reset restores it.
TEST(BufferWrap, OfUnknownLengthReadsWhatTheCallerAsksFor) {
  const Octet memory[4] = {1, 2, 3, 4};
  Buffer buffer(memory, Buffer::UnknownLength{});
  EXPECT_EQ(buffer.length(), 0x7fffffffu);
  std::uint32_t word;
  ASSERT_TRUE(buffer.get4(&word));
  EXPECT_EQ(buffer.length(), 0x7ffffffbu);
  buffer.reset(0);
  EXPECT_EQ(buffer.rpos(), 0u);
  EXPECT_EQ(buffer.length(), 0x7fffffffu);
}

// Wrapped memory is constant and belongs to someone else. Writing, copying the buffer and moving
// the write position each end the process, which EXPECT_DEATH observes in a child.
TEST(BufferWrap, WritingOrCopyingWrappedMemoryIsABrokenInvariant) {
  const Octet memory[4] = {1, 2, 3, 4};
  EXPECT_DEATH(
      {
        Buffer buffer(memory, 4);
        buffer.put(Octet{0});
      },
      "");
  EXPECT_DEATH(
      {
        Buffer buffer(memory, 4);
        Buffer copy(buffer);
      },
      "");
  EXPECT_DEATH(
      {
        Buffer buffer(memory, 4);
        buffer.wseek_beg(0);
      },
      "");
}

TEST(BufferCopy, CopiesTheWrittenOctetsAndThePositions) {
  const Octets octets = counting(300);
  Buffer source(0);
  put(source, octets);
  ASSERT_TRUE(source.rseek_beg(7));
  source.ralign_base(3);
  source.walign_base(5);

  Buffer copy(source);
  EXPECT_EQ(copy.rpos(), 7u);
  EXPECT_EQ(copy.wpos(), 300u);
  EXPECT_EQ(copy.ralign_base(), 3u);
  EXPECT_EQ(copy.walign_base(), 5u);
  EXPECT_TRUE(copy == source);
  ASSERT_TRUE(copy.rseek_beg(0));
  EXPECT_EQ(unread(copy), octets);

  // The copy goes on where the source stood, and neither sees the other's writes.
  copy.put(Octet{0xee});
  // Both buffers write at position 300. Shared memory would leave the same octet in both.
  source.put(Octet{0xdd});
  EXPECT_EQ(copy.buffer()[300], 0xee);
  EXPECT_EQ(source.buffer()[300], 0xdd);
  EXPECT_EQ(copy.wpos(), 301u);

  Buffer assigned;
  put(assigned, counting(1000));
  assigned = source;
  EXPECT_EQ(assigned.rpos(), 7u);
  EXPECT_EQ(assigned.wpos(), 301u);
  EXPECT_TRUE(assigned == source);
  auto& self = assigned;
  // Assigning a buffer to itself must not free or clear the memory it is about to copy from.
  assigned = self;
  EXPECT_TRUE(assigned == source);
}

// Capacity, octets already read and alignment bases do not count: a holds four octets but stands
// at position 1, so it equals the three octets of b.
TEST(BufferCopy, EqualityComparesOnlyTheUnreadOctets) {
  Buffer a(4000);
  put(a, Octets{1, 2, 3, 4});
  ASSERT_TRUE(a.rseek_beg(1));
  Buffer b;
  put(b, Octets{2, 3, 4});
  b.ralign_base(2);
  b.walign_base(1);
  EXPECT_TRUE(a == b);

  Buffer shorter;
  put(shorter, Octets{2, 3});
  Buffer different;
  put(different, Octets{2, 3, 5});
  EXPECT_TRUE(a != shorter);
  EXPECT_TRUE(a != different);
  EXPECT_TRUE(Buffer() == Buffer(500));
}

TEST(BufferReset, DropsTheWrittenOctetsOfAnOwningBuffer) {
  Buffer buffer;
  put(buffer, counting(20));
  ASSERT_TRUE(buffer.rseek_beg(4));
  buffer.ralign_base(4);
  buffer.walign_base(8);
  // The alignment bases go back to 0 together with the positions; a base left at 8 would misplace
  // the padding of the next message.
  buffer.reset(300);
  EXPECT_EQ(buffer.rpos(), 0u);
  EXPECT_EQ(buffer.wpos(), 0u);
  EXPECT_EQ(buffer.ralign_base(), 0u);
  EXPECT_EQ(buffer.walign_base(), 0u);
  put(buffer, counting(300));
  EXPECT_EQ(unread(buffer), counting(300));
}

TEST(BufferReset, ReplaceHoldsExactlyTheGivenOctets) {
  Buffer buffer;
  put(buffer, counting(50));
  buffer.replace(Octet{0x42});
  EXPECT_EQ(unread(buffer), Octets{0x42});

  const Octets big = counting(500);
  buffer.replace(big.data(), 500);
  EXPECT_EQ(unread(buffer), big);

  // Keeping only the unread tail of the buffer's own memory.
  ASSERT_TRUE(buffer.rseek_beg(100));
  // Source and target overlap: 400 octets move from offset 100 to the start of the same memory, so
  // replace must neither free nor overwrite them before they are moved.
  buffer.replace(buffer.data(), buffer.length());
  EXPECT_EQ(buffer.rpos(), 0u);
  EXPECT_EQ(unread(buffer), Octets(big.begin() + 100, big.end()));
}

// Leaves one kept block of size octets, every octet of it stale, as an earlier message would.
void keep_stale_block(std::size_t size) {
  // A time that lies one block life ahead makes the blocks kept so far count as expired, so the
  // test starts with none but its own.
  ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
  void* memory = std::malloc(size);
  ASSERT_NE(memory, nullptr);
  std::memset(memory, 0xEE, size);
  // Hands the memory over: it is no longer the caller's, and the size given must be the one
  // allocated.
  ZORV::free_block(memory, size);
}

constexpr ULong large = 1 << 20;

TEST(BufferKept, ABufferOverAKeptBlockHoldsWhatAFreshOneHolds) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Buffer>()> make;
  };
  // Each entry takes a different way to the kept block: at construction, through PreferKept, by
  // growth during the writes, and through reset.
  const Case cases[] = {
      {"Made", [] { return std::make_unique<Buffer>(large); }},
      {"MadeForAReader", [] { return std::make_unique<Buffer>(Buffer::PreferKept{large}, 1000); }},
      {"Grown",
       [] {
         auto buffer = std::make_unique<Buffer>(1000);
         put(*buffer, counting(1000));
         buffer->reset(0);
         return buffer;
       }},
      {"Reset",
       [] {
         auto buffer = std::make_unique<Buffer>();
         buffer->reset(large);
         return buffer;
       }},
  };
  // Octets, padding and growth past the block, the way an encoder writes a message.
  const auto write = [](Buffer& buffer) {
    // Five octets make the next walign add three of padding, which lands on stale 0xEE octets and
    // must still come out as zeros. The last put takes the message past the kept block, so growth
    // must carry the earlier octets over.
    put(buffer, counting(5));
    buffer.walign(8);
    put(buffer, counting(large - 100));
    buffer.walign(8);
    put(buffer, counting(3 * large));
  };
  Buffer fresh;
  write(fresh);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Half as large again as the size asked for, so a block need not match exactly to be taken.
    keep_stale_block(large + large / 2);
    std::unique_ptr<Buffer> buffer = c.make();
    write(*buffer);
    // Checked only after the writes, since a buffer that starts small may take the block as it
    // grows.
    EXPECT_EQ(ZORV::kept_block_octets(), 0U) << "the kept block was not taken";
    EXPECT_TRUE(*buffer == fresh);
    // It goes back to be kept for the next message.
    buffer.reset();
    EXPECT_NE(ZORV::kept_block_octets(), 0U);
  }
  ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
}

TEST(BufferKept, AReaderTakesAKeptBlockOnlyForWhatItMayNeed) {
  keep_stale_block(1 << 20);
  // Too small for what is announced, or far larger: fresh memory of the size asked for, which grows as octets come.
  for (const ULong wanted : {ULong{(1 << 20) + 1}, ULong{(1 << 18)}}) {
    // One octet more than the block holds, or only a quarter of it: in both cases the block stays
    // kept and the buffer gets the 1000 octets of its second argument.
    const Buffer buffer(Buffer::PreferKept{wanted}, 1000);
    EXPECT_EQ(buffer.capacity(), 1000U) << wanted;
  }
  {
    // Now the wanted size matches the block: the capacity is the block's whole size, while the
    // length is still 0, since stale octets do not count as written.
    const Buffer buffer(Buffer::PreferKept{1 << 20}, 1000);
    EXPECT_EQ(buffer.capacity(), ULong{1} << 20);
    EXPECT_EQ(buffer.length(), 0U);
  }
  ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
}

// ---- runs: octets an outgoing message sends from where they lie

// The octets a buffer sends, taken as a writer whose transport accepts at most step octets a call takes them:
// gathered into at most three parts at a time, then consumed.
Octets sent_in_steps(Buffer& buffer, ULong step) {
  Octets sent;
  while (buffer.pending() != 0) {
    iovec parts[3];
    const int filled = buffer.gather(parts, 3);
    EXPECT_GT(filled, 0);
    ULong taken = 0;
    // Stops inside a part once step octets are taken. The next gather must then resume at exactly
    // that octet, be it in the buffer's own memory or in a run.
    for (int i = 0; i < filled && taken < step; ++i) {
      const auto* octets = static_cast<const Octet*>(parts[i].iov_base);
      const auto n = static_cast<ULong>(std::min<std::size_t>(parts[i].iov_len, step - taken));
      sent.insert(sent.end(), octets, octets + n);
      taken += n;
    }
    buffer.consume(taken);
  }
  return sent;
}

// A message as an encoder writes one: a length patched in at the start, a prefix, a counted stretch of octets, a
// double aligned after it. The stretch is copied in, or referred to when refer is set.
void write_message(Buffer& buffer, ULong prefix, const Octets& stretch, bool refer) {
  // Holds the place of the length, which is known only at the end.
  const ULong zero = 0;
  buffer.put4(&zero);
  put(buffer, counting(prefix));
  buffer.walign(4);
  const auto n = static_cast<ULong>(stretch.size());
  buffer.put4(&n);
  if (refer) {
    // Permission has to be given before refer. lent means that the memory stays the caller's, so
    // it must remain unchanged until the buffer has sent or settled it.
    buffer.allow_reference(Buffer::Reference::lent);
    buffer.refer(stretch.data(), n);
  } else {
    put(buffer, stretch);
  }
  // The padding must be that of the whole message, with the referred octets counted, or the double
  // would move and the two ways of writing would differ.
  buffer.walign(8);
  const double after = 2.5;
  buffer.put8(&after);
  const ULong end = buffer.wpos();
  // wpos counts only what lies in the buffer's own memory, so the referred octets are added to get
  // the length of the message as sent.
  const ULong length = end + buffer.referenced();
  buffer.wseek_beg(0);
  buffer.put4(&length);
  // The write position also marks the end of the message, so it must return there after the patch.
  buffer.wseek_beg(end);
}

TEST(BufferRuns, AMessageSendsTheOctetsItWouldHoldWithTheRunsCopiedInWhateverTheShortWrites) {
  struct Case {
    ULong prefix;
    ULong stretch;
  };
  // Every remainder of the stretch modulo 8, after prefixes that leave the count at either phase of 8.
  const Case cases[] = {{3, 64},    {7, 65},    {3, 70001}, {7, 70002}, {3, 70003},
                        {7, 70004}, {3, 70005}, {7, 70006}, {3, 70007}, {0, 8}};
  for (const Case& c : cases) {
    for (const ULong step : {1u, 5u, 4099u, 1u << 20}) {
      SCOPED_TRACE(testing::Message() << "prefix " << c.prefix << ", stretch " << c.stretch << ", step " << step);
      const Octets stretch = counting(c.stretch);
      Buffer copied;
      write_message(copied, c.prefix, stretch, false);
      Buffer referring;
      write_message(referring, c.prefix, stretch, true);

      // Only whole groups of eight are referred to, and up to seven octets left over are copied:
      // of 70003 octets, 70000 form the run and 3 are copied. A run of such a length leaves the
      // position's remainder modulo 8 unchanged, and with it the padding for alignments up to 8.
      EXPECT_EQ(referring.referenced(), c.stretch & ~7u);
      EXPECT_TRUE(referring.lends());
      EXPECT_EQ(referring.pending(), copied.length());
      EXPECT_EQ(referring.wpos() + referring.referenced(), copied.wpos());
      EXPECT_EQ(sent_in_steps(referring, step), unread(copied));
      EXPECT_EQ(referring.pending(), 0u);
    }
  }
}

TEST(BufferRuns, SettlingOrCopyingKeepsWhatIsLeftToSendAndNeedsTheLentMemoryNoMore) {
  const Octets expected = [] {
    Buffer copied;
    write_message(copied, 5, counting(100003), false);
    return unread(copied);
  }();
  // Settled before anything was sent, after part of the prefix, in the middle of the run, right after it.
  for (const ULong sent : {0u, 6u, 5000u, 100018u}) {
    SCOPED_TRACE(sent);
    Octets stretch = counting(100003);
    Buffer buffer;
    write_message(buffer, 5, stretch, true);
    buffer.consume(sent);
    // Copied while the run is still lent, so the copy must fetch the octets itself, starting from
    // what is left to send.
    const Buffer copy(buffer);
    buffer.settle();
    EXPECT_FALSE(buffer.lends());
    EXPECT_EQ(buffer.referenced(), 0u);
    // Overwrites the lent memory, so an octet still read from there would appear as 0xEE.
    std::fill(stretch.begin(), stretch.end(), Octet{0xEE});
    const Octets rest(expected.begin() + sent, expected.end());
    EXPECT_EQ(unread(buffer), rest);
    EXPECT_EQ(unread(copy), rest);
    EXPECT_EQ(buffer.pending(), rest.size());
  }
}

TEST(BufferRuns, AGivenBlockIsFreedWithTheBufferAndResetDropsTheRuns) {
  const Octets octets = counting(200000);
  for (const bool reset : {false, true}) {
    Buffer buffer;
    put(buffer, counting(12));
    // given means that the block passes to the buffer, which must free it; this is why lends
    // answers false below although a run is present.
    buffer.allow_reference(Buffer::Reference::given);
    // Under AddressSanitizer a block that is not freed, or freed twice, ends the test.
    auto* block = static_cast<Octet*>(ZORV::allocate_block(octets.size() + 16).memory);
    ASSERT_NE(block, nullptr);
    std::memcpy(block + 16, octets.data(), octets.size());
    // The block has 200016 octets, but only the 200000 from offset 16 are sent. The full size is
    // passed too, as it is needed to free the block.
    buffer.refer_block(block, octets.size() + 16, 16, static_cast<ULong>(octets.size()));
    EXPECT_FALSE(buffer.lends());
    EXPECT_EQ(buffer.referenced(), 200000u);
    if (reset) {
      buffer.reset(0);
      EXPECT_EQ(buffer.referenced(), 0u);
      EXPECT_EQ(buffer.pending(), 0u);
      // reset also withdraws the permission, so the next message must ask for it again.
      EXPECT_EQ(buffer.reference_allowed(), Buffer::Reference::none);
    } else {
      Octets expected = counting(12);
      expected.insert(expected.end(), octets.begin(), octets.end());
      EXPECT_EQ(sent_in_steps(buffer, 65536), expected);
    }
  }
  // Only an owning buffer takes runs.
  const Octet some[4] = {};
  Buffer wrapping(some, 4);
  wrapping.allow_reference(Buffer::Reference::lent);
  EXPECT_EQ(wrapping.reference_allowed(), Buffer::Reference::none);
}

TEST(BufferDump, PrintsSixteenOctetsALineInHexAndAsText) {
  Buffer buffer;
  put(buffer,
      Octets{0x48, 0x69, 0x00, 0x7f, 0x90, 0x99, 0x9c, 0xff, 0x1f, 0x20, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x7e});
  std::ostringstream out;
  buffer.dump("Out Data", out);
  // A full line has no filler before its text, while the line with a single octet has fifteen
  // blank columns. Control characters appear as dots, and so do 0x99 and 0x9c, whereas 0x90 and
  // 0xff pass through unchanged.
  EXPECT_EQ(out.str(),
            "  Out Data  48 69 00 7f 90 99 9c ff 1f 20 41 42 43 44 45 46  Hi..\x90..\xff. ABCDEF\n"
            "            7e " +
                std::string(3 * 15, ' ') + " ~\n");

  // An empty buffer prints nothing at all, not even its label.
  std::ostringstream nothing;
  Buffer().dump("In Data", nothing);
  EXPECT_EQ(nothing.str(), "");
}

TEST(BufferDump, SeparatesBlocksOfSixteenLinesOnlyWhenMoreFollows) {
  const auto lines = [](ULong n) {
    Buffer buffer;
    put(buffer, counting(n));
    std::ostringstream out;
    buffer.dump("Frag Data", out);
    std::vector<std::string> result;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  };
  EXPECT_EQ(lines(256).size(), 16u);
  const std::vector<std::string> more = lines(257);
  // 257 octets give sixteen full lines, an empty one and one more. The last octet is 256 * 7 + 1 =
  // 1793, which modulo 256 is 01.
  ASSERT_EQ(more.size(), 18u);
  EXPECT_EQ(more[16], "");
  EXPECT_EQ(more[17].substr(0, 15), "            01 ");
}

}  // namespace
