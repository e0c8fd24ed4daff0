/*
 * Feeds literal octet streams to a GIOPFramer and checks what it frames, reassembles, refuses,
 * logs and dumps. Data takes one path throughout: octets are copied into the framer's space(),
 * announced with commit(), and then drawn out with next(), which answers a kind and sometimes a
 * message or a reason. Small builders make the streams, and a table of cases pairs each stream
 * with the messages and the final kind expected of it. The later tests look at buffers: how far
 * the room grows, and what is reused or kept. Kept blocks and the logger outlive a single framer,
 * so the tests that depend on them reset them.
 */
#include "giop/connection_framer.h"

#include <zorv/base/hex.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/base/logger.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace {

using ZORV::GIOPFramer;
using Octets = std::vector<unsigned char>;

// Takes its text by value because it strips the spaces that group the digits. Text that does not
// parse fails the test but does not stop it.
Octets hex(std::string text) {
  std::erase(text, ' ');
  Octets octets;
  EXPECT_TRUE(ZORV::parse_hex(text.data(), text.size(), octets)) << text;
  return octets;
}

Octets cat(std::initializer_list<Octets> parts) {
  Octets all;
  for (const Octets& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A big-endian GIOP 1.minor header for a body of size octets, followed by the body.
Octets message(int minor, int flags, int type, const Octets& body) {
  // The size goes out high octet first whatever the flags say, so a body of 1025 octets gives 00
  // 00 04 01. Flags with the little-endian bit set would contradict it for a body that is not
  // empty; little-endian messages are therefore written out in hex.
  const auto size = static_cast<CORBA::ULong>(body.size());
  Octets m = {'G',
              'I',
              'O',
              'P',
              1,
              static_cast<unsigned char>(minor),
              static_cast<unsigned char>(flags),
              static_cast<unsigned char>(type),
              static_cast<unsigned char>(size >> 24),
              static_cast<unsigned char>(size >> 16),
              static_cast<unsigned char>(size >> 8),
              static_cast<unsigned char>(size)};
  return cat({m, body});
}

// The last kind and reason come from the final call of next(). The messages also include one
// handed over with a kind other than message, such as the header that comes with invalid.
struct Outcome {
  std::vector<Octets> messages;
  GIOPFramer::Kind last = GIOPFramer::Kind::need_more;
  std::string reason;
};

// Feeds the stream in pieces of at most chunk octets, framing after each, as a reader does.
Outcome feed(GIOPFramer& framer, const Octets& stream, std::size_t chunk) {
  Outcome out;
  std::size_t at = 0;
  // The framer is asked before the first octet goes in and again after each piece. The inner loop
  // draws out every message one piece completed, since a single read may hold several.
  for (;;) {
    for (;;) {
      GIOPFramer::Framed framed = framer.next();
      if (framed.message) {
        const CORBA::Buffer& b = *framed.message;
        out.messages.emplace_back(b.data(), b.data() + b.length());
      }
      out.last = framed.kind;
      out.reason = framed.reason;
      if (framed.kind != GIOPFramer::Kind::message) break;
    }
    // The end of the stream counts only once next() has nothing more to give, so messages
    // completed by the last piece are still collected. Kinds close and invalid end the feeding
    // with octets perhaps left over.
    if (out.last != GIOPFramer::Kind::need_more || at == stream.size()) return out;
    const std::span<CORBA::Octet> space = framer.space();
    // Without room the piece would be 0 octets long and the loop would never advance.
    if (space.empty()) return out;
    // With room enough, a stream of 21 octets in pieces of 5 goes in as 5, 5, 5, 5 and 1.
    const std::size_t n = std::min({space.size(), chunk, stream.size() - at});
    std::memcpy(space.data(), stream.data() + at, n);
    framer.commit(static_cast<CORBA::ULong>(n));
    at += n;
  }
}

// The minor version and maximum size go to the framer's constructor. A maximum of 0 still has a
// ceiling: the 200 KiB body passes under it, an announced size of 2147483648 does not.
struct Case {
  const char* name;
  int minor;
  CORBA::ULong max_size;
  Octets stream;
  std::vector<Octets> messages;
  GIOPFramer::Kind last;
  const char* reason;  // a part of the close reason
};

std::vector<Case> cases() {
  const Octets locate = hex("47494F50 01000003 00000009 00000007 00000001 78");
  // Flag 01 makes the size little-endian: 08000000 means 8, so the message is 20 octets long. Read
  // the other way it would announce 134217728 octets and the framer would wait for them.
  const Octets little = hex("47494F50 01000104 08000000 07000000 00000000");
  const Octets big_body(200 * 1024, 0xAB);
  // The maximum applies to the body alone: 1024 octets pass a limit of 1024 although the message
  // with its header is 1036 long, and one octet more is refused.
  const Octets at_limit = message(0, 0, 0, Octets(1024, 1));
  const Octets over_limit = message(0, 0, 0, Octets(1025, 1));
  // Flag 2 says that more fragments follow, and type 7 is a fragment. In 1.1 a fragment carries no
  // request id, so only one message can be in pieces at a time.
  const Octets first11 = message(1, 2, 0, hex("0102030405"));
  const Octets frag11a = message(1, 2, 7, hex("0607"));
  const Octets frag11b = message(1, 0, 7, hex("08"));
  // In 1.2 the first four body octets are the request id, repeated at the start of each fragment.
  // Two ids let the pieces of two messages mix.
  const Octets first12a = message(2, 2, 0, hex("00000001 AAAA"));
  const Octets first12b = message(2, 2, 0, hex("00000002 BBBB"));
  const Octets frag12b = message(2, 0, 7, hex("00000002 B2"));
  const Octets frag12a = message(2, 0, 7, hex("00000001 A2"));
  using K = GIOPFramer::Kind;
  // A reassembled message keeps its first header unchanged: in Fragments11 it still says flags 2
  // and size 5 although 5+2+1 = 8 body octets follow. For 1.2 the id of each later fragment is
  // left out, so AAAA is followed directly by A2. Interleaved messages come out in the order they
  // complete, here id 2 before id 1. After a cancel the partial message is forgotten, so its late
  // fragment counts as one with an unknown id.
  return {
      {"MessagesInOneBurst", 0, 0, cat({locate, little, locate}), {locate, little, locate}, K::need_more, ""},
      {"LargeBodyThenSmall",
       0,
       0,
       cat({message(0, 0, 0, big_body), locate}),
       {message(0, 0, 0, big_body), locate},
       K::need_more,
       ""},
      {"SizeAtTheMaximum", 0, 1024, at_limit, {at_limit}, K::need_more, ""},
      {"SizeAboveTheMaximum",
       0,
       1024,
       over_limit,
       {},
       K::close,
       "GIOP: message size (1025 bytes) larger than threshold (1024)"},
      {"SizeOfFourGigabytes", 0, 0, hex("47494F50 01000000 FFFFFFFF"), {}, K::close, "message size (4294967295"},
      {"SizeOfTwoGigabytes", 0, 0, hex("47494F50 01000000 80000000"), {}, K::close, "message size (2147483648"},
      {"VersionAboveTheConnection",
       0,
       0,
       hex("47494F50 01020000 00000000 47494F50"),
       {hex("47494F50 01020000 00000000")},
       K::invalid,
       ""},
      {"NotGIOP", 2, 0, hex("48545450 2F312E31 20323030"), {hex("48545450 2F312E31 20323030")}, K::invalid, ""},
      {"Fragments11",
       1,
       0,
       cat({first11, frag11a, frag11b, locate}),
       {cat({Octets(first11.begin(), first11.begin() + 12), hex("0102030405 0607 08")}), locate},
       K::need_more,
       ""},
      {"Fragment11Unexpected", 1, 0, frag11b, {}, K::close, "GIOP: got unexpected fragment"},
      {"Fragment11WhileInFragment",
       1,
       0,
       cat({first11, first11}),
       {},
       K::close,
       "GIOP: got fragment while still in fragment"},
      {"Fragments11CountAgainstTheMaximum",
       1,
       6,
       cat({first11, frag11a}),
       {},
       K::close,
       "GIOP: fragments size (5+2 bytes) larger than threshold (6)"},
      {"Fragments12Interleaved",
       2,
       0,
       cat({first12a, first12b, frag12b, frag12a}),
       {cat({Octets(first12b.begin(), first12b.end()), hex("B2")}),
        cat({Octets(first12a.begin(), first12a.end()), hex("A2")})},
       K::need_more,
       ""},
      {"Fragment12UnknownId", 2, 0, frag12a, {}, K::close, "GIOP: got fragment with unknown request id"},
      {"Fragment12BeforeRequestId",
       2,
       0,
       message(2, 2, 0, hex("000000")),
       {},
       K::close,
       "GIOP: message fragmented before request id"},
      {"Fragment12Twice", 2, 0, cat({first12a, first12a}), {}, K::close, "which is already there"},
      {"CancelDropsThePartialMessage",
       2,
       0,
       cat({first12a, message(2, 0, 2, hex("00000001")), frag12a}),
       {message(2, 0, 2, hex("00000001"))},
       K::close,
       "GIOP: got fragment with unknown request id"},
      {"LowerVersionFromThePeerFramesAsIt",
       2,
       0,
       cat({first11, frag11b}),
       {cat({Octets(first11.begin(), first11.begin() + 12), hex("0102030405 08")})},
       K::need_more,
       ""},
  };
}

TEST(GIOPFramer, FramesAndReassemblesWhateverTheReads) {
  for (const Case& c : cases()) {
    // Pieces of 1 cut the stream at every possible place, 5 and 7 cut headers and bodies unevenly,
    // and 1 MiB exceeds every stream, so that only the framer's room limits a read.
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{5}, std::size_t{7}, std::size_t{1} << 20}) {
      SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(chunk));
      // A new framer for each piece size, because a refusal or a half-built message would carry
      // over into the next run.
      GIOPFramer framer(static_cast<CORBA::Octet>(c.minor), c.max_size);
      const Outcome out = feed(framer, c.stream, chunk);
      EXPECT_EQ(out.messages, c.messages);
      EXPECT_EQ(out.last, c.last);
      EXPECT_NE(out.reason.find(c.reason), std::string::npos) << out.reason;
      // Each stream expected to end this way stops at the end of a complete message, so octets
      // still held would be a partial message that was never released.
      if (c.last == GIOPFramer::Kind::need_more) {
        EXPECT_EQ(framer.held_octets(), 0U);
      }
    }
  }
}

TEST(GIOPFramer, GrowsALargeMessageOnlyAsItsOctetsArrive) {
  // Into fresh memory: a block kept from an earlier message, which costs no allocation, may offer more room.
  ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
  GIOPFramer framer(0, 0);
  // The header announces 2147483632 octets, just under the 2147483648 that is refused, so the
  // framer must accept it and wait.
  const Octets header = hex("47494F50 01000000 7FFFFFF0");
  std::memcpy(framer.space().data(), header.data(), header.size());
  framer.commit(12);
  EXPECT_EQ(framer.next().kind, GIOPFramer::Kind::need_more);
  // Each read may take as much as has arrived so far, and no more: the room offered doubles, never to what the
  // header announces.
  std::size_t arrived = header.size();
  for (int i = 0; i < 6; ++i) {
    const std::span<CORBA::Octet> space = framer.space();
    // The first round has only the 12 header octets behind it, so its lower bound is read_ahead.
    // Later, once arrived exceeds read_ahead, 100000 octets would allow room for 50000 to 100012.
    ASSERT_GE(space.size(), i == 0 ? std::size_t{GIOPFramer::read_ahead} : arrived / 2);
    ASSERT_LE(space.size(), std::max<std::size_t>(GIOPFramer::read_ahead, arrived) + header.size());
    // Filling all the room each time makes the framer grow as fast as it can, the hardest case for
    // the upper bound.
    std::memset(space.data(), 0, space.size());
    framer.commit(static_cast<CORBA::ULong>(space.size()));
    arrived += space.size();
    EXPECT_EQ(framer.next().kind, GIOPFramer::Kind::need_more);
  }
}

TEST(GIOPFramer, FramesLargeMessagesAlikeIntoFreshAndKeptBuffers) {
  const auto body = [](std::size_t size, unsigned seed) {
    Octets octets(size);
    // The product alone repeats every 256 octets. The added i >> 10 shifts the pattern by one each
    // KiB: with seed 3, octet 0 is 0 and octet 1024 is 1, so data misplaced by a KiB shows.
    for (std::size_t i = 0; i < size; ++i) octets[i] = static_cast<unsigned char>(i * seed + (i >> 10));
    return octets;
  };
  const Octets id = hex("00000005");
  constexpr std::size_t large = 300 << 10;
  // A large message of each version, then one of 1.2 in two large fragments; each body differs from the one before,
  // so that a kept buffer's stale octets would show.
  const Octets m10 = message(0, 0, 0, body(large, 3)), m11 = message(1, 0, 1, body(large + 5, 5)),
               m12 = message(2, 0, 1, body(large + 7, 7));
  const Octets first = message(2, 2, 0, cat({id, body(large, 11)})), rest = body(large / 2, 13);
  // The fragment carries the id again in the stream, while the expected message has the rest
  // directly after the first part.
  const Octets stream = cat({m10, m11, m12, first, message(2, 0, 7, cat({id, rest})), m10});
  const std::vector<Octets> expected{m10, m11, m12, cat({first, rest}), m10};
  // A time one block life ahead makes every kept block count as stale, so the first message starts
  // on fresh memory. The second round then finds what the first left behind.
  ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
  for (const char* round : {"FirstRound", "SecondRound"}) {
    for (const std::size_t chunk : {std::size_t{GIOPFramer::read_ahead} + 3, std::size_t{1} << 20}) {
      SCOPED_TRACE(std::string(round) + " in pieces of " + std::to_string(chunk));
      GIOPFramer framer(2, 0);
      const Outcome out = feed(framer, stream, chunk);
      EXPECT_TRUE(out.messages == expected);
      EXPECT_EQ(out.last, GIOPFramer::Kind::need_more);
      EXPECT_EQ(framer.held_octets(), 0U);
      EXPECT_TRUE(framer.between_messages());
      // What the messages held is kept for the next.
      EXPECT_NE(ZORV::kept_block_octets(), 0U);
    }
  }
  // Leaves no kept blocks of this size for the tests that run afterwards.
  ZORV::release_stale_blocks(std::chrono::steady_clock::now() + ZORV::kept_block_life);
}

// A file that cannot be opened reads as empty text, so a log that was never written shows up as a
// failed comparison.
std::string file_text(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // Going on one character after each hit also counts overlapping matches: "aa" occurs twice in
  // "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(GIOPFramer, LogsTheFragmentsOfA1_2MessageAndDumpsWhatItReads) {
  ScratchDir dir;
  const std::string log = dir.path("giop.log");
  const std::string dumps = dir.path("transport.log");
  ZORV::Logger::Log(ZORV::Logger::GIOP, true, log.c_str());
  ZORV::Logger::Log(ZORV::Logger::Transport, true, dumps.c_str());
  GIOPFramer framer(2, 0);
  const Octets stream = cat({message(2, 2, 0, hex("00000001 AAAA")), message(2, 2, 7, hex("00000001 A1")),
                             message(2, 0, 7, hex("00000001 A2")), message(2, 0, 5, {})});
  // Three pieces make one message and the bare header of type 5 makes the second.
  EXPECT_EQ(feed(framer, stream, stream.size()).messages.size(), 2u);
  // A header that announces more than the limit is dumped before the connection closes.
  GIOPFramer limited(2, 16);
  EXPECT_EQ(feed(limited, message(2, 0, 0, Octets(17)), 64).last, GIOPFramer::Kind::close);
  // Logging is switched off before the files are read and before the scratch directory goes, so
  // nothing writes to them afterwards.
  ZORV::Logger::Log(ZORV::Logger::All, false, nullptr);
  // The id is the raw octets in host order, as the framer matches them.
  EXPECT_EQ(file_text(log),
            "GIOP: got first fragment for id 16777216\n"
            "GIOP: got fragment for request id 16777216 (more follow)\n"
            "GIOP: got fragment for request id 16777216 (complete)\n");
  const std::string dumped = file_text(dumps);
  EXPECT_EQ(count(dumped, "Frag Data  47 49 4f 50 01 02 02 00 00 00 00 06"), 1u) << dumped;
  EXPECT_EQ(count(dumped, "Frag Data  47 49 4f 50 01 02 02 07 00 00 00 05"), 1u) << dumped;
  EXPECT_EQ(count(dumped, "Frag Data  47 49 4f 50 01 02 00 07 00 00 00 05"), 1u) << dumped;
  EXPECT_EQ(count(dumped, "In Data  47 49 4f 50 01 02 00 05 00 00 00 00"), 1u) << dumped;
  EXPECT_EQ(count(dumped, "In Data  47 49 4f 50 01 02 00 00 00 00 00 11"), 1u) << dumped;
  // Three fragments and two whole or refused messages make five dumps in all, which rules out a
  // second dump of the reassembled message.
  EXPECT_EQ(count(dumped, " Data  "), 5u) << dumped;
}

TEST(GIOPFramer, FramesNothingAfterAFault) {
  GIOPFramer framer(0, 16);
  // The second message would be acceptable by itself; it must not come out, because after a
  // refused header the framer no longer goes on to what follows.
  const Octets stream = cat({message(0, 0, 0, Octets(17, 0)), message(0, 0, 0, {})});
  const Outcome out = feed(framer, stream, stream.size());
  EXPECT_EQ(out.last, GIOPFramer::Kind::close);
  EXPECT_EQ(framer.next().kind, GIOPFramer::Kind::close);
  // Empty room tells a reader to stop, as the feeding loop above does.
  EXPECT_TRUE(framer.space().empty());
}

// Puts one whole message into the framer, as a reader does, and answers it.
std::unique_ptr<CORBA::Buffer> frame_one(GIOPFramer& framer, const Octets& stream) {
  const std::span<CORBA::Octet> space = framer.space();
  EXPECT_GE(space.size(), stream.size());
  std::memcpy(space.data(), stream.data(), stream.size());
  framer.commit(static_cast<CORBA::ULong>(stream.size()));
  GIOPFramer::Framed framed = framer.next();
  EXPECT_EQ(framed.kind, GIOPFramer::Kind::message);
  // The move is needed because a member of a local is not moved implicitly on return, and a
  // unique_ptr cannot be copied.
  return std::move(framed.message);
}

Octets unread(const CORBA::Buffer& b) { return Octets(b.data(), b.data() + b.length()); }

TEST(GIOPFramer, FillsAMessageGivenBackWithTheNextAndKeepsNoLargeOne) {
  GIOPFramer framer(2, 0);
  // 52 octets against 20 for the shorter one, so leftovers of the first would show as extra length
  // or as 0xAB.
  const Octets longer = message(2, 0, 1, Octets(40, 0xAB));
  const Octets shorter = message(2, 0, 1, hex("00000001 00000000"));

  // Given back half read: the next message fills it from the start, and nothing of the longer one is left over.
  std::unique_ptr<CORBA::Buffer> first = frame_one(framer, longer);
  first->rseek_beg(20);
  // Kept only to compare addresses, since ownership goes to the framer in the next step.
  const CORBA::Buffer* given = first.get();
  framer.recycle(std::move(first));
  std::unique_ptr<CORBA::Buffer> second = frame_one(framer, shorter);
  EXPECT_EQ(second.get(), given);
  EXPECT_EQ(second->rpos(), 0u);
  EXPECT_EQ(unread(*second), shorter);

  // A message larger than a spare may be is framed into a buffer of its own and not kept: the next small message
  // gets a small buffer again.
  std::unique_ptr<CORBA::Buffer> large = frame_one(framer, message(2, 0, 1, Octets(20000, 0x11)));
  // Makes sure the buffer really is a large one, or the comparison of capacities below would prove
  // nothing.
  ASSERT_GT(large->capacity(), 20000u);
  framer.recycle(std::move(large));
  // The second message is still held here, so the framer could only reuse the large buffer if it
  // had kept it; a capacity below 20000 shows that it did not.
  std::unique_ptr<CORBA::Buffer> after = frame_one(framer, shorter);
  EXPECT_LT(after->capacity(), 20000u);
  EXPECT_EQ(unread(*after), shorter);
}

}  // namespace
