/*
 * Drives a TypeCodeChecker through values piece by piece, as code that builds or reads a value
 * would. Each call offers the next piece; a match moves the position on, while a refusal returns
 * false and leaves it where it was. Constructed types are walked between begin and end calls,
 * completed() tells when the whole type has been covered, and restart() begins again with a given
 * type.
 */
#include <gtest/gtest.h>
#include <zorv/types/typecode_checker.h>

namespace {

using CORBA::TypeCode;
using CORBA::TypeCode_var;
using CORBA::TypeCodeChecker;

TEST(TypeCodeChecker, WalksABasicValueAndAnAlias) {
  TypeCodeChecker checker(CORBA::_tc_long);
  EXPECT_FALSE(checker.basic(CORBA::_tc_short));
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  EXPECT_TRUE(checker.completed());
  // Once the type is complete no further piece fits, and tc() reports void.
  EXPECT_FALSE(checker.basic(CORBA::_tc_long));
  EXPECT_EQ(checker.tc(), CORBA::_tc_void);

  TypeCode_var alias = TypeCode::create_alias_tc("IDL:L:1.0", "L", CORBA::_tc_long);
  checker.restart(alias);
  // The alias is looked through: the plain long it stands for is accepted.
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
}

TEST(TypeCodeChecker, WalksAStructAndRefusesAnEarlyEnd) {
  TypeCode_var s = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"a", CORBA::_tc_long}, {"b", CORBA::_tc_string}});
  TypeCodeChecker checker(s);
  EXPECT_FALSE(checker.seq_begin(0));
  ASSERT_TRUE(checker.struct_begin());
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  // Member b is still due, so the struct cannot be closed yet.
  EXPECT_FALSE(checker.struct_end());
  EXPECT_FALSE(checker.basic(CORBA::_tc_long));  // refused: the position stays at b
  EXPECT_TRUE(checker.basic(CORBA::_tc_string));
  EXPECT_TRUE(checker.level_finished());
  EXPECT_TRUE(checker.struct_end());
  EXPECT_TRUE(checker.completed());

  checker.restart(s);
  ASSERT_TRUE(checker.struct_begin());
  ASSERT_TRUE(checker.basic(CORBA::_tc_long));
  // TRUE allows the struct to end early, with b never visited.
  EXPECT_TRUE(checker.struct_end(TRUE));
  EXPECT_TRUE(checker.completed());
}

TEST(TypeCodeChecker, HoldsASequenceToItsBound) {
  TypeCode_var seq = TypeCode::create_sequence_tc(2, CORBA::_tc_long);
  TypeCodeChecker checker(seq);
  EXPECT_FALSE(checker.seq_begin(3));
  // The refused length 3 changed nothing, so a length within the bound can still open the
  // sequence.
  ASSERT_TRUE(checker.seq_begin(2));
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  // Two elements were announced and both are done, so a third is refused.
  EXPECT_FALSE(checker.basic(CORBA::_tc_long));
  EXPECT_TRUE(checker.seq_end());
  EXPECT_TRUE(checker.completed());
}

TEST(TypeCodeChecker, WalksAUnionWithAndWithoutAMember) {
  TypeCode_var u = TypeCode::create_union_tc("IDL:U:1.0", "U", CORBA::_tc_long, {{"a", CORBA::_tc_string, {false, 1}}});
  TypeCodeChecker checker(u);
  ASSERT_TRUE(checker.union_begin());
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  EXPECT_FALSE(checker.union_selection(1));
  // -1 selects no member, which lets the union end right after its discriminator. Index 1 is
  // refused above because the union has only member 0.
  EXPECT_TRUE(checker.union_selection(-1));
  EXPECT_TRUE(checker.union_end());
  EXPECT_TRUE(checker.completed());

  checker.restart(u);
  ASSERT_TRUE(checker.union_begin());
  // The member may also be selected before the discriminator is passed; the walk still expects the
  // discriminator first and then the string.
  EXPECT_TRUE(checker.union_selection(0));
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  EXPECT_FALSE(checker.union_end());
  EXPECT_TRUE(checker.basic(CORBA::_tc_string));
  EXPECT_TRUE(checker.union_end());
}

TEST(TypeCodeChecker, ComparesEnumValuesAsUnsigned) {
  TypeCode_var e = TypeCode::create_enum_tc("IDL:E:1.0", "E", {"a", "b", "c"});
  struct Case {
    CORBA::ULong value;
    bool fits;
  };
  // The enum has ordinals 0 to 2, so 3 is just past the end. The two large values would be
  // negative as signed longs and slip below the limit of 3 in a signed comparison.
  for (Case c : {Case{3, false}, Case{0xFFFFFFFF, false}, Case{0x80000000, false}, Case{2, true}}) {
    SCOPED_TRACE(c.value);
    TypeCodeChecker checker(e);
    EXPECT_EQ(bool(checker.enumeration(c.value)), c.fits);
    EXPECT_EQ(bool(checker.completed()), c.fits);
  }
}

TEST(TypeCodeChecker, KeepsADerivedValueForLaterElements) {
  TypeCode_var base = TypeCode::create_value_tc("IDL:B:1.0", "B", CORBA::VM_NONE, nullptr, {{"x", CORBA::_tc_long}});
  TypeCode_var seq = TypeCode::create_sequence_tc(0, base);
  TypeCodeChecker checker(seq);
  {
    // The checker keeps what it needs of the derived type after the caller lets it go.
    TypeCode_var derived =
        TypeCode::create_value_tc("IDL:D:1.0", "D", CORBA::VM_NONE, base, {{"y", CORBA::_tc_string}});
    ASSERT_TRUE(checker.seq_begin(2));
    ASSERT_TRUE(checker.value_begin(derived));
    // The members of the base come first, then those of the derived type: x, then y.
    EXPECT_TRUE(checker.basic(CORBA::_tc_long));
    EXPECT_TRUE(checker.basic(CORBA::_tc_string));
    EXPECT_TRUE(checker.value_end());
  }
  // With no type given, the second element is walked as the derived type of the first, so the
  // string y is expected again.
  ASSERT_TRUE(checker.value_begin());
  EXPECT_TRUE(checker.basic(CORBA::_tc_long));
  EXPECT_TRUE(checker.basic(CORBA::_tc_string));
  EXPECT_TRUE(checker.value_end());
  EXPECT_TRUE(checker.seq_end());
  EXPECT_TRUE(checker.completed());
}

TEST(TypeCodeChecker, RecursiveStructNestsThroughItsSequence) {
  TypeCode_var seq = TypeCode::create_recursive_sequence_tc(0, 1);
  TypeCode_var s = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"m", seq}});
  TypeCodeChecker checker(s);
  ASSERT_TRUE(checker.struct_begin());
  // The outer sequence holds one S, whose own sequence is empty and ends the recursion. The ends
  // then close in reverse order of the begins.
  ASSERT_TRUE(checker.seq_begin(1));
  ASSERT_TRUE(checker.struct_begin());
  ASSERT_TRUE(checker.seq_begin(0));
  EXPECT_TRUE(checker.seq_end());
  EXPECT_TRUE(checker.struct_end());
  EXPECT_TRUE(checker.seq_end());
  EXPECT_TRUE(checker.struct_end());
  EXPECT_TRUE(checker.completed());
}

}  // namespace
