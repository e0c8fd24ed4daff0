// Interfaces in the repository: their members, inheritance and descriptions.
#include <string>
#include <vector>

#include "ifr_fixture.h"

namespace {

// Builds interfaces directly through the repository's create operations, without IDL text, and
// checks naming, inheritance, lookup and descriptions. The helpers of InterfaceTest fill in the
// version and the empty lists, and operation() gets its result type through primitive().
// References and strings that come back belong to the caller, so they go into _var holders, with
// text() copying a string before its holder frees it. Refused calls run inside expect_raises(),
// which checks the exception type, the minor code and that nothing was completed; several tests
// then confirm that the repository kept its earlier state.
std::string text(char* owned) { return CORBA::String_var(owned).in(); }

class InterfaceTest : public IfrTest {
 protected:
  // The bases are borrowed from the caller, and the returned reference belongs to the caller. The
  // order of the list is kept.
  CORBA::InterfaceDef_ptr interface(CORBA::Container_ptr in, const char* id, const char* name,
                                    std::initializer_list<CORBA::InterfaceDef_ptr> bases = {}) {
    CORBA::InterfaceDefSeq list;
    for (CORBA::InterfaceDef_ptr b : bases) {
      list.length(list.length() + 1);
      // The sequence releases its elements when it is destroyed, so each slot gets a reference of
      // its own. Without the duplicate the caller's _var would be left with a released reference.
      list[list.length() - 1] = CORBA::InterfaceDef::_duplicate(b);
    }
    return in->create_interface(id, name, "1.0", list);
  }
  CORBA::IDLType_ptr primitive(CORBA::PrimitiveKind kind) { return repo->get_primitive(kind); }
  CORBA::OperationDef_ptr operation(CORBA::InterfaceDef_ptr in, const char* id, const char* name,
                                    CORBA::PrimitiveKind result = CORBA::pk_void,
                                    CORBA::OperationMode mode = CORBA::OP_NORMAL,
                                    const CORBA::ParDescriptionSeq& params = {}) {
    // The holder keeps the result type alive during the call and releases it afterwards.
    CORBA::IDLType_var type = primitive(result);
    return in->create_operation(id, name, "1.0", type, mode, params, {}, {});
  }
};

TEST_F(InterfaceTest, OperationsLiveInTheirInterfaceAndFollowItsRules) {
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var i = interface(m, "IDL:M/I:1.0", "I");
  CORBA::OperationDef_var op = operation(i, "IDL:M/I/op:1.0", "op");
  EXPECT_EQ(text(op->absolute_name()), "::M::I::op");
  // Lookup ignores case, in line with the rule that names differing in case alone collide. The
  // second lookup starts at M, so its path is relative to the module.
  EXPECT_TRUE(CORBA::Contained_var(repo->lookup("m::i"))->_is_equivalent(i));
  EXPECT_TRUE(CORBA::Contained_var(m->lookup("I::OP"))->_is_equivalent(op));
  EXPECT_EQ(CORBA::TypeCode_var(i->type())->kind(), CORBA::tk_objref);
  EXPECT_TRUE(i->is_a("IDL:omg.org/CORBA/Object:1.0"));

  // An interface cannot hold a module. The two calls after it use ids that are still free, so what
  // gets refused there is the name: "i" against I, and "OP" against op.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(i->create_module("IDL:M/I/X:1.0", "X", "1.0")); }, omg(4));
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::InterfaceDef_var(interface(m, "IDL:M/i2:1.0", "i")); }, omg(3));
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::OperationDef_var(operation(i, "IDL:M/I/Op2:1.0", "OP")); }, omg(3));

  // A oneway operation returns nothing, raises nothing and takes in parameters only.
  CORBA::ParDescriptionSeq out_param(1);
  out_param.length(1);
  out_param[0].name = CORBA::string_dup("x");
  // Assigning the bare pointer hands the reference over to the sequence, as the line with
  // string_dup does for the name, so neither is released here.
  out_param[0].type_def = primitive(CORBA::pk_long);
  out_param[0].mode = CORBA::PARAM_OUT;
  // Each call breaks a single rule: first a result other than void, then an out parameter with a
  // void result. Both give minor 106.
  expect_raises<CORBA::INTF_REPOS>(
      [&] { CORBA::OperationDef_var(operation(i, "IDL:M/I/w:1.0", "w", CORBA::pk_long, CORBA::OP_ONEWAY)); }, 106);
  expect_raises<CORBA::INTF_REPOS>(
      [&] { CORBA::OperationDef_var(operation(i, "IDL:M/I/w:1.0", "w", CORBA::pk_void, CORBA::OP_ONEWAY, out_param)); },
      106);
  // The helper supplies a primitive as the result, so a nil result type needs the direct call. It
  // is refused as a bad parameter and not as a broken oneway rule.
  expect_raises<CORBA::BAD_PARAM>(
      [&] {
        CORBA::OperationDef_var(
            i->create_operation("IDL:M/I/w:1.0", "w", "1.0", nullptr, CORBA::OP_ONEWAY, {}, {}, {}));
      },
      0);
  // The id and name are those of the three refused calls. This succeeds only if none of them left
  // a partial definition behind.
  CORBA::OperationDef_var w = operation(i, "IDL:M/I/w:1.0", "w", CORBA::pk_void, CORBA::OP_ONEWAY);
  EXPECT_EQ(w->mode(), CORBA::OP_ONEWAY);

  // Gone with its module: ids free again, old references dead.
  m->destroy();
  for (const char* id : {"IDL:M:1.0", "IDL:M/I:1.0", "IDL:M/I/op:1.0"})
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id(id)))) << id;
  // op and i still hold their references; it is the call on the destroyed definition that raises.
  EXPECT_THROW(text(op->name()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(CORBA::InterfaceDefSeq_var(i->base_interfaces()), CORBA::OBJECT_NOT_EXIST);
  // The freed id is used again at the root, although its text still mentions M: the id is taken as
  // given and not compared with the container.
  CORBA::InterfaceDef_var again = interface(repo, "IDL:M/I:1.0", "I");
  EXPECT_FALSE(CORBA::is_nil(again));
}

TEST_F(InterfaceTest, InheritedNamesResolveThroughEveryPath) {
  CORBA::InterfaceDef_var base = interface(repo, "IDL:Base:1.0", "Base");
  CORBA::IDLType_var long_type = primitive(CORBA::pk_long);
  CORBA::AttributeDef_var a = base->create_attribute("IDL:Base/a:1.0", "a", "1.0", long_type, CORBA::ATTR_NORMAL);
  CORBA::InterfaceDef_var left = interface(repo, "IDL:L:1.0", "L", {base.in()});
  CORBA::InterfaceDef_var right = interface(repo, "IDL:R:1.0", "R", {base.in()});
  // D reaches Base through both L and R, so whatever Base defines is met twice.
  CORBA::InterfaceDef_var diamond = interface(repo, "IDL:D:1.0", "D", {left.in(), right.in()});

  // Both paths lead to the same definition of a, so the name is not ambiguous.
  EXPECT_TRUE(CORBA::Contained_var(diamond->lookup("a"))->_is_equivalent(a));
  EXPECT_TRUE(diamond->is_a("IDL:Base:1.0"));
  EXPECT_FALSE(base->is_a("IDL:D:1.0"));
  CORBA::InterfaceDef::FullInterfaceDescription_var full = diamond->describe_interface();
  ASSERT_EQ(full->attributes.length(), 2u);  // once along each path
  // An inherited attribute keeps the interface that defines it, Base, and not the one being
  // described.
  EXPECT_STREQ(full->attributes[1].defined_in, "IDL:Base:1.0");
  EXPECT_EQ(full->base_interfaces.length(), 2u);
  CORBA::ExtInterfaceDef_var ext = CORBA::ExtInterfaceDef::_narrow(diamond.in());
  ASSERT_FALSE(CORBA::is_nil(ext));
  CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription_var ext_full = ext->describe_ext_interface();
  EXPECT_EQ(ext_full->attributes.length(), 2u);
  // The name check reaches into the bases and ignores case: A in D collides with a, two levels up
  // in Base.
  expect_raises<CORBA::BAD_PARAM>(
      [&] {
        CORBA::AttributeDef_var(diamond->create_attribute("IDL:D/A:1.0", "A", "1.0", long_type, CORBA::ATTR_NORMAL));
      },
      omg(3));

  CORBA::InterfaceDef_var x = interface(repo, "IDL:X:1.0", "X");
  CORBA::InterfaceDef_var y = interface(repo, "IDL:Y:1.0", "Y");
  CORBA::AttributeDef_var(x->create_attribute("IDL:X/a:1.0", "a", "1.0", long_type, CORBA::ATTR_NORMAL));
  CORBA::AttributeDef_var(y->create_attribute("IDL:Y/a:1.0", "a", "1.0", long_type, CORBA::ATTR_READONLY));
  // X and Y each define an a of their own. Inheriting from both is accepted here, and the conflict
  // comes up when the name is looked up.
  CORBA::InterfaceDef_var both = interface(repo, "IDL:Both:1.0", "Both", {x.in(), y.in()});
  expect_raises<CORBA::INTF_REPOS>([&] { CORBA::Contained_var(both->lookup("a")); }, 103);

  // A base that redefines a name of its own base hides it from those that inherit both.
  CORBA::StructDef_var outer = x->create_struct("IDL:X/T:1.0", "T", "1.0", {});
  CORBA::InterfaceDef_var derived = interface(repo, "IDL:XD:1.0", "XD", {x.in()});
  // A type may be defined again under an inherited name, unlike the attribute A above.
  CORBA::StructDef_var redefined = derived->create_struct("IDL:XD/T:1.0", "T", "1.0", {});
  // XU reaches X::T directly through X and also has XD::T. The definition in XD wins because XD
  // itself derives from X.
  CORBA::InterfaceDef_var user = interface(repo, "IDL:XU:1.0", "XU", {derived.in(), x.in()});
  EXPECT_TRUE(CORBA::Contained_var(user->lookup("T"))->_is_equivalent(redefined));
  // A path may begin with the name of a base, although XD is defined at the root and not inside
  // XU.
  EXPECT_TRUE(CORBA::Contained_var(user->lookup("XD::T"))->_is_equivalent(redefined));
  // FALSE includes inherited members, so both attributes named a are listed, where lookup has to
  // refuse to choose between them.
  EXPECT_EQ(CORBA::ContainedSeq_var(both->contents(CORBA::dk_Attribute, FALSE))->length(), 2u);
}

TEST_F(InterfaceTest, BaseListsThatCloseACycleOrHoldNilAreRefused) {
  CORBA::InterfaceDef_var a = interface(repo, "IDL:A:1.0", "A");
  CORBA::InterfaceDef_var b = interface(repo, "IDL:B:1.0", "B", {a.in()});
  CORBA::InterfaceDefSeq self(1);
  self.length(1);
  self[0] = CORBA::InterfaceDef::_duplicate(a.in());
  // The shortest cycle: A as its own base. The next call closes one of length two, since B already
  // inherits from A. Assigning to self[0] releases the reference it held before.
  expect_raises<CORBA::BAD_PARAM>([&] { a->base_interfaces(self); }, 0);
  self[0] = CORBA::InterfaceDef::_duplicate(b.in());
  expect_raises<CORBA::BAD_PARAM>([&] { a->base_interfaces(self); }, 0);
  self[0] = CORBA::InterfaceDef::_nil();
  // The nil entry is tried on B because B has a base to lose, so the checks that follow can tell
  // whether the old list survived.
  expect_raises<CORBA::BAD_PARAM>([&] { b->base_interfaces(self); }, 0);
  CORBA::InterfaceDefSeq_var kept = b->base_interfaces();
  ASSERT_EQ(kept->length(), 1u);
  EXPECT_TRUE(kept[0]->_is_equivalent(a));
  // A refused list must leave no trace in the inheritance relation either.
  EXPECT_FALSE(a->is_a("IDL:B:1.0"));

  // Kinds: an abstract interface inherits only abstract ones, a plain one no local one.
  CORBA::LocalInterfaceDef_var local = repo->create_local_interface("IDL:Loc:1.0", "Loc", "1.0", {});
  self[0] = CORBA::InterfaceDef::_duplicate(local.in());
  expect_raises<CORBA::BAD_PARAM>([&] { a->base_interfaces(self); }, 0);
  CORBA::AbstractInterfaceDefSeq abstract_bases(1);
  abstract_bases.length(1);
  // A is a plain interface, so narrowing it gives nil. What the create call below receives and
  // refuses is therefore a list with a nil entry.
  abstract_bases[0] = CORBA::AbstractInterfaceDef::_narrow(a.in());
  EXPECT_TRUE(CORBA::is_nil(abstract_bases[0]));
  expect_raises<CORBA::BAD_PARAM>(
      [&] {
        CORBA::AbstractInterfaceDef_var(repo->create_abstract_interface("IDL:Ab:1.0", "Ab", "1.0", abstract_bases));
      },
      0);
  // The refused creation must not leave its id registered.
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:Ab:1.0"))));
  // A local interface without bases descends from LocalObject, where a plain one descends from
  // Object.
  EXPECT_TRUE(local->is_a("IDL:omg.org/CORBA/LocalObject:1.0"));
}

// Sixty diamonds stacked: A(i+1) inherits from B(i) and C(i), which both inherit from A(i). Followed as a tree,
// the top has 2^60 paths down to A0.
TEST_F(InterfaceTest, ALatticeOfDiamondsIsWalkedOnceForEachInterface) {
  // These holders own the interfaces; top, b and c are bare pointers borrowed from them, so the
  // vector has to outlive their use.
  std::vector<CORBA::InterfaceDef_var> all;
  all.emplace_back(interface(repo, "IDL:A0:1.0", "A0"));
  CORBA::InterfaceDef_ptr top = all.back().in();
  // Round i appends B(i), C(i) and A(i+1) at positions 3i+1, 3i+2 and 3i+3. After 60 rounds the
  // vector holds 1 + 3 * 60 = 181 interfaces, and top is A60 at position 180.
  for (int i = 0; i < 60; i++) {
    const std::string n = std::to_string(i);
    const std::string next = std::to_string(i + 1);
    CORBA::InterfaceDef_ptr b =
        all.emplace_back(interface(repo, ("IDL:B" + n + ":1.0").c_str(), ("B" + n).c_str(), {top})).in();
    CORBA::InterfaceDef_ptr c =
        all.emplace_back(interface(repo, ("IDL:C" + n + ":1.0").c_str(), ("C" + n).c_str(), {top})).in();
    top = all.emplace_back(interface(repo, ("IDL:A" + next + ":1.0").c_str(), ("A" + next).c_str(), {b, c})).in();
  }
  // A new operation's name is checked against what every base defines, each base once.
  CORBA::OperationDef_var ping = operation(all[0], "IDL:A0/ping:1.0", "ping");
  // Starting at 1 in steps of 3 picks B0 to B59, at positions 1 to 178. Each gets an operation
  // with its own name, so the name checks have something to compare along the way up.
  for (size_t i = 1; i < all.size(); i += 3) {
    const std::string name = "b" + std::to_string(i);
    CORBA::OperationDef_var(operation(all[i], ("IDL:" + name + ":1.0").c_str(), name.c_str()));
  }
  // The clash sits at the far end: Ping at A60 against ping at A0, sixty diamonds below and
  // different in case.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::OperationDef_var(operation(top, "IDL:top/ping:1.0", "Ping")); }, omg(3));
  // A name without a clash has to be compared with the whole lattice before it is accepted.
  // Following each path separately would not finish in a reasonable time.
  CORBA::OperationDef_var(operation(top, "IDL:top/pong:1.0", "pong"));
  EXPECT_TRUE(top->is_a("IDL:A0:1.0"));
  EXPECT_TRUE(top->is_a("IDL:C0:1.0"));
  EXPECT_TRUE(top->is_a("IDL:omg.org/CORBA/Object:1.0"));
  // An id that does not occur is the costly question, because no match ends the walk early.
  EXPECT_FALSE(top->is_a("IDL:nowhere:1.0"));
  EXPECT_FALSE(all[0]->is_a("IDL:A1:1.0"));

  // Every base list that would close a cycle through the lattice is still refused; one below it is taken.
  CORBA::InterfaceDefSeq closing(1);
  closing.length(1);
  closing[0] = CORBA::InterfaceDef::_duplicate(top);
  // The positions are A0 at 0, B0 at 1, A30 at 181 / 2 = 90 and C59 at 179. Top inherits from each
  // of them, so giving them top as a base would close a loop at the bottom, in the middle and just
  // beneath the top.
  for (size_t at : {size_t{0}, size_t{1}, all.size() / 2, all.size() - 2})
    expect_raises<CORBA::BAD_PARAM>([&] { all[at]->base_interfaces(closing); }, 0);
  // Nothing inherits from Below, so top is a valid base for it.
  CORBA::InterfaceDef_var below = interface(repo, "IDL:Below:1.0", "Below", {top});
  EXPECT_TRUE(below->is_a("IDL:A0:1.0"));
  // A0 had no bases before the refused call and must still have none.
  EXPECT_EQ(CORBA::InterfaceDefSeq_var(all[0]->base_interfaces())->length(), 0u);
}

TEST_F(InterfaceTest, AnOperationDescribesItsParametersByTheirCurrentTypes) {
  CORBA::InterfaceDef_var i = interface(repo, "IDL:I:1.0", "I");
  CORBA::ParDescriptionSeq params(1);
  params.length(1);
  params[0].name = CORBA::string_dup("count");
  params[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);  // replaced by the definition's type
  // The definition given here decides the type. The void TypeCode set above disagrees with it on
  // purpose, so the checks below can tell which one is reported.
  params[0].type_def = primitive(CORBA::pk_long);
  params[0].mode = CORBA::PARAM_INOUT;
  CORBA::OperationDef_var op = operation(i, "IDL:I/op:1.0", "op", CORBA::pk_string, CORBA::OP_NORMAL, params);

  CORBA::Contained::Description_var description = op->describe();
  EXPECT_EQ(description->kind, CORBA::dk_Operation);
  const CORBA::OperationDescription* od = nullptr;
  // Extracting into a const pointer leaves the value owned by the Any, so od is valid only while
  // description lives.
  ASSERT_TRUE(description->value >>= od);
  ASSERT_EQ(od->parameters.length(), 1u);
  // The parameter carries its type twice, as a definition and as a TypeCode, and both must say
  // long.
  EXPECT_EQ(CORBA::TypeCode_var(od->parameters[0].type_def->type())->kind(), CORBA::tk_long);
  EXPECT_EQ(od->parameters[0].type->kind(), CORBA::tk_long);
  EXPECT_EQ(od->parameters[0].mode, CORBA::PARAM_INOUT);
  EXPECT_EQ(od->result->kind(), CORBA::tk_string);
  EXPECT_STREQ(od->defined_in, "IDL:I:1.0");

  // Reads that need a type say so while there is none, and the definition stays usable.
  op->result_def(CORBA::IDLType::_nil());
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(op->result()); }, 0);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::Contained::Description_var(op->describe()); }, 0);
  // An attribute can be created without a type, unlike the oneway operation with a nil result in
  // the first test. op still lacks its result as well, so either of the two is enough to make
  // describe_interface() fail.
  CORBA::AttributeDef_var a = i->create_attribute("IDL:I/a:1.0", "a", "1.0", nullptr, CORBA::ATTR_NORMAL);
  expect_raises<CORBA::BAD_INV_ORDER>(
      [&] { CORBA::InterfaceDef::FullInterfaceDescription_var(i->describe_interface()); }, 0);
  // Reading the name needs no type, so it works while the description does not.
  EXPECT_EQ(text(a->name()), "a");
}

}  // namespace
