#include <coss/PropertyService_impl.h>

#include <algorithm>
#include <memory>

#include "iterators/live_iterators.h"

using namespace PropertyService;

namespace {

// Deactivates a retired iterator, active in poa under id, and drops its creation reference; the POA drops its own
// once the deactivation completes, and the last reference deletes the servant.
void deactivate(PortableServer::RefCountServantBase* iterator, PortableServer::POA_ptr poa,
                const PortableServer::ObjectId& id) {
  poa->deactivate_object(id);
  iterator->_remove_ref();
}

// The same for an iterator whose client destroys it: the request is on its way to the servant, which is active.
void deactivate(PortableServer::RefCountServantBase* iterator) {
  PortableServer::POA_var poa = iterator->_default_POA();
  PortableServer::ObjectId_var id = poa->servant_to_id(iterator);
  deactivate(iterator, poa.in(), id.in());
}

auto no_size = [](CORBA::ULong) {};

}  // namespace

PropertySetCursor::PropertySetCursor() : serial_(ZORV::live_iterators().new_serial()) {}

PropertySetCursor::PropertySetCursor(PropertySet_impl* set, CORBA::ULong start)
    : set_(set), position_(start), serial_(ZORV::live_iterators().new_serial()) {}

PropertySetCursor::~PropertySetCursor() { ZORV::live_iterators().remove(serial_); }

template <class Iterator>
auto PropertySetCursor::hand_out(Iterator* iterator) {
  auto reference = iterator->_this();
  PortableServer::POA_var poa = iterator->_default_POA();
  PortableServer::ObjectId_var id = poa->servant_to_id(iterator);
  ZORV::live_iterators().add(iterator->cursor_.serial_, poa.in(), id.in(), &end<Iterator>);
  return reference;
}

template <class Iterator>
void PropertySetCursor::end(PortableServer::Servant servant, PortableServer::POA_ptr poa,
                            const PortableServer::ObjectId& oid) {
  auto* iterator = dynamic_cast<Iterator*>(servant);
  if (iterator != nullptr && iterator->cursor_.retire()) deactivate(iterator, poa, oid);
}

void PropertySetCursor::reset() {
  ZORV::live_iterators().touch(serial_);
  ZORVMT::AutoLock guard(lock_);
  position_ = 0;
}

// The set's lock is held across the whole walk, so that a concurrent delete or redefinition cannot move or free
// the names and values between reading the count and copying them.
template <class Size, class Take>
CORBA::ULong PropertySetCursor::advance(CORBA::ULong how_many, Size size, Take take) {
  ZORV::live_iterators().touch(serial_);
  ZORVMT::AutoLock guard(lock_);
  if (!set_) {
    size(0);
    return 0;
  }
  ZORVMT::AutoLock set_guard(set_->lock_);
  const CORBA::ULong count = set_->get_number_of_properties();
  const CORBA::ULong n = position_ < count ? std::min(how_many, count - position_) : 0;
  size(n);
  for (CORBA::ULong i = 0; i < n; ++i) take(i, set_->get_name(position_ + i), *set_->get_value(position_ + i));
  position_ += n;
  return n;
}

bool PropertySetCursor::retire() {
  {
    ZORVMT::AutoLock guard(lock_);
    if (retired_) return false;
    retired_ = true;
    set_ = nullptr;
    position_ = 0;
  }
  // Out of the bound's count at once, not only once the POA lets the servant go.
  ZORV::live_iterators().remove(serial_);
  return true;
}

PropertyNamesIterator_ptr PropertyNamesIterator_impl::hand_out() { return PropertySetCursor::hand_out(this); }

void PropertyNamesIterator_impl::reset() { cursor_.reset(); }

CORBA::Boolean PropertyNamesIterator_impl::next_one(CORBA::String_out name) {
  CORBA::String_var next = CORBA::string_dup("");
  const CORBA::ULong n =
      cursor_.advance(1, no_size, [&](CORBA::ULong, const char* found, const CORBA::Any&) { next = found; });
  name = next._retn();
  return n == 1;
}

CORBA::Boolean PropertyNamesIterator_impl::next_n(CORBA::ULong how_many, PropertyNames_out names) {
  auto taken = std::make_unique<PropertyNames>();
  const CORBA::ULong n = cursor_.advance(
      how_many, [&](CORBA::ULong length) { taken->length(length); },
      [&](CORBA::ULong i, const char* found, const CORBA::Any&) { (*taken)[i] = CORBA::string_dup(found); });
  names = taken.release();
  return n > 0;
}

void PropertyNamesIterator_impl::destroy() {
  if (!cursor_.retire()) throw CORBA::OBJECT_NOT_EXIST();
  deactivate(this);
}

PropertiesIterator_ptr PropertiesIterator_impl::hand_out() { return PropertySetCursor::hand_out(this); }

void PropertiesIterator_impl::reset() { cursor_.reset(); }

CORBA::Boolean PropertiesIterator_impl::next_one(Property_out property) {
  auto next = std::make_unique<Property>();
  const CORBA::ULong n = cursor_.advance(1, no_size, [&](CORBA::ULong, const char* found, const CORBA::Any& value) {
    next->property_name = CORBA::string_dup(found);
    next->property_value = value;
  });
  property = next.release();
  return n == 1;
}

CORBA::Boolean PropertiesIterator_impl::next_n(CORBA::ULong how_many, Properties_out properties) {
  auto taken = std::make_unique<Properties>();
  const CORBA::ULong n = cursor_.advance(
      how_many, [&](CORBA::ULong length) { taken->length(length); },
      [&](CORBA::ULong i, const char* found, const CORBA::Any& value) {
        (*taken)[i].property_name = CORBA::string_dup(found);
        (*taken)[i].property_value = value;
      });
  properties = taken.release();
  return n > 0;
}

void PropertiesIterator_impl::destroy() {
  if (!cursor_.retire()) throw CORBA::OBJECT_NOT_EXIST();
  deactivate(this);
}
