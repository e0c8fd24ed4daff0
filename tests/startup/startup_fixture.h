// What the start-up tests share: an argument vector, and stand-ins for the IIOP layer and the ORB initializers that
// record what ORB_init asks of them.
#pragma once

#include "core/iiop_startup.h"
#include "core/orb_initializers.h"
#include "support/idle_adapter.h"

#include <gtest/gtest.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/reference/address.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// argv of a program named "prog", with the words given after its name.
class Args {
 public:
  explicit Args(const std::vector<std::string>& words) : words_{"prog"} {
    words_.insert(words_.end(), words.begin(), words.end());
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
    argc = static_cast<int>(words_.size());
  }
  Args(const Args&) = delete;
  Args& operator=(const Args&) = delete;

  char** argv() { return pointers_.data(); }
  // The words left behind the program's name.
  std::vector<std::string> left() const {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(pointers_[i]);
    return words;
  }

  int argc;

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

// An adapter that serves nothing and tells when it goes.
class GoneAdapter : public IdleAdapter {
 public:
  explicit GoneAdapter(std::function<void()> gone) : gone_(std::move(gone)) {}
  ~GoneAdapter() override { gone_(); }

 private:
  std::function<void()> gone_;
};

// Records what ORB_init asks of the GIOP layer, and how many of the adapters it made are still there. Any thread may
// call.
class RecordingIIOP : public ZORV::IIOPStartup {
 public:
  struct Made {
    CORBA::UShort version;
    CORBA::ULong max_message_size;
  };

  std::unique_ptr<CORBA::ObjectAdapter> make_proxy(CORBA::ORB_ptr, CORBA::UShort version,
                                                   CORBA::ULong max_size) override {
    std::lock_guard lock(mutex_);
    proxies.push_back({version, max_size});
    return made();
  }
  std::unique_ptr<CORBA::ObjectAdapter> make_server(CORBA::ORB_ptr, CORBA::UShort version, CORBA::ULong max_size,
                                                    const std::vector<const CORBA::Address*>& addrs,
                                                    const CORBA::Address* proxy_addr) override {
    std::lock_guard lock(mutex_);
    servers.push_back({version, max_size});
    const std::string via = proxy_addr ? " as " + proxy_addr->stringify() : "";
    for (const CORBA::Address* addr : addrs) listened.push_back(addr->stringify() + via);
    if (addrs.empty()) listened.push_back("everywhere" + via);
    if (!listen_works) return nullptr;
    return made();
  }

  int alive() {
    std::lock_guard lock(mutex_);
    return alive_;
  }

  std::vector<Made> proxies;
  std::vector<Made> servers;
  std::vector<std::string> listened;
  bool listen_works = true;

 private:
  // Called with mutex_ held.
  std::unique_ptr<CORBA::ObjectAdapter> made() {
    ++alive_;
    return std::make_unique<GoneAdapter>([this] {
      std::lock_guard lock(mutex_);
      --alive_;
    });
  }

  std::mutex mutex_;
  int alive_ = 0;
};

// Records the steps of the ORB initializers, and runs what a test gives it in pre_init.
class RecordingInitializers : public ZORV::OrbInitializers {
 public:
  void prepare() override { steps.push_back("prepare"); }
  void pre_init(CORBA::ORB* orb, const char* orb_id, int& argc, char** argv) override {
    steps.push_back(std::string("pre_init ") + orb_id);
    if (on_pre_init) on_pre_init(orb, argc, argv);
  }
  void post_init() override { steps.push_back("post_init"); }
  void commit() override { steps.push_back("commit"); }
  void destroy_all() override { steps.push_back("destroy_all"); }
  void restore() override { steps.push_back("restore"); }

  std::vector<std::string> steps;
  std::function<void(CORBA::ORB*, int&, char**)> on_pre_init;
};

// Gives each test a process without ORB, and takes down the ORB a test leaves behind.
class StartupTest : public testing::Test {
 protected:
  void SetUp() override { ZORV::install_iiop_startup(&iiop); }
  void TearDown() override {
    CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", FALSE);
    if (!CORBA::is_nil(orb)) orb->destroy();
    ZORV::install_orb_initializers(nullptr);
    ZORV::install_iiop_startup(nullptr);
  }

  // ORB_init with words after the program name; answers the ORB and leaves the remaining words in left.
  CORBA::ORB_ptr init(const std::vector<std::string>& words, std::vector<std::string>* left = nullptr) {
    Args args(words);
    CORBA::ORB_ptr orb = CORBA::ORB_init(args.argc, args.argv());
    if (left) *left = args.left();
    return orb;
  }

  RecordingIIOP iiop;
};
