// The container's create operations: which scope may hold what, and the one way every definition is made.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <initializer_list>
#include <memory>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

void require_kind(CORBA::DefinitionKind kind, std::initializer_list<CORBA::DefinitionKind> accepted) {
  for (CORBA::DefinitionKind k : accepted)
    if (k == kind) return;
  zorv_throw(CORBA::BAD_PARAM(0x4F4D0000 + 4, CORBA::COMPLETED_NO));
}

// Builds a definition in container: fill gives it its content, then its name and id are registered; a failure of
// either deletes the servant, which was never active. Returns the new definition's reference.
template <class Servant, class Fill>
auto create_definition(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                       const char* version, Fill fill) {
  auto servant = std::make_unique<Servant>(container, repository, id, name, version);
  fill(*servant);
  container->insert_contained(servant.get(), id, name);
  Servant* made = servant.release();
  IRObject_impl::keep(made);
  return made->_this();
}

[[noreturn]] void not_built() { zorv_throw(CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO)); }

}  // namespace

CORBA::ModuleDef_ptr Container_impl::create_module(const char* id, const char* name, const char* version) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  return create_definition<ModuleDef_impl>(this, _repository, id, name, version, [](ModuleDef_impl&) {});
}

CORBA::InterfaceDef_ptr Container_impl::create_interface(const char* id, const char* name, const char* version,
                                                         const CORBA::InterfaceDefSeq& base_interfaces) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  return create_definition<InterfaceDef_impl>(this, _repository, id, name, version,
                                              [&](InterfaceDef_impl& i) { i.base_interfaces(base_interfaces); });
}

CORBA::AbstractInterfaceDef_ptr Container_impl::create_abstract_interface(
    const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  CORBA::InterfaceDefSeq bases;
  bases.length(base_interfaces.length());
  for (CORBA::ULong i = 0; i < bases.length(); i++) bases[i] = CORBA::InterfaceDef::_narrow(base_interfaces[i].in());
  return create_definition<AbstractInterfaceDef_impl>(this, _repository, id, name, version,
                                                      [&](AbstractInterfaceDef_impl& i) { i.base_interfaces(bases); });
}

CORBA::LocalInterfaceDef_ptr Container_impl::create_local_interface(const char* id, const char* name,
                                                                    const char* version,
                                                                    const CORBA::InterfaceDefSeq& base_interfaces) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module});
  return create_definition<LocalInterfaceDef_impl>(
      this, _repository, id, name, version, [&](LocalInterfaceDef_impl& i) { i.base_interfaces(base_interfaces); });
}

CORBA::StructDef_ptr Container_impl::create_struct(const char* id, const char* name, const char* version,
                                                   const CORBA::StructMemberSeq& members) {
  IfrLock lock;
  return create_definition<StructDef_impl>(this, _repository, id, name, version,
                                           [&](StructDef_impl& s) { s.members(members); });
}

CORBA::AliasDef_ptr Container_impl::create_alias(const char* id, const char* name, const char* version,
                                                 CORBA::IDLType_ptr original_type) {
  IfrLock lock;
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
    c.type_def(type);
    c.value(value);
  });
}

CORBA::ExceptionDef_ptr Container_impl::create_exception(const char* id, const char* name, const char* version,
                                                         const CORBA::StructMemberSeq& members) {
  IfrLock lock;
  require_kind(_kind, {CORBA::dk_Repository, CORBA::dk_Module, CORBA::dk_Value, CORBA::dk_Interface,
                       CORBA::dk_AbstractInterface, CORBA::dk_LocalInterface});
  return create_definition<ExceptionDef_impl>(this, _repository, id, name, version,
                                              [&](ExceptionDef_impl& e) { e.members(members); });
}

CORBA::EnumDef_ptr Container_impl::create_enum(const char* id, const char* name, const char* version,
                                               const CORBA::EnumMemberSeq& members) {
  IfrLock lock;
  auto servant = std::make_unique<EnumDef_impl>(this, _repository, id, name, version);
  servant->members(members);
  try {
    insert_contained(servant.get(), id, name);
  } catch (...) {
    // The enumerators entered this scope: a corrected call must find them free.
    servant->withdraw_enumerators();
    throw;
  }
  EnumDef_impl* made = servant.release();
  IRObject_impl::keep(made);
  return made->_this();
}

CORBA::NativeDef_ptr Container_impl::create_native(const char* id, const char* name, const char* version) {
  IfrLock lock;
  return create_definition<NativeDef_impl>(this, _repository, id, name, version, [](NativeDef_impl&) {});
}

CORBA::UnionDef_ptr Container_impl::create_union(const char* id, const char* name, const char* version,
                                                 CORBA::IDLType_ptr discriminator_type,
                                                 const CORBA::UnionMemberSeq& members) {
  IfrLock lock;
  return create_definition<UnionDef_impl>(this, _repository, id, name, version, [&](UnionDef_impl& u) {
    u.discriminator_type_def(discriminator_type);
    u.members(members);
  });
}

// The definitions below are made by servants still to come.

CORBA::ValueDef_ptr Container_impl::create_value(const char*, const char*, const char*, CORBA::Boolean, CORBA::Boolean,
                                                 CORBA::ValueDef_ptr, CORBA::Boolean, const CORBA::ValueDefSeq&,
                                                 const CORBA::InterfaceDefSeq&, const CORBA::InitializerSeq&) {
  not_built();
}

CORBA::ExtValueDef_ptr Container_impl::create_ext_value(const char*, const char*, const char*, CORBA::Boolean,
                                                        CORBA::Boolean, CORBA::ValueDef_ptr, CORBA::Boolean,
                                                        const CORBA::ValueDefSeq&, const CORBA::InterfaceDefSeq&,
                                                        const CORBA::ExtInitializerSeq&) {
  not_built();
}

CORBA::ValueBoxDef_ptr Container_impl::create_value_box(const char*, const char*, const char*, CORBA::IDLType_ptr) {
  not_built();
}

}  // namespace ZORV::IFR
