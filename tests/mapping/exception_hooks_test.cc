#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>

#include <stdexcept>

namespace {

// The test framework catches what a death test's statement throws; an exception that leaves a noexcept function
// goes to the terminate handler instead.
template <class Raise>
void leave_uncaught(Raise raise) noexcept {
  raise();
}

TEST(ExceptionHooks, ReportAnUncaughtExceptionBeforeTheProcessEnds) {
  const auto orb_exception = [] { zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO)); };
  const auto foreign_exception = [] { throw std::runtime_error("foreign"); };
  const char* const unhandled = "Unhandled Exception caught. Program will exit\n$";

  EXPECT_EXIT(leave_uncaught(orb_exception), testing::ExitedWithCode(255), std::string("^") + unhandled)
      << "before _init only the library's own line is written";
  EXPECT_EXIT(
      {
        CORBA::Exception::_init();
        CORBA::Exception::_init();  // a second call must not chain the handler to itself
        leave_uncaught(orb_exception);
      },
      testing::ExitedWithCode(255),
      std::string("^uncaught ZORV exception: IDL:omg.org/CORBA/BAD_PARAM:1.0 \\(0, not-completed\\)\n") + unhandled);
  EXPECT_EXIT(
      {
        CORBA::Exception::_init();
        leave_uncaught(foreign_exception);
      },
      testing::ExitedWithCode(255), std::string("^") + unhandled);
  EXPECT_EXIT(
      {
        CORBA::Exception::_init();
        std::terminate();
      },
      testing::ExitedWithCode(255), std::string("^") + unhandled)
      << "terminate without an exception in flight";
}

}  // namespace
