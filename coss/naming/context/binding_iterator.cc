#include "naming/context/binding_iterator.h"

#include <algorithm>
#include <atomic>

#include "naming/context/current_object.h"
#include "naming/context/live_iterators.h"

namespace naming {

namespace {

std::atomic<std::uint64_t> next_serial{0};

}  // namespace

BindingIterator_impl::BindingIterator_impl(CORBA::ORB_ptr orb, const CosNaming::BindingList& bindings)
    : orb_(CORBA::ORB::_duplicate(orb)), bindings_(bindings), serial_(next_serial++) {}

BindingIterator_impl::~BindingIterator_impl() { live_iterators().remove(serial_); }

CosNaming::BindingIterator_ptr BindingIterator_impl::activate() {
  PortableServer::POA_var poa = _default_POA();
  PortableServer::ObjectId_var oid = poa->activate_object(this);
  CORBA::Object_var reference = poa->id_to_reference(oid.in());
  live_iterators().add(serial_, poa.in(), oid.in());
  return CosNaming::BindingIterator::_narrow(reference.in());
}

CORBA::Boolean BindingIterator_impl::next_one(CosNaming::Binding_out b) {
  live_iterators().touch(serial_);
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
  live_iterators().touch(serial_);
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
