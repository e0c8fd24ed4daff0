// The object reference of the mapping. A CORBA::Object owns the IOR that names its target and, once a request on it
// was forwarded, the IOR of the forward target; every stub derives from it and answers _narrow_helper for its
// interfaces. A CORBA::LocalObject is the base of locality-constrained objects: it has no IOR, and counts its
// references through _add_ref and _remove_ref.
//
// Any thread may use a reference, and forward or unforward it while others call through it: whoever talks to the
// target takes a counted snapshot of the IOR in force with _ior_fwd and keeps using it, whatever happens meanwhile.
// Members are called on non-nil references; the static forms and CORBA::is_nil serve where a reference may be nil.
#pragma once

#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/serverless.h>
#include <zorv/thread/lock.h>

#include <memory>
#include <string>

namespace CORBA {

class ContextList;
class ExceptionList;
class NamedValue;
class NVList;
class Request;

class Object : public ServerlessObject {
 public:
  // Takes ior, which is nil for an object of this process without one.
  explicit Object(IOR* ior = nullptr);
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

 private:
  std::shared_ptr<IOR> fwd_ior_snapshot() const;

  std::shared_ptr<IOR> ior_;
  // Guards the forward IOR and the ident cache.
  mutable ZORVMT::Mutex lock_;
  std::shared_ptr<IOR> fwd_ior_;
  mutable std::unique_ptr<std::string> ident_;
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
