#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <zorv/base/assert.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/mapping/exception.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZORV {

namespace {

using Clock = std::chrono::steady_clock;
using CORBA::Dispatcher;
using CORBA::DispatcherCallback;

constexpr int idle_wait_ms = 1000;
// Descriptors beyond this many are reported by the next pass; epoll hands them out in turn.
constexpr int events_per_pass = 256;

constinit std::atomic<bool> blocking_sockets{false};

bool is_socket_event(Dispatcher::Event ev) {
  return ev == Dispatcher::Read || ev == Dispatcher::Write || ev == Dispatcher::Except;
}

bool matches(Dispatcher::Event removed, Dispatcher::Event registered) {
  return removed == Dispatcher::All || removed == registered;
}

std::uint32_t interest(Dispatcher::Event ev) {
  switch (ev) {
    case Dispatcher::Read:
      return EPOLLIN;
    case Dispatcher::Write:
      return EPOLLOUT;
    case Dispatcher::Except:
      return EPOLLPRI;
    default:
      ZORV_UNREACHABLE();
  }
}

// Whether what epoll reported makes a registration for ev ready. A hang-up or an error is reported as both readable
// and writable, so that whoever reads or writes learns of it.
bool ready_for(Dispatcher::Event ev, std::uint32_t reported) {
  constexpr std::uint32_t broken = EPOLLHUP | EPOLLERR;
  switch (ev) {
    case Dispatcher::Read:
      return (reported & (EPOLLIN | EPOLLRDHUP | broken)) != 0;
    case Dispatcher::Write:
      return (reported & (EPOLLOUT | broken)) != 0;
    case Dispatcher::Except:
      return (reported & EPOLLPRI) != 0;
    default:
      ZORV_UNREACHABLE();
  }
}

// The whole milliseconds from now until due, rounded up so that a wait never ends before it.
int milliseconds_until(Clock::time_point due, Clock::time_point now) {
  if (due <= now) return 0;
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
  return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

// Releases a held mutex for the lifetime of the object, as around a wait or a callback.
class Unlocked {
 public:
  explicit Unlocked(ZORVMT::Mutex& mutex) : mutex_(mutex) { mutex_.unlock(); }
  ~Unlocked() { mutex_.lock(); }
  Unlocked(const Unlocked&) = delete;
  Unlocked& operator=(const Unlocked&) = delete;

 private:
  ZORVMT::Mutex& mutex_;
};

}  // namespace

class SelectDispatcher::Impl {
 public:
  explicit Impl(SelectDispatcher* owner);
  ~Impl();

  // FALSE, with errno set and nothing registered, when the kernel cannot watch fd.
  bool add_file(Event ev, DispatcherCallback* cb, int fd);
  void add_timer(DispatcherCallback* cb, CORBA::ULong ms);
  void remove(DispatcherCallback* cb, Event ev);
  void pass();
  bool pass_if_free(CORBA::DriveWaiter* waiter);
  void forget_waiter(CORBA::DriveWaiter* waiter);
  void wake();
  CORBA::Boolean move(Dispatcher* other);
  bool idle();
  void tell_all(Event ev);

 private:
  struct FileEvent {
    Event event;
    int fd;
    DispatcherCallback* cb;
    std::uint64_t seq;
    bool deleted;
  };
  // One descriptor and the registrations on it.
  struct Watch {
    std::uint32_t armed = 0;  // what the epoll set asks for; 0 when the descriptor is not in it
    std::vector<FileEvent*> events;
  };
  using TimerKey = std::pair<Clock::time_point, std::uint64_t>;
  using Timers = std::map<TimerKey, DispatcherCallback*>;
  struct Running {
    DispatcherCallback* cb;
    Event event;
  };
  struct Handover {
    std::vector<FileEvent> files;
    std::vector<std::pair<DispatcherCallback*, CORBA::ULong>> timers;
  };

  class Pass;

  // Brings the epoll set in line with the registrations on fd; FALSE when the kernel refused, the set unchanged.
  bool rearm(int fd, Watch& watch);
  void unlink(FileEvent& file);
  // Registers file's callback with other for the same event; FALSE when other refuses.
  static bool rewatch(Dispatcher& other, const FileEvent& file);
  void erase_timer(Timers::iterator timer);
  // One pass, under mutex_.
  void pass_locked();
  void collect_ready(const epoll_event* reported, int count, std::vector<FileEvent*>& ready);
  // Empties the wake-up descriptor.
  void take_wake();
  // Takes a descriptor out of the set when it reports a hang-up or an error that no registration on it will read.
  [[gnu::cold]] void drop_if_broken(int fd, Watch& watch, std::uint32_t reported);
  void serve_timers();
  void call(DispatcherCallback* cb, Event ev);
  bool is_driver() const;
  // Waits on changed_, and wakes its waiters; under mutex_.
  void await_change();
  void announce_change() {
    if (changed_waiters_ != 0) changed_.broadcast();
  }
  void become_driver();
  Handover take_all();

  SelectDispatcher* const owner_;
  const int epoll_fd_;
  const int wake_fd_;

  ZORVMT::Mutex mutex_;               // guards everything below
  ZORVMT::CondVar changed_{&mutex_};  // a driver left, or a callback returned
  int changed_waiters_ = 0;           // threads waiting on changed_
  std::uint64_t next_seq_ = 0;
  std::map<std::uint64_t, FileEvent> files_;  // in registration order
  std::unordered_map<int, Watch> watches_;
  std::unordered_multimap<DispatcherCallback*, FileEvent*> files_of_;
  Timers timers_;  // in expiry order, then registration order
  std::unordered_multimap<DispatcherCallback*, Timers::iterator> timers_of_;
  std::vector<std::uint64_t> doomed_;  // removed during a pass, erased when the outermost pass ends
  std::vector<Running> running_;       // the driver's callbacks in progress, innermost last
  bool driven_ = false;
  ZORVMT::ThreadId driver_{};
  int depth_ = 0;  // the driver's nested passes and hand-overs
  bool waiting_ = false;
  Clock::time_point wait_until_;  // when the waiting pass ends of itself; the latest time while no timer is set
  bool wake_pending_ = false;
  std::vector<CORBA::DriveWaiter*> drive_waiters_;  // told when the driver leaves
  std::vector<FileEvent*> spare_ready_;             // a pass's list of the events ready, kept for the next pass
};

// The driver's share of one pass; ends it when the pass returns or a callback throws. Made and destroyed with the
// mutex held.
class SelectDispatcher::Impl::Pass {
 public:
  explicit Pass(Impl& impl) : impl_(impl) { impl_.become_driver(); }
  ~Pass() {
    if (--impl_.depth_ > 0) return;
    for (std::uint64_t seq : impl_.doomed_) impl_.files_.erase(seq);
    impl_.doomed_.clear();
    impl_.driven_ = false;
    impl_.announce_change();
    std::vector<CORBA::DriveWaiter*> waiters;
    waiters.swap(impl_.drive_waiters_);
    for (CORBA::DriveWaiter* waiter : waiters) waiter->driver_left();
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;

 private:
  Impl& impl_;
};

SelectDispatcher::Impl::Impl(SelectDispatcher* owner)
    : owner_(owner), epoll_fd_(::epoll_create1(EPOLL_CLOEXEC)), wake_fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  epoll_event wake{};
  wake.events = EPOLLIN;
  wake.data.fd = wake_fd_;
  if (epoll_fd_ < 0 || wake_fd_ < 0 || ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, wake_fd_, &wake) != 0) {
    if (epoll_fd_ >= 0) ::close(epoll_fd_);
    if (wake_fd_ >= 0) ::close(wake_fd_);
    zorv_throw(CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO));
  }
}

SelectDispatcher::Impl::~Impl() {
  ::close(wake_fd_);
  ::close(epoll_fd_);
}

bool SelectDispatcher::Impl::is_driver() const { return driven_ && ::pthread_equal(driver_, ::pthread_self()); }

void SelectDispatcher::Impl::await_change() {
  ++changed_waiters_;
  changed_.wait();
  --changed_waiters_;
}

void SelectDispatcher::Impl::become_driver() {
  while (driven_ && !is_driver()) await_change();
  driven_ = true;
  driver_ = ::pthread_self();
  ++depth_;
}

bool SelectDispatcher::Impl::rearm(int fd, Watch& watch) {
  if (watch.events.empty()) {
    // A descriptor closed already has left the epoll set by itself.
    if (watch.armed != 0) ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
    watches_.erase(fd);
    return true;
  }
  std::uint32_t wanted = 0;
  for (const FileEvent* file : watch.events) wanted |= interest(file->event);
  if (wanted == watch.armed) return true;
  epoll_event request{};
  request.events = wanted;
  request.data.fd = fd;
  int result = ::epoll_ctl(epoll_fd_, watch.armed != 0 ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &request);
  // The set and the table disagree when a descriptor was closed, and its number reused, behind the table's back.
  if (result != 0 && errno == ENOENT) result = ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &request);
  if (result != 0 && errno == EEXIST) result = ::epoll_ctl(epoll_fd_, EPOLL_CTL_MOD, fd, &request);
  if (result == 0) {
    watch.armed = wanted;
    return true;
  }
  // A closed descriptor, or one that cannot be waited for, stays registered and is never reported.
  if (errno == EBADF || errno == EPERM) {
    watch.armed = 0;
    return true;
  }
  // The kernel has no room for the watch (ENOMEM, ENOSPC once the user's watches run out): the set is as it was.
  return false;
}

bool SelectDispatcher::Impl::add_file(Event ev, DispatcherCallback* cb, int fd) {
  ZORVMT::AutoLock lock(mutex_);
  const std::uint64_t seq = next_seq_++;
  FileEvent& file = files_.emplace(seq, FileEvent{ev, fd, cb, seq, false}).first->second;
  const auto by_callback = files_of_.emplace(cb, &file);
  Watch& watch = watches_[fd];
  watch.events.push_back(&file);
  if (rearm(fd, watch)) return true;
  const int error = errno;
  watch.events.pop_back();
  if (watch.events.empty() && watch.armed == 0) watches_.erase(fd);
  files_of_.erase(by_callback);
  files_.erase(seq);
  errno = error;
  return false;
}

void SelectDispatcher::Impl::add_timer(DispatcherCallback* cb, CORBA::ULong ms) {
  ZORVMT::AutoLock lock(mutex_);
  const Clock::time_point due = Clock::now() + std::chrono::milliseconds(ms);
  const auto timer = timers_.emplace(TimerKey{due, next_seq_++}, cb).first;
  timers_of_.emplace(cb, timer);
  if (waiting_ && due < wait_until_ && !wake_pending_) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
    wake_pending_ = true;
  }
}

void SelectDispatcher::Impl::unlink(FileEvent& file) {
  file.deleted = true;
  const auto watch = watches_.find(file.fd);
  auto& events = watch->second.events;
  events.erase(std::find(events.begin(), events.end(), &file));
  rearm(file.fd, watch->second);
  // A pass in progress may hold the record; it skips it.
  if (depth_ > 0) {
    doomed_.push_back(file.seq);
  } else {
    files_.erase(file.seq);
  }
}

void SelectDispatcher::Impl::erase_timer(Timers::iterator timer) {
  auto [first, last] = timers_of_.equal_range(timer->second);
  for (; first != last; ++first) {
    if (first->second == timer) {
      timers_of_.erase(first);
      break;
    }
  }
  timers_.erase(timer);
}

void SelectDispatcher::Impl::remove(DispatcherCallback* cb, Event ev) {
  ZORVMT::AutoLock lock(mutex_);
  if (ev == Dispatcher::All || ev == Dispatcher::Timer) {
    auto [first, last] = timers_of_.equal_range(cb);
    for (auto timer = first; timer != last; ++timer) timers_.erase(timer->second);
    timers_of_.erase(first, last);
  }
  if (ev == Dispatcher::All || is_socket_event(ev)) {
    auto [first, last] = files_of_.equal_range(cb);
    while (first != last) {
      if (matches(ev, first->second->event)) {
        unlink(*first->second);
        first = files_of_.erase(first);
      } else {
        ++first;
      }
    }
  }
  // The driver removing from inside a callback must not wait for itself.
  if (is_driver()) return;
  const auto in_progress = [&] {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const Running& call) { return call.cb == cb && matches(ev, call.event); });
  };
  while (in_progress()) await_change();
}

void SelectDispatcher::Impl::call(DispatcherCallback* cb, Event ev) {
  running_.push_back({cb, ev});
  struct Done {
    Impl& impl;
    ~Done() {
      impl.running_.pop_back();
      impl.announce_change();
    }
  } done{*this};
  Unlocked unlocked(mutex_);
  cb->callback(owner_, ev);
}

void SelectDispatcher::Impl::collect_ready(const epoll_event* reported, int count, std::vector<FileEvent*>& ready) {
  for (int i = 0; i < count; ++i) {
    const int fd = reported[i].data.fd;
    if (fd == wake_fd_) [[unlikely]] {
      take_wake();
      continue;
    }
    const auto watch = watches_.find(fd);
    if (watch == watches_.end()) continue;
    bool called = false;
    for (FileEvent* file : watch->second.events) {
      if (ready_for(file->event, reported[i].events)) {
        ready.push_back(file);
        called = true;
      }
    }
    if (!called) [[unlikely]]
      drop_if_broken(fd, watch->second, reported[i].events);
  }
  // In registration order; a single one, the usual pass, is in order already.
  if (ready.size() > 1) {
    std::sort(ready.begin(), ready.end(), [](const FileEvent* a, const FileEvent* b) { return a->seq < b->seq; });
  }
}

void SelectDispatcher::Impl::take_wake() {
  std::uint64_t value;
  [[maybe_unused]] const ssize_t read = ::read(wake_fd_, &value, sizeof value);
  wake_pending_ = false;
}

void SelectDispatcher::Impl::drop_if_broken(int fd, Watch& watch, std::uint32_t reported) {
  // A hang-up or an error is reported whatever was asked for; with only exceptional conditions asked for, nobody
  // would ever take it away, so the descriptor leaves the set until its registrations change.
  if ((reported & (EPOLLHUP | EPOLLERR)) != 0 && (watch.armed & (EPOLLIN | EPOLLOUT)) == 0 && watch.armed != 0) {
    ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
    watch.armed = 0;
  }
}

void SelectDispatcher::Impl::serve_timers() {
  while (!timers_.empty()) {
    const auto timer = timers_.begin();
    if (timer->first.first > Clock::now()) return;
    DispatcherCallback* cb = timer->second;
    erase_timer(timer);
    call(cb, Dispatcher::Timer);
  }
}

void SelectDispatcher::Impl::pass() {
  ZORVMT::AutoLock lock(mutex_);
  pass_locked();
}

void SelectDispatcher::Impl::pass_locked() {
  Pass in_pass(*this);

  // A pass without timers waits its idle time and reads no clock; a timer added meanwhile wakes it.
  int wait_ms = idle_wait_ms;
  wait_until_ = Clock::time_point::max();
  if (!timers_.empty()) [[unlikely]] {
    wait_until_ = timers_.begin()->first.first;
    wait_ms = milliseconds_until(wait_until_, Clock::now());
  }
  std::array<epoll_event, events_per_pass> reported;
  int count;
  int error;
  waiting_ = true;
  {
    Unlocked unlocked(mutex_);
    count = ::epoll_wait(epoll_fd_, reported.data(), events_per_pass, wait_ms);
    error = errno;
  }
  waiting_ = false;
  if (count < 0) {
    ZORV_ASSERT(error == EINTR);
    count = 0;
  }

  // The storage of the last pass, unless a pass it called is still using it.
  std::vector<FileEvent*> ready = std::move(spare_ready_);
  ready.clear();
  collect_ready(reported.data(), count, ready);
  for (FileEvent* file : ready) {
    if (!file->deleted) call(file->cb, file->event);
  }
  spare_ready_ = std::move(ready);
  serve_timers();
}

bool SelectDispatcher::Impl::pass_if_free(CORBA::DriveWaiter* waiter) {
  // One hold of the lock from the look to the pass: a waiter that found the dispatcher free drives it at once.
  ZORVMT::AutoLock lock(mutex_);
  if (driven_ && !is_driver()) {
    drive_waiters_.push_back(waiter);
    return false;
  }
  pass_locked();
  return true;
}

void SelectDispatcher::Impl::forget_waiter(CORBA::DriveWaiter* waiter) {
  ZORVMT::AutoLock lock(mutex_);
  std::erase(drive_waiters_, waiter);
}

void SelectDispatcher::Impl::wake() {
  // No lock: this may run in a signal handler. A surplus wake-up only ends one pass early.
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
}

bool SelectDispatcher::Impl::idle() {
  ZORVMT::AutoLock lock(mutex_);
  if (!watches_.empty()) {
    std::array<epoll_event, 2> reported;
    const int count = ::epoll_wait(epoll_fd_, reported.data(), static_cast<int>(reported.size()), 0);
    for (int i = 0; i < count; ++i) {
      if (reported[i].data.fd != wake_fd_) return false;
    }
  }
  return timers_.empty() || timers_.begin()->first.first > Clock::now();
}

SelectDispatcher::Impl::Handover SelectDispatcher::Impl::take_all() {
  Handover handover;
  for (auto& [seq, file] : files_) {
    if (!file.deleted) handover.files.push_back(file);
  }
  const Clock::time_point now = Clock::now();
  for (const auto& [key, cb] : timers_) {
    handover.timers.emplace_back(cb, static_cast<CORBA::ULong>(milliseconds_until(key.first, now)));
  }
  for (auto& [fd, watch] : watches_) {
    if (watch.armed != 0) ::epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, fd, nullptr);
  }
  files_.clear();
  watches_.clear();
  files_of_.clear();
  timers_.clear();
  timers_of_.clear();
  doomed_.clear();
  return handover;
}

bool SelectDispatcher::Impl::rewatch(Dispatcher& other, const FileEvent& file) {
  switch (file.event) {
    case Dispatcher::Read:
      return other.rd_event(file.cb, file.fd);
    case Dispatcher::Write:
      return other.wr_event(file.cb, file.fd);
    default:
      return other.ex_event(file.cb, file.fd);
  }
}

CORBA::Boolean SelectDispatcher::Impl::move(Dispatcher* other) {
  Handover handover;
  {
    ZORVMT::AutoLock lock(mutex_);
    ZORV_ASSERT(!is_driver());
    Pass exclusive(*this);
    handover = take_all();
  }
  CORBA::Boolean all = TRUE;
  int refusal = 0;
  for (const FileEvent& file : handover.files) {
    file.cb->callback(other, Dispatcher::Moved);
    if (!rewatch(*other, file)) {
      refusal = errno;
      all = FALSE;
      file.cb->callback(other, Dispatcher::Remove);
    }
  }
  for (const auto& [cb, ms] : handover.timers) {
    cb->callback(other, Dispatcher::Moved);
    other->tm_event(cb, ms);
  }
  if (!all) errno = refusal;
  return all;
}

void SelectDispatcher::Impl::tell_all(Event ev) {
  Handover handover;
  {
    ZORVMT::AutoLock lock(mutex_);
    handover = take_all();
  }
  for (const FileEvent& file : handover.files) file.cb->callback(owner_, ev);
  for (const auto& timer : handover.timers) timer.first->callback(owner_, ev);
}

SelectDispatcher::SelectDispatcher() : impl_(std::make_unique<Impl>(this)) {}

SelectDispatcher::~SelectDispatcher() { impl_->tell_all(Remove); }

CORBA::Boolean SelectDispatcher::rd_event(CORBA::DispatcherCallback* cb, CORBA::Long fd) {
  return impl_->add_file(Read, cb, fd);
}

CORBA::Boolean SelectDispatcher::wr_event(CORBA::DispatcherCallback* cb, CORBA::Long fd) {
  return impl_->add_file(Write, cb, fd);
}

CORBA::Boolean SelectDispatcher::ex_event(CORBA::DispatcherCallback* cb, CORBA::Long fd) {
  return impl_->add_file(Except, cb, fd);
}

void SelectDispatcher::tm_event(CORBA::DispatcherCallback* cb, CORBA::ULong ms) { impl_->add_timer(cb, ms); }

void SelectDispatcher::remove(CORBA::DispatcherCallback* cb, Event ev) { impl_->remove(cb, ev); }

void SelectDispatcher::run(CORBA::Boolean infinite) {
  if (!infinite) return impl_->pass();
  for (;;) impl_->pass();  // ends only by an exception from a callback
}

CORBA::Boolean SelectDispatcher::move(CORBA::Dispatcher* other) { return impl_->move(other); }

CORBA::Boolean SelectDispatcher::idle() { return impl_->idle(); }

CORBA::Boolean SelectDispatcher::run_if_free(CORBA::DriveWaiter* waiter) { return impl_->pass_if_free(waiter); }

void SelectDispatcher::forget_waiter(CORBA::DriveWaiter* waiter) { impl_->forget_waiter(waiter); }

void SelectDispatcher::wake() { impl_->wake(); }

void SelectDispatcher::block(CORBA::Boolean blocking) { blocking_sockets.store(blocking != 0); }

CORBA::Boolean SelectDispatcher::isblocking() { return blocking_sockets.load(); }

CORBA::Dispatcher* SelectDispatcherFactory::create() { return new SelectDispatcher; }

}  // namespace ZORV
