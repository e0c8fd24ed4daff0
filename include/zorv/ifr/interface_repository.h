// The interface repository of this process: its servants keep every definition in memory and serve them through an
// object adapter of their own, "_ZORV_IFR", a child of the ORB's root POA.
//
// Any thread may call in; the repository's servants share one lock.
#pragma once

#include <zorv/core/orb.h>
#include <zorv/generated/ir.h>

namespace ZORV {

// Makes a new repository and returns a new reference to it, which the caller owns. A persistent repository's own
// object lives in the adapter "InterfaceRepository" under the object id "InterfaceRepository", so that its
// reference stays valid across restarts of a server on a fixed endpoint; it can be made once per process.
CORBA::Repository_ptr create_interface_repository(CORBA::ORB_ptr orb, CORBA::Boolean persistent);

// While one lives, no other thread reads or changes a definition of the process's repositories, and its own thread
// may go on calling their objects through collocated references: for a copy of a whole repository that no change
// cuts through. Held by one thread, for no longer than the copy takes; the repositories' servants take it too.
class RepositoryLock {
 public:
  RepositoryLock();
  ~RepositoryLock();
  RepositoryLock(const RepositoryLock&) = delete;
  RepositoryLock& operator=(const RepositoryLock&) = delete;
};

// The repository that orb names "InterfaceRepository", as a new reference; nil when it names none or that object is
// no repository.
CORBA::Repository_ptr named_interface_repository(CORBA::ORB_ptr orb);

// Lets the layers below reach a repository through its client side: CORBA::Object::_get_interface narrows what the
// object answers to an InterfaceDef, and servants and the standard abstract values find their definitions in the
// ORB's "InterfaceRepository".
// Idempotent; ORB start-up calls it.
void install_interface_repository_client();

}  // namespace ZORV
