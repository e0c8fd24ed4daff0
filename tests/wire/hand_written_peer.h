// A peer that writes its GIOP 1.2 messages by hand, little-endian, over a plain socket: it sends what a peer that
// does not check would send, and reads the reply octet for octet.
#pragma once

#include <CORBA.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/base/hex.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace hand_written_peer {

using Octets = std::vector<unsigned char>;

// Octets from hexadecimal digits; blanks are ignored.
inline Octets hex(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
  Octets out;
  EXPECT_TRUE(ZORV::parse_hex(digits.data(), digits.size(), out)) << text;
  return out;
}

// Hexadecimal digits of octets, as a reply is compared.
inline std::string digits_of(const Octets& octets) {
  std::string digits;
  ZORV::append_hex(digits, octets.data(), octets.size());
  return digits;
}

inline void append(Octets& to, const Octets& more) { to.insert(to.end(), more.begin(), more.end()); }

// A little-endian unsigned long as octets.
inline Octets ulong(std::uint32_t n) {
  return {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n >> 16),
          static_cast<unsigned char>(n >> 24)};
}

// Zero octets up to the next multiple of align, counted from the start of the message.
inline void pad(Octets& to, std::size_t align) {
  while (to.size() % align != 0) to.push_back(0);
}

// The service context list with one CodeSets context: TCS-C UTF-8, TCS-W UTF-16.
inline Octets asks_for_utf8() { return hex("01000000 01000000 0c000000 01000000 01000105 09010100"); }

// A little-endian GIOP 1.2 request for operation on the object with that key, with the service context list given,
// its arguments' octets last.
inline Octets request(std::uint32_t id, const Octets& key, const std::string& operation, const Octets& arguments,
                      const Octets& contexts = ulong(0)) {
  Octets m = hex("47494f50 01020100 00000000");  // the size is filled in at the end
  append(m, ulong(id));
  append(m, hex("03 000000 0000 0000"));  // response expected, reserved, KeyAddr and its padding
  append(m, ulong(static_cast<std::uint32_t>(key.size())));
  append(m, key);
  pad(m, 4);
  append(m, ulong(static_cast<std::uint32_t>(operation.size() + 1)));
  m.insert(m.end(), operation.begin(), operation.end());
  m.push_back(0);
  pad(m, 4);
  append(m, contexts);
  pad(m, 8);
  append(m, arguments);
  const Octets size = ulong(static_cast<std::uint32_t>(m.size() - 12));
  std::copy(size.begin(), size.end(), m.begin() + 8);
  return m;
}

// Sends message over a new connection to port on loopback and answers the one message that comes back.
inline Octets round_trip(std::uint16_t port, const Octets& message) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(::send(fd, message.data(), message.size(), MSG_NOSIGNAL), static_cast<ssize_t>(message.size()));
  Octets reply;
  const auto read_up_to = [&](std::size_t size) {
    unsigned char chunk[4096];
    while (reply.size() < size) {
      const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, size - reply.size()));
      if (got <= 0) return false;
      reply.insert(reply.end(), chunk, chunk + got);
    }
    return true;
  };
  // The header says how much follows; the server answers in the byte order of the request.
  if (read_up_to(12)) read_up_to(12 + (reply[8] | reply[9] << 8 | reply[10] << 16 | std::size_t{reply[11]} << 24));
  ::close(fd);
  return reply;
}

// The octets of a little-endian GIOP 1.2 reply to the request id after its header and the id, as hexadecimal
// digits; empty for anything else.
inline std::string reply_to(std::uint32_t id, const Octets& reply) {
  const Octets header = hex("47494f50 01020101");
  const Octets own_id = ulong(id);
  if (reply.size() < 16 || !std::equal(header.begin(), header.end(), reply.begin()) ||
      !std::equal(own_id.begin(), own_id.end(), reply.begin() + 12))
    return {};
  return digits_of(Octets(reply.begin() + 16, reply.end()));
}

// Status 2 (a system exception), no service contexts, "IDL:omg.org/CORBA/MARSHAL:1.0", minor code 0 and
// COMPLETED_NO: a reply after its request id.
inline constexpr const char* marshal_reply =
    "02000000 00000000 1e000000 49444c3a6f6d672e6f72672f434f5242412f4d41525348414c3a312e3000 0000 00000000 01000000";

// Where a peer sends the requests for obj: its IIOP profile's object key and port.
struct Target {
  Octets key;
  std::uint16_t port = 0;
};

inline Target target_of(CORBA::Object_ptr obj) {
  const auto* profile =
      dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->profile(CORBA::IORProfile::TAG_INTERNET_IOP));
  EXPECT_NE(profile, nullptr);
  if (profile == nullptr) return {};
  CORBA::ULong key_length = 0;
  const CORBA::Octet* key_octets = profile->objectkey(key_length);
  return {Octets(key_octets, key_octets + key_length), profile->inet_addr().port()};
}

}  // namespace hand_written_peer
