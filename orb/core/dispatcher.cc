#include <zorv/core/dispatcher.h>

namespace CORBA {

Dispatcher::~Dispatcher() = default;

void Dispatcher::block(Boolean) {}

Boolean Dispatcher::isblocking() { return FALSE; }

DispatcherCallback::~DispatcherCallback() = default;

DispatcherFactory::~DispatcherFactory() = default;

}  // namespace CORBA
