// Generated from ir_base.idl by the bootstrap generator. Do not edit.

#ifndef __IR_BASE_H__
#define __IR_BASE_H__

#include <CORBA.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/reference/object.h>

namespace CORBA {

typedef char* Identifier;
typedef CORBA::String_var Identifier_var;
typedef CORBA::String_out Identifier_out;

extern CORBA::TypeCodeConst _tc_Identifier;

typedef char* VersionSpec;
typedef CORBA::String_var VersionSpec_var;
typedef CORBA::String_out VersionSpec_out;

extern CORBA::TypeCodeConst _tc_VersionSpec;

typedef char* RepositoryId;
typedef CORBA::String_var RepositoryId_var;
typedef CORBA::String_out RepositoryId_out;

extern CORBA::TypeCodeConst _tc_RepositoryId;

enum DefinitionKind : CORBA::ULong {
  dk_none = 0,
  dk_all = 1,
  dk_Attribute = 2,
  dk_Constant = 3,
  dk_Exception = 4,
  dk_Interface = 5,
  dk_Module = 6,
  dk_Operation = 7,
  dk_Typedef = 8,
  dk_Alias = 9,
  dk_Struct = 10,
  dk_Union = 11,
  dk_Enum = 12,
  dk_Primitive = 13,
  dk_String = 14,
  dk_Sequence = 15,
  dk_Array = 16,
  dk_Repository = 17,
  dk_Wstring = 18,
  dk_Fixed = 19,
  dk_Value = 20,
  dk_ValueBox = 21,
  dk_ValueMember = 22,
  dk_Native = 23,
  dk_AbstractInterface = 24,
  dk_LocalInterface = 25,
  dk_Component = 26,
  dk_Home = 27,
  dk_Factory = 28,
  dk_Finder = 29,
  dk_PrimaryKey = 30,
  dk_Emits = 31,
  dk_Publishes = 32,
  dk_Consumes = 33,
  dk_Provides = 34,
  dk_Uses = 35,
  dk_Event = 36,
};
typedef DefinitionKind& DefinitionKind_out;

extern CORBA::TypeCodeConst _tc_DefinitionKind;

class IRObject;
typedef IRObject* IRObject_ptr;
typedef IRObject_ptr IRObjectRef;
typedef ObjVar< IRObject > IRObject_var;
typedef ObjOut< IRObject > IRObject_out;

class IRObject : virtual public CORBA::Object {
 public:
  virtual ~IRObject();

  typedef IRObject_ptr _ptr_type;
  typedef IRObject_var _var_type;


  static IRObject_ptr _narrow(CORBA::Object_ptr obj);
  static IRObject_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static IRObject_ptr _duplicate(IRObject_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static IRObject_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::DefinitionKind def_kind() = 0;
  virtual void destroy() = 0;

 protected:
  IRObject() = default;

 private:
  IRObject(const IRObject&) = delete;
  void operator=(const IRObject&) = delete;
};

class IRObject_stub : virtual public IRObject {
 public:
  ~IRObject_stub() override;

  CORBA::DefinitionKind def_kind() override;
  void destroy() override;

 private:
  void operator=(const IRObject_stub&) = delete;
};

class IRObject_stub_clp : virtual public IRObject_stub, virtual public PortableServer::StubBase {
 public:
  IRObject_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~IRObject_stub_clp() override;

  CORBA::DefinitionKind def_kind() override;
  void destroy() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  IRObject_stub_clp() {}

 private:
  void operator=(const IRObject_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_IRObject;

class IDLType;
typedef IDLType* IDLType_ptr;
typedef IDLType_ptr IDLTypeRef;
typedef ObjVar< IDLType > IDLType_var;
typedef ObjOut< IDLType > IDLType_out;

class IDLType : virtual public CORBA::IRObject {
 public:
  virtual ~IDLType();

  typedef IDLType_ptr _ptr_type;
  typedef IDLType_var _var_type;


  static IDLType_ptr _narrow(CORBA::Object_ptr obj);
  static IDLType_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static IDLType_ptr _duplicate(IDLType_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static IDLType_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::TypeCode_ptr type() = 0;

 protected:
  IDLType() = default;

 private:
  IDLType(const IDLType&) = delete;
  void operator=(const IDLType&) = delete;
};

class IDLType_stub : virtual public IDLType, virtual public CORBA::IRObject_stub {
 public:
  ~IDLType_stub() override;

  CORBA::TypeCode_ptr type() override;

 private:
  void operator=(const IDLType_stub&) = delete;
};

class IDLType_stub_clp : virtual public IDLType_stub, virtual public CORBA::IRObject_stub_clp, virtual public PortableServer::StubBase {
 public:
  IDLType_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~IDLType_stub_clp() override;

  CORBA::TypeCode_ptr type() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  IDLType_stub_clp() {}

 private:
  void operator=(const IDLType_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_IDLType;

struct StructMember;
typedef TVarVar< StructMember > StructMember_var;
typedef TVarOut< StructMember > StructMember_out;

struct StructMember {
  typedef StructMember_var _var_type;

  CORBA::String_var name;
  CORBA::TypeCode_var type;
  CORBA::IDLType_var type_def;
};

extern CORBA::TypeCodeConst _tc_StructMember;

typedef SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF > StructMemberSeq;
typedef TSeqVar< StructMemberSeq > StructMemberSeq_var;
typedef TSeqOut< StructMemberSeq > StructMemberSeq_out;

extern CORBA::TypeCodeConst _tc_StructMemberSeq;

struct UnionMember;
typedef TVarVar< UnionMember > UnionMember_var;
typedef TVarOut< UnionMember > UnionMember_out;

struct UnionMember {
  typedef UnionMember_var _var_type;

  CORBA::String_var name;
  CORBA::Any label;
  CORBA::TypeCode_var type;
  CORBA::IDLType_var type_def;
};

extern CORBA::TypeCodeConst _tc_UnionMember;

typedef SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF > UnionMemberSeq;
typedef TSeqVar< UnionMemberSeq > UnionMemberSeq_var;
typedef TSeqOut< UnionMemberSeq > UnionMemberSeq_out;

extern CORBA::TypeCodeConst _tc_UnionMemberSeq;

typedef StringSequenceTmpl< CORBA::String_var > EnumMemberSeq;
typedef TSeqVar< EnumMemberSeq > EnumMemberSeq_var;
typedef TSeqOut< EnumMemberSeq > EnumMemberSeq_out;

extern CORBA::TypeCodeConst _tc_EnumMemberSeq;

typedef CORBA::Short Visibility;

extern CORBA::TypeCodeConst _tc_Visibility;

typedef CORBA::Short ValueModifier;

extern CORBA::TypeCodeConst _tc_ValueModifier;

struct ValueMember;
typedef TVarVar< ValueMember > ValueMember_var;
typedef TVarOut< ValueMember > ValueMember_out;

struct ValueMember {
  typedef ValueMember_var _var_type;

  CORBA::String_var name;
  CORBA::String_var id;
  CORBA::String_var defined_in;
  CORBA::String_var version;
  CORBA::TypeCode_var type;
  CORBA::IDLType_var type_def;
  CORBA::Visibility access;
};

extern CORBA::TypeCodeConst _tc_ValueMember;

typedef SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF > ValueMemberSeq;
typedef TSeqVar< ValueMemberSeq > ValueMemberSeq_var;
typedef TSeqOut< ValueMemberSeq > ValueMemberSeq_out;

extern CORBA::TypeCodeConst _tc_ValueMemberSeq;

}  // namespace CORBA

extern CORBA::StaticTypeInfo *_marshaller_CORBA_DefinitionKind;
void operator<<=(CORBA::Any& _a, const CORBA::DefinitionKind& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::DefinitionKind& _e);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_IRObject;
void operator<<=(CORBA::Any& _a, CORBA::IRObject_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::IRObject_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::IRObject_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_IDLType;
void operator<<=(CORBA::Any& _a, CORBA::IDLType_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::IDLType_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::IDLType_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_StructMember;
void operator<<=(CORBA::Any& _a, const CORBA::StructMember& _s);
void operator<<=(CORBA::Any& _a, CORBA::StructMember* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::StructMember& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::StructMember*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_UnionMember;
void operator<<=(CORBA::Any& _a, const CORBA::UnionMember& _s);
void operator<<=(CORBA::Any& _a, CORBA::UnionMember* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::UnionMember& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::UnionMember*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ValueMember;
void operator<<=(CORBA::Any& _a, const CORBA::ValueMember& _s);
void operator<<=(CORBA::Any& _a, CORBA::ValueMember* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueMember& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ValueMember*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_StructMember;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_UnionMember;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ValueMember;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >*& _s);

namespace POA_CORBA {

class IRObject : virtual public PortableServer::StaticImplementation {
 public:
  virtual ~IRObject();
  CORBA::IRObject_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static IRObject* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::DefinitionKind def_kind() = 0;
  virtual void destroy() = 0;

 protected:
  IRObject() {}

 private:
  IRObject(const IRObject&) = delete;
  void operator=(const IRObject&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class IDLType : virtual public POA_CORBA::IRObject {
 public:
  virtual ~IDLType();
  CORBA::IDLType_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static IDLType* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::TypeCode_ptr type() = 0;

 protected:
  IDLType() {}

 private:
  IDLType(const IDLType&) = delete;
  void operator=(const IDLType&) = delete;
};

}  // namespace POA_CORBA


#endif  // __IR_BASE_H__
