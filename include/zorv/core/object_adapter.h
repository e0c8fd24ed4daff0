// What the ORB asks of an object adapter: the IIOP client proxy for remote objects, the root POA for the servants of
// this process, and the IIOP server, which serves no object itself and only feeds requests into the ORB.
#pragma once

#include <zorv/core/orb_request.h>
#include <zorv/mapping/sequence.h>

namespace CORBA {

class Address;
class ORBInvokeRec;

class Dispatcher;

// An adapter registers itself with the ORB when it is made and unregisters before it goes; the ORB asks the
// adapters in registration order. Any thread may call. has_object and bind run while the ORB holds a snapshot of its
// adapter list, so they may neither block for long nor register adapters.
//
// A reference remembers which adapter that is not local serves it: such an adapter's answer of has_object may change
// with the reference's IORs, the ORB's IOR template and its adapters, and otherwise only when the adapter tells the
// ORB (ORB::routes_changed).
//
// An adapter that keeps a record beyond the call that handed it over takes its own reference (ORBInvokeRec::
// _duplicate) and gives it back when it has answered or dropped the record. Every record handed to invoke, bind or
// locate is answered exactly once through the ORB's answer_invoke, answer_bind or answer_locate (for a oneway
// invocation: finished with) unless the ORB cancels it first. An adapter uses a record's request only while the
// record is open; once it has answered, or the ORB has called its cancel, the request may be gone: the caller's
// request may live on the caller's stack.
class ObjectAdapter {
 public:
  virtual ~ObjectAdapter();

  virtual const char* get_oaid() const = 0;
  // Whether this adapter serves the reference.
  virtual Boolean has_object(Object_ptr obj) = 0;
  // TRUE for adapters that serve objects of this process.
  virtual Boolean is_local() const = 0;
  // TRUE for an adapter through which requests of other processes enter the ORB.
  virtual Boolean serves_peers() const { return FALSE; }
  virtual Boolean invoke(ORBInvokeRec* rec, Object_ptr obj, ORBRequest* req, Principal_ptr pr,
                         Boolean response_expected) = 0;
  // FALSE when this adapter does not take the bind.
  virtual Boolean bind(ORBInvokeRec* rec, const char* repoid, const SequenceTmpl<Octet, ZORV_TID_OCTET>& tag,
                       Address* addr) = 0;
  virtual Boolean locate(ORBInvokeRec* rec, Object_ptr obj) = 0;
  // The servant-side object of a reference of this process, or nil.
  virtual Object_ptr skeleton(Object_ptr obj) = 0;
  // The ORB has cancelled rec: forget it and give back any reference kept.
  virtual void cancel(ORBInvokeRec* rec) = 0;
  // Stop serving; when done, tell the ORB with answer_shutdown.
  virtual void shutdown(Boolean wait_for_completion) = 0;
  // A request this adapter served has its outcome in req.
  virtual void answer_invoke(ORBInvokeRec* rec, Object_ptr obj, ORBRequest* req, InvokeStatus status) = 0;
  // The dispatcher that delivers rec's answer when it is not the ORB's (a threaded client connection's own), else
  // null. A caller that must drive a dispatcher while it waits drives this one.
  virtual Dispatcher* dispatcher_for(ORBInvokeRec* rec);
};

}  // namespace CORBA
