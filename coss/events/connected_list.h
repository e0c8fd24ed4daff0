// The proxies of one kind that take part in a channel's traffic at present, in the order they were obtained. The
// channel copies a list under its lock and then calls the proxies with no lock held, so that a proxy that calls
// back into the channel, or a client that calls back into the proxy, finds nothing locked.
//
// A proxy changes its own membership while it holds the list's lock and then its own: the list's lock comes before
// any proxy's. Proxies live as long as their channel, so the pointers of a copy stay valid.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace events {

template <class Proxy>
class ConnectedList {
 public:
  // Guards the members; held by a proxy while it joins or leaves.
  std::mutex& lock() { return lock_; }

  // Both with lock() held. rank is the proxy's place in the order of obtaining.
  void join(std::uint64_t rank, Proxy* proxy) { members_[rank] = proxy; }
  void leave(std::uint64_t rank) { members_.erase(rank); }

  std::vector<Proxy*> snapshot() {
    std::lock_guard hold(lock_);
    std::vector<Proxy*> copy;
    copy.reserve(members_.size());
    for (const auto& [rank, proxy] : members_) copy.push_back(proxy);
    return copy;
  }

 private:
  std::mutex lock_;
  std::map<std::uint64_t, Proxy*> members_;
};

}  // namespace events
