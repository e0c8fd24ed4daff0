// The basic IDL types as the C++ mapping names them.
#pragma once

#include <zorv/config.h>

#include <cstdint>

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

namespace CORBA {

using Boolean = unsigned char;
using Char = char;
using WChar = wchar_t;  // a whole code point; the wire carries two-octet units
using Octet = unsigned char;
using Short = std::int16_t;
using UShort = std::uint16_t;
using Long = std::int32_t;
using ULong = std::uint32_t;
using LongLong = long long;
using ULongLong = unsigned long long;
using Float = float;
using Double = double;
using LongDouble = long double;

using Boolean_out = Boolean&;
using Char_out = Char&;
using WChar_out = WChar&;
using Octet_out = Octet&;
using Short_out = Short&;
using UShort_out = UShort&;
using Long_out = Long&;
using ULong_out = ULong&;
using LongLong_out = LongLong&;
using ULongLong_out = ULongLong&;
using Float_out = Float&;
using Double_out = Double&;
using LongDouble_out = LongDouble&;

}  // namespace CORBA
