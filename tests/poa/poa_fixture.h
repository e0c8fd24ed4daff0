// What the POA's tests share: a process ORB with its root POA, a small dynamic servant, and calls through the ORB
// that reach the POA as its object adapter, as a request from a peer would.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/core/request.h>
#include <zorv/mapping/exception.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>
#include <zorv/poa/servant_manager.h>
#include <zorv/reference/ior.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "echo_servant.h"
#include "poa/poa_options.h"

// How a call ended: the result, or the system exception's repository id and minor code.
struct Outcome {
  std::string result;
  std::string exception;  // "" for a reply
  CORBA::ULong minor = 0;
  CORBA::completion_status completed = CORBA::COMPLETED_NO;

  bool replied() const { return exception.empty(); }
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  if (o.replied()) return out << "reply \"" << o.result << "\"";
  return out << o.exception << " minor " << o.minor;
}

inline std::string system_id(const char* name) { return std::string("IDL:omg.org/CORBA/") + name + ":1.0"; }

inline Outcome exception_outcome(const CORBA::Exception& ex) {
  Outcome o;
  o.exception = ex._repoid();
  if (const auto* sys = dynamic_cast<const CORBA::SystemException*>(&ex)) {
    o.minor = sys->minor();
    o.completed = sys->completed();
  }
  return o;
}

// Runs step (invoke or get_response) of request and reads what it ended in.
template <class Step>
Outcome outcome_of(CORBA::Request_ptr request, Step step) {
  try {
    step();
  } catch (const CORBA::Exception& ex) {
    return exception_outcome(ex);
  }
  if (CORBA::Exception* ex = request->env()->exception()) return exception_outcome(*ex);
  Outcome o;
  const char* text = nullptr;
  if (request->return_value() >>= text) o.result = text ? text : "";
  return o;
}

inline Outcome response_of(CORBA::Request_ptr request) {
  return outcome_of(request, [request] { request->get_response(); });
}

// A request for op with one string argument and a string result.
inline CORBA::Request_ptr make_call(CORBA::Object_ptr obj, const char* op, const char* arg = "x") {
  CORBA::Request_ptr request = obj->_request(op);
  request->add_in_arg() <<= arg;
  request->set_return_type(CORBA::_tc_string);
  return request;
}

inline Outcome call(CORBA::Object_ptr obj, const char* op, const char* arg = "x") {
  CORBA::Request_var request = make_call(obj, op, arg);
  return outcome_of(request.in(), [&] { request->invoke(); });
}

// The object key of obj's first reachable profile.
inline std::string key_of(CORBA::Object_ptr obj) {
  const CORBA::IORProfile* profile = obj && obj->_ior() ? obj->_ior()->profile(CORBA::IORProfile::TAG_ANY) : nullptr;
  CORBA::ULong length = 0;
  const CORBA::Octet* key = profile ? profile->objectkey(length) : nullptr;
  return key ? std::string(reinterpret_cast<const char*>(key), length) : std::string();
}

// A reference like obj whose key is key.
inline CORBA::Object_ptr with_key(CORBA::Object_ptr obj, const std::string& key) {
  auto* ior = new CORBA::IOR(*obj->_ior());
  ior->objectkey(reinterpret_cast<const CORBA::Octet*>(key.data()), static_cast<CORBA::ULong>(key.size()));
  return new CORBA::Object(ior);
}

inline PortableServer::ObjectId_var oid(const char* text) { return PortableServer::string_to_ObjectId(text); }

// The POA's options are the process's, and each ORB_init adds to them: a test whose ORB is given options holds one of
// these, so that the table is put back as it was when it goes and the next test's root POA sees only its own.
class SavedPOAOptions {
 public:
  SavedPOAOptions() : saved_(ZORVPOA::poaopts()) {}
  ~SavedPOAOptions() { ZORVPOA::poaopts() = saved_; }
  SavedPOAOptions(const SavedPOAOptions&) = delete;
  SavedPOAOptions& operator=(const SavedPOAOptions&) = delete;

 private:
  ZORVPOA::POAOptions saved_;
};

// A process ORB with the given arguments and its root POA, destroyed after the test.
class PoaTest : public testing::Test {
 protected:
  void start(std::vector<std::string> args = {}) {
    args.insert(args.begin(), "poa_tests");
    words_ = args;
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(words_.size());
    orb = CORBA::ORB_init(argc, argv_.data());
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    root = PortableServer::POA::_narrow(obj.in());
    ASSERT_FALSE(CORBA::is_nil(root.in()));
    manager = root->the_POAManager();
  }
  void TearDown() override {
    if (!CORBA::is_nil(orb.in())) orb->destroy();
  }

  // A child of the root under its own new manager, with the policies the list makes.
  PortableServer::POA_ptr child(const char* name, const std::vector<CORBA::Policy_ptr>& policies,
                                PortableServer::POAManager_ptr mgr = nullptr) {
    CORBA::PolicyList list;
    list.length(static_cast<CORBA::ULong>(policies.size()));
    CORBA::ULong i = 0;
    for (CORBA::Policy_ptr p : policies) list[i++] = p;
    return root->create_POA(name, mgr, list);
  }

  SavedPOAOptions options_;
  CORBA::ORB_var orb;
  PortableServer::POA_var root;
  PortableServer::POAManager_var manager;

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
};
