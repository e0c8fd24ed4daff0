#include <coss/PropertyService_impl.h>

#include <algorithm>
#include <memory>

using namespace PropertyService;

void PropertySetCursor::reset() {
  ZORVMT::AutoLock guard(lock_);
  position_ = 0;
}

// The set's lock is held across the whole walk, so that a concurrent delete or redefinition cannot move or free
// the names and values between reading the count and copying them.
template <class Size, class Take>
CORBA::ULong PropertySetCursor::advance(CORBA::ULong how_many, Size size, Take take) {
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
  ZORVMT::AutoLock guard(lock_);
  if (retired_) return false;
  retired_ = true;
  set_ = nullptr;
  position_ = 0;
  return true;
}

namespace {

// Deactivates a retired iterator and drops its creation reference; the POA drops its own once the deactivation
// completes, and the last reference deletes the servant.
void deactivate(PortableServer::RefCountServantBase* iterator) {
  PortableServer::POA_var poa = iterator->_default_POA();
  PortableServer::ObjectId_var id = poa->servant_to_id(iterator);
  poa->deactivate_object(id.in());
  iterator->_remove_ref();
}

auto no_size = [](CORBA::ULong) {};

}  // namespace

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
