#include "property_sets/batch.h"

namespace property_sets {

namespace {

template <class E>
bool raised_as(const CORBA::UserException& raised) {
  return E::_downcast(&raised) != nullptr;
}

struct Reason {
  bool (*matches)(const CORBA::UserException&);
  PropertyService::ExceptionReason reason;
};

constexpr Reason kReasons[] = {
    {raised_as<PropertyService::InvalidPropertyName>, PropertyService::invalid_property_name},
    {raised_as<PropertyService::ConflictingProperty>, PropertyService::conflicting_property},
    {raised_as<PropertyService::PropertyNotFound>, PropertyService::property_not_found},
    {raised_as<PropertyService::UnsupportedTypeCode>, PropertyService::unsupported_type_code},
    {raised_as<PropertyService::UnsupportedProperty>, PropertyService::unsupported_property},
    {raised_as<PropertyService::UnsupportedMode>, PropertyService::unsupported_mode},
    {raised_as<PropertyService::FixedProperty>, PropertyService::fixed_property},
    {raised_as<PropertyService::ReadOnlyProperty>, PropertyService::read_only_property},
};

}  // namespace

std::optional<PropertyService::ExceptionReason> reason_of(const CORBA::UserException& raised) {
  for (const Reason& entry : kReasons) {
    if (entry.matches(raised)) return entry.reason;
  }
  return std::nullopt;
}

}  // namespace property_sets
