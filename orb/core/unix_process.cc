#include <fcntl.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/immortal.h>
#include <zorv/core/unix_process.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include "core/orb_impl.h"
#include "thread/signal_blocker.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

extern char** environ;

namespace ZORV {

namespace {

// The stop channel's variable: this prefix, then the child's process id in upper-case hexadecimal digits.
constexpr std::string_view stop_variable = "Process";
constexpr std::size_t id_digits = 8;

// Writes id as id_digits upper-case hexadecimal digits. Async-signal-safe.
void write_id(CORBA::ULong id, char* digits) {
  for (std::size_t i = id_digits; i-- > 0; id >>= 4) digits[i] = "0123456789ABCDEF"[id & 0xF];
}

std::string stop_variable_name(CORBA::ULong id) {
  std::string name(stop_variable);
  name.resize(stop_variable.size() + id_digits);
  write_id(id, name.data() + stop_variable.size());
  return name;
}

// The words of a command line: blanks and tabs separate them, except between double quotes, which are dropped.
// Nothing when a quote is left open.
std::optional<std::vector<std::string>> split_command_line(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      in_word = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (in_word) words.push_back(std::exchange(word, {}));
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  if (quoted) return std::nullopt;
  if (in_word) words.push_back(std::move(word));
  return words;
}

// The files that execvp would try for program, in its order: the name itself when it has a slash, else the name in
// each directory of PATH, an empty entry standing for the current one.
std::vector<std::string> program_paths(const std::string& program) {
  if (program.empty()) return {};
  if (program.find('/') != std::string::npos) return {program};
  std::string search;
  if (const char* path = std::getenv("PATH")) {
    search = path;
  } else {
    search.resize(::confstr(_CS_PATH, nullptr, 0));
    if (!search.empty()) ::confstr(_CS_PATH, search.data(), search.size());
    search.resize(std::char_traits<char>::length(search.c_str()));
  }
  std::vector<std::string> paths;
  std::string_view rest = search;
  for (;;) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    paths.push_back((dir.empty() ? std::string(".") : std::string(dir)) + "/" + program);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return paths;
}

// One read or write, made again when a signal interrupts it.
ssize_t read_retrying(int fd, void* data, std::size_t size) {
  ssize_t got;
  do got = ::read(fd, data, size);
  while (got < 0 && errno == EINTR);
  return got;
}

ssize_t write_retrying(int fd, const void* data, std::size_t size) {
  ssize_t put;
  do put = ::write(fd, data, size);
  while (put < 0 && errno == EINTR);
  return put;
}

// A pidfd of the child pid. Called through the system call: the C library's declaration lacks C linkage in C++.
int open_pidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

void reap(pid_t pid) {
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Everything a child needs between fork and exec, made before the fork: a child of a process with threads may make
// only async-signal-safe calls until it has executed its program.
class Launch {
 public:
  // FALSE when the command line names no program.
  bool prepare(const std::string& cmdline, int stop_fd) {
    std::optional<std::vector<std::string>> words = split_command_line(cmdline);
    if (!words || words->empty()) return false;
    words_ = std::move(*words);
    paths_ = program_paths(words_.front());
    if (paths_.empty()) return false;
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
    // The child writes its own id over the placeholder; its variable comes first, so that it wins over any other of
    // the same name.
    stop_entry_ = stop_variable_name(0) + "=" + std::to_string(stop_fd);
    envp_.push_back(stop_entry_.data());
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) envp_.push_back(*entry);
    envp_.push_back(nullptr);
    return true;
  }

  // In the child: waits for the parent's word to go, then executes the program with only the standard descriptors
  // and stop_fd left open. When no program could be executed, reports the error number on control.
  [[noreturn]] void exec(int stop_fd, int control) {
    char go;
    if (read_retrying(control, &go, 1) != 1) ::_exit(127);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    write_id(static_cast<CORBA::ULong>(::getpid()), stop_entry_.data() + stop_variable.size());
    ::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    ::fcntl(stop_fd, F_SETFD, 0);
    int error = ENOENT;
    bool denied = false;
    for (const std::string& path : paths_) {
      ::execve(path.c_str(), argv_.data(), envp_.data());
      error = errno;
      if (error == EACCES) {
        denied = true;
      } else if (error != ENOENT && error != ENOTDIR) {
        break;
      }
    }
    if (denied && (error == ENOENT || error == ENOTDIR)) error = EACCES;
    write_retrying(control, &error, sizeof error);
    ::_exit(127);
  }

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;  // into words_
  std::vector<std::string> paths_;
  std::string stop_entry_;
  std::vector<char*> envp_;  // stop_entry_, then the parent's environment
};

// The process ORB's dispatcher, which runs the callbacks of children's ends, with the reference that keeps the ORB
// alive meanwhile; a null dispatcher when the process has no ORB, which is never made here.
struct OrbDispatcher {
  CORBA::ORB_var orb = ProcessOrb::get();
  CORBA::Dispatcher* dispatcher = CORBA::is_nil(orb) ? nullptr : orb.in()->dispatcher();
};

// Waits for the parent's request to stop on the inherited channel, then shuts the process ORB down, if there is one.
class StopWaiter : public ZORVMT::Thread {
 public:
  explicit StopWaiter(int fd) : Thread(Detached), fd_(fd) {}

  void _run(void*) override {
    std::uint64_t count;
    const bool asked = read_retrying(fd_, &count, sizeof count) == sizeof count;
    ::close(fd_);
    if (asked) stop_orb();
    delete this;
  }

 private:
  static void stop_orb() {
    // A process that has no ORB has nothing to stop; none is made for it.
    CORBA::ORB_var orb = ProcessOrb::get();
    if (CORBA::is_nil(orb)) return;
    try {
      orb->shutdown(FALSE);
      orb->perform_work();
    } catch (const CORBA::SystemException&) {
      // The ORB was shut down already, or is being destroyed: it stops anyway.
    }
  }

  const int fd_;
};

// The stop channel this process inherited: the descriptor its variable names, when that is an eventfd.
std::optional<int> inherited_stop_channel() {
  const char* value = std::getenv(stop_variable_name(static_cast<CORBA::ULong>(::getpid())).c_str());
  if (value == nullptr) return std::nullopt;
  const std::string_view text = value;
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc() || end != text.data() + text.size() || fd < 0) return std::nullopt;
  // The variable outlives the descriptor when the program executes another in the same process.
  std::array<char, 64> target{};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target.data(), target.size() - 1);
  if (length < 0 || std::string_view(target.data(), static_cast<std::size_t>(length)) != "anon_inode:[eventfd]") {
    return std::nullopt;
  }
  return fd;
}

constinit std::atomic<bool> stop_channel_taken{false};

}  // namespace

// Watches the children of every UnixProcess: one thread waits on their pidfds in one epoll set and reaps each child
// that ends. Lives as long as the process.
class ChildWatcher {
 public:
  static ChildWatcher& instance() {
    static Immortal<ChildWatcher> watcher;
    return *watcher;
  }

  // Makes the epoll set and starts the thread, once; FALSE when either cannot be made.
  bool start() {
    SignalBlocker blocker;
    if (thread_) return true;
    if (epoll_fd_ < 0) epoll_fd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (epoll_fd_ < 0) return false;
    auto thread = std::make_unique<Body>(*this);
    if (thread->start() != ZORVMT::Thread::NoError) return false;
    thread_ = std::move(thread);
    return true;
  }

  // Watches the child pid, whose program may not have been executed yet; FALSE when it cannot be watched.
  bool watch(pid_t pid, int pidfd) {
    SignalBlocker blocker;
    epoll_event interest{};
    interest.events = EPOLLIN;
    interest.data.u64 = static_cast<std::uint64_t>(pid);
    if (::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, pidfd, &interest) != 0) return false;
    children_.emplace(pid, Child{pidfd, nullptr, true, false});
    return true;
  }

  // The child's program runs: from now on its end is owner's.
  void started(pid_t pid, UnixProcess* owner) {
    SignalBlocker blocker;
    Child& child = children_.at(pid);
    child.owner = owner;
    child.starting = false;
    owner->exit_status_.store(-1);
    owner->pid_.store(static_cast<CORBA::ULong>(pid));
    // An end seen meanwhile was put aside; level-triggered, the set reports it again.
    if (child.ended) arm(pid, child, EPOLLIN);
  }

  // No program was executed: the child is forgotten, and its caller reaps it.
  void failed(pid_t pid) {
    SignalBlocker blocker;
    const auto child = children_.find(pid);
    ::close(child->second.pidfd);
    children_.erase(child);
  }

  // The object is going: nothing calls it once this returns, except the caller's own thread if it is inside the
  // callback. Answers the dispatcher that may still hold its notice.
  CORBA::Dispatcher* forget(UnixProcess* process) {
    SignalBlocker blocker;
    const auto child = children_.find(static_cast<pid_t>(process->pid_.load()));
    if (child != children_.end() && child->second.owner == process) child->second.owner = nullptr;
    due_.erase(std::remove(due_.begin(), due_.end(), process), due_.end());
    while (called_elsewhere(process)) settled_.wait();
    return std::exchange(process->notice_in_, nullptr);
  }

  void detach(UnixProcess* process) {
    SignalBlocker blocker;
    process->callback_ = nullptr;
  }

  // A dispatcher event for the notice of process.
  void notice(UnixProcess* process, CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) {
    SignalBlocker blocker;
    switch (ev) {
      case CORBA::Dispatcher::Timer:
        // A notice taken back by the destructor is not delivered.
        if (std::exchange(process->notice_in_, nullptr) != nullptr) call_back(process, blocker);
        break;
      case CORBA::Dispatcher::Moved:
        if (process->notice_in_ != nullptr) process->notice_in_ = d;
        break;
      case CORBA::Dispatcher::Remove:
        process->notice_in_ = nullptr;
        break;
      default:
        break;
    }
  }

 private:
  struct Child {
    int pidfd;
    UnixProcess* owner;  // null while the program is not yet known to run, and once the object has gone
    bool starting;       // run has not yet learnt whether the program was executed
    bool ended;          // the child ended while starting; its end is put aside until then
  };
  // A callback in progress, and the thread calling it.
  struct Call {
    UnixProcess* process;
    ZORVMT::ThreadId thread;
  };

  class Body : public ZORVMT::Thread {
   public:
    explicit Body(ChildWatcher& watcher) : Thread(Detached), watcher_(watcher) {}
    void _run(void*) override { watcher_.run(); }

   private:
    ChildWatcher& watcher_;
  };

  [[noreturn]] void run() {
    std::array<epoll_event, 64> ready;
    for (;;) {
      const int count = ::epoll_wait(epoll_fd_, ready.data(), static_cast<int>(ready.size()), -1);
      if (count < 0) {
        ZORV_ASSERT(errno == EINTR);
        continue;
      }
      // Fetched before the signal mutex is taken: the ORB has locks of its own.
      const OrbDispatcher orb;
      {
        SignalBlocker blocker;
        for (int i = 0; i < count; ++i) ended(static_cast<pid_t>(ready[i].data.u64), orb.dispatcher);
      }
      deliver_due();
    }
  }

  // With the signal mutex held: the child pid has ended. Reaps it and hands its end to its object's callback, through d
  // when the process has an ORB's dispatcher, else through the watcher thread itself.
  void ended(pid_t pid, CORBA::Dispatcher* d) {
    const auto found = children_.find(pid);
    if (found == children_.end()) return;
    Child& child = found->second;
    if (child.starting) {
      // Its pidfd stays readable; the set stops asking until run knows whether the child is its object's.
      child.ended = true;
      arm(pid, child, 0);
      return;
    }
    // Reaped with the signal mutex held, so that the id is not reused before the child has left the table. An event of
    // an earlier wait may concern a child that has since been reaped and whose id a running child has now: nothing
    // waits for that one. A child that somebody else has reaped has ended all the same.
    siginfo_t info{};
    int reaped;
    do reaped = ::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(child.pidfd), &info, WEXITED | WNOHANG);
    while (reaped < 0 && errno == EINTR);
    if (reaped == 0 && info.si_pid == 0) return;
    ZORV_ASSERT(reaped == 0 || errno == ECHILD);
    UnixProcess* owner = child.owner;
    ::close(child.pidfd);
    children_.erase(found);
    if (owner == nullptr) return;
    owner->exit_status_.store(0);
    if (owner->callback_ == nullptr) return;
    if (d == nullptr) {
      due_.push_back(owner);
    } else if (owner->notice_in_ == nullptr) {
      // Registering takes only the dispatcher's own lock, after the signal mutex, and never waits for a callback.
      owner->notice_in_ = d;
      d->tm_event(owner, 0);
    }
  }

  void arm(pid_t pid, Child& child, std::uint32_t events) {
    epoll_event interest{};
    interest.events = events;
    interest.data.u64 = static_cast<std::uint64_t>(pid);
    ZORV_ASSERT(::epoll_ctl(epoll_fd_, EPOLL_CTL_MOD, child.pidfd, &interest) == 0);
  }

  // In the watcher thread, the callbacks of a process without an ORB, one at a time: any callback may destroy other
  // objects, so each is taken from the list afresh.
  void deliver_due() {
    SignalBlocker blocker;
    while (!due_.empty()) {
      UnixProcess* process = due_.front();
      due_.erase(due_.begin());
      try {
        call_back(process, blocker);
      } catch (...) {
        // The watcher must go on watching.
        ZORVMT::AutoDebugLock output;
        std::cerr << "process callback: uncaught exception" << std::endl;
      }
    }
  }

  // Under blocker: calls the callback of process, if it still has one, without the signal mutex; the object is not
  // touched once the callback has returned, since it may have destroyed the object.
  void call_back(UnixProcess* process, SignalBlocker& blocker) {
    ProcessCallback* cb = process->callback_;
    if (cb == nullptr) return;
    const ZORVMT::ThreadId self = ZORVMT::Thread::self();
    calls_.push_back({process, self});
    struct Returned {
      ChildWatcher& watcher;
      SignalBlocker& blocker;
      UnixProcess* process;
      ZORVMT::ThreadId self;
      ~Returned() {
        blocker.block();
        const auto call = std::find_if(watcher.calls_.begin(), watcher.calls_.end(), [&](const Call& c) {
          return c.process == process && ::pthread_equal(c.thread, self);
        });
        watcher.calls_.erase(call);
        watcher.settled_.broadcast();
      }
    } returned{*this, blocker, process, self};
    blocker.unblock();
    cb->callback(process, ProcessCallback::Exited);
  }

  bool called_elsewhere(UnixProcess* process) const {
    const ZORVMT::ThreadId self = ZORVMT::Thread::self();
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.process == process && !::pthread_equal(c.thread, self); });
  }

  // The signal mutex guards everything below, and the fields of every UnixProcess that say so.
  ZORVMT::CondVar settled_{&OSMisc::SignalMutex()};  // a callback has returned
  std::unordered_map<pid_t, Child> children_;        // the children not yet reaped, by process id
  std::vector<UnixProcess*> due_;                    // objects whose callback the watcher thread is to call, in order
  std::vector<Call> calls_;
  int epoll_fd_ = -1;
  std::unique_ptr<ZORVMT::Thread> thread_;  // never joined; it waits as long as the process lives
};

UnixProcess::UnixProcess(const char* cmdline, ProcessCallback* cb)
    : callback_(cb), cmdline_(cmdline != nullptr ? cmdline : "") {}

UnixProcess::~UnixProcess() {
  if (CORBA::Dispatcher* d = ChildWatcher::instance().forget(this)) d->remove(this, CORBA::Dispatcher::All);
  if (stop_fd_ >= 0) ::close(stop_fd_);
}

bool UnixProcess::run() {
  if (pid_.load() != 0 && exit_status_.load() < 0) return false;
  ChildWatcher& watcher = ChildWatcher::instance();
  if (!watcher.start()) return false;
  // Made before the child exists, so that a stop asked for at once is not lost.
  const int stop_fd = ::eventfd(0, EFD_CLOEXEC);
  if (stop_fd < 0) return false;
  Launch launch;
  int control[2];
  if (!launch.prepare(cmdline_, stop_fd) || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, control) != 0) {
    ::close(stop_fd);
    return false;
  }
  const pid_t pid = ::fork();
  if (pid == 0) launch.exec(stop_fd, control[1]);
  ::close(control[1]);
  // The child waits for a word before it executes anything, so that it is watched from its start; it cannot have
  // been reaped by anybody yet.
  const int pidfd = pid > 0 ? open_pidfd(pid) : -1;
  bool executed = false;
  if (pidfd >= 0 && watcher.watch(pid, pidfd)) {
    // A child killed before it read the word must not take this process with it through SIGPIPE.
    int error;
    executed = ::send(control[0], "g", 1, MSG_NOSIGNAL) == 1 &&
               read_retrying(control[0], &error, sizeof error) != static_cast<ssize_t>(sizeof error);
    if (!executed) watcher.failed(pid);
  } else if (pidfd >= 0) {
    ::close(pidfd);
  }
  ::close(control[0]);
  if (!executed) {
    // Without its word, or after a failed exec, the child ends by itself.
    if (pid > 0) reap(pid);
    ::close(stop_fd);
    return false;
  }
  if (stop_fd_ >= 0) ::close(stop_fd_);
  stop_fd_ = stop_fd;
  watcher.started(pid, this);
  return true;
}

bool UnixProcess::exited() { return pid_.load() == 0 || exit_status_.load() >= 0; }

bool UnixProcess::exit_status() { return exit_status_.load() == 0; }

void UnixProcess::terminate() {
  if (stop_fd_ < 0) return;
  const std::uint64_t one = 1;
  write_retrying(stop_fd_, &one, sizeof one);
}

void UnixProcess::detach() { ChildWatcher::instance().detach(this); }

UnixProcess::operator bool() { return pid_.load() != 0; }

void UnixProcess::callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) {
  ChildWatcher::instance().notice(this, d, ev);
}

void UnixProcess::win32_process_init() { ChildWatcher::instance().start(); }

void UnixProcess::_init() {
  const std::optional<int> fd = inherited_stop_channel();
  if (!fd || stop_channel_taken.exchange(true)) return;
  // The program's own children must not inherit it.
  ::fcntl(*fd, F_SETFD, FD_CLOEXEC);
  auto* waiter = new StopWaiter(*fd);
  if (waiter->start() != ZORVMT::Thread::NoError) {
    ::close(*fd);
    delete waiter;
  }
}

}  // namespace ZORV
