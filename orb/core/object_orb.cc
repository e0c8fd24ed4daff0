// What an object reference asks of the ORB.
#include "core/orb_impl.h"

#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>

#include "reference/reference_from_ior.h"

#include <cstring>
#include <memory>

namespace ZORV {

ReferenceOrb::ReferenceOrb() : orb_(ProcessOrb::get()) {}

ReferenceOrb::ReferenceOrb(const ReferenceOrb& other) : orb_(CORBA::ORB::_duplicate(other.get())) {}

// The new reference is taken before the old pointer is swapped out, and the exchange hands back
// exactly what it replaced, so one reference is released for each one stored, even if get_or_make
// fills orb_ meanwhile.
ReferenceOrb& ReferenceOrb::operator=(const ReferenceOrb& other) {
  if (this != &other) CORBA::release(orb_.exchange(CORBA::ORB::_duplicate(other.get()), std::memory_order_acq_rel));
  return *this;
}

ReferenceOrb::~ReferenceOrb() { CORBA::release(get()); }

// The result is borrowed: orb_ keeps the reference until it is assigned over or destroyed, so
// callers must not release it.
CORBA::ORB_ptr ReferenceOrb::get_or_make() {
  if (CORBA::ORB_ptr held = get()) return held;
  CORBA::ORB_ptr made = CORBA::ORB_instance("zorv-local-orb", TRUE);
  CORBA::ORB_ptr expected = nullptr;
  if (orb_.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
  // Another thread filled it first.
  CORBA::release(made);
  // The failed exchange has written the winner's pointer into expected.
  return expected;
}

bool ReferenceOrb::unplugged() const {
  CORBA::ORB_ptr held = get();
  return held && !held->plugged();
}

CORBA::Object_ptr reference_from_ior(CORBA::IOR* ior) {
  std::unique_ptr<CORBA::IOR> owned(ior);
  CORBA::ORB_var orb = ProcessOrb::get();
  if (!CORBA::is_nil(orb.in())) return orb->ior_to_object(owned.release());
  // With no process ORB, an IOR without a profile gives nil, and owned deletes it on return.
  return owned->profile(CORBA::IORProfile::TAG_ANY) ? new CORBA::Object(owned.release()) : nullptr;
}

}  // namespace ZORV

namespace CORBA {

ORB_ptr Object::_orbnc() { return orb_.get_or_make(); }

// The tests that need no request come first; the ORB is asked only when the base id, the
// reference's own id and _narrow_helper have all failed to match.
Boolean Object::_is_a(const char* repoid) {
  _check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  if (!repoid) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
  if (std::strcmp(repoid, "IDL:omg.org/CORBA/Object:1.0") == 0) return TRUE;
  if (_ior() && std::strcmp(repoid, _repoid()) == 0) return TRUE;
  if (_narrow_helper(repoid)) return TRUE;
  return _is_a_remote(repoid);
}

Boolean Object::_is_a_remote(const char* repoid) {
  if (!_ior()) return FALSE;
  ORB_ptr orb = _orbnc();
  // Here this object is the skeleton itself, and _narrow_helper has already answered for it in
  // _is_a, so no request is sent.
  if (orb->is_impl(this)) return FALSE;
  return orb->is_a(this, repoid);
}

Boolean Object::_non_existent() {
  if (!_check_nothrow()) return TRUE;
  return _orbnc()->non_existent(this);
}

InterfaceDef_ptr Object::_get_interface() {
  _check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  return _orbnc()->get_iface(this);
}

Object_ptr Object::_get_component() {
  _check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  return _orbnc()->get_component(this);
}

ImplementationDef_ptr Object::_get_implementation() { return _orbnc()->get_impl(this); }

InterfaceDef_ptr LocalObject::_get_interface() { zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO)); }

}  // namespace CORBA
