// What the static and dynamic requests, client and server side, have in common: the value state of one marshalling
// job, decoding that must not raise, the rules by which a client call follows its answers, and their diagnostics.
#pragma once

#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>

#include <new>

#include "base/log_line.h"

namespace ZORV {

// Lends a fresh value state to an encoder or decoder for one marshalling job, and detaches it on every way out. The
// state lives in the loan, so a job that meets no value allocates nothing for it.
template <class Coder>
class ValueStateLoan {
 public:
  explicit ValueStateLoan(Coder& coder) : coder_(coder) { coder_.valuestate(&state_, FALSE); }
  ~ValueStateLoan() { coder_.valuestate(nullptr, TRUE); }
  ValueStateLoan(const ValueStateLoan&) = delete;
  ValueStateLoan& operator=(const ValueStateLoan&) = delete;

 private:
  Coder& coder_;
  typename Coder::ValueState state_;
};

// Runs a decoding or encoding step that may raise (a value without a factory raises CORBA::MARSHAL, memory may run
// out) where nothing above would catch it, such as a connection's reader thread: what it raises is a failure.
template <class Step>
CORBA::Boolean without_raising(Step&& step) {
  try {
    return step();
  } catch (const CORBA::SystemException&) {
    return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

// Whether the owner of the message that decoder reads lets values take its memory over (CORBA::Buffer::
// allow_hand_over); the buffer allows nothing from then on, until demarshal_argument lets one value have it.
inline bool take_hand_over(CORBA::DataDecoder& decoder) {
  CORBA::Buffer& buffer = *decoder.buffer();
  const bool allowed = buffer.hand_over_allowed();
  buffer.allow_hand_over(false);
  return allowed;
}

// Reads one argument or result of a static request. When may_take is TRUE (the message's owner allowed it and the
// value lives on while the rest of the message is read) and the value is a sequence of octets itself, it may take
// over the message's memory in place of a copy. A sequence inside another value never does, as that value may be
// read into a temporary first. Leaves the buffer allowing nothing.
CORBA::Boolean demarshal_argument(CORBA::StaticAny& value, CORBA::DataDecoder& decoder, bool may_take);

// A new reference to the ORB that requests on target go through: the process's. CORBA::BAD_INV_ORDER (0,
// COMPLETED_NO) before there is one.
CORBA::ORB_var request_orb(CORBA::Object_ptr target);

// Gives up a record that a request sends no more, from the request's destructor: cancels it, so that its callback is
// never told afterwards, and collects it, so that it no longer holds the request, which may live on its caller's
// stack. What the collection stores in the request (CORBA::COMM_FAILURE for a cancelled record) is the caller's to
// ignore. Raises nothing; without an ORB there is nothing to cancel, and only the caller's reference is given back.
void abandon_record(CORBA::ORBInvokeRec* rec) noexcept;

// Holds the caller's reference to a record until the record is handed on.
class RecordRef {
 public:
  explicit RecordRef(CORBA::ORBInvokeRec* rec) : rec_(rec) {}
  ~RecordRef() { CORBA::ORBInvokeRec::_release(rec_); }
  RecordRef(const RecordRef&) = delete;
  RecordRef& operator=(const RecordRef&) = delete;

  CORBA::ORBInvokeRec* get() const { return rec_; }
  CORBA::ORBInvokeRec* release() {
    CORBA::ORBInvokeRec* rec = rec_;
    rec_ = nullptr;
    return rec;
  }

 private:
  CORBA::ORBInvokeRec* rec_;
};

// What a server request reports to its adapter when it is done: the status of the exception it holds (null: none),
// after the record's server request information, when there is one, has been given that exception.
CORBA::InvokeStatus report_server_outcome(CORBA::ORBInvokeRec* rec, CORBA::Exception* ex) noexcept;

// TRUE for a TypeCode of a value that an any can carry to the interception points: not nil, void or null.
bool describes_value(CORBA::TypeCode_ptr tc);

// The outcome of a reply reported as a system exception, from what the request holds: ex itself when it is one;
// CORBA::UNKNOWN with the received minor code and completion status for a system exception whose id is not a
// standard one (it arrives as a CORBA::UnknownUserException); CORBA::MARSHAL (0, COMPLETED_MAYBE) when there is
// nothing, or nothing that reads. Answers ex, or a new exception that replaces it, owned by the caller.
CORBA::Exception* system_outcome(CORBA::Exception* ex);

// Whether a call on a forwarded reference that ended with ex goes back to the reference's own target: a
// CORBA::COMM_FAILURE, TRANSIENT or OBJECT_NOT_EXIST that did not complete.
bool returns_from_forward(const CORBA::Exception* ex);

// How often one call is sent again because of its answers (a forward, an addressing mode, a return from a forward
// after a failure there). A server that forwards a call in a circle, or to itself, would otherwise keep the caller
// for ever; past the bound a forward or an addressing mode ends the call with CORBA::TRANSIENT (0, COMPLETED_NO).
constexpr int max_call_resends = 10;

// A forward target that a reference can talk to: not nil, and with an IOR.
bool usable_forward(CORBA::Object_ptr target);
// Why a call that an interceptor forwards to target, after resends attempts sent again, cannot follow the forward:
// CORBA::MARSHAL for an unusable target, CORBA::TRANSIENT past the bound, both (0, COMPLETED_NO), owned by the
// caller; null when it can.
CORBA::SystemException* refused_forward(CORBA::Object_ptr target, int resends);
// A GIOP addressing disposition: KEY_ADDR, PROFILE_ADDR or REFERENCE_ADDR.
bool usable_disposition(CORBA::Short ad);

}  // namespace ZORV
