/*
 * Reports a failed assertion on standard output, flushed explicitly because abort need not flush
 * it.
 */
#include <pthread.h>
#include <zorv/base/assert.h>
#include <zorv/base/clock.h>

#include <cstdio>
#include <cstdlib>

void zorv_assert(const char* file, int line) {
  std::printf("[%u - %#lx] %s:%d: assertion failed\n", OSMisc::timestamp(), pthread_self(), file, line);
  std::fflush(stdout);
  std::abort();
}
