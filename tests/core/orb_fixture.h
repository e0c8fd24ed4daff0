// What the tests of references and initial references share: a process ORB for each test, without IIOP, and an
// object adapter that plays a remote naming service.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>
#include <zorv/types/typecode.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/idle_adapter.h"
#include "support/process_orb_aside.h"

// Each test gets a process ORB of its own, which it may drive from any thread; it is destroyed after the test, and
// the program's shared ORB, put aside meanwhile, comes back. The ORB has neither IIOP proxy nor server, so that only
// the tests' adapters serve references.
class OrbTest : public testing::Test {
 protected:
  void SetUp() override {
    char program[] = "core", no_proxy[] = "-ORBNoIIOPProxy", no_server[] = "-ORBNoIIOPServer";
    char* argv[] = {program, no_proxy, no_server, nullptr};
    int argc = 3;
    orb = CORBA::ORB_init(argc, argv);
  }
  void TearDown() override {
    if (!CORBA::is_nil(orb)) orb->destroy();
  }

  support::ProcessOrbAside aside_;
  CORBA::ORB_var orb;
};

// The object key of the first profile of obj, as text.
inline std::string key_of(CORBA::Object_ptr obj) {
  const CORBA::IORProfile* profile = obj && obj->_ior() ? obj->_ior()->get_profile(0) : nullptr;
  CORBA::ULong length = 0;
  const CORBA::Octet* key = profile ? profile->objectkey(length) : nullptr;
  return key ? std::string(reinterpret_cast<const char*>(key), length) : std::string();
}

// Serves the objects whose key is one of its contexts, as a remote adapter would, and answers "resolve_str" on them
// from a table of names, and the operations without arguments from the entries "@" and the operation. Any thread may
// call; the answer is given before invoke returns.
class NamingAdapter : public IdleAdapter {
 public:
  // What a name resolves to: a reference string, "nil" for the nil reference, "number" for a result that is no
  // reference, and "fail" for a system exception.
  NamingAdapter(CORBA::ORB_ptr orb, std::vector<std::string> contexts, std::map<std::string, std::string> names)
      : orb_(orb), contexts_(std::move(contexts)), names_(std::move(names)) {
    orb_->register_oa(this);
  }
  ~NamingAdapter() override { orb_->unregister_oa(this); }

  // The names asked for, in order, each with the key of the context asked.
  std::vector<std::string> asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }

  const char* get_oaid() const override { return "naming"; }
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override {
    const std::string key = key_of(obj);
    for (const std::string& context : contexts_) {
      if (key == context) return TRUE;
    }
    return FALSE;
  }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req, CORBA::Principal_ptr,
                        CORBA::Boolean) override {
    // Operations without arguments are answered as the name "@" and the operation.
    std::string name = std::string("@") + req->op_name();
    if (name == "@resolve_str") {
      CORBA::NVList_var args = new CORBA::NVList;
      args->add(CORBA::ARG_IN);
      CORBA::Context_ptr ctx = nullptr;
      const char* asked = nullptr;
      if (!req->get_in_args(args, ctx) || !(*args->item(0)->value() >>= asked)) return fail(rec, req);
      name = asked;
    }
    {
      std::lock_guard lock(mutex_);
      asked_.push_back(key_of(obj) + ":" + name);
    }
    auto found = names_.find(name);
    if (found == names_.end() || found->second == "fail") return fail(rec, req);

    CORBA::Any result;
    if (found->second == "number") {
      result <<= CORBA::Long(7);
    } else {
      CORBA::Object_var bound = found->second == "nil" ? nullptr : orb_->string_to_object(found->second.c_str());
      result <<= bound.in();
    }
    CORBA::NVList_var none = new CORBA::NVList;
    req->set_out_args(&result, none);
    orb_->answer_invoke(rec, CORBA::InvokeSucceeded, nullptr, req, 0);
    return TRUE;
  }

  CORBA::Boolean locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr) override {
    orb_->answer_locate(rec, CORBA::LocateObjectHere, nullptr, 0);
    return TRUE;
  }
  void shutdown(CORBA::Boolean) override { orb_->answer_shutdown(this); }

 private:
  CORBA::Boolean fail(CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req) {
    CORBA::TRANSIENT failure(0, CORBA::COMPLETED_NO);
    req->set_out_args(&failure);
    orb_->answer_invoke(rec, CORBA::InvokeSystemException, nullptr, req, 0);
    return TRUE;
  }

  CORBA::ORB_ptr orb_;
  const std::vector<std::string> contexts_;
  const std::map<std::string, std::string> names_;
  std::mutex mutex_;  // guards asked_
  std::vector<std::string> asked_;
};
