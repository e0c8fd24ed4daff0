// The tree that the grammar builds, and the syntax errors it reports.
#include <gtest/gtest.h>

#include "idl_support.h"

#include <string>

namespace {

using idltest::tree;

// One input text and the complete dump expected for it. A null root dumps as an empty string, so
// the case with empty text expects "".
struct TreeCase {
  const char* idl;
  // Compared character for character, indentation and last newline included. The number before a
  // node is its branch number in the parent, so a gap means an absent branch: g in the operation
  // case starts at 2 because it has no oneway in branch 1.
  const char* dump;
};

class GrammarTree : public testing::TestWithParam<TreeCase> {};

// The tree belongs to the parser that tree() creates, so it is printed to a string before that
// parser goes. Only the text is left to compare.
TEST_P(GrammarTree, BuildsTheNodesOfEachDeclaration) { EXPECT_EQ(tree(GetParam().idl), GetParam().dump); }

// Lists nest to the right: branch 1 holds an item and branch 2 the rest. One leading underscore is
// dropped from each part of a name, so __A::__B becomes _A::_B, while the string "_x" keeps its
// own. Raises clauses have fixed places whatever their order in the text: getRaises in branch 1,
// setRaises in branch 2, and the plain raises of a readonly attribute in branch 1. In 1 + 2 * 3
// the product lies below the sum. Literals in expressions print without their values, so these
// dumps check only their place.
INSTANTIATE_TEST_SUITE_P(
    Declarations, GrammarTree,
    testing::Values(
        TreeCase{"", ""},
        TreeCase{"interface A; abstract interface B; local interface C;",
                 R"(definitions
  1: forward_dcl (A)
  2: definitions
    1: abstract_forward_dcl (B)
    2: definitions
      1: local_forward_dcl (C)
)"},
        TreeCase{"local interface C : A { };",
                 R"(definitions
  1: interface_dcl
    1: local_forward_header (C)
      1: scoped_names
        1: scoped_name (A)
)"},
        TreeCase{"typedef __A::__B T; typedef ::_A::__B::_C U;",
                 R"(definitions
  1: t_typedef
    1: scoped_name (_A::_B)
    2: declarators
      1: simple_declarator (T)
  2: definitions
    1: t_typedef
      1: scoped_name (::A::_B::C)
      2: declarators
        1: simple_declarator (U)
)"},
        TreeCase{"typedef ::A::_B T; typedef A::B U;",
                 R"(definitions
  1: t_typedef
    1: scoped_name (::A::B)
    2: declarators
      1: simple_declarator (T)
  2: definitions
    1: t_typedef
      1: scoped_name (A::B)
      2: declarators
        1: simple_declarator (U)
)"},
        TreeCase{"interface I { oneway void f(); long g(in string s, out sequence<long> q) raises (E) "
                 "context (\"_x\", \"home\"); };",
                 R"(definitions
  1: interface_dcl
    1: interface_header (I)
    2: exports
      1: op_dcl (f)
        1: t_oneway
        2: t_void
      2: exports
        1: op_dcl (g)
          2: op_type_spec
            1: t_long
          3: param_dcls
            1: param_dcl
              1: t_in
              2: t_string
              3: simple_declarator (s)
            2: param_dcls
              1: param_dcl
                1: t_out
                2: t_sequence
                  1: t_long
                3: simple_declarator (q)
          4: raises_expr
            1: scoped_names
              1: scoped_name (E)
          5: string_literals (_x)
            1: string_literals (home)
)"},
        TreeCase{"interface I { attribute long a setRaises(E) getRaises(F); readonly attribute long b raises (G); };",
                 R"(definitions
  1: interface_dcl
    1: interface_header (I)
    2: exports
      1: t_attribute
        1: t_long
        2: simple_declarators
          1: simple_declarator (a)
          3: t_attr_raises
            1: raises_expr
              1: scoped_names
                1: scoped_name (F)
            2: raises_expr
              1: scoped_names
                1: scoped_name (E)
      2: exports
        1: t_readonly_attribute
          1: t_long
          2: simple_declarators
            1: simple_declarator (b)
            3: t_attr_raises
              1: raises_expr
                1: scoped_names
                  1: scoped_name (G)
)"},
        TreeCase{"const long X = 1 + 2 * 3; const long Y = (1 + 2) * -X;",
                 R"(definitions
  1: const_dcl (X)
    1: t_long
    2: t_plus_sign
      1: t_integer_literal
      2: t_asterik
        1: t_integer_literal
        2: t_integer_literal
  2: definitions
    1: const_dcl (Y)
      1: t_long
      2: t_asterik
        1: t_plus_sign
          1: t_integer_literal
          2: t_integer_literal
        2: t_minus_sign
          1: scoped_name (X)
)"},
        TreeCase{"enum E { A }; enum F { B,\n#pragma p\n C };",
                 "definitions\n"
                 "  1: enum_type (E)\n"
                 "    1: enumerator (A)\n"
                 "  2: definitions\n"
                 "    1: enum_type (F)\n"
                 "      1: enumerators\n"
                 "        1: enumerator (B)\n"
                 "        2: enumerators\n"
                 "          1: t_pragma (#pragma p\n)\n"
                 "          2: enumerator (C)\n"},
        TreeCase{"union U switch (long) { case 1: case 2: long x; default: string s; };",
                 R"(definitions
  1: union_type (U)
    1: t_long
    2: switch_body
      1: case
        1: t_integer_literal
        2: case
          1: t_integer_literal
          3: element_spec
            1: t_long
            2: simple_declarator (x)
      2: switch_body
        1: case
          1: t_default
          3: element_spec
            1: t_string
            2: simple_declarator (s)
)"},
        TreeCase{"typedef fixed<5,2> M; typedef long A[2][3]; struct S; native N;",
                 R"(definitions
  1: t_typedef
    1: fixed_pt_type
      1: t_integer_literal
    2: declarators
      1: simple_declarator (M)
  2: definitions
    1: t_typedef
      1: t_long
      2: declarators
        1: array_declarator (A)
          1: fixed_array_sizes
            1: t_integer_literal
            2: fixed_array_sizes
              1: t_integer_literal
    2: definitions
      1: struct_forward_decl (S)
      2: definitions
        1: t_native
          1: simple_declarator (N)
)"},
        TreeCase{"valuetype V : truncatable A, B supports I, J { }; valuetype X long; abstract valuetype Y { };",
                 R"(definitions
  1: value_dcl
    1: value_header (V)
      1: value_inheritance_spec
        2: scoped_name (A)
        3: scoped_names
          1: scoped_name (B)
        4: scoped_names
          1: scoped_name (I)
          2: scoped_names
            1: scoped_name (J)
  2: definitions
    1: value_box_dcl (X)
      1: t_long
    2: definitions
      1: abstract_value_dcl ()
        1: value_header (Y)
)"},
        TreeCase{"valuetype V { public long x, y; private string s; factory create(in long x); };",
                 R"(definitions
  1: value_dcl
    1: value_header (V)
    2: value_elements
      1: public_state_member
        1: t_long
        2: declarators
          1: simple_declarator (x)
          2: declarators
            1: simple_declarator (y)
      2: value_elements
        1: private_state_member
          1: t_string
          2: declarators
            1: simple_declarator (s)
        2: value_elements
          1: init_dcl
            1: init_param_decls
              1: init_param_decl
                1: t_long
                2: simple_declarator (x)
)"},
        TreeCase{"home H : G supports I manages C primaryKey K { factory make(); finder find(in long k) raises (E); };",
                 R"(definitions
  1: home_dcl
    1: home_header (H)
      1: scoped_name (G)
      2: scoped_name (C)
      3: scoped_name (K)
      4: scoped_names
        1: scoped_name (I)
    2: exports
      1: factory_dcl (make)
      2: exports
        1: finder_dcl (find)
          1: init_param_decls
            1: init_param_decl
              1: t_long
              2: simple_declarator (k)
          2: raises_expr
            1: scoped_names
              1: scoped_name (E)
)"},
        TreeCase{"component C { uses multiple I r; provides Object p; }; eventtype E { };",
                 R"(definitions
  1: component_dcl
    1: component_header (C)
    2: exports
      1: uses_multiple_dcl (r)
        1: scoped_name (I)
      2: exports
        1: provides_dcl (p)
          1: t_object
  2: definitions
    1: event_dcl
      1: value_header (E)
)"},
        TreeCase{"import \"a::_b\"; typeId ::T \"IDL:_x:1.0\"; const string S = \"ab\" \"cd\";",
                 R"(definitions
  1: t_import
    1: string_literals (a::_b)
  2: definitions
    1: t_typeid (IDL:_x:1.0)
      1: scoped_name (::T)
    2: definitions
      1: const_dcl (S)
        1: t_string
        2: t_string_literal
)"},
        TreeCase{"module M {\n#pragma prefix \"p\"\n};",
                 "definitions\n"
                 "  1: t_module (M)\n"
                 "    1: definitions\n"
                 "      1: t_pragma (#pragma prefix \"p\"\n)\n"}));

// Checks the values that the dumps leave out. Branches count from 1, and the nth definition is
// reached by n - 1 steps through branch 2 and then one through branch 1.
TEST(Grammar, JoinsAdjacentStringLiteralsAndKeepsLiteralValues) {
  auto parser = idltest::parse(
      "const string S = \"ab\" \"cd\" \"ef\"; const wstring W = L\"x\" L\"y\"; "
      "const fixed F = 1.5d; const boolean B = TRUE;");
  ParseNode* s = parser->getRootNode()->getBranch(1);
  // Branch 1 of a constant is its type and branch 2 its value. The three pieces end up in a single
  // literal node, not in a list.
  EXPECT_STREQ(s->getBranch(2)->getStringLiteral(), "abcdef");
  ParseNode* w = parser->getRootNode()->getBranch(2)->getBranch(1);
  // The std::wstring makes this a comparison of characters; two wide pointers would be compared by
  // address.
  EXPECT_EQ(std::wstring(w->getBranch(2)->getWStringLiteral()), L"xy");
  ParseNode* f = parser->getRootNode()->getBranch(2)->getBranch(2)->getBranch(1);
  EXPECT_EQ(f->getBranch(1)->getType(), fixed_pt_type);
  // A constant's fixed type is written without digits, so its node has no branch 1, unlike
  // fixed<5,2> in the tree cases, which has an integer literal there.
  EXPECT_EQ(f->getBranch(1)->getBranch(1), nullptr);
  // 1.5 has an exact binary value, so the comparison needs no tolerance.
  EXPECT_EQ(f->getBranch(2)->getFixedPtLiteral(), 1.5L);
  ParseNode* b = parser->getRootNode()->getBranch(2)->getBranch(2)->getBranch(2)->getBranch(1);
  EXPECT_TRUE(b->getBranch(2)->getBooleanLiteral());
}

TEST(Grammar, NodesCarryThePositionOfTheirReduction) {
  auto parser = idltest::parse("# 1 \"x.idl\"\nstruct S {\n  long a;\n};\n# 1 \"y.idl\" 1\nstruct T { long b; };\n");
  const ParseNode* s = parser->getRootNode()->getBranch(1);
  EXPECT_STREQ(s->getFname(), "x.idl");
  EXPECT_EQ(s->getLineNo(), 3);
  EXPECT_TRUE(s->is_toplevel());
  // The marker with the trailing flag 1 enters a file and leaves a t_include node among the
  // definitions, which moves T to third place. The first marker has no flag and leaves no node, so
  // S is still the first definition.
  const ParseNode* marker = parser->getRootNode()->getBranch(2)->getBranch(1);
  EXPECT_EQ(marker->getType(), t_include);
  const ParseNode* t = parser->getRootNode()->getBranch(2)->getBranch(2)->getBranch(1);
  EXPECT_STREQ(t->getFname(), "y.idl");
  EXPECT_EQ(t->getLineNo(), 1);
  // T comes from the entered file y.idl, so it is not top level, whereas S in x.idl is.
  EXPECT_FALSE(t->is_toplevel());
}

struct ErrorCase {
  const char* idl;
  // A regular expression searched for in the error output, so it may match any part unless ^ and $
  // tie it to the ends. Characters with a meaning in expressions, such as $ and +, are escaped.
  const char* message;
};

class GrammarError : public testing::TestWithParam<ErrorCase> {};

// A syntax error ends the process with status 1 instead of returning to the caller. EXPECT_EXIT
// therefore runs the parse in a child process, and the remaining cases can still run.
TEST_P(GrammarError, EndsTheCompilationWithTheOffendingToken) {
  EXPECT_EXIT(idltest::parse(GetParam().idl), testing::ExitedWithCode(1), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, GrammarError,
    testing::Values(
        ErrorCase{"# 1 \"x.idl\"\nconst long a = 1;\n\n $", "^x.idl:3: parse error before '\\$'\n$"},
        ErrorCase{"module M { };", "^x.idl:0: parse error before '}'\n$"},
        ErrorCase{"struct S { };", "parse error before '}'"},
        ErrorCase{"typedef fixed<5,1+1> F;", "parse error before '\\+'"},
        ErrorCase{"typedef sequence<sequence<long>> S;", "parse error before '>>'"},
        ErrorCase{"interface I { readonly attribute long a, b raises (E); };", "parse error before 'raises'"},
        ErrorCase{"interface I { attribute long a getraises (E); };", "parse error before 'getraises'"},
        ErrorCase{"home H manages C primarykey K {};", "parse error before 'primarykey'"},
        ErrorCase{"valuetype V { factory create(out long x); };", "parse error before 'out'"},
        ErrorCase{"valuetype V { factory create() raises (E); };", "parse error before 'raises'"},
        ErrorCase{"const long X = --1;", "parse error before '-'"},
        ErrorCase{"component C {\n#pragma x\n};", "parse error before '#pragma x"},
        ErrorCase{"struct Module { long a; };", "^x.idl:0: identifier 'Module' collides with IDL keyword 'module'\n$"},
        ErrorCase{"interface I { void f(in long Home); };", "identifier 'Home' collides with IDL keyword 'home'"},
        ErrorCase{"interface I { long typeid(); };", "identifier 'typeid' collides with IDL keyword 'typeid'"},
        ErrorCase{"typedef M::Module T;", "identifier 'Module' collides with IDL keyword 'module'"}));

// The underscore lets Module through as a name and is not kept in the tree. Manages is accepted
// without one, although the home declaration uses manages as a word of its syntax.
TEST(Grammar, EscapedKeywordsAndNonKeywordsPass) {
  // 38 is the length of the expected text: 12 characters for the first line and 26 for the second,
  // newlines included. The rest of the dump is not compared, but it must still parse, since an
  // error would end the process.
  EXPECT_EQ(tree("struct _Module { long Manages; }; interface I { void unix(in long linux); };").substr(0, 38),
            "definitions\n  1: struct_type (Module)\n");
}

// Both parsers stay alive to the end, so the second parse must leave the first tree intact and
// take over neither its file position nor its line count.
TEST(Grammar, ParsesFollowOneAnotherEachWithItsOwnTree) {
  auto first = idltest::parse("# 1 \"x.idl\"\nstruct A { long a; };");
  auto second = idltest::parse("\n\ninterface B {};");
  // The global parser pointer is set back to null once a parse is over, even though both parser
  // objects still exist.
  EXPECT_EQ(theParser, nullptr);
  EXPECT_STREQ(first->getRootNode()->getBranch(1)->getIdent(), "A");
  EXPECT_EQ(first->getRootNode()->getBranch(1)->getLineNo(), 1);
  // An interface keeps its name in the header node, one branch further down than a struct, which
  // carries it itself.
  EXPECT_STREQ(second->getRootNode()->getBranch(1)->getBranch(1)->getIdent(), "B");
  // Each parse counts its lines from 0.
  EXPECT_EQ(second->getRootNode()->getBranch(1)->getLineNo(), 2);
}

// The lengths matter: both must stay above the size of the scanner's buffer, or the test no longer
// makes a token outgrow it. An identifier and a string are tried because each is matched by its
// own rule.
TEST(Grammar, TokensLongerThanTheScannerBufferAreReadWhole) {
  const std::string name(40000, 'n');
  const std::string text(70000, 't');
  auto parser = idltest::parse("struct " + name + " { long a; }; const string S = \"" + text + "\";");
  EXPECT_EQ(parser->getRootNode()->getBranch(1)->getIdent(), name);
  EXPECT_EQ(parser->getRootNode()->getBranch(2)->getBranch(1)->getBranch(2)->getStringLiteral(), text);
}

// A list costs the parser's stack one entry an item, which grows as far as memory allows: only nesting is bounded.
TEST(Grammar, ALongRunOfExportsParses) {
  std::string idl = "interface I {\n";
  // Each operation has its own name and line, so the text holds exactly 100000 exports.
  for (int i = 0; i < 100000; ++i) idl += "void f" + std::to_string(i) + "();\n";
  idl += "};\n";
  const auto parser = idltest::parse(idl);
  int count = 0;
  // Branch 2 of the interface is the first exports node, and branch 2 of each such node is the
  // next. The last has none, so the loop ends on null after counting one node per operation.
  // Walking in a loop also avoids a recursion 100000 calls deep.
  for (ParseNode* list = parser->getRootNode()->getBranch(1)->getBranch(2); list; list = list->getBranch(2)) ++count;
  EXPECT_EQ(count, 100000);
}

}  // namespace
