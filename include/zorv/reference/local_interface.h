// The scheme of the locality-constrained interfaces that the ORB library declares by hand (policies, current
// objects, the object adapter's interfaces, interceptors, dynamic anys), in the shape generated code gives every
// interface: the _ptr, _var and _out types, _duplicate, _nil, and _narrow, which answers only an object of this
// process that implements the interface and never sends a request.
//
//   ZORV_DECLARE_INTERFACE(Policy)
//   class Policy : public virtual Object {
//     ZORV_LOCAL_INTERFACE(Policy, "IDL:omg.org/CORBA/Policy:1.0", Object)
//     virtual PolicyType policy_type() = 0;
//   };
//
// The macros are used in the interface's namespace. The last arguments of ZORV_LOCAL_INTERFACE name the interface's
// direct bases, which _narrow_helper asks in turn for any other repository id; an interface without a base of its
// own names CORBA::Object. An interface class holds no state: its reference count is its CORBA::Object part's.
//
// An interface that has a TypeCode also has a static marshaller and any operators (ZORV_LOCAL_INTERFACE_ANY here,
// ZORV::LocalInterfaceInfo inside the library). A local object has no IOR, so only a nil reference of such an
// interface can be put into an any or a message; a decoded reference converts only when it denotes a local object.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/reference/object.h>
#include <zorv/types/value.h>

#include <cstring>

namespace ZORV {

// What the Base part of self answers, without going to the most-derived class again.
template <class Base, class X>
void* narrow_base_helper(X* self, const char* repoid) {
  return self->Base::_narrow_helper(repoid);
}

// The part of self that implements the interface of repoid: self for X's own id, else what the first of Bases that
// knows the id answers; null when none does.
template <class X, class... Bases>
void* narrow_local_helper(X* self, const char* repoid) {
  if (repoid && std::strcmp(repoid, X::repository_id) == 0) return static_cast<void*>(self);
  void* part = nullptr;
  static_cast<void>((((part = narrow_base_helper<Bases>(self, repoid)) != nullptr) || ...));
  return part;
}

// A new reference to obj as an X, or nil when obj is nil or does not implement X.
template <class X>
X* narrow_local(CORBA::Object_ptr obj) {
  void* part = obj ? obj->_narrow_helper(X::repository_id) : nullptr;
  return part ? X::_duplicate(static_cast<X*>(part)) : nullptr;
}

template <class X>
X* narrow_local(CORBA::AbstractBase_ptr ab) {
  return ab ? narrow_local<X>(ab->_to_object()) : nullptr;
}

}  // namespace ZORV

#define ZORV_DECLARE_INTERFACE(X) \
  class X;                        \
  using X##_ptr = X*;             \
  using X##_var = ObjVar<X>;      \
  using X##_out = ObjOut<X>;

// Opens the class body; what follows it is public.
#define ZORV_LOCAL_INTERFACE(X, repoid, ...)                                                                      \
 public:                                                                                                          \
  static constexpr const char* repository_id = repoid;                                                            \
  using _ptr_type = X*;                                                                                           \
  using _var_type = ObjVar<X>;                                                                                    \
                                                                                                                  \
  static X* _duplicate(X* p) {                                                                                    \
    if (p) ::CORBA::Object::_duplicate(p);                                                                        \
    return p;                                                                                                     \
  }                                                                                                               \
  static X* _nil() { return nullptr; }                                                                            \
  static X* _narrow(::CORBA::Object_ptr obj) { return ::ZORV::narrow_local<X>(obj); }                             \
  static X* _narrow(::CORBA::AbstractBase_ptr ab) { return ::ZORV::narrow_local<X>(ab); }                         \
  void* _narrow_helper(const char* id) override { return ::ZORV::narrow_local_helper<X, __VA_ARGS__>(this, id); } \
                                                                                                                  \
 protected:                                                                                                       \
  X() = default;                                                                                                  \
  ~X() override = default;                                                                                        \
                                                                                                                  \
 public:

// The any operators of a local interface that has a TypeCode, declared at global scope with the interface's
// qualified name. Insertion of a reference copies it; insertion through a pointer takes the caller's reference over.
// Extraction lends the reference that the any holds.
#define ZORV_LOCAL_INTERFACE_ANY(X)           \
  void operator<<=(CORBA::Any& any, X* ref);  \
  void operator<<=(CORBA::Any& any, X** ref); \
  CORBA::Boolean operator>>=(const CORBA::Any& any, X*& ref);
