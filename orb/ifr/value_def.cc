// Value type definitions: their inheritance, initializers, state members and descriptions, and the TypeCodes of
// values and value boxes.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

[[noreturn]] void bad_param(CORBA::ULong minor) { zorv_throw(CORBA::BAD_PARAM(minor, CORBA::COMPLETED_NO)); }
// Used when the definition's present state does not allow a TypeCode, as opposed to a bad argument
// in a call.
[[noreturn]] void no_type() { zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO)); }

// Whether base is self or derives from it, concretely or abstractly.
bool reaches(CORBA::ValueDef_ptr base, const ValueDef_impl* self) {
  // The lambda names only the direct bases of one value, the concrete one first and then the
  // abstract ones; bases_reach does the walking. Supported interfaces are left out because they
  // cannot lead back to a value.
  return bases_reach(local_servant<ValueDef_impl>(base), self, [](const ValueDef_impl& v, const auto& visit) {
    visit(v.stored_base());
    const CORBA::ValueDefSeq& bases = v.stored_abstract_bases();
    for (CORBA::ULong n = 0; n < bases.length(); n++) visit(bases[n].in());
  });
}

// Calls id() through every element without a nil test. The setters for supported interfaces and
// abstract bases keep this valid by refusing lists with nil elements.
template <class Seq>
CORBA::RepositoryIdSeq ids_of(const Seq& definitions) {
  CORBA::RepositoryIdSeq ids;
  ids.length(definitions.length());
  for (CORBA::ULong i = 0; i < definitions.length(); i++) ids[i] = definitions[i]->id();
  return ids;
}

// The parameter is taken by value on purpose: the TypeCodes are refreshed in the copy, from each
// member's type_def, while the stored initializers stay untouched.
CORBA::ExtInitializerSeq with_current_types(CORBA::ExtInitializerSeq initializers) {
  for (CORBA::ULong i = 0; i < initializers.length(); i++) {
    CORBA::StructMemberSeq& members = initializers[i].members;
    for (CORBA::ULong j = 0; j < members.length(); j++) members[j].type = type_of(members[j].type_def.in());
  }
  return initializers;
}

// Fills the fields that the full and the extended full description share.
template <class Full>
void describe_common(Full& full, ValueDef_impl& value, const std::string& container_id) {
  // The accessors called here take IfrLock again although the describing method already holds it,
  // so the lock has to remain re-entrant.
  full.name = value.name();
  full.id = value.id();
  full.defined_in = CORBA::string_dup(container_id.c_str());
  full.version = value.version();
  full.is_abstract = value.is_abstract();
  full.is_custom = value.is_custom();
  full.is_truncatable = value.is_truncatable();
  // The accessor returns a sequence that the caller owns; the _var releases it once the ids have
  // been copied out.
  CORBA::ValueDefSeq_var abstract_bases = value.abstract_base_values();
  full.abstract_base_values = ids_of(abstract_bases.in());
  CORBA::InterfaceDefSeq_var supported = value.supported_interfaces();
  full.supported_interfaces = ids_of(supported.in());
  CORBA::ValueDef_var base = value.base_value();
  // A value without a concrete base is described with an empty id. Both branches yield a string
  // that the field takes over.
  full.base_value = CORBA::is_nil(base) ? CORBA::string_dup("") : base->id();
  full.type = value.type();
  // FALSE means that inherited definitions are not excluded, so the description covers inherited
  // operations and, below, inherited state members. The TypeCode built by type() differs here: it
  // lists the value's own members only.
  CORBA::ContainedSeq_var operations = value.contents(CORBA::dk_Operation, FALSE);
  full.operations = describe_operations(operations.in());
  CORBA::ContainedSeq_var members = value.contents(CORBA::dk_ValueMember, FALSE);
  full.members = describe_value_members(members.in());
}

}  // namespace

ValueDef_impl::ValueDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                             const char* version)
    : IRObject_impl(CORBA::dk_Value),
      Container_impl(container, repository),
      Contained_impl(container, repository, id, name, version) {}

// Returns a fresh copy that the caller owns, so changing it does not alter the definition.
CORBA::InterfaceDefSeq* ValueDef_impl::supported_interfaces() {
  IfrLock lock;
  return new CORBA::InterfaceDefSeq(_supported_interfaces);
}

void ValueDef_impl::supported_interfaces(const CORBA::InterfaceDefSeq& value) {
  IfrLock lock;
  // At most one plain interface; abstract and local ones are not counted.
  bool concrete = false;
  // An abstract interface followed by a plain one passes; a second plain one is refused with minor
  // code 12 on the OMG base. Nil elements are refused first because def_kind() is called through
  // them.
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    if (CORBA::is_nil(value[i])) bad_param(0);
    if (value[i]->def_kind() != CORBA::dk_Interface) continue;
    if (concrete) bad_param(0x4F4D0000 + 12);
    concrete = true;
  }
  // Reached only when the whole list has passed, so a refused list leaves the former one standing.
  _supported_interfaces = value;
}

CORBA::InitializerSeq* ValueDef_impl::initializers() {
  IfrLock lock;
  // Types are refreshed before the conversion. The plain form has room for members and name only,
  // so the exceptions of an initializer do not appear in this result; ext_initializers() returns
  // them.
  const CORBA::ExtInitializerSeq current = with_current_types(_initializers);
  auto* result = new CORBA::InitializerSeq;
  result->length(current.length());
  for (CORBA::ULong i = 0; i < current.length(); i++) {
    (*result)[i].members = current[i].members;
    (*result)[i].name = current[i].name;
  }
  return result;
}

// Converts to the extended form and leaves locking, checks and storage to ext_initializers. The
// new entries carry no exceptions, so setting initializers this way also drops exceptions stored
// earlier.
void ValueDef_impl::initializers(const CORBA::InitializerSeq& value) {
  CORBA::ExtInitializerSeq extended;
  extended.length(value.length());
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    extended[i].members = value[i].members;
    extended[i].name = value[i].name;
  }
  ext_initializers(extended);
}

CORBA::ExtInitializerSeq* ValueDef_impl::ext_initializers() {
  IfrLock lock;
  return new CORBA::ExtInitializerSeq(with_current_types(_initializers));
}

void ValueDef_impl::ext_initializers(const CORBA::ExtInitializerSeq& value) {
  IfrLock lock;
  // Every parameter needs a type definition, since with_current_types later derives its TypeCode
  // from it. The check covers all initializers before the old list is replaced.
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    for (CORBA::ULong j = 0; j < value[i].members.length(); j++)
      if (CORBA::is_nil(value[i].members[j].type_def)) bad_param(0);
  }
  _initializers = value;
}

CORBA::ValueDef_ptr ValueDef_impl::base_value() {
  IfrLock lock;
  return CORBA::ValueDef::_duplicate(_base_value.in());
}

void ValueDef_impl::base_value(CORBA::ValueDef_ptr value) {
  IfrLock lock;
  // Keeps the inheritance graph free of cycles. If B already derives from A, making B the base of
  // A is refused because B reaches A; naming the value as its own base is refused as well.
  if (reaches(value, this)) bad_param(0);
  _base_value = CORBA::ValueDef::_duplicate(value);
  // The mark is set on the base's servant, which can be had only when the base is served locally;
  // for other bases local_servant gives null and nothing is marked.
  if (ValueDef_impl* servant = local_servant<ValueDef_impl>(value)) servant->_made_base = true;
  note_write();
}

CORBA::ValueDefSeq* ValueDef_impl::abstract_base_values() {
  IfrLock lock;
  return new CORBA::ValueDefSeq(_abstract_base_values);
}

void ValueDef_impl::abstract_base_values(const CORBA::ValueDefSeq& value) {
  IfrLock lock;
  // Each element must be non-nil and must not lead back to this value, for the same reason as in
  // base_value.
  for (CORBA::ULong i = 0; i < value.length(); i++)
    if (CORBA::is_nil(value[i]) || reaches(value[i].in(), this)) bad_param(0);
  _abstract_base_values = value;
  // A separate loop after the checks, so that no base is marked on behalf of a list that is then
  // refused.
  for (CORBA::ULong i = 0; i < value.length(); i++)
    if (ValueDef_impl* servant = local_servant<ValueDef_impl>(value[i].in())) servant->_made_base = true;
}

CORBA::Boolean ValueDef_impl::is_abstract() {
  IfrLock lock;
  return _is_abstract;
}

// The three modifier setters do not look at each other. A client can therefore go from custom to
// truncatable in either order of calls, and only type() insists that at most one is set.
void ValueDef_impl::is_abstract(CORBA::Boolean value) {
  IfrLock lock;
  _is_abstract = value;
  note_write();
}

CORBA::Boolean ValueDef_impl::is_custom() {
  IfrLock lock;
  return _is_custom;
}

void ValueDef_impl::is_custom(CORBA::Boolean value) {
  IfrLock lock;
  _is_custom = value;
  note_write();
}

CORBA::Boolean ValueDef_impl::is_truncatable() {
  IfrLock lock;
  return _is_truncatable;
}

void ValueDef_impl::is_truncatable(CORBA::Boolean value) {
  IfrLock lock;
  _is_truncatable = value;
  note_write();
}

CORBA::Boolean ValueDef_impl::is_a(const char* id) {
  IfrLock lock;
  const std::string_view wanted(id);
  // Every value type derives implicitly from ValueBase, which is not stored among the bases and so
  // has to be answered up front.
  if (wanted == "IDL:omg.org/CORBA/ValueBase:1.0") return TRUE;
  // Without recursion, each value and supported interface that several chains lead to asked once; a base served
  // elsewhere answers for itself.
  std::unordered_set<const ValueDef_impl*> seen{this};
  std::vector<const ValueDef_impl*> pending{this};
  std::unordered_set<std::string> interfaces_asked;
  bool found = false;
  // Local bases are queued for the loop below, others are asked directly. If two abstract bases
  // share a third, the insert into seen succeeds once and the shared one is queued once.
  const auto follow = [&](CORBA::ValueDef_ptr base) {
    if (CORBA::is_nil(base)) return;
    if (ValueDef_impl* servant = local_servant<ValueDef_impl>(base)) {
      if (seen.insert(servant).second) pending.push_back(servant);
    } else {
      // A plain assignment cannot lose an earlier hit, because follow is called only while found
      // is still false. Keep that guard on any new call.
      found = base->is_a(id);
    }
  };
  // Taking from the back makes this a depth-first walk with an explicit stack. It ends when an id
  // matches, when another object answers yes, or when no unvisited local base is left.
  while (!pending.empty() && !found) {
    const ValueDef_impl* next = pending.back();
    pending.pop_back();
    if (wanted == next->_id) return TRUE;
    for (CORBA::ULong i = 0; !found && i < next->_abstract_base_values.length(); i++)
      follow(next->_abstract_base_values[i].in());
    for (CORBA::ULong i = 0; !found && i < next->_supported_interfaces.length(); i++) {
      CORBA::InterfaceDef_ptr supported = next->_supported_interfaces[i].in();
      // The String_var frees the string returned by id() at the end of the statement, while the
      // set keeps its own copy. Interfaces are not walked here, since is_a on the interface covers
      // its own bases.
      if (interfaces_asked.insert(CORBA::String_var(supported->id()).in()).second) found = supported->is_a(id);
    }
    if (!found) follow(next->_base_value.in());
  }
  return found;
}

CORBA::TypeCode_ptr ValueDef_impl::type() {
  IfrLock lock;
  // Base and members are resolved inside the build, so a value with a state member of its own type
  // meets the placeholder for its id and does not start the same build again.
  return cached_type(_id, [this] {
    // Each flag adds 0 or 1, so abstract and custom together give 2 and are refused. The TypeCode
    // holds a single modifier, and the choice below relies on at most one flag being set.
    if (_is_abstract + _is_custom + _is_truncatable > 1) no_type();
    const CORBA::ValueModifier modifier = _is_abstract      ? CORBA::VM_ABSTRACT
                                          : _is_custom      ? CORBA::VM_CUSTOM
                                          : _is_truncatable ? CORBA::VM_TRUNCATABLE
                                                            : CORBA::VM_NONE;
    // Stays nil for a value without a concrete base, and is handed on that way.
    CORBA::TypeCode_var base;
    if (!CORBA::is_nil(_base_value)) base = _base_value->type();
    // The value's own state members only: the inherited ones are in the concrete base's TypeCode.
    std::vector<CORBA::TypeCode_var> types;
    // The fields hold borrowed TypeCode pointers, while types owns the references. Both vectors
    // must live until create_value_tc returns; growth of types moves the holders, not the
    // TypeCodes they refer to.
    std::vector<ZORV::TypeCodeMember> fields;
    for (Contained_impl* definition : own_definitions(CORBA::dk_ValueMember)) {
      auto* member = dynamic_cast<ValueMemberDef_impl*>(definition);
      if (!member) continue;
      types.emplace_back(member->type());
      fields.push_back({member->simple_name(), types.back().in(), member->access()});
    }
    return CORBA::TypeCode::create_value_tc(_id.c_str(), _name.c_str(), modifier, base.in(), fields);
  });
}

CORBA::Contained::Description* ValueDef_impl::describe() {
  IfrLock lock;
  CORBA::ValueDescription value;
  value.name = CORBA::string_dup(_name.c_str());
  value.id = CORBA::string_dup(_id.c_str());
  value.is_abstract = _is_abstract;
  value.is_custom = _is_custom;
  value.defined_in = CORBA::string_dup(container_id().c_str());
  value.version = CORBA::string_dup(_version.c_str());
  // The ids are taken straight from the stored lists under the lock, without the copies that the
  // public accessors would make.
  value.supported_interfaces = ids_of(_supported_interfaces);
  value.abstract_base_values = ids_of(_abstract_base_values);
  value.is_truncatable = _is_truncatable;
  value.base_value = CORBA::is_nil(_base_value) ? CORBA::string_dup("") : _base_value->id();
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_Value;
  // Insertion by reference copies the local structure into the Any, so it may go out of scope when
  // the method returns. The caller owns the description.
  description->value <<= value;
  return description;
}

CORBA::ValueDef::FullValueDescription* ValueDef_impl::describe_value() {
  IfrLock lock;
  // The unique_ptr frees a half-filled description if one of the following calls throws; release()
  // hands the finished one to the caller.
  auto full = std::make_unique<CORBA::ValueDef::FullValueDescription>();
  describe_common(*full, *this, container_id());
  CORBA::ContainedSeq_var attributes = contents(CORBA::dk_Attribute, FALSE);
  full->attributes = describe_attributes(attributes.in());
  // The getter's sequence is owned by the _var and copied into the description, in the plain form
  // without exceptions.
  CORBA::InitializerSeq_var initializers = this->initializers();
  full->initializers = initializers.in();
  return full.release();
}

CORBA::ExtValueDef::ExtFullValueDescription* ValueDef_impl::describe_ext_value() {
  IfrLock lock;
  auto full = std::make_unique<CORBA::ExtValueDef::ExtFullValueDescription>();
  describe_common(*full, *this, container_id());
  CORBA::ContainedSeq_var attributes = contents(CORBA::dk_Attribute, FALSE);
  full->attributes = describe_ext_attributes(attributes.in());
  // Taken from the stored extended form and not through initializers(), so the exceptions of each
  // initializer are kept.
  full->initializers = with_current_types(_initializers);
  return full.release();
}

CORBA::ValueMemberDef_ptr ValueDef_impl::create_value_member(const char* id, const char* name, const char* version,
                                                             CORBA::IDLType_ptr type, CORBA::Visibility access) {
  IfrLock lock;
  // The name is checked before the definition is created, so a refused name leaves no new member
  // behind.
  check_member_name(name);
  return create_definition<ValueMemberDef_impl>(this, Contained_impl::_repository, id, name, version,
                                                [&](ValueMemberDef_impl& member) {
                                                  // Type and access go in through the member's own
                                                  // setters, which take the lock again while it is
                                                  // held here.
                                                  member.type_def(type);
                                                  member.access(access);
                                                });
}

CORBA::ExtAttributeDef_ptr ValueDef_impl::create_ext_attribute(const char* id, const char* name, const char* version,
                                                               CORBA::IDLType_ptr type, CORBA::AttributeMode mode,
                                                               const CORBA::ExceptionDefSeq& get_exceptions,
                                                               const CORBA::ExceptionDefSeq& set_exceptions) {
  IfrLock lock;
  check_member_name(name);
  return create_attribute_in(this, Contained_impl::_repository, id, name, version, type, mode, get_exceptions,
                             set_exceptions);
}

CORBA::AttributeDef_ptr ValueDef_impl::create_attribute(const char* id, const char* name, const char* version,
                                                        CORBA::IDLType_ptr type, CORBA::AttributeMode mode) {
  // An attribute made this way raises no exceptions of its own: both lists are passed empty. The
  // lock and the name check are left to create_ext_attribute.
  return create_ext_attribute(id, name, version, type, mode, CORBA::ExceptionDefSeq(), CORBA::ExceptionDefSeq());
}

CORBA::OperationDef_ptr ValueDef_impl::create_operation(const char* id, const char* name, const char* version,
                                                        CORBA::IDLType_ptr result, CORBA::OperationMode mode,
                                                        const CORBA::ParDescriptionSeq& params,
                                                        const CORBA::ExceptionDefSeq& exceptions,
                                                        const CORBA::ContextIdSeq& contexts) {
  IfrLock lock;
  check_member_name(name);
  return create_operation_in(this, Contained_impl::_repository, id, name, version, result, mode, params, exceptions,
                             contexts);
}

// The value is contained in one scope and is itself a scope for its members, so both sides have to
// be deactivated.
void ValueDef_impl::deactivate() {
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

ValueMemberDef_impl::ValueMemberDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                         const char* name, const char* version)
    : IRObject_impl(CORBA::dk_ValueMember), Contained_impl(container, repository, id, name, version) {}

// Resolved from the type definition on every call and not through cached_type; a member has no
// TypeCode of its own, only that of its type.
CORBA::TypeCode_ptr ValueMemberDef_impl::type() {
  IfrLock lock;
  return type_of(_type_def.in());
}

CORBA::IDLType_ptr ValueMemberDef_impl::type_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_type_def.in());
}

void ValueMemberDef_impl::type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  // The member takes its own reference, so the caller keeps and releases the one it passed in.
  _type_def = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::Visibility ValueMemberDef_impl::access() {
  IfrLock lock;
  return _access;
}

void ValueMemberDef_impl::access(CORBA::Visibility value) {
  IfrLock lock;
  _access = value;
  note_write();
}

CORBA::Contained::Description* ValueMemberDef_impl::describe() {
  IfrLock lock;
  CORBA::ValueMember member;
  member.name = CORBA::string_dup(_name.c_str());
  member.id = CORBA::string_dup(_id.c_str());
  member.defined_in = CORBA::string_dup(container_id().c_str());
  member.version = CORBA::string_dup(_version.c_str());
  // The TypeCode is derived at the time of the call and returned beside the definition it came
  // from, so the two agree in the description.
  member.type = type_of(_type_def.in());
  member.type_def = CORBA::IDLType::_duplicate(_type_def.in());
  member.access = _access;
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_ValueMember;
  description->value <<= member;
  return description;
}

ValueBoxDef_impl::ValueBoxDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                   const char* name, const char* version)
    : IRObject_impl(CORBA::dk_ValueBox),
      Contained_impl(container, repository, id, name, version),
      TypedefDef_impl(container, repository, id, name, version) {}

CORBA::IDLType_ptr ValueBoxDef_impl::original_type_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_original.in());
}

void ValueBoxDef_impl::original_type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  // Checked before the assignment, so that a refused type leaves the box with its former content.
  check_containment(this, value, false, false);
  _original = CORBA::IDLType::_duplicate(value);
  note_write();
}

CORBA::TypeCode_ptr ValueBoxDef_impl::type() {
  IfrLock lock;
  return cached_type(_id, [this] {
    // The boxed type is resolved inside the build for the same reason as in ValueDef_impl::type():
    // a box reached again through its own content finds the placeholder.
    CORBA::TypeCode_var boxed = type_of(_original.in());
    return CORBA::TypeCode::create_value_box_tc(_id.c_str(), _name.c_str(), boxed.in());
  });
}

}  // namespace ZORV::IFR
