/*
 * Lends out one lazily made mutex; the function-local static makes it once even when threads race
 * to the first call.
 */
#include "thread/signal_blocker.h"

#include <zorv/base/immortal.h>

namespace OSMisc {

void _init() { SignalMutex(); }

ZORVMT::Mutex& SignalMutex() {
  static ZORV::Immortal<ZORVMT::Mutex> mutex(FALSE, ZORVMT::Mutex::Recursive);
  return *mutex;
}

void block_sigs(CORBA::UShort&) { SignalMutex().lock(); }

void restore_sigs(CORBA::UShort) { SignalMutex().unlock(); }

}  // namespace OSMisc
