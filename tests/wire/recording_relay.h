// A TCP relay on loopback between one client connection and a server, which keeps every GIOP message that crosses
// it, in the order the messages completed, each with the side that sent it. The test's thread makes and reads it; its
// two pump threads are its own and end when it is destroyed.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace wire_test {

using Octets = std::vector<unsigned char>;

struct Message {
  bool from_client;
  Octets octets;
};

class RecordingRelay {
 public:
  explicit RecordingRelay(unsigned short server_port) : server_port_(server_port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = loopback(0);
    socklen_t size = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
      ADD_FAILURE() << "the relay cannot listen";
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { relay(); });
  }
  ~RecordingRelay() {
    // Ends both directions: each pump sees its read fail and stops; a connection not yet relayed is not.
    ::shutdown(listener_, SHUT_RDWR);
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      for (const int fd : {client_, server_}) {
        if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
      }
    }
    acceptor_.join();
    for (const int fd : {listener_, client_, server_}) {
      if (fd >= 0) ::close(fd);
    }
  }
  RecordingRelay(const RecordingRelay&) = delete;
  RecordingRelay& operator=(const RecordingRelay&) = delete;

  unsigned short port() const { return port_; }
  unsigned short server_port() const { return server_port_; }

  // Waits until the server has ended its side of the connection: all that it sent has been kept.
  void wait_until_server_ends() {
    std::unique_lock lock(mutex_);
    server_ended_changed_.wait(lock, [this] { return server_ended_; });
  }

  // What crossed so far: whole messages, then whatever tail of a message each side left unfinished.
  std::vector<Message> messages() const {
    std::lock_guard lock(mutex_);
    std::vector<Message> all = messages_;
    for (const bool from_client : {true, false}) {
      if (!pending_[from_client].empty()) all.push_back({from_client, pending_[from_client]});
    }
    return all;
  }

 private:
  static sockaddr_in loopback(unsigned short port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
  }

  void relay() {
    // The descriptors are set before the pumps start and closed only after they end.
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in addr = loopback(server_port_);
    if (::connect(server, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
      ADD_FAILURE() << "the relay cannot reach the server";
    }
    {
      std::lock_guard lock(mutex_);
      client_ = client;
      server_ = server;
      if (stopping_) return;
    }
    std::thread upstream([=, this] { pump(client, server, true); });
    pump(server, client, false);
    upstream.join();
  }

  void pump(int from, int to, bool from_client) {
    unsigned char buffer[16384];
    for (;;) {
      const ssize_t got = ::read(from, buffer, sizeof buffer);
      if (got <= 0) break;
      record(from_client, buffer, static_cast<std::size_t>(got));
      for (ssize_t sent = 0; sent < got;) {
        const ssize_t put = ::send(to, buffer + sent, static_cast<std::size_t>(got - sent), MSG_NOSIGNAL);
        if (put <= 0) break;  // the other side has gone: what still comes is kept all the same
        sent += put;
      }
    }
    ::shutdown(to, SHUT_WR);
    if (from_client) return;
    {
      std::lock_guard lock(mutex_);
      server_ended_ = true;
    }
    server_ended_changed_.notify_all();
  }

  // Cuts the stream into messages by the size their 12-octet headers give.
  void record(bool from_client, const unsigned char* data, std::size_t size) {
    std::lock_guard lock(mutex_);
    Octets& pending = pending_[from_client];
    pending.insert(pending.end(), data, data + size);
    while (pending.size() >= 12) {
      const bool little = (pending[6] & 1) != 0;
      std::size_t body = 0;
      for (int i = 0; i < 4; ++i) body |= std::size_t{pending[8 + i]} << (little ? 8 * i : 24 - 8 * i);
      if (pending.size() < 12 + body) break;
      messages_.push_back({from_client, Octets(pending.begin(), pending.begin() + static_cast<long>(12 + body))});
      pending.erase(pending.begin(), pending.begin() + static_cast<long>(12 + body));
    }
  }

  const unsigned short server_port_;
  unsigned short port_ = 0;
  int listener_ = -1;
  int client_ = -1;
  int server_ = -1;
  std::thread acceptor_;
  mutable std::mutex mutex_;  // guards what follows, and the descriptors' setting
  std::vector<Message> messages_;
  Octets pending_[2];  // by from_client
  bool stopping_ = false;
  bool server_ended_ = false;
  std::condition_variable server_ended_changed_;
};

}  // namespace wire_test
