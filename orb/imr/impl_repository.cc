#include <zorv/base/pattern_match.h>
#include <zorv/imr/impl_repository.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace ZORV {

namespace {

using CORBA::ImplementationDef;

bool same_tag(const ImplementationDef::ObjectTag& a, const ImplementationDef::ObjectTag& b) {
  return a.length() == b.length() && std::equal(a.get_buffer(), a.get_buffer() + a.length(), b.get_buffer());
}

// Whether the entry serves an object whose stored id pattern matches repoid and whose tag is tag, or any tag when
// tag is empty. The entry is asked once.
bool serves(CORBA::ImplementationDef_ptr entry, const char* repoid, const ImplementationDef::ObjectTag& tag) {
  const std::unique_ptr<ImplementationDef::ObjectInfoList> objs(entry->objs());
  for (CORBA::ULong i = 0; i < objs->length(); i++) {
    const ImplementationDef::ObjectInfo& info = (*objs)[i];
    if (zorv_fnmatch(repoid, info.repoid.in()) && (tag.length() == 0 || same_tag(tag, info.tag))) return true;
  }
  return false;
}

}  // namespace

ImplRepository_impl::ImplRepository_impl() = default;

ImplRepository_impl::~ImplRepository_impl() = default;

CORBA::ImplementationDef_ptr ImplRepository_impl::restore(const char* text) {
  return add(new ImplementationDef_impl(text));
}

CORBA::ImplementationDef_ptr ImplRepository_impl::create(ImplementationDef::ActivationMode mode,
                                                         const ImplementationDef::ObjectInfoList& objs,
                                                         const char* name, const char* command) {
  return add(new ImplementationDef_impl(mode, objs, name, command));
}

CORBA::ImplementationDef_ptr ImplRepository_impl::add(ImplementationDef_impl* made) {
  // The servant's first reference is ours until the POA holds its own.
  const PortableServer::ServantBase_var ours(made);
  CORBA::ImplementationDef_var entry = made->_this();
  ZORVMT::AutoLock lock(mutex_);
  entries_.push_back(entry);
  return entry._retn();
}

void ImplRepository_impl::destroy(CORBA::ImplementationDef_ptr impl_def) {
  // The equivalence test may ask the object itself, so it runs on a copy without the mutex held. The copy keeps the
  // entry found alive, so that no entry made meanwhile can take its place; a concurrent destroy may have taken it
  // out already.
  const Entries all = entries();
  const auto found = std::find_if(all.begin(), all.end(), [impl_def](const CORBA::ImplementationDef_var& entry) {
    return entry->_is_equivalent(impl_def);
  });
  if (found == all.end()) return;
  ZORVMT::AutoLock lock(mutex_);
  const auto it = std::find_if(entries_.begin(), entries_.end(), [found](const CORBA::ImplementationDef_var& entry) {
    return entry.in() == found->in();
  });
  // Erasing only drops a count: the copy still holds the entry, and lets it go once the mutex is released.
  if (it != entries_.end()) entries_.erase(it);
}

ImplRepository_impl::Entries ImplRepository_impl::entries() {
  ZORVMT::AutoLock lock(mutex_);
  return entries_;
}

template <class Serves>
ImplRepository_impl::ImplDefSeq* ImplRepository_impl::select(Serves serves) {
  auto found = std::make_unique<ImplDefSeq>();
  for (const CORBA::ImplementationDef_var& entry : entries()) {
    if (!serves(entry.in())) continue;
    const CORBA::ULong count = found->length();
    found->length(count + 1);
    (*found)[count] = entry;
  }
  return found.release();
}

ImplRepository_impl::ImplDefSeq* ImplRepository_impl::find_by_name(const char* name) {
  if (name == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return select([name](CORBA::ImplementationDef_ptr entry) {
    const CORBA::String_var its = entry->name();
    return std::strcmp(its.in(), name) == 0;
  });
}

ImplRepository_impl::ImplDefSeq* ImplRepository_impl::find_by_repoid(const char* repoid) {
  return ImplRepository_impl::find_by_repoid_tag(repoid, ImplementationDef::ObjectTag());
}

ImplRepository_impl::ImplDefSeq* ImplRepository_impl::find_by_repoid_tag(const char* repoid,
                                                                         const ImplementationDef::ObjectTag& tag) {
  if (repoid == nullptr) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  return select([repoid, &tag](CORBA::ImplementationDef_ptr entry) { return serves(entry, repoid, tag); });
}

ImplRepository_impl::ImplDefSeq* ImplRepository_impl::find_all() {
  const Entries all = entries();
  auto found = std::make_unique<ImplDefSeq>();
  found->length(static_cast<CORBA::ULong>(all.size()));
  for (CORBA::ULong i = 0; i < found->length(); i++) (*found)[i] = all[i];
  return found.release();
}

}  // namespace ZORV
