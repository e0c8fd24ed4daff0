// Conversion between the host's floating-point types and the IEEE 754 images that CDR carries: binary32 for float,
// binary64 for double and binary128 for long double. An image is 4, 8 or 16 octets, read as 32-bit words in host
// order with the least significant word first; on a little-endian host it is the little-endian image of the number.
//
// Encoding keeps every significand bit the host value has and writes one fixed pattern for every NaN (exponent all
// ones, the low bit of each word set). Decoding rounds to the host type where the image is more precise and turns
// images beyond the host's range into an infinity or zero. Both keep the sign of a zero; neither keeps the payload of
// a NaN.
// Every function may be called from any thread.
#pragma once

#include <cmath>
#include <limits>

void zorv_ieee2float(const unsigned char* ieee, float& out);
void zorv_float2ieee(unsigned char* ieee, float value);
void zorv_ieee2double(const unsigned char* ieee, double& out);
void zorv_double2ieee(unsigned char* ieee, double value);
void zorv_ieee2ldouble(const unsigned char* ieee, long double& out);
void zorv_ldouble2ieee(unsigned char* ieee, long double value);

// The host's infinities and NaN, and tests for them.
class OSMath {
 public:
  static double infinity(bool negative) { return negative ? -inf<double>() : inf<double>(); }
  // A quiet NaN.
  static double nan() { return std::numeric_limits<double>::quiet_NaN(); }
  static bool is_infinity(double x) { return std::isinf(x); }
  static bool is_nan(double x) { return std::isnan(x); }

  static long double infinityl(bool negative) { return negative ? -inf<long double>() : inf<long double>(); }
  static long double nanl() { return std::numeric_limits<long double>::quiet_NaN(); }
  static bool is_infinityl(long double x) { return std::isinf(x); }
  static bool is_nanl(long double x) { return std::isnan(x); }

 private:
  template <class T>
  static constexpr T inf() {
    return std::numeric_limits<T>::infinity();
  }
};
