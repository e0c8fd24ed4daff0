// The daemon's one factory of event channels. It owns every channel it made; they live until it is deleted, after
// the ORB that serves them has been destroyed. Any ORB thread may create channels.
#pragma once

#include <coss/CosEventChannelAdmin.h>

#include <memory>
#include <mutex>
#include <vector>

namespace events {

class EventChannel_impl;

class EventChannelFactory_impl : virtual public POA_SimpleEventChannelAdmin::EventChannelFactory {
 public:
  // Every channel gets max_queue_size as its limit.
  explicit EventChannelFactory_impl(CORBA::Long max_queue_size);
  ~EventChannelFactory_impl() override;

  // A new channel, active in the root POA.
  CosEventChannelAdmin::EventChannel_ptr create_eventchannel() override;

  // Closes every channel (EventChannel_impl::close).
  void close();

 private:
  const CORBA::Long max_queue_size_;
  std::mutex lock_;  // guards channels_
  std::vector<std::unique_ptr<EventChannel_impl>> channels_;
};

}  // namespace events
