/*
 * Checks the conversions between the host's floating-point types and their IEEE images by
 * comparing octets and values exactly. Tables of values and hex images go through check_encodings,
 * which writes a value, compares the octets and reads them back, or through check_decodings, which
 * starts from the image. Both rely on image() for the octet order and on expect_same() for a
 * comparison that copes with NaN and signed zeros. The long double tables assume a host type with
 * 63 fraction bits and the exponent range of binary128.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "cdr/ieee_float.h"

namespace {

using Octets = std::vector<unsigned char>;

// image() reverses the digits without looking at the host, so on a big-endian host the expected
// octets would be in the wrong order.
static_assert(std::endian::native == std::endian::little, "the images below are laid out as on a little-endian host");

// The octets of an image written as hex digits, most significant first, as this host lays them out.
Octets image(std::string_view hex) {
  // Inserting at the front reverses the order: "3F800000" becomes 00 00 80 3F. Digits are taken in
  // pairs, so a space may stand between two octets but not inside one.
  Octets octets;
  for (std::size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    octets.insert(octets.begin(), static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return octets;
}

// As the expected value of a Decoding, a NaN stands for every NaN, because expect_same() tests the
// class and not the payload.
constexpr float kFloatNan = std::numeric_limits<float>::quiet_NaN();
constexpr double kDoubleNan = std::numeric_limits<double>::quiet_NaN();
constexpr long double kLongNan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kLongInf = std::numeric_limits<long double>::infinity();

// How a value is written, and whether reading the image gives the value back.
template <class T>
struct Encoding {
  T value;
  std::string_view hex;
  bool read_back;
};

// What reading an image gives.
template <class T>
struct Decoding {
  std::string_view hex;
  T value;  // NaN: any NaN
};

// NaN compares unequal to itself, so it needs isnan. The sign bit is compared separately because
// 0.0 == -0.0 holds, and a lost sign on zero would otherwise pass.
template <class T>
void expect_same(T actual, T expected, std::string_view hex) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << hex;
  } else {
    EXPECT_EQ(actual, expected) << hex;
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << hex;
  }
}

template <class T, std::size_t N, class Write, class Read>
void check_encodings(const Encoding<T> (&cases)[N], Write write, Read read) {
  for (const Encoding<T>& c : cases) {
    // The buffer is filled with 0xee, an octet that occurs in none of the expected images, so a
    // position the writer leaves untouched makes the comparison fail.
    Octets written(image(c.hex).size(), 0xee);
    write(written.data(), c.value);
    EXPECT_EQ(written, image(c.hex)) << c.hex;
    if (c.read_back) {
      T back;
      // The temporary returned by image() lives until the end of this full expression, which is
      // long enough for the read. Its data() pointer must not be kept beyond it.
      read(image(c.hex).data(), back);
      expect_same(back, c.value, c.hex);
    }
  }
}

template <class T, std::size_t N, class Read>
void check_decodings(const Decoding<T> (&cases)[N], Read read) {
  for (const Decoding<T>& c : cases) {
    T value;
    read(image(c.hex).data(), value);
    expect_same(value, c.value, c.hex);
  }
}

TEST(IeeeFloat, Binary32Images) {
  const float denorm = std::numeric_limits<float>::denorm_min();
  // -2.5 is -1.25 * 2^1: sign 1, biased exponent 128 and fraction 0.25 give C0200000. FLT_MIN -
  // denorm is the largest subnormal, with all 23 fraction bits set. A NaN is written as one fixed
  // image whatever its sign, hence the same digits for kFloatNan and -kFloatNan.
  const Encoding<float> encodings[] = {
      {1.0f, "3F800000", true},      {-2.5f, "C0200000", true},
      {FLT_MIN, "00800000", true},   {FLT_MAX, "7F7FFFFF", true},
      {-FLT_MAX, "FF7FFFFF", true},  {denorm, "00000001", true},
      {-denorm, "80000001", true},   {FLT_MIN - denorm, "007FFFFF", true},
      {INFINITY, "7F800000", true},  {-INFINITY, "FF800000", true},
      {kFloatNan, "7F800001", true}, {-kFloatNan, "7F800001", true},
      {0.0f, "00000000", true},      {-0.0f, "80000000", true},
  };
  check_encodings(encodings, zorv_float2ieee, zorv_ieee2float);
  // These NaN images differ from the one the writer produces: quiet, negative with all bits set,
  // and negative with the quiet bit clear. Reading has to accept them all.
  const Decoding<float> decodings[] = {
      {"80000000", -0.0f}, {"7FC00000", kFloatNan}, {"FFFFFFFF", kFloatNan}, {"FF800001", kFloatNan}};
  check_decodings(decodings, zorv_ieee2float);
}

TEST(IeeeFloat, Binary64Images) {
  const double denorm = std::numeric_limits<double>::denorm_min();
  // The fraction of 0.1 repeats the digit 9 and is rounded up in its last place, hence the final
  // A.
  const Encoding<double> encodings[] = {
      {1.0, "3FF00000 00000000", true},        {-0.1, "BFB99999 9999999A", true},
      {DBL_MIN, "00100000 00000000", true},    {DBL_MAX, "7FEFFFFF FFFFFFFF", true},
      {denorm, "00000000 00000001", true},     {-(DBL_MIN - denorm), "800FFFFF FFFFFFFF", true},
      {INFINITY, "7FF00000 00000000", true},   {-INFINITY, "FFF00000 00000000", true},
      {kDoubleNan, "7FF00001 00000001", true}, {-0.0, "80000000 00000000", true},
  };
  check_encodings(encodings, zorv_double2ieee, zorv_ieee2double);
  const Decoding<double> decodings[] = {
      {"80000000 00000000", -0.0}, {"7FF80000 00000000", kDoubleNan}, {"FFF00000 00000001", kDoubleNan}};
  check_decodings(decodings, zorv_ieee2double);
}

TEST(IeeeFloat, Binary128ImagesOfTheHostLongDouble) {
  const long double denorm = std::numeric_limits<long double>::denorm_min();
  // Binary128 has 112 fraction bits and the host type 63, so the lowest 49 bits of a finite image
  // are zero. The host's last fraction bit therefore lands on bit 49, seen as 00020000 00000000 in
  // nextafter(1, 2) and in denorm.
  const Encoding<long double> encodings[] = {
      {1.0L, "3FFF0000 00000000 00000000 00000000", true},
      {-2.0L, "C0000000 00000000 00000000 00000000", true},
      // A double widened keeps its 52 fraction bits; the long double literal has 63.
      {static_cast<long double>(0.1), "3FFB9999 99999999 A0000000 00000000", true},
      {0.1L, "3FFB9999 99999999 999A0000 00000000", true},
      {std::nextafter(1.0L, 2.0L), "3FFF0000 00000000 00020000 00000000", true},
      {LDBL_MAX, "7FFEFFFF FFFFFFFF FFFE0000 00000000", true},
      {-LDBL_MIN, "80010000 00000000 00000000 00000000", true},
      {denorm, "00000000 00000000 00020000 00000000", true},
      {LDBL_MIN - denorm, "0000FFFF FFFFFFFF FFFE0000 00000000", true},
      {kLongInf, "7FFF0000 00000000 00000000 00000000", true},
      {-kLongInf, "FFFF0000 00000000 00000000 00000000", true},
      {kLongNan, "7FFF0001 00000001 00000001 00000001", true},
      {-0.0L, "80000000 00000000 00000000 00000000", true},
  };
  check_encodings(encodings, zorv_ldouble2ieee, zorv_ieee2ldouble);
}

TEST(IeeeFloat, Binary128ImagesBeyondTheHostRoundOnce) {
  const long double one_ulp_up = std::nextafter(1.0L, 2.0L);
  // The half unit is bit 48, written 00010000 00000000. Rounding in two steps could drop the
  // distant last 1 first and then see a false tie. The image ending in 00030000 00000000 is one
  // and a half units above 1 in magnitude, and its tie goes to the even neighbour, two units up.
  const Decoding<long double> decodings[] = {
      // The largest binary128 rounds up past the host's largest value.
      {"7FFEFFFF FFFFFFFF FFFFFFFF FFFFFFFF", kLongInf},
      {"FFFEFFFF FFFFFFFF FFFFFFFF FFFFFFFF", -kLongInf},
      // The smallest binary128 lies far below the host's smallest subnormal.
      {"00000000 00000000 00000000 00000001", 0.0L},
      {"3FFF0000 00000000 00000000 00000001", 1.0L},
      // Half a host unit above 1 ties to even; anything more rounds up, however far below the half it lies.
      {"3FFF0000 00000000 00010000 00000000", 1.0L},
      {"3FFF0000 00000000 00010000 00000001", one_ulp_up},
      {"BFFF0000 00000000 00030000 00000000", -std::nextafter(one_ulp_up, 2.0L)},
      {"80000000 00000000 00000000 00000000", -0.0L},
      {"7FFF8000 00000000 00000000 00000000", kLongNan},
      {"FFFF0000 00000000 00000000 00000001", kLongNan},
  };
  check_decodings(decodings, zorv_ieee2ldouble);
}

TEST(IeeeFloat, LongDoublesKeepAllSixtyFourSignificandBits) {
  const long double all_ones = 18446744073709551615.0L;  // 2^64 - 1
  // 2^-16445 is the smallest subnormal, so the values scaled by it are whole counts of that unit.
  // With bit 63 set the count is a normal number of the lowest exponent; 0x5555555555555555 has it
  // clear and is subnormal. all_ones scaled by 2^16320 equals LDBL_MAX.
  const long double values[] = {
      std::ldexp(all_ones, -63),
      -std::ldexp(all_ones, 16320),
      std::ldexp(all_ones, -16445),
      std::ldexp(static_cast<long double>(0x8000000000000001ull), -16445),
      std::ldexp(static_cast<long double>(0x5555555555555555ull), -16445),
      -1.0L / 3,
      3.14159265358979323846264338327950288L,
      LDBL_MAX,
      -LDBL_MIN,
      std::numeric_limits<long double>::denorm_min(),
  };
  for (long double value : values) {
    unsigned char ieee[16];
    zorv_ldouble2ieee(ieee, value);
    long double back;
    zorv_ieee2ldouble(ieee, back);
    // The comparison runs at full long double precision; the narrowing to double affects the
    // failure message alone.
    EXPECT_EQ(back, value) << static_cast<double>(value);
  }
}

TEST(IeeeFloat, OSMathNamesTheSpecialValues) {
  // The argument selects the sign: true asks for negative infinity.
  EXPECT_EQ(OSMath::infinity(false), std::numeric_limits<double>::infinity());
  EXPECT_EQ(OSMath::infinity(true), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(OSMath::infinityl(true), -kLongInf);
  EXPECT_TRUE(OSMath::is_nan(OSMath::nan()));
  EXPECT_TRUE(OSMath::is_nanl(OSMath::nanl()));
  EXPECT_FALSE(OSMath::is_infinity(OSMath::nan()));
  EXPECT_FALSE(OSMath::is_infinityl(OSMath::nanl()));
  EXPECT_TRUE(OSMath::is_infinity(OSMath::infinity(true)));
  EXPECT_TRUE(OSMath::is_infinityl(OSMath::infinityl(false)));
  // The largest finite values guard against a test that looks at a large exponent and forgets the
  // exact pattern of the special values.
  EXPECT_FALSE(OSMath::is_infinity(DBL_MAX));
  EXPECT_FALSE(OSMath::is_nanl(LDBL_MAX));
}

}  // namespace
