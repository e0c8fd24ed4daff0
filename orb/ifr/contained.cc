// Named definitions: their id, name and version, their place in the tree, and moves between scopes.
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <algorithm>
#include <vector>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

[[noreturn]] void bad_container() { zorv_throw(CORBA::BAD_PARAM(0x4F4D0000 + 4, CORBA::COMPLETED_NO)); }

}  // namespace

// Only stores its arguments: the name table and the repository's id table learn of the definition
// later, in Container_impl::insert_contained.
Contained_impl::Contained_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                               const char* version)
    : IRObject_impl(CORBA::dk_none),
      _container(container),
      _repository(repository),
      _id(id),
      _name(name),
      _version(version) {}

char* Contained_impl::id() {
  IfrLock lock;
  return CORBA::string_dup(_id.c_str());
}

void Contained_impl::id(const char* value) {
  IfrLock lock;
  // Ids are case-sensitive: only the very same id changes nothing.
  if (_id == value) return;
  // The new id is entered before the old one goes, so a refused id leaves the definition as it
  // was. Empty ids are not entered, hence both tests.
  if (*value) _repository->register_repoid(value, this);
  if (!_id.empty()) _repository->unregister_repoid(_id);
  _id = value;
  note_write();
}

char* Contained_impl::name() {
  IfrLock lock;
  return CORBA::string_dup(_name.c_str());
}

void Contained_impl::name(const char* value) {
  IfrLock lock;
  // Without this return, register_name would meet this definition's own entry and refuse the name.
  if (same_name(_name, value)) return;
  if (*value) _container->register_name(value, this);
  if (!_name.empty()) _container->unregister_name(_name.c_str());
  _name = value;
  note_write();
}

char* Contained_impl::version() {
  IfrLock lock;
  return CORBA::string_dup(_version.c_str());
}

void Contained_impl::version(const char* value) {
  IfrLock lock;
  _version = value;
}

CORBA::Container_ptr Contained_impl::defined_in() {
  IfrLock lock;
  return _container->container_reference();
}

char* Contained_impl::absolute_name() {
  IfrLock lock;
  // Walks the enclosing definitions directly: a deep tree costs no stack, and moves keep it free of cycles.
  std::vector<const std::string*> names{&_name};
  // The repository ends the walk: named() gives null for a scope that is no Contained_impl.
  for (Container_impl* scope = _container; auto* named = scope->named(); scope = named->_container)
    names.push_back(&named->_name);
  // Two colons go before each name: B inside A gives ::A::B, 2 + 1 + 2 + 1 = 6 characters.
  // string_alloc adds room for the terminating null.
  size_t length = 0;
  for (const std::string* name : names) length += 2 + name->size();
  char* result = CORBA::string_alloc(static_cast<CORBA::ULong>(length));
  char* end = result;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    *end++ = ':';
    *end++ = ':';
    end = std::copy((*it)->begin(), (*it)->end(), end);
  }
  *end = '\0';
  return result;
}

CORBA::Repository_ptr Contained_impl::containing_repository() {
  IfrLock lock;
  return _repository->repository_reference();
}

// Empty for a definition that lies directly in the repository.
std::string Contained_impl::container_id() const {
  auto* named = _container->named();
  return named ? named->_id : std::string();
}

void Contained_impl::move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) {
  IfrLock lock;
  if (CORBA::is_nil(new_container)) bad_container();
  Container_impl* target = nullptr;
  CORBA::Repository_var own_repository = _repository->repository_reference();
  if (new_container->_is_equivalent(own_repository.in())) {
    // Also the object of a persistent repository, which lives in an adapter of its own.
    target = _repository;
  } else {
    PortableServer::Servant servant = nullptr;
    try {
      // Throws a user exception for a reference that this adapter did not make, such as a
      // container of another process.
      servant = IRObject_impl::adapter()->reference_to_servant(new_container);
    } catch (const CORBA::UserException&) {
      bad_container();
    }
    target = dynamic_cast<Container_impl*>(servant);
    // The id stays registered in _repository during a move, so a target in another repository is
    // refused.
    if (!target || target->repository() != _repository) bad_container();
  }
  if (target == _container) return;
  // A scope cannot move into itself or into anything it holds.
  if (auto* self = dynamic_cast<Container_impl*>(this)) {
    for (Container_impl* scope = target; scope; scope = scope->enclosing())
      if (scope == self) bad_container();
  }
  // What can be refused comes first: the new name is entered in the target, then move_reserved may
  // throw, which takes that name back out. Only after both does the old scope lose its entry.
  if (*new_name) target->register_name(new_name, this);
  try {
    move_reserved(_container, target);
  } catch (...) {
    if (*new_name) target->unregister_name(new_name);
    throw;
  }
  if (!_name.empty()) _container->unregister_name(_name.c_str());
  _container = target;
  // A container keeps its own link outward, which lookup_simple and the cycle check above follow;
  // it must change together with _container.
  if (auto* self = dynamic_cast<Container_impl*>(this)) self->enclosing(target);
  _name = new_name;
  // version takes IfrLock again in the same thread, so the lock has to be recursive.
  version(new_version);
  note_write();
}

// Hook for a definition with further names reserved in its scope: an override carries them from
// the first container to the second. If it throws, it must leave both as they were, since move
// only takes back the new name.
void Contained_impl::move_reserved(Container_impl*, Container_impl*) {}

// The name table holds a plain pointer to this object, so the entry must go before the object
// does.
void Contained_impl::deactivate() {
  if (!_name.empty()) _container->unregister_name(_name.c_str());
  if (!_id.empty()) _repository->unregister_repoid(_id);
}

}  // namespace ZORV::IFR
