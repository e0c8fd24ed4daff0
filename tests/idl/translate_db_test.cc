// The repository-id database: pseudo ids of anonymous types, prefixes by scope and pragma, and the version and ID
// pragmas applied to a translated repository.
#include <gtest/gtest.h>

#include <string>

#include "translate_support.h"

namespace {

using idltest::TranslateTest;

// The pseudo id of the type that the typedef of that absolute name stands for.
std::string pseudo_id_of(DB& db, CORBA::Repository_ptr repo, const char* alias_name) {
  CORBA::Contained_var found = repo->lookup(alias_name);
  CORBA::AliasDef_var alias = CORBA::AliasDef::_narrow(found.in());
  EXPECT_FALSE(CORBA::is_nil(alias.in())) << alias_name;
  // ASSERT needs a function that returns void, so the nil case returns by hand before the
  // reference is used.
  if (CORBA::is_nil(alias.in())) return "";
  CORBA::IDLType_var original = alias->original_type_def();
  return db.gen_pseudo_repoid(original.in());
}

TEST_F(TranslateTest, AnonymousTypesGetPseudoIdsWithTheirFile) {
  translate(
      "struct S { long a; }; typedef sequence<long> A; typedef sequence<sequence<octet, 4> > B; "
      "typedef string<8> C; typedef fixed<9, 2> D; typedef long E[10]; typedef wstring<3> F; typedef sequence<S> G;"
      "typedef string<12> H[3]; typedef string<1> I[23]; typedef long J[2][3];");
  // An id nests the id of the element and ends in the bound or length, with 0 for no bound;
  // primitive_3 is long, primitive_10 is octet, and a named element gives its repository id. J is
  // built from the inside, so long[2][3] ends in 3 and then 2. The separators matter:
  // string<12>[3] and string<1>[23] would otherwise both end in 123.
  const std::pair<const char*, const char*> cases[] = {
      {"::A", "sequence_primitive_3_0"},
      {"::B", "sequence_sequence_primitive_10_4_0"},
      {"::C", "string_8"},
      {"::D", "fixed_9_2"},
      {"::E", "array_primitive_3_10"},
      {"::F", "wstring_3"},
      {"::G", "sequence_IDL:S:1.0_0"},
      {"::H", "array_string_12_3"},
      {"::I", "array_string_1_23"},
      {"::J", "array_array_primitive_3_3_2"},
  };
  for (const auto& [alias, pseudo] : cases) {
    EXPECT_EQ(pseudo_id_of(db, repo.in(), alias), pseudo);
    // This check must come before the file is asked for, as that call itself enters an unknown id.
    EXPECT_TRUE(db.is_repoid_defined(pseudo)) << pseudo;
    EXPECT_EQ(db.get_fname_for_repoid(pseudo), "x.idl") << pseudo;
  }
  // Each dimension of an array is an anonymous type of its own.
  EXPECT_TRUE(db.is_repoid_defined("array_primitive_3_3"));
  // Asking for an id never entered makes it known, with no file.
  EXPECT_EQ(db.get_fname_for_repoid("IDL:Never:1.0"), "");
  EXPECT_TRUE(db.is_repoid_defined("IDL:Never:1.0"));
}

TEST_F(TranslateTest, TheFirstFileToUseAnAnonymousTypeKeepsIt) {
  // Both typedefs yield the same pseudo id, so the second finds it already entered and leaves
  // inc.idl as its file.
  translate("# 1 \"inc.idl\"\ntypedef sequence<long> A;\n# 2 \"x.idl\"\ntypedef sequence<long> B;");
  EXPECT_EQ(db.get_fname_for_repoid("sequence_primitive_3_0"), "inc.idl");
}

TEST(DBPrefix, TheLongestEnclosingTypePrefixWins) {
  DB db;
  db.set_prefix("::M", "pm");
  db.set_prefix("::M::I", "pi");
  // A second prefix for the same name has no effect; the cases below still expect pm.
  db.set_prefix("::M", "later");
  struct Case {
    std::vector<std::string> scopes;
    const char* name;
    const char* prefix;
  };
  const Case cases[] = {
      {{"M", "I"}, "::M::I::op", "pi/M/I/"},
      {{"M"}, "::M::T", "pm/M/"},
      {{"M"}, "::M", "pm/M/"},
      {{"MX"}, "::MX::T", "MX/"},
      {{}, "::T", ""},
  };
  for (const Case& c : cases) {
    for (const std::string& scope : c.scopes) db.enter_scope(scope);
    EXPECT_EQ(db.get_prefix(c.name), c.prefix) << c.name;
    for (size_t i = 0; i < c.scopes.size(); i++) db.leave_scope();
  }
  db.set_prefix("::", "all");
  EXPECT_EQ(db.get_prefix("::T"), "all/");
}

TEST(DBPrefix, ScopesInheritAndIncludedFilesDropThePrefix) {
  DB db;
  db.switch_prefix("omg.org");
  db.enter_scope("CORBA");
  EXPECT_EQ(db.get_current_prefix(), "omg.org/CORBA/");
  EXPECT_EQ(db.get_current_scope(), "::CORBA::");
  // This prefix belongs to the CORBA scope and ends with it. An included file starts without a
  // prefix but keeps the scope names, and leaving it brings back inner, not inc.
  db.switch_prefix("inner");
  db.enter_include_file();
  EXPECT_EQ(db.get_current_prefix(), "CORBA/");
  db.switch_prefix("inc");
  db.leave_include_file();
  EXPECT_EQ(db.get_current_prefix(), "inner/CORBA/");
  db.leave_scope();
  EXPECT_EQ(db.get_current_prefix(), "omg.org/");
  EXPECT_EQ(db.get_current_scope(), "::");
}

TEST_F(TranslateTest, AVersionPragmaChangesTheIdAndKeepsTheOldOne) {
  db.set_repo_version("::I", "2.3");
  translate("interface I {};");
  EXPECT_EQ(id_of("::I"), "IDL:I:2.3");
  CORBA::String_var version = find("::I")->version();
  EXPECT_STREQ(version.in(), "2.3");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:I:2.3"), "x.idl");
  EXPECT_EQ(db.get_fname_for_repoid("IDL:I:1.0"), "x.idl");
}

TEST_F(TranslateTest, ChangedIdsReKeyTheAnonymousTypesAndTheTypeCodes) {
  // Versions are applied before ids: S goes from 1.0 to 2.0 and then to IDL:x/S:9.9, where the
  // other order would end in version 2.0. The pseudo id of Q contains the id of S, so both steps
  // enter a new one and the former ones stay known.
  db.set_repo_version("::M::S", "2.0");
  db.set_repo_id("::M::S", "IDL:x/S:9.9");
  db.set_repo_version("::M::T", "3.1");
  translate("module M { struct S { long a; }; typedef sequence<S> Q; struct T { S s; }; typedef sequence<T, 2> R; };");
  EXPECT_EQ(id_of("::M::S"), "IDL:x/S:9.9");
  EXPECT_EQ(id_of("::M::T"), "IDL:M/T:3.1");
  for (const char* pseudo :
       {"sequence_IDL:M/S:1.0_0", "sequence_IDL:M/S:2.0_0", "sequence_IDL:x/S:9.9_0", "sequence_IDL:M/T:3.1_2"}) {
    EXPECT_TRUE(db.is_repoid_defined(pseudo)) << pseudo;
    EXPECT_EQ(db.get_fname_for_repoid(pseudo), "x.idl") << pseudo;
  }
  // The TypeCodes show the final ids, also where a changed type is nested.
  CORBA::AliasDef_var q = find<CORBA::AliasDef>("::M::Q");
  // The alias TypeCode wraps the sequence, which wraps S, so it takes two content_type steps to
  // reach the element.
  CORBA::TypeCode_var q_tc = q->type();
  CORBA::TypeCode_var sequence = q_tc->content_type();
  CORBA::TypeCode_var element = sequence->content_type();
  EXPECT_STREQ(element->id(), "IDL:x/S:9.9");
  CORBA::StructDef_var t = find<CORBA::StructDef>("::M::T");
  CORBA::TypeCode_var t_tc = t->type();
  EXPECT_STREQ(t_tc->id(), "IDL:M/T:3.1");
  EXPECT_STREQ(CORBA::TypeCode_var(t_tc->member_type(0))->id(), "IDL:x/S:9.9");

  // Each entry is applied once: another call changes nothing and fails on nothing.
  db.set_repoids(repo.in());
  EXPECT_EQ(id_of("::M::S"), "IDL:x/S:9.9");
}

TEST_F(TranslateTest, AnEntryForALaterDefinitionWaitsUntilTheFinalCall) {
  db.set_repo_id("::Later", "IDL:L:2.0");
  // The argument false marks a call that is not the last, so the missing ::Later is no error and
  // its entry stays for translate to apply.
  db.set_repoids(repo.in(), false);
  translate("interface Later {};");
  EXPECT_EQ(id_of("::Later"), "IDL:L:2.0");
}

TEST_F(TranslateTest, EntriesThatCannotApplyEndTheCompilation) {
  db.set_repo_version("::Missing", "1.1");
  EXPECT_EXIT(translate("interface I {};"), testing::ExitedWithCode(1),
              "^Error: #pragma version names '::Missing', which is not defined\n$");
}

TEST_F(TranslateTest, AnIdInUseOrAnIdWithoutVersionEndTheCompilation) {
  // This is the default id of A, which A already holds when the entry for B is applied.
  db.set_repo_id("::B", "IDL:A:1.0");
  EXPECT_EXIT(translate("interface A {}; interface B {};"), testing::ExitedWithCode(1),
              "^Error: repository id for identifier '::B' already used\n$");
}

TEST_F(TranslateTest, AnIdWithoutVersionTakesNoVersionPragma) {
  db.set_repo_id("::A", "IDL:odd");
  translate("interface A {};");
  // The version is entered after translate has given A its odd id. Within one call the version
  // would go first and meet the default id IDL:A:1.0, which has a version to change.
  db.set_repo_version("::A", "1.2");
  EXPECT_EXIT(db.set_repoids(repo.in()), testing::ExitedWithCode(1),
              "^Error: #pragma version: the repository id 'IDL:odd' of '::A' takes no version\n$");
}

}  // namespace
