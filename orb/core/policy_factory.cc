/*
 * Creates policies from a type number and an Any by handing the value to the maker registered for
 * that type. A single registry, built on first use with the core's two makers, maps types to
 * makers under a mutex. Makers are shared pointers: a lookup takes its own reference and the maker
 * then runs without the lock, so it can be unregistered while another thread still uses it. An
 * unknown type and a value of the wrong type raise the same PolicyError.
 */
#include <zorv/base/immortal.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/policy_factory.h>
#include <zorv/core/policy_impl.h>
#include <zorv/mapping/exception.h>
#include <zorv/thread/lock.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>

#include <map>
#include <utility>

namespace ZORV {

PolicyMaker::~PolicyMaker() = default;

namespace {

[[noreturn]] void raise_bad_policy_type() { zorv_throw(CORBA::PolicyError(CORBA::BAD_POLICY_TYPE)); }

class TransportPrefMaker final : public PolicyMaker {
 public:
  CORBA::Policy_ptr create_policy(CORBA::PolicyType, const CORBA::Any& value) override {
    ZORVPolicy::TransportPrefPolicy::ProfileTagSeq prefs;
    if (!(value >>= prefs)) raise_bad_policy_type();
    return new TransportPrefPolicy_impl(prefs);
  }
};

class BidirectionalMaker final : public PolicyMaker {
 public:
  CORBA::Policy_ptr create_policy(CORBA::PolicyType, const CORBA::Any& value) override {
    BiDirPolicy::BidirectionalPolicyValue setting = 0;
    if (!(value >>= setting)) raise_bad_policy_type();
    return new BidirectionalPolicy_impl(setting);
  }
};

class Registry {
 public:
  // The core's own policies are there from the first use on.
  Registry() {
    // These entries occupy their types, so add refuses another maker for either until the present
    // one is removed.
    makers_[ZORVPolicy::TRANSPORT_PREF_POLICY_TYPE] = std::make_shared<TransportPrefMaker>();
    makers_[BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE] = std::make_shared<BidirectionalMaker>();
  }

  bool add(CORBA::PolicyType type, std::shared_ptr<PolicyMaker> maker) {
    ZORVMT::AutoLock lock(mutex_);
    // emplace leaves an existing entry alone, so a duplicate type returns false and the first
    // maker stays.
    return makers_.emplace(type, std::move(maker)).second;
  }
  bool remove(CORBA::PolicyType type) {
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released first. Swapping the two lines would run the maker's destructor under the mutex,
    // where a call back into the registry could deadlock.
    std::shared_ptr<PolicyMaker> dropped;
    ZORVMT::AutoLock lock(mutex_);
    const auto found = makers_.find(type);
    if (found == makers_.end()) return false;
    // The maker may go with its last reference here: its destructor runs after the lock is given back.
    dropped = std::move(found->second);
    makers_.erase(found);
    return true;
  }
  std::shared_ptr<PolicyMaker> find(CORBA::PolicyType type) {
    ZORVMT::AutoLock lock(mutex_);
    const auto found = makers_.find(type);
    return found == makers_.end() ? nullptr : found->second;
  }

 private:
  ZORVMT::Mutex mutex_;  // guards makers_
  std::map<CORBA::PolicyType, std::shared_ptr<PolicyMaker>> makers_;
};

Registry& registry() {
  static Immortal<Registry> instance;
  return *instance;
}

}  // namespace

CORBA::Boolean register_policy_maker(CORBA::PolicyType type, std::shared_ptr<PolicyMaker> maker) {
  // Refusing null here lets a null from find mean just one thing, that no maker is registered.
  if (!maker) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return registry().add(type, std::move(maker));
}

CORBA::Boolean unregister_policy_maker(CORBA::PolicyType type) { return registry().remove(type); }

CORBA::Boolean has_policy_maker(CORBA::PolicyType type) { return registry().find(type) != nullptr; }

CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& value) {
  const std::shared_ptr<PolicyMaker> maker = registry().find(type);
  if (!maker) raise_bad_policy_type();
  return maker->create_policy(type, value);
}

}  // namespace ZORV
