/*
 * Checks code set lookup and conversion against tables of text and wire octets. A converter is
 * built for a pair of code sets and works from the first to the second in both calls: encode takes
 * the program's characters and puts the result in a Buffer, while decode reads units from a Buffer
 * into an area of bounded size. Both return a count, or a negative value on refusal, and several
 * tests then check that the buffer's length has not moved. The registry's special slots and
 * switches are static state, so the test that sets them also puts them back.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/codeset/codeset.h>
#include <zorv/codeset/converter.h>
#include <zorv/codeset/unicode.h>

#include <memory>
#include <string>
#include <vector>

#include "codeset/utf8_forms.h"

namespace {

namespace id = ZORV::codeset_id;
using Octets = std::vector<CORBA::Octet>;

// length() counts what has not been read yet: it falls from 5 to 1 once decode has taken two units
// of two octets.
Octets unread(const CORBA::Buffer& b) { return Octets(b.data(), b.data() + b.length()); }

// The result is null when no converter exists for the pair, so callers assert on it before they
// use it.
std::unique_ptr<ZORV::CodesetConv> converter(CORBA::CodesetId from, CORBA::CodesetId to) {
  return std::unique_ptr<ZORV::CodesetConv>(
      ZORV::CodesetConv::create(CORBA::Codeset::create(from), CORBA::Codeset::create(to)));
}

TEST(CodesetRegistry, FindsRowsByIdAndByPattern) {
  struct Case {
    const char* pattern;
    CORBA::CodesetId id;
  };
  // Stars let a pattern match inside a longer text. The id 0 marks the pattern that must find
  // nothing, for which create returns null.
  for (const Case& c : {Case{"*8859-1*", id::iso8859_1}, Case{"*UTF-16*", id::utf16}, Case{"*UTF-8*", id::utf8},
                        Case{"KOI8-R", id::koi8_r}, Case{"*no such code set*", 0}}) {
    std::unique_ptr<CORBA::Codeset> cs(CORBA::Codeset::create(c.pattern));
    if (c.id == 0) {
      EXPECT_EQ(cs, nullptr) << c.pattern;
    } else {
      ASSERT_NE(cs, nullptr) << c.pattern;
      EXPECT_EQ(cs->id(), c.id) << c.pattern;
    }
  }

  std::unique_ptr<CORBA::Codeset> utf16(CORBA::Codeset::create(id::utf16));
  ASSERT_NE(utf16, nullptr);
  // A unit is two octets, and a character takes up to two units because of surrogate pairs.
  EXPECT_EQ(utf16->codepoint_size(), 2);
  EXPECT_EQ(utf16->max_codepoints(), 2);
  // The short name is "osf" followed by the id as eight hex digits.
  EXPECT_STREQ(utf16->name(), "osf00010109");
  EXPECT_EQ(CORBA::Codeset::_find_info(0x00010104)->codepoint_size, 4);
  EXPECT_EQ(CORBA::Codeset::_find_info(0x00010102)->codepoint_size, 2);

  // A row that the registry describes no further carries its short name.
  const CORBA::Codeset::Info* jis = CORBA::Codeset::_find_info(0x00030001);
  ASSERT_NE(jis, nullptr);
  EXPECT_STREQ(jis->desc, "osf00030001");
  // A row in the registry does not imply a converter: this id is found, yet cannot be converted to
  // UTF-8.
  EXPECT_FALSE(ZORV::CodesetConv::can_convert(0x00030001, id::utf8));

  // Besides zero and the largest value, this tries a gap between rows: 0x00010102 and 0x00010104
  // are found above, 0x00010103 is not.
  for (CORBA::CodesetId unknown : {0u, 0x00010103u, 0xffff0008u, 0xffffffffu})
    EXPECT_EQ(CORBA::Codeset::_find_info(unknown), nullptr) << std::hex << unknown;
}

TEST(CodesetRegistry, ComparesCharacterSets) {
  std::unique_ptr<CORBA::Codeset> latin1(CORBA::Codeset::create(id::iso8859_1));
  std::unique_ptr<CORBA::Codeset> euc_jp(CORBA::Codeset::create(0x00030010));
  // The other set is passed once as an object and once as an id, with the roles swapped, so both
  // overloads and both directions must agree.
  EXPECT_TRUE(latin1->is_compatible(euc_jp.get()));
  EXPECT_TRUE(euc_jp->is_compatible(id::iso8859_1));
  EXPECT_FALSE(latin1->is_compatible(id::iso8859_2));
  EXPECT_FALSE(latin1->is_compatible(0x12345678));
}

TEST(CodesetRegistry, SpecialSlotsAndSwitches) {
  // The slot is given a raw pointer that the test does not delete. After free() the slot reads as
  // null again.
  CORBA::Codeset::set_special_cs(CORBA::Codeset::NativeWCS, CORBA::Codeset::create(id::utf16));
  EXPECT_EQ(CORBA::Codeset::special_cs(CORBA::Codeset::NativeWCS)->id(), id::utf16);
  EXPECT_EQ(CORBA::Codeset::special_cs(CORBA::Codeset::DefaultCS), nullptr);
  CORBA::Codeset::free();
  EXPECT_EQ(CORBA::Codeset::special_cs(CORBA::Codeset::NativeWCS), nullptr);

  EXPECT_FALSE(CORBA::Codeset::disabled());
  CORBA::Codeset::disable(TRUE);
  EXPECT_TRUE(CORBA::Codeset::disabled());
  // The switch outlives this test, so it goes back to the FALSE found at the start; otherwise
  // later tests in the same process would run with code sets disabled.
  CORBA::Codeset::disable(FALSE);
  CORBA::Codeset::enable_in_iiop_profile(TRUE);
  EXPECT_TRUE(CORBA::Codeset::enabled_in_iiop_profile());
  CORBA::Codeset::enable_in_iiop_profile(FALSE);
}

TEST(CodesetConv, ChoosesTheConverterByThePair) {
  // Equal ids can be converted even for a set that has no path to UTF-16, as the next line shows.
  EXPECT_TRUE(ZORV::CodesetConv::can_convert(0x00010101, 0x00010101));
  EXPECT_FALSE(ZORV::CodesetConv::can_convert(0x00010101, id::utf16));
  EXPECT_TRUE(ZORV::CodesetConv::can_convert(id::iso8859_1, id::utf16));

  auto same = converter(0x00010101, 0x00010101);
  ASSERT_NE(same, nullptr);
  // Equal ids get a plain converter. Two different sets that can be converted get a
  // UniCodesetConv, and clone() must keep that dynamic type as well as the target.
  EXPECT_EQ(dynamic_cast<ZORV::UniCodesetConv*>(same.get()), nullptr);
  auto unicode = converter(id::iso8859_1, id::utf8);
  ASSERT_NE(dynamic_cast<ZORV::UniCodesetConv*>(unicode.get()), nullptr);
  std::unique_ptr<ZORV::CodesetConv> copy(unicode->clone());
  ASSERT_NE(dynamic_cast<ZORV::UniCodesetConv*>(copy.get()), nullptr);
  EXPECT_EQ(copy->to()->id(), id::utf8);
  EXPECT_EQ(converter(id::iso8859_1, 0x00010101), nullptr);
}

// Chars as the program holds them, through a converter into the buffer.
TEST(CodesetConv, EncodesCharsAsUnitsOfTheTarget) {
  struct Case {
    CORBA::CodesetId from, to;
    std::string text;
    bool terminate;
    Octets wire;
  };
  // Wire units have their low octet first. A zero inside the text is data, and terminate adds one
  // more: "a\0" to UTF-16 gives three units, and empty text gives one or none. For UTF-7, 0x00E9
  // is split into six-bit groups 0, 14 and, after padding, 36, which are A, O and k.
  const std::vector<Case> cases = {
      {id::ucs2_level1, id::ucs2_level1, "abc", true, {0x61, 0, 0x62, 0, 0x63, 0, 0, 0}},
      {id::ucs2_level1, id::ucs2_level1, "\xE9", false, {0xE9, 0}},  // widened as an unsigned value
      {id::ucs4_level3, id::ucs4_level3, "\xE9", false, {0xE9, 0, 0, 0}},
      {id::iso8859_1, id::iso8859_1, std::string("a\0b", 3), true, {0x61, 0, 0x62, 0}},
      {id::iso8859_1, id::utf16, "\xE9", true, {0xE9, 0, 0, 0}},
      {id::iso8859_1, id::utf8, "\xE9", false, {0xC3, 0xA9}},
      {id::iso8859_1, id::utf16, std::string("a\0b", 3), false, {0x61, 0, 0, 0, 0x62, 0}},
      {id::iso8859_1, id::utf16, std::string("a\0", 2), true, {0x61, 0, 0, 0, 0, 0}},
      {id::iso8859_1, id::utf16, "", true, {0, 0}},
      {id::iso8859_1, id::utf16, "", false, {}},
      {id::iso8859_1, id::ucs4_level3, "A", false, {0x41, 0, 0, 0}},
      // Line ends pass unchanged in both directions.
      {id::iso8859_1, id::utf8, "a\nb\r\nc\r", false, {'a', '\n', 'b', '\r', '\n', 'c', '\r'}},
      {id::utf8, id::iso8859_1, "a\nb\r\nc\r\xC3\xA9", false, {'a', '\n', 'b', '\r', '\n', 'c', '\r', 0xE9}},
      {id::iso8859_1, id::html3, "<", true, {'&', 'l', 't', ';', 0}},
      {id::iso8859_1, id::utf7, "\xE9", false, {'+', 'A', 'O', 'k', '-'}},
      {id::iso8859_1, id::iso8859_5, "A", false, {0x41}},
  };
  for (const Case& c : cases) {
    auto conv = converter(c.from, c.to);
    ASSERT_NE(conv, nullptr);
    CORBA::Buffer b;
    // The length is passed explicitly, so an embedded zero does not end the text. The result
    // counts units of the target, terminator included: "abc" in UCS-2 fills 8 octets and returns
    // 4.
    const CORBA::Long units = conv->encode(c.text.data(), static_cast<CORBA::ULong>(c.text.size()), b, c.terminate);
    const auto unit = static_cast<CORBA::Long>(conv->to()->codepoint_size());
    EXPECT_EQ(unread(b), c.wire) << std::hex << c.from << " to " << c.to << " \"" << c.text << "\"";
    EXPECT_EQ(units, static_cast<CORBA::Long>(c.wire.size()) / unit) << c.text;
  }
}

TEST(CodesetConv, EncodesWideCharactersAsCodePoints) {
  struct Case {
    CORBA::CodesetId from, to;
    std::wstring text;
    CORBA::Long units;
    Octets wire;
  };
  // The input is one code point per wide character, even where the source set is UTF-16. For
  // 0x1F600, subtracting 0x10000 leaves 0xF600; its upper bits 0x3D give the unit 0xD83D and its
  // low ten bits 0x200 give 0xDE00. With the "A" before it that makes three units.
  const std::vector<Case> cases = {
      {id::utf16, id::utf16, L"A\U0001F600", 3, {0x41, 0, 0x3D, 0xD8, 0x00, 0xDE}},
      {id::ucs4_level3, id::ucs4_level3, L"\U0001F600", 1, {0x00, 0xF6, 0x01, 0x00}},
      {id::utf16, id::utf8, L"\U0001F600", 4, {0xF0, 0x9F, 0x98, 0x80}},
      {id::utf16, id::ucs4_level3, std::wstring(L"\0\xE9", 2), 2, {0, 0, 0, 0, 0xE9, 0, 0, 0}},
      {id::utf16, id::iso8859_1, L"\xE9", 1, {0xE9}},
  };
  for (const Case& c : cases) {
    auto conv = converter(c.from, c.to);
    ASSERT_NE(conv, nullptr);
    CORBA::Buffer b;
    EXPECT_EQ(conv->encode(c.text.data(), static_cast<CORBA::ULong>(c.text.size()), b, FALSE), c.units);
    EXPECT_EQ(unread(b), c.wire) << std::hex << c.from << " to " << c.to;
  }
}

TEST(CodesetConv, RefusesWhatTheTargetCannotHold) {
  // One past the last Unicode code point, 0x10FFFF; the next value is likewise one past the
  // Latin-1 range.
  const CORBA::WChar beyond_unicode[] = {0x110000};
  const CORBA::WChar beyond_latin1[] = {0x100};
  // The lead octet 0xC3 needs a continuation that is missing. The valid "a" before it would show
  // up in the buffer if encode wrote as it went.
  const char bad_utf8[] = "a\xC3";
  struct Case {
    CORBA::CodesetId from, to;
    // Exactly one of the two pointers is set, and it selects the encode overload.
    const CORBA::WChar* wide;
    const char* narrow;
  };
  for (const Case& c :
       {Case{id::utf16, id::utf16, beyond_unicode, nullptr}, Case{id::utf16, id::utf8, beyond_unicode, nullptr},
        Case{id::iso8859_1, id::iso8859_1, beyond_latin1, nullptr}, Case{id::utf8, id::iso8859_1, nullptr, bad_utf8},
        Case{id::ascii7, id::utf16, nullptr, "\xE9"}}) {
    auto conv = converter(c.from, c.to);
    ASSERT_NE(conv, nullptr);
    CORBA::Buffer b;
    const CORBA::Long result =
        c.wide != nullptr
            ? conv->encode(c.wide, 1, b, TRUE)
            : conv->encode(c.narrow, static_cast<CORBA::ULong>(std::char_traits<char>::length(c.narrow)), b, TRUE);
    EXPECT_LT(result, 0) << std::hex << c.from << " to " << c.to;
    // Termination was requested, so this also rules out a lone zero unit left behind by a refused
    // call.
    EXPECT_EQ(b.length(), 0u);
  }
}

TEST(CodesetConv, DecodesIntoBoundedAreas) {
  // 5 octets hold two units of UCS-2, not three; nothing is read.
  const CORBA::Octet five[] = {0x61, 0, 0x62, 0, 0x63};
  for (CORBA::CodesetId to : {id::ucs2_level1, id::iso8859_1}) {
    auto conv = converter(id::ucs2_level1, to);
    CORBA::Buffer b(five, sizeof five);
    char out[8];
    // Three units need 6 octets. The refusal must leave all 5 in place, because the next call
    // reads two units from the same buffer.
    EXPECT_EQ(conv->decode(b, 3, out, sizeof out, TRUE), -1);
    EXPECT_EQ(b.length(), 5u);
    EXPECT_EQ(conv->decode(b, 2, out, sizeof out, TRUE), 2);
    EXPECT_STREQ(out, "ab");
    EXPECT_EQ(b.length(), 1u);
  }

  // UTF-8 from the wire that grows into more octets than the room holds is refused, and nothing is read.
  const CORBA::Octet latin1[] = {0xE9, 0xE9, 0xE9};
  auto to_utf8 = converter(id::iso8859_1, id::utf8);
  CORBA::Buffer b(latin1, sizeof latin1);
  char small[6];
  // The second argument counts units on the wire, not chars produced. Three octets 0xE9 become 6
  // chars, and the terminator needs a seventh, so 6 is one short.
  EXPECT_EQ(to_utf8->decode(b, 3, small, sizeof small, TRUE), -1);
  EXPECT_EQ(b.length(), 3u);
  char room[7];
  EXPECT_EQ(to_utf8->decode(b, 3, room, sizeof room, TRUE), 6);
  EXPECT_STREQ(room, "\xC3\xA9\xC3\xA9\xC3\xA9");

  // Surrogate pairs become one wide character; a zero unit is a character like any other.
  const CORBA::Octet utf16[] = {0x3D, 0xD8, 0x00, 0xDE, 0, 0, 0x41, 0};
  for (CORBA::CodesetId to : {id::utf16, id::ucs4_level3}) {
    auto conv = converter(id::utf16, to);
    CORBA::Buffer w(utf16, sizeof utf16);
    // Filled with ones so that the zeros checked below must have been written by decode.
    CORBA::WChar wide[4] = {1, 1, 1, 1};
    // Four units give three characters, since the first two form a pair. The terminator lands in
    // wide[3] and is not counted, which is why room for 3 is refused further down.
    ASSERT_EQ(conv->decode(w, 4, wide, 4, TRUE), 3);
    EXPECT_EQ(wide[0], 0x1F600);
    EXPECT_EQ(wide[1], 0);
    EXPECT_EQ(wide[2], L'A');
    EXPECT_EQ(wide[3], 0);
    CORBA::Buffer again(utf16, sizeof utf16);
    EXPECT_EQ(conv->decode(again, 4, wide, 3, TRUE), -1);
  }

  // A unit beyond what a char holds, and UCS-4 beyond Unicode, are refused.
  const CORBA::Octet ucs4[] = {0x00, 0x00, 0x11, 0x00};
  // With the low octet first these four octets are 0x00110000, just past Unicode. Equal code sets
  // on both sides do not skip the range check.
  auto wide4 = converter(id::ucs4_level3, id::ucs4_level3);
  CORBA::Buffer big(ucs4, sizeof ucs4);
  CORBA::WChar one[2];
  EXPECT_EQ(wide4->decode(big, 1, one, 2, TRUE), -1);
  // This is the unit 0x0100, one more than eight bits can hold.
  const CORBA::Octet ucs2[] = {0x00, 0x01};
  auto narrow2 = converter(id::ucs2_level1, id::ucs2_level1);
  CORBA::Buffer wide_unit(ucs2, sizeof ucs2);
  char c[2];
  EXPECT_EQ(narrow2->decode(wide_unit, 1, c, 2, TRUE), -1);
}

}  // namespace

namespace {

// UTF-8 through every converter that reads it: a converter from UTF-8 reads it from the wire in decode, into chars and
// wide characters, and from the program's chars in encode. A forbidden form is refused with nothing written and
// nothing read; a valid one is its characters.
TEST(CodesetConv, ReadsOnlyTheUtf8OfRfc3629) {
  for (const Utf8Form& form : utf8_forms) {
    SCOPED_TRACE(form.what);
    const auto* octets = reinterpret_cast<const CORBA::Octet*>(form.octets.data());
    const auto length = static_cast<CORBA::ULong>(form.octets.size());
    // UTF-8 itself is among the targets, so the path between equal sets must validate too. The
    // checks below make no exception by target, so a valid form added to the list has to convert
    // to all four.
    for (CORBA::CodesetId other : {id::utf8, id::iso8859_1, id::utf16, id::ucs4_level3}) {
      SCOPED_TRACE(other);
      auto conv = converter(id::utf8, other);
      ASSERT_NE(conv, nullptr);
      CORBA::Buffer sent;
      const CORBA::Long units = conv->encode(form.octets.data(), length, sent, FALSE);
      CORBA::Buffer wire(octets, length);
      std::u32string characters;
      CORBA::Long n;
      if (other == id::utf8 || other == id::iso8859_1) {
        // A character takes at least one octet of UTF-8, so this size plus one for the terminator
        // is enough, and a refusal cannot come from lack of room.
        std::string text(form.octets.size() + 1, '#');
        n = conv->decode(wire, length, text.data(), text.size(), TRUE);
        if (other == id::utf8 && n >= 0) {
          EXPECT_EQ(text.substr(0, n), form.octets);
        }
      } else {
        std::wstring text(form.octets.size() + 1, L'#');
        n = conv->decode(wire, length, text.data(), text.size(), TRUE);
        if (n >= 0) characters.assign(text.begin(), text.begin() + n);
      }
      // A form without characters is a forbidden one.
      if (!form.characters) {
        EXPECT_LT(units, 0);
        EXPECT_EQ(sent.length(), 0u);
        EXPECT_EQ(n, -1);
        EXPECT_EQ(wire.length(), length);
        continue;
      }
      EXPECT_GT(units, 0);
      EXPECT_GT(n, 0);
      EXPECT_EQ(wire.length(), 0u);
      // Filled only for the two wide targets; for the narrow ones it stays empty and the
      // comparison is skipped.
      if (!characters.empty()) {
        EXPECT_EQ(characters, *form.characters);
      }
    }
  }
}

}  // namespace
