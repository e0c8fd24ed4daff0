/*
 * Ties the proxies of one event channel together and passes events between them. Each obtain call
 * on an admin ends in the obtain template, which makes, keeps and activates a proxy; events enter
 * through broadcast and go out to the supplier proxies that are listed at that moment. The
 * listener count, which proxies raise and lower, tells pull consumers whether to go on pulling.
 * Traffic and destroy work on snapshots of the member lists, while close works on the owning
 * vectors and so also reaches proxies that have left the traffic.
 */
#include "events/event_channel.h"

#include <zorv/base/assert.h>

#include "events/pull_proxies.h"
#include "events/push_proxies.h"

namespace events {

namespace {

// Calls disconnect through every proxy of the copy; what a client's answer raises does not stop the others.
template <class Proxy, class Disconnect>
void disconnect_each(const std::vector<Proxy*>& proxies, Disconnect disconnect) {
  for (Proxy* proxy : proxies) {
    try {
      disconnect(proxy);
    } catch (const CORBA::Exception&) {
      // The proxy is disconnected already; only its client could not be told.
    }
  }
}

}  // namespace

CosEventChannelAdmin::ProxyPushSupplier_ptr ConsumerAdmin_impl::obtain_push_supplier() {
  return channel_->obtain_push_supplier();
}

CosEventChannelAdmin::ProxyPullSupplier_ptr ConsumerAdmin_impl::obtain_pull_supplier() {
  return channel_->obtain_pull_supplier();
}

CosEventChannelAdmin::ProxyPushConsumer_ptr SupplierAdmin_impl::obtain_push_consumer() {
  return channel_->obtain_push_consumer();
}

CosEventChannelAdmin::ProxyPullConsumer_ptr SupplierAdmin_impl::obtain_pull_consumer() {
  return channel_->obtain_pull_consumer();
}

// Both admins are members and already built when this body runs, so _this can activate them here.
// The references are kept so that for_consumers and for_suppliers can hand out duplicates, which
// the caller releases.
EventChannel_impl::EventChannel_impl(CORBA::Long max_queue_size) : max_queue_size_(max_queue_size) {
  supplier_admin_ref_ = supplier_admin_._this();
  consumer_admin_ref_ = consumer_admin_._this();
}

EventChannel_impl::~EventChannel_impl() = default;

CosEventChannelAdmin::ConsumerAdmin_ptr EventChannel_impl::for_consumers() {
  return CosEventChannelAdmin::ConsumerAdmin::_duplicate(consumer_admin_ref_.in());
}

CosEventChannelAdmin::SupplierAdmin_ptr EventChannel_impl::for_suppliers() {
  return CosEventChannelAdmin::SupplierAdmin::_duplicate(supplier_admin_ref_.in());
}

// Each disconnect may take the list's lock to leave it, so the loops run over snapshots rather
// than under that lock. A proxy that joins after its list was copied is not disconnected by this
// call.
void EventChannel_impl::destroy() {
  disconnect_each(push_suppliers_.snapshot(), [](ProxyPushSupplier_impl* p) { p->disconnect_push_supplier(); });
  disconnect_each(pull_suppliers_.snapshot(), [](ProxyPullSupplier_impl* p) { p->disconnect_pull_supplier(); });
  disconnect_each(push_consumers_.snapshot(), [](ProxyPushConsumer_impl* p) { p->disconnect_push_consumer(); });
  disconnect_each(pull_consumers_.snapshot(), [](ProxyPullConsumer_impl* p) { p->disconnect_pull_consumer(); });
}

// Ownership goes to kept; joins is the list the new proxy enters at once, or null for the kinds
// that join only when a client connects.
template <class Proxy, class Reference>
Reference* EventChannel_impl::obtain(std::vector<std::unique_ptr<Proxy>>& kept, ConnectedList<Proxy>* joins) {
  // Relaxed order is enough: the counter only has to give distinct, rising numbers, and the locks
  // below publish the proxy itself.
  const std::uint64_t rank = next_rank_.fetch_add(1, std::memory_order_relaxed);
  auto proxy = std::make_unique<Proxy>(this, rank);
  Proxy* servant = proxy.get();
  {
    // The proxy is stored before it is activated, so it already has its owner when a reference to
    // it exists, and stays owned if _this raises.
    std::lock_guard hold(kept_lock_);
    kept.push_back(std::move(proxy));
  }
  Reference* reference = servant->_this();
  // Threads may get here out of rank order; the list sorts by rank, so rank 4 joining before rank
  // 3 still comes after it in a snapshot.
  if (joins) {
    std::lock_guard hold(joins->lock());
    joins->join(rank, servant);
  }
  return reference;
}

CosEventChannelAdmin::ProxyPushSupplier_ptr EventChannel_impl::obtain_push_supplier() {
  return obtain<ProxyPushSupplier_impl, CosEventChannelAdmin::ProxyPushSupplier>(kept_push_suppliers_, nullptr);
}

CosEventChannelAdmin::ProxyPullSupplier_ptr EventChannel_impl::obtain_pull_supplier() {
  return obtain<ProxyPullSupplier_impl, CosEventChannelAdmin::ProxyPullSupplier>(kept_pull_suppliers_,
                                                                                 &pull_suppliers_);
}

CosEventChannelAdmin::ProxyPushConsumer_ptr EventChannel_impl::obtain_push_consumer() {
  return obtain<ProxyPushConsumer_impl, CosEventChannelAdmin::ProxyPushConsumer>(kept_push_consumers_,
                                                                                 &push_consumers_);
}

CosEventChannelAdmin::ProxyPullConsumer_ptr EventChannel_impl::obtain_pull_consumer() {
  return obtain<ProxyPullConsumer_impl, CosEventChannelAdmin::ProxyPullConsumer>(kept_pull_consumers_, nullptr);
}

// Runs in the caller's thread. The pull list is copied only after the push proxies have been
// notified, so a pull proxy that joins meanwhile still gets this event. With both lists empty the
// event is lost.
void EventChannel_impl::broadcast(const CORBA::Any& event) {
  for (ProxyPushSupplier_impl* proxy : push_suppliers_.snapshot()) proxy->notify(event);
  for (ProxyPullSupplier_impl* proxy : pull_suppliers_.snapshot()) proxy->notify(event);
}

void EventChannel_impl::add_listener() {
  std::lock_guard hold(listeners_lock_);
  ++listeners_;
}

void EventChannel_impl::remove_listener() {
  std::lock_guard hold(listeners_lock_);
  // Each removal must match an earlier add_listener; the count is unsigned, and going below zero
  // would wrap to a huge number of listeners.
  ZORV_ASSERT(listeners_ != 0);
  --listeners_;
}

// The answer may be out of date as soon as the lock is released, so callers can use it only to
// decide whether to start another pull.
bool EventChannel_impl::is_listening() {
  std::lock_guard hold(listeners_lock_);
  return listeners_ != 0;
}

// A pull may be answered inside listen, in which case its event is broadcast in this thread before
// the next proxy is asked.
void EventChannel_impl::wake_pull_consumers() {
  for (ProxyPullConsumer_impl* proxy : pull_consumers_.snapshot()) proxy->listen();
}

void EventChannel_impl::close() {
  std::vector<ProxyPushSupplier_impl*> push_suppliers;
  std::vector<ProxyPullSupplier_impl*> pull_suppliers;
  std::vector<ProxyPullConsumer_impl*> pull_consumers;
  {
    // Only pointers are copied under the lock, and the proxies are closed after it is released.
    // Disconnected proxies are included because they too must refuse or stop pulls if a client
    // connects again.
    std::lock_guard hold(kept_lock_);
    for (const auto& proxy : kept_push_suppliers_) push_suppliers.push_back(proxy.get());
    for (const auto& proxy : kept_pull_suppliers_) pull_suppliers.push_back(proxy.get());
    for (const auto& proxy : kept_pull_consumers_) pull_consumers.push_back(proxy.get());
  }
  for (ProxyPushSupplier_impl* proxy : push_suppliers) proxy->close();
  for (ProxyPullSupplier_impl* proxy : pull_suppliers) proxy->close();
  for (ProxyPullConsumer_impl* proxy : pull_consumers) proxy->close();
}

}  // namespace events
