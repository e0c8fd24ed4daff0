// The root context's conversions between names and text, which are also the keys of the naming database.
#include <gtest/gtest.h>

#include "naming_fixture.h"

namespace {

using Parts = std::vector<std::pair<std::string, std::string>>;

// Starts a fresh root context for every test and turns the CORBA results into pairs and strings,
// so that expectations compare them by value.
class NameStrings : public NamingTest {
 protected:
  void SetUp() override { start(); }
  Parts to_name(const char* text) {
    CosNaming::Name_var n = root->to_name(text);
    return parts(n.in());
  }
  std::string to_string(const CosNaming::Name& n) {
    CORBA::String_var text = root->to_string(n);
    return text.in();
  }
};

// A slash closes a component instead of opening one: "x/" is x alone and "//" is two empty
// components, not three. A backslash takes the next character literally, whatever it is, so an
// escaped q is just q.
TEST_F(NameStrings, TextBecomesTheNameItStandsFor) {
  const struct {
    const char* text;
    Parts name;
  } cases[] = {
      {"a.b/c", {{"a", "b"}, {"c", ""}}},
      {"a./b", {{"a", ""}, {"b", ""}}},
      {"a\\.b", {{"a.b", ""}}},
      {"/x", {{"", ""}, {"x", ""}}},
      {"x/", {{"x", ""}}},
      {"//", {{"", ""}, {"", ""}}},
      {".", {{"", ""}}},
      {".k", {{"", "k"}}},
      {"a\\\\b.c\\/d", {{"a\\b", "c/d"}}},
      {"\\q\\ \\x", {{"q x", ""}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(to_name(c.text), c.name) << c.text;
}

// The limit of one dot holds per component: "x/a.b." fails on the second dot of its second
// component, while "a.b/c.d" would have one in each.
TEST_F(NameStrings, ASecondDotOrATrailingEscapeIsAnInvalidName) {
  for (const char* text : {"a.b.c", "a\\", "x/a.b.", "a.b\\"}) {
    EXPECT_EQ(outcome([&] { CosNaming::Name_var n = root->to_name(text); }), "InvalidName") << text;
    EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve_str(text); }), "InvalidName") << text;
  }
  // Empty text does parse, to the name of no components; it is the resolving of that name that is
  // refused.
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve_str(""); }), "InvalidName");
}

// A single empty component needs the lone dot, because empty text already stands for the name
// without components.
TEST_F(NameStrings, NamesAreWrittenWithTheirSpecialCharactersEscapedAndReadBackUnchanged) {
  const struct {
    CosNaming::Name name;
    const char* text;
  } cases[] = {
      {name_of({{"a", "b"}, {"c", ""}}), "a.b/c"},
      {name_of({{"", ""}}), "."},
      {name_of({{"", "x"}}), ".x"},
      {name_of({{"a.b/c\\d", ""}}), "a\\.b\\/c\\\\d"},
      {name_of({{"", ""}, {"id", "k.k"}, {"", ""}}), "./id.k\\.k/."},
      {name_of({{"line\nfeed", " sp "}}), "line\nfeed. sp "},
      {CosNaming::Name(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_string(c.name), c.text);
    EXPECT_EQ(to_name(c.text), parts(c.name)) << c.text;
  }
  EXPECT_EQ(to_string(name_of({{"a", ""}})), "a") << "what a. stands for is written a";
}

// The name is encoded as plain text and not parsed: a percent sign and a trailing backslash pass
// here, though to_name refuses such an ending. Dots and slashes stay readable.
TEST_F(NameStrings, UrlsCarryTheAddressAsGivenAndTheNameEncoded) {
  const struct {
    const char* addr;
    const char* name;
    const char* url;
  } cases[] = {
      {":h", "x_y z", "corbaname::h#x%5fy%20z"},
      {"A", "a b", "corbaname:A#a%20b"},
      {":127.0.0.1:2809", "a.b/c", "corbaname::127.0.0.1:2809#a.b/c"},
      {"not an address", "%\\", "corbaname:not an address#%25%5c"},
      {"", "", "corbaname:#"},
  };
  for (const auto& c : cases) {
    CORBA::String_var url = root->to_url(c.addr, c.name);
    EXPECT_STREQ(url.in(), c.url);
  }
}

TEST_F(NameStrings, ResolveStrFindsWhatTheParsedNameIsBoundTo) {
  CosNaming::NamingContext_var dir = root->bind_new_context(word("dir"));
  CORBA::Object_var thing = object("thing");
  dir->bind(name_of({{"a.b", "k"}}), thing.in());
  CORBA::Object_var found = root->resolve_str("dir/a\\.b.k");
  EXPECT_EQ(key_of(found.in()), "thing");
  // Unescaped, the last component is id "a" with kind "b", which is a different key from id "a.b"
  // with kind "k".
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve_str("dir/a.b"); }), "NotFound(0, a.b)");
}

}  // namespace
