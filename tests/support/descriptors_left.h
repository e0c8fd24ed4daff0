// A process that has opened nearly all the descriptors it may, for the tests of what runs out of them. The system
// gives out the lowest free number and none at or above the soft limit on open descriptors, so a limit just above
// the free numbers that are to stay free leaves exactly those, without opening any.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>

#include <cerrno>

namespace support {

// For its scope the process has only `left` descriptors free; the limit it had comes back when it goes. Nothing else
// may open or close descriptors meanwhile: another thread's closing would free one more.
class DescriptorsLeft {
 public:
  explicit DescriptorsLeft(int left) {
    held_ = ::getrlimit(RLIMIT_NOFILE, &saved_) == 0;
    rlim_t limit = 0;
    for (int free = 0;; ++limit) {
      if (::fcntl(static_cast<int>(limit), F_GETFD) != -1 || errno != EBADF) continue;
      if (free++ == left) break;
    }
    rlimit tight = saved_;
    tight.rlim_cur = limit;
    held_ = held_ && limit <= saved_.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &tight) == 0;
  }
  ~DescriptorsLeft() {
    if (held_) ::setrlimit(RLIMIT_NOFILE, &saved_);
  }
  DescriptorsLeft(const DescriptorsLeft&) = delete;
  DescriptorsLeft& operator=(const DescriptorsLeft&) = delete;

  // FALSE when the limit could not be lowered, and nothing changed.
  explicit operator bool() const { return held_; }

 private:
  rlimit saved_{};
  bool held_ = false;
};

}  // namespace support
