#include "daemon/periodic_save.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace ZORV {

namespace {

// The longest wait before a failed save is tried again.
constexpr std::chrono::milliseconds longest_retry{60000};

}  // namespace

PeriodicSave::PeriodicSave(std::chrono::milliseconds interval, Save save)
    : Thread(Joinable), interval_(interval), save_(std::move(save)), retry_(interval) {}

PeriodicSave::~PeriodicSave() { stop(); }

bool PeriodicSave::launch() {
  ZORVMT::AutoLock lock(mutex_);
  started_ = Thread::start() == NoError;
  return started_;
}

void PeriodicSave::changed() {
  ZORVMT::AutoLock lock(mutex_);
  ++changes_;
  // During a storm the thread sleeps towards its next save; only a thread that waits for a change is woken.
  if (idle_) {
    idle_ = false;
    wake_.broadcast();
  }
}

void PeriodicSave::stop() {
  {
    ZORVMT::AutoLock lock(mutex_);
    if (!started_) return;
    stopping_ = true;
    wake_.broadcast();
  }
  wait();
  ZORVMT::AutoLock lock(mutex_);
  started_ = false;
}

void PeriodicSave::sleep_until(Clock::time_point time) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(time - Clock::now());
  if (left.count() > 0) wake_.timedwait(static_cast<CORBA::ULong>(left.count()));
}

bool PeriodicSave::wait_for_due_change(std::uint64_t& changes) {
  while (!stopping_ && changes_ == saved_) {
    idle_ = true;
    wake_.wait();
  }
  idle_ = false;
  while (!stopping_ && Clock::now() < next_) sleep_until(next_);
  changes = changes_;
  return !stopping_;
}

void PeriodicSave::_run(void*) {
  for (;;) {
    std::uint64_t changes = 0;
    {
      ZORVMT::AutoLock lock(mutex_);
      if (!wait_for_due_change(changes)) return;
    }
    const bool saved = save_();
    ZORVMT::AutoLock lock(mutex_);
    if (saved) saved_ = changes;
    retry_ = saved ? interval_ : std::max(interval_, std::min(2 * retry_, longest_retry));
    next_ = Clock::now() + retry_;
  }
}

std::unique_ptr<PeriodicSave> start_periodic_save(std::chrono::milliseconds interval, const std::string& file,
                                                  PeriodicSave::Save save) {
  if (interval.count() == 0) return nullptr;
  auto saver = std::make_unique<PeriodicSave>(interval, std::move(save));
  if (saver->launch()) return saver;
  std::cerr << "warning: cannot save " << file << " while serving; it is saved at the stop" << std::endl;
  return nullptr;
}

}  // namespace ZORV
