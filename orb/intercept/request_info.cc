/*
 * Answers what interceptors ask about one request, on the client and on the server side. A shared
 * base holds target, arguments, contexts and exception; the two derived classes add the service
 * contexts, slots and look-ups of their side. Queries tied to certain interception points first
 * pass point_ through allow(), and some also test reply_status_, so both must be current before an
 * interceptor runs. Arguments may be lent by pointer and are converted only when first asked for.
 * Sequences and anys are handed out as new copies that the caller owns.
 */
#include "intercept/request_info.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>
#include <zorv/reference/component.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>
#include <zorv/throw.h>
#include <zorv/types/context.h>

#include <cstring>
#include <ostream>

#include "intercept/codec.h"
#include "intercept/pi_state.h"

namespace ZORV {

namespace {

// Minor codes of the BAD_PARAM and BAD_INV_ORDER exceptions raised below. no_request_list reports
// that there is no request context list at all, as opposed to a list without the wanted id.
constexpr CORBA::ULong wrong_point = 10;
constexpr CORBA::ULong context_present = 11;
constexpr CORBA::ULong no_such_context = 23;
constexpr CORBA::ULong no_such_component = 25;
constexpr CORBA::ULong no_request_list = 123456;

// Membership test behind the point checks: callers list either the points where a query is refused
// and negate the result, or those where a condition holds.
bool at(Point p, std::initializer_list<Point> points) {
  for (Point q : points)
    if (p == q) return true;
  return false;
}

// A parameter from an argument's flags and value; an out argument without its value is an empty tk_null any.
void fill_parameter(Dynamic::Parameter& param, CORBA::Flags flags, const CORBA::Any* value, bool with_out) {
  // With with_out set, an out argument is treated like the others. A null value leaves
  // param.argument as it was, while the mode is still set from the flags.
  if (with_out || (flags & CORBA::ARG_OUT) == 0) {
    if (value != nullptr) param.argument = *value;
  } else {
    param.argument = CORBA::Any();
  }
  param.mode = (flags & CORBA::ARG_IN)      ? CORBA::PARAM_IN
               : (flags & CORBA::ARG_INOUT) ? CORBA::PARAM_INOUT
                                            : CORBA::PARAM_OUT;
}

// Fills out from whichever argument form is present; the NVList wins if both are given, and with
// neither out keeps its contents. with_out tells whether out arguments have their values yet:
// false before the operation has run, true once results are there.
void convert(Dynamic::ParameterList& out, CORBA::NVList_ptr args, const std::vector<CORBA::StaticAny*>* static_args,
             bool with_out) {
  if (args != nullptr) {
    out.length(args->count());
    for (CORBA::ULong i = 0; i < args->count(); ++i) {
      CORBA::NamedValue_ptr nv = args->item(i);
      fill_parameter(out[i], nv->flags(), nv->value(), with_out);
    }
  } else if (static_args != nullptr) {
    out.length(static_cast<CORBA::ULong>(static_args->size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) {
      CORBA::StaticAny* sa = (*static_args)[i];
      CORBA::Any value;
      // An out argument is not converted before it has a value. fill_parameter is then told TRUE
      // so that it takes value as it stands, and the line after it resets such an argument to an
      // empty any.
      if (with_out || (sa->flags() & CORBA::ARG_OUT) == 0) value.from_static_any(*sa);
      fill_parameter(out[i], sa->flags(), &value, true);
      if (!with_out && (sa->flags() & CORBA::ARG_OUT) != 0) out[i].argument = CORBA::Any();
    }
  }
}

// Copies the bytes so that the result outlives the buffer, which encapsulation_of keeps on its
// stack.
CORBA::OctetSeq octets_of(const CORBA::Buffer& buffer) {
  CORBA::OctetSeq octets;
  octets.length(buffer.length());
  for (CORBA::ULong i = 0; i < buffer.length(); ++i) octets[i] = buffer.data()[i];
  return octets;
}

// The encapsulation of a profile's or component's body, as it stands in an IOR: the byte-order octet first.
template <class Part>
CORBA::OctetSeq encapsulation_of(const Part& part, CORBA::Octet giop_minor) {
  CORBA::Buffer buffer;
  CDREncoder encoder(&buffer, FALSE, CORBA::DefaultEndian, default_coder(giop_minor), TRUE);
  // The byte-order octet must go in before the body: CDR aligns relative to the start of the
  // encapsulation, so this octet counts towards the padding of what follows. A little-endian
  // encoder writes 1, a big-endian one 0.
  encoder.put_octet(encoder.byteorder() == CORBA::LittleEndian ? 1 : 0);
  part.encode(encoder);
  return octets_of(buffer);
}

// Tests the log level first, so the lock is taken only when the line will be written. The lock is
// held to the end of the function and so covers the whole write.
void log_pi(const std::string& line) {
  if (!Logger::IsLogged(Logger::PI)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(Logger::PI) << line << std::endl;
}

}  // namespace

// ---- Both sides ----

RequestInfoBase::RequestInfoBase(CORBA::Object_ptr target, const char* operation)
    : target_(CORBA::Object::_duplicate(target)),
      effective_(CORBA::Object::_duplicate(target)),
      operation_(operation) {}

RequestInfoBase::~RequestInfoBase() = default;

// Moves both the effective target and the reference that forward_reference() gives out. target_
// keeps the reference from construction, and the client's profile and component look-ups start
// from that one.
void RequestInfoBase::set_effective_target(CORBA::Object_ptr obj) {
  effective_ = CORBA::Object::_duplicate(obj);
  forward_ = CORBA::Object::_duplicate(obj);
}

// Stores the pointers only, so that a request whose arguments nobody asks for costs no conversion.
// The lender must keep both lists alive until end_loan(), copy_arguments() or the first
// copy_of_arguments() drops the pointers.
void RequestInfoBase::lend_arguments(CORBA::NVList_ptr args, const std::vector<CORBA::StaticAny*>* static_args,
                                     bool with_out) {
  lent_args_ = args;
  lent_static_ = static_args;
  lent_with_out_ = with_out;
}

void RequestInfoBase::copy_arguments(CORBA::NVList_ptr args, const std::vector<CORBA::StaticAny*>* static_args,
                                     bool with_out) {
  // An earlier loan has to go first; otherwise copy_of_arguments() would convert it later and
  // overwrite the copy made here.
  end_loan();
  convert(arguments_, args, static_args, with_out);
}

// Leaves arguments_ untouched, so a query after the loan sees the last converted values.
// lent_with_out_ needs no reset because it is read only while one of the pointers is set.
void RequestInfoBase::end_loan() {
  lent_args_ = nullptr;
  lent_static_ = nullptr;
}

// Flattens the context into name and value pairs. context_list_ narrows which values are fetched,
// so set_contexts() has to run before this; without a list the pattern "*" asks for all names.
void RequestInfoBase::set_operation_context(CORBA::Context_ptr ctx) {
  if (CORBA::is_nil(ctx)) return;
  CORBA::NVList_var values;
  if (CORBA::is_nil(context_list_.in()))
    ctx->get_values("", 0, "*", values.out());
  else
    ctx->get_values("", 0, context_list_.in(), values.out());
  const CORBA::ULong n = values->count();
  // Name i goes to index 2i and its value to 2i + 1: three values make a length of 6, with the
  // last pair at 4 and 5.
  operation_context_.length(2 * n);
  for (CORBA::ULong i = 0; i < n; ++i) {
    CORBA::NamedValue_ptr nv = values->item(i);
    operation_context_[2 * i] = nv->name() ? nv->name() : "";
    const char* text = nullptr;
    // The extracted text still belongs to the any; assigning it as const char* makes the sequence
    // take its own copy. A value that is not a string is not stored, but its name is.
    if (*nv->value() >>= text) operation_context_[2 * i + 1] = text;
  }
}

// Keeps the list itself for set_operation_context() and a copy of its names for contexts(). A nil
// list leaves both as they were.
void RequestInfoBase::set_contexts(CORBA::ContextList_ptr list) {
  if (CORBA::is_nil(list)) return;
  context_list_ = CORBA::ContextList::_duplicate(list);
  contexts_.length(list->count());
  for (CORBA::ULong i = 0; i < list->count(); ++i) contexts_[i] = list->item(i);
}

// Raises BAD_INV_ORDER when a query does not fit the current point. Callers run it before they
// touch any data, so a refused call changes nothing.
void RequestInfoBase::allow(bool allowed) const {
  if (!allowed) zorv_throw(CORBA::BAD_INV_ORDER(wrong_point, completion()));
}

// Derives the completion status that goes into exceptions raised at the current point. A normal
// reply or a user exception means the operation ran, so YES; a system exception passes on its own
// status, for example COMPLETED_MAYBE; everything else, such as send_request or receive_other,
// gives NO.
CORBA::completion_status RequestInfoBase::completion() const {
  switch (point_) {
    case Point::receive_reply:
    case Point::send_reply:
      return CORBA::COMPLETED_YES;
    case Point::receive_exception:
    case Point::send_exception:
      if (reply_status_ == PortableInterceptor::USER_EXCEPTION) return CORBA::COMPLETED_YES;
      if (const auto* sys = CORBA::SystemException::_downcast(exception_.get())) return sys->completed();
      return CORBA::COMPLETED_NO;
    default:
      return CORBA::COMPLETED_NO;
  }
}

// Turns a loan into an owned copy on the first call and drops the pointers, so later calls reuse
// arguments_ without converting again. The caller gets a further copy and may change it without
// affecting other interceptors.
Dynamic::ParameterList* RequestInfoBase::copy_of_arguments() {
  if (lent_args_ != nullptr || lent_static_ != nullptr) {
    convert(arguments_, lent_args_, lent_static_, lent_with_out_);
    end_loan();
  }
  return new Dynamic::ParameterList(arguments_);
}

IOP::ServiceContext* RequestInfoBase::find_context(const IOP::ServiceContextList* list, IOP::ServiceID id,
                                                   CORBA::ULong missing_list_minor) const {
  // A null list and a list without the id both raise BAD_PARAM, told apart by the minor code.
  if (list == nullptr) zorv_throw(CORBA::BAD_PARAM(missing_list_minor, CORBA::COMPLETED_NO));
  const IOP::ServiceContext* match = nullptr;
  // Runs to the end without a break, so the last entry wins when an id occurs twice.
  for (CORBA::ULong i = 0; i < list->length(); ++i)
    if ((*list)[i].context_id == id) match = &(*list)[i];
  if (match == nullptr) zorv_throw(CORBA::BAD_PARAM(no_such_context, completion()));
  return new IOP::ServiceContext(*match);
}

void RequestInfoBase::add_context(IOP::ServiceContextList* list, const IOP::ServiceContext& context,
                                  CORBA::Boolean replace, CORBA::ULong missing_list_minor) {
  // Adding without a list counts as a call at the wrong time and raises BAD_INV_ORDER, unlike
  // find_context, which raises BAD_PARAM.
  if (list == nullptr) zorv_throw(CORBA::BAD_INV_ORDER(missing_list_minor, CORBA::COMPLETED_NO));
  for (CORBA::ULong i = 0; i < list->length(); ++i) {
    if ((*list)[i].context_id != context.context_id) continue;
    // Without replace an id already present is an error, and the list stays unchanged. With
    // replace the entry is overwritten in place, so its position is kept.
    if (!replace) zorv_throw(CORBA::BAD_INV_ORDER(context_present, CORBA::COMPLETED_NO));
    (*list)[i] = context;
    return;
  }
  // No entry had this id, so the context is appended: a list of 2 grows to 3 and the new entry
  // lands at index 2.
  const CORBA::ULong n = list->length();
  list->length(n + 1);
  (*list)[n] = context;
}

// ---- The client side ----

ClientRequestInfo::ClientRequestInfo(CORBA::Object_ptr target, const char* operation, CORBA::NVList_ptr args,
                                     CORBA::ExceptionList_ptr exceptions, CORBA::ContextList_ptr contexts,
                                     CORBA::Context_ptr ctx, CORBA::NamedValue_ptr result,
                                     CORBA::Boolean response_expected)
    : RequestInfoBase(target, operation) {
  // A reference forwarded by an earlier call sends this one to the forward target.
  if (!CORBA::is_nil(target) && target->_is_forwarded())
    effective_ = target->_orbnc()->ior_to_object(new CORBA::IOR(*target->_ior_fwd()));
  // Converted with with_out false, since no results exist when the request is set up; out
  // arguments therefore start as empty anys.
  if (!CORBA::is_nil(args)) convert(arguments_, args, nullptr, false);
  if (!CORBA::is_nil(exceptions)) {
    // Separates "no list given" from an empty list: exceptions() raises NO_RESOURCES for the first
    // and returns an empty sequence for the second.
    exceptions_known_ = true;
    exceptions_.length(exceptions->count());
    for (CORBA::ULong i = 0; i < exceptions->count(); ++i)
      exceptions_[i] = CORBA::TypeCode::_duplicate(exceptions->item(i));
  }
  // Must precede set_operation_context(), which reads the context_list_ stored here.
  set_contexts(contexts);
  set_operation_context(ctx);
  if (!CORBA::is_nil(result)) result_ = *result->value();
  response_expected_ = response_expected;
}

// Copies the list, so the reply it came from need not live on. Null drops an earlier copy, after
// which get_reply_service_context() raises BAD_PARAM for every id.
void ClientRequestInfo::reply_contexts(const IOP::ServiceContextList* list) {
  reply_contexts_.reset(list != nullptr ? new IOP::ServiceContextList(*list) : nullptr);
}

char* ClientRequestInfo::operation() { return CORBA::string_dup(operation_.in()); }

// Refused at receive_exception and receive_other as well as at send_poll, since only a normal
// reply brings results.
Dynamic::ParameterList* ClientRequestInfo::arguments() {
  allow(!at(point_, {Point::send_poll, Point::receive_exception, Point::receive_other}));
  return copy_of_arguments();
}

Dynamic::ExceptionList* ClientRequestInfo::exceptions() {
  allow(point_ != Point::send_poll);
  if (!exceptions_known_) zorv_throw(CORBA::NO_RESOURCES(1, completion()));
  return new Dynamic::ExceptionList(exceptions_);
}

Dynamic::ContextList* ClientRequestInfo::contexts() {
  allow(point_ != Point::send_poll);
  return new Dynamic::ContextList(contexts_);
}

Dynamic::RequestContext* ClientRequestInfo::operation_context() {
  allow(point_ != Point::send_poll);
  return new Dynamic::RequestContext(operation_context_);
}

CORBA::Any* ClientRequestInfo::result() {
  allow(point_ == Point::receive_reply);
  return new CORBA::Any(result_);
}

Messaging::SyncScope ClientRequestInfo::sync_scope() {
  allow(point_ != Point::send_poll);
  return sync_scope_;
}

PortableInterceptor::ReplyStatus ClientRequestInfo::reply_status() {
  allow(!at(point_, {Point::send_request, Point::send_poll}));
  return reply_status_;
}

// Needs both the right point and one of the two reply statuses tested here. The duplicate gives
// the caller a reference of its own to release.
CORBA::Object_ptr ClientRequestInfo::forward_reference() {
  allow(point_ == Point::receive_other && (reply_status_ == 3 || reply_status_ == 4));
  return CORBA::Object::_duplicate(forward_.in());
}

// Valid at every interception point. Ids are indexes into slots_, so with two slots 0 and 1 are
// accepted and 2 raises InvalidSlot.
CORBA::Any* ClientRequestInfo::get_slot(PortableInterceptor::SlotId id) {
  if (id >= slots_.length()) zorv_throw(PortableInterceptor::InvalidSlot());
  return new CORBA::Any(slots_[id]);
}

// request_contexts_ refers to a list owned elsewhere. This copies it into the object and redirects
// the pointer, so later queries no longer depend on the outer list. A second call sees the pointer
// already on the copy and does nothing.
void ClientRequestInfo::keep_sent_contexts() {
  if (request_contexts_ == nullptr || request_contexts_ == &sent_contexts_) return;
  sent_contexts_ = *request_contexts_;
  request_contexts_ = &sent_contexts_;
}

IOP::ServiceContext* ClientRequestInfo::get_request_service_context(IOP::ServiceID id) {
  allow(point_ != Point::send_poll);
  return find_context(request_contexts_, id, no_request_list);
}

IOP::ServiceContext* ClientRequestInfo::get_reply_service_context(IOP::ServiceID id) {
  allow(!at(point_, {Point::send_request, Point::send_poll}));
  // Minor code 0 goes with a missing reply list, which is the state until reply_contexts() has
  // been given one.
  return find_context(reply_contexts_.get(), id, 0);
}

namespace {

// The profile requests go to: the active one when it is IIOP, else the first IIOP one in the order of the target's
// transport preference; when none is, what the last look-up gave.
CORBA::IORProfile* chosen_profile(CORBA::Object_ptr target, std::shared_ptr<CORBA::IOR>& ior) {
  if (CORBA::is_nil(target)) return nullptr;
  // The shared pointer is handed back through ior because the returned profile is a raw pointer
  // into that reference; the caller has to keep ior for as long as it uses the profile.
  ior = target->_ior_fwd();
  if (!ior) return nullptr;
  CORBA::IORProfile* active = ior->active_profile();
  if (active != nullptr && active->id() == CORBA::IORProfile::TAG_INTERNET_IOP) return active;
  // A reference without a transport preference of its own takes the first IIOP profile.
  CORBA::Policy_var policy;
  try {
    policy = target->_get_policy(ZORVPolicy::TRANSPORT_PREF_POLICY_TYPE);
  } catch (const CORBA::BAD_PARAM&) {
  }
  // Narrowing a nil policy gives nil, so a failed look-up and a policy of another type both end in
  // the plain choice of an IIOP profile.
  ZORVPolicy::TransportPrefPolicy_var pref = ZORVPolicy::TransportPrefPolicy::_narrow(policy.in());
  if (CORBA::is_nil(pref.in())) return ior->profile(CORBA::IORProfile::TAG_INTERNET_IOP, TRUE);
  const ZORVPolicy::TransportPrefPolicy::ProfileTagSeq& tags = pref->preferences_nocopy();
  CORBA::IORProfile* last = nullptr;
  // Goes through the tags in order of preference and stops at the first IIOP profile. Otherwise
  // last holds the outcome of the final tag, which may be null or a profile of another kind, so
  // callers must handle both.
  for (CORBA::ULong i = 0; i < tags.length(); ++i) {
    last = ior->profile(tags[i], TRUE);
    if (last != nullptr && last->id() == CORBA::IORProfile::TAG_INTERNET_IOP) return last;
  }
  return last;
}

// The minor version sits in the low byte: 0x0102 gives 2. It selects the coder in
// encapsulation_of; a null or non-IIOP profile yields 0.
CORBA::Octet giop_minor_of(CORBA::IORProfile* profile) {
  if (profile == nullptr || profile->id() != CORBA::IORProfile::TAG_INTERNET_IOP) return 0;
  return static_cast<CORBA::Octet>(static_cast<ZORV::IIOPProfile*>(profile)->iiop_version() & 0xff);
}

}  // namespace

// Unlike most queries here, has no point check. It encodes the chosen profile afresh as an
// encapsulation, under the tag the profile reports for encoding.
IOP::TaggedProfile* ClientRequestInfo::effective_profile() {
  std::shared_ptr<CORBA::IOR> ior;
  CORBA::IORProfile* profile = chosen_profile(target_.in(), ior);
  if (profile == nullptr) zorv_throw(CORBA::NO_RESOURCES(1, completion()));
  auto* result = new IOP::TaggedProfile;
  result->tag = profile->encode_id();
  result->profile_data = encapsulation_of(*profile, giop_minor_of(profile));
  return result;
}

// Puts the exception into an any. A system exception encodes itself; a user exception that arrived
// undecoded can be extracted only with its TypeCode, so its repository id is looked up among the
// exceptions declared for the call.
CORBA::Any* ClientRequestInfo::received_exception() {
  allow(point_ == Point::receive_exception);
  auto* any = new CORBA::Any;
  if (const auto* sys = CORBA::SystemException::_downcast(exception_.get())) {
    sys->_encode_any(*any);
    return any;
  }
  auto* unknown = dynamic_cast<CORBA::UnknownUserException*>(exception_.get());
  if (unknown != nullptr) {
    for (CORBA::ULong i = 0; i < exceptions_.length(); ++i) {
      if (std::strcmp(exceptions_[i]->id(), unknown->_except_repoid()) != 0) continue;
      *any = unknown->exception(exceptions_[i].in());
      return any;
    }
  }
  *any <<= CORBA::UNKNOWN(0, completion());
  return any;
}

// For an undecoded user exception the id of the exception it carries is returned, not that of the
// UnknownUserException wrapper. Without an exception the result is an empty string.
char* ClientRequestInfo::received_exception_id() {
  allow(point_ == Point::receive_exception);
  if (exception_ == nullptr) return CORBA::string_dup("");
  if (auto* unknown = dynamic_cast<CORBA::UnknownUserException*>(exception_.get()))
    return CORBA::string_dup(unknown->_except_repoid());
  return CORBA::string_dup(exception_->_repoid());
}

namespace {

// Where a request's components of one tag are: in the profile it goes by, else in the multiple-components profile
// of the same reference, which holds them for a profile without a list of its own (IIOP 1.0). In list order; empty
// when neither has one.
std::vector<const CORBA::Component*> effective_components(CORBA::Object_ptr target, IOP::ComponentId id,
                                                          CORBA::Octet& giop_minor) {
  std::shared_ptr<CORBA::IOR> ior;
  CORBA::IORProfile* profile = chosen_profile(target, ior);
  giop_minor = giop_minor_of(profile);
  std::vector<const CORBA::Component*> found;
  // Appends the matching components of one profile; a null profile or one without a component list
  // adds nothing, so both calls below can pass look-up results unchecked.
  const auto collect = [&](CORBA::IORProfile* from) {
    const CORBA::MultiComponent* list = from != nullptr ? from->components() : nullptr;
    for (CORBA::ULong i = 0; list != nullptr && i < list->size(); ++i) {
      if (list->component_at(i)->id() == id) found.push_back(list->component_at(i));
    }
  };
  collect(profile);
  if (!found.empty()) {
    log_pi("Found component(id:" + std::to_string(id) + ") in active profile");
    return found;
  }
  log_pi("component(id:" + std::to_string(id) + ") is not in active profile.");
  // The second profile is searched only after the first gave nothing, so components from the two
  // are never mixed. ior is null when the target was nil or had no reference.
  if (ior) collect(ior->profile(CORBA::IORProfile::TAG_MULTIPLE_COMPONENTS, TRUE));
  if (!found.empty()) log_pi("Found component(id:" + std::to_string(id) + ") in MC profile");
  return found;
}

}  // namespace

// Returns the first match only, in list order; get_effective_components() returns all of them. The
// component body is encoded with the GIOP minor version of the chosen profile, even when the
// component came from the multiple-components profile.
IOP::TaggedComponent* ClientRequestInfo::get_effective_component(IOP::ComponentId id) {
  allow(point_ != Point::send_poll);
  CORBA::Octet giop_minor = 0;
  const std::vector<const CORBA::Component*> found = effective_components(target_.in(), id, giop_minor);
  if (found.empty()) zorv_throw(CORBA::BAD_PARAM(no_such_component, completion()));
  auto* result = new IOP::TaggedComponent;
  result->tag = id;
  result->component_data = encapsulation_of(*found.front(), giop_minor);
  return result;
}

IOP::TaggedComponentSeq* ClientRequestInfo::get_effective_components(IOP::ComponentId id) {
  allow(point_ != Point::send_poll);
  CORBA::Octet giop_minor = 0;
  const std::vector<const CORBA::Component*> found = effective_components(target_.in(), id, giop_minor);
  if (found.empty()) zorv_throw(CORBA::BAD_PARAM(no_such_component, completion()));
  // The unique_ptr frees the sequence if encoding a component throws; release() passes ownership
  // to the caller once it is complete.
  auto result = std::make_unique<IOP::TaggedComponentSeq>();
  result->length(static_cast<CORBA::ULong>(found.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) {
    (*result)[i].tag = id;
    (*result)[i].component_data = encapsulation_of(*found[i], giop_minor);
  }
  return result.release();
}

CORBA::Policy_ptr ClientRequestInfo::get_request_policy(CORBA::PolicyType type) {
  allow(point_ != Point::send_poll);
  // Whatever goes wrong in the policy look-up reaches the interceptor as INV_POLICY with the
  // completion status of the current point.
  try {
    return target_->_get_policy(type);
  } catch (...) {
    zorv_throw(CORBA::INV_POLICY(1, completion()));
  }
}

// Writes through request_contexts_ into the list it points at, so this is allowed only at
// send_request, while that list can still go out with the request.
void ClientRequestInfo::add_request_service_context(const IOP::ServiceContext& context, CORBA::Boolean replace) {
  allow(point_ == Point::send_request);
  add_context(request_contexts_, context, replace, no_request_list);
}

// ---- The server side ----

ServerRequestInfo::ServerRequestInfo(CORBA::Object_ptr target, const char* operation, CORBA::ULong request_id,
                                     CORBA::Boolean response_expected, const IOP::ServiceContextList* request_contexts)
    : RequestInfoBase(target, operation) {
  request_id_ = request_id;
  response_expected_ = response_expected;
  // Held by value, so a request without contexts has an empty list, and a look-up reports a
  // missing id, not a missing list.
  if (request_contexts != nullptr) request_contexts_ = *request_contexts;
}

// Records the adapter and works out the object id from effective_ at once, so object_id() only
// copies it. An adapter that is not a POA, a nil target or a reference the POA rejects leaves
// object_id_ as it was.
void ServerRequestInfo::adapter(CORBA::ObjectAdapter* oa) {
  oa_ = oa;
  auto* poa = dynamic_cast<PortableServer::POA*>(oa);
  if (poa == nullptr || CORBA::is_nil(effective_.in())) return;
  try {
    PortableServer::ObjectId_var oid = poa->reference_to_id(effective_.in());
    object_id_.length(oid->length());
    for (CORBA::ULong i = 0; i < oid->length(); ++i) object_id_[i] = oid[i];
  } catch (const CORBA::UserException&) {
  }
}

// True once the request has ended in one of the two statuses for which forward_reference() can
// answer. object_id(), adapter_id() and target_is_a() then refuse with NO_RESOURCES.
bool ServerRequestInfo::after_forward() const {
  return at(point_, {Point::send_exception, Point::send_other}) && (reply_status_ == 3 || reply_status_ == 4);
}

char* ServerRequestInfo::operation() { return CORBA::string_dup(operation_.in()); }

// Besides the earliest point, where arguments are not offered yet, the exception and other-outcome
// points are refused.
Dynamic::ParameterList* ServerRequestInfo::arguments() {
  allow(!at(point_, {Point::receive_request_service_contexts, Point::send_exception, Point::send_other}));
  return copy_of_arguments();
}

Dynamic::ExceptionList* ServerRequestInfo::exceptions() {
  allow(point_ != Point::receive_request_service_contexts);
  if (!exceptions_known_) zorv_throw(CORBA::NO_RESOURCES(1, completion()));
  return new Dynamic::ExceptionList(exceptions_);
}

// Not available on the server side: raises NO_RESOURCES at every point.
Dynamic::ContextList* ServerRequestInfo::contexts() { zorv_throw(CORBA::NO_RESOURCES(1, completion())); }

Dynamic::RequestContext* ServerRequestInfo::operation_context() {
  allow(!at(point_, {Point::receive_request_service_contexts, Point::send_exception, Point::send_other}));
  return new Dynamic::RequestContext(operation_context_);
}

CORBA::Any* ServerRequestInfo::result() {
  allow(point_ == Point::send_reply);
  return new CORBA::Any(result_);
}

PortableInterceptor::ReplyStatus ServerRequestInfo::reply_status() {
  allow(!at(point_, {Point::receive_request_service_contexts, Point::receive_request}));
  return reply_status_;
}

CORBA::Object_ptr ServerRequestInfo::forward_reference() {
  allow(point_ == Point::send_other && (reply_status_ == 3 || reply_status_ == 4));
  return CORBA::Object::_duplicate(forward_.in());
}

CORBA::Any* ServerRequestInfo::get_slot(PortableInterceptor::SlotId id) {
  if (id >= slots_.length()) zorv_throw(PortableInterceptor::InvalidSlot());
  return new CORBA::Any(slots_[id]);
}

// Overwrites an existing slot only; the table never grows here, so an id at or beyond its length
// raises InvalidSlot.
void ServerRequestInfo::set_slot(PortableInterceptor::SlotId id, const CORBA::Any& data) {
  if (id >= slots_.length()) zorv_throw(PortableInterceptor::InvalidSlot());
  slots_[id] = data;
}

// Needs no point check, as the contexts were copied at construction. The address passed is that of
// a member and never null, so an unknown id is the only failure find_context() can report.
IOP::ServiceContext* ServerRequestInfo::get_request_service_context(IOP::ServiceID id) {
  return find_context(&request_contexts_, id, no_request_list);
}

IOP::ServiceContext* ServerRequestInfo::get_reply_service_context(IOP::ServiceID id) {
  allow(!at(point_, {Point::receive_request_service_contexts, Point::receive_request}));
  return find_context(reply_contexts_, id, 0);
}

CORBA::Any* ServerRequestInfo::sending_exception() {
  allow(point_ == Point::send_exception);
  auto* any = new CORBA::Any;
  // Encoding may itself raise a system exception; that is swallowed, and the interceptor receives
  // UNKNOWN, as it does when no exception is set.
  try {
    if (exception_ != nullptr) {
      exception_->_encode_any(*any);
      return any;
    }
  } catch (const CORBA::SystemException&) {
  }
  *any <<= CORBA::UNKNOWN(0, completion());
  return any;
}

CORBA::OctetSeq* ServerRequestInfo::object_id() {
  allow(point_ != Point::receive_request_service_contexts);
  if (after_forward()) zorv_throw(CORBA::NO_RESOURCES(1, completion()));
  return new CORBA::OctetSeq(object_id_);
}

CORBA::OctetSeq* ServerRequestInfo::adapter_id() {
  allow(point_ != Point::receive_request_service_contexts);
  if (after_forward()) zorv_throw(CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO));
  auto* octets = new CORBA::OctetSeq;
  const char* id = oa_ != nullptr ? oa_->get_oaid() : nullptr;
  if (id == nullptr) return octets;
  // The id is copied as raw octets without the terminating zero, so "RootPOA" gives 7 octets. No
  // adapter, or one without an id, gives an empty sequence.
  const auto n = static_cast<CORBA::ULong>(std::strlen(id));
  octets->length(n);
  for (CORBA::ULong i = 0; i < n; ++i) (*octets)[i] = static_cast<CORBA::Octet>(id[i]);
  return octets;
}

namespace {

// The servant of the request's target, with a reference the caller gives back; null when none is found.
PortableServer::Servant servant_of(CORBA::ObjectAdapter* oa, CORBA::Object_ptr target, PortableServer::ObjectId& oid,
                                   PortableServer::POA_var& poa_out) {
  auto* poa = dynamic_cast<PortableServer::POA*>(oa);
  if (poa == nullptr) return nullptr;
  poa_out = PortableServer::POA::_duplicate(poa);
  try {
    PortableServer::ObjectId_var id = poa->reference_to_id(target);
    oid = id.in();
  } catch (const CORBA::Exception&) {
    // The search goes on with an empty id, since the later steps, the POA's default servant and
    // the current invocation's servant, do not need one.
    oid.length(0);
  }
  try {
    return poa->id_to_servant(oid);
  } catch (const CORBA::Exception&) {
  }
  // Reached only when the id led to no servant by raising an exception. A null from get_servant()
  // ends the search; only an exception leads on to the servant of the current invocation. Both
  // steps add a reference so that the caller can release alike in all cases.
  try {
    PortableServer::Servant s = poa->get_servant();
    if (s != nullptr) s->_add_ref();
    return s;
  } catch (const CORBA::Exception&) {
  }
  try {
    PortableServer::Current_var current = PortableServer::Current::_duplicate(poa_current());
    if (CORBA::is_nil(current.in())) return nullptr;
    PortableServer::Servant s = current->get_servant();
    if (s != nullptr) s->_add_ref();
    return s;
  } catch (const CORBA::Exception&) {
  }
  return nullptr;
}

}  // namespace

// Answers only at receive_request. A missing adapter id or servant gives an empty string, not an
// exception.
char* ServerRequestInfo::target_most_derived_interface() {
  allow(point_ == Point::receive_request);
  const char* oaid = oa_ != nullptr ? oa_->get_oaid() : nullptr;
  if (oaid == nullptr || *oaid == '\0') return CORBA::string_dup("");
  PortableServer::ObjectId oid;
  PortableServer::POA_var poa;
  PortableServer::Servant servant = servant_of(oa_, effective_.in(), oid, poa);
  if (servant == nullptr) return CORBA::string_dup("");
  // The servant's reference is given back only after the call, because the servant might otherwise
  // be destroyed while it is still in use; poa likewise keeps the adapter referenced.
  char* id = servant->_primary_interface(oid, poa.in());
  servant->_remove_ref();
  return id;
}

// Policy types without a registered factory are refused first with INV_POLICY. A known type on an
// adapter that is not a POA gives nil.
CORBA::Policy_ptr ServerRequestInfo::get_server_policy(CORBA::PolicyType type) {
  if (!pi_state().has_policy_factory(type)) zorv_throw(CORBA::INV_POLICY(2, completion()));
  auto* poa = dynamic_cast<PortableServer::POA*>(oa_);
  if (poa == nullptr) return CORBA::Policy::_nil();
  return poa->_get_policy(type);
}

CORBA::Boolean ServerRequestInfo::target_is_a(const char* id) {
  allow(point_ != Point::receive_request_service_contexts);
  if (after_forward()) zorv_throw(CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO));
  if (CORBA::is_nil(effective_.in())) return FALSE;
  // The base object type and the target's own repository id are settled by comparing strings,
  // which spares the servant search. Other ids, such as those of inherited interfaces, go to the
  // servant.
  if (std::strcmp(id, "IDL:omg.org/CORBA/Object:1.0") == 0 || std::strcmp(id, effective_->_repoid()) == 0) return TRUE;
  // The servant answers: asking the target would send a request that passes these interceptors again.
  PortableServer::ObjectId oid;
  PortableServer::POA_var poa;
  PortableServer::Servant servant = servant_of(oa_, effective_.in(), oid, poa);
  if (servant == nullptr) return FALSE;
  const CORBA::Boolean is = servant->_is_a(id);
  servant->_remove_ref();
  return is;
}

// Has no point check of its own; while reply_contexts_ is null, add_context() raises BAD_INV_ORDER
// with minor code 0.
void ServerRequestInfo::add_reply_service_context(const IOP::ServiceContext& context, CORBA::Boolean replace) {
  add_context(reply_contexts_, context, replace, 0);
}

}  // namespace ZORV
