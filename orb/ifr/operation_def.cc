// Attribute and operation definitions: what they hold and how they describe themselves.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

// Makes attribute and operation definitions in a container, keeps the state their setters are
// given, and turns that state into description structures. The create functions pass
// create_definition a lambda that fills the new servant through its own setters, and the getters
// then hand out copies or duplicated references. The describe() methods pack a description into an
// Any tagged with its kind, and the describe_ functions unpack such Anys into typed sequences,
// raising INTF_REPOS for a definition that does not match. Getters, setters and describe methods
// take the IfrLock themselves and may call one another while holding it, so the lock has to be
// re-entrant.
[[noreturn]] void inconsistent() { zorv_throw(CORBA::INTF_REPOS(0, CORBA::COMPLETED_NO)); }

// One description of each definition, of the kind and structure expected.
template <class Seq, class Description>
Seq described(const CORBA::ContainedSeq& found, CORBA::DefinitionKind kind) {
  // Sized once and filled by index, so entry i describes found[i] and an empty input gives an
  // empty sequence. A mismatch raises, so a caller never gets a partly filled result.
  Seq result;
  result.length(found.length());
  for (CORBA::ULong i = 0; i < found.length(); i++) {
    // Owns the description for one pass of the loop. The pointer extracted below leads into its
    // Any, so the structure has to be copied into result before the pass ends.
    CORBA::Contained::Description_var description = found[i]->describe();
    const Description* one = nullptr;
    // The kind is compared first, so extraction is tried only on a match: an attribute found among
    // operations has dk_Attribute, not dk_Operation, and raises at once.
    if (description->kind != kind || !(description->value >>= one)) inconsistent();
    result[i] = *one;
  }
  return result;
}

}  // namespace

CORBA::OpDescriptionSeq describe_operations(const CORBA::ContainedSeq& operations) {
  return described<CORBA::OpDescriptionSeq, CORBA::OperationDescription>(operations, CORBA::dk_Operation);
}

CORBA::AttrDescriptionSeq describe_attributes(const CORBA::ContainedSeq& attributes) {
  return described<CORBA::AttrDescriptionSeq, CORBA::AttributeDescription>(attributes, CORBA::dk_Attribute);
}

CORBA::ValueMemberSeq describe_value_members(const CORBA::ContainedSeq& members) {
  return described<CORBA::ValueMemberSeq, CORBA::ValueMember>(members, CORBA::dk_ValueMember);
}

// Narrows each definition and calls describe_attribute() instead of going through described(),
// because the Any made by AttributeDef_impl::describe() holds no exception lists.
CORBA::ExtAttrDescriptionSeq describe_ext_attributes(const CORBA::ContainedSeq& attributes) {
  CORBA::ExtAttrDescriptionSeq result;
  result.length(attributes.length());
  for (CORBA::ULong i = 0; i < attributes.length(); i++) {
    CORBA::ExtAttributeDef_var attribute = CORBA::ExtAttributeDef::_narrow(attributes[i].in());
    if (CORBA::is_nil(attribute)) inconsistent();
    CORBA::ExtAttributeDescription_var one = attribute->describe_attribute();
    // Copies the structure; the _var still frees its own at the end of the pass.
    result[i] = one.in();
  }
  return result;
}

CORBA::ExtAttributeDef_ptr create_attribute_in(Container_impl* container, Repository_impl* repository, const char* id,
                                               const char* name, const char* version, CORBA::IDLType_ptr type,
                                               CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions,
                                               const CORBA::ExceptionDefSeq& set_exceptions) {
  // The lambda captures the arguments by reference, so it may only run while this call is in
  // progress.
  return create_definition<AttributeDef_impl>(container, repository, id, name, version, [&](AttributeDef_impl& a) {
    a.type_def(type);
    a.mode(mode);
    a.get_exceptions(get_exceptions);
    a.set_exceptions(set_exceptions);
  });
}

CORBA::OperationDef_ptr create_operation_in(Container_impl* container, Repository_impl* repository, const char* id,
                                            const char* name, const char* version, CORBA::IDLType_ptr result,
                                            CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params,
                                            const CORBA::ExceptionDefSeq& exceptions,
                                            const CORBA::ContextIdSeq& contexts) {
  // A oneway call has no reply to carry anything back, so it must return void, raise no user
  // exceptions and take only in parameters. This is checked before create_definition, so a refused
  // operation creates nothing.
  if (mode == CORBA::OP_ONEWAY) {
    // Has to come before result->type(), which needs a real object to call.
    if (CORBA::is_nil(result)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
    CORBA::TypeCode_var result_type = result->type();
    bool broken = result_type->kind() != CORBA::tk_void || exceptions.length() != 0;
    // Stops at the first offender. With a void result, no exceptions and the modes in, inout, in,
    // broken stays false at i = 0, turns true at i = 1, and the third parameter is not looked at.
    for (CORBA::ULong i = 0; i < params.length() && !broken; i++) broken = params[i].mode != CORBA::PARAM_IN;
    if (broken) zorv_throw(CORBA::INTF_REPOS(106, CORBA::COMPLETED_NO));
  }
  return create_definition<OperationDef_impl>(container, repository, id, name, version, [&](OperationDef_impl& op) {
    op.result_def(result);
    op.params(params);
    op.mode(mode);
    op.contexts(contexts);
    op.exceptions(exceptions);
  });
}

AttributeDef_impl::AttributeDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                     const char* name, const char* version)
    : IRObject_impl(CORBA::dk_Attribute), Contained_impl(container, repository, id, name, version) {}

// The attribute stores no TypeCode of its own; it is derived from _type_def on each call.
CORBA::TypeCode_ptr AttributeDef_impl::type() {
  IfrLock lock;
  return type_of(_type_def.in());
}

CORBA::IDLType_ptr AttributeDef_impl::type_def() {
  IfrLock lock;
  // The caller receives a reference of its own and must release it; the stored one stays with the
  // attribute.
  return CORBA::IDLType::_duplicate(_type_def.in());
}

void AttributeDef_impl::type_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  // The argument still belongs to the caller, so the attribute keeps a duplicate.
  _type_def = CORBA::IDLType::_duplicate(value);
}

CORBA::AttributeMode AttributeDef_impl::mode() {
  IfrLock lock;
  return _mode;
}

void AttributeDef_impl::mode(CORBA::AttributeMode value) {
  IfrLock lock;
  _mode = value;
}

CORBA::ExceptionDefSeq* AttributeDef_impl::get_exceptions() {
  IfrLock lock;
  // A heap copy that the caller owns. Later changes to the stored list do not reach it, nor do the
  // caller's changes reach the attribute.
  return new CORBA::ExceptionDefSeq(_get_exceptions);
}

void AttributeDef_impl::get_exceptions(const CORBA::ExceptionDefSeq& value) {
  IfrLock lock;
  _get_exceptions = value;
}

CORBA::ExceptionDefSeq* AttributeDef_impl::set_exceptions() {
  IfrLock lock;
  return new CORBA::ExceptionDefSeq(_set_exceptions);
}

void AttributeDef_impl::set_exceptions(const CORBA::ExceptionDefSeq& value) {
  IfrLock lock;
  _set_exceptions = value;
}

CORBA::ExtAttributeDescription* AttributeDef_impl::describe_attribute() {
  IfrLock lock;
  auto* ext = new CORBA::ExtAttributeDescription;
  // Frees the structure if type_of or describe_exceptions raises halfway; ext is only a plain
  // pointer for filling it in, and _retn() hands ownership to the caller at the end.
  CORBA::ExtAttributeDescription_var owner = ext;
  ext->name = CORBA::string_dup(_name.c_str());
  ext->id = CORBA::string_dup(_id.c_str());
  ext->defined_in = CORBA::string_dup(container_id().c_str());
  ext->version = CORBA::string_dup(_version.c_str());
  ext->type = type_of(_type_def.in());
  ext->mode = _mode;
  ext->get_exceptions = describe_exceptions(_get_exceptions);
  ext->set_exceptions = describe_exceptions(_set_exceptions);
  return owner._retn();
}

// The general form of the description, without the get and set exceptions that
// describe_attribute() adds. The kind set here is what described() compares before it extracts the
// value.
CORBA::Contained::Description* AttributeDef_impl::describe() {
  IfrLock lock;
  CORBA::AttributeDescription attribute;
  attribute.name = CORBA::string_dup(_name.c_str());
  attribute.id = CORBA::string_dup(_id.c_str());
  attribute.defined_in = CORBA::string_dup(container_id().c_str());
  attribute.version = CORBA::string_dup(_version.c_str());
  attribute.type = type_of(_type_def.in());
  attribute.mode = _mode;
  // Allocated after type_of has succeeded, so an attribute whose type raises makes no description.
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_Attribute;
  // Inserting by reference copies the structure, so the local one may go out of scope.
  description->value <<= attribute;
  return description;
}

OperationDef_impl::OperationDef_impl(Container_impl* container, Repository_impl* repository, const char* id,
                                     const char* name, const char* version)
    : IRObject_impl(CORBA::dk_Operation), Contained_impl(container, repository, id, name, version) {}

CORBA::TypeCode_ptr OperationDef_impl::result() {
  IfrLock lock;
  return type_of(_result_def.in());
}

CORBA::IDLType_ptr OperationDef_impl::result_def() {
  IfrLock lock;
  return CORBA::IDLType::_duplicate(_result_def.in());
}

void OperationDef_impl::result_def(CORBA::IDLType_ptr value) {
  IfrLock lock;
  _result_def = CORBA::IDLType::_duplicate(value);
}

// A read that also writes: the TypeCode of each parameter is recomputed from its type_def, stored
// back and returned in a separate copy. Whatever TypeCode a client put in the list is therefore
// replaced on the first read.
CORBA::ParDescriptionSeq* OperationDef_impl::params() {
  IfrLock lock;
  // Computed in a copy: a parameter without a type leaves the stored list as it was.
  CORBA::ParDescriptionSeq refreshed = _params;
  for (CORBA::ULong i = 0; i < refreshed.length(); i++) refreshed[i].type = type_of(refreshed[i].type_def.in());
  _params = refreshed;
  return new CORBA::ParDescriptionSeq(refreshed);
}

void OperationDef_impl::params(const CORBA::ParDescriptionSeq& value) {
  IfrLock lock;
  // Stored as given; the type fields are brought up to date by the params() getter.
  _params = value;
}

CORBA::OperationMode OperationDef_impl::mode() {
  IfrLock lock;
  return _mode;
}

void OperationDef_impl::mode(CORBA::OperationMode value) {
  IfrLock lock;
  _mode = value;
}

CORBA::ContextIdSeq* OperationDef_impl::contexts() {
  IfrLock lock;
  return new CORBA::ContextIdSeq(_contexts);
}

void OperationDef_impl::contexts(const CORBA::ContextIdSeq& value) {
  IfrLock lock;
  _contexts = value;
}

CORBA::ExceptionDefSeq* OperationDef_impl::exceptions() {
  IfrLock lock;
  return new CORBA::ExceptionDefSeq(_exceptions);
}

void OperationDef_impl::exceptions(const CORBA::ExceptionDefSeq& value) {
  IfrLock lock;
  _exceptions = value;
}

CORBA::Contained::Description* OperationDef_impl::describe() {
  IfrLock lock;
  CORBA::OperationDescription op;
  op.name = CORBA::string_dup(_name.c_str());
  op.id = CORBA::string_dup(_id.c_str());
  op.defined_in = CORBA::string_dup(container_id().c_str());
  op.version = CORBA::string_dup(_version.c_str());
  op.result = type_of(_result_def.in());
  op.mode = _mode;
  op.contexts = _contexts;
  // Goes through the getter and not _params, so that the described parameters carry fresh
  // TypeCodes. The getter returns a heap sequence, which the _var frees once it has been copied
  // into op.
  CORBA::ParDescriptionSeq_var parameters = params();
  op.parameters = parameters.in();
  op.exceptions = describe_exceptions(_exceptions);
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_Operation;
  description->value <<= op;
  return description;
}

}  // namespace ZORV::IFR
