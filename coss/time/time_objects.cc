/*
 * Computes with times and intervals and returns each resulting time or interval as a newly
 * activated object. make_uto() and make_tio() both go through activate(), which settles who owns
 * the servant. An operation on another object first rejects nil with require(), then reads that
 * object's values through its reference and works on the copies. No servant field changes after
 * construction, so the results need no lock.
 */
#include "time/time_objects.h"

#include <algorithm>
#include <cstdint>

#include "time/clock.h"
#include "time/interval_rules.h"

namespace timesrv {

namespace {

void require(CORBA::Object_ptr argument) {
  if (CORBA::is_nil(argument)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
}

// Activates servant in its default POA, which keeps it from then on.
template <class Servant>
auto activate(Servant* servant) {
  // Takes over the reference that new created and drops it on return, also when _this() throws.
  // From then on the POA's own reference keeps the servant alive.
  const PortableServer::ServantBase_var creator(servant);
  return servant->_this();
}

// Deactivates the object whose request is running, by that request's object id: a second destroy, also one that
// overlaps the first, finds the object inactive or gone and frees nothing.
void deactivate_target(PortableServer::ServantBase& servant) {
  PortableServer::POA_var poa = servant._default_POA();
  CORBA::Object_var target = servant._this();
  PortableServer::ObjectId_var id = poa->reference_to_id(target.in());
  poa->deactivate_object(id.in());
}

CosTime::TimeComparison compared(std::int64_t difference) {
  if (difference == 0) return CosTime::TCEqualTo;
  return difference < 0 ? CosTime::TCLessThan : CosTime::TCGreaterThan;
}

// a - b as a signed number: right for any two times less than 2^63 apart, also when either has wrapped.
std::int64_t difference(TimeBase::TimeT a, TimeBase::TimeT b) { return static_cast<std::int64_t>(a - b); }

}  // namespace

CosTime::UTO_ptr make_uto(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy, TimeBase::TdfT tdf) {
  return activate(new UTO_impl(time, inaccuracy, tdf));
}

CosTime::TIO_ptr make_tio(const TimeBase::IntervalT& interval) { return activate(new TIO_impl(interval)); }

TimeBase::UtcT UTO_impl::utc_time() {
  // UtcT carries 48 bits of inaccuracy in two fields: 0x100000002 becomes inacclo 2 and inacchi 1.
  // TimeService_impl::uto_from_utc() joins them again.
  return {time_, static_cast<CORBA::ULong>(inaccuracy_), static_cast<CORBA::UShort>(inaccuracy_ >> 32), tdf_};
}

// A time_ of 600000000 gives a time one minute from now. The inaccuracy and zone come from the
// clock, not from this object.
CosTime::UTO_ptr UTO_impl::absolute_time() { return make_uto(current_time() + time_, clock_inaccuracy, local_tdf()); }

CosTime::TimeComparison UTO_impl::compare_time(CosTime::ComparisonType comparison_type, CosTime::UTO_ptr uto) {
  require(uto);
  const TimeBase::TimeT other = uto->time();
  // Any type but IntervalC compares the bare times, and returns before asking the other object for
  // its inaccuracy, which may be a remote call.
  if (comparison_type != CosTime::IntervalC) return compared(difference(time_, other));
  const TimeBase::InaccuracyT other_inaccuracy = uto->inaccuracy();
  const std::int64_t low = difference(time_ - inaccuracy_, other - other_inaccuracy);
  const std::int64_t high = difference(time_ + inaccuracy_, other + other_inaccuracy);
  if (low == 0 && high == 0) return CosTime::TCEqualTo;
  if (low < 0 && high < 0) return CosTime::TCLessThan;
  if (low > 0 && high > 0) return CosTime::TCGreaterThan;
  return CosTime::TCIndeterminate;
}

CosTime::TIO_ptr UTO_impl::time_to_interval(CosTime::UTO_ptr uto) {
  require(uto);
  // Read once, so that both bounds come from the same answer and the other object is called a
  // single time.
  const TimeBase::TimeT other = uto->time();
  // Either time may be the earlier one: 50 and 20 give the interval [20, 50].
  return make_tio({std::min(time_, other), std::max(time_, other)});
}

CosTime::TIO_ptr UTO_impl::interval() { return make_tio(spread(time_, inaccuracy_)); }

void UTO_impl::destroy() { deactivate_target(*this); }

CosTime::OverlapType TIO_impl::spans(CosTime::UTO_ptr uto, CosTime::TIO_out overlap) {
  require(uto);
  const TimeBase::TimeT time = uto->time();
  const Overlap found = overlap_of(interval_, spread(time, uto->inaccuracy()));
  // An object is made for OTNoOverlap too; it then holds the gap between the two intervals.
  overlap = make_tio(found.interval);
  return found.kind;
}

CosTime::OverlapType TIO_impl::overlaps(CosTime::TIO_ptr interval, CosTime::TIO_out overlap) {
  require(interval);
  const Overlap found = overlap_of(interval_, interval->time_interval());
  overlap = make_tio(found.interval);
  return found.kind;
}

CosTime::UTO_ptr TIO_impl::time() {
  const TimeBase::TimeT lower = interval_.lower_bound, upper = interval_.upper_bound;
  // [100, 110] gives time 105 with inaccuracy 5. An interval has no time zone, so the result gets
  // 0.
  return make_uto(midpoint(lower, upper), (upper - lower) / 2, 0);
}

void TIO_impl::destroy() { deactivate_target(*this); }

}  // namespace timesrv
