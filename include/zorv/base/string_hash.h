// The hash by which generated skeletons find the operation a request names. The code generator computes its case
// values with this same function, so both must agree bit for bit on every platform.
#pragma once

#include <zorv/base/types.h>

// The ELF hash of s modulo n, in 0..n-1; 0 when n is 0. Characters count as signed octets, so that a character above
// 127 adds its sign-extended value.
CORBA::ULong zorv_string_hash(const char* s, CORBA::ULong n);
