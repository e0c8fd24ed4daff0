// The exceptions of the C++ mapping: the abstract root, the bases of system and user exceptions, the standard system
// exceptions (one class each) and the user exception whose class the receiver lacks. An exception is a plain value,
// used by one thread at a time.
//
// The wire forms, the any operators and the marshallers of these classes are defined with the types they need (the
// encoder and decoder, Any and the static marshallers); <zorv/types/system_exception.h> declares the latter two.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/serverless.h>

#include <cstring>
#include <iosfwd>

// glibc's <sys/sysmacros.h> defines these as macros; they would rewrite SystemException::minor.
#undef minor
#undef major

namespace CORBA {

// A peer may send any 32-bit value here; the fixed underlying type keeps such a value defined. Decoding stores
// COMPLETED_MAYBE for anything outside the three.
enum completion_status : ULong { COMPLETED_YES, COMPLETED_NO, COMPLETED_MAYBE };

// The vendor minor code set of the OMG's own standard minor codes.
constexpr ULong OMGVMCID = 0x4F4D0000;

class Exception : public MagicChecker {
 public:
  virtual ~Exception() = default;

  // One line without a line end: the repository id, and what a subclass adds to it.
  virtual void _print(std::ostream& out) const;
  // Nothing in the ORB records stack traces, so there is never one to print.
  virtual void _print_stack_trace(std::ostream& out) const;
  // Writes the exception's wire form. Classes without one raise CORBA::MARSHAL (0, COMPLETED_MAYBE).
  virtual void _encode(DataEncoder& encoder) const;
  // Stores the exception in an any. Classes without a TypeCode raise CORBA::MARSHAL (0, COMPLETED_MAYBE).
  virtual void _encode_any(Any& any) const;
  virtual const char* _repoid() const;
  // A heap copy of the most-derived class, owned by the caller.
  virtual Exception* _clone() const = 0;
  // Throws a copy of the object as its most-derived class.
  [[noreturn]] virtual void _throwit() const = 0;

  [[noreturn]] void _raise() const;

  // Rebuilds an exception from an any or from a decoder positioned at an exception body: a system exception of the
  // standard class when the id is one of theirs, otherwise an UnknownUserException. The caller owns the result; null
  // when nothing can be read. A decoder that gave nothing is left where it was.
  static Exception* _decode(Any& any);
  static Exception* _decode(DataDecoder& decoder);

  // Makes the ORB's terminate handler report an uncaught ORB exception on the error stream before the handler found
  // here ends the process. Only the first call does anything; any thread may make it.
  static void _init();

  // What a build without exceptions would do in place of a throw: reports the exception and aborts.
  [[noreturn]] static void _throw_failed(const Exception* exception);

 protected:
  Exception() = default;
  Exception(const Exception&) = default;
  // Copies nothing but checks that the source is an exception.
  Exception& operator=(const Exception& other) {
    other._check();
    return *this;
  }

 private:
  static void _terminate_handler();
};

class SystemException : public Exception {
 public:
  SystemException() = default;
  SystemException(ULong minor, completion_status completed) : minor_(minor), completed_(completed) {}
  SystemException(const SystemException&) = default;
  SystemException& operator=(const SystemException& other) {
    Exception::operator=(other);
    minor_ = other.minor_;
    completed_ = other.completed_;
    return *this;
  }

  ULong minor() const {
    _check();
    return minor_;
  }
  void minor(ULong minor) {
    _check();
    minor_ = minor;
  }
  completion_status completed() const {
    _check();
    return completed_;
  }
  void completed(completion_status completed) {
    _check();
    completed_ = completed;
  }

  // Lets code that caught an exception by reference call _clone() as it would through a pointer.
  SystemException* operator->() { return this; }

  void _print(std::ostream& out) const override;
  // The repository id, the minor code and the completion status.
  void _encode(DataEncoder& encoder) const override;
  const char* _repoid() const override;
  Exception* _clone() const override;
  [[noreturn]] void _throwit() const override;

  // A new exception of the standard class with this repository id, owned by the caller; null for any other id.
  static SystemException* _create_sysex(const char* repoid, ULong minor, completion_status completed);
  static Boolean _is_sysex(const char* repoid);
  // Reads a system exception's wire form; null when a read fails or the id is not a standard one. A decoder is then
  // left at an unspecified position within the body.
  static SystemException* _decode(Any& any);
  static SystemException* _decode(DataDecoder& decoder);
  // The argument when it is a system exception; raises CORBA::BAD_PARAM for an object that is not an exception.
  static SystemException* _downcast(Exception* exception);
  static const SystemException* _downcast(const Exception* exception);

 private:
  ULong minor_ = 0;
  completion_status completed_ = COMPLETED_NO;
};

// Generated skeletons catch system exceptions under this name and copy them through operator->.
using SystemException_catch = SystemException;

class UserException : public Exception {
 public:
  void _print(std::ostream& out) const override;
  // The bare base's wire form: its repository id and no members. Generated exceptions write their own.
  void _encode(DataEncoder& encoder) const override;
  const char* _repoid() const override;
  Exception* _clone() const override;
  [[noreturn]] void _throwit() const override;

  // A new UnknownUserException holding a copy of the any, or a copy of the decoder at its current position (the
  // given decoder does not move). The caller owns the result.
  static UserException* _decode(Any& any);
  static UserException* _decode(DataDecoder& decoder);
  // The argument unless it is null or a system exception.
  static UserException* _downcast(Exception* exception);
  static const UserException* _downcast(const Exception* exception);
};

// A user exception whose class the receiver lacks, carried as its encoded value: either an any that holds it with its
// TypeCode, or a decoder over the received body, positioned at its repository id. It owns both, and the static any
// that exception(StaticTypeInfo*) makes.
class UnknownUserException : public UserException {
 public:
  static constexpr const char* repository_id = "IDL:omg.org/CORBA/UnknownUserException:1.0";

  // Holds an empty any.
  UnknownUserException();
  // Takes the any over.
  explicit UnknownUserException(Any* exception);
  // Takes the decoder over.
  explicit UnknownUserException(DataDecoder* body);
  UnknownUserException(const UnknownUserException& other);
  UnknownUserException& operator=(const UnknownUserException& other);
  ~UnknownUserException() override;

  // The carried exception's id, " within ", and this class's id.
  void _print(std::ostream& out) const override;
  // Writes the held any's value, or appends the received body's unread octets unchanged. A body received in another
  // encoding or byte order cannot be copied: the encoder's failed flag is set instead.
  void _encode(DataEncoder& encoder) const override;
  // The held any; CORBA::UNKNOWN (OMGVMCID | 1, COMPLETED_MAYBE) when the exception came as a body without a type.
  void _encode_any(Any& any) const override;
  const char* _repoid() const override;
  Exception* _clone() const override;
  [[noreturn]] void _throwit() const override;

  // The repository id of the carried exception, "" when the body cannot be read. The text lives until the next call
  // or the object's destruction.
  virtual const char* _except_repoid();

  // The carried exception as an any, decoded from the body as a value of type tc on first use (tc is not looked at
  // once an any is held). Raises CORBA::MARSHAL (COMPLETED_YES) when the body does not decode, CORBA::BAD_PARAM for
  // a null tc.
  Any& exception(TypeCode_ptr tc);
  // The carried exception as a value of the marshaller's type, decoded on first use. Raises CORBA::MARSHAL
  // (COMPLETED_YES) when the value does not decode.
  StaticAny& exception(StaticTypeInfo* type);

  static UnknownUserException* _downcast(Exception* exception);
  static const UnknownUserException* _downcast(const Exception* exception);

 private:
  void swap(UnknownUserException& other) noexcept;

  Any* any_ = nullptr;
  StaticAny* static_any_ = nullptr;
  DataDecoder* body_ = nullptr;
  char* except_repoid_ = nullptr;
};

// The standard system exceptions, in the order of their definition.
#define ZORV_SYSTEM_EXCEPTIONS(X) \
  X(UNKNOWN)                      \
  X(BAD_PARAM)                    \
  X(NO_MEMORY)                    \
  X(IMP_LIMIT)                    \
  X(COMM_FAILURE)                 \
  X(INV_OBJREF)                   \
  X(NO_PERMISSION)                \
  X(INTERNAL)                     \
  X(MARSHAL)                      \
  X(INITIALIZE)                   \
  X(NO_IMPLEMENT)                 \
  X(BAD_TYPECODE)                 \
  X(BAD_OPERATION)                \
  X(NO_RESOURCES)                 \
  X(NO_RESPONSE)                  \
  X(PERSIST_STORE)                \
  X(BAD_INV_ORDER)                \
  X(TRANSIENT)                    \
  X(FREE_MEM)                     \
  X(INV_IDENT)                    \
  X(INV_FLAG)                     \
  X(INTF_REPOS)                   \
  X(BAD_CONTEXT)                  \
  X(OBJ_ADAPTER)                  \
  X(DATA_CONVERSION)              \
  X(OBJECT_NOT_EXIST)             \
  X(TRANSACTION_REQUIRED)         \
  X(TRANSACTION_ROLLEDBACK)       \
  X(INVALID_TRANSACTION)          \
  X(INV_POLICY)                   \
  X(CODESET_INCOMPATIBLE)

}  // namespace CORBA

namespace ZORV {

// What every standard system exception has: its repository id, its own copies and its own downcast.
// The exception as a Derived when it carries Derived::repository_id, else null: the _downcast of every exception
// class that is known by its id alone.
template <class Derived>
Derived* downcast_by_id(CORBA::Exception* exception) {
  return exception && std::strcmp(exception->_repoid(), Derived::repository_id) == 0 ? static_cast<Derived*>(exception)
                                                                                     : nullptr;
}
template <class Derived>
const Derived* downcast_by_id(const CORBA::Exception* exception) {
  return downcast_by_id<Derived>(const_cast<CORBA::Exception*>(exception));
}

template <class Derived>
class StandardSystemException : public CORBA::SystemException {
 public:
  using SystemException::SystemException;

  // Inserts a copy of the exception into the any.
  void _encode_any(CORBA::Any& any) const override;
  const char* _repoid() const override { return Derived::repository_id; }
  CORBA::Exception* _clone() const override { return new Derived(self()); }
  [[noreturn]] void _throwit() const override { throw Derived(self()); }

  // The argument when it carries this class's repository id, else null.
  static Derived* _downcast(CORBA::Exception* exception) { return downcast_by_id<Derived>(exception); }
  static const Derived* _downcast(const CORBA::Exception* exception) { return downcast_by_id<Derived>(exception); }

 private:
  const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace ZORV

namespace CORBA {

#define ZORV_DECLARE_SYSTEM_EXCEPTION(name)                                         \
  class name : public ::ZORV::StandardSystemException<name> {                       \
   public:                                                                          \
    static constexpr const char* repository_id = "IDL:omg.org/CORBA/" #name ":1.0"; \
    using StandardSystemException::StandardSystemException;                         \
  };
ZORV_SYSTEM_EXCEPTIONS(ZORV_DECLARE_SYSTEM_EXCEPTION)
#undef ZORV_DECLARE_SYSTEM_EXCEPTION

}  // namespace CORBA

// The library holds the one instantiation of each, with the any insertion that _encode_any needs.
#define ZORV_INSTANTIATED_SYSTEM_EXCEPTION(name) extern template class ::ZORV::StandardSystemException<CORBA::name>;
ZORV_SYSTEM_EXCEPTIONS(ZORV_INSTANTIATED_SYSTEM_EXCEPTION)
#undef ZORV_INSTANTIATED_SYSTEM_EXCEPTION

// Every raise site throws through here, so that an exception held by a base reference is thrown as its own class.
[[noreturn]] void zorv_throw(const CORBA::Exception& exception);
