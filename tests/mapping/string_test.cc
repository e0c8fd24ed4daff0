/*
 * Checks the string functions and the holders built on them. A holder adopts a writable pointer
 * and copies a constant one, and hands its string on through _retn, inout, out or a bound
 * String_out. The narrow holder's default is one shared empty string that must never be freed, so
 * it is swapped for a separate one before it leaves the holder; wide holders own even their empty
 * default. Pointers are compared wherever ownership is the question, contents elsewhere.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/string.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

TEST(StringMemory, DuplicatesUpToALengthAndAlwaysTerminates) {
  struct Case {
    const char* s;
    CORBA::ULong len;
    const char* expected;
  };
  const Case cases[] = {{"abc", 5, "abc"}, {"abcdef", 3, "abc"}, {"", 0, ""}, {"abc", 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.s) + "/" + std::to_string(c.len));
    char* copy = CORBA::string_ndup(c.s, c.len);
    EXPECT_STREQ(copy, c.expected);
    // The place at the full length is terminated even when the string is shorter: "abc" with 5 has
    // its own end at 3 and a zero at 5 as well.
    EXPECT_EQ(copy[c.len], '\0');
    CORBA::string_free(copy);
  }
  EXPECT_EQ(CORBA::string_ndup(nullptr, 3), nullptr);
  EXPECT_EQ(CORBA::string_dup(nullptr), nullptr);
  EXPECT_EQ(CORBA::wstring_dup(nullptr), nullptr);
  // The length counts wide characters, not octets, so 2 keeps the emoji and the x.
  CORBA::WChar* wide = CORBA::wstring_ndup(L"\U0001F600xy", 2);
  EXPECT_EQ(std::wstring(wide), L"\U0001F600x");
  CORBA::wstring_free(wide);
  CORBA::string_free(nullptr);
  CORBA::wstring_free(nullptr);
}

TEST(StringVar, DefaultSharesOneEmptyStringThatNobodyFrees) {
  CORBA::String_var a;
  CORBA::String_var b(a);
  CORBA::String_var c;
  c = b;
  EXPECT_STREQ(a.in(), "");
  EXPECT_EQ(a.in(), b.in());
  EXPECT_EQ(b.in(), c.in());
  CORBA::string_free(const_cast<char*>(a.in()));  // ignored

  // What leaves the holder can always be freed, and nothing is freed twice.
  char* given = a._retn();
  EXPECT_STREQ(given, "");
  EXPECT_NE(given, b.in());
  CORBA::string_free(given);
  EXPECT_EQ(a.in(), nullptr);

  // The callee may free what it finds in the slot, so inout first replaces the shared empty string
  // by one of the holder's own.
  char*& slot = b.inout();
  EXPECT_NE(slot, c.in());
  CORBA::string_free(slot);
  slot = CORBA::string_dup("callee's");
  EXPECT_STREQ(b.in(), "callee's");

  EXPECT_EQ(c.out(), nullptr);
}

TEST(StringVar, AdoptsWritableStringsAndCopiesConstantOnes) {
  char* own = CORBA::string_dup("own");
  CORBA::String_var adopted(own);
  EXPECT_EQ(adopted.in(), own);
  const char* constant = "constant";
  CORBA::String_var copied(constant);
  EXPECT_NE(copied.in(), constant);
  EXPECT_STREQ(copied, "constant");

  CORBA::String_var copy(adopted);
  EXPECT_NE(copy.in(), own);
  copy = copied;
  EXPECT_STREQ(copy, "constant");
  CORBA::String_var& self = copy;
  copy = self;
  EXPECT_STREQ(copy, "constant");
  copy = CORBA::string_dup("next");
  copy = "last";
  // Writing is allowed because the holder copied the literal; "last" becomes "fast" in the copy
  // alone.
  copy[0] = 'f';
  EXPECT_STREQ(copy, "fast");
  // The cast picks the assignment from a writable pointer, which takes the null over as it is, and
  // copying the holder keeps it null.
  copy = static_cast<char*>(nullptr);
  CORBA::String_var null_copy(copy);
  EXPECT_EQ(null_copy.in(), nullptr);
}

TEST(StringVar, ComparesContentsAndTellsNullFromEmpty) {
  struct Case {
    CORBA::String_var a;
    CORBA::String_var b;
    bool equal;
  };
  const char* const null = nullptr;
  // The third case sets the shared empty string against an allocated one: different addresses,
  // equal contents. Null equals only null, never the empty string.
  Case cases[] = {
      {null, null, true},   {null, "", false},     {CORBA::String_var(), CORBA::string_dup(""), true},
      {"abc", "abc", true}, {"abc", "abd", false}, {"ab", "abc", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a.in() ? c.a.in() : "(null)") + " == " + (c.b.in() ? c.b.in() : "(null)"));
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
  EXPECT_TRUE(CORBA::WString_var(L"\U0001F600") == CORBA::WString_var(L"\U0001F600"));
  EXPECT_FALSE(CORBA::WString_var(L"a") == CORBA::WString_var(static_cast<const CORBA::WChar*>(nullptr)));
}

// Here _retn can give out the very pointer held, since no other holder shares it.
TEST(WStringVar, OwnsEvenItsEmptyDefault) {
  CORBA::WString_var a;
  CORBA::WString_var b;
  EXPECT_NE(a.in(), b.in());
  EXPECT_EQ(std::wcslen(a.in()), 0u);

  const CORBA::WChar* held = a.in();
  CORBA::WChar* given = a._retn();
  EXPECT_EQ(given, held);
  EXPECT_EQ(a.in(), nullptr);
  CORBA::wstring_free(given);

  b = L"wide";
  CORBA::WString_var copy(b);
  EXPECT_NE(copy.in(), b.in());
  CORBA::WString_var& self = copy;
  copy = self;
  copy[0] = L'W';
  EXPECT_EQ(std::wstring(copy.in()), L"Wide");
  // inout gives access to the slot itself, so the caller frees the old string and stores a new
  // one, which the holder then owns.
  CORBA::wstring_free(copy.inout());
  copy.inout() = CORBA::wstring_dup(L"x");
  EXPECT_EQ(std::wstring(copy.in()), L"x");
}

TEST(StringOut, EmptiesItsSlotWhenBoundAndHandsTheResultToIt) {
  CORBA::String_var var("held");
  {
    CORBA::String_out out(var);
    EXPECT_EQ(var.in(), nullptr) << "the holder's string is freed before the callee runs";
    out = "result";
  }
  EXPECT_STREQ(var, "result");

  char* plain = var._retn();
  // Binding a plain pointer sets it to null without freeing, so the string needs this second name
  // to be freed at the end.
  char* const kept = plain;
  CORBA::String_out bound(plain);
  EXPECT_EQ(plain, nullptr);
  CORBA::String_out copy(bound);
  copy = CORBA::string_dup("through the copy");
  EXPECT_STREQ(plain, "through the copy");
  CORBA::string_free(kept);
  // The bound object, its copy and the plain pointer all reach one slot, so its string is freed
  // once only.
  CORBA::string_free(bound.ptr());

  CORBA::WString_var wide(L"held");
  CORBA::WString_out wide_out(wide);
  EXPECT_EQ(wide.in(), nullptr);
  wide_out = L"result";
  EXPECT_EQ(std::wstring(wide.in()), L"result");
}

}  // namespace
