#include "events/push_proxies.h"

#include <zorv/base/assert.h>

#include <memory>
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
    std::lock_guard hold(mutex_);
    if (!CORBA::is_nil(consumer_.in())) throw CosEventChannelAdmin::AlreadyConnected();
    consumer_ = CosEventComm::PushConsumer::_duplicate(c);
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
    std::lock_guard hold(mutex_);
    if (CORBA::is_nil(consumer_.in())) return;
    if (connection && *connection != connection_) return;
    consumer = consumer_._retn();
    abandoned = in_flight_._retn();
    queue_.clear();
    channel_->push_suppliers().leave(rank_);
    channel_->remove_listener();
  }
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
    std::lock_guard hold(mutex_);
    if (CORBA::is_nil(consumer_.in()) || closed_) return;
    const std::size_t under_way = queue_.size() + (CORBA::is_nil(in_flight_.in()) ? 0 : 1);
    if (under_way >= channel_->queue_limit()) return;
    queue_.push_back(data);
    if (!CORBA::is_nil(in_flight_.in()) || sending_) return;
    sending_ = true;
  }
  send_queued();
}

void ProxyPushSupplier_impl::send_queued() {
  for (;;) {
    CORBA::Request_var req;
    std::uint64_t connection = 0;
    try {
      std::lock_guard hold(mutex_);
      connection = connection_;
      if (!CORBA::is_nil(in_flight_.in()) || queue_.empty() || CORBA::is_nil(consumer_.in()) || closed_) {
        sending_ = false;
        return;
      }
      req = consumer_->_request("push");
      req->add_in_arg("data") <<= queue_.front();
      queue_.pop_front();
      in_flight_ = CORBA::Request::_duplicate(req.in());
    } catch (const CORBA::Exception& ex) {
      {
        std::lock_guard hold(mutex_);
        sending_ = false;
      }
      failed(ex, connection);
      return;
    }
    // The callback may run in this very thread, before send_deferred returns; it then leaves the next send to
    // this loop.
    try {
      req->send_deferred(this);
    } catch (const CORBA::Exception& ex) {
      {
        std::lock_guard hold(mutex_);
        if (in_flight_.in() == req.in()) in_flight_ = CORBA::Request::_nil();
        sending_ = false;
      }
      failed(ex, connection);
      return;
    }
  }
}

void ProxyPushSupplier_impl::callback(CORBA::Request_ptr req, Event event) {
  ZORV_ASSERT(event == RequestDone);
  std::uint64_t connection = 0;
  {
    std::lock_guard hold(mutex_);
    // A push to a consumer that was let go since.
    if (in_flight_.in() != req) return;
    connection = connection_;
  }
  // in_flight_ stays set while the reply is read, so that nothing more is sent to a consumer that may have failed.
  CORBA::Exception* failure = nullptr;
  std::unique_ptr<CORBA::Exception> raised;
  try {
    req->get_response(TRUE);
    failure = req->env()->exception();
  } catch (const CORBA::Exception& ex) {
    raised.reset(ex._clone());
    failure = raised.get();
  }
  if (failure) {
    // Lets the consumer go together with this push, so that no later event is sent to it.
    failed(*failure, connection);
    return;
  }
  CORBA::Request_var done;
  {
    std::lock_guard hold(mutex_);
    if (in_flight_.in() != req) return;
    done = in_flight_._retn();
    if (sending_ || queue_.empty() || closed_) return;
    sending_ = true;
  }
  send_queued();
}

void ProxyPushSupplier_impl::failed(const CORBA::Exception& ex, std::uint64_t connection) {
  report_failure("push", ex);
  disconnect(connection);
}

void ProxyPushSupplier_impl::close() {
  CORBA::Request_var abandoned;
  std::lock_guard hold(mutex_);
  closed_ = true;
  queue_.clear();
  abandoned = in_flight_._retn();
}

}  // namespace events
