#include <zorv/core/dispatcher.h>

namespace CORBA {

Timeout::Timeout(Dispatcher* d, Long ms) : ready_(ms == 0) {
  if (ms <= 0) return;
  dispatcher_.store(d, std::memory_order_release);
  d->tm_event(this, static_cast<ULong>(ms));
}

Timeout::~Timeout() {
  // Also after the timer has fired: remove returns only once a callback that is still running has returned.
  if (Dispatcher* d = dispatcher_.load(std::memory_order_acquire)) d->remove(this, Dispatcher::Timer);
}

void Timeout::callback(Dispatcher* d, Dispatcher::Event ev) {
  switch (ev) {
    case Dispatcher::Timer:
      ready_.store(true, std::memory_order_release);
      break;
    case Dispatcher::Moved:
      dispatcher_.store(d, std::memory_order_release);
      break;
    case Dispatcher::Remove:
      // The dispatcher is going and the timer with it; there is nothing left to remove.
      dispatcher_.store(nullptr, std::memory_order_release);
      break;
    default:
      break;
  }
}

}  // namespace CORBA
