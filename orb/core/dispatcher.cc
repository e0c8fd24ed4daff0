/*
 * Gives Dispatcher its plain behaviour: run_if_free ignores the waiter, calls run(FALSE) and
 * answers TRUE, while block, forget_waiter and wake do nothing.
 */
#include <zorv/core/dispatcher.h>

namespace CORBA {

Dispatcher::~Dispatcher() = default;

void Dispatcher::block(Boolean) {}

Boolean Dispatcher::isblocking() { return FALSE; }

Boolean Dispatcher::run_if_free(DriveWaiter*) {
  run(FALSE);
  return TRUE;
}

void Dispatcher::forget_waiter(DriveWaiter*) {}

void Dispatcher::wake() {}

DispatcherCallback::~DispatcherCallback() = default;

DispatcherFactory::~DispatcherFactory() = default;

}  // namespace CORBA
