/*
 * Keeps at most one policy of each type for a domain, in a list guarded by a mutex, and builds the
 * default domain manager with its transport preferences. Lookups go through held:
 * get_domain_policy turns a miss into INV_POLICY, while _find_policy goes on to
 * Object::_find_policy. The policies' own methods, policy_type and copy, are called without the
 * lock.
 */
#include <zorv/core/domain_manager.h>
#include <zorv/core/policy_impl.h>
#include <zorv/mapping/exception.h>

#include <atomic>
#include <iterator>
#include <utility>

namespace ZORV {

DomainManager_impl::DomainManager_impl() { policies_.push_back({CORBA::SecConstruction, new ConstructionPolicy_impl}); }

CORBA::Policy_ptr DomainManager_impl::held(CORBA::PolicyType type) {
  ZORVMT::AutoLock lock(mutex_);
  for (const Held& entry : policies_) {
    // Duplicated under the lock, so a concurrent set_domain_policy cannot release the policy
    // before the caller has its own reference.
    if (entry.type == type) return CORBA::Policy::_duplicate(entry.policy.in());
  }
  return nullptr;
}

CORBA::Policy_ptr DomainManager_impl::get_domain_policy(CORBA::PolicyType type) {
  CORBA::Policy_ptr found = held(type);
  if (!found) zorv_throw(CORBA::INV_POLICY(0, CORBA::COMPLETED_NO));
  return found;
}

void DomainManager_impl::set_domain_policy(CORBA::Policy_ptr policy) {
  if (!policy) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  // A policy may be the application's own: its type is asked before the lock is taken.
  Held entry{policy->policy_type(), CORBA::Policy::_duplicate(policy)};
  ZORVMT::AutoLock lock(mutex_);
  for (Held& present : policies_) {
    if (present.type == entry.type) {
      // entry now holds the replaced policy. It was declared before the lock and so is destroyed
      // after it, which releases the old policy outside the mutex.
      std::swap(present.policy, entry.policy);
      return;
    }
  }
  policies_.push_back(std::move(entry));
}

CORBA::DomainManager_ptr DomainManager_impl::copy() {
  std::vector<Held> originals;
  {
    ZORVMT::AutoLock lock(mutex_);
    originals = policies_;
  }
  CORBA::DomainManagersList_var managers = _get_domain_managers();
  auto* made = new DomainManager_impl;
  // Releases the new manager if copying a policy throws.
  CORBA::DomainManager_var owner = made;
  for (Held& entry : originals) entry.policy = entry.policy->copy();
  // Replaces the list, and with it the construction policy that the constructor put in, so that
  // type is not held twice. No lock is needed while no other thread knows the new manager.
  made->policies_ = std::move(originals);
  made->_set_domain_managers(managers);
  return owner._retn();
}

CORBA::Policy_ptr DomainManager_impl::_find_policy(CORBA::PolicyType type) {
  if (CORBA::Policy_ptr own = held(type)) return own;
  return Object::_find_policy(type);
}

CORBA::DomainManager_ptr make_default_domain_manager() {
  auto* made = new DomainManager_impl;
  CORBA::DomainManager_var owner = made;
  CORBA::Policy_var preferences = new TransportPrefPolicy_impl(default_transport_preferences());
  made->set_domain_policy(preferences);
  return owner._retn();
}

namespace {}  // namespace

ZORVPolicy::TransportPrefPolicy::ProfileTagSeq default_transport_preferences() {
  // 20002 is listed twice; a tag is tried where it first appears, so the second changes nothing.
  static constexpr CORBA::ULong tags[] = {0, 20002, 20004, 20002, 20003, 20005, 9001};
  ZORVPolicy::TransportPrefPolicy::ProfileTagSeq prefs;
  prefs.length(std::size(tags));
  for (CORBA::ULong i = 0; i < prefs.length(); ++i) prefs[i] = tags[i];
  return prefs;
}

}  // namespace ZORV
