#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

#include <cstring>
#include <ostream>

namespace CORBA {

namespace {

constexpr const char* kSystemExceptionId = "IDL:omg.org/CORBA/SystemException:1.0";
constexpr const char* kUserExceptionId = "IDL:omg.org/CORBA/UserException:1.0";

struct SystemExceptionKind {
  const char* repoid;
  SystemException* (*create)(ULong minor, completion_status completed);
};

template <class T>
SystemException* create(ULong minor, completion_status completed) {
  return new T(minor, completed);
}

// In the order in which ids are tested: the base first, then the standard classes.
constexpr SystemExceptionKind kSystemExceptionKinds[] = {{kSystemExceptionId, create<SystemException>},
#define ZORV_SYSTEM_EXCEPTION_KIND(name) {name::repository_id, create<name>},
                                                         ZORV_SYSTEM_EXCEPTIONS(ZORV_SYSTEM_EXCEPTION_KIND)
#undef ZORV_SYSTEM_EXCEPTION_KIND
};

const SystemExceptionKind* find_system_exception(const char* repoid) {
  if (!repoid) return nullptr;
  for (const SystemExceptionKind& kind : kSystemExceptionKinds) {
    if (std::strcmp(kind.repoid, repoid) == 0) return &kind;
  }
  return nullptr;
}

const char* completion_word(completion_status completed) {
  switch (completed) {
    case COMPLETED_YES:
      return "completed";
    case COMPLETED_NO:
      return "not-completed";
    default:  // COMPLETED_MAYBE, and the values outside the enumeration that a peer may send
      return "maybe-completed";
  }
}

}  // namespace

void Exception::_print(std::ostream& out) const { out << _repoid(); }

void Exception::_print_stack_trace(std::ostream&) const {}

// A class without a wire form of its own may still be handed to the ORB (an interceptor or a dynamic servant can let
// one escape); the request then fails rather than the process.
void Exception::_encode(DataEncoder&) const { zorv_throw(MARSHAL(0, COMPLETED_MAYBE)); }

void Exception::_encode_any(Any&) const { zorv_throw(MARSHAL(0, COMPLETED_MAYBE)); }

const char* Exception::_repoid() const { return "IDL:omg.org/CORBA/Exception:1.0"; }

void Exception::_raise() const { zorv_throw(*this); }

void SystemException::_print(std::ostream& out) const {
  out << _repoid() << " (" << minor_ << ", " << completion_word(completed_) << ")";
}

const char* SystemException::_repoid() const { return kSystemExceptionId; }

Exception* SystemException::_clone() const { return new SystemException(*this); }

void SystemException::_throwit() const { throw SystemException(*this); }

SystemException* SystemException::_create_sysex(const char* repoid, ULong minor, completion_status completed) {
  const SystemExceptionKind* kind = find_system_exception(repoid);
  return kind ? kind->create(minor, completed) : nullptr;
}

Boolean SystemException::_is_sysex(const char* repoid) { return find_system_exception(repoid) != nullptr; }

SystemException* SystemException::_downcast(Exception* exception) {
  if (!exception) return nullptr;
  exception->_check();
  return _is_sysex(exception->_repoid()) ? static_cast<SystemException*>(exception) : nullptr;
}

const SystemException* SystemException::_downcast(const Exception* exception) {
  return _downcast(const_cast<Exception*>(exception));
}

void UserException::_print(std::ostream& out) const { out << _repoid(); }

const char* UserException::_repoid() const { return kUserExceptionId; }

Exception* UserException::_clone() const { return new UserException(*this); }

// Every user exception declared in IDL throws itself; a bare UserException is never raised.
void UserException::_throwit() const { ZORV_UNREACHABLE(); }

UserException* UserException::_downcast(Exception* exception) {
  return exception && !SystemException::_downcast(exception) ? static_cast<UserException*>(exception) : nullptr;
}

const UserException* UserException::_downcast(const Exception* exception) {
  return _downcast(const_cast<Exception*>(exception));
}

}  // namespace CORBA

void zorv_throw(const CORBA::Exception& exception) {
  exception._throwit();
  ZORV_UNREACHABLE();  // _throwit is declared [[noreturn]], but the compiler cannot see that through the virtual call
}
