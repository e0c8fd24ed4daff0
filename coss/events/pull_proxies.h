// The proxies of the pull model. A consumer pulls events from a ProxyPullSupplier_impl, which holds a pull that
// finds no event and answers it when one arrives, without keeping a thread; a ProxyPullConsumer_impl pulls events
// from one supplier, one deferred pull at a time while the channel has listeners, and hands each to the channel.
//
// Both are owned by their channel. Operations run in ORB request threads, completions in whichever thread the ORB
// completes a request in; neither holds its lock while it calls a client, the channel's lists or sends a request.
#pragma once

#include <coss/CosEventChannelAdmin.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "events/deferred_requests.h"

namespace events {

class EventChannel_impl;

class ProxyPullSupplier_impl : virtual public POA_CosEventChannelAdmin::ProxyPullSupplier {
 public:
  // Queues events from its creation, before any consumer connects.
  ProxyPullSupplier_impl(EventChannel_impl* channel, std::uint64_t rank) : channel_(channel), rank_(rank) {}

  // "pull" is answered late, through the held request; every other operation goes to the skeleton.
  void invoke(CORBA::StaticServerRequest_ptr req) override;

  // CosEventChannelAdmin::AlreadyConnected while a consumer is held; else holds c, nil too, and reopens the proxy.
  void connect_pull_consumer(CosEventComm::PullConsumer_ptr c) override;
  // Answers the oldest pull that waits, or else queues the event; dropped when disconnected, or when as many events
  // are queued as the channel's limit.
  void notify(const CORBA::Any& data) override;
  // Never reached: invoke takes every "pull".
  CORBA::Any* pull() override;
  // The oldest queued event; without one, has_event FALSE and an empty any, and every pull supplier of the channel
  // is pulled once. CosEventComm::Disconnected once disconnected.
  CORBA::Any* try_pull(CORBA::Boolean& has_event) override;
  // Answers the waiting pulls with CosEventComm::Disconnected and drops the queue, then tells the consumer unless
  // it no longer exists; what that raises reaches the caller.
  void disconnect_pull_supplier() override;

  // See EventChannel_impl::close.
  void close();

 private:
  void hold(CORBA::StaticServerRequest_ptr req);

  EventChannel_impl* const channel_;
  const std::uint64_t rank_;
  std::mutex mutex_;  // guards the members below
  CosEventComm::PullConsumer_var consumer_;
  bool connected_ = true;
  bool closed_ = false;
  std::deque<CORBA::StaticServerRequest_ptr> waiting_;  // one reference each, oldest first
  std::deque<CORBA::Any> events_;                       // oldest first; empty while a pull waits
};

class ProxyPullConsumer_impl : public DeferredRequests, virtual public POA_CosEventChannelAdmin::ProxyPullConsumer {
 public:
  ProxyPullConsumer_impl(EventChannel_impl* channel, std::uint64_t rank) : channel_(channel), rank_(rank) {}

  // Ignores a nil s; CosEventChannelAdmin::AlreadyConnected while a supplier is held. Starts pulling when the
  // channel has listeners.
  void connect_pull_supplier(CosEventComm::PullSupplier_ptr s) override;
  // Starts a pull unless one is under way or no supplier is held.
  void listen() override;
  // Lets the supplier and the pull under way go, then tells the supplier unless it no longer exists; what that
  // raises reaches the caller.
  void disconnect_pull_consumer() override;

  // See EventChannel_impl::close.
  void close();

 private:
  CORBA::Request_ptr next_request() override;
  // A pull is answered: its event goes to the channel, and the next pull starts while the channel has listeners.
  void answered(CORBA::Request_ptr req) override;
  bool wants_more() override;
  // A failed pull lets the supplier of that connection go if it is still held, then prints "evchan: pull failed
  // with: " and the exception: once the line is out, the proxy takes a new supplier.
  void failed(const CORBA::Exception& ex, std::uint64_t connection) override;
  // Lets the supplier go and tells it. With a connection (after a failed pull), only the supplier of that one, and
  // without waiting for its answer; else unless it no longer exists, and what that raises reaches the caller.
  void disconnect(std::optional<std::uint64_t> connection);

  EventChannel_impl* const channel_;
  const std::uint64_t rank_;
  // Guarded by proxy_mutex_.
  CosEventComm::PullSupplier_var supplier_;
  bool closed_ = false;
};

}  // namespace events
