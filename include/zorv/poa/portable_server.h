// The PortableServer module of the C++ mapping: the local interfaces through which applications drive the portable
// object adapter (POA, POAManager, the seven POA policies, AdapterActivator, the servant managers and Current), the
// module's enumerations, ObjectId and POAList, and its fourteen exceptions, with their TypeCodes, static marshallers
// and any operators.
//
// The interface classes are abstract and hold no state of their own, except the POA's weak link (ZORV::POALink).
// The object adapter implements POA, POAManager and Current; ZORV::POA_Policy implements the policies; applications
// implement the adapter activator and the servant managers through the skeletons of <zorv/poa/servant_manager.h>.
// A reference narrows only to an object of this process that implements the interface: none of them has a stub.
//
// The exceptions have an any form but no wire form: their _encode raises CORBA::MARSHAL (0, COMPLETED_MAYBE), and
// only a nil reference of these interfaces can be encoded. A POAList has no encoded form at all.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/current.h>
#include <zorv/core/policy.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>
#include <zorv/thread/lock.h>
#include <zorv/types/orb_exceptions.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <memory>

namespace PortableServer {

class ServantBase;
using Servant = ServantBase*;

ZORV_DECLARE_INTERFACE(POAManager)
ZORV_DECLARE_INTERFACE(POA)
ZORV_DECLARE_INTERFACE(AdapterActivator)
ZORV_DECLARE_INTERFACE(ServantManager)
ZORV_DECLARE_INTERFACE(ServantActivator)
ZORV_DECLARE_INTERFACE(ServantLocator)
ZORV_DECLARE_INTERFACE(Current)

}  // namespace PortableServer

namespace ZORV {

// A user exception that has a TypeCode and an any form but no wire form of its own: the scheme of every exception
// of the PortableServer module. _encode_any inserts a copy through the exception's any operator; _encode raises
// CORBA::MARSHAL (0, COMPLETED_MAYBE) and writes nothing. The library holds the one instantiation of each.
template <class Derived>
class AnyUserException : public LocalUserException<Derived> {
 public:
  void _encode_any(CORBA::Any& any) const override;
};

// The weak link from a servant, or from the process, to a POA: it yields a new reference to the POA while the POA
// lives, and nil once the POA has cut it. Every POA owns one from construction; the implementation cuts it when the
// POA is destroyed, before it gives back its own references, so that nobody takes a reference to a POA that has
// gone. Any thread may use it.
class POALink {
 public:
  explicit POALink(PortableServer::POA_ptr poa) : poa_(poa) {}
  POALink(const POALink&) = delete;
  POALink& operator=(const POALink&) = delete;

  // A new reference to the POA, or nil once the link is cut.
  PortableServer::POA_ptr get();
  void cut();

 private:
  ZORVMT::Mutex mutex_;          // guards poa_
  PortableServer::POA_ptr poa_;  // not counted
};

// Holds a POA's link and cuts it when the POA goes at the latest.
class POALinkOwner {
 public:
  explicit POALinkOwner(PortableServer::POA_ptr poa) : link_(std::make_shared<POALink>(poa)) {}
  POALinkOwner(const POALinkOwner&) = delete;
  POALinkOwner& operator=(const POALinkOwner&) = delete;
  ~POALinkOwner() { link_->cut(); }

  const std::shared_ptr<POALink>& link() const { return link_; }

 private:
  const std::shared_ptr<POALink> link_;
};

}  // namespace ZORV

namespace PortableServer {

using ObjectId = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;
using ObjectId_var = TSeqVar<ObjectId>;
using ObjectId_out = TSeqOut<ObjectId>;
extern CORBA::TypeCodeConst _tc_ObjectId;

using POAList = IfaceSequenceTmpl<ObjVar<POA>, POA_ptr>;
using POAList_var = TSeqVar<POAList>;
using POAList_out = TSeqOut<POAList>;
extern CORBA::TypeCodeConst _tc_POAList;

// The enumerations have the fixed underlying type CORBA::ULong, so that a decoded value outside the enumerators is
// stored as it came.
enum ThreadPolicyValue : CORBA::ULong { ORB_CTRL_MODEL, SINGLE_THREAD_MODEL, MAIN_THREAD_MODEL };
enum LifespanPolicyValue : CORBA::ULong { TRANSIENT, PERSISTENT };
enum IdUniquenessPolicyValue : CORBA::ULong { UNIQUE_ID, MULTIPLE_ID };
enum IdAssignmentPolicyValue : CORBA::ULong { USER_ID, SYSTEM_ID };
enum ImplicitActivationPolicyValue : CORBA::ULong { IMPLICIT_ACTIVATION, NO_IMPLICIT_ACTIVATION };
enum ServantRetentionPolicyValue : CORBA::ULong { RETAIN, NON_RETAIN };
enum RequestProcessingPolicyValue : CORBA::ULong {
  USE_ACTIVE_OBJECT_MAP_ONLY,
  USE_DEFAULT_SERVANT,
  USE_SERVANT_MANAGER
};

// The POA's policies: the policy type, the policy interface and its value type.
#define ZORV_POA_POLICIES(X)                                                                    \
  X(16, THREAD_POLICY_ID, ThreadPolicy, ThreadPolicyValue)                                      \
  X(17, LIFESPAN_POLICY_ID, LifespanPolicy, LifespanPolicyValue)                                \
  X(18, ID_UNIQUENESS_POLICY_ID, IdUniquenessPolicy, IdUniquenessPolicyValue)                   \
  X(19, ID_ASSIGNMENT_POLICY_ID, IdAssignmentPolicy, IdAssignmentPolicyValue)                   \
  X(20, IMPLICIT_ACTIVATION_POLICY_ID, ImplicitActivationPolicy, ImplicitActivationPolicyValue) \
  X(21, SERVANT_RETENTION_POLICY_ID, ServantRetentionPolicy, ServantRetentionPolicyValue)       \
  X(22, REQUEST_PROCESSING_POLICY_ID, RequestProcessingPolicy, RequestProcessingPolicyValue)

#define ZORV_DECLARE_POA_POLICY(type, id, Iface, Value)                                     \
  using Value##_out = Value&;                                                               \
  extern CORBA::TypeCodeConst _tc_##Value;                                                  \
  constexpr CORBA::PolicyType id = type;                                                    \
  ZORV_DECLARE_INTERFACE(Iface)                                                             \
  class Iface : public virtual CORBA::Policy {                                              \
    ZORV_LOCAL_INTERFACE(Iface, "IDL:omg.org/PortableServer/" #Iface ":1.0", CORBA::Policy) \
    virtual Value value() = 0;                                                              \
  };                                                                                        \
  extern CORBA::TypeCodeConst _tc_##Iface;
ZORV_POA_POLICIES(ZORV_DECLARE_POA_POLICY)
#undef ZORV_DECLARE_POA_POLICY

// Declares, inside its class or namespace, an exception of the module without members.
#define ZORV_PORTABLE_SERVER_EXCEPTION(name, id)                                          \
  class name : public ::ZORV::AnyUserException<name> {                                    \
   public:                                                                                \
    static constexpr const char* repository_id = "IDL:omg.org/PortableServer/" id ":1.0"; \
  };                                                                                      \
  using name##_catch = name;

class POAManager : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(POAManager, "IDL:omg.org/PortableServer/POAManager:1.0", CORBA::Object)

  ZORV_PORTABLE_SERVER_EXCEPTION(AdapterInactive, "POAManager/AdapterInactive")
  static CORBA::TypeCodeConst _tc_AdapterInactive;

  enum State : CORBA::ULong { HOLDING, ACTIVE, DISCARDING, INACTIVE };
  using State_out = State&;
  static CORBA::TypeCodeConst _tc_State;

  virtual void activate() = 0;
  virtual void hold_requests(CORBA::Boolean wait_for_completion) = 0;
  virtual void discard_requests(CORBA::Boolean wait_for_completion) = 0;
  virtual void deactivate(CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) = 0;
  virtual State get_state() = 0;
  // Every POA enters itself under its manager when it is made, and leaves when it is destroyed.
  virtual void add_managed_poa(POA_ptr poa) = 0;
  virtual void del_managed_poa(POA_ptr poa) = 0;
};

extern CORBA::TypeCodeConst _tc_POAManager;

class POA : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(POA, "IDL:omg.org/PortableServer/POA:1.0", CORBA::Object)

  ZORV_PORTABLE_SERVER_EXCEPTION(AdapterAlreadyExists, "POA/AdapterAlreadyExists")
  ZORV_PORTABLE_SERVER_EXCEPTION(AdapterInactive, "POA/AdapterInactive")
  ZORV_PORTABLE_SERVER_EXCEPTION(AdapterNonExistent, "POA/AdapterNonExistent")
  ZORV_PORTABLE_SERVER_EXCEPTION(NoServant, "POA/NoServant")
  ZORV_PORTABLE_SERVER_EXCEPTION(ObjectAlreadyActive, "POA/ObjectAlreadyActive")
  ZORV_PORTABLE_SERVER_EXCEPTION(ObjectNotActive, "POA/ObjectNotActive")
  ZORV_PORTABLE_SERVER_EXCEPTION(ServantAlreadyActive, "POA/ServantAlreadyActive")
  ZORV_PORTABLE_SERVER_EXCEPTION(ServantNotActive, "POA/ServantNotActive")
  ZORV_PORTABLE_SERVER_EXCEPTION(WrongAdapter, "POA/WrongAdapter")
  ZORV_PORTABLE_SERVER_EXCEPTION(WrongPolicy, "POA/WrongPolicy")

  // The policy at this position of the list given to create_POA cannot be used.
  class InvalidPolicy : public ::ZORV::AnyUserException<InvalidPolicy> {
   public:
    static constexpr const char* repository_id = "IDL:omg.org/PortableServer/POA/InvalidPolicy:1.0";

    InvalidPolicy() = default;
    explicit InvalidPolicy(CORBA::UShort _index) : index(_index) {}

    CORBA::UShort index = 0;
  };
  using InvalidPolicy_catch = InvalidPolicy;

  static CORBA::TypeCodeConst _tc_AdapterAlreadyExists;
  static CORBA::TypeCodeConst _tc_AdapterInactive;
  static CORBA::TypeCodeConst _tc_AdapterNonExistent;
  static CORBA::TypeCodeConst _tc_InvalidPolicy;
  static CORBA::TypeCodeConst _tc_NoServant;
  static CORBA::TypeCodeConst _tc_ObjectAlreadyActive;
  static CORBA::TypeCodeConst _tc_ObjectNotActive;
  static CORBA::TypeCodeConst _tc_ServantAlreadyActive;
  static CORBA::TypeCodeConst _tc_ServantNotActive;
  static CORBA::TypeCodeConst _tc_WrongAdapter;
  static CORBA::TypeCodeConst _tc_WrongPolicy;

  virtual char* the_name() = 0;
  // Nil for the root POA and for a POA that has been destroyed.
  virtual POA_ptr the_parent() = 0;
  virtual POAManager_ptr the_POAManager() = 0;
  virtual POAList* the_children() = 0;
  virtual void the_activator(AdapterActivator_ptr the_activator) = 0;
  virtual AdapterActivator_ptr the_activator() = 0;
  virtual CORBA::OctetSeq* id() = 0;

  virtual POA_ptr create_POA(const char* adapter_name, POAManager_ptr a_POAManager,
                             const CORBA::PolicyList& policies) = 0;
  virtual POA_ptr find_POA(const char* adapter_name, CORBA::Boolean activate_it) = 0;
  virtual void destroy(CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) = 0;

  virtual ThreadPolicy_ptr create_thread_policy(ThreadPolicyValue value) = 0;
  virtual LifespanPolicy_ptr create_lifespan_policy(LifespanPolicyValue value) = 0;
  virtual IdUniquenessPolicy_ptr create_id_uniqueness_policy(IdUniquenessPolicyValue value) = 0;
  virtual IdAssignmentPolicy_ptr create_id_assignment_policy(IdAssignmentPolicyValue value) = 0;
  virtual ImplicitActivationPolicy_ptr create_implicit_activation_policy(ImplicitActivationPolicyValue value) = 0;
  virtual ServantRetentionPolicy_ptr create_servant_retention_policy(ServantRetentionPolicyValue value) = 0;
  virtual RequestProcessingPolicy_ptr create_request_processing_policy(RequestProcessingPolicyValue value) = 0;

  virtual ServantManager_ptr get_servant_manager() = 0;
  virtual void set_servant_manager(ServantManager_ptr imgr) = 0;
  virtual Servant get_servant() = 0;
  virtual void set_servant(Servant p_servant) = 0;

  virtual ObjectId* activate_object(Servant p_servant) = 0;
  virtual void activate_object_with_id(const ObjectId& id, Servant p_servant) = 0;
  virtual void deactivate_object(const ObjectId& oid) = 0;

  virtual CORBA::Object_ptr create_reference(const char* intf) = 0;
  virtual CORBA::Object_ptr create_reference_with_id(const ObjectId& oid, const char* intf) = 0;
  virtual ObjectId* servant_to_id(Servant p_servant) = 0;
  virtual CORBA::Object_ptr servant_to_reference(Servant p_servant) = 0;
  // The servant carries one added reference, which the caller gives back.
  virtual Servant reference_to_servant(CORBA::Object_ptr reference) = 0;
  virtual ObjectId* reference_to_id(CORBA::Object_ptr reference) = 0;
  // The servant carries one added reference, which the caller gives back.
  virtual Servant id_to_servant(const ObjectId& oid) = 0;
  virtual CORBA::Object_ptr id_to_reference(const ObjectId& oid) = 0;

  // ---- For the POA's own collaborators ----

  // What ServantBase::_this answers outside an upcall of servant: the reference of the active servant, an implicit
  // activation, or the POA's exception.
  virtual CORBA::Object_ptr activate_for_this(Servant servant) = 0;
  // The manager's notice that its state changed.
  virtual void poa_manager_callback(POAManager::State new_state, CORBA::Boolean etherealize_objects,
                                    CORBA::Boolean wait_for_completion) = 0;
  // The servant that serves a direct call of a collocated stub on obj, or null when the call must go the remote way.
  // A servant returned is entered in the calling thread's POA current until postinvoke.
  virtual Servant preinvoke(CORBA::Object_ptr obj) = 0;
  // Ends the direct call that the last preinvoke of this thread began.
  virtual void postinvoke() = 0;

  // The weak link to this POA, shared by the servants activated in it.
  const std::shared_ptr<::ZORV::POALink>& _link() const { return link_.link(); }

 protected:
  // The implementation calls this when the POA is destroyed; the POA's destruction does it at the latest.
  void _cut_link() { link_.link()->cut(); }

 private:
  ::ZORV::POALinkOwner link_{this};
};

extern CORBA::TypeCodeConst _tc_POA;

class ForwardRequest : public ::ZORV::AnyUserException<ForwardRequest> {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/PortableServer/ForwardRequest:1.0";

  ForwardRequest() = default;
  // Holds a duplicate of the reference: the caller keeps its own.
  explicit ForwardRequest(CORBA::Object_ptr _forward_reference)
      : forward_reference(CORBA::Object::_duplicate(_forward_reference)) {}

  CORBA::Object_var forward_reference;
};
using ForwardRequest_catch = ForwardRequest;

extern CORBA::TypeCodeConst _tc_ForwardRequest;

class AdapterActivator : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(AdapterActivator, "IDL:omg.org/PortableServer/AdapterActivator:1.0", CORBA::Object)

  virtual CORBA::Boolean unknown_adapter(POA_ptr parent, const char* name) = 0;
};

extern CORBA::TypeCodeConst _tc_AdapterActivator;

class ServantManager : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(ServantManager, "IDL:omg.org/PortableServer/ServantManager:1.0", CORBA::Object)
};

extern CORBA::TypeCodeConst _tc_ServantManager;

class ServantActivator : public virtual ServantManager {
  ZORV_LOCAL_INTERFACE(ServantActivator, "IDL:omg.org/PortableServer/ServantActivator:1.0", ServantManager)

  virtual Servant incarnate(const ObjectId& oid, POA_ptr adapter) = 0;
  virtual void etherealize(const ObjectId& oid, POA_ptr adapter, Servant serv, CORBA::Boolean cleanup_in_progress,
                           CORBA::Boolean remaining_activations) = 0;
};

extern CORBA::TypeCodeConst _tc_ServantActivator;

class ServantLocator : public virtual ServantManager {
  ZORV_LOCAL_INTERFACE(ServantLocator, "IDL:omg.org/PortableServer/ServantLocator:1.0", ServantManager)

  // What preinvoke hands to the matching postinvoke; the POA passes it on unchanged.
  using Cookie = void*;

  virtual Servant preinvoke(const ObjectId& oid, POA_ptr adapter, const char* operation, Cookie& the_cookie) = 0;
  virtual void postinvoke(const ObjectId& oid, POA_ptr adapter, const char* operation, Cookie the_cookie,
                          Servant the_servant) = 0;
};

extern CORBA::TypeCodeConst _tc_ServantLocator;

class Current : public virtual CORBA::Current {
  ZORV_LOCAL_INTERFACE(Current, "IDL:omg.org/PortableServer/Current:1.0", CORBA::Current)

  ZORV_PORTABLE_SERVER_EXCEPTION(NoContext, "Current/NoContext")
  static CORBA::TypeCodeConst _tc_NoContext;

  // Each raises NoContext outside a request that a POA dispatches.
  virtual POA_ptr get_POA() = 0;
  virtual ObjectId* get_object_id() = 0;
  virtual CORBA::Object_ptr get_reference() = 0;
  virtual Servant get_servant() = 0;
  // Whether the calling thread is inside a request that a POA dispatches.
  virtual CORBA::Boolean iscurrent() = 0;
};

extern CORBA::TypeCodeConst _tc_Current;

#undef ZORV_PORTABLE_SERVER_EXCEPTION

}  // namespace PortableServer

namespace ZORV {

// The root POA and the POA current of the process, which the object adapter enters when it makes them and which the
// servant bases read. The root POA is held through its weak link: once destroyed it counts as none. Any thread may
// enter and read them.
void enter_root_poa(PortableServer::POA_ptr root);
// A new reference to the root POA, or nil while none lives.
PortableServer::POA_ptr root_poa();
// Holds a reference to current in place of the one entered before; nil removes it.
void enter_poa_current(PortableServer::Current_ptr current);
// A new reference to the POA current, or nil while none is entered.
PortableServer::Current_ptr poa_current();

}  // namespace ZORV

// The module's types by kind: the suffix of the marshaller's name, the type in namespace PortableServer, and its
// TypeCode constant. One static marshaller each, and one for the anonymous sequence of POA references.
#define ZORV_PORTABLE_SERVER_ENUMS(X)                                                                \
  X(ThreadPolicyValue, ThreadPolicyValue, _tc_ThreadPolicyValue)                                     \
  X(LifespanPolicyValue, LifespanPolicyValue, _tc_LifespanPolicyValue)                               \
  X(IdUniquenessPolicyValue, IdUniquenessPolicyValue, _tc_IdUniquenessPolicyValue)                   \
  X(IdAssignmentPolicyValue, IdAssignmentPolicyValue, _tc_IdAssignmentPolicyValue)                   \
  X(ImplicitActivationPolicyValue, ImplicitActivationPolicyValue, _tc_ImplicitActivationPolicyValue) \
  X(ServantRetentionPolicyValue, ServantRetentionPolicyValue, _tc_ServantRetentionPolicyValue)       \
  X(RequestProcessingPolicyValue, RequestProcessingPolicyValue, _tc_RequestProcessingPolicyValue)    \
  X(POAManager_State, POAManager::State, POAManager::_tc_State)

#define ZORV_PORTABLE_SERVER_EXCEPTIONS(X)                                                    \
  X(POAManager_AdapterInactive, POAManager::AdapterInactive, POAManager::_tc_AdapterInactive) \
  X(POA_AdapterAlreadyExists, POA::AdapterAlreadyExists, POA::_tc_AdapterAlreadyExists)       \
  X(POA_AdapterInactive, POA::AdapterInactive, POA::_tc_AdapterInactive)                      \
  X(POA_AdapterNonExistent, POA::AdapterNonExistent, POA::_tc_AdapterNonExistent)             \
  X(POA_InvalidPolicy, POA::InvalidPolicy, POA::_tc_InvalidPolicy)                            \
  X(POA_NoServant, POA::NoServant, POA::_tc_NoServant)                                        \
  X(POA_ObjectAlreadyActive, POA::ObjectAlreadyActive, POA::_tc_ObjectAlreadyActive)          \
  X(POA_ObjectNotActive, POA::ObjectNotActive, POA::_tc_ObjectNotActive)                      \
  X(POA_ServantAlreadyActive, POA::ServantAlreadyActive, POA::_tc_ServantAlreadyActive)       \
  X(POA_ServantNotActive, POA::ServantNotActive, POA::_tc_ServantNotActive)                   \
  X(POA_WrongAdapter, POA::WrongAdapter, POA::_tc_WrongAdapter)                               \
  X(POA_WrongPolicy, POA::WrongPolicy, POA::_tc_WrongPolicy)                                  \
  X(ForwardRequest, ForwardRequest, _tc_ForwardRequest)                                       \
  X(Current_NoContext, Current::NoContext, Current::_tc_NoContext)

#define ZORV_PORTABLE_SERVER_INTERFACES(X)                                            \
  X(POAManager, POAManager, _tc_POAManager)                                           \
  X(POA, POA, _tc_POA)                                                                \
  X(ThreadPolicy, ThreadPolicy, _tc_ThreadPolicy)                                     \
  X(LifespanPolicy, LifespanPolicy, _tc_LifespanPolicy)                               \
  X(IdUniquenessPolicy, IdUniquenessPolicy, _tc_IdUniquenessPolicy)                   \
  X(IdAssignmentPolicy, IdAssignmentPolicy, _tc_IdAssignmentPolicy)                   \
  X(ImplicitActivationPolicy, ImplicitActivationPolicy, _tc_ImplicitActivationPolicy) \
  X(ServantRetentionPolicy, ServantRetentionPolicy, _tc_ServantRetentionPolicy)       \
  X(RequestProcessingPolicy, RequestProcessingPolicy, _tc_RequestProcessingPolicy)    \
  X(AdapterActivator, AdapterActivator, _tc_AdapterActivator)                         \
  X(ServantManager, ServantManager, _tc_ServantManager)                               \
  X(ServantActivator, ServantActivator, _tc_ServantActivator)                         \
  X(ServantLocator, ServantLocator, _tc_ServantLocator)                               \
  X(Current, Current, _tc_Current)

#define ZORV_DECLARE_PORTABLE_SERVER_MARSHALLER(name, type, tc) \
  extern CORBA::StaticTypeInfo* _marshaller_PortableServer_##name;
ZORV_PORTABLE_SERVER_ENUMS(ZORV_DECLARE_PORTABLE_SERVER_MARSHALLER)
ZORV_PORTABLE_SERVER_EXCEPTIONS(ZORV_DECLARE_PORTABLE_SERVER_MARSHALLER)
ZORV_PORTABLE_SERVER_INTERFACES(ZORV_DECLARE_PORTABLE_SERVER_MARSHALLER)
#undef ZORV_DECLARE_PORTABLE_SERVER_MARSHALLER
extern CORBA::StaticTypeInfo* _marshaller__seq_PortableServer_POA;

// The any operators. An enumeration and an exception go in as copies; inserting an exception through a pointer
// deletes it afterwards. Extraction into a const pointer lends the value the any keeps.
#define ZORV_DECLARE_PORTABLE_SERVER_ENUM_ANY(name, type, tc)    \
  void operator<<=(CORBA::Any& any, PortableServer::type value); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, PortableServer::type& value);
ZORV_PORTABLE_SERVER_ENUMS(ZORV_DECLARE_PORTABLE_SERVER_ENUM_ANY)
#undef ZORV_DECLARE_PORTABLE_SERVER_ENUM_ANY

#define ZORV_DECLARE_PORTABLE_SERVER_VALUE_ANY(type)              \
  void operator<<=(CORBA::Any& any, const type& value);           \
  void operator<<=(CORBA::Any& any, type* value);                 \
  CORBA::Boolean operator>>=(const CORBA::Any& any, type& value); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, const type*& value);
#define ZORV_DECLARE_PORTABLE_SERVER_EXCEPTION_ANY(name, type, tc) \
  ZORV_DECLARE_PORTABLE_SERVER_VALUE_ANY(PortableServer::type)
ZORV_PORTABLE_SERVER_EXCEPTIONS(ZORV_DECLARE_PORTABLE_SERVER_EXCEPTION_ANY)
#undef ZORV_DECLARE_PORTABLE_SERVER_EXCEPTION_ANY
// A POAList cannot be carried in an any: inserting one raises CORBA::MARSHAL and leaves the any as it was.
ZORV_DECLARE_PORTABLE_SERVER_VALUE_ANY(PortableServer::POAList)
#undef ZORV_DECLARE_PORTABLE_SERVER_VALUE_ANY

#define ZORV_DECLARE_PORTABLE_SERVER_INTERFACE_ANY(name, type, tc) ZORV_LOCAL_INTERFACE_ANY(PortableServer::type)
ZORV_PORTABLE_SERVER_INTERFACES(ZORV_DECLARE_PORTABLE_SERVER_INTERFACE_ANY)
#undef ZORV_DECLARE_PORTABLE_SERVER_INTERFACE_ANY
