// The root of the repository's servants: the lock they share, name comparison, destruction and their adapter.
#include <zorv/base/immortal.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <atomic>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

// Guards every table and attribute of every repository servant in the process.
std::recursive_mutex& repository_mutex() {
  static Immortal<std::recursive_mutex> mutex;
  return *mutex;
}

// Every servant ever activated, so that the servants that point at one another stay reachable. Guarded by the
// repository lock.
std::vector<PortableServer::ServantBase*>& kept_servants() {
  static Immortal<std::vector<PortableServer::ServantBase*>> kept;
  return *kept;
}

// Written once, before the first servant exists, and never released: servants run until the process ends.
constinit std::atomic<PortableServer::POA_ptr> repository_adapter{nullptr};

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string fold_name(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = fold(c);
  return folded;
}

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

IRObject_impl::IRObject_impl(CORBA::DefinitionKind kind) : _kind(kind) {}

CORBA::DefinitionKind IRObject_impl::def_kind() { return _kind; }

void IRObject_impl::destroy() {
  IfrLock lock;
  if (_destroyed) return;
  _destroyed = true;
  note_write();
  deactivate();
  PortableServer::POA_var poa = _default_POA();
  PortableServer::ObjectId_var oid = poa->servant_to_id(this);
  poa->deactivate_object(oid.in());
}

PortableServer::POA_ptr IRObject_impl::_default_POA() {
  return PortableServer::POA::_duplicate(repository_adapter.load(std::memory_order_acquire));
}

void IRObject_impl::set_adapter(PortableServer::POA_ptr poa) {
  IfrLock lock;
  // The servants of an earlier ORB's repository may still ask for theirs: it is kept, not released.
  static Immortal<std::vector<PortableServer::POA_ptr>> earlier;
  if (PortableServer::POA_ptr old = repository_adapter.load(std::memory_order_relaxed)) earlier->push_back(old);
  repository_adapter.store(PortableServer::POA::_duplicate(poa), std::memory_order_release);
}

PortableServer::POA_ptr IRObject_impl::adapter() { return repository_adapter.load(std::memory_order_acquire); }

void IRObject_impl::keep(PortableServer::ServantBase* servant) {
  IfrLock lock;
  kept_servants().push_back(servant);
}

}  // namespace ZORV::IFR

ZORV::RepositoryLock::RepositoryLock() { IFR::repository_mutex().lock(); }
ZORV::RepositoryLock::~RepositoryLock() { IFR::repository_mutex().unlock(); }
