#include <zorv/base/immortal.h>
#include <zorv/mapping/exception.h>
#include <zorv/thread/lock.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/value.h>

#include <string>
#include <unordered_map>
#include <utility>

namespace ZORV {

namespace {

// Each entry owns one reference to its factory.
using FactoryMap = std::unordered_map<std::string, CORBA::ValueFactoryBase_var>;

ZORVMT::Locked<FactoryMap>& factories() {
  static Immortal<ZORVMT::Locked<FactoryMap>> instance;
  return *instance;
}

}  // namespace

CORBA::ValueFactoryBase* register_value_factory(const char* repoid, CORBA::ValueFactoryBase* factory) {
  if (!repoid || !factory) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  factory->_add_ref();
  CORBA::ValueFactoryBase_var added(factory);
  auto& registry = factories();
  ZORVMT::AutoLock lock(registry);
  CORBA::ValueFactoryBase_var& entry = registry[repoid];
  // The registry's reference to the previous factory passes to the caller.
  CORBA::ValueFactoryBase* previous = entry._retn();
  entry = added._retn();
  return previous;
}

void unregister_value_factory(const char* repoid) {
  if (!repoid) return;
  CORBA::ValueFactoryBase_var dropped;
  auto& registry = factories();
  {
    ZORVMT::AutoLock lock(registry);
    auto entry = registry.find(repoid);
    if (entry == registry.end()) return;
    dropped = entry->second._retn();
    registry.erase(entry);
  }
  // The factory's destructor, if this was its last reference, runs outside the lock.
}

CORBA::ValueFactoryBase* lookup_value_factory(const char* repoid) {
  if (!repoid) return nullptr;
  auto& registry = factories();
  ZORVMT::AutoLock lock(registry);
  auto entry = registry.find(repoid);
  if (entry == registry.end()) return nullptr;
  CORBA::ValueFactoryBase* factory = entry->second.in();
  factory->_add_ref();
  return factory;
}

}  // namespace ZORV
