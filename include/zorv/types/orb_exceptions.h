// The user exceptions of the ORB's own pseudo interfaces: the dynamic invocation lists, the ORB object and TypeCode,
// and the scheme of every user exception that never leaves the process. The ORB never sends one in a reply or puts
// one into an any, so asking to encode one fails with CORBA::MARSHAL instead.
//
//   class PolicyError : public ::ZORV::LocalUserException<PolicyError> {
//    public:
//     static constexpr const char* repository_id = "IDL:omg.org/CORBA/PolicyError:1.0";
//     ... the members and their constructors
//   };
#pragma once

#include <zorv/mapping/exception.h>
#include <zorv/mapping/fwd.h>

namespace ZORV {

// What each user exception that stays in the process has: a repository id, its own copies, its own downcast, the
// mapping's exception helpers, and no encoding. Derived is the exception class, copyable, with its repository id in
// Derived::repository_id. Beside each class, its declaration names E_catch, the type a handler catches.
template <class Derived>
class LocalUserException : public CORBA::UserException {
 public:
  // What a handler catches, so that code written for holders of exceptions works on the exception itself.
  using _catch = Derived;
  Derived* operator->() { return &self(); }
  Derived& operator*() { return self(); }
  operator Derived*() { return &self(); }

  const char* _repoid() const override { return Derived::repository_id; }
  CORBA::Exception* _clone() const override { return new Derived(self()); }
  [[noreturn]] void _throwit() const override { throw Derived(self()); }

  // Both raise CORBA::MARSHAL (minor 0, maybe completed): these exceptions have no wire form.
  [[noreturn]] void _encode(CORBA::DataEncoder& encoder) const override;
  [[noreturn]] void _encode_any(CORBA::Any& any) const override;

  // The argument when it carries this class's repository id, else null.
  static Derived* _downcast(CORBA::Exception* exception) { return downcast_by_id<Derived>(exception); }
  static const Derived* _downcast(const CORBA::Exception* exception) { return downcast_by_id<Derived>(exception); }

 private:
  const Derived& self() const { return static_cast<const Derived&>(*this); }
  Derived& self() { return static_cast<Derived&>(*this); }
};

// Raises the CORBA::MARSHAL of a request to encode an exception that has no wire form.
[[noreturn]] void raise_unencodable_exception();

template <class Derived>
void LocalUserException<Derived>::_encode(CORBA::DataEncoder&) const {
  raise_unencodable_exception();
}

template <class Derived>
void LocalUserException<Derived>::_encode_any(CORBA::Any&) const {
  raise_unencodable_exception();
}

}  // namespace ZORV

namespace CORBA {

#define ZORV_DECLARE_ORB_EXCEPTION(name, id)                        \
  class name : public ::ZORV::LocalUserException<name> {            \
   public:                                                          \
    static constexpr const char* repository_id = "IDL:omg.org/" id; \
  };                                                                \
  using name##_catch = name;
ZORV_DECLARE_ORB_EXCEPTION(Bounds, "CORBA/Bounds:1.0")
ZORV_DECLARE_ORB_EXCEPTION(WrongTransaction, "CORBA/WrongTransaction:1.0")
ZORV_DECLARE_ORB_EXCEPTION(ORB_InvalidName, "CORBA/ORB/InvalidName:1.0")
ZORV_DECLARE_ORB_EXCEPTION(TypeCode_Bounds, "CORBA/TypeCode/Bounds:1.0")
ZORV_DECLARE_ORB_EXCEPTION(TypeCode_BadKind, "CORBA/TypeCode/BadKind:1.0")
#undef ZORV_DECLARE_ORB_EXCEPTION

}  // namespace CORBA
