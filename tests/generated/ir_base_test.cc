// The generated base types of the interface repository, compiled and run, through the ORB's TypeCode factories that
// take them.
#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/generated/ir_base.h>

#include "support/test_adapter.h"

namespace {

TEST(GeneratedIrBase, TheOrbBuildsTypeCodesFromRepositoryMembers) {
  CORBA::StructMemberSeq members;
  members.length(2);
  members[0].name = CORBA::string_dup("count");
  // The member's type field releases what it holds when the sequence goes, so it gets a reference
  // of its own; without _duplicate the shared constant would lose one. The names follow the same
  // rule through string_dup.
  members[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  members[1].name = CORBA::string_dup("label");
  members[1].type = CORBA::TypeCode::_duplicate(CORBA::_tc_string);
  CORBA::TypeCode_var point = test_orb()->create_struct_tc("IDL:Point:1.0", "Point", members);
  EXPECT_EQ(point->kind(), CORBA::tk_struct);
  ASSERT_EQ(point->member_count(), 2u);
  EXPECT_STREQ(point->member_name(1), "label");
  // member_type hands its caller a reference, which the temporary TypeCode_var releases once the
  // comparison is done.
  EXPECT_TRUE(CORBA::TypeCode_var(point->member_type(0))->equal(CORBA::_tc_long));

  CORBA::UnionMemberSeq arms;
  arms.length(1);
  arms[0].name = CORBA::string_dup("value");
  // The label is an any, and the cast fixes the type put into it as CORBA::Long, the discriminator
  // type named below. It comes back from member_label(0) as the same 7.
  arms[0].label <<= static_cast<CORBA::Long>(7);
  arms[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_double);
  CORBA::TypeCode_var choice = test_orb()->create_union_tc("IDL:Choice:1.0", "Choice", CORBA::_tc_long, arms);
  EXPECT_EQ(choice->kind(), CORBA::tk_union);
  CORBA::Any_var label = choice->member_label(0);
  CORBA::Long seven = 0;
  EXPECT_TRUE(label.in() >>= seven);
  EXPECT_EQ(seven, 7);

  CORBA::EnumMemberSeq names;
  names.length(2);
  names[0] = CORBA::string_dup("red");
  names[1] = CORBA::string_dup("green");
  CORBA::TypeCode_var color = test_orb()->create_enum_tc("IDL:Color:1.0", "Color", names);
  EXPECT_STREQ(color->member_name(1), "green");

  // This id does carry the omg.org prefix, as types of the CORBA module do.
  EXPECT_STREQ(CORBA::_tc_StructMemberSeq->id(), "IDL:omg.org/CORBA/StructMemberSeq:1.0");
}

}  // namespace
