// A user exception that arrived for a class this process does not have, held as its encoded value.
#include <zorv/cdr/cdr.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/system_exception.h>

#include "types/exception_wire.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace CORBA {

namespace {

// Where a decoder stands in its buffer, put back when the guard ends.
class ReadPositionKeeper {
 public:
  // Refers to the decoder's buffer rather than copying it, so the decoder must outlive the guard.
  explicit ReadPositionKeeper(DataDecoder& decoder) : buffer_(*decoder.buffer()), start_(buffer_.rpos()) {}
  // Also runs when the guarded scope is left by a throw, so the body can be read again from the
  // same place.
  ~ReadPositionKeeper() { buffer_.rseek_beg(start_); }
  ReadPositionKeeper(const ReadPositionKeeper&) = delete;
  ReadPositionKeeper& operator=(const ReadPositionKeeper&) = delete;

 private:
  Buffer& buffer_;
  ULong start_;
};

}  // namespace

// The system form has to be tried first: UserException::_decode accepts whatever it is given and
// would hide a system exception.
Exception* Exception::_decode(Any& any) {
  if (SystemException* system = SystemException::_decode(any)) return system;
  return UserException::_decode(any);
}

Exception* Exception::_decode(DataDecoder& decoder) {
  const ULong start = decoder.buffer()->rpos();
  if (SystemException* system = SystemException::_decode(decoder)) return system;
  // The failed attempt may have consumed the id and some members, while the user exception must be
  // kept from its id onwards.
  decoder.buffer()->rseek_beg(start);
  return UserException::_decode(decoder);
}

SystemException* SystemException::_decode(Any& any) {
  String_var repoid;
  ULong minor = 0;
  ULong completed = 0;
  // The id decides; no other exception's members are looked at.
  const bool read = any.except_get_begin(repoid.out()) && _is_sysex(repoid.in()) && (any >>= minor) &&
                    any.enum_get(completed) && any.except_get_end();
  // Rewound on success and failure alike, so that the next reader, such as UserException::_decode,
  // starts at the beginning.
  any.rewind();
  if (!read) return nullptr;
  return _create_sysex(repoid.in(), minor, ZORV::completion_from_wire(completed));
}

UserException* UserException::_decode(Any& any) { return new UnknownUserException(new Any(any)); }

// The exception deletes its decoder in the destructor, so it is given a clone and the caller keeps
// the original.
UserException* UserException::_decode(DataDecoder& decoder) { return new UnknownUserException(decoder.clone()); }

// Either any_ or body_ has to be set, since the encoding and both exception() forms fall back on
// body_ when there is no any.
UnknownUserException::UnknownUserException() : any_(new Any) {}

UnknownUserException::UnknownUserException(Any* exception) : any_(exception) {}

UnknownUserException::UnknownUserException(DataDecoder* body) : body_(body) {}

// Copies deeply, as the destructor deletes all three parts. The cached id string is left out
// because _except_repoid rebuilds it at each call.
UnknownUserException::UnknownUserException(const UnknownUserException& other)
    : UserException(other),
      any_(other.any_ ? new Any(*other.any_) : nullptr),
      static_any_(other.static_any_ ? new StaticAny(*other.static_any_) : nullptr),
      body_(other.body_ ? other.body_->clone() : nullptr) {}

UnknownUserException& UnknownUserException::operator=(const UnknownUserException& other) {
  other._check();
  if (this != &other) {
    // The copy is made before anything changes, so a throw leaves this exception as it was. After
    // the swap, the old parts are freed with the local.
    UnknownUserException copy(other);
    swap(copy);
  }
  return *this;
}

UnknownUserException::~UnknownUserException() {
  delete any_;
  delete static_any_;
  delete body_;
  string_free(except_repoid_);
}

void UnknownUserException::swap(UnknownUserException& other) noexcept {
  std::swap(any_, other.any_);
  std::swap(static_any_, other.static_any_);
  std::swap(body_, other.body_);
  std::swap(except_repoid_, other.except_repoid_);
}

void UnknownUserException::_print(std::ostream& out) const {
  out << const_cast<UnknownUserException*>(this)->_except_repoid() << " within " << _repoid();
}

void UnknownUserException::_encode(DataEncoder& encoder) const {
  // The any takes precedence: once exception(tc) has built one, the received octets are no longer
  // what is sent.
  if (any_) {
    any_->marshal(encoder);
    return;
  }
  ZORV_ASSERT(body_);
  Buffer& body = *body_->buffer();
  // The octets are copied as they came, so they must be read as they were written: in the same encoding, byte order
  // and alignment phase. Anything else would hand the peer corrupted members.
  Buffer& out = *encoder.buffer();
  // For the phase, take a body starting 12 octets after its alignment base. It may be written at
  // offset 20, as both leave 4 modulo 8, but not at 16, where an 8-octet member would need
  // different padding.
  const bool same_form = std::strcmp(body_->type(), encoder.type()) == 0 && body_->byteorder() == encoder.byteorder() &&
                         (body.rpos() - body.ralign_base()) % 8 == (out.wpos() - out.walign_base()) % 8;
  if (!same_form) {
    encoder.fail();
    return;
  }
  // The read position of the body does not move, so the exception can be encoded again.
  out.put(body.data(), body.length());
}

void UnknownUserException::_encode_any(Any& any) const {
  if (any_) {
    any = *any_;
  } else {
    // A received body carries no TypeCode, so an any cannot describe it.
    any <<= UNKNOWN(OMGVMCID | 1, COMPLETED_MAYBE);
  }
}

const char* UnknownUserException::_repoid() const { return repository_id; }

Exception* UnknownUserException::_clone() const { return new UnknownUserException(*this); }

void UnknownUserException::_throwit() const { throw UnknownUserException(*this); }

const char* UnknownUserException::_except_repoid() {
  std::string repoid;
  if (any_) {
    String_var read;
    if (any_->except_get_begin(read.out())) repoid = read.in();
    any_->rewind();
  } else if (body_) {
    ReadPositionKeeper keep(*body_);
    if (!body_->except_begin(repoid)) repoid.clear();
  }
  // The returned string belongs to this exception and lasts until the next call, which replaces
  // it.
  string_free(except_repoid_);
  except_repoid_ = string_dup(repoid.c_str());
  return except_repoid_;
}

// The first successful decode is cached, so later calls return the same any and ignore tc, even a
// different one. A null tc is therefore refused only while there is no any.
Any& UnknownUserException::exception(TypeCode_ptr tc) {
  if (any_) return *any_;
  if (!tc) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  ZORV_ASSERT(body_);
  // Kept in a local until the decode has succeeded. A failure then leaves any_ null and the body
  // at its start, and another TypeCode can be tried.
  auto any = std::make_unique<Any>();
  {
    ReadPositionKeeper keep(*body_);
    if (!any->demarshal(tc, *body_)) zorv_throw(MARSHAL(0, COMPLETED_YES));
  }
  any_ = any.release();
  return *any_;
}

StaticAny& UnknownUserException::exception(StaticTypeInfo* type) {
  // As with the any, the first type to succeed is kept and a type passed later is not looked at.
  if (static_any_) return *static_any_;
  // TRUE makes the static any the owner of the created value, which is thus freed if the decode
  // below fails.
  auto value = std::make_unique<StaticAny>(type, type->create(), TRUE);
  bool read = false;
  if (any_) {
    // The any holds its value in its own form; take it through a CDR stream of the machine's order.
    ZORV::CDREncoder encoder;
    read = any_->marshal(encoder);
    if (read) {
      // Takes the byte order from the encoder, so the octets are read just as they were written.
      ZORV::CDRDecoder decoder(encoder.buffer(), FALSE, encoder.byteorder(), encoder.converter(), FALSE);
      read = value->demarshal(decoder);
    }
  } else {
    ZORV_ASSERT(body_);
    // Puts the body back to its start afterwards, so that it can still be encoded or decoded as
    // another type.
    ReadPositionKeeper keep(*body_);
    read = value->demarshal(*body_);
  }
  if (!read) zorv_throw(MARSHAL(0, COMPLETED_YES));
  static_any_ = value.release();
  return *static_any_;
}

UnknownUserException* UnknownUserException::_downcast(Exception* exception) {
  return ZORV::downcast_by_id<UnknownUserException>(exception);
}

const UnknownUserException* UnknownUserException::_downcast(const Exception* exception) {
  return _downcast(const_cast<Exception*>(exception));
}

}  // namespace CORBA
