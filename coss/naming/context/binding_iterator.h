// The servant behind the iterator that list hands out when a context holds more bindings than were asked for. It
// gives out the bindings of a listing of the context, from where list's first batch ended, until a client destroys
// it, or until the bound of live iterators makes room for newer ones (iterators/live_iterators.h). The listing is
// immutable and shared: every iterator that list hands out while the context does not change holds the same one,
// so a hundred iterators over a large context cost about one copy of it. Active in the root POA; any ORB thread may
// call it.
#pragma once

#include <coss/CosNaming.h>
#include <zorv/thread/lock.h>

#include <cstdint>
#include <memory>

namespace naming {

// The bindings of a context in table order, as list found them.
using Listing = std::shared_ptr<const CosNaming::BindingList>;

class BindingIterator_impl : public virtual POA_CosNaming::BindingIterator,
                             public virtual PortableServer::RefCountServantBase {
 public:
  // Gives out listing from position from on.
  BindingIterator_impl(CORBA::ORB_ptr orb, Listing listing, CORBA::ULong from);
  // Leaves the registry of live iterators.
  ~BindingIterator_impl() override;

  // Activates the iterator in its default POA, where the POA's reference keeps it alive, enters it in the registry
  // of live iterators and answers its reference. Once.
  CosNaming::BindingIterator_ptr activate();

  CORBA::Boolean next_one(CosNaming::Binding_out b) override;
  // With how_many 0 while bindings remain: an empty list and TRUE.
  CORBA::Boolean next_n(CORBA::ULong how_many, CosNaming::BindingList_out bl) override;
  // Deactivates the iterator; the POA's release then deletes it.
  void destroy() override;

 private:
  const CORBA::ORB_var orb_;
  const Listing listing_;
  const std::uint64_t serial_;  // its name in the registry of live iterators
  ZORVMT::Mutex mutex_;         // guards position_
  CORBA::ULong position_;
};

}  // namespace naming
