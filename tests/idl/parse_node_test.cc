// The nodes of the parse tree, the keyword map and the errors they report.
#include <gtest/gtest.h>

#include <zorv/mapping/string.h>

#include "idl_support.h"
#include "syntax/idl_error.h"
#include "syntax/keyword_map.h"

#include <sstream>

namespace {

// The tests build parse nodes by hand, without running the parser. A node takes its file and line
// from the lexer's global variables, which the fixture sets so that a node starts out at x.idl:5
// in the top-level file. Errors that end the program are checked in death tests, and other
// messages are read through text().
class ParseNodeTest : public testing::Test {
 protected:
  // These globals outlive a test, and one test below leaves idl_lexFile at inc.idl, so they are
  // set again before each.
  void SetUp() override {
    toplevelFile = "x.idl";
    idl_lexFile = "x.idl";
    idl_line_no = 5;
  }
};

TEST_F(ParseNodeTest, IdentifiersLoseTheirEscapesButTextsStayAsWritten) {
  struct Case {
    const char* given;
    const char* identifier;
    const char* text;
  };
  // One leading underscore goes from each part of a scoped name, not just from the first. The
  // cases with a null identifier are given to setText alone.
  for (const Case& c : {Case{"_module", "module", "_module"}, Case{"::A::_B", "::A::B", "::A::_B"},
                        Case{"_A::_B::_C", "A::B::C", "_A::_B::_C"}, Case{"home", nullptr, "home"},
                        Case{"IDL:_x/::_y:1.0", nullptr, "IDL:_x/::_y:1.0"}}) {
    ParseNode node(scoped_name);
    if (c.identifier) {
      node.setIdent(c.given);
      EXPECT_STREQ(node.getIdent(), c.identifier) << c.given;
    }
    // The same node is used again, so this also shows that a text replaces an identifier set
    // before; getIdent returns either.
    node.setText(c.given);
    EXPECT_STREQ(node.getIdent(), c.text) << c.given;
  }
  ParseNode node(scoped_name);
  node.setIdent("A");
  node.setIdent(nullptr);
  EXPECT_EQ(node.getIdent(), nullptr);
}

TEST_F(ParseNodeTest, AKeywordInAnyCaseIsError41AtTheNode) {
  struct Case {
    const char* identifier;
    const char* message;
  };
  for (const Case& c : {Case{"MODULE", "^x.idl:5: identifier 'MODULE' collides with IDL keyword 'module'\n$"},
                        Case{"object", "keyword 'Object'"}, Case{"EventType", "keyword 'eventtype'"},
                        Case{"TypePrefix", "keyword 'typeprefix'"}, Case{"Factory", "keyword 'factory'"}}) {
    ParseNode node(simple_declarator);
    // The exit happens in a child process, so the loop goes on to the next case. The message is a
    // regular expression searched for in the error output, and only the first case anchors it to
    // the whole text.
    EXPECT_EXIT(node.setIdent(c.identifier), testing::ExitedWithCode(1), c.message) << c.identifier;
  }
}

TEST_F(ParseNodeTest, KeywordMapAnswersTheRegisteredSpelling) {
  for (auto [name, keyword] : {std::pair{"oBJECT", "Object"}, std::pair{"manages", ""}, std::pair{"TYPEID", "typeid"},
                               std::pair{"primarykey", "primaryKey"}, std::pair{"Modul", ""}}) {
    // The caller owns the result and frees it even when nothing matched, which gives an empty
    // string and not null.
    char* found = KeywordMap::instance().keyword(name);
    EXPECT_STREQ(found, keyword) << name;
    CORBA::string_free(found);
  }
}

TEST_F(ParseNodeTest, NodesRecordPositionAndTopLevelByName) {
  ParseNode top(t_module);
  EXPECT_TRUE(top.is_toplevel());
  EXPECT_EQ(top.getLineNo(), 5);
  // The copy has equal text at another address, so a comparison of pointers instead of names would
  // fail here.
  const std::string same = "x.idl";
  idl_lexFile = same.c_str();
  EXPECT_TRUE(ParseNode(t_module).is_toplevel());
  idl_lexFile = "inc.idl";
  ParseNode included(t_module);
  EXPECT_FALSE(included.is_toplevel());
  EXPECT_STREQ(included.getFname(), "inc.idl");
}

TEST_F(ParseNodeTest, DumpShowsBranchesIndentedByNumber) {
  ParseNode root(definitions);
  ParseNode* name = new ParseNode(scoped_name);
  name->setIdent("A::B");
  // The root takes over the nodes made with new, so the test does not delete them or touch name
  // once branch 1 is replaced.
  root.setBranch(1, name);
  std::ostringstream out;
  root.print(out);
  EXPECT_EQ(out.str(), "definitions\n  1: scoped_name (A::B)\n");
  root.setBranch(1, new ParseNode(case_));
  // Branch 2 is never set; the dump leaves it out and still numbers this one 3.
  root.setBranch(3, new ParseNode(t_void));
  std::ostringstream replaced;
  root.print(replaced);
  EXPECT_EQ(replaced.str(), "definitions\n  1: case\n  3: t_void\n");
}

TEST_F(ParseNodeTest, ErrorsNameTheirPositionOrSayError) {
  ParseNode node(t_module);
  // With a node the message starts with its file and line; without one, or with null, it starts
  // with Error.
  EXPECT_EQ(IDLError(12, &node, {"A"}).text(), "x.idl:5: identifier 'A' defined twice in this scope");
  EXPECT_EQ(IDLError(1).text(), "Error: Not all forward declarations have been defined");
  EXPECT_EQ(IDLError(10, nullptr, {"long long", "short"}).text(), "Error: can not coerce 'long long' to 'short'");
  EXPECT_EQ(IDLError().text(), "No Error");
  // The name is long enough to show that a message is not cut to a fixed size.
  const std::string long_name(5000, 'n');
  EXPECT_EQ(IDLError(2, {long_name}).text(), "Error: scoped name '" + long_name + "' not defined");
  EXPECT_EXIT(IDLError(30, {"A", "B"}).report(), testing::ExitedWithCode(1),
              "^Error: illegal interface inheritance: 'A' cannot inheritfrom 'B'\n$");
}

}  // namespace
