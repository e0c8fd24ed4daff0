// An untyped event channel: its two admins, which make its proxies, the lists of the proxies that take part at
// present, and its count of listeners, the parties that want events now (each push consumer that is connected, and
// each pull-supplier proxy at which a pull waits). While the count is above zero, every pull-consumer proxy keeps one
// pull under way to its supplier.
//
// The channel owns its admins and its proxies; all of them live until the channel is deleted, after the ORB that
// serves them has been destroyed. Requests and completions arrive in any ORB thread. Locks, in the order they are
// taken: a proxy list's, a proxy's own, the listener count's. Nobody calls a proxy or a client with one of them held.
#pragma once

#include <coss/CosEventChannelAdmin.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "events/connected_list.h"

namespace events {

class EventChannel_impl;
class ProxyPushConsumer_impl;
class ProxyPushSupplier_impl;
class ProxyPullConsumer_impl;
class ProxyPullSupplier_impl;

class ConsumerAdmin_impl : virtual public POA_CosEventChannelAdmin::ConsumerAdmin {
 public:
  explicit ConsumerAdmin_impl(EventChannel_impl* channel) : channel_(channel) {}

  CosEventChannelAdmin::ProxyPushSupplier_ptr obtain_push_supplier() override;
  CosEventChannelAdmin::ProxyPullSupplier_ptr obtain_pull_supplier() override;

 private:
  EventChannel_impl* const channel_;
};

class SupplierAdmin_impl : virtual public POA_CosEventChannelAdmin::SupplierAdmin {
 public:
  explicit SupplierAdmin_impl(EventChannel_impl* channel) : channel_(channel) {}

  CosEventChannelAdmin::ProxyPushConsumer_ptr obtain_push_consumer() override;
  CosEventChannelAdmin::ProxyPullConsumer_ptr obtain_pull_consumer() override;

 private:
  EventChannel_impl* const channel_;
};

class EventChannel_impl : virtual public POA_CosEventChannelAdmin::EventChannel {
 public:
  // A negative max_queue_size counts as a very large limit. Activates the two admins in the root POA.
  explicit EventChannel_impl(CORBA::Long max_queue_size);
  ~EventChannel_impl() override;

  CosEventChannelAdmin::ConsumerAdmin_ptr for_consumers() override;
  CosEventChannelAdmin::SupplierAdmin_ptr for_suppliers() override;
  // Disconnects every proxy, each of which tells its client. Channel, admins and proxies stay active, and proxies
  // can connect again.
  void destroy() override;

  // ---- For the admins: each makes a proxy, activates it in the root POA and keeps it ----

  CosEventChannelAdmin::ProxyPushSupplier_ptr obtain_push_supplier();
  CosEventChannelAdmin::ProxyPullSupplier_ptr obtain_pull_supplier();
  CosEventChannelAdmin::ProxyPushConsumer_ptr obtain_push_consumer();
  CosEventChannelAdmin::ProxyPullConsumer_ptr obtain_pull_consumer();

  // ---- For the proxies ----

  // Hands the event to every supplier proxy that takes part: push proxies first, then pull proxies, each kind in
  // the order obtained. Returns once each has taken or dropped it.
  void broadcast(const CORBA::Any& event);
  // The listener count; the proxy that changes it holds its own lock, so that the count follows its state.
  void add_listener();
  void remove_listener();
  bool is_listening();
  // Asks every pull-consumer proxy with a supplier to have a pull under way. Called with no lock held.
  void wake_pull_consumers();
  // The most events under way to one push consumer, or queued for one pull consumer.
  CORBA::ULong queue_limit() const { return static_cast<CORBA::ULong>(max_queue_size_); }

  ConnectedList<ProxyPushSupplier_impl>& push_suppliers() { return push_suppliers_; }
  ConnectedList<ProxyPullSupplier_impl>& pull_suppliers() { return pull_suppliers_; }
  ConnectedList<ProxyPushConsumer_impl>& push_consumers() { return push_consumers_; }
  ConnectedList<ProxyPullConsumer_impl>& pull_consumers() { return pull_consumers_; }

  // At the daemon's stop: the pulls held and those that arrive from now on are answered with
  // CosEventComm::Disconnected, and requests under way to clients are let go, so that the ORB can finish its
  // requests and end. Clients are not told.
  void close();

 private:
  template <class Proxy, class Reference>
  Reference* obtain(std::vector<std::unique_ptr<Proxy>>& kept, ConnectedList<Proxy>* joins);

  const CORBA::Long max_queue_size_;
  std::atomic<std::uint64_t> next_rank_{0};

  std::mutex listeners_lock_;  // guards listeners_
  CORBA::ULong listeners_ = 0;

  ConnectedList<ProxyPushSupplier_impl> push_suppliers_;  // with a consumer
  ConnectedList<ProxyPullSupplier_impl> pull_suppliers_;  // not disconnected
  ConnectedList<ProxyPushConsumer_impl> push_consumers_;  // not disconnected
  ConnectedList<ProxyPullConsumer_impl> pull_consumers_;  // with a supplier

  std::mutex kept_lock_;  // guards the four vectors of proxies
  std::vector<std::unique_ptr<ProxyPushSupplier_impl>> kept_push_suppliers_;
  std::vector<std::unique_ptr<ProxyPullSupplier_impl>> kept_pull_suppliers_;
  std::vector<std::unique_ptr<ProxyPushConsumer_impl>> kept_push_consumers_;
  std::vector<std::unique_ptr<ProxyPullConsumer_impl>> kept_pull_consumers_;

  SupplierAdmin_impl supplier_admin_{this};
  ConsumerAdmin_impl consumer_admin_{this};
  CosEventChannelAdmin::SupplierAdmin_var supplier_admin_ref_;
  CosEventChannelAdmin::ConsumerAdmin_var consumer_admin_ref_;
};

}  // namespace events
