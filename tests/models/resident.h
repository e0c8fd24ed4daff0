// The resident memory of a process, as the system sees it.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace models_test {

// In octets; 0 when the process cannot be looked at. The process's own by default.
inline unsigned long long resident_octets(const std::string& process = "self") {
  unsigned long long pages = 0, resident = 0;
  const std::string statm = "/proc/" + process + "/statm";
  if (FILE* file = std::fopen(statm.c_str(), "r")) {
    if (std::fscanf(file, "%llu %llu", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return resident * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
}

}  // namespace models_test
