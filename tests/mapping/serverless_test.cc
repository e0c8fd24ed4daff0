/*
 * Checks the reference count that objects inherit from ServerlessObject: it starts at one, and the
 * release that brings it to zero deletes the object.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/serverless.h>

namespace {

// Counts its living instances in an int of the test, which must outlive them; copies report to the
// same int.
class Counted : public CORBA::ServerlessObject {
 public:
  explicit Counted(int& alive) : alive_(alive) { ++alive_; }
  Counted(const Counted& other) : CORBA::ServerlessObject(other), alive_(other.alive_) { ++alive_; }
  ~Counted() override { --alive_; }

 private:
  int& alive_;
};

TEST(ServerlessObject, TheLastReleaseDeletes) {
  int alive = 0;
  auto* object = new Counted(alive);
  EXPECT_EQ(object->_refcnt(), 1);
  object->_ref();
  object->_ref();
  EXPECT_EQ(object->_refcnt(), 3);

  ZORV::release_counted(object);
  ZORV::release_counted(object);
  EXPECT_EQ(alive, 1);
  ZORV::release_counted(object);
  EXPECT_EQ(alive, 0);

  ZORV::release_counted(nullptr);  // nil is ignored
}

// The object is a local, so _deref must only count and answer, never delete: 1 to 0 is true, and
// so is 0 to -1.
TEST(ServerlessObject, DerefAnswersTrueFromZeroOn) {
  int alive = 0;
  Counted object(alive);
  EXPECT_TRUE(object._deref());
  EXPECT_TRUE(object._deref());
  EXPECT_EQ(object._refcnt(), -1);
}

TEST(ServerlessObject, ACopyHasItsOwnCount) {
  int alive = 0;
  Counted original(alive);
  original._ref();
  const Counted copy(original);
  EXPECT_EQ(copy._refcnt(), 1);
  EXPECT_EQ(original._refcnt(), 2);
  copy._check();  // a fresh mark is valid
  EXPECT_TRUE(copy._check_nothrow());
}

}  // namespace
