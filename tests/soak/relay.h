// The soak's relay: a loopback listener that passes octets both ways between each peer it accepts and the server
// it currently points at, and that cuts, truncates or stalls a link it is told to, wherever the octets stand.
//
// Each link has a thread of its own; the soak's main thread calls every member. The destructor closes the listener
// and every link and joins their threads.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace soak {

// A TCP socket to or on 127.0.0.1:port; port 0 lets the system choose a listening port. -1 when it fails.
inline int loopback_socket(std::uint16_t port, bool listening) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto* raw = reinterpret_cast<const sockaddr*>(&address);
  const bool done = listening ? ::bind(fd, raw, sizeof address) == 0 && ::listen(fd, 128) == 0
                              : ::connect(fd, raw, sizeof address) == 0;
  if (!done) {
    ::close(fd);
    return -1;
  }
  const int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

inline std::uint16_t port_of(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

class Relay {
 public:
  enum Fault { None, Cut, Truncate, Stall };

  Relay() : listener_(loopback_socket(0, true)), accepter_([this] { accept_loop(); }) {}
  ~Relay() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    accepter_.join();
    ::close(listener_);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& link : links_) link->thread.join();
  }
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  std::uint16_t port() const { return port_of(listener_); }
  // Links accepted from now on go to the server at this port.
  void target(std::uint16_t port) { target_ = port; }

  // Gives the fault to the n-th live link (counted modulo their number); FALSE when none is live.
  bool inject(Fault fault, unsigned n) {
    std::lock_guard<std::mutex> lock(mutex_);
    reap();
    if (links_.empty()) return false;
    auto link = links_.begin();
    std::advance(link, n % links_.size());
    (*link)->fault = fault;
    return true;
  }

 private:
  struct Link {
    int peer, server;
    std::atomic<int> fault{None};
    std::atomic<bool> done{false};
    std::thread thread;
  };

  void accept_loop() {
    for (;;) {
      const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (stopping_) {
        if (peer >= 0) ::close(peer);
        return;
      }
      if (peer < 0) continue;
      const int server = loopback_socket(target_, false);
      if (server < 0) {
        ::close(peer);
        continue;
      }
      std::lock_guard<std::mutex> lock(mutex_);
      reap();
      links_.push_back(std::make_unique<Link>());
      Link* link = links_.back().get();
      link->peer = peer;
      link->server = server;
      link->thread = std::thread([this, link] { pass(*link); });
    }
  }

  // Joins the threads of the links that have ended. Called with the mutex held.
  void reap() {
    for (auto link = links_.begin(); link != links_.end();) {
      if ((*link)->done) {
        (*link)->thread.join();
        link = links_.erase(link);
      } else {
        ++link;
      }
    }
  }

  // Passes octets until either side closes, the relay stops, or a fault ends the link.
  void pass(Link& link) {
    char buffer[16384];
    pollfd fds[2] = {{link.peer, POLLIN, 0}, {link.server, POLLIN, 0}};
    while (!stopping_) {
      const int fault = link.fault;
      if (fault == Cut) break;
      if (fault == Stall) {
        // A peer that neither reads nor writes for a while, then goes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        break;
      }
      if (::poll(fds, 2, 50) <= 0) continue;
      bool ended = false;
      for (int side = 0; side < 2 && !ended; ++side) {
        if (fds[side].revents == 0) continue;
        const ssize_t got = ::read(fds[side].fd, buffer, sizeof buffer);
        if (got <= 0) {
          ended = true;
          break;
        }
        // A truncated link passes the first half of what it read and goes, in the middle of a message.
        const ssize_t pass_on = link.fault == Truncate ? got / 2 : got;
        ended = !write_all(fds[1 - side].fd, buffer, pass_on) || link.fault == Truncate;
      }
      if (ended) break;
    }
    ::close(link.peer);
    ::close(link.server);
    link.done = true;
  }

  static bool write_all(int fd, const char* data, ssize_t length) {
    while (length > 0) {
      const ssize_t put = ::send(fd, data, static_cast<size_t>(length), MSG_NOSIGNAL);
      if (put <= 0) return false;
      data += put;
      length -= put;
    }
    return true;
  }

  const int listener_;
  std::atomic<std::uint16_t> target_{0};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;  // guards links_
  std::list<std::unique_ptr<Link>> links_;
  std::thread accepter_;
};

}  // namespace soak
