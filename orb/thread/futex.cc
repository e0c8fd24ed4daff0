#include "thread/futex.h"

#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace ZORVMT {

// A deferred cancellation reaches only a thread that calls a cancellation point, and the futex system call is none.
// So the thread takes cancellation asynchronously for the call alone, as the C library does around its own blocking
// calls that are cancellation points. A cancellation then unwinds from wherever the thread is between the two
// changes of type: inside the C library, or in this function, which holds nothing to clean up and so has no handler
// that an unwinding from any of its instructions could miss. The change of type is not declared free of exceptions,
// so a caller keeps the handlers that run its destructors as a cancellation unwinds through it. Such an unwinding
// skips this function's epilogue, so the checkers add nothing to it: guard zones on its stack would stay behind, and
// a handler of their own would have to cover every instruction.
__attribute__((no_sanitize("address", "thread"))) bool futex_sleep(const std::atomic<std::uint32_t>& word,
                                                                   std::uint32_t expected, const ::timespec* deadline) {
  static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                std::atomic<std::uint32_t>::is_always_lock_free);
  const int saved_errno = errno;
  int type = PTHREAD_CANCEL_DEFERRED;
  ::pthread_setcanceltype(PTHREAD_CANCEL_ASYNCHRONOUS, &type);
  // FUTEX_WAIT_BITSET takes an absolute deadline, on the monotonic clock unless told otherwise. A signal sleeps
  // again, so that a caller that waits again for its whole time after an early end is not held past it by signals.
  int error = 0;
  do {
    const long slept =
        ::syscall(SYS_futex, &word, FUTEX_WAIT_BITSET_PRIVATE, expected, deadline, nullptr, FUTEX_BITSET_MATCH_ANY);
    error = slept == 0 ? 0 : errno;
  } while (error == EINTR);
  ::pthread_setcanceltype(type, &type);
  errno = saved_errno;
  // A word that had moved on already (EAGAIN) ends the sleep as a wake does.
  return error != ETIMEDOUT;
}

void futex_wake_all(const std::atomic<std::uint32_t>& word) {
  ::syscall(SYS_futex, &word, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

}  // namespace ZORVMT
