// The policy overrides and domain managers of an object reference. They are defined here, with the policies, because
// the reference lies below them.
#include <zorv/core/domain_manager.h>
#include <zorv/core/policy.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>

#include <memory>
#include <utility>

namespace CORBA {

struct Object::Domains {
  PolicyList overrides;
  DomainManagersList managers;
};

namespace {

Policy_ptr first_of_type(const PolicyList& policies, PolicyType type) {
  for (ULong i = 0; i < policies.length(); ++i) {
    if (policies[i]->policy_type() == type) return Policy::_duplicate(policies[i]);
  }
  return nullptr;
}

void check_not_nil(const PolicyList& policies) {
  for (ULong i = 0; i < policies.length(); ++i) {
    if (!policies[i]) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  }
}

// SET_OVERRIDE: the given list. ADD_OVERRIDE: the present overrides, each given policy in place of the first of its
// type, or appended; a later one of the same type replaces an earlier.
PolicyList merged_overrides(const PolicyList& present, const PolicyList& given, SetOverrideType set_add) {
  if (set_add == SET_OVERRIDE) return given;
  PolicyList merged = present;
  for (ULong i = 0; i < given.length(); ++i) {
    const PolicyType type = given[i]->policy_type();
    ULong at = 0;
    while (at < merged.length() && merged[at]->policy_type() != type) ++at;
    if (at == merged.length()) merged.length(at + 1);
    merged[at] = Policy::_duplicate(given[i]);
  }
  return merged;
}

}  // namespace

DomainManagersList* Object::_get_domain_managers() {
  return domains_ ? new DomainManagersList(domains_->managers) : new DomainManagersList;
}

Policy_ptr Object::_find_policy(PolicyType type) {
  if (!domains_) return nullptr;
  if (Policy_ptr own = first_of_type(domains_->overrides, type)) return own;
  const DomainManagersList& managers = domains_->managers;
  for (ULong i = 0; i < managers.length(); ++i) {
    // Asked through its object part, so that its overrides come before the policies of its own managers.
    Object_ptr manager = managers[i].in();
    if (Policy_ptr found = manager->_find_policy(type)) return found;
  }
  return nullptr;
}

Policy_ptr Object::_get_policy(PolicyType type) {
  Policy_ptr found = _find_policy(type);
  if (!found) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  return found;
}

Object_ptr Object::_set_policy_overrides(const PolicyList& policies, SetOverrideType set_add) {
  if (set_add != SET_OVERRIDE && set_add != ADD_OVERRIDE) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  check_not_nil(policies);
  auto domains = std::make_shared<Domains>();
  if (domains_) domains->managers = domains_->managers;
  domains->overrides = merged_overrides(domains_ ? domains_->overrides : PolicyList(), policies, set_add);
  Object_var copy = new Object(*this);
  copy->domains_ = std::move(domains);
  return copy._retn();
}

void Object::_set_domain_managers(const DomainManagersList& managers) {
  auto domains = std::make_shared<Domains>();
  if (domains_) domains->overrides = domains_->overrides;
  domains->managers = managers;
  domains_ = std::move(domains);
}

void Object::_setup_domains(Object_ptr parent) {
  DomainManagersList_var given;
  if (parent) {
    given = parent->_get_domain_managers();
  } else {
    given = new DomainManagersList;
    if (DomainManager_ptr fallback = ZORV::find_default_domain_manager()) {
      given->length(1);
      given[0] = fallback;
    }
  }
  DomainManagersList managers(given->length());
  managers.length(given->length());
  for (ULong i = 0; i < given->length(); ++i) {
    DomainManager_ptr manager = given[i].in();
    Policy_var found = static_cast<Object_ptr>(manager)->_find_policy(SecConstruction);
    ConstructionPolicy_var construction = ConstructionPolicy::_narrow(found);
    // A manager without a construction policy gives no type a manager of its own.
    const bool own = construction && construction->constr_policy(this);
    managers[i] = own ? manager->copy() : DomainManager::_duplicate(manager);
  }
  _set_domain_managers(managers);
}

}  // namespace CORBA
