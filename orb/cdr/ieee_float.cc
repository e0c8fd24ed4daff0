/*
 * Moves floating-point values between the host's types and IEEE images by way of one 128-bit
 * integer that holds the image's bits. The public functions each name a Format: writing runs
 * encode and then write_image, reading runs read_image and then decode. The arithmetic is done in
 * long double whatever the width, and the field positions come from the Format, so the three
 * widths share one path. No state is kept between calls.
 */
#include "cdr/ieee_float.h"

#include <zorv/base/assert.h>

#include <cstdint>
#include <cstring>

namespace {

// Every host value fits the format of its own width, so the guards below hold for any finite argument.
static_assert(std::numeric_limits<long double>::digits <= 113 &&
                  std::numeric_limits<long double>::max_exponent <= 16384,
              "long double must fit in IEEE binary128");

__extension__ using Bits = unsigned __int128;

// One IEEE 754 interchange format.
struct Format {
  // The sign bit and the two fields must fill the words exactly: 1 + 8 + 23 = 32 for binary32.
  int words;
  int exponent_bits;
  int fraction_bits;

  int width() const { return 32 * words; }
  int bias() const { return (1 << (exponent_bits - 1)) - 1; }
  unsigned max_exponent() const { return (1u << exponent_bits) - 1; }
  Bits sign() const { return Bits{1} << (width() - 1); }
  // The value is not masked, so an e above max_exponent() would spill into the sign bit.
  Bits exponent(unsigned e) const { return Bits{e} << fraction_bits; }
  Bits fraction_mask() const { return (Bits{1} << fraction_bits) - 1; }
  // The low bits keep the fraction nonzero, which is what tells a NaN from an infinity in decode.
  // For binary64 the pattern is 0x7FF0000100000001.
  Bits nan() const {
    Bits low_bits = 0;
    for (int i = 0; i < words; ++i) low_bits |= Bits{1} << (32 * i);
    return exponent(max_exponent()) | low_bits;
  }
};

constexpr Format binary32{1, 8, 23};
constexpr Format binary64{2, 11, 52};
constexpr Format binary128{4, 15, 112};

Bits read_image(const unsigned char* ieee, const Format& format) {
  Bits bits = 0;
  for (int i = 0; i < format.words; ++i) {
    std::uint32_t word;
    // Copied rather than read through a cast pointer, because the octets need not be aligned for a
    // 32-bit word.
    std::memcpy(&word, ieee + 4 * i, 4);
    bits |= Bits{word} << (32 * i);
  }
  return bits;
}

void write_image(unsigned char* ieee, const Format& format, Bits bits) {
  for (int i = 0; i < format.words; ++i) {
    const auto word = static_cast<std::uint32_t>(bits >> (32 * i));
    std::memcpy(ieee + 4 * i, &word, 4);
  }
}

// The integer part of 0 <= v < 2^128 whose significand fits a long double; every step is exact.
Bits integer_part(long double v) {
  // A direct cast to 64 bits would overflow from 2^64 on, so the upper half is taken first and
  // subtracted before the lower half is converted.
  const auto high = static_cast<std::uint64_t>(std::ldexp(v, -64));
  const auto low = static_cast<std::uint64_t>(v - std::ldexp(static_cast<long double>(high), 64));
  return Bits{high} << 64 | low;
}

Bits encode(long double value, const Format& format) {
  if (std::isnan(value)) return format.nan();
  // signbit also sees the sign of -0.0, which a comparison with zero would miss.
  const Bits sign = std::signbit(value) ? format.sign() : 0;
  if (std::isinf(value)) return sign | format.exponent(format.max_exponent());
  if (value == 0) return sign;

  const long double magnitude = std::fabs(value);
  int x;
  // frexp answers m in [0.5, 1); the next two steps move it to [1, 2). For 6.0 that turns 0.75 *
  // 2^3 into 1.5 * 2^2.
  long double m = std::frexp(magnitude, &x);
  m *= 2;
  --x;
  ZORV_ASSERT(m >= 1 && m < 2);
  const int p = format.fraction_bits;
  const int b = format.bias();
  // Subnormal: the exponent field stays zero and the fraction counts steps of 2^(1 - b - p). The
  // float 2^-149 is scaled by 2^149 and gives fraction 1.
  if (x < 1 - b) return sign | integer_part(std::ldexp(magnitude, b - 1 + p));
  ZORV_ASSERT(x + b < static_cast<int>(format.max_exponent()));
  // The leading one is implied, so only m - 1 is stored. For 6.0f, x + b is 129 and the fraction
  // is 0x400000, which makes 0x40C00000.
  return sign | format.exponent(x + b) | integer_part(std::ldexp(m - 1, p));
}

long double decode(Bits bits, const Format& format) {
  const bool negative = (bits & format.sign()) != 0;
  // The shift leaves the sign just above the exponent, and the mask removes it.
  const auto e = static_cast<unsigned>(bits >> format.fraction_bits) & format.max_exponent();
  const Bits fraction = bits & format.fraction_mask();
  if (e == format.max_exponent()) return fraction == 0 ? OSMath::infinityl(negative) : OSMath::nanl();
  if (e == 0 && fraction == 0) return negative ? -0.0L : 0.0L;

  // The leading one and the high part add exactly, so a fraction wider than the host's rounds only once.
  const int p = format.fraction_bits;
  long double significand = e != 0 ? 1 : 0;
  // Only binary128 has fraction bits above the low 64, so for the narrower formats this adds zero.
  significand += std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(fraction >> 64)), 64 - p);
  significand += std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(fraction)), -p);
  // A subnormal has no leading one and uses the exponent of field value 1, the same scale that
  // encode writes it with.
  const long double magnitude = std::ldexp(significand, (e != 0 ? static_cast<int>(e) : 1) - format.bias());
  return negative ? -magnitude : magnitude;
}

}  // namespace

void zorv_ieee2float(const unsigned char* ieee, float& out) {
  out = static_cast<float>(decode(read_image(ieee, binary32), binary32));
}

void zorv_float2ieee(unsigned char* ieee, float value) { write_image(ieee, binary32, encode(value, binary32)); }

void zorv_ieee2double(const unsigned char* ieee, double& out) {
  out = static_cast<double>(decode(read_image(ieee, binary64), binary64));
}

void zorv_double2ieee(unsigned char* ieee, double value) { write_image(ieee, binary64, encode(value, binary64)); }

void zorv_ieee2ldouble(const unsigned char* ieee, long double& out) {
  out = decode(read_image(ieee, binary128), binary128);
}

void zorv_ldouble2ieee(unsigned char* ieee, long double value) {
  write_image(ieee, binary128, encode(value, binary128));
}
