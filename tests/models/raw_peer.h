// A peer that speaks GIOP through plain sockets, as a hostile or careless client does: it writes requests for the
// control object, many at once, and reads nothing or resets. Its requests take one unsigned long argument.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <cstdint>
#include <string>
#include <vector>

#include "models.h"
#include "support/giop_request.h"

namespace models_test {

// Where the object is and the key that names it there.
struct Target {
  std::uint16_t port = 0;
  std::vector<unsigned char> key;
};

inline Target target_of(CORBA::Object_ptr obj) {
  Target target;
  const auto* profile = dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->get_profile(0));
  EXPECT_NE(profile, nullptr);
  if (profile == nullptr) return target;
  target.port = profile->inet_addr().port();
  CORBA::ULong length = 0;
  const CORBA::Octet* key = profile->objectkey(length);
  target.key.assign(key, key + length);
  return target;
}

// The octets of one Request for operation with the argument value.
inline std::vector<unsigned char> giop_request(const Target& target, const std::string& operation, std::uint32_t value,
                                               bool response_expected, std::uint32_t request_id) {
  return support::GiopRequest(target.key, operation, request_id, response_expected).ulong(value).message();
}

// A connection to the target's port on loopback; -1 when it cannot be made.
inline int connect_to(const Target& target) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(target.port);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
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
