// What a process holds, as the system sees it: its open descriptors and its resident memory. For the tests and
// benchmarks that watch a server, or themselves, for leaks.
#pragma once

#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <string>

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

}  // namespace support
