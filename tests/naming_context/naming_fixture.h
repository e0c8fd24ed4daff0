// What the tests of the naming contexts share: an ORB of the test process that serves a root context and its
// sub-contexts the way the naming daemon does (persistent "NamingContexts" and "NameService" POAs under one active
// manager), names written as text, and the outcome of a call as one comparable value.
#pragma once

#include <coss/CosNaming.h>
#include <gtest/gtest.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "naming/context/naming_context_ext.h"

using CosNaming::NamingContext;

// A name of components written (id, kind).
inline CosNaming::Name name_of(std::initializer_list<std::pair<const char*, const char*>> components) {
  CosNaming::Name n;
  n.length(static_cast<CORBA::ULong>(components.size()));
  CORBA::ULong i = 0;
  for (const auto& [id, kind] : components) {
    n[i].id = CORBA::string_dup(id);
    n[i].kind = CORBA::string_dup(kind);
    ++i;
  }
  return n;
}

// One component with an empty kind.
inline CosNaming::Name word(const char* id) { return name_of({{id, ""}}); }

// A name as (id, kind) pairs, for comparisons with readable failures.
inline std::vector<std::pair<std::string, std::string>> parts(const CosNaming::Name& n) {
  std::vector<std::pair<std::string, std::string>> out;
  for (CORBA::ULong i = 0; i < n.length(); ++i) out.emplace_back(n[i].id.in(), n[i].kind.in());
  return out;
}

// What a naming call ended in: "ok", a user exception with its members, or a system exception's name.
template <class Call>
std::string outcome(Call call) {
  try {
    call();
    return "ok";
  } catch (const NamingContext::NotFound& ex) {
    std::string text = "NotFound(" + std::to_string(ex.why) + ",";
    for (const auto& [id, kind] : parts(ex.rest_of_name)) text += " " + id + "." + kind;
    return text + ")";
  } catch (const NamingContext::CannotProceed& ex) {
    return std::string("CannotProceed(") + (CORBA::is_nil(ex.cxt.in()) ? "nil" : "cxt") + "," +
           std::to_string(ex.rest_of_name.length()) + ")";
  } catch (const NamingContext::InvalidName&) {
    return "InvalidName";
  } catch (const NamingContext::AlreadyBound&) {
    return "AlreadyBound";
  } catch (const NamingContext::NotEmpty&) {
    return "NotEmpty";
  } catch (const CORBA::SystemException& ex) {
    // "IDL:omg.org/CORBA/NAME:1.0" gives NAME.
    const std::string id = ex._repoid();
    const size_t from = id.rfind('/') + 1;
    return id.substr(from, id.rfind(':') - from);
  }
}

class NamingTest : public testing::Test {
 protected:
  void start(naming::LbMode mode = naming::LbMode::none) {
    words_ = {"naming_context_tests", "-POAImplName", "NameService"};
    for (std::string& w : words_) argv_.push_back(w.data());
    argv_.push_back(nullptr);
    int argc = static_cast<int>(words_.size());
    orb = CORBA::ORB_init(argc, argv_.data(), "zorv-local-orb");
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root_poa = PortableServer::POA::_narrow(obj.in());

    CORBA::PolicyList policies;
    policies.length(1);
    policies[0] = root_poa->create_lifespan_policy(PortableServer::PERSISTENT);
    contexts = root_poa->create_POA("NamingContexts", PortableServer::POAManager::_nil(), policies);
    PortableServer::POAManager_var manager = contexts->the_POAManager();
    policies.length(2);
    policies[1] = root_poa->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POA_var service = root_poa->create_POA("NameService", manager.in(), policies);

    root_servant = new naming::NamingContextExt_impl(orb.in(), contexts.in(), mode);
    PortableServer::ObjectId_var oid = PortableServer::string_to_ObjectId("NameService");
    service->activate_object_with_id(oid.in(), root_servant);
    obj = service->id_to_reference(oid.in());
    root = CosNaming::NamingContextExt::_narrow(obj.in());
    manager->activate();
    PortableServer::POAManager_var root_manager = root_poa->the_POAManager();
    root_manager->activate();
  }
  void TearDown() override {
    if (!CORBA::is_nil(orb.in())) orb->destroy();
    if (root_servant != nullptr) root_servant->_remove_ref();
  }

  // An object to bind: a reference of another process, told apart by its key.
  static CORBA::Object_ptr object(const std::string& key) {
    auto* profile = new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                          static_cast<CORBA::ULong>(key.size()), ZORV::InetAddress("127.0.0.1", 1));
    return new CORBA::Object(new CORBA::IOR("IDL:Test/Thing:1.0", {profile}));
  }
  // The key of what a reference stands for.
  static std::string key_of(CORBA::Object_ptr obj) {
    if (CORBA::is_nil(obj)) return "nil";
    CORBA::ULong length = 0;
    const CORBA::Octet* key = obj->_ior()->profile(CORBA::IORProfile::TAG_ANY)->objectkey(length);
    return std::string(reinterpret_cast<const char*>(key), length);
  }
  std::string resolved(const CosNaming::Name& n) {
    CORBA::Object_var obj = root->resolve(n);
    return key_of(obj.in());
  }

  CORBA::ORB_var orb;
  PortableServer::POA_var contexts;
  naming::NamingContextExt_impl* root_servant = nullptr;
  CosNaming::NamingContextExt_var root;

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
};
