#include "giop/request_inbox.h"

#include <utility>

namespace ZORV {

bool RequestInbox::put(std::unique_ptr<CORBA::Buffer> message) {
  octets_.fetch_add(weight(*message));
  ZORVMT::AutoLock lock(mutex_);
  messages_.push_back(std::move(message));
  if (tickets_ == max_tickets_) return false;
  ++tickets_;
  return true;
}

std::unique_ptr<CORBA::Buffer> RequestInbox::take() {
  std::unique_ptr<CORBA::Buffer> message;
  {
    ZORVMT::AutoLock lock(mutex_);
    if (messages_.empty()) {
      --tickets_;
      return nullptr;
    }
    message = std::move(messages_.front());
    messages_.pop_front();
  }
  octets_.fetch_sub(weight(*message));
  return message;
}

bool RequestInbox::served() {
  ZORVMT::AutoLock lock(mutex_);
  if (!messages_.empty()) return true;
  --tickets_;
  return false;
}

void RequestInbox::spend() {
  ZORVMT::AutoLock lock(mutex_);
  --tickets_;
}

void RequestInbox::park() {
  ZORVMT::AutoLock lock(mutex_);
  parked_.fetch_add(1);
}

unsigned RequestInbox::unpark() {
  ZORVMT::AutoLock lock(mutex_);
  return parked_.exchange(0);
}

void RequestInbox::clear() {
  std::deque<std::unique_ptr<CORBA::Buffer>> dropped;
  {
    ZORVMT::AutoLock lock(mutex_);
    dropped.swap(messages_);
  }
  for (const auto& message : dropped) octets_.fetch_sub(weight(*message));
}

}  // namespace ZORV
