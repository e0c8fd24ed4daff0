#include "mapping/fixed_rounding.h"

#include <zorv/base/assert.h>
#include <zorv/mapping/exception.h>

namespace ZORV {

FixedInt128 fixed_power_of_ten(unsigned n) {
  ZORV_ASSERT(n <= 38);
  FixedInt128 power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

FixedInt128 fixed_scaled(bool negative, FixedNatural magnitude, std::int64_t shift, FixedRounding rounding,
                         CORBA::UShort digits) {
  if (shift >= 0) {
    // An integer moved up by the whole width leaves only zeros in it.
    if (shift >= digits) return 0;
    magnitude.keep_low(digits - static_cast<std::size_t>(shift));
    magnitude.shift_up(static_cast<std::size_t>(shift));
  } else {
    const auto drop = static_cast<std::uint64_t>(-shift);
    // Below a tenth, neither rounding nor cutting leaves anything.
    if (drop > magnitude.digit_count()) return 0;
    magnitude.shift_down(drop - 1);
    // The first dropped digit alone decides: a half rounds away from zero, more than a half anyway.
    const bool round_up = rounding == FixedRounding::half_away_from_zero && magnitude.last_digit() >= 5;
    magnitude.shift_down(1);
    if (round_up) magnitude = magnitude + FixedNatural(1);
    // The carry of rounding can reach 10^digits, which is reduced like any other high digit.
    magnitude.keep_low(digits);
  }
  const FixedInt128 value = static_cast<FixedInt128>(magnitude.to_uint128());
  return negative ? -value : value;
}

void raise_fixed_conversion() { zorv_throw(CORBA::DATA_CONVERSION(0, CORBA::COMPLETED_NO)); }

}  // namespace ZORV
