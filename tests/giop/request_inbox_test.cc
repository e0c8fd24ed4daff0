#include "giop/request_inbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A message whose first octet tells it apart.
std::unique_ptr<CORBA::Buffer> message(CORBA::Octet tag) {
  auto buffer = std::make_unique<CORBA::Buffer>();
  buffer->put(&tag, 1);
  return buffer;
}

CORBA::Octet tag_of(const CORBA::Buffer& buffer) { return buffer.data()[0]; }

TEST(RequestInbox, AsksForATicketPerMessageUpToItsLimitAndKeepsTheOrderOfArrival) {
  ZORV::RequestInbox inbox(2);
  EXPECT_TRUE(inbox.put(message(0), false));
  EXPECT_TRUE(inbox.put(message(1), false));
  // Past the room that one grown ring held, so that the order survives growing too.
  for (CORBA::Octet tag = 2; tag < 40; ++tag) EXPECT_FALSE(inbox.put(message(tag), false));
  EXPECT_GT(inbox.octets(), 40u);
  for (CORBA::Octet tag = 0; tag < 40; ++tag) {
    const std::unique_ptr<CORBA::Buffer> taken = inbox.take();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(tag_of(*taken), tag);
    // A ticket goes back to the pool while messages wait, and is spent with the last.
    EXPECT_EQ(inbox.served(), tag < 39);
  }
  EXPECT_EQ(inbox.octets(), 0u);
  // The other ticket finds nothing and is spent too; with both spent, the next two messages ask for one each.
  EXPECT_EQ(inbox.take(), nullptr);
  EXPECT_TRUE(inbox.put(message(40), false));
  EXPECT_TRUE(inbox.put(message(41), false));
  EXPECT_FALSE(inbox.put(message(42), false));
}

TEST(RequestInbox, ATicketThatFindsNothingIsSpentAndClearedMessagesNeverComeOut) {
  ZORV::RequestInbox inbox(1);
  EXPECT_TRUE(inbox.put(message(0), false));
  EXPECT_FALSE(inbox.put(message(1), false));
  inbox.clear();
  EXPECT_EQ(inbox.octets(), 0u);
  EXPECT_EQ(inbox.take(), nullptr);
  EXPECT_TRUE(inbox.put(message(2), false));
  inbox.spend();
  EXPECT_TRUE(inbox.put(message(3), false));
  EXPECT_EQ(tag_of(*inbox.take()), 2);
}

TEST(RequestInbox, ParkedTicketsComeBackOnceEach) {
  ZORV::RequestInbox inbox(3);
  inbox.park();
  inbox.park();
  EXPECT_EQ(inbox.parked(), 2u);
  EXPECT_EQ(inbox.unpark(), 2u);
  EXPECT_EQ(inbox.unpark(), 0u);
}

// Two requests that expect replies run side by side; a oneway starts once both have ended, and nothing starts
// beside it. A ticket that finds the oldest message waiting for order is spent, and the end of the turn it waits for
// asks for the tickets wanted.
TEST(RequestInbox, AOnewayStartsOnceTheTurnsBeforeItHaveEndedAndRunsAlone) {
  ZORV::RequestInbox inbox(4);
  EXPECT_EQ(inbox.put(message(0), false), 1u);
  EXPECT_EQ(inbox.put(message(1), false), 1u);
  EXPECT_EQ(inbox.put(message(2), true), 1u);
  EXPECT_EQ(inbox.put(message(3), false), 1u);
  EXPECT_EQ(tag_of(*inbox.take()), 0);
  EXPECT_EQ(tag_of(*inbox.take()), 1);
  EXPECT_EQ(inbox.take(), nullptr);
  EXPECT_EQ(inbox.take(), nullptr);
  EXPECT_FALSE(inbox.served());
  EXPECT_FALSE(inbox.served());
  EXPECT_EQ(inbox.ended(), 0u);
  EXPECT_EQ(inbox.ended(), 1u);
  EXPECT_EQ(tag_of(*inbox.take()), 2);
  EXPECT_EQ(inbox.put(message(4), false), 0u);
  EXPECT_FALSE(inbox.served());
  EXPECT_EQ(inbox.ended(), 2u);
  EXPECT_EQ(tag_of(*inbox.take()), 3);
  EXPECT_EQ(tag_of(*inbox.take()), 4);
}

// A peer that goes while its oneway waits for an earlier request: the oneway still runs, and the inbox is finished
// only after it.
TEST(RequestInbox, AClosedInboxIsNotFinishedWhileAOnewayWaitsForItsTurn) {
  ZORV::RequestInbox inbox(2);
  EXPECT_EQ(inbox.put(message(0), false), 1u);
  EXPECT_EQ(inbox.put(message(1), true), 1u);
  EXPECT_EQ(tag_of(*inbox.take()), 0);
  EXPECT_EQ(inbox.take(), nullptr);
  EXPECT_FALSE(inbox.served());
  EXPECT_FALSE(inbox.close());
  EXPECT_FALSE(inbox.finished());
  EXPECT_EQ(inbox.ended(), 1u);
  EXPECT_EQ(tag_of(*inbox.take()), 1);
  EXPECT_FALSE(inbox.served());
  EXPECT_TRUE(inbox.finished());
}

}  // namespace
