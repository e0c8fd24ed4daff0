// The servant of the POA's tests and of their server process: a dynamic servant that echoes its one string
// argument, and a gate that threads wait at.
#pragma once

#include <zorv/poa/servant.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Answers "echo" with its argument prefixed by its name, and runs what a test gives it for other operations.
// Counted: the last reference deletes it, which it reports through deleted.
class Echo : public virtual PortableServer::DynamicImplementation, public virtual PortableServer::RefCountServantBase {
 public:
  using Action = std::function<std::string(Echo&, const std::string& arg)>;

  explicit Echo(std::string name, std::atomic<int>* deleted = nullptr) : name_(std::move(name)), deleted_(deleted) {}
  ~Echo() override {
    if (deleted_) ++*deleted_;
  }

  // What op runs; it may raise.
  void on(const std::string& op, Action action) { actions_.emplace_back(op, std::move(action)); }
  int calls() const { return calls_.load(); }
  const std::string& name() const { return name_; }

  void invoke(CORBA::ServerRequest_ptr req) override {
    ++calls_;
    CORBA::NVList_ptr args = new CORBA::NVList(1);
    args->add(CORBA::ARG_IN)->value()->set_type(CORBA::_tc_string);
    if (!req->params(args)) return;
    const char* text = nullptr;
    *args->item(0)->value() >>= text;
    const std::string arg = text ? text : "";
    std::string result = name_ + ":" + arg;
    const std::string op = req->operation();
    if (op == "throw_cpp") throw std::runtime_error("not a CORBA exception");
    for (auto& [name, action] : actions_) {
      if (name == op) result = action(*this, arg);
    }
    CORBA::Any any;
    any <<= result.c_str();
    req->set_result(any);
  }

  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    return CORBA::string_dup("IDL:test/Echo:1.0");
  }

 private:
  const std::string name_;
  std::atomic<int>* deleted_;
  std::vector<std::pair<std::string, Action>> actions_;
  std::atomic<int> calls_{0};
};

// A one-shot gate: wait blocks until open.
class Gate {
 public:
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};
