/*
 * Carries events through a channel in the push model: a consumer proxy hands each pushed event to
 * the channel's broadcast, and a supplier proxy's notify queues a copy that goes to its consumer
 * as a deferred request. A proxy that connects or disconnects takes the channel's membership lock
 * before its own, and calls the client only after letting both go. Each consumer connected gets a
 * new number in connection_, which ties a failed push to the consumer it was meant for.
 */
#include "events/push_proxies.h"

#include <utility>

#include "events/event_channel.h"
#include "events/failure_report.h"

namespace events {

void ProxyPushConsumer_impl::connect_push_supplier(CosEventComm::PushSupplier_ptr s) {
  std::lock_guard hold(mutex_);
  if (!CORBA::is_nil(supplier_.in()) && !CORBA::is_nil(s)) throw CosEventChannelAdmin::AlreadyConnected();
  supplier_ = CosEventComm::PushSupplier::_duplicate(s);
}

void ProxyPushConsumer_impl::push(const CORBA::Any& data) {
  {
    // The lock covers only the check, since broadcast must not run under it. A push that has
    // passed the check therefore still goes out when another thread disconnects the proxy
    // meanwhile.
    std::lock_guard hold(mutex_);
    if (!connected_) throw CosEventComm::Disconnected();
  }
  channel_->broadcast(data);
}

void ProxyPushConsumer_impl::disconnect_push_consumer() {
  CosEventComm::PushSupplier_var supplier;
  {
    std::lock_guard membership(channel_->push_consumers().lock());
    std::lock_guard hold(mutex_);
    // _retn leaves supplier_ nil, so a repeated call finds no one to tell, and connected_ keeps it
    // from leaving the channel twice.
    supplier = supplier_._retn();
    if (connected_) channel_->push_consumers().leave(rank_);
    connected_ = false;
  }
  if (CORBA::is_nil(supplier.in())) return;
  try {
    supplier->disconnect_push_supplier();
  } catch (const CORBA::Exception&) {
    // The supplier may be gone; the proxy is disconnected all the same.
  }
}

void ProxyPushSupplier_impl::connect_push_consumer(CosEventComm::PushConsumer_ptr c) {
  if (CORBA::is_nil(c)) return;
  {
    std::lock_guard membership(channel_->push_suppliers().lock());
    std::lock_guard hold(proxy_mutex_);
    if (!CORBA::is_nil(consumer_.in())) throw CosEventChannelAdmin::AlreadyConnected();
    consumer_ = CosEventComm::PushConsumer::_duplicate(c);
    // A failure report from an earlier consumer carries a lower number, say 1 when this is now 2,
    // and disconnect then leaves the new consumer alone.
    ++connection_;
    channel_->push_suppliers().join(rank_, this);
    channel_->add_listener();
  }
  channel_->wake_pull_consumers();
}

void ProxyPushSupplier_impl::disconnect_push_supplier() { disconnect(std::nullopt); }

void ProxyPushSupplier_impl::disconnect(std::optional<std::uint64_t> connection) {
  CosEventComm::PushConsumer_var consumer;
  CORBA::Request_var abandoned;  // let go after the lock: that cancels the push under way
  {
    std::lock_guard membership(channel_->push_suppliers().lock());
    std::lock_guard hold(proxy_mutex_);
    if (CORBA::is_nil(consumer_.in())) return;
    if (connection && *connection != connection_) return;
    consumer = consumer_._retn();
    abandoned = in_flight_._retn();
    queue_.clear();
    channel_->push_suppliers().leave(rank_);
    channel_->remove_listener();
  }
  // After a failed push this runs in the thread that completed the request, which must not wait on
  // a consumer that may be dead.
  if (connection) {
    tell_without_waiting(consumer.in(), "disconnect_push_consumer");
    return;
  }
  try {
    consumer->disconnect_push_consumer();
  } catch (const CORBA::Exception&) {
    // The consumer may be gone; it is disconnected all the same.
  }
}

void ProxyPushSupplier_impl::notify(const CORBA::Any& data) {
  {
    std::lock_guard hold(proxy_mutex_);
    if (CORBA::is_nil(consumer_.in()) || closed_) return;
    // The event being sent counts too: with a limit of 3, one in flight and two queued make 3, and
    // a new event is dropped.
    const std::size_t under_way = queue_.size() + (CORBA::is_nil(in_flight_.in()) ? 0 : 1);
    if (under_way >= channel_->queue_limit()) return;
    queue_.push_back(data);
    if (!claim_sending()) return;
  }
  send_while_wanted();
}

CORBA::Request_ptr ProxyPushSupplier_impl::next_request() {
  // Takes no lock itself, yet reads fields guarded by proxy_mutex_, so the caller must hold it;
  // the same goes for wants_more.
  if (queue_.empty() || CORBA::is_nil(consumer_.in()) || closed_) return CORBA::Request::_nil();
  CORBA::Request_var req = consumer_->_request("push");
  req->add_in_arg("data") <<= queue_.front();
  queue_.pop_front();
  return req._retn();
}

bool ProxyPushSupplier_impl::wants_more() { return !queue_.empty() && !closed_; }

void ProxyPushSupplier_impl::failed(const CORBA::Exception& ex, std::uint64_t connection) {
  disconnect(connection);
  report_failure("push", ex);
}

void ProxyPushSupplier_impl::close() {
  // Declared before the guard and so destroyed after it: the request is released with the lock
  // already let go.
  CORBA::Request_var abandoned;
  std::lock_guard hold(proxy_mutex_);
  closed_ = true;
  queue_.clear();
  abandoned = in_flight_._retn();
}

}  // namespace events
