#include <gtest/gtest.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "thread/connection.h"
#include "thread/msg_queues.h"
#include "thread/mt_dispatcher.h"
#include "thread/thread_pool.h"

namespace {

using ZORV::ConnectionBase;
using ZORV::ConnectionOwner;
using ZORV::ConnectionRef;
using ZORV::msg_type;
using ZORV::ORBMsg;
using State = ZORVMT::StateRefCnt;

class TestConn : public ConnectionBase {
 public:
  explicit TestConn(ZORVMT::Semaphore* deleted = nullptr) : deleted_(deleted) {}
  ~TestConn() override {
    if (deleted_ != nullptr) deleted_->post();
  }

 private:
  ZORVMT::Semaphore* deleted_;
};

TEST(ConnectionRef, TheLastHolderDeletesTheConnection) {
  ZORVMT::Semaphore deleted;
  auto* conn = new TestConn(&deleted);
  ConnectionRef owner = ConnectionRef::adopt(conn);  // the creator's reference
  EXPECT_EQ(conn->holders(), 1);
  ConnectionRef shared(conn);
  ConnectionRef copied = shared;
  EXPECT_EQ(conn->holders(), 3);
  ConnectionRef moved = std::move(copied);
  EXPECT_FALSE(copied);
  EXPECT_EQ(moved.get(), conn);
  EXPECT_EQ(conn->holders(), 3);
  owner.reset();
  shared = ConnectionRef();
  EXPECT_EQ(conn->holders(), 1);
  moved.reset();
  deleted.wait();
  EXPECT_FALSE(moved);
}

// What happened, in order, from any thread.
class Journal {
 public:
  void record(const std::string& event) {
    ZORVMT::AutoLock lock(mutex_);
    events_.push_back(event);
  }
  std::vector<std::string> events() {
    ZORVMT::AutoLock lock(mutex_);
    return events_;
  }

 private:
  ZORVMT::Mutex mutex_;  // guards events_
  std::vector<std::string> events_;
};

// An owner that waits for its messages before it goes, as the deriving class must.
class TestOwner : public ConnectionOwner {
 public:
  TestOwner(Journal& journal, std::function<void(ConnectionBase*)> closed)
      : journal_(journal), closed_(std::move(closed)) {}
  ~TestOwner() override {
    await_messages();
    journal_.record("owner gone");
  }
  void connection_closed(ConnectionBase* conn) override { closed_(conn); }

 private:
  Journal& journal_;
  std::function<void(ConnectionBase*)> closed_;
};

// A kill/close pool that tells when one of its workers has gone idle, which is after each message.
class WatchedQueue : public ZORV::ActiveMsgQueue {
 public:
  bool check_msg(ZORV::WorkerThread* thread) override {
    const bool handed = ActiveMsgQueue::check_msg(thread);
    if (thread == nullptr) worker_idle.post();
    return handed;
  }
  ZORVMT::Semaphore worker_idle;
};

std::unique_ptr<msg_type> orb_msg(ConnectionRef conn, ConnectionOwner* owner, ORBMsg::Event event) {
  return std::make_unique<msg_type>(
      std::make_unique<ORBMsg>(ORBMsg{std::move(conn), ConnectionOwner::Pending(owner), event}));
}

// The KillConn that the owner sends from its closed callback may be processed by another worker before the callback
// returns: the CloseConn message keeps the connection alive, and the owner waits for it before it goes.
TEST(MTDispatcher, ClosingKeepsTheConnectionAndItsOwnerUntilDoneThoughKillingRunsFirst) {
  ZORV::ThreadPool pool(2);
  pool.set_operation(std::make_unique<ZORV::MTDispatcher>(pool));
  auto queue = std::make_unique<WatchedQueue>();
  WatchedQueue& watched = *queue;
  pool.register_input_mc(std::move(queue));

  ZORVMT::Semaphore deleted;
  auto* conn = new TestConn(&deleted);
  ASSERT_TRUE(conn->state_change(State::Active));
  ConnectionRef owners_ref = ConnectionRef::adopt(conn);
  std::latch killed(1);
  ConnectionBase* told = nullptr;
  bool alive_after_kill = false;
  Journal journal;
  auto owner = std::make_unique<TestOwner>(journal, [&](ConnectionBase* closed) {
    told = closed;
    // As an owner does: it ends the connection and hands its reference over for deletion.
    ASSERT_TRUE(closed->state_change(State::Terminated));
    pool.put_msg(ZORV::KillCloseOpId, orb_msg(std::move(owners_ref), nullptr, ORBMsg::KillConn));
    killed.wait();
    alive_after_kill = closed->holders() == 1;
    journal.record("callback returns");
  });
  ASSERT_TRUE(conn->init_shutdown());
  pool.put_msg(ZORV::KillCloseOpId, orb_msg(ConnectionRef(conn), owner.get(), ORBMsg::CloseConn));
  watched.worker_idle.wait();  // the other worker has processed the KillConn
  std::thread destroyer([&] { owner.reset(); });
  killed.count_down();
  deleted.wait();
  destroyer.join();
  EXPECT_EQ(told, conn);
  EXPECT_TRUE(alive_after_kill);
  EXPECT_EQ(journal.events(), (std::vector<std::string>{"callback returns", "owner gone"}));
}

TEST(MTDispatcherDeathTest, RefusesToKillAConnectionNotTerminated) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const State::ExecState state : {State::Created, State::Active, State::ShuttingDown, State::Terminating}) {
    SCOPED_TRACE(state);
    EXPECT_DEATH(
        {
          auto* conn = new TestConn;
          if (state != State::Created) conn->state_change(state);
          ZORV::MTDispatcher dispatcher;
          dispatcher.put_msg(ZORV::KillCloseOpId, orb_msg(ConnectionRef::adopt(conn), nullptr, ORBMsg::KillConn));
          dispatcher._run();
        },
        "");
  }
}

TEST(ConnectionOwner, WaitsUntilTheLastMessageInFlightHasGoneHoweverTheirEndsFallAroundTheWait) {
  class Owner : public ConnectionOwner {
   public:
    void connection_closed(ConnectionBase*) override {}
    void wait() { await_messages(); }
  };
  constexpr int messages = 4;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Owner owner;
    std::vector<ConnectionOwner::Pending> pending;
    for (int i = 0; i < messages; ++i) pending.emplace_back(&owner);
    // Each message's thread notes its work, then lets the message go: some before the owner waits, some while it
    // does. What a message did before it went is seen once the wait returns.
    std::atomic<int> done{0};
    std::latch started(messages);
    std::vector<std::thread> threads;
    for (int i = 0; i < messages; ++i) {
      threads.emplace_back([&, i] {
        started.count_down();
        if (i % 2 == 1) started.wait();
        done.fetch_add(1, std::memory_order_relaxed);
        pending[static_cast<std::size_t>(i)].reset();
      });
    }
    owner.wait();
    EXPECT_EQ(done.load(std::memory_order_relaxed), messages);
    for (std::thread& thread : threads) thread.join();
    // The owner counts messages again after a wait: one made now is waited for as well.
    ConnectionOwner::Pending late(&owner);
    std::thread([&] { late.reset(); }).join();
    owner.wait();
  }
}

TEST(ConnectionOwnerDeathTest, GoingWithMessagesInFlightIsABrokenInvariant) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  class Careless : public ConnectionOwner {
    void connection_closed(ConnectionBase*) override {}
  };
  EXPECT_DEATH(
      {
        auto owner = std::make_unique<Careless>();
        ConnectionOwner::Pending pending(owner.get());
        owner.reset();
      },
      "");
}

}  // namespace
