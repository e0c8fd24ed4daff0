// The request as the ORB and its object adapters see it, whatever made it: a generated stub's static request, a
// dynamic request, or a request decoded from GIOP. Adapters read the arguments through it and store the outcome in
// it; the ORB copies an outcome from the request that served an invocation into the one that made it.
#pragma once

#include <zorv/mapping/fwd.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/serverless.h>
#include <zorv/types/dii.h>

#include <vector>

// The generated IOP header includes the mapping's umbrella header, which includes this one: the service contexts are
// named here, and whoever reads their members includes <zorv/generated/ioptypes.h>.
namespace IOP {
struct ServiceContext;
typedef SequenceTmpl<ServiceContext, ZORV_TID_DEF> ServiceContextList;
}  // namespace IOP

namespace CORBA {

// The outcomes that every object adapter reports to the ORB and that the GIOP layer maps to reply statuses.
enum InvokeStatus : ULong {
  InvokeSucceeded = 0,        // the results are in the request
  InvokeForwarded = 1,        // the target is elsewhere: the record's target holds the new reference
  InvokeSystemException = 2,  // the request holds a system exception
  InvokeUserException = 3,    // the request holds a user exception
  InvokeAddressingMode = 4,   // the server asks for another target addressing form
};

enum LocateStatus : ULong {
  LocateUnknownObject = 0,
  LocateObjectHere = 1,  // for a bind: the record's target is the object found
  LocateForwarded = 2,   // the record's target holds the new reference
  LocateAddressingMode = 3,
};

enum RequestType : ULong {
  RequestTypeInvoke = 0,
  RequestTypeBind = 1,
  RequestTypeLocate = 2,
  RequestTypeNone = 3,  // not (or no longer) initialised
};

// Counted; used by one thread at a time, except that the outcome is stored by the thread that answers and read by
// the one that collects, which the invocation record orders.
class ORBRequest : public ServerlessObject {
 public:
  ~ORBRequest() override;

  virtual const char* op_name() = 0;

  // The in and inout values (and the context), encoded, as static anys, or into a list of named values.
  virtual Boolean get_in_args(DataEncoder* encoder) = 0;
  virtual Boolean get_in_args(std::vector<StaticAny*>* args, Context_ptr& ctx) = 0;
  virtual Boolean get_in_args(NVList_ptr args, Context_ptr& ctx) = 0;

  // The outcome: the result and the out and inout values, or the exception. The second and third forms hand out a
  // new exception, owned by the caller, or null.
  virtual Boolean get_out_args(DataEncoder* encoder, Boolean& is_exception) = 0;
  virtual Boolean get_out_args(StaticAny* result, std::vector<StaticAny*>* args, Exception*& ex) = 0;
  virtual Boolean get_out_args(Any* result, NVList_ptr args, Exception*& ex) = 0;

  // Stores an outcome. The exception form keeps a copy: ex stays the caller's. The decoder's buffer may allow its
  // memory to be handed over (Buffer::allow_hand_over); the request takes that permission, and gives it only to a
  // value that outlives the reading of the rest.
  virtual Boolean set_out_args(DataDecoder* decoder, Boolean is_exception) = 0;
  virtual void set_out_args(Exception* ex) = 0;
  virtual Boolean set_out_args(StaticAny* result, std::vector<StaticAny*>* args) = 0;
  virtual Boolean set_out_args(Any* result, NVList_ptr args) = 0;

  // Copies the outcome, or the in values, of other into this request.
  virtual Boolean copy_out_args(ORBRequest* other) = 0;
  virtual Boolean copy_in_args(ORBRequest* other) = 0;

  // "static", "local" (a dynamic request) or "giop".
  virtual const char* type() = 0;

  // The service contexts of the request and, once it is answered, of the reply.
  IOP::ServiceContextList* context() { return &svc_; }

  // A client's request keeps the contexts its caller gave before the first attempt, and every attempt after a
  // forward or a disposition starts from them again: neither the contexts the interceptors added to the attempt
  // before nor those of its reply go with it.
  void keep_callers_contexts();
  void restore_callers_contexts();

 protected:
  ORBRequest();
  void copy_svc(ORBRequest* other);

 private:
  IOP::ServiceContextList svc_;
  IOP::ServiceContextList callers_svc_;
};

inline void release(ORBRequest* p) { ::ZORV::release_counted(p); }

}  // namespace CORBA
