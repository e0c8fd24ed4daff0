// The event channel daemon as its users run it, for the tests: a child process that listens on loopback at a port
// the system picks and registers its factory with a naming context of the test process, which hands the reference
// to the test. The test process serves its own consumers and suppliers from an ORB loop in a thread of its own.
#pragma once

#include <CORBA.h>
#include <coss/CosEventChannelAdmin.h>
#include <coss/CosNaming.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/recording_naming.h"
#include "support/scratch_dir.h"
#include "support/serving_orb.h"

namespace evchan_test {

// Long enough for a loaded machine under a sanitizer; a test that works ends far sooner.
constexpr auto kDeadline = std::chrono::seconds(60);

inline CORBA::Any event(CORBA::Long value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

inline CORBA::Long value_of(const CORBA::Any& any) {
  CORBA::Long value = -1;
  return (any >>= value) ? value : -1;
}

// A push consumer of the test process that keeps the events it was given, in the order they came.
class PushLog : public virtual POA_CosEventComm::PushConsumer {
 public:
  void push(const CORBA::Any& data) override {
    std::lock_guard hold(lock_);
    events_.push_back(value_of(data));
    changed_.notify_all();
  }
  void disconnect_push_consumer() override {
    std::lock_guard hold(lock_);
    disconnected_ = true;
    changed_.notify_all();
  }

  // The events so far, once there are at least count of them or the deadline has passed.
  std::vector<CORBA::Long> wait_for(std::size_t count) {
    std::unique_lock hold(lock_);
    changed_.wait_for(hold, kDeadline, [&] { return events_.size() >= count; });
    return events_;
  }
  // Whether there are count events, after a short while at most: for tests that go on either way.
  bool wait_briefly_for(std::size_t count) {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, std::chrono::milliseconds(20), [&] { return events_.size() >= count; });
  }
  std::vector<CORBA::Long> events() {
    std::lock_guard hold(lock_);
    return events_;
  }
  bool wait_until_disconnected() {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, kDeadline, [&] { return disconnected_; });
  }

 private:
  std::mutex lock_;  // guards events_ and disconnected_
  std::condition_variable changed_;
  std::vector<CORBA::Long> events_;
  bool disconnected_ = false;
};

// A reference of the interface to a loopback port where nobody listens.
template <class Interface>
typename Interface::_ptr_type on_closed_port(const char* repoid) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length), 0);
  ::close(s);
  const char key[] = "gone";
  CORBA::Object_var object = new CORBA::Object(
      new CORBA::IOR(repoid, {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key), 4,
                                                    ZORV::InetAddress("127.0.0.1", ntohs(address.sin_port)))}));
  return Interface::_narrow(object.in());
}

// An empty file that tells when a process opens it.
class WatchedFile {
 public:
  explicit WatchedFile(std::string path) : path_(std::move(path)) {
    std::ofstream{path_};
    EXPECT_GE(watch_, 0);
    EXPECT_GE(::inotify_add_watch(watch_, path_.c_str(), IN_OPEN), 0);
  }
  ~WatchedFile() { ::close(watch_); }
  WatchedFile(const WatchedFile&) = delete;
  WatchedFile& operator=(const WatchedFile&) = delete;

  const std::string& path() const { return path_; }
  // Whether the file has been opened, once it has or the deadline has passed.
  bool wait_until_opened() const {
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    pollfd ready{watch_, POLLIN, 0};
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      if (::poll(&ready, 1, static_cast<int>(left.count())) > 0) return true;
    }
  }

 private:
  std::string path_;
  int watch_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
};

// One run of evchan, registered with a RecordingNamingContext of the test's ORB unless no_naming. Its ORB reads an
// empty configuration file of the test's, which tells the test that the daemon has started its ORB.
class Evchan {
 public:
  Evchan(ServingOrb& orb, const ScratchDir& scratch, std::vector<std::string> options, bool no_naming = false)
      : configuration_(scratch.path("evchan" + std::to_string(::getpid()) + "-" + std::to_string(++runs()) + ".rc")),
        process_(child(orb, configuration_.path(), std::move(options), no_naming ? nullptr : &context_)) {
    if (context_ == nullptr) return;
    CORBA::Object_var bound = context_->bindings().wait_for_first(name_);
    factory_ = SimpleEventChannelAdmin::EventChannelFactory::_narrow(bound.in());
  }
  Evchan(const Evchan&) = delete;
  Evchan& operator=(const Evchan&) = delete;

  // Nil when the daemon registered nothing before the deadline.
  SimpleEventChannelAdmin::EventChannelFactory_ptr factory() const { return factory_.in(); }
  const std::string& registered_name() const { return name_; }

  // Whether the daemon catches signal now.
  bool catches(int signal) const {
    std::ifstream in("/proc/" + std::to_string(process_.pid()) + "/status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
  }
  // Whether the daemon catches signal, once it does or the deadline has passed. Without a registration to wait for,
  // this is how a test knows that the daemon has come as far as its stop handler.
  // The daemon installs its stop handler before it starts its ORB, which reads the configuration file.
  bool wait_until_catching(int signal) const { return configuration_.wait_until_opened() && catches(signal); }

  // Sends signal, waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGINT) { return process_.stop(signal); }

  // What the daemon wrote on its error stream so far.
  std::string err() const { return process_.err(); }
  // Whether the daemon's error stream holds text, once it does or the deadline has passed.
  bool wait_for_err(const std::string& text) const {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    EXPECT_GE(::inotify_add_watch(watch, err_path(configuration_.path()).c_str(), IN_MODIFY), 0);
    // The watch is in place before each look, so that no write between a look and the wait goes unseen.
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    bool found = false;
    for (;;) {
      found = err().find(text) != std::string::npos;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (found || left.count() <= 0) break;
      pollfd ready{watch, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
      char events[4096];
      while (::read(watch, events, sizeof events) > 0) {
      }
    }
    ::close(watch);
    return found;
  }

 private:
  // The daemon's start, its ORB reading configuration; context, unless null, becomes a new naming context of orb that
  // the daemon is given.
  static ChildProcess::Start child(ServingOrb& orb, const std::string& configuration, std::vector<std::string> options,
                                   RecordingNamingContext** context) {
    std::vector<std::string> words{EVCHAN, "-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBConfFile", configuration};
    if (context != nullptr) {
      *context = orb.make<RecordingNamingContext>();
      words.push_back("-ORBInitRef");
      words.push_back("NameService=" + orb.reference(*context));
    }
    words.insert(words.end(), options.begin(), options.end());
    return {words, "", "/dev/null", "/dev/null", err_path(configuration)};
  }
  // The file of the daemon's error stream, beside its configuration file.
  static std::string err_path(const std::string& configuration) {
    return configuration.substr(0, configuration.size() - 3) + ".err";
  }
  static int& runs() {
    static int count = 0;
    return count;
  }

  RecordingNamingContext* context_ = nullptr;  // declared first: the start sets it
  std::string name_;
  SimpleEventChannelAdmin::EventChannelFactory_var factory_;
  WatchedFile configuration_;  // made before the daemon starts
  ChildProcess process_;
};

// The four ends a client of a channel uses, connected with nil clients where the test gives none.
struct Ends {
  explicit Ends(CosEventChannelAdmin::EventChannel_ptr channel)
      : consumers(channel->for_consumers()), suppliers(channel->for_suppliers()) {}

  // A push proxy whose supplier is nil, ready for pushes.
  CosEventChannelAdmin::ProxyPushConsumer_ptr push_in() {
    CosEventChannelAdmin::ProxyPushConsumer_ptr proxy = suppliers->obtain_push_consumer();
    proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
    return proxy;
  }
  // A proxy that pushes to consumer.
  CosEventChannelAdmin::ProxyPushSupplier_ptr push_out(CosEventComm::PushConsumer_ptr consumer) {
    CosEventChannelAdmin::ProxyPushSupplier_ptr proxy = consumers->obtain_push_supplier();
    proxy->connect_push_consumer(consumer);
    return proxy;
  }
  // A proxy to pull from, with a nil consumer.
  CosEventChannelAdmin::ProxyPullSupplier_ptr pull_out() {
    CosEventChannelAdmin::ProxyPullSupplier_ptr proxy = consumers->obtain_pull_supplier();
    proxy->connect_pull_consumer(CosEventComm::PullConsumer::_nil());
    return proxy;
  }

  CosEventChannelAdmin::ConsumerAdmin_var consumers;
  CosEventChannelAdmin::SupplierAdmin_var suppliers;
};

}  // namespace evchan_test
