#include <zorv/core/policy_impl.h>
#include <zorv/mapping/exception.h>

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

namespace ZORV {

// ---- Transport preference ----

TransportPrefPolicy_impl::TransportPrefPolicy_impl(const ProfileTagSeq& prefs)
    : Policy_impl(ZORVPolicy::TRANSPORT_PREF_POLICY_TYPE) {
  auto first = std::make_unique<const ProfileTagSeq>(prefs);
  current_.store(first.get(), std::memory_order_relaxed);
  lists_.push_back(std::move(first));
}

void TransportPrefPolicy_impl::preferences(const ProfileTagSeq& prefs) {
  auto replacement = std::make_unique<const ProfileTagSeq>(prefs);
  ZORVMT::AutoLock lock(mutex_);
  current_.store(replacement.get(), std::memory_order_release);
  lists_.push_back(std::move(replacement));
}

ZORVPolicy::TransportPrefPolicy::ProfileTagSeq* TransportPrefPolicy_impl::preferences() {
  return new ProfileTagSeq(preferences_nocopy());
}

const ZORVPolicy::TransportPrefPolicy::ProfileTagSeq& TransportPrefPolicy_impl::preferences_nocopy() {
  return *current_.load(std::memory_order_acquire);
}

CORBA::Policy_ptr TransportPrefPolicy_impl::copy() { return new TransportPrefPolicy_impl(preferences_nocopy()); }

// ---- Construction policy ----

namespace {

std::atomic<InterfaceIdReader> interface_id_reader{nullptr};

}  // namespace

void set_interface_id_reader(InterfaceIdReader reader) { interface_id_reader.store(reader, std::memory_order_release); }

void ConstructionPolicy_impl::make_domain_manager(CORBA::InterfaceDef_ptr object_type, CORBA::Boolean constr_policy) {
  if (!object_type) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  const InterfaceIdReader reader = interface_id_reader.load(std::memory_order_acquire);
  if (!reader) zorv_throw(CORBA::INTF_REPOS(0, CORBA::COMPLETED_NO));
  // Asking the repository may be a remote call: it is made before the lock is taken.
  std::string repoid = reader(object_type);
  ZORVMT::AutoLock lock(mutex_);
  flags_[std::move(repoid)] = constr_policy != FALSE;
}

CORBA::Boolean ConstructionPolicy_impl::constr_policy(CORBA::Object_ptr object) {
  if (!object) return FALSE;
  const std::string_view repoid = object->_repoid();
  ZORVMT::AutoLock lock(mutex_);
  const auto found = flags_.find(repoid);
  return found != flags_.end() && found->second;
}

CORBA::Policy_ptr ConstructionPolicy_impl::copy() {
  auto* made = new ConstructionPolicy_impl;
  ZORVMT::AutoLock lock(mutex_);
  made->flags_ = flags_;
  return made;
}

}  // namespace ZORV
