/*
 * Keeps a connection's waiting messages in a growing ring and changes the counts of its tickets
 * and turns under one mutex. A message enters through put and leaves through take, which begins
 * the turn that ended closes. put and ended count new tickets in before their caller queues them;
 * take and served count one off when nothing may start, and spend does so unconditionally.
 */
#include "giop/request_inbox.h"

#include <algorithm>
#include <utility>

namespace ZORV {

void RequestInbox::Ring::push_back(Waiting waiting) {
  if (count_ == slots_.size()) {
    // Twice the room, the oldest first again.
    std::vector<Waiting> grown(std::max<std::size_t>(4, 2 * slots_.size()));
    // Unwraps the ring: with four full slots and first_ at 2, slots 2, 3, 0, 1 move to 0, 1, 2, 3.
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(first_ + i) % slots_.size()]);
    slots_.swap(grown);
    first_ = 0;
  }
  slots_[(first_ + count_) % slots_.size()] = std::move(waiting);
  ++count_;
}

RequestInbox::Waiting RequestInbox::Ring::pop_front() {
  // Needs a non-empty ring: without slots there is nothing to read, and the modulo below would
  // divide by zero.
  Waiting oldest = std::move(slots_[first_]);
  first_ = (first_ + 1) % slots_.size();
  // The room that a burst took goes once it has been served.
  if (--count_ == 0 && slots_.size() > 16) {
    std::vector<Waiting>().swap(slots_);
    first_ = 0;
  }
  return oldest;
}

unsigned RequestInbox::add_tickets(std::size_t wanted) {
  if (!may_start()) return 0;
  // Every ticket there is comes to the oldest message in time; one that runs alone needs no other.
  const unsigned room = messages_.front().alone ? (tickets_ == 0 ? 1 : 0) : max_tickets_ - tickets_;
  // With a limit of 4 and 3 tickets out, wanting 5 adds 1.
  const auto added = static_cast<unsigned>(std::min<std::size_t>(wanted, room));
  tickets_ += added;
  return added;
}

unsigned RequestInbox::put(std::unique_ptr<CORBA::Buffer> message, bool alone) {
  ZORVMT::AutoLock lock(mutex_);
  if (closed_.load()) return 0;
  octets_.fetch_add(weight(*message));
  messages_.push_back({std::move(message), alone});
  return add_tickets(1);
}

std::unique_ptr<CORBA::Buffer> RequestInbox::take() {
  std::unique_ptr<CORBA::Buffer> message;
  {
    ZORVMT::AutoLock lock(mutex_);
    // Asked again here, since another ticket may have taken the message this one was added for.
    if (!may_start()) {
      --tickets_;
      return nullptr;
    }
    Waiting oldest = messages_.pop_front();
    ++running_;
    alone_ = oldest.alone;
    message = std::move(oldest.message);
  }
  octets_.fetch_sub(weight(*message));
  return message;
}

bool RequestInbox::served() {
  ZORVMT::AutoLock lock(mutex_);
  if (may_start()) return true;
  --tickets_;
  return false;
}

unsigned RequestInbox::ended() {
  ZORVMT::AutoLock lock(mutex_);
  // The ticket stays counted; only served, spend or a fruitless take gives it up.
  --running_;
  alone_ = false;
  return add_tickets(messages_.size());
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
  return tickets_ == 0 && messages_.empty();
}

bool RequestInbox::finished() {
  ZORVMT::AutoLock lock(mutex_);
  return closed_.load() && tickets_ == 0 && messages_.empty();
}

void RequestInbox::clear() {
  Ring dropped;
  {
    ZORVMT::AutoLock lock(mutex_);
    // Swapped out so that the buffers are freed after the lock is released.
    std::swap(dropped, messages_);
  }
  while (!dropped.empty()) octets_.fetch_sub(weight(*dropped.pop_front().message));
}

}  // namespace ZORV
