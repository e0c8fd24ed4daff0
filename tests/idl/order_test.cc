// The order in which back ends write a repository's definitions, for repositories built through the client interface.

#include <chrono>
#include <functional>
#include <sstream>

#include "emit/idl_dep.h"
#include "order_fixture.h"
#include "support/small_stack.h"
#include "translate_support.h"

namespace {

using idltest::text;
using Order = std::vector<std::string>;

// Each entry as its simple name, " (forward)" for a forward declaration and " in " its scope; anonymous types by kind.
Order order_of(CORBA::Container_ptr c) {
  IDLDep dep(c);
  const IRObjSeq& list = dep.build_dependencies();
  Order order;
  for (CORBA::ULong i = 0; i < list.length(); ++i) {
    CORBA::Contained_var named = CORBA::Contained::_narrow(list[i]->object.in());
    std::string entry;
    if (CORBA::is_nil(named)) {
      const CORBA::DefinitionKind kind = list[i]->object->def_kind();
      entry = kind == CORBA::dk_Sequence ? "(sequence)"
              : kind == CORBA::dk_Array  ? "(array)"
              : kind == CORBA::dk_String ? "(string)"
                                         : "(kind " + std::to_string(kind) + ")";
    } else {
      entry = text(named->name());
    }
    if (list[i]->forward) entry += " (forward)";
    if (!list[i]->scope.empty()) entry += " in " + list[i]->scope;
    order.push_back(entry);
  }
  return order;
}

class OrderTest : public idltest::RepositoryTest {};

// module M { interface B; interface A { void f(in B b); }; interface B { void g(in A a); }; };
TEST_F(OrderTest, InterfacesUsingEachOtherGetOneForwardDeclaration) {
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var b = iface(m, "B");
  CORBA::InterfaceDef_var a = iface(m, "A");
  CORBA::OperationDef_var(operation(a, "f", {b.in()}));
  CORBA::OperationDef_var(operation(b, "g", {a.in()}));
  EXPECT_EQ(order_of(repo), (Order{"A (forward)", "g in ::M::B", "B", "f in ::M::A", "A"}));
  EXPECT_EQ(order_of(m), order_of(repo));

  IDLDep dep(repo);
  dep.build_dependencies();
  std::ostringstream graph;
  dep.print(graph);
  EXPECT_NE(graph.str().find("Dependencies for ::M::A:\n  ... ::M::A::f\n"), std::string::npos) << graph.str();
  EXPECT_NE(graph.str().find("Dependencies for ::M::A::f:\n  ... ::M::B  (forward decl)\n"), std::string::npos)
      << graph.str();
}

TEST_F(OrderTest, ForwardDeclarationsPrecedeTheirUsersAndMergeWithTheFullEntry) {
  // interface A; struct S { A a; sequence<S> next; }; interface A { void f(in S s); };
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::InterfaceDef_var a = iface(m, "A");
  CORBA::StructDef_var s = structure(m, "S", {});
  CORBA::SequenceDef_var next = repo->create_sequence(0, s);
  s->members(members({{"a", a.in()}, {"next", next.in()}}));
  CORBA::OperationDef_var(operation(a, "f", {s.in()}));
  EXPECT_EQ(order_of(repo), (Order{"A (forward)", "S", "f in ::M::A", "A", "(sequence)"}));

  // Nothing to order, and primitives are never listed.
  CORBA::ModuleDef_var empty = module(repo, "Empty");
  EXPECT_EQ(order_of(empty), Order{});
}

TEST_F(OrderTest, UsersOfATypeNestedInAnInterfaceComeAfterTheWholeInterface) {
  // interface FooBar; interface Foo { struct S { long x; }; };
  // interface FooBar { void f(in Foo::S s); void g(in sequence<Foo::S> s); };
  // ::FooBar is not inside ::Foo, whatever the names begin with.
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::InterfaceDef_var foobar = iface(repo, "FooBar");
  CORBA::InterfaceDef_var foo = iface(repo, "Foo");
  CORBA::StructDef_var s = structure(foo, "S", {{"x", l.in()}});
  CORBA::OperationDef_var(operation(foobar, "f", {s.in()}));
  EXPECT_EQ(order_of(repo), (Order{"S in ::Foo", "Foo", "f in ::FooBar", "FooBar"}));

  // A sequence of the nested type alone makes the user depend on the interface too.
  CORBA::InterfaceDef_var a = iface(repo, "A");
  CORBA::InterfaceDef_var b = iface(repo, "B");
  CORBA::StructDef_var bs = structure(b, "S", {{"x", l.in()}});
  CORBA::SequenceDef_var seq = repo->create_sequence(0, bs);
  CORBA::OperationDef_var(operation(a, "g", {seq.in()}));
  const Order order = order_of(repo);
  const Order tail(order.begin() + 4, order.end());
  EXPECT_EQ(tail, (Order{"S in ::B", "B", "g in ::A", "A", "(sequence)"}));
}

TEST_F(OrderTest, AnArrayNeedsItsStructElementComplete) {
  // interface A; struct T { long x; }; interface A { attribute T pair[2]; };
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::InterfaceDef_var a = iface(repo, "A");
  CORBA::StructDef_var t = structure(repo, "T", {{"x", l.in()}});
  CORBA::ArrayDef_var pair = repo->create_array(2, t);
  CORBA::AttributeDef_var(a->create_attribute("IDL:A/pair:1.0", "pair", "1.0", pair, CORBA::ATTR_NORMAL));
  EXPECT_EQ(order_of(repo), (Order{"T", "pair in ::A", "A", "(array)"}));
}

TEST_F(OrderTest, InterfacesUsingEachOthersNestedTypesEnd) {
  // interface A { struct SA { long x; }; void f(in B::SB s); }; interface B { struct SB { long y; }; void g(in A::SA
  // s); };
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  CORBA::InterfaceDef_var a = iface(repo, "A");
  CORBA::InterfaceDef_var b = iface(repo, "B");
  CORBA::StructDef_var sa = structure(a, "SA", {{"x", l.in()}});
  CORBA::StructDef_var sb = structure(b, "SB", {{"y", l.in()}});
  CORBA::OperationDef_var(operation(a, "f", {sb.in()}));
  CORBA::OperationDef_var(operation(b, "g", {sa.in()}));
  EXPECT_EQ(order_of(repo), (Order{"SA in ::A", "SB in ::B", "A (forward)", "g in ::B", "B", "f in ::A", "A"}));
}

TEST_F(OrderTest, ValuesComeAfterTheirBasesAndWhatTheirFactoriesTake) {
  // interface I {}; valuetype B {}; valuetype V : B supports I { public V next; factory make0(in I i); void op(in B b);
  // };
  CORBA::InterfaceDef_var i = iface(repo, "I");
  CORBA::ValueDef_var b = value(repo, "B", CORBA::ValueDef::_nil());
  CORBA::ValueDef_var v = value(repo, "V", b, {i.in()}, {{i.in()}});
  CORBA::ValueMemberDef_var(v->create_value_member("IDL:V/next:1.0", "next", "1.0", v, CORBA::PUBLIC_MEMBER));
  CORBA::PrimitiveDef_var result = prim(CORBA::pk_void);
  CORBA::ParDescriptionSeq params;
  params.length(1);
  params[0].name = "b";
  params[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  params[0].type_def = CORBA::IDLType::_duplicate(b);
  params[0].mode = CORBA::PARAM_IN;
  CORBA::OperationDef_var(v->create_operation("IDL:V/op:1.0", "op", "1.0", result, CORBA::OP_NORMAL, params,
                                              CORBA::ExceptionDefSeq(), CORBA::ContextIdSeq()));
  EXPECT_EQ(order_of(repo), (Order{"I", "B", "V (forward)", "next in ::V", "op in ::V", "V"}));
}

TEST_F(OrderTest, SharedDependenciesAreWalkedOncePerWalk) {
  // interface I0 { enum E { a }; };
  // interface I1 { enum E { a }; void f(in I0::E x, in I0::E y); }; ... forty deep: each operation depends twice on
  // the interface before, so a walk that met shared nodes again would take 2^40 steps.
  CORBA::EnumMemberSeq enumerators;
  enumerators.length(1);
  enumerators[0] = CORBA::string_dup("a");
  Order expected;
  CORBA::EnumDef_var previous;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "I" + std::to_string(i);
    CORBA::InterfaceDef_var in = iface(repo, name);
    CORBA::EnumDef_var e = in->create_enum(id(in, "E").c_str(), "E", "1.0", enumerators);
    expected.push_back("E in ::" + name);
    if (i > 0) {
      CORBA::OperationDef_var(operation(in, "f", {previous.in(), previous.in()}));
      expected.push_back("f in ::" + name);
    }
    expected.push_back(name);
    previous = e._retn();
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(order_of(repo), expected);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

void on_small_stack(const std::function<void()>& f) { support::on_small_stack(128 << 10, f); }

// Chains as long as a repository's clients like, each walked from its far end: the order takes no more stack for
// them than for one definition. A walk that took a frame a link would need far more than the small stack holds.
TEST_F(OrderTest, DeeplyNestedInputIsOrderedWithoutRecursion) {
  constexpr int depth = 20000;
  auto named = [](const char* stem, int i) { return std::string(stem) + std::to_string(i); };
  CORBA::PrimitiveDef_var l = prim(CORBA::pk_long);
  const struct {
    const char* shape;  // also the name of the module that holds the case
    std::function<void(CORBA::ModuleDef_ptr)> build;
    size_t entries;
    std::string first, last;
  } cases[] = {
      {"Modules",
       [&](CORBA::ModuleDef_ptr into) {
         CORBA::Container_var in = CORBA::Container::_duplicate(into);
         for (int i = 0; i < depth; ++i) {
           const std::string id = "IDL:" + named("M", i) + ":1.0";
           in = CORBA::ModuleDef_var(in->create_module(id.c_str(), i % 2 ? "A" : "B", "1.0"))._retn();
         }
         CORBA::AliasDef_var(in->create_alias("IDL:Innermost:1.0", "T", "1.0", l));
       },
       1, "T", "T"},
      // The repository checks each new sequence against all it holds, so this chain is shorter.
      {"Sequences",
       [&](CORBA::ModuleDef_ptr into) {
         CORBA::IDLType_var element = CORBA::IDLType::_duplicate(l);
         for (int i = 0; i < depth / 8; ++i) element = repo->create_sequence(0, element);
         CORBA::AliasDef_var(into->create_alias("IDL:Deep:1.0", "Deep", "1.0", element));
       },
       depth / 8 + 1, "Deep", "(sequence)"},
      // T0 is walked first and names T1, which names T2, and so on.
      {"Typedefs",
       [&](CORBA::ModuleDef_ptr into) {
         std::vector<CORBA::AliasDef_var> chain(depth);
         for (int i = 0; i < depth; ++i) {
           const std::string name = named("T", i), id = "IDL:" + name + ":1.0";
           chain[i] = into->create_alias(id.c_str(), name.c_str(), "1.0", l);
         }
         for (int i = 0; i + 1 < depth; ++i) chain[i]->original_type_def(chain[i + 1]);
       },
       depth, named("T", depth - 1), "T0"},
      // Defined last first, each deriving from the one defined after it.
      {"Bases",
       [&](CORBA::ModuleDef_ptr into) {
         std::vector<CORBA::InterfaceDef_var> chain(depth);
         for (int i = depth - 1; i >= 0; --i) chain[i] = iface(into, named("I", i));
         for (int i = depth - 1; i > 0; --i) {
           CORBA::InterfaceDefSeq bases;
           bases.length(1);
           bases[0] = CORBA::InterfaceDef::_duplicate(chain[i - 1].in());
           chain[i]->base_interfaces(bases);
         }
       },
       depth, "I0", named("I", depth - 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    CORBA::ModuleDef_var into = module(repo, c.shape);
    c.build(into.in());
    Order order;
    on_small_stack([&] { order = order_of(into); });
    ASSERT_EQ(order.size(), c.entries);
    EXPECT_EQ(order.front(), c.first);
    EXPECT_EQ(order.back(), c.last);
  }
}

class OrderOfIdlTest : public idltest::TranslateTest {};

TEST_F(OrderOfIdlTest, TranslatedInterfacesUsingEachOtherGetOneForwardDeclaration) {
  translate("module M { interface B; interface A { void f(in B b); }; interface B { void g(in A a); }; };");
  EXPECT_EQ(order_of(repo), (Order{"A (forward)", "g in ::M::B", "B", "f in ::M::A", "A"}));
}

// A sequence of a struct or union needs the element's definition, except inside the element's own recursion.
TEST_F(OrderOfIdlTest, ASequenceNeedsItsElementDefinedOutsideTheElementsRecursion) {
  const struct {
    const char* idl;
    Order order;
  } cases[] = {
      // The interface, declared first, is walked before the struct that its operation needs through the typedef.
      {"interface Sensor; struct Reading { long v; }; typedef sequence<Reading> Readings;"
       "exception Overrun { Readings kept; }; interface Sensor { Readings read() raises (Overrun); };",
       {"Reading", "Readings", "Overrun", "read in ::C0::Sensor", "Sensor", "(sequence)"}},
      {"struct Node; typedef sequence<Node> Nodes; struct Node { long v; Nodes children; };",
       {"Node (forward)", "Nodes", "Node", "(sequence)"}},
      {"struct B; struct A { sequence<B> bs; }; struct B { sequence<A> as; };",
       {"A (forward)", "B", "A", "(sequence)", "(sequence)"}},
      {"union U switch (long) { case 1: sequence<U> kids; case 2: long v; };", {"U", "(sequence)"}},
  };
  // Each case in a module of its own, whose order is that of the case.
  std::string idl;
  for (size_t i = 0; i < std::size(cases); ++i) idl += "module C" + std::to_string(i) + " { " + cases[i].idl + " };\n";
  translate(idl);
  for (size_t i = 0; i < std::size(cases); ++i) {
    CORBA::Contained_var m = repo->lookup(("C" + std::to_string(i)).c_str());
    EXPECT_EQ(order_of(CORBA::ModuleDef_var(CORBA::ModuleDef::_narrow(m.in()))), cases[i].order) << cases[i].idl;
  }
}

TEST_F(OrderOfIdlTest, FortyStructsHoldingThePreviousTwiceAreOrderedAtOnce) {
  std::string idl = "struct S0 { long a; };\n";
  Order expected{"S0"};
  for (int i = 1; i <= 40; i++) {
    const std::string prev = "S" + std::to_string(i - 1);
    idl += "struct S" + std::to_string(i) + " { " + prev + " a; " + prev + " b; };\n";
    expected.push_back("S" + std::to_string(i));
  }
  translate(idl);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(order_of(repo), expected);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
