// The strings of the C++ mapping: NUL-terminated arrays whose memory belongs to the mapping. Everything that hands a
// string across an interface allocates and frees it through these functions. A null pointer means no string.
#pragma once

#include <zorv/base/types.h>

namespace CORBA {

// Room for a string of len characters, the first of them NUL.
char* string_alloc(ULong len);
char* string_dup(const char* s);
// The first len characters of s, or fewer where s ends earlier; always terminated at position len.
char* string_ndup(const char* s, ULong len);
void string_free(char* s);

WChar* wstring_alloc(ULong len);
WChar* wstring_dup(const WChar* s);
WChar* wstring_ndup(const WChar* s, ULong len);
void wstring_free(WChar* s);

}  // namespace CORBA
