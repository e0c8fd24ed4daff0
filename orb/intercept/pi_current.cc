#include "intercept/pi_current.h"

#include <zorv/throw.h>

#include "core/initial_services.h"
#include "intercept/codec.h"
#include "intercept/pi_state.h"

namespace ZORV {

Current_impl* Current_impl::instance() {
  // Made once and kept by this reference for the whole process.
  static Current_impl* const current = new Current_impl;
  return current;
}

CORBA::AnySeq& Current_impl::slots() {
  thread_local CORBA::AnySeq values;
  // A slot allocated after this thread first used its values is there too, empty.
  const CORBA::ULong allocated = pi_state().max_slot_id.load();
  if (values.length() < allocated) values.length(allocated);
  return values;
}

CORBA::Any* Current_impl::get_slot(PortableInterceptor::SlotId id) {
  CORBA::AnySeq& values = slots();
  if (id >= values.length()) zorv_throw(PortableInterceptor::InvalidSlot());
  return new CORBA::Any(values[id]);
}

void Current_impl::set_slot(PortableInterceptor::SlotId id, const CORBA::Any& data) {
  CORBA::AnySeq& values = slots();
  if (id >= values.length()) zorv_throw(PortableInterceptor::InvalidSlot());
  values[id] = data;
}

namespace {

CORBA::Object_ptr make_current(CORBA::ORB_ptr, const char*) {
  return PortableInterceptor::Current::_duplicate(Current_impl::instance());
}

CORBA::Object_ptr make_codec_factory(CORBA::ORB_ptr, const char*) { return new CodecFactory_impl; }

[[maybe_unused]] const bool registered = [] {
  InitialServices::register_maker("PICurrent", &make_current);
  InitialServices::register_maker("CodecFactory", &make_codec_factory);
  return true;
}();

}  // namespace
}  // namespace ZORV
