// A peer that speaks GIOP through plain sockets, as a hostile or careless client does: it writes requests for the
// control object, many at once, and reads nothing or resets. Its requests take one unsigned long argument.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "models.h"
#include "support/giop_request.h"
#include "support/object_target.h"

namespace models_test {

using support::connect_to;
using support::Target;
using support::target_of;

// The octets of one Request for operation with the argument value.
inline std::vector<unsigned char> giop_request(const Target& target, const std::string& operation, std::uint32_t value,
                                               bool response_expected, std::uint32_t request_id) {
  return support::GiopRequest(target.key, operation, request_id, response_expected).ulong(value).message();
}

// Writes all of octets; FALSE when the peer stops taking them.
inline bool write_all(int fd, const std::vector<unsigned char>& octets) {
  std::size_t done = 0;
  while (done < octets.size()) {
    const ssize_t n = ::send(fd, octets.data() + done, octets.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Closes fd with a reset, as a peer that crashes or gives up does.
inline void reset(int fd) {
  const linger abort{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  ::close(fd);
}

}  // namespace models_test
