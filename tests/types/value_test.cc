// The valuetype runtime: values written and read as objects, sharing, cycles, truncation, copies, cycle collection,
// the factory registry, abstract interfaces and hostile value streams.
#include "value_fixture.h"

#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>

#include <chrono>

namespace value_test {
namespace {

using CORBA::ValueBase;
using CORBA::ValueBase_var;

// The codec's nested example: chunked A { long 5; B { long 6 }; long 7 }.
class B : public Counted<B> {
 public:
  static constexpr const char* id = "IDL:B:1.0";
  static constexpr bool chunked = true;
  Long v = 6;
  // The members alone are written here. The tag, the id and the chunk sizes come from the caller,
  // which is why the same one-line body serves inside a chunked value.
  void _marshal_members(CORBA::DataEncoder& ec) override { ec.put_long(v); }
  Boolean _demarshal_members(CORBA::DataDecoder& dc) override { return dc.get_long(v); }
};

class A : public Counted<A> {
 public:
  static constexpr const char* id = "IDL:A:1.0";
  static constexpr bool chunked = true;
  Long first = 5;
  ValueBase_var b;
  Long last = 7;
  void _marshal_members(CORBA::DataEncoder& ec) override {
    ec.put_long(first);
    // Writing b as a value of its own ends A's open chunk, so last goes into a second chunk of A
    // after B's end tag.
    CORBA::_stc_ValueBase->marshal(ec, &b.inout());
    ec.put_long(last);
  }
  Boolean _demarshal_members(CORBA::DataDecoder& dc) override {
    // Same order as the writer. A failure in first or b stops the chain, so last is not read from
    // a wrong position.
    return dc.get_long(first) && CORBA::_stc_ValueBase->demarshal(dc, &b.inout()) && dc.get_long(last);
  }
};

// Spells out the 72 octets expected for A holding B: 28 for A up to its first long, 28 for B with
// its long, 4 for B's end tag, 8 for A's second chunk and 4 for A's end tag.
Octets nested_example() {
  auto id = [](char name) {
    // The length 10 is the nine characters of "IDL:A:1.0" and a NUL. Of the three zeros added
    // below, the first is that NUL and the other two pad 4 + 9 + 1 = 14 octets to 16.
    Octets o = be_long(10);
    for (char c : std::string("IDL:") + name + ":1.0") o.push_back(static_cast<Octet>(c));
    append(o, {0, 0, 0});
    return o;
  };
  // 0x7FFFFF00 with 8 for a chunked value and 2 for a single repository id.
  Octets o = be_long(0x7FFFFF0A);
  append(o, id('A'));
  // The size of the chunk that follows: one long.
  append(o, be_long(4));
  append(o, be_long(5));
  append(o, be_long(0x7FFFFF0A));
  append(o, id('B'));
  append(o, be_long(4));
  append(o, be_long(6));
  // End tags are negated nesting levels: -2 closes B, at level two, and the -1 at the end closes
  // A.
  append(o, be_long(0xFFFFFFFE));
  append(o, be_long(4));
  append(o, be_long(7));
  append(o, be_long(0xFFFFFFFF));
  return o;
}

class ValueRuntime : public ::testing::Test {
 protected:
  // Runs after the test body's locals are destroyed, so whatever the test's own variables held
  // must be gone by now. A test that keeps values in anything longer-lived would fail here.
  void TearDown() override { EXPECT_EQ(live_values, 0) << "values leaked or freed twice"; }
};

TEST_F(ValueRuntime, TheNestedExampleIsWrittenAndReadBackAsValuesWhateverFollowsIt) {
  Registered<A> fa;
  Registered<B> fb;
  enum Trailer { none, octet, dbl };
  for (Trailer trailer : {none, octet, dbl}) {
    Stream s;
    {
      ValueVar<A> a = new A;
      a->b = new B;
      // The same value is written twice so that the second write has to come out as an
      // indirection.
      ValueBase::_marshal(s.ec, a.in());
      ValueBase::_marshal(s.ec, a.in());
      if (trailer == octet) s.ec.put_octet(0xAB);
      if (trailer == dbl) s.ec.put_double(2.5);
    }
    Octets expected = nested_example();
    // The indirection starts at octet 72 and its offset field at 76. The offset counts from that
    // field back to A's tag at 0: -76, which is 0xFFFFFFB4.
    append(expected, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xB4});
    const Octets out = written(s.ec);
    ASSERT_GE(out.size(), expected.size());
    // Only the front is compared, since a trailer, with any padding it needs, may come after it.
    EXPECT_EQ(Octets(out.begin(), out.begin() + static_cast<long>(expected.size())), expected);

    ValueBase* first = nullptr;
    ValueBase* again = nullptr;
    ASSERT_TRUE(s.read(first, A::id));
    ASSERT_TRUE(s.read(again, A::id));
    // Each successful read hands over a reference, even when both return the same object, so both
    // need a holder.
    ValueBase_var hold_first(first), hold_again(again);
    EXPECT_EQ(first, again);
    A* a = A::_downcast(first);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->first, 5);
    EXPECT_EQ(a->last, 7);
    B* b = B::_downcast(a->b);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->v, 6);
    if (trailer == octet) {
      Octet o = 0;
      EXPECT_TRUE(s.reader().get_octet(o));
      EXPECT_EQ(o, 0xAB);
    }
    if (trailer == dbl) {
      CORBA::Double d = 0;
      EXPECT_TRUE(s.reader().get_double(d));
      EXPECT_EQ(d, 2.5);
    }
  }
}

TEST_F(ValueRuntime, SharedValuesAndCyclesComeBackAsTheSameObjects) {
  Registered<Node> factory;
  Stream s;
  {
    ValueVar<Node> self = new Node;  // a cycle of one
    // next takes over the pointer it is given without counting it; the _add_ref below pays for
    // that reference, leaving self with its own.
    self->next = self.in();
    self->_add_ref();
    ValueVar<Node> shared = new Node;
    ValueBase::_marshal(s.ec, self.in());
    ValueBase::_marshal(s.ec, shared.in());
    ValueBase::_marshal(s.ec, shared.in());
    ValueBase::_marshal(s.ec, nullptr);
    self->next = nullptr;  // breaks the cycle for the writer's side
  }
  // The self reference inside the first value is an indirection back to its own tag; the null value is its tag.
  const Octets out = written(s.ec);
  EXPECT_EQ(Octets(out.end() - 4, out.end()), be_long(0));

  ValueBase* self = nullptr;
  ValueBase* one = nullptr;
  ValueBase* two = nullptr;
  // Starts as a non-null pointer so that a read which forgot to store the null would be noticed.
  ValueBase* null = reinterpret_cast<ValueBase*>(1);
  ASSERT_TRUE(s.read(self));
  ASSERT_TRUE(s.read(one));
  ASSERT_TRUE(s.read(two));
  ASSERT_TRUE(s.read(null));
  // The cycle read back is not broken by hand: dropping hold_self has to free it, which TearDown
  // checks.
  ValueBase_var hold_self(self), hold_one(one), hold_two(two);
  EXPECT_EQ(null, nullptr);
  EXPECT_EQ(Node::_downcast(self)->next.in(), self);
  EXPECT_EQ(one, two);
  // The caller's two references and the job's own.
  EXPECT_EQ(one->_refcount_value(), 3u);
  s.dc.reset();
  s.read_values.reset();
  EXPECT_EQ(one->_refcount_value(), 2u);
}

TEST_F(ValueRuntime, ATruncatableValueWithoutAFactoryIsReadAsItsBase) {
  // Derived itself has no factory, so the reader must fall back to the Node id that the stream
  // also carries.
  Registered<Node> base_only;
  Stream s;
  {
    ValueVar<Derived> derived = new Derived;
    derived->n = 41;
    derived->text = "not read by the base";
    ValueVar<Node> extra = new Node;
    extra->n = 9;
    derived->extra = extra.in();
    extra->_add_ref();
    ValueBase::_marshal(s.ec, derived.in());
    // Read back after the truncated value, 77 shows that the reader skipped text and extra and
    // stopped at the value's end.
    s.ec.put_long(77);
    // The skipped member is reached later through an indirection: the reader goes back for it.
    ValueBase::_marshal(s.ec, extra.in());
  }
  ValueBase* read = nullptr;
  ASSERT_TRUE(s.read(read));
  ValueBase_var hold(read);
  EXPECT_EQ(Derived::_downcast(read), nullptr);
  Node* node = Node::_downcast(read);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->n, 41);
  Long after = 0;
  EXPECT_TRUE(s.reader().get_long(after));
  EXPECT_EQ(after, 77);
  ValueBase* skipped = nullptr;
  ASSERT_TRUE(s.read(skipped));
  ValueBase_var hold_skipped(skipped);
  ASSERT_NE(Node::_downcast(skipped), nullptr);
  EXPECT_EQ(Node::_downcast(skipped)->n, 9);
}

TEST_F(ValueRuntime, TheFactoryFollowsTheStreamsIdsOrElseTheExpectedId) {
  // A value written without type information is made by the factory of the expected id.
  Registered<Node> factory;
  // A tag with no flags set: no id and no chunks. Node's members follow directly, n as 3 and next
  // as a null tag.
  Octets untyped = be_long(0x7FFFFF00);
  append(untyped, be_long(3));
  append(untyped, be_long(0));
  {
    Stream s;
    s.reader(untyped);
    ValueBase* read = nullptr;
    ASSERT_TRUE(s.read(read, Node::id));
    ValueBase_var hold(read);
    ASSERT_NE(Node::_downcast(read), nullptr);
    EXPECT_EQ(Node::_downcast(read)->n, 3);
  }
  // Ids that name no registered factory raise MARSHAL, minor 0; the expected id is not tried then.
  Stream s;
  {
    ValueVar<Derived> d = new Derived;
    ValueBase::_marshal(s.ec, d.in());
  }
  // Now neither the stream's ids nor the expected id has a factory.
  ZORV::unregister_value_factory(Node::id);
  ValueBase* read = nullptr;
  try {
    s.read(read, Node::id);
    ADD_FAILURE() << "no MARSHAL";
  } catch (const CORBA::MARSHAL& e) {
    EXPECT_EQ(e.minor(), 0u);
    EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
  }
  EXPECT_EQ(read, nullptr);
}

TEST_F(ValueRuntime, ACopyKeepsCyclesAndSharingAndIsFreedWhole) {
  Registered<Node> factory;
  ValueVar<Node> a = new Node;
  ValueVar<Node> b = new Node;
  a->n = 1;
  b->n = 2;
  a->next = b.in();
  b->_add_ref();
  b->next = a.in();
  a->_add_ref();

  // The copy goes through a write and a read, which is why the Node factory must be registered.
  ValueBase_var copy = a->_copy_value();
  Node* ca = Node::_downcast(copy);
  ASSERT_NE(ca, nullptr);
  ASSERT_NE(ca, a.in());
  Node* cb = Node::_downcast(ca->next);
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(ca->n, 1);
  EXPECT_EQ(cb->n, 2);
  EXPECT_EQ(cb->next.in(), copy.in());
  // Two originals and two copies. Clearing copy frees its pair with one assignment, although each
  // of the two still refers to the other.
  EXPECT_EQ(live_values, 4);
  // Dropping the last outside reference of each cycle frees it whole.
  copy = nullptr;
  EXPECT_EQ(live_values, 2);
  // The originals stay alive after this line because b still holds one of them; the next line lets
  // the pair go.
  a = nullptr;
  b = nullptr;
}

// A value that cannot be written back fails the copy with MARSHAL instead of aborting.
TEST_F(ValueRuntime, ACopyThatCannotBeReadBackRaisesMarshal) {
  ValueVar<Node> a = new Node;  // no factory registered
  // The _var would release the copy if the call returned one after all.
  EXPECT_THROW(ValueBase_var(a->_copy_value()), CORBA::MARSHAL);
}

// Swaps Node's count for the simple one. All three methods have to go to the same base: adding on
// one count and removing on the other would free a node too early or not at all.
class SimpleNode : public Node, public virtual CORBA::SimpleValueRefCountBase {
 public:
  void _add_ref() override { SimpleValueRefCountBase::_add_ref(); }
  void _remove_ref() override { SimpleValueRefCountBase::_remove_ref(); }
  ULong _refcount_value() override { return SimpleValueRefCountBase::_refcount_value(); }
};

TEST_F(ValueRuntime, OnlyTheDefaultCountCollectsCycles) {
  {
    auto* a = new Node;
    auto* b = new Node;
    // Each node's initial reference moves into the other's next, so no outside reference is left
    // until the _add_ref below.
    a->next = b;
    b->next = a;
    a->_add_ref();  // ours; b is held by a alone
    EXPECT_EQ(live_values, 2);
    // Leaves a with b's reference and b with a's. Plain counting would stop at 1 and 1; the
    // default count finds that nothing outside holds the pair.
    a->_remove_ref();
    EXPECT_EQ(live_values, 0);
  }
  auto* a = new SimpleNode;
  auto* b = new SimpleNode;
  a->next = static_cast<Node*>(b);
  b->next = static_cast<Node*>(a);
  a->_add_ref();
  a->_remove_ref();
  // The same steps as above, but the simple count stays at 1 on each node and both live on.
  EXPECT_EQ(live_values, 2);
  // Keeps a alive through the next line: a goes from 1 to 2, b's destruction takes it to 1, and
  // the final _remove_ref frees it. Without this, a would be destroyed while its own member is
  // being assigned.
  a->_add_ref();
  a->next = nullptr;  // frees b, which lets go of a
  a->_remove_ref();
}

TEST_F(ValueRuntime, TheRegistryAnswersTheLastFactoryRegistered) {
  const char* id = "IDL:Registry:1.0";
  CORBA::ValueFactoryBase_var first = new Factory<Node>;
  CORBA::ValueFactoryBase_var second = new Factory<Node>;
  EXPECT_EQ(ZORV::register_value_factory(id, first), nullptr);
  // The replaced factory comes back with a reference that the caller must release, hence the _var.
  CORBA::ValueFactoryBase_var previous = ZORV::register_value_factory(id, second);
  EXPECT_EQ(previous.in(), first.in());
  CORBA::ValueFactoryBase_var found = ZORV::lookup_value_factory(id);
  EXPECT_EQ(found.in(), second.in());
  EXPECT_EQ(second->_refcnt(), 3);  // ours, the registry's and found's
  ZORV::unregister_value_factory(id);
  // Unregistering an id that is no longer there has no effect.
  ZORV::unregister_value_factory(id);
  EXPECT_EQ(ZORV::lookup_value_factory(id), nullptr);
  EXPECT_EQ(second->_refcnt(), 2);
  EXPECT_THROW(ZORV::register_value_factory(nullptr, first), CORBA::BAD_PARAM);
}

TEST_F(ValueRuntime, AnAbstractInterfaceCarriesANullOrAValue) {
  Registered<Node> factory;
  Stream s;
  CORBA::AbstractBase::_marshal(s.ec, nullptr);
  ValueVar<Node> node = new Node;
  // held takes over one reference to the node, and the _add_ref below replaces it so that node's
  // own release stays balanced.
  CORBA::UnknownAbstract held(nullptr, node.in());
  node->_add_ref();
  CORBA::AbstractBase::_marshal(s.ec, &held);
  // The null takes eight octets: a FALSE discriminator meaning a value and not an object
  // reference, three octets of padding, and the null value tag.
  Octets expected = {0, 0, 0, 0, 0, 0, 0, 0};
  const Octets out = written(s.ec);
  EXPECT_EQ(Octets(out.begin(), out.begin() + 8), expected);

  // Starts out non-null so that the read has to overwrite it.
  CORBA::AbstractBase_ptr null = &held;
  ASSERT_TRUE(CORBA::AbstractBase::_demarshal(s.reader(), null));
  EXPECT_EQ(null, nullptr);
  CORBA::AbstractBase_var read;
  ASSERT_TRUE(CORBA::AbstractBase::_demarshal(s.reader(), read.out()));
  ASSERT_NE(read.in(), nullptr);
  EXPECT_EQ(read->_to_object(), nullptr);
  EXPECT_NE(Node::_downcast(read->_to_value()), nullptr);
  // Released along with read at the end of the test; TearDown would notice a value that outlives
  // either.
  CORBA::AbstractBase_var copy = CORBA::AbstractBase::_duplicate(read.in());
}

TEST_F(ValueRuntime, AnAbstractInterfaceInAnAnyComesBackAsANewReference) {
  Registered<Node> factory;
  ValueVar<Node> node = new Node;
  node->n = 3;
  node->_add_ref();
  CORBA::AbstractBase_ptr given = new CORBA::UnknownAbstract(nullptr, node.in());
  CORBA::Any any;
  // Consumes the pointer: the any now owns the abstract reference and given is null.
  any <<= &given;
  EXPECT_EQ(given, nullptr);
  CORBA::TypeCode_var type = any.type();
  EXPECT_EQ(type->kind(), CORBA::tk_abstract_interface);
  CORBA::AbstractBase_var read;
  ASSERT_TRUE(any >>= CORBA::Any::to_abstract_base(read.out()));
  EXPECT_EQ(Node::_downcast(read->_to_value())->n, 3);

  CORBA::Any number;
  number <<= CORBA::Long(1);
  CORBA::AbstractBase_ptr none = nullptr;
  // An any holding a long does not match, so the extraction answers FALSE and the pointer stays
  // null.
  EXPECT_FALSE(number >>= CORBA::Any::to_abstract_base(none));
  EXPECT_EQ(none, nullptr);
}

TEST_F(ValueRuntime, SequencesOfValuesAndAbstractInterfacesKeepSharingAndNulls) {
  Registered<Node> factory;
  Stream s;
  ValueVar<Node> node = new Node;
  node->n = 7;
  SequenceTmpl<ValueBase_var, ZORV_TID_DEF> values;
  values.length(3);
  node->_add_ref();
  values[0] = node.in();
  values[1] = nullptr;
  // Copies the _var, so elements 0 and 2 hold the same object, and the reader must restore that
  // instead of making two nodes.
  values[2] = values[0];
  CORBA::_stcseq_ValueBase->marshal(s.ec, &values);
  SequenceTmpl<CORBA::AbstractBase_var, ZORV_TID_DEF> abstracts;
  // Element 0 is left at its default, a null abstract reference.
  abstracts.length(2);
  abstracts[1] = new CORBA::UnknownAbstract(nullptr, node.in());
  node->_add_ref();
  CORBA::_stcseq_AbstractBase->marshal(s.ec, &abstracts);

  SequenceTmpl<ValueBase_var, ZORV_TID_DEF> values_read;
  ASSERT_TRUE(CORBA::_stcseq_ValueBase->demarshal(s.reader(), &values_read));
  ASSERT_EQ(values_read.length(), 3u);
  EXPECT_EQ(Node::_downcast(values_read[0])->n, 7);
  EXPECT_EQ(values_read[1].in(), nullptr);
  EXPECT_EQ(values_read[2].in(), values_read[0].in());
  SequenceTmpl<CORBA::AbstractBase_var, ZORV_TID_DEF> abstracts_read;
  ASSERT_TRUE(CORBA::_stcseq_AbstractBase->demarshal(s.reader(), &abstracts_read));
  ASSERT_EQ(abstracts_read.length(), 2u);
  EXPECT_EQ(abstracts_read[0].in(), nullptr);
  EXPECT_EQ(Node::_downcast(abstracts_read[1]->_to_value())->n, 7);

  for (CORBA::StaticTypeInfo* info : {CORBA::_stcseq_ValueBase, CORBA::_stcseq_AbstractBase}) {
    CORBA::TypeCode_ptr tc = info->typecode();
    // Both calls return the same typecode, so it is kept by the type info and is not released
    // here.
    EXPECT_EQ(tc, info->typecode());
    EXPECT_EQ(tc->kind(), CORBA::tk_sequence);
    // A length of 0 marks an unbounded sequence.
    EXPECT_EQ(tc->length(), 0u);
  }
  EXPECT_TRUE(CORBA::_stcseq_ValueBase->typecode()->content_type()->equal(CORBA::_tc_ValueBase));
  EXPECT_TRUE(CORBA::_stcseq_AbstractBase->typecode()->content_type()->equal(CORBA::_tc_AbstractBase));
  s.dc.reset();
  s.read_values.reset();
}

// Every hostile stream answers FALSE (or MARSHAL where no factory exists) at once and leaks nothing.
TEST_F(ValueRuntime, HostileValueStreamsFailInTimeWithoutLeaks) {
  Registered<Node> node_factory;
  Registered<Derived> derived_factory;
  auto encoded = [](auto build) {
    Stream s;
    build(s.ec);
    return written(s.ec);
  };
  auto chain = [](int depth) {
    ValueVar<Node> head;
    for (int i = 0; i < depth; ++i) {
      auto* node = new Node;
      // _retn moves the current head's reference into the new node, so no counts change. chain(3)
      // gives three nodes linked from the last one made to the first.
      node->next = static_cast<ValueBase*>(head._retn());
      head = node;
    }
    return head;
  };
  // A value that holds itself, then a stream that ends before its end tag.
  Octets self_cycle = encoded([](CORBA::DataEncoder& ec) {
    ValueVar<Derived> d = new Derived;
    d->next = d.in();
    d->_add_ref();
    ValueBase::_marshal(ec, d.in());
    // Undoes the self reference so that the writer's value is freed and does not count in the
    // checks below.
    d->next = nullptr;
  });
  self_cycle.resize(self_cycle.size() - 4);
  Octets self_indirection = be_long(0xFFFFFFFF);
  // An offset of -4 from the field at octet 4 leads to octet 0, the indirection's own tag.
  append(self_indirection, be_long(0xFFFFFFFC));
  Octets forward_indirection = be_long(0xFFFFFFFF);
  // An offset of 8 from octet 4 leads to octet 12, past the indirection, where no value has been
  // read yet.
  append(forward_indirection, be_long(8));
  append(forward_indirection, be_long(0));
  Octets unknown = encoded([](CORBA::DataEncoder& ec) {
    std::vector<std::string> ids{"IDL:Nobody:1.0"};
    Long pos = 0;
    // value_begin fills pos, and value_end needs the same pos to close the value.
    ec.value_begin("", ids, FALSE, pos);
    ec.value_end(pos);
  });
  Octets deep = encoded([&](CORBA::DataEncoder& ec) { ValueBase::_marshal(ec, chain(3000).in()); });

  struct Case {
    const char* name;
    // Refers to the octets without copying them, so the buffers above must outlive the table.
    const Octets& octets;
    bool raises;
  };
  const Case cases[] = {
      {"a value holding itself, cut short", self_cycle, false},
      {"an indirection to itself", self_indirection, false},
      {"an indirection forwards", forward_indirection, false},
      {"a value with no factory", unknown, true},
      {"3000 nested values", deep, false},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    {
      Stream s;
      s.reader(c.octets);
      ValueBase* read = nullptr;
      if (c.raises) {
        EXPECT_THROW(s.read(read), CORBA::MARSHAL) << c.name;
      } else {
        EXPECT_FALSE(s.read(read)) << c.name;
      }
      EXPECT_EQ(read, nullptr) << c.name;
    }
    // Checked after the inner scope ends, because the stream may still hold values from the failed
    // read until it is destroyed.
    EXPECT_EQ(live_values, 0) << c.name;
    // The limit covers the read and the clean-up of whatever was built before it failed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.name;
  }
}

}  // namespace
}  // namespace value_test
