// The user exceptions of the ORB's own pseudo interfaces: the dynamic invocation lists, the ORB object and TypeCode.
// They are raised and caught within one process; the ORB never sends one in a reply or puts one into an any, so
// asking to encode one fails with CORBA::MARSHAL instead.
#pragma once

#include <zorv/mapping/exception.h>
#include <zorv/mapping/fwd.h>

namespace ZORV {

// What each of the ORB's user exceptions has: a repository id, its own copies, its own downcast, and no encoding.
template <class Derived>
class OrbUserException : public CORBA::UserException {
 public:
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
};

// Raises the CORBA::MARSHAL of a request to encode an exception that has no wire form.
[[noreturn]] void raise_unencodable_exception();

template <class Derived>
void OrbUserException<Derived>::_encode(CORBA::DataEncoder&) const {
  raise_unencodable_exception();
}

template <class Derived>
void OrbUserException<Derived>::_encode_any(CORBA::Any&) const {
  raise_unencodable_exception();
}

}  // namespace ZORV

namespace CORBA {

#define ZORV_DECLARE_ORB_EXCEPTION(name, id)                        \
  class name : public ::ZORV::OrbUserException<name> {              \
   public:                                                          \
    static constexpr const char* repository_id = "IDL:omg.org/" id; \
  };
ZORV_DECLARE_ORB_EXCEPTION(Bounds, "CORBA/Bounds:1.0")
ZORV_DECLARE_ORB_EXCEPTION(WrongTransaction, "CORBA/WrongTransaction:1.0")
ZORV_DECLARE_ORB_EXCEPTION(ORB_InvalidName, "CORBA/ORB/InvalidName:1.0")
ZORV_DECLARE_ORB_EXCEPTION(TypeCode_Bounds, "CORBA/TypeCode/Bounds:1.0")
ZORV_DECLARE_ORB_EXCEPTION(TypeCode_BadKind, "CORBA/TypeCode/BadKind:1.0")
#undef ZORV_DECLARE_ORB_EXCEPTION

}  // namespace CORBA
