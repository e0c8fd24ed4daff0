/*
 * Answers each request by passing times, from the clock or from the caller, to make_uto() or
 * make_tio(), which create and activate the object returned.
 */
#include "time/time_service.h"

#include "time/clock.h"
#include "time/time_objects.h"

namespace timesrv {

CosTime::UTO_ptr TimeService_impl::universal_time() { return make_uto(current_time(), clock_inaccuracy, local_tdf()); }

CosTime::UTO_ptr TimeService_impl::secure_universal_time() { zorv_throw(CosTime::TimeUnavailable()); }

CosTime::UTO_ptr TimeService_impl::new_universal_time(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy,
                                                      TimeBase::TdfT tdf) {
  return make_uto(time, inaccuracy, tdf);
}

CosTime::UTO_ptr TimeService_impl::uto_from_utc(const TimeBase::UtcT& utc) {
  // Widened before the shift, since inacchi alone is too narrow to move up 32 bits: inacchi 1 and
  // inacclo 2 give 4294967298.
  const TimeBase::InaccuracyT inaccuracy = (static_cast<TimeBase::InaccuracyT>(utc.inacchi) << 32) | utc.inacclo;
  return make_uto(utc.time, inaccuracy, utc.tdf);
}

CosTime::TIO_ptr TimeService_impl::new_interval(TimeBase::TimeT lower, TimeBase::TimeT upper) {
  return make_tio({lower, upper});
}

}  // namespace timesrv
