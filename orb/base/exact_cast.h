// A dynamic_cast for the paths that every call takes, where the object is nearly always of the target class itself:
// comparing the types is one test, where the cast the compiler makes walks the class hierarchy each time. The answer
// is the cast's in every case.
#pragma once

#include <typeinfo>

namespace ZORV {

// From must be a public, non-virtual base of To.
template <class To, class From>
const To* exact_cast(const From& from) {
  if (typeid(from) == typeid(To)) return static_cast<const To*>(&from);
  return dynamic_cast<const To*>(&from);
}

}  // namespace ZORV
