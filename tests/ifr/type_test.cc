// Type definitions in the repository: recursive structs, sequences, arrays and aliases, and the TypeCodes built
// from them as the repository changes.
#include <zorv/types/typecode.h>

#include <string>
#include <vector>

#include "ifr_fixture.h"

namespace {

class TypeTest : public IfrTest {
 protected:
  CORBA::StructMemberSeq members(std::initializer_list<std::pair<const char*, CORBA::IDLType_ptr>> list) {
    CORBA::StructMemberSeq seq;
    for (const auto& [name, type] : list) {
      seq.length(seq.length() + 1);
      seq[seq.length() - 1].name = CORBA::string_dup(name);
      seq[seq.length() - 1].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
      seq[seq.length() - 1].type_def = CORBA::IDLType::_duplicate(type);
    }
    return seq;
  }
  CORBA::IDLType_ptr primitive(CORBA::PrimitiveKind kind) { return repo->get_primitive(kind); }
  CORBA::TypeCode_ptr round_trip(CORBA::TypeCode_ptr tc) { return new CORBA::TypeCode(tc->stringify()); }
};

TEST_F(TypeTest, AStructThatHoldsASequenceOfItselfIsOneRecursiveTypeCode) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::StructDef_var s = repo->create_struct("IDL:S:1.0", "S", "1.0", members({{"m", l.in()}}));
  CORBA::SequenceDef_var of_s = repo->create_sequence(0, s);
  s->members(members({{"m", of_s.in()}}));
  EXPECT_EQ(CORBA::TypeCode_var(s->type())->stringify(),
            "010000000f00000040000000010000000a00000049444c3a533a312e30000000020000005300000001000000020000006d00"
            "0000130000001000000001000000ffffffffc0ffffff00000000");

  // Containing itself other than through a sequence is refused, and the members stay.
  CORBA::ArrayDef_var array_of_s = repo->create_array(2, s);
  CORBA::AliasDef_var alias_of_s = repo->create_alias("IDL:AS:1.0", "AS", "1.0", s);
  for (CORBA::IDLType_ptr bad :
       {static_cast<CORBA::IDLType_ptr>(s.in()), static_cast<CORBA::IDLType_ptr>(array_of_s.in()),
        static_cast<CORBA::IDLType_ptr>(alias_of_s.in())})
    expect_raises<CORBA::INTF_REPOS>([&] { s->members(members({{"n", bad}})); }, 105);
  CORBA::StructMemberSeq_var kept = s->members();
  ASSERT_EQ(kept->length(), 1u);
  EXPECT_STREQ(kept[0].name, "m");
  expect_raises<CORBA::BAD_PARAM>([&] { s->members(members({{"s", l.in()}})); }, omg(3));
  expect_raises<CORBA::BAD_PARAM>([&] { s->members(members({{"x", l.in()}, {"X", l.in()}})); }, omg(3));
  expect_raises<CORBA::BAD_PARAM>([&] { s->members(members({{"", l.in()}})); }, 0);
  EXPECT_EQ(CORBA::StructMemberSeq_var(s->members())->length(), 1u);

  // A new id reaches the cached TypeCode.
  s->id("IDL:x/S:2.0");
  CORBA::TypeCode_var renamed = s->type();
  EXPECT_STREQ(renamed->id(), "IDL:x/S:2.0");
  CORBA::TypeCode_var element = CORBA::TypeCode_var(renamed->member_type(0))->content_type();
  EXPECT_TRUE(element->equivalent(renamed));

  // With no id there is nothing a placeholder could name.
  s->id("");
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(s->type()); }, 0);
}

TEST_F(TypeTest, MutuallyRecursiveStructsEncodeAfterEveryChange) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::StructDef_var a = repo->create_struct("IDL:A:1.0", "A", "1.0", members({{"x", l.in()}}));
  CORBA::StructDef_var b = repo->create_struct("IDL:B:1.0", "B", "1.0", members({{"x", l.in()}}));
  CORBA::SequenceDef_var of_a = repo->create_sequence(0, a);
  CORBA::SequenceDef_var of_b = repo->create_sequence(0, b);
  a->members(members({{"bs", of_b.in()}}));
  b->members(members({{"as", of_a.in()}}));
  CORBA::TypeCode_var first = a->type();
  a->members(members({{"bs", of_b.in()}, {"y", l.in()}}));
  CORBA::TypeCode_var ta = a->type();
  CORBA::TypeCode_var tb = b->type();
  EXPECT_EQ(ta->member_count(), 2u);
  for (CORBA::TypeCode_ptr tc : {ta.in(), tb.in(), first.in()}) {
    CORBA::TypeCode_var decoded = round_trip(tc);
    EXPECT_TRUE(decoded->equivalent(tc)) << tc->id();
  }
}

TEST_F(TypeTest, SequencesArraysAndAliasesNeverHoldThemselves) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::SequenceDef_var seq = repo->create_sequence(0, l);
  expect_raises<CORBA::INTF_REPOS>([&] { seq->element_type_def(seq); }, 105);
  EXPECT_EQ(CORBA::TypeCode_var(seq->type())->kind(), CORBA::tk_sequence);

  CORBA::AliasDef_var alias = repo->create_alias("IDL:T:1.0", "T", "1.0", l);
  CORBA::SequenceDef_var of_alias = repo->create_sequence(5, alias);
  expect_raises<CORBA::INTF_REPOS>([&] { alias->original_type_def(of_alias); }, 105);
  CORBA::ArrayDef_var array = repo->create_array(3, alias);
  expect_raises<CORBA::INTF_REPOS>([&] { alias->original_type_def(array); }, 105);
  expect_raises<CORBA::BAD_PARAM>([&] { alias->original_type_def(CORBA::IDLType::_nil()); }, 0);
  CORBA::TypeCode_var alias_type = alias->type();
  EXPECT_EQ(CORBA::TypeCode_var(alias_type->content_type())->kind(), CORBA::tk_long);
  EXPECT_EQ(CORBA::TypeCode_var(of_alias->type())->length(), 5u);

  CORBA::SequenceDef_var empty = repo->create_sequence(0, CORBA::IDLType::_nil());
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(empty->type()); }, 0);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(empty->element_type()); }, 0);
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ArrayDef_var(repo->create_array(2, CORBA::IDLType::_nil())); }, 0);

  CORBA::Contained::Description_var description = alias->describe();
  const CORBA::TypeDescription* td = nullptr;
  ASSERT_TRUE(description->value >>= td);
  EXPECT_EQ(description->kind, CORBA::dk_Alias);
  EXPECT_STREQ(td->id, "IDL:T:1.0");
}

// The check looks only at types newer than the one it guards while no older type has been pointed at a newer one:
// once one has, a cycle through it is still found, and an alias type follows its original when that changes.
TEST_F(TypeTest, ACycleThroughATypePointedAtANewerOneIsFound) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::AliasDef_var older = repo->create_alias("IDL:X:1.0", "X", "1.0", l);
  CORBA::AliasDef_var middle = repo->create_alias("IDL:Y:1.0", "Y", "1.0", older);
  CORBA::SequenceDef_var newer = repo->create_sequence(0, l);
  EXPECT_EQ(CORBA::TypeCode_var(middle->type())->unalias()->kind(), CORBA::tk_long);
  older->original_type_def(newer);
  EXPECT_EQ(CORBA::TypeCode_var(middle->type())->unalias()->kind(), CORBA::tk_sequence);
  expect_raises<CORBA::INTF_REPOS>([&] { newer->element_type_def(middle); }, 105);

  // A long chain built in order costs one step a link, and its end still may not hold its start.
  CORBA::AliasDef_var first = repo->create_alias("IDL:C0:1.0", "C0", "1.0", l);
  CORBA::AliasDef_var last = CORBA::AliasDef::_duplicate(first.in());
  for (int i = 1; i < 3000; i++) {
    const std::string name = "C" + std::to_string(i);
    last = repo->create_alias(("IDL:" + name + ":1.0").c_str(), name.c_str(), "1.0", last);
  }
  expect_raises<CORBA::INTF_REPOS>([&] { first->original_type_def(last); }, 105);
  EXPECT_EQ(CORBA::TypeCode_var(last->type())->unalias()->kind(), CORBA::tk_long);
}

}  // namespace

namespace {

CORBA::EnumMemberSeq enumerators(std::initializer_list<const char*> names) {
  CORBA::EnumMemberSeq seq;
  for (const char* name : names) {
    seq.length(seq.length() + 1);
    seq[seq.length() - 1] = CORBA::string_dup(name);
  }
  return seq;
}

// A type that nothing is built on yet is checked without a walk: types given their content after they are made,
// in whatever order, still never come to hold themselves.
TEST_F(TypeTest, TypesGivenTheirContentLateStillNeverHoldThemselves) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  // a is built on b before c exists, and c on a: b may not then hold c.
  CORBA::SequenceDef_var a = repo->create_sequence(0, CORBA::IDLType::_nil());
  CORBA::SequenceDef_var b = repo->create_sequence(0, CORBA::IDLType::_nil());
  a->element_type_def(b);
  CORBA::AliasDef_var c = repo->create_alias("IDL:C:1.0", "C", "1.0", l);
  c->original_type_def(a);
  expect_raises<CORBA::INTF_REPOS>([&] { b->element_type_def(c); }, 105);

  // A struct given a member array before the array has its element may not be that element.
  CORBA::ArrayDef_var array = repo->create_array(2, l);
  CORBA::StructDef_var s = repo->create_struct("IDL:S:1.0", "S", "1.0", members({{"x", l.in()}}));
  s->members(members({{"a", array.in()}}));
  expect_raises<CORBA::INTF_REPOS>([&] { array->element_type_def(s); }, 105);
  CORBA::SequenceDef_var of_s = repo->create_sequence(0, l);
  s->members(members({{"a", array.in()}, {"rs", of_s.in()}}));
  of_s->element_type_def(s);
  CORBA::TypeCode_var recursive = s->type();
  CORBA::TypeCode_var held = CORBA::TypeCode_var(recursive->member_type(1))->content_type();
  EXPECT_TRUE(held->equivalent(recursive));

  // A long chain made first and linked innermost first, each link older than its element, may not close.
  std::vector<CORBA::SequenceDef_var> chain;
  for (int i = 0; i < 3000; i++) chain.push_back(repo->create_sequence(0, CORBA::IDLType::_nil()));
  chain.back()->element_type_def(l);
  for (int i = static_cast<int>(chain.size()) - 2; i >= 0; i--) chain[i]->element_type_def(chain[i + 1]);
  expect_raises<CORBA::INTF_REPOS>([&] { chain.back()->element_type_def(chain.front()); }, 105);
  expect_raises<CORBA::INTF_REPOS>([&] { chain[1500]->element_type_def(chain[10]); }, 105);
  EXPECT_EQ(CORBA::TypeCode_var(chain.front()->type())->kind(), CORBA::tk_sequence);
}

TEST_F(TypeTest, EnumeratorsAreNamesOfTheEnclosingScope) {
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::EnumDef_var color = m->create_enum("IDL:M/Color:1.0", "Color", "1.0", enumerators({"RED", "GREEN"}));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(m->lookup("red"))));
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(m->create_module("IDL:M/red:1.0", "red", "1.0")); },
                                  omg(3));
  EXPECT_EQ(CORBA::TypeCode_var(color->type())->member_count(), 2u);

  // A refused enum leaves its enumerators free for the corrected call.
  expect_raises<CORBA::BAD_PARAM>(
      [&] { CORBA::EnumDef_var(m->create_enum("IDL:M/Color:1.0", "Shade", "1.0", enumerators({"DARK"}))); }, omg(2));
  CORBA::EnumDef_var shade = m->create_enum("IDL:M/Shade:1.0", "Shade", "1.0", enumerators({"DARK"}));
  expect_raises<CORBA::BAD_PARAM>([&] { color->members(enumerators({"BLUE", "dark"})); }, omg(3));
  EXPECT_EQ(CORBA::EnumMemberSeq_var(color->members())->length(), 2u);

  // The enumerators follow a move, and a clash at the new place leaves everything where it was.
  CORBA::ModuleDef_var green = module(repo, "Green");
  expect_raises<CORBA::BAD_PARAM>([&] { color->move(repo, "Color", "1.0"); }, omg(3));
  EXPECT_EQ(std::string(CORBA::String_var(color->absolute_name())), "::M::Color");
  shade->move(repo, "Shade", "1.0");
  CORBA::ModuleDef_var dark = m->create_module("IDL:M/DARK:1.0", "DARK", "1.0");
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(repo->create_module("IDL:dark:1.0", "dark", "1.0")); },
                                  omg(3));
  shade->destroy();
  CORBA::ModuleDef_var(repo->create_module("IDL:dark:1.0", "dark", "1.0"));

  // The id given later is in the TypeCode.
  color->id("IDL:x/E:2.0");
  EXPECT_STREQ(CORBA::TypeCode_var(color->type())->id(), "IDL:x/E:2.0");
  CORBA::NativeDef_var native = m->create_native("IDL:M/N:1.0", "N", "1.0");
  native->id("IDL:M/N:2.0");
  EXPECT_STREQ(CORBA::TypeCode_var(native->type())->id(), "IDL:M/N:2.0");
}

TEST_F(TypeTest, ConstantsAndExceptionsCarryTheirTypes) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::Any five;
  five <<= static_cast<CORBA::Long>(5);
  CORBA::ConstantDef_var c = repo->create_constant("IDL:C:1.0", "C", "1.0", l, five);
  CORBA::Any text;
  text <<= "five";
  expect_raises<CORBA::NO_PERMISSION>([&] { c->value(text); }, 0);
  expect_raises<CORBA::NO_PERMISSION>(
      [&] { CORBA::ConstantDef_var(repo->create_constant("IDL:D:1.0", "D", "1.0", l, text)); }, 0);
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup("D"))));
  CORBA::Contained::Description_var description = c->describe();
  const CORBA::ConstantDescription* cd = nullptr;
  ASSERT_TRUE(description->value >>= cd);
  CORBA::Long value = 0;
  EXPECT_TRUE(cd->value >>= value);
  EXPECT_EQ(value, 5);

  CORBA::ExceptionDef_var oops = repo->create_exception("IDL:Oops:1.0", "Oops", "1.0", members({{"code", l.in()}}));
  EXPECT_EQ(CORBA::TypeCode_var(oops->type())->kind(), CORBA::tk_except);
  CORBA::InterfaceDef_var i = repo->create_interface("IDL:I:1.0", "I", "1.0", {});
  CORBA::ExceptionDefSeq raises(1);
  raises.length(1);
  raises[0] = CORBA::ExceptionDef::_duplicate(oops.in());
  CORBA::IDLType_var void_type = primitive(CORBA::pk_void);
  CORBA::OperationDef_var op =
      i->create_operation("IDL:I/op:1.0", "op", "1.0", void_type, CORBA::OP_NORMAL, {}, raises, {});
  CORBA::Contained::Description_var od = op->describe();
  const CORBA::OperationDescription* operation = nullptr;
  ASSERT_TRUE(od->value >>= operation);
  ASSERT_EQ(operation->exceptions.length(), 1u);
  EXPECT_STREQ(operation->exceptions[0].id, "IDL:Oops:1.0");

  // A nil element is stored as given and refused when described.
  raises[0] = CORBA::ExceptionDef::_nil();
  op->exceptions(raises);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::Contained::Description_var(op->describe()); }, 0);
  expect_raises<CORBA::BAD_PARAM>([&] { oops->members(members({{"oops", l.in()}})); }, omg(3));
}

}  // namespace

namespace {

struct Arm {
  const char* name;
  CORBA::Any label;
  CORBA::IDLType_ptr type;
};

CORBA::UnionMemberSeq arms(const std::vector<Arm>& list) {
  CORBA::UnionMemberSeq seq;
  seq.length(static_cast<CORBA::ULong>(list.size()));
  for (CORBA::ULong i = 0; i < seq.length(); i++) {
    seq[i].name = CORBA::string_dup(list[i].name);
    seq[i].label = list[i].label;
    seq[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
    seq[i].type_def = CORBA::IDLType::_duplicate(list[i].type);
  }
  return seq;
}

CORBA::Any boolean_label(bool b) {
  CORBA::Any a;
  a <<= CORBA::Any::from_boolean(b);
  return a;
}

CORBA::Any default_label() {
  CORBA::Any a;
  a <<= CORBA::Any::from_octet(0);
  return a;
}

CORBA::Any long_label(CORBA::Long v) {
  CORBA::Any a;
  a <<= v;
  return a;
}

TEST_F(TypeTest, UnionMembersAreCheckedInTheOrderTheCompilerReports) {
  CORBA::IDLType_var b = primitive(CORBA::pk_boolean);
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::IDLType_var s = primitive(CORBA::pk_string);
  const struct {
    const char* what;
    CORBA::IDLType_ptr discriminator;
    std::vector<Arm> members;
    CORBA::ULong minor;
  } refused[] = {
      {"every value and a default",
       b,
       {{"a", boolean_label(true), l}, {"b", boolean_label(false), l}, {"c", default_label(), l}},
       108},
      {"one label twice", l, {{"a", long_label(1), l}, {"b", long_label(1), l}}, 102},
      {"one name, two types", l, {{"a", long_label(1), l}, {"a", long_label(2), s}}, 107},
  };
  for (const auto& r : refused) {
    expect_raises<CORBA::INTF_REPOS>(
        [&] { CORBA::UnionDef_var(repo->create_union("IDL:U:1.0", "U", "1.0", r.discriminator, arms(r.members))); },
        r.minor);
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup("U")))) << r.what;
  }

  // One name for two labels of one type is one member name.
  CORBA::UnionDef_var u = repo->create_union(
      "IDL:U:1.0", "U", "1.0", l, arms({{"a", long_label(1), l}, {"a", long_label(2), l}, {"z", default_label(), s}}));
  CORBA::TypeCode_var tc = u->type();
  EXPECT_EQ(tc->member_count(), 3u);
  EXPECT_EQ(tc->default_index(), 2);

  // Made without a discriminator, as the compiler does first: the reads say so.
  CORBA::UnionDef_var open = repo->create_union("IDL:O:1.0", "O", "1.0", CORBA::IDLType::_nil(), {});
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(open->type()); }, 0);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(open->discriminator_type()); }, 0);
  CORBA::StructDef_var st = repo->create_struct("IDL:St:1.0", "St", "1.0", {});
  open->discriminator_type_def(st);
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::TypeCode_var(open->type()); }, 0);
  open->discriminator_type_def(open);  // meets its own placeholder, which cannot discriminate
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::TypeCode_var(open->type()); }, 0);
}

TEST_F(TypeTest, ABuildThatFailsLeavesNoPlaceholderBehind) {
  // U's TypeCode fails at its label, after S, which holds a sequence of U, was built inside it.
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::StructDef_var s = repo->create_struct("IDL:S:1.0", "S", "1.0", {});
  CORBA::Any text;
  text <<= "not a long";
  CORBA::UnionDef_var u = repo->create_union("IDL:U:1.0", "U", "1.0", l, arms({{"s", text, s}}));
  CORBA::SequenceDef_var of_u = repo->create_sequence(0, u);
  s->members(members({{"us", of_u.in()}}));
  for (int round = 0; round < 2; round++) {
    EXPECT_THROW(CORBA::TypeCode_var(u->type()), CORBA::BAD_PARAM);
    EXPECT_THROW(CORBA::UnionMemberSeq_var(u->members()), CORBA::BAD_PARAM);
    EXPECT_THROW(CORBA::TypeCode_var(s->type()), CORBA::BAD_PARAM);
  }
  u->members(arms({{"s", long_label(1), s}}));
  CORBA::TypeCode_var fixed = s->type();
  EXPECT_TRUE(CORBA::TypeCode_var(round_trip(fixed))->equivalent(fixed));
}

TEST_F(TypeTest, AnEnumDiscriminatorCarriesItsLaterId) {
  CORBA::EnumDef_var e = repo->create_enum("IDL:E:1.0", "E", "1.0", enumerators({"ONE", "TWO"}));
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::TypeCode_var enum_type = e->type();
  CORBA::Any one;
  one.replace(enum_type);  // the first enumerator
  CORBA::UnionDef_var u = repo->create_union("IDL:U:1.0", "U", "1.0", e, arms({{"a", one, l}}));
  e->id("IDL:x/E:2.0");
  EXPECT_STREQ(CORBA::TypeCode_var(e->type())->id(), "IDL:x/E:2.0");
  CORBA::TypeCode_var tc = u->type();
  EXPECT_STREQ(CORBA::TypeCode_var(tc->discriminator_type())->id(), "IDL:x/E:2.0");
  EXPECT_STREQ(CORBA::TypeCode_var(u->discriminator_type())->id(), "IDL:x/E:2.0");
}

}  // namespace

TEST_F(TypeTest, NestedTypesAreBuiltOncePerChange) {
  // Each struct holds the one before twice: built anew at every level, the last would take 2^39 builds.
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  std::vector<CORBA::StructDef_var> chain;
  chain.push_back(repo->create_struct("IDL:S0:1.0", "S0", "1.0", members({{"x", l.in()}})));
  for (int i = 1; i < 40; i++) {
    const std::string name = "S" + std::to_string(i);
    CORBA::IDLType_ptr previous = chain.back().in();
    chain.push_back(repo->create_struct(("IDL:" + name + ":1.0").c_str(), name.c_str(), "1.0",
                                        members({{"a", previous}, {"b", previous}})));
  }
  CORBA::TypeCode_var level = chain.back()->type();
  for (int i = 39; i > 0; i--) {
    ASSERT_EQ(level->member_count(), 2u);
    CORBA::TypeCode_var second = level->member_type(1);
    level = level->member_type(0);
    EXPECT_EQ(std::string(level->id()), "IDL:S" + std::to_string(i - 1) + ":1.0");
    EXPECT_TRUE(second->equal(level));
  }

  // A recursive type first built inside another keeps the form it has when built alone.
  CORBA::StructDef_var r = repo->create_struct("IDL:R:1.0", "R", "1.0", members({{"x", l.in()}}));
  CORBA::SequenceDef_var of_r = repo->create_sequence(0, r);
  r->members(members({{"rs", of_r.in()}, {"s", chain.front().in()}}));
  CORBA::StructDef_var t = repo->create_struct("IDL:T:1.0", "T", "1.0", members({{"r", r.in()}}));
  CORBA::TypeCode_var outer = t->type();
  const std::string inside = CORBA::TypeCode_var(r->type())->stringify();
  CORBA::StructDef_var(repo->create_struct("IDL:W:1.0", "W", "1.0", {}));  // a write: every cache is old now
  EXPECT_EQ(CORBA::TypeCode_var(r->type())->stringify(), inside);
  EXPECT_EQ(CORBA::TypeCode_var(outer->member_type(0))->stringify(), inside);
}

TEST_F(TypeTest, ARecursiveTypeBuiltAloneServesEveryBuildItDoesNotLeadBackTo) {
  // A chain on a recursive struct: each level's TypeCode, built from the cached one below it, is the one built alone.
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::StructDef_var bottom = repo->create_struct("IDL:R0:1.0", "R0", "1.0", members({{"x", l.in()}}));
  CORBA::SequenceDef_var of_bottom = repo->create_sequence(0, bottom);
  bottom->members(members({{"x", l.in()}, {"rs", of_bottom.in()}}));
  std::vector<CORBA::StructDef_var> chain{bottom};
  for (int i = 1; i < 5; i++) {
    const std::string name = "R" + std::to_string(i);
    chain.push_back(repo->create_struct(("IDL:" + name + ":1.0").c_str(), name.c_str(), "1.0",
                                        members({{"a", chain.back().in()}})));
  }
  std::vector<std::string> built_up;
  for (const auto& level : chain) built_up.push_back(CORBA::TypeCode_var(level->type())->stringify());
  CORBA::StructDef_var(repo->create_struct("IDL:W:1.0", "W", "1.0", {}));  // a write: every cache is old now
  for (size_t i = chain.size(); i-- > 0;)
    EXPECT_EQ(CORBA::TypeCode_var(chain[i]->type())->stringify(), built_up[i]) << "R" << i;
  CORBA::TypeCode_var level = chain.back()->type();
  for (int i = 4; i > 0; i--) level = level->member_type(0);
  EXPECT_TRUE(CORBA::TypeCode_var(CORBA::TypeCode_var(level->member_type(1))->content_type())->equal(level));

  // B holds A, which holds a sequence of B. Built alone, A's TypeCode holds B; inside B's own build it may not serve,
  // or B's TypeCode would hold a second B inside instead of its recursion.
  CORBA::StructDef_var a = repo->create_struct("IDL:A:1.0", "A", "1.0", members({{"x", l.in()}}));
  CORBA::StructDef_var b = repo->create_struct("IDL:B:1.0", "B", "1.0", members({{"a", a.in()}}));
  CORBA::SequenceDef_var of_b = repo->create_sequence(0, b);
  a->members(members({{"bs", of_b.in()}}));
  CORBA::TypeCode_var(a->type());
  const std::string after_a = CORBA::TypeCode_var(b->type())->stringify();
  CORBA::StructDef_var(repo->create_struct("IDL:W2:1.0", "W2", "1.0", {}));
  EXPECT_EQ(CORBA::TypeCode_var(b->type())->stringify(), after_a);
  CORBA::TypeCode_var b_type = b->type();
  CORBA::TypeCode_var in_a = CORBA::TypeCode_var(b_type->member_type(0))->member_type(0);
  EXPECT_TRUE(CORBA::TypeCode_var(in_a->content_type())->equal(b_type));
}
