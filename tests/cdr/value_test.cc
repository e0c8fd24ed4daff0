// The valuetype headers of the codec, with repository ids and raw contents: chunks, end tags, indirections and the
// values a reader skips.
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/codeset/unicode.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using CORBA::Boolean;
using CORBA::Buffer;
using CORBA::Long;
using CORBA::Octet;
using CORBA::ULong;
using Ids = std::vector<std::string>;
using Octets = std::vector<Octet>;
using ZORV::CDRDecoder;
using ZORV::CDREncoder;

Octets written(CORBA::DataEncoder& ec) {
  const Buffer& b = *ec.buffer();
  return Octets(b.data(), b.data() + b.length());
}

void append(Octets& to, const Octets& more) { to.insert(to.end(), more.begin(), more.end()); }

Octets be_long(ULong v) {
  return {static_cast<Octet>(v >> 24), static_cast<Octet>(v >> 16), static_cast<Octet>(v >> 8), static_cast<Octet>(v)};
}

// A nine-character repository id as a string, with the two padding octets that follow it at these positions.
Octets id_octets(char name) {
  Octets o = be_long(10);
  for (char c : std::string("IDL:") + name + ":1.0") o.push_back(static_cast<Octet>(c));
  append(o, {0, 0, 0});
  return o;
}

// The nested example: chunked A { long 5; B { long 6 }; long 7 }, then A again.
Octets nested_example() {
  Octets o = be_long(0x7FFFFF0A);
  append(o, id_octets('A'));
  append(o, be_long(4));
  append(o, be_long(5));
  append(o, be_long(0x7FFFFF0A));
  append(o, id_octets('B'));
  append(o, be_long(4));
  append(o, be_long(6));
  append(o, be_long(0xFFFFFFFE));
  append(o, be_long(4));
  append(o, be_long(7));
  append(o, be_long(0xFFFFFFFF));
  append(o, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xB4});
  return o;
}

struct Reader {
  explicit Reader(const Octets& octets)
      : copy(octets), dc(new Buffer(copy.data(), static_cast<ULong>(copy.size())), TRUE, CORBA::BigEndian) {}
  Octets copy;
  CDRDecoder dc;

  // Reads a value header that must not be a reference, and answers its position value.
  Long begin(const std::string& expected_id) {
    std::string url;
    Ids ids;
    Long pos = -1;
    Boolean ref = TRUE;
    EXPECT_TRUE(dc.value_begin(url, ids, pos, ref));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ids, Ids{expected_id});
    return pos;
  }
  Long reference() {
    std::string url;
    Ids ids;
    Long pos = -1;
    Boolean ref = FALSE;
    EXPECT_TRUE(dc.value_begin(url, ids, pos, ref));
    EXPECT_TRUE(ref);
    return pos;
  }
  Long get_long() {
    Long v = -1;
    EXPECT_TRUE(dc.get_long(v));
    return v;
  }
};

TEST(ValueWrite, NestedChunkedValuesAndARepeatHaveTheirStandardOctets) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  Long a, b;
  ec.value_begin("", {"IDL:A:1.0"}, TRUE, a);
  ec.put_long(5);
  ec.value_begin("", {"IDL:B:1.0"}, FALSE, b);
  ec.put_long(6);
  ec.value_end(b);
  ec.put_long(7);
  ec.value_end(a);
  EXPECT_EQ(written(ec).size(), 72u);
  ec.value_ref(a);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 29);
  EXPECT_EQ(written(ec), nested_example());
  EXPECT_FALSE(ec.failed());
}

TEST(ValueRead, TheNestedExampleReadsBackWhole) {
  Reader r(nested_example());
  EXPECT_EQ(r.begin("IDL:A:1.0"), 1);
  EXPECT_EQ(r.get_long(), 5);
  EXPECT_EQ(r.begin("IDL:B:1.0"), 29);
  EXPECT_EQ(r.get_long(), 6);
  EXPECT_TRUE(r.dc.value_end(29));
  EXPECT_EQ(r.get_long(), 7);
  EXPECT_TRUE(r.dc.value_end(1));
  EXPECT_EQ(r.reference(), 1);
  EXPECT_EQ(r.dc.buffer()->length(), 0u);
}

// What follows the nested value may be of any size and alignment: the reader must find the enclosing value's next
// chunk before it aligns.
TEST(ValueRead, AnyValueAfterANestedValueReadsFromTheNextChunk) {
  struct Case {
    const char* name;
    void (*write)(CORBA::DataEncoder&);
    bool (*read)(CORBA::DataDecoder&);
  };
  const Case cases[] = {
      {"octet", [](CORBA::DataEncoder& e) { e.put_octet(0x77); },
       [](CORBA::DataDecoder& d) {
         Octet o = 0;
         return d.get_octet(o) && o == 0x77;
       }},
      {"boolean", [](CORBA::DataEncoder& e) { e.put_boolean(1); },
       [](CORBA::DataDecoder& d) {
         Boolean b = 0;
         return d.get_boolean(b) && b == 1;
       }},
      {"double", [](CORBA::DataEncoder& e) { e.put_double(2.5); },
       [](CORBA::DataDecoder& d) {
         double v = 0;
         return d.get_double(v) && v == 2.5;
       }},
      {"string", [](CORBA::DataEncoder& e) { e.put_string("xy"); },
       [](CORBA::DataDecoder& d) {
         std::string s;
         return d.get_string_stl(s) && s == "xy";
       }},
  };
  for (const Case& c : cases) {
    for (bool octet_first : {false, true}) {
      CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
      Long a, b;
      ec.value_begin("", {"IDL:A:1.0"}, TRUE, a);
      if (octet_first) ec.put_octet(1);
      ec.value_begin("", {"IDL:B:1.0"}, TRUE, b);
      ec.put_long(6);
      ec.value_end(b);
      c.write(ec);
      ec.value_end(a);
      ec.put_double(9.0);

      Reader r(written(ec));
      r.begin("IDL:A:1.0");
      Octet o;
      if (octet_first) {
        EXPECT_TRUE(r.dc.get_octet(o));
      }
      r.begin("IDL:B:1.0");
      EXPECT_EQ(r.get_long(), 6);
      EXPECT_TRUE(r.dc.value_end(b));
      EXPECT_TRUE(c.read(r.dc)) << c.name << octet_first;
      EXPECT_TRUE(r.dc.value_end(a)) << c.name << octet_first;
      double after = 0;
      EXPECT_TRUE(r.dc.get_double(after) && after == 9.0) << c.name << octet_first;
    }
  }
}

TEST(ValueWrite, EmptyChunksAreDropped) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  Long a, b;
  ec.value_begin("", {}, TRUE, a);
  ec.value_begin("", {}, TRUE, b);
  ec.value_end(b);
  ec.value_end(a);
  // No repository id: flag 0x04 is not needed, the tag alone says chunked.
  EXPECT_EQ(written(ec),
            (Octets{0x7F, 0xFF, 0xFF, 0x08, 0x7F, 0xFF, 0xFF, 0x08, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}));
  Reader r(written(ec));
  std::string url;
  Ids ids;
  Long pos;
  Boolean ref;
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  EXPECT_TRUE(ids.empty());
  // The inner end tag closes one level; the outer value then finds its own.
  EXPECT_TRUE(r.dc.value_end(5));
  EXPECT_TRUE(r.dc.value_end(1));
  EXPECT_EQ(r.dc.buffer()->length(), 0u);
}

TEST(ValueWrite, UrlsListsAndNullsAndUnchunkedValues) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  Long a;
  ec.value_begin("u", {"IDL:A:1.0", "IDL:B:1.0"}, FALSE, a);
  ec.value_ref(0);
  ec.value_end(a);
  Octets expected = be_long(0x7FFFFF07);
  append(expected, {0, 0, 0, 2, 'u', 0, 0, 0});
  append(expected, be_long(2));
  Octets id_a = id_octets('A');
  id_a.resize(14);
  append(expected, id_a);
  append(expected, {0, 0});
  Octets id_b = id_octets('B');
  id_b.resize(14);
  append(expected, id_b);
  append(expected, {0, 0});
  append(expected, be_long(0));
  EXPECT_EQ(written(ec), expected);

  Reader r(written(ec));
  std::string url;
  Ids ids;
  Long pos;
  Boolean ref;
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  EXPECT_EQ(url, "u");
  EXPECT_EQ(ids, (Ids{"IDL:A:1.0", "IDL:B:1.0"}));
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  EXPECT_TRUE(ref);
  EXPECT_EQ(pos, 0);
  EXPECT_TRUE(r.dc.value_end(a));
}

TEST(ValueRead, AReaderThatStopsEarlySkipsToTheRightEndTagAndCanComeBack) {
  CDREncoder ec(new Buffer, TRUE, CORBA::BigEndian);
  Long a, b;
  ec.value_begin("", {"IDL:A:1.0"}, TRUE, a);
  ec.put_long(5);
  ec.value_begin("", {"IDL:B:1.0"}, TRUE, b);
  ec.put_long(6);
  ec.put_octet(9);
  ec.value_end(b);
  ec.put_long(7);
  ec.value_end(a);
  ec.value_ref(b);
  ec.put_octet(0x55);

  Reader r(written(ec));
  EXPECT_EQ(r.begin("IDL:A:1.0"), a);
  EXPECT_EQ(r.get_long(), 5);
  // A reader that knows only A's first member skips B, the rest of A and A's end tag.
  EXPECT_TRUE(r.dc.value_end(a));
  // The indirection leads back to B, which was never read: it is read now, and reading then goes on after it.
  EXPECT_EQ(r.begin("IDL:B:1.0"), b);
  EXPECT_EQ(r.get_long(), 6);
  EXPECT_TRUE(r.dc.value_end(b));
  Octet o = 0;
  EXPECT_TRUE(r.dc.get_octet(o));
  EXPECT_EQ(o, 0x55);
}

TEST(ValueRead, RepositoryIdsMayBeIndirections) {
  // An unchunked value with a list of two ids, the second an indirection to the first; then a second value whose
  // single id and whole list are indirections.
  Octets o = be_long(0x7FFFFF06);
  append(o, be_long(2));
  Octets id_a = id_octets('A');
  id_a.resize(14);
  append(o, id_a);  // at 8
  append(o, {0, 0});
  append(o, be_long(0xFFFFFFFF));
  append(o, be_long(static_cast<ULong>(8 - 28)));  // offset field at 28
  append(o, be_long(0x7FFFFF06));                  // at 32
  append(o, be_long(0xFFFFFFFF));
  append(o, be_long(static_cast<ULong>(4 - 40)));  // offset field at 40, the list at 4
  Reader r(o);
  std::string url;
  Ids ids;
  Long pos;
  Boolean ref;
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  EXPECT_EQ(ids, (Ids{"IDL:A:1.0", "IDL:A:1.0"}));
  ASSERT_TRUE(r.dc.value_end(pos));
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  EXPECT_EQ(ids, (Ids{"IDL:A:1.0", "IDL:A:1.0"}));
  EXPECT_EQ(r.dc.buffer()->length(), 0u);
}

TEST(ValueRead, ArraysAndBlocksSpanChunks) {
  Octets o = be_long(0x7FFFFF08);
  append(o, be_long(6));
  append(o, {0, 1, 0, 2, 'a', 'b'});
  append(o, {0, 0});
  append(o, be_long(3));
  append(o, {'c', 0, 3});
  append(o, {0});
  append(o, be_long(2));
  append(o, {0, 4});
  append(o, {0, 0});
  append(o, be_long(0xFFFFFFFF));
  Reader r(o);
  std::string url;
  Ids ids;
  Long pos;
  Boolean ref;
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  CORBA::UShort shorts[2];
  ASSERT_TRUE(r.dc.get_ushorts(shorts, 2));
  char chars[3];
  ASSERT_TRUE(r.dc.get_chars_raw(chars, 3));
  EXPECT_EQ(std::string(chars, 3), "abc");
  // An element is never split: the short that would start in the last octet of a chunk is refused...
  CORBA::UShort split;
  EXPECT_FALSE(r.dc.get_ushort(split));
  // ...and the octet that is there reads, after which the shorts go on in the next chunk.
  Octet zero;
  ASSERT_TRUE(r.dc.get_octet(zero));
  Octet three;
  ASSERT_TRUE(r.dc.get_octet(three));
  EXPECT_EQ(three, 3);
  CORBA::UShort four;
  ASSERT_TRUE(r.dc.get_ushort(four));
  EXPECT_EQ(four, 4);
  EXPECT_TRUE(r.dc.value_end(pos));
  EXPECT_EQ(r.dc.buffer()->length(), 0u);
}

TEST(ValueRead, RefusesHostileHeaders) {
  struct Case {
    const char* name;
    Octets octets;
  };
  auto chunked_with = [](std::initializer_list<ULong> longs) {
    Octets o = be_long(0x7FFFFF08);
    for (ULong l : longs) append(o, be_long(l));
    return o;
  };
  const Case cases[] = {
      {"a tag below the value tags", be_long(0x7FFFFEFF)},
      {"a tag above them", be_long(0x80000000)},
      {"an indirection to itself", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC}},
      {"an indirection forward", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 8, 0, 0, 0, 0}},
      {"an indirection before the buffer", {0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0}},
      {"an indirection cut short", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"a repository id beyond the data", {0x7F, 0xFF, 0xFF, 0x02, 0, 0, 0, 9, 'a', 0}},
      {"an id list of a huge count", {0x7F, 0xFF, 0xFF, 0x06, 0x40, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"an id indirection that wraps", {0x7F, 0xFF, 0xFF, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}},
      {"a chunk beyond the data", chunked_with({8, 1})},
      {"an end tag of 0x80000000", chunked_with({4, 1, 0x80000000})},
      {"an end tag deeper than any open value", chunked_with({4, 1, 0xFFFFFFFE})},
      {"no end tag", chunked_with({4, 1})},
  };
  for (const Case& c : cases) {
    Reader r(c.octets);
    std::string url;
    Ids ids;
    Long pos = 0;
    Boolean ref = FALSE;
    Boolean ok = r.dc.value_begin(url, ids, pos, ref);
    if (ok && !ref) {
      Long l;
      (void)r.dc.get_long(l);
      ok = r.dc.value_end(pos);
    }
    EXPECT_FALSE(ok) << c.name;
  }
}

// A coder reads its text straight from the buffer, so that a string running on beyond the end of its chunk is seen
// only once the coder has delivered it: the refused read must still leave no string behind.
TEST(ValueRead, AStringBeyondItsChunkIsRefusedAndKeptNowhere) {
  // A chunked A of one chunk, 8 octets long, holding the count of a text of 8 octets and its first 4 of them.
  auto value_with = [](const Octets& count, const Octets& text) {
    Octets o = be_long(0x7FFFFF0A);
    append(o, id_octets('A'));
    append(o, be_long(8));
    append(o, count);
    append(o, text);
    append(o, be_long(0xFFFFFFFF));
    return o;
  };
  const Octets narrow = value_with(be_long(8), {'a', 'b', 'c', 'd', 'e', 'f', 'g', 0});
  const Octets wide = value_with(be_long(8), {0, 'a', 0, 'b', 0, 'c', 0, 'd'});
  using Coder = std::function<CORBA::CodeSetCoder*()>;
  const Coder giop10 = [] { return new ZORV::GIOP_1_0_CodeSetCoder; };
  const Coder giop12 = [] {
    return new ZORV::GIOP_1_2_CodeSetCoder(ZORV::codeset_id::iso8859_1, ZORV::codeset_id::utf16);
  };
  // Whether the read is refused and leaves its holder without a string; a bound of 0 reads an unbounded string.
  const auto refused_leaving_nothing = [](CDRDecoder& dc, bool wide, ULong bound) {
    if (wide) {
      CORBA::WString_var s;
      const Boolean read = bound != 0 ? dc.get_bounded_wstring(s.out(), bound) : dc.get_wstring(s.out());
      return !read && s.in() == nullptr;
    }
    CORBA::String_var s;
    const Boolean read = bound != 0 ? dc.get_bounded_string(s.out(), bound) : dc.get_string(s.out());
    return !read && s.in() == nullptr;
  };
  struct Case {
    const char* what;
    const Octets& octets;
    Coder coder;
    bool wide;
    ULong bound;
  };
  const Case cases[] = {
      {"a string", narrow, giop10, false, 0},
      {"a bounded string", narrow, giop10, false, 10},
      {"a wide string", wide, giop12, true, 0},
      {"a bounded wide string", wide, giop12, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Octets copy = c.octets;
    CDRDecoder dc(new Buffer(copy.data(), static_cast<ULong>(copy.size())), TRUE, CORBA::BigEndian, c.coder(), TRUE);
    std::string url;
    Ids ids;
    Long pos = 0;
    Boolean ref = TRUE;
    ASSERT_TRUE(dc.value_begin(url, ids, pos, ref));
    EXPECT_TRUE(refused_leaving_nothing(dc, c.wide, c.bound));
  }
}

TEST(ValueRead, SkippingDeeplyNestedValuesStopsAtTheDepthLimit) {
  // 100,000 chunked values, each the first member of the one before; a reader of the outermost one skips them all.
  Octets o;
  for (int i = 0; i < 100000; ++i) append(o, be_long(0x7FFFFF08));
  const auto start = std::chrono::steady_clock::now();
  Reader r(o);
  std::string url;
  Ids ids;
  Long pos;
  Boolean ref;
  ASSERT_TRUE(r.dc.value_begin(url, ids, pos, ref));
  EXPECT_FALSE(r.dc.value_end(pos));
  EXPECT_EQ(r.dc.depth(), 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  // 1,000 levels, properly ended, are skipped whole.
  Octets fine;
  for (int i = 0; i < 1000; ++i) append(fine, be_long(0x7FFFFF08));
  append(fine, be_long(0xFFFFFFFF));
  Reader ok(fine);
  ASSERT_TRUE(ok.dc.value_begin(url, ids, pos, ref));
  EXPECT_TRUE(ok.dc.value_end(pos));
  EXPECT_EQ(ok.dc.buffer()->length(), 0u);
}

}  // namespace
