/*
 * Schoolbook arithmetic on a vector of nine-digit limbs. Decimal shifts move whole limbs and leave
 * at most eight digits to a small multiplication or division, while the other operations walk the
 * limbs and pass a carry, borrow or remainder along. Whatever can leave zero limbs at the top ends
 * in trim, since compare, digit_count and is_zero rely on the vector's size.
 */
#include "mapping/fixed_natural.h"

#include <zorv/base/assert.h>

#include <algorithm>

namespace ZORV {

namespace {

// Indexed by n % kLimbDigits, hence the nine entries from 10^0 to 10^8.
constexpr std::uint32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

}  // namespace

FixedNatural::FixedNatural(UInt128 value) {
  for (; value != 0; value /= kBase) limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
}

// "123456789012" gives the limbs 456789012 and 123. Leading zeros vanish in trim, so "000" and the
// empty text both give zero.
FixedNatural FixedNatural::from_text(std::string_view digits) {
  FixedNatural n;
  n.limbs_.reserve(digits.size() / kLimbDigits + 1);
  // Limbs are cut from the end, so that the last limb taken is the short one at the top.
  for (std::size_t end = digits.size(); end > 0;) {
    const std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
    std::uint32_t limb = 0;
    for (std::size_t i = begin; i < end; ++i) {
      ZORV_ASSERT(digits[i] >= '0' && digits[i] <= '9');
      limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    n.limbs_.push_back(limb);
    end = begin;
  }
  n.trim();
  return n;
}

// Only the top limb can be short: 1234567890 is held as 234567890 and 1, which makes 9 + 1 digits.
// Zero has none.
std::size_t FixedNatural::digit_count() const {
  if (limbs_.empty()) return 0;
  std::size_t count = (limbs_.size() - 1) * kLimbDigits;
  for (std::uint32_t top = limbs_.back(); top != 0; top /= 10) ++count;
  return count;
}

FixedNatural::UInt128 FixedNatural::to_uint128() const {
  // 10^38 − 1 is below 2^128, while some numbers of 39 digits are not.
  ZORV_ASSERT(digit_count() <= 38);
  UInt128 value = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) value = value * kBase + *limb;
  return value;
}

// For n = 11, one zero limb goes in below and the rest is multiplied by 100.
void FixedNatural::shift_up(std::size_t n) {
  if (limbs_.empty()) return;
  limbs_.insert(limbs_.begin(), n / kLimbDigits, 0);
  multiply(kPowersOfTen[n % kLimbDigits]);
}

void FixedNatural::shift_down(std::size_t n) {
  if (n / kLimbDigits >= limbs_.size()) {
    limbs_.clear();
    return;
  }
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(n / kLimbDigits));
  divide(kPowersOfTen[n % kLimbDigits]);
}

void FixedNatural::keep_low(std::size_t n) {
  if (n / kLimbDigits >= limbs_.size()) return;
  // For n = 10 two limbs stay and the upper is cut to one digit; for n = 9 the upper becomes zero
  // and trim drops it.
  limbs_.resize(n / kLimbDigits + 1);
  limbs_.back() %= kPowersOfTen[n % kLimbDigits];
  trim();
}

void FixedNatural::multiply(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kBase);
    carry = product / kBase;
  }
  // The last carry can exceed one limb: 999999999 × 4294967295 leaves 4294967290, which becomes
  // the limbs 294967290 and 4.
  for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  trim();
}

void FixedNatural::multiply_by_power_of_two(std::size_t n) {
  constexpr std::size_t kStep = 31;
  for (; n >= kStep; n -= kStep) multiply(std::uint32_t{1} << kStep);
  multiply(std::uint32_t{1} << n);
}

void FixedNatural::multiply_by_power_of_five(std::size_t n) {
  constexpr std::size_t kStep = 13;  // 5^13 is the largest power of five below 2^32
  constexpr std::uint32_t kStepFactor = 1220703125;
  for (; n >= kStep; n -= kStep) multiply(kStepFactor);
  std::uint32_t rest = 1;
  // At most twelve rounds, and 5^12 = 244140625 fits 32 bits.
  for (; n > 0; --n) rest *= 5;
  multiply(rest);
}

// Runs from the top limb down. The remainder stays below the divisor, so each quotient limb stays
// below 10^9.
std::uint32_t FixedNatural::divide(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
    const std::uint64_t current = remainder * kBase + *limb;
    *limb = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

FixedNatural FixedNatural::divided_by(UInt128 divisor) const {
  ZORV_ASSERT(divisor != 0);
  // Each limb is taken in three chunks of three digits: the remainder stays below the divisor, so remainder × 1000
  // plus a chunk fits 128 bits for every divisor up to 10^35.
  constexpr std::uint32_t kChunk = 1000;
  FixedNatural quotient;
  quotient.limbs_.resize(limbs_.size());
  UInt128 remainder = 0;
  for (std::size_t i = limbs_.size(); i-- > 0;) {
    std::uint32_t limb = limbs_[i];
    std::uint32_t digits_of_limb = 0;
    // The unit runs through 10^6, 10^3 and 1, so 123456789 is taken as 123, 456 and 789.
    for (std::uint32_t chunk_unit = kBase / kChunk; chunk_unit != 0; chunk_unit /= kChunk) {
      const UInt128 current = remainder * kChunk + limb / chunk_unit;
      limb %= chunk_unit;
      digits_of_limb = digits_of_limb * kChunk + static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    quotient.limbs_[i] = digits_of_limb;
  }
  quotient.trim();
  return quotient;
}

FixedNatural operator+(const FixedNatural& a, const FixedNatural& b) {
  const FixedNatural& longer = a.limbs_.size() >= b.limbs_.size() ? a : b;
  const FixedNatural& shorter = &longer == &a ? b : a;
  FixedNatural sum = longer;
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < sum.limbs_.size(); ++i) {
    // At most 2 × 10^9 − 1, which fits 32 bits.
    std::uint32_t limb = sum.limbs_[i] + carry + (i < shorter.limbs_.size() ? shorter.limbs_[i] : 0);
    carry = limb >= FixedNatural::kBase ? 1 : 0;
    sum.limbs_[i] = limb - carry * FixedNatural::kBase;
    // The limbs above are already copied from the longer number and no carry can change them.
    if (carry == 0 && i >= shorter.limbs_.size()) break;
  }
  if (carry != 0) sum.limbs_.push_back(carry);
  return sum;
}

FixedNatural operator-(const FixedNatural& a, const FixedNatural& b) {
  ZORV_ASSERT(compare(a, b) >= 0);
  FixedNatural difference = a;
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
    const std::uint32_t subtrahend = borrow + (i < b.limbs_.size() ? b.limbs_[i] : 0);
    std::uint32_t& limb = difference.limbs_[i];
    borrow = limb < subtrahend ? 1 : 0;
    // The base is added before the subtrahend is taken off, so the result never drops below zero:
    // 0 − 1 gives 999999999 and a borrow.
    limb = limb + borrow * FixedNatural::kBase - subtrahend;
    if (borrow == 0 && i >= b.limbs_.size()) break;
  }
  difference.trim();
  return difference;
}

FixedNatural operator*(const FixedNatural& a, const FixedNatural& b) {
  FixedNatural product;
  if (a.is_zero() || b.is_zero()) return product;
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // At most (10^9 − 1)^2 + 2 × (10^9 − 1), which fits 64 bits.
      const std::uint64_t t = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(t % FixedNatural::kBase);
      carry = t / FixedNatural::kBase;
    }
    // Earlier rows end one limb lower, so this one is still zero and can be assigned.
    product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.trim();
  return product;
}

// Without zero limbs at the top, the longer vector is the larger number; at equal length the
// highest differing limb decides.
int compare(const FixedNatural& a, const FixedNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  const auto differ = std::mismatch(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin());
  if (differ.first == a.limbs_.rend()) return 0;
  return *differ.first < *differ.second ? -1 : 1;
}

void FixedNatural::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace ZORV
