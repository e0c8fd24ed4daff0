// Value types in the repository: inheritance, state members, initializers, descriptions and TypeCodes, and value
// boxes.
#include <zorv/types/value_standard.h>

#include <string>
#include <vector>

#include "ifr_fixture.h"

namespace {

// Takes ownership of the string an accessor returns. The temporary String_var frees it only after
// the std::string has copied it, so the result stays valid on its own.
std::string text(char* owned) { return CORBA::String_var(owned).in(); }

// The three booleans of create_value under names, so a call can set one, as in {.truncatable =
// true}, and leave the rest false. The lattice test fills them by position, so a change of order
// here changes what it creates.
struct Flags {
  bool custom = false;
  bool abstract = false;
  bool truncatable = false;
};

// The helpers that return a _ptr hand the caller a reference to release, which is why the tests
// wrap each result in a _var.
class ValueTest : public IfrTest {
 protected:
  // Creates a value at version 1.0 with no initializers. A null base means no concrete base. The
  // container is a parameter so that tests can also try places where a value is refused.
  CORBA::ValueDef_ptr value(CORBA::Container_ptr in, const char* id, const char* name,
                            CORBA::ValueDef_ptr base = nullptr, const CORBA::InterfaceDefSeq& supported = {},
                            Flags flags = {}, const CORBA::ValueDefSeq& abstract_bases = {}) {
    return in->create_value(id, name, "1.0", flags.custom, flags.abstract, base, flags.truncatable, abstract_bases,
                            supported, {});
  }
  CORBA::IDLType_ptr primitive(CORBA::PrimitiveKind kind) { return repo->get_primitive(kind); }
  // The id is the value's current id with the name appended, so "own" in IDL:V:1.0 gets
  // IDL:V:1.0/own. Names that differ only in case therefore give different ids, and a clash
  // between them is one of names, not of ids.
  CORBA::ValueMemberDef_ptr member(CORBA::ValueDef_ptr in, const char* name, CORBA::IDLType_ptr type,
                                   CORBA::Visibility access = CORBA::PUBLIC_MEMBER) {
    const std::string id = text(in->id()) + "/" + name;
    return in->create_value_member(id.c_str(), name, "1.0", type, access);
  }
  // Each element is duplicated because the sequence releases what it holds, while the pointers in
  // the list still belong to the caller.
  static CORBA::InterfaceDefSeq interfaces(std::initializer_list<CORBA::InterfaceDef_ptr> list) {
    CORBA::InterfaceDefSeq seq;
    for (CORBA::InterfaceDef_ptr i : list) {
      seq.length(seq.length() + 1);
      seq[seq.length() - 1] = CORBA::InterfaceDef::_duplicate(i);
    }
    return seq;
  }
  // Encodes the TypeCode as a string and decodes it into a new one that the caller owns. A
  // recursive TypeCode has to survive this with its recursion intact.
  static CORBA::TypeCode_ptr round_trip(CORBA::TypeCode_ptr tc) { return new CORBA::TypeCode(tc->stringify()); }
};

TEST_F(ValueTest, AValueIsWhatItInheritsAndSupports) {
  CORBA::InterfaceDef_var root = repo->create_interface("IDL:Root:1.0", "Root", "1.0", {});
  // Root is reached only through Plain, so a later is_a for it has to go from the value to its
  // base, to the supported interface and on to that interface's own base.
  CORBA::InterfaceDef_var plain = repo->create_interface("IDL:Plain:1.0", "Plain", "1.0", interfaces({root}));
  CORBA::InterfaceDef_var other = repo->create_interface("IDL:Other:1.0", "Other", "1.0", {});
  CORBA::AbstractInterfaceDef_var abstract = repo->create_abstract_interface("IDL:Abs:1.0", "Abs", "1.0", {});

  // One plain interface at most; abstract ones do not count.
  expect_raises<CORBA::BAD_PARAM>(
      [&] {
        CORBA::ValueDef_var(value(repo, "IDL:Two:1.0", "Two", nullptr, interfaces({plain, other})));
      },
      omg(12));
  // A refused creation must not leave the id registered.
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:Two:1.0"))));
  // Two interfaces are accepted here since only one of them is plain.
  CORBA::ValueDef_var base = value(repo, "IDL:Base:1.0", "Base", nullptr, interfaces({plain, abstract}));
  CORBA::ValueDef_var derived = value(repo, "IDL:Derived:1.0", "Derived", base);
  expect_raises<CORBA::BAD_PARAM>([&] { base->supported_interfaces(interfaces({other, plain})); }, omg(12));
  EXPECT_EQ(CORBA::InterfaceDefSeq_var(base->supported_interfaces())->length(), 2u);

  // The reference column borrows from the _vars above. The rows for derived take one, two and more
  // steps, those for base show that is_a does not look downwards, and the last names a base that
  // no value here declares.
  const struct {
    CORBA::ValueDef_ptr of;
    const char* id;
    bool expected;
  } cases[] = {
      {derived, "IDL:Derived:1.0", true},
      {derived, "IDL:Base:1.0", true},
      {derived, "IDL:Root:1.0", true},
      {derived, "IDL:Abs:1.0", true},
      {base, "IDL:Derived:1.0", false},
      {base, "IDL:Other:1.0", false},
      {base, "IDL:omg.org/CORBA/ValueBase:1.0", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.of->is_a(c.id), c.expected) << c.id;

  // No value inherits from itself, concretely or abstractly.
  expect_raises<CORBA::BAD_PARAM>([&] { base->base_value(derived); }, 0);
  // The constructor argument only reserves room; length() is what makes the element exist, so both
  // are needed before the assignment.
  CORBA::ValueDefSeq self(1);
  self.length(1);
  self[0] = CORBA::ValueDef::_duplicate(base.in());
  expect_raises<CORBA::BAD_PARAM>([&] { base->abstract_base_values(self); }, 0);
  EXPECT_TRUE(CORBA::is_nil(CORBA::ValueDef_var(base->base_value())));

  // Extracting from the Any gives a pointer to data the Any still owns, so vd is valid only while
  // its description lives. The second description gets its own variable, and vd moves over to it.
  CORBA::Contained::Description_var description = derived->describe();
  const CORBA::ValueDescription* vd = nullptr;
  ASSERT_TRUE(description->value >>= vd);
  EXPECT_EQ(description->kind, CORBA::dk_Value);
  EXPECT_STREQ(vd->base_value, "IDL:Base:1.0");
  CORBA::Contained::Description_var of_base = base->describe();
  ASSERT_TRUE(of_base->value >>= vd);
  // A missing base is described by an empty string, not by a null pointer.
  EXPECT_STREQ(vd->base_value, "");
  ASSERT_EQ(vd->supported_interfaces.length(), 2u);
  // The list still ends with Abs, so the refused {other, plain}, which also has two entries, did
  // not replace it.
  EXPECT_STREQ(vd->supported_interfaces[1], "IDL:Abs:1.0");

  // Values live at the top level or in modules only.
  CORBA::StructDef_var s = repo->create_struct("IDL:S:1.0", "S", "1.0", {});
  // Structs and values are containers too, so these calls compile and the repository itself has to
  // refuse them.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ValueDef_var(value(s, "IDL:S/V:1.0", "V")); }, omg(4));
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ValueDef_var(value(derived, "IDL:Derived/V:1.0", "V")); }, omg(4));
}

// Sixty diamonds of abstract values stacked, each supporting one interface of a chain: followed as a tree, the top
// has 2^60 paths down to A0.
TEST_F(ValueTest, ALatticeOfAbstractValuesIsWalkedOnceForEachValue) {
  const Flags abstract{false, true, false};
  const auto bases = [](std::initializer_list<CORBA::ValueDef_ptr> list) {
    CORBA::ValueDefSeq seq;
    for (CORBA::ValueDef_ptr v : list) {
      seq.length(seq.length() + 1);
      seq[seq.length() - 1] = CORBA::ValueDef::_duplicate(v);
    }
    return seq;
  };
  CORBA::InterfaceDef_var root = repo->create_interface("IDL:Root:1.0", "Root", "1.0", {});
  CORBA::AbstractInterfaceDef_var shared = repo->create_abstract_interface("IDL:Shared:1.0", "Shared", "1.0", {});
  // Owns a reference to every value of the lattice. The pointers top, b and c are borrowed from it
  // and refer to the objects, not to the vector's elements, so they stay good when the vector
  // grows.
  std::vector<CORBA::ValueDef_var> all;
  all.emplace_back(value(repo, "IDL:A0:1.0", "A0", nullptr, interfaces({root}), abstract));
  CORBA::ValueDef_ptr top = all.back().in();
  // Each round puts two values on top and joins them: round 0 makes B0 and C0 on A0, then A1 on
  // both. With A0 that is 1 + 3 * 60 = 181 values, the last being A60.
  for (int i = 0; i < 60; i++) {
    const std::string n = std::to_string(i);
    const std::string next = std::to_string(i + 1);
    CORBA::ValueDef_ptr b = all.emplace_back(value(repo, ("IDL:B" + n + ":1.0").c_str(), ("B" + n).c_str(), nullptr,
                                                   interfaces({shared}), abstract, bases({top})))
                                .in();
    CORBA::ValueDef_ptr c = all.emplace_back(value(repo, ("IDL:C" + n + ":1.0").c_str(), ("C" + n).c_str(), nullptr,
                                                   interfaces({shared}), abstract, bases({top})))
                                .in();
    top = all.emplace_back(value(repo, ("IDL:A" + next + ":1.0").c_str(), ("A" + next).c_str(), nullptr, {}, abstract,
                                 bases({b, c})))
              .in();
  }
  CORBA::ValueDef_var concrete = value(repo, "IDL:Concrete:1.0", "Concrete", nullptr, {}, {}, bases({top}));
  CORBA::ValueDef_var derived = value(repo, "IDL:Derived:1.0", "Derived", concrete);
  EXPECT_TRUE(derived->is_a("IDL:A0:1.0"));
  // Only A0 supports Root, so the walk has to reach the very bottom of the lattice.
  EXPECT_TRUE(derived->is_a("IDL:Root:1.0"));
  EXPECT_TRUE(derived->is_a("IDL:Shared:1.0"));
  // An id that matches nothing is the costliest question, because no early match can end the
  // search: without a record of the values already seen it would follow all 2^60 paths.
  EXPECT_FALSE(derived->is_a("IDL:nowhere:1.0"));
  EXPECT_FALSE(all[0]->is_a("IDL:A1:1.0"));

  // A base that would close a cycle through the lattice is still refused, concrete or abstract.
  expect_raises<CORBA::BAD_PARAM>([&] { concrete->base_value(derived); }, 0);
  // The indexes are 0, 90 and 180, which are A0, A30 and A60. Concrete reaches each of them
  // through its abstract bases, so taking Concrete as a base would close a loop at the bottom, in
  // the middle and at the top.
  for (size_t at : {size_t{0}, all.size() / 2, all.size() - 1})
    expect_raises<CORBA::BAD_PARAM>([&] { all[at]->abstract_base_values(bases({concrete.in()})); }, 0);
  EXPECT_EQ(CORBA::ValueDefSeq_var(all[0]->abstract_base_values())->length(), 0u);
}

TEST_F(ValueTest, StateMembersMakeTheTypeCodeAndTheInheritedOnesTheDescription) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::IDLType_var s = primitive(CORBA::pk_string);
  CORBA::ValueDef_var base = value(repo, "IDL:B:1.0", "B");
  // The temporary _var releases only this reference; the member itself stays in the repository as
  // part of the value.
  CORBA::ValueMemberDef_var(member(base, "inherited", l));
  CORBA::ValueDef_var v = value(repo, "IDL:V:1.0", "V", base, {}, {.truncatable = true});
  CORBA::ValueMemberDef_var own = member(v, "own", s, CORBA::PRIVATE_MEMBER);
  // A member of the value's own type makes the TypeCode recursive, which the checks on member 1
  // and the round trip below depend on.
  CORBA::ValueMemberDef_var self = member(v, "next", v);

  CORBA::TypeCode_var tc = v->type();
  EXPECT_EQ(tc->kind(), CORBA::tk_value);
  EXPECT_EQ(tc->type_modifier(), CORBA::VM_TRUNCATABLE);
  // Only own and next count. The inherited member is not repeated here but reached through the
  // concrete base's TypeCode, which holds it as its single member.
  ASSERT_EQ(tc->member_count(), 2u);
  EXPECT_STREQ(tc->member_name(0), "own");
  EXPECT_EQ(tc->member_visibility(0), CORBA::PRIVATE_MEMBER);
  EXPECT_EQ(CORBA::TypeCode_var(tc->member_type(1))->id(), std::string("IDL:V:1.0"));  // the placeholder, resolved
  CORBA::TypeCode_var concrete = tc->concrete_base_type();
  EXPECT_STREQ(concrete->id(), "IDL:B:1.0");
  EXPECT_EQ(concrete->member_count(), 1u);
  CORBA::TypeCode_var decoded = round_trip(tc);
  EXPECT_TRUE(decoded->equivalent(tc));

  CORBA::ValueDef::FullValueDescription_var full = v->describe_value();
  ASSERT_EQ(full->members.length(), 3u);  // its own, then the base's
  EXPECT_STREQ(full->members[0].name, "own");
  EXPECT_STREQ(full->members[2].name, "inherited");
  // An inherited member keeps the id of the value that declares it, which is how a reader of the
  // flat list tells it from the value's own.
  EXPECT_STREQ(full->members[2].defined_in, "IDL:B:1.0");
  EXPECT_EQ(full->members[0].access, CORBA::PRIVATE_MEMBER);
  EXPECT_TRUE(full->type->equivalent(tc));

  // The TypeCode follows every change of what it is made of.
  own->type_def(l);
  // This member was a string when tc was built, so a TypeCode cached from then would still say so.
  // Each later check asks v for its type again for the same reason.
  EXPECT_EQ(CORBA::TypeCode_var(CORBA::TypeCode_var(v->type())->member_type(0))->kind(), CORBA::tk_long);
  CORBA::ValueMemberDef_var(member(v, "late", s));
  // own, next and late.
  EXPECT_EQ(CORBA::TypeCode_var(v->type())->member_count(), 3u);
  v->name("W");
  EXPECT_STREQ(CORBA::TypeCode_var(v->type())->name(), "W");

  // One flag at a time, as a TypeCode carries a single modifier and not a set. The values have no
  // base, so truncatable is accepted without one.
  const struct {
    Flags flags;
    CORBA::ValueModifier modifier;
  } modifiers[] = {{{}, CORBA::VM_NONE},
                   {{.custom = true}, CORBA::VM_CUSTOM},
                   {{.abstract = true}, CORBA::VM_ABSTRACT},
                   {{.truncatable = true}, CORBA::VM_TRUNCATABLE}};
  int n = 0;
  for (const auto& m : modifiers) {
    const std::string name = "M" + std::to_string(n++);
    CORBA::ValueDef_var made = value(repo, ("IDL:" + name + ":1.0").c_str(), name.c_str(), nullptr, {}, m.flags);
    EXPECT_EQ(CORBA::TypeCode_var(made->type())->type_modifier(), m.modifier) << name;
  }
  // v is already truncatable, and custom beside it leaves no single modifier to report. The setter
  // accepts the combination and the failure comes when the TypeCode is built.
  v->is_custom(TRUE);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(v->type()); }, 0);
  // Custom has to be cleared first, or the next failure could come from the flags and not from the
  // empty id.
  v->is_custom(FALSE);
  v->id("");
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(v->type()); }, 0);  // nothing to name it by
}

TEST_F(ValueTest, MemberNamesClashWithWhatTheValueInherits) {
  CORBA::InterfaceDef_var i = repo->create_interface("IDL:I:1.0", "I", "1.0", {});
  CORBA::IDLType_var void_type = primitive(CORBA::pk_void);
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::OperationDef_var(i->create_operation("IDL:I/run:1.0", "run", "1.0", void_type, CORBA::OP_NORMAL, {}, {}, {}));
  CORBA::ValueDef_var v = value(repo, "IDL:V:1.0", "V", nullptr, interfaces({i}));

  // The clash is with run, which V has only through the interface it supports, and names are
  // compared without regard to case.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ValueMemberDef_var(member(v, "RUN", l)); }, omg(3));
  expect_raises<CORBA::BAD_PARAM>(
      [&] { CORBA::AttributeDef_var(v->create_attribute("IDL:V/Run:1.0", "Run", "1.0", l, CORBA::ATTR_NORMAL)); },
      omg(3));
  CORBA::ValueMemberDef_var named_like_value = member(v, "v", l);  // a value may hold its own name
  CORBA::OperationDef_var op =
      v->create_operation("IDL:V/op:1.0", "op", "1.0", void_type, CORBA::OP_NORMAL, {}, {}, {});
  // A oneway operation returns nothing, so a long result is refused.
  expect_raises<CORBA::INTF_REPOS>(
      [&] { CORBA::OperationDef_var(v->create_operation("IDL:V/w:1.0", "w", "1.0", l, CORBA::OP_ONEWAY, {}, {}, {})); },
      106);
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ValueMemberDef_var(member(v, "OP", l)); }, omg(3));
  // Here the name is free and the id is the one op already has, hence minor code 2 and not 3.
  expect_raises<CORBA::BAD_PARAM>(
      [&] { CORBA::ValueMemberDef_var(v->create_value_member("IDL:V/op:1.0", "other", "1.0", l, 0)); }, omg(2));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(v->lookup("other"))));

  CORBA::ExceptionDef_var oops = repo->create_exception("IDL:Oops:1.0", "Oops", "1.0", {});
  CORBA::ExceptionDefSeq raises(1);
  raises.length(1);
  raises[0] = CORBA::ExceptionDef::_duplicate(oops.in());
  // The value was made by the plain create_value and still narrows to the extended interface,
  // which gives access to attributes that raise exceptions.
  CORBA::ExtValueDef_var ext = CORBA::ExtValueDef::_narrow(v.in());
  ASSERT_FALSE(CORBA::is_nil(ext));
  CORBA::ExtAttributeDef_var(ext->create_ext_attribute("IDL:V/a:1.0", "a", "1.0", l, CORBA::ATTR_NORMAL, raises, {}));
  CORBA::ExtValueDef::ExtFullValueDescription_var full = ext->describe_ext_value();
  ASSERT_EQ(full->attributes.length(), 1u);
  ASSERT_EQ(full->attributes[0].get_exceptions.length(), 1u);
  EXPECT_STREQ(full->attributes[0].get_exceptions[0].id, "IDL:Oops:1.0");
  // The refused oneway w left no trace, so the two are op and run.
  ASSERT_EQ(full->operations.length(), 2u);  // its own, then the supported interface's
  EXPECT_STREQ(full->operations[1].name, "run");

  // Gone with the value: its members' names and ids.
  v->destroy();
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:V/v:1.0"))));
  // The reference outlives the object it names: it can still be called, and the call reports that
  // the object is gone.
  EXPECT_THROW(text(named_like_value->name()), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(ValueTest, InitializersKeepTheirExceptionsOnlyInTheExtendedForm) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::ExceptionDef_var oops = repo->create_exception("IDL:Oops:1.0", "Oops", "1.0", {});
  // One initializer, make(x), that raises Oops. Every nested sequence needs its length set before
  // its elements are assigned.
  CORBA::ExtInitializerSeq factories(1);
  factories.length(1);
  factories[0].name = CORBA::string_dup("make");
  factories[0].members.length(1);
  factories[0].members[0].name = CORBA::string_dup("x");
  factories[0].members[0].type_def = CORBA::IDLType::_duplicate(l.in());  // and no type: it is filled in
  factories[0].exceptions_def.length(1);
  factories[0].exceptions_def[0] = CORBA::ExceptionDef::_duplicate(oops.in());
  CORBA::ExtValueDef_var v =
      repo->create_ext_value("IDL:V:1.0", "V", "1.0", FALSE, FALSE, nullptr, FALSE, {}, {}, factories);

  CORBA::ExtInitializerSeq_var stored = v->ext_initializers();
  ASSERT_EQ(stored->length(), 1u);
  EXPECT_EQ(stored[0].members[0].type->kind(), CORBA::tk_long);
  EXPECT_EQ(stored[0].exceptions_def.length(), 1u);
  // The plain form is a view of the same initializer, without a place for exceptions.
  CORBA::InitializerSeq_var plain = v->initializers();
  ASSERT_EQ(plain->length(), 1u);
  EXPECT_STREQ(plain[0].name, "make");

  // Writing the plain form back replaces the stored initializers, so even a value read and
  // returned unchanged loses its exceptions: one before, none after.
  v->initializers(plain.in());
  EXPECT_EQ(
      CORBA::ExtValueDef::ExtFullValueDescription_var(v->describe_ext_value())->initializers[0].exceptions_def.length(),
      0u);
  EXPECT_EQ(CORBA::ValueDef::FullValueDescription_var(v->describe_value())->initializers.length(), 1u);

  // The parameter's type is derived from its definition, so with a nil definition there is nothing
  // to derive it from.
  factories[0].members[0].type_def = CORBA::IDLType::_nil();
  expect_raises<CORBA::BAD_PARAM>([&] { v->ext_initializers(factories); }, 0);
  EXPECT_EQ(CORBA::ExtInitializerSeq_var(v->ext_initializers())->length(), 1u);
}

TEST_F(ValueTest, BoxesAndValuesThatHoldEachOtherEncode) {
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::ValueBoxDef_var box = repo->create_value_box("IDL:Box:1.0", "Box", "1.0", l);
  EXPECT_EQ(CORBA::TypeCode_var(CORBA::TypeCode_var(box->type())->content_type())->kind(), CORBA::tk_long);
  CORBA::IDLType_var s = primitive(CORBA::pk_string);
  box->original_type_def(s);
  box->name("Crate");
  CORBA::TypeCode_var renamed = box->type();
  EXPECT_EQ(CORBA::TypeCode_var(renamed->content_type())->kind(), CORBA::tk_string);
  EXPECT_STREQ(renamed->name(), "Crate");
  expect_raises<CORBA::BAD_PARAM>([&] { box->original_type_def(CORBA::IDLType::_nil()); }, 0);
  expect_raises<CORBA::INTF_REPOS>([&] { box->original_type_def(box); }, 105);
  CORBA::Contained::Description_var description = box->describe();
  EXPECT_EQ(description->kind, CORBA::dk_ValueBox);

  // V holds a box of V: whichever is asked first, neither caches a placeholder that outlives the other's build.
  CORBA::ValueDef_var v = value(repo, "IDL:V:1.0", "V");
  CORBA::ValueBoxDef_var of_v = repo->create_value_box("IDL:BoxV:1.0", "BoxV", "1.0", v);
  CORBA::ValueMemberDef_var(member(v, "boxed", of_v));
  CORBA::TypeCode_var value_first = v->type();  // builds the box's TypeCode inside its own
  CORBA::TypeCode_var box_next = of_v->type();
  CORBA::TypeCode_var value_again = v->type();
  // The list borrows the three references, whose _vars outlive the loop. Encoding each one is what
  // would show a placeholder left without the type it stands for.
  for (CORBA::TypeCode_ptr tc : {value_first.in(), box_next.in(), value_again.in()}) {
    CORBA::TypeCode_var decoded = round_trip(tc);
    EXPECT_TRUE(decoded->equivalent(tc)) << tc->id();
  }
  EXPECT_STREQ(CORBA::TypeCode_var(box_next->content_type())->id(), "IDL:V:1.0");

  // A struct may hold a value that holds the struct: the value ends the walk that refuses self-containment.
  CORBA::StructDef_var st = repo->create_struct("IDL:St:1.0", "St", "1.0", {});
  CORBA::ValueDef_var holder = value(repo, "IDL:Holder:1.0", "Holder");
  CORBA::ValueMemberDef_var(member(holder, "st", st));
  CORBA::StructMemberSeq through_value(1);
  through_value.length(1);
  through_value[0].name = CORBA::string_dup("holder");
  // The TypeCode given is only void; the definition in type_def is what makes the struct hold
  // Holder.
  through_value[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  through_value[0].type_def = CORBA::ValueDef::_duplicate(holder.in());
  st->members(through_value);
  CORBA::TypeCode_var struct_type = st->type();
  EXPECT_TRUE(CORBA::TypeCode_var(round_trip(struct_type))->equivalent(struct_type));
}

TEST_F(ValueTest, TheStandardAbstractValuesFindTheirDefinitions) {
  ZORV::install_interface_repository_client();
  // The object lives on the stack, so the counting methods do nothing and must not delete it. The
  // marshalling methods exist only because the class could not be instantiated without them.
  struct Stream : CORBA::CustomMarshal {
    void _add_ref() override {}
    void _remove_ref() override {}
    CORBA::ULong _refcount_value() override { return 1; }
    void marshal(CORBA::DataOutputStream*) override {}
    void unmarshal(CORBA::DataInputStream*) override {}
  } custom;
  EXPECT_TRUE(CORBA::is_nil(CORBA::ValueDef_var(custom.get_value_def())));  // the ORB names no repository
  orb->set_initial_reference("InterfaceRepository", repo.in());
  EXPECT_TRUE(CORBA::is_nil(CORBA::ValueDef_var(custom.get_value_def())));  // the repository does not know it
  CORBA::ModuleDef_var corba = repo->create_module("IDL:omg.org/CORBA:1.0", "CORBA", "1.0");
  // The value goes inside the CORBA module, so the module has to be created before it.
  CORBA::ValueDef_var def =
      value(corba, "IDL:omg.org/CORBA/CustomMarshal:1.0", "CustomMarshal", nullptr, {}, {.abstract = true});
  // The same object that got nil twice now gets the definition, so an earlier miss must not be
  // remembered.
  CORBA::ValueDef_var found = custom.get_value_def();
  ASSERT_FALSE(CORBA::is_nil(found));
  // Compares the objects the two references denote, since the references themselves may differ.
  EXPECT_TRUE(found->_is_equivalent(def));
}

}  // namespace
