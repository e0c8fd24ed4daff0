// The two control datagrams of the UDP handshake. Every process that speaks the UDP transport uses these values: a
// five-character prefix, then a token common to both, 30 octets in all, sent without a terminating NUL. A datagram
// is a marker only when it is exactly one of them.
#pragma once

#include <cstddef>
#include <cstring>

namespace ZORV::udp_markers {

inline constexpr std::size_t length = 30;
inline constexpr char request[] = "ZREQ:-zorv-datagram-handshake-";
inline constexpr char reply[] = "ZREP:-zorv-datagram-handshake-";
static_assert(sizeof(request) == length + 1 && sizeof(reply) == length + 1);

inline bool is(const char* marker, const void* data, std::size_t n) {
  return n == length && std::memcmp(data, marker, length) == 0;
}

}  // namespace ZORV::udp_markers
