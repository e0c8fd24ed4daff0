// Compiled as C++17: installed headers and generated code must build with it.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/mapping/array.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/var.h>
#include <zorv/template_impl.h>
#include <zorv/throw.h>

#include "object_test_types.h"

// The comparison is exact, so a build with an older or a newer standard stops here instead of
// testing the wrong one.
static_assert(__cplusplus == 201703L, "this file checks the headers as C++17");

namespace {

// The sequence member is declared while Node is incomplete, which the template has to allow in
// this language mode too.
struct Node {
  CORBA::String_var name;
  SequenceTmpl<Node, ZORV_TID_DEF> children;
};
typedef TVarVar<Node> Node_var;
typedef TVarOut<Node> Node_out;
typedef SequenceTmpl<Node, ZORV_TID_DEF> NodeSeq;
typedef TSeqVar<NodeSeq> NodeSeq_var;
typedef TSeqOut<NodeSeq> NodeSeq_out;

typedef CORBA::Short Triple[3];
typedef CORBA::Short Triple_slice;
typedef ArrayFixVar<CORBA::Short, Triple_slice, Triple, 3> Triple_var;
enum _dummy_Triple { _dummy_Triple_0 };
typedef ArrayFixForAny<CORBA::Short, Triple_slice, Triple, 3, _dummy_Triple> Triple_forany;
DECLARE_ARRAY_ALLOC(Triple, CORBA::Short, Triple_slice, 3)
DECLARE_ARRAY_FREE(Triple, CORBA::Short, Triple_slice, 3)

TEST(Cxx17, HoldersAndSequencesBuildAndWork) {
  NodeSeq_var seq = new NodeSeq;
  seq->length(1);
  seq[0].name = "root";
  seq[0].children.length(2);
  NodeSeq_var copy(seq);
  EXPECT_STREQ(copy[0].name, "root");

  Node_var node;
  Node_out out(node);
  // The out holder passes the new Node on to node, which owns it from then on. Its two children
  // have come through two copies, from seq to copy and from there to this Node.
  out = new Node(copy[0]);
  EXPECT_EQ(node->children.length(), 2u);

  BoundedStringSequenceTmpl<CORBA::String_var, 1> names;
  // The bound is 1, so asking for two strings is refused.
  EXPECT_THROW(names.length(2), CORBA::BAD_PARAM);
  SequenceIndTmpl<CORBA::Short, Triple, 3> triples;
  triples.length(1);
  triples[0][2] = 2;

  ObjVar<test_objects::Iface> ref(new test_objects::Iface);
  IfaceSequenceTmpl<ObjVar<test_objects::Iface>, test_objects::Iface*> refs;
  refs.length(1);
  // The object starts with a count of 1, held by ref. Storing it in the slot takes a second
  // reference, hence 2.
  refs[0] = ref;
  EXPECT_EQ(ref->refs(), 2);
  ValueVar<test_objects::Value> value(new test_objects::Value);
  ValueOut<test_objects::Value> value_out(value);

  Triple_var triple = Triple_alloc();
  const Triple_forany lent(triple);
  // lent already refers to the array of triple, so alloc has nothing to make.
  lent.alloc();
  CORBA::WString_var wide(L"wide");
  CORBA::WString_out wide_out(wide);
}

// A local interface declared the way the library declares its own.
ZORV_DECLARE_INTERFACE(Probe)
class Probe : public virtual CORBA::Current {
  // The macro takes the interface's name, its repository id and its base; the class itself adds
  // just its operations.
  ZORV_LOCAL_INTERFACE(Probe, "IDL:test/Probe:1.0", CORBA::Current)
  virtual CORBA::Long depth() = 0;
};

// CORBA::LocalObject supplies the object side of an implementation that lives in this process,
// leaving depth to be written here.
class Probe_impl : public virtual Probe, public virtual CORBA::LocalObject {
 public:
  CORBA::Long depth() override { return 3; }
};

TEST(Cxx17, PoliciesCurrentsAndTheCorbaModulesTypesBuildAndWork) {
  Probe_var probe = new Probe_impl;
  // The reference goes up to a plain object and comes back down in two narrows, first to Current
  // and then to Probe; depth returning 3 shows that it still reaches the implementation.
  CORBA::Current_var current = CORBA::Current::_narrow(static_cast<CORBA::Object_ptr>(probe.in()));
  Probe_var again = Probe::_narrow(current.in());
  EXPECT_EQ(again->depth(), 3);
  // Making an out argument from a holder releases what the holder had, so again is null before
  // anything new is assigned.
  Probe_out out(again);
  EXPECT_EQ(again.in(), nullptr);

  CORBA::PolicyList_var policies = new CORBA::PolicyList;
  policies->length(1);
  CORBA::PolicyTypeSeq_var types = new CORBA::PolicyTypeSeq;
  CORBA::DomainManagersList_var managers = new CORBA::DomainManagersList;
  EXPECT_THROW(zorv_throw(CORBA::PolicyError(CORBA::BAD_POLICY_TYPE)), CORBA::PolicyError);
  ZORVPolicy::TransportPrefPolicy::ProfileTagSeq_var tags = new ZORVPolicy::TransportPrefPolicy::ProfileTagSeq;
  EXPECT_EQ(BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, 37u);

  CORBA::ServiceInformation_var info = new CORBA::ServiceInformation;
  info->service_details.length(1);
  // A slot made by length is default-initialised, so the detail type reads 0 without having been
  // set.
  EXPECT_EQ(info->service_details[0].service_detail_type, 0u);
  CORBA::StringSeq_var names = new CORBA::StringSeq;
  names->length(1);
  names[0] = "name";
  CORBA::LongDoubleSeq* slot = nullptr;
  CORBA::LongDoubleSeq_out slot_out(slot);
  slot_out = new CORBA::LongDoubleSeq;
  // The out argument wrote into a raw pointer that frees nothing, so a _var takes the sequence
  // over.
  CORBA::LongDoubleSeq_var owned = slot;
  CORBA::AnySeq_var anys = new CORBA::AnySeq;
  CORBA::Exception* raised = new CORBA::BAD_PARAM;
  // The static type is the base class, yet BAD_PARAM must be caught. The throw leaves the
  // pointed-to object alone, so the test deletes it afterwards.
  EXPECT_THROW(zorv_throw(static_cast<const CORBA::Exception*>(raised)), CORBA::BAD_PARAM);
  delete raised;
}

}  // namespace
