// Interface definitions: inheritance, the attributes and operations made in them, and their descriptions.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

[[noreturn]] void bad_param(CORBA::ULong minor) { zorv_throw(CORBA::BAD_PARAM(minor, CORBA::COMPLETED_NO)); }
// Raised when an answer from another definition does not have the form it must have, which can
// happen when that definition is served elsewhere.
[[noreturn]] void inconsistent() { zorv_throw(CORBA::INTF_REPOS(0, CORBA::COMPLETED_NO)); }

// Whether base is self or inherits from it.
bool reaches(CORBA::InterfaceDef_ptr base, const InterfaceDef_impl* self) {
  // A base that is nil or served elsewhere has no local servant, and bases_reach then answers
  // false. The lambda supplies the stored bases of each interface on the way, and bases_reach
  // looks up their servants.
  return bases_reach(local_servant<InterfaceDef_impl>(base), self, [](const InterfaceDef_impl& i, const auto& visit) {
    const CORBA::InterfaceDefSeq& bases = i.stored_bases();
    for (CORBA::ULong n = 0; n < bases.length(); n++) visit(bases[n].in());
  });
}

}  // namespace

CORBA::TypeCode_ptr type_of(CORBA::IDLType_ptr type) {
  // A nil type means that the definition has not been given one yet, so this is an error of call
  // order and not of a parameter.
  if (CORBA::is_nil(type)) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
  return type->type();
}

CORBA::ExcDescriptionSeq describe_exceptions(const CORBA::ExceptionDefSeq& exceptions) {
  CORBA::ExcDescriptionSeq result;
  // The length is set first so that each description can be extracted straight into its element.
  result.length(exceptions.length());
  for (CORBA::ULong i = 0; i < exceptions.length(); i++) {
    if (CORBA::is_nil(exceptions[i])) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
    // The _var frees each description at the end of its turn, also when a check below raises.
    CORBA::Contained::Description_var description = exceptions[i]->describe();
    // The kind is tested before the extraction, and a failure of either raises, so no half-filled
    // list is returned.
    if (description->kind != CORBA::dk_Exception || !(description->value >>= result[i])) inconsistent();
  }
  return result;
}

InterfaceDef_impl::InterfaceDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                     const char* name, const char* version)
    : IRObject_impl(CORBA::dk_Interface),
      Container_impl(container, repository),
      Contained_impl(container, repository, id, name, version) {}

// The kind named here is the one that counts. IRObject_impl is a virtual base, so the dk_Interface
// in InterfaceDef_impl's constructor is skipped when an abstract or local interface is made. The
// base rules, the TypeCode and the description all depend on _kind.
AbstractInterfaceDef_impl::AbstractInterfaceDef_impl(Container_impl* container, Repository_impl* repository,
                                                     const char* id, const char* name, const char* version)
    : IRObject_impl(CORBA::dk_AbstractInterface),
      Container_impl(container, repository),
      Contained_impl(container, repository, id, name, version),
      InterfaceDef_impl(container, repository, id, name, version) {}

LocalInterfaceDef_impl::LocalInterfaceDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                               const char* name, const char* version)
    : IRObject_impl(CORBA::dk_LocalInterface),
      Container_impl(container, repository),
      Contained_impl(container, repository, id, name, version),
      InterfaceDef_impl(container, repository, id, name, version) {}

CORBA::InterfaceDefSeq* InterfaceDef_impl::base_interfaces() {
  IfrLock lock;
  return new CORBA::InterfaceDefSeq(_base_interfaces);
}

void InterfaceDef_impl::base_interfaces(const CORBA::InterfaceDefSeq& value) {
  IfrLock lock;
  // All bases are checked before the list is stored, so one bad element leaves the old list whole.
  for (CORBA::ULong i = 0; i < value.length(); i++) {
    // An interface also reaches itself, so naming it as its own base is refused. If A already
    // inherits from B, giving B the base A is refused too: the walk from A arrives at B.
    if (CORBA::is_nil(value[i]) || reaches(value[i].in(), this)) bad_param(0);
    // The kind is asked through the reference, so the rules below also hold for a base served
    // elsewhere.
    const CORBA::DefinitionKind base = value[i]->def_kind();
    // Together the three rules let an abstract interface inherit only from abstract ones, a local
    // one from plain or local ones, and a plain one from plain or abstract ones.
    if (_kind == CORBA::dk_AbstractInterface && base != CORBA::dk_AbstractInterface) bad_param(0x4F4D0000 + 11);
    if (_kind == CORBA::dk_LocalInterface && base == CORBA::dk_AbstractInterface) bad_param(0);
    if (_kind == CORBA::dk_Interface && base == CORBA::dk_LocalInterface) bad_param(0);
  }
  _base_interfaces = value;
  // bases_reach trusts this mark: without it, it takes an interface to be nobody's base and skips
  // the walk, and a cycle could be stored. The mark is set only once the list is accepted. Bases
  // served elsewhere have no servant here to mark.
  for (CORBA::ULong i = 0; i < value.length(); i++)
    if (InterfaceDef_impl* servant = local_servant<InterfaceDef_impl>(value[i].in())) servant->_made_base = true;
}

// Each kind of interface has an implicit base that is not in _base_interfaces, so its id is
// matched by kind. A plain interface with an abstract base still answers TRUE for AbstractBase,
// because is_a asks the same question of that base.
bool InterfaceDef_impl::names_itself(std::string_view id) const {
  if (id == _id) return true;
  if (id == "IDL:omg.org/CORBA/Object:1.0") return _kind == CORBA::dk_Interface;
  if (id == "IDL:omg.org/CORBA/AbstractBase:1.0") return _kind == CORBA::dk_AbstractInterface;
  if (id == "IDL:omg.org/CORBA/LocalObject:1.0") return _kind == CORBA::dk_LocalInterface;
  return false;
}

CORBA::Boolean InterfaceDef_impl::is_a(const char* interface_id) {
  IfrLock lock;
  const std::string_view id(interface_id);
  // Without recursion, and each interface that several chains of bases lead to looked at once; a base served
  // elsewhere answers for itself.
  std::unordered_set<const InterfaceDef_impl*> seen{this};
  // The walk starts at this interface, so its own id and its implicit base are matched before any
  // of its bases is looked at.
  std::vector<const InterfaceDef_impl*> pending{this};
  while (!pending.empty()) {
    const InterfaceDef_impl* next = pending.back();
    pending.pop_back();
    if (next->names_itself(id)) return TRUE;
    for (CORBA::ULong i = 0; i < next->_base_interfaces.length(); i++) {
      CORBA::InterfaceDef_ptr base = next->_base_interfaces[i].in();
      if (InterfaceDef_impl* servant = local_servant<InterfaceDef_impl>(base)) {
        // An interface is marked as seen when it is queued, not when it is visited. If D inherits
        // from B and C, and both inherit from A, then A is queued once.
        if (seen.insert(servant).second) pending.push_back(servant);
      } else if (base->is_a(interface_id)) {
        return TRUE;
      }
    }
  }
  return FALSE;
}

CORBA::TypeCode_ptr InterfaceDef_impl::type() {
  IfrLock lock;
  // The TypeCode holds only the id and the name, so the bases play no part in it.
  switch (_kind) {
    case CORBA::dk_AbstractInterface:
      return CORBA::TypeCode::create_abstract_interface_tc(_id.c_str(), _name.c_str());
    case CORBA::dk_LocalInterface:
      return CORBA::TypeCode::create_local_interface_tc(_id.c_str(), _name.c_str());
    default:
      return CORBA::TypeCode::create_interface_tc(_id.c_str(), _name.c_str());
  }
}

CORBA::Contained::Description* InterfaceDef_impl::describe() {
  IfrLock lock;
  CORBA::InterfaceDescription interface;
  interface.name = CORBA::string_dup(_name.c_str());
  interface.id = CORBA::string_dup(_id.c_str());
  interface.defined_in = CORBA::string_dup(container_id().c_str());
  interface.version = CORBA::string_dup(_version.c_str());
  interface.base_interfaces.length(_base_interfaces.length());
  // The ids are asked of the bases at the time of the call and not stored, so a base whose id has
  // changed shows its new one.
  for (CORBA::ULong i = 0; i < _base_interfaces.length(); i++) interface.base_interfaces[i] = _base_interfaces[i]->id();
  auto* description = new CORBA::Contained::Description;
  // Taking _kind lets an abstract or local interface be described as what it is, though the
  // description's value has the same type for all three.
  description->kind = _kind;
  description->value <<= interface;
  return description;
}

// The caller holds the repository lock and owns the result. With extended_attributes set, extended
// must point to a sequence to fill; otherwise it is not used and may be null.
CORBA::InterfaceDef::FullInterfaceDescription* InterfaceDef_impl::full_description(
    bool extended_attributes, CORBA::ExtAttrDescriptionSeq* extended) {
  // Asking the bases for their ids, building the TypeCode and describing the contents can all
  // raise; the unique_ptr then frees the unfinished description.
  auto full = std::make_unique<CORBA::InterfaceDef::FullInterfaceDescription>();
  full->name = CORBA::string_dup(_name.c_str());
  full->id = CORBA::string_dup(_id.c_str());
  full->defined_in = CORBA::string_dup(container_id().c_str());
  full->version = CORBA::string_dup(_version.c_str());
  full->base_interfaces.length(_base_interfaces.length());
  for (CORBA::ULong i = 0; i < _base_interfaces.length(); i++) full->base_interfaces[i] = _base_interfaces[i]->id();
  full->type = type();

  // FALSE for exclude_inherited brings in the operations of the bases as well; the attributes
  // below are gathered the same way.
  CORBA::ContainedSeq_var operations = contents(CORBA::dk_Operation, FALSE);
  full->operations = describe_operations(operations.in());
  CORBA::ContainedSeq_var attributes = contents(CORBA::dk_Attribute, FALSE);
  // Only one form of the attributes is built. In the extended case full->attributes stays empty
  // and the caller takes them from *extended.
  if (extended_attributes)
    *extended = describe_ext_attributes(attributes.in());
  else
    full->attributes = describe_attributes(attributes.in());
  return full.release();
}

CORBA::InterfaceDef::FullInterfaceDescription* InterfaceDef_impl::describe_interface() {
  IfrLock lock;
  return full_description(false, nullptr);
}

CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* InterfaceDef_impl::describe_ext_interface() {
  IfrLock lock;
  CORBA::ExtAttrDescriptionSeq attributes;
  // full_description returns a plain pointer, which this takes over, so the intermediate
  // description is freed once its fields are copied.
  std::unique_ptr<CORBA::InterfaceDef::FullInterfaceDescription> full(full_description(true, &attributes));
  auto* ext = new CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription;
  // The two description structs are unrelated types and are copied field by field. The attributes
  // are the exception: they come from the separate sequence, as full holds none.
  ext->name = full->name;
  ext->id = full->id;
  ext->defined_in = full->defined_in;
  ext->version = full->version;
  ext->operations = full->operations;
  ext->attributes = attributes;
  ext->base_interfaces = full->base_interfaces;
  ext->type = full->type;
  return ext;
}

CORBA::ExtAttributeDef_ptr InterfaceDef_impl::create_ext_attribute(const char* id, const char* name,
                                                                   const char* version, CORBA::IDLType_ptr type,
                                                                   CORBA::AttributeMode mode,
                                                                   const CORBA::ExceptionDefSeq& get_exceptions,
                                                                   const CORBA::ExceptionDefSeq& set_exceptions) {
  IfrLock lock;
  // Registration looks only at this scope's own table, so inherited names are checked here first.
  // The lock is held over both steps, so no other thread can add the name in between.
  check_member_name(name);
  // Container_impl and Contained_impl each have a _repository, so the name has to be qualified to
  // be unambiguous.
  return create_attribute_in(this, Contained_impl::_repository, id, name, version, type, mode, get_exceptions,
                             set_exceptions);
}

CORBA::AttributeDef_ptr InterfaceDef_impl::create_attribute(const char* id, const char* name, const char* version,
                                                            CORBA::IDLType_ptr type, CORBA::AttributeMode mode) {
  // A plain attribute is an extended one with no exceptions for get or set, so both calls share
  // one set of checks.
  return create_ext_attribute(id, name, version, type, mode, CORBA::ExceptionDefSeq(), CORBA::ExceptionDefSeq());
}

CORBA::OperationDef_ptr InterfaceDef_impl::create_operation(const char* id, const char* name, const char* version,
                                                            CORBA::IDLType_ptr result, CORBA::OperationMode mode,
                                                            const CORBA::ParDescriptionSeq& params,
                                                            const CORBA::ExceptionDefSeq& exceptions,
                                                            const CORBA::ContextIdSeq& contexts) {
  IfrLock lock;
  // The name is checked before create_operation_in looks at the oneway rules, so a name clash is
  // the error reported when both are broken.
  check_member_name(name);
  return create_operation_in(this, Contained_impl::_repository, id, name, version, result, mode, params, exceptions,
                             contexts);
}

void InterfaceDef_impl::deactivate() {
  // IRObject_impl::destroy calls this under the lock, once for each servant. An interface is a
  // named definition and a scope, so both parts have to be taken down; leaving out the second
  // would keep its attributes and operations alive.
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

}  // namespace ZORV::IFR
