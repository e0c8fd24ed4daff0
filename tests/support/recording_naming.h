// Naming contexts served by the test's own ORB to the programs the test runs: they record what the programs bind with
// rebind, and let the test wait for a binding instead of asking a naming service until the name shows.
#pragma once

#include <CORBA.h>
#include <coss/CosNaming.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "support/serving_orb.h"

// The bindings made so far, in their order, each name in its stringified form ("id.kind" components joined by '/',
// the kind and its dot left out when the kind is empty). Any thread.
class Bindings {
 public:
  void record(const CosNaming::Name& name, CORBA::Object_ptr object) {
    std::lock_guard hold(lock_);
    made_.emplace_back(stringified(name), CORBA::Object::_duplicate(object));
    changed_.notify_all();
  }

  // The object last bound under name, once bound; nil when the deadline passes first.
  CORBA::Object_ptr wait_for(const std::string& name) {
    std::unique_lock hold(lock_);
    CORBA::Object_ptr found = CORBA::Object::_nil();
    changed_.wait_for(hold, kDeadline, [&] {
      for (const auto& [bound, object] : made_) {
        if (bound == name) found = object.in();
      }
      return !CORBA::is_nil(found);
    });
    return CORBA::Object::_duplicate(found);
  }
  // The object bound first and its name, once there is one; nil and no name when the deadline passes first.
  CORBA::Object_ptr wait_for_first(std::string& name) {
    std::unique_lock hold(lock_);
    if (!changed_.wait_for(hold, kDeadline, [&] { return !made_.empty(); })) return CORBA::Object::_nil();
    name = made_.front().first;
    return CORBA::Object::_duplicate(made_.front().second.in());
  }
  // The names bound so far, a name bound again as often as it was.
  std::vector<std::string> names() const {
    std::lock_guard hold(lock_);
    std::vector<std::string> names;
    for (const auto& made : made_) names.push_back(made.first);
    return names;
  }

 private:
  // Long enough for a loaded machine under a sanitizer; a test that works ends far sooner.
  static constexpr auto kDeadline = std::chrono::seconds(60);

  static std::string stringified(const CosNaming::Name& name) {
    std::string text;
    for (CORBA::ULong i = 0; i < name.length(); ++i) {
      const std::string id = name[i].id.in(), kind = name[i].kind.in();
      text += (i ? "/" : "") + id + (kind.empty() && !id.empty() ? "" : "." + kind);
    }
    return text;
  }

  mutable std::mutex lock_;  // guards made_
  std::condition_variable changed_;
  std::vector<std::pair<std::string, CORBA::Object_var>> made_;
};

// A naming context of the plain interface only (no extended naming context): it records what its clients rebind,
// lists a fixed set of one-component names of kind "k" through an iterator whatever the count asked, counting the
// iterators its clients destroy, and answers every other name with NotFound. It shows what a real naming service
// hides, and how clients behave without the extended interface.
class RecordingNamingContext : public virtual POA_CosNaming::NamingContext {
 public:
  explicit RecordingNamingContext(std::vector<std::string> ids = {}) : ids_(std::move(ids)) {}

  void rebind(const CosNaming::Name& name, CORBA::Object_ptr object) override { bindings_.record(name, object); }
  CORBA::Object_ptr resolve(const CosNaming::Name& name) override {
    throw CosNaming::NamingContext::NotFound(CosNaming::NamingContext::missing_node, name);
  }
  void unbind(const CosNaming::Name& name) override { resolve(name); }
  void list(CORBA::ULong, CosNaming::BindingList_out none, CosNaming::BindingIterator_out iterator) override {
    none = new CosNaming::BindingList;
    auto* servant = new Iterator(*this);
    iterator = servant->_this();
    servant->_remove_ref();
  }

  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  CosNaming::NamingContext_ptr new_context() override { refuse(); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name&) override { refuse(); }
  void destroy() override { refuse(); }

  Bindings& bindings() { return bindings_; }
  int iterators_destroyed() const { return destroyed_; }

 private:
  // The root POA keeps it until the ORB ends.
  class Iterator : public virtual POA_CosNaming::BindingIterator, public virtual PortableServer::RefCountServantBase {
   public:
    explicit Iterator(RecordingNamingContext& context) : context_(context) {}
    CORBA::Boolean next_one(CosNaming::Binding_out binding) override {
      binding = new CosNaming::Binding;
      if (next_ == context_.ids_.size()) return FALSE;
      binding->binding_name.length(1);
      binding->binding_name[0].id = CORBA::string_dup(context_.ids_[next_++].c_str());
      binding->binding_name[0].kind = CORBA::string_dup("k");
      binding->binding_type = CosNaming::nobject;
      return TRUE;
    }
    CORBA::Boolean next_n(CORBA::ULong, CosNaming::BindingList_out) override { refuse(); }
    void destroy() override { ++context_.destroyed_; }

   private:
    RecordingNamingContext& context_;
    std::size_t next_ = 0;
  };

  [[noreturn]] static void refuse() { throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO); }

  const std::vector<std::string> ids_;
  std::atomic<int> destroyed_{0};
  Bindings bindings_;
};

// A root context of the extended interface in front of a real naming service: it passes on what a daemon asks when it
// registers under a stringified name (to_name, resolve, bind_new_context, rebind) and records each binding once the
// naming service has made it, so that the test knows when the name is there. It offers nothing else.
class ForwardingNamingContext : public virtual POA_CosNaming::NamingContextExt {
 public:
  explicit ForwardingNamingContext(CosNaming::NamingContextExt_ptr target)
      : target_(CosNaming::NamingContextExt::_duplicate(target)) {}

  void rebind(const CosNaming::Name& name, CORBA::Object_ptr object) override {
    target_->rebind(name, object);
    bindings_.record(name, object);
  }
  CORBA::Object_ptr resolve(const CosNaming::Name& name) override { return target_->resolve(name); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name& name) override {
    return target_->bind_new_context(name);
  }
  CosNaming::Name* to_name(const char* name) override { return target_->to_name(name); }

  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void unbind(const CosNaming::Name&) override { refuse(); }
  CosNaming::NamingContext_ptr new_context() override { refuse(); }
  void destroy() override { refuse(); }
  void list(CORBA::ULong, CosNaming::BindingList_out, CosNaming::BindingIterator_out) override { refuse(); }
  char* to_string(const CosNaming::Name&) override { refuse(); }
  char* to_url(const char*, const char*) override { refuse(); }
  CORBA::Object_ptr resolve_str(const char*) override { refuse(); }

  Bindings& bindings() { return bindings_; }

 private:
  [[noreturn]] static void refuse() { throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO); }

  CosNaming::NamingContextExt_var target_;
  Bindings bindings_;
};

// The test's ORB serving one RecordingNamingContext, whose reference the programs are given as their naming service.
class RecordingNamingService {
 public:
  explicit RecordingNamingService(std::vector<std::string> ids = {})
      : context_(orb_.make<RecordingNamingContext>(std::move(ids))), reference_(orb_.reference(context_)) {}

  ServingOrb& serving() { return orb_; }
  CORBA::ORB_ptr orb() const { return orb_.orb(); }
  const std::string& reference() const { return reference_; }
  RecordingNamingContext& context() const { return *context_; }

 private:
  ServingOrb orb_;
  RecordingNamingContext* context_;
  std::string reference_;
};
