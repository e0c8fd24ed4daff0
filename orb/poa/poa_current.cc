#include "poa/poa_current.h"

#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/mapping/exception.h>

#include <ostream>

#include "poa/poa_impl.h"

namespace ZORVPOA {

namespace {

std::vector<CurrentEntry>& stack() {
  thread_local std::vector<CurrentEntry> entries;
  return entries;
}

}  // namespace

namespace {

[[gnu::cold]] void log_push(const CurrentEntry& entry) {
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::POA)
      << "void ZORVPOA::POACurrent_impl::set( poa=" << static_cast<const void*>(entry.impl)
      << ", POAObjectReference=" << static_cast<const void*>(entry.reference.in())
      << ", Servant=" << static_cast<const void*>(entry.servant.get()) << " )" << std::endl;
}

[[gnu::cold]] void log_pop() {
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::POA) << "void ZORVPOA::POACurrent_impl::unset()" << std::endl;
}

}  // namespace

void POACurrent_impl::push(CurrentEntry&& entry) {
  if (ZORV::Logger::IsLogged(ZORV::Logger::POA)) [[unlikely]]
    log_push(entry);
  stack().push_back(std::move(entry));
}

void POACurrent_impl::push(POA_impl* poa, const ObjectId& id, CORBA::Object_ptr reference, ServantHold&& servant) {
  CurrentEntry& entry = stack().emplace_back();
  entry.poa = poa;
  entry.impl = poa;
  entry.lent_id = &id;
  entry.reference = reference;
  entry.servant = std::move(servant);
  if (ZORV::Logger::IsLogged(ZORV::Logger::POA)) [[unlikely]]
    log_push(entry);
}

CurrentEntry POACurrent_impl::pop() {
  if (ZORV::Logger::IsLogged(ZORV::Logger::POA)) [[unlikely]]
    log_pop();
  auto& entries = stack();
  ZORV_ASSERT(!entries.empty());
  CurrentEntry entry = std::move(entries.back());
  entries.pop_back();
  return entry;
}

void POACurrent_impl::drop() {
  if (ZORV::Logger::IsLogged(ZORV::Logger::POA)) [[unlikely]]
    log_pop();
  auto& entries = stack();
  ZORV_ASSERT(!entries.empty());
  // Only what may run a destructor leaves the stack first; the rest goes with the entry.
  CurrentEntry& entry = entries.back();
  const PortableServer::POA_var poa = entry.held_poa._retn();
  const CORBA::Object_var reference = entry.reference._retn();
  const ServantHold servant = std::move(entry.servant);
  entries.pop_back();
}

const CurrentEntry* POACurrent_impl::top() {
  const auto& entries = stack();
  return entries.empty() ? nullptr : &entries.back();
}

bool POACurrent_impl::serving(const POA_impl* poa) {
  for (const CurrentEntry& e : stack()) {
    if (e.impl == poa) return true;
  }
  return false;
}

bool POACurrent_impl::serving(const POA_impl* poa, const ObjectId& id) {
  for (const CurrentEntry& e : stack()) {
    if (e.impl == poa && e.id() == id) return true;
  }
  return false;
}

CurrentEntry& POACurrent_impl::entry() {
  auto& entries = stack();
  if (entries.empty()) zorv_throw(NoContext());
  return entries.back();
}

PortableServer::POA_ptr POACurrent_impl::get_POA() { return PortableServer::POA::_duplicate(entry().poa); }

PortableServer::ObjectId* POACurrent_impl::get_object_id() { return to_sequence(entry().id()); }

CORBA::Object_ptr POACurrent_impl::get_reference() {
  const CurrentEntry& e = entry();
  const CORBA::IOR* ior = CORBA::is_nil(e.reference.in()) ? nullptr : e.reference->_ior();
  if (e.impl == nullptr || ior == nullptr || ior->addr(CORBA::IORProfile::TAG_ANY) != nullptr)
    return CORBA::Object::_duplicate(e.reference.in());
  // A request for a default servant or a servant locator names its target by object key alone, in a reference that
  // no other process can use. It is built once per upcall, when asked for, so that requests that never ask pay
  // nothing; the servant's primary interface that it may ask for is application code, so the entry is found again.
  const ObjectId oid = e.id();
  CORBA::Object_var own = e.impl->upcall_reference(oid, e.reference.in(), e.servant.get());
  entry().reference = CORBA::Object::_duplicate(own.in());
  return own._retn();
}

PortableServer::Servant POACurrent_impl::get_servant() { return entry().servant.get(); }

CORBA::Boolean POACurrent_impl::iscurrent() { return top() != nullptr; }

}  // namespace ZORVPOA
