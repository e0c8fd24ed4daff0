// The time service's universal time objects (UTO_impl) and time interval objects (TIO_impl). Each is made on
// request, activated in the root POA and owned by it from then on: the POA releases the last reference once the
// object has been destroyed and no request runs on it any more. Neither changes after it is made, so both take
// requests from any thread without a lock.
#pragma once

#include <coss/CosTime.h>

namespace timesrv {

// A new UTO, activated; a new reference to it.
CosTime::UTO_ptr make_uto(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy, TimeBase::TdfT tdf);
// A new TIO over interval, activated, whatever the order of its bounds; a new reference to it.
CosTime::TIO_ptr make_tio(const TimeBase::IntervalT& interval);

// The operations that take another object read it through its reference, each time, and raise CORBA::BAD_PARAM
// (minor 0, COMPLETED_NO) for a nil one, creating nothing.
class UTO_impl : public virtual POA_CosTime::UTO, public virtual PortableServer::RefCountServantBase {
 public:
  UTO_impl(TimeBase::TimeT time, TimeBase::InaccuracyT inaccuracy, TimeBase::TdfT tdf)
      : time_(time), inaccuracy_(inaccuracy), tdf_(tdf) {}

  TimeBase::TimeT time() override { return time_; }
  TimeBase::InaccuracyT inaccuracy() override { return inaccuracy_; }
  TimeBase::TdfT tdf() override { return tdf_; }
  TimeBase::UtcT utc_time() override;
  // Now plus this time, taken as relative to now.
  CosTime::UTO_ptr absolute_time() override;
  CosTime::TimeComparison compare_time(CosTime::ComparisonType comparison_type, CosTime::UTO_ptr uto) override;
  CosTime::TIO_ptr time_to_interval(CosTime::UTO_ptr uto) override;
  CosTime::TIO_ptr interval() override;
  void destroy() override;

 private:
  const TimeBase::TimeT time_;
  const TimeBase::InaccuracyT inaccuracy_;
  const TimeBase::TdfT tdf_;
};

class TIO_impl : public virtual POA_CosTime::TIO, public virtual PortableServer::RefCountServantBase {
 public:
  explicit TIO_impl(const TimeBase::IntervalT& interval) : interval_(interval) {}

  TimeBase::IntervalT time_interval() override { return interval_; }
  CosTime::OverlapType spans(CosTime::UTO_ptr uto, CosTime::TIO_out overlap) override;
  CosTime::OverlapType overlaps(CosTime::TIO_ptr interval, CosTime::TIO_out overlap) override;
  CosTime::UTO_ptr time() override;
  void destroy() override;

 private:
  const TimeBase::IntervalT interval_;
};

}  // namespace timesrv
