#include "emit/idl_dep.h"

#include <zorv/reference/ior.h>

#include <iostream>
#include <string_view>

#include "syntax/idl_error.h"

namespace {

bool is_interface_like(CORBA::DefinitionKind k) {
  return k == CORBA::dk_Interface || k == CORBA::dk_AbstractInterface || k == CORBA::dk_LocalInterface ||
         k == CORBA::dk_Value || k == CORBA::dk_Component;
}

bool is_struct_like(CORBA::DefinitionKind k) { return k == CORBA::dk_Struct || k == CORBA::dk_Union; }

bool is_anonymous(CORBA::DefinitionKind k) {
  return k == CORBA::dk_String || k == CORBA::dk_Wstring || k == CORBA::dk_Sequence || k == CORBA::dk_Array ||
         k == CORBA::dk_Fixed;
}

std::string absolute_name(CORBA::Contained_ptr c) { return CORBA::String_var(c->absolute_name()).in(); }

// Whether the definition named `name` lies in the scope `outer`: the same name, or the name followed by "::".
bool is_inside(std::string_view name, std::string_view outer) {
  return name.starts_with(outer) && (name.size() == outer.size() || name.substr(outer.size()).starts_with("::"));
}

// The nearest interface-like definition that encloses object; modules, structs and the like are passed through.
CORBA::Contained_ptr enclosing_interface(CORBA::IRObject_ptr object) {
  CORBA::Contained_var contained = CORBA::Contained::_narrow(object);
  if (CORBA::is_nil(contained)) return CORBA::Contained::_nil();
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
  const CORBA::IOR* ia = a->_ior();
  const CORBA::IOR* ib = b->_ior();
  // References without an IOR are keyed by address, ahead of every other.
  if (!ia || !ib) return ia ? false : ib ? true : a < b;
  return *ia < *ib;
}

IDLDep::IDLDep(CORBA::Container_ptr c) : container_(c) {
  root_ = new_node(CORBA::IRObject::_nil(), CORBA::dk_none, false);
  primitive_ = new_node(CORBA::IRObject::_nil(), CORBA::dk_Primitive, false);
}

IDLDep::~IDLDep() = default;

IDLDep::Dep* IDLDep::new_node(CORBA::IRObject_ptr object, CORBA::DefinitionKind kind, bool forward) {
  auto& node = nodes_.emplace_back(std::make_unique<Dep>());
  node->forward = forward;
  node->kind = kind;
  if (!CORBA::is_nil(object)) {
    node->object = CORBA::IRObject::_duplicate(object);
    node->identity = identity_of(node->object.in());
  }
  return node.get();
}

int IDLDep::identity_of(CORBA::IRObject_ptr object) {
  auto [at, added] = identities_.try_emplace(object, static_cast<int>(identities_.size()));
  return at->second;
}

IRObjSeq& IDLDep::build_dependencies() {
  set_current_iface(CORBA::Container::_nil());
  traverse_container(container_);
  compute_dependencies();
  return list_;
}

void IDLDep::set_current_iface(CORBA::Container_ptr c) { current_ = CORBA::Container::_duplicate(c); }

CORBA::Container_ptr IDLDep::get_current_iface() { return CORBA::Container::_duplicate(current_.in()); }

void IDLDep::traverse_container(CORBA::Container_ptr c) {
  CORBA::ContainedSeq_var contents = c->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr def = contents[i];
    switch (def->def_kind()) {
      case CORBA::dk_Module:
        traverse_container(CORBA::ModuleDef_var(CORBA::ModuleDef::_narrow(def)));
        break;
      case CORBA::dk_Interface:
      case CORBA::dk_AbstractInterface:
      case CORBA::dk_LocalInterface:
        dep_Interface(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(def)));
        break;
#define ZORV_DEP(kind, Type)                                  \
  case CORBA::dk_##kind:                                      \
    dep_##kind(CORBA::Type##_var(CORBA::Type::_narrow(def))); \
    break;
        ZORV_DEP(Value, ValueDef)
        ZORV_DEP(Struct, StructDef)
        ZORV_DEP(Union, UnionDef)
        ZORV_DEP(Exception, ExceptionDef)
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
        IDLError::at(nullptr, absolute_name(def) + " is a definition of kind " + std::to_string(def->def_kind()) +
                                  ", which cannot be generated")
            .report();
    }
  }
}

void IDLDep::traverse_nested(CORBA::Container_ptr c) {
  ObjVar<CORBA::Container> saved = get_current_iface();
  set_current_iface(c);
  traverse_container(c);
  set_current_iface(saved.in());
}

void IDLDep::depend_on(Dep* node, CORBA::IRObject_ptr t) { create_dep(node, locate_dep(t, true, false), false); }

void IDLDep::depend_on_exceptions(Dep* node, const CORBA::ExceptionDefSeq& exceptions) {
  for (CORBA::ULong i = 0; i < exceptions.length(); ++i) depend_on(node, exceptions[i]);
}

void IDLDep::dep_Interface(CORBA::InterfaceDef_ptr i) {
  Dep* node = locate_dep(i, true, true);
  // Bases are never tested for cycles: the repository keeps inheritance acyclic.
  CORBA::InterfaceDefSeq_var bases = i->base_interfaces();
  for (CORBA::ULong b = 0; b < bases->length(); ++b) create_dep(node, locate_dep(bases[b], true, true), true);
  traverse_nested(i);
}

void IDLDep::dep_Value(CORBA::ValueDef_ptr v) {
  Dep* node = locate_dep(v, true, true);
  create_iface_dep(node);
  traverse_nested(v);
  CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
  for (CORBA::ULong i = 0; i < supported->length(); ++i) create_dep(node, locate_dep(supported[i], true, true), true);
  CORBA::ValueDef_var base = v->base_value();
  if (!CORBA::is_nil(base)) create_dep(node, locate_dep(base, true, true), true);
  CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
  for (CORBA::ULong i = 0; i < abstract_bases->length(); ++i)
    create_dep(node, locate_dep(abstract_bases[i], true, true), true);
  CORBA::InitializerSeq_var initializers = v->initializers();
  for (CORBA::ULong i = 0; i < initializers->length(); ++i) {
    const CORBA::StructMemberSeq& params = initializers[i].members;
    for (CORBA::ULong p = 0; p < params.length(); ++p)
      create_dep(node, locate_dep(params[p].type_def, true, true), false);
  }
}

void IDLDep::dep_Struct(CORBA::StructDef_ptr s) {
  Dep* node = locate_dep(s, true, true);
  create_iface_dep(node);
  traverse_nested(s);
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) depend_on(node, members[i].type_def);
}

void IDLDep::dep_Union(CORBA::UnionDef_ptr u) {
  Dep* node = locate_dep(u, true, true);
  create_iface_dep(node);
  traverse_nested(u);
  CORBA::UnionMemberSeq_var members = u->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) depend_on(node, members[i].type_def);
  depend_on(node, CORBA::IDLType_var(u->discriminator_type_def()));
}

void IDLDep::dep_Exception(CORBA::ExceptionDef_ptr e) {
  Dep* node = locate_dep(e, false, false);
  create_iface_dep(node);
  traverse_nested(e);
  CORBA::StructMemberSeq_var members = e->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) depend_on(node, members[i].type_def);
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
  if (CORBA::is_nil(ext)) return;
  depend_on_exceptions(node, CORBA::ExceptionDefSeq_var(ext->get_exceptions()).in());
  depend_on_exceptions(node, CORBA::ExceptionDefSeq_var(ext->set_exceptions()).in());
}

void IDLDep::dep_Enum(CORBA::EnumDef_ptr e) { create_iface_dep(locate_dep(e, false, false)); }

void IDLDep::dep_Native(CORBA::NativeDef_ptr n) { create_iface_dep(locate_dep(n, false, false)); }

IDLDep::Dep* IDLDep::locate_dep(CORBA::IRObject_ptr object, bool full_struct, bool full_iface) {
  const auto full = full_.find(object);
  const CORBA::DefinitionKind kind = full != full_.end() ? full->second->kind : object->def_kind();
  if ((is_interface_like(kind) && !full_iface) || (is_struct_like(kind) && !full_struct))
    return locate_dep_for_forward_iface(object, kind);
  if (full != full_.end()) return full->second;
  if (kind == CORBA::dk_Primitive) return primitive_;
  Dep* node = new_node(object, kind, false);
  full_.emplace(node->object.in(), node);
  create_dep(root_, node, false);
  if (kind == CORBA::dk_Sequence) {
    // A sequence may hold a struct that holds the sequence: its element needs only be declared.
    CORBA::SequenceDef_var s = CORBA::SequenceDef::_narrow(object);
    create_dep(node, locate_dep(CORBA::IDLType_var(s->element_type_def()), false, false), false);
  } else if (kind == CORBA::dk_Array) {
    // An array's element must be complete, a struct or union too; an interface needs only be declared.
    CORBA::ArrayDef_var a = CORBA::ArrayDef::_narrow(object);
    create_dep(node, locate_dep(CORBA::IDLType_var(a->element_type_def()), true, false), false);
  }
  return node;
}

IDLDep::Dep* IDLDep::locate_dep_for_forward_iface(CORBA::IRObject_ptr object, CORBA::DefinitionKind kind) {
  const auto found = forward_.find(object);
  if (found != forward_.end()) return found->second;
  Dep* node = new_node(object, kind, true);
  forward_.emplace(node->object.in(), node);
  return node;
}

void IDLDep::create_iface_dep(Dep* node) {
  if (CORBA::is_nil(current_)) return;
  create_dep(locate_dep(current_.in(), true, true), node, false);
}

bool IDLDep::is_named(const Dep* d) { return d->identity >= 0 && !is_anonymous(d->kind); }

const std::string& IDLDep::name_of(Dep* d) {
  if (d->name.empty()) d->name = absolute_name(CORBA::Contained_var(CORBA::Contained::_narrow(d->object.in())));
  return d->name;
}

IDLDep::Dep* IDLDep::outside_encloser(Dep* from, Dep* d) {
  if (!d->encloser_known) {
    d->encloser = enclosing_interface(d->object.in());
    if (!CORBA::is_nil(d->encloser)) d->encloser_name = absolute_name(d->encloser.in());
    d->encloser_known = true;
  }
  if (CORBA::is_nil(d->encloser) || is_inside(name_of(from), d->encloser_name)) return nullptr;
  return locate_dep(d->encloser.in(), true, true);
}

void IDLDep::create_dep(Dep* from, Dep* to, bool force) {
  if (!force && is_circular_dep(from, to)) {
    if (to->identity >= 0 && (is_interface_like(to->kind) || is_struct_like(to->kind)))
      from->dependencies.push_back(locate_dep_for_forward_iface(to->object.in(), to->kind));
    return;
  }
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
      if (is_named(core) && !is_interface_like(core->kind))
        if (Dep* outer = outside_encloser(from, core)) create_dep(from, outer, false);
    }
  }
  from->dependencies.push_back(to);
}

bool IDLDep::is_circular_dep(Dep* a, Dep* b) {
  if (a->identity < 0 || b->identity < 0) return false;
  const unsigned walk = ++walks_;
  std::vector<Dep*> pending{b};
  while (!pending.empty()) {
    Dep* d = pending.back();
    pending.pop_back();
    if (d->walk == walk || d->identity < 0) continue;
    if (d->identity == a->identity) return true;
    d->walk = walk;
    pending.insert(pending.end(), d->dependencies.begin(), d->dependencies.end());
  }
  return false;
}

void IDLDep::compute_dependencies() {
  traverse_dep(root_, ++walks_);
  add_anonymous_types(root_, ++walks_);
}

void IDLDep::traverse_dep(Dep* d, unsigned walk) {
  if (d->walk == walk) return;  // listed already, or in progress on a cycle
  d->walk = walk;
  for (Dep* next : d->dependencies) traverse_dep(next, walk);
  if (!is_named(d)) return;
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

void IDLDep::add_anonymous_types(Dep* d, unsigned walk) {
  if (d->walk == walk) return;
  d->walk = walk;
  if (d->identity >= 0 && is_anonymous(d->kind)) append(d, std::string());
  for (Dep* next : d->dependencies) add_anonymous_types(next, walk);
}

void IDLDep::append(Dep* d, std::string scope) {
  const CORBA::ULong n = list_.length();
  list_.length(n + 1);
  list_[n] = new IRObj{d->object, std::move(scope), d->forward};
  listed_.insert(d->identity);
  last_listed_ = d->identity;
}

void IDLDep::print(std::ostream& out, Dep* d) { print_node(out, d ? d : root_, ++walks_); }

void IDLDep::print_node(std::ostream& out, Dep* d, unsigned walk) {
  if (d->walk == walk) return;
  d->walk = walk;
  if (is_named(d))
    out << "Dependencies for " << name_of(d) << ":\n";
  else
    out << "Dependencies for (anonymous type):\n";
  for (Dep* next : d->dependencies) {
    if (!is_named(next)) continue;
    out << "  ... " << name_of(next) << (next->forward ? "  (forward decl)" : "") << '\n';
  }
  out << '\n';
  for (Dep* next : d->dependencies)
    if (!next->forward) print_node(out, next, walk);
}
