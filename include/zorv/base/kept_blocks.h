// Large blocks of memory kept from one use to the next: message buffers and the elements of long sequences of the
// basic types. A call that moves a large sequence takes several such blocks and frees them all at its end. Freed to
// the C library, a block at the top of a thread's heap goes back to the system at once and faults in again page by
// page at the next call; a block above the mapping threshold is unmapped and mapped afresh, its pages zeroed by the
// kernel each time. Kept here, the next call of a like size finds its blocks with their pages in place.
//
// What is kept is bounded: at most kept_block_count blocks and kept_block_total octets in the process, the oldest
// going first when a new one would pass either bound. A block that has lain unused for kept_block_life goes back to
// the system at the next taking or keeping of any block, at the next read of any connection, when the reader or the
// dispatcher's timer of an idle connection finds it so, or when a connection that read a large message ends (see
// GIOPConn): a process that once moved a large message does not hold it while it idles or moves only small ones.
//
// Any thread may call these functions; one lock guards the kept blocks.
#pragma once

#include <chrono>
#include <cstddef>

namespace ZORV {

// The size from which a block is kept: the C library's default thresholds for mapping and for trimming.
inline constexpr std::size_t kept_block_min = std::size_t{128} << 10;
inline constexpr std::size_t kept_block_count = 8;
inline constexpr std::size_t kept_block_total = std::size_t{512} << 20;
inline constexpr std::chrono::milliseconds kept_block_life{1000};

struct Block {
  void* memory = nullptr;
  std::size_t size = 0;
};

// A kept block of size octets at least and twice that at most, or an empty Block: never fresh memory.
Block take_kept_block(std::size_t size);

// Memory of size octets at least from malloc's family, which free or realloc may take: a kept block when one fits,
// otherwise fresh memory, which prefers huge pages from large_block octets on. An empty Block when the system
// refuses.
Block allocate_block(std::size_t size);

// Makes the C library take the next block of size octets from its heap, not map it alone; allocate_block does it for
// its fresh memory, and a buffer does it before it grows by realloc. The library maps a block above its mapping
// threshold on its own and raises the threshold to that block's size when it is freed; kept blocks are never freed,
// so the threshold would stay where it began. The kernel's copies from a socket into memory mapped alone cost the
// server of a 1 MiB echo twice the processor time they cost into the heap. So once for each size above all before
// and below large_block (from which the library maps every block), a block of that size is taken and freed at once.
void take_from_heap(std::size_t size);

// Gives back memory from allocate_block, or any memory of malloc's family, of size octets at least: kept when it is
// kept_block_min octets or more, otherwise freed.
void free_block(void* memory, std::size_t size);

// Frees the blocks that have lain unused for kept_block_life by now; cheap when nothing is kept.
void release_stale_blocks(std::chrono::steady_clock::time_point now);
// The same by the clock's time, which it reads only when a block is kept.
void release_stale_blocks();

// The octets kept now.
std::size_t kept_block_octets();

}  // namespace ZORV
