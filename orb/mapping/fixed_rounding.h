// The one step that ends every fixed-point operation: an exact result, moved to the scale of its target, rounded to
// an integer and cut to the target's digits.
#pragma once

#include <zorv/base/types.h>

#include <cstdint>

#include "mapping/fixed_natural.h"

namespace ZORV {

enum class FixedRounding { half_away_from_zero, toward_zero };

__extension__ typedef __int128 FixedInt128;

// ±rounded(magnitude × 10^shift) mod 10^digits, negative when `negative` is set and the result is not zero.
FixedInt128 fixed_scaled(bool negative, FixedNatural magnitude, std::int64_t shift, FixedRounding rounding,
                         CORBA::UShort digits);

// 10^n for n from 0 to 38.
FixedInt128 fixed_power_of_ten(unsigned n);

// Raises CORBA::DATA_CONVERSION: the number cannot be a fixed-point value.
[[noreturn]] void raise_fixed_conversion();

}  // namespace ZORV
