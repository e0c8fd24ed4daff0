// The server the interceptor tests start as a child process: server request interceptors X and Y that record what
// they see, and objects served through the POA. Its first argument names what the interceptors do besides
// recording ("record", or "callback": X also calls "relay" at receive_request of "echo" and "inner", on the object
// whose reference is the argument, before the request goes on); the others are the ORB's options. It writes "name
// reference" lines and then "end" on its standard output, and ends when its standard input closes.
//
// The objects answer, each with its one argument (a string unless said otherwise):
//   echo            the argument, after the value of the test's PICurrent slot and a "/" when the slot holds one
//   echo_wstring    its wide string argument
//   octets          the octets of the argument as this process holds them, in hexadecimal
//   log             what the interceptors recorded since the last "log", as "name.point" words
//   tally           "ids uneven": how many request ids each interceptor saw, and how many of them did not see
//                   exactly one starting and one ending point
//   inner, plain    the argument; what the interceptors' and servants' own requests call
// Requests for log and tally are not recorded. The reference "moved" is forwarded to "echo" by its
// POA's servant activator.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/base/hex.h>
#include <zorv/core/orb.h>
#include <zorv/core/request.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "pi_contexts.h"
#include "support/serve_until_input_closes.h"

namespace {

using PortableInterceptor::ServerRequestInfo;

// What the interceptors saw; filled by the serving threads, read by the servant.
struct Record {
  std::mutex mutex;  // guards everything below
  std::vector<std::string> log;
  std::map<std::string, std::map<CORBA::ULong, std::pair<int, int>>> flows;  // by interceptor, by request id
};

Record& record() {
  static Record* r = new Record;
  return *r;
}

bool unrecorded(ServerRequestInfo* info) {
  CORBA::String_var op = info->operation();
  const std::string name = op.in();
  return name == "log" || name == "tally";
}

PortableInterceptor::SlotId slot = 0;
bool calls_back = false;

// Calls op on the object of the reference with the one string argument; answers the string result.
std::string call(CORBA::ORB_ptr orb, const std::string& ref, const char* op, const char* arg) {
  CORBA::Object_var target = orb->string_to_object(ref.c_str());
  CORBA::Request_var request = target->_request(op);
  request->add_in_arg() <<= arg;
  request->set_return_type(CORBA::_tc_string);
  request->invoke();
  if (CORBA::Exception* ex = request->env()->exception()) ex->_raise();
  const char* text = nullptr;
  request->return_value() >>= text;
  return text ? text : "";
}

class Recorder final : public PortableInterceptor::ServerRequestInterceptor, public CORBA::LocalObject {
 public:
  explicit Recorder(const char* name) : name_(name) {}
  char* name() override { return CORBA::string_dup(name_); }
  void destroy() override {}

  void receive_request_service_contexts(ServerRequestInfo* info) override {
    seen(info, "receive_request_service_contexts", true);
    if (std::strcmp(name_, "X") != 0) return;
    try {
      IOP::ServiceContext_var context = info->get_request_service_context(pi_test::request_context_id);
      CORBA::Any value;
      value <<= pi_test::text_of(context.in()).c_str();
      info->set_slot(slot, value);
    } catch (const CORBA::BAD_PARAM&) {
      // A call without the test's context.
    }
  }
  void receive_request(ServerRequestInfo* info) override {
    seen(info, "receive_request", false);
    CORBA::String_var op = info->operation();
    if (!calls_back || std::strcmp(name_, "X") != 0) return;
    if (std::strcmp(op.in(), "echo") != 0 && std::strcmp(op.in(), "inner") != 0) return;
    Dynamic::ParameterList_var args = info->arguments();
    const char* ref = nullptr;
    if (args->length() != 1 || !(args[0u].argument >>= ref) || ref == nullptr) return;
    CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", FALSE);
    call(orb.in(), ref, "relay", "");
  }
  void send_reply(ServerRequestInfo* info) override {
    seen(info, "send_reply", false, true);
    if (std::strcmp(name_, "X") == 0) {
      info->add_reply_service_context(pi_test::context_of(pi_test::reply_context_id, "answered"), TRUE);
    }
  }
  void send_exception(ServerRequestInfo* info) override { seen(info, "send_exception", false, true); }
  void send_other(ServerRequestInfo* info) override { seen(info, "send_other", false, true); }

 private:
  void seen(ServerRequestInfo* info, const char* point, bool start, bool end = false) {
    if (unrecorded(info)) return;
    std::lock_guard lock(record().mutex);
    record().log.push_back(std::string(name_) + "." + point);
    auto& [starts, ends] = record().flows[name_][info->request_id()];
    starts += start;
    ends += end;
  }

  const char* name_;
};

class Initializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
 public:
  void pre_init(PortableInterceptor::ORBInitInfo* info) override {
    slot = info->allocate_slot_id();
    for (const char* name : {"X", "Y"}) {
      PortableInterceptor::ServerRequestInterceptor_var recorder = new Recorder(name);
      info->add_server_request_interceptor(recorder.in());
    }
  }
  void post_init(PortableInterceptor::ORBInitInfo*) override {}
};

std::string tally() {
  std::lock_guard lock(record().mutex);
  std::string out;
  for (const auto& [name, flows] : record().flows) {
    int uneven = 0;
    for (const auto& [id, counts] : flows) uneven += counts != std::make_pair(1, 1);
    out += (out.empty() ? "" : " ") + name + ":" + std::to_string(flows.size()) + "/" + std::to_string(uneven);
  }
  return out;
}

class Servant final : public virtual PortableServer::DynamicImplementation,
                      public virtual PortableServer::RefCountServantBase {
 public:
  explicit Servant(PortableInterceptor::Current_ptr current)
      : current_(PortableInterceptor::Current::_duplicate(current)) {}

  void invoke(CORBA::ServerRequest_ptr req) override {
    const std::string op = req->operation();
    CORBA::NVList_ptr args = new CORBA::NVList(1);
    args->add(CORBA::ARG_IN)->value()->set_type(op == "echo_wstring" ? CORBA::_tc_wstring : CORBA::_tc_string);
    if (!req->params(args)) return;
    CORBA::Any result;
    if (op == "echo_wstring") {
      const CORBA::WChar* text = nullptr;
      *args->item(0)->value() >>= text;
      result <<= text;
      req->set_result(result);
      return;
    }
    const char* text = nullptr;
    *args->item(0)->value() >>= text;
    const std::string arg = text ? text : "";
    std::string answer = arg;
    if (op == "echo") {
      CORBA::Any_var value = current_->get_slot(slot);
      const char* note = nullptr;
      if ((value.in() >>= note) && note != nullptr) answer = std::string(note) + "/" + arg;
    } else if (op == "octets") {
      answer.clear();
      ZORV::append_hex(answer, reinterpret_cast<const unsigned char*>(arg.data()), arg.size());
    } else if (op == "log") {
      std::lock_guard lock(record().mutex);
      answer.clear();
      for (const std::string& entry : std::exchange(record().log, {})) answer += (answer.empty() ? "" : " ") + entry;
    } else if (op == "tally") {
      answer = tally();
    }
    result <<= answer.c_str();
    req->set_result(result);
  }
  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    return CORBA::string_dup("IDL:test/Echo:1.0");
  }

 private:
  PortableInterceptor::Current_var current_;
};

// Forwards every object of its POA to the one it is given.
class Forwarder final : public virtual POA_PortableServer::ServantActivator,
                        public virtual PortableServer::RefCountServantBase {
 public:
  explicit Forwarder(CORBA::Object_ptr to) : to_(CORBA::Object::_duplicate(to)) {}
  PortableServer::Servant incarnate(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    zorv_throw(PortableServer::ForwardRequest(to_.in()));
  }
  void etherealize(const PortableServer::ObjectId&, PortableServer::POA_ptr, PortableServer::Servant, CORBA::Boolean,
                   CORBA::Boolean) override {}

 private:
  CORBA::Object_var to_;
};

void print(const char* name, CORBA::ORB_ptr orb, CORBA::Object_ptr obj) {
  CORBA::String_var text = orb->object_to_string(obj);
  std::cout << name << " " << text.in() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  calls_back = std::strcmp(argv[1], "callback") == 0;
  // The scenario is not an option of the ORB's.
  std::vector<char*> words{argv[0]};
  for (int i = 2; i < argc; ++i) words.push_back(argv[i]);
  words.push_back(nullptr);
  int count = argc - 1;
  PortableInterceptor::ORBInitializer_var init = new Initializer;
  PortableInterceptor::register_orb_initializer(init.in());
  CORBA::ORB_var orb = CORBA::ORB_init(count, words.data());
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    CORBA::Object_var current_obj = orb->resolve_initial_references("PICurrent");
    PortableInterceptor::Current_var current = PortableInterceptor::Current::_narrow(current_obj.in());
    auto* servant = new Servant(current.in());
    PortableServer::ObjectId_var echo_id = PortableServer::string_to_ObjectId("echo");
    root->activate_object_with_id(echo_id.in(), servant);
    servant->_remove_ref();
    CORBA::Object_var echo = root->id_to_reference(echo_id.in());
    print("echo", orb.in(), echo.in());

    CORBA::PolicyList policies;
    policies.length(2);
    policies[0] = root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER);
    policies[1] = root->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POAManager_var manager = root->the_POAManager();
    PortableServer::POA_var forwarding = root->create_POA("forwarding", manager.in(), policies);
    auto* forwarder = new Forwarder(echo.in());
    forwarding->set_servant_manager(PortableServer::ServantActivator_var(forwarder->_this()).in());
    forwarder->_remove_ref();
    PortableServer::ObjectId_var moved_id = PortableServer::string_to_ObjectId("moved");
    print("moved", orb.in(),
          CORBA::Object_var(forwarding->create_reference_with_id(moved_id.in(), "IDL:test/Echo:1.0")).in());
    std::cout << "end" << std::endl;

    manager->activate();
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  return 0;
}
