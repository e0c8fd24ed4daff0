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

class ProxyPushSupplier_impl : public CORBA::RequestCallback,
                               virtual public POA_CosEventChannelAdmin::ProxyPushSupplier {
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

  // A push sent by this proxy is answered. One that failed prints "evchan: push failed with: " and the exception,
  // and disconnects the consumer.
  void callback(CORBA::Request_ptr req, Event event) override;

  // See EventChannel_impl::close.
  void close();

 private:
  // Sends queued events one at a time for as long as each is answered at once; the thread that set sending_ runs it.
  void send_queued();
  // Reports a failed push to the consumer of that connection, and lets it go if it is still held.
  void failed(const CORBA::Exception& ex, std::uint64_t connection);
  // Lets the consumer go and tells it. With a connection (after a failed push), only the consumer of that one, and
  // without waiting for its answer.
  void disconnect(std::optional<std::uint64_t> connection);

  EventChannel_impl* const channel_;
  const std::uint64_t rank_;
  std::mutex mutex_;  // guards the members below
  CosEventComm::PushConsumer_var consumer_;
  std::uint64_t connection_ = 0;  // counts the consumers connected so far
  std::deque<CORBA::Any> queue_;  // events not sent yet, oldest first
  CORBA::Request_var in_flight_;  // the push under way, or nil
  bool sending_ = false;          // a thread is in send_queued
  bool closed_ = false;
};

}  // namespace events
