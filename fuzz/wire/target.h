// What the wire fuzzers and their seed writer share: the servant of FuzzWire::Target, which gives back what it is
// given, the factory of Node values, and an ORB serving the target in a persistent POA, so that its object key is
// always "Fuzz".
#pragma once

#include <CORBA.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "wire.h"

namespace fuzz_wire {

struct Node_impl : OBV_FuzzWire::Node, CORBA::DefaultValueRefCountBase {};

struct NodeFactory : CORBA::ValueFactoryBase {
  CORBA::ValueBase* create_for_unmarshal() override { return new Node_impl; }
};

inline void register_node_factory(CORBA::ORB_ptr orb) {
  CORBA::ValueFactoryBase_var factory = new NodeFactory;
  CORBA::ValueFactoryBase_var before = orb->register_value_factory("IDL:FuzzWire/Node:1.0", factory.in());
}

// The Target at the corbaloc address loc, with its type in the reference, so that narrowing asks no server.
inline FuzzWire::Target_ptr target_at(CORBA::ORB_ptr orb, const std::string& loc) {
  CORBA::Object_var located = orb->string_to_object(loc.c_str());
  auto* ior = new CORBA::IOR(*located->_ior());
  ior->objid("IDL:FuzzWire/Target:1.0");
  CORBA::Object_var object = orb->ior_to_object(ior);
  return FuzzWire::Target::_narrow(object.in());
}

class Target_impl : public virtual POA_FuzzWire::Target {
 public:
  CORBA::Any* echo_any(const CORBA::Any& a) override { return new CORBA::Any(a); }
  FuzzWire::Choice* echo_choice(const FuzzWire::Choice& c) override { return new FuzzWire::Choice(c); }
  FuzzWire::Node* echo_node(FuzzWire::Node* n) override {
    CORBA::add_ref(n);
    return n;
  }
  CORBA::Object_ptr echo_object(CORBA::Object_ptr o) override { return CORBA::Object::_duplicate(o); }
  FuzzWire::Target_ptr echo_target(FuzzWire::Target_ptr t) override { return FuzzWire::Target::_duplicate(t); }
  void note(const CORBA::Any&, const FuzzWire::Choice&) override {}
  FuzzWire::Node* mixed(const CORBA::Any& a, const FuzzWire::Choice& c, FuzzWire::Node* n, CORBA::Object_ptr,
                        CORBA::Any_out ao, FuzzWire::Choice& co, FuzzWire::Label_out lo) override {
    ao = new CORBA::Any(a);
    co = c;
    lo = new FuzzWire::Label("label");
    CORBA::add_ref(n);
    return n;
  }
};

// An ORB that speaks GIOP up to 1.2 and serves one Target at 127.0.0.1, at a port the system picks, from a thread of
// its own. It looks no host name up: the references that inputs carry name hosts at random. It lives as long as the
// process: a fuzzer never ends it.
class TargetServer {
 public:
  TargetServer() {
    const std::vector<const char*> args = {
        "fuzz", "-ORBIIOPAddr", "inet:127.0.0.1:0", "-POAImplName", "Fuzz", "-ORBGIOPVersion", "1.2", "-ORBIIOPVersion",
        "1.2",  "-ORBNoResolve"};
    std::vector<char*> argv;
    for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
    int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    orb_ = CORBA::ORB_init(argc, argv.data());
    register_node_factory(orb_.in());

    CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(object.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    CORBA::PolicyList policies(2);
    policies.length(2);
    policies[0] = root->create_lifespan_policy(PortableServer::PERSISTENT);
    policies[1] = root->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POA_var poa = root->create_POA("Fuzz", manager.in(), policies);
    PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId("Fuzz");
    poa->activate_object_with_id(id.in(), &servant_);
    reference_ = poa->id_to_reference(id.in());
    manager->activate();

    const CORBA::Address* addr = reference_->_ior()->addr(CORBA::IORProfile::TAG_INTERNET_IOP);
    port_ = static_cast<std::uint16_t>(dynamic_cast<const ZORV::InetAddress&>(*addr).port());
    std::thread([orb = CORBA::ORB::_duplicate(orb_.in())] { orb->run(); }).detach();
  }

  CORBA::ORB_ptr orb() const { return orb_.in(); }
  CORBA::Object_ptr reference() const { return reference_.in(); }
  std::uint16_t port() const { return port_; }

 private:
  CORBA::ORB_var orb_;
  Target_impl servant_;
  CORBA::Object_var reference_;
  std::uint16_t port_ = 0;
};

}  // namespace fuzz_wire
