// A naming service of the plain interface only (no extended naming context), served by the test's own process on
// loopback, in a thread of its own: it lists a fixed set of one-component names, answers every other name with
// NotFound, records the names its clients rebind and counts the binding iterators they destroy. It shows what a real
// naming service hides, and how clients behave without the extended interface. The test runs client programs meanwhile;
// the counters may be read from any thread.
#pragma once

#include <CORBA.h>
#include <coss/CosNaming.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PlainNamingContext : public virtual POA_CosNaming::NamingContext {
 public:
  explicit PlainNamingContext(std::vector<std::string> ids) : ids_(std::move(ids)) {}

  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { zorv_throw(CORBA::NO_IMPLEMENT()); }
  void rebind(const CosNaming::Name& name, CORBA::Object_ptr) override {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    for (CORBA::ULong i = 0; i < name.length(); ++i) text += std::string(name[i].id.in()) + "." + name[i].kind.in();
    rebound_.push_back(text);
  }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override {
    zorv_throw(CORBA::NO_IMPLEMENT());
  }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override {
    zorv_throw(CORBA::NO_IMPLEMENT());
  }
  CORBA::Object_ptr resolve(const CosNaming::Name& name) override {
    throw CosNaming::NamingContext::NotFound(CosNaming::NamingContext::missing_node, name);
  }
  void unbind(const CosNaming::Name& name) override { resolve(name); }
  CosNaming::NamingContext_ptr new_context() override { zorv_throw(CORBA::NO_IMPLEMENT()); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name&) override { zorv_throw(CORBA::NO_IMPLEMENT()); }
  void destroy() override { zorv_throw(CORBA::NO_IMPLEMENT()); }
  // Every binding comes through the iterator, whatever the count.
  void list(CORBA::ULong, CosNaming::BindingList_out none, CosNaming::BindingIterator_out iterator) override {
    none = new CosNaming::BindingList;
    auto* servant = new Iterator(*this);
    iterator = servant->_this();
    servant->_remove_ref();
  }

  int iterators_destroyed() const { return destroyed_; }
  std::vector<std::string> rebound() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rebound_;
  }

 private:
  // The root POA keeps it until the ORB ends.
  class Iterator : public virtual POA_CosNaming::BindingIterator, public virtual PortableServer::RefCountServantBase {
   public:
    explicit Iterator(PlainNamingContext& context) : context_(context) {}
    CORBA::Boolean next_one(CosNaming::Binding_out binding) override {
      binding = new CosNaming::Binding;
      if (next_ == context_.ids_.size()) return FALSE;
      binding->binding_name.length(1);
      binding->binding_name[0].id = CORBA::string_dup(context_.ids_[next_++].c_str());
      binding->binding_name[0].kind = CORBA::string_dup("k");
      binding->binding_type = CosNaming::nobject;
      return TRUE;
    }
    CORBA::Boolean next_n(CORBA::ULong, CosNaming::BindingList_out) override { zorv_throw(CORBA::NO_IMPLEMENT()); }
    void destroy() override { ++context_.destroyed_; }

   private:
    PlainNamingContext& context_;
    std::size_t next_ = 0;
  };

  const std::vector<std::string> ids_;
  std::atomic<int> destroyed_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> rebound_;  // each name as its components' "id.kind", joined
};

// The process's ORB serving one PlainNamingContext at an address the system picks.
class PlainNamingService {
 public:
  explicit PlainNamingService(std::vector<std::string> ids) : context_(std::move(ids)) {
    int argc = 3;
    char name[] = "plain_naming_service", address[] = "-ORBIIOPAddr", loopback[] = "inet:127.0.0.1:0";
    char* argv[] = {name, address, loopback, nullptr};
    orb_ = CORBA::ORB_init(argc, argv);
    CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow(object.in());
    PortableServer::POAManager_var manager = poa->the_POAManager();
    manager->activate();
    CosNaming::NamingContext_var reference = context_._this();
    CORBA::String_var text = orb_->object_to_string(reference.in());
    reference_ = text.in();
    runner_ = std::thread([this] { orb_->run(); });
  }
  ~PlainNamingService() {
    orb_->shutdown(TRUE);
    runner_.join();
    orb_->destroy();
  }
  PlainNamingService(const PlainNamingService&) = delete;
  PlainNamingService& operator=(const PlainNamingService&) = delete;

  const std::string& reference() const { return reference_; }
  const PlainNamingContext& context() const { return context_; }

 private:
  CORBA::ORB_var orb_;
  PlainNamingContext context_;
  std::string reference_;
  std::thread runner_;
};
