// The process-wide state of the portable interceptors: the ORB initializers the program has registered, the
// interceptors of the ORB being made and those of the running ORB, the PICurrent slots allocated so far and the
// policy factories. It lasts for the process, so slot ids keep counting from one ORB to the next.
//
// Registration happens in the thread that calls ORB_init; the active lists change only while no request runs (at
// the end of ORB_init and after the ORB has shut down). Requests read the active lists through snapshots, so a
// request that runs while they change sees one whole list.
#pragma once

#include <zorv/intercept/portable_interceptor.h>
#include <zorv/thread/lock.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace ZORV {

// Portable interceptors or ORB initializers of one kind, each held by a reference of the list's own, in order.
template <class I>
using PortableInterceptorList = std::vector<ObjVar<I>>;

// A list that requests use; it does not change once active, and is replaced whole.
template <class I>
using ActiveList = std::shared_ptr<const PortableInterceptorList<I>>;

class PIState {
 public:
  // The initializers, in the order of registration.
  PortableInterceptorList<PortableInterceptor::ORBInitializer> initializers;
  PortableInterceptorList<PortableInterceptor::ORBInitializer> initializers_backup;

  // Added during the ORB_init that runs, not yet active.
  PortableInterceptorList<PortableInterceptor::ClientRequestInterceptor> client_prepared;
  PortableInterceptorList<PortableInterceptor::ServerRequestInterceptor> server_prepared;
  PortableInterceptorList<PortableInterceptor::IORInterceptor> ior_prepared;

  std::atomic<CORBA::ULong> max_slot_id{0};

  ActiveList<PortableInterceptor::ClientRequestInterceptor> client() const;
  ActiveList<PortableInterceptor::ServerRequestInterceptor> server() const;
  ActiveList<PortableInterceptor::IORInterceptor> ior() const;

  // Makes the prepared lists active and empties them.
  void commit();
  // Calls destroy on each active interceptor, IOR first, then client, then server, and empties the lists.
  void destroy_all();

  // FALSE when the type has a factory already.
  bool add_policy_factory(CORBA::PolicyType type, PortableInterceptor::PolicyFactory_ptr factory);
  bool has_policy_factory(CORBA::PolicyType type);

 private:
  mutable ZORVMT::Mutex mutex_;  // guards the three active lists and the policy factories
  ActiveList<PortableInterceptor::ClientRequestInterceptor> client_;
  ActiveList<PortableInterceptor::ServerRequestInterceptor> server_;
  ActiveList<PortableInterceptor::IORInterceptor> ior_;
  std::map<CORBA::PolicyType, PortableInterceptor::PolicyFactory_var> policy_factories_;
};

PIState& pi_state();

// The interception points of each side, installed while the side has an interceptor.
void install_interception(bool client, bool server);
// The IOR interceptors' point, installed while there is one.
void install_ior_points(bool on);

// Adds an initializer of the library's own, made anew for each ORB and run before the program's.
void register_library_initializer(PortableInterceptor::ORBInitializer_ptr (*make)());

}  // namespace ZORV
