// The order in which a back end writes the definitions of one repository container: nothing is used before it is
// declared. IDLDep walks the container (modules recursively) once, builds a graph whose edges say that a definition
// must come after another, breaks cycles through interfaces, values, structs and unions with forward declarations,
// and flattens the graph into a list of IRObj entries: named definitions first, each after what it needs, then the
// anonymous types (strings, wide strings, sequences, arrays, fixed types) in the order a walk from the root meets them.
//
// A sequence of a struct or union needs the element's definition, as every other use of it does, except where the
// sequence lies in the element's own recursion (a struct that holds, directly or through other types, a sequence of
// itself): there the element is declared forward, the only place where IDL lets a struct or union be incomplete.
//
// Every walk keeps its own stack, so that however deeply the input nests modules, types, typedefs or bases, the
// order costs no call stack.
//
// An IDLDep serves one build_dependencies and owns its nodes; it works through the repository's client interface,
// so the repository may be in this process or remote, and its exceptions pass through. Used by the compiler's one
// thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>

#include <cstddef>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// One entry of the ordered list.
struct IRObj {
  ObjVar<CORBA::IRObject> object;
  // The absolute name of the interface, value, struct, union or exception that directly encloses the definition;
  // empty at module or repository level and for anonymous types.
  std::string scope;
  // The entry declares the definition forward only; its full entry comes later.
  bool forward = false;
};

using IRObjSeq = SequenceTmpl<TVarVar<IRObj>, 0>;

class IDLDep {
 public:
  // c is borrowed and must outlive the IDLDep. With skip_unreadable, a definition that names one that no longer
  // exists is recorded in unreadable() and the walk goes on; otherwise CORBA::OBJECT_NOT_EXIST passes through.
  explicit IDLDep(CORBA::Container_ptr c, bool skip_unreadable = false);
  IDLDep(const IDLDep&) = delete;
  IDLDep& operator=(const IDLDep&) = delete;
  ~IDLDep();

  // Walks the container and orders its definitions; called once. The list belongs to the IDLDep.
  IRObjSeq& build_dependencies();
  // The absolute names of the definitions that name another one that no longer exists (a client destroyed it while
  // they still referred to it): their dependencies are incomplete, and they cannot be written whole.
  const std::set<std::string>& unreadable() const { return unreadable_; }

  struct Dep;
  // Writes the graph below d (the whole graph for null) to out, for diagnosis.
  void print(std::ostream& out = std::cout, Dep* d = nullptr);

  // Orders references by their IORs: two references to one definition are one key.
  struct objcomp {
    bool operator()(CORBA::Object_ptr a, CORBA::Object_ptr b) const;
  };

  // One node of the graph: a definition, or a forward declaration of it.
  struct Dep {
    ObjVar<CORBA::IRObject> object;  // nil for the root and the primitive node
    CORBA::DefinitionKind kind = CORBA::dk_none;
    // The full node and the forward node of one definition share it; -1 for a nil object.
    int identity = -1;
    // The node's place among all nodes.
    size_t index = 0;
    bool forward = false;
    // Some node other than the root depends on this one, so a path may lead to it.
    bool depended_on = false;
    // What must come before this node, in the order added; not owned, duplicates allowed.
    std::vector<Dep*> dependencies;
    // The number of the last walk that entered the node: no walk enters a node twice, so shared nodes cost once
    // and a cycle ends where it closes.
    unsigned walk = 0;
    // Found when first asked: the absolute name, and the nearest interface or value that encloses the definition.
    std::string name;
    bool encloser_known = false;
    ObjVar<CORBA::Contained> encloser;
    std::string encloser_name;
  };

 private:
  using NodeMap = std::map<CORBA::Object_ptr, Dep*, objcomp>;

  Dep* new_node(CORBA::IRObject_ptr object, CORBA::DefinitionKind kind, bool forward);
  int identity_of(CORBA::IRObject_ptr object);

  // The definition whose contents are being walked, so that it can be made to come after them; nil at module level.
  void set_current_iface(CORBA::Container_ptr c);
  CORBA::Container_ptr get_current_iface();

  // Walks c and every container below it, depth first in content order.
  void traverse_container(CORBA::Container_ptr c);
  // What the walk does on meeting def: the dependencies of a definition that holds none, or the part of a
  // container's that comes before its contents. Answers the container whose contents are to be walked next, if any.
  ObjVar<CORBA::Container> enter(CORBA::Contained_ptr def, CORBA::DefinitionKind kind);
  // The part of a container's dependencies that comes after its contents.
  void leave(CORBA::Contained_ptr def, CORBA::DefinitionKind kind);
  void dep_Interface(CORBA::InterfaceDef_ptr i);
  void dep_Value(CORBA::ValueDef_ptr v);
  void dep_Struct(CORBA::StructDef_ptr s);
  void dep_Union(CORBA::UnionDef_ptr u);
  void dep_Exception(CORBA::ExceptionDef_ptr e);
  void dep_Constant(CORBA::ConstantDef_ptr c);
  void dep_Enum(CORBA::EnumDef_ptr e);
  void dep_Alias(CORBA::AliasDef_ptr a);
  void dep_Operation(CORBA::OperationDef_ptr o);
  void dep_Attribute(CORBA::AttributeDef_ptr a);
  void dep_ValueBox(CORBA::ValueBoxDef_ptr v);
  void dep_ValueMember(CORBA::ValueMemberDef_ptr v);
  void dep_Native(CORBA::NativeDef_ptr n);
  // A dependency of node on the type or exception t, located with a full struct-like node and a forward interface-like
  // one.
  void depend_on(Dep* node, CORBA::IRObject_ptr t);
  void depend_on_exceptions(Dep* node, const CORBA::ExceptionDefSeq& exceptions);
  void depend_on_members(Dep* node, const CORBA::StructMemberSeq& members);

  // The node of object: a forward node when the object is interface-like and full_iface is false, or struct-like
  // and full_struct is false; otherwise its full node, made on first use with those of the element types it holds.
  Dep* locate_dep(CORBA::IRObject_ptr object, bool full_struct, bool full_iface);
  // The same for one node: a new sequence or array node gets no element yet, and is answered in `made`.
  Dep* locate_one(CORBA::IRObject_ptr object, bool full_struct, bool full_iface, Dep*& made);
  Dep* locate_dep_for_forward_iface(CORBA::IRObject_ptr object, CORBA::DefinitionKind kind);
  // Makes `from` come after `to`. Without force, an edge that would close a cycle becomes an edge to the forward node
  // of an interface-like or struct-like target, or is dropped.
  void create_dep(Dep* from, Dep* to, bool force);
  // Makes the current enclosing definition come after node.
  void create_iface_dep(Dep* node);
  // A definition that has an absolute name (not the root, a primitive or an anonymous type).
  static bool is_named(const Dep* d);
  const std::string& name_of(Dep* d);
  // The node of the interface or value that encloses d's definition, when from lies outside it; null otherwise.
  Dep* outside_encloser(Dep* from, Dep* d);
  // Whether a full node of a's definition is reachable from b: an edge from a to b would close a cycle.
  bool is_circular_dep(Dep* a, Dep* b);
  // Makes each sequence of a struct or union need the element's full node, unless the two lie on one cycle.
  void complete_sequence_elements();
  // The strongly connected component of each node, by index: nodes on a common cycle share one number.
  std::vector<size_t> components() const;

  void compute_dependencies();
  void traverse_dep(Dep* root, unsigned walk);
  void list_named(Dep* d);
  void add_anonymous_types(Dep* root, unsigned walk);
  void append(Dep* d, std::string scope);

  std::vector<std::unique_ptr<Dep>> nodes_;
  Dep* root_;
  Dep* primitive_;
  NodeMap full_;
  NodeMap forward_;
  // Keys borrowed from the first node made for each definition.
  std::map<CORBA::Object_ptr, int, objcomp> identities_;
  // The sequences whose element is a struct or union, each with the forward node of its element.
  std::vector<std::pair<Dep*, Dep*>> sequences_of_structs_;
  IRObjSeq list_;
  const bool skip_unreadable_;
  std::set<std::string> unreadable_;
  // The identities that have an entry in the list, full or forward.
  std::unordered_set<int> listed_;
  int last_listed_ = -1;
  ObjVar<CORBA::Container> current_;
  CORBA::Container_ptr container_;
  unsigned walks_ = 0;
};
