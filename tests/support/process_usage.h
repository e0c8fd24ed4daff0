// What a process holds, as the system sees it: its open descriptors and its resident memory, and what its own
// allocator has handed out. For the tests and benchmarks that watch a server, or themselves, for leaks.
#pragma once

#include <dirent.h>
#include <malloc.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZORV_TEST_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZORV_TEST_SANITIZED_HEAP 1
#endif
#endif
#ifdef ZORV_TEST_SANITIZED_HEAP
// The sanitizers' own count, declared here as their interface header does: GCC does not always install it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

// The descriptors pid has open, not counting the one this reads them with; -1 once it has gone.
inline long open_descriptors(pid_t pid) {
  DIR* dir = ::opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
  if (dir == nullptr) return -1;
  long count = 0;
  while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
  ::closedir(dir);
  return pid == ::getpid() ? count - 1 : count;  // our own count includes the directory's descriptor
}

// The resident memory of pid in octets; -1 once it has gone.
inline long resident_octets(pid_t pid) {
  std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
  long size = 0, resident = -1;
  if (!(statm >> size >> resident)) return -1;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// The octets that this process's allocator has handed out and not had back: the heap in use, which a leak of a few
// hundred octets a request moves where the resident memory, counted in pages, may not. A sanitizer's allocator
// keeps its own count.
inline std::size_t heap_octets() {
#ifdef ZORV_TEST_SANITIZED_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace support
