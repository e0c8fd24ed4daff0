// Generated from ir.idl by the bootstrap generator. Do not edit.

#ifndef __IR_H__
#define __IR_H__

#include <CORBA.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/reference/object.h>
#include <zorv/generated/ir_base.h>

namespace CORBA {

typedef char* ScopedName;
typedef CORBA::String_var ScopedName_var;
typedef CORBA::String_out ScopedName_out;

extern CORBA::TypeCodeConst _tc_ScopedName;

class Contained;
typedef Contained* Contained_ptr;
typedef Contained_ptr ContainedRef;
typedef ObjVar< Contained > Contained_var;
typedef ObjOut< Contained > Contained_out;

class Repository;
typedef Repository* Repository_ptr;
typedef Repository_ptr RepositoryRef;
typedef ObjVar< Repository > Repository_var;
typedef ObjOut< Repository > Repository_out;

class Container;
typedef Container* Container_ptr;
typedef Container_ptr ContainerRef;
typedef ObjVar< Container > Container_var;
typedef ObjOut< Container > Container_out;

class ModuleDef;
typedef ModuleDef* ModuleDef_ptr;
typedef ModuleDef_ptr ModuleDefRef;
typedef ObjVar< ModuleDef > ModuleDef_var;
typedef ObjOut< ModuleDef > ModuleDef_out;

class ConstantDef;
typedef ConstantDef* ConstantDef_ptr;
typedef ConstantDef_ptr ConstantDefRef;
typedef ObjVar< ConstantDef > ConstantDef_var;
typedef ObjOut< ConstantDef > ConstantDef_out;

class StructDef;
typedef StructDef* StructDef_ptr;
typedef StructDef_ptr StructDefRef;
typedef ObjVar< StructDef > StructDef_var;
typedef ObjOut< StructDef > StructDef_out;

class ExceptionDef;
typedef ExceptionDef* ExceptionDef_ptr;
typedef ExceptionDef_ptr ExceptionDefRef;
typedef ObjVar< ExceptionDef > ExceptionDef_var;
typedef ObjOut< ExceptionDef > ExceptionDef_out;

class UnionDef;
typedef UnionDef* UnionDef_ptr;
typedef UnionDef_ptr UnionDefRef;
typedef ObjVar< UnionDef > UnionDef_var;
typedef ObjOut< UnionDef > UnionDef_out;

class EnumDef;
typedef EnumDef* EnumDef_ptr;
typedef EnumDef_ptr EnumDefRef;
typedef ObjVar< EnumDef > EnumDef_var;
typedef ObjOut< EnumDef > EnumDef_out;

class AliasDef;
typedef AliasDef* AliasDef_ptr;
typedef AliasDef_ptr AliasDefRef;
typedef ObjVar< AliasDef > AliasDef_var;
typedef ObjOut< AliasDef > AliasDef_out;

class InterfaceDef;
typedef InterfaceDef* InterfaceDef_ptr;
typedef InterfaceDef_ptr InterfaceDefRef;
typedef ObjVar< InterfaceDef > InterfaceDef_var;
typedef ObjOut< InterfaceDef > InterfaceDef_out;

class AbstractInterfaceDef;
typedef AbstractInterfaceDef* AbstractInterfaceDef_ptr;
typedef AbstractInterfaceDef_ptr AbstractInterfaceDefRef;
typedef ObjVar< AbstractInterfaceDef > AbstractInterfaceDef_var;
typedef ObjOut< AbstractInterfaceDef > AbstractInterfaceDef_out;

class LocalInterfaceDef;
typedef LocalInterfaceDef* LocalInterfaceDef_ptr;
typedef LocalInterfaceDef_ptr LocalInterfaceDefRef;
typedef ObjVar< LocalInterfaceDef > LocalInterfaceDef_var;
typedef ObjOut< LocalInterfaceDef > LocalInterfaceDef_out;

class ExtInterfaceDef;
typedef ExtInterfaceDef* ExtInterfaceDef_ptr;
typedef ExtInterfaceDef_ptr ExtInterfaceDefRef;
typedef ObjVar< ExtInterfaceDef > ExtInterfaceDef_var;
typedef ObjOut< ExtInterfaceDef > ExtInterfaceDef_out;

class ExtAbstractInterfaceDef;
typedef ExtAbstractInterfaceDef* ExtAbstractInterfaceDef_ptr;
typedef ExtAbstractInterfaceDef_ptr ExtAbstractInterfaceDefRef;
typedef ObjVar< ExtAbstractInterfaceDef > ExtAbstractInterfaceDef_var;
typedef ObjOut< ExtAbstractInterfaceDef > ExtAbstractInterfaceDef_out;

class ExtLocalInterfaceDef;
typedef ExtLocalInterfaceDef* ExtLocalInterfaceDef_ptr;
typedef ExtLocalInterfaceDef_ptr ExtLocalInterfaceDefRef;
typedef ObjVar< ExtLocalInterfaceDef > ExtLocalInterfaceDef_var;
typedef ObjOut< ExtLocalInterfaceDef > ExtLocalInterfaceDef_out;

class ValueDef;
typedef ValueDef* ValueDef_ptr;
typedef ValueDef_ptr ValueDefRef;
typedef ObjVar< ValueDef > ValueDef_var;
typedef ObjOut< ValueDef > ValueDef_out;

class ExtValueDef;
typedef ExtValueDef* ExtValueDef_ptr;
typedef ExtValueDef_ptr ExtValueDefRef;
typedef ObjVar< ExtValueDef > ExtValueDef_var;
typedef ObjOut< ExtValueDef > ExtValueDef_out;

class ValueBoxDef;
typedef ValueBoxDef* ValueBoxDef_ptr;
typedef ValueBoxDef_ptr ValueBoxDefRef;
typedef ObjVar< ValueBoxDef > ValueBoxDef_var;
typedef ObjOut< ValueBoxDef > ValueBoxDef_out;

class NativeDef;
typedef NativeDef* NativeDef_ptr;
typedef NativeDef_ptr NativeDefRef;
typedef ObjVar< NativeDef > NativeDef_var;
typedef ObjOut< NativeDef > NativeDef_out;

class PrimitiveDef;
typedef PrimitiveDef* PrimitiveDef_ptr;
typedef PrimitiveDef_ptr PrimitiveDefRef;
typedef ObjVar< PrimitiveDef > PrimitiveDef_var;
typedef ObjOut< PrimitiveDef > PrimitiveDef_out;

class StringDef;
typedef StringDef* StringDef_ptr;
typedef StringDef_ptr StringDefRef;
typedef ObjVar< StringDef > StringDef_var;
typedef ObjOut< StringDef > StringDef_out;

class WstringDef;
typedef WstringDef* WstringDef_ptr;
typedef WstringDef_ptr WstringDefRef;
typedef ObjVar< WstringDef > WstringDef_var;
typedef ObjOut< WstringDef > WstringDef_out;

class SequenceDef;
typedef SequenceDef* SequenceDef_ptr;
typedef SequenceDef_ptr SequenceDefRef;
typedef ObjVar< SequenceDef > SequenceDef_var;
typedef ObjOut< SequenceDef > SequenceDef_out;

class ArrayDef;
typedef ArrayDef* ArrayDef_ptr;
typedef ArrayDef_ptr ArrayDefRef;
typedef ObjVar< ArrayDef > ArrayDef_var;
typedef ObjOut< ArrayDef > ArrayDef_out;

class FixedDef;
typedef FixedDef* FixedDef_ptr;
typedef FixedDef_ptr FixedDefRef;
typedef ObjVar< FixedDef > FixedDef_var;
typedef ObjOut< FixedDef > FixedDef_out;

typedef IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr > InterfaceDefSeq;
typedef TSeqVar< InterfaceDefSeq > InterfaceDefSeq_var;
typedef TSeqOut< InterfaceDefSeq > InterfaceDefSeq_out;

extern CORBA::TypeCodeConst _tc_InterfaceDefSeq;

typedef IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr > AbstractInterfaceDefSeq;
typedef TSeqVar< AbstractInterfaceDefSeq > AbstractInterfaceDefSeq_var;
typedef TSeqOut< AbstractInterfaceDefSeq > AbstractInterfaceDefSeq_out;

extern CORBA::TypeCodeConst _tc_AbstractInterfaceDefSeq;

typedef IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr > LocalInterfaceDefSeq;
typedef TSeqVar< LocalInterfaceDefSeq > LocalInterfaceDefSeq_var;
typedef TSeqOut< LocalInterfaceDefSeq > LocalInterfaceDefSeq_out;

extern CORBA::TypeCodeConst _tc_LocalInterfaceDefSeq;

typedef IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr > ValueDefSeq;
typedef TSeqVar< ValueDefSeq > ValueDefSeq_var;
typedef TSeqOut< ValueDefSeq > ValueDefSeq_out;

extern CORBA::TypeCodeConst _tc_ValueDefSeq;

typedef IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr > ContainedSeq;
typedef TSeqVar< ContainedSeq > ContainedSeq_var;
typedef TSeqOut< ContainedSeq > ContainedSeq_out;

extern CORBA::TypeCodeConst _tc_ContainedSeq;

typedef IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr > ExceptionDefSeq;
typedef TSeqVar< ExceptionDefSeq > ExceptionDefSeq_var;
typedef TSeqOut< ExceptionDefSeq > ExceptionDefSeq_out;

extern CORBA::TypeCodeConst _tc_ExceptionDefSeq;

typedef StringSequenceTmpl< CORBA::String_var > RepositoryIdSeq;
typedef TSeqVar< RepositoryIdSeq > RepositoryIdSeq_var;
typedef TSeqOut< RepositoryIdSeq > RepositoryIdSeq_out;

extern CORBA::TypeCodeConst _tc_RepositoryIdSeq;

struct ExceptionDescription;
typedef TVarVar< ExceptionDescription > ExceptionDescription_var;
typedef TVarOut< ExceptionDescription > ExceptionDescription_out;

struct ExceptionDescription {
  typedef ExceptionDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var type;
};

extern CORBA::TypeCodeConst _tc_ExceptionDescription;

typedef SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF > ExcDescriptionSeq;
typedef TSeqVar< ExcDescriptionSeq > ExcDescriptionSeq_var;
typedef TSeqOut< ExcDescriptionSeq > ExcDescriptionSeq_out;

extern CORBA::TypeCodeConst _tc_ExcDescriptionSeq;

struct Initializer;
typedef TVarVar< Initializer > Initializer_var;
typedef TVarOut< Initializer > Initializer_out;

struct Initializer {
  typedef Initializer_var _var_type;

  CORBA::StructMemberSeq members;
  CORBA::String_var name;
};

extern CORBA::TypeCodeConst _tc_Initializer;

typedef SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF > InitializerSeq;
typedef TSeqVar< InitializerSeq > InitializerSeq_var;
typedef TSeqOut< InitializerSeq > InitializerSeq_out;

extern CORBA::TypeCodeConst _tc_InitializerSeq;

struct ExtInitializer;
typedef TVarVar< ExtInitializer > ExtInitializer_var;
typedef TVarOut< ExtInitializer > ExtInitializer_out;

struct ExtInitializer {
  typedef ExtInitializer_var _var_type;

  CORBA::StructMemberSeq members;
  CORBA::ExceptionDefSeq exceptions_def;
  CORBA::ExcDescriptionSeq exceptions;
  CORBA::String_var name;
};

extern CORBA::TypeCodeConst _tc_ExtInitializer;

typedef SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF > ExtInitializerSeq;
typedef TSeqVar< ExtInitializerSeq > ExtInitializerSeq_var;
typedef TSeqOut< ExtInitializerSeq > ExtInitializerSeq_out;

extern CORBA::TypeCodeConst _tc_ExtInitializerSeq;

class Contained : virtual public CORBA::IRObject {
 public:
  virtual ~Contained();

  typedef Contained_ptr _ptr_type;
  typedef Contained_var _var_type;

  struct Description;
  typedef TVarVar< Description > Description_var;
  typedef TVarOut< Description > Description_out;

  struct Description {
    typedef Description_var _var_type;

    CORBA::DefinitionKind kind;
    CORBA::Any value;
  };

  static CORBA::TypeCodeConst _tc_Description;


  static Contained_ptr _narrow(CORBA::Object_ptr obj);
  static Contained_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static Contained_ptr _duplicate(Contained_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static Contained_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual char* id() = 0;
  virtual void id(const char* value) = 0;
  virtual char* name() = 0;
  virtual void name(const char* value) = 0;
  virtual char* version() = 0;
  virtual void version(const char* value) = 0;
  virtual CORBA::Container_ptr defined_in() = 0;
  virtual char* absolute_name() = 0;
  virtual CORBA::Repository_ptr containing_repository() = 0;
  virtual CORBA::Contained::Description* describe() = 0;
  virtual void move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) = 0;

 protected:
  Contained() = default;

 private:
  Contained(const Contained&) = delete;
  void operator=(const Contained&) = delete;
};

class Contained_stub : virtual public Contained, virtual public CORBA::IRObject_stub {
 public:
  ~Contained_stub() override;

  char* id() override;
  void id(const char* value) override;
  char* name() override;
  void name(const char* value) override;
  char* version() override;
  void version(const char* value) override;
  CORBA::Container_ptr defined_in() override;
  char* absolute_name() override;
  CORBA::Repository_ptr containing_repository() override;
  CORBA::Contained::Description* describe() override;
  void move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) override;

 private:
  void operator=(const Contained_stub&) = delete;
};

class Contained_stub_clp : virtual public Contained_stub, virtual public CORBA::IRObject_stub_clp, virtual public PortableServer::StubBase {
 public:
  Contained_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~Contained_stub_clp() override;

  char* id() override;
  void id(const char* value) override;
  char* name() override;
  void name(const char* value) override;
  char* version() override;
  void version(const char* value) override;
  CORBA::Container_ptr defined_in() override;
  char* absolute_name() override;
  CORBA::Repository_ptr containing_repository() override;
  CORBA::Contained::Description* describe() override;
  void move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  Contained_stub_clp() {}

 private:
  void operator=(const Contained_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_Contained;

class Container : virtual public CORBA::IRObject {
 public:
  virtual ~Container();

  typedef Container_ptr _ptr_type;
  typedef Container_var _var_type;

  struct Description;
  typedef TVarVar< Description > Description_var;
  typedef TVarOut< Description > Description_out;

  struct Description {
    typedef Description_var _var_type;

    CORBA::Contained_var contained_object;
    CORBA::DefinitionKind kind;
    CORBA::Any value;
  };

  static CORBA::TypeCodeConst _tc_Description;

  typedef SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF > DescriptionSeq;
  typedef TSeqVar< DescriptionSeq > DescriptionSeq_var;
  typedef TSeqOut< DescriptionSeq > DescriptionSeq_out;

  static CORBA::TypeCodeConst _tc_DescriptionSeq;


  static Container_ptr _narrow(CORBA::Object_ptr obj);
  static Container_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static Container_ptr _duplicate(Container_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static Container_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::Contained_ptr lookup(const char* search_name) = 0;
  virtual CORBA::ContainedSeq* contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) = 0;
  virtual CORBA::ContainedSeq* lookup_name(const char* search_name, CORBA::Long levels_to_search, CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) = 0;
  virtual CORBA::Container::DescriptionSeq* describe_contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited, CORBA::Long max_returned_objs) = 0;
  virtual CORBA::ModuleDef_ptr create_module(const char* id, const char* name, const char* version) = 0;
  virtual CORBA::ConstantDef_ptr create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, const CORBA::Any& value) = 0;
  virtual CORBA::StructDef_ptr create_struct(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) = 0;
  virtual CORBA::ExceptionDef_ptr create_exception(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) = 0;
  virtual CORBA::UnionDef_ptr create_union(const char* id, const char* name, const char* version, CORBA::IDLType_ptr discriminator_type, const CORBA::UnionMemberSeq& members) = 0;
  virtual CORBA::EnumDef_ptr create_enum(const char* id, const char* name, const char* version, const CORBA::EnumMemberSeq& members) = 0;
  virtual CORBA::AliasDef_ptr create_alias(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type) = 0;
  virtual CORBA::InterfaceDef_ptr create_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) = 0;
  virtual CORBA::AbstractInterfaceDef_ptr create_abstract_interface(const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) = 0;
  virtual CORBA::LocalInterfaceDef_ptr create_local_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) = 0;
  virtual CORBA::ValueDef_ptr create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::InitializerSeq& initializers) = 0;
  virtual CORBA::ExtValueDef_ptr create_ext_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::ExtInitializerSeq& initializers) = 0;
  virtual CORBA::ValueBoxDef_ptr create_value_box(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type_def) = 0;
  virtual CORBA::NativeDef_ptr create_native(const char* id, const char* name, const char* version) = 0;

 protected:
  Container() = default;

 private:
  Container(const Container&) = delete;
  void operator=(const Container&) = delete;
};

class Container_stub : virtual public Container, virtual public CORBA::IRObject_stub {
 public:
  ~Container_stub() override;

  CORBA::Contained_ptr lookup(const char* search_name) override;
  CORBA::ContainedSeq* contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) override;
  CORBA::ContainedSeq* lookup_name(const char* search_name, CORBA::Long levels_to_search, CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) override;
  CORBA::Container::DescriptionSeq* describe_contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited, CORBA::Long max_returned_objs) override;
  CORBA::ModuleDef_ptr create_module(const char* id, const char* name, const char* version) override;
  CORBA::ConstantDef_ptr create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, const CORBA::Any& value) override;
  CORBA::StructDef_ptr create_struct(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) override;
  CORBA::ExceptionDef_ptr create_exception(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) override;
  CORBA::UnionDef_ptr create_union(const char* id, const char* name, const char* version, CORBA::IDLType_ptr discriminator_type, const CORBA::UnionMemberSeq& members) override;
  CORBA::EnumDef_ptr create_enum(const char* id, const char* name, const char* version, const CORBA::EnumMemberSeq& members) override;
  CORBA::AliasDef_ptr create_alias(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type) override;
  CORBA::InterfaceDef_ptr create_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) override;
  CORBA::AbstractInterfaceDef_ptr create_abstract_interface(const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) override;
  CORBA::LocalInterfaceDef_ptr create_local_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) override;
  CORBA::ValueDef_ptr create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::InitializerSeq& initializers) override;
  CORBA::ExtValueDef_ptr create_ext_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::ExtInitializerSeq& initializers) override;
  CORBA::ValueBoxDef_ptr create_value_box(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type_def) override;
  CORBA::NativeDef_ptr create_native(const char* id, const char* name, const char* version) override;

 private:
  void operator=(const Container_stub&) = delete;
};

class Container_stub_clp : virtual public Container_stub, virtual public CORBA::IRObject_stub_clp, virtual public PortableServer::StubBase {
 public:
  Container_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~Container_stub_clp() override;

  CORBA::Contained_ptr lookup(const char* search_name) override;
  CORBA::ContainedSeq* contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) override;
  CORBA::ContainedSeq* lookup_name(const char* search_name, CORBA::Long levels_to_search, CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) override;
  CORBA::Container::DescriptionSeq* describe_contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited, CORBA::Long max_returned_objs) override;
  CORBA::ModuleDef_ptr create_module(const char* id, const char* name, const char* version) override;
  CORBA::ConstantDef_ptr create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, const CORBA::Any& value) override;
  CORBA::StructDef_ptr create_struct(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) override;
  CORBA::ExceptionDef_ptr create_exception(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) override;
  CORBA::UnionDef_ptr create_union(const char* id, const char* name, const char* version, CORBA::IDLType_ptr discriminator_type, const CORBA::UnionMemberSeq& members) override;
  CORBA::EnumDef_ptr create_enum(const char* id, const char* name, const char* version, const CORBA::EnumMemberSeq& members) override;
  CORBA::AliasDef_ptr create_alias(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type) override;
  CORBA::InterfaceDef_ptr create_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) override;
  CORBA::AbstractInterfaceDef_ptr create_abstract_interface(const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) override;
  CORBA::LocalInterfaceDef_ptr create_local_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) override;
  CORBA::ValueDef_ptr create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::InitializerSeq& initializers) override;
  CORBA::ExtValueDef_ptr create_ext_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::ExtInitializerSeq& initializers) override;
  CORBA::ValueBoxDef_ptr create_value_box(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type_def) override;
  CORBA::NativeDef_ptr create_native(const char* id, const char* name, const char* version) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  Container_stub_clp() {}

 private:
  void operator=(const Container_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_Container;

enum PrimitiveKind : CORBA::ULong {
  pk_null = 0,
  pk_void = 1,
  pk_short = 2,
  pk_long = 3,
  pk_ushort = 4,
  pk_ulong = 5,
  pk_float = 6,
  pk_double = 7,
  pk_boolean = 8,
  pk_char = 9,
  pk_octet = 10,
  pk_any = 11,
  pk_TypeCode = 12,
  pk_Principal = 13,
  pk_string = 14,
  pk_objref = 15,
  pk_longlong = 16,
  pk_ulonglong = 17,
  pk_longdouble = 18,
  pk_wchar = 19,
  pk_wstring = 20,
  pk_value_base = 21,
};
typedef PrimitiveKind& PrimitiveKind_out;

extern CORBA::TypeCodeConst _tc_PrimitiveKind;

class Repository : virtual public CORBA::Container {
 public:
  virtual ~Repository();

  typedef Repository_ptr _ptr_type;
  typedef Repository_var _var_type;


  static Repository_ptr _narrow(CORBA::Object_ptr obj);
  static Repository_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static Repository_ptr _duplicate(Repository_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static Repository_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::Contained_ptr lookup_id(const char* search_id) = 0;
  virtual CORBA::PrimitiveDef_ptr get_primitive(CORBA::PrimitiveKind kind) = 0;
  virtual CORBA::StringDef_ptr create_string(CORBA::ULong bound) = 0;
  virtual CORBA::WstringDef_ptr create_wstring(CORBA::ULong bound) = 0;
  virtual CORBA::SequenceDef_ptr create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) = 0;
  virtual CORBA::ArrayDef_ptr create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) = 0;
  virtual CORBA::FixedDef_ptr create_fixed(CORBA::UShort digits, CORBA::Short scale) = 0;

 protected:
  Repository() = default;

 private:
  Repository(const Repository&) = delete;
  void operator=(const Repository&) = delete;
};

class Repository_stub : virtual public Repository, virtual public CORBA::Container_stub {
 public:
  ~Repository_stub() override;

  CORBA::Contained_ptr lookup_id(const char* search_id) override;
  CORBA::PrimitiveDef_ptr get_primitive(CORBA::PrimitiveKind kind) override;
  CORBA::StringDef_ptr create_string(CORBA::ULong bound) override;
  CORBA::WstringDef_ptr create_wstring(CORBA::ULong bound) override;
  CORBA::SequenceDef_ptr create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) override;
  CORBA::ArrayDef_ptr create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) override;
  CORBA::FixedDef_ptr create_fixed(CORBA::UShort digits, CORBA::Short scale) override;

 private:
  void operator=(const Repository_stub&) = delete;
};

class Repository_stub_clp : virtual public Repository_stub, virtual public CORBA::Container_stub_clp, virtual public PortableServer::StubBase {
 public:
  Repository_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~Repository_stub_clp() override;

  CORBA::Contained_ptr lookup_id(const char* search_id) override;
  CORBA::PrimitiveDef_ptr get_primitive(CORBA::PrimitiveKind kind) override;
  CORBA::StringDef_ptr create_string(CORBA::ULong bound) override;
  CORBA::WstringDef_ptr create_wstring(CORBA::ULong bound) override;
  CORBA::SequenceDef_ptr create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) override;
  CORBA::ArrayDef_ptr create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) override;
  CORBA::FixedDef_ptr create_fixed(CORBA::UShort digits, CORBA::Short scale) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  Repository_stub_clp() {}

 private:
  void operator=(const Repository_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_Repository;

class ModuleDef : virtual public CORBA::Container, virtual public CORBA::Contained {
 public:
  virtual ~ModuleDef();

  typedef ModuleDef_ptr _ptr_type;
  typedef ModuleDef_var _var_type;


  static ModuleDef_ptr _narrow(CORBA::Object_ptr obj);
  static ModuleDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ModuleDef_ptr _duplicate(ModuleDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ModuleDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  ModuleDef() = default;

 private:
  ModuleDef(const ModuleDef&) = delete;
  void operator=(const ModuleDef&) = delete;
};

class ModuleDef_stub : virtual public ModuleDef, virtual public CORBA::Container_stub, virtual public CORBA::Contained_stub {
 public:
  ~ModuleDef_stub() override;


 private:
  void operator=(const ModuleDef_stub&) = delete;
};

class ModuleDef_stub_clp : virtual public ModuleDef_stub, virtual public CORBA::Container_stub_clp, virtual public CORBA::Contained_stub_clp, virtual public PortableServer::StubBase {
 public:
  ModuleDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ModuleDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ModuleDef_stub_clp() {}

 private:
  void operator=(const ModuleDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ModuleDef;

struct ModuleDescription;
typedef TVarVar< ModuleDescription > ModuleDescription_var;
typedef TVarOut< ModuleDescription > ModuleDescription_out;

struct ModuleDescription {
  typedef ModuleDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
};

extern CORBA::TypeCodeConst _tc_ModuleDescription;

class ConstantDef : virtual public CORBA::Contained {
 public:
  virtual ~ConstantDef();

  typedef ConstantDef_ptr _ptr_type;
  typedef ConstantDef_var _var_type;


  static ConstantDef_ptr _narrow(CORBA::Object_ptr obj);
  static ConstantDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ConstantDef_ptr _duplicate(ConstantDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ConstantDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::IDLType_ptr type_def() = 0;
  virtual void type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::Any* value() = 0;
  virtual void value(const CORBA::Any& _value) = 0;

 protected:
  ConstantDef() = default;

 private:
  ConstantDef(const ConstantDef&) = delete;
  void operator=(const ConstantDef&) = delete;
};

class ConstantDef_stub : virtual public ConstantDef, virtual public CORBA::Contained_stub {
 public:
  ~ConstantDef_stub() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::Any* value() override;
  void value(const CORBA::Any& _value) override;

 private:
  void operator=(const ConstantDef_stub&) = delete;
};

class ConstantDef_stub_clp : virtual public ConstantDef_stub, virtual public CORBA::Contained_stub_clp, virtual public PortableServer::StubBase {
 public:
  ConstantDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ConstantDef_stub_clp() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::Any* value() override;
  void value(const CORBA::Any& _value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ConstantDef_stub_clp() {}

 private:
  void operator=(const ConstantDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ConstantDef;

struct ConstantDescription;
typedef TVarVar< ConstantDescription > ConstantDescription_var;
typedef TVarOut< ConstantDescription > ConstantDescription_out;

struct ConstantDescription {
  typedef ConstantDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var type;
  CORBA::Any value;
};

extern CORBA::TypeCodeConst _tc_ConstantDescription;

class TypedefDef;
typedef TypedefDef* TypedefDef_ptr;
typedef TypedefDef_ptr TypedefDefRef;
typedef ObjVar< TypedefDef > TypedefDef_var;
typedef ObjOut< TypedefDef > TypedefDef_out;

class TypedefDef : virtual public CORBA::Contained, virtual public CORBA::IDLType {
 public:
  virtual ~TypedefDef();

  typedef TypedefDef_ptr _ptr_type;
  typedef TypedefDef_var _var_type;


  static TypedefDef_ptr _narrow(CORBA::Object_ptr obj);
  static TypedefDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static TypedefDef_ptr _duplicate(TypedefDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static TypedefDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  TypedefDef() = default;

 private:
  TypedefDef(const TypedefDef&) = delete;
  void operator=(const TypedefDef&) = delete;
};

class TypedefDef_stub : virtual public TypedefDef, virtual public CORBA::Contained_stub, virtual public CORBA::IDLType_stub {
 public:
  ~TypedefDef_stub() override;


 private:
  void operator=(const TypedefDef_stub&) = delete;
};

class TypedefDef_stub_clp : virtual public TypedefDef_stub, virtual public CORBA::Contained_stub_clp, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  TypedefDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~TypedefDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  TypedefDef_stub_clp() {}

 private:
  void operator=(const TypedefDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_TypedefDef;

struct TypeDescription;
typedef TVarVar< TypeDescription > TypeDescription_var;
typedef TVarOut< TypeDescription > TypeDescription_out;

struct TypeDescription {
  typedef TypeDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var type;
};

extern CORBA::TypeCodeConst _tc_TypeDescription;

class StructDef : virtual public CORBA::TypedefDef, virtual public CORBA::Container {
 public:
  virtual ~StructDef();

  typedef StructDef_ptr _ptr_type;
  typedef StructDef_var _var_type;


  static StructDef_ptr _narrow(CORBA::Object_ptr obj);
  static StructDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static StructDef_ptr _duplicate(StructDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static StructDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::StructMemberSeq* members() = 0;
  virtual void members(const CORBA::StructMemberSeq& value) = 0;

 protected:
  StructDef() = default;

 private:
  StructDef(const StructDef&) = delete;
  void operator=(const StructDef&) = delete;
};

class StructDef_stub : virtual public StructDef, virtual public CORBA::TypedefDef_stub, virtual public CORBA::Container_stub {
 public:
  ~StructDef_stub() override;

  CORBA::StructMemberSeq* members() override;
  void members(const CORBA::StructMemberSeq& value) override;

 private:
  void operator=(const StructDef_stub&) = delete;
};

class StructDef_stub_clp : virtual public StructDef_stub, virtual public CORBA::TypedefDef_stub_clp, virtual public CORBA::Container_stub_clp, virtual public PortableServer::StubBase {
 public:
  StructDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~StructDef_stub_clp() override;

  CORBA::StructMemberSeq* members() override;
  void members(const CORBA::StructMemberSeq& value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  StructDef_stub_clp() {}

 private:
  void operator=(const StructDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_StructDef;

class UnionDef : virtual public CORBA::TypedefDef, virtual public CORBA::Container {
 public:
  virtual ~UnionDef();

  typedef UnionDef_ptr _ptr_type;
  typedef UnionDef_var _var_type;


  static UnionDef_ptr _narrow(CORBA::Object_ptr obj);
  static UnionDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static UnionDef_ptr _duplicate(UnionDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static UnionDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr discriminator_type() = 0;
  virtual CORBA::IDLType_ptr discriminator_type_def() = 0;
  virtual void discriminator_type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::UnionMemberSeq* members() = 0;
  virtual void members(const CORBA::UnionMemberSeq& value) = 0;

 protected:
  UnionDef() = default;

 private:
  UnionDef(const UnionDef&) = delete;
  void operator=(const UnionDef&) = delete;
};

class UnionDef_stub : virtual public UnionDef, virtual public CORBA::TypedefDef_stub, virtual public CORBA::Container_stub {
 public:
  ~UnionDef_stub() override;

  CORBA::TypeCode_ptr discriminator_type() override;
  CORBA::IDLType_ptr discriminator_type_def() override;
  void discriminator_type_def(CORBA::IDLType_ptr value) override;
  CORBA::UnionMemberSeq* members() override;
  void members(const CORBA::UnionMemberSeq& value) override;

 private:
  void operator=(const UnionDef_stub&) = delete;
};

class UnionDef_stub_clp : virtual public UnionDef_stub, virtual public CORBA::TypedefDef_stub_clp, virtual public CORBA::Container_stub_clp, virtual public PortableServer::StubBase {
 public:
  UnionDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~UnionDef_stub_clp() override;

  CORBA::TypeCode_ptr discriminator_type() override;
  CORBA::IDLType_ptr discriminator_type_def() override;
  void discriminator_type_def(CORBA::IDLType_ptr value) override;
  CORBA::UnionMemberSeq* members() override;
  void members(const CORBA::UnionMemberSeq& value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  UnionDef_stub_clp() {}

 private:
  void operator=(const UnionDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_UnionDef;

class EnumDef : virtual public CORBA::TypedefDef {
 public:
  virtual ~EnumDef();

  typedef EnumDef_ptr _ptr_type;
  typedef EnumDef_var _var_type;


  static EnumDef_ptr _narrow(CORBA::Object_ptr obj);
  static EnumDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static EnumDef_ptr _duplicate(EnumDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static EnumDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::EnumMemberSeq* members() = 0;
  virtual void members(const CORBA::EnumMemberSeq& value) = 0;

 protected:
  EnumDef() = default;

 private:
  EnumDef(const EnumDef&) = delete;
  void operator=(const EnumDef&) = delete;
};

class EnumDef_stub : virtual public EnumDef, virtual public CORBA::TypedefDef_stub {
 public:
  ~EnumDef_stub() override;

  CORBA::EnumMemberSeq* members() override;
  void members(const CORBA::EnumMemberSeq& value) override;

 private:
  void operator=(const EnumDef_stub&) = delete;
};

class EnumDef_stub_clp : virtual public EnumDef_stub, virtual public CORBA::TypedefDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  EnumDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~EnumDef_stub_clp() override;

  CORBA::EnumMemberSeq* members() override;
  void members(const CORBA::EnumMemberSeq& value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  EnumDef_stub_clp() {}

 private:
  void operator=(const EnumDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_EnumDef;

class AliasDef : virtual public CORBA::TypedefDef {
 public:
  virtual ~AliasDef();

  typedef AliasDef_ptr _ptr_type;
  typedef AliasDef_var _var_type;


  static AliasDef_ptr _narrow(CORBA::Object_ptr obj);
  static AliasDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static AliasDef_ptr _duplicate(AliasDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static AliasDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::IDLType_ptr original_type_def() = 0;
  virtual void original_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  AliasDef() = default;

 private:
  AliasDef(const AliasDef&) = delete;
  void operator=(const AliasDef&) = delete;
};

class AliasDef_stub : virtual public AliasDef, virtual public CORBA::TypedefDef_stub {
 public:
  ~AliasDef_stub() override;

  CORBA::IDLType_ptr original_type_def() override;
  void original_type_def(CORBA::IDLType_ptr value) override;

 private:
  void operator=(const AliasDef_stub&) = delete;
};

class AliasDef_stub_clp : virtual public AliasDef_stub, virtual public CORBA::TypedefDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  AliasDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~AliasDef_stub_clp() override;

  CORBA::IDLType_ptr original_type_def() override;
  void original_type_def(CORBA::IDLType_ptr value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  AliasDef_stub_clp() {}

 private:
  void operator=(const AliasDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_AliasDef;

class NativeDef : virtual public CORBA::TypedefDef {
 public:
  virtual ~NativeDef();

  typedef NativeDef_ptr _ptr_type;
  typedef NativeDef_var _var_type;


  static NativeDef_ptr _narrow(CORBA::Object_ptr obj);
  static NativeDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static NativeDef_ptr _duplicate(NativeDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static NativeDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  NativeDef() = default;

 private:
  NativeDef(const NativeDef&) = delete;
  void operator=(const NativeDef&) = delete;
};

class NativeDef_stub : virtual public NativeDef, virtual public CORBA::TypedefDef_stub {
 public:
  ~NativeDef_stub() override;


 private:
  void operator=(const NativeDef_stub&) = delete;
};

class NativeDef_stub_clp : virtual public NativeDef_stub, virtual public CORBA::TypedefDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  NativeDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~NativeDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  NativeDef_stub_clp() {}

 private:
  void operator=(const NativeDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_NativeDef;

class PrimitiveDef : virtual public CORBA::IDLType {
 public:
  virtual ~PrimitiveDef();

  typedef PrimitiveDef_ptr _ptr_type;
  typedef PrimitiveDef_var _var_type;


  static PrimitiveDef_ptr _narrow(CORBA::Object_ptr obj);
  static PrimitiveDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static PrimitiveDef_ptr _duplicate(PrimitiveDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static PrimitiveDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::PrimitiveKind kind() = 0;

 protected:
  PrimitiveDef() = default;

 private:
  PrimitiveDef(const PrimitiveDef&) = delete;
  void operator=(const PrimitiveDef&) = delete;
};

class PrimitiveDef_stub : virtual public PrimitiveDef, virtual public CORBA::IDLType_stub {
 public:
  ~PrimitiveDef_stub() override;

  CORBA::PrimitiveKind kind() override;

 private:
  void operator=(const PrimitiveDef_stub&) = delete;
};

class PrimitiveDef_stub_clp : virtual public PrimitiveDef_stub, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  PrimitiveDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~PrimitiveDef_stub_clp() override;

  CORBA::PrimitiveKind kind() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  PrimitiveDef_stub_clp() {}

 private:
  void operator=(const PrimitiveDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_PrimitiveDef;

class StringDef : virtual public CORBA::IDLType {
 public:
  virtual ~StringDef();

  typedef StringDef_ptr _ptr_type;
  typedef StringDef_var _var_type;


  static StringDef_ptr _narrow(CORBA::Object_ptr obj);
  static StringDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static StringDef_ptr _duplicate(StringDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static StringDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ULong bound() = 0;
  virtual void bound(CORBA::ULong value) = 0;

 protected:
  StringDef() = default;

 private:
  StringDef(const StringDef&) = delete;
  void operator=(const StringDef&) = delete;
};

class StringDef_stub : virtual public StringDef, virtual public CORBA::IDLType_stub {
 public:
  ~StringDef_stub() override;

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;

 private:
  void operator=(const StringDef_stub&) = delete;
};

class StringDef_stub_clp : virtual public StringDef_stub, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  StringDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~StringDef_stub_clp() override;

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  StringDef_stub_clp() {}

 private:
  void operator=(const StringDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_StringDef;

class WstringDef : virtual public CORBA::IDLType {
 public:
  virtual ~WstringDef();

  typedef WstringDef_ptr _ptr_type;
  typedef WstringDef_var _var_type;


  static WstringDef_ptr _narrow(CORBA::Object_ptr obj);
  static WstringDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static WstringDef_ptr _duplicate(WstringDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static WstringDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ULong bound() = 0;
  virtual void bound(CORBA::ULong value) = 0;

 protected:
  WstringDef() = default;

 private:
  WstringDef(const WstringDef&) = delete;
  void operator=(const WstringDef&) = delete;
};

class WstringDef_stub : virtual public WstringDef, virtual public CORBA::IDLType_stub {
 public:
  ~WstringDef_stub() override;

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;

 private:
  void operator=(const WstringDef_stub&) = delete;
};

class WstringDef_stub_clp : virtual public WstringDef_stub, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  WstringDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~WstringDef_stub_clp() override;

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  WstringDef_stub_clp() {}

 private:
  void operator=(const WstringDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_WstringDef;

class FixedDef : virtual public CORBA::IDLType {
 public:
  virtual ~FixedDef();

  typedef FixedDef_ptr _ptr_type;
  typedef FixedDef_var _var_type;


  static FixedDef_ptr _narrow(CORBA::Object_ptr obj);
  static FixedDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static FixedDef_ptr _duplicate(FixedDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static FixedDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::UShort digits() = 0;
  virtual void digits(CORBA::UShort value) = 0;
  virtual CORBA::Short scale() = 0;
  virtual void scale(CORBA::Short value) = 0;

 protected:
  FixedDef() = default;

 private:
  FixedDef(const FixedDef&) = delete;
  void operator=(const FixedDef&) = delete;
};

class FixedDef_stub : virtual public FixedDef, virtual public CORBA::IDLType_stub {
 public:
  ~FixedDef_stub() override;

  CORBA::UShort digits() override;
  void digits(CORBA::UShort value) override;
  CORBA::Short scale() override;
  void scale(CORBA::Short value) override;

 private:
  void operator=(const FixedDef_stub&) = delete;
};

class FixedDef_stub_clp : virtual public FixedDef_stub, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  FixedDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~FixedDef_stub_clp() override;

  CORBA::UShort digits() override;
  void digits(CORBA::UShort value) override;
  CORBA::Short scale() override;
  void scale(CORBA::Short value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  FixedDef_stub_clp() {}

 private:
  void operator=(const FixedDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_FixedDef;

class SequenceDef : virtual public CORBA::IDLType {
 public:
  virtual ~SequenceDef();

  typedef SequenceDef_ptr _ptr_type;
  typedef SequenceDef_var _var_type;


  static SequenceDef_ptr _narrow(CORBA::Object_ptr obj);
  static SequenceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static SequenceDef_ptr _duplicate(SequenceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static SequenceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ULong bound() = 0;
  virtual void bound(CORBA::ULong value) = 0;
  virtual CORBA::TypeCode_ptr element_type() = 0;
  virtual CORBA::IDLType_ptr element_type_def() = 0;
  virtual void element_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  SequenceDef() = default;

 private:
  SequenceDef(const SequenceDef&) = delete;
  void operator=(const SequenceDef&) = delete;
};

class SequenceDef_stub : virtual public SequenceDef, virtual public CORBA::IDLType_stub {
 public:
  ~SequenceDef_stub() override;

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;
  CORBA::TypeCode_ptr element_type() override;
  CORBA::IDLType_ptr element_type_def() override;
  void element_type_def(CORBA::IDLType_ptr value) override;

 private:
  void operator=(const SequenceDef_stub&) = delete;
};

class SequenceDef_stub_clp : virtual public SequenceDef_stub, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  SequenceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~SequenceDef_stub_clp() override;

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;
  CORBA::TypeCode_ptr element_type() override;
  CORBA::IDLType_ptr element_type_def() override;
  void element_type_def(CORBA::IDLType_ptr value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  SequenceDef_stub_clp() {}

 private:
  void operator=(const SequenceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_SequenceDef;

class ArrayDef : virtual public CORBA::IDLType {
 public:
  virtual ~ArrayDef();

  typedef ArrayDef_ptr _ptr_type;
  typedef ArrayDef_var _var_type;


  static ArrayDef_ptr _narrow(CORBA::Object_ptr obj);
  static ArrayDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ArrayDef_ptr _duplicate(ArrayDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ArrayDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ULong length() = 0;
  virtual void length(CORBA::ULong value) = 0;
  virtual CORBA::TypeCode_ptr element_type() = 0;
  virtual CORBA::IDLType_ptr element_type_def() = 0;
  virtual void element_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  ArrayDef() = default;

 private:
  ArrayDef(const ArrayDef&) = delete;
  void operator=(const ArrayDef&) = delete;
};

class ArrayDef_stub : virtual public ArrayDef, virtual public CORBA::IDLType_stub {
 public:
  ~ArrayDef_stub() override;

  CORBA::ULong length() override;
  void length(CORBA::ULong value) override;
  CORBA::TypeCode_ptr element_type() override;
  CORBA::IDLType_ptr element_type_def() override;
  void element_type_def(CORBA::IDLType_ptr value) override;

 private:
  void operator=(const ArrayDef_stub&) = delete;
};

class ArrayDef_stub_clp : virtual public ArrayDef_stub, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  ArrayDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ArrayDef_stub_clp() override;

  CORBA::ULong length() override;
  void length(CORBA::ULong value) override;
  CORBA::TypeCode_ptr element_type() override;
  CORBA::IDLType_ptr element_type_def() override;
  void element_type_def(CORBA::IDLType_ptr value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ArrayDef_stub_clp() {}

 private:
  void operator=(const ArrayDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ArrayDef;

class ExceptionDef : virtual public CORBA::Contained, virtual public CORBA::Container {
 public:
  virtual ~ExceptionDef();

  typedef ExceptionDef_ptr _ptr_type;
  typedef ExceptionDef_var _var_type;


  static ExceptionDef_ptr _narrow(CORBA::Object_ptr obj);
  static ExceptionDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ExceptionDef_ptr _duplicate(ExceptionDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ExceptionDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::StructMemberSeq* members() = 0;
  virtual void members(const CORBA::StructMemberSeq& value) = 0;

 protected:
  ExceptionDef() = default;

 private:
  ExceptionDef(const ExceptionDef&) = delete;
  void operator=(const ExceptionDef&) = delete;
};

class ExceptionDef_stub : virtual public ExceptionDef, virtual public CORBA::Contained_stub, virtual public CORBA::Container_stub {
 public:
  ~ExceptionDef_stub() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::StructMemberSeq* members() override;
  void members(const CORBA::StructMemberSeq& value) override;

 private:
  void operator=(const ExceptionDef_stub&) = delete;
};

class ExceptionDef_stub_clp : virtual public ExceptionDef_stub, virtual public CORBA::Contained_stub_clp, virtual public CORBA::Container_stub_clp, virtual public PortableServer::StubBase {
 public:
  ExceptionDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ExceptionDef_stub_clp() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::StructMemberSeq* members() override;
  void members(const CORBA::StructMemberSeq& value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ExceptionDef_stub_clp() {}

 private:
  void operator=(const ExceptionDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ExceptionDef;

enum AttributeMode : CORBA::ULong {
  ATTR_NORMAL = 0,
  ATTR_READONLY = 1,
};
typedef AttributeMode& AttributeMode_out;

extern CORBA::TypeCodeConst _tc_AttributeMode;

class AttributeDef;
typedef AttributeDef* AttributeDef_ptr;
typedef AttributeDef_ptr AttributeDefRef;
typedef ObjVar< AttributeDef > AttributeDef_var;
typedef ObjOut< AttributeDef > AttributeDef_out;

class AttributeDef : virtual public CORBA::Contained {
 public:
  virtual ~AttributeDef();

  typedef AttributeDef_ptr _ptr_type;
  typedef AttributeDef_var _var_type;


  static AttributeDef_ptr _narrow(CORBA::Object_ptr obj);
  static AttributeDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static AttributeDef_ptr _duplicate(AttributeDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static AttributeDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::IDLType_ptr type_def() = 0;
  virtual void type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::AttributeMode mode() = 0;
  virtual void mode(CORBA::AttributeMode value) = 0;

 protected:
  AttributeDef() = default;

 private:
  AttributeDef(const AttributeDef&) = delete;
  void operator=(const AttributeDef&) = delete;
};

class AttributeDef_stub : virtual public AttributeDef, virtual public CORBA::Contained_stub {
 public:
  ~AttributeDef_stub() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::AttributeMode mode() override;
  void mode(CORBA::AttributeMode value) override;

 private:
  void operator=(const AttributeDef_stub&) = delete;
};

class AttributeDef_stub_clp : virtual public AttributeDef_stub, virtual public CORBA::Contained_stub_clp, virtual public PortableServer::StubBase {
 public:
  AttributeDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~AttributeDef_stub_clp() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::AttributeMode mode() override;
  void mode(CORBA::AttributeMode value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  AttributeDef_stub_clp() {}

 private:
  void operator=(const AttributeDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_AttributeDef;

struct AttributeDescription;
typedef TVarVar< AttributeDescription > AttributeDescription_var;
typedef TVarOut< AttributeDescription > AttributeDescription_out;

struct AttributeDescription {
  typedef AttributeDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var type;
  CORBA::AttributeMode mode;
};

extern CORBA::TypeCodeConst _tc_AttributeDescription;

struct ExtAttributeDescription;
typedef TVarVar< ExtAttributeDescription > ExtAttributeDescription_var;
typedef TVarOut< ExtAttributeDescription > ExtAttributeDescription_out;

struct ExtAttributeDescription {
  typedef ExtAttributeDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var type;
  CORBA::AttributeMode mode;
  CORBA::ExcDescriptionSeq get_exceptions;
  CORBA::ExcDescriptionSeq set_exceptions;
};

extern CORBA::TypeCodeConst _tc_ExtAttributeDescription;

class ExtAttributeDef;
typedef ExtAttributeDef* ExtAttributeDef_ptr;
typedef ExtAttributeDef_ptr ExtAttributeDefRef;
typedef ObjVar< ExtAttributeDef > ExtAttributeDef_var;
typedef ObjOut< ExtAttributeDef > ExtAttributeDef_out;

class ExtAttributeDef : virtual public CORBA::AttributeDef {
 public:
  virtual ~ExtAttributeDef();

  typedef ExtAttributeDef_ptr _ptr_type;
  typedef ExtAttributeDef_var _var_type;


  static ExtAttributeDef_ptr _narrow(CORBA::Object_ptr obj);
  static ExtAttributeDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ExtAttributeDef_ptr _duplicate(ExtAttributeDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ExtAttributeDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ExceptionDefSeq* get_exceptions() = 0;
  virtual void get_exceptions(const CORBA::ExceptionDefSeq& value) = 0;
  virtual CORBA::ExceptionDefSeq* set_exceptions() = 0;
  virtual void set_exceptions(const CORBA::ExceptionDefSeq& value) = 0;
  virtual CORBA::ExtAttributeDescription* describe_attribute() = 0;

 protected:
  ExtAttributeDef() = default;

 private:
  ExtAttributeDef(const ExtAttributeDef&) = delete;
  void operator=(const ExtAttributeDef&) = delete;
};

class ExtAttributeDef_stub : virtual public ExtAttributeDef, virtual public CORBA::AttributeDef_stub {
 public:
  ~ExtAttributeDef_stub() override;

  CORBA::ExceptionDefSeq* get_exceptions() override;
  void get_exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::ExceptionDefSeq* set_exceptions() override;
  void set_exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::ExtAttributeDescription* describe_attribute() override;

 private:
  void operator=(const ExtAttributeDef_stub&) = delete;
};

class ExtAttributeDef_stub_clp : virtual public ExtAttributeDef_stub, virtual public CORBA::AttributeDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  ExtAttributeDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ExtAttributeDef_stub_clp() override;

  CORBA::ExceptionDefSeq* get_exceptions() override;
  void get_exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::ExceptionDefSeq* set_exceptions() override;
  void set_exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::ExtAttributeDescription* describe_attribute() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ExtAttributeDef_stub_clp() {}

 private:
  void operator=(const ExtAttributeDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ExtAttributeDef;

enum OperationMode : CORBA::ULong {
  OP_NORMAL = 0,
  OP_ONEWAY = 1,
};
typedef OperationMode& OperationMode_out;

extern CORBA::TypeCodeConst _tc_OperationMode;

enum ParameterMode : CORBA::ULong {
  PARAM_IN = 0,
  PARAM_OUT = 1,
  PARAM_INOUT = 2,
};
typedef ParameterMode& ParameterMode_out;

extern CORBA::TypeCodeConst _tc_ParameterMode;

struct ParameterDescription;
typedef TVarVar< ParameterDescription > ParameterDescription_var;
typedef TVarOut< ParameterDescription > ParameterDescription_out;

struct ParameterDescription {
  typedef ParameterDescription_var _var_type;

  CORBA::String_var name;
  CORBA::TypeCode_var type;
  CORBA::IDLType_var type_def;
  CORBA::ParameterMode mode;
};

extern CORBA::TypeCodeConst _tc_ParameterDescription;

typedef SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF > ParDescriptionSeq;
typedef TSeqVar< ParDescriptionSeq > ParDescriptionSeq_var;
typedef TSeqOut< ParDescriptionSeq > ParDescriptionSeq_out;

extern CORBA::TypeCodeConst _tc_ParDescriptionSeq;

typedef CORBA::Identifier ContextIdentifier;
typedef CORBA::String_var ContextIdentifier_var;
typedef CORBA::String_out ContextIdentifier_out;

extern CORBA::TypeCodeConst _tc_ContextIdentifier;

typedef StringSequenceTmpl< CORBA::String_var > ContextIdSeq;
typedef TSeqVar< ContextIdSeq > ContextIdSeq_var;
typedef TSeqOut< ContextIdSeq > ContextIdSeq_out;

extern CORBA::TypeCodeConst _tc_ContextIdSeq;

class OperationDef;
typedef OperationDef* OperationDef_ptr;
typedef OperationDef_ptr OperationDefRef;
typedef ObjVar< OperationDef > OperationDef_var;
typedef ObjOut< OperationDef > OperationDef_out;

class OperationDef : virtual public CORBA::Contained {
 public:
  virtual ~OperationDef();

  typedef OperationDef_ptr _ptr_type;
  typedef OperationDef_var _var_type;


  static OperationDef_ptr _narrow(CORBA::Object_ptr obj);
  static OperationDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static OperationDef_ptr _duplicate(OperationDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static OperationDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr result() = 0;
  virtual CORBA::IDLType_ptr result_def() = 0;
  virtual void result_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::ParDescriptionSeq* params() = 0;
  virtual void params(const CORBA::ParDescriptionSeq& value) = 0;
  virtual CORBA::OperationMode mode() = 0;
  virtual void mode(CORBA::OperationMode value) = 0;
  virtual CORBA::ContextIdSeq* contexts() = 0;
  virtual void contexts(const CORBA::ContextIdSeq& value) = 0;
  virtual CORBA::ExceptionDefSeq* exceptions() = 0;
  virtual void exceptions(const CORBA::ExceptionDefSeq& value) = 0;

 protected:
  OperationDef() = default;

 private:
  OperationDef(const OperationDef&) = delete;
  void operator=(const OperationDef&) = delete;
};

class OperationDef_stub : virtual public OperationDef, virtual public CORBA::Contained_stub {
 public:
  ~OperationDef_stub() override;

  CORBA::TypeCode_ptr result() override;
  CORBA::IDLType_ptr result_def() override;
  void result_def(CORBA::IDLType_ptr value) override;
  CORBA::ParDescriptionSeq* params() override;
  void params(const CORBA::ParDescriptionSeq& value) override;
  CORBA::OperationMode mode() override;
  void mode(CORBA::OperationMode value) override;
  CORBA::ContextIdSeq* contexts() override;
  void contexts(const CORBA::ContextIdSeq& value) override;
  CORBA::ExceptionDefSeq* exceptions() override;
  void exceptions(const CORBA::ExceptionDefSeq& value) override;

 private:
  void operator=(const OperationDef_stub&) = delete;
};

class OperationDef_stub_clp : virtual public OperationDef_stub, virtual public CORBA::Contained_stub_clp, virtual public PortableServer::StubBase {
 public:
  OperationDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~OperationDef_stub_clp() override;

  CORBA::TypeCode_ptr result() override;
  CORBA::IDLType_ptr result_def() override;
  void result_def(CORBA::IDLType_ptr value) override;
  CORBA::ParDescriptionSeq* params() override;
  void params(const CORBA::ParDescriptionSeq& value) override;
  CORBA::OperationMode mode() override;
  void mode(CORBA::OperationMode value) override;
  CORBA::ContextIdSeq* contexts() override;
  void contexts(const CORBA::ContextIdSeq& value) override;
  CORBA::ExceptionDefSeq* exceptions() override;
  void exceptions(const CORBA::ExceptionDefSeq& value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  OperationDef_stub_clp() {}

 private:
  void operator=(const OperationDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_OperationDef;

struct OperationDescription;
typedef TVarVar< OperationDescription > OperationDescription_var;
typedef TVarOut< OperationDescription > OperationDescription_out;

struct OperationDescription {
  typedef OperationDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var result;
  CORBA::OperationMode mode;
  CORBA::ContextIdSeq contexts;
  CORBA::ParDescriptionSeq parameters;
  CORBA::ExcDescriptionSeq exceptions;
};

extern CORBA::TypeCodeConst _tc_OperationDescription;

typedef SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF > OpDescriptionSeq;
typedef TSeqVar< OpDescriptionSeq > OpDescriptionSeq_var;
typedef TSeqOut< OpDescriptionSeq > OpDescriptionSeq_out;

extern CORBA::TypeCodeConst _tc_OpDescriptionSeq;

typedef SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF > AttrDescriptionSeq;
typedef TSeqVar< AttrDescriptionSeq > AttrDescriptionSeq_var;
typedef TSeqOut< AttrDescriptionSeq > AttrDescriptionSeq_out;

extern CORBA::TypeCodeConst _tc_AttrDescriptionSeq;

typedef SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF > ExtAttrDescriptionSeq;
typedef TSeqVar< ExtAttrDescriptionSeq > ExtAttrDescriptionSeq_var;
typedef TSeqOut< ExtAttrDescriptionSeq > ExtAttrDescriptionSeq_out;

extern CORBA::TypeCodeConst _tc_ExtAttrDescriptionSeq;

class InterfaceDef : virtual public CORBA::Container, virtual public CORBA::Contained, virtual public CORBA::IDLType {
 public:
  virtual ~InterfaceDef();

  typedef InterfaceDef_ptr _ptr_type;
  typedef InterfaceDef_var _var_type;

  struct FullInterfaceDescription;
  typedef TVarVar< FullInterfaceDescription > FullInterfaceDescription_var;
  typedef TVarOut< FullInterfaceDescription > FullInterfaceDescription_out;

  struct FullInterfaceDescription {
    typedef FullInterfaceDescription_var _var_type;

    CORBA::String_var name;
    CORBA::String_var id;
    CORBA::String_var defined_in;
    CORBA::String_var version;
    CORBA::OpDescriptionSeq operations;
    CORBA::AttrDescriptionSeq attributes;
    CORBA::RepositoryIdSeq base_interfaces;
    CORBA::TypeCode_var type;
  };

  static CORBA::TypeCodeConst _tc_FullInterfaceDescription;


  static InterfaceDef_ptr _narrow(CORBA::Object_ptr obj);
  static InterfaceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static InterfaceDef_ptr _duplicate(InterfaceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static InterfaceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::InterfaceDefSeq* base_interfaces() = 0;
  virtual void base_interfaces(const CORBA::InterfaceDefSeq& value) = 0;
  virtual CORBA::Boolean is_a(const char* interface_id) = 0;
  virtual CORBA::InterfaceDef::FullInterfaceDescription* describe_interface() = 0;
  virtual CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) = 0;
  virtual CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) = 0;

 protected:
  InterfaceDef() = default;

 private:
  InterfaceDef(const InterfaceDef&) = delete;
  void operator=(const InterfaceDef&) = delete;
};

class InterfaceDef_stub : virtual public InterfaceDef, virtual public CORBA::Container_stub, virtual public CORBA::Contained_stub, virtual public CORBA::IDLType_stub {
 public:
  ~InterfaceDef_stub() override;

  CORBA::InterfaceDefSeq* base_interfaces() override;
  void base_interfaces(const CORBA::InterfaceDefSeq& value) override;
  CORBA::Boolean is_a(const char* interface_id) override;
  CORBA::InterfaceDef::FullInterfaceDescription* describe_interface() override;
  CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) override;
  CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) override;

 private:
  void operator=(const InterfaceDef_stub&) = delete;
};

class InterfaceDef_stub_clp : virtual public InterfaceDef_stub, virtual public CORBA::Container_stub_clp, virtual public CORBA::Contained_stub_clp, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  InterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~InterfaceDef_stub_clp() override;

  CORBA::InterfaceDefSeq* base_interfaces() override;
  void base_interfaces(const CORBA::InterfaceDefSeq& value) override;
  CORBA::Boolean is_a(const char* interface_id) override;
  CORBA::InterfaceDef::FullInterfaceDescription* describe_interface() override;
  CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) override;
  CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  InterfaceDef_stub_clp() {}

 private:
  void operator=(const InterfaceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_InterfaceDef;

struct InterfaceDescription;
typedef TVarVar< InterfaceDescription > InterfaceDescription_var;
typedef TVarOut< InterfaceDescription > InterfaceDescription_out;

struct InterfaceDescription {
  typedef InterfaceDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::RepositoryIdSeq base_interfaces;
};

extern CORBA::TypeCodeConst _tc_InterfaceDescription;

class InterfaceAttrExtension;
typedef InterfaceAttrExtension* InterfaceAttrExtension_ptr;
typedef InterfaceAttrExtension_ptr InterfaceAttrExtensionRef;
typedef ObjVar< InterfaceAttrExtension > InterfaceAttrExtension_var;
typedef ObjOut< InterfaceAttrExtension > InterfaceAttrExtension_out;

class InterfaceAttrExtension : virtual public CORBA::Object {
 public:
  virtual ~InterfaceAttrExtension();

  typedef InterfaceAttrExtension_ptr _ptr_type;
  typedef InterfaceAttrExtension_var _var_type;

  struct ExtFullInterfaceDescription;
  typedef TVarVar< ExtFullInterfaceDescription > ExtFullInterfaceDescription_var;
  typedef TVarOut< ExtFullInterfaceDescription > ExtFullInterfaceDescription_out;

  struct ExtFullInterfaceDescription {
    typedef ExtFullInterfaceDescription_var _var_type;

    CORBA::String_var name;
    CORBA::String_var id;
    CORBA::String_var defined_in;
    CORBA::String_var version;
    CORBA::OpDescriptionSeq operations;
    CORBA::ExtAttrDescriptionSeq attributes;
    CORBA::RepositoryIdSeq base_interfaces;
    CORBA::TypeCode_var type;
  };

  static CORBA::TypeCodeConst _tc_ExtFullInterfaceDescription;


  static InterfaceAttrExtension_ptr _narrow(CORBA::Object_ptr obj);
  static InterfaceAttrExtension_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static InterfaceAttrExtension_ptr _duplicate(InterfaceAttrExtension_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static InterfaceAttrExtension_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* describe_ext_interface() = 0;
  virtual CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) = 0;

 protected:
  InterfaceAttrExtension() = default;

 private:
  InterfaceAttrExtension(const InterfaceAttrExtension&) = delete;
  void operator=(const InterfaceAttrExtension&) = delete;
};

class InterfaceAttrExtension_stub : virtual public InterfaceAttrExtension {
 public:
  ~InterfaceAttrExtension_stub() override;

  CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* describe_ext_interface() override;
  CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) override;

 private:
  void operator=(const InterfaceAttrExtension_stub&) = delete;
};

class InterfaceAttrExtension_stub_clp : virtual public InterfaceAttrExtension_stub, virtual public PortableServer::StubBase {
 public:
  InterfaceAttrExtension_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~InterfaceAttrExtension_stub_clp() override;

  CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* describe_ext_interface() override;
  CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  InterfaceAttrExtension_stub_clp() {}

 private:
  void operator=(const InterfaceAttrExtension_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_InterfaceAttrExtension;

class ExtInterfaceDef : virtual public CORBA::InterfaceDef, virtual public CORBA::InterfaceAttrExtension {
 public:
  virtual ~ExtInterfaceDef();

  typedef ExtInterfaceDef_ptr _ptr_type;
  typedef ExtInterfaceDef_var _var_type;


  static ExtInterfaceDef_ptr _narrow(CORBA::Object_ptr obj);
  static ExtInterfaceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ExtInterfaceDef_ptr _duplicate(ExtInterfaceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ExtInterfaceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  ExtInterfaceDef() = default;

 private:
  ExtInterfaceDef(const ExtInterfaceDef&) = delete;
  void operator=(const ExtInterfaceDef&) = delete;
};

class ExtInterfaceDef_stub : virtual public ExtInterfaceDef, virtual public CORBA::InterfaceDef_stub, virtual public CORBA::InterfaceAttrExtension_stub {
 public:
  ~ExtInterfaceDef_stub() override;


 private:
  void operator=(const ExtInterfaceDef_stub&) = delete;
};

class ExtInterfaceDef_stub_clp : virtual public ExtInterfaceDef_stub, virtual public CORBA::InterfaceDef_stub_clp, virtual public CORBA::InterfaceAttrExtension_stub_clp, virtual public PortableServer::StubBase {
 public:
  ExtInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ExtInterfaceDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ExtInterfaceDef_stub_clp() {}

 private:
  void operator=(const ExtInterfaceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ExtInterfaceDef;

class AbstractInterfaceDef : virtual public CORBA::InterfaceDef {
 public:
  virtual ~AbstractInterfaceDef();

  typedef AbstractInterfaceDef_ptr _ptr_type;
  typedef AbstractInterfaceDef_var _var_type;


  static AbstractInterfaceDef_ptr _narrow(CORBA::Object_ptr obj);
  static AbstractInterfaceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static AbstractInterfaceDef_ptr _duplicate(AbstractInterfaceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static AbstractInterfaceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  AbstractInterfaceDef() = default;

 private:
  AbstractInterfaceDef(const AbstractInterfaceDef&) = delete;
  void operator=(const AbstractInterfaceDef&) = delete;
};

class AbstractInterfaceDef_stub : virtual public AbstractInterfaceDef, virtual public CORBA::InterfaceDef_stub {
 public:
  ~AbstractInterfaceDef_stub() override;


 private:
  void operator=(const AbstractInterfaceDef_stub&) = delete;
};

class AbstractInterfaceDef_stub_clp : virtual public AbstractInterfaceDef_stub, virtual public CORBA::InterfaceDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  AbstractInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~AbstractInterfaceDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  AbstractInterfaceDef_stub_clp() {}

 private:
  void operator=(const AbstractInterfaceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_AbstractInterfaceDef;

class ExtAbstractInterfaceDef : virtual public CORBA::ExtInterfaceDef, virtual public CORBA::AbstractInterfaceDef, virtual public CORBA::InterfaceAttrExtension {
 public:
  virtual ~ExtAbstractInterfaceDef();

  typedef ExtAbstractInterfaceDef_ptr _ptr_type;
  typedef ExtAbstractInterfaceDef_var _var_type;


  static ExtAbstractInterfaceDef_ptr _narrow(CORBA::Object_ptr obj);
  static ExtAbstractInterfaceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ExtAbstractInterfaceDef_ptr _duplicate(ExtAbstractInterfaceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ExtAbstractInterfaceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  ExtAbstractInterfaceDef() = default;

 private:
  ExtAbstractInterfaceDef(const ExtAbstractInterfaceDef&) = delete;
  void operator=(const ExtAbstractInterfaceDef&) = delete;
};

class ExtAbstractInterfaceDef_stub : virtual public ExtAbstractInterfaceDef, virtual public CORBA::ExtInterfaceDef_stub, virtual public CORBA::AbstractInterfaceDef_stub, virtual public CORBA::InterfaceAttrExtension_stub {
 public:
  ~ExtAbstractInterfaceDef_stub() override;


 private:
  void operator=(const ExtAbstractInterfaceDef_stub&) = delete;
};

class ExtAbstractInterfaceDef_stub_clp : virtual public ExtAbstractInterfaceDef_stub, virtual public CORBA::ExtInterfaceDef_stub_clp, virtual public CORBA::AbstractInterfaceDef_stub_clp, virtual public CORBA::InterfaceAttrExtension_stub_clp, virtual public PortableServer::StubBase {
 public:
  ExtAbstractInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ExtAbstractInterfaceDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ExtAbstractInterfaceDef_stub_clp() {}

 private:
  void operator=(const ExtAbstractInterfaceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ExtAbstractInterfaceDef;

class LocalInterfaceDef : virtual public CORBA::InterfaceDef {
 public:
  virtual ~LocalInterfaceDef();

  typedef LocalInterfaceDef_ptr _ptr_type;
  typedef LocalInterfaceDef_var _var_type;


  static LocalInterfaceDef_ptr _narrow(CORBA::Object_ptr obj);
  static LocalInterfaceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static LocalInterfaceDef_ptr _duplicate(LocalInterfaceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static LocalInterfaceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  LocalInterfaceDef() = default;

 private:
  LocalInterfaceDef(const LocalInterfaceDef&) = delete;
  void operator=(const LocalInterfaceDef&) = delete;
};

class LocalInterfaceDef_stub : virtual public LocalInterfaceDef, virtual public CORBA::InterfaceDef_stub {
 public:
  ~LocalInterfaceDef_stub() override;


 private:
  void operator=(const LocalInterfaceDef_stub&) = delete;
};

class LocalInterfaceDef_stub_clp : virtual public LocalInterfaceDef_stub, virtual public CORBA::InterfaceDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  LocalInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~LocalInterfaceDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  LocalInterfaceDef_stub_clp() {}

 private:
  void operator=(const LocalInterfaceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_LocalInterfaceDef;

class ExtLocalInterfaceDef : virtual public CORBA::ExtInterfaceDef, virtual public CORBA::LocalInterfaceDef, virtual public CORBA::InterfaceAttrExtension {
 public:
  virtual ~ExtLocalInterfaceDef();

  typedef ExtLocalInterfaceDef_ptr _ptr_type;
  typedef ExtLocalInterfaceDef_var _var_type;


  static ExtLocalInterfaceDef_ptr _narrow(CORBA::Object_ptr obj);
  static ExtLocalInterfaceDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ExtLocalInterfaceDef_ptr _duplicate(ExtLocalInterfaceDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ExtLocalInterfaceDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;


 protected:
  ExtLocalInterfaceDef() = default;

 private:
  ExtLocalInterfaceDef(const ExtLocalInterfaceDef&) = delete;
  void operator=(const ExtLocalInterfaceDef&) = delete;
};

class ExtLocalInterfaceDef_stub : virtual public ExtLocalInterfaceDef, virtual public CORBA::ExtInterfaceDef_stub, virtual public CORBA::LocalInterfaceDef_stub, virtual public CORBA::InterfaceAttrExtension_stub {
 public:
  ~ExtLocalInterfaceDef_stub() override;


 private:
  void operator=(const ExtLocalInterfaceDef_stub&) = delete;
};

class ExtLocalInterfaceDef_stub_clp : virtual public ExtLocalInterfaceDef_stub, virtual public CORBA::ExtInterfaceDef_stub_clp, virtual public CORBA::LocalInterfaceDef_stub_clp, virtual public CORBA::InterfaceAttrExtension_stub_clp, virtual public PortableServer::StubBase {
 public:
  ExtLocalInterfaceDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ExtLocalInterfaceDef_stub_clp() override;


 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ExtLocalInterfaceDef_stub_clp() {}

 private:
  void operator=(const ExtLocalInterfaceDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ExtLocalInterfaceDef;

class ValueMemberDef;
typedef ValueMemberDef* ValueMemberDef_ptr;
typedef ValueMemberDef_ptr ValueMemberDefRef;
typedef ObjVar< ValueMemberDef > ValueMemberDef_var;
typedef ObjOut< ValueMemberDef > ValueMemberDef_out;

class ValueMemberDef : virtual public CORBA::Contained {
 public:
  virtual ~ValueMemberDef();

  typedef ValueMemberDef_ptr _ptr_type;
  typedef ValueMemberDef_var _var_type;


  static ValueMemberDef_ptr _narrow(CORBA::Object_ptr obj);
  static ValueMemberDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ValueMemberDef_ptr _duplicate(ValueMemberDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ValueMemberDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::IDLType_ptr type_def() = 0;
  virtual void type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::Visibility access() = 0;
  virtual void access(CORBA::Visibility value) = 0;

 protected:
  ValueMemberDef() = default;

 private:
  ValueMemberDef(const ValueMemberDef&) = delete;
  void operator=(const ValueMemberDef&) = delete;
};

class ValueMemberDef_stub : virtual public ValueMemberDef, virtual public CORBA::Contained_stub {
 public:
  ~ValueMemberDef_stub() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::Visibility access() override;
  void access(CORBA::Visibility value) override;

 private:
  void operator=(const ValueMemberDef_stub&) = delete;
};

class ValueMemberDef_stub_clp : virtual public ValueMemberDef_stub, virtual public CORBA::Contained_stub_clp, virtual public PortableServer::StubBase {
 public:
  ValueMemberDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ValueMemberDef_stub_clp() override;

  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::Visibility access() override;
  void access(CORBA::Visibility value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ValueMemberDef_stub_clp() {}

 private:
  void operator=(const ValueMemberDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ValueMemberDef;

class ValueDef : virtual public CORBA::Container, virtual public CORBA::Contained, virtual public CORBA::IDLType {
 public:
  virtual ~ValueDef();

  typedef ValueDef_ptr _ptr_type;
  typedef ValueDef_var _var_type;

  struct FullValueDescription;
  typedef TVarVar< FullValueDescription > FullValueDescription_var;
  typedef TVarOut< FullValueDescription > FullValueDescription_out;

  struct FullValueDescription {
    typedef FullValueDescription_var _var_type;

    CORBA::String_var name;
    CORBA::String_var id;
    CORBA::Boolean is_abstract;
    CORBA::Boolean is_custom;
    CORBA::String_var defined_in;
    CORBA::String_var version;
    CORBA::OpDescriptionSeq operations;
    CORBA::AttrDescriptionSeq attributes;
    CORBA::ValueMemberSeq members;
    CORBA::InitializerSeq initializers;
    CORBA::RepositoryIdSeq supported_interfaces;
    CORBA::RepositoryIdSeq abstract_base_values;
    CORBA::Boolean is_truncatable;
    CORBA::String_var base_value;
    CORBA::TypeCode_var type;
  };

  static CORBA::TypeCodeConst _tc_FullValueDescription;


  static ValueDef_ptr _narrow(CORBA::Object_ptr obj);
  static ValueDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ValueDef_ptr _duplicate(ValueDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ValueDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::InterfaceDefSeq* supported_interfaces() = 0;
  virtual void supported_interfaces(const CORBA::InterfaceDefSeq& value) = 0;
  virtual CORBA::InitializerSeq* initializers() = 0;
  virtual void initializers(const CORBA::InitializerSeq& value) = 0;
  virtual CORBA::ValueDef_ptr base_value() = 0;
  virtual void base_value(CORBA::ValueDef_ptr value) = 0;
  virtual CORBA::ValueDefSeq* abstract_base_values() = 0;
  virtual void abstract_base_values(const CORBA::ValueDefSeq& value) = 0;
  virtual CORBA::Boolean is_abstract() = 0;
  virtual void is_abstract(CORBA::Boolean value) = 0;
  virtual CORBA::Boolean is_custom() = 0;
  virtual void is_custom(CORBA::Boolean value) = 0;
  virtual CORBA::Boolean is_truncatable() = 0;
  virtual void is_truncatable(CORBA::Boolean value) = 0;
  virtual CORBA::Boolean is_a(const char* id) = 0;
  virtual CORBA::ValueDef::FullValueDescription* describe_value() = 0;
  virtual CORBA::ValueMemberDef_ptr create_value_member(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::Visibility access) = 0;
  virtual CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) = 0;
  virtual CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) = 0;

 protected:
  ValueDef() = default;

 private:
  ValueDef(const ValueDef&) = delete;
  void operator=(const ValueDef&) = delete;
};

class ValueDef_stub : virtual public ValueDef, virtual public CORBA::Container_stub, virtual public CORBA::Contained_stub, virtual public CORBA::IDLType_stub {
 public:
  ~ValueDef_stub() override;

  CORBA::InterfaceDefSeq* supported_interfaces() override;
  void supported_interfaces(const CORBA::InterfaceDefSeq& value) override;
  CORBA::InitializerSeq* initializers() override;
  void initializers(const CORBA::InitializerSeq& value) override;
  CORBA::ValueDef_ptr base_value() override;
  void base_value(CORBA::ValueDef_ptr value) override;
  CORBA::ValueDefSeq* abstract_base_values() override;
  void abstract_base_values(const CORBA::ValueDefSeq& value) override;
  CORBA::Boolean is_abstract() override;
  void is_abstract(CORBA::Boolean value) override;
  CORBA::Boolean is_custom() override;
  void is_custom(CORBA::Boolean value) override;
  CORBA::Boolean is_truncatable() override;
  void is_truncatable(CORBA::Boolean value) override;
  CORBA::Boolean is_a(const char* id) override;
  CORBA::ValueDef::FullValueDescription* describe_value() override;
  CORBA::ValueMemberDef_ptr create_value_member(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::Visibility access) override;
  CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) override;
  CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) override;

 private:
  void operator=(const ValueDef_stub&) = delete;
};

class ValueDef_stub_clp : virtual public ValueDef_stub, virtual public CORBA::Container_stub_clp, virtual public CORBA::Contained_stub_clp, virtual public CORBA::IDLType_stub_clp, virtual public PortableServer::StubBase {
 public:
  ValueDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ValueDef_stub_clp() override;

  CORBA::InterfaceDefSeq* supported_interfaces() override;
  void supported_interfaces(const CORBA::InterfaceDefSeq& value) override;
  CORBA::InitializerSeq* initializers() override;
  void initializers(const CORBA::InitializerSeq& value) override;
  CORBA::ValueDef_ptr base_value() override;
  void base_value(CORBA::ValueDef_ptr value) override;
  CORBA::ValueDefSeq* abstract_base_values() override;
  void abstract_base_values(const CORBA::ValueDefSeq& value) override;
  CORBA::Boolean is_abstract() override;
  void is_abstract(CORBA::Boolean value) override;
  CORBA::Boolean is_custom() override;
  void is_custom(CORBA::Boolean value) override;
  CORBA::Boolean is_truncatable() override;
  void is_truncatable(CORBA::Boolean value) override;
  CORBA::Boolean is_a(const char* id) override;
  CORBA::ValueDef::FullValueDescription* describe_value() override;
  CORBA::ValueMemberDef_ptr create_value_member(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::Visibility access) override;
  CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) override;
  CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ValueDef_stub_clp() {}

 private:
  void operator=(const ValueDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ValueDef;

struct ValueDescription;
typedef TVarVar< ValueDescription > ValueDescription_var;
typedef TVarOut< ValueDescription > ValueDescription_out;

struct ValueDescription {
  typedef ValueDescription_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::Boolean is_abstract;
  CORBA::Boolean is_custom;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::RepositoryIdSeq supported_interfaces;
  CORBA::RepositoryIdSeq abstract_base_values;
  CORBA::Boolean is_truncatable;
  CORBA::String_var base_value;
};

extern CORBA::TypeCodeConst _tc_ValueDescription;

class ExtValueDef : virtual public CORBA::ValueDef {
 public:
  virtual ~ExtValueDef();

  typedef ExtValueDef_ptr _ptr_type;
  typedef ExtValueDef_var _var_type;

  struct ExtFullValueDescription;
  typedef TVarVar< ExtFullValueDescription > ExtFullValueDescription_var;
  typedef TVarOut< ExtFullValueDescription > ExtFullValueDescription_out;

  struct ExtFullValueDescription {
    typedef ExtFullValueDescription_var _var_type;

    CORBA::String_var name;
    CORBA::String_var id;
    CORBA::Boolean is_abstract;
    CORBA::Boolean is_custom;
    CORBA::String_var defined_in;
    CORBA::String_var version;
    CORBA::OpDescriptionSeq operations;
    CORBA::ExtAttrDescriptionSeq attributes;
    CORBA::ValueMemberSeq members;
    CORBA::ExtInitializerSeq initializers;
    CORBA::RepositoryIdSeq supported_interfaces;
    CORBA::RepositoryIdSeq abstract_base_values;
    CORBA::Boolean is_truncatable;
    CORBA::String_var base_value;
    CORBA::TypeCode_var type;
  };

  static CORBA::TypeCodeConst _tc_ExtFullValueDescription;


  static ExtValueDef_ptr _narrow(CORBA::Object_ptr obj);
  static ExtValueDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ExtValueDef_ptr _duplicate(ExtValueDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ExtValueDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ExtInitializerSeq* ext_initializers() = 0;
  virtual void ext_initializers(const CORBA::ExtInitializerSeq& value) = 0;
  virtual CORBA::ExtValueDef::ExtFullValueDescription* describe_ext_value() = 0;
  virtual CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) = 0;

 protected:
  ExtValueDef() = default;

 private:
  ExtValueDef(const ExtValueDef&) = delete;
  void operator=(const ExtValueDef&) = delete;
};

class ExtValueDef_stub : virtual public ExtValueDef, virtual public CORBA::ValueDef_stub {
 public:
  ~ExtValueDef_stub() override;

  CORBA::ExtInitializerSeq* ext_initializers() override;
  void ext_initializers(const CORBA::ExtInitializerSeq& value) override;
  CORBA::ExtValueDef::ExtFullValueDescription* describe_ext_value() override;
  CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) override;

 private:
  void operator=(const ExtValueDef_stub&) = delete;
};

class ExtValueDef_stub_clp : virtual public ExtValueDef_stub, virtual public CORBA::ValueDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  ExtValueDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ExtValueDef_stub_clp() override;

  CORBA::ExtInitializerSeq* ext_initializers() override;
  void ext_initializers(const CORBA::ExtInitializerSeq& value) override;
  CORBA::ExtValueDef::ExtFullValueDescription* describe_ext_value() override;
  CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ExtValueDef_stub_clp() {}

 private:
  void operator=(const ExtValueDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ExtValueDef;

class ValueBoxDef : virtual public CORBA::TypedefDef {
 public:
  virtual ~ValueBoxDef();

  typedef ValueBoxDef_ptr _ptr_type;
  typedef ValueBoxDef_var _var_type;


  static ValueBoxDef_ptr _narrow(CORBA::Object_ptr obj);
  static ValueBoxDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ValueBoxDef_ptr _duplicate(ValueBoxDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ValueBoxDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::IDLType_ptr original_type_def() = 0;
  virtual void original_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  ValueBoxDef() = default;

 private:
  ValueBoxDef(const ValueBoxDef&) = delete;
  void operator=(const ValueBoxDef&) = delete;
};

class ValueBoxDef_stub : virtual public ValueBoxDef, virtual public CORBA::TypedefDef_stub {
 public:
  ~ValueBoxDef_stub() override;

  CORBA::IDLType_ptr original_type_def() override;
  void original_type_def(CORBA::IDLType_ptr value) override;

 private:
  void operator=(const ValueBoxDef_stub&) = delete;
};

class ValueBoxDef_stub_clp : virtual public ValueBoxDef_stub, virtual public CORBA::TypedefDef_stub_clp, virtual public PortableServer::StubBase {
 public:
  ValueBoxDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ValueBoxDef_stub_clp() override;

  CORBA::IDLType_ptr original_type_def() override;
  void original_type_def(CORBA::IDLType_ptr value) override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ValueBoxDef_stub_clp() {}

 private:
  void operator=(const ValueBoxDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ValueBoxDef;

}  // namespace CORBA

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExceptionDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ExceptionDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ExceptionDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExceptionDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExceptionDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_Initializer;
void operator<<=(CORBA::Any& _a, const CORBA::Initializer& _s);
void operator<<=(CORBA::Any& _a, CORBA::Initializer* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Initializer& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::Initializer*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtInitializer;
void operator<<=(CORBA::Any& _a, const CORBA::ExtInitializer& _s);
void operator<<=(CORBA::Any& _a, CORBA::ExtInitializer* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtInitializer& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExtInitializer*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_Contained_Description;
void operator<<=(CORBA::Any& _a, const CORBA::Contained::Description& _s);
void operator<<=(CORBA::Any& _a, CORBA::Contained::Description* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Contained::Description& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::Contained::Description*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_Contained;
void operator<<=(CORBA::Any& _a, CORBA::Contained_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::Contained_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Contained_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_Container_Description;
void operator<<=(CORBA::Any& _a, const CORBA::Container::Description& _s);
void operator<<=(CORBA::Any& _a, CORBA::Container::Description* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Container::Description& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::Container::Description*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_Container;
void operator<<=(CORBA::Any& _a, CORBA::Container_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::Container_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Container_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_PrimitiveKind;
void operator<<=(CORBA::Any& _a, const CORBA::PrimitiveKind& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::PrimitiveKind& _e);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_Repository;
void operator<<=(CORBA::Any& _a, CORBA::Repository_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::Repository_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::Repository_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ModuleDef;
void operator<<=(CORBA::Any& _a, CORBA::ModuleDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ModuleDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ModuleDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ModuleDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ModuleDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ModuleDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ModuleDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ModuleDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ConstantDef;
void operator<<=(CORBA::Any& _a, CORBA::ConstantDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ConstantDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ConstantDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ConstantDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ConstantDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ConstantDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ConstantDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ConstantDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_TypedefDef;
void operator<<=(CORBA::Any& _a, CORBA::TypedefDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::TypedefDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::TypedefDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_TypeDescription;
void operator<<=(CORBA::Any& _a, const CORBA::TypeDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::TypeDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::TypeDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::TypeDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_StructDef;
void operator<<=(CORBA::Any& _a, CORBA::StructDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::StructDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::StructDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_UnionDef;
void operator<<=(CORBA::Any& _a, CORBA::UnionDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::UnionDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::UnionDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_EnumDef;
void operator<<=(CORBA::Any& _a, CORBA::EnumDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::EnumDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::EnumDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_AliasDef;
void operator<<=(CORBA::Any& _a, CORBA::AliasDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::AliasDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AliasDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_NativeDef;
void operator<<=(CORBA::Any& _a, CORBA::NativeDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::NativeDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::NativeDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_PrimitiveDef;
void operator<<=(CORBA::Any& _a, CORBA::PrimitiveDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::PrimitiveDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::PrimitiveDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_StringDef;
void operator<<=(CORBA::Any& _a, CORBA::StringDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::StringDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::StringDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_WstringDef;
void operator<<=(CORBA::Any& _a, CORBA::WstringDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::WstringDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::WstringDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_FixedDef;
void operator<<=(CORBA::Any& _a, CORBA::FixedDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::FixedDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::FixedDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_SequenceDef;
void operator<<=(CORBA::Any& _a, CORBA::SequenceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::SequenceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::SequenceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ArrayDef;
void operator<<=(CORBA::Any& _a, CORBA::ArrayDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ArrayDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ArrayDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExceptionDef;
void operator<<=(CORBA::Any& _a, CORBA::ExceptionDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ExceptionDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExceptionDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_AttributeMode;
void operator<<=(CORBA::Any& _a, const CORBA::AttributeMode& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AttributeMode& _e);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_AttributeDef;
void operator<<=(CORBA::Any& _a, CORBA::AttributeDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::AttributeDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AttributeDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_AttributeDescription;
void operator<<=(CORBA::Any& _a, const CORBA::AttributeDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::AttributeDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AttributeDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::AttributeDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtAttributeDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ExtAttributeDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ExtAttributeDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtAttributeDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExtAttributeDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtAttributeDef;
void operator<<=(CORBA::Any& _a, CORBA::ExtAttributeDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ExtAttributeDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtAttributeDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_OperationMode;
void operator<<=(CORBA::Any& _a, const CORBA::OperationMode& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::OperationMode& _e);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ParameterMode;
void operator<<=(CORBA::Any& _a, const CORBA::ParameterMode& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ParameterMode& _e);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ParameterDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ParameterDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ParameterDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ParameterDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ParameterDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_OperationDef;
void operator<<=(CORBA::Any& _a, CORBA::OperationDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::OperationDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::OperationDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_OperationDescription;
void operator<<=(CORBA::Any& _a, const CORBA::OperationDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::OperationDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::OperationDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::OperationDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceDef_FullInterfaceDescription;
void operator<<=(CORBA::Any& _a, const CORBA::InterfaceDef::FullInterfaceDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::InterfaceDef::FullInterfaceDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceDef::FullInterfaceDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::InterfaceDef::FullInterfaceDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceDef;
void operator<<=(CORBA::Any& _a, CORBA::InterfaceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::InterfaceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceDescription;
void operator<<=(CORBA::Any& _a, const CORBA::InterfaceDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::InterfaceDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::InterfaceDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceAttrExtension_ExtFullInterfaceDescription;
void operator<<=(CORBA::Any& _a, const CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_InterfaceAttrExtension;
void operator<<=(CORBA::Any& _a, CORBA::InterfaceAttrExtension_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::InterfaceAttrExtension_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::InterfaceAttrExtension_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtInterfaceDef;
void operator<<=(CORBA::Any& _a, CORBA::ExtInterfaceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ExtInterfaceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtInterfaceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_AbstractInterfaceDef;
void operator<<=(CORBA::Any& _a, CORBA::AbstractInterfaceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::AbstractInterfaceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::AbstractInterfaceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtAbstractInterfaceDef;
void operator<<=(CORBA::Any& _a, CORBA::ExtAbstractInterfaceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ExtAbstractInterfaceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtAbstractInterfaceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_LocalInterfaceDef;
void operator<<=(CORBA::Any& _a, CORBA::LocalInterfaceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::LocalInterfaceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::LocalInterfaceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtLocalInterfaceDef;
void operator<<=(CORBA::Any& _a, CORBA::ExtLocalInterfaceDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ExtLocalInterfaceDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtLocalInterfaceDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ValueMemberDef;
void operator<<=(CORBA::Any& _a, CORBA::ValueMemberDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ValueMemberDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueMemberDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ValueDef_FullValueDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ValueDef::FullValueDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ValueDef::FullValueDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueDef::FullValueDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ValueDef::FullValueDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ValueDef;
void operator<<=(CORBA::Any& _a, CORBA::ValueDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ValueDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ValueDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ValueDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ValueDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ValueDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtValueDef_ExtFullValueDescription;
void operator<<=(CORBA::Any& _a, const CORBA::ExtValueDef::ExtFullValueDescription& _s);
void operator<<=(CORBA::Any& _a, CORBA::ExtValueDef::ExtFullValueDescription* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtValueDef::ExtFullValueDescription& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ExtValueDef::ExtFullValueDescription*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ExtValueDef;
void operator<<=(CORBA::Any& _a, CORBA::ExtValueDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ExtValueDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ExtValueDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ValueBoxDef;
void operator<<=(CORBA::Any& _a, CORBA::ValueBoxDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ValueBoxDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueBoxDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_InterfaceDef;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::InterfaceDef_var, CORBA::InterfaceDef_ptr >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_AbstractInterfaceDef;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::AbstractInterfaceDef_var, CORBA::AbstractInterfaceDef_ptr >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_LocalInterfaceDef;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::LocalInterfaceDef_var, CORBA::LocalInterfaceDef_ptr >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ValueDef;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ValueDef_var, CORBA::ValueDef_ptr >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_Contained;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::Contained_var, CORBA::Contained_ptr >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExceptionDef;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ExceptionDef_var, CORBA::ExceptionDef_ptr >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExceptionDescription;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ExceptionDescription, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_Initializer;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::Initializer, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExtInitializer;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ExtInitializer, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_Container_Description;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::Container::Description, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ParameterDescription;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ParameterDescription, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_OperationDescription;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::OperationDescription, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_AttributeDescription;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::AttributeDescription, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ExtAttributeDescription;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ExtAttributeDescription, ZORV_TID_DEF >*& _s);

namespace POA_CORBA {

class Contained : virtual public POA_CORBA::IRObject {
 public:
  virtual ~Contained();
  CORBA::Contained_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static Contained* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual char* id() = 0;
  virtual void id(const char* value) = 0;
  virtual char* name() = 0;
  virtual void name(const char* value) = 0;
  virtual char* version() = 0;
  virtual void version(const char* value) = 0;
  virtual CORBA::Container_ptr defined_in() = 0;
  virtual char* absolute_name() = 0;
  virtual CORBA::Repository_ptr containing_repository() = 0;
  virtual CORBA::Contained::Description* describe() = 0;
  virtual void move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) = 0;

 protected:
  Contained() {}

 private:
  Contained(const Contained&) = delete;
  void operator=(const Contained&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class Container : virtual public POA_CORBA::IRObject {
 public:
  virtual ~Container();
  CORBA::Container_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static Container* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::Contained_ptr lookup(const char* search_name) = 0;
  virtual CORBA::ContainedSeq* contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) = 0;
  virtual CORBA::ContainedSeq* lookup_name(const char* search_name, CORBA::Long levels_to_search, CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) = 0;
  virtual CORBA::Container::DescriptionSeq* describe_contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited, CORBA::Long max_returned_objs) = 0;
  virtual CORBA::ModuleDef_ptr create_module(const char* id, const char* name, const char* version) = 0;
  virtual CORBA::ConstantDef_ptr create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, const CORBA::Any& value) = 0;
  virtual CORBA::StructDef_ptr create_struct(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) = 0;
  virtual CORBA::ExceptionDef_ptr create_exception(const char* id, const char* name, const char* version, const CORBA::StructMemberSeq& members) = 0;
  virtual CORBA::UnionDef_ptr create_union(const char* id, const char* name, const char* version, CORBA::IDLType_ptr discriminator_type, const CORBA::UnionMemberSeq& members) = 0;
  virtual CORBA::EnumDef_ptr create_enum(const char* id, const char* name, const char* version, const CORBA::EnumMemberSeq& members) = 0;
  virtual CORBA::AliasDef_ptr create_alias(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type) = 0;
  virtual CORBA::InterfaceDef_ptr create_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) = 0;
  virtual CORBA::AbstractInterfaceDef_ptr create_abstract_interface(const char* id, const char* name, const char* version, const CORBA::AbstractInterfaceDefSeq& base_interfaces) = 0;
  virtual CORBA::LocalInterfaceDef_ptr create_local_interface(const char* id, const char* name, const char* version, const CORBA::InterfaceDefSeq& base_interfaces) = 0;
  virtual CORBA::ValueDef_ptr create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::InitializerSeq& initializers) = 0;
  virtual CORBA::ExtValueDef_ptr create_ext_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom, CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values, const CORBA::InterfaceDefSeq& supported_interfaces, const CORBA::ExtInitializerSeq& initializers) = 0;
  virtual CORBA::ValueBoxDef_ptr create_value_box(const char* id, const char* name, const char* version, CORBA::IDLType_ptr original_type_def) = 0;
  virtual CORBA::NativeDef_ptr create_native(const char* id, const char* name, const char* version) = 0;

 protected:
  Container() {}

 private:
  Container(const Container&) = delete;
  void operator=(const Container&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class Repository : virtual public POA_CORBA::Container {
 public:
  virtual ~Repository();
  CORBA::Repository_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static Repository* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::Contained_ptr lookup_id(const char* search_id) = 0;
  virtual CORBA::PrimitiveDef_ptr get_primitive(CORBA::PrimitiveKind kind) = 0;
  virtual CORBA::StringDef_ptr create_string(CORBA::ULong bound) = 0;
  virtual CORBA::WstringDef_ptr create_wstring(CORBA::ULong bound) = 0;
  virtual CORBA::SequenceDef_ptr create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) = 0;
  virtual CORBA::ArrayDef_ptr create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) = 0;
  virtual CORBA::FixedDef_ptr create_fixed(CORBA::UShort digits, CORBA::Short scale) = 0;

 protected:
  Repository() {}

 private:
  Repository(const Repository&) = delete;
  void operator=(const Repository&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ModuleDef : virtual public POA_CORBA::Container, virtual public POA_CORBA::Contained {
 public:
  virtual ~ModuleDef();
  CORBA::ModuleDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ModuleDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  ModuleDef() {}

 private:
  ModuleDef(const ModuleDef&) = delete;
  void operator=(const ModuleDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ConstantDef : virtual public POA_CORBA::Contained {
 public:
  virtual ~ConstantDef();
  CORBA::ConstantDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ConstantDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::IDLType_ptr type_def() = 0;
  virtual void type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::Any* value() = 0;
  virtual void value(const CORBA::Any& _value) = 0;

 protected:
  ConstantDef() {}

 private:
  ConstantDef(const ConstantDef&) = delete;
  void operator=(const ConstantDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class TypedefDef : virtual public POA_CORBA::Contained, virtual public POA_CORBA::IDLType {
 public:
  virtual ~TypedefDef();
  CORBA::TypedefDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static TypedefDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  TypedefDef() {}

 private:
  TypedefDef(const TypedefDef&) = delete;
  void operator=(const TypedefDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class StructDef : virtual public POA_CORBA::TypedefDef, virtual public POA_CORBA::Container {
 public:
  virtual ~StructDef();
  CORBA::StructDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static StructDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::StructMemberSeq* members() = 0;
  virtual void members(const CORBA::StructMemberSeq& value) = 0;

 protected:
  StructDef() {}

 private:
  StructDef(const StructDef&) = delete;
  void operator=(const StructDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class UnionDef : virtual public POA_CORBA::TypedefDef, virtual public POA_CORBA::Container {
 public:
  virtual ~UnionDef();
  CORBA::UnionDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static UnionDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr discriminator_type() = 0;
  virtual CORBA::IDLType_ptr discriminator_type_def() = 0;
  virtual void discriminator_type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::UnionMemberSeq* members() = 0;
  virtual void members(const CORBA::UnionMemberSeq& value) = 0;

 protected:
  UnionDef() {}

 private:
  UnionDef(const UnionDef&) = delete;
  void operator=(const UnionDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class EnumDef : virtual public POA_CORBA::TypedefDef {
 public:
  virtual ~EnumDef();
  CORBA::EnumDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static EnumDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::EnumMemberSeq* members() = 0;
  virtual void members(const CORBA::EnumMemberSeq& value) = 0;

 protected:
  EnumDef() {}

 private:
  EnumDef(const EnumDef&) = delete;
  void operator=(const EnumDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class AliasDef : virtual public POA_CORBA::TypedefDef {
 public:
  virtual ~AliasDef();
  CORBA::AliasDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static AliasDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::IDLType_ptr original_type_def() = 0;
  virtual void original_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  AliasDef() {}

 private:
  AliasDef(const AliasDef&) = delete;
  void operator=(const AliasDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class NativeDef : virtual public POA_CORBA::TypedefDef {
 public:
  virtual ~NativeDef();
  CORBA::NativeDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static NativeDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  NativeDef() {}

 private:
  NativeDef(const NativeDef&) = delete;
  void operator=(const NativeDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class PrimitiveDef : virtual public POA_CORBA::IDLType {
 public:
  virtual ~PrimitiveDef();
  CORBA::PrimitiveDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static PrimitiveDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::PrimitiveKind kind() = 0;

 protected:
  PrimitiveDef() {}

 private:
  PrimitiveDef(const PrimitiveDef&) = delete;
  void operator=(const PrimitiveDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class StringDef : virtual public POA_CORBA::IDLType {
 public:
  virtual ~StringDef();
  CORBA::StringDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static StringDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ULong bound() = 0;
  virtual void bound(CORBA::ULong value) = 0;

 protected:
  StringDef() {}

 private:
  StringDef(const StringDef&) = delete;
  void operator=(const StringDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class WstringDef : virtual public POA_CORBA::IDLType {
 public:
  virtual ~WstringDef();
  CORBA::WstringDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static WstringDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ULong bound() = 0;
  virtual void bound(CORBA::ULong value) = 0;

 protected:
  WstringDef() {}

 private:
  WstringDef(const WstringDef&) = delete;
  void operator=(const WstringDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class FixedDef : virtual public POA_CORBA::IDLType {
 public:
  virtual ~FixedDef();
  CORBA::FixedDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static FixedDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::UShort digits() = 0;
  virtual void digits(CORBA::UShort value) = 0;
  virtual CORBA::Short scale() = 0;
  virtual void scale(CORBA::Short value) = 0;

 protected:
  FixedDef() {}

 private:
  FixedDef(const FixedDef&) = delete;
  void operator=(const FixedDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class SequenceDef : virtual public POA_CORBA::IDLType {
 public:
  virtual ~SequenceDef();
  CORBA::SequenceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static SequenceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ULong bound() = 0;
  virtual void bound(CORBA::ULong value) = 0;
  virtual CORBA::TypeCode_ptr element_type() = 0;
  virtual CORBA::IDLType_ptr element_type_def() = 0;
  virtual void element_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  SequenceDef() {}

 private:
  SequenceDef(const SequenceDef&) = delete;
  void operator=(const SequenceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ArrayDef : virtual public POA_CORBA::IDLType {
 public:
  virtual ~ArrayDef();
  CORBA::ArrayDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ArrayDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ULong length() = 0;
  virtual void length(CORBA::ULong value) = 0;
  virtual CORBA::TypeCode_ptr element_type() = 0;
  virtual CORBA::IDLType_ptr element_type_def() = 0;
  virtual void element_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  ArrayDef() {}

 private:
  ArrayDef(const ArrayDef&) = delete;
  void operator=(const ArrayDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ExceptionDef : virtual public POA_CORBA::Contained, virtual public POA_CORBA::Container {
 public:
  virtual ~ExceptionDef();
  CORBA::ExceptionDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ExceptionDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::StructMemberSeq* members() = 0;
  virtual void members(const CORBA::StructMemberSeq& value) = 0;

 protected:
  ExceptionDef() {}

 private:
  ExceptionDef(const ExceptionDef&) = delete;
  void operator=(const ExceptionDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class AttributeDef : virtual public POA_CORBA::Contained {
 public:
  virtual ~AttributeDef();
  CORBA::AttributeDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static AttributeDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::IDLType_ptr type_def() = 0;
  virtual void type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::AttributeMode mode() = 0;
  virtual void mode(CORBA::AttributeMode value) = 0;

 protected:
  AttributeDef() {}

 private:
  AttributeDef(const AttributeDef&) = delete;
  void operator=(const AttributeDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ExtAttributeDef : virtual public POA_CORBA::AttributeDef {
 public:
  virtual ~ExtAttributeDef();
  CORBA::ExtAttributeDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ExtAttributeDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ExceptionDefSeq* get_exceptions() = 0;
  virtual void get_exceptions(const CORBA::ExceptionDefSeq& value) = 0;
  virtual CORBA::ExceptionDefSeq* set_exceptions() = 0;
  virtual void set_exceptions(const CORBA::ExceptionDefSeq& value) = 0;
  virtual CORBA::ExtAttributeDescription* describe_attribute() = 0;

 protected:
  ExtAttributeDef() {}

 private:
  ExtAttributeDef(const ExtAttributeDef&) = delete;
  void operator=(const ExtAttributeDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class OperationDef : virtual public POA_CORBA::Contained {
 public:
  virtual ~OperationDef();
  CORBA::OperationDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static OperationDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr result() = 0;
  virtual CORBA::IDLType_ptr result_def() = 0;
  virtual void result_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::ParDescriptionSeq* params() = 0;
  virtual void params(const CORBA::ParDescriptionSeq& value) = 0;
  virtual CORBA::OperationMode mode() = 0;
  virtual void mode(CORBA::OperationMode value) = 0;
  virtual CORBA::ContextIdSeq* contexts() = 0;
  virtual void contexts(const CORBA::ContextIdSeq& value) = 0;
  virtual CORBA::ExceptionDefSeq* exceptions() = 0;
  virtual void exceptions(const CORBA::ExceptionDefSeq& value) = 0;

 protected:
  OperationDef() {}

 private:
  OperationDef(const OperationDef&) = delete;
  void operator=(const OperationDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class InterfaceDef : virtual public POA_CORBA::Container, virtual public POA_CORBA::Contained, virtual public POA_CORBA::IDLType {
 public:
  virtual ~InterfaceDef();
  CORBA::InterfaceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static InterfaceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::InterfaceDefSeq* base_interfaces() = 0;
  virtual void base_interfaces(const CORBA::InterfaceDefSeq& value) = 0;
  virtual CORBA::Boolean is_a(const char* interface_id) = 0;
  virtual CORBA::InterfaceDef::FullInterfaceDescription* describe_interface() = 0;
  virtual CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) = 0;
  virtual CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) = 0;

 protected:
  InterfaceDef() {}

 private:
  InterfaceDef(const InterfaceDef&) = delete;
  void operator=(const InterfaceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class InterfaceAttrExtension : virtual public PortableServer::StaticImplementation {
 public:
  virtual ~InterfaceAttrExtension();
  CORBA::InterfaceAttrExtension_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static InterfaceAttrExtension* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* describe_ext_interface() = 0;
  virtual CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) = 0;

 protected:
  InterfaceAttrExtension() {}

 private:
  InterfaceAttrExtension(const InterfaceAttrExtension&) = delete;
  void operator=(const InterfaceAttrExtension&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ExtInterfaceDef : virtual public POA_CORBA::InterfaceDef, virtual public POA_CORBA::InterfaceAttrExtension {
 public:
  virtual ~ExtInterfaceDef();
  CORBA::ExtInterfaceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ExtInterfaceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  ExtInterfaceDef() {}

 private:
  ExtInterfaceDef(const ExtInterfaceDef&) = delete;
  void operator=(const ExtInterfaceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class AbstractInterfaceDef : virtual public POA_CORBA::InterfaceDef {
 public:
  virtual ~AbstractInterfaceDef();
  CORBA::AbstractInterfaceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static AbstractInterfaceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  AbstractInterfaceDef() {}

 private:
  AbstractInterfaceDef(const AbstractInterfaceDef&) = delete;
  void operator=(const AbstractInterfaceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ExtAbstractInterfaceDef : virtual public POA_CORBA::ExtInterfaceDef, virtual public POA_CORBA::AbstractInterfaceDef, virtual public POA_CORBA::InterfaceAttrExtension {
 public:
  virtual ~ExtAbstractInterfaceDef();
  CORBA::ExtAbstractInterfaceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ExtAbstractInterfaceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  ExtAbstractInterfaceDef() {}

 private:
  ExtAbstractInterfaceDef(const ExtAbstractInterfaceDef&) = delete;
  void operator=(const ExtAbstractInterfaceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class LocalInterfaceDef : virtual public POA_CORBA::InterfaceDef {
 public:
  virtual ~LocalInterfaceDef();
  CORBA::LocalInterfaceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static LocalInterfaceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  LocalInterfaceDef() {}

 private:
  LocalInterfaceDef(const LocalInterfaceDef&) = delete;
  void operator=(const LocalInterfaceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ExtLocalInterfaceDef : virtual public POA_CORBA::ExtInterfaceDef, virtual public POA_CORBA::LocalInterfaceDef, virtual public POA_CORBA::InterfaceAttrExtension {
 public:
  virtual ~ExtLocalInterfaceDef();
  CORBA::ExtLocalInterfaceDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ExtLocalInterfaceDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;


 protected:
  ExtLocalInterfaceDef() {}

 private:
  ExtLocalInterfaceDef(const ExtLocalInterfaceDef&) = delete;
  void operator=(const ExtLocalInterfaceDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ValueMemberDef : virtual public POA_CORBA::Contained {
 public:
  virtual ~ValueMemberDef();
  CORBA::ValueMemberDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ValueMemberDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr type() = 0;
  virtual CORBA::IDLType_ptr type_def() = 0;
  virtual void type_def(CORBA::IDLType_ptr value) = 0;
  virtual CORBA::Visibility access() = 0;
  virtual void access(CORBA::Visibility value) = 0;

 protected:
  ValueMemberDef() {}

 private:
  ValueMemberDef(const ValueMemberDef&) = delete;
  void operator=(const ValueMemberDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ValueDef : virtual public POA_CORBA::Container, virtual public POA_CORBA::Contained, virtual public POA_CORBA::IDLType {
 public:
  virtual ~ValueDef();
  CORBA::ValueDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ValueDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::InterfaceDefSeq* supported_interfaces() = 0;
  virtual void supported_interfaces(const CORBA::InterfaceDefSeq& value) = 0;
  virtual CORBA::InitializerSeq* initializers() = 0;
  virtual void initializers(const CORBA::InitializerSeq& value) = 0;
  virtual CORBA::ValueDef_ptr base_value() = 0;
  virtual void base_value(CORBA::ValueDef_ptr value) = 0;
  virtual CORBA::ValueDefSeq* abstract_base_values() = 0;
  virtual void abstract_base_values(const CORBA::ValueDefSeq& value) = 0;
  virtual CORBA::Boolean is_abstract() = 0;
  virtual void is_abstract(CORBA::Boolean value) = 0;
  virtual CORBA::Boolean is_custom() = 0;
  virtual void is_custom(CORBA::Boolean value) = 0;
  virtual CORBA::Boolean is_truncatable() = 0;
  virtual void is_truncatable(CORBA::Boolean value) = 0;
  virtual CORBA::Boolean is_a(const char* id) = 0;
  virtual CORBA::ValueDef::FullValueDescription* describe_value() = 0;
  virtual CORBA::ValueMemberDef_ptr create_value_member(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::Visibility access) = 0;
  virtual CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode) = 0;
  virtual CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version, CORBA::IDLType_ptr result, CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params, const CORBA::ExceptionDefSeq& exceptions, const CORBA::ContextIdSeq& contexts) = 0;

 protected:
  ValueDef() {}

 private:
  ValueDef(const ValueDef&) = delete;
  void operator=(const ValueDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ExtValueDef : virtual public POA_CORBA::ValueDef {
 public:
  virtual ~ExtValueDef();
  CORBA::ExtValueDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ExtValueDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ExtInitializerSeq* ext_initializers() = 0;
  virtual void ext_initializers(const CORBA::ExtInitializerSeq& value) = 0;
  virtual CORBA::ExtValueDef::ExtFullValueDescription* describe_ext_value() = 0;
  virtual CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type, CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions, const CORBA::ExceptionDefSeq& set_exceptions) = 0;

 protected:
  ExtValueDef() {}

 private:
  ExtValueDef(const ExtValueDef&) = delete;
  void operator=(const ExtValueDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ValueBoxDef : virtual public POA_CORBA::TypedefDef {
 public:
  virtual ~ValueBoxDef();
  CORBA::ValueBoxDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ValueBoxDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::IDLType_ptr original_type_def() = 0;
  virtual void original_type_def(CORBA::IDLType_ptr value) = 0;

 protected:
  ValueBoxDef() {}

 private:
  ValueBoxDef(const ValueBoxDef&) = delete;
  void operator=(const ValueBoxDef&) = delete;
};

}  // namespace POA_CORBA


#endif  // __IR_H__
