/*
 * Checks how the code set coders of GIOP 1.0, 1.1 and 1.2 turn text into octets and back, and
 * which text or input they refuse. Most tests are tables: a factory makes the coder, put() or
 * get() runs one operation on a fresh stream, and the outcome is compared with exact octets or
 * text. A refused read is represented as nullopt, so it stays distinct from an empty string. The
 * native code sets are state of the whole program, which NativeCodesets changes for the length of
 * a scope. The last tests run coders inside the encoder and decoder, including a chunked value.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/codeset/unicode.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "codeset/utf8_forms.h"

namespace {

namespace id = ZORV::codeset_id;
using Octets = std::vector<CORBA::Octet>;
using Coder = std::unique_ptr<CORBA::CodeSetCoder>;

Coder giop10() { return std::make_unique<ZORV::GIOP_1_0_CodeSetCoder>(); }
Coder giop11(CORBA::CodesetId tcs_c) { return std::make_unique<ZORV::GIOP_1_1_CodeSetCoder>(tcs_c); }
Coder giop12(CORBA::CodesetId tcs_c, CORBA::CodesetId tcs_w) {
  return std::make_unique<ZORV::GIOP_1_2_CodeSetCoder>(tcs_c, tcs_w);
}

// The native code sets of the program while a test runs.
class NativeCodesets {
 public:
  // Both settings are global, so two of these objects must not overlap. Declare the object before
  // the coders that depend on it: they are then set up under these code sets and destroyed before
  // the settings are released.
  NativeCodesets(CORBA::CodesetId chars, CORBA::CodesetId wide) {
    CORBA::Codeset::set_special_cs(CORBA::Codeset::NativeCS, CORBA::Codeset::create(chars));
    CORBA::Codeset::set_special_cs(CORBA::Codeset::NativeWCS, CORBA::Codeset::create(wide));
  }
  ~NativeCodesets() { CORBA::Codeset::free(); }
};

using Put = std::function<CORBA::Boolean(CORBA::CodeSetCoder&, CORBA::DataEncoder&)>;
using Get = std::function<CORBA::Boolean(CORBA::CodeSetCoder&, CORBA::DataDecoder&)>;

// What a put writes into a fresh stream of that byte order: nothing is left of a refused one.
struct Written {
  CORBA::Boolean ok;
  Octets octets;
};

Written put(CORBA::CodeSetCoder& coder, CORBA::ByteOrder order, const Put& what) {
  // The stream has no coder of its own here; the coder under test is called directly with it. TRUE
  // gives the new buffer to the encoder.
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, order);
  const CORBA::Boolean ok = what(coder, ec);
  const CORBA::Buffer& b = *ec.buffer();
  // The octets are copied because the buffer goes away with the encoder at the end of the
  // function.
  return {ok, Octets(b.data(), b.data() + b.length())};
}

CORBA::Boolean get(CORBA::CodeSetCoder& coder, CORBA::ByteOrder order, const Octets& wire, const Get& what) {
  CORBA::Buffer b(wire.data(), static_cast<CORBA::ULong>(wire.size()));
  // FALSE leaves the buffer with this function: it is a local object that the decoder must not
  // delete.
  ZORV::CDRDecoder dc(&b, FALSE, order);
  return what(coder, dc);
}

Put put_string(const char* s, CORBA::ULong bound = 0) {
  // The lambda captures the pointer and not the text, so the characters must outlive the returned
  // Put. A bound of 0 means unbounded.
  return [=](CORBA::CodeSetCoder& c, CORBA::DataEncoder& ec) { return c.put_string(ec, s, bound); };
}
Put put_wstring(const wchar_t* s, CORBA::ULong bound = 0) {
  return [=](CORBA::CodeSetCoder& c, CORBA::DataEncoder& ec) { return c.put_wstring(ec, s, bound); };
}
Put put_char(char ch) {
  return [=](CORBA::CodeSetCoder& c, CORBA::DataEncoder& ec) { return c.put_char(ec, ch); };
}
// The text is taken as a std::string and copied into the lambda, so its length is explicit and an
// embedded NUL, as in the case "a\0\xE9", is written like any other character.
Put put_chars(std::string s) {
  return [=](CORBA::CodeSetCoder& c, CORBA::DataEncoder& ec) {
    return c.put_chars(ec, s.data(), static_cast<CORBA::ULong>(s.size()));
  };
}
Put put_wchar(wchar_t ch) {
  return [=](CORBA::CodeSetCoder& c, CORBA::DataEncoder& ec) { return c.put_wchar(ec, ch); };
}
Put put_wchars(std::wstring s) {
  return [=](CORBA::CodeSetCoder& c, CORBA::DataEncoder& ec) {
    return c.put_wchars(ec, s.data(), static_cast<CORBA::ULong>(s.size()));
  };
}

// The string read, or nothing when the read is refused.
std::optional<std::string> read_string(CORBA::CodeSetCoder& coder, CORBA::ByteOrder order, const Octets& wire,
                                       CORBA::ULong bound = 0) {
  // The holder starts out null and must still be null after a refusal: a coder that allocated a
  // string and then found the input malformed may not leave it behind.
  CORBA::String_var s;
  if (!get(coder, order, wire,
           [&](CORBA::CodeSetCoder& c, CORBA::DataDecoder& dc) { return c.get_string(dc, s.out(), bound); })) {
    EXPECT_EQ(s.in(), nullptr);
    return std::nullopt;
  }
  return std::string(s.in());
}

std::optional<std::wstring> read_wstring(CORBA::CodeSetCoder& coder, CORBA::ByteOrder order, const Octets& wire,
                                         CORBA::ULong bound = 0) {
  CORBA::WString_var s;
  if (!get(coder, order, wire,
           [&](CORBA::CodeSetCoder& c, CORBA::DataDecoder& dc) { return c.get_wstring(dc, s.out(), bound); })) {
    EXPECT_EQ(s.in(), nullptr);
    return std::nullopt;
  }
  return std::wstring(s.in());
}

std::optional<std::wstring> read_wchars(CORBA::CodeSetCoder& coder, const Octets& wire, std::size_t n) {
  // An array of characters has no count and no terminator on the wire, so the caller states how
  // many to read. The array is returned only if the whole read succeeds.
  std::wstring out(n, L'#');
  if (!get(coder, CORBA::BigEndian, wire, [&](CORBA::CodeSetCoder& c, CORBA::DataDecoder& dc) {
        return c.get_wchars(dc, out.data(), static_cast<CORBA::ULong>(n));
      }))
    return std::nullopt;
  return out;
}

std::optional<std::string> read_chars(CORBA::CodeSetCoder& coder, const Octets& wire, std::size_t n) {
  std::string out(n, '#');
  if (!get(coder, CORBA::BigEndian, wire, [&](CORBA::CodeSetCoder& c, CORBA::DataDecoder& dc) {
        return c.get_chars(dc, out.data(), static_cast<CORBA::ULong>(n));
      }))
    return std::nullopt;
  return out;
}

// Byte order of the stream. It governs the counts, while UTF-16 text carries its own order in its
// mark.
constexpr CORBA::ByteOrder big = CORBA::BigEndian;
constexpr CORBA::ByteOrder little = CORBA::LittleEndian;

TEST(CodeSetCoder, WritesTheFormOfEachGiopVersion) {
  struct Case {
    const char* what;
    // A case holds a factory and not a coder, because a Coder can't be copied out of the
    // initializer list of the table. It also gives each case a fresh coder.
    std::function<Coder()> coder;
    CORBA::ByteOrder order;
    Put put;
    CORBA::Boolean ok;
    Octets wire;
  };
  // In GIOP 1.1 the UTF-16 string "ab" has the count 8: two octets of mark, four of text and two
  // of terminator. Mark and text are written little endian in both stream orders; only the count
  // changes with the stream. A single char under the same coder stays one octet.
  const auto utf16_11 = [] { return giop11(id::utf16); };
  const auto utf8_11 = [] { return giop11(id::utf8); };
  // In GIOP 1.2 a wchar is preceded by one octet holding its length, and a wstring by a count in
  // octets without a terminator. L"AB" therefore counts 6: the mark and two units. An empty
  // wstring has the count 0 and no mark.
  const auto utf16_12 = [] { return giop12(id::iso8859_1, id::utf16); };
  // UCS-4 is written least significant octet first and without a mark: 0x1F600 becomes 00 F6 01
  // 00.
  const auto ucs4_12 = [] { return giop12(id::iso8859_1, id::ucs4_level3); };
  const auto utf8_12 = [] { return giop12(id::iso8859_1, id::utf8); };
  // Refused cases expect an empty wire: not even the count or an earlier character of the array
  // may remain. Bounds count characters without the terminator, so "abc" passes a bound of 3
  // although its count is 4. U+1F600 needs two UTF-16 units, D83D DE00, and so fits in a wstring
  // but not in a wchar. Several cases hold characters above 0xFFFF in one wchar_t, which therefore
  // has to be wider than 16 bits.
  const std::vector<Case> cases = {
      {"1.0 string", giop10, big, put_string("abc"), TRUE, {0, 0, 0, 4, 0x61, 0x62, 0x63, 0}},
      {"1.0 string", giop10, little, put_string("abc"), TRUE, {4, 0, 0, 0, 0x61, 0x62, 0x63, 0}},
      {"1.0 empty string", giop10, big, put_string(""), TRUE, {0, 0, 0, 1, 0}},
      {"1.0 string over its bound", giop10, big, put_string("abcd", 3), FALSE, {}},
      {"1.0 string at its bound", giop10, big, put_string("abc", 3), TRUE, {0, 0, 0, 4, 0x61, 0x62, 0x63, 0}},
      {"1.0 chars", giop10, big, put_chars(std::string("a\0\xE9", 3)), TRUE, {0x61, 0, 0xE9}},
      {"1.0 wchar", giop10, big, put_wchar(L'A'), FALSE, {}},
      {"1.0 wstring", giop10, big, put_wstring(L"A"), FALSE, {}},
      {"1.1 UTF-16 string", utf16_11, big, put_string("ab"), TRUE, {0, 0, 0, 8, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}},
      {"1.1 UTF-16 string", utf16_11, little, put_string("ab"), TRUE, {8, 0, 0, 0, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}},
      {"1.1 UTF-16 char", utf16_11, big, put_char('\xE9'), TRUE, {0xE9}},
      {"1.1 UTF-16 chars", utf16_11, big, put_chars("ab"), TRUE, {0x61, 0x62}},
      {"1.1 UTF-8 string", utf8_11, big, put_string("\xE9"), TRUE, {0, 0, 0, 3, 0xC3, 0xA9, 0}},
      {"1.1 UTF-8 char of one octet", utf8_11, big, put_char('a'), TRUE, {0x61}},
      {"1.1 UTF-8 char of two octets", utf8_11, big, put_char('\xE9'), FALSE, {}},
      {"1.1 UTF-8 chars, one of two octets", utf8_11, big, put_chars("a\xE9"), FALSE, {}},
      {"1.1 wchar", utf16_11, big, put_wchar(L'A'), FALSE, {}},
      {"1.1 wstring", utf16_11, big, put_wstring(L"A"), FALSE, {}},
      {"1.2 UTF-16 wchar", utf16_12, big, put_wchar(L'A'), TRUE, {4, 0xFF, 0xFE, 0x41, 0}},
      {"1.2 UTF-16 wchars",
       utf16_12,
       big,
       put_wchars(L"ABC"),
       TRUE,
       {4, 0xFF, 0xFE, 0x41, 0, 4, 0xFF, 0xFE, 0x42, 0, 4, 0xFF, 0xFE, 0x43, 0}},
      {"1.2 UTF-16 wchars, one beyond two octets", utf16_12, big, put_wchars(L"A\U0001F600"), FALSE, {}},
      {"1.2 UTF-16 wchar beyond two octets", utf16_12, big, put_wchar(0x1F600), FALSE, {}},
      {"1.2 UTF-16 empty wstring", utf16_12, big, put_wstring(L""), TRUE, {0, 0, 0, 0}},
      {"1.2 UTF-16 wstring", utf16_12, big, put_wstring(L"AB"), TRUE, {0, 0, 0, 6, 0xFF, 0xFE, 0x41, 0, 0x42, 0}},
      {"1.2 UTF-16 wstring", utf16_12, little, put_wstring(L"AB"), TRUE, {6, 0, 0, 0, 0xFF, 0xFE, 0x41, 0, 0x42, 0}},
      {"1.2 UTF-16 wstring of a pair",
       utf16_12,
       big,
       put_wstring(L"\U0001F600"),
       TRUE,
       {0, 0, 0, 6, 0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}},
      {"1.2 UTF-16 wstring beyond Unicode", utf16_12, big, put_wstring(L"A\x110000"), FALSE, {}},
      {"1.2 UTF-16 wstring over its bound", utf16_12, big, put_wstring(L"AB", 1), FALSE, {}},
      {"1.2 UCS-4 wchar", ucs4_12, big, put_wchar(0x1F600), TRUE, {4, 0x00, 0xF6, 0x01, 0x00}},
      {"1.2 UCS-4 wstring", ucs4_12, big, put_wstring(L"A"), TRUE, {0, 0, 0, 4, 0x41, 0, 0, 0}},
      {"1.2 UTF-8 wchar", utf8_12, big, put_wchar(0xE9), TRUE, {2, 0xC3, 0xA9}},
      {"1.2 chars as 1.1", utf16_12, big, put_char('a'), TRUE, {0x61}},
  };
  for (const Case& c : cases) {
    Coder coder = c.coder();
    // A coder that failed its set-up refuses everything, which would make the refusal cases pass
    // for the wrong reason.
    ASSERT_TRUE(coder->isok()) << c.what;
    const Written written = put(*coder, c.order, c.put);
    EXPECT_EQ(written.ok, c.ok) << c.what;
    EXPECT_EQ(written.octets, c.wire) << c.what << (c.order == big ? " (big endian)" : " (little endian)");
  }
}

TEST(CodeSetCoder, ReadsStringsAndRefusesMalformedOnes) {
  struct Case {
    const char* what;
    std::function<Coder()> coder;
    CORBA::ByteOrder order;
    Octets wire;
    // nullopt expects a refusal; "" expects an accepted, empty string.
    std::optional<std::string> text;
    CORBA::ULong bound = 0;
  };
  const auto utf16_11 = [] { return giop11(id::utf16); };
  const auto utf8_11 = [] { return giop11(id::utf8); };
  // A narrow string's count includes its terminator, so a count of 0 is malformed, and UTF-16
  // needs at least 2. Counts near 0xFFFFFFFF catch length arithmetic that overflows 32 bits.
  // Unmarked UTF-16 is read as big endian. A mark doesn't count towards the bound: "ab" passes 2
  // and fails 1. A valid character that ISO 8859-1 lacks, such as U+0100, becomes 0xBF, while a
  // lone surrogate refuses the whole string.
  const std::vector<Case> cases = {
      {"1.0", giop10, big, {0, 0, 0, 4, 0x61, 0x62, 0x63, 0}, "abc"},
      {"1.0", giop10, little, {4, 0, 0, 0, 0x61, 0x62, 0x63, 0}, "abc"},
      {"1.0 length 0", giop10, big, {0, 0, 0, 0}, std::nullopt},
      {"1.0 no terminator", giop10, big, {0, 0, 0, 4, 0x61, 0x62, 0x63, 0x64}, std::nullopt},
      {"1.0 cut short", giop10, big, {0, 0, 0, 5, 0x61, 0x62, 0x63, 0}, std::nullopt},
      {"1.0 length that wraps", giop10, big, {0xFF, 0xFF, 0xFF, 0xFF, 0x61, 0}, std::nullopt},
      {"1.0 over its bound", giop10, big, {0, 0, 0, 4, 0x61, 0x62, 0x63, 0}, std::nullopt, 2},
      {"1.1 UTF-16 little endian", utf16_11, big, {0, 0, 0, 8, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}, "ab"},
      {"1.1 UTF-16 big endian", utf16_11, big, {0, 0, 0, 8, 0xFE, 0xFF, 0, 0x61, 0, 0x62, 0, 0}, "ab"},
      {"1.1 UTF-16 without a mark", utf16_11, big, {0, 0, 0, 6, 0, 0x61, 0, 0x62, 0, 0}, "ab"},
      {"1.1 UTF-16 in a little-endian stream",
       utf16_11,
       little,
       {8, 0, 0, 0, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0},
       "ab"},
      {"1.1 UTF-16 empty", utf16_11, big, {0, 0, 0, 2, 0, 0}, ""},
      {"1.1 UTF-16 mark only", utf16_11, big, {0, 0, 0, 4, 0xFF, 0xFE, 0, 0}, ""},
      {"1.1 UTF-16 within its bound", utf16_11, big, {0, 0, 0, 8, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}, "ab", 2},
      {"1.1 UTF-16 over its bound", utf16_11, big, {0, 0, 0, 8, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}, std::nullopt, 1},
      {"1.1 UTF-16 odd length", utf16_11, big, {0, 0, 0, 7, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}, std::nullopt},
      {"1.1 UTF-16 length 1", utf16_11, big, {0, 0, 0, 1, 0}, std::nullopt},
      {"1.1 UTF-16 length 0", utf16_11, big, {0, 0, 0, 0}, std::nullopt},
      {"1.1 UTF-16 length that wraps", utf16_11, big, {0xFF, 0xFF, 0xFF, 0xFE, 0, 0}, std::nullopt},
      {"1.1 UTF-16 cut short", utf16_11, big, {0, 0, 0, 8, 0xFF, 0xFE, 0x61, 0, 0x62, 0}, std::nullopt},
      {"1.1 UTF-16 no terminator", utf16_11, big, {0, 0, 0, 6, 0xFF, 0xFE, 0x61, 0, 0x62, 0}, std::nullopt},
      {"1.1 UTF-16 lone surrogate", utf16_11, big, {0, 0, 0, 4, 0xD8, 0x00, 0, 0}, std::nullopt},
      {"1.1 UTF-16 beyond ISO 8859-1", utf16_11, big, {0, 0, 0, 4, 0x01, 0x00, 0, 0}, "\xBF"},
      {"1.1 UTF-8", utf8_11, big, {0, 0, 0, 3, 0xC3, 0xA9, 0}, "\xE9"},
      {"1.1 UTF-8 malformed", utf8_11, big, {0, 0, 0, 2, 0xC3, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    Coder coder = c.coder();
    // Comparing the optionals checks acceptance and text in one step; read_string() has already
    // checked that a refusal left no string.
    EXPECT_EQ(read_string(*coder, c.order, c.wire, c.bound), c.text) << c.what;
  }
}

TEST(CodeSetCoder, ReadsWideCharactersAndRefusesMalformedOnes) {
  struct Case {
    const char* what;
    CORBA::CodesetId tcs_w;
    Octets wire;
    std::optional<std::wstring> text;
    CORBA::ULong bound = 0;
  };
  // A wide string has no terminator, so here a count of 0 is a valid empty string, unlike in the
  // narrow table. The UCS-4 octets 00 00 11 00 are 0x110000, the first value above the Unicode
  // range. Without a mark, 00 41 is read as big endian.
  const std::vector<Case> strings = {
      {"marked little endian", id::utf16, {0, 0, 0, 6, 0xFF, 0xFE, 0x41, 0, 0x42, 0}, L"AB"},
      {"marked big endian", id::utf16, {0, 0, 0, 6, 0xFE, 0xFF, 0, 0x41, 0, 0x42}, L"AB"},
      {"without a mark", id::utf16, {0, 0, 0, 4, 0, 0x41, 0, 0x42}, L"AB"},
      {"empty", id::utf16, {0, 0, 0, 0}, L""},
      {"surrogate pair", id::utf16, {0, 0, 0, 6, 0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}, L"\U0001F600"},
      {"odd length", id::utf16, {0, 0, 0, 5, 0xFF, 0xFE, 0x41, 0, 0x42}, std::nullopt},
      {"cut short", id::utf16, {0, 0, 0, 6, 0xFF, 0xFE, 0x41, 0}, std::nullopt},
      {"length that wraps", id::utf16, {0xFF, 0xFF, 0xFF, 0xFE, 0x41, 0}, std::nullopt},
      {"within its bound", id::utf16, {0, 0, 0, 6, 0xFF, 0xFE, 0x41, 0, 0x42, 0}, L"AB", 2},
      {"over its bound", id::utf16, {0, 0, 0, 6, 0xFF, 0xFE, 0x41, 0, 0x42, 0}, std::nullopt, 1},
      {"UCS-4", id::ucs4_level3, {0, 0, 0, 4, 0x00, 0xF6, 0x01, 0x00}, L"\U0001F600"},
      {"UCS-4 beyond Unicode", id::ucs4_level3, {0, 0, 0, 4, 0x00, 0x00, 0x11, 0x00}, std::nullopt},
      {"UCS-4 odd length", id::ucs4_level3, {0, 0, 0, 6, 0x41, 0, 0, 0, 0, 0}, std::nullopt},
      {"UTF-8", id::utf8, {0, 0, 0, 3, 0x41, 0xC3, 0xA9}, L"A\xE9"},
      {"UTF-8 malformed", id::utf8, {0, 0, 0, 1, 0xC3}, std::nullopt},
  };
  for (const Case& c : strings) {
    Coder coder = giop12(id::iso8859_1, c.tcs_w);
    EXPECT_EQ(read_wstring(*coder, big, c.wire, c.bound), c.text) << c.what;
  }

  // The first octet gives the length of the character. UTF-16 accepts 2 octets without a mark or 4
  // that begin with one; AB CD is no mark, so its four octets are refused, and six octets would
  // hold two characters. For UTF-8, 41 42 has a plausible length but encodes two characters.
  const std::vector<Case> chars = {
      {"marked little endian", id::utf16, {4, 0xFF, 0xFE, 0x41, 0}, L"A"},
      {"marked big endian", id::utf16, {4, 0xFE, 0xFF, 0, 0x41}, L"A"},
      {"without a mark", id::utf16, {2, 0, 0x41}, L"A"},
      {"three octets", id::utf16, {3, 0xFF, 0xFE, 0x41}, std::nullopt},
      {"six octets", id::utf16, {6, 0xFF, 0xFE, 0x41, 0, 0x42, 0}, std::nullopt},
      {"no mark in four octets", id::utf16, {4, 0xAB, 0xCD, 0, 0x41}, std::nullopt},
      {"length 0", id::utf16, {0}, std::nullopt},
      {"nothing", id::utf16, {}, std::nullopt},
      {"cut short", id::utf16, {4, 0xFF, 0xFE, 0x41}, std::nullopt},
      {"UCS-4", id::ucs4_level3, {4, 0x00, 0xF6, 0x01, 0x00}, L"\U0001F600"},
      {"UCS-4 two octets", id::ucs4_level3, {2, 0x41, 0}, std::nullopt},
      {"UTF-8 of two octets", id::utf8, {2, 0xC3, 0xA9}, L"\xE9"},
      {"UTF-8 of two characters", id::utf8, {2, 0x41, 0x42}, std::nullopt},
  };
  for (const Case& c : chars) {
    Coder coder = giop12(id::iso8859_1, c.tcs_w);
    EXPECT_EQ(read_wchars(*coder, c.wire, 1), c.text) << c.what;
  }

  Coder coder = giop12(id::iso8859_1, id::utf16);
  // Length and byte order belong to each character separately: A is marked little endian, B has no
  // mark and C is marked big endian, all in one array.
  EXPECT_EQ(read_wchars(*coder, {4, 0xFF, 0xFE, 0x41, 0, 2, 0, 0x42, 4, 0xFE, 0xFF, 0, 0x43}, 3), L"ABC");
  // Coders can be moved but not copied, so they can't be listed in braces here; the lambda builds
  // a vector, and the loop keeps that temporary alive until it ends.
  for (Coder& narrow : [] {
         std::vector<Coder> v;
         v.push_back(giop10());
         v.push_back(giop11(id::utf16));
         return v;
       }()) {
    // The octets would be a valid UTF-16 wchar under GIOP 1.2, so the refusal comes from the
    // version of the coder and not from the input.
    EXPECT_EQ(read_wchars(*narrow, {4, 0xFF, 0xFE, 0x41, 0}, 1), std::nullopt);
    EXPECT_EQ(read_wstring(*narrow, big, {0, 0, 0, 4, 0, 0x41, 0, 0x42}), std::nullopt);
  }
}

TEST(CodeSetCoder, ReadsCharsOneOctetEach) {
  Coder utf16 = giop11(id::utf16);
  // UTF-16 applies to strings only: a char under this coder is a single octet, and 0xE9 is taken
  // as ISO 8859-1.
  EXPECT_EQ(read_chars(*utf16, {0x61, 0xE9}, 2), "a\xE9");
  EXPECT_EQ(read_chars(*utf16, {0x61}, 2), std::nullopt);
  Coder utf8 = giop11(id::utf8);
  EXPECT_EQ(read_chars(*utf8, {0x61}, 1), "a");
  // 0xC3 opens a two-octet sequence in UTF-8 and is no character by itself.
  EXPECT_EQ(read_chars(*utf8, {0xC3}, 1), std::nullopt);
  Coder latin1 = giop10();
  EXPECT_EQ(read_chars(*latin1, {0, 0xE9}, 2), std::string("\0\xE9", 2));
}

// A native code set other than ISO 8859-1 is converted on both GIOP 1.0 and 1.1, in both directions.
TEST(CodeSetCoder, ConvertsFromAndToTheNativeCodeSet) {
  // Installed before any coder is made, so that the coders below convert from and to UTF-8.
  NativeCodesets native(id::utf8, id::utf16);
  Coder v10 = giop10();
  ASSERT_TRUE(v10->isok());
  // The count belongs to the converted text: two native octets become the single octet E9, and
  // with the terminator the count is 2.
  EXPECT_EQ(put(*v10, big, put_string("\xC3\xA9")).octets, (Octets{0, 0, 0, 2, 0xE9, 0}));
  // Reading can also lengthen the text: two octets on the wire become three in UTF-8, so a buffer
  // sized by the count alone would be too short.
  EXPECT_EQ(read_string(*v10, big, {0, 0, 0, 3, 0x61, 0xE9, 0}), "a\xC3\xA9");
  // ISO 8859-1 has no Euro sign: it becomes the replacement octet. Half a character is refused.
  EXPECT_EQ(put(*v10, big, put_string("\xE2\x82\xAC")).octets, (Octets{0, 0, 0, 2, 0xBF, 0}));
  // One char holds just the first octet of a UTF-8 sequence, so there is no character to convert.
  EXPECT_FALSE(put(*v10, big, put_char('\xC3')).ok);

  // The same code set on both sides: the octets pass unchanged.
  Coder same = giop11(id::utf8);
  ASSERT_TRUE(same->isok());
  EXPECT_EQ(put(*same, big, put_string("\xC3\xA9")).octets, (Octets{0, 0, 0, 3, 0xC3, 0xA9, 0}));
  Coder utf16 = giop11(id::utf16);
  // The count 6 is made up of the mark, one unit for U+00E9 and the two-octet terminator.
  EXPECT_EQ(put(*utf16, big, put_string("\xC3\xA9")).octets, (Octets{0, 0, 0, 6, 0xFF, 0xFE, 0xE9, 0, 0, 0}));
  EXPECT_EQ(read_string(*utf16, big, {0, 0, 0, 6, 0xFE, 0xFF, 0x20, 0xAC, 0, 0}), "\xE2\x82\xAC");
}

// A string in UTF-8 on the wire is checked whether the program converts it (native ISO 8859-1) or takes its octets
// as they are (native UTF-8), and so is a string the program sends as UTF-8.
TEST(CodeSetCoder, TakesAndSendsOnlyTheUtf8OfRfc3629) {
  for (CORBA::CodesetId native_cs : {id::iso8859_1, id::utf8}) {
    // Built anew in each round, so the first native code set is released before the second is
    // installed. The coder has to be made after it.
    NativeCodesets native(native_cs, id::utf16);
    Coder coder = giop12(id::utf8, id::utf16);
    ASSERT_TRUE(coder->isok());
    for (const Utf8Form& form : utf8_forms) {
      SCOPED_TRACE(std::string(form.what) + (native_cs == id::utf8 ? " to UTF-8" : " to ISO 8859-1"));
      // The count is written into a single octet, which limits a form to 254 octets besides its
      // terminator.
      Octets wire = {0, 0, 0, static_cast<CORBA::Octet>(form.octets.size() + 1)};
      wire.insert(wire.end(), form.octets.begin(), form.octets.end());
      wire.push_back(0);
      const std::optional<std::string> read = read_string(*coder, big, wire);
      // Under either native code set the coder must agree with the table on whether the form is
      // valid. The text itself is compared for native UTF-8 only, because a conversion to ISO
      // 8859-1 may replace characters.
      EXPECT_EQ(read.has_value(), form.characters.has_value());
      if (native_cs != id::utf8) continue;
      if (read) {
        EXPECT_EQ(*read, form.octets);
      }
      // In the sending direction the native text is already UTF-8, and it must still be checked: a
      // malformed form is refused and a valid one yields the same octets that were read above.
      const Written sent = put(*coder, big, put_string(form.octets.c_str()));
      EXPECT_EQ(sent.ok, form.characters.has_value());
      if (sent.ok) {
        EXPECT_EQ(sent.octets, wire);
      }
    }
    if (native_cs != id::utf8) continue;
    // A char is one octet of UTF-8: a character of its own only below 0x80.
    EXPECT_EQ(read_chars(*coder, {0x61, 0x7F}, 2), "a\x7F");
    // C3 A9 together are one valid character, but as two chars each octet has to stand alone, so
    // both reading and writing refuse them.
    EXPECT_EQ(read_chars(*coder, {0xC3, 0xA9}, 2), std::nullopt);
    EXPECT_FALSE(put(*coder, big, put_chars("\xC3\xA9")).ok);
    // Equal code sets don't make the strings plain here, because the octets still have to be
    // checked as UTF-8.
    EXPECT_FALSE(coder->plain_strings());
  }
}

TEST(CodeSetCoder, RoundTripsThroughTheEncoderAndDecoder) {
  // The four characters take one, two, three and four octets in UTF-8, and the last takes a
  // surrogate pair in UTF-16, so the coders below meet every length.
  const std::wstring wide = L"A\xE9\x20AC\U0001F600";
  // A hex escape swallows all hex digits that follow it, so the letter after \xE9 must not be one
  // from a to f.
  const std::string narrow = "a\xE9z";
  for (CORBA::ByteOrder order : {big, little}) {
    std::vector<Coder> coders;
    coders.push_back(giop12(id::iso8859_1, id::utf16));
    coders.push_back(giop12(id::utf16, id::ucs4_level3));
    coders.push_back(giop12(id::utf8, id::utf8));
    for (Coder& coder : coders) {
      ASSERT_TRUE(coder->isok());
      // The encoder takes over a clone, which leaves the original for the decoder's clone below.
      ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, order, coder->clone(), TRUE);
      // A single octet first puts the stream off its four-octet alignment, so the count of the
      // string has to be aligned by both sides in the same way.
      ec.put_octet(7);
      ec.put_string(narrow.c_str());
      ec.put_wstring(wide.c_str());
      ec.put_wchar(L'\x20AC');
      ec.put_char('z');
      ASSERT_FALSE(ec.failed());

      // The decoder reads the encoder's own buffer and doesn't own it (FALSE), so ec has to stay
      // alive until the reads are done.
      ZORV::CDRDecoder dc(ec.buffer(), FALSE, order, coder->clone(), TRUE);
      CORBA::Octet o;
      CORBA::String_var s;
      CORBA::WString_var w;
      CORBA::WChar wc;
      CORBA::Char c;
      // The reads follow the order of the puts, and && stops at the first refusal, since the
      // position in the stream means nothing after one.
      ASSERT_TRUE(dc.get_octet(o) && dc.get_string(s.out()) && dc.get_wstring(w.out()) && dc.get_wchar(wc) &&
                  dc.get_char(c));
      EXPECT_EQ(std::string(s.in()), narrow);
      EXPECT_EQ(std::wstring(w.in()), wide);
      EXPECT_EQ(wc, L'\x20AC');
      EXPECT_EQ(c, 'z');
      // An empty buffer shows that the reads consumed exactly what the puts wrote, with no octet
      // left over.
      EXPECT_EQ(dc.buffer()->length(), 0u);
    }
  }
}

TEST(CodeSetCoder, RefusedPutFailsTheMessage) {
  for (Coder& coder : [] {
         std::vector<Coder> v;
         v.push_back(giop10());
         v.push_back(giop11(id::iso8859_1));
         return v;
       }()) {
    ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, big, coder->clone(), TRUE);
    // The result is not looked at here: the refusal must be remembered by the encoder and show up
    // in failed(), so a caller that ignores single puts still learns of it.
    ec.put_wstring(L"A");
    EXPECT_TRUE(ec.failed());
  }
}

TEST(CodeSetCoder, CoderThatCannotBeSetUpRefusesEverything) {
  // Construction itself reports nothing; isok() is where a failed set-up shows. Puts and gets on
  // such a coder must refuse and not fall back to unconverted octets.
  Coder unknown = giop11(0x00030001);
  EXPECT_FALSE(unknown->isok());
  EXPECT_FALSE(put(*unknown, big, put_string("a")).ok);
  EXPECT_EQ(read_string(*unknown, big, {0, 0, 0, 2, 0x61, 0}), std::nullopt);
  Coder wide = giop12(id::iso8859_1, 0x00010101);
  EXPECT_FALSE(wide->isok());
  EXPECT_FALSE(put(*wide, big, put_wchar(L'A')).ok);
  // The caller owns what clone() returns. A clone of a failed coder must have failed too, and it
  // keeps the code set id it was asked for.
  Coder copy(wide->clone());
  EXPECT_FALSE(copy->isok());
  // The cast to a reference throws if the clone is of another type, so this line also checks that
  // clone() keeps the type.
  EXPECT_EQ(dynamic_cast<ZORV::GIOP_1_2_CodeSetCoder&>(*copy).tcs_w(), 0x00010101u);
}

// Whatever a peer cuts off or changes in a valid encoding, a get answers, without reading beyond the input.
TEST(CodeSetCoder, EveryTruncationAndChangeOfValidInputIsAnswered) {
  struct Case {
    std::function<Coder()> coder;
    Octets wire;
    bool wide;
  };
  const std::vector<Case> cases = {
      {giop10, {0, 0, 0, 4, 0x61, 0x62, 0x63, 0}, false},
      {[] { return giop11(id::utf16); }, {0, 0, 0, 8, 0xFF, 0xFE, 0x61, 0, 0x62, 0, 0, 0}, false},
      {[] { return giop11(id::utf8); }, {0, 0, 0, 3, 0xC3, 0xA9, 0}, false},
      {[] { return giop12(id::iso8859_1, id::utf16); }, {0, 0, 0, 6, 0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}, true},
      {[] { return giop12(id::iso8859_1, id::ucs4_level3); }, {0, 0, 0, 4, 0x00, 0xF6, 0x01, 0x00}, true},
      {[] { return giop12(id::iso8859_1, id::utf8); }, {0, 0, 0, 3, 0x41, 0xC3, 0xA9}, true},
  };
  for (const Case& c : cases) {
    Coder coder = c.coder();
    // n stops before the full size: each shorter prefix, the empty one included, has lost part of
    // the count or of the text and must be refused.
    for (std::size_t n = 0; n < c.wire.size(); ++n) {
      const Octets cut(c.wire.begin(), c.wire.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(c.wide ? read_wstring(*coder, big, cut).has_value() : read_string(*coder, big, cut).has_value())
          << n << " octets";
    }
    for (std::size_t at = 0; at < c.wire.size(); ++at) {
      // The values probe zero, the edges of the signed and unsigned range and the octets of a
      // UTF-16 mark. Placed in the count they give lengths far too small or far too large.
      for (CORBA::Octet value : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
        Octets changed = c.wire;
        changed[at] = value;
        if (c.wide) {
          // The result is not compared, since some changes leave valid text. The read has to
          // return, and if it refuses, read_wstring() still checks that no string was left.
          read_wstring(*coder, big, changed);
        } else {
          read_string(*coder, big, changed);
        }
      }
    }
  }
}

}  // namespace

namespace {

// Characters read through a coder inside a chunked value stay within the chunks: a chunk may end right before a
// character, but no character data may run on into the next chunk's size.
TEST(CodeSetCoder, ReadsWithinTheChunksOfAValue) {
  // Builds the four octets of a big-endian long by shifts, independent of the host's own order.
  const auto be = [](CORBA::ULong v) {
    return Octets{static_cast<CORBA::Octet>(v >> 24), static_cast<CORBA::Octet>(v >> 16),
                  static_cast<CORBA::Octet>(v >> 8), static_cast<CORBA::Octet>(v)};
  };
  // Builds a whole value: tag, repository id, then each chunk behind its size, and the end tag. It
  // puts no padding between chunks, so the length of a chunk decides how the next size is aligned.
  const auto value = [&](std::initializer_list<Octets> chunks) {
    Octets o = be(0x7FFFFF0A);  // chunked, one repository id
    // The id counts 10 octets, nine characters and the NUL. Two more zeros bring the total to 20
    // with the tag and the count, so the first chunk size is aligned to four.
    for (const Octets& part : {be(10), Octets{'I', 'D', 'L', ':', 'A', ':', '1', '.', '0', 0, 0, 0}}) {
      o.insert(o.end(), part.begin(), part.end());
    }
    for (const Octets& chunk : chunks) {
      const Octets size = be(static_cast<CORBA::ULong>(chunk.size()));
      o.insert(o.end(), size.begin(), size.end());
      o.insert(o.end(), chunk.begin(), chunk.end());
    }
    // The end tag is -1 as a long: it closes the value at nesting level 1, the only one open.
    const Octets end = be(0xFFFFFFFF);
    o.insert(o.end(), end.begin(), end.end());
    return o;
  };
  struct Case {
    const char* what;
    Octets octets;
    bool long_first;
    bool string_reads;
  };
  // In the second case the count promises 4 octets but its chunk holds 2 after it; reading on
  // would take the next chunk's size for text. In the third the long 7 fills the first chunk
  // exactly, so the decoder must step over the next size before it reads the string's count.
  const Case cases[] = {
      {"a string within one chunk", value({{0, 0, 0, 4, 'a', 'b', 'c', 0}}), false, true},
      {"a string that runs into the next chunk", value({{0, 0, 0, 4, 'a', 'b'}, {'c', 0}}), false, false},
      {"a chunk that ends right before the string", value({{0, 0, 0, 7}, {0, 0, 0, 4, 'a', 'b', 'c', 0}}), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The decoder owns the Buffer and the coder (both TRUE). The octets themselves belong to the
    // case, which outlives the decoder.
    ZORV::CDRDecoder dc(new CORBA::Buffer(c.octets.data(), static_cast<CORBA::ULong>(c.octets.size())), TRUE,
                        CORBA::BigEndian, new ZORV::GIOP_1_0_CodeSetCoder, TRUE);
    std::string url;
    std::vector<std::string> ids;
    CORBA::Long position = 0;
    CORBA::Boolean is_reference = TRUE;
    // The header must be read first: it is what tells the decoder that the contents are chunked
    // and that sizes have to be observed.
    ASSERT_TRUE(dc.value_begin(url, ids, position, is_reference));
    if (c.long_first) {
      CORBA::Long seven = 0;
      ASSERT_TRUE(dc.get_long(seven));
      EXPECT_EQ(seven, 7);
    }
    CORBA::String_var s;
    ASSERT_EQ(dc.get_string(s.out()), c.string_reads);
    // After the refusal there is no string to compare, and the value is not read to its end.
    if (!c.string_reads) continue;
    EXPECT_STREQ(s.in(), "abc");
    // value_end takes the position that value_begin reported, and succeeds only if the end tag is
    // found after the string.
    EXPECT_TRUE(dc.value_end(position));
  }
}

}  // namespace
