// The time service's one TimeService object: it makes universal time objects and time interval objects. It holds
// no state and takes requests from any thread.
#pragma once

#include <coss/CosTime.h>

namespace timesrv {

class TimeService_impl : public virtual POA_CosTime::TimeService {
 public:
  // Now, good to one second, in the local time zone.
  CosTime::UTO_ptr universal_time() override;
  // There is no secure clock: always raises CosTime::TimeUnavailable.
  CosTime::UTO_ptr secure_universal_time() override;
  CosTime::UTO_ptr new_universal_time(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy,
                                      TimeBase::TdfT tdf) override;
  CosTime::UTO_ptr uto_from_utc(const TimeBase::UtcT& utc) override;
  // Takes the bounds as given, also a lower above the upper.
  CosTime::TIO_ptr new_interval(TimeBase::TimeT lower, TimeBase::TimeT upper) override;
};

}  // namespace timesrv
