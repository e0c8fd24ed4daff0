#include "naming/context/binding_iterator.h"

#include <algorithm>

#include "naming/context/current_object.h"

namespace naming {

BindingIterator_impl::BindingIterator_impl(CORBA::ORB_ptr orb, const CosNaming::BindingList& bindings)
    : orb_(CORBA::ORB::_duplicate(orb)), bindings_(bindings) {}

CORBA::Boolean BindingIterator_impl::next_one(CosNaming::Binding_out b) {
  ZORVMT::AutoLock lock(mutex_);
  if (position_ >= bindings_.length()) {
    b = new CosNaming::Binding;
    b->binding_type = CosNaming::nobject;
    return FALSE;
  }
  b = new CosNaming::Binding(bindings_[position_++]);
  return TRUE;
}

CORBA::Boolean BindingIterator_impl::next_n(CORBA::ULong how_many, CosNaming::BindingList_out bl) {
  ZORVMT::AutoLock lock(mutex_);
  const CORBA::ULong left = bindings_.length() - position_;
  const CORBA::ULong count = std::min(how_many, left);
  bl = new CosNaming::BindingList;
  bl->length(count);
  for (CORBA::ULong i = 0; i < count; ++i) (*bl)[i] = bindings_[position_ + i];
  position_ += count;
  return left != 0;
}

void BindingIterator_impl::destroy() {
  const CurrentObject current = current_object(orb_.in());
  current.poa->deactivate_object(current.oid.in());
}

}  // namespace naming
