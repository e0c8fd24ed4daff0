// The object reference of the mapping. A CORBA::Object owns the IOR that names its target and, once a request on it
// was forwarded, the IOR of the forward target; every stub derives from it and answers _narrow_helper for its
// interfaces. A CORBA::LocalObject is the base of locality-constrained objects: it has no IOR, and counts its
// references through _add_ref and _remove_ref.
//
// Any thread may use a reference, and forward or unforward it while others call through it: whoever talks to the
// target takes a counted snapshot of the IOR in force with _ior_fwd and keeps using it, whatever happens meanwhile.
// Members are called on non-nil references; the static forms and CORBA::is_nil serve where a reference may be nil.
//
// A reference's domain managers and policy overrides are given to it while it is built, before another thread can
// reach it (_setup_domains right after it is made, the new reference of _set_policy_overrides, the assignment that
// fills a new stub), and only read afterwards, so reading them takes no lock. The lists are shared, unchanged, by
// the copies of a reference. The members that need the policy classes are defined with them, in the ORB core.
#pragma once

#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/serverless.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace CORBA {
class ImplementationDef;
class InterfaceDef;
class ObjectAdapter;
using ImplementationDef_ptr = ImplementationDef*;
using InterfaceDef_ptr = InterfaceDef*;
}  // namespace CORBA

namespace ZORV {

// The counted reference to the ORB that an object reference holds: the process ORB when the reference is made (no
// ORB is made for it), else filled, once, by whoever first needs an ORB. Copies hold a reference of their own. Any
// thread may read and fill it. Its members are defined with the ORB.
class ReferenceOrb {
 public:
  ReferenceOrb();
  ReferenceOrb(const ReferenceOrb& other);
  ReferenceOrb& operator=(const ReferenceOrb& other);
  ~ReferenceOrb();

  // The ORB held, or nil.
  CORBA::ORB_ptr get() const { return orb_.load(std::memory_order_acquire); }
  // The ORB held; without one, the process ORB, made when the process has none.
  CORBA::ORB_ptr get_or_make();
  // Whether an ORB is held that is not plugged in: its references address their targets by the whole reference.
  bool unplugged() const;

 private:
  std::atomic<CORBA::ORB_ptr> orb_;
};

}  // namespace ZORV

namespace CORBA {

class ContextList;
class ExceptionList;
class NamedValue;
class NVList;
class Request;

class DomainManager;
class Policy;
using DomainManager_ptr = DomainManager*;
using Policy_ptr = Policy*;
using PolicyType = ULong;
using PolicyList = IfaceSequenceTmpl<ObjVar<Policy>, Policy_ptr>;
using DomainManagersList = IfaceSequenceTmpl<ObjVar<DomainManager>, DomainManager_ptr>;

// How _set_policy_overrides treats the overrides the reference has.
enum SetOverrideType : ULong { SET_OVERRIDE, ADD_OVERRIDE };

class Object : public ServerlessObject {
 public:
  // Takes ior, which is nil for an object of this process without one.
  explicit Object(IOR* ior = nullptr);
  // The same, on an IOR made with std::make_shared, which saves the reference one allocation.
  explicit Object(std::shared_ptr<IOR> ior);
  // A new reference with its own copies of the IORs.
  Object(const Object& other);
  // Replaces the IORs by copies of other's; the count stays.
  Object& operator=(const Object& other);
  ~Object() override;

  // A new reference to p; nil stays nil. Raises CORBA::BAD_PARAM for an invalid object.
  static Object_ptr _duplicate(Object_ptr p);
  static Object_ptr _nil() { return nullptr; }

  // The part of this object that implements the interface of this repository id, or nil. Stubs and skeletons
  // answer for their interfaces and bases.
  virtual void* _narrow_helper(const char* repoid);

  // The own IOR, nil for local objects; owned by the reference.
  IOR* _ior() const { return ior_.get(); }
  // The IOR to talk to: the forward target's while the reference is forwarded, else the own one.
  std::shared_ptr<IOR> _ior_fwd() const;
  Boolean _is_forwarded() const;
  // Talks to target's own IOR from now on; target must have one.
  void _forward(Object_ptr target);
  // Talks to the own IOR again.
  void _unforward();

  // The repository id of the own IOR; "" without one.
  const char* _repoid() const;
  // The object key of the first reachable profile in lower-case hex; "" without IOR or reachable profile. Valid
  // while the reference lives.
  const char* _ident() const;
  // A hash of the own IOR's profiles in 0..max-1 (0 for max 0), alike for equivalent references and unchanged by
  // forwarding. Raises CORBA::OBJECT_NOT_EXIST for an
  // invalid reference.
  virtual ULong _hash(ULong max) const;
  // TRUE when other names the same object: the same reference, or equal IORs. Raises CORBA::OBJECT_NOT_EXIST for an
  // invalid reference.
  virtual Boolean _is_equivalent(Object_ptr other) const;
  // The same for references that may be nil: two nils are equivalent.
  static Boolean _is_equivalent(Object_ptr a, Object_ptr b);

  // A new dynamic request on this reference with exactly these arguments, stored in request. Raises as the
  // request's constructors do.
  void _create_request(Context_ptr ctx, const char* operation, NVList* args, NamedValue* result,
                       ObjOut<Request> request, ULong flags);
  void _create_request(Context_ptr ctx, const char* operation, NVList* args, NamedValue* result,
                       ExceptionList* exceptions, ContextList* contexts, ObjOut<Request> request, ULong flags);
  // A new dynamic request on this reference for operation, with an empty argument list.
  Request* _request(const char* operation);

  // ---- Answered with the ORB ----

  // The ORB of this reference, without a new reference; the process ORB is made when there is none yet.
  ORB_ptr _orbnc();
  // Whether the object supports the interface of repoid: answered here for CORBA::Object, for the reference's own
  // repository id and for what _narrow_helper knows, else by the object itself. Raises CORBA::OBJECT_NOT_EXIST for
  // an invalid reference and CORBA::BAD_PARAM for a null repoid.
  Boolean _is_a(const char* repoid);
  // Asks the object ("_is_a"); FALSE without an IOR and for the servant-side object of this process, which answered
  // for itself already. Exceptions of the call reach the caller.
  Boolean _is_a_remote(const char* repoid);
  // TRUE for an invalid reference and when the object answers so or cannot be asked; FALSE for a local object.
  virtual Boolean _non_existent();
  // The interface definition of the object, a new reference. Raises CORBA::OBJECT_NOT_EXIST for an invalid reference
  // and what the call raised; CORBA::NO_IMPLEMENT for a local object.
  virtual InterfaceDef_ptr _get_interface();
  // The object's component, a new reference. Raises like _get_interface.
  Object_ptr _get_component();
  ImplementationDef_ptr _get_implementation();

  // A new list, owned by the caller, of the domain managers the reference belongs to.
  virtual DomainManagersList* _get_domain_managers();
  // A new reference to the reference's policy of this type: its own override, else the first that one of its domain
  // managers has, asked in order. CORBA::BAD_PARAM (0, not completed) when none has one.
  virtual Policy_ptr _get_policy(PolicyType type);
  // A new reference, a copy of this one, whose overrides are the given policies (SET_OVERRIDE), or its own with each
  // given policy in place of the override of its type, or appended (ADD_OVERRIDE). This reference is unchanged.
  // CORBA::BAD_PARAM for a nil policy or another kind.
  virtual Object_ptr _set_policy_overrides(const PolicyList& policies, SetOverrideType set_add);
  // Puts a reference just made into the domains of parent, or for a nil parent into the ORB's default domain (into
  // none while no ORB keeps one). Each domain manager is shared, unless its construction policy gives objects of
  // this reference's type a manager of their own: then the reference gets a copy of it.
  void _setup_domains(Object_ptr parent);

  // ---- The adapter the ORB chose for this reference ----
  // The ORB remembers its choice with the serial of the ORB and a stamp of what the choice rests on (see
  // ORB::get_oa); any thread may read and remember, without a lock.

  // The adapter remembered with exactly this ORB serial and stamp, else null.
  ObjectAdapter* _remembered_adapter(std::uint64_t orb, std::uint64_t stamp) const;
  void _remember_adapter(ObjectAdapter* oa, std::uint64_t orb, std::uint64_t stamp);
  // How often the reference was forwarded, unforwarded or assigned to: a part of the stamp.
  std::uint64_t _redirects() const { return redirects_.load(std::memory_order_acquire); }

 protected:
  // The reference's own policy of this type, else the first that its domain managers have; nil when none has one.
  // A new reference.
  virtual Policy_ptr _find_policy(PolicyType type);
  // While the reference is built.
  void _set_domain_managers(const DomainManagersList& managers);

 private:
  struct Domains;

  std::shared_ptr<IOR> fwd_ior_snapshot() const;

  std::shared_ptr<IOR> ior_;
  // Null while the reference belongs to no domain and has no overrides.
  std::shared_ptr<const Domains> domains_;
  // Guards the forward IOR and the ident cache.
  mutable ZORVMT::Mutex lock_;
  std::shared_ptr<IOR> fwd_ior_;
  // Whether fwd_ior_ may hold a forward, set under lock_: a reference that was never forwarded, as most are, gives
  // its own IOR to every call without the lock.
  std::atomic<bool> forwarded_{false};
  mutable std::unique_ptr<std::string> ident_;
  ZORV::ReferenceOrb orb_;
  // The remembered adapter, written under lock_ and read as a sequence lock: route_seq_ is odd while a write is under
  // way, and a reader that sees it change in between has read nothing.
  std::atomic<std::uint64_t> route_seq_{0};
  std::atomic<std::uint64_t> route_orb_{0};  // 0: nothing remembered
  std::atomic<std::uint64_t> route_stamp_{0};
  std::atomic<ObjectAdapter*> route_oa_{nullptr};
  std::atomic<std::uint64_t> redirects_{0};
};

// The base of the mapping's local interfaces.
class LocalObject : public virtual Object {
 public:
  static LocalObject* _duplicate(LocalObject* p);
  static LocalObject* _nil() { return nullptr; }

  virtual void _add_ref();
  // Deletes the object when the last reference goes.
  virtual void _remove_ref();
  virtual ULong _refcount_value();

  // Of the object's address.
  ULong _hash(ULong max) const override;
  // Identity: TRUE only for this very object.
  Boolean _is_equivalent(Object_ptr other) const override;

  // A local object belongs to no domain and takes no overrides: these raise CORBA::NO_IMPLEMENT (0, not completed).
  DomainManagersList* _get_domain_managers() override;
  Policy_ptr _get_policy(PolicyType type) override;
  Object_ptr _set_policy_overrides(const PolicyList& policies, SetOverrideType set_add) override;

  // A local object lives as long as it is referenced.
  Boolean _non_existent() override { return FALSE; }
  // CORBA::NO_IMPLEMENT: a local object has no interface definition.
  InterfaceDef_ptr _get_interface() override;

 protected:
  LocalObject() = default;
  LocalObject(const LocalObject&) = default;
  ~LocalObject() override = default;
};

using Object_var = ObjVar<Object>;
using Object_out = ObjOut<Object>;
using LocalObject_ptr = LocalObject*;
using LocalObject_var = ObjVar<LocalObject>;

inline Boolean is_nil(Object_ptr p) { return p == nullptr; }
// Drops a reference; the last one deletes the object. Nil and invalid objects are left alone.
inline void release(Object_ptr p) { ZORV::release_counted(p); }

}  // namespace CORBA
