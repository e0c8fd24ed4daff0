/*
 * Checks the conversions of the codeset library between UTF-8, UCS-4, UTF-16, UTF-7, single-octet
 * sets and HTML. The first tests take single characters through the functions that convert one at
 * a time; the later ones take whole texts through uni_toUTF8 and uni_fromUTF8, mostly by way of
 * the helpers to_utf8 and from_utf8, which also check the terminating unit and strip it. Expected
 * values come from literals, from the shared table of UTF-8 forms, or from iconv acting as an
 * independent reference. The last test places its input against an inaccessible page, so that a
 * read beyond the given length ends the process.
 */
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zorv/codeset/unicode.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codeset/utf8_forms.h"

namespace {

namespace id = ZORV::codeset_id;
using ZORV::UNI_INVALID;
using ZORV::UNI_LINES_CR;
using ZORV::UNI_LINES_CRLF;
using ZORV::UNI_LINES_KEEP;
using ZORV::UNI_LINES_RAW;

// Octets per unit of a code set. The library counts lengths in units, so four octets of UTF-16 are
// two units, while UTF-8, UTF-7 and HTML are counted in octets like the single-octet sets.
std::size_t unit_size(CORBA::ULong codeset) {
  if (codeset == id::utf16 || codeset == id::ucs2_level1) return 2;
  return codeset == id::ucs4_level3 ? 4 : 1;
}

// What the C library makes of `in`, or nothing when it refuses it.
std::optional<std::string> iconv_convert(const char* from, const char* to, std::string_view in) {
  // iconv_open takes the target first, the reverse of this helper's parameters.
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "no iconv from " << from << " to " << to;
    return std::nullopt;
  }
  // The factor covers characters that grow, and the constant leaves room for what iconv adds even
  // when the input is short or empty.
  std::string out(in.size() * 8 + 16, '\0');
  char* in_at = const_cast<char*>(in.data());
  std::size_t in_left = in.size();
  char* out_at = out.data();
  std::size_t out_left = out.size();
  // The second call, without input, makes iconv write what it still holds back, such as the end of
  // an open UTF-7 run. Without it the text could lack its last octets. Input that stops inside a
  // character makes the first call fail, so it counts as refused.
  const bool ok = iconv(cd, &in_at, &in_left, &out_at, &out_left) != static_cast<std::size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &out_at, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  // out_left is what iconv did not use; the rest of the buffer is the result.
  out.resize(out.size() - out_left);
  return out;
}

// A result other than 0 comes with an empty text, so a test that compares only the text still
// fails when a conversion with non-empty expected output is refused.
struct Converted {
  CORBA::Long result;
  std::string text;  // without the terminating unit
};

// Converts a whole text to UTF-8 with its length given in units, so the source needs no
// terminator. The count that comes back includes the terminating zero: "a" gives 2, and the text
// is the first octet.
Converted to_utf8(std::string_view source, CORBA::ULong codeset, CORBA::Octet mode = UNI_LINES_KEEP) {
  const auto units = static_cast<CORBA::ULong>(source.size() / unit_size(codeset));
  // Filled with '#' rather than zeros, so that the check for the terminator passes only if the
  // conversion wrote it.
  std::string out(source.size() * 12 + 16, '#');
  CORBA::ULong written = 0;
  const CORBA::Long result = uni_toUTF8(out.data(), source.data(), units, codeset, mode, &written);
  if (result != 0) return {result, {}};
  EXPECT_GE(written, 1u);
  EXPECT_EQ(out[written - 1], '\0');
  return {result, out.substr(0, written - 1)};
}

// The counterpart of to_utf8. Here written counts units of the target, terminator included: "a" in
// UTF-16 gives 2, so the terminator is the two octets at offset 2 and the text is the two before
// it.
Converted from_utf8(std::string_view utf8, CORBA::ULong codeset, CORBA::Octet mode = UNI_LINES_KEEP) {
  std::string out(utf8.size() * 12 + 16, '#');
  // Passed by address because the call also stores a length there; it goes in as a count of
  // octets.
  CORBA::ULong len = static_cast<CORBA::ULong>(utf8.size());
  CORBA::ULong consumed = 0;
  CORBA::ULong written = 0;
  const CORBA::Long result = uni_fromUTF8(out.data(), utf8.data(), &len, &consumed, codeset, mode, &written);
  if (result != 0) return {result, {}};
  const std::size_t size = unit_size(codeset);
  EXPECT_GE(written, 1u);
  EXPECT_EQ(out.substr((written - 1) * size, size), std::string(size, '\0'));
  return {result, out.substr(0, (written - 1) * size)};
}

// --- Single characters.

TEST(UnicodeCharacters, Utf8InTheFormsOfRfc3629Only) {
  struct Case {
    CORBA::ULong c;
    const char* utf8;  // null: no UTF-8 form
  };
  const Case cases[] = {
      {0x41, "A"},           {0xE9, "\xC3\xA9"}, {0x20AC, "\xE2\x82\xAC"}, {0x1D11E, "\xF0\x9D\x84\x9E"},
      {0xD800, nullptr},     {0xDFFF, nullptr},  {0x110000, nullptr},      {0x7FFFFFFF, nullptr},
      {0x80000000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c);
    char out[8];
    if (c.utf8 == nullptr) {
      EXPECT_EQ(uni_ucs4toutf8(out, c.c), UNI_INVALID);
      continue;
    }
    ASSERT_EQ(uni_ucs4toutf8(out, c.c), 0);
    EXPECT_STREQ(out, c.utf8);
  }

  // Character by character, every form is read as its characters or refused at one of them.
  for (const Utf8Form& form : utf8_forms) {
    SCOPED_TRACE(form.what);
    std::u32string read;
    bool refused = false;
    // Each step advances by the octets the reader reports. c_str() puts a zero after the last
    // octet, so a sequence cut off at the end meets an octet that cannot continue it. A form may
    // be refused late: in "a\xC0\x80" the letter is read first.
    for (std::size_t at = 0; at < form.octets.size() && !refused;) {
      CORBA::ULong c = 0;
      CORBA::Octet used = 0;
      refused = uni_utf8toucs4(&c, form.octets.c_str() + at, &used) != 0;
      if (refused) break;
      // The length told from the lead octet alone must agree with what the full reader consumed.
      EXPECT_EQ(uni_utf8bytes(form.octets[at]), used);
      read += static_cast<char32_t>(c);
      at += used;
    }
    if (form.characters) {
      EXPECT_FALSE(refused);
      EXPECT_EQ(read, *form.characters);
    } else {
      EXPECT_TRUE(refused);
    }
  }
  CORBA::ULong c = 0;
  CORBA::Octet used = 0;
  // In the second text the lead E2 calls for two continuation octets, but '(' is not one.
  for (const char* bad : {"", "\xE2(\xAC"}) EXPECT_EQ(uni_utf8toucs4(&c, bad, &used), UNI_INVALID);
  // A length of 0 marks an octet that can start no character: C0 and C1 would only begin over-long
  // forms, F5 a value above U+10FFFF, and the others longer sequences or nothing.
  for (char lead : {'\xC0', '\xC1', '\xF5', '\xF8', '\xFC', '\xFE'}) EXPECT_EQ(uni_utf8bytes(lead), 0);
}

// Whole texts of UTF-8, read into code sets of every kind and copied as UTF-8, are the characters of their valid
// forms; a forbidden form is refused whole.
TEST(UnicodeTexts, RefuseEveryFormOfUtf8ThatRfc3629Forbids) {
  for (const Utf8Form& form : utf8_forms) {
    SCOPED_TRACE(form.what);
    const Converted ucs4 = from_utf8(form.octets, id::ucs4_level3);
    const Converted latin1 = from_utf8(form.octets, id::iso8859_1);
    const Converted utf8 = from_utf8(form.octets, id::utf8);
    const Converted copied = to_utf8(form.octets, id::utf8, UNI_LINES_RAW);
    if (!form.characters) {
      for (const Converted& refused : {ucs4, latin1, utf8, copied}) EXPECT_EQ(refused.result, UNI_INVALID);
      continue;
    }
    ASSERT_EQ(ucs4.result, 0);
    std::u32string characters;
    // Puts the UCS-4 units together from their octets, lowest first: 00 F6 01 00 is 0x1F600. Going
    // through unsigned char keeps octets above 0x7F from being sign-extended into the higher bits.
    for (std::size_t at = 0; at + 4 <= ucs4.text.size(); at += 4) {
      const auto* unit = reinterpret_cast<const unsigned char*>(ucs4.text.data() + at);
      characters += static_cast<char32_t>(unit[0] | unit[1] << 8 | unit[2] << 16 | unit[3] << 24);
    }
    EXPECT_EQ(characters, *form.characters);
    // Latin-1 lacks many of these characters, yet the conversion succeeds: a valid character
    // without a place in the set is replaced, and only malformed UTF-8 is refused.
    EXPECT_EQ(latin1.result, 0);
    EXPECT_EQ(utf8.text, form.octets);
    EXPECT_EQ(copied.text, form.octets);
  }
}

TEST(UnicodeCharacters, Utf16UnitsAndSurrogatePairs) {
  CORBA::UShort units[3];
  // 0x1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, added to 0xD800 give 0xD834; its
  // lower ten, 0x11E, added to 0xDC00 give 0xDD1E. The third unit is the terminator, hence an
  // array of three.
  ASSERT_EQ(uni_ucs4toutf16(units, 0x1D11E), 0);
  EXPECT_EQ(units[0], 0xD834);
  EXPECT_EQ(units[1], 0xDD1E);
  EXPECT_EQ(units[2], 0);
  // FFFE and FFFF are refused although they fit in one unit; 0x110000 is beyond what a surrogate
  // pair can express.
  for (CORBA::ULong bad : {0xFFFEu, 0xFFFFu, 0x110000u}) EXPECT_EQ(uni_ucs4toutf16(units, bad), UNI_INVALID);

  struct Case {
    std::vector<CORBA::UShort> units;
    CORBA::Long result;
    CORBA::ULong c;
    CORBA::Octet used;
  };
  const Case cases[] = {
      {{0xD834, 0xDD1E, 0}, 0, 0x1D11E, 2},
      {{0xDC00, 0}, 0, 0xDC00, 1},  // a lone low surrogate stands for itself
      {{0x00E9, 0}, 0, 0xE9, 1},
      {{0xD834, 0}, UNI_INVALID, 0, 0},
      {{0xD834, 0x0041, 0}, UNI_INVALID, 0, 0},
      {{0xFFFE, 0}, UNI_INVALID, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units[0]);
    CORBA::ULong value = 0;
    CORBA::Octet used = 0;
    EXPECT_EQ(uni_utf16toucs4(&value, c.units.data(), &used), c.result);
    // After a refusal the value and the count are not compared, so the zeros in those cases are
    // only fillers.
    if (c.result == 0) {
      EXPECT_EQ(value, c.c);
      EXPECT_EQ(used, c.used);
    }
  }
  char utf8[8];
  CORBA::Octet used = 0;
  // Reads the pair that the first call left in units, so the refused calls in between must not
  // have overwritten it.
  ASSERT_EQ(uni_utf16toutf8(utf8, units, &used), 0);
  EXPECT_STREQ(utf8, "\xF0\x9D\x84\x9E");
  ASSERT_EQ(uni_utf8toutf16(units, "\xE2\x82\xAC", &used), 0);
  EXPECT_EQ(units[0], 0x20AC);
  // The count is of source octets consumed, not of units written.
  EXPECT_EQ(used, 3);
}

TEST(UnicodeCharacters, Utf7CharactersRunsAndTheirState) {
  char out[64];
  // A plus sign opens a run, so the character itself is written as an empty run, "+-".
  ASSERT_EQ(uni_ucs4toutf7(out, '+'), 0);
  EXPECT_STREQ(out, "+-");
  // The 16 bits of 0x00E9 split into 000000, 001110 and 1001 padded with two zeros, that is 0, 14
  // and 36, the base64 digits A, O and k.
  ASSERT_EQ(uni_ucs4toutf7(out, 0xE9), 0);
  EXPECT_STREQ(out, "+AOk-");
  EXPECT_EQ(uni_ucs4toutf7(out, 0x10000), UNI_INVALID);

  // é a ü: the single ASCII letter between two wider characters joins their run.
  const CORBA::ULong chars[] = {'x', 0xE9, 'a', 0xFC, ' ', '+', 0x20AC, 'b', 'c'};
  // The three units 00E9, 0061 and 00FC make 48 bits, exactly the eight digits AOkAYQD8. The space
  // ends that run, and the euro sign, 20AC, needs a run of its own, IKw. The letters b and c after
  // it stay plain.
  ASSERT_EQ(uni_ucs4arraytoutf7(out, chars, 9), 0);
  EXPECT_STREQ(out, "x+AOkAYQD8- +-+IKw-bc");
  CORBA::ULong many[58] = {};
  // Too many characters for one call is an error of its own, distinct from a character that cannot
  // be written.
  EXPECT_EQ(uni_ucs4arraytoutf7(out, many, 58), ZORV::UNI_TOO_MANY);
  // The length counts octets, so 3 covers the letter and the two octets of é; the 2 below stops
  // inside é.
  ASSERT_EQ(uni_utf8arraytoutf7(out, "a\xC3\xA9", 3), 0);
  EXPECT_STREQ(out, "a+AOk-");
  EXPECT_EQ(uni_utf8arraytoutf7(out, "a\xC3", 2), UNI_INVALID);

  // Decoding character by character, the state carrying the open run.
  const char* text = "x+AOkAYQD8- +-!";
  const std::vector<CORBA::ULong> expected = {'x', 0xE9, 'a', 0xFC, ' ', '+', '!', 0};
  // Zero means that no run is open. The digit k holds the last four bits of é and the first two of
  // a, so a call can begin in the middle of a digit, and the caller must hand the same state from
  // one call to the next.
  CORBA::Short state = 0;
  std::size_t at = 0;
  for (CORBA::ULong want : expected) {
    CORBA::ULong c = 0;
    CORBA::Octet used = 0;
    ASSERT_EQ(uni_utf7toucs4(&c, text + at, &used, &state), 0) << at;
    EXPECT_EQ(c, want) << at;
    at += used;
  }
  // The last expected character is the terminating zero, which also counts as one octet consumed;
  // hence the length plus one.
  EXPECT_EQ(at, std::strlen(text) + 1);
  // Each unrelated text has to start from state 0, or its first octets could be taken as the
  // continuation of an earlier run.
  state = 0;
  CORBA::ULong c = 0;
  CORBA::Octet used = 0;
  EXPECT_EQ(uni_utf7toucs4(&c, "+AO-", &used, &state), UNI_INVALID);  // a unit cut off by the end of its run
  state = 0;
  EXPECT_EQ(uni_utf7toucs4(&c, "\xC3", &used, &state), ZORV::UNI_NOT_7BIT);
  state = 0;
  // Reading joins the units D834 and DD1E into one character, although uni_ucs4toutf7 refuses to
  // write anything above FFFF.
  ASSERT_EQ(uni_utf7toutf8(out, "+2DTdHg-", &used, &state), 0);  // a surrogate pair inside a run
  EXPECT_STREQ(out, "\xF0\x9D\x84\x9E");
  ASSERT_EQ(uni_utf8toutf7(out, "\xC3\xA9", &used), 0);
  EXPECT_STREQ(out, "+AOk-");
}

// --- Texts, against the C library's converters.

struct MultiOctet {
  const char* iconv_name;
  CORBA::ULong codeset;
};

// The LE names fix the order of the octets and make iconv write no byte order mark, so the results
// can be compared octet for octet. UCS-2 is held to UTF-16 as well: a character beyond U+FFFF is
// expected there as a surrogate pair.
constexpr MultiOctet multi_octet_sets[] = {
    {"UTF-8", id::utf8},          {"UTF-16LE", id::utf16}, {"UTF-16LE", id::ucs2_level1},
    {"UCS-4LE", id::ucs4_level3}, {"UTF-7", id::utf7},
};

// Valid UTF-8 throughout. A hex escape takes in every hex digit that follows it, which is why the
// letter e after \x9F is spelled \x65.
const char* const texts[] = {
    "",
    "plain ASCII, with + and - and ~!",
    "Gr\xC3\xBC\xC3\x9F\x65, J\xC3\xBCrgen",
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E a\xE2\x82\xAC b",
    "\xEF\xBB\xBFmarked",  // begins with the mark U+FEFF, which stays a character
    "tab\tand\x01control",
    "clef \xF0\x9D\x84\x9E and \xF0\x9F\x98\x80",
};

// Looks only for the lead F0, which begins the characters U+10000 to U+3FFFF. That is enough for
// the texts above; a text with a higher character would need F1 to F4 as well.
bool beyond_16_bits(std::string_view utf8) { return utf8.find('\xF0') != std::string_view::npos; }

TEST(UnicodeTexts, AgreeWithTheCLibraryInUtfAndUcsForms) {
  for (const MultiOctet& set : multi_octet_sets) {
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(set.iconv_name) + ": " + text);
      const auto theirs = iconv_convert("UTF-8", set.iconv_name, text);
      ASSERT_TRUE(theirs);
      // Reading is checked for every text and set, including UTF-7 with surrogate pairs; the
      // exception below concerns writing alone.
      EXPECT_EQ(to_utf8(*theirs, set.codeset).text, text);

      const Converted ours = from_utf8(text, set.codeset);
      if (set.codeset == id::utf7 && beyond_16_bits(text)) {
        EXPECT_EQ(ours.result, UNI_INVALID);  // runs hold 16-bit characters only
        continue;
      }
      ASSERT_EQ(ours.result, 0);
      if (set.codeset == id::utf7) {
        EXPECT_EQ(iconv_convert("UTF-7", "UTF-8", ours.text), text);  // the two choose runs differently
      } else {
        EXPECT_EQ(ours.text, *theirs);
      }
    }
  }
}

struct SingleOctet {
  const char* iconv_name;
  CORBA::ULong codeset;
  bool ascii_only;  // only the octets of ASCII characters are mapped
};

// Go by the pairing and not by the numbers in the names: ibm277 is held to iconv's IBM865 and
// ibm282 to its IBM860. Two identifiers, ascii7 and iso646, share the ASCII table.
constexpr SingleOctet single_octet_sets[] = {
    {"ISO-8859-1", id::iso8859_1, false},   {"ISO-8859-2", id::iso8859_2, false}, {"ISO-8859-3", id::iso8859_3, false},
    {"ISO-8859-4", id::iso8859_4, false},   {"ISO-8859-5", id::iso8859_5, false}, {"ISO-8859-6", id::iso8859_6, false},
    {"ISO-8859-7", id::iso8859_7, false},   {"ISO-8859-8", id::iso8859_8, false}, {"ISO-8859-9", id::iso8859_9, false},
    {"ISO-8859-10", id::iso8859_10, false}, {"IBM437", id::ibm437, false},        {"IBM850", id::ibm850, false},
    {"IBM852", id::ibm852, false},          {"IBM863", id::ibm863, false},        {"IBM865", id::ibm277, false},
    {"IBM860", id::ibm282, false},          {"MACINTOSH", id::macintosh, false},  {"KOI8-R", id::koi8_r, false},
    {"CP1252", id::windows_latin1, false},  {"IBM037", id::ebcdic, true},         {"ASCII", id::ascii7, false},
    {"ASCII", id::iso646, false},
};

TEST(UnicodeTexts, AgreeWithTheCLibraryOnEveryOctetOfEverySingleOctetSet) {
  for (const SingleOctet& set : single_octet_sets) {
    SCOPED_TRACE(set.iconv_name);
    // Every octet that the C library maps, in one text.
    std::string octets;
    std::string utf8;
    // Starts at 1; the octet zero has its check in the next test.
    for (unsigned o = 1; o < 256; ++o) {
      // One octet at a time, so that an octet without a character drops out alone instead of
      // making iconv refuse the whole text.
      const auto c = iconv_convert(set.iconv_name, "UTF-8", std::string(1, static_cast<char>(o)));
      if (!c || (set.ascii_only && static_cast<unsigned char>((*c)[0]) > 0x7F)) continue;
      octets += static_cast<char>(o);
      utf8 += *c;
    }
    // Keeps the comparison from passing on an almost empty text if iconv maps hardly anything.
    ASSERT_GE(octets.size(), 90u);
    const Converted forth = to_utf8(octets, set.codeset);
    ASSERT_EQ(forth.result, 0);
    EXPECT_EQ(forth.text, utf8);
    // The way back must give the very same octets, so no two of the collected octets may stand for
    // the same character.
    const Converted back = from_utf8(utf8, set.codeset);
    ASSERT_EQ(back.result, 0);
    EXPECT_EQ(back.text, octets);
  }
}

TEST(UnicodeTexts, SingleOctetSetsGiveTheirReplacementForWhatTheyLackAndKeepTheOctetZero) {
  struct Case {
    CORBA::ULong codeset;
    const char* utf8;
    const char* octets;
  };
  // The replacement depends on the set: BF in Latin-1, FF in ISO 8859-2, 6F, the EBCDIC question
  // mark, in ebcdic. For ascii7 the one euro sign becomes two question marks. The last case is no
  // replacement: the dotless i has its own octet, FD, in ISO 8859-9.
  const Case cases[] = {
      {id::iso8859_1, "a\xE2\x82\xAC", "a\xBF"}, {id::iso8859_2, "\xE2\x82\xAC", "\xFF"},
      {id::iso8859_5, "\xC3\xA9", "\xAD"},       {id::iso8859_10, "\xE2\x82\xAC", "\xAD"},
      {id::ibm437, "\xC4\x80", "\xDB"},          {id::ebcdic, "A\xC3\xA9", "\xC1\x6F"},
      {id::macintosh, "\xD0\x96", "\xC0"},       {id::koi8_r, "\xC3\xA9", "\x94"},
      {id::windows_latin1, "\xD0\x96", "\xBF"},  {id::ascii7, "a\xE2\x82\xAC", "a??"},
      {id::iso8859_9, "I\xC4\xB1", "I\xFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    const Converted out = from_utf8(c.utf8, c.codeset);
    ASSERT_EQ(out.result, 0);
    EXPECT_EQ(out.text, c.octets);
  }
  EXPECT_EQ(to_utf8("I\xFD", id::iso8859_9).text, "I\xC4\xB1");
  // Towards UTF-8 the unit count decides where the text ends, so a zero inside it is converted
  // like any other octet. The explicit length keeps the literal from ending at its zero.
  EXPECT_EQ(to_utf8(std::string("\0\x01", 2), id::ibm437).text, std::string("\0\x01", 2));
  EXPECT_EQ(to_utf8("\xA5", id::iso8859_3).text, "\xE2\x96\x88");  // an octet with no character
}

TEST(UnicodeTexts, LineEndsByMode) {
  struct Case {
    CORBA::Octet mode;
    CORBA::ULong codeset;
    std::string source;
    const char* utf8;
  };
  // With UNI_LINES_CRLF a lone line feed and the two-octet pair in either order each become one CR
  // LF, so "a\r\nb\n\rc" has two line ends, not four, while a lone carriage return stays.
  // UNI_LINES_CR expands the carriage return instead and leaves the line feed alone. KEEP and RAW
  // change nothing.
  const Case to_cases[] = {
      {UNI_LINES_CRLF, id::iso8859_1, "a\nb", "a\r\nb"},
      {UNI_LINES_CRLF, id::iso8859_1, "a\r\nb\n\rc", "a\r\nb\r\nc"},
      {UNI_LINES_CRLF, id::iso8859_1, "a\rb", "a\rb"},
      {UNI_LINES_CR, id::iso8859_1, "a\rb\nc", "a\r\nb\nc"},
      {UNI_LINES_KEEP, id::iso8859_1, "a\r\nb\n", "a\r\nb\n"},
      {UNI_LINES_CRLF, id::utf16, std::string("\n\0", 2), "\r\n"},
      {UNI_LINES_CRLF, id::utf8, "\xC3\xA9\n", "\xC3\xA9\r\n"},
      {UNI_LINES_RAW, id::utf8, "\xC3\xA9\n", "\xC3\xA9\n"},
  };
  for (const Case& c : to_cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(to_utf8(c.source, c.codeset, c.mode).text, c.utf8);
  }
  // The roles are swapped here: utf8 is the input and source the expected result. A pair shrinks
  // to the single line end of the mode, a line feed for UNI_LINES_CRLF and a carriage return for
  // UNI_LINES_CR.
  const Case from_cases[] = {
      {UNI_LINES_CRLF, id::iso8859_1, "a\nb", "a\r\nb"}, {UNI_LINES_CRLF, id::iso8859_1, "a\nb\nc", "a\n\rb\nc"},
      {UNI_LINES_CR, id::iso8859_1, "a\rb", "a\r\nb"},   {UNI_LINES_KEEP, id::iso8859_1, "a\r\nb", "a\r\nb"},
      {UNI_LINES_CRLF, id::utf8, "\n", "\r\n"},
  };
  for (const Case& c : from_cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(from_utf8(c.utf8, c.codeset, c.mode).text, c.source);
  }
  CORBA::ULong written = 0;
  char out[16];
  ASSERT_EQ(uni_toUTF8(out, "a\nb", 3, id::iso8859_1, UNI_LINES_CRLF, &written), 0);
  // Three units become four octets, a, CR, LF and b, and the terminator makes five.
  EXPECT_EQ(written, 5u);
}

TEST(UnicodeTexts, AZeroOctetEndsTheUtf8TextAndIsCounted) {
  char out[32];
  CORBA::ULong len = 6;
  CORBA::ULong consumed = 0;
  CORBA::ULong written = 0;
  // Of the six octets only those up to the zero count: two for é, one for z and the zero itself
  // make consumed 4. The length comes back as 2, without the zero, and written as 3 units, with
  // it. The letters after the zero are not converted.
  ASSERT_EQ(uni_fromUTF8(out, "\xC3\xA9z\0ab", &len, &consumed, id::utf16, UNI_LINES_CRLF, &written), 0);
  EXPECT_EQ(len, 2u);
  EXPECT_EQ(consumed, 4u);
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(std::string(out, 6), std::string("\xE9\0z\0\0\0", 6));

  // Without input nothing is consumed, but the terminator is still written.
  len = 0;
  ASSERT_EQ(uni_fromUTF8(out, "", &len, &consumed, id::utf16, UNI_LINES_CRLF, &written), 0);
  EXPECT_EQ(written, 1u);
  EXPECT_EQ(consumed, 0u);

  // The calls store into len, so it is set again before each use.
  len = 1;
  EXPECT_EQ(uni_fromUTF8(out, "a", &len, &consumed, 0x00030001, UNI_LINES_CRLF, &written), ZORV::UNI_UNKNOWN_CODESET);
  EXPECT_EQ(uni_toUTF8(out, "a", 1, 0x00030001, UNI_LINES_CRLF, &written), ZORV::UNI_UNKNOWN_CODESET);
}

TEST(UnicodeTexts, Html3ResolvesReferencesAndSetsMarkupApart) {
  struct Case {
    const char* html;
    const char* utf8;
  };
  // Both ways.
  const Case cases[] = {
      {"a &amp; b &lt;&gt; &quot;", "a & b <> \""},
      {"caf&eacute; &frac12; &yuml; &curren;", "caf\xC3\xA9 \xC2\xBD \xC3\xBF \xC2\xA4"},
      {"&#8364; &ndash;&mdash;&trade;", "\xE2\x82\xAC \xE2\x80\x93\xE2\x80\x94\xE2\x84\xA2"},
      {"<b class=\"x>y\">t</b>", "\x1b<b class=\"x>y\">t\x1b</b>"},
      {"<U>x</U>.", "\x1b_x."},
  };
  // Markup comes out with an escape octet before each tag, which tells it from a literal "<" that
  // was written as a reference. A ">" inside a quoted attribute does not end the tag. An
  // underlined character is written as escape, underscore and the character, and is turned back
  // into <U> tags.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html);
    EXPECT_EQ(to_utf8(c.html, id::html3).text, c.utf8);
    EXPECT_EQ(from_utf8(c.utf8, id::html3).text, c.html);
  }
  // Read only.
  EXPECT_EQ(to_utf8("&currency; &#233; AT&T <u>&amp;</u>", id::html3).text, "\xC2\xA4 \xC3\xA9 AT&T \x1b_&");
  EXPECT_EQ(to_utf8("\xE9", id::html3).text, "\xC3\xA9");  // octets beyond ASCII are ISO 8859-1
  // An unknown name, a number too large, one without digits and one without its semicolon are
  // refused, whereas the bare ampersand of AT&T above stays text.
  for (const char* bad : {"&bogus; rest", "&#1234567890;", "&#;", "&#12 rest"}) {
    EXPECT_EQ(to_utf8(bad, id::html3).result, UNI_INVALID) << bad;
  }
}

// --- Cut-off input, at the very end of readable memory.

// A readable page followed by one that faults on any access.
class GuardedPage {
 public:
  GuardedPage() : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
    void* p = mmap(nullptr, 2 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::runtime_error("mmap");
    base_ = static_cast<char*>(p);
    // Only the second page is closed, so the first forbidden octet directly follows the last one
    // that place() fills.
    if (mprotect(base_ + size_, size_, PROT_NONE) != 0) throw std::runtime_error("mprotect");
  }
  ~GuardedPage() { munmap(base_, 2 * size_); }
  GuardedPage(const GuardedPage&) = delete;
  GuardedPage& operator=(const GuardedPage&) = delete;

  // Copies octets so that their last one is the last readable octet.
  const char* place(std::string_view octets) {
    char* at = base_ + size_ - octets.size();
    std::memcpy(at, octets.data(), octets.size());
    return at;
  }

 private:
  std::size_t size_;
  char* base_;
};

TEST(UnicodeTexts, RefuseCutOffInputWithoutReadingPastIt) {
  GuardedPage page;
  struct Case {
    CORBA::ULong codeset;
    std::string source;
    CORBA::Long result;
  };
  // A text may end in an open UTF-7 run if its last unit is whole, as in "x+AOk", but not within a
  // unit or a surrogate pair. A final carriage return tempts the conversion to look for a line
  // feed behind it, which here would fault. Some cut HTML, such as "x&amp", is still accepted.
  const Case to_cases[] = {
      {id::utf16, std::string("a\0\x34\xD8", 4), UNI_INVALID},  // a high surrogate without its pair
      {id::utf16, std::string("a\0\r\0", 4), 0},
      {id::ucs4_level3, std::string("a\0\0\0", 4), 0},
      {id::utf7, "x+AOkAY", UNI_INVALID},  // a run cut in the middle of a unit
      {id::utf7, "x+", UNI_INVALID},
      {id::utf7, "x+2DQ", UNI_INVALID},  // half a surrogate pair
      {id::utf7, "x+AOk", 0},
      {id::html3, "x&amp", 0},
      {id::html3, "x&#12", UNI_INVALID},
      {id::html3, "<U>x</U", 0},
      {id::html3, "x&", 0},
      {id::ascii7, "a\x88", UNI_INVALID},
      {id::iso646, "\xC3", UNI_INVALID},
      {id::utf8, "a\r", 0},
      {id::koi8_r, "\xE0\r", 0},
  };
  for (const Case& c : to_cases) {
    SCOPED_TRACE(c.source);
    const char* src = page.place(c.source);
    char out[64];
    CORBA::ULong written = 0;
    const auto units = static_cast<CORBA::ULong>(c.source.size() / unit_size(c.codeset));
    EXPECT_EQ(uni_toUTF8(out, src, units, c.codeset, UNI_LINES_CRLF, &written), c.result);
  }
  for (CORBA::ULong target : {id::utf8, id::utf16, id::ucs4_level3, id::utf7, id::iso8859_1, id::koi8_r, id::html3}) {
    // Each text ends before the number of octets that its last lead announces, so a reader that
    // trusts the lead alone would run into the closed page.
    for (std::string_view cut : {"a\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xFC\x80\x80\x80\x80"}) {
      SCOPED_TRACE(cut);
      const char* src = page.place(cut);
      char out[64];
      CORBA::ULong len = static_cast<CORBA::ULong>(cut.size());
      CORBA::ULong consumed = 0;
      CORBA::ULong written = 0;
      EXPECT_EQ(uni_fromUTF8(out, src, &len, &consumed, target, UNI_LINES_CRLF, &written), UNI_INVALID) << target;
    }
    const char* src = page.place("a\r");
    char out[64];
    CORBA::ULong len = 2;
    CORBA::ULong consumed = 0;
    CORBA::ULong written = 0;
    EXPECT_EQ(uni_fromUTF8(out, src, &len, &consumed, target, UNI_LINES_CRLF, &written), 0) << target;
    // The carriage return at the end is consumed too, not held back for a line feed that might
    // follow.
    EXPECT_EQ(consumed, 2u);
  }
}

}  // namespace
