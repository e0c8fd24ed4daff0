// The batch operations of the property sets: each element goes through one single-element step, a property
// exception of a step becomes one entry of a MultipleExceptions raised after the last element, and the elements
// that succeeded stay applied. A system exception ends the batch at once. The look-ups of several names answer one
// element per name instead, and FALSE when a name was not found. The caller holds the set lock.
#pragma once

#include <coss/PropertyService.h>

#include <optional>

namespace property_sets {

// The reason that stands for a property exception, none for any other exception.
std::optional<PropertyService::ExceptionReason> reason_of(const CORBA::UserException& raised);

// Runs step(element) for each element of batch, in order; name(element) is the name its entry carries.
template <class Sequence, class Name, class Step>
void run_batch(const Sequence& batch, Name name, Step step) {
  PropertyService::PropertyExceptions failures;
  for (CORBA::ULong i = 0; i < batch.length(); ++i) {
    try {
      step(batch[i]);
    } catch (const CORBA::UserException& raised) {
      const auto reason = reason_of(raised);
      if (!reason) throw;
      const CORBA::ULong at = failures.length();
      failures.length(at + 1);
      failures[at].reason = *reason;
      failures[at].failing_property_name = CORBA::string_dup(name(batch[i]));
    }
  }
  if (failures.length() > 0) throw PropertyService::MultipleExceptions(failures);
}

// Fills found with one element per name, in order, through fill(element, name). An element whose name is empty or
// absent keeps what fill had written into it before the look-up raised, and the answer is FALSE.
template <class Sequence, class Fill>
CORBA::Boolean look_up_each(const PropertyService::PropertyNames& names, Sequence& found, Fill fill) {
  found.length(names.length());
  CORBA::Boolean all = TRUE;
  for (CORBA::ULong i = 0; i < names.length(); ++i) {
    try {
      fill(found[i], names[i].in());
    } catch (const PropertyService::InvalidPropertyName&) {
      all = FALSE;
    } catch (const PropertyService::PropertyNotFound&) {
      all = FALSE;
    }
  }
  return all;
}

}  // namespace property_sets
