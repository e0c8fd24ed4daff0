// The server the interceptor tests start as a child process: server request interceptors X and Y that record what
// they see, and objects served through the POA. Its first argument names what the interceptors do besides
// recording ("record", or "callback": X also calls "relay" at receive_request of "echo" and "inner", on the object
// whose reference is the argument, before the request goes on), or "plain" for a server without the interceptors;
// the others are the ORB's options. It writes "name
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
//   traced          what X saw of the trace context since the last "traced", as "request:reply" words for each
//                   reply it sent: the context's text in the request and in the reply, "-" where it is not
//   ping            nothing: what the oneways of the tests call
//   pings           waits until X has seen as many "ping" requests since the last "pings" as its argument says,
//                   and answers their request ids in the order they came, as words
// Requests for log, tally, traced and pings are not recorded. The reference "moved" is forwarded to "echo" by its
// POA's servant activator, "located" by its POA's servant locator, "relayed" to "located" by X at
// receive_request, and "chain" to "relayed" by the servant activator: a chain of three forwards. X adds the reply
// context "forwarded" to a forward.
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

#include <chrono>
#include <condition_variable>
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
  std::vector<std::string> traced;
  std::vector<CORBA::ULong> pings;  // the request ids of the "ping" requests X saw
  std::condition_variable pinged;   // told of each ping
};

Record& record() {
  static Record* r = new Record;
  return *r;
}

bool unrecorded(ServerRequestInfo* info) {
  CORBA::String_var op = info->operation();
  const std::string name = op.in();
  return name == "log" || name == "tally" || name == "traced" || name == "pings";
}

CORBA::Object_var relayed_to;  // where X forwards "relayed"

std::string object_of(ServerRequestInfo* info) {
  CORBA::OctetSeq_var id = info->object_id();
  return std::string(id->get_buffer(), id->get_buffer() + id->length());
}

// Notes what a reply of X's carries of the trace context, beside what its request carried.
void trace(ServerRequestInfo* info) {
  if (unrecorded(info)) return;
  std::string sent = "-";
  try {
    IOP::ServiceContext_var context = info->get_request_service_context(pi_test::trace_context_id);
    sent = pi_test::text_of(context.in());
  } catch (const CORBA::BAD_PARAM&) {
  }
  std::string back = "-";
  try {
    IOP::ServiceContext_var context = info->get_reply_service_context(pi_test::trace_context_id);
    back = pi_test::text_of(context.in());
  } catch (const CORBA::BAD_PARAM&) {
  }
  std::lock_guard lock(record().mutex);
  record().traced.push_back(sent + ":" + back);
}

PortableInterceptor::SlotId slot = 0;
bool calls_back = false;
bool intercepted = true;  // false for a server without the interceptors, and without the test's slot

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
    if (CORBA::String_var op = info->operation(); std::strcmp(op.in(), "ping") == 0) {
      std::lock_guard lock(record().mutex);
      record().pings.push_back(info->request_id());
      record().pinged.notify_all();
    }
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
    if (std::strcmp(name_, "X") == 0 && object_of(info) == "relayed")
      zorv_throw(PortableInterceptor::ForwardRequest(relayed_to.in(), FALSE));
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
      trace(info);
    }
  }
  void send_exception(ServerRequestInfo* info) override { seen(info, "send_exception", false, true); }
  void send_other(ServerRequestInfo* info) override {
    seen(info, "send_other", false, true);
    if (std::strcmp(name_, "X") != 0) return;
    info->add_reply_service_context(pi_test::context_of(pi_test::reply_context_id, "forwarded"), TRUE);
    trace(info);
  }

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

// The ids of the next count pings, once they have come. A ping lost would keep the caller for ever: past a minute,
// what came is answered.
std::string pings(std::size_t count) {
  std::unique_lock lock(record().mutex);
  record().pinged.wait_for(lock, std::chrono::minutes(1), [&] { return record().pings.size() >= count; });
  std::string out;
  for (CORBA::ULong id : std::exchange(record().pings, {})) out += (out.empty() ? "" : " ") + std::to_string(id);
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
    if (op == "echo" && intercepted) {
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
    } else if (op == "pings") {
      answer = pings(std::stoul(arg));
    } else if (op == "traced") {
      std::lock_guard lock(record().mutex);
      answer.clear();
      for (const std::string& entry : std::exchange(record().traced, {})) answer += (answer.empty() ? "" : " ") + entry;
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

// Forwards every object of its POA to the one it is given, and "chain" to the second one.
class Forwarder final : public virtual POA_PortableServer::ServantActivator,
                        public virtual PortableServer::RefCountServantBase {
 public:
  Forwarder(CORBA::Object_ptr to, CORBA::Object_ptr chained)
      : to_(CORBA::Object::_duplicate(to)), chained_(CORBA::Object::_duplicate(chained)) {}
  PortableServer::Servant incarnate(const PortableServer::ObjectId& id, PortableServer::POA_ptr) override {
    CORBA::String_var name = PortableServer::ObjectId_to_string(id);
    zorv_throw(PortableServer::ForwardRequest(std::strcmp(name.in(), "chain") == 0 ? chained_.in() : to_.in()));
  }
  void etherealize(const PortableServer::ObjectId&, PortableServer::POA_ptr, PortableServer::Servant, CORBA::Boolean,
                   CORBA::Boolean) override {}

 private:
  CORBA::Object_var to_;
  CORBA::Object_var chained_;
};

// Forwards every request for an object of its POA to the one it is given.
class Locator final : public virtual POA_PortableServer::ServantLocator,
                      public virtual PortableServer::RefCountServantBase {
 public:
  explicit Locator(CORBA::Object_ptr to) : to_(CORBA::Object::_duplicate(to)) {}
  PortableServer::Servant preinvoke(const PortableServer::ObjectId&, PortableServer::POA_ptr, const char*,
                                    PortableServer::ServantLocator::Cookie&) override {
    zorv_throw(PortableServer::ForwardRequest(to_.in()));
  }
  void postinvoke(const PortableServer::ObjectId&, PortableServer::POA_ptr, const char*,
                  PortableServer::ServantLocator::Cookie, PortableServer::Servant) override {}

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
  intercepted = std::strcmp(argv[1], "plain") != 0;
  // The scenario is not an option of the ORB's.
  std::vector<char*> words{argv[0]};
  for (int i = 2; i < argc; ++i) words.push_back(argv[i]);
  words.push_back(nullptr);
  int count = argc - 1;
  if (intercepted) {
    PortableInterceptor::ORBInitializer_var init = new Initializer;
    PortableInterceptor::register_orb_initializer(init.in());
  }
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
    PortableServer::ObjectId_var relayed_id = PortableServer::string_to_ObjectId("relayed");
    auto* relaying = new Servant(current.in());
    root->activate_object_with_id(relayed_id.in(), relaying);
    relaying->_remove_ref();
    CORBA::Object_var relayed = root->id_to_reference(relayed_id.in());
    print("relayed", orb.in(), relayed.in());

    CORBA::PolicyList policies;
    policies.length(2);
    policies[0] = root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER);
    policies[1] = root->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POAManager_var manager = root->the_POAManager();
    PortableServer::POA_var forwarding = root->create_POA("forwarding", manager.in(), policies);
    auto* forwarder = new Forwarder(echo.in(), relayed.in());
    forwarding->set_servant_manager(PortableServer::ServantActivator_var(forwarder->_this()).in());
    forwarder->_remove_ref();
    for (const char* name : {"moved", "chain"}) {
      PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId(name);
      print(name, orb.in(), CORBA::Object_var(forwarding->create_reference_with_id(id.in(), "IDL:test/Echo:1.0")).in());
    }

    CORBA::PolicyList located_policies(policies);
    located_policies.length(3);
    located_policies[2] = root->create_servant_retention_policy(PortableServer::NON_RETAIN);
    PortableServer::POA_var locating = root->create_POA("locating", manager.in(), located_policies);
    auto* locator = new Locator(echo.in());
    locating->set_servant_manager(PortableServer::ServantLocator_var(locator->_this()).in());
    locator->_remove_ref();
    PortableServer::ObjectId_var located_id = PortableServer::string_to_ObjectId("located");
    relayed_to = locating->create_reference_with_id(located_id.in(), "IDL:test/Echo:1.0");
    print("located", orb.in(), relayed_to.in());
    std::cout << "end" << std::endl;

    manager->activate();
    serve_until_input_closes(orb.in());
    relayed_to = CORBA::Object::_nil();
  }
  orb->destroy();
  return 0;
}
