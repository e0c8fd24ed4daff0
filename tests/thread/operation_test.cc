/*
 * Checks how operations receive messages and run them. A passive operation holds a message until
 * _run(), an active one works through its input queue in a worker's thread until a stop message,
 * and a direct connector runs the work in the caller's thread. The messages are mostly jobs, whose
 * closures record what ran, in which order and where. A worker and its operation refer to each
 * other, so the operation has to be released before it is deleted. Broken rules end the process
 * and are tried in child processes.
 */
#include <gtest/gtest.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/thread.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "thread/jobs.h"
#include "thread/msg_queues.h"
#include "thread/operation.h"
#include "thread/thread_pool.h"

namespace {

using jobs::Census;
using jobs::job;
using jobs::JobRunner;
using ZORV::msg_type;

constexpr int op_id = 9;

TEST(PassiveOperation, ProcessesItsPendingWorkMessageOnceAndDropsAStopMessage) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<msg_type>(std::function<void()>)> pending;  // null for none
    int processed;
  };
  const Case cases[] = {
      {"nothing pending", nullptr, 0},
      {"stop message", [](std::function<void()>) { return std::make_unique<msg_type>(); }, 0},
      {"work message", [](std::function<void()> work) { return job(std::move(work)); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobRunner op(op_id);
    int processed = 0;
    // With no factory nothing is put, so _run() meets an operation without a message.
    if (c.pending) op.put_msg(op_id, c.pending([&] { ++processed; }));
    op._run();
    op._run();  // nothing is left pending
    EXPECT_EQ(processed, c.processed);
  }
}

// A message left unprocessed goes with its payload: nothing it holds is leaked.
struct Payload {
  explicit Payload(std::atomic<int>* deleted) : deleted(deleted) {}
  // Counts deletions through a pointer, so the count can still be read once the payload is gone.
  ~Payload() { ++*deleted; }
  std::atomic<int>* deleted;
};

// An active operation whose messages are jobs, with an input queue of its own.
class JobLoop : public ZORV::ActiveOperation {
 public:
  // The queue member is built before this body runs, so its pointer is valid here. The loop keeps
  // ownership and hands on only the raw pointer.
  JobLoop() {
    info().set_op_id(op_id);
    set_input_mc(queue_.get());
  }
  std::unique_ptr<ZORV::Operation> copy() const override { return nullptr; }
  // An exception from the job passes through here to the code that runs the loop, which reports it
  // and goes on with the next message.
  void process(std::unique_ptr<msg_type> msg) override { msg->take<jobs::Job>()->work(); }

 private:
  std::shared_ptr<ZORV::PassiveMsgQueue> queue_ = std::make_shared<ZORV::PassiveMsgQueue>();
};

TEST(ActiveOperation, ProcessesItsQueueInOrderUntilTheStopMessageAndGoesOnAfterWorkThatRaises) {
  std::vector<int> order;
  std::atomic<int> payloads_deleted{0};
  ZORVMT::Semaphore third_ran;
  ZORV::WorkerThread worker;
  ASSERT_EQ(worker.start(), ZORVMT::Thread::NoError);
  {
    JobLoop loop;
    worker.register_operation(&loop);
    EXPECT_EQ(loop.thread(), &worker);
    ZORV::PassiveMsgQueue& input = *loop.get_input_mc();
    input.put_msg(op_id, job([&] { order.push_back(1); }));
    input.put_msg(op_id, job([&] {
                    order.push_back(2);
                    throw 2;
                  }));
    input.put_msg(op_id, job([&] {
                    order.push_back(3);
                    third_ran.post();
                  }));
    // Puts the stop message behind the three jobs. Everything is queued before the loop starts, so
    // the order is fixed: jobs 1, 2 and 3, the stop message, then the payload that is never
    // processed.
    loop.init_shutdown();
    input.put_msg(op_id, std::make_unique<msg_type>(std::make_unique<Payload>(&payloads_deleted)));
    // Has to begin before the loop starts, because the second job's exception is reported from the
    // worker's thread.
    testing::internal::CaptureStderr();
    worker.mark_busy();
    loop.start();
    third_ran.wait();
    loop.finalize_shutdown();  // waits for the loop, still running, to end
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(loop.thread(), nullptr);
    EXPECT_EQ(worker.get_operation(), nullptr);
    // Read without a lock: the worker wrote it, and finalize_shutdown() has already waited for the
    // loop to end.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(report.find(" uncaught unknown exception\n"), std::string::npos) << report;
    EXPECT_EQ(payloads_deleted, 0);  // still queued behind the stop message
  }
  // The loop's scope has ended and taken its queue along, and with it the message left there.
  EXPECT_EQ(payloads_deleted, 1);
}

TEST(DirectMsgConnector, RunsTheWorkInTheCallersThreadOnACopyOfItsPrototype) {
  Census census;
  JobRunner prototype(op_id, &census);
  ZORV::DirectMsgConnector connector;
  connector.set_operation(&prototype);
  ZORVMT::ThreadId ran_on{};
  connector.put_msg(op_id, job([&] { ran_on = ZORVMT::Thread::self(); }));
  EXPECT_TRUE(pthread_equal(ran_on, ZORVMT::Thread::self()));
  // The prototype and the one copy made for this message.
  EXPECT_EQ(census.made, 2);
  EXPECT_EQ(census.alive, 1);  // the copy has gone; the prototype is as it was
}

TEST(OperationDeathTest, BrokenInvariantsStopTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Building this table runs none of the closures; each runs in its own child, so the broken state
  // never reaches this process.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"null message into an active queue", [] { ZORV::ActiveMsgQueue().put_msg(op_id, nullptr); }},
      {"null message into a passive queue", [] { ZORV::PassiveMsgQueue().put_msg(op_id, nullptr); }},
      {"reading a queue that hands messages out", [] { ZORV::ActiveMsgQueue().get_msg(op_id); }},
      {"a message for another operation",
       [] {
         JobRunner op(op_id);
         op.put_msg(op_id + 1, job([] {}));
       }},
      {"a message into an operation that takes none", [] { JobLoop().put_msg(op_id, job([] {})); }},
      {"deleting an operation still registered",
       [] {
         ZORV::WorkerThread worker;
         auto op = std::make_unique<JobRunner>(op_id);
         worker.register_operation(op.get());
         op.reset();
       }},
      {"marking an idle worker busy",
       [] {
         ZORV::WorkerThread worker;
         worker.mark_idle();
         worker.mark_busy();
       }},
      {"taking a payload as another type", [] { job([] {})->take<int>(); }},
  };
  for (const auto& [name, broken] : cases) {
    SCOPED_TRACE(name);
    EXPECT_DEATH(broken(), "");
  }
}

}  // namespace
