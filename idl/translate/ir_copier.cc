/*
 * Copies the definitions of a container into another interface repository, updating those the
 * target already holds and creating the others. IRCopier runs copy, which walks the source's
 * contents and passes definitions to copy_Contained, which picks the copy function for their kind.
 * Those functions come back through copy_Container and copy_IDLType for the containers and types
 * they need, so dependencies arrive on demand, and the shared set copied_ids_ ends the recursion.
 * Nil or false means failure, with its text in error_text_; IRCopier turns it into exit status 1.
 */
#include "translate/ir_copier.h"

#include <cstdlib>
#include <iostream>

#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

// An event is made as a plain value, so a value in the target stands for it at every later visit.
bool same_kind(CORBA::DefinitionKind source, CORBA::DefinitionKind target) {
  // The exception holds one way only: a value in the source does not match an event in the target.
  return source == target || (source == CORBA::dk_Event && target == CORBA::dk_Value);
}

std::string id_of(CORBA::Contained_ptr def) { return CORBA::String_var(def->id()).in(); }

}  // namespace

IRCopy::IRCopy(DB& db, CORBA::Repository_ptr target) : db_(db), target_(CORBA::Repository::_duplicate(target)) {}

IRCopy::~IRCopy() = default;

char* IRCopy::get_error() { return CORBA::string_dup(error_text_.c_str()); }

// The nullptr_t result converts to the nil of whatever reference type the calling function
// returns, so one statement records the text and reports failure. Callers that receive nil or
// false return at once without a text of their own, so get_error gives the original cause.
std::nullptr_t IRCopy::fail(std::string text) {
  error_text_ = std::move(text);
  return nullptr;
}

// With main.idl as the top-level file, an id recorded under main.idl gives false and one recorded
// under base.idl gives true. Without a top-level name nothing counts as included, so nothing is
// skipped either.
bool IRCopy::is_included_def(CORBA::Contained_ptr def) {
  const std::string toplevel = db_.get_toplevel_fname();
  if (toplevel.empty()) return false;
  const std::string id = id_of(def);
  // What the compilation did not define comes from another repository: an import.
  if (!db_.is_repoid_defined(id)) return true;
  return db_.get_fname_for_repoid(id) != toplevel;
}

// Modules are exempt because a module opened in an included file can also hold definitions of the
// compiled file. Those need the module as their container in the target, and begin would fail for
// them if the module were skipped and absent there.
bool IRCopy::is_skipped(CORBA::Contained_ptr def, CORBA::DefinitionKind kind) {
  return !copy_included_defs_ && kind != CORBA::dk_Module && is_included_def(def);
}

// Copies source itself, when it is a definition, and then what lies beneath it, depth first. A
// repository is no Contained, so only its contents are copied. The walk stops at the first failure
// and leaves in the target what was copied by then.
bool IRCopy::copy(CORBA::Container_ptr source, bool copy_included_defs) {
  copy_included_defs_ = copy_included_defs;
  CORBA::Contained_var self = CORBA::Contained::_narrow(source);
  if (!CORBA::is_nil(self) && !is_skipped(self, self->def_kind())) {
    CORBA::Contained_var copied = copy_Contained(self);
    if (CORBA::is_nil(copied)) return false;
  }
  // TRUE leaves out inherited members, so that a member is visited only in the container that
  // defines it.
  CORBA::ContainedSeq_var contents = source->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr entry = contents[i];
    if (db_.is_implicit(CORBA::String_var(entry->absolute_name()).in())) continue;
    if (!is_skipped(entry, entry->def_kind())) {
      CORBA::Contained_var copied = copy_Contained(entry);
      if (CORBA::is_nil(copied)) return false;
    }
    // Skipped containers are walked too: what they hold may be the compilation's own.
    CORBA::Container_var inner = CORBA::Container::_narrow(entry);
    // The recursive call meets inner again as its own self. If it was copied just above, its id is
    // in copied_ids_ and copy_Contained returns the copy without rewriting it.
    if (!CORBA::is_nil(inner) && !copy(inner, copy_included_defs_)) return false;
  }
  return true;
}

// Gives the target's counterpart of a definition as a new reference, or nil after a failure. A
// skipped definition must already be in the target and is not created here. Any other goes to the
// function for its kind, which creates it or, when the target holds one that this copier has not
// visited yet, brings that one up to date in place.
CORBA::Contained_ptr IRCopy::copy_Contained(CORBA::Contained_ptr source) {
  const std::string id = id_of(source);
  const CORBA::DefinitionKind kind = source->def_kind();
  CORBA::Contained_var existing = target_->lookup_id(id.c_str());
  if (is_skipped(source, kind)) {
    if (CORBA::is_nil(existing)) return fail(id + " does not exist in target");
    return existing._retn();
  }
  if (!CORBA::is_nil(existing)) {
    if (!same_kind(kind, existing->def_kind())) return fail(id + " exists in target, but has the wrong type");
    // A definition whose copy is under way: a recursive type, or a reference back to its container.
    if (copied_ids_.contains(id)) return existing._retn();
  }
  // Recorded before the dispatch, because the copy function may come back here for the same id.
  // For struct Node with a member sequence<Node>, copy_Struct creates Node empty, copying the
  // member asks for Node again, and that inner call finds both the object and the id and returns.
  copied_ids_.insert(id);
  switch (kind) {
// The _var around the narrowed reference releases it once the copy function is done; the reference
// that function returns passes to the caller.
#define ZORV_COPY(kind, Type) \
  case CORBA::dk_##kind:      \
    return copy_##kind(CORBA::Type##_var(CORBA::Type::_narrow(source)));
    ZORV_COPY(Attribute, AttributeDef)
    ZORV_COPY(Constant, ConstantDef)
    ZORV_COPY(Exception, ExceptionDef)
    ZORV_COPY(Module, ModuleDef)
    ZORV_COPY(Operation, OperationDef)
    ZORV_COPY(Alias, AliasDef)
    ZORV_COPY(Struct, StructDef)
    ZORV_COPY(Union, UnionDef)
    ZORV_COPY(Enum, EnumDef)
    ZORV_COPY(Value, ValueDef)
    ZORV_COPY(ValueBox, ValueBoxDef)
    ZORV_COPY(ValueMember, ValueMemberDef)
    ZORV_COPY(Native, NativeDef)
#undef ZORV_COPY
    case CORBA::dk_Interface:
    case CORBA::dk_AbstractInterface:
    case CORBA::dk_LocalInterface:
      return copy_Interface(CORBA::InterfaceDef_var(CORBA::InterfaceDef::_narrow(source)));
    case CORBA::dk_Event:
      return copy_Value(CORBA::ValueDef_var(CORBA::ValueDef::_narrow(source)));
    default:
      std::cout << kind << std::endl;
      return fail(id + " is a definition of kind " + std::to_string(kind) + ", which cannot be copied");
  }
}

CORBA::Container_ptr IRCopy::copy_Container(CORBA::Container_ptr source) {
  CORBA::Contained_var contained = CORBA::Contained::_narrow(source);
  // The source repository: its top level is the target's.
  if (CORBA::is_nil(contained)) return CORBA::Container::_duplicate(target_.in());
  CORBA::Contained_var copied = copy_Contained(contained);
  if (CORBA::is_nil(copied)) return nullptr;
  CORBA::Container_ptr container = CORBA::Container::_narrow(copied.in());
  if (CORBA::is_nil(container)) return fail(id_of(contained) + " is no container in target");
  return container;
}

CORBA::IDLType_ptr IRCopy::copy_IDLType(CORBA::IDLType_ptr source) {
  if (CORBA::is_nil(source)) return fail("a definition refers to no type");
  // Named types such as structs, aliases and interfaces are Contained as well and keep their
  // identity through their id, so this test has to precede the switch on anonymous kinds.
  CORBA::Contained_var named = CORBA::Contained::_narrow(source);
  if (!CORBA::is_nil(named)) {
    CORBA::Contained_var copied = copy_Contained(named);
    if (CORBA::is_nil(copied)) return nullptr;
    CORBA::IDLType_ptr type = CORBA::IDLType::_narrow(copied.in());
    if (CORBA::is_nil(type)) return fail(id_of(named) + " is no type in target");
    return type;
  }
  // Anonymous types are made anew for every reference.
  const CORBA::DefinitionKind kind = source->def_kind();
  switch (kind) {
    case CORBA::dk_Primitive:
      return target_->get_primitive(CORBA::PrimitiveDef_var(CORBA::PrimitiveDef::_narrow(source))->kind());
    case CORBA::dk_String:
      return target_->create_string(CORBA::StringDef_var(CORBA::StringDef::_narrow(source))->bound());
    case CORBA::dk_Wstring:
      return target_->create_wstring(CORBA::WstringDef_var(CORBA::WstringDef::_narrow(source))->bound());
    case CORBA::dk_Fixed: {
      CORBA::FixedDef_var fixed = CORBA::FixedDef::_narrow(source);
      return target_->create_fixed(fixed->digits(), fixed->scale());
    }
    // The element is made before the type around it. For sequence<sequence<long, 4>, 8> the
    // recursion obtains long, creates the sequence of bound 4, and then the one of bound 8.
    case CORBA::dk_Sequence: {
      CORBA::SequenceDef_var sequence = CORBA::SequenceDef::_narrow(source);
      CORBA::IDLType_var element = copy_IDLType(CORBA::IDLType_var(sequence->element_type_def()));
      if (CORBA::is_nil(element)) return nullptr;
      return target_->create_sequence(sequence->bound(), element);
    }
    case CORBA::dk_Array: {
      CORBA::ArrayDef_var array = CORBA::ArrayDef::_narrow(source);
      CORBA::IDLType_var element = copy_IDLType(CORBA::IDLType_var(array->element_type_def()));
      if (CORBA::is_nil(element)) return nullptr;
      return target_->create_array(array->length(), element);
    }
    default:
      return fail("an anonymous type of kind " + std::to_string(kind) + " cannot be copied");
  }
}

// Gathers what the create calls need: id, name, version and the container in the target. Copying
// the container can bring in the very definition being begun, so the copy functions call lookup
// only after begin.
bool IRCopy::begin(CORBA::Contained_ptr source, Head& head) {
  head.id = id_of(source);
  head.name = source->name();
  head.version = source->version();
  head.container = copy_Container(CORBA::Container_var(source->defined_in()));
  return !CORBA::is_nil(head.container);
}

// True with found nil means that the id is free and the caller has to create the definition; false
// is kept for an id that belongs to something other than a Def.
template <class Def>
bool IRCopy::lookup(const std::string& id, ObjVar<Def>& found) {
  CORBA::Contained_var def = target_->lookup_id(id.c_str());
  found = Def::_narrow(def.in());
  if (CORBA::is_nil(def) || !CORBA::is_nil(found)) return true;
  fail(id + " exists in target, but has the wrong type");
  return false;
}

bool IRCopy::copy_members(const CORBA::StructMemberSeq& source, CORBA::StructMemberSeq& copied) {
  copied.length(source.length());
  for (CORBA::ULong i = 0; i < source.length(); ++i) {
    copied[i].name = source[i].name;
    // The repository takes a member's type from type_def and ignores this field, which the CORBA
    // standard wants set to void.
    copied[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
    copied[i].type_def = copy_IDLType(source[i].type_def);
    if (CORBA::is_nil(copied[i].type_def)) return false;
  }
  return true;
}

bool IRCopy::copy_exceptions(const CORBA::ExceptionDefSeq& source, CORBA::ExceptionDefSeq& copied) {
  copied.length(source.length());
  for (CORBA::ULong i = 0; i < source.length(); ++i) {
    copied[i] = copy_Exception(source[i]);
    if (CORBA::is_nil(copied[i])) return false;
  }
  return true;
}

template <class Def, class Seq>
bool IRCopy::copy_list(const Seq& source, Seq& copied) {
  copied.length(source.length());
  for (CORBA::ULong i = 0; i < source.length(); ++i) {
    CORBA::Contained_var def = copy_Contained(source[i]);
    if (CORBA::is_nil(def)) return false;
    copied[i] = Def::_narrow(def.in());
    if (CORBA::is_nil(copied[i])) {
      fail(id_of(def) + " exists in target, but has the wrong type");
      return false;
    }
  }
  return true;
}

// An existing module is returned untouched: only its contents could need updating, and they arrive
// through the walk in copy.
CORBA::ModuleDef_ptr IRCopy::copy_Module(CORBA::ModuleDef_ptr source) {
  Head h;
  CORBA::ModuleDef_var module;
  if (!begin(source, h) || !lookup(h.id, module)) return nullptr;
  if (!CORBA::is_nil(module)) return module._retn();
  return h.container->create_module(h.id.c_str(), h.name, h.version);
}

CORBA::NativeDef_ptr IRCopy::copy_Native(CORBA::NativeDef_ptr source) {
  Head h;
  CORBA::NativeDef_var native;
  if (!begin(source, h) || !lookup(h.id, native)) return nullptr;
  if (!CORBA::is_nil(native)) return native._retn();
  return h.container->create_native(h.id.c_str(), h.name, h.version);
}

CORBA::ConstantDef_ptr IRCopy::copy_Constant(CORBA::ConstantDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  CORBA::IDLType_var type = copy_IDLType(CORBA::IDLType_var(source->type_def()));
  CORBA::ConstantDef_var constant;
  if (CORBA::is_nil(type) || !lookup(h.id, constant)) return nullptr;
  CORBA::Any_var value = source->value();
  if (CORBA::is_nil(constant)) return h.container->create_constant(h.id.c_str(), h.name, h.version, type, value.in());
  // The type is set before the value, since the value has to agree with it.
  constant->type_def(type);
  constant->value(value.in());
  return constant._retn();
}

CORBA::EnumDef_ptr IRCopy::copy_Enum(CORBA::EnumDef_ptr source) {
  Head h;
  CORBA::EnumDef_var e;
  if (!begin(source, h) || !lookup(h.id, e)) return nullptr;
  CORBA::EnumMemberSeq_var members = source->members();
  if (CORBA::is_nil(e)) return h.container->create_enum(h.id.c_str(), h.name, h.version, members.in());
  e->members(members.in());
  return e._retn();
}

CORBA::AliasDef_ptr IRCopy::copy_Alias(CORBA::AliasDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  // The type is copied before lookup because it can bring in this very alias. Take typedef
  // sequence<S> SSeq, where S has a member of type SSeq, with SSeq visited first: copying S copies
  // that member and creates SSeq in a nested call. The lookup below then finds it, and the outer
  // call sets its type instead of creating the same id twice.
  CORBA::IDLType_var type = copy_IDLType(CORBA::IDLType_var(source->original_type_def()));
  CORBA::AliasDef_var alias;
  if (CORBA::is_nil(type) || !lookup(h.id, alias)) return nullptr;
  if (CORBA::is_nil(alias)) return h.container->create_alias(h.id.c_str(), h.name, h.version, type);
  alias->original_type_def(type);
  return alias._retn();
}

CORBA::ValueBoxDef_ptr IRCopy::copy_ValueBox(CORBA::ValueBoxDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  CORBA::IDLType_var type = copy_IDLType(CORBA::IDLType_var(source->original_type_def()));
  CORBA::ValueBoxDef_var box;
  if (CORBA::is_nil(type) || !lookup(h.id, box)) return nullptr;
  if (CORBA::is_nil(box)) return h.container->create_value_box(h.id.c_str(), h.name, h.version, type);
  box->original_type_def(type);
  return box._retn();
}

// Structs and exceptions are made without members first, so that a member referring back to the definition finds it.
CORBA::StructDef_ptr IRCopy::copy_Struct(CORBA::StructDef_ptr source) {
  Head h;
  CORBA::StructDef_var s;
  // The order matters. When struct T nested in struct S is reached before S, begin copies S as the
  // container, and with it a member of type T, which creates T; lookup then finds it.
  if (!begin(source, h) || !lookup(h.id, s)) return nullptr;
  if (CORBA::is_nil(s)) s = h.container->create_struct(h.id.c_str(), h.name, h.version, CORBA::StructMemberSeq());
  CORBA::StructMemberSeq members;
  // A failure here returns before the list is handed over, so a struct the target already held
  // keeps its former members.
  if (!copy_members(CORBA::StructMemberSeq_var(source->members()).in(), members)) return nullptr;
  s->members(members);
  return s._retn();
}

CORBA::ExceptionDef_ptr IRCopy::copy_Exception(CORBA::ExceptionDef_ptr source) {
  Head h;
  CORBA::ExceptionDef_var e;
  if (!begin(source, h) || !lookup(h.id, e)) return nullptr;
  if (CORBA::is_nil(e)) e = h.container->create_exception(h.id.c_str(), h.name, h.version, CORBA::StructMemberSeq());
  CORBA::StructMemberSeq members;
  if (!copy_members(CORBA::StructMemberSeq_var(source->members()).in(), members)) return nullptr;
  e->members(members);
  return e._retn();
}

// A union is made before its discriminator is copied, with a placeholder, since the discriminator may be an enum
// defined inside the union itself.
CORBA::UnionDef_ptr IRCopy::copy_Union(CORBA::UnionDef_ptr source) {
  Head h;
  CORBA::UnionDef_var u;
  if (!begin(source, h) || !lookup(h.id, u)) return nullptr;
  if (CORBA::is_nil(u)) {
    CORBA::PrimitiveDef_var placeholder = target_->get_primitive(CORBA::pk_short);
    u = h.container->create_union(h.id.c_str(), h.name, h.version, placeholder, CORBA::UnionMemberSeq());
  }
  // For switch (enum E {a, b}) in union U, E has U as its container; copy_Container finds the U
  // made above, and E is created within it.
  CORBA::IDLType_var discriminator = copy_IDLType(CORBA::IDLType_var(source->discriminator_type_def()));
  if (CORBA::is_nil(discriminator)) return nullptr;
  CORBA::UnionMemberSeq_var from = source->members();
  CORBA::UnionMemberSeq members;
  members.length(from->length());
  for (CORBA::ULong i = 0; i < from->length(); ++i) {
    members[i].name = from[i].name;
    members[i].label = from[i].label;
    members[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
    members[i].type_def = copy_IDLType(from[i].type_def);
    if (CORBA::is_nil(members[i].type_def)) return nullptr;
  }
  // The discriminator goes in before the members, because their labels are values of its type.
  u->discriminator_type_def(discriminator);
  u->members(members);
  return u._retn();
}

// Bases are copied first because the create calls take them, and IDL lets an interface derive only
// from interfaces already defined, so they form no cycle. Operations and attributes are not
// entered here but when copy walks the interface's contents.
CORBA::InterfaceDef_ptr IRCopy::copy_Interface(CORBA::InterfaceDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  CORBA::InterfaceDefSeq bases;
  CORBA::InterfaceDef_var i;
  if (!copy_list<CORBA::InterfaceDef>(CORBA::InterfaceDefSeq_var(source->base_interfaces()).in(), bases) ||
      !lookup(h.id, i))
    return nullptr;
  if (!CORBA::is_nil(i)) {
    i->base_interfaces(bases);
    return i._retn();
  }
  switch (source->def_kind()) {
    case CORBA::dk_AbstractInterface: {
      // This create call takes a sequence of AbstractInterfaceDef while bases holds InterfaceDef
      // references, so the interface is made without bases and receives them afterwards.
      CORBA::AbstractInterfaceDef_var a =
          h.container->create_abstract_interface(h.id.c_str(), h.name, h.version, CORBA::AbstractInterfaceDefSeq());
      a->base_interfaces(bases);
      return a._retn();
    }
    case CORBA::dk_LocalInterface:
      return h.container->create_local_interface(h.id.c_str(), h.name, h.version, bases);
    default:
      return h.container->create_interface(h.id.c_str(), h.name, h.version, bases);
  }
}

CORBA::ValueDef_ptr IRCopy::copy_Value(CORBA::ValueDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  CORBA::InterfaceDefSeq supported;
  if (!copy_list<CORBA::InterfaceDef>(CORBA::InterfaceDefSeq_var(source->supported_interfaces()).in(), supported))
    return nullptr;
  // Stays nil when the source has no concrete base, and is passed on as nil.
  CORBA::ValueDef_var base;
  CORBA::ValueDef_var source_base = source->base_value();
  if (!CORBA::is_nil(source_base)) {
    CORBA::Contained_var copied = copy_Contained(source_base);
    if (CORBA::is_nil(copied)) return nullptr;
    base = CORBA::ValueDef::_narrow(copied.in());
    if (CORBA::is_nil(base)) return fail(id_of(copied) + " exists in target, but has the wrong type");
  }
  CORBA::ValueDefSeq abstract_bases;
  CORBA::ValueDef_var v;
  if (!copy_list<CORBA::ValueDef>(CORBA::ValueDefSeq_var(source->abstract_base_values()).in(), abstract_bases) ||
      !lookup(h.id, v))
    return nullptr;
  if (CORBA::is_nil(v)) {
    v = h.container->create_value(h.id.c_str(), h.name, h.version, source->is_custom(), source->is_abstract(), base,
                                  source->is_truncatable(), abstract_bases, supported, CORBA::InitializerSeq());
  } else {
    v->is_custom(source->is_custom());
    v->is_abstract(source->is_abstract());
    v->base_value(base);
    v->is_truncatable(source->is_truncatable());
    v->abstract_base_values(abstract_bases);
    v->supported_interfaces(supported);
  }
  // After the value exists, so that a factory taking the value itself finds it.
  CORBA::InitializerSeq_var from = source->initializers();
  CORBA::InitializerSeq initializers;
  initializers.length(from->length());
  for (CORBA::ULong i = 0; i < from->length(); ++i) {
    initializers[i].name = from[i].name;
    if (!copy_members(from[i].members, initializers[i].members)) return nullptr;
  }
  v->initializers(initializers);
  return v._retn();
}

CORBA::AttributeDef_ptr IRCopy::copy_Attribute(CORBA::AttributeDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  // InterfaceDef and ValueDef each declare their own create_attribute, so the container is
  // narrowed to both and the one that is not nil makes the attribute.
  CORBA::InterfaceDef_var in_interface = CORBA::InterfaceDef::_narrow(h.container.in());
  CORBA::ValueDef_var in_value = CORBA::ValueDef::_narrow(h.container.in());
  if (CORBA::is_nil(in_interface) && CORBA::is_nil(in_value))
    return fail(h.id + " lies in neither an interface nor a value");
  CORBA::IDLType_var type = copy_IDLType(CORBA::IDLType_var(source->type_def()));
  CORBA::AttributeDef_var a;
  if (CORBA::is_nil(type) || !lookup(h.id, a)) return nullptr;
  const CORBA::AttributeMode mode = source->mode();
  if (!CORBA::is_nil(a)) {
    a->type_def(type);
    a->mode(mode);
  } else if (!CORBA::is_nil(in_interface)) {
    a = in_interface->create_attribute(h.id.c_str(), h.name, h.version, type, mode);
  } else {
    a = in_value->create_attribute(h.id.c_str(), h.name, h.version, type, mode);
  }
  CORBA::ExtAttributeDef_var source_ext = CORBA::ExtAttributeDef::_narrow(source);
  CORBA::ExtAttributeDef_var ext = CORBA::ExtAttributeDef::_narrow(a.in());
  // Raises lists belong to ExtAttributeDef and are carried over when both attributes offer it;
  // otherwise the attribute counts as copied without them.
  if (!CORBA::is_nil(source_ext) && !CORBA::is_nil(ext)) {
    CORBA::ExceptionDefSeq get_raises, set_raises;
    if (!copy_exceptions(CORBA::ExceptionDefSeq_var(source_ext->get_exceptions()).in(), get_raises) ||
        !copy_exceptions(CORBA::ExceptionDefSeq_var(source_ext->set_exceptions()).in(), set_raises))
      return nullptr;
    ext->get_exceptions(get_raises);
    ext->set_exceptions(set_raises);
  }
  return a._retn();
}

CORBA::OperationDef_ptr IRCopy::copy_Operation(CORBA::OperationDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  CORBA::InterfaceDef_var in_interface = CORBA::InterfaceDef::_narrow(h.container.in());
  CORBA::ValueDef_var in_value = CORBA::ValueDef::_narrow(h.container.in());
  if (CORBA::is_nil(in_interface) && CORBA::is_nil(in_value))
    return fail(h.id + " lies in neither an interface nor a value");
  CORBA::IDLType_var result = copy_IDLType(CORBA::IDLType_var(source->result_def()));
  if (CORBA::is_nil(result)) return nullptr;
  CORBA::ParDescriptionSeq_var from = source->params();
  CORBA::ParDescriptionSeq params;
  params.length(from->length());
  for (CORBA::ULong i = 0; i < from->length(); ++i) {
    params[i].name = from[i].name;
    params[i].mode = from[i].mode;
    // As in copy_members, type_def alone carries the type, and it has to refer to an object of the
    // target.
    params[i].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
    params[i].type_def = copy_IDLType(from[i].type_def);
    if (CORBA::is_nil(params[i].type_def)) return nullptr;
  }
  CORBA::ExceptionDefSeq exceptions;
  CORBA::OperationDef_var o;
  if (!copy_exceptions(CORBA::ExceptionDefSeq_var(source->exceptions()).in(), exceptions) || !lookup(h.id, o))
    return nullptr;
  const CORBA::OperationMode mode = source->mode();
  CORBA::ContextIdSeq_var contexts = source->contexts();
  if (CORBA::is_nil(o)) {
    // The check above leaves at least one of the two references usable, so in_value cannot be nil
    // when in_interface is.
    if (!CORBA::is_nil(in_interface))
      return in_interface->create_operation(h.id.c_str(), h.name, h.version, result, mode, params, exceptions,
                                            contexts.in());
    return in_value->create_operation(h.id.c_str(), h.name, h.version, result, mode, params, exceptions, contexts.in());
  }
  o->result_def(result);
  o->params(params);
  o->mode(mode);
  o->exceptions(exceptions);
  o->contexts(contexts.in());
  return o._retn();
}

CORBA::ValueMemberDef_ptr IRCopy::copy_ValueMember(CORBA::ValueMemberDef_ptr source) {
  Head h;
  if (!begin(source, h)) return nullptr;
  // Only a value can create state members, so a container of any other kind ends the copy with an
  // error.
  CORBA::ValueDef_var in_value = CORBA::ValueDef::_narrow(h.container.in());
  if (CORBA::is_nil(in_value)) return fail(h.id + " lies outside a value");
  CORBA::IDLType_var type = copy_IDLType(CORBA::IDLType_var(source->type_def()));
  CORBA::ValueMemberDef_var member;
  if (CORBA::is_nil(type) || !lookup(h.id, member)) return nullptr;
  const CORBA::Visibility access = source->access();
  if (CORBA::is_nil(member)) return in_value->create_value_member(h.id.c_str(), h.name, h.version, type, access);
  member->type_def(type);
  member->access(access);
  return member._retn();
}

// Returns the target's counterpart of source as a new reference that the caller releases: the
// target itself for a repository, otherwise the container with the same id. A failed copy does not
// return; the process prints the error and ends with status 1. Exceptions raised by either
// repository are not caught here.
CORBA::Container_ptr IRCopier(DB& db, IDLParam& param, CORBA::Repository_ptr target, CORBA::Container_ptr source) {
  IRCopy copier(db, target);
  std::string error;
  if (copier.copy(source, param.feed_included_defs)) {
    CORBA::Contained_var contained = CORBA::Contained::_narrow(source);
    if (CORBA::is_nil(contained)) return CORBA::Container::_duplicate(target);
    const std::string id = id_of(contained);
    // Looked up afresh by id, since copy reports success but hands back no reference.
    CORBA::Contained_var copied = target->lookup_id(id.c_str());
    CORBA::Container_ptr result = CORBA::Container::_narrow(copied.in());
    if (!CORBA::is_nil(result)) return result;
    // An included container left to the target, which does not hold it.
    error = id + " is not a container in target";
  } else {
    error = CORBA::String_var(copier.get_error()).in();
  }
  std::cerr << "error in IR copy: " << error << std::endl;
  std::exit(1);
}
