#pragma once

// Reports a broken invariant on the standard output and aborts.
[[noreturn]] void zorv_assert(const char* file, int line);

// Checks an invariant of the program itself, in every kind of build. Nothing that a peer or a file can make false may
// be checked this way.
#define ZORV_ASSERT(condition) ((condition) ? void() : ::zorv_assert(ZORV_SOURCE_UNIT, __LINE__))

// Marks a place that no correct program reaches.
#define ZORV_UNREACHABLE() ::zorv_assert(ZORV_SOURCE_UNIT, __LINE__)

#ifdef __FILE_NAME__
#define ZORV_SOURCE_UNIT __FILE_NAME__
#else
#define ZORV_SOURCE_UNIT __FILE__
#endif
