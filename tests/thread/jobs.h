// Work for the operations and pools under test: a job is a function carried in a message, which a JobRunner runs
// on whatever thread runs the operation. A census counts the runners alive, so that a test sees every copy go.
#pragma once

#include <gtest/gtest.h>
#include <zorv/thread/condition.h>

#include <atomic>
#include <functional>
#include <memory>

#include "thread/msg_channel.h"
#include "thread/operation.h"
#include "thread/thread_pool.h"

namespace jobs {

struct Job {
  std::function<void()> work;
};

inline std::unique_ptr<ZORV::msg_type> job(std::function<void()> work) {
  return std::make_unique<ZORV::msg_type>(std::make_unique<Job>(Job{std::move(work)}));
}

struct Census {
  std::atomic<int> alive{0};
  std::atomic<int> made{0};
  ZORVMT::Semaphore gone;  // posted by each runner that goes
};

class JobRunner : public ZORV::PassiveOperation {
 public:
  explicit JobRunner(int op_id, Census* census = nullptr) : census_(census) {
    info().set_op_id(op_id);
    count_in();
  }
  JobRunner(const JobRunner& other) : PassiveOperation(other), census_(other.census_) { count_in(); }
  ~JobRunner() override {
    if (census_ == nullptr) return;
    --census_->alive;
    census_->gone.post();
  }

  std::unique_ptr<ZORV::Operation> copy() const override { return std::make_unique<JobRunner>(*this); }
  void process(std::unique_ptr<ZORV::msg_type> msg) override { msg->take<Job>()->work(); }

 private:
  void count_in() {
    if (census_ == nullptr) return;
    ++census_->alive;
    ++census_->made;
  }

  Census* census_;
};

// Gives a worker taken from its pool a job and sets it going, as a pool's input channel does.
inline void give(ZORV::WorkerThread* worker, std::function<void()> work) {
  ASSERT_NE(worker, nullptr);
  worker->put_msg(job(std::move(work)));
  worker->mark_busy();
  worker->post_state_change();
}

}  // namespace jobs
