#include <coss/PropertyService_impl.h>

#include <memory>

using namespace PropertyService;

namespace {

// Activates a new set in the root POA, where it stays until the process ends, and answers its reference.
template <class Set>
auto activate(std::unique_ptr<Set> set) {
  auto reference = set->_this();
  // Active now, the set is the POA's to keep.
  static_cast<void>(set.release());
  return reference;
}

// Builds a constrained set; a constraint that cannot hold is reported as not supported.
template <class Set, class Allowed>
auto constrained(const PropertyTypes& allowed_types, const Allowed& allowed) {
  try {
    return activate(std::make_unique<Set>(allowed_types, allowed));
  } catch (const InvalidPropertyName&) {
    throw ConstraintNotSupported();
  } catch (const UnsupportedTypeCode&) {
    throw ConstraintNotSupported();
  }
}

}  // namespace

PropertySet_ptr PropertySetFactory_impl::create_propertyset() { return activate(std::make_unique<PropertySet_impl>()); }

PropertySet_ptr PropertySetFactory_impl::create_constrained_propertyset(const PropertyTypes& allowed_types,
                                                                        const Properties& allowed) {
  return constrained<PropertySet_impl>(allowed_types, allowed);
}

PropertySet_ptr PropertySetFactory_impl::create_initial_propertyset(const Properties& initial) {
  return activate(std::make_unique<PropertySet_impl>(initial));
}

PropertySetDef_ptr PropertySetDefFactory_impl::create_propertysetdef() {
  return activate(std::make_unique<PropertySetDef_impl>());
}

PropertySetDef_ptr PropertySetDefFactory_impl::create_constrained_propertysetdef(const PropertyTypes& allowed_types,
                                                                                 const PropertyDefs& allowed) {
  return constrained<PropertySetDef_impl>(allowed_types, allowed);
}

PropertySetDef_ptr PropertySetDefFactory_impl::create_initial_propertysetdef(const PropertyDefs& initial) {
  return activate(std::make_unique<PropertySetDef_impl>(initial));
}
