#include "events/channel_factory.h"

#include "events/event_channel.h"

namespace events {

EventChannelFactory_impl::EventChannelFactory_impl(CORBA::Long max_queue_size) : max_queue_size_(max_queue_size) {}

EventChannelFactory_impl::~EventChannelFactory_impl() = default;

CosEventChannelAdmin::EventChannel_ptr EventChannelFactory_impl::create_eventchannel() {
  auto channel = std::make_unique<EventChannel_impl>(max_queue_size_);
  EventChannel_impl* servant = channel.get();
  {
    std::lock_guard hold(lock_);
    channels_.push_back(std::move(channel));
  }
  return servant->_this();
}

void EventChannelFactory_impl::close() {
  std::vector<EventChannel_impl*> channels;
  {
    std::lock_guard hold(lock_);
    for (const auto& channel : channels_) channels.push_back(channel.get());
  }
  for (EventChannel_impl* channel : channels) channel->close();
}

}  // namespace events
