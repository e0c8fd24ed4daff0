// The POA manager: one processing state shared by a group of POAs.
//
// A change is tested, stored and copied into every POA of the group under the manager's lock, so that get_state
// and the POAs agree; the POAs then work off their held requests (or etherealize) after the lock is released, each
// by the state it has at that moment, so that a servant that runs during the replay may change the state again.
// Any thread may call.
#pragma once

#include <zorv/poa/portable_server.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <vector>

namespace ZORVPOA {

class POA_impl;

class POAManager_impl : public PortableServer::POAManager {
 public:
  POAManager_impl() = default;

  void activate() override;
  void hold_requests(CORBA::Boolean wait_for_completion) override;
  void discard_requests(CORBA::Boolean wait_for_completion) override;
  // With wait TRUE outside an upcall, returns once the requests running in the group's POAs have ended.
  void deactivate(CORBA::Boolean etherealize_objects, CORBA::Boolean wait_for_completion) override;
  State get_state() override { return state_.load(std::memory_order_acquire); }
  // Enters the POA and gives it the present state, in one step.
  void add_managed_poa(PortableServer::POA_ptr poa) override;
  void del_managed_poa(PortableServer::POA_ptr poa) override;

 private:
  void change(State to, bool etherealize, bool wait);

  ZORVMT::Mutex lock_;  // guards poas_ and the changes of state_
  std::atomic<State> state_{HOLDING};
  std::vector<POA_impl*> poas_;  // not counted: a POA leaves before it goes
};

}  // namespace ZORVPOA
