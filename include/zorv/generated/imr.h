// Generated from imr.idl by the bootstrap generator. Do not edit.

#ifndef __IMR_H__
#define __IMR_H__

#include <CORBA.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>
#include <zorv/reference/object.h>

namespace CORBA {

class ImplementationDef;
typedef ImplementationDef* ImplementationDef_ptr;
typedef ImplementationDef_ptr ImplementationDefRef;
typedef ObjVar< ImplementationDef > ImplementationDef_var;
typedef ObjOut< ImplementationDef > ImplementationDef_out;

class ImplementationDef : virtual public CORBA::Object {
 public:
  virtual ~ImplementationDef();

  typedef ImplementationDef_ptr _ptr_type;
  typedef ImplementationDef_var _var_type;

  enum ActivationMode : CORBA::ULong {
    ActivatePOA = 0,
  };
  typedef ActivationMode& ActivationMode_out;

  static CORBA::TypeCodeConst _tc_ActivationMode;

  typedef SequenceTmpl< CORBA::Octet, ZORV_TID_OCTET > ObjectTag;
  typedef TSeqVar< ObjectTag > ObjectTag_var;
  typedef TSeqOut< ObjectTag > ObjectTag_out;

  static CORBA::TypeCodeConst _tc_ObjectTag;

  struct ObjectInfo;
  typedef TVarVar< ObjectInfo > ObjectInfo_var;
  typedef TVarOut< ObjectInfo > ObjectInfo_out;

  struct ObjectInfo {
    typedef ObjectInfo_var _var_type;

    CORBA::String_var repoid;
    CORBA::ImplementationDef::ObjectTag tag;
  };

  static CORBA::TypeCodeConst _tc_ObjectInfo;

  typedef SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF > ObjectInfoList;
  typedef TSeqVar< ObjectInfoList > ObjectInfoList_var;
  typedef TSeqOut< ObjectInfoList > ObjectInfoList_out;

  static CORBA::TypeCodeConst _tc_ObjectInfoList;


  static ImplementationDef_ptr _narrow(CORBA::Object_ptr obj);
  static ImplementationDef_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ImplementationDef_ptr _duplicate(ImplementationDef_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ImplementationDef_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ImplementationDef::ActivationMode mode() = 0;
  virtual void mode(CORBA::ImplementationDef::ActivationMode value) = 0;
  virtual CORBA::ImplementationDef::ObjectInfoList* objs() = 0;
  virtual void objs(const CORBA::ImplementationDef::ObjectInfoList& value) = 0;
  virtual char* name() = 0;
  virtual char* command() = 0;
  virtual void command(const char* value) = 0;
  virtual char* tostring() = 0;

 protected:
  ImplementationDef() = default;

 private:
  ImplementationDef(const ImplementationDef&) = delete;
  void operator=(const ImplementationDef&) = delete;
};

class ImplementationDef_stub : virtual public ImplementationDef {
 public:
  ~ImplementationDef_stub() override;

  CORBA::ImplementationDef::ActivationMode mode() override;
  void mode(CORBA::ImplementationDef::ActivationMode value) override;
  CORBA::ImplementationDef::ObjectInfoList* objs() override;
  void objs(const CORBA::ImplementationDef::ObjectInfoList& value) override;
  char* name() override;
  char* command() override;
  void command(const char* value) override;
  char* tostring() override;

 private:
  void operator=(const ImplementationDef_stub&) = delete;
};

class ImplementationDef_stub_clp : virtual public ImplementationDef_stub, virtual public PortableServer::StubBase {
 public:
  ImplementationDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ImplementationDef_stub_clp() override;

  CORBA::ImplementationDef::ActivationMode mode() override;
  void mode(CORBA::ImplementationDef::ActivationMode value) override;
  CORBA::ImplementationDef::ObjectInfoList* objs() override;
  void objs(const CORBA::ImplementationDef::ObjectInfoList& value) override;
  char* name() override;
  char* command() override;
  void command(const char* value) override;
  char* tostring() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ImplementationDef_stub_clp() {}

 private:
  void operator=(const ImplementationDef_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ImplementationDef;

class ImplRepository;
typedef ImplRepository* ImplRepository_ptr;
typedef ImplRepository_ptr ImplRepositoryRef;
typedef ObjVar< ImplRepository > ImplRepository_var;
typedef ObjOut< ImplRepository > ImplRepository_out;

class ImplRepository : virtual public CORBA::Object {
 public:
  virtual ~ImplRepository();

  typedef ImplRepository_ptr _ptr_type;
  typedef ImplRepository_var _var_type;

  typedef IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr > ImplDefSeq;
  typedef TSeqVar< ImplDefSeq > ImplDefSeq_var;
  typedef TSeqOut< ImplDefSeq > ImplDefSeq_out;

  static CORBA::TypeCodeConst _tc_ImplDefSeq;


  static ImplRepository_ptr _narrow(CORBA::Object_ptr obj);
  static ImplRepository_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static ImplRepository_ptr _duplicate(ImplRepository_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static ImplRepository_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual CORBA::ImplementationDef_ptr restore(const char* asstring) = 0;
  virtual CORBA::ImplementationDef_ptr create(CORBA::ImplementationDef::ActivationMode mode, const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command) = 0;
  virtual void destroy(CORBA::ImplementationDef_ptr impl_def) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_by_name(const char* name) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_by_repoid(const char* repoid) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_all() = 0;

 protected:
  ImplRepository() = default;

 private:
  ImplRepository(const ImplRepository&) = delete;
  void operator=(const ImplRepository&) = delete;
};

class ImplRepository_stub : virtual public ImplRepository {
 public:
  ~ImplRepository_stub() override;

  CORBA::ImplementationDef_ptr restore(const char* asstring) override;
  CORBA::ImplementationDef_ptr create(CORBA::ImplementationDef::ActivationMode mode, const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command) override;
  void destroy(CORBA::ImplementationDef_ptr impl_def) override;
  CORBA::ImplRepository::ImplDefSeq* find_by_name(const char* name) override;
  CORBA::ImplRepository::ImplDefSeq* find_by_repoid(const char* repoid) override;
  CORBA::ImplRepository::ImplDefSeq* find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) override;
  CORBA::ImplRepository::ImplDefSeq* find_all() override;

 private:
  void operator=(const ImplRepository_stub&) = delete;
};

class ImplRepository_stub_clp : virtual public ImplRepository_stub, virtual public PortableServer::StubBase {
 public:
  ImplRepository_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~ImplRepository_stub_clp() override;

  CORBA::ImplementationDef_ptr restore(const char* asstring) override;
  CORBA::ImplementationDef_ptr create(CORBA::ImplementationDef::ActivationMode mode, const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command) override;
  void destroy(CORBA::ImplementationDef_ptr impl_def) override;
  CORBA::ImplRepository::ImplDefSeq* find_by_name(const char* name) override;
  CORBA::ImplRepository::ImplDefSeq* find_by_repoid(const char* repoid) override;
  CORBA::ImplRepository::ImplDefSeq* find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) override;
  CORBA::ImplRepository::ImplDefSeq* find_all() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  ImplRepository_stub_clp() {}

 private:
  void operator=(const ImplRepository_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_ImplRepository;

class POAMediator;
typedef POAMediator* POAMediator_ptr;
typedef POAMediator_ptr POAMediatorRef;
typedef ObjVar< POAMediator > POAMediator_var;
typedef ObjOut< POAMediator > POAMediator_out;

class POAMediator : virtual public CORBA::Object {
 public:
  virtual ~POAMediator();

  typedef POAMediator_ptr _ptr_type;
  typedef POAMediator_var _var_type;


  static POAMediator_ptr _narrow(CORBA::Object_ptr obj);
  static POAMediator_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static POAMediator_ptr _duplicate(POAMediator_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static POAMediator_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

  virtual char* create_impl(const char* svid, const char* ior) = 0;
  virtual void activate_impl(const char* svid) = 0;
  virtual void deactivate_impl(const char* svid) = 0;
  virtual CORBA::Boolean force_activation(CORBA::ImplementationDef_ptr impl) = 0;
  virtual CORBA::Boolean hold(CORBA::ImplementationDef_ptr impl) = 0;
  virtual CORBA::Boolean stop(CORBA::ImplementationDef_ptr impl) = 0;
  virtual CORBA::Boolean _cxx_continue(CORBA::ImplementationDef_ptr impl) = 0;
  virtual void shutdown_server() = 0;

 protected:
  POAMediator() = default;

 private:
  POAMediator(const POAMediator&) = delete;
  void operator=(const POAMediator&) = delete;
};

class POAMediator_stub : virtual public POAMediator {
 public:
  ~POAMediator_stub() override;

  char* create_impl(const char* svid, const char* ior) override;
  void activate_impl(const char* svid) override;
  void deactivate_impl(const char* svid) override;
  CORBA::Boolean force_activation(CORBA::ImplementationDef_ptr impl) override;
  CORBA::Boolean hold(CORBA::ImplementationDef_ptr impl) override;
  CORBA::Boolean stop(CORBA::ImplementationDef_ptr impl) override;
  CORBA::Boolean _cxx_continue(CORBA::ImplementationDef_ptr impl) override;
  void shutdown_server() override;

 private:
  void operator=(const POAMediator_stub&) = delete;
};

class POAMediator_stub_clp : virtual public POAMediator_stub, virtual public PortableServer::StubBase {
 public:
  POAMediator_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~POAMediator_stub_clp() override;

  char* create_impl(const char* svid, const char* ior) override;
  void activate_impl(const char* svid) override;
  void deactivate_impl(const char* svid) override;
  CORBA::Boolean force_activation(CORBA::ImplementationDef_ptr impl) override;
  CORBA::Boolean hold(CORBA::ImplementationDef_ptr impl) override;
  CORBA::Boolean stop(CORBA::ImplementationDef_ptr impl) override;
  CORBA::Boolean _cxx_continue(CORBA::ImplementationDef_ptr impl) override;
  void shutdown_server() override;

 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  POAMediator_stub_clp() {}

 private:
  void operator=(const POAMediator_stub_clp&) = delete;
};

extern CORBA::TypeCodeConst _tc_POAMediator;

}  // namespace CORBA

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ImplementationDef_ActivationMode;
void operator<<=(CORBA::Any& _a, const CORBA::ImplementationDef::ActivationMode& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplementationDef::ActivationMode& _e);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ImplementationDef_ObjectInfo;
void operator<<=(CORBA::Any& _a, const CORBA::ImplementationDef::ObjectInfo& _s);
void operator<<=(CORBA::Any& _a, CORBA::ImplementationDef::ObjectInfo* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplementationDef::ObjectInfo& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ImplementationDef::ObjectInfo*& _s);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ImplementationDef;
void operator<<=(CORBA::Any& _a, CORBA::ImplementationDef_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ImplementationDef_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplementationDef_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_ImplRepository;
void operator<<=(CORBA::Any& _a, CORBA::ImplRepository_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::ImplRepository_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplRepository_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller_CORBA_POAMediator;
void operator<<=(CORBA::Any& _a, CORBA::POAMediator_ptr _obj);
void operator<<=(CORBA::Any& _a, CORBA::POAMediator_ptr* _obj_ptr);
CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::POAMediator_ptr& _obj);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ImplementationDef_ObjectInfo;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ImplementationDef;
void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >& _s);
void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >*& _s);

namespace POA_CORBA {

class ImplementationDef : virtual public PortableServer::StaticImplementation {
 public:
  virtual ~ImplementationDef();
  CORBA::ImplementationDef_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ImplementationDef* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ImplementationDef::ActivationMode mode() = 0;
  virtual void mode(CORBA::ImplementationDef::ActivationMode value) = 0;
  virtual CORBA::ImplementationDef::ObjectInfoList* objs() = 0;
  virtual void objs(const CORBA::ImplementationDef::ObjectInfoList& value) = 0;
  virtual char* name() = 0;
  virtual char* command() = 0;
  virtual void command(const char* value) = 0;
  virtual char* tostring() = 0;

 protected:
  ImplementationDef() {}

 private:
  ImplementationDef(const ImplementationDef&) = delete;
  void operator=(const ImplementationDef&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class ImplRepository : virtual public PortableServer::StaticImplementation {
 public:
  virtual ~ImplRepository();
  CORBA::ImplRepository_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static ImplRepository* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual CORBA::ImplementationDef_ptr restore(const char* asstring) = 0;
  virtual CORBA::ImplementationDef_ptr create(CORBA::ImplementationDef::ActivationMode mode, const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command) = 0;
  virtual void destroy(CORBA::ImplementationDef_ptr impl_def) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_by_name(const char* name) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_by_repoid(const char* repoid) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) = 0;
  virtual CORBA::ImplRepository::ImplDefSeq* find_all() = 0;

 protected:
  ImplRepository() {}

 private:
  ImplRepository(const ImplRepository&) = delete;
  void operator=(const ImplRepository&) = delete;
};

}  // namespace POA_CORBA

namespace POA_CORBA {

class POAMediator : virtual public PortableServer::StaticImplementation {
 public:
  virtual ~POAMediator();
  CORBA::POAMediator_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static POAMediator* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

  virtual char* create_impl(const char* svid, const char* ior) = 0;
  virtual void activate_impl(const char* svid) = 0;
  virtual void deactivate_impl(const char* svid) = 0;
  virtual CORBA::Boolean force_activation(CORBA::ImplementationDef_ptr impl) = 0;
  virtual CORBA::Boolean hold(CORBA::ImplementationDef_ptr impl) = 0;
  virtual CORBA::Boolean stop(CORBA::ImplementationDef_ptr impl) = 0;
  virtual CORBA::Boolean _cxx_continue(CORBA::ImplementationDef_ptr impl) = 0;
  virtual void shutdown_server() = 0;

 protected:
  POAMediator() {}

 private:
  POAMediator(const POAMediator&) = delete;
  void operator=(const POAMediator&) = delete;
};

}  // namespace POA_CORBA


#endif  // __IMR_H__
