/*
 * Carries events through the pull model on both sides of the channel. On the consumer side, a pull
 * takes a queued event or is held as a referenced request until notify, a disconnect or close
 * answers it; the first held pull adds a listener and wakes the pull consumers. On the supplier
 * side, ProxyPullConsumer_impl sends one deferred pull at a time, broadcasts each answer and goes
 * on while listeners remain. State changes are made under the proxy's lock, but replies, wake-ups
 * and calls to clients come after it is released, since they can lead back into the same proxy.
 */
#include "events/pull_proxies.h"

#include <zorv/base/assert.h>

#include <cstring>
#include <memory>
#include <utility>

#include "events/event_channel.h"
#include "events/failure_report.h"

namespace events {

namespace {

// Both let the request go once its outcome is written, which sends the reply.
void answer(CORBA::StaticServerRequest_ptr req, const CORBA::Any& event) {
  // The result wraps the caller's event and lives on this stack frame, so the request's pointer to
  // it is cleared again before returning.
  CORBA::StaticAny result(CORBA::_stc_any, &event);
  req->set_result(&result);
  req->write_results();
  req->set_result(nullptr);
}

void refuse(CORBA::StaticServerRequest_ptr req) {
  req->set_exception(new CosEventComm::Disconnected());
  req->write_results();
}

}  // namespace

// ---- ProxyPullSupplier_impl ----

void ProxyPullSupplier_impl::invoke(CORBA::StaticServerRequest_ptr req) {
  if (std::strcmp(req->op_name(), "pull") != 0) {
    POA_CosEventChannelAdmin::ProxyPullSupplier::invoke(req);
    return;
  }
  hold(req);
}

void ProxyPullSupplier_impl::hold(CORBA::StaticServerRequest_ptr req) {
  if (!req->read_args()) return;
  CORBA::Any event;
  bool refused = false, found = false, first = false;
  {
    std::lock_guard hold(mutex_);
    // Pulls and events are never queued together: notify queues only when no pull waits, and a
    // pull waits only when no event is queued.
    ZORV_ASSERT(waiting_.empty() || events_.empty());
    if (!connected_ || closed_) {
      refused = true;
    } else if (!events_.empty()) {
      event = std::move(events_.front());
      events_.pop_front();
      found = true;
    } else {
      // The request must outlive this dispatch, so it gets a reference of its own. Whoever takes
      // it out of waiting_ answers it and then releases that reference.
      req->_ref();
      waiting_.push_back(req);
      // The proxy counts as one listener however many pulls wait. With three held pulls only the
      // first adds to the count and wakes the pull consumers.
      first = waiting_.size() == 1;
      if (first) channel_->add_listener();
    }
  }
  if (refused) {
    refuse(req);
  } else if (found) {
    answer(req, event);
  } else if (first) {
    // A supplier may answer at once in this thread, and the broadcast then enters notify on this
    // very proxy, which would deadlock if mutex_ were still held.
    channel_->wake_pull_consumers();
  }
}

void ProxyPullSupplier_impl::connect_pull_consumer(CosEventComm::PullConsumer_ptr c) {
  std::lock_guard membership(channel_->pull_suppliers().lock());
  std::lock_guard hold(mutex_);
  if (!CORBA::is_nil(consumer_.in())) throw CosEventChannelAdmin::AlreadyConnected();
  consumer_ = CosEventComm::PullConsumer::_duplicate(c);
  // The proxy is connected and listed from its creation, so only a connect after a disconnect
  // joins again. It does so under its old rank and gets its former place back.
  if (!connected_) channel_->pull_suppliers().join(rank_, this);
  connected_ = true;
}

void ProxyPullSupplier_impl::notify(const CORBA::Any& data) {
  CORBA::StaticServerRequest_ptr req = nullptr;
  {
    std::lock_guard hold(mutex_);
    if (!connected_ || closed_) return;
    // The newest event is the one dropped: with a limit of 2 and two events queued, a third is
    // discarded and the older two stay.
    if (events_.size() >= channel_->queue_limit()) return;
    if (waiting_.empty()) {
      events_.push_back(data);
      return;
    }
    req = waiting_.front();
    waiting_.pop_front();
    // The listener goes only with the last waiting pull. With two held, the first event leaves the
    // count alone and the second lowers it.
    if (waiting_.empty()) channel_->remove_listener();
  }
  answer(req, data);
  CORBA::release(req);
}

CORBA::Any* ProxyPullSupplier_impl::pull() {
  // The skeleton's dispatch never sees "pull", and no servant of this process calls its proxies' pull.
  ZORV_UNREACHABLE();
}

CORBA::Any* ProxyPullSupplier_impl::try_pull(CORBA::Boolean& has_event) {
  bool nobody_waits = false;
  {
    std::lock_guard hold(mutex_);
    if (!connected_) throw CosEventComm::Disconnected();
    if (!events_.empty()) {
      auto event = std::make_unique<CORBA::Any>(std::move(events_.front()));
      events_.pop_front();
      has_event = TRUE;
      return event.release();
    }
    // If a pull waits here, its listener has already set the pull consumers going, and no extra
    // wake-up is needed.
    nobody_waits = waiting_.empty();
  }
  // Every pull supplier is pulled once, so that a later try_pull may find an event.
  if (nobody_waits) channel_->wake_pull_consumers();
  // An event that the wake-up brought in during this call stays in the queue for the next pull or
  // try_pull.
  has_event = FALSE;
  return new CORBA::Any();
}

void ProxyPullSupplier_impl::disconnect_pull_supplier() {
  CosEventComm::PullConsumer_var consumer;
  std::deque<CORBA::StaticServerRequest_ptr> refused;
  {
    std::lock_guard membership(channel_->pull_suppliers().lock());
    std::lock_guard hold(mutex_);
    consumer = consumer_._retn();
    if (connected_) {
      connected_ = false;
      channel_->pull_suppliers().leave(rank_);
      // The whole of waiting_ stands for one listener, so it is removed once, not once for each
      // request.
      if (!waiting_.empty()) channel_->remove_listener();
      refused.swap(waiting_);
      events_.clear();
    }
  }
  // Held pulls are answered before the consumer is contacted, so a slow or failing consumer cannot
  // delay them.
  for (CORBA::StaticServerRequest_ptr req : refused) {
    refuse(req);
    CORBA::release(req);
  }
  if (!CORBA::is_nil(consumer.in()) && !consumer->_non_existent()) consumer->disconnect_pull_consumer();
}

// Membership and connected_ stay as they are, so the list's lock is not needed. Since closed_ is
// never reset, a later connect does not let pulls be held again.
void ProxyPullSupplier_impl::close() {
  std::deque<CORBA::StaticServerRequest_ptr> refused;
  {
    std::lock_guard hold(mutex_);
    closed_ = true;
    if (!waiting_.empty()) channel_->remove_listener();
    refused.swap(waiting_);
  }
  for (CORBA::StaticServerRequest_ptr req : refused) {
    refuse(req);
    CORBA::release(req);
  }
}

// ---- ProxyPullConsumer_impl ----

void ProxyPullConsumer_impl::connect_pull_supplier(CosEventComm::PullSupplier_ptr s) {
  if (CORBA::is_nil(s)) return;
  {
    std::lock_guard membership(channel_->pull_consumers().lock());
    std::lock_guard hold(proxy_mutex_);
    if (!CORBA::is_nil(supplier_.in())) throw CosEventChannelAdmin::AlreadyConnected();
    supplier_ = CosEventComm::PullSupplier::_duplicate(s);
    ++connection_;
    channel_->pull_consumers().join(rank_, this);
    // claim_sending must come last, as it sets the sending mark that only send_while_wanted
    // clears. Claiming first and then returning would block every later pull of this proxy.
    if (closed_ || !channel_->is_listening() || !claim_sending()) return;
  }
  send_while_wanted();
}

// The listener count is deliberately not tested: a try_pull wakes the proxies without being a
// listener, and each idle one then makes a single pull.
void ProxyPullConsumer_impl::listen() {
  {
    std::lock_guard hold(proxy_mutex_);
    if (CORBA::is_nil(supplier_.in()) || closed_ || !claim_sending()) return;
  }
  send_while_wanted();
}

CORBA::Request_ptr ProxyPullConsumer_impl::next_request() {
  if (CORBA::is_nil(supplier_.in()) || closed_) return CORBA::Request::_nil();
  CORBA::Request_var req = supplier_->_request("pull");
  req->set_return_type(CORBA::_tc_any);
  return req._retn();
}

void ProxyPullConsumer_impl::answered(CORBA::Request_ptr req) {
  // A result that holds no any is broadcast as an empty one.
  CORBA::Any event;
  const CORBA::Any* pulled = nullptr;
  // The extracted pointer refers to data the request still owns, so the event is copied before it
  // is broadcast.
  if ((req->return_value() >>= pulled) && pulled) event = *pulled;
  channel_->broadcast(event);
}

// Asked after the broadcast, so it sees its effect: if the event answered the only waiting pull,
// the count is back at 0 and no further pull is sent.
bool ProxyPullConsumer_impl::wants_more() {
  return !CORBA::is_nil(supplier_.in()) && !closed_ && channel_->is_listening();
}

void ProxyPullConsumer_impl::disconnect_pull_consumer() { disconnect(std::nullopt); }

void ProxyPullConsumer_impl::disconnect(std::optional<std::uint64_t> connection) {
  CosEventComm::PullSupplier_var supplier;
  {
    CORBA::Request_var abandoned;  // let go after the lock: that cancels the pull under way
    std::lock_guard membership(channel_->pull_consumers().lock());
    std::lock_guard hold(proxy_mutex_);
    if (CORBA::is_nil(supplier_.in())) return;
    // A late failure must not drop a newer client: if connection 1 fails once connection 2 is in
    // place, the numbers differ and the new supplier stays.
    if (connection && *connection != connection_) return;
    supplier = supplier_._retn();
    // With in_flight_ empty, a completion that still arrives for this request no longer matches
    // and is ignored by callback.
    abandoned = in_flight_._retn();
    channel_->pull_consumers().leave(rank_);
  }
  if (connection) {
    tell_without_waiting(supplier.in(), "disconnect_pull_supplier");
  } else if (!supplier->_non_existent()) {
    supplier->disconnect_pull_supplier();
  }
}

void ProxyPullConsumer_impl::failed(const CORBA::Exception& ex, std::uint64_t connection) {
  disconnect(connection);
  // The line is printed even when disconnect found the connection already replaced or gone.
  report_failure("pull", ex);
}

void ProxyPullConsumer_impl::close() {
  // Declared before the lock guard so that it is destroyed after it, and the request is let go
  // with proxy_mutex_ free. The supplier stays held, but closed_ keeps next_request from making
  // another pull.
  CORBA::Request_var abandoned;
  std::lock_guard hold(proxy_mutex_);
  closed_ = true;
  abandoned = in_flight_._retn();
}

}  // namespace events
