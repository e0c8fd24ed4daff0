/*
 * Adds modes to a property set, so that a property is defined, read and changed together with its
 * PropertyModeType. The batch operations pass their elements to the single-element methods through
 * run_batch or look_up_each, so both forms apply the same checks. Each operation holds lock_ from
 * start to end, and a batch takes it again in the nested call, so lock_ must be one that its owner
 * can take twice.
 */
#include <coss/PropertyService_impl.h>

#include <memory>

#include "property_sets/batch.h"

using namespace PropertyService;

PropertySetDef_impl::PropertySetDef_impl() = default;

PropertySetDef_impl::PropertySetDef_impl(const PropertyTypes& allowed_types, const PropertyDefs& allowed) {
  for (CORBA::ULong i = 0; i < allowed_types.length(); ++i) allow_type(allowed_types[i].in());
  for (CORBA::ULong i = 0; i < allowed.length(); ++i) {
    allow_property(allowed[i].property_name.in(), allowed[i].property_value, allowed[i].property_mode);
  }
}

PropertySetDef_impl::PropertySetDef_impl(const PropertyDefs& initial) { define_properties_with_modes(initial); }

void PropertySetDef_impl::get_allowed_property_types(PropertyTypes_out types) {
  ZORVMT::AutoLock guard(lock_);
  // The unique_ptr frees the sequence if filling it throws; release() hands it to the caller once
  // it is complete.
  auto allowed = std::make_unique<PropertyTypes>();
  allowed->length(static_cast<CORBA::ULong>(allowed_types().size()));
  // An element releases its TypeCode when the sequence is freed, so it needs a reference of its
  // own.
  for (CORBA::ULong i = 0; i < allowed->length(); ++i) {
    (*allowed)[i] = CORBA::TypeCode::_duplicate(allowed_types()[i].in());
  }
  types = allowed.release();
}

void PropertySetDef_impl::get_allowed_properties(PropertyDefs_out defs) {
  ZORVMT::AutoLock guard(lock_);
  auto allowed = std::make_unique<PropertyDefs>();
  allowed->length(static_cast<CORBA::ULong>(allowed_properties().size()));
  for (CORBA::ULong i = 0; i < allowed->length(); ++i) (*allowed)[i] = allowed_properties()[i];
  defs = allowed.release();
}

void PropertySetDef_impl::define_property_with_mode(const char* name, const CORBA::Any& value, PropertyModeType mode) {
  ZORVMT::AutoLock guard(lock_);
  // get_property_modes() uses undefined to mark a name without a known mode, so it cannot be given
  // to a property.
  if (mode == undefined) throw UnsupportedMode();
  def_prop(name, value, mode);
}

void PropertySetDef_impl::define_properties_with_modes(const PropertyDefs& defs) {
  ZORVMT::AutoLock guard(lock_);
  property_sets::run_batch(
      defs, [](const PropertyDef& def) { return def.property_name.in(); },
      [this](const PropertyDef& def) {
        define_property_with_mode(def.property_name.in(), def.property_value, def.property_mode);
      });
}

PropertyModeType PropertySetDef_impl::get_property_mode(const char* name) {
  ZORVMT::AutoLock guard(lock_);
  return record(index_of(name)).property_mode;
}

CORBA::Boolean PropertySetDef_impl::get_property_modes(const PropertyNames& names, PropertyModes_out modes) {
  ZORVMT::AutoLock guard(lock_);
  auto found = std::make_unique<PropertyModes>();
  const CORBA::Boolean all =
      property_sets::look_up_each(names, *found, [this](PropertyMode& element, const char* name) {
        element.property_name = CORBA::string_dup(name);
        // Set before the lookup, so that an element whose lookup throws still holds its name and
        // undefined.
        element.property_mode = undefined;
        element.property_mode = get_property_mode(name);
      });
  modes = found.release();
  return all;
}

void PropertySetDef_impl::set_property_mode(const char* name, PropertyModeType mode) {
  ZORVMT::AutoLock guard(lock_);
  if (!is_property_name_valid(name)) throw InvalidPropertyName();
  if (mode == undefined) throw UnsupportedMode();
  CORBA::ULong index = 0;
  if (!get_index(name, &index)) throw PropertyNotFound();
  // Checks the value already stored against the new mode. The record changes after the last check,
  // so a refused call leaves the old mode in place.
  if (!is_property_allowed(name, record(index).property_value, mode)) throw UnsupportedMode();
  record(index).property_mode = mode;
}

void PropertySetDef_impl::set_property_modes(const PropertyModes& modes) {
  ZORVMT::AutoLock guard(lock_);
  property_sets::run_batch(
      modes, [](const PropertyMode& mode) { return mode.property_name.in(); },
      [this](const PropertyMode& mode) { set_property_mode(mode.property_name.in(), mode.property_mode); });
}
