// The servant behind the iterator that list hands out when a context holds more bindings than were asked for. It
// owns a copy of the bindings left over, made when list ran, and gives them out until a client destroys it, or until
// the bound of live iterators makes room for newer ones (live_iterators.h). Active in the root POA; any ORB thread may
// call it.
#pragma once

#include <coss/CosNaming.h>
#include <zorv/thread/lock.h>

#include <cstdint>

namespace naming {

class BindingIterator_impl : public virtual POA_CosNaming::BindingIterator,
                             public virtual PortableServer::RefCountServantBase {
 public:
  BindingIterator_impl(CORBA::ORB_ptr orb, const CosNaming::BindingList& bindings);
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
  const CosNaming::BindingList bindings_;
  const std::uint64_t serial_;  // its name in the registry of live iterators
  ZORVMT::Mutex mutex_;         // guards position_
  CORBA::ULong position_ = 0;
};

}  // namespace naming
