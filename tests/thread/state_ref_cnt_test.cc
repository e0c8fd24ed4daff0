#include <gtest/gtest.h>
#include <zorv/thread/state_ref_cnt.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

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

// References taken and given up on several threads at once while the object is torn down: no reference is held
// once Terminating is reached, and none is granted after. Each user stops after a bounded number of uses, so that
// the change ends at the latest when they all have.
TEST(StateRefCnt, NoReferenceOutlivesTheChangeThatWaitsForIt) {
  State s;
  ASSERT_TRUE(s.state_change(State::Active));
  std::latch start(5);
  std::atomic<int> held_past_change{0};
  std::vector<std::thread> users;
  for (int t = 0; t < 4; ++t) {
    users.emplace_back([&] {
      start.arrive_and_wait();
      for (int use = 0; use < 20000 && s.active_ref(); ++use) {
        if (s.state() >= State::Terminating) ++held_past_change;
        s.active_deref();
      }
    });
  }
  start.arrive_and_wait();
  EXPECT_TRUE(s.state_change(State::Terminating));
  EXPECT_FALSE(s.active_ref());
  for (std::thread& user : users) user.join();
  EXPECT_EQ(held_past_change.load(), 0);
  EXPECT_EQ(s.state(), State::Terminating);
}

}  // namespace
