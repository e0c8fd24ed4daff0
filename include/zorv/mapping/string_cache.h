// The blocks of short strings that a thread keeps for the strings it makes next. A call that moves a sequence of
// structs makes a string for each member that has one where it reads the sequence, a servant that copies it makes as
// many again, and all of them are freed at the call's end. The C library's own cache of a thread holds seven blocks of
// a size; the rest take its arena's slow paths, and the large blocks of the next call (a message, a sequence's
// elements) have it gather the freed strings first, so that each string cost some 400 instructions to make and free.
// From the thread's own blocks a string costs about 70.
//
// A kept block is a block of malloc's and holds at least the octets of the string it is given to: a program that frees
// a string with free, or writes a shorter string into it, stays sound. What a thread keeps is bounded by
// string_cache_count blocks and string_cache_octets octets, blocks of more than string_cache_largest octets are never
// kept, and the blocks go back to the C library when the thread ends. A string made in one thread may be freed in any
// other, which then keeps its block. A string freed twice in the thread that keeps it ends the program, as the C
// library's own check of a second free does. Under AddressSanitizer nothing is kept, so that it still finds a string
// used after it was freed.
#pragma once

#include <cstddef>

namespace ZORV {

inline constexpr std::size_t string_cache_count = 4096;
inline constexpr std::size_t string_cache_octets = std::size_t{64} << 10;
inline constexpr std::size_t string_cache_largest = 264;

// Whether this build keeps string blocks at all.
bool strings_cached();

// The octets of the blocks that the calling thread keeps now.
std::size_t cached_string_octets();

}  // namespace ZORV
