#include <gtest/gtest.h>
#include <zorv/thread/state_ref_cnt.h>

#include <atomic>
#include <thread>

namespace {

using State = ZORVMT::StateRefCnt;

TEST(StateRefCnt, MovesOnlyUpward) {
  State s;
  EXPECT_EQ(s.state(), State::Created);
  EXPECT_TRUE(s.active_ref());  // a connection may be used before it is started
  s.active_deref();
  EXPECT_TRUE(s.state_change(State::Active));
  EXPECT_FALSE(s.state_change(State::Active));
  EXPECT_FALSE(s.state_change(State::Created));
  EXPECT_TRUE(s.init_shutdown());
  EXPECT_FALSE(s.init_shutdown());
  EXPECT_EQ(s.state(), State::ShuttingDown);
  EXPECT_TRUE(s.state_change(State::Terminated));
  EXPECT_FALSE(s.state_change(State::Terminating));
}

TEST(StateRefCnt, GrantsReferencesByState) {
  // What active_ref answers once the object has reached a state with no change pending.
  struct Case {
    State::ExecState reached;
    bool granted;
  };
  const Case cases[] = {
      {State::Active, true},
      {State::ShuttingDown, true},
      {State::Terminating, false},
      {State::Terminated, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reached);
    State s;
    ASSERT_TRUE(s.state_change(c.reached));
    EXPECT_EQ(s.active_ref(), c.granted);
    if (c.granted) s.active_deref();
  }
}

// A change waits for the references held when it was asked for; while it waits, an Active object still grants them.
TEST(StateRefCnt, ChangeWaitsForTheLastReference) {
  for (const State::ExecState from : {State::Created, State::Active}) {
    SCOPED_TRACE(from);
    State s;
    if (from == State::Active) {
      ASSERT_TRUE(s.state_change(State::Active));
    }
    ASSERT_TRUE(s.active_ref());
    const State::ExecState target = from == State::Active ? State::Terminating : State::Active;
    std::atomic<bool> changed{false};
    std::thread changer([&] { changed = s.state_change(target); });
    // Once the change is pending, only an Active object grants a reference.
    while (s.active_ref()) {
      s.active_deref();
      if (from == State::Active) break;
    }
    EXPECT_FALSE(changed);
    s.active_deref();
    changer.join();
    EXPECT_TRUE(changed);
    EXPECT_EQ(s.state(), target);
  }
}

}  // namespace
