// An implementation repository: it creates entries that describe server programs, keeps them in the order they were
// added, finds them by name or by the objects they serve, and builds entries from their text form.
//
// A program that keeps a repository makes one of these and activates it in a POA of its choice; every entry it
// creates is activated implicitly in the root POA, whose manager must be active for the entries to be called.
// Any thread may call in: the repository's mutex guards only its list, and the entries are called without it held.
#pragma once

#include <zorv/generated/imr.h>
#include <zorv/imr/implementation_def.h>
#include <zorv/poa/servant.h>
#include <zorv/thread/lock.h>

#include <vector>

namespace ZORV {

// The application owns the repository and keeps it alive while it is active in a POA. The list holds one
// reference to each entry; the entries themselves belong to the root POA and outlive their removal from the list.
class ImplRepository_impl : public virtual POA_CORBA::ImplRepository {
 public:
  using ImplDefSeq = CORBA::ImplRepository::ImplDefSeq;

  ImplRepository_impl();
  ~ImplRepository_impl() override;

  // CORBA::BAD_PARAM (0, COMPLETED_NO), and no entry made, for a text that describes no entry.
  CORBA::ImplementationDef_ptr restore(const char* text) override;
  CORBA::ImplementationDef_ptr create(CORBA::ImplementationDef::ActivationMode mode,
                                      const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name,
                                      const char* command) override;
  // Takes the first entry equivalent to impl_def out of the list; an entry the list does not hold is ignored. The
  // entry stays active, and references to it keep working.
  void destroy(CORBA::ImplementationDef_ptr impl_def) override;
  // The entries whose name is exactly name, in list order.
  ImplDefSeq* find_by_name(const char* name) override;
  // The entries with an object whose stored repository id, a shell pattern ("*", "?", "[...]"), matches repoid; each
  // entry once, in list order.
  ImplDefSeq* find_by_repoid(const char* repoid) override;
  // As find_by_repoid, where the object's tag must also equal tag unless tag is empty.
  ImplDefSeq* find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) override;
  ImplDefSeq* find_all() override;

 private:
  using Entries = std::vector<CORBA::ImplementationDef_var>;

  // Activates a new entry, which the POA then owns, and appends it to the list.
  CORBA::ImplementationDef_ptr add(ImplementationDef_impl* made);
  // A copy of the list, so that the entries can be called without the mutex held.
  Entries entries();
  // The entries of which serves(entry) is TRUE, in list order.
  template <class Serves>
  ImplDefSeq* select(Serves serves);

  ZORVMT::Mutex mutex_;  // guards entries_
  Entries entries_;
};

}  // namespace ZORV
