// Compiled as C++17: installed headers and generated code must build with it.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/mapping/array.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>
#include <zorv/mapping/var.h>

#include "object_test_types.h"

static_assert(__cplusplus == 201703L, "this file checks the headers as C++17");

namespace {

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
  out = new Node(copy[0]);
  EXPECT_EQ(node->children.length(), 2u);

  BoundedStringSequenceTmpl<CORBA::String_var, 1> names;
  EXPECT_THROW(names.length(2), CORBA::BAD_PARAM);
  SequenceIndTmpl<CORBA::Short, Triple, 3> triples;
  triples.length(1);
  triples[0][2] = 2;

  ObjVar<test_objects::Iface> ref(new test_objects::Iface);
  IfaceSequenceTmpl<ObjVar<test_objects::Iface>, test_objects::Iface*> refs;
  refs.length(1);
  refs[0] = ref;
  EXPECT_EQ(ref->refs(), 2);
  ValueVar<test_objects::Value> value(new test_objects::Value);
  ValueOut<test_objects::Value> value_out(value);

  Triple_var triple = Triple_alloc();
  const Triple_forany lent(triple);
  lent.alloc();
  CORBA::WString_var wide(L"wide");
  CORBA::WString_out wide_out(wide);
}

}  // namespace
