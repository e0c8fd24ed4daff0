// The floor that the ORB's calls are measured against: a blocking TCP echo over loopback with TCP_NODELAY, a thread
// per connection and buffers reused from call to call. A message is a 4-octet length in the machine's order followed
// by that many octets, and comes back as it went.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Serves echoes on 127.0.0.1 at a port the system picks until the process ends. Writes the port on the standard
// output first.
[[noreturn]] void serve_floor();

// One connection to the floor's server; one thread at a time.
class FloorClient {
 public:
  explicit FloorClient(unsigned port);
  ~FloorClient();
  FloorClient(const FloorClient&) = delete;
  FloorClient& operator=(const FloorClient&) = delete;

  // Sends payload and reads the echo into a buffer of the client's own; answers whether it came back unchanged.
  bool echo(const std::vector<std::uint8_t>& payload);

 private:
  int fd_;
  std::vector<std::uint8_t> in_;
};

// Opens count connections to 127.0.0.1:port that stay idle; answers their descriptors.
std::vector<int> open_idle_connections(unsigned port, int count);

}  // namespace bench
