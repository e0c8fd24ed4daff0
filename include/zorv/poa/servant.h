// The servant bases: what the POA calls on every servant (ServantBase), servants whose lifetime follows a reference
// count (RefCountServantBase, ValueRefCountBase), the base of generated skeletons (StaticImplementation) and of
// dynamic-skeleton servants (DynamicImplementation), the base of collocated stubs (StubBase), the base of generated
// ties (POA_Tie_Base), and the conversions between object ids and strings.
//
// How the POA serves a request through a servant: make_request makes the server request of the servant's kind, and
// doinvoke hands it to the servant's invoke; deleting the server request reports the outcome. A servant is made and
// owned by the application; the POA holds it with _add_ref while it keeps it and gives it back with _remove_ref.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/server_request.h>
#include <zorv/core/static_request.h>
#include <zorv/mapping/object_var.h>
#include <zorv/poa/portable_server.h>
#include <zorv/reference/object.h>
#include <zorv/thread/lock.h>
#include <zorv/types/value.h>

#include <atomic>
#include <memory>

namespace CORBA {
class ObjectAdapter;
class ORBInvokeRec;
class ORBRequest;
}  // namespace CORBA

namespace PortableServer {

// Any thread may call a servant; a servant serialises its own state unless its POA's thread policy does.
class ServantBase {
 public:
  virtual ~ServantBase();

  // A new reference to the root POA, which is made (with the process ORB) when there is none yet.
  virtual POA_ptr _default_POA();
  virtual CORBA::Boolean _is_a(const char* repoid);
  virtual CORBA::Boolean _non_existent();
  // Nil.
  virtual CORBA::Object_ptr _get_component();
  virtual CORBA::InterfaceDef_ptr _get_interface() = 0;
  // The repository id that goes into the reference of the object oid of poa, a new string.
  virtual char* _primary_interface(const ObjectId& oid, POA_ptr poa) = 0;
  // Plain servants ignore counting: they live as long as the application keeps them.
  virtual void _add_ref();
  virtual void _remove_ref();
  virtual void _check();
  // The part of the servant that is the skeleton of repoid, or null.
  virtual void* _narrow_helper(const char* repoid);
  // The collocated stub of this servant for obj, a new reference; nil when the servant has none.
  virtual CORBA::Object_ptr _make_stub(POA_ptr poa, CORBA::Object_ptr obj);

  // The skeleton dispatch entry of the POA: a new server request of this servant's kind for one served call (req is
  // lent, target and principal are borrowed, rec and oa are those of the call), then the call itself. The POA deletes
  // the request afterwards, which reports the outcome.
  virtual CORBA::ServerRequestBase* make_request(CORBA::ORBRequest* req, CORBA::Object_ptr target,
                                                 CORBA::ORBInvokeRec* rec, CORBA::ObjectAdapter* oa,
                                                 CORBA::Principal_ptr pr) = 0;
  virtual void doinvoke(CORBA::ServerRequestBase* req) = 0;

  // Inside an upcall of this servant, the reference of the request's target; otherwise the POA's answer to
  // activate_for_this, asked of the POA the servant was last activated in or, when that has gone, of _default_POA.
  CORBA::Object_ptr _this();
  // The interface repository's definition of repoid, a new reference; nil when no repository is installed or the
  // id is unknown to it.
  CORBA::InterfaceDef_ptr _get_interface(const char* repoid);
  // A new reference to the POA that last activated the servant; nil when none did or that POA has been destroyed.
  POA_ptr _activated_in();
  // Each activation records its POA; deactivation does not clear it.
  void _activated_in(POA_ptr poa);

 protected:
  ServantBase() = default;
  // A copy is not activated anywhere.
  ServantBase(const ServantBase&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing
  ServantBase& operator=(const ServantBase&) { return *this; }

 private:
  ZORVMT::Mutex mutex_;  // guards activated_in_
  std::shared_ptr<::ZORV::POALink> activated_in_;
};

using ServantBase_var = ValueVar<ServantBase>;

// A servant that the last _remove_ref deletes. It starts with one reference, its creator's. Any thread may add and
// remove references; the deletion runs in the thread of the last _remove_ref, after the count reached 0.
class RefCountServantBase : public virtual ServantBase {
 public:
  ~RefCountServantBase() override;

  // A servant already deleted, or one whose count reached 0, is a broken invariant.
  void _add_ref() override;
  void _remove_ref() override;
  void _check() override;

 protected:
  RefCountServantBase() = default;
  // A fresh servant with its own count of 1.
  RefCountServantBase(const RefCountServantBase& other) : ServantBase(other) {}
  RefCountServantBase& operator=(const RefCountServantBase&) {
    _check();
    return *this;
  }

 private:
  static constexpr CORBA::ULong alive = 0x06021974;

  std::atomic<CORBA::ULong> marker_{alive};
  std::atomic<CORBA::Long> count_{1};
};

// A value type that is also a servant: one count, the value's, serves both roles.
class ValueRefCountBase : public virtual CORBA::DefaultValueRefCountBase, public virtual ServantBase {
 public:
  ~ValueRefCountBase() override;

  void _add_ref() override;
  void _remove_ref() override;
  CORBA::ULong _refcount_value() override;
  void _check() override { ServantBase::_check(); }

 protected:
  ValueRefCountBase() = default;
  ValueRefCountBase(const ValueRefCountBase& other)
      : CORBA::ServerlessObject(other),
        CORBA::ValueBase(other),
        CORBA::DefaultValueRefCountBase(other),
        ServantBase(other) {}
};

// The base of every generated skeleton: requests reach it as a CORBA::StaticServerRequest.
class StaticImplementation : public virtual ServantBase {
 public:
  ~StaticImplementation() override;

  // Answers the request: the generated dispatch, or CORBA::BAD_OPERATION for an operation the skeleton lacks.
  virtual void invoke(CORBA::StaticServerRequest_ptr req) = 0;

  // A CORBA::StaticServerRequest, which doinvoke takes for granted.
  CORBA::ServerRequestBase* make_request(CORBA::ORBRequest* req, CORBA::Object_ptr target, CORBA::ORBInvokeRec* rec,
                                         CORBA::ObjectAdapter* oa, CORBA::Principal_ptr pr) final;
  void doinvoke(CORBA::ServerRequestBase* req) final;

  // Holds nothing of its own: the most-derived servant builds the ServantBase.
  StaticImplementation() = default;
};

// The base of servants written against the dynamic skeleton interface; the application supplies invoke and
// _primary_interface.
class DynamicImplementation : public virtual ServantBase {
 public:
  ~DynamicImplementation() override;

  virtual void invoke(CORBA::ServerRequest_ptr req) = 0;

  // TRUE for the target's own repository id; otherwise asked of the interface repository. CORBA::OBJ_ADAPTER
  // (0, COMPLETED_NO) when there is none or it does not know the target's interface.
  CORBA::Boolean _is_a(const char* repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  CORBA::ServerRequestBase* make_request(CORBA::ORBRequest* req, CORBA::Object_ptr target, CORBA::ORBInvokeRec* rec,
                                         CORBA::ObjectAdapter* oa, CORBA::Principal_ptr pr) override;
  void doinvoke(CORBA::ServerRequestBase* req) override;

  CORBA::Object_ptr _this();

 protected:
  DynamicImplementation() = default;

 private:
  // The repository id of the object this servant incarnates: the request's in an upcall, else its activation's.
  char* target_repoid();
};

// The base of every collocated stub, which calls a servant of this process directly. It holds its POA until it is
// destroyed; once the POA has answered that it has no servant for the stub, every later call goes the remote way.
// Any thread may call through a stub; _preinvoke and _postinvoke bracket each direct call in the calling thread.
class StubBase : public virtual CORBA::Object {
 public:
  // Holds a duplicate of poa.
  explicit StubBase(POA_ptr poa);
  ~StubBase() override;
  StubBase(const StubBase&) = delete;
  StubBase& operator=(const StubBase&) = delete;

  // The servant to call directly, which the caller follows with exactly one _postinvoke; null to go remote (and then
  // no _postinvoke). What the POA raises reaches the caller.
  ServantBase* _preinvoke();
  void _postinvoke();

 protected:
  // Not used: a stub always has its POA. Reaching it is a broken invariant.
  StubBase();

  // The POA that serves the stub's object, not duplicated.
  POA_ptr _poa() const { return poa_.in(); }

 private:
  const POA_var poa_;
  std::atomic<bool> remote_{false};
};

// The octets of oid as a new string; CORBA::BAD_PARAM (0, COMPLETED_NO) when one of them is 0.
char* ObjectId_to_string(const ObjectId& oid);
// A new id of the characters of str without its end; CORBA::BAD_PARAM (0, COMPLETED_NO) for a null str.
ObjectId* string_to_ObjectId(const char* str);
// Each four octets, least significant first, as one wide character of a new string; CORBA::BAD_PARAM
// (0, COMPLETED_NO) for a length that is not a multiple of 4 or a character 0.
CORBA::WChar* ObjectId_to_wstring(const ObjectId& oid);
// Four octets per character, least significant first; CORBA::BAD_PARAM (0, COMPLETED_NO) for a null wstr.
ObjectId* wstring_to_ObjectId(const CORBA::WChar* wstr);

}  // namespace PortableServer

namespace ZORV {

// How servants reach the interface repository that the ORB resolves as "InterfaceRepository". Its client code lies
// above the object adapter and installs the hooks; until then there is no repository. Any thread may install; the
// hooks must stay valid for the process's life.
struct InterfaceRepositoryHooks {
  // The definition of repoid, a new reference; nil when there is no repository or it does not know the id.
  // Failures to resolve the repository propagate.
  CORBA::InterfaceDef_ptr (*lookup_id)(const char* repoid);
  // Whether the interface of def is repoid or derives from it.
  CORBA::Boolean (*is_a)(CORBA::InterfaceDef_ptr def, const char* repoid);
  // Gives back a reference that lookup_id answered.
  void (*release)(CORBA::InterfaceDef_ptr def);
};
void install_interface_repository_hooks(const InterfaceRepositoryHooks* hooks);
// What the installed hooks' lookup_id answers; nil without hooks.
CORBA::InterfaceDef_ptr lookup_interface(const char* repoid);

// One direct call of a collocated stub on the servant that its _preinvoke found: the servant as the skeleton Skel,
// with a reference held for the call, or null when the servant is not one (the stub then goes remote). Its end gives
// that reference back and ends the call with _postinvoke, also when the servant throws.
template <class Skel>
class CollocatedCall {
 public:
  CollocatedCall(PortableServer::StubBase* stub, PortableServer::Servant servant)
      : stub_(stub), skel_(Skel::_narrow(servant)) {}
  ~CollocatedCall() {
    if (skel_) skel_->_remove_ref();
    stub_->_postinvoke();
  }
  CollocatedCall(const CollocatedCall&) = delete;
  CollocatedCall& operator=(const CollocatedCall&) = delete;

  Skel* servant() const { return skel_; }

 private:
  PortableServer::StubBase* const stub_;
  Skel* const skel_;
};

}  // namespace ZORV

// The servant base of generated ties: it holds the object the tie forwards to (ptr), deleted with the tie when the
// tie owns it, and the tie's POA (poa, nil for the default), counted. Used like any servant.
template <class T>
class POA_Tie_Base : public virtual PortableServer::ServantBase {
 public:
  POA_Tie_Base(T* t, PortableServer::POA_ptr _poa, CORBA::Boolean _rel)
      : ptr(t), poa(PortableServer::POA::_duplicate(_poa)), rel(_rel) {}
  ~POA_Tie_Base() override {
    if (rel) delete ptr;
    CORBA::release(poa);
  }
  POA_Tie_Base(const POA_Tie_Base&) = delete;
  POA_Tie_Base& operator=(const POA_Tie_Base&) = delete;

  T* _tied_object() { return ptr; }
  // Forwards to obj from now on; an owned object is deleted first.
  void _tied_object(T& obj) { retie(&obj, FALSE); }
  void _tied_object(T* obj, CORBA::Boolean release = TRUE) { retie(obj, release); }
  CORBA::Boolean _is_owner() { return rel; }
  void _is_owner(CORBA::Boolean b) { rel = b; }

 protected:
  POA_Tie_Base() = default;

  T* ptr = nullptr;
  PortableServer::POA_ptr poa = nullptr;
  CORBA::Boolean rel = FALSE;

 private:
  void retie(T* obj, CORBA::Boolean release) {
    if (rel && obj != ptr) delete ptr;
    ptr = obj;
    rel = release;
  }
};
