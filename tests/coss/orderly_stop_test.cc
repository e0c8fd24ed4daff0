// How a service daemon ends: a stop signal is kept from the moment the handlers are installed, and ends the
// serving loop, which then no longer takes requests of other processes.
#include <gtest/gtest.h>
#include <signal.h>
#include <zorv/core/orb.h>

#include "daemon/orderly_stop.h"

namespace {

// A signal that arrives before the daemon serves, while it still loads its state, ends the loop as soon as it is
// entered: nothing clears the request.
TEST(OrderlyStop, AStopAskedForBeforeServingEndsTheLoopAtOnce) {
  ZORV::install_stop_handlers();
  EXPECT_FALSE(ZORV::stop_requested());
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_EQ(::raise(SIGINT), 0);
  EXPECT_TRUE(ZORV::stop_requested());
  // A reader of the published reference that went away does not end the daemon.
  ASSERT_EQ(::raise(SIGPIPE), 0);

  int argc = 3;
  char name[] = "orderly_stop", option[] = "-ORBIIOPAddr", address[] = "inet:127.0.0.1:0";
  char* argv[] = {name, option, address, nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  ZORV::serve_until_stopped(orb.in());
  EXPECT_TRUE(ZORV::stop_requested());
  orb->destroy();
}

}  // namespace
