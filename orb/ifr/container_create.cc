// The container's create operations: which scope may hold what, and the one way every definition is made.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <initializer_list>
#include <type_traits>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

void require_kind(CORBA::DefinitionKind kind, std::initializer_list<CORBA::DefinitionKind> accepted) {
  // Every create operation that restricts its scope fails here with the same BAD_PARAM, before a
  // servant is made.
  for (CORBA::DefinitionKind k : accepted)
    if (k == kind) return;
  zorv_throw(CORBA::BAD_PARAM(0x4F4D0000 + 4, CORBA::COMPLETED_NO));
}

// The content of a new value, in the order the setters' rules expect.
template <class Initializers>
void fill_value(ValueDef_impl& v, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value,
                CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values,
                const CORBA::InterfaceDefSeq& supported_interfaces, const Initializers& initializers) {
  v.is_custom(is_custom);
  v.is_abstract(is_abstract);
  v.base_value(base_value);
  v.is_truncatable(is_truncatable);
  v.abstract_base_values(abstract_base_values);
  v.supported_interfaces(supported_interfaces);
  // The two initializer sequences are different types with different setters; if constexpr
  // compiles only the matching call, so one body serves both create_value and create_ext_value.
  if constexpr (std::is_same_v<Initializers, CORBA::InitializerSeq>)
    v.initializers(initializers);
  else
    v.ext_initializers(initializers);
}

}  // namespace

CORBA::ModuleDef_ptr Container_impl::create_module(const char* id, const char* name, const char* version) {
  IfrLock lock;
  // A module nests only in the repository or in another module. It starts empty, so the callback
  // has nothing to fill in.
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  return create_definition<ModuleDef_impl>(this, _repository, id, name, version, [](ModuleDef_impl&) {});
}

CORBA::InterfaceDef_ptr Container_impl::create_interface(const char* id, const char* name, const char* version,
                                                         const CORBA::InterfaceDefSeq& base_interfaces) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  // The bases go in through the servant's own setter, so those given at creation meet the same
  // rules as those set later.
  return create_definition<InterfaceDef_impl>(this, _repository, id, name, version,
                                              [&](InterfaceDef_impl& i) { i.base_interfaces(base_interfaces); });
}

CORBA::AbstractInterfaceDef_ptr Container_impl::create_abstract_interface(
    const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  CORBA::InterfaceDefSeq bases;
  bases.length(base_interfaces.length());
  // The setter takes an InterfaceDefSeq, so each abstract interface is widened to its base type.
  // _narrow gives a new reference, which bases owns; base_interfaces keeps its own.
  for (CORBA::ULong i = 0; i < bases.length(); i++) bases[i] = CORBA::InterfaceDef::_narrow(base_interfaces[i].in());
  return create_definition<AbstractInterfaceDef_impl>(this, _repository, id, name, version,
                                                      [&](AbstractInterfaceDef_impl& i) { i.base_interfaces(bases); });
}

CORBA::LocalInterfaceDef_ptr Container_impl::create_local_interface(const char* id, const char* name,
                                                                    const char* version,
                                                                    const CORBA::InterfaceDefSeq& base_interfaces) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  // A local interface takes plain interfaces as bases, so the sequence goes to the setter
  // unchanged, unlike in the abstract case.
  return create_definition<LocalInterfaceDef_impl>(
      this, _repository, id, name, version, [&](LocalInterfaceDef_impl& i) { i.base_interfaces(base_interfaces); });
}

CORBA::StructDef_ptr Container_impl::create_struct(const char* id, const char* name, const char* version,
                                                   const CORBA::StructMemberSeq& members) {
  IfrLock lock;
  // No require_kind here: the scope may be of any kind, so a struct can hold the definition of a
  // type that its own members use.
  return create_definition<StructDef_impl>(this, _repository, id, name, version,
                                           [&](StructDef_impl& s) { s.members(members); });
}

CORBA::AliasDef_ptr Container_impl::create_alias(const char* id, const char* name, const char* version,
                                                 CORBA::IDLType_ptr original_type) {
  IfrLock lock;
  // Besides the repository and modules, values and the three sorts of interface may hold type
  // definitions, as in IDL; a struct, union or exception as scope is refused with BAD_PARAM.
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module, CORBA::dk_Value, CORBA::dk_Interface,
                       CORBA::dk_AbstractInterface, CORBA::dk_LocalInterface});
  return create_definition<AliasDef_impl>(this, _repository, id, name, version,
                                          [&](AliasDef_impl& a) { a.original_type_def(original_type); });
}

CORBA::ConstantDef_ptr Container_impl::create_constant(const char* id, const char* name, const char* version,
                                                       CORBA::IDLType_ptr type, const CORBA::Any& value) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module, CORBA::dk_Value, CORBA::dk_Interface,
                       CORBA::dk_AbstractInterface, CORBA::dk_LocalInterface});
  return create_definition<ConstantDef_impl>(this, _repository, id, name, version, [&](ConstantDef_impl& c) {
    // The order matters: value checks the Any against the TypeCode of type_def and raises
    // NO_PERMISSION on a mismatch. A constant of type long that is given a string fails there.
    c.type_def(type);
    c.value(value);
  });
}

CORBA::ExceptionDef_ptr Container_impl::create_exception(const char* id, const char* name, const char* version,
                                                         const CORBA::StructMemberSeq& members) {
  IfrLock lock;
  // The same scopes as for a constant: an exception may be declared inside an interface or a
  // value, but not inside a struct or another exception.
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module, CORBA::dk_Value, CORBA::dk_Interface,
                       CORBA::dk_AbstractInterface, CORBA::dk_LocalInterface});
  return create_definition<ExceptionDef_impl>(this, _repository, id, name, version,
                                              [&](ExceptionDef_impl& e) { e.members(members); });
}

CORBA::EnumDef_ptr Container_impl::create_enum(const char* id, const char* name, const char* version,
                                               const CORBA::EnumMemberSeq& members) {
  IfrLock lock;
  // Until release, the unique_ptr owns the servant, so an exception from members or
  // insert_contained frees it.
  auto servant = std::make_unique<EnumDef_impl>(this, _repository, id, name, version);
  // Runs before the enum's own name is entered. For an enum Color with the enumerators Red and
  // Color, both are in the scope when insert_contained refuses Color, and the catch takes both out
  // again.
  servant->members(members);
  try {
    // Undoes its own name entry when the id is refused, but knows nothing of the enumerators;
    // without the catch they would block their names with no enum behind them.
    insert_contained(servant.get(), id, name);
  } catch (...) {
    // The enumerators entered this scope: a corrected call must find them free.
    servant->withdraw_enumerators();
    throw;
  }
  // Nothing after this point takes the enum out of the tables again, so whatever can be refused
  // has to come before.
  EnumDef_impl* made = servant.release();
  IRObject_impl::keep(made);
  return made->_this();
}

CORBA::NativeDef_ptr Container_impl::create_native(const char* id, const char* name, const char* version) {
  IfrLock lock;
  // A native type has no content to set beyond its id, name and version.
  return create_definition<NativeDef_impl>(this, _repository, id, name, version, [](NativeDef_impl&) {});
}

CORBA::UnionDef_ptr Container_impl::create_union(const char* id, const char* name, const char* version,
                                                 CORBA::IDLType_ptr discriminator_type,
                                                 const CORBA::UnionMemberSeq& members) {
  IfrLock lock;
  return create_definition<UnionDef_impl>(this, _repository, id, name, version, [&](UnionDef_impl& u) {
    // The discriminator goes in before the members, whose labels are values of that type.
    u.discriminator_type_def(discriminator_type);
    u.members(members);
  });
}

CORBA::ValueDef_ptr Container_impl::create_value(const char* id, const char* name, const char* version,
                                                 CORBA::Boolean is_custom, CORBA::Boolean is_abstract,
                                                 CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable,
                                                 const CORBA::ValueDefSeq& abstract_base_values,
                                                 const CORBA::InterfaceDefSeq& supported_interfaces,
                                                 const CORBA::InitializerSeq& initializers) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  // ValueDef_impl serves create_ext_value as well; only the type of the initializers and of the
  // reference returned differ.
  return create_definition<ValueDef_impl>(this, _repository, id, name, version, [&](ValueDef_impl& v) {
    fill_value(v, is_custom, is_abstract, base_value, is_truncatable, abstract_base_values, supported_interfaces,
               initializers);
  });
}

CORBA::ExtValueDef_ptr Container_impl::create_ext_value(const char* id, const char* name, const char* version,
                                                        CORBA::Boolean is_custom, CORBA::Boolean is_abstract,
                                                        CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable,
                                                        const CORBA::ValueDefSeq& abstract_base_values,
                                                        const CORBA::InterfaceDefSeq& supported_interfaces,
                                                        const CORBA::ExtInitializerSeq& initializers) {
  IfrLock lock;
  // The same scopes as create_value: a value does not nest in an interface or in another value.
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  // The same servant class gives a ValueDef_ptr above and an ExtValueDef_ptr here, which works
  // because ExtValueDef inherits from ValueDef.
  return create_definition<ValueDef_impl>(this, _repository, id, name, version, [&](ValueDef_impl& v) {
    fill_value(v, is_custom, is_abstract, base_value, is_truncatable, abstract_base_values, supported_interfaces,
               initializers);
  });
}

CORBA::ValueBoxDef_ptr Container_impl::create_value_box(const char* id, const char* name, const char* version,
                                                        CORBA::IDLType_ptr original_type_def) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  // The boxed type is the one thing to set: a value box, unlike a full value, takes no bases,
  // supported interfaces or initializers.
  return create_definition<ValueBoxDef_impl>(this, _repository, id, name, version,
                                             [&](ValueBoxDef_impl& b) { b.original_type_def(original_type_def); });
}

}  // namespace ZORV::IFR
