// The event channel daemon as its users run it, for the tests: a child process that listens on loopback at a port
// the system picks and registers its factory with a naming context of the test process, which hands the reference
// to the test. The test process serves its own consumers and suppliers from an ORB loop in a thread of its own.
#pragma once

#include <CORBA.h>
#include <coss/CosEventChannelAdmin.h>
#include <coss/CosNaming.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_dir.h"

extern char** environ;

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

// The root context of a naming service that only records what is bound in it.
class RecordingContext : public virtual POA_CosNaming::NamingContext {
 public:
  void rebind(const CosNaming::Name& n, CORBA::Object_ptr obj) override {
    std::lock_guard hold(lock_);
    name_.clear();
    for (CORBA::ULong i = 0; i < n.length(); ++i) name_ += std::string(i ? "/" : "") + n[i].id.in();
    bound_ = CORBA::Object::_duplicate(obj);
    changed_.notify_all();
  }
  // The object bound first, or nil after the deadline.
  CORBA::Object_ptr wait_for_binding(std::string& name) {
    std::unique_lock hold(lock_);
    changed_.wait_for(hold, kDeadline, [&] { return !CORBA::is_nil(bound_.in()); });
    name = name_;
    return CORBA::Object::_duplicate(bound_.in());
  }

  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  CORBA::Object_ptr resolve(const CosNaming::Name&) override { refuse(); }
  void unbind(const CosNaming::Name&) override { refuse(); }
  CosNaming::NamingContext_ptr new_context() override { refuse(); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name&) override { refuse(); }
  void destroy() override { refuse(); }
  void list(CORBA::ULong, CosNaming::BindingList_out, CosNaming::BindingIterator_out) override { refuse(); }

 private:
  [[noreturn]] static void refuse() { throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO); }

  std::mutex lock_;  // guards name_ and bound_
  std::condition_variable changed_;
  std::string name_;
  CORBA::Object_var bound_;
};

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

// The test process's ORB: it listens on loopback and serves from a thread of its own until the end of the test.
class ServingOrb {
 public:
  ServingOrb() {
    std::vector<std::string> words{"events_tests", "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    orb_ = CORBA::ORB_init(argc, argv.data());
    CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
    poa_ = PortableServer::POA::_narrow(object.in());
    PortableServer::POAManager_var manager = poa_->the_POAManager();
    manager->activate();
    loop_ = std::thread([orb = orb_.in()] { orb->run(); });
  }
  ~ServingOrb() {
    orb_->shutdown(TRUE);
    loop_.join();
    poa_ = PortableServer::POA::_nil();
    orb_->destroy();
  }
  ServingOrb(const ServingOrb&) = delete;
  ServingOrb& operator=(const ServingOrb&) = delete;

  CORBA::ORB_ptr orb() const { return orb_.in(); }

  // A new servant of the test, kept until the ORB is gone. Any thread.
  template <class Servant>
  Servant* make() {
    auto servant = std::make_unique<Servant>();
    Servant* made = servant.get();
    std::lock_guard hold(servants_lock_);
    servants_.push_back(std::move(servant));
    return made;
  }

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

 private:
  // Declared first, so that they go after the ORB.
  std::mutex servants_lock_;  // guards servants_
  std::vector<std::unique_ptr<PortableServer::ServantBase>> servants_;
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::thread loop_;
};

// One run of evchan, registered with a RecordingContext of the test's ORB unless no_naming.
class Evchan {
 public:
  Evchan(ServingOrb& orb, const ScratchDir& scratch, std::vector<std::string> options, bool no_naming = false)
      : err_(scratch.path("evchan" + std::to_string(::getpid()) + "-" + std::to_string(++runs()) + ".err")) {
    std::vector<std::string> words{EVCHAN, "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    RecordingContext* context = nullptr;
    CosNaming::NamingContext_var root;
    if (!no_naming) {
      context = orb.make<RecordingContext>();
      root = context->_this();
      CORBA::String_var ior = orb.orb()->object_to_string(root.in());
      words.push_back("-ORBInitRef");
      words.push_back(std::string("NameService=") + ior.in());
    }
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!context) return;
    CORBA::Object_var bound = context->wait_for_binding(name_);
    factory_ = SimpleEventChannelAdmin::EventChannelFactory::_narrow(bound.in());
  }
  ~Evchan() {
    if (pid_ > 0) stop(SIGKILL);
  }
  Evchan(const Evchan&) = delete;
  Evchan& operator=(const Evchan&) = delete;

  // Nil when the daemon registered nothing before the deadline.
  SimpleEventChannelAdmin::EventChannelFactory_ptr factory() const { return factory_.in(); }
  const std::string& registered_name() const { return name_; }

  // Whether the daemon catches signal now.
  bool catches(int signal) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
  }
  // Whether the daemon catches signal, once it does or the deadline has passed. Without a registration to wait for,
  // this is how a test knows that the daemon has come as far as its stop handler.
  bool wait_until_catching(int signal) const {
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    while (!catches(signal)) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::yield();
    }
    return true;
  }

  // Sends signal, waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGINT) {
    ::kill(pid_, signal);
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status);
  }

  // What the daemon wrote on its error stream so far.
  std::string err() const {
    std::ifstream in(err_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  static int& runs() {
    static int count = 0;
    return count;
  }

  std::string err_;
  std::string name_;
  SimpleEventChannelAdmin::EventChannelFactory_var factory_;
  pid_t pid_ = -1;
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
