/*
 * Hands out a fixed listing piece by piece from position_, which only moves forward. activate
 * enters the iterator in the registry, reads touch it there, and destroy or the destructor takes
 * it out. The registry is called before mutex_ is taken, so the two locks are not nested.
 */
#include "naming/context/binding_iterator.h"

#include <algorithm>
#include <utility>

#include "iterators/live_iterators.h"
#include "naming/context/current_object.h"

namespace naming {

BindingIterator_impl::BindingIterator_impl(CORBA::ORB_ptr orb, Listing listing, CORBA::ULong from)
    : orb_(CORBA::ORB::_duplicate(orb)),
      listing_(std::move(listing)),
      serial_(ZORV::live_iterators().new_serial()),
      position_(from) {}

// Also covers an iterator that was never activated or that the bound has ended: removing an
// unknown serial does nothing.
BindingIterator_impl::~BindingIterator_impl() { ZORV::live_iterators().remove(serial_); }

CosNaming::BindingIterator_ptr BindingIterator_impl::activate() {
  PortableServer::POA_var poa = _default_POA();
  PortableServer::ObjectId_var oid = poa->activate_object(this);
  CORBA::Object_var reference = poa->id_to_reference(oid.in());
  ZORV::live_iterators().add(serial_, poa.in(), oid.in());
  return CosNaming::BindingIterator::_narrow(reference.in());
}

CORBA::Boolean BindingIterator_impl::next_one(CosNaming::Binding_out b) {
  ZORV::live_iterators().touch(serial_);
  ZORVMT::AutoLock lock(mutex_);
  if (position_ >= listing_->length()) {
    b = new CosNaming::Binding;
    b->binding_type = CosNaming::nobject;
    return FALSE;
  }
  b = new CosNaming::Binding((*listing_)[position_++]);
  return TRUE;
}

CORBA::Boolean BindingIterator_impl::next_n(CORBA::ULong how_many, CosNaming::BindingList_out bl) {
  ZORV::live_iterators().touch(serial_);
  ZORVMT::AutoLock lock(mutex_);
  // Unsigned, so position_ must not exceed the length. With 10 bindings, position 7 and how_many
  // 5, left and count are 3 and position_ becomes 10.
  const CORBA::ULong left = listing_->length() - position_;
  const CORBA::ULong count = std::min(how_many, left);
  bl = new CosNaming::BindingList;
  bl->length(count);
  for (CORBA::ULong i = 0; i < count; ++i) (*bl)[i] = (*listing_)[position_ + i];
  position_ += count;
  // Tells whether bindings remained before this call, so the batch that empties the listing still
  // answers TRUE and the next one FALSE.
  return left != 0;
}

void BindingIterator_impl::destroy() {
  // Out of the bound's count at once, not only once the POA lets the servant go.
  ZORV::live_iterators().remove(serial_);
  const CurrentObject current = current_object(orb_.in());
  current.poa->deactivate_object(current.oid.in());
}

}  // namespace naming
