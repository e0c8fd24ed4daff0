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
  EXPECT_TRUE(inbox.put(message(0)));
  EXPECT_TRUE(inbox.put(message(1)));
  // Past the room that one grown ring held, so that the order survives growing too.
  for (CORBA::Octet tag = 2; tag < 40; ++tag) EXPECT_FALSE(inbox.put(message(tag)));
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
  EXPECT_TRUE(inbox.put(message(40)));
  EXPECT_TRUE(inbox.put(message(41)));
  EXPECT_FALSE(inbox.put(message(42)));
}

TEST(RequestInbox, ATicketThatFindsNothingIsSpentAndClearedMessagesNeverComeOut) {
  ZORV::RequestInbox inbox(1);
  EXPECT_TRUE(inbox.put(message(0)));
  EXPECT_FALSE(inbox.put(message(1)));
  inbox.clear();
  EXPECT_EQ(inbox.octets(), 0u);
  EXPECT_EQ(inbox.take(), nullptr);
  EXPECT_TRUE(inbox.put(message(2)));
  inbox.spend();
  EXPECT_TRUE(inbox.put(message(3)));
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

}  // namespace
