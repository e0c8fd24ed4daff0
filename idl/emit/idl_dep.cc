/*
 * Puts the definitions of a container into an order in which what a definition needs comes before
 * it, with forward declarations where needs run in a circle. The walk over the contents turns
 * every reference into an edge between nodes; create_dep replaces an edge that would close a cycle
 * by one to a forward node. Only after the whole walk is it settled which sequences need complete
 * elements, and then a post-order walk from root_ fills the list. nodes_ owns the nodes, so the
 * plain pointers between them last as long as the IDLDep.
 */
#include "emit/idl_dep.h"

#include <zorv/reference/ior.h>

#include <algorithm>
#include <iostream>
#include <string_view>

#include "syntax/idl_error.h"

namespace {

// The kinds that locate_one may answer with a forward node when the user needs only a declaration.
// Value types belong here because they too can be declared ahead and derived from.
bool is_interface_like(CORBA::DefinitionKind k) {
  return k == CORBA::dk_Interface || k == CORBA::dk_AbstractInterface || k == CORBA::dk_LocalInterface ||
         k == CORBA::dk_Value || k == CORBA::dk_Component;
}

// Exceptions are left out on purpose of the callers' logic: they have no forward form, so
// locate_one always gives their full node.
bool is_struct_like(CORBA::DefinitionKind k) { return k == CORBA::dk_Struct || k == CORBA::dk_Union; }

// These kinds have no absolute name. They take part in the graph, but list_named passes over them
// and add_anonymous_types lists them at the end.
bool is_anonymous(CORBA::DefinitionKind k) {
  return k == CORBA::dk_String || k == CORBA::dk_Wstring || k == CORBA::dk_Sequence || k == CORBA::dk_Array ||
         k == CORBA::dk_Fixed;
}

std::string absolute_name(CORBA::Contained_ptr c) { return CORBA::String_var(c->absolute_name()).in(); }

// Whether the definition named `name` lies in the scope `outer`: the same name, or the name followed by "::".
bool is_inside(std::string_view name, std::string_view outer) {
  // The test for the colons keeps apart names that merely start alike: M::I::T lies in M::I, while
  // M::Item does not, since what follows the prefix is tem.
  return name.starts_with(outer) && (name.size() == outer.size() || name.substr(outer.size()).starts_with("::"));
}

// The nearest interface-like definition that encloses object; modules, structs and the like are passed through.
CORBA::Contained_ptr enclosing_interface(CORBA::IRObject_ptr object) {
  CORBA::Contained_var contained = CORBA::Contained::_narrow(object);
  if (CORBA::is_nil(contained)) return CORBA::Contained::_nil();
  // The search starts one scope out, so an interface is never its own encloser. Each round goes
  // one scope further, and the repository, which is no Contained, ends it.
  CORBA::Container_var outer = contained->defined_in();
  for (;;) {
    CORBA::Contained_var c = CORBA::Contained::_narrow(outer.in());
    if (CORBA::is_nil(c)) return CORBA::Contained::_nil();  // the repository
    if (is_interface_like(c->def_kind())) return c._retn();
    outer = c->defined_in();
  }
}

}  // namespace

bool IDLDep::objcomp::operator()(CORBA::Object_ptr a, CORBA::Object_ptr b) const {
  // Ordering by IOR rather than by address makes two separate references to one definition compare
  // as the same key, which matters because the repository is asked for the same definition again
  // and again.
  const CORBA::IOR* ia = a->_ior();
  const CORBA::IOR* ib = b->_ior();
  // References without an IOR are keyed by address, ahead of every other.
  if (!ia || !ib) return ia ? false : ib ? true : a < b;
  return *ia < *ib;
}

IDLDep::IDLDep(CORBA::Container_ptr c, bool skip_unreadable) : skip_unreadable_(skip_unreadable), container_(c) {
  // Neither of these nodes has an object, so new_node gives them no identity. root_ leads to every
  // full node; primitive_ stands for all primitive types at once, as nothing has to be listed for
  // them.
  root_ = new_node(CORBA::IRObject::_nil(), CORBA::dk_none, false);
  primitive_ = new_node(CORBA::IRObject::_nil(), CORBA::dk_Primitive, false);
}

IDLDep::~IDLDep() = default;

IDLDep::Dep* IDLDep::new_node(CORBA::IRObject_ptr object, CORBA::DefinitionKind kind, bool forward) {
  auto& node = nodes_.emplace_back(std::make_unique<Dep>());
  // The position in nodes_, by which components() indexes its arrays.
  node->index = nodes_.size() - 1;
  node->forward = forward;
  node->kind = kind;
  if (!CORBA::is_nil(object)) {
    node->object = CORBA::IRObject::_duplicate(object);
    node->identity = identity_of(node->object.in());
  }
  return node.get();
}

int IDLDep::identity_of(CORBA::IRObject_ptr object) {
  // New objects get 0, 1, 2 and so on, while a known one keeps its number. The full and the
  // forward node of a definition therefore share an identity, by which is_circular_dep and
  // list_named see that they belong together.
  auto [at, added] = identities_.try_emplace(object, static_cast<int>(identities_.size()));
  return at->second;
}

IRObjSeq& IDLDep::build_dependencies() {
  // No definition encloses the start, so create_iface_dep adds nothing until the walk enters an
  // interface or another definition with contents. The list returned belongs to this object and
  // goes with it.
  set_current_iface(CORBA::Container::_nil());
  traverse_container(container_);
  compute_dependencies();
  return list_;
}

void IDLDep::set_current_iface(CORBA::Container_ptr c) { current_ = CORBA::Container::_duplicate(c); }

CORBA::Container_ptr IDLDep::get_current_iface() { return CORBA::Container::_duplicate(current_.in()); }

void IDLDep::traverse_container(CORBA::Container_ptr c) {
  // One frame per container being walked: modules nest as deeply as the input says.
  struct Frame {
    ObjVar<CORBA::Contained> definition;  // whose dependencies end after the contents; nil for modules
    CORBA::DefinitionKind kind = CORBA::dk_none;
    std::unique_ptr<CORBA::ContainedSeq> contents;
    CORBA::ULong next = 0;
    ObjVar<CORBA::Container> outer;  // the enclosing definition to restore
  };
  std::vector<Frame> frames;
  // The TRUE excludes inherited definitions: they are contents of the base and are met there.
  frames.push_back({{},
                    CORBA::dk_none,
                    std::unique_ptr<CORBA::ContainedSeq>(c->contents(CORBA::dk_all, TRUE)),
                    0,
                    get_current_iface()});
  while (!frames.empty()) {
    Frame& top = frames.back();
    if (top.next == top.contents->length()) {
      // Definition and kind are copied out first, because pop_back destroys the frame that top
      // refers to.
      const ObjVar<CORBA::Contained> done = top.definition;
      const CORBA::DefinitionKind kind = top.kind;
      set_current_iface(top.outer.in());
      frames.pop_back();
      if (!CORBA::is_nil(done)) {
        try {
          // Struct, union, exception and value members are looked at only now, after the nested
          // definitions have been entered into the graph.
          leave(done.in(), kind);
        } catch (const CORBA::OBJECT_NOT_EXIST&) {
          if (!skip_unreadable_) throw;
          // Only the name is noted and the walk goes on. Nodes and edges made before the exception
          // stay in the graph.
          unreadable_.insert(absolute_name(done.in()));
        }
      }
      continue;
    }
    // def is borrowed from the contents of its frame, which stay in place on the heap even when
    // push_back moves the frames. The reference top does not survive that, so it is not used after
    // the push.
    CORBA::Contained_ptr def = (*top.contents)[top.next++];
    const CORBA::DefinitionKind kind = def->def_kind();
    ObjVar<CORBA::Container> inner;
    try {
      inner = enter(def, kind);
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      if (!skip_unreadable_) throw;
      unreadable_.insert(absolute_name(def));
    }
    // Either the definition has no contents, or enter threw before it could set inner; in both
    // cases there is nothing to descend into.
    if (CORBA::is_nil(inner)) continue;
    // The frame notes the present enclosing definition before set_current_iface replaces it, so
    // that finishing the frame can put it back.
    Frame frame{
        {}, kind, std::unique_ptr<CORBA::ContainedSeq>(inner->contents(CORBA::dk_all, TRUE)), 0, get_current_iface()};
    // A module neither has dependencies of its own nor becomes the current definition, so what it
    // holds is not tied to it by create_iface_dep.
    if (kind != CORBA::dk_Module) {
      frame.definition = CORBA::Contained::_duplicate(def);
      set_current_iface(inner.in());
    }
    frames.push_back(std::move(frame));
  }
}

// Makes the node of one definition and ties it to the definition around it. Returns the container
// to walk next, or nil for a definition without contents. Bases of interfaces are handled at once;
// the members of the struct-like kinds and of exceptions wait for leave.
ObjVar<CORBA::Container> IDLDep::enter(CORBA::Contained_ptr def, CORBA::DefinitionKind kind) {
  switch (kind) {
    case CORBA::dk_Module:
      return CORBA::Container::_narrow(def);
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
      dep_Interface(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(def)));
      return CORBA::Container::_narrow(def);
    case CORBA::dk_Value:
    case CORBA::dk_Struct:
    case CORBA::dk_Union:
      create_iface_dep(locate_dep(def, true, true));
      return CORBA::Container::_narrow(def);
    case CORBA::dk_Exception:
      create_iface_dep(locate_dep(def, false, false));
      return CORBA::Container::_narrow(def);
// The kinds without contents: their dep_ method does everything in one step, and the empty result
// tells the walk not to descend.
#define ZORV_DEP(kind, Type)                                  \
  case CORBA::dk_##kind:                                      \
    dep_##kind(CORBA::Type##_var(CORBA::Type::_narrow(def))); \
    return {};
      ZORV_DEP(Constant, ConstantDef)
      ZORV_DEP(Enum, EnumDef)
      ZORV_DEP(Alias, AliasDef)
      ZORV_DEP(ValueBox, ValueBoxDef)
      ZORV_DEP(Native, NativeDef)
      ZORV_DEP(Operation, OperationDef)
      ZORV_DEP(Attribute, AttributeDef)
      ZORV_DEP(ValueMember, ValueMemberDef)
#undef ZORV_DEP
    default:
      // A repository filled elsewhere may hold kinds that this compiler does not write (components and the like).
      IDLError::at(nullptr, absolute_name(def) + " is a definition of kind " + std::to_string(kind) +
                                ", which cannot be generated")
          .report();
  }
}

void IDLDep::leave(CORBA::Contained_ptr def, CORBA::DefinitionKind kind) {
  switch (kind) {
    case CORBA::dk_Value:
      return dep_Value(CORBA::ValueDef_var(CORBA::ValueDef::_narrow(def)));
    case CORBA::dk_Struct:
      return dep_Struct(CORBA::StructDef_var(CORBA::StructDef::_narrow(def)));
    case CORBA::dk_Union:
      return dep_Union(CORBA::UnionDef_var(CORBA::UnionDef::_narrow(def)));
    case CORBA::dk_Exception:
      return dep_Exception(CORBA::ExceptionDef_var(CORBA::ExceptionDef::_narrow(def)));
    default:
      return;  // an interface's dependencies are all known before its contents
  }
}

void IDLDep::depend_on(Dep* node, CORBA::IRObject_ptr t) { create_dep(node, locate_dep(t, true, false), false); }

void IDLDep::depend_on_exceptions(Dep* node, const CORBA::ExceptionDefSeq& exceptions) {
  for (CORBA::ULong i = 0; i < exceptions.length(); ++i) depend_on(node, exceptions[i]);
}

void IDLDep::depend_on_members(Dep* node, const CORBA::StructMemberSeq& members) {
  for (CORBA::ULong i = 0; i < members.length(); ++i) depend_on(node, members[i].type_def);
}

void IDLDep::dep_Interface(CORBA::InterfaceDef_ptr i) {
  Dep* node = locate_dep(i, true, true);
  // Bases are never tested for cycles: the repository keeps inheritance acyclic.
  CORBA::InterfaceDefSeq_var bases = i->base_interfaces();
  // The last argument forces the edge, since a base must be complete before what derives from it
  // and a forward node could not take its place.
  for (CORBA::ULong b = 0; b < bases->length(); ++b) create_dep(node, locate_dep(bases[b], true, true), true);
}

void IDLDep::dep_Value(CORBA::ValueDef_ptr v) {
  Dep* node = locate_dep(v, true, true);
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  // Supported interfaces, the concrete base and the abstract bases are all inherited from, so each
  // edge goes to the full node and is forced.
  for (CORBA::ULong i = 0; i < supported->length(); ++i) create_dep(node, locate_dep(supported[i], true, true), true);
  CORBA::ValueDef_var base = v->base_value();
  if (!CORBA::is_nil(base)) create_dep(node, locate_dep(base, true, true), true);
  CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
  for (CORBA::ULong i = 0; i < abstract_bases->length(); ++i)
    create_dep(node, locate_dep(abstract_bases[i], true, true), true);
  CORBA::InitializerSeq_var initializers = v->initializers();
  for (CORBA::ULong i = 0; i < initializers->length(); ++i) {
    const CORBA::StructMemberSeq& params = initializers[i].members;
    // Parameter types are asked for in full but not forced. A factory of value V that takes a V
    // would make V depend on itself; create_dep notices that and links to the forward node of V
    // instead.
    for (CORBA::ULong p = 0; p < params.length(); ++p)
      create_dep(node, locate_dep(params[p].type_def, true, true), false);
  }
}

void IDLDep::dep_Struct(CORBA::StructDef_ptr s) {
  depend_on_members(locate_dep(s, true, true), CORBA::StructMemberSeq_var(s->members()).in());
}

void IDLDep::dep_Union(CORBA::UnionDef_ptr u) {
  Dep* node = locate_dep(u, true, true);
  CORBA::UnionMemberSeq_var members = u->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) depend_on(node, members[i].type_def);
  // The discriminator may be an enum, which has to be listed before the union just like the member
  // types.
  depend_on(node, CORBA::IDLType_var(u->discriminator_type_def()));
}

void IDLDep::dep_Exception(CORBA::ExceptionDef_ptr e) {
  depend_on_members(locate_dep(e, false, false), CORBA::StructMemberSeq_var(e->members()).in());
}

void IDLDep::dep_Constant(CORBA::ConstantDef_ptr c) {
  Dep* node = locate_dep(c, false, false);
  create_iface_dep(node);
  depend_on(node, CORBA::IDLType_var(c->type_def()));
}

void IDLDep::dep_Alias(CORBA::AliasDef_ptr a) {
  Dep* node = locate_dep(a, false, false);
  create_iface_dep(node);
  depend_on(node, CORBA::IDLType_var(a->original_type_def()));
}

void IDLDep::dep_ValueBox(CORBA::ValueBoxDef_ptr v) {
  Dep* node = locate_dep(v, false, false);
  create_iface_dep(node);
  depend_on(node, CORBA::IDLType_var(v->original_type_def()));
}

void IDLDep::dep_ValueMember(CORBA::ValueMemberDef_ptr v) {
  Dep* node = locate_dep(v, false, false);
  create_iface_dep(node);
  depend_on(node, CORBA::IDLType_var(v->type_def()));
}

void IDLDep::dep_Operation(CORBA::OperationDef_ptr o) {
  Dep* node = locate_dep(o, false, false);
  create_iface_dep(node);
  // Result, parameters and exceptions all count: each type named in the signature has to be known
  // before the operation, and through create_iface_dep before its interface.
  depend_on(node, CORBA::IDLType_var(o->result_def()));
  CORBA::ParDescriptionSeq_var params = o->params();
  for (CORBA::ULong i = 0; i < params->length(); ++i) depend_on(node, params[i].type_def);
  depend_on_exceptions(node, CORBA::ExceptionDefSeq_var(o->exceptions()).in());
}

void IDLDep::dep_Attribute(CORBA::AttributeDef_ptr a) {
  Dep* node = locate_dep(a, false, false);
  create_iface_dep(node);
  depend_on(node, CORBA::IDLType_var(a->type_def()));
  CORBA::ExtAttributeDef_var ext = CORBA::ExtAttributeDef::_narrow(a);
  // A plain attribute has no exceptions to depend on, so its type was the last edge.
  if (CORBA::is_nil(ext)) return;
  depend_on_exceptions(node, CORBA::ExceptionDefSeq_var(ext->get_exceptions()).in());
  depend_on_exceptions(node, CORBA::ExceptionDefSeq_var(ext->set_exceptions()).in());
}

void IDLDep::dep_Enum(CORBA::EnumDef_ptr e) { create_iface_dep(locate_dep(e, false, false)); }

void IDLDep::dep_Native(CORBA::NativeDef_ptr n) { create_iface_dep(locate_dep(n, false, false)); }

// Finds or makes the node for object. The two flags say whether the caller needs a struct or an
// interface complete; without the flag that kind is answered with its forward node. For sequences
// and arrays the element chain is built here too, in a loop, so that deep nesting does not deepen
// the call stack.
IDLDep::Dep* IDLDep::locate_dep(CORBA::IRObject_ptr object, bool full_struct, bool full_iface) {
  Dep* made = nullptr;
  Dep* node = locate_one(object, full_struct, full_iface, made);
  // A new sequence or array gets its element, which may be a new sequence or array in turn.
  while (made) {
    Dep* outer = made;
    made = nullptr;
    if (outer->kind == CORBA::dk_Sequence) {
      // The element is declared only, for now: whether the sequence needs it complete is known once every
      // definition is walked.
      CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(outer->object.in());
      Dep* element = locate_one(CORBA::IDLType_var(s->element_type_def()), false, false, made);
      // Remembers each sequence whose struct or union element is only declared, so that
      // complete_sequence_elements can reconsider it. Interface elements are not noted, as a
      // declaration is all they need.
      if (element->forward && is_struct_like(element->kind)) sequences_of_structs_.emplace_back(outer, element);
      // The element becomes the first dependency of its sequence or array. create_dep relies on
      // that when it follows front() down to the innermost element.
      create_dep(outer, element, false);
    } else {
      // An array's element must be complete, a struct or union too; an interface needs only be declared.
      CORBA::ArrayDef_var a = CORBA::ArrayDef::_narrow(outer->object.in());
      create_dep(outer, locate_one(CORBA::IDLType_var(a->element_type_def()), true, false, made), false);
    }
  }
  return node;
}

IDLDep::Dep* IDLDep::locate_one(CORBA::IRObject_ptr object, bool full_struct, bool full_iface, Dep*& made) {
  const auto full = full_.find(object);
  // The kind of a node already made is taken from the node, which saves a call to the repository.
  const CORBA::DefinitionKind kind = full != full_.end() ? full->second->kind : object->def_kind();
  if ((is_interface_like(kind) && !full_iface) || (is_struct_like(kind) && !full_struct))
    return locate_dep_for_forward_iface(object, kind);
  if (full != full_.end()) return full->second;
  // Primitives are given the shared node before anything is stored, so they never enter full_ or
  // the list.
  if (kind == CORBA::dk_Primitive) return primitive_;
  Dep* node = new_node(object, kind, false);
  // The key is the reference that the node itself holds, not the caller's, which may be released
  // right after this call. The node outlives its entry.
  full_.emplace(node->object.in(), node);
  // The edge from root_ makes every full node reachable, so each is visited even when no other
  // definition uses it.
  create_dep(root_, node, false);
  // Only a new node is reported. One found in full_ already has its element, which is also what
  // ends the loop in locate_dep.
  if (kind == CORBA::dk_Sequence || kind == CORBA::dk_Array) made = node;
  return node;
}

IDLDep::Dep* IDLDep::locate_dep_for_forward_iface(CORBA::IRObject_ptr object, CORBA::DefinitionKind kind) {
  const auto found = forward_.find(object);
  if (found != forward_.end()) return found->second;
  Dep* node = new_node(object, kind, true);
  // No edge from root_ here: a forward declaration is listed only where some definition depends on
  // it.
  forward_.emplace(node->object.in(), node);
  return node;
}

void IDLDep::create_iface_dep(Dep* node) {
  if (CORBA::is_nil(current_)) return;
  create_dep(locate_dep(current_.in(), true, true), node, false);
}

// Sorts out root_ and primitive_, which have no identity, and the anonymous types, which have no
// name. Forward nodes do count as named.
bool IDLDep::is_named(const Dep* d) { return d->identity >= 0 && !is_anonymous(d->kind); }

const std::string& IDLDep::name_of(Dep* d) {
  // The repository is asked once for each node; an empty string means it has not been asked yet.
  if (d->name.empty()) d->name = absolute_name(CORBA::Contained_var(CORBA::Contained::_narrow(d->object.in())));
  return d->name;
}

IDLDep::Dep* IDLDep::outside_encloser(Dep* from, Dep* d) {
  // encloser_known is kept apart from the result because nil is an answer too: without it,
  // definitions outside any interface would be looked up each time.
  if (!d->encloser_known) {
    d->encloser = enclosing_interface(d->object.in());
    if (!CORBA::is_nil(d->encloser)) d->encloser_name = absolute_name(d->encloser.in());
    d->encloser_known = true;
  }
  // With T defined in M::I, a user M::S gets the node of M::I, whereas M::I::op, lying inside,
  // gets null and may depend on T directly.
  if (CORBA::is_nil(d->encloser) || is_inside(name_of(from), d->encloser_name)) return nullptr;
  return locate_dep(d->encloser.in(), true, true);
}

void IDLDep::create_dep(Dep* from, Dep* to, bool force) {
  if (!force && is_circular_dep(from, to)) {
    // An interface-like or struct-like target can be declared ahead, so the user depends on its
    // forward node and the cycle is broken. For any other kind no edge is added.
    if (to->identity >= 0 && (is_interface_like(to->kind) || is_struct_like(to->kind)))
      from->dependencies.push_back(locate_dep_for_forward_iface(to->object.in(), to->kind));
    return;
  }
  // Replacing a nested type by its interface concerns only named definitions in full. Forward
  // nodes and root_ pass straight on to the plain edge below.
  if (is_named(from) && !from->forward && !to->forward) {
    if (is_named(to) && !is_interface_like(to->kind)) {
      // A definition outside an interface that uses a type nested in it depends on the whole interface. The edge
      // to the interface is tested for cycles like any other.
      if (Dep* outer = outside_encloser(from, to)) return create_dep(from, outer, force);
    } else if (is_anonymous(to->kind)) {
      // The same holds for a sequence or array of such a type: the user depends on the element's interface.
      Dep* core = to;
      while ((core->kind == CORBA::dk_Sequence || core->kind == CORBA::dk_Array) && !core->dependencies.empty())
        core = core->dependencies.front();
      // Here the edge to the interface comes in addition to the one to the sequence or array,
      // which is still added below, whereas for a directly named type it takes the place of the
      // edge.
      if (is_named(core) && !is_interface_like(core->kind))
        if (Dep* outer = outside_encloser(from, core)) create_dep(from, outer, false);
    }
  }
  from->dependencies.push_back(to);
  // Edges from root_ are not counted. It leads to every full node, so counting them would make the
  // shortcut in is_circular_dep useless.
  if (from != root_) to->depended_on = true;
}

// Tells whether an edge from a to b would close a cycle, by searching for a path from b back to a.
bool IDLDep::is_circular_dep(Dep* a, Dep* b) {
  // A forward node needs nothing, so no path goes on from it.
  if (a->identity < 0 || b->identity < 0 || b->forward) return false;
  // Identities are compared, not pointers. A definition that refers to itself is the shortest
  // cycle.
  if (b->identity == a->identity) return true;
  // Nothing leads to a node that nothing depends on: so a chain built in order costs one step a link.
  if (!a->depended_on) return false;
  // A fresh number stands for an empty set of visited nodes: a node counts as seen only if it
  // bears this number, so no marks have to be cleared between searches.
  const unsigned walk = ++walks_;
  std::vector<Dep*> pending{b};
  while (!pending.empty()) {
    Dep* d = pending.back();
    pending.pop_back();
    // Forward nodes are skipped before the comparison below, since they share the identity of the
    // full node. Otherwise a struct holding a sequence of itself would look circular although the
    // sequence needs only the declaration.
    if (d->walk == walk || d->identity < 0 || d->forward) continue;
    if (d->identity == a->identity) return true;
    d->walk = walk;
    pending.insert(pending.end(), d->dependencies.begin(), d->dependencies.end());
  }
  return false;
}

void IDLDep::complete_sequence_elements() {
  if (sequences_of_structs_.empty()) return;
  // Every such sequence is first made to need its element complete. The graph was acyclic before, so each cycle
  // now runs through one of these edges at least, and all its nodes share a component: there the element stays
  // declared forward, and everywhere else the edge stands.
  std::vector<Dep*> full_elements;
  for (auto& [sequence, forward] : sequences_of_structs_) {
    Dep* full = locate_dep(forward->object.in(), true, true);
    // Replacing in place keeps the element at the front of the sequence's dependencies, where it
    // was.
    std::ranges::replace(sequence->dependencies, forward, full);
    full->depended_on = true;
    full_elements.push_back(full);
  }
  // This waits for the end of the loop, which may add full nodes and adds the edges: the arrays
  // are sized by nodes_ and must reflect all of them.
  const std::vector<size_t> component = components();
  for (size_t i = 0; i < sequences_of_structs_.size(); ++i) {
    auto [sequence, forward] = sequences_of_structs_[i];
    // For struct S with a member sequence<S>, S leads to the sequence and the sequence to S, so
    // they share a component and the element goes back to forward. A sequence of an unrelated T
    // keeps its edge, and T is listed first.
    if (component[sequence->index] == component[full_elements[i]->index])
      std::ranges::replace(sequence->dependencies, full_elements[i], forward);
  }
}

// Gives each node, by its index, the number of its strongly connected component. Two nodes have
// the same number exactly when each can be reached from the other; the numbers mean nothing beyond
// that comparison.
std::vector<size_t> IDLDep::components() const {
  // Tarjan's algorithm, with a stack of its own in place of the recursion.
  constexpr size_t unseen = static_cast<size_t>(-1);
  const size_t n = nodes_.size();
  std::vector<size_t> order(n, unseen), low(n, 0), component(n, unseen);
  std::vector<Dep*> open;
  std::vector<std::pair<Dep*, size_t>> path;  // a node and the next of its dependencies to follow
  size_t counter = 0, components = 0;
  for (const auto& start : nodes_) {
    if (order[start->index] != unseen) continue;
    path.emplace_back(start.get(), 0);
    order[start->index] = low[start->index] = counter++;
    open.push_back(start.get());
    while (!path.empty()) {
      // d and next refer into path, so they must not be used once emplace_back has run; each
      // branch goes straight on to the next round.
      auto& [d, next] = path.back();
      if (next < d->dependencies.size()) {
        Dep* to = d->dependencies[next++];
        if (order[to->index] == unseen) {
          order[to->index] = low[to->index] = counter++;
          open.push_back(to);
          path.emplace_back(to, 0);
        } else if (component[to->index] == unseen) {
          low[d->index] = std::min(low[d->index], order[to->index]);
        }
        continue;
      }
      // Copied because pop_back removes the entry that d refers to.
      Dep* done = d;
      path.pop_back();
      if (!path.empty()) low[path.back().first->index] = std::min(low[path.back().first->index], low[done->index]);
      // A smaller low means that the node can reach one met earlier. It stays in open and is taken
      // out together with that one's component.
      if (low[done->index] != order[done->index]) continue;
      Dep* member = nullptr;
      do {
        member = open.back();
        open.pop_back();
        component[member->index] = components;
      } while (member != done);
      ++components;
    }
  }
  return component;
}

void IDLDep::compute_dependencies() {
  // The edges have to be final before anything is listed. Then come all named definitions in
  // dependency order and, behind them, the anonymous types; each walk takes a number of its own,
  // as the marks of the one before would otherwise hide every node.
  complete_sequence_elements();
  traverse_dep(root_, ++walks_);
  add_anonymous_types(root_, ++walks_);
}

void IDLDep::traverse_dep(Dep* root, unsigned walk) {
  // Post-order: a node is listed once all its dependencies are. A node met again while in progress closes a cycle,
  // which the forward nodes have already broken.
  std::vector<std::pair<Dep*, size_t>> path{{root, 0}};
  root->walk = walk;
  while (!path.empty()) {
    auto& [d, next] = path.back();
    if (next < d->dependencies.size()) {
      Dep* to = d->dependencies[next++];
      if (to->walk != walk) {
        // Marked when pushed, not when finished, so a node is on the path at most once and a
        // leftover cycle cannot keep the loop running.
        to->walk = walk;
        path.emplace_back(to, 0);
      }
      continue;
    }
    Dep* done = d;
    path.pop_back();
    list_named(done);
  }
}

void IDLDep::list_named(Dep* d) {
  if (!is_named(d)) return;
  // A forward declaration is of no use once the definition has been listed, forward or in full.
  if (d->forward && listed_.contains(d->identity)) return;
  // A forward declaration right before the full one merges with it.
  if (!d->forward && last_listed_ == d->identity && list_[list_.length() - 1]->forward) {
    list_[list_.length() - 1]->forward = false;
    return;
  }
  std::string scope;
  CORBA::Contained_var contained = CORBA::Contained::_narrow(d->object.in());
  CORBA::Container_var outer = contained->defined_in();
  const CORBA::DefinitionKind outer_kind = outer->def_kind();
  if (outer_kind != CORBA::dk_Module && outer_kind != CORBA::dk_Repository)
    scope = absolute_name(CORBA::Contained_var(CORBA::Contained::_narrow(outer.in())));
  append(d, std::move(scope));
}

void IDLDep::add_anonymous_types(Dep* root, unsigned walk) {
  // Pre-order, dependencies in the order added.
  std::vector<Dep*> pending{root};
  while (!pending.empty()) {
    Dep* d = pending.back();
    pending.pop_back();
    // A node is marked when taken out, so it may wait in pending more than once; the later copies
    // end here.
    if (d->walk == walk) continue;
    d->walk = walk;
    if (d->identity >= 0 && is_anonymous(d->kind)) append(d, std::string());
    // Pushed in reverse, so that the first dependency is on top of the stack and taken next.
    pending.insert(pending.end(), d->dependencies.rbegin(), d->dependencies.rend());
  }
}

void IDLDep::append(Dep* d, std::string scope) {
  const CORBA::ULong n = list_.length();
  list_.length(n + 1);
  list_[n] = new IRObj{d->object, std::move(scope), d->forward};
  // Identity, not node, is recorded, so listing the full definition also makes a later forward
  // node of it superfluous.
  listed_.insert(d->identity);
  last_listed_ = d->identity;
}

void IDLDep::print(std::ostream& out, Dep* d) {
  // Printing takes a walk number too, so it can be called at any point without disturbing the
  // other walks. A null d starts at root_ and covers the whole graph.
  const unsigned walk = ++walks_;
  std::vector<Dep*> pending{d ? d : root_};
  while (!pending.empty()) {
    Dep* node = pending.back();
    pending.pop_back();
    if (node->walk == walk) continue;
    node->walk = walk;
    if (is_named(node))
      out << "Dependencies for " << name_of(node) << ":\n";
    else
      out << "Dependencies for (anonymous type):\n";
    for (Dep* next : node->dependencies) {
      if (!is_named(next)) continue;
      out << "  ... " << name_of(next) << (next->forward ? "  (forward decl)" : "") << '\n';
    }
    out << '\n';
    // Forward nodes are named above but not followed, as they have no dependencies to show.
    for (auto next = node->dependencies.rbegin(); next != node->dependencies.rend(); ++next)
      if (!(*next)->forward) pending.push_back(*next);
  }
}
