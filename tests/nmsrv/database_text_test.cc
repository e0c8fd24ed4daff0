// The database file's text: what the daemon writes it reads back the same, also through a file whose lines end in
// CR LF, and a damaged file gives what can be read in step and says that it is damaged.
#include <gtest/gtest.h>

#include <string>

#include "naming/daemon/database_text.h"

namespace nmsrv {

// This stands in nmsrv and not in the unnamed namespace below because the vector comparisons
// inside EXPECT_EQ find it by argument-dependent lookup, in the namespace of StoredBinding.
bool operator==(const StoredBinding& a, const StoredBinding& b) {
  return a.key == b.key && a.type == b.type && a.value == b.value;
}

}  // namespace nmsrv

namespace {

using nmsrv::FileState;
using nmsrv::StoredDatabase;

// Keys as the string form of a component gives them: ".", "/" and "\" escaped, a line feed and a CR as they are.
const StoredDatabase sample{
    {"%2f1%2f2", "ctx"},
    {{{"a.k", "nobject:", "IOR:0001"}, {"dir", "ncontext:", "%2f1%2f2"}, {"line\nfeed\n", "nobject:", "(null)"}},
     {{"ends in CR\r", "nobject:", "IOR:02"}, {"\\\\\n\\.\\/", "ncontext:", "(null)"}},
     {}},
};

// Puts a CR before every line feed, also those inside escaped keys. A CR already there stays, so
// the sample's key that ends in CR is followed by CR CR LF, and the reader must drop just one CR.
std::string crlf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

TEST(DatabaseText, WhatIsWrittenReadsBackAlsoWithCrLf) {
  const std::string text = nmsrv::format_database(sample);
  // The first 54 characters are the header line (37 with its line feed), the count of ids, the two
  // ids and the root's count of 3 bindings.
  EXPECT_EQ(text.substr(0, 54), "ZORV Naming Service DB - v2003_11_08\n2\n%2f1%2f2\nctx\n3\n");
  // A line feed in a key is written as a backslash and a line feed. This key also ends in one, so
  // an empty line closes it before the type line.
  EXPECT_NE(text.find("\nline\\\nfeed\\\n\nnobject: (null)\n"), std::string::npos) << text;
  for (const std::string& file : {text, crlf(text)}) {
    const nmsrv::ParsedDatabase read = nmsrv::parse_database(file);
    EXPECT_EQ(read.state, FileState::intact);
    EXPECT_EQ(read.db.ids, sample.ids);
    EXPECT_EQ(read.db.records, sample.records);
  }
  // With no contexts besides the root there is still one record, the root's, hence two zeros: no
  // ids, no bindings.
  EXPECT_EQ(nmsrv::format_database({{}, {{}}}), "ZORV Naming Service DB - v2003_11_08\n0\n0\n");
}

TEST(DatabaseText, ACountLineIsReadUpToItsNumber) {
  const nmsrv::ParsedDatabase read =
      nmsrv::parse_database("ZORV Naming Service DB - v2003_11_08\n1 \nc1\n1\t(the root)\na\nnobject: (null)\n0 \n");
  EXPECT_EQ(read.state, FileState::intact);
  EXPECT_EQ(read.db.ids, (std::vector<std::string>{"c1"}));
  // One id gives two records, the root's first and then that of c1. The ASSERT stops the test
  // before records[0] is read out of range.
  ASSERT_EQ(read.db.records.size(), 2u);
  EXPECT_EQ(read.db.records[0], (nmsrv::StoredRecord{{"a", "nobject:", "(null)"}}));
}

// Here no list of ids comes first: the root's record opens the file and each later record follows
// its own id, so records[1] belongs to ids[0].
TEST(DatabaseText, TheOlderFormatIsRead) {
  const nmsrv::ParsedDatabase read =
      nmsrv::parse_database("ZORV Naming Service DB\n1\ndir\nncontext: c1\nc1\n1\nx.y\nnobject: IOR:01\nc2\n0\n");
  EXPECT_EQ(read.state, FileState::intact);
  EXPECT_EQ(read.db.ids, (std::vector<std::string>{"c1", "c2"}));
  ASSERT_EQ(read.db.records.size(), 3u);
  EXPECT_EQ(read.db.records[1], (nmsrv::StoredRecord{{"x.y", "nobject:", "IOR:01"}}));
}

TEST(DatabaseText, DamageIsToldAndWhatStandsInStepIsKept) {
  const std::string header = "ZORV Naming Service DB - v2003_11_08\n";
  const struct {
    const char* what;
    std::string text;
    FileState state;
    std::size_t ids;
    // An unreadable binding is not counted, but reading goes on at the next key: of a with
    // "nothing: x" and b with a good line, only b is kept, giving 1.
    std::size_t root_bindings;  // of the first record, when there is one
  } cases[] = {
      {"empty", "", FileState::unknown_header, 0, 0},
      {"garbage",
       "\x7f"
       "ELF\x02\x01\n0\n0\n",
       FileState::unknown_header, 0, 0},
      {"header with CR alone", "ZORV Naming Service DB - v2003_11_08\r", FileState::unknown_header, 0, 0},
      {"header only", header, FileState::corrupted, 0, 0},
      {"count not a number", header + "two\n", FileState::corrupted, 0, 0},
      {"ids cut short", header + "2\nc1\n", FileState::corrupted, 1, 0},
      {"last line cut", header + "0\n1\na\nnobject: IOR:0", FileState::corrupted, 0, 0},
      {"escaped line feed at the end", header + "0\n1\na\\\n", FileState::corrupted, 0, 0},
      {"records missing", header + "1\nc1\n0\n", FileState::corrupted, 1, 0},
      {"lines left over", header + "0\n0\nextra\n", FileState::corrupted, 0, 0},
      {"unknown type word, next binding read", header + "0\n2\na\nnothing: x\nb\nnobject: (null)\n",
       FileState::corrupted, 0, 1},
      {"value missing, next binding read", header + "0\n2\na\nnobject:\nb\nnobject: (null)\n", FileState::corrupted, 0,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const nmsrv::ParsedDatabase read = nmsrv::parse_database(c.text);
    EXPECT_EQ(read.state, c.state);
    EXPECT_EQ(read.db.ids.size(), c.ids);
    // Damage before the first record can leave none, and records[0] would then be out of range.
    if (!read.db.records.empty()) {
      EXPECT_EQ(read.db.records[0].size(), c.root_bindings);
    }
  }
}

}  // namespace
