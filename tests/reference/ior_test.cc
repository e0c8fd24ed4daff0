/*
 * Checks how an IOR is read from and written to its "IOR:" hex text, and how its profiles and
 * components are sorted, searched, copied and printed. Expected texts are put together from hex
 * pieces: ior_text supplies the header, le the numbers, and the tests spell out the padding octets
 * themselves. A typical test passes such a text through parsed and compares what stringify gives
 * back. The last two tests feed cut, altered and very large input and use timed to bound the
 * processor time.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

namespace {

using CORBA::IOR;
using ZORV::InetAddress;

// There is no terminating NUL, so the length 3 is passed along wherever the key is used.
const CORBA::Octet key_ab[] = {'a', '/', 'b'};

// Host 127.0.0.1, port 2809, key "a/b", IIOP 1.0.
const char* const iiop_10 =
    "IOR:01000000010000000000000001000000000000001b000000010100000a0000003132372e302e302e3100f90a03000000612f62";

// Digits are lower case with the high half first, so 0x1b gives "1b". The results are compared
// with stringify as plain text, so the case matters.
std::string hex(const std::vector<CORBA::Octet>& octets) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (CORBA::Octet o : octets) {
    text += digits[o >> 4];
    text += digits[o & 0xf];
  }
  return text;
}

// The reverse of hex for text without the "IOR:" prefix. A last digit without a partner is
// dropped.
std::vector<CORBA::Octet> octets(const std::string& text) {
  std::vector<CORBA::Octet> out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
  return out;
}

// Little-endian octets of a 32-bit number, as text.
std::string le(CORBA::ULong v) {
  // For example 7777 is 0x1e61 and gives "611e0000".
  return hex({CORBA::Octet(v), CORBA::Octet(v >> 8), CORBA::Octet(v >> 16), CORBA::Octet(v >> 24)});
}

// An IOR with an empty repository id and these profiles (each tag, length and body already in hex).
std::string ior_text(CORBA::ULong count, const std::string& profiles) {
  // The header is the flag 01 with three octets of padding, the id's length 1, its NUL and three
  // more of padding. The count then sits at octet 12 and the first profile at octet 16, a multiple
  // of 4, so padding inside the profiles can be counted from their own start.
  return "IOR:0100000001000000000000" + std::string("00") + le(count) + profiles;
}

// A failed decoding is reported but does not stop the caller, which goes on with whatever the IOR
// then holds.
IOR parsed(const std::string& text) {
  IOR ior;
  EXPECT_TRUE(ior.from_string(text.c_str())) << text;
  return ior;
}

TEST(IOR, StringifiesToTheOctetsOfTheStandard) {
  EXPECT_EQ(IOR().stringify(), "IOR:01000000010000000000000000000000");

  IOR ior("", {new ZORV::IIOPProfile(key_ab, 3, InetAddress("127.0.0.1", 2809))});
  EXPECT_EQ(ior.stringify(), iiop_10);
  EXPECT_EQ(parsed(iiop_10).stringify(), iiop_10);

  // Digits of either case read alike.
  std::string upper = iiop_10;
  for (std::size_t i = 4; i < upper.size(); ++i) upper[i] = static_cast<char>(std::toupper(upper[i]));
  EXPECT_EQ(parsed(upper).stringify(), iiop_10);
}

// In order: no octets at all, a prefix in lower case, an odd number of digits, a character that is
// no digit, an end before the repository id, an empty text, and an end before the profile count.
TEST(IOR, FromStringRefusesWhatIsNoIOR) {
  for (const char* text : {"IOR:", "ior:01000000010000000000000000000000", "IOR:0100000001000000000000000000000",
                           "IOR:0100000001000000000000000000000g", "IOR:01000000", "", "IOR:010000000100000000"}) {
    SCOPED_TRACE(text);
    IOR ior;
    EXPECT_FALSE(ior.from_string(text));
  }
  try {
    // A constructor has no result to report failure with, so the text that from_string answers
    // with false must throw here.
    IOR ior("IOR:");
    ADD_FAILURE() << "no exception";
  } catch (const CORBA::BAD_PARAM& e) {
    EXPECT_EQ(e.minor(), 0x4F4D0009u);
  }
}

TEST(IOR, UnknownProfilesComeBackAsTheyCame) {
  // Tag 7777, big endian inside a little-endian IOR: the flag 00, padding, then the long 42.
  const std::string big_endian = le(7777) + le(8) + "000000000000002a";
  EXPECT_EQ(parsed(ior_text(1, big_endian)).stringify(), ior_text(1, big_endian));

  // An empty encapsulation comes back as one holding the octet 0.
  EXPECT_EQ(parsed(ior_text(1, le(7777) + le(0))).stringify(), ior_text(1, le(7777) + le(1) + "00"));

  // Whole IOR big endian: the profiles keep their own order of octets as well.
  const std::string whole = "IOR:00000000000000010000000000000001" + hex({0, 0, 0x1e, 0x61}) + "00000003" + "010203";
  // The tag 0x1e61 and the length 3 are rewritten in little endian, while the three octets of the
  // body stay as they are.
  EXPECT_EQ(parsed(whole).stringify(), "IOR:01000000010000000000000001000000611e000003000000010203");
}

TEST(IOR, DecodedProfilesAreSortedByTag) {
  const std::string multi = le(1) + le(8) + "01000000" + le(0);  // a multiple-components profile, no components
  const std::string iiop = std::string(iiop_10).substr(4 + 32);  // the IIOP profile of iiop_10
  const IOR ior = parsed(ior_text(2, multi + iiop));
  // The IIOP profile takes 8 octets for tag and length and 27 for its body, 35 in all, so one more
  // brings the next tag to a multiple of 4. The other profile takes 16 and needs none when it
  // comes first.
  EXPECT_EQ(ior.stringify(), ior_text(2, iiop + "00" + multi));  // a padding octet after the IIOP profile
  ASSERT_NE(ior.get_profile(1), nullptr);
  EXPECT_EQ(ior.get_profile(1)->id(), CORBA::IORProfile::TAG_MULTIPLE_COMPONENTS);

  // Tags 2^31 apart come in one order too, whichever was read first.
  const std::string high = le(0x80000000) + le(1) + "01";
  // In 32 bits, 0x80000000 - 0 and 0 - 0x80000000 are the same number, so comparing tags by the
  // sign of their difference would let the order of reading decide.
  for (const std::string& profiles : {high + "000000" + iiop, iiop + "00" + high}) {
    EXPECT_EQ(parsed(ior_text(2, profiles)).stringify(), ior_text(2, iiop + "00" + high));
  }
}

TEST(IOR, ABodyShorterThanItsEncapsulationIsSkippedToTheEnd) {
  // An IIOP 1.0 profile with two octets after its key, then an unknown one.
  const std::string padded = le(0) + le(29) + "010100000a0000003132372e302e302e3100f90a03000000612f62ffff";
  const std::string unknown = le(7777) + le(1) + "01";
  const IOR ior = parsed(ior_text(2, padded + "000000" + unknown));
  // Had decoding gone on right after the key, ffff would have been taken for the start of the next
  // profile. Written again, the IIOP body has its 27 octets and the surplus is gone.
  ASSERT_EQ(ior.profile_count(), 2u);
  EXPECT_EQ(ior.stringify(),
            std::string(iiop_10).substr(0, 28) + le(2) + std::string(iiop_10).substr(36) + "00" + unknown);
}

TEST(IOR, ABodyThatRunsPastItsEncapsulationFails) {
  // The key claims 3 octets, of which only 1 lies in the encapsulation; the rest of the message follows.
  const std::string short_key = le(0) + le(26) + "010100000a0000003132372e302e302e3100f90a03000000612f";
  IOR ior;
  EXPECT_FALSE(ior.from_string(ior_text(2, short_key + "0000" + le(7777) + le(1) + "01").c_str()));
  // A failed decoding leaves no half-read profiles behind.
  EXPECT_EQ(ior.profile_count(), 0u);
}

TEST(IOR, ComponentsAreWrittenSortedAndUnknownOnesKeptRaw) {
  CORBA::MultiComponent components;
  components.add_component(new ZORV::UnknownComponent(44, reinterpret_cast<const CORBA::Octet*>("\x01\x02"), 2));
  components.add_component(new ZORV::UnknownComponent(3));
  components.add_component(new ZORV::UnknownComponent(3, reinterpret_cast<const CORBA::Octet*>("\x01\x07"), 2));
  // A second component with tag 3 is added beside the first and does not replace it.
  ASSERT_EQ(components.size(), 3u);
  ASSERT_NE(components.component(3), nullptr);
  // A lookup by tag gives the first match. It was added without data and holds one octet all the
  // same, the form in which an empty encapsulation is written.
  EXPECT_EQ(static_cast<ZORV::UnknownComponent*>(components.component(3))->raw().size(), 1u);

  // Version 1.0 with components becomes 1.1, which carries them.
  IOR ior("", {new ZORV::IIOPProfile(key_ab, 3, InetAddress("127.0.0.1", 2809), components, 0x0100)});
  // Padding follows the position in the body: the key ends at 27, so one octet brings the
  // component count to 28. The components start at 32, 44 and 56, and the body ends at 66.
  const std::string body =
      "01010100"
      "0a0000003132372e302e302e3100"
      "f90a"
      "03000000612f62"
      "00"
      "03000000" +
      le(3) + le(1) +
      "00"
      "000000" +
      le(3) + le(2) +
      "0107"
      "0000" +
      le(44) + le(2) + "0102";
  // Two digits make one octet, so the length written is half that of the text.
  const std::string expected = ior_text(1, le(0) + le(static_cast<CORBA::ULong>(body.size() / 2)) + body);
  EXPECT_EQ(ior.stringify(), expected);
  EXPECT_EQ(parsed(expected).stringify(), expected);

  // Tags 2^31 apart are kept in one order, whichever was added first.
  CORBA::MultiComponent high_first, low_first;
  high_first.add_component(new ZORV::UnknownComponent(0x80000000));
  high_first.add_component(new ZORV::UnknownComponent(0));
  low_first.add_component(new ZORV::UnknownComponent(0));
  low_first.add_component(new ZORV::UnknownComponent(0x80000000));
  EXPECT_TRUE(high_first == low_first);
}

TEST(IOR, FindsProfilesByTagAndReachability) {
  const IOR ior = parsed(ior_text(2, std::string(iiop_10).substr(36) + "00" + le(7777) + le(1) + "01"));
  // The last argument is the profile to continue after; without it the search starts at the front.
  const CORBA::IORProfile* iiop = ior.profile(CORBA::IORProfile::TAG_ANY);
  ASSERT_NE(iiop, nullptr);
  EXPECT_EQ(iiop->id(), 0u);
  EXPECT_EQ(ior.profile(CORBA::IORProfile::TAG_ANY, FALSE, iiop), nullptr);  // unknown profiles are unreachable
  const CORBA::IORProfile* unknown = ior.profile(CORBA::IORProfile::TAG_ANY, TRUE, iiop);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->id(), 7777u);
  // The same pointer is expected, not an equal address. Passing it back continues the search after
  // it, and no other reachable profile is left.
  EXPECT_EQ(ior.addr(0), iiop->addr());
  EXPECT_EQ(ior.addr(0, FALSE, iiop->addr()), nullptr);
}

TEST(IOR, TheActiveProfileStaysInStepAndSurvivesCopying) {
  IOR ior("IDL:A:1.0", {new ZORV::IIOPProfile(key_ab, 3, InetAddress("127.0.0.1", 1)),
                        new ZORV::IIOPProfile(key_ab, 3, InetAddress("127.0.0.1", 2))});
  CORBA::IORProfile* second = ior.get_profile(1);
  ior.active_profile(second);
  // The new profile moves the active one from index 1 to 2. The pointer stays valid, but an index
  // remembered from before would now name another profile.
  ior.add_profile(new ZORV::IIOPProfile(key_ab, 3, InetAddress("127.0.0.1", 0)));  // sorts first
  CORBA::ULong index = 0;
  EXPECT_EQ(ior.active_profile(&index), second);
  EXPECT_EQ(index, 2u);

  const IOR copy(ior);
  ASSERT_NE(copy.active_profile(&index), nullptr);
  EXPECT_EQ(index, 2u);
  // The copy has profiles of its own, so its active one is compared by value.
  EXPECT_EQ(*copy.active_profile(), *second);
  EXPECT_EQ(copy.compare(ior), 0);
  EXPECT_EQ(IOR(ior_text(0, "").c_str()).compare(IOR()), 0);  // the repository id plays no part

  // Removal hands the profile back without destroying it, so the caller has to delete it. The
  // active profile is cleared, as it would otherwise point to an object the IOR no longer owns.
  ior.del_profile(second);
  EXPECT_EQ(ior.active_profile(), nullptr);
  delete second;
}

TEST(IOR, PrintsProfilesAndKeys) {
  std::ostringstream out;
  parsed(iiop_10).print(out);
  // The key is shown in rows of 16 octets with three characters each. Three octets use 9 of the
  // 48, which leaves 39 blanks before the readable column.
  EXPECT_EQ(out.str(),
            "    Repo Id:  (unknown)\n\n"
            "IIOP Profile\n"
            "    Version:  1.0\n"
            "    Address:  inet:127.0.0.1:2809\n"
            "   Location:  corbaloc::127.0.0.1:2809/a/b\n"
            "        Key:  61 2f 62 " +
                std::string(39, ' ') + "a/b\n" + "\n");
}

// A valid IOR with a profile of each kind: IIOP 1.2 with an unknown component, multiple components and unknown.
std::string every_kind() {
  CORBA::MultiComponent components;
  components.add_component(new ZORV::UnknownComponent(77, reinterpret_cast<const CORBA::Octet*>("\x01\x05\x06"), 3));
  IOR ior("IDL:x:1.0", {new ZORV::IIOPProfile(key_ab, 3, InetAddress("127.0.0.1", 2809), components, 0x0102),
                        new ZORV::MultiCompProfile(components),
                        new ZORV::LocalProfile(key_ab, 3, CORBA::IORProfile::TAG_LOCAL, "here", 7)});
  return ior.stringify() + "";
}

// The processor time that f takes on this thread: what a quadratic walk would show, whatever the machine's load.
template <class F>
std::chrono::nanoseconds timed(F f) {
  // Time during which the thread waits or is not scheduled is not counted.
  const auto now = [] {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  const auto start = now();
  f();
  return now() - start;
}

TEST(IORHostile, EveryTruncationAndOneOctetChangeGivesFalseOrAValue) {
  const std::vector<CORBA::Octet> valid = octets(every_kind().substr(4));
  const auto spent = timed([&] {
    // Each octet of the valid text is needed, so cutting it at any length, 0 included, has to
    // fail.
    for (std::size_t length = 0; length < valid.size(); ++length) {
      IOR ior;
      EXPECT_FALSE(ior.from_string(("IOR:" + hex({valid.begin(), valid.begin() + length})).c_str())) << length;
    }
    for (std::size_t at = 0; at < valid.size(); ++at) {
      for (CORBA::Octet change : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
        std::vector<CORBA::Octet> bad = valid;
        // The value 0 stands for clearing the octet, by combining it with itself; the others flip
        // bits. From 0x1b, 0 gives 0x00 and 0x80 gives 0x9b.
        bad[at] ^= change == 0 ? bad[at] : change;
        IOR ior;
        // An altered text may still be a valid IOR, so either answer is accepted. What does decode
        // must print without trouble and give a text that can be read again.
        if (ior.from_string(("IOR:" + hex(bad)).c_str())) {
          std::ostringstream out;
          ior.print(out);
          IOR again;
          EXPECT_TRUE(again.from_string(ior.stringify().c_str()));
        }
      }
    }
  });
  EXPECT_LT(spent, std::chrono::seconds(2));
}

TEST(IORHostile, ManyProfilesOrComponentsCostInProportion) {
  struct Case {
    const char* name;
    std::string text;
    bool decodes;
  };
  // IIOP profiles of hosts that do not resolve, alike but for the name, so sorting compares their addresses.
  std::string unresolvable;
  // Names under .invalid are reserved never to resolve. The three letters count in base 26, so
  // each i has its own name: 2999 gives "hjle.invalid", which is 13 octets with its NUL.
  for (int i = 0; i < 3000; ++i) {
    const std::string host =
        hex(std::vector<CORBA::Octet>{'h', CORBA::Octet('a' + i % 26), CORBA::Octet('a' + i / 26 % 26),
                                      CORBA::Octet('a' + i / 676), '.', 'i', 'n', 'v', 'a', 'l', 'i', 'd', 0});
    unresolvable += le(0) + le(4 + 4 + 13 + 3 + 4) + "01010000" + le(13) + host +
                    "00"
                    "0100" +
                    le(0);
  }
  std::string tiny;
  for (int i = 0; i < 10000; ++i) tiny += le(7777) + le(0);
  std::string components;
  // Only seven different tags occur, so sorting meets long runs of equal ones.
  for (int i = 0; i < 10000; ++i) components += le(9000 + i % 7) + le(0);
  const std::string many_components =
      le(1) + le(static_cast<CORBA::ULong>(8 + components.size() / 2)) + "01000000" + le(10000) + components;

  // The refused cases claim more than they hold or exceed a limit. The count 0xFFFFFFFF comes with
  // four profiles, so nothing may be reserved or looped over on its word. The key length
  // 0xFFFFFFF0 is read up to octet 40, and their 32-bit sum wraps to 24, so a check that adds the
  // two would pass it.
  const Case cases[] = {
      {"unresolvable hosts", ior_text(3000, unresolvable), true},
      {"tiny profiles", ior_text(10000, tiny), true},
      {"many components", ior_text(1, many_components), true},
      {"a count beyond the data", ior_text(0xFFFFFFFF, tiny.substr(0, 64)), false},
      {"a component count beyond the data", ior_text(1, le(1) + le(12) + "01000000" + le(0xFFFFFFF) + le(0)), false},
      {"a key longer than the message", ior_text(1, le(0) + le(16) + "010100000200000068000100" + le(0xFFFFFFF0)),
       false},
      {"an unknown body above 10000 octets", ior_text(1, le(7777) + le(10002) + std::string(2 * 10002, '0')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IOR ior;
    bool decoded = false;
    const auto spent = timed([&] { decoded = ior.from_string(c.text.c_str()); });
    EXPECT_EQ(decoded, c.decodes);
    EXPECT_LT(spent, std::chrono::seconds(2));
  }
}

}  // namespace
