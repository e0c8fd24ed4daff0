// What the interceptor tests share: interceptors that record the points they see, an ORB initializer that runs
// what a test gives it, and a process ORB listening on loopback with an echo servant activated in its root POA.
// Interceptor state lasts for the process, so each test registers its initializer and makes its ORB once, and drops
// its initializer again when it ends.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/core/request.h>
#include <zorv/core/static_request.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// The points the interceptors of a test saw, in order, as "name.point".
class Log {
 public:
  void add(std::string entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
  }
  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(entries_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> entries_;
};

// Runs at a point, after the point is logged; may raise.
template <class Info>
using Hook = std::function<void(const std::string& point, Info* info)>;

// Records each point under its name; counts destroy.
template <class Base, class Info>
class Recorder : public Base, public CORBA::LocalObject {
 public:
  Recorder(std::string name, Log& log, Hook<Info> hook = {}) : name_(std::move(name)), log_(log), hook_(hook) {}
  char* name() override { return CORBA::string_dup(name_.c_str()); }
  void destroy() override { log_.add(name_ + ".destroy"); }

 protected:
  void seen(const char* point, Info* info) {
    log_.add(name_ + "." + point);
    if (hook_) hook_(point, info);
  }

 private:
  const std::string name_;
  Log& log_;
  Hook<Info> hook_;
};

class ClientRecorder final
    : public Recorder<PortableInterceptor::ClientRequestInterceptor, PortableInterceptor::ClientRequestInfo> {
 public:
  using Recorder::Recorder;
  void send_request(PortableInterceptor::ClientRequestInfo* info) override { seen("send_request", info); }
  void send_poll(PortableInterceptor::ClientRequestInfo* info) override { seen("send_poll", info); }
  void receive_reply(PortableInterceptor::ClientRequestInfo* info) override { seen("receive_reply", info); }
  void receive_exception(PortableInterceptor::ClientRequestInfo* info) override { seen("receive_exception", info); }
  void receive_other(PortableInterceptor::ClientRequestInfo* info) override { seen("receive_other", info); }
};

class ServerRecorder final
    : public Recorder<PortableInterceptor::ServerRequestInterceptor, PortableInterceptor::ServerRequestInfo> {
 public:
  using Recorder::Recorder;
  void receive_request_service_contexts(PortableInterceptor::ServerRequestInfo* info) override {
    seen("receive_request_service_contexts", info);
  }
  void receive_request(PortableInterceptor::ServerRequestInfo* info) override { seen("receive_request", info); }
  void send_reply(PortableInterceptor::ServerRequestInfo* info) override { seen("send_reply", info); }
  void send_exception(PortableInterceptor::ServerRequestInfo* info) override { seen("send_exception", info); }
  void send_other(PortableInterceptor::ServerRequestInfo* info) override { seen("send_other", info); }
};

class IORRecorder final : public PortableInterceptor::IORInterceptor, public CORBA::LocalObject {
 public:
  IORRecorder(std::string name, Log& log, std::function<void(PortableInterceptor::IORInfo*)> action = {})
      : name_(std::move(name)), log_(log), action_(std::move(action)) {}
  char* name() override { return CORBA::string_dup(name_.c_str()); }
  void destroy() override { log_.add(name_ + ".destroy"); }
  void establish_components(PortableInterceptor::IORInfo* info) override {
    if (action_) action_(info);
  }

 private:
  const std::string name_;
  Log& log_;
  std::function<void(PortableInterceptor::IORInfo*)> action_;
};

class Initializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
 public:
  using Step = std::function<void(PortableInterceptor::ORBInitInfo*)>;
  explicit Initializer(Step pre, Step post = {}) : pre_(std::move(pre)), post_(std::move(post)) {}
  void pre_init(PortableInterceptor::ORBInitInfo* info) override {
    if (pre_) pre_(info);
  }
  void post_init(PortableInterceptor::ORBInitInfo* info) override {
    if (post_) post_(info);
  }

 private:
  Step pre_, post_;
};

inline void register_initializer(Initializer::Step pre, Initializer::Step post = {}) {
  PortableInterceptor::ORBInitializer_var init = new Initializer(std::move(pre), std::move(post));
  PortableInterceptor::register_orb_initializer(init.in());
}

// The program's registered initializers stay for the process, and a test's capture what lives on its stack: a test
// that registers holds one of these, so that what it registered is dropped when it goes and the next ORB made in the
// same program runs only the initializers of its own test.
class SavedInitializers {
 public:
  SavedInitializers();
  ~SavedInitializers();
  SavedInitializers(const SavedInitializers&) = delete;
  SavedInitializers& operator=(const SavedInitializers&) = delete;

 private:
  std::vector<PortableInterceptor::ORBInitializer_var> saved_;
};

// Answers every operation with its one string argument, prefixed by what the servant's hook adds.
class Echo final : public virtual PortableServer::DynamicImplementation,
                   public virtual PortableServer::RefCountServantBase {
 public:
  std::function<std::string()> note;

  void invoke(CORBA::ServerRequest_ptr req) override {
    CORBA::NVList_ptr args = new CORBA::NVList(1);
    args->add(CORBA::ARG_IN)->value()->set_type(CORBA::_tc_string);
    if (!req->params(args)) return;
    const char* text = nullptr;
    *args->item(0)->value() >>= text;
    std::string result = (note ? note() : std::string()) + (text ? text : "");
    CORBA::Any any;
    any <<= result.c_str();
    req->set_result(any);
  }
  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    return CORBA::string_dup("IDL:test/Echo:1.0");
  }
};

// The string an any holds, or "".
inline std::string string_in(const CORBA::Any& any) {
  const char* text = nullptr;
  return (any >>= text) && text ? text : "";
}

inline PortableInterceptor::Current_ptr pi_current(CORBA::ORB_ptr orb) {
  CORBA::Object_var obj = orb->resolve_initial_references("PICurrent");
  return PortableInterceptor::Current::_narrow(obj.in());
}

// What op of obj answers for its one string argument, called through a dynamic request; throws what the call raised.
inline std::string call(CORBA::Object_ptr obj, const char* op, const char* arg) {
  CORBA::Request_var request = obj->_request(op);
  request->add_in_arg() <<= arg;
  request->set_return_type(CORBA::_tc_string);
  request->invoke();
  if (CORBA::Exception* ex = request->env()->exception()) ex->_raise();
  const char* text = nullptr;
  request->return_value() >>= text;
  return text ? text : "";
}

// The same through a static request, as a generated stub calls.
inline std::string static_call(CORBA::Object_ptr obj, const char* op, const char* arg) {
  char* in = const_cast<char*>(arg);
  CORBA::String_var back;
  CORBA::StaticAny arg_any(CORBA::_stc_string, &in);
  CORBA::StaticAny result(CORBA::_stc_string, &back.out());
  CORBA::StaticRequest req(obj, op);
  req.add_in_arg(&arg_any);
  req.set_result(&result);
  req.invoke();
  if (CORBA::Exception* ex = req.exception()) ex->_raise();
  return back.in() ? back.in() : "";
}

// The process ORB on loopback, its root POA and one active echo object.
class Served {
 public:
  explicit Served(std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"intercept_tests", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
    words_ = std::move(args);
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(words_.size());
    orb = CORBA::ORB_init(argc, argv_.data());
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    manager->activate();
    servant = new Echo;
    PortableServer::ObjectId_var id = root->activate_object(servant);
    target = root->id_to_reference(id.in());
  }
  ~Served() {
    servant->_remove_ref();
    orb->destroy();
  }

  // What "echo" answers for arg; throws what the call raised.
  std::string call(const char* arg = "x") { return ::call(target.in(), "echo", arg); }

  CORBA::ORB_var orb;
  PortableServer::POA_var root;
  Echo* servant = nullptr;
  CORBA::Object_var target;

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
};
