// The skeletons from which an application derives its adapter activator and servant managers, and their collocated
// stubs, through which the POA calls them. These interfaces are served only inside the process that made them: the
// POA reaches the application's servant directly, and a request from outside gets CORBA::BAD_OPERATION.
//
// A stub calls its servant whatever the state of the POA manager of the POA that holds it, as long as the servant
// is active there; when it is not, the call raises CORBA::OBJECT_NOT_EXIST (0, COMPLETED_NO). What the servant
// raises reaches the caller unchanged. Stub calls run in the calling thread and take no lock of their own.
#pragma once

#include <zorv/base/types.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>

namespace ZORV {

// What the four skeletons share, for the interface X (PortableServer::AdapterActivator and the servant managers)
// with skeleton Skel, collocated stub Stub and the skeleton of X's base interface, if any: a repository id, the stub
// it makes, and no operation a request can reach.
template <class X, class Skel, class Stub, class BaseSkel = PortableServer::DynamicImplementation>
class ServantManagerSkeleton : public virtual BaseSkel {
 public:
  X* _this();
  // The skeleton part of servant, with one reference added that the caller gives back; null when servant is not one.
  static Skel* _narrow(PortableServer::Servant servant);

  CORBA::Boolean _is_a(const char* repoid) override;
  // CORBA::OBJ_ADAPTER (0, COMPLETED_NO) when no interface repository is installed or it does not know X.
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& oid, PortableServer::POA_ptr poa) override;
  void* _narrow_helper(const char* repoid) override;
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr poa, CORBA::Object_ptr obj) override;

  // These interfaces have no operation that a request can reach: FALSE.
  CORBA::Boolean dispatch(CORBA::ServerRequest_ptr req);
  // Answers CORBA::BAD_OPERATION (0, COMPLETED_NO).
  void invoke(CORBA::ServerRequest_ptr req) override;

 protected:
  ServantManagerSkeleton() = default;
};

}  // namespace ZORV

namespace PortableServer {

class AdapterActivator_stub_clp;
class ServantManager_stub_clp;
class ServantActivator_stub_clp;
class ServantLocator_stub_clp;

}  // namespace PortableServer

namespace POA_PortableServer {

class AdapterActivator;
class ServantManager;
class ServantActivator;
class ServantLocator;

class AdapterActivator
    : public virtual ::ZORV::ServantManagerSkeleton<PortableServer::AdapterActivator, AdapterActivator,
                                                    PortableServer::AdapterActivator_stub_clp> {
 public:
  ~AdapterActivator() override;

  virtual CORBA::Boolean unknown_adapter(PortableServer::POA_ptr parent, const char* name) = 0;

 protected:
  AdapterActivator() = default;
};

class ServantManager : public virtual ::ZORV::ServantManagerSkeleton<PortableServer::ServantManager, ServantManager,
                                                                     PortableServer::ServantManager_stub_clp> {
 public:
  ~ServantManager() override;

 protected:
  ServantManager() = default;
};

class ServantActivator
    : public virtual ::ZORV::ServantManagerSkeleton<PortableServer::ServantActivator, ServantActivator,
                                                    PortableServer::ServantActivator_stub_clp, ServantManager> {
 public:
  ~ServantActivator() override;

  virtual PortableServer::Servant incarnate(const PortableServer::ObjectId& oid, PortableServer::POA_ptr adapter) = 0;
  virtual void etherealize(const PortableServer::ObjectId& oid, PortableServer::POA_ptr adapter,
                           PortableServer::Servant serv, CORBA::Boolean cleanup_in_progress,
                           CORBA::Boolean remaining_activations) = 0;

 protected:
  ServantActivator() = default;
};

class ServantLocator
    : public virtual ::ZORV::ServantManagerSkeleton<PortableServer::ServantLocator, ServantLocator,
                                                    PortableServer::ServantLocator_stub_clp, ServantManager> {
 public:
  using Cookie = PortableServer::ServantLocator::Cookie;

  ~ServantLocator() override;

  virtual PortableServer::Servant preinvoke(const PortableServer::ObjectId& oid, PortableServer::POA_ptr adapter,
                                            const char* operation,
                                            PortableServer::ServantLocator::Cookie& the_cookie) = 0;
  virtual void postinvoke(const PortableServer::ObjectId& oid, PortableServer::POA_ptr adapter, const char* operation,
                          PortableServer::ServantLocator::Cookie the_cookie, PortableServer::Servant the_servant) = 0;

 protected:
  ServantLocator() = default;
};

}  // namespace POA_PortableServer

namespace PortableServer {

class AdapterActivator_stub_clp : public virtual AdapterActivator, public virtual StubBase {
 public:
  // The object part is a copy of obj; the stub holds a duplicate of poa.
  AdapterActivator_stub_clp(POA_ptr poa, CORBA::Object_ptr obj);
  ~AdapterActivator_stub_clp() override;

  CORBA::Boolean unknown_adapter(POA_ptr parent, const char* name) override;
};

class ServantManager_stub_clp : public virtual ServantManager, public virtual StubBase {
 public:
  ServantManager_stub_clp(POA_ptr poa, CORBA::Object_ptr obj);
  ~ServantManager_stub_clp() override;

 protected:
  ServantManager_stub_clp() = default;
};

class ServantActivator_stub_clp : public virtual ServantActivator, public virtual ServantManager_stub_clp {
 public:
  ServantActivator_stub_clp(POA_ptr poa, CORBA::Object_ptr obj);
  ~ServantActivator_stub_clp() override;

  Servant incarnate(const ObjectId& oid, POA_ptr adapter) override;
  void etherealize(const ObjectId& oid, POA_ptr adapter, Servant serv, CORBA::Boolean cleanup_in_progress,
                   CORBA::Boolean remaining_activations) override;
};

class ServantLocator_stub_clp : public virtual ServantLocator, public virtual ServantManager_stub_clp {
 public:
  ServantLocator_stub_clp(POA_ptr poa, CORBA::Object_ptr obj);
  ~ServantLocator_stub_clp() override;

  Servant preinvoke(const ObjectId& oid, POA_ptr adapter, const char* operation, Cookie& the_cookie) override;
  void postinvoke(const ObjectId& oid, POA_ptr adapter, const char* operation, Cookie the_cookie,
                  Servant the_servant) override;
};

}  // namespace PortableServer

extern template class ZORV::ServantManagerSkeleton<
    PortableServer::AdapterActivator, POA_PortableServer::AdapterActivator, PortableServer::AdapterActivator_stub_clp>;
extern template class ZORV::ServantManagerSkeleton<PortableServer::ServantManager, POA_PortableServer::ServantManager,
                                                   PortableServer::ServantManager_stub_clp>;
extern template class ZORV::ServantManagerSkeleton<
    PortableServer::ServantActivator, POA_PortableServer::ServantActivator, PortableServer::ServantActivator_stub_clp,
    POA_PortableServer::ServantManager>;
extern template class ZORV::ServantManagerSkeleton<PortableServer::ServantLocator, POA_PortableServer::ServantLocator,
                                                   PortableServer::ServantLocator_stub_clp,
                                                   POA_PortableServer::ServantManager>;
