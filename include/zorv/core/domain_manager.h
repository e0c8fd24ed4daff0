// The ORB's domain manager: the policies of the objects of one domain. Every reference belongs to the domains its
// creator gives it (CORBA::Object::_setup_domains); a reference without a creator belongs to the ORB's default
// domain, whose manager make_default_domain_manager builds.
//
// A manager is counted like any reference. Any thread may read and change its policies at once: a mutex guards the
// list, and no lock is held while a policy's own operations run.
#pragma once

#include <zorv/base/types.h>
#include <zorv/core/connection_policies.h>
#include <zorv/core/policy.h>
#include <zorv/thread/lock.h>

#include <vector>

namespace ZORV {

class DomainManager_impl : public virtual CORBA::DomainManager {
 public:
  // Holds one policy: a construction policy that gives no object type a manager of its own.
  DomainManager_impl();

  CORBA::Policy_ptr get_domain_policy(CORBA::PolicyType type) override;
  // CORBA::BAD_PARAM for a nil policy.
  void set_domain_policy(CORBA::Policy_ptr policy) override;
  // The copy holds copies of the policies, in the same order, and shares this manager's own domain managers.
  CORBA::DomainManager_ptr copy() override;

 protected:
  // The domain policies are this manager's overrides: they come before the policies of its own managers.
  CORBA::Policy_ptr _find_policy(CORBA::PolicyType type) override;

 private:
  struct Held {
    CORBA::PolicyType type;
    CORBA::Policy_var policy;
  };

  // A new reference to the held policy of this type, or nil.
  CORBA::Policy_ptr held(CORBA::PolicyType type);

  ZORVMT::Mutex mutex_;  // guards policies_
  std::vector<Held> policies_;
};

// The transport preference the ORB starts with: 0, 20002, 20004, 20002, 20003, 20005, 9001.
ZORVPolicy::TransportPrefPolicy::ProfileTagSeq default_transport_preferences();

// A new manager, owned by the caller, for the ORB's default domain: its construction policy and a transport
// preference of default_transport_preferences().
CORBA::DomainManager_ptr make_default_domain_manager();

// A new reference to the default domain manager of the process ORB (CORBA::ORB::get_default_domain_manager), which
// a reference made without a creator joins; nil while the process has no ORB. It never makes an ORB.
CORBA::DomainManager_ptr find_default_domain_manager();

}  // namespace ZORV
