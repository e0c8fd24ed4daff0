// The one process-wide lock of diagnostic output. Every diagnostic line is written while it is held, so that lines of
// different threads do not interleave. It is not recursive: code that holds it writes to a stream and calls nothing
// that may log.
#pragma once

void __mtdebug_init();
void __mtdebug_lock();
void __mtdebug_unlock();

namespace ZORVMT {

class AutoDebugLock {
 public:
  AutoDebugLock() { __mtdebug_lock(); }
  ~AutoDebugLock() { __mtdebug_unlock(); }
  AutoDebugLock(const AutoDebugLock&) = delete;
  AutoDebugLock& operator=(const AutoDebugLock&) = delete;
};

}  // namespace ZORVMT
