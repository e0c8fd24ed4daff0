// The proxies of the push model. A supplier pushes events to a ProxyPushConsumer_impl, which hands each to its
// channel; a ProxyPushSupplier_impl pushes every event of the channel on to one consumer, as deferred requests, so
// that a slow or dead consumer holds up neither the supplier nor the other consumers.
//
// Both are owned by their channel. Operations run in ORB request threads, completions in whichever thread the ORB
// completes a request in; neither holds its lock while it calls a client or sends a request.
#pragma once

#include <coss/CosEventChannelAdmin.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "events/deferred_requests.h"

namespace events {

class EventChannel_impl;

class ProxyPushConsumer_impl : virtual public POA_CosEventChannelAdmin::ProxyPushConsumer {
 public:
  // Accepts events from its creation; rank is its place in the channel's order of obtaining.
  ProxyPushConsumer_impl(EventChannel_impl* channel, std::uint64_t rank) : channel_(channel), rank_(rank) {}

  // CosEventChannelAdmin::AlreadyConnected when a supplier is held and s is not nil; a nil s lets the held one go.
  // Connecting again does not reopen a disconnected proxy.
  void connect_push_supplier(CosEventComm::PushSupplier_ptr s) override;
  // CosEventComm::Disconnected once disconnected; else returns when every supplier proxy of the channel has taken
  // the event.
  void push(const CORBA::Any& data) override;
  // For good. Tells the supplier, if one is held, after the proxy has let it go; what that call raises is ignored.
  void disconnect_push_consumer() override;

 private:
  EventChannel_impl* const channel_;
  const std::uint64_t rank_;
  std::mutex mutex_;  // guards supplier_ and connected_
  CosEventComm::PushSupplier_var supplier_;
  bool connected_ = true;
};

class ProxyPushSupplier_impl : public DeferredRequests, virtual public POA_CosEventChannelAdmin::ProxyPushSupplier {
 public:
  ProxyPushSupplier_impl(EventChannel_impl* channel, std::uint64_t rank) : channel_(channel), rank_(rank) {}

  // Ignores a nil c; CosEventChannelAdmin::AlreadyConnected while a consumer is held. The channel has one listener
  // more.
  void connect_push_consumer(CosEventComm::PushConsumer_ptr c) override;
  // Queues the event for the consumer and sends it when the one before it has been answered, so that the consumer
  // sees events in the order they came. Without a consumer, or with as many events under way and queued as the
  // channel's limit, the event is dropped.
  void notify(const CORBA::Any& data) override;
  // Lets the consumer go with its queue and tells it; a second call finds nothing to do. The channel has one
  // listener less.
  void disconnect_push_supplier() override;

  // See EventChannel_impl::close.
  void close();

 private:
  // The push of the oldest queued event.
  CORBA::Request_ptr next_request() override;
  void answered(CORBA::Request_ptr) override {}
  bool wants_more() override;
  // A failed push lets the consumer of that connection go if it is still held, then prints "evchan: push failed
  // with: " and the exception: once the line is out, the proxy takes a new consumer.
  void failed(const CORBA::Exception& ex, std::uint64_t connection) override;
  // Lets the consumer go and tells it. With a connection (after a failed push), only the consumer of that one, and
  // without waiting for its answer.
  void disconnect(std::optional<std::uint64_t> connection);

  EventChannel_impl* const channel_;
  const std::uint64_t rank_;
  // Guarded by proxy_mutex_.
  CosEventComm::PushConsumer_var consumer_;
  std::deque<CORBA::Any> queue_;  // events not sent yet, oldest first
  bool closed_ = false;
};

}  // namespace events
