/*
 * State changes go through one function: under the lock it stores the new state and copies it into
 * each POA, then, with the lock released, it has each POA act on it. Acting can run servants,
 * which may call back into this manager. POAs enter and leave under the same lock, so none misses
 * a change.
 */
#include "poa/poa_manager.h"

#include <zorv/mapping/exception.h>

#include <algorithm>

#include "poa/poa_current.h"
#include "poa/poa_impl.h"

namespace ZORVPOA {

void POAManager_impl::activate() { change(ACTIVE, false, false); }

void POAManager_impl::hold_requests(CORBA::Boolean wait) { change(HOLDING, false, wait); }

void POAManager_impl::discard_requests(CORBA::Boolean wait) { change(DISCARDING, false, wait); }

void POAManager_impl::deactivate(CORBA::Boolean etherealize, CORBA::Boolean wait) {
  change(INACTIVE, etherealize, wait);
}

void POAManager_impl::change(State to, bool etherealize, bool wait) {
  std::vector<POARef> poas;
  {
    ZORVMT::AutoLock lock(lock_);
    const State from = state_.load(std::memory_order_relaxed);
    // INACTIVE is final: a repeated deactivate returns quietly, without waiting, and every other
    // change raises AdapterInactive.
    if (from == INACTIVE) {
      if (to == INACTIVE) return;
      zorv_throw(AdapterInactive());
    }
    if (from == to) return;
    state_.store(to, std::memory_order_release);
    for (POA_impl* poa : poas_) {
      poa->set_manager_state(to);
      // poas_ counts no references, so these keep each POA alive once the lock is released.
      poas.emplace_back(POA_impl::_duplicate(poa));
    }
  }
  // Each POA works off its queue by the state it has when it gets there; a servant that runs meanwhile may change
  // it again, and may create or destroy POAs of the group.
  for (POARef& poa : poas) poa->poa_manager_callback(to, etherealize, wait);
  // A thread inside an upcall skips the wait, since its own request could be among those waited
  // for.
  if (to == INACTIVE && wait && !POACurrent_impl::in_upcall()) {
    for (POARef& poa : poas) poa->wait_for_requests();
  }
}

void POAManager_impl::add_managed_poa(PortableServer::POA_ptr poa) {
  auto* impl = dynamic_cast<POA_impl*>(poa);
  if (impl == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  ZORVMT::AutoLock lock(lock_);
  impl->set_manager_state(state_.load(std::memory_order_relaxed));
  poas_.push_back(impl);
}

void POAManager_impl::del_managed_poa(PortableServer::POA_ptr poa) {
  auto* impl = dynamic_cast<POA_impl*>(poa);
  ZORVMT::AutoLock lock(lock_);
  const auto it = std::find(poas_.begin(), poas_.end(), impl);
  if (it != poas_.end()) poas_.erase(it);
}

}  // namespace ZORVPOA
