// Saves a daemon's state again soon after it changes, so that a crash loses no more than the changes of the last
// short while. A thread of its own waits for the first change that is not yet saved, and saves once the interval has
// passed since the previous save ended: at once after a quiet spell, and one save an interval during a storm of
// changes, whatever their number. A change noted while a save runs brings the next save. A save that could not put
// the state in place is tried again, after an interval that doubles with each failure in a row, up to a minute.
//
// The saver owns its thread; main's thread makes, starts and stops it. Any thread may note a change: that takes the
// saver's mutex for a moment, the last lock taken, and never waits for a save. The save runs on the saver's thread
// with none of its locks held; once stop has returned, no save runs and the caller may write the state itself.
#pragma once

#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZORV {

// How long after a save the next may begin, unless a daemon's command line says otherwise.
inline constexpr std::chrono::milliseconds default_save_interval{500};

class PeriodicSave : private ZORVMT::Thread {
 public:
  // Answers false when the state could not be put in place, and is to be saved again later.
  using Save = std::function<bool()>;

  // Saves no sooner than interval after the previous save ended.
  PeriodicSave(std::chrono::milliseconds interval, Save save);
  // Stops the saver first.
  ~PeriodicSave() override;

  // Lets the thread begin; false when the system refused it, and then nothing is saved but by the caller.
  bool launch();
  // A change has been made. Returns at once.
  void changed();
  // Waits for a save under way to end and ends the thread. Changes noted afterwards are not saved.
  void stop();

 private:
  using Clock = std::chrono::steady_clock;

  void _run(void*) override;
  // Waits until a change is due to be saved and sets changes to the count the save will hold; false at the stop.
  // The mutex is held.
  bool wait_for_due_change(std::uint64_t& changes);
  // Sleeps until the time or a wake-up, whichever comes first. The mutex is held.
  void sleep_until(Clock::time_point time);

  const std::chrono::milliseconds interval_;
  const Save save_;
  ZORVMT::Mutex mutex_;  // guards the fields below
  ZORVMT::CondVar wake_{&mutex_};
  std::uint64_t changes_ = 0;  // noted since the start
  std::uint64_t saved_ = 0;    // of those, how many the last good save holds
  bool idle_ = false;          // the thread waits for a change, and is woken by the next
  bool stopping_ = false;
  bool started_ = false;
  Clock::time_point next_{};         // the earliest start of the next save
  std::chrono::milliseconds retry_;  // the wait after the last save: the interval, or longer after failures
};

// A saver of the database file that a daemon serves from, started; none when interval is 0, the database then being
// saved at the stop only, and none when the thread cannot be made, which a warning on the error stream then says.
std::unique_ptr<PeriodicSave> start_periodic_save(std::chrono::milliseconds interval, const std::string& file,
                                                  PeriodicSave::Save save);

}  // namespace ZORV
