// How deep the compiler lets its input nest. The scanner counts the brackets open at each token, and a back end
// that writes a TypeCode counts its levels; deeper input ends the compilation with error 43 instead of exhausting
// the stack of a walk. The bound is the ORB's decoding guard, so that the ORB reads back every TypeCode the
// compiler writes.
#pragma once

inline constexpr int max_nesting = 2000;

// The scanner's count of open brackets, set to zero when a parse begins.
extern int idl_nesting;
