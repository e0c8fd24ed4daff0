#include "support/refused_epoll.h"

#include <dlfcn.h>
#include <sys/epoll.h>

#include <atomic>
#include <cerrno>

namespace refused_epoll {

namespace {

std::atomic<int> left{0};
std::atomic<int> refusal{0};

}  // namespace

void refuse_adds(int count, int error) {
  refusal.store(error);
  left.store(count);
}

int refusals_left() { return left.load(); }

}  // namespace refused_epoll

// Found before the C library's for every caller in the process, the ORB's library included.
extern "C" int epoll_ctl(int epfd, int op, int fd, epoll_event* event) {
  using Call = int (*)(int, int, int, epoll_event*);
  static const auto next = reinterpret_cast<Call>(::dlsym(RTLD_NEXT, "epoll_ctl"));
  if (op == EPOLL_CTL_ADD) {
    int count = refused_epoll::left.load();
    while (count > 0 && !refused_epoll::left.compare_exchange_weak(count, count - 1)) {
    }
    if (count > 0) {
      errno = refused_epoll::refusal.load();
      return -1;
    }
  }
  return next(epfd, op, fd, event);
}
