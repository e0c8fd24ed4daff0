// Type references, enums and constant expressions as the translator resolves them in the repository.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "translate_support.h"

namespace {

using idltest::TranslateTest;

// Translates short texts of typedefs, constants and enums and checks which repository definitions
// they resolve to. A type under test is usually given an alias; original_of() looks the alias up
// and returns the type behind it as a reference the caller must release. When the name is missing
// or is no alias, it records a test failure and returns nil, so a caller has to expect nil.
// Constants and enums are fetched with find() instead, and texts that must be refused go through
// expect_error().
CORBA::IDLType_ptr original_of(CORBA::Repository_ptr repo, const std::string& alias_name) {
  CORBA::Contained_var found = repo->lookup(alias_name.c_str());
  CORBA::AliasDef_var alias = CORBA::AliasDef::_narrow(found.in());
  if (CORBA::is_nil(alias.in())) {
    ADD_FAILURE() << alias_name;
    return CORBA::IDLType::_nil();
  }
  return alias->original_type_def();
}

TEST_F(TranslateTest, TypeKeywordsAndBuiltInNamesGiveTheRepositoryPrimitives) {
  // The position in this table is also the alias number: entry 0 becomes "typedef short T0;" and
  // entry 11 "typedef long long T11;". The checking loop relies on the same numbering.
  const std::pair<const char*, CORBA::PrimitiveKind> cases[] = {
      {"short", CORBA::pk_short},
      {"long", CORBA::pk_long},
      {"unsigned short", CORBA::pk_ushort},
      {"unsigned long", CORBA::pk_ulong},
      {"float", CORBA::pk_float},
      {"double", CORBA::pk_double},
      {"boolean", CORBA::pk_boolean},
      {"char", CORBA::pk_char},
      {"octet", CORBA::pk_octet},
      {"any", CORBA::pk_any},
      {"Object", CORBA::pk_objref},
      {"long long", CORBA::pk_longlong},
      {"unsigned long long", CORBA::pk_ulonglong},
      {"long double", CORBA::pk_longdouble},
      {"wchar", CORBA::pk_wchar},
      {"string", CORBA::pk_string},
      {"wstring", CORBA::pk_wstring},
      {"TypeCode", CORBA::pk_TypeCode},
      {"CORBA::TypeCode", CORBA::pk_TypeCode},
      {"CORBA::Principal", CORBA::pk_Principal},
  };
  std::string idl;
  for (size_t i = 0; i < std::size(cases); i++)
    idl += "typedef " + std::string(cases[i].first) + " T" + std::to_string(i) + ";\n";
  translate(idl);
  for (size_t i = 0; i < std::size(cases); i++) {
    CORBA::IDLType_var type = original_of(repo.in(), "::T" + std::to_string(i));
    CORBA::PrimitiveDef_var primitive = CORBA::PrimitiveDef::_narrow(type.in());
    // Nil means that the spelling resolved to something other than a primitive. The test stops
    // here, before kind() is called on it, and prints the spelling because an alias such as T11
    // says little.
    ASSERT_FALSE(CORBA::is_nil(primitive.in())) << cases[i].first;
    EXPECT_EQ(primitive->kind(), cases[i].second) << cases[i].first;
  }
}

TEST_F(TranslateTest, ADefinitionNamedTypeCodeTakesPrecedence) {
  translate("struct TypeCode { long a; }; typedef TypeCode T;");
  CORBA::IDLType_var type = original_of(repo.in(), "::T");
  // Without the struct, the name TypeCode gives a primitive, as the table above expects; dk_Struct
  // shows that the definition was found first.
  EXPECT_EQ(type->def_kind(), CORBA::dk_Struct);
}

TEST_F(TranslateTest, BoundsAndDigitsAreConstantExpressionsOverTheRepository) {
  // With N = 3 the string bound is 3 + 1 = 4, the sequence bound 3 * 2 = 6, the fixed digits 3 + 2
  // = 5 and the wstring bound 3. M is defined first in the same text, so these expressions read N
  // from a definition entered moments earlier.
  translate(
      "module M { const long N = 3; };\n"
      "typedef string<M::N + 1> S; typedef sequence<long, M::N * 2> Q; typedef sequence<long, 0> Z;"
      "typedef fixed<M::N + 2, 1> F; typedef wstring<M::N> W;\n"
      "typedef double D; const D A = 1.5; const double B = A * 2; const long L = -M::N;");
  // The temporary _var owns the reference from original_of() until the statement ends. _narrow
  // returns a reference of its own, so s stays valid afterwards.
  CORBA::StringDef_var s = CORBA::StringDef::_narrow(CORBA::IDLType_var(original_of(repo.in(), "::S")).in());
  EXPECT_EQ(s->bound(), 4u);
  CORBA::SequenceDef_var q = CORBA::SequenceDef::_narrow(CORBA::IDLType_var(original_of(repo.in(), "::Q")).in());
  EXPECT_EQ(q->bound(), 6u);
  CORBA::SequenceDef_var z = CORBA::SequenceDef::_narrow(CORBA::IDLType_var(original_of(repo.in(), "::Z")).in());
  // A bound of 0 is the repository's value for an unbounded sequence, so a literal 0 is accepted
  // while -1 is refused in the error cases below.
  EXPECT_EQ(z->bound(), 0u);
  CORBA::FixedDef_var f = CORBA::FixedDef::_narrow(CORBA::IDLType_var(original_of(repo.in(), "::F")).in());
  EXPECT_EQ(f->digits(), 5);
  EXPECT_EQ(f->scale(), 1);
  CORBA::WstringDef_var w = CORBA::WstringDef::_narrow(CORBA::IDLType_var(original_of(repo.in(), "::W")).in());
  EXPECT_EQ(w->bound(), 3u);

  CORBA::Any_var b = find<CORBA::ConstantDef>("::B")->value();
  CORBA::Double value = 0;
  // Extraction from an Any fails when the type differs, so this also checks that B was stored as a
  // double, although A has the alias type D and the factor is an integer.
  ASSERT_TRUE(b.in() >>= value);
  // 1.5 * 2 is exact in binary floating point, so comparing for equality is sound.
  EXPECT_EQ(value, 3.0);
  CORBA::Any_var l = find<CORBA::ConstantDef>("::L")->value();
  CORBA::Long negative = 0;
  ASSERT_TRUE(l.in() >>= negative);
  EXPECT_EQ(negative, -3);
}

TEST_F(TranslateTest, NamesThatDoNotFitTheirPlaceAreErrors) {
  // Principal is known by its CORBA:: name and not bare, and a leading :: asks for a global
  // definition, which the built-in TypeCode is not.
  const std::pair<const char*, const char*> cases[] = {
      {"typedef Principal P;", "^x.idl:1: scoped name 'Principal' not defined\n$"},
      {"typedef ::TypeCode T;", "^x.idl:1: scoped name '::TypeCode' not defined\n$"},
      {"exception E {};\ntypedef E T;", "^x.idl:2: scoped name 'E' is not an IDLType\n$"},
      {"struct S { long a; };\nconst long C = S;", "^x.idl:2: scoped name 'S' is not a constant\n$"},
      {"const long C = 1 + X;", "^x.idl:1: scoped name 'X' not defined\n$"},
      // An enumerator is no definition of the repository.
      {"enum E { red };\nconst long C = red;", "^x.idl:2: scoped name 'red' not defined\n$"},
      // Names that differ only in case collide: a member, an enumerator or a definition spelled otherwise is in the
      // way.
      {"typedef long A;\nstruct S { A a;\n A b; };",
       "^x.idl:3: scoped name 'A' collides with 'a', which differs from it only in case\n$"},
      {"enum E { red };\nconst long C = RED;",
       "^x.idl:2: scoped name 'RED' collides with 'red', which differs from it only in case\n$"},
      {"typedef long A;\nmodule M { const long a = 1;\n typedef A B; };",
       "^x.idl:3: scoped name 'A' collides with 'a', which differs from it only in case\n$"},
      {"typedef sequence<long, -1> Q;", "^x.idl:1: sequence bound must not be negative\n$"},
      {"typedef fixed<40, 2> F;", "^x.idl:1: fixed-point digits must lie between 1 and 31\n$"},
  };
  for (const auto& [idl, message] : cases) expect_error(idl, message);
}

TEST_F(TranslateTest, EnumeratorsArriveInOrderAndARefusedOneIsNamed) {
  translate("module M { enum Color { red, green, blue }; };");
  CORBA::EnumDef_var color = find<CORBA::EnumDef>("::M::Color");
  CORBA::EnumMemberSeq_var members = color->members();
  // The count is asserted first because the next checks index the sequence up to 2.
  ASSERT_EQ(members->length(), 3u);
  EXPECT_STREQ(members[0u].in(), "red");
  EXPECT_STREQ(members[2u].in(), "blue");
  EXPECT_EQ(id_of("::M::Color"), "IDL:M/Color:1.0");
  // Enumerators are names of the enclosing scope.
  expect_error("const long b = 1;\nenum E { a,\n B };", "^x.idl:3: identifier 'B' defined twice in this scope\n$");
}

TEST_F(TranslateTest, ALargeEnumIsEnteredAtOnce) {
  // The grammar's lists are right-recursive, so the parser stack bounds the count.
  std::string idl = "enum Big { e0";
  // e0 is already in the opening text, so counting from 1 to 3999 gives 4000 enumerators.
  for (int i = 1; i < 4000; i++) idl += ", e" + std::to_string(i);
  idl += " };";
  // The clock starts once the text is built, so the measured time covers parsing and translating.
  // A steady clock does not jump when the system time is changed.
  const auto start = std::chrono::steady_clock::now();
  translate(idl);
  // The limit is loose enough for a slow machine. It is there for work that grows with the square
  // of the count: copying the list anew for each enumerator would mean about 4000 * 4000 / 2 = 8
  // million element copies.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  CORBA::EnumMemberSeq_var members = find<CORBA::EnumDef>("::Big")->members();
  EXPECT_EQ(members->length(), 4000u);
}

}  // namespace
