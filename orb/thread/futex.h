// Sleeping on a word of memory and waking its sleepers, for the threads layer's own waits.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace ZORVMT {

// Sleeps while word holds expected, until a wake of the word or the deadline (absolute, on the monotonic clock; none
// when null); a signal does not end the sleep. FALSE only when the deadline passed. errno is left as it was.
//
// A cancellation point: a thread cancelled while it sleeps, or that was cancelled before it came here, unwinds from
// this call, and the caller's destructors run.
bool futex_sleep(const std::atomic<std::uint32_t>& word, std::uint32_t expected, const ::timespec* deadline);

// Wakes every thread asleep on word.
void futex_wake_all(const std::atomic<std::uint32_t>& word);

}  // namespace ZORVMT
