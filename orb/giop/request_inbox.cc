#include "giop/request_inbox.h"

#include <algorithm>
#include <utility>

namespace ZORV {

void RequestInbox::Ring::push_back(std::unique_ptr<CORBA::Buffer> message) {
  if (count_ == slots_.size()) {
    // Twice the room, the oldest first again.
    std::vector<std::unique_ptr<CORBA::Buffer>> grown(std::max<std::size_t>(4, 2 * slots_.size()));
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(first_ + i) % slots_.size()]);
    slots_.swap(grown);
    first_ = 0;
  }
  slots_[(first_ + count_) % slots_.size()] = std::move(message);
  ++count_;
}

std::unique_ptr<CORBA::Buffer> RequestInbox::Ring::pop_front() {
  std::unique_ptr<CORBA::Buffer> oldest = std::move(slots_[first_]);
  first_ = (first_ + 1) % slots_.size();
  // The room that a burst took goes once it has been served.
  if (--count_ == 0 && slots_.size() > 16) {
    std::vector<std::unique_ptr<CORBA::Buffer>>().swap(slots_);
    first_ = 0;
  }
  return oldest;
}

bool RequestInbox::put(std::unique_ptr<CORBA::Buffer> message) {
  ZORVMT::AutoLock lock(mutex_);
  if (closed_.load()) return false;
  octets_.fetch_add(weight(*message));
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
    message = messages_.pop_front();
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

bool RequestInbox::park() {
  ZORVMT::AutoLock lock(mutex_);
  if (closed_.load()) return false;
  parked_.fetch_add(1);
  return true;
}

unsigned RequestInbox::unpark() {
  ZORVMT::AutoLock lock(mutex_);
  return parked_.exchange(0);
}

bool RequestInbox::close() {
  ZORVMT::AutoLock lock(mutex_);
  closed_.store(true);
  return tickets_ == 0;
}

bool RequestInbox::finished() {
  ZORVMT::AutoLock lock(mutex_);
  return closed_.load() && tickets_ == 0;
}

void RequestInbox::clear() {
  Ring dropped;
  {
    ZORVMT::AutoLock lock(mutex_);
    std::swap(dropped, messages_);
  }
  while (!dropped.empty()) octets_.fetch_sub(weight(*dropped.pop_front()));
}

}  // namespace ZORV
