// Large blocks of memory: message buffers and the elements of long sequences. The C library maps every block of
// large_block octets or more afresh for its allocation and gives it back to the system at its free, so each use of
// such a block faults in every one of its pages anew. Backed by huge pages, it takes one fault where 4 KiB pages
// take 512.
#pragma once

#include <cstddef>

namespace ZORV {

// The size from which the C library maps a block of its own, whatever its thresholds have become.
inline constexpr std::size_t large_block = std::size_t{32} << 20;

// Asks the system to back the whole pages of a block of large_block octets or more with huge pages; a smaller block
// is left alone. Only a hint: where the system has none to give, the block stays as it is.
void prefer_huge_pages(void* memory, std::size_t size);

}  // namespace ZORV
