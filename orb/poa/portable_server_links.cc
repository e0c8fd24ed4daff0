// The weak links to POAs, and the process's root POA and POA current, which the object adapter enters and the
// servant bases read.
#include <zorv/base/immortal.h>
#include <zorv/poa/portable_server.h>
#include <zorv/thread/lock.h>

#include <memory>

namespace ZORV {

PortableServer::POA_ptr POALink::get() {
  ZORVMT::AutoLock lock(mutex_);
  return PortableServer::POA::_duplicate(poa_);
}

void POALink::cut() {
  ZORVMT::AutoLock lock(mutex_);
  poa_ = nullptr;
}

namespace {

struct ProcessPOA {
  ZORVMT::Mutex mutex;  // guards root and current
  std::shared_ptr<POALink> root;
  PortableServer::Current_ptr current = nullptr;  // counted
};

ProcessPOA& process_poa() {
  static Immortal<ProcessPOA> instance;
  return *instance;
}

}  // namespace

void enter_root_poa(PortableServer::POA_ptr root) {
  std::shared_ptr<POALink> link = root ? root->_link() : nullptr;
  ProcessPOA& process = process_poa();
  ZORVMT::AutoLock lock(process.mutex);
  process.root.swap(link);
  // The link entered before goes with link, after the lock: a link holds no reference, so nothing else goes.
}

PortableServer::POA_ptr root_poa() {
  std::shared_ptr<POALink> link;
  {
    ProcessPOA& process = process_poa();
    ZORVMT::AutoLock lock(process.mutex);
    link = process.root;
  }
  return link ? link->get() : nullptr;
}

void enter_poa_current(PortableServer::Current_ptr current) {
  PortableServer::Current_ptr before = nullptr;
  {
    ProcessPOA& process = process_poa();
    ZORVMT::AutoLock lock(process.mutex);
    before = process.current;
    process.current = PortableServer::Current::_duplicate(current);
  }
  // Given back outside the lock: it may be the last reference.
  CORBA::release(before);
}

PortableServer::Current_ptr poa_current() {
  ProcessPOA& process = process_poa();
  ZORVMT::AutoLock lock(process.mutex);
  return PortableServer::Current::_duplicate(process.current);
}

}  // namespace ZORV
