// The translator's walk: repository ids, the check of forward declarations, the numbered errors that the
// repository's refusals become, and definitions of included files.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "translate_support.h"

namespace {

using idltest::TranslateTest;

TEST_F(TranslateTest, AnEmptySpecificationCreatesNothing) {
  translate("");
  CORBA::ContainedSeq_var all = repo->contents(CORBA::dk_all, true);
  EXPECT_EQ(all->length(), 0u);
}

TEST_F(TranslateTest, IdsFollowTheScopesAndThePrefixInForce) {
  // An id joins the names of the enclosing scopes and the definition's own name with slashes: S
  // inside J inside M gives IDL:M/J/S:1.0.
  translate("interface I {}; module M { interface J { struct S { long a; }; }; }; interface _Module {};");
  EXPECT_EQ(id_of("::I"), "IDL:I:1.0");
  EXPECT_EQ(id_of("::M"), "IDL:M:1.0");
  EXPECT_EQ(id_of("::M::J"), "IDL:M/J:1.0");
  EXPECT_EQ(id_of("::M::J::S"), "IDL:M/J/S:1.0");
  // An escaped identifier is written without its underscore.
  EXPECT_EQ(id_of("::Module"), "IDL:Module:1.0");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:M/J/S:1.0"), "x.idl");
  // The walk must leave the scopes it entered; one left open would lead the ids of whatever is
  // translated next.
  EXPECT_EQ(db.get_current_scope(), "::");
}

// Each component of a scoped name loses one underscore, as a simple name does: __M names the module _M.
TEST_F(TranslateTest, AnEscapedNameLosesOneUnderscoreInSimpleAndScopedNames) {
  // Here __M names _M, _T names T and _X names X. The underscore is taken off both where a name is
  // declared and where it is used; if one place kept it, the lookup would miss.
  translate("module __M { typedef long _T; interface I { __M::T op(); }; }; typedef ::__M::_T X; typedef _X Y;");
  const auto name_of = [](CORBA::IDLType_ptr type) {
    CORBA::Contained_var named = CORBA::Contained::_narrow(type);
    return std::string(CORBA::String_var(named->absolute_name()).in());
  };
  EXPECT_EQ(id_of("::_M::T"), "IDL:_M/T:1.0");
  CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(CORBA::Contained_var(repo->lookup("_M::I::op")));
  ASSERT_FALSE(CORBA::is_nil(op.in()));
  EXPECT_EQ(name_of(CORBA::IDLType_var(op->result_def())), "::_M::T");
  for (const auto& [alias, original] : {std::pair{"X", "::_M::T"}, std::pair{"Y", "::X"}}) {
    CORBA::AliasDef_var found = CORBA::AliasDef::_narrow(CORBA::Contained_var(repo->lookup(alias)));
    ASSERT_FALSE(CORBA::is_nil(found.in())) << alias;
    EXPECT_EQ(name_of(CORBA::IDLType_var(found->original_type_def())), original) << alias;
  }
}

TEST_F(TranslateTest, APrefixLeadsTheEnclosingScopeNames) {
  // The prefix is set at the outermost scope before the walk, so K receives it directly and M
  // hands it on to I.
  db.switch_prefix("omg.org");
  translate("module M { interface I {}; }; interface K {};");
  EXPECT_EQ(id_of("::M::I"), "IDL:omg.org/M/I:1.0");
  EXPECT_EQ(id_of("::K"), "IDL:omg.org/K:1.0");
}

TEST_F(TranslateTest, ANestedContainerReceivesTheDefinitions) {
  CORBA::ModuleDef_var outer = repo->create_module("IDL:Outer:1.0", "Outer", "1.0");
  auto tree = idltest::parse("# 1 \"x.idl\"\nstruct S; struct S { long a; }; interface I { S f(); };");
  // The text does not mention Outer: the scope comes from the container passed to collect, and the
  // ids still begin with Outer.
  IDLParser(db, param).collect(outer.in(), tree->getRootNode());
  CORBA::OperationDef_var f = find<CORBA::OperationDef>("::Outer::I::f");
  CORBA::IDLType_var result = f->result_def();
  EXPECT_EQ(result->def_kind(), CORBA::dk_Struct);
  // The definition of S completes its forward declaration and takes it off the list.
  EXPECT_TRUE(db.get_forward_dcls().empty());
  EXPECT_EQ(id_of("::Outer::S"), "IDL:Outer/S:1.0");
  EXPECT_EQ(db.get_current_scope(), "::");
}

TEST_F(TranslateTest, AStructDeclaredForwardAndNeverDefinedIsListed) {
  EXPECT_EXIT(translate("struct S;"), testing::ExitedWithCode(1),
              "^x.idl:1: '::S' is declared forward and never defined\n$");
  // One line each, at the declaration, the names in byte order.
  EXPECT_EXIT(translate("union B;\nmodule A {\n  struct X;\n};"), testing::ExitedWithCode(1),
              "^x.idl:3: '::A::X' is declared forward and never defined\n"
              "x.idl:1: '::B' is declared forward and never defined\n$");
}

TEST_F(TranslateTest, ForwardDeclarationsThatAreCompletedPass) {
  translate(
      "struct S; struct S { long a; }; union U; union U switch (long) { case 1: long a; };"
      "interface X; interface X; interface Y; interface X {}; interface X;");
  // Y stays on the list but causes no error, unlike a struct or union that is left without a
  // definition.
  EXPECT_TRUE(db.get_forward_dcls().count("::Y") == 1);
  // An interface declared forward only stays an empty interface.
  CORBA::InterfaceDef_var y = find<CORBA::InterfaceDef>("::Y");
  CORBA::ContainedSeq_var contents = y->contents(CORBA::dk_all, true);
  EXPECT_EQ(contents->length(), 0u);
  CORBA::StructDef_var s = find<CORBA::StructDef>("::S");
  CORBA::StructMemberSeq_var members = s->members();
  EXPECT_EQ(members->length(), 1u);
}

// The message is a regular expression for the error output. A closing $ pins its end as well; the
// cases without it leave the rest open.
struct ErrorCase {
  const char* idl;
  const char* message;
};

// TranslateTest is already a test fixture, so WithParamInterface adds the parameter alone, where
// TestWithParam would bring in a second testing::Test base.
class TranslateError : public TranslateTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(TranslateError, EndsTheCompilationAtTheNode) { expect_error(GetParam().idl, GetParam().message); }

// The line is that of the node at fault, so an enumerator repeated on the second line of an enum
// is reported there. TRUE and FALSE use up the two values of boolean, which leaves none for
// default. C inherits T from both A and B, and the error comes where f uses the name. A struct
// that holds itself directly is refused, while one that does so through a sequence is accepted.
INSTANTIATE_TEST_SUITE_P(
    RepositoryAndTranslator, TranslateError,
    testing::Values(
        ErrorCase{"interface A;\ninterface B : A {};", "^x.idl:2: base interface 'A' is not yet defined\n$"},
        ErrorCase{"interface I {\n oneway long f(); };",
                  "^x.idl:2: oneway operation 'f' can not have result, out-parameters or raises-expressions\n$"},
        ErrorCase{"union U switch(long){case 1: long a; case 1: long b;};",
                  "^x.idl:1: union 'U' has duplicate labels\n$"},
        ErrorCase{"const short s = 70000;", "^x.idl:1: can not coerce 'long long' to 'short'\n$"},
        // Names compare without regard to case; the second definition is at fault.
        ErrorCase{"struct A { long x; };\ntypedef long a;", "^x.idl:2: identifier 'a' defined twice in this scope\n$"},
        ErrorCase{"struct S {\n long a;\n short a; };", "^x.idl:3: identifier 'a' defined twice in this scope\n$"},
        ErrorCase{"struct S { long a; };\nstruct S { long b; };", "^x.idl:2: identifier 'S' defined twice"},
        ErrorCase{"struct S;\nstruct S { long a;\n S b; };", "^x.idl:3: bad kind of recursion in constructed type 'b'"},
        ErrorCase{"union U switch (boolean) { case TRUE: long a; case FALSE: long b; default: long c; };",
                  "^x.idl:1: no value for default case from discriminator type available\n$"},
        ErrorCase{"enum E { a, b,\n a };", "^x.idl:2: identifier 'a' defined twice in this scope\n$"},
        ErrorCase{"interface I {};\ninterface I {};", "^x.idl:2: identifier 'I' defined twice in this scope\n$"},
        ErrorCase{"interface A { typedef long T; };\ninterface B { typedef short T; };\n"
                  "interface C : A, B { void f(in T t); };",
                  "^x.idl:3: reference to identifier 'T' is ambiguous\n$"},
        // An operation may not hide an inherited one.
        ErrorCase{"interface A { void f(); };\ninterface B : A { void f(); };",
                  "^x.idl:2: identifier 'f' defined twice in this scope\n$"},
        // The repository would refuse it; the front end says why first.
        ErrorCase{"local interface L {};\ninterface P : L {};",
                  "^x.idl:2: illegal interface inheritance: 'P' cannot inheritfrom '::L'\n$"},
        ErrorCase{"module M {};", "^x.idl:1: parse error"},
        ErrorCase{"typedef string<0> S;", "^x.idl:1: string bound must be positive\n$"},
        ErrorCase{"typedef long a[-1];", "^x.idl:1: array size must be positive\n$"},
        ErrorCase{"const long x = 1/0;", "^x.idl:1: division by zero\n$"}));

TEST_F(TranslateTest, ComponentsAreRefused) {
  // The translator refuses the node and names its kind; the pattern leaves the line number open.
  EXPECT_EXIT(translate("component C {};"), testing::ExitedWithCode(1), "x.idl:[0-9]+: 'component_dcl' declarations");
}

TEST_F(TranslateTest, IncludedDefinitionsAreOnlyLookedUpWhenNotFed) {
  param.feed_included_defs = false;
  IDLParser fresh(db, param);
  // A marker without a flag moves the scanner to the included file and back without a node of its own.
  translate(
      "interface T {};\n# 1 \"inc.idl\"\ninterface A; interface A { void f(); }; typedef long L;"
      " module N { const long C = 1; struct S; struct S { long a; }; };\n# 3 \"x.idl\"\ninterface B {};");
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(repo->lookup("::T")).in()));
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(repo->lookup("::B")).in()));
  // The names inside N are looked up too: its members were walked although N itself has no object
  // in the repository.
  for (const char* absent : {"::A", "::L", "::N", "::N::C", "::N::S"})
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup(absent)).in())) << absent;
  // Ids are still recorded, with the included file.
  EXPECT_EQ(db.get_fname_for_repoid("IDL:A:1.0"), "inc.idl");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:N:1.0"), "inc.idl");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:B:1.0"), "x.idl");
}

TEST_F(TranslateTest, IncludedDefinitionsTheRepositoryHoldsCompleteForwardDeclarations) {
  // An earlier compilation of the included file has filled the repository.
  {
    // This database ends with the block. The later run shares the repository with it but not its
    // ids or forward declarations, as with a separate compilation.
    DB earlier_db;
    auto earlier = idltest::parse("module N { interface A {}; struct S { long a; }; };");
    IDLParser(earlier_db, param).collect(repo.in(), earlier->getRootNode());
  }
  // The included text now creates nothing, so A and S have to be found in the repository.
  param.feed_included_defs = false;
  translate(
      "# 1 \"inc.idl\"\nmodule N { interface A; interface A {}; struct S; struct S { long a; }; };\n"
      "# 2 \"x.idl\"\nmodule N { interface B : A {}; struct T { S s; }; };");
  // The objects found count as the definitions; otherwise S would stay on the list and be reported
  // as never defined.
  EXPECT_EQ(db.get_forward_dcls().size(), 0u);
  CORBA::InterfaceDef_var b = find<CORBA::InterfaceDef>("::N::B");
  CORBA::InterfaceDefSeq_var bases = b->base_interfaces();
  ASSERT_EQ(bases->length(), 1u);
  CORBA::String_var base = bases[0u]->absolute_name();
  EXPECT_STREQ(base.in(), "::N::A");
}

TEST_F(TranslateTest, ForwardDeclarationsKeepTheFileOfTheDefinition) {
  // The file of the definition wins in either order. A, S and V are defined first, in inc.idl, and
  // the later declarations in x.idl change nothing; C is declared in later.idl and moves to x.idl
  // when it is defined there.
  translate(
      "# 1 \"inc.idl\"\ninterface A {}; struct S { long a; }; valuetype V {};\n# 1 \"x.idl\"\n"
      "interface A; struct S; valuetype V;"
      "\n# 1 \"later.idl\"\ninterface C;\n# 2 \"x.idl\"\ninterface C {};");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:A:1.0"), "inc.idl");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:S:1.0"), "inc.idl");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:V:1.0"), "inc.idl");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:C:1.0"), "x.idl");
}

// S40 holds S39 twice, which holds S38 twice, and so on: written out in full that is 2^40 copies
// of S0, about 10^12. The translation must therefore not expand a struct again at each use.
TEST_F(TranslateTest, FortyStructsHoldingThePreviousTwiceTranslateAtOnce) {
  std::string idl = "struct S0 { long a; };\n";
  for (int i = 1; i <= 40; i++) {
    const std::string prev = "S" + std::to_string(i - 1);
    idl += "struct S" + std::to_string(i) + " { " + prev + " a; " + prev + " b; };\n";
  }
  const auto start = std::chrono::steady_clock::now();
  translate(idl);
  // The limit leaves room for a slow machine yet is far below what full expansion would take.
  // steady_clock is not moved by changes of the system time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  CORBA::StructDef_var last = find<CORBA::StructDef>("::S40");
  CORBA::StructMemberSeq_var members = last->members();
  ASSERT_EQ(members->length(), 2u);
  CORBA::Contained_var element = CORBA::Contained::_narrow(members[1u].type_def.in());
  CORBA::String_var id = element->id();
  EXPECT_STREQ(id.in(), "IDL:S39:1.0");
}

}  // namespace
