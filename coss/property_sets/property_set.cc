#include <coss/PropertyService_impl.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "property_sets/batch.h"

using namespace PropertyService;

namespace {

CORBA::Boolean same_type(CORBA::TypeCode_ptr a, CORBA::TypeCode_ptr b) {
  // Aliases stay and bounds count: an alias is a type of its own here.
  return a->equal(b, FALSE, FALSE);
}

const char* name_of(const Property& property) { return property.property_name.in(); }

// Activates a new iterator and answers its reference. The iterator keeps its creation reference until destroy. Called
// without the set's lock: the bound of live iterators may end another iterator, which takes its own lock first.
template <class Iterator>
auto hand_out(Iterator* made) {
  try {
    return made->hand_out();
  } catch (...) {
    made->_remove_ref();
    throw;
  }
}

}  // namespace

PropertySet_impl::PropertySet_impl() = default;

PropertySet_impl::PropertySet_impl(const PropertyTypes& allowed_types, const Properties& allowed) {
  for (CORBA::ULong i = 0; i < allowed_types.length(); ++i) allow_type(allowed_types[i].in());
  for (CORBA::ULong i = 0; i < allowed.length(); ++i) {
    allow_property(allowed[i].property_name.in(), allowed[i].property_value, undefined);
  }
}

PropertySet_impl::PropertySet_impl(const Properties& initial) { def_props(initial, fixed_normal); }

PropertySet_impl::~PropertySet_impl() = default;

void PropertySet_impl::allow_type(CORBA::TypeCode_ptr type) {
  allowed_types_.emplace_back(CORBA::TypeCode::_duplicate(type));
}

void PropertySet_impl::allow_property(const char* name, const CORBA::Any& value, PropertyModeType mode) {
  if (!is_property_name_valid(name)) throw InvalidPropertyName();
  CORBA::TypeCode_var type = value.type();
  if (!is_property_type_allowed(type.in())) throw UnsupportedTypeCode();
  PropertyDef& entry = allowed_properties_.emplace_back();
  entry.property_name = CORBA::string_dup(name);
  entry.property_value = value;
  entry.property_mode = mode;
}

CORBA::ULong PropertySet_impl::index_of(const char* name) {
  ZORVMT::AutoLock guard(lock_);
  if (!is_property_name_valid(name)) throw InvalidPropertyName();
  CORBA::ULong index = 0;
  if (!get_index(name, &index)) throw PropertyNotFound();
  return index;
}

CORBA::Boolean PropertySet_impl::get_index(const char* name, CORBA::ULong* index) {
  ZORVMT::AutoLock guard(lock_);
  const auto found = index_.find(name);
  if (found == index_.end()) return FALSE;
  *index = found->second;
  return TRUE;
}

const char* PropertySet_impl::get_name(CORBA::ULong index) {
  ZORVMT::AutoLock guard(lock_);
  return properties_[index]->property_name.in();
}

const CORBA::Any* PropertySet_impl::get_value(CORBA::ULong index) {
  ZORVMT::AutoLock guard(lock_);
  return &properties_[index]->property_value;
}

CORBA::Boolean PropertySet_impl::is_property_name_valid(const char* name) { return name && *name; }

CORBA::Boolean PropertySet_impl::is_property_type_allowed(CORBA::TypeCode_ptr type) {
  ZORVMT::AutoLock guard(lock_);
  if (allowed_types_.empty()) return TRUE;
  return std::any_of(allowed_types_.begin(), allowed_types_.end(),
                     [type](const CORBA::TypeCode_var& allowed) { return same_type(allowed.in(), type); });
}

CORBA::Boolean PropertySet_impl::is_property_allowed(const char* name, const CORBA::Any& value,
                                                     const PropertyModeType& mode) {
  ZORVMT::AutoLock guard(lock_);
  if (allowed_properties_.empty()) return TRUE;
  CORBA::TypeCode_var type = value.type();
  const std::string_view wanted(name);
  return std::any_of(allowed_properties_.begin(), allowed_properties_.end(), [&](const PropertyDef& allowed) {
    CORBA::TypeCode_var allowed_type = allowed.property_value.type();
    return wanted == allowed.property_name.in() && same_type(allowed_type.in(), type.in()) &&
           (allowed.property_mode == mode || allowed.property_mode == undefined);
  });
}

CORBA::Boolean PropertySet_impl::is_property_readonly(CORBA::ULong index) {
  ZORVMT::AutoLock guard(lock_);
  const PropertyModeType mode = properties_[index]->property_mode;
  return mode == read_only || mode == fixed_readonly;
}

CORBA::Boolean PropertySet_impl::is_property_fixed(CORBA::ULong index) {
  ZORVMT::AutoLock guard(lock_);
  const PropertyModeType mode = properties_[index]->property_mode;
  return mode == fixed_normal || mode == fixed_readonly;
}

void PropertySet_impl::def_prop(const char* name, const CORBA::Any& value, const PropertyModeType& mode) {
  ZORVMT::AutoLock guard(lock_);
  if (!is_property_name_valid(name)) throw InvalidPropertyName();
  CORBA::TypeCode_var type = value.type();
  if (!is_property_type_allowed(type.in())) throw UnsupportedTypeCode();
  if (!is_property_allowed(name, value, mode)) throw UnsupportedProperty();
  CORBA::ULong index = 0;
  if (get_index(name, &index)) {
    if (is_property_readonly(index)) throw ReadOnlyProperty();
    CORBA::Any& stored = properties_[index]->property_value;
    CORBA::TypeCode_var stored_type = stored.type();
    if (!same_type(stored_type.in(), type.in())) throw ConflictingProperty();
    stored = value;
    return;
  }
  auto added = std::make_unique<PropertyDef>();
  added->property_name = CORBA::string_dup(name);
  added->property_value = value;
  added->property_mode = mode;
  index_.emplace(added->property_name.in(), static_cast<CORBA::ULong>(properties_.size()));
  properties_.push_back(std::move(added));
}

void PropertySet_impl::def_props(const Properties& properties, const PropertyModeType& mode) {
  ZORVMT::AutoLock guard(lock_);
  property_sets::run_batch(properties, name_of, [&](const Property& property) {
    def_prop(property.property_name.in(), property.property_value, mode);
  });
}

void PropertySet_impl::remove(CORBA::ULong index) {
  index_.erase(properties_[index]->property_name.in());
  properties_.erase(properties_.begin() + index);
  for (CORBA::ULong moved = index; moved < properties_.size(); ++moved) {
    index_[properties_[moved]->property_name.in()] = moved;
  }
}

void PropertySet_impl::define_property(const char* name, const CORBA::Any& value) { def_prop(name, value, normal); }

void PropertySet_impl::define_properties(const Properties& properties) { def_props(properties, normal); }

CORBA::ULong PropertySet_impl::get_number_of_properties() {
  ZORVMT::AutoLock guard(lock_);
  return static_cast<CORBA::ULong>(properties_.size());
}

void PropertySet_impl::get_all_property_names(CORBA::ULong how_many, PropertyNames_out names,
                                              PropertyNamesIterator_out rest) {
  auto head = std::make_unique<PropertyNames>();
  CORBA::ULong count = 0;
  {
    ZORVMT::AutoLock guard(lock_);
    count = get_number_of_properties();
    const CORBA::ULong first = std::min(how_many, count);
    head->length(first);
    for (CORBA::ULong i = 0; i < first; ++i) (*head)[i] = CORBA::string_dup(get_name(i));
  }
  // An iterator is handed out even when everything fitted; that one has no set and is at its end.
  rest = hand_out(how_many < count ? new PropertyNamesIterator_impl(this, how_many) : new PropertyNamesIterator_impl);
  names = head.release();
}

CORBA::Any* PropertySet_impl::get_property_value(const char* name) {
  ZORVMT::AutoLock guard(lock_);
  return new CORBA::Any(*get_value(index_of(name)));
}

CORBA::Boolean PropertySet_impl::get_properties(const PropertyNames& names, Properties_out properties) {
  ZORVMT::AutoLock guard(lock_);
  auto found = std::make_unique<Properties>();
  const CORBA::Boolean all = property_sets::look_up_each(names, *found, [this](Property& element, const char* name) {
    element.property_name = CORBA::string_dup(name);
    CORBA::Any_var value = get_property_value(name);
    element.property_value = value.in();
  });
  properties = found.release();
  return all;
}

void PropertySet_impl::get_all_properties(CORBA::ULong how_many, Properties_out properties,
                                          PropertiesIterator_out rest) {
  auto head = std::make_unique<Properties>();
  CORBA::ULong count = 0;
  {
    ZORVMT::AutoLock guard(lock_);
    count = get_number_of_properties();
    const CORBA::ULong first = std::min(how_many, count);
    head->length(first);
    for (CORBA::ULong i = 0; i < first; ++i) {
      (*head)[i].property_name = CORBA::string_dup(get_name(i));
      (*head)[i].property_value = *get_value(i);
    }
  }
  rest = hand_out(how_many < count ? new PropertiesIterator_impl(this, how_many) : new PropertiesIterator_impl);
  properties = head.release();
}

void PropertySet_impl::delete_property(const char* name) {
  ZORVMT::AutoLock guard(lock_);
  const CORBA::ULong index = index_of(name);
  if (is_property_fixed(index)) throw FixedProperty();
  remove(index);
}

void PropertySet_impl::delete_properties(const PropertyNames& names) {
  ZORVMT::AutoLock guard(lock_);
  property_sets::run_batch(
      names, [](const CORBA::String_var& name) { return name.in(); },
      [this](const CORBA::String_var& name) { delete_property(name.in()); });
}

CORBA::Boolean PropertySet_impl::delete_all_properties() {
  ZORVMT::AutoLock guard(lock_);
  std::erase_if(properties_, [](const std::unique_ptr<PropertyDef>& property) {
    return property->property_mode != fixed_normal && property->property_mode != fixed_readonly;
  });
  index_.clear();
  for (CORBA::ULong i = 0; i < properties_.size(); ++i) index_.emplace(properties_[i]->property_name.in(), i);
  return properties_.empty();
}

CORBA::Boolean PropertySet_impl::is_property_defined(const char* name) {
  ZORVMT::AutoLock guard(lock_);
  if (!is_property_name_valid(name)) throw InvalidPropertyName();
  CORBA::ULong index = 0;
  return get_index(name, &index);
}
