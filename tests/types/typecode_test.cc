#include <gtest/gtest.h>
#include <zorv/types/typecode.h>

#include <string>
#include <vector>

namespace {

using CORBA::TypeCode;
using CORBA::TypeCode_var;

// A struct S { sequence<S> m; } built either way the mapping allows.
TypeCode_var recursive_struct(bool by_id, const char* id = "IDL:S:1.0") {
  TypeCode_var element = by_id ? TypeCode::create_recursive_tc(id) : nullptr;
  TypeCode_var seq = by_id ? TypeCode::create_sequence_tc(0, element) : TypeCode::create_recursive_sequence_tc(0, 1);
  return TypeCode::create_struct_tc(id, "S", {{"m", seq}});
}

TEST(TypeCode, RecursiveStructResolvesItsElementToItself) {
  for (bool by_id : {false, true}) {
    SCOPED_TRACE(by_id ? "by id" : "by offset");
    TypeCode_var s = recursive_struct(by_id);
    TypeCode_var seq = s->member_type(0);
    EXPECT_EQ(seq->kind(), CORBA::tk_sequence);
    EXPECT_TRUE(seq->is_recursive_seq());
    EXPECT_TRUE(s->is_freestanding());
    TypeCode_var element = seq->content_type();
    EXPECT_EQ(element.in(), s.in());

    // A copy stands for itself, not for its source.
    TypeCode_var copy = new TypeCode(*s);
    TypeCode_var copied_seq = copy->member_type(0);
    TypeCode_var copied_element = copied_seq->content_type();
    EXPECT_EQ(copied_element.in(), copy.in());
    EXPECT_TRUE(copy->equal(s));
    EXPECT_TRUE(copy->equivalent(s));
  }
}

TEST(TypeCode, PlaceholderOfAFreedStructRaisesBadTypecode) {
  TypeCode_var element = TypeCode::create_recursive_tc("IDL:S:1.0");
  TypeCode_var seq = TypeCode::create_sequence_tc(0, element);
  // Unconnected: nothing to stand for yet.
  EXPECT_THROW(TypeCode_var(seq->content_type()), CORBA::BAD_TYPECODE);
  {
    TypeCode_var s = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"m", seq}});
    TypeCode_var back = seq->content_type();
    EXPECT_EQ(back.in(), s.in());
  }
  EXPECT_THROW(TypeCode_var(seq->content_type()), CORBA::BAD_TYPECODE);
  // Freed, it connects by id again.
  TypeCode_var t = TypeCode::create_struct_tc("IDL:S:1.0", "T", {{"m", seq}});
  TypeCode_var back = seq->content_type();
  EXPECT_EQ(back.in(), t.in());
}

TEST(TypeCode, OffsetTwoStandsForTheStructAroundTheEnclosingOne) {
  TypeCode_var seq = TypeCode::create_recursive_sequence_tc(0, 2);
  TypeCode_var s = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"m", seq}});
  TypeCode_var t = TypeCode::create_struct_tc("IDL:T:1.0", "T", {{"s", s}});
  TypeCode_var element = seq->content_type();
  EXPECT_EQ(element.in(), t.in());
  EXPECT_FALSE(s->is_freestanding());
  EXPECT_TRUE(t->is_freestanding());
  // Read back from its octets, the inner struct still refers outside itself.
  TypeCode_var decoded = new TypeCode;
  ASSERT_TRUE(decoded->from_string(t->stringify().c_str()));
  TypeCode_var inner = decoded->member_type(0);
  EXPECT_FALSE(inner->is_freestanding());
  EXPECT_TRUE(decoded->is_freestanding());
}

TEST(TypeCode, AliasOfItselfRaisesInsteadOfLooping) {
  TypeCode_var self = TypeCode::create_recursive_tc("IDL:A:1.0");
  TypeCode_var alias = TypeCode::create_alias_tc("IDL:A:1.0", "A", self);
  EXPECT_THROW(alias->unalias(), CORBA::BAD_TYPECODE);
  EXPECT_THROW(alias->is_variable(), CORBA::BAD_TYPECODE);
}

TEST(TypeCode, CreateOperationsRefuseBadArguments) {
  TypeCode_var enum_tc = TypeCode::create_enum_tc("IDL:E:1.0", "E", {"a", "b"});
  TypeCode_var str = TypeCode::create_string_tc(0);
  auto union_of = [](TypeCode* disc, std::vector<ZORV::TypeCodeUnionMember> members) {
    TypeCode_var u = TypeCode::create_union_tc("IDL:U:1.0", "U", disc, members);
  };
  EXPECT_THROW(TypeCode::create_recursive_tc(nullptr), CORBA::BAD_PARAM);
  EXPECT_THROW(TypeCode::create_abstract_interface_tc("IDL:X:1.0", nullptr), CORBA::BAD_PARAM);
  EXPECT_THROW(TypeCode::create_local_interface_tc(nullptr, "X"), CORBA::BAD_PARAM);
  EXPECT_THROW(TypeCode::create_alias_tc("IDL:X:1.0", "X", nullptr), CORBA::BAD_PARAM);
  EXPECT_THROW(TypeCode::create_struct_tc("IDL:X:1.0", "X", {{"m", nullptr}}), CORBA::BAD_PARAM);
  // Two defaults; a label that does not fit the discriminator; a discriminator that cannot select.
  EXPECT_THROW(union_of(CORBA::_tc_long, {{"a", CORBA::_tc_long, {true, 0}}, {"b", CORBA::_tc_long, {true, 0}}}),
               CORBA::BAD_PARAM);
  EXPECT_THROW(union_of(CORBA::_tc_short, {{"a", CORBA::_tc_long, {false, 40000}}}), CORBA::BAD_PARAM);
  EXPECT_THROW(union_of(enum_tc, {{"a", CORBA::_tc_long, {false, 2}}}), CORBA::BAD_PARAM);
  EXPECT_THROW(union_of(str, {{"a", CORBA::_tc_long, {false, 0}}}), CORBA::BAD_PARAM);
  EXPECT_NO_THROW(union_of(CORBA::_tc_short, {{"a", CORBA::_tc_long, {false, static_cast<CORBA::ULongLong>(-5)}}}));
}

TEST(TypeCode, UnionSelectsByLabelOrDefault) {
  TypeCode_var u = TypeCode::create_union_tc(
      "IDL:U:1.0", "U", CORBA::_tc_long,
      {{"a", CORBA::_tc_long, {false, 1}}, {"b", CORBA::_tc_string, {true, 0}}, {"c", CORBA::_tc_short, {false, 7}}});
  EXPECT_EQ(u->default_index(), 1);
  EXPECT_EQ(u->member_index_of(7), 2);
  EXPECT_EQ(u->member_index_of(1), 0);
  EXPECT_EQ(u->member_index_of(99), 1);
  TypeCode_var no_default =
      TypeCode::create_union_tc("IDL:V:1.0", "V", CORBA::_tc_long, {{"a", CORBA::_tc_long, {false, 1}}});
  EXPECT_EQ(no_default->default_index(), -1);
  EXPECT_EQ(no_default->member_index_of(99), -1);
}

TEST(TypeCode, AccessorsRaiseBadKindAndBounds) {
  TypeCode_var s = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"a", CORBA::_tc_long}});
  TypeCode_var placeholder = TypeCode::create_recursive_sequence_tc(0, 0);
  TypeCode_var anonymous = placeholder->content_type();  // connected to the sequence itself
  EXPECT_EQ(anonymous.in(), placeholder.in());
  EXPECT_THROW(CORBA::_tc_long->id(), CORBA::TypeCode::BadKind);
  EXPECT_THROW(CORBA::_tc_long->member_count(), CORBA::TypeCode::BadKind);
  EXPECT_THROW(CORBA::_tc_string->content_type(), CORBA::TypeCode::BadKind);
  EXPECT_THROW(s->length(), CORBA::TypeCode::BadKind);
  EXPECT_THROW(s->member_name(1), CORBA::TypeCode::Bounds);
  EXPECT_THROW(TypeCode_var(s->member_type(1)), CORBA::TypeCode::Bounds);
  TypeCode_var by_id = TypeCode::create_recursive_tc("IDL:S:1.0");
  EXPECT_STREQ(by_id->id(), "IDL:S:1.0");
  EXPECT_THROW(by_id->name(), CORBA::TypeCode::BadKind);
  EXPECT_EQ(CORBA::_tc_long->param_count(), 0);
  EXPECT_EQ(s->param_count(), 3);
  EXPECT_EQ(s->member_index("a"), 0);
  EXPECT_EQ(s->member_index("A"), -1);
}

TEST(TypeCode, ValueListsInheritedMembersBaseFirst) {
  TypeCode_var base =
      TypeCode::create_value_tc("IDL:B:1.0", "B", CORBA::VM_NONE, nullptr,
                                {{"b1", CORBA::_tc_long, CORBA::PUBLIC_MEMBER}, {"b2", CORBA::_tc_short}});
  TypeCode_var derived =
      TypeCode::create_value_tc("IDL:D:1.0", "D", CORBA::VM_TRUNCATABLE, base, {{"d1", CORBA::_tc_string}});
  EXPECT_EQ(derived->member_count(), 1u);
  EXPECT_EQ(derived->member_count_inherited(), 3u);
  EXPECT_STREQ(derived->member_name_inherited(0), "b1");
  EXPECT_STREQ(derived->member_name_inherited(1), "b2");
  EXPECT_STREQ(derived->member_name_inherited(2), "d1");
  EXPECT_EQ(derived->member_visibility_inherited(0), CORBA::PUBLIC_MEMBER);
  EXPECT_THROW(derived->member_name_inherited(3), CORBA::TypeCode::Bounds);
  TypeCode_var got_base = derived->concrete_base_type();
  EXPECT_EQ(got_base.in(), base.in());
  EXPECT_EQ(TypeCode_var(base->concrete_base_type()).in(), nullptr);
}

TEST(TypeCode, ConstantsAreNeverCountedAndDescribeTheStandardTypes) {
  CORBA::Long before = CORBA::_tc_long->_refcnt();
  EXPECT_EQ(TypeCode::_duplicate(CORBA::_tc_long), CORBA::_tc_long);
  CORBA::release(CORBA::_tc_long);
  CORBA::release(CORBA::_tc_long);
  EXPECT_EQ(CORBA::_tc_long->_refcnt(), before);
  EXPECT_EQ(TypeCode::_duplicate(nullptr), nullptr);

  EXPECT_EQ(CORBA::_tc_Context->kind(), CORBA::tk_sequence);
  EXPECT_EQ(TypeCode_var(CORBA::_tc_Context->content_type())->kind(), CORBA::tk_string);
  EXPECT_STREQ(CORBA::_tc_BAD_PARAM->id(), "IDL:omg.org/CORBA/BAD_PARAM:1.0");
  ASSERT_EQ(CORBA::_tc_BAD_PARAM->member_count(), 2u);
  EXPECT_STREQ(CORBA::_tc_BAD_PARAM->member_name(1), "completed");
  TypeCode_var completed = CORBA::_tc_BAD_PARAM->member_type(1);
  EXPECT_EQ(completed->member_count(), 3u);
  EXPECT_STREQ(completed->member_name(2), "COMPLETED_MAYBE");
  EXPECT_EQ(CORBA::_tc_ValueBase->member_count(), 0u);
  EXPECT_EQ(TypeCode_var(CORBA::_tc_ValueBase->concrete_base_type()).in(), nullptr);
  EXPECT_TRUE(CORBA::_tc_Object->is_object());
  EXPECT_STREQ(CORBA::_tc_CODESET_INCOMPATIBLE->name(), "CODESET_INCOMPATIBLE");
}

TEST(TypeCode, EqualityAndEquivalence) {
  TypeCode_var alias = TypeCode::create_alias_tc("IDL:L:1.0", "L", CORBA::_tc_long);
  TypeCode_var bounded = TypeCode::create_string_tc(5);
  TypeCode_var a = TypeCode::create_struct_tc("IDL:A:1.0", "A", {{"x", CORBA::_tc_long}});
  TypeCode_var a_renamed = TypeCode::create_struct_tc("IDL:A:1.0", "A2", {{"y", CORBA::_tc_long}});
  TypeCode_var b = TypeCode::create_struct_tc("IDL:B:1.0", "B", {{"x", alias}});
  TypeCode_var e1 = TypeCode::create_enum_tc("IDL:E1:1.0", "E", {"p", "q"});
  TypeCode_var e2 = TypeCode::create_enum_tc("IDL:E2:1.0", "E", {"p", "q"});
  TypeCode_var e3 = TypeCode::create_enum_tc("IDL:E2:1.0", "E", {"p", "r"});
  TypeCode_var o1 = TypeCode::create_interface_tc("IDL:O1:1.0", "O");
  TypeCode_var o2 = TypeCode::create_interface_tc("IDL:O2:1.0", "O");
  // What a peer may send: the same types without their ids, which compare by their structure.
  TypeCode_var b_anonymous = TypeCode::create_struct_tc("", "B", {{"x", CORBA::_tc_long}});
  TypeCode_var e_anonymous = TypeCode::create_enum_tc("", "E", {"p", "q"});
  TypeCode_var o_anonymous = TypeCode::create_interface_tc("", "O");

  struct Case {
    TypeCode* x;
    TypeCode* y;
    bool equal, equal_unaliased, equal_unbounded, equivalent;
  };
  const Case cases[] = {
      {alias, CORBA::_tc_long, false, true, false, true},
      {bounded, CORBA::_tc_string, false, false, true, false},
      {a, a_renamed, true, true, true, true},
      {a, b, false, false, false, false},
      {a, b_anonymous, false, false, false, true},
      {b, b_anonymous, false, false, false, true},
      {e1, e2, false, false, false, false},
      {e1, e_anonymous, false, false, false, true},
      // One id is one type, whatever else the TypeCodes say; without an id the enumerators decide.
      {e2, e3, false, false, false, true},
      {e3, e_anonymous, false, false, false, false},
      {o1, o2, false, false, false, false},
      {o1, o_anonymous, false, false, false, true},
      // Every system exception has the same members; only the id tells them apart.
      {CORBA::_tc_TRANSIENT, CORBA::_tc_COMM_FAILURE, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x->kind() << " " << c.y->kind());
    EXPECT_EQ(bool(c.x->equal(c.y)), c.equal);
    EXPECT_EQ(bool(c.x->equal(c.y, TRUE)), c.equal_unaliased);
    EXPECT_EQ(bool(c.x->equal(c.y, FALSE, TRUE)), c.equal_unbounded);
    EXPECT_EQ(bool(c.x->equivalent(c.y)), c.equivalent);
  }

  // Two recursive structs built apart compare, and the comparison ends, also when one lacks its id and its structure
  // is walked.
  TypeCode_var r1 = recursive_struct(false, "IDL:R1:1.0");
  TypeCode_var r1_again = recursive_struct(true, "IDL:R1:1.0");
  TypeCode_var r2 = recursive_struct(true, "IDL:R2:1.0");
  TypeCode_var r_anonymous = recursive_struct(false, "");
  EXPECT_TRUE(r1->equivalent(r1_again));
  EXPECT_FALSE(r1->equivalent(r2));
  EXPECT_TRUE(r_anonymous->equivalent(r2));
  EXPECT_TRUE(r2->equivalent(r_anonymous));
  EXPECT_FALSE(r1->equal(r2));
}

TEST(TypeCode, CompactFormDropsNamesOnly) {
  TypeCode_var inner = TypeCode::create_struct_tc("IDL:I:1.0", "I", {{"x", CORBA::_tc_long}});
  TypeCode_var outer = TypeCode::create_struct_tc("IDL:O:1.0", "O", {{"i", inner}, {"s", CORBA::_tc_string}});
  TypeCode_var compact = outer->get_compact_typecode();
  EXPECT_STREQ(compact->id(), "IDL:O:1.0");
  EXPECT_STREQ(compact->name(), "");
  EXPECT_STREQ(compact->member_name(0), "");
  TypeCode_var compact_inner = compact->member_type(0);
  EXPECT_STREQ(compact_inner->id(), "IDL:I:1.0");
  EXPECT_STREQ(compact_inner->member_name(0), "");
  EXPECT_TRUE(compact->equal(outer));
  EXPECT_STREQ(outer->name(), "O");
}

TEST(TypeCode, ArraySizeMultipliesNestedArrays) {
  TypeCode_var inner = TypeCode::create_array_tc(3, CORBA::_tc_short);
  TypeCode_var alias = TypeCode::create_alias_tc("IDL:A:1.0", "A", inner);
  TypeCode_var outer = TypeCode::create_array_tc(4, alias);
  EXPECT_EQ(outer->array_size(), 12u);
  EXPECT_EQ(TypeCode_var(outer->array_type()).in(), CORBA::_tc_short);
  EXPECT_FALSE(outer->is_variable());
  TypeCode_var strings = TypeCode::create_array_tc(2, CORBA::_tc_string);
  EXPECT_TRUE(strings->is_variable());
}

TEST(TypeCode, ATypeHeldManyTimesOverIsLookedAtOnceForItsSize) {
  // Each level holds the one below twice: looked at as a tree, the top would have 2^60 structs to see.
  const auto tower = [](CORBA::TypeCode_ptr bottom_member) {
    TypeCode_var level = TypeCode::create_struct_tc("IDL:L0:1.0", "L0", {{"x", bottom_member}});
    for (int i = 1; i <= 60; i++) {
      const std::string id = "IDL:L" + std::to_string(i) + ":1.0";
      level = TypeCode::create_struct_tc(id.c_str(), "L", {{"a", level.in()}, {"b", level.in()}});
    }
    return level;
  };
  EXPECT_FALSE(TypeCode_var(tower(CORBA::_tc_long))->is_variable());
  EXPECT_TRUE(TypeCode_var(tower(CORBA::_tc_string))->is_variable());
  // A variable member after many fixed ones is still found.
  TypeCode_var fixed = tower(CORBA::_tc_long);
  TypeCode_var last = TypeCode::create_struct_tc("IDL:T:1.0", "T", {{"f", fixed.in()}, {"s", CORBA::_tc_string}});
  EXPECT_TRUE(last->is_variable());
  // A copy answers as its source did, and an assigned TypeCode for what it holds now.
  TypeCode_var point = TypeCode::create_struct_tc("IDL:P:1.0", "P", {{"x", CORBA::_tc_long}});
  EXPECT_FALSE(point->is_variable());
  TypeCode_var reused = new TypeCode(*point);
  EXPECT_FALSE(reused->is_variable());
  TypeCode_var unasked = TypeCode::create_struct_tc("IDL:U:1.0", "U", {{"p", point.in()}, {"w", CORBA::_tc_wstring}});
  *reused = *unasked;
  EXPECT_TRUE(reused->is_variable());
  *reused = *point;
  EXPECT_FALSE(reused->is_variable());
}

// Looked at as a tree, a tower whose levels each hold the one below twice would cost 2^60 levels to connect, to free
// and to tell whether it stands alone, once a recursive struct lies at its bottom.
TEST(TypeCode, ATowerOnARecursiveStructIsConnectedAndFreedLevelByLevel) {
  TypeCode_var bottom = recursive_struct(false);
  TypeCode_var level = bottom;
  for (int i = 1; i <= 60; i++) {
    const std::string id = "IDL:L" + std::to_string(i) + ":1.0";
    level = TypeCode::create_struct_tc(id.c_str(), "L", {{"a", level.in()}, {"b", level.in()}});
  }
  EXPECT_TRUE(level->is_freestanding());
  EXPECT_TRUE(level->is_variable());
  TypeCode_var at = level;
  for (int i = 1; i <= 60; i++) at = at->member_type(1);
  EXPECT_EQ(at.in(), bottom.in());
  EXPECT_EQ(TypeCode_var(TypeCode_var(at->member_type(0))->content_type()).in(), bottom.in());

  // A struct holding the tower beside a sequence of an outer struct stands for each outer one made around it, and
  // does not stand alone inside it: the member before the sequence leaves its depth as it is.
  TypeCode_var outer_element = TypeCode::create_recursive_tc("IDL:O:1.0");
  TypeCode_var outer_sequence = TypeCode::create_sequence_tc(0, outer_element);
  TypeCode_var inner = TypeCode::create_struct_tc("IDL:I:1.0", "I", {{"t", level.in()}, {"o", outer_sequence.in()}});
  for (int round = 0; round < 2; round++) {
    TypeCode_var outer = TypeCode::create_struct_tc("IDL:O:1.0", "O", {{"i", inner.in()}});
    EXPECT_EQ(TypeCode_var(outer_sequence->content_type()).in(), outer.in());
    EXPECT_TRUE(outer->is_freestanding());
    EXPECT_FALSE(inner->is_freestanding());
  }
  EXPECT_THROW(TypeCode_var(outer_sequence->content_type()), CORBA::BAD_TYPECODE);
  EXPECT_EQ(TypeCode_var(TypeCode_var(at->member_type(0))->content_type()).in(), bottom.in());
}

}  // namespace
