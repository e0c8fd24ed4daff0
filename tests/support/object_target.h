// Where an object of this process's ORB listens on loopback and the key that names it there, for the tests that
// play its peer through a plain socket.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace support {

struct Target {
  std::uint16_t port = 0;
  std::vector<unsigned char> key;
};

// The port and key of the reference's first profile, which must be an IIOP one.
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

}  // namespace support
