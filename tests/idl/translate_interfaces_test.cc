// Interfaces, their bases, operations and attributes in the repository.
#include <gtest/gtest.h>

#include <string>

#include "translate_support.h"

namespace {

using idltest::TranslateTest;

TEST_F(TranslateTest, ADefinitionCompletesItsForwardDeclarationAndKeepsItsKind) {
  translate("abstract interface A;\ninterface A { void f(); };\ninterface B; interface B : A {};");
  CORBA::InterfaceDef_var a = find<CORBA::InterfaceDef>("::A");
  // The definition itself says plain "interface A", so the abstract kind can come from the forward
  // declaration alone.
  EXPECT_EQ(a->def_kind(), CORBA::dk_AbstractInterface);
  CORBA::ContainedSeq_var ops = a->contents(CORBA::dk_Operation, true);
  EXPECT_EQ(ops->length(), 1u);
  // B is declared forward as well, so the empty list shows that both entries were removed on
  // completion.
  EXPECT_TRUE(db.get_forward_dcls().empty());
  CORBA::InterfaceDefSeq_var bases = find<CORBA::InterfaceDef>("::B")->base_interfaces();
  ASSERT_EQ(bases->length(), 1u);
  EXPECT_TRUE(bases[0u]->_is_equivalent(a.in()));
}

TEST_F(TranslateTest, BasesComeFromTheEnclosingScopeAndTypesFromTheInterfaceOutward) {
  // f's result S is searched from B outward and meets B's own struct before M::S; the parameter
  // has to write ::M::S to reach the outer one. M::A bears the same simple name as its base, so
  // the base is written ::A.
  translate(
      "interface A {};\nmodule M { struct S { long a; }; interface B : A { struct S { short b; }; S f(in ::M::S s); };"
      " interface A : ::A {}; };");
  CORBA::Contained_var f = repo->lookup("::M::B::f");
  CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(f.in());
  ASSERT_FALSE(CORBA::is_nil(op.in()));
  CORBA::IDLType_var result = op->result_def();
  // IDLType has no name operation, since anonymous types have none; the struct's name is reached
  // by narrowing to Contained.
  CORBA::Contained_var result_def = CORBA::Contained::_narrow(result.in());
  CORBA::String_var result_name = result_def->absolute_name();
  EXPECT_STREQ(result_name.in(), "::M::B::S");
  CORBA::InterfaceDefSeq_var bases = find<CORBA::InterfaceDef>("::M::A")->base_interfaces();
  ASSERT_EQ(bases->length(), 1u);
  CORBA::String_var base_name = bases[0u]->absolute_name();
  EXPECT_STREQ(base_name.in(), "::A");
}

TEST_F(TranslateTest, OperationsCarryModesParametersExceptionsAndContexts) {
  translate(
      "exception E {}; exception F {}; struct S { long b; };\ninterface I {\n"
      "  oneway void ping(in long a);\n"
      "  string f(in long a, out S s, inout sequence<S> q) raises (E, F) context (\"a*\", \"b\");\n"
      "};");
  CORBA::OperationDef_var ping = find<CORBA::OperationDef>("::I::ping");
  EXPECT_EQ(ping->mode(), CORBA::OP_ONEWAY);
  CORBA::OperationDef_var f = find<CORBA::OperationDef>("::I::f");
  EXPECT_EQ(f->mode(), CORBA::OP_NORMAL);
  EXPECT_EQ(id_of("::I::f"), "IDL:I/f:1.0");
  CORBA::ParDescriptionSeq_var params = f->params();
  ASSERT_EQ(params->length(), 3u);
  const CORBA::ParameterMode modes[] = {CORBA::PARAM_IN, CORBA::PARAM_OUT, CORBA::PARAM_INOUT};
  const char* names[] = {"a", "s", "q"};
  for (CORBA::ULong i = 0; i < 3; i++) {
    EXPECT_EQ(params[i].mode, modes[i]);
    EXPECT_STREQ(params[i].name.in(), names[i]);
  }
  // The parameter's TypeCode is the completed definition's.
  EXPECT_EQ(params[1u].type->kind(), CORBA::tk_struct);
  // S has the one member b, so a count of 1 tells the full struct from a placeholder without
  // members.
  EXPECT_EQ(params[1u].type->member_count(), 1u);
  EXPECT_EQ(params[2u].type->kind(), CORBA::tk_sequence);
  CORBA::ExceptionDefSeq_var exceptions = f->exceptions();
  ASSERT_EQ(exceptions->length(), 2u);
  CORBA::String_var second = exceptions[1u]->name();
  EXPECT_STREQ(second.in(), "F");
  CORBA::ContextIdSeq_var contexts = f->contexts();
  ASSERT_EQ(contexts->length(), 2u);
  // The asterisk is kept as part of the context name, and the quotes of the IDL literal are gone.
  EXPECT_STREQ(contexts[0u].in(), "a*");
  EXPECT_STREQ(contexts[1u].in(), "b");
}

TEST_F(TranslateTest, AttributesGetAnIdEachAndTheirRaisesClauses) {
  translate(
      "exception E {}; exception F {};\ninterface I {\n attribute long a, b;\n readonly attribute short r raises (E);\n"
      " attribute string s getRaises (E) setRaises (E, F);\n};");
  CORBA::AttributeDef_var a = find<CORBA::AttributeDef>("::I::a");
  EXPECT_EQ(a->mode(), CORBA::ATTR_NORMAL);
  // One declaration with two declarators makes two definitions, so b has an id built from its own
  // name and not from a's.
  EXPECT_EQ(id_of("::I::b"), "IDL:I/b:1.0");
  CORBA::ExtAttributeDef_var r = find<CORBA::ExtAttributeDef>("::I::r");
  EXPECT_EQ(r->mode(), CORBA::ATTR_READONLY);
  // The raises clause of a readonly attribute covers reading: E lands in the get list and the set
  // list stays empty.
  CORBA::ExceptionDefSeq_var r_get = r->get_exceptions();
  CORBA::ExceptionDefSeq_var r_set = r->set_exceptions();
  EXPECT_EQ(r_get->length(), 1u);
  EXPECT_EQ(r_set->length(), 0u);
  CORBA::ExtAttributeDef_var s = find<CORBA::ExtAttributeDef>("::I::s");
  CORBA::ExceptionDefSeq_var s_get = s->get_exceptions();
  CORBA::ExceptionDefSeq_var s_set = s->set_exceptions();
  // The two clauses have different lengths, 1 and 2, so swapped lists would show.
  EXPECT_EQ(s_get->length(), 1u);
  EXPECT_EQ(s_set->length(), 2u);
}

TEST_F(TranslateTest, BadBasesAndRaisesClausesAreErrors) {
  // The patterns are anchored at both ends, so an additional message would fail the match. The
  // number after x.idl counts lines of the text itself, because translate() puts a line directive
  // in front of it.
  const std::pair<const char*, const char*> cases[] = {
      {"interface I;\ninterface I : I {};", "^x.idl:2: interface 'I' can not inherit from itself\n$"},
      {"struct S { long a; };\ninterface I : S {};", "^x.idl:2: name 'S' is not a base interface\n$"},
      {"interface A {}; typedef A T;\ninterface I : T {};", "^x.idl:2: name 'T' is not a base interface\n$"},
      {"interface A {};\nabstract interface B : A {};",
       "^x.idl:2: illegal interface inheritance: 'B' cannot inheritfrom '::A'\n$"},
      {"abstract interface A {};\nlocal interface L : A {};",
       "^x.idl:2: illegal interface inheritance: 'L' cannot inheritfrom '::A'\n$"},
      {"struct S { long a; };\ninterface I { void f() raises (S); };",
       "^x.idl:2: scoped name 'S' is not an exception\n$"},
      {"interface I {\n void f() raises (X); };", "^x.idl:2: scoped name 'X' not defined\n$"},
      {"struct I;\ninterface I {};", "^x.idl:2: identifier 'I' is not an interface\n$"},
      {"interface I { void f(); void f(); };", "^x.idl:1: identifier 'f' defined twice in this scope\n$"},
  };
  // A failing translation ends its process, so each case gets a child process of its own and the
  // names can repeat from case to case.
  for (const auto& [idl, message] : cases) expect_error(idl, message);
}

}  // namespace
