// What all POAs of the process share: the registry of POAs by id, the root's prefix, the implementation name, the
// id counters and the process-wide locks of the thread policies. Made on first use and never destroyed.
#pragma once

#include <zorv/generated/imr.h>
#include <zorv/reference/ior.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>

#include <map>
#include <memory>
#include <string>

#include "poa/object_key.h"
#include "thread/read_mostly_lock.h"

namespace ZORVPOA {

class POA_impl;

struct POAProcess {
  // Guards poas, every POA's parent, children and activating names, and the fields set by the root below.
  ZORVMT::Mutex registry_lock;
  ZORVMT::CondVar registry_changed{&registry_lock};
  std::map<std::string, POA_impl*> poas;  // every living POA by id; each holds a reference on itself while listed

  // Set by the root POA's constructor, which holds names_lock for writing inside registry_lock meanwhile, so that
  // whoever only reads them (every request asks whether its key is the process's) may hold either lock.
  ZORVMT::ReadMostlyLock names_lock;
  std::string oaprefix;
  std::string impl_name = "Default";
  std::string escaped_impl_name = "Default";

  // The implementation repository's mediator while the root POA has one, and the template of the persistent
  // references it gave.
  CORBA::POAMediator_var mediator;
  std::unique_ptr<CORBA::IOR> mediator_ior;
  bool ever_been_active = false;

  UniqueIdGenerator poauid;
  UniqueIdGenerator idfactory{"_"};

  // Around every call of a MAIN_THREAD_MODEL POA's servants.
  ZORVMT::Mutex global_invoke_lock{FALSE, ZORVMT::Mutex::Recursive};
  // Around the servant-manager calls of POAs that serialise their calls.
  ZORVMT::Mutex servant_manager_lock{FALSE, ZORVMT::Mutex::Recursive};
};

POAProcess& poa_process();

}  // namespace ZORVPOA
