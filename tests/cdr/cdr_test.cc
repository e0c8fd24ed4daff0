/*
 * Checks the CDR encoder and decoder against each other and against octet sequences written out by
 * hand. Tables of cases pair a lambda that writes or reads with the octets or the refusal expected
 * of it, and one loop runs each table. Encoders fill a Buffer whose contents are copied out for
 * comparison; decoders run over a private copy of given octets, and reading consumes their buffer,
 * so a remaining length of 0 means that nothing was left over. Later tests cover state that
 * outlives a single call: the failure flag, clones, the byte order inside an encapsulation, counts
 * filled in late and the nesting depth.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using CORBA::Boolean;
using CORBA::Buffer;
using CORBA::ByteOrder;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;
using ZORV::CDRDecoder;
using ZORV::CDREncoder;

// Copies the octets out, so a result stays as it was when the encoder writes on. Taking the base
// DataEncoder lets the clone tests pass their clones here as well.
Octets written(CORBA::DataEncoder& ec) {
  const Buffer& b = *ec.buffer();
  return Octets(b.data(), b.data() + b.length());
}

// A decoder over a copy of the octets, in a block of their own so that a read beyond them is caught.
struct Reader {
  Reader(const Octets& octets, ByteOrder order)
      : copy(octets), dc(new Buffer(copy.data(), static_cast<ULong>(copy.size())), TRUE, order) {}
  // Must stay declared before dc: members are initialised in declaration order, and dc is built on
  // the address and size of this vector.
  Octets copy;
  CDRDecoder dc;
};

// Builds digits one per element, most significant first, with a last element for the sign: 0 for
// plus, 1 for minus. So {1, 2, 1} is -12, and a number of n digits takes n + 1 elements.
CORBA::FixedDigits digits(std::initializer_list<Octet> list) {
  CORBA::FixedDigits d;
  d.length(static_cast<ULong>(list.size()));
  ULong i = 0;
  for (Octet o : list) d[i++] = o;
  return d;
}

TEST(CdrWire, BigEndianValuesHaveTheirStandardOctets) {
  struct Case {
    const char* name;
    std::function<void(CDREncoder&)> write;
    Octets octets;
  };
  // Padding depends on the offset in the stream: a double after one octet is preceded by seven
  // zeros, a long by three. String counts include the terminator, so "abc" has count 4 and the
  // empty string 1. U+1F600 becomes two units: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D
  // give 0xD83D and whose lower ten bits 0x200 give 0xDE00; with the terminator the count is 3.
  const Case cases[] = {
      {"octet then long", [](CDREncoder& e) { e.put_octet(1), e.put_long(2); }, {1, 0, 0, 0, 0, 0, 0, 2}},
      {"string", [](CDREncoder& e) { e.put_string("abc"); }, {0, 0, 0, 4, 'a', 'b', 'c', 0}},
      {"empty string", [](CDREncoder& e) { e.put_string(""); }, {0, 0, 0, 1, 0}},
      {"fixed 123",
       [](CDREncoder& e) {
         // Three digits and the sign make four half-octets, which fill two octets exactly: 12 3C,
         // where C is plus.
         e.put_fixed(digits({1, 2, 3, 0}), 3, 0);
       },
       {0x12, 0x3C}},
      {"fixed -12",
       [](CDREncoder& e) {
         // Two digits and the sign make three half-octets, so a zero half-octet goes in front: 01
         // 2D, where D is minus. With no digits at all the same rule leaves 0D.
         e.put_fixed(digits({1, 2, 1}), 2, 0);
       },
       {0x01, 0x2D}},
      {"fixed of no digits", [](CDREncoder& e) { e.put_fixed(digits({1}), 0, 0); }, {0x0D}},
      {"double after an octet",
       [](CDREncoder& e) { e.put_octet(9), e.put_double(1.0); },
       {9, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
      {"short, ushort", [](CDREncoder& e) { e.put_short(-2), e.put_ushort(0x1234); }, {0xFF, 0xFE, 0x12, 0x34}},
      {"long long", [](CDREncoder& e) { e.put_longlong(0x0102030405060708LL); }, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"float", [](CDREncoder& e) { e.put_float(-2.0f); }, {0xC0, 0, 0, 0}},
      {"long double 1",
       [](CDREncoder& e) { e.put_longdouble(1.0L); },
       {0x3F, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"boolean 2 stays 2", [](CDREncoder& e) { e.put_boolean(2); }, {2}},
      {"wide string of two characters",
       [](CDREncoder& e) { e.put_wstring(L"AB"); },
       {0, 0, 0, 3, 0, 'A', 0, 'B', 0, 0}},
      {"wide string above the basic plane",
       [](CDREncoder& e) { e.put_wstring(L"\U0001F600"); },
       {0, 0, 0, 3, 0xD8, 0x3D, 0xDE, 0x00, 0, 0}},
      {"longs after an octet",
       [](CDREncoder& e) {
         // The block is padded once, before its first element: 7, three zeros, then the two longs
         // back to back.
         const CORBA::Long v[] = {1, -1};
         e.put_octet(7), e.put_longs(v, 2);
       },
       {7, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"doubles as a block",
       [](CDREncoder& e) {
         const double v[] = {1.0, -2.0};
         e.put_doubles(v, 2);
       },
       {0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
    c.write(ec);
    EXPECT_EQ(written(ec), c.octets) << c.name;
    EXPECT_FALSE(ec.failed()) << c.name;
  }
}

// CDR aligns each value, not a block of them: a block of no values takes no octets, not even the padding its first
// value would need, with a code set coder or without, wherever it stands.
TEST(CdrWire, AnEmptyBlockOfEveryKindWritesAndReadsNothing) {
  struct Block {
    const char* name;
    std::function<void(CDREncoder&)> put;
    std::function<Boolean(CDRDecoder&)> get;
  };
// Pastes the kind into the put_ and get_ names and turns it into the case's name. Both calls get a
// null pointer, so an implementation that touches the array before looking at the count would
// crash here.
#define ZORV_EMPTY_BLOCK(kind)                                                                                       \
  Block {                                                                                                            \
#kind, [](CDREncoder & e) { e.put_##kind(nullptr, 0); }, [](CDRDecoder & d) { return d.get_##kind(nullptr, 0); } \
  }
  const Block blocks[] = {
      ZORV_EMPTY_BLOCK(shorts),   ZORV_EMPTY_BLOCK(ushorts),   ZORV_EMPTY_BLOCK(longs),
      ZORV_EMPTY_BLOCK(ulongs),   ZORV_EMPTY_BLOCK(longlongs), ZORV_EMPTY_BLOCK(ulonglongs),
      ZORV_EMPTY_BLOCK(floats),   ZORV_EMPTY_BLOCK(doubles),   ZORV_EMPTY_BLOCK(longdoubles),
      ZORV_EMPTY_BLOCK(chars),    ZORV_EMPTY_BLOCK(chars_raw), ZORV_EMPTY_BLOCK(wchars),
      ZORV_EMPTY_BLOCK(booleans), ZORV_EMPTY_BLOCK(octets),
  };
#undef ZORV_EMPTY_BLOCK
  // Where the block stands: after an octet, after a long at the end of the data, and between two longs.
  struct Place {
    const char* name;
    Octets octets;
    bool long_before, long_after;
  };
  // The last two places catch different slips. At the end there is nothing left to read, so a get
  // that aligns or checks bounds first could fail; between longs, stray padding would shift the
  // second long away from offset 4.
  const Place places[] = {
      {"after an octet", {9}, false, false},
      {"at the end", {0, 0, 0, 5}, true, false},
      {"between longs", {0, 0, 0, 5, 0, 0, 0, 7}, true, true},
  };
  // The coder is put on both the encoder and the decoder, since character blocks may take another
  // path when one is present.
  for (const bool coded : {false, true}) {
    for (const Block& block : blocks) {
      for (const Place& place : places) {
        SCOPED_TRACE(std::string(block.name) + " " + place.name + (coded ? ", through the coder of GIOP 1.0" : ""));
        CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian, coded ? new ZORV::GIOP_1_0_CodeSetCoder : nullptr);
        place.long_before ? ec.put_long(5) : ec.put_octet(9);
        block.put(ec);
        if (place.long_after) ec.put_long(7);
        EXPECT_FALSE(ec.failed());
        EXPECT_EQ(written(ec), place.octets);

        Reader r(place.octets, CORBA::BigEndian);
        if (coded) r.dc.converter(new ZORV::GIOP_1_0_CodeSetCoder, TRUE);
        // last starts at the expected 7, so the check below holds by itself in places where no
        // second long is read.
        CORBA::Long first = 0, last = 7;
        Octet octet = 0;
        EXPECT_TRUE(place.long_before ? r.dc.get_long(first) : r.dc.get_octet(octet));
        EXPECT_TRUE(block.get(r.dc));
        EXPECT_TRUE(!place.long_after || r.dc.get_long(last));
        EXPECT_EQ(last, 7);
        // Nothing may remain unread: the empty block took no octets and left none behind.
        EXPECT_EQ(r.dc.buffer()->length(), 0u);
      }
    }
  }
}

// The ushort fills offsets 0 and 1, two zeros pad to 4 for the ulong, and the wide string's count
// of 2 at offset 8 covers 'A' and its terminator. Count and characters are swapped too, but the
// order of the characters in the string is kept.
TEST(CdrWire, LittleEndianSwapsEveryMultiOctetValue) {
  CDREncoder ec(new Buffer, TRUE, CORBA::LittleEndian);
  ec.put_ushort(0x1234);
  ec.put_ulong(0x01020304);
  ec.put_wstring(L"A");
  EXPECT_EQ(written(ec), (Octets{0x34, 0x12, 0, 0, 4, 3, 2, 1, 2, 0, 0, 0, 'A', 0, 0, 0}));
}

// Writes one value of every basic type and reads it back.
void round_trip(ByteOrder order) {
  const long double ld = 1.5L;
  CDREncoder ec(new Buffer, TRUE, order);
  // Narrow values stand between wider ones on purpose, so that padding is needed again and again:
  // the octet at 0 forces one pad octet before the short at 2, and the boolean at 4 another before
  // the ushort at 6.
  ec.put_octet(0xAB);
  ec.put_short(-12345);
  ec.put_boolean(1);
  ec.put_ushort(54321);
  ec.put_long(-123456789);
  ec.put_ulong(0xDEADBEEF);
  ec.put_char('x');
  ec.put_longlong(-1234567890123456789LL);
  ec.put_char_raw('y');
  ec.put_ulonglong(0xFEDCBA9876543210ULL);
  ec.put_float(3.25f);
  ec.put_double(-1e300);
  ec.put_longdouble(ld);
  ec.put_wchar(L'\u00e9');
  ec.put_string("hello");
  ec.put_wstring(L"w\u00e9\U00010348");
  // This is -4.2: digits 0, 4, 2 with scale 1 and a minus sign. The leading zero has to come back
  // as a digit of its own.
  ec.put_fixed(digits({0, 4, 2, 1}), 3, 1);
  const CORBA::Short shorts[] = {1, -2, 3};
  const CORBA::ULongLong ulls[] = {1, 0xFFFFFFFFFFFFFFFFULL};
  const CORBA::Float floats[] = {0.5f, -8.0f};
  const CORBA::LongDouble lds[] = {2.0L, -0.25L};
  const CORBA::WChar wchars[] = {L'a', L'\u20ac'};
  ec.put_shorts(shorts, 3);
  ec.put_ulonglongs(ulls, 2);
  ec.put_floats(floats, 2);
  ec.put_longdoubles(lds, 2);
  ec.put_wchars(wchars, 2);
  ec.put_chars("abc", 3);
  ASSERT_FALSE(ec.failed());

  // The wire carries no type tags, so the reads below must follow the order of the writes exactly;
  // one skipped or swapped read would misplace what comes after it.
  Reader r(written(ec), order);
  CDRDecoder& dc = r.dc;
  Octet o;
  CORBA::Short s;
  Boolean b;
  CORBA::UShort us;
  CORBA::Long l;
  ULong ul;
  CORBA::Char c, c2;
  CORBA::LongLong ll;
  CORBA::ULongLong ull;
  CORBA::Float f;
  CORBA::Double d;
  CORBA::LongDouble ldr;
  CORBA::WChar wc;
  CORBA::String_var str;
  CORBA::WString_var wstr;
  CORBA::FixedDigits fx;
  // The && chain stops at the first failed read, and the assertion then leaves the function, so
  // the uninitialised variables above are not compared unless each one has been filled.
  ASSERT_TRUE(dc.get_octet(o) && dc.get_short(s) && dc.get_boolean(b) && dc.get_ushort(us) && dc.get_long(l) &&
              dc.get_ulong(ul) && dc.get_char(c) && dc.get_longlong(ll) && dc.get_char_raw(c2) &&
              dc.get_ulonglong(ull) && dc.get_float(f) && dc.get_double(d) && dc.get_longdouble(ldr) &&
              dc.get_wchar(wc) && dc.get_string(str.out()) && dc.get_wstring(wstr.out()) && dc.get_fixed(fx, 3, 1));
  EXPECT_EQ(o, 0xAB);
  EXPECT_EQ(s, -12345);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(us, 54321);
  EXPECT_EQ(l, -123456789);
  EXPECT_EQ(ul, 0xDEADBEEF);
  EXPECT_EQ(c, 'x');
  EXPECT_EQ(ll, -1234567890123456789LL);
  EXPECT_EQ(c2, 'y');
  EXPECT_EQ(ull, 0xFEDCBA9876543210ULL);
  EXPECT_EQ(f, 3.25f);
  EXPECT_EQ(d, -1e300);
  EXPECT_EQ(ldr, ld);
  EXPECT_EQ(wc, L'\u00e9');
  EXPECT_STREQ(str.in(), "hello");
  EXPECT_EQ(std::wstring(wstr.in()), L"w\u00e9\U00010348");
  EXPECT_EQ(fx.length(), 4u);
  EXPECT_EQ(fx[0], 0);
  EXPECT_EQ(fx[1], 4);
  EXPECT_EQ(fx[2], 2);
  EXPECT_EQ(fx[3], 1);

  // The blocks are read after the single values and continue at the offset where those ended, so
  // their padding depends on what was read before.
  CORBA::Short shorts_r[3];
  CORBA::ULongLong ulls_r[2];
  CORBA::Float floats_r[2];
  CORBA::LongDouble lds_r[2];
  CORBA::WChar wchars_r[2];
  char chars_r[3];
  ASSERT_TRUE(dc.get_shorts(shorts_r, 3) && dc.get_ulonglongs(ulls_r, 2) && dc.get_floats(floats_r, 2) &&
              dc.get_longdoubles(lds_r, 2) && dc.get_wchars(wchars_r, 2) && dc.get_chars(chars_r, 3));
  // Comparing raw memory suits integers, which have no spare bits here. The long doubles below are
  // compared by value, because their storage can hold padding bytes that carry no meaning.
  EXPECT_EQ(std::memcmp(shorts, shorts_r, sizeof shorts), 0);
  EXPECT_EQ(std::memcmp(ulls, ulls_r, sizeof ulls), 0);
  EXPECT_EQ(floats_r[1], -8.0f);
  EXPECT_EQ(lds_r[1], -0.25L);
  EXPECT_EQ(wchars_r[1], L'\u20ac');
  EXPECT_EQ(std::string(chars_r, 3), "abc");
  EXPECT_EQ(dc.buffer()->length(), 0u);
}

// A failed assertion inside round_trip leaves only that call, so the little-endian pass runs even
// when the big-endian one has failed.
TEST(CdrRoundTrip, EveryBasicTypeInBothOrders) {
  round_trip(CORBA::BigEndian);
  round_trip(CORBA::LittleEndian);
}

TEST(CdrRead, RefusesMalformedOrShortInput) {
  struct Case {
    const char* name;
    Octets octets;
    std::function<Boolean(CDRDecoder&)> read;
  };
  // Also checks that a refused string leaves the caller's variable null, so no half-read text gets
  // out.
  auto string = [](CDRDecoder& dc) {
    CORBA::String_var s;
    const Boolean ok = dc.get_string(s.out());
    EXPECT_TRUE(ok || s.in() == nullptr);
    return ok;
  };
  auto wstring = [](CDRDecoder& dc) {
    CORBA::WString_var s;
    return dc.get_wstring(s.out());
  };
  auto longs3 = [](CDRDecoder& dc) {
    CORBA::Long v[3];
    return dc.get_longs(v, 3);
  };
  // Three digits and a sign need two octets, so a single octet is too short.
  auto fixed3 = [](CDRDecoder& dc) {
    CORBA::FixedDigits d;
    return dc.get_fixed(d, 3, 0);
  };
  // Several counts are picked to trip arithmetic in 32 bits. The wide count 0x80000001 times two
  // octets wraps to 2, just what follows it; the string length 0xFFFFFFFF added to offset 4 wraps
  // to 3. Others miss by one: 11 octets for 12, 15 for 16, and a sequence count of 9 with 8 octets
  // unread.
  const Case cases[] = {
      {"string of length 0", {0, 0, 0, 0}, string},
      {"string without its NUL", {0, 0, 0, 2, 'a', 'b'}, string},
      {"string longer than the data", {0, 0, 0, 9, 'a', 0}, string},
      {"string of a huge length", {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}, string},
      {"wide string of a wrapping count", {0x80, 0, 0, 1, 0, 0}, wstring},
      {"wide string without its 0", {0, 0, 0, 1, 0, 'a'}, wstring},
      {"three longs in 11 octets", Octets(11, 1), longs3},
      {"fixed digit above 9", {0x1A, 0x3C}, fixed3},
      {"fixed cut short", {0x12}, fixed3},
      {"long cut short",
       {0, 0, 1},
       [](CDRDecoder& dc) {
         CORBA::Long l;
         return dc.get_long(l);
       }},
      {"long double cut short", Octets(15, 0),
       [](CDRDecoder& dc) {
         CORBA::LongDouble l;
         return dc.get_longdouble(l);
       }},
      {"sequence count above the unread octets",
       {0, 0, 0, 9, 1, 2, 3, 4, 5, 6, 7, 8},
       [](CDRDecoder& dc) {
         ULong n;
         return dc.seq_begin(n);
       }},
  };
  for (const Case& c : cases) {
    Reader r(c.octets, CORBA::BigEndian);
    EXPECT_FALSE(c.read(r.dc)) << c.name;
  }
}

TEST(CdrRead, KeepsWhatTheWireSays) {
  // The boolean is at 0, the fixed value at 1 and 2, and a pad octet at 3 brings the count to
  // offset 4, leaving eight octets unread.
  Reader r({2, 0x12, 0x3F, 0, 0, 0, 0, 8, 1, 2, 3, 4, 5, 6, 7, 8}, CORBA::BigEndian);
  Boolean b;
  CORBA::FixedDigits d;
  ULong n;
  ASSERT_TRUE(r.dc.get_boolean(b));
  EXPECT_EQ(b, 2);
  // Any sign half-octet but 0xD is positive.
  ASSERT_TRUE(r.dc.get_fixed(d, 3, 0));
  // Element 3 is the sign, after the three digits; the half-octet F was read as plus.
  EXPECT_EQ(d[3], 0);
  // The count test knows nothing of the element size.
  EXPECT_TRUE(r.dc.seq_begin(n));
  // A count of 8 over 8 unread octets is the largest that passes; a caller whose elements are
  // larger than one octet still has to check each element read.
  EXPECT_EQ(n, 8u);
}

// A coder that refuses every wide character, as one of GIOP 1.0 or 1.1 does.
class NarrowOnlyCoder : public CORBA::CodeSetCoder {
 public:
  // The coder holds no state, so a fresh object is as good as a copy.
  CodeSetCoder* clone() override { return new NarrowOnlyCoder; }
  Boolean isok() override { return TRUE; }
  Boolean get_char(CORBA::DataDecoder& dc, CORBA::Char& c) override { return dc.get_char_raw(c); }
  Boolean get_chars(CORBA::DataDecoder& dc, CORBA::Char* c, ULong n) override { return dc.get_chars_raw(c, n); }
  // The length argument is not used: the raw call is given no length.
  Boolean get_string(CORBA::DataDecoder& dc, CORBA::String_out s, ULong) override { return dc.get_string_raw(s); }
  Boolean get_wchar(CORBA::DataDecoder&, CORBA::WChar&) override { return FALSE; }
  Boolean get_wchars(CORBA::DataDecoder&, CORBA::WChar*, ULong) override { return FALSE; }
  Boolean get_wstring(CORBA::DataDecoder&, CORBA::WString_out, ULong) override { return FALSE; }
  // The raw puts return nothing to pass on, so success is reported outright; a failure they meet
  // has to show in the encoder's own flag.
  Boolean put_char(CORBA::DataEncoder& ec, CORBA::Char c) override {
    ec.put_char_raw(c);
    return TRUE;
  }
  Boolean put_chars(CORBA::DataEncoder& ec, const CORBA::Char* c, ULong n) override {
    ec.put_chars_raw(c, n);
    return TRUE;
  }
  Boolean put_string(CORBA::DataEncoder& ec, const char* s, ULong) override {
    ec.put_string_raw(s);
    return TRUE;
  }
  // FALSE is how a coder reports a refusal; the encoder answers it by marking its stream as
  // failed, which the next test relies on.
  Boolean put_wchar(CORBA::DataEncoder&, CORBA::WChar) override { return FALSE; }
  Boolean put_wchars(CORBA::DataEncoder&, const CORBA::WChar*, ULong) override { return FALSE; }
  Boolean put_wstring(CORBA::DataEncoder&, const CORBA::WChar*, ULong) override { return FALSE; }
};

// Each case goes through three steps: a good write leaves the stream sound, the bad one fails it,
// and a further good write does not clear the failure. Writes return no result, so callers must
// ask failed() before using the buffer.
TEST(CdrEncoderFailure, WhatCannotBeWrittenFailsTheStreamForGood) {
  struct Case {
    const char* name;
    bool with_coder;
    std::function<void(CDREncoder&)> write;
  };
  // The first character is fine and the second is one past what two octets hold, so the whole
  // block has to be looked at. A wide string may split such a character in two, but wide
  // characters written singly or as a block have one unit each.
  const CORBA::WChar beyond[] = {L'a', static_cast<CORBA::WChar>(0x10000)};
  const Case cases[] = {
      {"a wide character the coder refuses", true, [](CDREncoder& e) { e.put_wchar(L'a'); }},
      {"a wide string the coder refuses", true, [](CDREncoder& e) { e.put_wstring(L"a"); }},
      {"a single wide character beyond two octets", false,
       [](CDREncoder& e) { e.put_wchar(static_cast<CORBA::WChar>(0x1F600)); }},
      {"wide characters beyond two octets", false, [&](CDREncoder& e) { e.put_wchars(beyond, 2); }},
      {"a wide string beyond Unicode", false,
       [](CDREncoder& e) {
         // 0x110000 is one past the last Unicode code point, 0x10FFFF, so it cannot be split into
         // a pair of units either.
         const CORBA::WChar s[] = {static_cast<CORBA::WChar>(0x110000), 0};
         e.put_wstring(s);
       }},
      {"no string at all", false, [](CDREncoder& e) { e.put_string(static_cast<const char*>(nullptr)); }},
      {"fixed digits of the wrong count", false,
       [](CDREncoder& e) {
         // Three digits call for four elements with the sign, but only two are given.
         e.put_fixed(digits({1, 0}), 3, 0);
       }},
      {"more values ended than begun", false, [](CDREncoder& e) { e.value_end(1); }},
  };
  for (const Case& c : cases) {
    CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian, c.with_coder ? new NarrowOnlyCoder : nullptr, TRUE);
    ec.put_string("before");
    EXPECT_FALSE(ec.failed()) << c.name;
    c.write(ec);
    EXPECT_TRUE(ec.failed()) << c.name;
    ec.put_long(1);
    EXPECT_TRUE(ec.failed()) << c.name;
  }
}

// The flag follows the buffer and not the encoder object, so a failure met by a helper encoder on
// the same buffer is seen by the one that started it.
TEST(CdrEncoderFailure, ClonesOnTheSameBufferShareTheFlag) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  // FALSE goes with the buffer that ec already holds, TRUE with the new one in the line below,
  // which no other object here looks after.
  std::unique_ptr<CORBA::DataEncoder> same(ec.clone(ec.buffer(), FALSE, nullptr, FALSE, nullptr, FALSE));
  std::unique_ptr<CORBA::DataEncoder> other(ec.clone(new Buffer, TRUE, nullptr, FALSE, nullptr, FALSE));
  same->put_wchar(static_cast<CORBA::WChar>(0x10000));
  EXPECT_TRUE(ec.failed());
  EXPECT_FALSE(other->failed());
  // A copy of a failed stream is failed too; a new buffer is a new stream.
  std::unique_ptr<CORBA::DataEncoder> copy(ec.clone());
  EXPECT_TRUE(copy->failed());
  ec.buffer(new Buffer, TRUE);
  EXPECT_FALSE(ec.failed());
}

// The string takes 4 octets of count, 6 characters and a terminator, 11 in all. One more octet in
// the clone makes 12 there, while the source stays at 11.
TEST(CdrClone, CopiesTheBufferAndKeepsWriting) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  ec.put_string("123456");
  std::unique_ptr<CORBA::DataEncoder> clone(ec.clone());
  EXPECT_EQ(written(*clone), written(ec));
  clone->put_octet(1);
  EXPECT_EQ(written(*clone).size(), 12u);
  EXPECT_EQ(written(ec).size(), 11u);
  EXPECT_EQ(clone->byteorder(), CORBA::BigEndian);

  // Reading through this decoder does not use up the encoder's octets: the Reader below is built
  // from them again and still finds the whole string.
  std::unique_ptr<CORBA::DataDecoder> dc(ec.decoder());
  std::string s;
  ASSERT_TRUE(dc->get_string_stl(s));
  EXPECT_EQ(s, "123456");
  // A decoder over wrapped memory clones into a buffer of its own.
  Reader r(written(ec), CORBA::BigEndian);
  std::unique_ptr<CORBA::DataDecoder> copy(r.dc.clone());
  ASSERT_TRUE(copy->get_string_stl(s));
  EXPECT_EQ(s, "123456");
}

TEST(CdrEncapsulation, AlignsItsBodyFromTheByteOrderOctet) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  for (int i = 0; i < 5; ++i) ec.put_octet(0xEE);
  // Carries what the end call needs from the begin call, so the same object must be passed to
  // both.
  CORBA::DataEncoder::EncapsState state;
  ec.encaps_begin(state);
  ec.put_long(0x01020304);
  ec.encaps_end(state);
  ec.put_short(1);
  // Three zeros pad the five octets to offset 8, where the length goes. It is 8: the byte order
  // octet at 12, three of padding and the long at 16. The short then follows at 20. The length is
  // known only once the body is written, so encaps_end has to settle it.
  EXPECT_EQ(written(ec), (Octets{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 1, 2, 3, 4, 0, 1}));
}

TEST(CdrEncapsulation, ReadsInTheBodysOwnOrderAndRestoresTheStreams) {
  // A big-endian stream holding a little-endian encapsulation of one long, then a short.
  Reader r({0, 0, 0, 8, 1, 0, 0, 0, 4, 3, 2, 1, 0, 1}, CORBA::BigEndian);
  CORBA::DataDecoder::EncapsState in;
  ULong len;
  ASSERT_TRUE(r.dc.encaps_begin(in, len));
  // The wire says 8, but the byte order octet has already been read and is not counted here.
  EXPECT_EQ(len, 7u);
  EXPECT_EQ(r.dc.byteorder(), CORBA::LittleEndian);
  CORBA::Long l;
  ASSERT_TRUE(r.dc.get_long(l));
  EXPECT_EQ(l, 0x01020304);
  // Must be called before reading on: it brings back the big-endian order, without which the
  // octets 0, 1 would read as 256.
  ASSERT_TRUE(r.dc.encaps_end(in));
  EXPECT_EQ(r.dc.byteorder(), CORBA::BigEndian);
  CORBA::Short s;
  ASSERT_TRUE(r.dc.get_short(s));
  EXPECT_EQ(s, 1);
}

// An empty body still has its byte order octet and so a length of 1. A length of 0 has not even
// that octet, so the stream keeps the order it had.
TEST(CdrEncapsulation, EmptyAndZeroLengthBodiesAreAccepted) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  CORBA::DataEncoder::EncapsState state;
  ec.encaps_begin(state);
  ec.encaps_end(state);
  EXPECT_EQ(written(ec), (Octets{0, 0, 0, 1, 0}));

  // Starts at a value no case yields, so the 0 checked below must have been set by the call.
  ULong len = 99;
  CORBA::DataDecoder::EncapsState in;
  Reader empty(written(ec), CORBA::BigEndian);
  ASSERT_TRUE(empty.dc.encaps_begin(in, len));
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(empty.dc.byteorder(), CORBA::BigEndian);

  Reader zero({0, 0, 0, 0}, CORBA::LittleEndian);
  ASSERT_TRUE(zero.dc.encaps_begin(in, len));
  EXPECT_EQ(len, 0u);
  EXPECT_EQ(zero.dc.byteorder(), CORBA::LittleEndian);

  // The length 5 is more than the one octet left, so it is refused at the start and not at some
  // later read.
  Reader too_long({5, 0, 0, 0, 1}, CORBA::LittleEndian);
  EXPECT_FALSE(too_long.dc.encaps_begin(in, len));
}

// For elements whose number is known only after writing them: the count's place, aligned to offset
// 4, is set aside first, and the end call puts 2 there, ahead of the 7 and 8 already written.
TEST(CdrDelayedSequence, WritesTheCountBehindTheElements) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  ec.put_octet(1);
  CORBA::DataEncoder::DelayedSeqState state;
  ec.delayed_seq_begin(state);
  ec.put_octet(7);
  ec.put_octet(8);
  ec.delayed_seq_end(state, 2);
  EXPECT_EQ(written(ec), (Octets{1, 0, 0, 0, 0, 0, 0, 2, 7, 8}));
}

TEST(CdrDepthGuard, RefusesBeyondTheLimitAndCarriesIntoClones) {
  CDRDecoder dc;
  // Guards count for as long as they live, so they are kept on the heap to hold all levels open at
  // once. The vector is declared after dc, so it is destroyed first and no guard outlives its
  // decoder.
  std::vector<std::unique_ptr<CORBA::DataDecoder::DepthGuard>> levels;
  for (ULong i = 0; i < CORBA::DataDecoder::max_depth; ++i) {
    levels.push_back(std::make_unique<CORBA::DataDecoder::DepthGuard>(dc));
    ASSERT_TRUE(static_cast<bool>(*levels.back()));
  }
  // Cloned while dc is at the limit. The clone has to start from that depth, or nested data read
  // through clones could go deeper than the limit allows.
  std::unique_ptr<CORBA::DataDecoder> clone(dc.clone(new Buffer, TRUE, nullptr, FALSE, nullptr, FALSE));
  {
    // A refused guard is still an object with a destructor, so callers must test it before going
    // deeper.
    CORBA::DataDecoder::DepthGuard beyond(dc);
    EXPECT_FALSE(static_cast<bool>(beyond));
    CORBA::DataDecoder::DepthGuard in_clone(*clone);
    EXPECT_FALSE(static_cast<bool>(in_clone));
  }
  // Ending the guards gives their levels back. A depth of exactly 0 also shows that the refused
  // guard left the count balanced.
  levels.clear();
  EXPECT_EQ(dc.depth(), 0u);
}

}  // namespace
