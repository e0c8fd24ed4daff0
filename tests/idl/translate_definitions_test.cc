// Modules, typedefs, native types, arrays, constants, exceptions, structs and unions in the repository.
#include <gtest/gtest.h>

#include <zorv/mapping/fixed.h>

#include <string>
#include <tuple>

#include "translate_support.h"

namespace {

using idltest::TranslateTest;

TEST_F(TranslateTest, AModuleDeclaredTwiceIsReopened) {
  translate("module M { const long A = 1; };\nmodule M { const long B = 2; native N; };");
  CORBA::ModuleDef_var m = find<CORBA::ModuleDef>("::M");
  CORBA::ContainedSeq_var contents = m->contents(CORBA::dk_all, true);
  // A comes from the first declaration, B and N from the second; a fresh module in place of the
  // first would hold two.
  EXPECT_EQ(contents->length(), 3u);
  EXPECT_EQ(id_of("::M::N"), "IDL:M/N:1.0");
  EXPECT_EQ(find("::M::N")->def_kind(), CORBA::dk_Native);
}

TEST_F(TranslateTest, AModuleNameTakenByAnotherKindIsAnError) {
  // The struct already holds the name, so there is no module to reopen; the error is placed at the
  // second definition.
  expect_error("struct M { long a; };\nmodule M { const long A = 1; };",
               "^x.idl:2: identifier 'M' defined twice in this scope\n$");
}

TEST_F(TranslateTest, EachArrayDimensionIsItsOwnType) {
  // A is an array of 2 whose elements are arrays of 3 longs: the leftmost dimension is the
  // outermost.
  translate("typedef long A[2][3], B;");
  CORBA::AliasDef_var a = find<CORBA::AliasDef>("::A");
  CORBA::IDLType_var outer_type = a->original_type_def();
  CORBA::ArrayDef_var outer = CORBA::ArrayDef::_narrow(outer_type.in());
  // _narrow gives nil for an object of another kind, so this check must precede the calls on it.
  ASSERT_FALSE(CORBA::is_nil(outer.in()));
  EXPECT_EQ(outer->length(), 2u);
  CORBA::IDLType_var inner_type = outer->element_type_def();
  CORBA::ArrayDef_var inner = CORBA::ArrayDef::_narrow(inner_type.in());
  ASSERT_FALSE(CORBA::is_nil(inner.in()));
  EXPECT_EQ(inner->length(), 3u);
  CORBA::IDLType_var element = inner->element_type_def();
  EXPECT_EQ(element->def_kind(), CORBA::dk_Primitive);
  // The other declarator of the list has the plain type.
  CORBA::IDLType_var b = find<CORBA::AliasDef>("::B")->original_type_def();
  EXPECT_EQ(b->def_kind(), CORBA::dk_Primitive);
}

TEST_F(TranslateTest, ConstantsHoldTheirValueInTheDeclaredType) {
  translate(
      "enum Color { red, green };\ntypedef Color Shade;\nconst Shade c = ::green;\n"
      "const string s = \"text\";\nconst long A = 1;\nconst long A = 2;\n"
      "const fixed F = 1.5d;\nconst fixed Z = 0.0d;\nconst unsigned long long M = 0xFFFFFFFFFFFFFFFF;");
  CORBA::ConstantDef_var c = find<CORBA::ConstantDef>("::c");
  CORBA::Any_var c_value = c->value();
  CORBA::TypeCode_var c_type = c_value->type();
  // The value keeps the alias Shade as its type, not the enum behind it.
  EXPECT_STREQ(c_type->id(), "IDL:Shade:1.0");
  // 9 is no index of Color, so a call that left it unchanged would show in the check of the index.
  CORBA::ULong index = 9;
  ASSERT_TRUE(c_value->enum_get(index));
  EXPECT_EQ(index, 1u);

  // Declared again with the same id: updated in place.
  CORBA::Any_var a = find<CORBA::ConstantDef>("::A")->value();
  CORBA::Long a_value = 0;
  ASSERT_TRUE(a.in() >>= a_value);
  EXPECT_EQ(a_value, 2);

  // A fixed constant takes the type of its literal; zero has one digit.
  CORBA::IDLType_var f_type = find<CORBA::ConstantDef>("::F")->type_def();
  CORBA::FixedDef_var f = CORBA::FixedDef::_narrow(f_type.in());
  ASSERT_FALSE(CORBA::is_nil(f.in()));
  EXPECT_EQ(f->digits(), 2);
  EXPECT_EQ(f->scale(), 1);
  CORBA::Any_var f_value = find<CORBA::ConstantDef>("::F")->value();
  FixedBase fixed(2, 1);
  ASSERT_TRUE(f_value.in() >>= CORBA::Any::to_fixed(fixed, 2, 1));
  EXPECT_EQ(static_cast<CORBA::LongDouble>(fixed), 1.5L);
  CORBA::IDLType_var z_type = find<CORBA::ConstantDef>("::Z")->type_def();
  CORBA::FixedDef_var z = CORBA::FixedDef::_narrow(z_type.in());
  EXPECT_EQ(z->digits(), 1);
  EXPECT_EQ(z->scale(), 0);
  // The type made for the literal is anonymous, so it is entered under a pseudo id built from its
  // digits and scale.
  EXPECT_TRUE(db.is_repoid_defined("fixed_2_1"));

  // The literal has its 64 bits set, a value that no signed 64-bit integer holds, so it must stay
  // unsigned from the text to the Any.
  CORBA::Any_var m = find<CORBA::ConstantDef>("::M")->value();
  CORBA::ULongLong m_value = 0;
  ASSERT_TRUE(m.in() >>= m_value);
  EXPECT_EQ(m_value, 0xFFFFFFFFFFFFFFFFull);
}

// A typedef, or a typedef of one, is the constant's type and the type of its value; a fixed-point value is held at
// the typedef's digits and scale.
TEST_F(TranslateTest, ConstantsOfTypedefsKeepTheTypedef) {
  translate(
      "typedef fixed<5,2> F52;\ntypedef F52 G52;\nconst F52 G = 1.5D;\nconst G52 H = -123.45d;\nconst F52 P = 1.5;\n"
      "const F52 Z = 0.0d;\nconst F52 W = 100d;\ntypedef string<5> S5;\nconst S5 X = \"abc\";\n"
      "typedef long L1;\ntypedef L1 L2;\nconst L2 Y = 7;");
  // Checks that the constant and its value both show the typedef, then returns a copy, because the
  // Any_var frees its own value on return. For H the expected type is G52, the typedef named in
  // the text, not F52 behind it.
  auto value_of = [&](const char* name, const char* type_id) {
    CORBA::ConstantDef_var c = find<CORBA::ConstantDef>(name);
    CORBA::IDLType_var type = c->type_def();
    EXPECT_EQ(type->def_kind(), CORBA::dk_Alias) << name;
    CORBA::Any_var value = c->value();
    CORBA::TypeCode_var tc = value->type();
    EXPECT_STREQ(tc->id(), type_id) << name;
    return CORBA::Any(value.in());
  };
  const std::tuple<const char*, const char*, CORBA::LongDouble> fixed_cases[] = {
      {"::G", "IDL:F52:1.0", 1.5L}, {"::H", "IDL:G52:1.0", -123.45L}, {"::P", "IDL:F52:1.0", 1.5L},
      {"::Z", "IDL:F52:1.0", 0},    {"::W", "IDL:F52:1.0", 100},
  };
  for (const auto& [name, type_id, expected] : fixed_cases) {
    const CORBA::Any value = value_of(name, type_id);
    FixedBase fixed(5, 2);
    // The value is asked for with 5 digits and scale 2 whatever the literal had: 1.5 has one
    // decimal and 100 has none, while -123.45 fills the five digits.
    ASSERT_TRUE(value >>= CORBA::Any::to_fixed(fixed, 5, 2)) << name;
    EXPECT_EQ(static_cast<CORBA::LongDouble>(fixed), expected) << name;
  }
  // The extracted text stays in the storage of the Any, so the Any is kept in a variable. The long
  // further down is copied out and can come from a temporary.
  const CORBA::Any x = value_of("::X", "IDL:S5:1.0");
  const char* text = nullptr;
  ASSERT_TRUE(x >>= CORBA::Any::to_string(text, 5));
  EXPECT_STREQ(text, "abc");
  CORBA::Long y = 0;
  ASSERT_TRUE(value_of("::Y", "IDL:L2:1.0") >>= y);
  EXPECT_EQ(y, 7);
}

TEST_F(TranslateTest, ConstantsOfImproperTypesOrValuesAreErrors) {
  // fixed<5,2> leaves three digits before the point: 1.234 needs three decimals and 1234.5 four
  // leading digits, so neither fits, and the integer 1 is refused although its value would fit.
  // 4294967296 is 2^32, too large for a long, and is typed as long long. A string literal counts
  // as unbounded, shown as string<0>, and its three characters exceed the bound of 2. Improper
  // types are reported by the name of the type, bad fixed-point values by the name of the
  // constant.
  const std::pair<const char*, const char*> cases[] = {
      {"enum Color { red };\nconst Color c = 1;", "^x.idl:2: constant definition 'Color' not of proper type\n$"},
      {"enum Color { red };\nconst Color c = blue;", "^x.idl:2: constant definition 'Color' not of proper type\n$"},
      {"typedef any A;\nconst A a = 1;", "^x.idl:2: constant definition 'A' not of proper type\n$"},
      {"typedef fixed<5, 2> F;\nconst F x = 1.234d;", "^x.idl:2: fixed-point constant 'x' does not fit fixed<5,2>\n$"},
      {"typedef fixed<5, 2> F;\nconst F x = 1234.5d;", "^x.idl:2: fixed-point constant 'x' does not fit fixed<5,2>\n$"},
      {"typedef fixed<5, 2> F;\nconst F x = 1;",
       "^x.idl:2: fixed-point constant 'x' needs a fixed-point or floating-point value\n$"},
      {"typedef string<2> S;\nconst S s = \"abc\";", "^x.idl:2: can not coerce 'string<0>' to 'string<2>'\n$"},
      {"typedef long L1;\ntypedef L1 L2;\nconst L2 y = 4294967296;",
       "^x.idl:3: can not coerce 'long long' to 'long'\n$"},
      {"struct A { long x; };\nconst long A = 1;", "^x.idl:2: identifier 'A' defined twice in this scope\n$"},
      {"const fixed G = 1;", "^x.idl:1: fixed-point constant 'G' needs a fixed-point or floating-point value\n$"},
      {"const fixed H = 1.23456789012345678d;", "^x.idl:1: fixed-point constant 'H' can not be held exactly\n$"},
  };
  for (const auto& [idl, message] : cases) expect_error(idl, message);
}

TEST_F(TranslateTest, StructAndExceptionMembersKeepTheirTypesAndScopes) {
  // R is named inside its own body, so it must be known before its members are resolved.
  translate(
      "struct O { struct Inner { long a; } i; string<4> s[2]; };\nexception E { long a; O o; };\n"
      "exception E { short b; };\nstruct R { sequence<R> next; };");
  EXPECT_EQ(id_of("::O::Inner"), "IDL:O/Inner:1.0");
  // A struct may hold itself through a sequence.
  CORBA::TypeCode_var r = find<CORBA::StructDef>("::R")->type();
  CORBA::TypeCode_var next = r->member_type(0);
  EXPECT_EQ(next->kind(), CORBA::tk_sequence);
  CORBA::StructMemberSeq_var members = find<CORBA::StructDef>("::O")->members();
  ASSERT_EQ(members->length(), 2u);
  EXPECT_STREQ(members[0u].name.in(), "i");
  EXPECT_EQ(members[0u].type_def->def_kind(), CORBA::dk_Struct);
  EXPECT_EQ(members[1u].type_def->def_kind(), CORBA::dk_Array);
  // An exception declared again is updated in place.
  CORBA::StructMemberSeq_var e = find<CORBA::ExceptionDef>("::E")->members();
  // The new member list replaces the old one: a and o are gone, not joined by b.
  ASSERT_EQ(e->length(), 1u);
  EXPECT_STREQ(e[0u].name.in(), "b");
}

// The labels of a union's members, as text: a number, an enumerator's index after "#", or "default".
std::string labels(CORBA::UnionDef_ptr u) {
  CORBA::UnionMemberSeq_var members = u->members();
  std::string text;
  for (CORBA::ULong i = 0; i < members->length(); i++) {
    const CORBA::Any& label = members[i].label;
    CORBA::TypeCode_var tc = label.type();
    text += std::string(i ? " " : "") + members[i].name.in() + "=";
    CORBA::Long l = 0;
    CORBA::Short sh = 0;
    CORBA::ULong index = 0;
    CORBA::Octet o = 0;
    // A default member has an octet label. It cannot be confused with a case value, because the
    // translator refuses octet as a discriminator. The extractions that follow succeed for a label
    // of their own type, so a short label fails as a long and is taken by the next branch.
    if (tc->kind() == CORBA::tk_octet && (label >>= CORBA::Any::to_octet(o)))
      text += "default";
    else if (tc->kind() == CORBA::tk_enum && label.enum_get(index))
      text += "#" + std::to_string(index);
    else if (label >>= l)
      text += std::to_string(l);
    else if (label >>= sh)
      text += std::to_string(sh);
    else
      text += "?";
  }
  return text;
}

TEST_F(TranslateTest, UnionCasesGiveOneMemberPerLabel) {
  // In U the member x has two labels and becomes two members, for 1 and 2. E names its labels as
  // red, M::green and ::M::blue, so plain, partly scoped and absolute names must lead to the same
  // enum. Side is declared in the switch itself and must exist before left and right are looked
  // up.
  translate(
      "typedef long L;\nunion U switch (L) { case 1: case 2: long x; default: short d; };\n"
      "union V switch (short) { case 1: case 2: struct Pt { long a; } x; case 3: long y[2]; };\n"
      "module M { enum Color { red, green, blue }; union E switch (Color) { case red: long a; case M::green: "
      "case ::M::blue: short b; }; };\n"
      "union W switch (enum Side { left, right }) { case left: long l; case right: short r; };");
  CORBA::UnionDef_var u = find<CORBA::UnionDef>("::U");
  EXPECT_EQ(labels(u.in()), "x=1 x=2 d=default");
  // A typedef stays the discriminator.
  CORBA::IDLType_var discriminator = u->discriminator_type_def();
  EXPECT_EQ(discriminator->def_kind(), CORBA::dk_Alias);
  // A type declared in an element with several labels is created once.
  CORBA::UnionDef_var v = find<CORBA::UnionDef>("::V");
  EXPECT_EQ(labels(v.in()), "x=1 x=2 y=3");
  EXPECT_EQ(id_of("::V::Pt"), "IDL:V/Pt:1.0");
  CORBA::UnionDef_var e = find<CORBA::UnionDef>("::M::E");
  // The indexes follow the order in Color: red is 0, green 1 and blue 2.
  EXPECT_EQ(labels(e.in()), "a=#0 b=#1 b=#2");
  // An enum declared as the discriminator belongs to the union.
  CORBA::UnionDef_var w = find<CORBA::UnionDef>("::W");
  EXPECT_EQ(labels(w.in()), "l=#0 r=#1");
  EXPECT_EQ(id_of("::W::Side"), "IDL:W/Side:1.0");
}

TEST_F(TranslateTest, UnionDiscriminatorsAndLabelsAreChecked) {
  // O and F are typedefs, so the check has to look through them to find octet and float, which are
  // refused. 70000 exceeds 32767, the largest short. For a bad label the line reported is that of
  // the label, not of the enum or the module around it.
  const std::pair<const char*, const char*> cases[] = {
      {"typedef octet O;\nunion U switch (O) { case 1: long a; };",
       "^x.idl:2: union switch type spec not of proper type\n$"},
      {"typedef float F;\nunion U switch (F) { case 1: long a; };",
       "^x.idl:2: union switch type spec not of proper type\n$"},
      {"enum C { red };\nunion U switch (C) { case 1: long a; };", "^x.idl:2: case label type is not an enum\n$"},
      {"module N { enum Color { red }; };\nmodule M { enum Color { red }; union U switch (Color) {\n"
       "case N::red: long a; }; };",
       "^x.idl:3: 'N::red' is not member of enum 'N::Color'\n$"},
      {"module M { enum Color { red };\nunion U switch (Color) { case blue: long a; }; };",
       "^x.idl:2: 'blue' is not member of enum '::M::Color'\n$"},
      {"union U switch (short) { case 70000: long a; };", "^x.idl:1: can not coerce 'long long' to 'short'\n$"},
  };
  for (const auto& [idl, message] : cases) expect_error(idl, message);
}

}  // namespace
