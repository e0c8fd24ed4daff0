// The time service daemon answers for the clock, the time objects it makes and the way their intervals meet; its
// objects go when a client destroys them, once, however many destroys arrive.
#include <coss/CosTime.h>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "time/timesrv_process.h"

namespace {

using TimeBase::IntervalT;
using TimeBase::TimeT;

constexpr TimeT kLatest = std::numeric_limits<TimeT>::max();
// The service counts in units of 100 nanoseconds: 10,000,000 to a second, 864,000,000,000 to a
// day.
constexpr TimeT kSecond = 10000000;
constexpr TimeT kDay = 86400 * kSecond;
// A moment of 2026 in the service's units.
constexpr TimeT kSomeTime = (1798761600ULL + 12219292800ULL) * kSecond;

// Gives each test a daemon of its own and a client ORB to reach it. The daemon is started while
// the members are constructed, so SetUp only has to turn the reference it printed into service_;
// if that yields nil, the fatal assertion keeps the test body from running.
class TimeService : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = client_orb();
    service_ = daemon_.service(orb_.in());
    ASSERT_FALSE(CORBA::is_nil(service_.in())) << daemon_.process->err();
  }
  // Gives up the reference while its ORB still exists. gtest calls this after a failed SetUp too.
  void TearDown() override {
    service_ = CosTime::TimeService::_nil();
    orb_->destroy();
  }

  // The caller owns the reference returned, here and from tio, and keeps it in a _var that
  // releases it.
  CosTime::UTO_ptr uto(TimeT time, TimeT inaccuracy, TimeBase::TdfT tdf = 0) {
    return service_->new_universal_time(time, inaccuracy, tdf);
  }
  CosTime::TIO_ptr tio(TimeT lower, TimeT upper) { return service_->new_interval(lower, upper); }

  // Must stay ahead of daemon_, whose constructor uses the directory; in reverse order, the daemon
  // is also destroyed before it.
  ScratchDir scratch_;
  // A word that is no option is left alone.
  Timesrv daemon_{scratch_, {"stray"}};
  CORBA::ORB_var orb_;
  CosTime::TimeService_var service_;
};

// Borrows the reference. A nil one ends this helper but not the test that called it.
void expect_interval(CosTime::TIO_ptr tio, TimeT lower, TimeT upper) {
  ASSERT_FALSE(CORBA::is_nil(tio));
  const IntervalT got = tio->time_interval();
  EXPECT_EQ(got.lower_bound, lower);
  EXPECT_EQ(got.upper_bound, upper);
}

void expect_uto(CosTime::UTO_ptr uto, TimeT time, TimeT inaccuracy, TimeBase::TdfT tdf) {
  ASSERT_FALSE(CORBA::is_nil(uto));
  EXPECT_EQ(uto->time(), time);
  EXPECT_EQ(uto->inaccuracy(), inaccuracy);
  EXPECT_EQ(uto->tdf(), tdf);
}

// Seconds since 1970 of a time of the service.
std::time_t unix_seconds(TimeT time) { return static_cast<std::time_t>(time / kSecond - 12219292800ULL); }

TEST_F(TimeService, UniversalTimeIsTheClockNowGoodToOneSecondInTheLocalZone) {
  // Readings on both sides of the call bracket the answer: a clock cut to whole seconds can give
  // nothing below before or above after.
  const std::time_t before = std::time(nullptr);
  CosTime::UTO_var now = service_->universal_time();
  const std::time_t after = std::time(nullptr);
  const TimeT time = now->time();
  EXPECT_EQ(time % kSecond, 0u);
  EXPECT_GE(unix_seconds(time), before);
  EXPECT_LE(unix_seconds(time), after);
  EXPECT_EQ(now->inaccuracy(), kSecond);
  std::tm local{};
  localtime_r(&before, &local);
  // tm_gmtoff counts seconds and tdf minutes: a zone one hour east of UTC gives 3600 / 60 = 60.
  EXPECT_EQ(now->tdf(), local.tm_gmtoff / 60);

  // A time relative to now: five seconds from now.
  CosTime::UTO_var relative = uto(5 * kSecond, 0);
  CosTime::UTO_var later = relative->absolute_time();
  // The clock is read somewhere between before and the check below, so five seconds on from each
  // bounds the result. The inaccuracy and zone come from the daemon's clock, since relative was
  // made with 0 for both.
  EXPECT_GE(unix_seconds(later->time()), before + 5);
  EXPECT_LE(unix_seconds(later->time()), std::time(nullptr) + 5);
  EXPECT_EQ(later->inaccuracy(), kSecond);
  EXPECT_EQ(later->tdf(), now->tdf());

  // The _var owns the result should the call return one instead of throwing.
  EXPECT_THROW(CosTime::UTO_var secure = service_->secure_universal_time(), CosTime::TimeUnavailable);
}

TEST_F(TimeService, SpansAndOverlapsGiveTheKindAndWhereTheIntervalsMeetOrTheGap) {
  struct Case {
    const char* what;
    bool spans;  // spans a UTO (a, b) = (time, inaccuracy); otherwise overlaps a TIO [a, b]
    TimeT L, U, a, b;
    CosTime::OverlapType kind;
    TimeT lower, upper;
  };
  // The kind is told from the side of [L, U]: container when it holds the other interval,
  // contained when it lies within it. For "gap after", 250 with inaccuracy 10 is [240, 260], which
  // leaves the gap [200, 240]. Ends are held to the range of TimeT: 5 with inaccuracy 10 is [0,
  // 15], not a wrapped lower end. Intervals that only touch count as no overlap, with a gap of no
  // length such as [100, 100].
  const Case cases[] = {
      {"container", true, 100, 200, 150, 10, CosTime::OTContainer, 140, 160},
      {"gap after", true, 100, 200, 250, 10, CosTime::OTNoOverlap, 200, 240},
      {"gap before", true, 100, 200, 50, 10, CosTime::OTNoOverlap, 60, 100},
      {"contained", true, 100, 200, 150, 100, CosTime::OTContained, 100, 200},
      {"overlap at the lower end", true, 100, 200, 90, 20, CosTime::OTOverlap, 100, 110},
      {"overlap at the upper end", true, 100, 200, 195, 10, CosTime::OTOverlap, 185, 200},
      {"inaccuracy above the time", true, 100, 200, 5, 10, CosTime::OTNoOverlap, 15, 100},
      {"upper end past the last time", true, kLatest - 100, kLatest, kLatest - 50, 100, CosTime::OTContained,
       kLatest - 100, kLatest},
      {"ends where this begins", false, 100, 200, 50, 100, CosTime::OTNoOverlap, 100, 100},
      {"begins where this ends", false, 50, 100, 100, 200, CosTime::OTNoOverlap, 100, 100},
      {"interval inside", false, 100, 200, 120, 180, CosTime::OTContainer, 120, 180},
      {"interval around", false, 100, 200, 0, 300, CosTime::OTContained, 100, 200},
      {"interval after", false, 100, 200, 300, 400, CosTime::OTNoOverlap, 200, 300},
      {"a day apart", false, kSomeTime, kSomeTime + kSecond, kSomeTime + kDay, kSomeTime + kDay + 1,
       CosTime::OTNoOverlap, kSomeTime + kSecond, kSomeTime + kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CosTime::TIO_var mine = tio(c.L, c.U);
    // Filled in every case, with the common part or with the gap, so the check after the branch
    // serves both operations.
    CosTime::TIO_var overlap;
    CosTime::OverlapType kind;
    if (c.spans) {
      CosTime::UTO_var other = uto(c.a, c.b);
      kind = mine->spans(other.in(), overlap.out());
    } else {
      CosTime::TIO_var other = tio(c.a, c.b);
      kind = mine->overlaps(other.in(), overlap.out());
    }
    EXPECT_EQ(kind, c.kind);
    expect_interval(overlap.in(), c.lower, c.upper);
  }
}

TEST_F(TimeService, TimeObjectsConvertBetweenTimesAndIntervalsWithoutLoss) {
  // The inaccuracy's 48 bits travel in two parts.
  CosTime::UTO_var exact = uto(kSomeTime, 0xBEEF12345678ULL, -300);
  // The low 32 bits of 0xBEEF12345678 go to inacclo and the high 16 to inacchi; uto_from_utc must
  // join them again without losing either.
  const TimeBase::UtcT utc = exact->utc_time();
  EXPECT_EQ(utc.time, kSomeTime);
  EXPECT_EQ(utc.inacclo, 0x12345678u);
  EXPECT_EQ(utc.inacchi, 0xBEEFu);
  EXPECT_EQ(utc.tdf, -300);
  CosTime::UTO_var back = service_->uto_from_utc(utc);
  expect_uto(back.in(), kSomeTime, 0xBEEF12345678ULL, -300);

  struct Spread {
    TimeT time, inaccuracy, lower, upper;
  };
  // The ends stop at 0 and at kLatest where the sum or difference would leave the range: 5 with
  // inaccuracy 10 gives [0, 15].
  for (const Spread& s :
       {Spread{kSomeTime, 0, kSomeTime, kSomeTime}, Spread{kSomeTime, kDay, kSomeTime - kDay, kSomeTime + kDay},
        Spread{5, 10, 0, 15}, Spread{kLatest - 1, 10, kLatest - 11, kLatest}}) {
    // A tdf of 60 must leave the bounds alone; it describes the zone and does not shift the time.
    CosTime::UTO_var point = uto(s.time, s.inaccuracy, 60);
    CosTime::TIO_var interval = point->interval();
    expect_interval(interval.in(), s.lower, s.upper);
  }

  struct Middle {
    TimeT lower, upper, time, inaccuracy;
  };
  // Halves round down: [100, 201] has its middle at 150 and inaccuracy 101 / 2 = 50. Near kLatest,
  // lower + upper does not fit in 64 bits, so the middle must be found without that sum.
  for (const Middle& m : {Middle{kSomeTime, kSomeTime, kSomeTime, 0}, Middle{100, 201, 150, 50},
                          Middle{kLatest - 1, kLatest, kLatest - 1, 0}, Middle{kLatest - 2, kLatest, kLatest - 1, 1}}) {
    CosTime::TIO_var interval = tio(m.lower, m.upper);
    CosTime::UTO_var middle = interval->time();
    expect_uto(middle.in(), m.time, m.inaccuracy, 0);
  }

  CosTime::UTO_var early = uto(kSomeTime, 7), late = uto(kSomeTime + kDay, 9);
  // Called on the later time, yet the earlier one becomes the lower bound. The inaccuracies 7 and
  // 9 do not widen the interval, which runs from midpoint to midpoint.
  CosTime::TIO_var between = late->time_to_interval(early.in());
  expect_interval(between.in(), kSomeTime, kSomeTime + kDay);
  between = early->time_to_interval(early.in());
  expect_interval(between.in(), kSomeTime, kSomeTime);
}

TEST_F(TimeService, CompareTimeComparesIntervalsOrMidpoints) {
  struct Case {
    TimeT t1, i1, t2, i2;
    CosTime::ComparisonType comparison;
    CosTime::TimeComparison result;
  };
  // The result says how the first time stands to the second. IntervalC cannot order midpoints that
  // agree with inaccuracies 10 and 20, while MidC calls them equal. MidC also orders kSomeTime +
  // kDay after kSomeTime although its inaccuracy of a day reaches back to that very moment.
  const Case cases[] = {
      {kSomeTime, 10, kSomeTime, 10, CosTime::IntervalC, CosTime::TCEqualTo},
      {kSomeTime, 10, kSomeTime, 20, CosTime::IntervalC, CosTime::TCIndeterminate},
      {kSomeTime, 10, kSomeTime, 20, CosTime::MidC, CosTime::TCEqualTo},
      {kSomeTime, kSecond, kSomeTime + kDay, kSecond, CosTime::IntervalC, CosTime::TCLessThan},
      {kSomeTime + kDay, kSecond, kSomeTime, 0, CosTime::IntervalC, CosTime::TCGreaterThan},
      {kSomeTime, 0, kSomeTime + kDay, 0, CosTime::MidC, CosTime::TCLessThan},
      {kSomeTime + kDay, kDay, kSomeTime, 0, CosTime::MidC, CosTime::TCGreaterThan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t1 << "+-" << c.i1 << " against " << c.t2 << "+-" << c.i2);
    CosTime::UTO_var mine = uto(c.t1, c.i1), other = uto(c.t2, c.i2);
    EXPECT_EQ(mine->compare_time(c.comparison, other.in()), c.result);
  }
}

TEST_F(TimeService, NilArgumentsAreRefused) {
  CosTime::UTO_var point = uto(kSomeTime, 0);
  CosTime::TIO_var interval = tio(100, 200);
  // Each call has one nil argument and an otherwise valid target, so the nil alone can be the
  // cause of the refusal.
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"compare_time", [&] { point->compare_time(CosTime::IntervalC, CosTime::UTO::_nil()); }},
      {"time_to_interval", [&] { CosTime::TIO_var got = point->time_to_interval(CosTime::UTO::_nil()); }},
      {"spans",
       [&] {
         CosTime::TIO_var overlap;
         interval->spans(CosTime::UTO::_nil(), overlap.out());
       }},
      {"overlaps",
       [&] {
         CosTime::TIO_var overlap;
         interval->overlaps(CosTime::TIO::_nil(), overlap.out());
       }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    // Caught by hand rather than with EXPECT_THROW, because the minor code and completion status
    // are checked too.
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const CORBA::BAD_PARAM& e) {
      EXPECT_EQ(e.minor(), 0u);
      EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
    }
  }
  // The objects are still there.
  EXPECT_EQ(point->time(), kSomeTime);
}

TEST_F(TimeService, AnOperationTheObjectsDoNotHaveIsRefused) {
  CosTime::UTO_var point = uto(kSomeTime, 0);
  // The attribute is read-only: there is nothing to set it with.
  CORBA::Request_var request = point->_request("_set_time");
  // The request is built by name at run time, since the typed interface has no setter to call.
  request->add_in_arg() <<= CORBA::ULongLong(1);
  try {
    request->invoke();
    ADD_FAILURE() << "no exception";
  } catch (const CORBA::BAD_OPERATION& e) {
    EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
  }
  EXPECT_EQ(point->time(), kSomeTime);
}

// Each use is a fresh call to the daemon, so the exception tells that the object itself has gone,
// though the client still holds a reference.
void expect_gone(const std::function<void()>& call) { EXPECT_THROW(call(), CORBA::OBJECT_NOT_EXIST); }

TEST_F(TimeService, DestroyedObjectsAreGoneOnceHoweverManyDestroysArrive) {
  CosTime::UTO_var point = uto(kSomeTime, 0);
  CosTime::TIO_var interval = tio(100, 200);
  point->destroy();
  interval->destroy();
  expect_gone([&] { point->time(); });
  // A repeated destroy is refused like any other operation; it does not quietly succeed.
  expect_gone([&] { point->destroy(); });
  expect_gone([&] { interval->time_interval(); });
  expect_gone([&] { interval->destroy(); });

  // Destroys that overlap on one object: each returns or finds the object gone, and the daemon lives on.
  constexpr int kObjects = 40, kThreads = 4;
  std::vector<CosTime::UTO_var> points(kObjects);
  for (CosTime::UTO_var& p : points) p = uto(kSomeTime, 1);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The threads walk the same points in the same order, so their destroys tend to meet: 4 * 40 =
    // 160 calls for 40 objects. The vector is not changed until they are joined, which lets them
    // share it by reference.
    threads.emplace_back([&] {
      for (CosTime::UTO_var& p : points) {
        // Losing the race is expected here, and an exception that left the thread's function would
        // end the test process.
        try {
          p->destroy();
        } catch (const CORBA::OBJECT_NOT_EXIST&) {
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (CosTime::UTO_var& p : points) expect_gone([&] { p->inaccuracy(); });
  // A new call, answered after all the destroys, shows that the daemon survived them.
  CosTime::UTO_var still = service_->universal_time();
  EXPECT_EQ(still->inaccuracy(), kSecond);
  EXPECT_EQ(daemon_.process->err(), "");
}

TEST(TimesrvOptions, AnOptionErrorPrintsTheUsageAndEndsWithOne) {
  ScratchDir scratch;
  const std::string usage = std::string("usage: ") + TIMESRV +
                            " [<options>]\npossible <options> are:\n    --ior\n    --regname <naming service name>\n";
  // An unknown option, and a known one whose value is missing.
  for (const char* wrong : {"--bogus", "--regname"}) {
    SCOPED_TRACE(wrong);
    const Outcome run = run_program({TIMESRV, wrong}, scratch.dir(), scratch.path("out"), scratch.path("err"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Fatal, because a shorter output would make the unsigned subtraction below wrap around.
    ASSERT_GE(run.err.size(), usage.size()) << run;
    // Compares only the end of the output, so a message may come before the usage.
    EXPECT_EQ(run.err.substr(run.err.size() - usage.size()), usage);
  }
}

}  // namespace
