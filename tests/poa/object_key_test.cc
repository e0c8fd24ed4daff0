// Object keys: composing, decomposing, wrapped keys from peers, the descent over persistent POA ids, and the
// counters of POA and object ids.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "poa/object_key.h"

namespace {

using ZORVPOA::compose_key;
using ZORVPOA::decompose_key;

using namespace std::string_literals;

// Each case is run both ways, so the table pins the key text as well as the round trip. In the
// object id "/" and "\" each gain a backslash, while the POA id goes in as it stands, its own
// escapes included.
TEST(ObjectKey, ComposesAndDecomposesEveryKindOfId) {
  struct Case {
    std::string poa_id;
    std::string oid;
    std::string key;
  };
  const Case cases[] = {
      {"/12/34/0", "a/b\\c", "/12/34/0/a\\/b\\\\c"},
      {"/12/34/0", "_3", "/12/34/0/_3"},
      {"/12/34/0", "ends\\", "/12/34/0/ends\\\\"},
      {"/12/34/0", "", "/12/34/0/"},
      {"/12/34/0", "with\0zero"s, "/12/34/0/with\0zero"s},
      // A persistent POA named after its implementation has bare keys; one whose id holds "/" never does.
      {"NameService", "NameService", "NameService"},
      {"Default/a\\/b", "Default/a\\/b", "Default/a\\/b/Default\\/a\\\\\\/b"},
      {"/12/34/0", "/12/34/0", "/12/34/0/\\/12\\/34\\/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(compose_key(c.poa_id, c.oid), c.key);
    // The last "/" without a backslash before it is the split: "/12/34/0/a\/b\\c" gives "/12/34/0"
    // and, once unescaped, "a/b\c".
    const auto parts = decompose_key(c.key);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->poa_id, c.poa_id);
    EXPECT_EQ(parts->object_id.octets(), c.oid);
  }
}

TEST(ObjectKey, DecomposesOrRefusesWhatPeersSend) {
  struct Case {
    std::string key;
    std::optional<std::string> poa_id;  // nothing: the key does not decompose
    std::string oid;
  };
  // A key with no unescaped "/" is bare and stands for both ids, with its escapes kept. A zero
  // octet in the POA id or a backslash with nothing after it makes the key refused. The last two
  // envelopes announce more octets than follow, such as 9 where "P/i" has 3.
  const Case cases[] = {
      {"", "", ""},
      {"/only", "", "only"},
      {"bare", "bare", "bare"},
      {"P/x/y", "P/x", "y"},
      {"P\\/x", "P\\/x", "P\\/x"},
      {"P\\0/x"s, "P\\0"s, "x"},
      {"P\0/x"s, std::nullopt, ""},
      {"P/lone\\", std::nullopt, ""},
      // Too short to be wrapped, though it starts like an envelope.
      {"\1ZIO", "\1ZIO", "\1ZIO"},
      // Envelopes that end early.
      {"\1ZIOR\1\0\0"s, std::nullopt, ""},
      {"\1ZIOR\1\0\0\xff\xff\xff\xff"s, std::nullopt, ""},
      {"\1ZIOR\1\0\0"
       "\0\0\0\0"
       "\x09\0\0\0P/i"s,
       std::nullopt, ""},
  };
  // The request path reads every key into the same parts: nothing of the key before may show through.
  ZORVPOA::KeyParts reused;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    const auto parts = decompose_key(c.key);
    ASSERT_EQ(parts.has_value(), c.poa_id.has_value());
    // This overload fills the caller's parts and runs for refused keys too, so whatever a refusal
    // leaves behind must not reach the next case.
    ASSERT_EQ(decompose_key(c.key, reused), c.poa_id.has_value());
    if (!parts) continue;
    EXPECT_EQ(parts->poa_id, *c.poa_id);
    EXPECT_EQ(parts->object_id.octets(), c.oid);
    EXPECT_EQ(reused.poa_id, *c.poa_id);
    EXPECT_EQ(reused.object_id.octets(), c.oid);
  }
}

TEST(ObjectKey, WrappedKeysCarryThePlainKey) {
  const std::string wrapped = ZORVPOA::wrap_key("P/i", "");
  EXPECT_EQ(wrapped,
            "\1ZIOR\1\0\0"
            "\0\0\0\0"
            "\3\0\0\0P/i"s);
  // 8 octets of header, 4 for the empty terminal's length, 4 for the key's length and 3 for "P/i".
  EXPECT_EQ(wrapped.size(), 19u);
  const std::string with_terminal = ZORVPOA::wrap_key("/1/2/0/a\\/b", "term1");
  const auto parts = decompose_key(with_terminal);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->poa_id, "/1/2/0");
  EXPECT_EQ(parts->object_id.octets(), "a/b");
  // A big-endian envelope reads as well.
  const std::string big_endian = "\0ZIOR\1\0\0\0\0\0\0\0\0\0\3P/i"s;
  // The first octet, 0 here and 1 above, tells the byte order; read the other way round, the
  // length 3 would run far past the end.
  const auto big = decompose_key(big_endian);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->poa_id, "P");
}

TEST(ObjectKey, DescendsPersistentPOAIds) {
  struct Case {
    std::string poa_id;
    std::string full_name;
    std::string impl;
    bool below;
    std::string next;
  };
  // An id is below when it continues past the implementation name and full name at a "/", so
  // "Defaults/X" is not below "Default", nor "Default/X" below itself. An id equal to the
  // implementation name is the exception and yields that name. The full name stays escaped, but
  // the next name comes back unescaped.
  const Case cases[] = {
      {"NameService", "", "NameService", true, "NameService"},
      {"Default/X/Y", "", "Default", true, "X"},
      {"Default/X/Y", "X", "Default", true, "Y"},
      {"Default/a\\/b/c", "", "Default", true, "a/b"},
      {"Default/a\\/b/c", "a\\/b", "Default", true, "c"},
      {"Default/X", "X", "Default", false, ""},
      {"Defaults/X", "", "Default", false, ""},
      {"Default/X", "", "", false, ""},
      {"/1/2/0", "", "Default", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.poa_id + " under " + c.full_name);
    EXPECT_EQ(ZORVPOA::in_descendant_poa(c.poa_id, c.full_name, c.impl), c.below);
    if (c.below) {
      EXPECT_EQ(ZORVPOA::next_descendant_poa(c.poa_id, c.full_name, c.impl), c.next);
    }
  }
}

TEST(ObjectKey, IdsCountLeastSignificantDigitFirst) {
  ZORVPOA::UniqueIdGenerator ids("_");
  EXPECT_EQ(ids.state(), ":_");
  std::string last;
  for (int i = 0; i < 10; ++i) last = ids.new_id();
  EXPECT_EQ(last, "_9");
  // The carry runs to the right: "9" turns to "0" and a new "1" is appended.
  EXPECT_EQ(ids.new_id(), "_01");
  EXPECT_EQ(ids.state(), "01:_");

  // The state holds the last id given, digits before the colon and prefix after it, so "21"
  // continues with "31".
  ASSERT_TRUE(ids.state("21:_"));
  EXPECT_EQ(ids.new_id(), "_31");
  ASSERT_TRUE(ids.state("99:_"));
  EXPECT_EQ(ids.new_id(), "_001");
  // A state without a colon is refused and leaves the counter at "001", hence "_101" next.
  EXPECT_FALSE(ids.state("12"));
  EXPECT_EQ(ids.new_id(), "_101");

  ZORVPOA::UniqueIdGenerator plain;
  EXPECT_EQ(plain.state(), "");
  EXPECT_EQ(plain.new_id(), "0");
  EXPECT_EQ(plain.state(), "0:");
}

// Length decides before content: "_1" precedes "_01", and the single octet 0xff precedes "_0".
TEST(ObjectKey, IdsOrderShorterFirst) {
  const ZORVPOA::ObjectId a("_1"), b("_0"), c("_01"), d("\xff");
  EXPECT_TRUE(b < a);
  EXPECT_TRUE(a < c);
  EXPECT_TRUE(d < b);
  EXPECT_FALSE(a < a);
}

}  // namespace
