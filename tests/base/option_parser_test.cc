/*
 * Checks ZORVGetOpt by giving one small option table words from three sources: a vector, an argv
 * and a configuration file. The tests build a parser, call parse and compare its answer and mostly
 * opts() with the expected pairs, which pile up over several calls on one parser. Where a message
 * is checked, an ErrorStream exists before the parse, and its text is read afterwards. CommandLine
 * supplies an argv that the parser can rewrite, while the ConfigurationFile fixture supplies files
 * in a scratch directory and a changed HOME.
 */
#include <gtest/gtest.h>
#include <zorv/base/option_parser.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/error_stream.h"
#include "support/scratch_dir.h"

namespace {

using Words = std::vector<std::string>;
using Options = ZORVGetOpt::Options;

// A non-empty second string marks an option that takes an argument, an empty one an option that
// refuses it. The names cover a two-character form, whose argument may follow directly as in
// "-x5", and long forms with one or two dashes, whose argument follows a "=".
const ZORVGetOpt::OptionTable table = {
    {"-x", "arg-expected"}, {"-v", ""}, {"--lb", "arg-expected"}, {"--verbose", ""}, {"-ORBIIOPAddr", "arg-expected"},
};

TEST(OptionParser, ParsesWords) {
  struct Case {
    Words words;
    bool ignore;
    bool ok;
    Options options;
    std::string errors;
  };
  // With ignore false, parsing stops with success at the first word that is no option, so "file"
  // hides "-x 1"; with ignore true it passes over such words and over unknown options. A failure
  // keeps the options found before it: "-v", "-x" leaves -v in opts() although -x lacks its
  // argument.
  const Case cases[] = {
      {{"-x", "5"}, false, true, {{"-x", "5"}}, ""},
      {{"-x5"}, false, true, {{"-x", "5"}}, ""},
      {{"-x=5"}, false, true, {{"-x", "=5"}}, ""},  // the two-character name comes first
      {{"-x", "-v"}, false, true, {{"-x", "-v"}}, ""},
      {{"-v"}, false, true, {{"-v", ""}}, ""},
      {{"-ORBIIOPAddr=inet:h:1"}, false, true, {{"-ORBIIOPAddr", "inet:h:1"}}, ""},
      {{"--lb=a=b"}, false, true, {{"--lb", "a=b"}}, ""},
      {{"-v", "file", "-x", "1"}, false, true, {{"-v", ""}}, ""},
      {{"-v", "file", "-x", "1"}, true, true, {{"-v", ""}, {"-x", "1"}}, ""},
      {{"-v", "--", "-x", "1"}, false, true, {{"-v", ""}}, ""},
      {{"-q", "-v"}, true, true, {{"-v", ""}}, ""},
      {{"-vq"}, false, false, {}, "unexpected argument for option -v\n"},
      {{"-v=1"}, true, false, {}, "unexpected argument for option -v\n"},
      {{"--verbose=1"}, false, false, {}, "unexpected argument for option --verbose\n"},
      {{"-v", "-x"}, false, false, {{"-v", ""}}, "missing argument for option -x\n"},
      {{"-q"}, false, false, {}, "unknown option: -q\n"},
      {{"-=5"}, false, false, {}, "unknown option: -=5\n"},
  };
  for (const Case& c : cases) {
    ZORVGetOpt parser(table);
    ErrorStream errors;
    // The first word labels a failing case, so a case must hold at least one word.
    EXPECT_EQ(parser.parse(c.words, c.ignore), c.ok) << c.words[0];
    EXPECT_EQ(parser.opts(), c.options) << c.words[0];
    EXPECT_EQ(errors.text(), c.errors) << c.words[0];
  }
}

// An argv of its own, to which the parser may do what it likes.
class CommandLine {
 public:
  // The pointers lead into the strings of words_, so words_ must not change after this loop, and a
  // copied CommandLine would still point into the strings of the first.
  explicit CommandLine(const Words& words) : words_(words) {
    for (std::string& word : words_) pointers_.push_back(word.data());
    // Ends the array as main's argv ends; argc does not count this entry.
    pointers_.push_back(nullptr);
    argc = static_cast<int>(words_.size());
  }
  char** argv() { return pointers_.data(); }
  // The words argv holds now.
  Words left() const { return Words(pointers_.begin(), pointers_.begin() + argc); }

  // Goes to parse together with argv() and is lower afterwards when words were removed; left()
  // relies on it to know where the remaining words end.
  int argc;

 private:
  Words words_;
  std::vector<char*> pointers_;
};

TEST(OptionParser, RemovesWhatItRecognisesFromTheCommandLine) {
  struct Case {
    Words line;
    bool ignore;
    Words left;
  };
  // The program name stays in front. "--" ends the options and is itself removed, but what follows
  // it stays even if it looks like an option: "-v -- -x 1" leaves "-x 1".
  const Case cases[] = {
      {{"prog", "-v", "file", "-x", "1"}, false, {"prog", "file", "-x", "1"}},
      {{"prog", "-v", "file", "-x", "1"}, true, {"prog", "file"}},
      {{"prog", "-v", "--", "-x", "1"}, false, {"prog", "-x", "1"}},
      {{"prog", "a", "-x1", "b"}, true, {"prog", "a", "b"}},
      {{"prog"}, false, {"prog"}},
  };
  for (const Case& c : cases) {
    CommandLine line(c.line);
    ZORVGetOpt parser(table);
    ASSERT_TRUE(parser.parse(line.argc, line.argv(), c.ignore));
    EXPECT_EQ(line.left(), c.left);
    // The end mark has to move up with the words: when five words shrink to two, entry 2 must be
    // null.
    EXPECT_EQ(line.argv()[line.argc], nullptr);
  }
}

// The -v before the unknown -q is valid by itself, yet it must still be in argv: words are removed
// only if the whole line parses.
TEST(OptionParser, LeavesTheCommandLineAloneWhenItFails) {
  CommandLine line({"prog", "-v", "-q", "file"});
  ZORVGetOpt parser(table);
  ErrorStream errors;
  EXPECT_FALSE(parser.parse(line.argc, line.argv()));
  EXPECT_EQ(line.left(), Words({"prog", "-v", "-q", "file"}));
  EXPECT_EQ(errors.text(), "unknown option: -q\n");
}

class ConfigurationFile : public testing::Test {
 protected:
  void TearDown() override {
    // home_ has a value only after set_home found a HOME to save, so tests that leave HOME alone
    // change nothing here.
    if (home_) setenv("HOME", home_->c_str(), 1);
  }

  // Writes the file and answers its path.
  std::string write(const std::string& name, const std::string& content) const {
    const std::string path = scratch_.path(name);
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is returned. Binary mode keeps the "\r\n" line ends as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Points HOME at dir (or unsets it) until the test ends.
  void set_home(const char* dir) {
    // Copies the value, since setenv and unsetenv may invalidate the pointer from getenv. Call
    // this once per test: a second call would save the replaced value over the first.
    if (const char* home = std::getenv("HOME")) home_ = home;
    dir ? setenv("HOME", dir, 1) : unsetenv("HOME");
  }

  ScratchDir scratch_;
  std::optional<std::string> home_;
};

TEST_F(ConfigurationFile, ReadsTheWordsOfEveryLine) {
  const std::string long_value(100000, 'a');
  const std::string path = write("zorvrc",
                                 "# -v\n"
                                 "\n"
                                 "  \t -x  first\t\r\n"
                                 "-x # comment\r\n"
                                 "\r\n"
                                 "-x " +
                                     long_value +
                                     "\n"
                                     "--lb\n"
                                     "split\n"
                                     "-v");  // the last line has no line end
  ZORVGetOpt parser(table);
  ASSERT_TRUE(parser.parse(path, true));  // reads on past the word "comment"
  // A "#" starts a comment only at the head of a line; after -x it is the argument. An argument
  // may also stand on the next line, as "split" does for --lb.
  EXPECT_EQ(parser.opts(), Options({{"-x", "first"}, {"-x", "#"}, {"-x", long_value}, {"--lb", "split"}, {"-v", ""}}));
}

TEST_F(ConfigurationFile, ReportsABadOptionAndKeepsWhatCameBefore) {
  const std::string path = write("bad.zorvrc", "-v\n-q\n");
  ZORVGetOpt parser(table);
  ErrorStream errors;
  EXPECT_FALSE(parser.parse(path));
  EXPECT_EQ(parser.opts(), Options({{"-v", ""}}));
  EXPECT_EQ(errors.text(), "unknown option: -q\n");
}

// Both calls append to the same list in call order, and a repeated option keeps both entries
// instead of the later one replacing the earlier.
TEST_F(ConfigurationFile, AddsToTheOptionsOfTheCommandLine) {
  const std::string path = write("first.zorvrc", "-x 1 -q\n");
  CommandLine line({"prog", "-x", "2"});
  ZORVGetOpt parser(table);
  ASSERT_TRUE(parser.parse(path, true));
  ASSERT_TRUE(parser.parse(line.argc, line.argv(), true));
  EXPECT_EQ(parser.opts(), Options({{"-x", "1"}, {"-x", "2"}}));
}

TEST_F(ConfigurationFile, FindsTheHomeDirectory) {
  write("home.zorvrc", "-v\n");
  set_home(scratch_.dir().c_str());
  ZORVGetOpt parser(table);
  ASSERT_TRUE(parser.parse(std::string("~/home.zorvrc")));
  EXPECT_EQ(parser.opts(), Options({{"-v", ""}}));
}

// A missing file, a directory and a "~" without HOME all give success and no options. The file
// home.zorvrc does exist in the scratch directory, so finding it without HOME would show up as -v
// in opts().
TEST_F(ConfigurationFile, CountsAsEmptyWhenItCannotBeRead) {
  ZORVGetOpt parser(table);
  EXPECT_TRUE(parser.parse(std::string("/nonexistent-directory/zorvrc")));
  EXPECT_TRUE(parser.parse(scratch_.dir()));  // a directory
  set_home(nullptr);
  write("home.zorvrc", "-v\n");
  EXPECT_TRUE(parser.parse(std::string("~/home.zorvrc")));
  EXPECT_TRUE(parser.opts().empty());
}

}  // namespace
