// Children of a process with an ORB: their ends are reported through the ORB's dispatcher, and a child's ORB is
// stopped through the process wrapper.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/core/unix_process.h>
#include <zorv/reference/object.h>
#include <zorv/thread/thread.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/orb_impl.h"
#include "support/process_orb_aside.h"

namespace {

using std::chrono::steady_clock;

constexpr auto patience = std::chrono::seconds(30);

std::string child(const std::string& arguments) { return "\"" PROCESS_CHILD "\" " + arguments; }

// Records the ends reported to it and the threads that reported them.
class Ends : public ZORV::ProcessCallback {
 public:
  std::vector<ZORV::Process*> reported;
  std::vector<std::thread::id> threads;
  void callback(ZORV::Process* process, Event event) override {
    EXPECT_EQ(event, Exited);
    EXPECT_TRUE(process->exited());
    reported.push_back(process);
    threads.push_back(std::this_thread::get_id());
  }
};

// The named pipe through which a child with an ORB tells how far it got, read through the ORB's dispatcher.
class Fifo : public CORBA::DispatcherCallback {
 public:
  explicit Fifo(CORBA::ORB_ptr orb)
      : orb_(orb), path_(testing::TempDir() + "process_orb." + std::to_string(::getpid())) {
    ::unlink(path_.c_str());
    EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    // Opening for reading without waiting for a writer; until one comes and goes, the pipe is not reported.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(fd_, 0);
    orb_->dispatcher()->rd_event(this, fd_);
  }
  ~Fifo() override {
    orb_->dispatcher()->remove(this, CORBA::Dispatcher::All);
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }

  void callback(CORBA::Dispatcher* d, CORBA::Dispatcher::Event ev) override {
    if (ev != CORBA::Dispatcher::Read) return;
    char buffer[256];
    const ssize_t got = ::read(fd_, buffer, sizeof buffer);
    if (got > 0) {
      text_.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      // The child has closed its end.
      d->remove(this, CORBA::Dispatcher::Read);
    }
  }

  // The next line, running the ORB until it has come; "" when it does not come in good time.
  std::string line() {
    const auto give_up = steady_clock::now() + patience;
    while (text_.find('\n') == std::string::npos && steady_clock::now() < give_up) orb_->perform_work();
    const std::size_t end = text_.find('\n');
    if (end == std::string::npos) return "";
    std::string line = text_.substr(0, end);
    text_.erase(0, end + 1);
    return line;
  }

 private:
  CORBA::ORB_ptr orb_;
  std::string path_;
  int fd_ = -1;
  std::string text_;
};

// A test with a process ORB of its own, whose main thread is the test's.
class UnixProcessWithOrb : public testing::Test {
 protected:
  void SetUp() override {
    int argc = 0;
    orb_ = new CORBA::ORB(argc, nullptr, "");
    orb_->dispatcher_factory(new ZORV::SelectDispatcherFactory);
    orb_->dispatcher(orb_->create_dispatcher());
    orb_->set_main_thread_id(ZORVMT::Thread::self());
    ZORV::ProcessOrb::set(CORBA::ORB::_duplicate(orb_));
  }
  void TearDown() override {
    orb_->destroy();
    CORBA::release(orb_);
  }

  // Runs passes of the ORB until done answers true, for a good while at most.
  template <class Done>
  bool serve_until(Done done) {
    const auto give_up = steady_clock::now() + patience;
    while (!done() && steady_clock::now() < give_up) orb_->perform_work();
    return done();
  }

  // The program's shared ORB, if one was made, while the test's own is the process ORB.
  support::ProcessOrbAside aside_;
  CORBA::ORB_ptr orb_ = nullptr;
};

// A child started through the process wrapper is stopped through it, and its end is reported in the thread that runs
// the ORB.
TEST_F(UnixProcessWithOrb, StopsAChildsOrbAndReportsItsEndThroughTheDispatcher) {
  Fifo fifo(orb_);
  Ends ends;
  ZORV::UnixProcess process(("\"" PROCESS_ORB_CHILD "\" \"" + fifo.path() + "\"").c_str(), &ends);
  ASSERT_TRUE(process.run());
  ASSERT_EQ(fifo.line(), "running");
  EXPECT_FALSE(process.exited());
  process.terminate();
  EXPECT_EQ(fifo.line(), "stopped");
  ASSERT_TRUE(serve_until([&] { return !ends.reported.empty(); }));
  EXPECT_EQ(ends.reported, std::vector<ZORV::Process*>{&process});
  EXPECT_EQ(ends.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

// The notice of a child's end waits in the dispatcher; an object destroyed meanwhile takes it back.
TEST_F(UnixProcessWithOrb, DestroyedObjectTakesItsNoticeBack) {
  Ends ends;
  auto process = std::make_unique<ZORV::UnixProcess>(child("exit 0").c_str(), &ends);
  ASSERT_TRUE(process->run());
  const auto give_up = steady_clock::now() + patience;
  while (!process->exited() && steady_clock::now() < give_up) std::this_thread::yield();
  ASSERT_TRUE(process->exited());
  process.reset();

  // The witness's notice comes after the one taken back would have come.
  ZORV::UnixProcess witness(child("exit 0").c_str(), &ends);
  ASSERT_TRUE(witness.run());
  ASSERT_TRUE(serve_until([&] { return !ends.reported.empty(); }));
  EXPECT_EQ(ends.reported, std::vector<ZORV::Process*>{&witness});
}

}  // namespace
