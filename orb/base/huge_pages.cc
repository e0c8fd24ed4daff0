#include <sys/mman.h>
#include <unistd.h>
#include <zorv/base/huge_pages.h>

#include <cstdint>

namespace ZORV {

void prefer_huge_pages(void* memory, std::size_t size) {
  if (size < large_block) return;
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // The whole pages of the block: from its first page boundary on.
  const std::size_t skip = (page - reinterpret_cast<std::uintptr_t>(memory) % page) % page;
  const std::size_t length = (size - skip) & ~(page - 1);
  if (length > 0) ::madvise(static_cast<char*>(memory) + skip, length, MADV_HUGEPAGE);
}

}  // namespace ZORV
