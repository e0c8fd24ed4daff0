// Value types in the repository: forward declarations, boxes, bases, supported interfaces, initializers and state
// members.
#include <gtest/gtest.h>

#include <string>

#include "translate_support.h"

namespace {

using idltest::TranslateTest;

// Translates valuetype declarations and checks the value, box and member definitions that result.
// State members, operations and attributes are looked up by scoped name, while initializers and
// the several kinds of base are read from the value definition itself. The forward declaration
// tests also cover the order of completion: a value may be declared repeatedly, and its body may
// come after other types have used it. Refused declarations run through expect_error() in child
// processes.
TEST_F(TranslateTest, AValueCompletesItsForwardDeclarationWithItsBody) {
  // Two forward declarations come before the body and one after it, so repeats have to be accepted
  // on both sides of the definition.
  translate(
      "valuetype V; valuetype V;\nvaluetype V {\n struct S { long x; };\n public long a[3];\n private string b;\n"
      " factory make(in S s, in long n);\n void f(in V v);\n attribute short c;\n};\nvaluetype V;");
  CORBA::ValueDef_var v = find<CORBA::ValueDef>("::V");
  // The last declaration follows the body and must not put V back on the list of incomplete names.
  EXPECT_TRUE(db.get_forward_dcls().empty());
  EXPECT_EQ(id_of("::V"), "IDL:V:1.0");
  CORBA::ValueMemberDef_var a = find<CORBA::ValueMemberDef>("::V::a");
  EXPECT_EQ(a->access(), CORBA::PUBLIC_MEMBER);
  CORBA::IDLType_var a_type = a->type_def();
  // The [3] belongs to the declarator and not to the type in front of it, so the member's type is
  // an array and not the primitive long.
  EXPECT_EQ(a_type->def_kind(), CORBA::dk_Array);
  EXPECT_EQ(find<CORBA::ValueMemberDef>("::V::b")->access(), CORBA::PRIVATE_MEMBER);
  EXPECT_EQ(id_of("::V::b"), "IDL:V/b:1.0");
  CORBA::InitializerSeq_var initializers = v->initializers();
  ASSERT_EQ(initializers->length(), 1u);
  EXPECT_STREQ(initializers[0u].name.in(), "make");
  ASSERT_EQ(initializers[0u].members.length(), 2u);
  // Initializer parameters are resolved inside the value.
  CORBA::Contained_var param_type_def = CORBA::Contained::_narrow(initializers[0u].members[0u].type_def.in());
  CORBA::String_var param_type = param_type_def->absolute_name();
  // S is declared inside V and nowhere else, so a search that began outside the value would not
  // find it.
  EXPECT_STREQ(param_type.in(), "::V::S");
  EXPECT_EQ(find("::V::f")->def_kind(), CORBA::dk_Operation);
  EXPECT_EQ(find("::V::c")->def_kind(), CORBA::dk_Attribute);
}

TEST_F(TranslateTest, ValueBasesAndSupportedInterfacesAreSet) {
  translate(
      "abstract interface AI {}; interface I {};\nvaluetype B {}; abstract valuetype AB {}; abstract valuetype AC {};\n"
      "valuetype T : truncatable B, AB supports AI, I {};\nabstract valuetype A2 : AB, AC {};\n"
      "custom valuetype C : B {};");
  CORBA::ValueDef_var t = find<CORBA::ValueDef>("::T");
  // B is concrete and becomes the single base value. AB, listed after it, goes to the abstract
  // bases, which therefore number 1.
  CORBA::ValueDef_var base = t->base_value();
  ASSERT_FALSE(CORBA::is_nil(base.in()));
  CORBA::String_var base_name = base->name();
  EXPECT_STREQ(base_name.in(), "B");
  EXPECT_TRUE(t->is_truncatable());
  CORBA::ValueDefSeq_var t_abstract = t->abstract_base_values();
  EXPECT_EQ(t_abstract->length(), 1u);
  CORBA::InterfaceDefSeq_var supported = t->supported_interfaces();
  EXPECT_EQ(supported->length(), 2u);

  // An abstract first base goes to the abstract bases.
  CORBA::ValueDef_var a2 = find<CORBA::ValueDef>("::A2");
  EXPECT_TRUE(a2->is_abstract());
  // base_value() returns a reference the caller owns; the temporary _var releases it after the nil
  // check.
  EXPECT_TRUE(CORBA::is_nil(CORBA::ValueDef_var(a2->base_value()).in()));
  CORBA::ValueDefSeq_var a2_abstract = a2->abstract_base_values();
  EXPECT_EQ(a2_abstract->length(), 2u);
  // A custom value may have a concrete base as long as it is not marked truncatable; the error
  // cases hold the refused form.
  EXPECT_TRUE(find<CORBA::ValueDef>("::C")->is_custom());
}

TEST_F(TranslateTest, AValueBoxRegistersItsAnonymousType) {
  translate("valuetype Box sequence<long>;");
  CORBA::ValueBoxDef_var box = find<CORBA::ValueBoxDef>("::Box");
  CORBA::IDLType_var boxed = box->original_type_def();
  EXPECT_EQ(boxed->def_kind(), CORBA::dk_Sequence);
  // The sequence has no name of its own, so the database records it under a key made for it. The
  // file name is the one given by the line directive that translate() adds.
  EXPECT_EQ(db.get_fname_for_repoid("sequence_primitive_3_0"), "x.idl");
}

TEST_F(TranslateTest, ATypeCodeShowsAValueCompletedAfterItsUse) {
  // S takes V as a member, and f takes S, while V is still just declared. The body arrives last,
  // after both uses have been entered.
  translate("valuetype V;\nstruct S { V v; };\ninterface I { void f(in S s); };\nvaluetype V { public long a; };");
  CORBA::ParDescriptionSeq_var params = find<CORBA::OperationDef>("::I::f")->params();
  ASSERT_EQ(params->length(), 1u);
  // The path goes from f's parameter type S to its member 0, which is V. A TypeCode fixed when S
  // was entered would lack V's member a, so the count of 1 below shows the later body.
  CORBA::TypeCode_var member = params[0u].type->member_type(0);
  EXPECT_EQ(member->kind(), CORBA::tk_value);
  EXPECT_EQ(member->member_count(), 1u);
}

TEST_F(TranslateTest, BadValueDeclarationsAreErrors) {
  // Some messages speak of an interface where the base is a value. The same wording is expected by
  // the interface tests, so changing it affects both sets of patterns.
  const std::pair<const char*, const char*> cases[] = {
      {"interface I {}; interface J {};\nvaluetype W supports I, J {};",
       "^x.idl:2: value type supports a second interface that is not abstract: 'J'\n$"},
      {"abstract valuetype AB {};\nvaluetype V : truncatable AB {};",
       "^x.idl:2: cannot truncate 'V' to abstract value 'AB'\n$"},
      {"valuetype B {};\ncustom valuetype C : truncatable B {};",
       "^x.idl:2: custom value 'C' cannot be truncatable\n$"},
      {"valuetype B {};\nabstract valuetype A : B {};",
       "^x.idl:2: abstract value 'A' cannot inherit from concrete value 'B'\n$"},
      {"interface I {};\nvaluetype V : I {};", "^x.idl:2: name 'I' is not a base interface\n$"},
      {"valuetype B;\nvaluetype V : B {};", "^x.idl:2: base interface 'B' is not yet defined\n$"},
      {"valuetype V : V {};", "^x.idl:1: interface 'V' can not inherit from itself\n$"},
      {"struct V;\nvaluetype V {};", "^x.idl:2: identifier 'V' is not a value\n$"},
      {"valuetype V {};\nvaluetype V {};", "^x.idl:2: identifier 'V' defined twice in this scope\n$"},
      {"struct S { long a; };\nvaluetype V supports S {};", "^x.idl:2: identifier 'S' is not an interface\n$"},
  };
  // A forward declared value is enough for a struct member, as the test above shows, but not for a
  // base: "valuetype V : B" fails while B has no body.
  for (const auto& [idl, message] : cases) expect_error(idl, message);
}

}  // namespace
