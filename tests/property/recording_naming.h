// A naming context for the daemon tests, served by the test's own ORB: it keeps what the daemon binds with rebind,
// one component per name, and lets the test wait until a name is bound. It offers nothing else.
#pragma once

#include <CORBA.h>
#include <coss/CosNaming.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace property_test {

class RecordingContext : public virtual POA_CosNaming::NamingContext {
 public:
  // The object bound under id, once bound; nil when the deadline passes first.
  CORBA::Object_ptr wait_for(const std::string& id) {
    std::unique_lock lock(mutex_);
    bound_.wait_for(lock, std::chrono::seconds(60), [&] { return bindings_.count(id) > 0; });
    const auto found = bindings_.find(id);
    return found == bindings_.end() ? CORBA::Object::_nil() : CORBA::Object::_duplicate(found->second.in());
  }

  void rebind(const CosNaming::Name& n, CORBA::Object_ptr obj) override {
    if (n.length() != 1) throw CORBA::NO_IMPLEMENT();
    std::lock_guard lock(mutex_);
    bindings_[n[0].id.in()] = CORBA::Object::_duplicate(obj);
    bound_.notify_all();
  }

  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { throw CORBA::NO_IMPLEMENT(); }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { throw CORBA::NO_IMPLEMENT(); }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { throw CORBA::NO_IMPLEMENT(); }
  CORBA::Object_ptr resolve(const CosNaming::Name&) override { throw CORBA::NO_IMPLEMENT(); }
  void unbind(const CosNaming::Name&) override { throw CORBA::NO_IMPLEMENT(); }
  CosNaming::NamingContext_ptr new_context() override { throw CORBA::NO_IMPLEMENT(); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name&) override { throw CORBA::NO_IMPLEMENT(); }
  void destroy() override { throw CORBA::NO_IMPLEMENT(); }
  void list(CORBA::ULong, CosNaming::BindingList_out, CosNaming::BindingIterator_out) override {
    throw CORBA::NO_IMPLEMENT();
  }

 private:
  std::mutex mutex_;  // guards bindings_
  std::condition_variable bound_;
  std::map<std::string, CORBA::Object_var> bindings_;
};

// The test's ORB, serving on loopback in a thread of its own for as long as the object lives, with one recording
// context whose reference the daemons are given as their naming service.
class NamingFixture {
 public:
  NamingFixture() {
    int argc = 3;
    char name[] = "property_daemon_tests", option[] = "-ORBIIOPAddr", address[] = "inet:127.0.0.1:0";
    char* argv[] = {name, option, address, nullptr};
    orb_ = CORBA::ORB_init(argc, argv);
    CORBA::Object_var root = orb_->resolve_initial_references("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
    PortableServer::POAManager_var manager = poa->the_POAManager();
    CosNaming::NamingContext_var context = context_._this();
    ior_ = CORBA::String_var(orb_->object_to_string(context.in())).in();
    manager->activate();
    server_ = std::thread([this] { orb_->run(); });
  }
  ~NamingFixture() {
    orb_->shutdown(TRUE);
    server_.join();
    orb_->destroy();
  }
  NamingFixture(const NamingFixture&) = delete;
  NamingFixture& operator=(const NamingFixture&) = delete;

  CORBA::ORB_ptr orb() const { return orb_.in(); }
  const std::string& ior() const { return ior_; }
  RecordingContext& context() { return context_; }

 private:
  CORBA::ORB_var orb_;
  RecordingContext context_;
  std::string ior_;
  std::thread server_;
};

}  // namespace property_test
