// Copying definitions from one repository of this process into another, both reached through their references.
#include <algorithm>
#include <string>
#include <vector>

#include "emit/output.h"
#include "order_fixture.h"
#include "syntax/idl_param.h"
#include "translate/db.h"
#include "translate/ir_copier.h"
#include "translate_support.h"

namespace {

using idltest::text;

std::string type_text(CORBA::IDLType_ptr t) { return CORBA::TypeCode_var(t->type())->stringify(); }

std::string ids(const CORBA::ExceptionDefSeq& list) {
  std::string s;
  for (CORBA::ULong i = 0; i < list.length(); ++i) s += " " + text(list[i]->id());
  return s;
}

// One line per definition below c, at any depth, with everything the copier carries: ids, versions, kinds, the
// TypeCode of every type (members, labels and discriminators with it), signatures, bases and values.
void describe(CORBA::Container_ptr c, std::vector<std::string>& lines) {
  CORBA::ContainedSeq_var contents = c->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr def = contents[i];
    std::string line = text(def->absolute_name()) + " " + text(def->id()) + " " + text(def->version()) + " kind " +
                       std::to_string(def->def_kind());
    CORBA::IDLType_var type = CORBA::IDLType::_narrow(def);
    if (!CORBA::is_nil(type)) line += " type " + type_text(type);
    CORBA::InterfaceDef_var iface = CORBA::InterfaceDef::_narrow(def);
    if (!CORBA::is_nil(iface)) {
      CORBA::InterfaceDefSeq_var bases = iface->base_interfaces();
      for (CORBA::ULong b = 0; b < bases->length(); ++b) line += " base " + text(bases[b]->id());
    }
    CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(def);
    if (!CORBA::is_nil(op)) {
      line += " result " + type_text(CORBA::IDLType_var(op->result_def())) + " mode " + std::to_string(op->mode());
      CORBA::ParDescriptionSeq_var params = op->params();
      for (CORBA::ULong p = 0; p < params->length(); ++p)
        line += " " + std::string(params[p].name.in()) + "/" + std::to_string(params[p].mode) + "/" +
                type_text(params[p].type_def);
      line += " raises" + ids(CORBA::ExceptionDefSeq_var(op->exceptions()).in());
      CORBA::ContextIdSeq_var contexts = op->contexts();
      for (CORBA::ULong k = 0; k < contexts->length(); ++k) line += " context " + std::string(contexts[k].in());
    }
    CORBA::ExtAttributeDef_var attribute = CORBA::ExtAttributeDef::_narrow(def);
    if (!CORBA::is_nil(attribute)) {
      line += " of " + type_text(CORBA::IDLType_var(attribute->type_def())) + " mode " +
              std::to_string(attribute->mode()) + " get" +
              ids(CORBA::ExceptionDefSeq_var(attribute->get_exceptions()).in()) + " set" +
              ids(CORBA::ExceptionDefSeq_var(attribute->set_exceptions()).in());
    }
    CORBA::ConstantDef_var constant = CORBA::ConstantDef::_narrow(def);
    if (!CORBA::is_nil(constant)) {
      CORBA::Any_var value = constant->value();
      OutputStream literal(0);
      literal << &value.in();
      line += " of " + type_text(CORBA::IDLType_var(constant->type_def())) + " = " + literal.text();
    }
    CORBA::ValueDef_var value = CORBA::ValueDef::_narrow(def);
    if (!CORBA::is_nil(value)) {
      line += " flags " + std::to_string(value->is_custom()) + std::to_string(value->is_abstract()) +
              std::to_string(value->is_truncatable());
      CORBA::ValueDef_var base = value->base_value();
      if (!CORBA::is_nil(base)) line += " base " + text(base->id());
      CORBA::ValueDefSeq_var abstract_bases = value->abstract_base_values();
      for (CORBA::ULong b = 0; b < abstract_bases->length(); ++b) line += " abstract " + text(abstract_bases[b]->id());
      CORBA::InterfaceDefSeq_var supported = value->supported_interfaces();
      for (CORBA::ULong b = 0; b < supported->length(); ++b) line += " supports " + text(supported[b]->id());
      CORBA::InitializerSeq_var factories = value->initializers();
      for (CORBA::ULong f = 0; f < factories->length(); ++f) {
        line += " factory " + std::string(factories[f].name.in());
        for (CORBA::ULong p = 0; p < factories[f].members.length(); ++p)
          line +=
              " " + std::string(factories[f].members[p].name.in()) + "/" + type_text(factories[f].members[p].type_def);
      }
    }
    CORBA::ValueMemberDef_var member = CORBA::ValueMemberDef::_narrow(def);
    if (!CORBA::is_nil(member))
      line +=
          " of " + type_text(CORBA::IDLType_var(member->type_def())) + " access " + std::to_string(member->access());
    lines.push_back(line);
    CORBA::Container_var inner = CORBA::Container::_narrow(def);
    if (!CORBA::is_nil(inner)) describe(inner, lines);
  }
}

// In byte order: a copy makes definitions in the order it needs them, not in the source's.
std::vector<std::string> described(CORBA::Container_ptr c) {
  std::vector<std::string> lines;
  describe(c, lines);
  std::sort(lines.begin(), lines.end());
  return lines;
}

class CopierTest : public idltest::RepositoryTest {
 protected:
  void SetUp() override {
    RepositoryTest::SetUp();
    target = new_repository();
  }

  CORBA::Any enumerator(CORBA::EnumDef_ptr e, CORBA::ULong index) {
    CORBA::Any a;
    a.set_type(CORBA::TypeCode_var(e->type()).in());
    EXPECT_TRUE(a.enum_put(index));
    return a;
  }

  // module M {
  //   interface Later;
  //   struct S { long a; sequence<S> next; string<8> n1; string<8> n2; Later l; };
  //   union U switch (enum E { a, b }) { case a: long x; case b: S s; };
  //   exception X { long code; };
  //   interface Later : ::Base {
  //     attribute string<5> name getraises (X);  // of version 2.3
  //     void f(in Later self, inout S s) raises (X) context ("C*");
  //     typedef sequence<long, 3> L;
  //     const long C = 5;
  //   };
  //   abstract interface AI {}; local interface LI {}; enum Color { red, green }; native N;
  //   typedef fixed<5,2> Money; typedef wstring<4> W[2];
  // };
  // with interface Base {} at the top level.
  void fill_source() {
    CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
    CORBA::InterfaceDef_var base = iface(repo, "Base");
    CORBA::ModuleDef_var m = module(repo, "M");
    CORBA::InterfaceDef_var later = iface(m, "Later");
    CORBA::StructDef_var s = structure(m, "S", {});
    CORBA::SequenceDef_var next = repo->create_sequence(0, s);
    CORBA::StringDef_var n1 = repo->create_string(8), n2 = repo->create_string(8);
    s->members(members({{"a", l.in()}, {"next", next.in()}, {"n1", n1.in()}, {"n2", n2.in()}, {"l", later.in()}}));

    CORBA::UnionDef_var u = m->create_union("IDL:M/U:1.0", "U", "1.0", l, CORBA::UnionMemberSeq());
    CORBA::EnumMemberSeq names;
    names.length(2);
    names[0] = CORBA::string_dup("a");
    names[1] = CORBA::string_dup("b");
    CORBA::EnumDef_var e = u->create_enum("IDL:M/U/E:1.0", "E", "1.0", names);
    u->discriminator_type_def(e);
    CORBA::UnionMemberSeq arms;
    arms.length(2);
    const std::pair<const char*, CORBA::IDLType_ptr> types[] = {{"x", l.in()}, {"s", s.in()}};
    for (CORBA::ULong i = 0; i < 2; ++i) {
      arms[i].name = types[i].first;
      arms[i].label = enumerator(e, i);
      arms[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
      arms[i].type_def = CORBA::IDLType::_duplicate(types[i].second);
    }
    u->members(arms);

    CORBA::ExceptionDef_var x = exception(m, "X", {{"code", l.in()}});
    CORBA::InterfaceDefSeq bases;
    bases.length(1);
    bases[0] = CORBA::InterfaceDef::_duplicate(base);
    later->base_interfaces(bases);
    CORBA::StringDef_var bounded = repo->create_string(5);
    CORBA::AttributeDef_var name =
        later->create_attribute("IDL:M/Later/name:1.0", "name", "2.3", bounded, CORBA::ATTR_NORMAL);
    CORBA::ExceptionDefSeq raises;
    raises.length(1);
    raises[0] = CORBA::ExceptionDef::_duplicate(x);
    CORBA::ExtAttributeDef_var(CORBA::ExtAttributeDef::_narrow(name))->get_exceptions(raises);
    CORBA::ParDescriptionSeq params;
    params.length(2);
    const std::pair<CORBA::IDLType_ptr, CORBA::ParameterMode> pars[] = {{later.in(), CORBA::PARAM_IN},
                                                                        {s.in(), CORBA::PARAM_INOUT}};
    for (CORBA::ULong i = 0; i < 2; ++i) {
      params[i].name = i == 0 ? "self" : "s";
      params[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
      params[i].type_def = CORBA::IDLType::_duplicate(pars[i].first);
      params[i].mode = pars[i].second;
    }
    CORBA::ContextIdSeq contexts;
    contexts.length(1);
    contexts[0] = CORBA::string_dup("C*");
    CORBA::PrimitiveDef_var v = prim(CORBA::pk_void);
    CORBA::OperationDef_var(
        later->create_operation("IDL:M/Later/f:1.0", "f", "1.0", v, CORBA::OP_NORMAL, params, raises, contexts));
    CORBA::SequenceDef_var three = repo->create_sequence(3, l);
    CORBA::AliasDef_var(alias(later, "L", three));
    CORBA::Any five;
    five <<= CORBA::Long(5);
    CORBA::ConstantDef_var(later->create_constant("IDL:M/Later/C:1.0", "C", "1.0", l, five));

    CORBA::AbstractInterfaceDef_var(
        m->create_abstract_interface("IDL:M/AI:1.0", "AI", "1.0", CORBA::AbstractInterfaceDefSeq()));
    CORBA::LocalInterfaceDef_var(m->create_local_interface("IDL:M/LI:1.0", "LI", "1.0", CORBA::InterfaceDefSeq()));
    CORBA::EnumDef_var(m->create_enum("IDL:M/Color:1.0", "Color", "1.0", names));
    CORBA::NativeDef_var(m->create_native("IDL:M/N:1.0", "N", "1.0"));
    CORBA::FixedDef_var money = repo->create_fixed(5, 2);
    CORBA::AliasDef_var(alias(m, "Money", money));
    CORBA::WstringDef_var w = repo->create_wstring(4);
    CORBA::ArrayDef_var pair = repo->create_array(2, w);
    CORBA::AliasDef_var(alias(m, "W", pair));
  }

  CORBA::Repository_var target;
  DB db;
};

TEST_F(CopierTest, ARepositoryIsCopiedWholeAndACopyAgainMakesNothingNew) {
  fill_source();
  const std::vector<std::string> source = described(repo);
  IDLParam param;
  CORBA::Container_var copied = IRCopier(db, param, target, repo);
  EXPECT_TRUE(copied->_is_equivalent(target));
  EXPECT_EQ(described(target), source);

  // Each reference to an anonymous type has a type of its own in the target.
  CORBA::Contained_var s = target->lookup_id("IDL:M/S:1.0");
  CORBA::StructMemberSeq_var members = CORBA::StructDef_var(CORBA::StructDef::_narrow(s))->members();
  EXPECT_FALSE(members[2].type_def->_is_equivalent(members[3].type_def));
  // The sequence in S holds the target's S itself.
  CORBA::IDLType_var element =
      CORBA::SequenceDef_var(CORBA::SequenceDef::_narrow(members[1].type_def))->element_type_def();
  EXPECT_TRUE(element->_is_equivalent(s));

  // Another copier meets definitions that are all there: it brings them up to date and makes none twice.
  IRCopy again(db, target);
  EXPECT_TRUE(again.copy(repo, true));
  EXPECT_STREQ(CORBA::String_var(again.get_error()).in(), "");
  EXPECT_EQ(described(target), source);

  // A module alone takes its enclosing containers and what it refers to along.
  CORBA::Repository_var third = new_repository();
  CORBA::Contained_var m = repo->lookup_id("IDL:M:1.0");
  CORBA::Container_var module_copy = IRCopier(db, param, third, CORBA::Container_var(CORBA::Container::_narrow(m)));
  EXPECT_EQ(text(CORBA::Contained_var(CORBA::Contained::_narrow(module_copy))->id()), "IDL:M:1.0");
  EXPECT_EQ(described(third), source);
}

TEST_F(CopierTest, ADefinitionReachedThroughItsOwnContainerIsMadeOnce) {
  // module M { interface I; struct S { struct D { long x; } inner; }; interface I { void f(in S::D d); }; };
  // The walk reaches D from f before it reaches S: copying D's container S copies S's members, D among them.
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var i = iface(m, "I");
  CORBA::StructDef_var s = structure(m, "S", {});
  CORBA::StructDef_var d = structure(s, "D", {{"x", l.in()}});
  s->members(members({{"inner", d.in()}}));
  CORBA::OperationDef_var(operation(i, "f", {d.in()}));
  IRCopy copier(db, target);
  EXPECT_TRUE(copier.copy(repo, true)) << CORBA::String_var(copier.get_error()).in();
  EXPECT_EQ(described(target), described(repo));
}

TEST_F(CopierTest, ValuesAreCopiedWithTheirBasesFactoriesAndMembers) {
  // interface I {}; abstract valuetype AB {};
  // valuetype D; valuetype B { factory make0(in D d); };
  // valuetype D : B, AB supports I { public D next; private long n; factory make0(in D other); };
  // valuetype Box long;
  // The walk meets D first: copying its base B copies B's factory, which makes D before the first copy of D would.
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::InterfaceDef_var i = iface(repo, "I");
  CORBA::ValueDef_var ab = repo->create_value("IDL:AB:1.0", "AB", "1.0", FALSE, TRUE, CORBA::ValueDef::_nil(), FALSE,
                                              CORBA::ValueDefSeq(), CORBA::InterfaceDefSeq(), CORBA::InitializerSeq());
  CORBA::ValueDef_var d = value(repo, "D", CORBA::ValueDef::_nil());
  CORBA::ValueDef_var b = value(repo, "B", CORBA::ValueDef::_nil(), {}, {{d.in()}});
  d->base_value(b);
  CORBA::ValueDefSeq abstract_bases;
  abstract_bases.length(1);
  abstract_bases[0] = CORBA::ValueDef::_duplicate(ab);
  d->abstract_base_values(abstract_bases);
  CORBA::InterfaceDefSeq supported;
  supported.length(1);
  supported[0] = CORBA::InterfaceDef::_duplicate(i);
  d->supported_interfaces(supported);
  CORBA::ValueMemberDef_var(d->create_value_member("IDL:D/next:1.0", "next", "1.0", d, CORBA::PUBLIC_MEMBER));
  CORBA::ValueMemberDef_var(d->create_value_member("IDL:D/n:1.0", "n", "1.0", l, CORBA::PRIVATE_MEMBER));
  CORBA::InitializerSeq factories;
  factories.length(1);
  factories[0].name = "make0";
  factories[0].members = members({{"other", d.in()}});
  d->initializers(factories);
  CORBA::ValueBoxDef_var(repo->create_value_box("IDL:Box:1.0", "Box", "1.0", l));

  IRCopy copier(db, target);
  EXPECT_TRUE(copier.copy(repo, true)) << CORBA::String_var(copier.get_error()).in();
  EXPECT_EQ(described(target), described(repo));
  IRCopy again(db, target);
  EXPECT_TRUE(again.copy(repo, true)) << CORBA::String_var(again.get_error()).in();
  EXPECT_EQ(described(target), described(repo));
}

TEST_F(CopierTest, DefinitionsOfIncludedFilesAreLeftToTheTarget) {
  // x.idl: #include "inc.idl"  module M { struct Top { Inc i; }; interface I { void f() raises (IncX); }; };
  // inc.idl: module M { struct Inc { long a; }; exception IncX { long code; }; struct Hidden { long h; }; };
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::StructDef_var inc = structure(m, "Inc", {{"a", l.in()}});
  CORBA::ExceptionDef_var incx = exception(m, "IncX", {{"code", l.in()}});
  CORBA::StructDef_var(structure(m, "Hidden", {{"h", l.in()}}));
  CORBA::StructDef_var(structure(m, "Top", {{"i", inc.in()}}));
  CORBA::InterfaceDef_var i = iface(m, "I");
  CORBA::OperationDef_var(operation(i, "f", {}, {incx.in()}));
  db.set_toplevel_fname("x.idl");
  for (const char* id : {"IDL:M:1.0", "IDL:M/Top:1.0", "IDL:M/I:1.0", "IDL:M/I/f:1.0"}) db.register_repoid(id, "x.idl");
  for (const char* id : {"IDL:M/Inc:1.0", "IDL:M/IncX:1.0", "IDL:M/Hidden:1.0"}) db.register_repoid(id, "inc.idl");

  {
    IRCopy copier(db, target);
    EXPECT_FALSE(copier.copy(repo, false));
    EXPECT_STREQ(CORBA::String_var(copier.get_error()).in(), "IDL:M/Inc:1.0 does not exist in target");
    // The module is made, and Top with no members; nothing after the failure is visited.
    EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:M:1.0"))));
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:M/I:1.0"))));
  }

  // With the included struct in the target (of other members: it is not touched), the file's own definitions and
  // the exception they raise are copied; the other included definition is not.
  CORBA::ModuleDef_var tm = CORBA::ModuleDef::_narrow(CORBA::Contained_var(target->lookup_id("IDL:M:1.0")));
  CORBA::PrimitiveDef_var ts = target->get_primitive(CORBA::pk_short);
  CORBA::StructDef_var(structure(tm, "Inc", {{"other", ts.in()}}));
  IRCopy copier(db, target);
  EXPECT_TRUE(copier.copy(repo, false)) << CORBA::String_var(copier.get_error()).in();
  std::vector<std::string> names;
  CORBA::ContainedSeq_var contents = tm->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong k = 0; k < contents->length(); ++k) names.push_back(text(contents[k]->name()));
  EXPECT_EQ(names, (std::vector<std::string>{"Top", "Inc", "I", "IncX"}));
  CORBA::StructMemberSeq_var kept =
      CORBA::StructDef_var(CORBA::StructDef::_narrow(CORBA::Contained_var(target->lookup_id("IDL:M/Inc:1.0"))))
          ->members();
  EXPECT_STREQ(kept[0].name.in(), "other");

  // Ids the compilation never saw come from another repository: all of them count as included, modules aside.
  DB import;
  import.set_toplevel_fname("x.idl");
  CORBA::Repository_var fresh = new_repository();
  IRCopy importer(import, fresh);
  EXPECT_TRUE(importer.copy(repo, false));
  EXPECT_EQ(described(fresh), std::vector<std::string>{"::M IDL:M:1.0 1.0 kind 6"});
  // Without a top-level file nothing is included.
  DB none;
  IRCopy everything(none, fresh);
  EXPECT_TRUE(everything.copy(repo, false));
  EXPECT_EQ(described(fresh), described(repo));
}

TEST_F(CopierTest, ImplicitDefinitionsAreLeftOutWithWhatTheyHold) {
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var implicit = iface(m, "Implicit");
  CORBA::StructDef_var(structure(implicit, "Inner", {{"a", l.in()}}));
  CORBA::StructDef_var(structure(m, "Kept", {{"a", l.in()}}));
  db.add_implicit("::M::Implicit");
  IRCopy copier(db, target);
  EXPECT_TRUE(copier.copy(repo, true));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:M/Implicit:1.0"))));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:M/Implicit/Inner:1.0"))));
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:M/Kept:1.0"))));
}

TEST_F(CopierTest, ADefinitionOfAnotherKindUnderTheIdStopsTheCopy) {
  // The source has struct A, union U, struct Z; the target a struct where U is, or a plain interface where the
  // source has an abstract one.
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::StructDef_var(structure(repo, "A", {{"x", l.in()}}));
  CORBA::Any one;
  one <<= CORBA::Long(1);
  CORBA::UnionMemberSeq arms;
  arms.length(1);
  arms[0].name = "x";
  arms[0].label = one;
  arms[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  arms[0].type_def = CORBA::IDLType::_duplicate(l);
  CORBA::UnionDef_var(repo->create_union("IDL:U:1.0", "U", "1.0", l, arms));
  CORBA::StructDef_var(structure(repo, "Z", {{"x", l.in()}}));
  CORBA::AbstractInterfaceDef_var(
      repo->create_abstract_interface("IDL:AI:1.0", "AI", "1.0", CORBA::AbstractInterfaceDefSeq()));

  CORBA::PrimitiveDef_var tl = target->get_primitive(CORBA::pk_long);
  CORBA::StructDef_var(target->create_struct("IDL:U:1.0", "U", "1.0", members({{"y", tl.in()}})));
  IRCopy copier(db, target);
  EXPECT_FALSE(copier.copy(repo, true));
  EXPECT_STREQ(CORBA::String_var(copier.get_error()).in(), "IDL:U:1.0 exists in target, but has the wrong type");
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:A:1.0"))));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(target->lookup_id("IDL:Z:1.0"))));

  CORBA::Repository_var other = new_repository();
  CORBA::InterfaceDef_var(iface(other, "AI"));
  CORBA::Contained_var ai = repo->lookup_id("IDL:AI:1.0");
  IRCopy second(db, other);
  EXPECT_FALSE(second.copy(CORBA::Container_var(CORBA::Container::_narrow(ai)), true));
  EXPECT_STREQ(CORBA::String_var(second.get_error()).in(), "IDL:AI:1.0 exists in target, but has the wrong type");

  // The program's copy ends with one line and status 1.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  IDLParam param;
  EXPECT_EXIT(CORBA::Container_var(IRCopier(db, param, target, repo)), testing::ExitedWithCode(1),
              "^error in IR copy: IDL:U:1.0 exists in target, but has the wrong type\n$");
}

TEST_F(CopierTest, AnIncludedContainerTheTargetLacksEndsTheProgramsCopy) {
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var i = iface(m, "I");
  db.set_toplevel_fname("x.idl");
  db.register_repoid("IDL:M/I:1.0", "inc.idl");
  IDLParam param;
  param.feed_included_defs = false;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CORBA::Container_var(IRCopier(db, param, target, i)), testing::ExitedWithCode(1),
              "^error in IR copy: IDL:M/I:1.0 ");
}

class CopierOfIdlTest : public idltest::TranslateTest {};

TEST_F(CopierOfIdlTest, TranslatedRecursiveStructsAndUnionsOverTheirOwnEnumAreCopied) {
  translate(
      "module M { struct R { long a; sequence<R> next; };"
      " union U switch (enum E { a, b }) { case a: long x; case b: R r; };"
      " interface I { void f(in U u); }; };");
  CORBA::Repository_var target = ZORV::create_interface_repository(orb.in(), FALSE);
  IDLParam copy_all;
  CORBA::Container_var copied = IRCopier(db, copy_all, target, repo);
  EXPECT_TRUE(copied->_is_equivalent(target));
  EXPECT_EQ(described(target), described(repo));
}

}  // namespace
