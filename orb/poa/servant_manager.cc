// The servant managers' skeletons and collocated stubs. A stub finds its servant through the POA's object map, not
// through the bracket of a collocated call: the POA calls its servant managers while it serves a request, whatever
// the state of the manager of the POA that holds them, and the POA current keeps naming that request's target.
#include <zorv/base/assert.h>
#include <zorv/poa/servant_manager.h>

#include <cstring>
#include <type_traits>

namespace ZORV {
namespace {

[[noreturn]] void raise_no_servant() { zorv_throw(CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO)); }

// The skeleton part of the servant that poa has active for self, with one reference that the caller gives back.
template <class Skel>
Skel* servant_of(PortableServer::POA_ptr poa, CORBA::Object_ptr self) {
  PortableServer::Servant servant = nullptr;
  // These four exceptions all mean that no servant can be found for self, so they leave servant
  // null and end as one OBJECT_NOT_EXIST below. Any other exception passes through to the stub's
  // caller.
  try {
    servant = poa ? poa->reference_to_servant(self) : nullptr;
  } catch (const PortableServer::POA::ObjectNotActive&) {
  } catch (const PortableServer::POA::WrongAdapter&) {
  } catch (const PortableServer::POA::WrongPolicy&) {
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
  }
  if (!servant) raise_no_servant();
  // _narrow takes a reference of its own, so the one from reference_to_servant can be given back
  // at once. On success exactly one remains, and on a failed narrow none does. Giving it back
  // before the narrow could destroy the servant.
  Skel* skel = Skel::_narrow(servant);
  servant->_remove_ref();
  if (!skel) raise_no_servant();
  return skel;
}

// Calls call on the servant and gives the servant back, also when call throws.
template <class Skel, class Call>
decltype(auto) call_servant(PortableServer::POA_ptr poa, CORBA::Object_ptr self, Call call) {
  // If servant_of throws, held was never built and nothing is given back. Otherwise the reference
  // lasts until call has finished and its result is formed, so the servant cannot go away in the
  // middle of a call by losing its other references.
  struct Held {
    Skel* skel;
    ~Held() { skel->_remove_ref(); }
  } held{servant_of<Skel>(poa, self)};
  return call(*held.skel);
}

// The stub constructors need a reference to build their CORBA::Object base from, so null is caught
// here, before the dereference.
const CORBA::Object& object_of(CORBA::Object_ptr obj) {
  ZORV_ASSERT(obj);
  return *obj;
}

}  // namespace

template <class X, class Skel, class Stub, class BaseSkel>
X* ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_this() {
  // The var owns the untyped reference from the activation and drops it on return; the caller gets
  // the one that X::_narrow makes.
  CORBA::Object_var obj = PortableServer::ServantBase::_this();
  return X::_narrow(obj);
}

template <class X, class Skel, class Stub, class BaseSkel>
Skel* ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_narrow(PortableServer::Servant servant) {
  // The helper returns the address of the Skel part as void*, which can differ from the servant's
  // own address. The static_cast below is right only because _narrow_helper converts to exactly
  // Skel* before it erases the type. The reference added belongs to the caller; a null result
  // carries none.
  void* part = servant ? servant->_narrow_helper(X::repository_id) : nullptr;
  if (!part) return nullptr;
  servant->_add_ref();
  return static_cast<Skel*>(part);
}

template <class X, class Skel, class Stub, class BaseSkel>
CORBA::Boolean ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_is_a(const char* repoid) {
  // The skeleton's own id is tried first, then its base's: a ServantActivator also answers TRUE
  // for the ServantManager id. The chain ends with FALSE and does not go on to
  // DynamicImplementation::_is_a, which may activate the servant and needs the interface
  // repository.
  if (repoid && std::strcmp(repoid, X::repository_id) == 0) return TRUE;
  if constexpr (std::is_same_v<BaseSkel, PortableServer::DynamicImplementation>) {
    return FALSE;
  } else {
    return BaseSkel::_is_a(repoid);
  }
}

template <class X, class Skel, class Stub, class BaseSkel>
CORBA::InterfaceDef_ptr ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_get_interface() {
  // The id is fixed by X, so unlike DynamicImplementation::_get_interface this neither consults
  // the POA current nor activates the servant.
  CORBA::InterfaceDef_ptr def = PortableServer::ServantBase::_get_interface(X::repository_id);
  if (!def) zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return def;
}

template <class X, class Skel, class Stub, class BaseSkel>
char* ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_primary_interface(const PortableServer::ObjectId&,
                                                                          PortableServer::POA_ptr) {
  // Every object of this skeleton has the same interface, so id and POA do not matter. The copy is
  // the caller's to free, as target_repoid's callers do with a String_var.
  return CORBA::string_dup(X::repository_id);
}

template <class X, class Skel, class Stub, class BaseSkel>
void* ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_narrow_helper(const char* repoid) {
  // The cast to Skel* has to come before the one to void*, since _narrow casts back from void* to
  // that same type. For a base's id the base skeleton's helper returns its own part instead.
  if (repoid && std::strcmp(repoid, X::repository_id) == 0) return static_cast<void*>(dynamic_cast<Skel*>(this));
  if constexpr (std::is_same_v<BaseSkel, PortableServer::DynamicImplementation>) {
    return nullptr;
  } else {
    return BaseSkel::_narrow_helper(repoid);
  }
}

template <class X, class Skel, class Stub, class BaseSkel>
CORBA::Object_ptr ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::_make_stub(PortableServer::POA_ptr poa,
                                                                              CORBA::Object_ptr obj) {
  return new Stub(poa, obj);
}

template <class X, class Skel, class Stub, class BaseSkel>
CORBA::Boolean ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::dispatch(CORBA::ServerRequest_ptr) {
  return FALSE;
}

template <class X, class Skel, class Stub, class BaseSkel>
void ServantManagerSkeleton<X, Skel, Stub, BaseSkel>::invoke(CORBA::ServerRequest_ptr req) {
  // An operation that dispatch does not take is answered by setting BAD_OPERATION on the request,
  // not by throwing out of invoke. The default dispatch takes none.
  if (!dispatch(req)) req->exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
}

// The member templates are defined in this source file, so each skeleton has to be instantiated
// here for other sources to link against it.
template class ServantManagerSkeleton<PortableServer::AdapterActivator, POA_PortableServer::AdapterActivator,
                                      PortableServer::AdapterActivator_stub_clp>;
template class ServantManagerSkeleton<PortableServer::ServantManager, POA_PortableServer::ServantManager,
                                      PortableServer::ServantManager_stub_clp>;
// Naming the ServantManager skeleton as BaseSkel is what makes _is_a and _narrow_helper go on to
// the ServantManager id.
template class ServantManagerSkeleton<PortableServer::ServantActivator, POA_PortableServer::ServantActivator,
                                      PortableServer::ServantActivator_stub_clp, POA_PortableServer::ServantManager>;
template class ServantManagerSkeleton<PortableServer::ServantLocator, POA_PortableServer::ServantLocator,
                                      PortableServer::ServantLocator_stub_clp, POA_PortableServer::ServantManager>;

}  // namespace ZORV

namespace POA_PortableServer {

AdapterActivator::~AdapterActivator() = default;
ServantManager::~ServantManager() = default;
ServantActivator::~ServantActivator() = default;
ServantLocator::~ServantLocator() = default;

}  // namespace POA_PortableServer

namespace PortableServer {

// The object part is built from obj, and StubBase takes its own reference to poa, so the stub can
// look up its servant for as long as it lives.
AdapterActivator_stub_clp::AdapterActivator_stub_clp(POA_ptr poa, CORBA::Object_ptr obj)
    : CORBA::Object(ZORV::object_of(obj)), StubBase(poa) {}
AdapterActivator_stub_clp::~AdapterActivator_stub_clp() = default;

CORBA::Boolean AdapterActivator_stub_clp::unknown_adapter(POA_ptr parent, const char* name) {
  // The lambda may capture the arguments by reference because call_servant runs it before
  // returning.
  return ZORV::call_servant<POA_PortableServer::AdapterActivator>(
      _poa(), this,
      [&](POA_PortableServer::AdapterActivator& servant) { return servant.unknown_adapter(parent, name); });
}

ServantManager_stub_clp::ServantManager_stub_clp(POA_ptr poa, CORBA::Object_ptr obj)
    : CORBA::Object(ZORV::object_of(obj)), StubBase(poa) {}
ServantManager_stub_clp::~ServantManager_stub_clp() = default;

ServantActivator_stub_clp::ServantActivator_stub_clp(POA_ptr poa, CORBA::Object_ptr obj)
    : CORBA::Object(ZORV::object_of(obj)), StubBase(poa) {}
ServantActivator_stub_clp::~ServantActivator_stub_clp() = default;

Servant ServantActivator_stub_clp::incarnate(const ObjectId& oid, POA_ptr adapter) {
  // The reference that call_servant holds is on the activator. The servant that incarnate returns
  // is passed on with its count untouched.
  return ZORV::call_servant<POA_PortableServer::ServantActivator>(
      _poa(), this, [&](POA_PortableServer::ServantActivator& servant) { return servant.incarnate(oid, adapter); });
}

void ServantActivator_stub_clp::etherealize(const ObjectId& oid, POA_ptr adapter, Servant serv,
                                            CORBA::Boolean cleanup_in_progress, CORBA::Boolean remaining_activations) {
  // serv is only handed through; no reference to it is taken or dropped here.
  ZORV::call_servant<POA_PortableServer::ServantActivator>(
      _poa(), this, [&](POA_PortableServer::ServantActivator& servant) {
        servant.etherealize(oid, adapter, serv, cleanup_in_progress, remaining_activations);
      });
}

ServantLocator_stub_clp::ServantLocator_stub_clp(POA_ptr poa, CORBA::Object_ptr obj)
    : CORBA::Object(ZORV::object_of(obj)), StubBase(poa) {}
ServantLocator_stub_clp::~ServantLocator_stub_clp() = default;

Servant ServantLocator_stub_clp::preinvoke(const ObjectId& oid, POA_ptr adapter, const char* operation,
                                           Cookie& the_cookie) {
  // the_cookie is captured by reference, so what the locator writes into it reaches the caller,
  // who can pass it to postinvoke.
  return ZORV::call_servant<POA_PortableServer::ServantLocator>(
      _poa(), this, [&](POA_PortableServer::ServantLocator& servant) {
        return servant.preinvoke(oid, adapter, operation, the_cookie);
      });
}

void ServantLocator_stub_clp::postinvoke(const ObjectId& oid, POA_ptr adapter, const char* operation, Cookie the_cookie,
                                         Servant the_servant) {
  // The locator is looked up afresh, not remembered from preinvoke. If it is no longer active by
  // now, this raises OBJECT_NOT_EXIST and the locator's postinvoke does not run.
  ZORV::call_servant<POA_PortableServer::ServantLocator>(
      _poa(), this, [&](POA_PortableServer::ServantLocator& servant) {
        servant.postinvoke(oid, adapter, operation, the_cookie, the_servant);
      });
}

}  // namespace PortableServer
