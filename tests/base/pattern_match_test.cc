#include <gtest/gtest.h>
#include <zorv/base/pattern_match.h>

#include <chrono>
#include <string>

namespace {

TEST(PatternMatch, MatchesTheWholeText) {
  struct Case {
    const char* s;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"ISO 8859-1:1987; Latin Alphabet No. 1", "*8859-1*", true},
      {"abc", "abc", true},
      {"abc", "ab", false},
      {"ab", "abc", false},
      {"", "", true},
      {"a", "", false},
      {"abc", "a?c", true},
      {"ab", "a?c", false},
      {"", "?", false},
      {"", "*", true},
      {"abc", "*", true},
      {"abcbc", "*bc", true},
      {"abcbcx", "*bc", false},
      {"aXbYc", "a*b*c", true},
      {"aXbYcZ", "a*b*c", false},
      {"aa", "a**a", true},
      {"ab", "*?*?*?", false},
      {"abc", "*?*?*?", true},
      {"\xE1", "a", true},  // the text counts by its low seven bits
      {"a", "\xE1", false},
      {"b", "[a-c]", true},
      {"d", "[a-c]", false},
      {"c", "[abc]", true},
      {"-", "[-a]", false},  // a leading "-" is no character of the set
      {"a", "[-a]", true},
      {"m", "[z-a]", false},  // a reversed range holds its two ends only
      {"z", "[z-a]", true},
      {"a", "[z-a]", true},
      {"a", "[]a]", false},  // an empty set matches nothing
      {"a", "[abc", true},   // an open set runs to the end of the pattern
      {"ab", "[abc", false},
      {"UTF-16", "UTF-[0-9]*", true},
      {"xUTF-8", "*[0-9]", true},
  };
  for (const Case& c : cases) EXPECT_EQ(zorv_fnmatch(c.s, c.pattern), c.matches) << c.s << " ~ " << c.pattern;
}

TEST(PatternMatch, EndsAtOnceOnPatternsWithManyStars) {
  // Each of these would take longer than the universe has left if every "*" tried every position afresh.
  const std::string text(5000, 'a');
  std::string no_match;
  std::string match;
  for (int i = 0; i < 100; ++i) {
    no_match += "*a";
    match += "*a";
  }
  no_match += "*b";
  match += "*";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(zorv_fnmatch(text.c_str(), no_match.c_str()));
  EXPECT_TRUE(zorv_fnmatch(text.c_str(), match.c_str()));
  EXPECT_FALSE(zorv_fnmatch((text + "b").c_str(), "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*c"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
