#include <gtest/gtest.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <memory>
#include <vector>

#include "thread/mt_manager.h"
#include "transport_fixture.h"

namespace {

using namespace transport_test;

// Accepts in the server's worker and counts what it got, for the test thread to wait on.
class CountingAcceptor : public CORBA::TransportServerCallback {
 public:
  void callback(CORBA::TransportServer* server, Event ev) override {
    CORBA::Transport* t = ev == Accept ? server->accept() : nullptr;
    ZORVMT::AutoLock lock(mutex_);
    if (ev == Remove) removed_ = true;
    if (t != nullptr) accepted_.emplace_back(t);
    changed_.broadcast();
  }
  void wait_for(std::size_t n) {
    ZORVMT::AutoLock lock(mutex_);
    while (accepted_.size() < n) changed_.wait();
  }
  bool removed() {
    ZORVMT::AutoLock lock(mutex_);
    return removed_;
  }

 private:
  ZORVMT::Mutex mutex_;  // guards the fields below
  ZORVMT::CondVar changed_{&mutex_};
  std::vector<std::unique_ptr<CORBA::Transport>> accepted_;
  bool removed_ = false;
};

class AcceptLoop : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ZORV::MTManager::thread_setup(0, 4); }
  void TearDown() override { ZORV::MTManager::free(); }
};

// The worker sits blocked in accept when the server goes; going must wake it and wait for its loop, for both kinds
// of server and whether the server is closed first or only deleted.
TEST_P(AcceptLoop, AcceptsInAPoolWorkerAndEndsWhileBlockedInAccept) {
  for (bool close_first : {true, false}) {
    std::unique_ptr<CORBA::Address> where;
    auto server = bound_server(GetParam(), where);
    CountingAcceptor acceptor;
    ASSERT_TRUE(server->create_thread()) << server->errormsg();
    server->aselect(nullptr, &acceptor);
    server->start();

    auto client = client_of(*where);
    ASSERT_TRUE(client->connect(where.get())) << client->errormsg();
    acceptor.wait_for(1);

    if (close_first) {
      server->close();
      EXPECT_FALSE(acceptor.removed());
    }
    server.reset();
    EXPECT_EQ(acceptor.removed(), !close_first);
  }
}

INSTANTIATE_TEST_SUITE_P(Protocols, AcceptLoop, ::testing::Values("inet", "inet-dgram"));

TEST(AcceptLoopWithoutPool, CreateThreadFailsWithoutAFreeWorker) {
  std::unique_ptr<CORBA::Address> where;
  auto server = bound_server("inet", where);
  EXPECT_FALSE(server->create_thread());
  EXPECT_TRUE(server->bad());
}

}  // namespace
