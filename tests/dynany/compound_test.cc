// Structs, unions, sequences, arrays, values and boxes, and how components live and end.
#include <zorv/types/system_exception.h>
#include <zorv/types/value_standard.h>

#include <string>
#include <vector>

#include "dynany_fixture.h"

namespace {

// Takes a CORBA::Long so that the any surely gets the type long; a bare literal would leave the
// type to overload resolution.
CORBA::Any long_any(CORBA::Long v) {
  CORBA::Any a;
  a <<= v;
  return a;
}

CORBA::Any string_any(const char* s) {
  CORBA::Any a;
  a <<= s;
  return a;
}

TEST_F(DynAnyTest, StructMembersByNameAndPosition) {
  Types t;
  auto s = as<DynamicAny::DynStruct>(from_type(t.point));
  EXPECT_STREQ(CORBA::String_var(s->current_member_name()).in(), "x");
  EXPECT_TRUE(s->next());
  EXPECT_STREQ(CORBA::String_var(s->current_member_name()).in(), "label");
  // A next() at the last member reports false and stays there, as the repeated name shows. A seek
  // beyond the end, in contrast, loses the position.
  EXPECT_FALSE(s->next());
  EXPECT_STREQ(CORBA::String_var(s->current_member_name()).in(), "label");

  DynamicAny::NameValuePairSeq members;
  members.length(2);
  members[0].id = CORBA::string_dup("x");
  members[0].value = long_any(3);
  members[1].id = CORBA::string_dup("label");
  members[1].value = string_any("three");
  s->set_members(members);
  EXPECT_EQ(DynamicAny::NameValuePairSeq_var(s->get_members())->length(), 2u);
  // A wrong number of members is InvalidValue for a struct. The value type further down answers a
  // wrong number with TypeMismatch, so the two cannot share one check blindly.
  members.length(3);
  EXPECT_THROW(s->set_members(members), InvalidValue);
  members.length(2);
  members[1].id = CORBA::string_dup("");
  EXPECT_THROW(s->set_members(members), TypeMismatch);

  // The copies handed out are not the members.
  DynamicAny::NameDynAnyPairSeq_var copies = s->get_members_as_dyn_any();
  // Changes the copy of x to 99; the struct must still read 3.
  copies[0].value->insert_long(99);
  s->rewind();
  EXPECT_EQ(s->get_long(), 3);
  // Copies have no owner that would end them, so the caller destroys each one, whereas a
  // component's destroy does nothing.
  for (CORBA::ULong i = 0; i < copies->length(); ++i) copies[i].value->destroy();

  // An exception is handled as a struct too. This one has no members, so there is no current
  // position and both calls throw.
  auto empty = as<DynamicAny::DynStruct>(from_type(TypeCode_var(TypeCode::create_exception_tc("IDL:E:1.0", "E", {}))));
  EXPECT_THROW(empty->current_member_name(), TypeMismatch);
  EXPECT_THROW(empty->current_component(), TypeMismatch);
}

// Two structs of one shape are different types when their ids differ; without an id, the shape decides.
TEST_F(DynAnyTest, StructsOfOneShapeAreToldApartByTheirIds) {
  Types t;
  const std::vector<ZORV::TypeCodeMember> shape = {{"x", CORBA::_tc_long}, {"label", CORBA::_tc_string}};
  TypeCode_var place = TypeCode::create_struct_tc("IDL:Place:1.0", "Place", shape);
  TypeCode_var anonymous = TypeCode::create_struct_tc("", "Point", shape);
  DynAny_ptr point = from_type(t.point);
  DynAny_ptr same_point = from_type(t.point);
  DynAny_ptr other = from_type(place);
  DynAny_ptr unnamed = from_type(anonymous);
  EXPECT_TRUE(point->equal(same_point));
  EXPECT_FALSE(point->equal(other));
  // The assignment is refused even though every member would fit: the types are compared before
  // any value is read. from_any keeps the same rule.
  EXPECT_THROW(point->assign(other), TypeMismatch);
  EXPECT_THROW(other->from_any(CORBA::Any_var(point->to_any()).in()), TypeMismatch);
  EXPECT_TRUE(point->equal(unnamed));
  point->assign(unnamed);
}

// A reference member takes a reference of another interface, and the struct still composes.
TEST_F(DynAnyTest, ReferenceMemberTakesAnyInterface) {
  TypeCode_var a = TypeCode::create_interface_tc("IDL:A:1.0", "A");
  TypeCode_var b = TypeCode::create_interface_tc("IDL:B:1.0", "B");
  TypeCode_var holder = TypeCode::create_struct_tc("IDL:R:1.0", "R", {{"r", a}});
  DynAny_ptr s = from_type(holder);
  CORBA::Any other;
  other.replace(b);
  DynAny_var(s->current_component())->from_any(other);
  CORBA::Any_var composed = s->to_any();
  // The member now holds a reference typed B, but the composed struct must still declare r as A,
  // or its type would no longer equal the holder's.
  EXPECT_TRUE(TypeCode_var(composed->type())->equal(holder));
}

TEST_F(DynAnyTest, UnionFollowsItsDiscriminator) {
  Types t;
  auto u = as<DynamicAny::DynUnion>(from_type(t.choice));
  // Discriminator 0 selects the default member.
  EXPECT_FALSE(u->has_no_active_member());
  EXPECT_STREQ(CORBA::String_var(u->member_name()).in(), "other");
  // The union has a default member, so whatever the discriminator, some member is active.
  EXPECT_THROW(u->set_to_no_active_member(), TypeMismatch);

  // This is the union's own discriminator and not a copy: each insert into it below switches the
  // member at once.
  DynAny_var discriminator = u->get_discriminator();
  discriminator->insert_long(3);
  // The member of the new label is there before next() counts the components.
  EXPECT_TRUE(u->next());
  DynAny_var(u->current_component())->insert_string("kept");
  // 4 is another label of the same member: its value stays.
  discriminator->insert_long(4);
  EXPECT_STREQ(CORBA::String_var(DynAny_var(u->member())->get_string()).in(), "kept");
  // Label 1 belongs to another member, so the string is dropped and a long with its default 0
  // takes its place.
  discriminator->insert_long(1);
  EXPECT_EQ(u->member_kind(), CORBA::tk_long);
  EXPECT_EQ(DynAny_var(u->member())->get_long(), 0);

  u->set_to_default_member();
  EXPECT_EQ(DynAny_var(u->get_discriminator())->get_long(), 0);
  EXPECT_STREQ(CORBA::String_var(u->member_name()).in(), "other");
}

// The discriminator goes out as it stands: two values of the default member are two different unions.
TEST_F(DynAnyTest, UnionDefaultDiscriminatorIsKept) {
  Types t;
  auto seven = as<DynamicAny::DynUnion>(from_type(t.choice));
  auto nine = as<DynamicAny::DynUnion>(from_type(t.choice));
  DynAny_var(seven->get_discriminator())->insert_long(7);
  DynAny_var(nine->get_discriminator())->insert_long(9);
  EXPECT_FALSE(seven->equal(nine));
  // The value passes through an any and back with 7 in place. Normalising it to the value that
  // set_to_default_member chooses, 0, would change the data.
  CORBA::Any_var a = seven->to_any();
  auto back = as<DynamicAny::DynUnion>(from_any(a.in()));
  EXPECT_EQ(DynAny_var(back->get_discriminator())->get_long(), 7);
  EXPECT_EQ(DynAny_var(seven->get_discriminator())->get_long(), 7);

  // Only TRUE has a label, which leaves FALSE free to mean that no member is active. In the union
  // below both values are labels, nothing is left over and the call is refused.
  TypeCode_var no_default =
      TypeCode::create_union_tc("IDL:N:1.0", "N", CORBA::_tc_boolean, {{"t", CORBA::_tc_long, {false, 1}}});
  auto n = as<DynamicAny::DynUnion>(from_type(no_default));
  n->set_to_no_active_member();
  EXPECT_TRUE(n->has_no_active_member());
  EXPECT_THROW(n->member(), InvalidValue);
  TypeCode_var full = TypeCode::create_union_tc(
      "IDL:F:1.0", "F", CORBA::_tc_boolean, {{"t", CORBA::_tc_long, {false, 1}}, {"f", CORBA::_tc_long, {false, 0}}});
  EXPECT_THROW(as<DynamicAny::DynUnion>(from_type(full))->set_to_no_active_member(), TypeMismatch);
}

TEST_F(DynAnyTest, SequenceLengthAndElements) {
  Types t;
  auto seq = as<DynamicAny::DynSequence>(from_type(t.shorts4));
  EXPECT_THROW(seq->current_component(), TypeMismatch);
  seq->set_length(3);
  EXPECT_EQ(seq->component_count(), 3u);
  // Stands on the third element, which the next line cuts off. The position is then lost and not
  // moved to a neighbour, so the insert has no target.
  ASSERT_TRUE(seq->seek(2));
  seq->set_length(2);
  EXPECT_THROW(seq->insert_short(1), TypeMismatch);
  // The bound of this sequence is 4.
  EXPECT_THROW(seq->set_length(5), InvalidValue);

  DynamicAny::AnySeq wrong;
  wrong.length(2);
  wrong[0] <<= CORBA::Short{1};
  // The first element fits and the second does not. The whole call must fail, without taking over
  // the first.
  wrong[1] <<= CORBA::Long{2};
  EXPECT_THROW(seq->set_elements(wrong), TypeMismatch);
  EXPECT_EQ(seq->get_length(), 2u);

  // The elements given may be the sequence's own.
  seq->rewind();
  seq->insert_short(11);
  DynamicAny::DynAnySeq own;
  own.length(2);
  // Both entries are the same component, element 0 with the value 11. The call has to copy the
  // values before it ends the old elements, or the second entry would already be dead when read.
  own[0] = seq->current_component();
  own[1] = seq->current_component();
  seq->set_elements_as_dyn_any(own);
  DynamicAny::AnySeq_var elements = seq->get_elements();
  CORBA::Short second = 0;
  ASSERT_TRUE(elements[1] >>= second);
  EXPECT_EQ(second, 11);
  // The replaced elements have ended, although this sequence still holds references to them.
  EXPECT_THROW(own[0]->get_short(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(DynAnyTest, ArrayHasFixedLength) {
  Types t;
  auto arr = as<DynamicAny::DynArray>(from_type(t.doubles3));
  DynamicAny::AnySeq two;
  two.length(2);
  // A wrong number of elements is a TypeMismatch here, since the length is part of the array's
  // type.
  EXPECT_THROW(arr->set_elements(two), TypeMismatch);
  TypeCode_var none = TypeCode::create_array_tc(0, CORBA::_tc_long);
  DynAny_ptr empty = from_type(none);
  EXPECT_THROW(empty->insert_long(1), TypeMismatch);
  EXPECT_THROW(empty->current_component(), TypeMismatch);
}

TEST_F(DynAnyTest, ValueNullStateAndMembers) {
  Types t;
  auto v = as<DynamicAny::DynValue>(from_type(t.derived));
  // The value starts as null but already counts its components; names and members are refused
  // until it is set to a value.
  EXPECT_EQ(v->component_count(), 3u);
  EXPECT_THROW(v->current_member_name(), TypeMismatch);
  EXPECT_THROW(v->get_members(), InvalidValue);
  DynamicAny::NameValuePairSeq two;
  two.length(2);
  EXPECT_THROW(v->set_members(two), TypeMismatch);

  v->set_to_value();
  v->insert_long(5);
  // Null hides the members without clearing them: after the next set_to_value the 5 is back. The
  // any composed in between carries the null only.
  v->set_to_null();
  CORBA::Any_var null_any = v->to_any();
  EXPECT_TRUE(as<DynamicAny::DynValue>(from_any(null_any.in()))->is_null());
  v->set_to_value();
  EXPECT_EQ(v->get_long(), 5);

  // A value of another base is not this type, even under the same repository id.
  TypeCode_var other_base = TypeCode::create_value_tc("IDL:B:1.0", "B", CORBA::VM_NONE, nullptr,
                                                      {{"b0", CORBA::_tc_long, CORBA::PUBLIC_MEMBER}});
  TypeCode_var other = TypeCode::create_value_tc("IDL:D:1.0", "D", CORBA::VM_NONE, other_base,
                                                 {{"d0", CORBA::_tc_double, CORBA::PUBLIC_MEMBER}});
  CORBA::Any_var foreign = from_type(other)->to_any();
  EXPECT_THROW(v->from_any(foreign.in()), TypeMismatch);
  // The refused value leaves the old members as they were.
  EXPECT_EQ(v->get_long(), 5);

  auto box = as<DynamicAny::DynValueBox>(from_type(t.box));
  EXPECT_THROW(box->get_boxed_value(), InvalidValue);
  // A refused content must not turn the null box into a value on the way; is_null is checked right
  // after.
  EXPECT_THROW(box->set_boxed_value(string_any("x")), TypeMismatch);
  EXPECT_TRUE(box->is_null());
  box->set_boxed_value(long_any(8));
  CORBA::Long boxed = 0;
  ASSERT_TRUE(CORBA::Any_var(box->get_boxed_value()).in() >>= boxed);
  EXPECT_EQ(boxed, 8);
}

// A value goes only into a member of its own type.
TEST_F(DynAnyTest, ValuesInsertedByTheirType) {
  Types t;
  TypeCode_var holder = TypeCode::create_struct_tc(
      "IDL:H:1.0", "H", {{"s", CORBA::_tc_StringValue}, {"d", t.derived}, {"l", CORBA::_tc_long}});
  DynAny_ptr h = from_type(holder);
  CORBA::ValueBase_var text = new CORBA::StringValue("hi");
  // Goes into the member at the current position, which is s at the start.
  h->insert_val(text.in());
  CORBA::ValueBase_var back = h->get_val();
  auto* string_back = dynamic_cast<CORBA::StringValue*>(back.in());
  ASSERT_NE(string_back, nullptr);
  EXPECT_STREQ(string_back->_value(), "hi");

  ASSERT_TRUE(h->next());
  // Taken before the refused inserts and compared at the end, to show that neither of them changed
  // a member.
  CORBA::Any_var before = h->to_any();
  EXPECT_THROW(h->insert_val(text.in()), TypeMismatch);
  ASSERT_TRUE(h->next());
  EXPECT_THROW(h->insert_val(text.in()), TypeMismatch);
  EXPECT_THROW(h->get_val(), TypeMismatch);
  EXPECT_TRUE(CORBA::Any_var(h->to_any()).in() == before.in());
}

TEST_F(DynAnyTest, ComponentsLiveAndEndWithTheirOwner) {
  Types t;
  DynAny_var s = factory->create_dyn_any_from_type_code(t.point);
  DynAny_var member = s->current_component();
  // A component ignores destroy; its owner ends it.
  member->destroy();
  // Works after the destroy above, which shows that the member is still alive.
  member->insert_long(4);
  DynAny_var copy = s->copy();
  // Ends the struct and its components together. The _var references keep the objects addressable,
  // so later calls throw OBJECT_NOT_EXIST; a second destroy throws as well and is not ignored.
  s->destroy();
  EXPECT_THROW(member->get_long(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(s->to_any(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(s->destroy(), CORBA::OBJECT_NOT_EXIST);
  // The copy is independent.
  EXPECT_EQ(DynAny_var(copy->current_component())->get_long(), 4);
  copy->destroy();

  // Being a basic kind does not make it a component: the factory made this one, it has no owner,
  // and so its destroy takes effect.
  DynAny_var basic = factory->create_dyn_any_from_type_code(CORBA::_tc_long);
  basic->destroy();
  EXPECT_THROW(basic->get_long(), CORBA::OBJECT_NOT_EXIST);
}

}  // namespace
