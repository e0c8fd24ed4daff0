// Interrupts the thread that makes it with a signal at a steady period, for as long as it lives, so that a test can
// show that a wait or a write is not cut short by one. The handler does nothing and asks for no restart: an
// interrupted call fails with EINTR. Every delivery is counted, and a thread may wait for a number of them.
#pragma once

#include <semaphore.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>

namespace support {

class InterruptingTimer {
 public:
  explicit InterruptingTimer(std::chrono::milliseconds period, int signal = SIGRTMIN) : signal_(signal) {
    ::sem_init(&delivered(), 0, 0);
    struct sigaction action {};
    action.sa_handler = [](int) { ::sem_post(&delivered()); };
    ::sigemptyset(&action.sa_mask);
    EXPECT_EQ(::sigaction(signal_, &action, &previous_), 0);
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal_;
    event._sigev_un._tid = ::gettid();
    EXPECT_EQ(::timer_create(CLOCK_MONOTONIC, &event, &timer_), 0);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(period).count();
    const timespec every{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    const itimerspec spec{every, every};
    EXPECT_EQ(::timer_settime(timer_, 0, &spec, nullptr), 0);
  }
  ~InterruptingTimer() {
    ::timer_delete(timer_);
    // A signal raised and not yet taken is taken as the deletion returns, before the old handler is put back.
    ::sigaction(signal_, &previous_, nullptr);
    ::sem_destroy(&delivered());
  }
  InterruptingTimer(const InterruptingTimer&) = delete;
  InterruptingTimer& operator=(const InterruptingTimer&) = delete;

  // Returns once n more signals have been delivered.
  static void await(int n) {
    for (int i = 0; i < n;) {
      if (::sem_wait(&delivered()) == 0) ++i;
    }
  }

 private:
  static sem_t& delivered() {
    static sem_t count;
    return count;
  }

  int signal_;
  struct sigaction previous_ {};
  timer_t timer_{};
};

}  // namespace support
