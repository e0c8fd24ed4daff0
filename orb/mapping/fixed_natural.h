// A non-negative integer of any size, kept in decimal limbs so that multiplying or dividing by powers of ten is cheap.
// The fixed-point arithmetic works on these: the exact sum, product or quotient of two 31-digit values, or a value
// moved to a distant scale, can need many more digits than any machine word holds. A plain value; no locking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ZORV {

class FixedNatural {
 public:
  __extension__ typedef unsigned __int128 UInt128;

  FixedNatural() = default;
  explicit FixedNatural(UInt128 value);
  // The number that a run of decimal digits spells; every character must be '0' to '9'.
  static FixedNatural from_text(std::string_view digits);

  bool is_zero() const { return limbs_.empty(); }
  std::size_t digit_count() const;
  unsigned last_digit() const { return limbs_.empty() ? 0 : limbs_.front() % 10; }
  // The value itself; it must have at most 38 digits.
  UInt128 to_uint128() const;

  // this × 10^n.
  void shift_up(std::size_t n);
  // this / 10^n, rounded down.
  void shift_down(std::size_t n);
  // this mod 10^n: the last n digits.
  void keep_low(std::size_t n);
  void multiply(std::uint32_t factor);
  // this × 2^n.
  void multiply_by_power_of_two(std::size_t n);
  // this × 5^n.
  void multiply_by_power_of_five(std::size_t n);
  // this / divisor, rounded down; the divisor lies between 1 and 10^35.
  FixedNatural divided_by(UInt128 divisor) const;

  friend FixedNatural operator+(const FixedNatural& a, const FixedNatural& b);
  // a − b; a must not be less than b.
  friend FixedNatural operator-(const FixedNatural& a, const FixedNatural& b);
  friend FixedNatural operator*(const FixedNatural& a, const FixedNatural& b);
  // Negative, zero or positive as a is less than, equal to or greater than b.
  friend int compare(const FixedNatural& a, const FixedNatural& b);

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  static constexpr std::size_t kLimbDigits = 9;

  // Divides in place by a divisor below 2^32 and answers the remainder.
  std::uint32_t divide(std::uint32_t divisor);
  void trim();

  // Base 10^9, least significant first, without zero limbs at the top: zero is the empty vector.
  std::vector<std::uint32_t> limbs_;
};

}  // namespace ZORV
