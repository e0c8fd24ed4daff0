// A copy of a few octets without a call: the strings of a struct, a name or an id are mostly short, and the C
// library's memcpy spends on the call and its choice of method about as much again as it takes to move them.
#pragma once

#include <cstddef>
#include <cstring>

namespace ZORV {

// The n octets, W <= n <= 2 W, as two loads and two stores of W octets that overlap in the middle.
template <std::size_t W>
[[gnu::always_inline]] inline void copy_overlapping(unsigned char* to, const unsigned char* from, std::size_t n) {
  unsigned char head[W], tail[W];
  std::memcpy(head, from, W);
  std::memcpy(tail, from + n - W, W);
  std::memcpy(to, head, W);
  std::memcpy(to + n - W, tail, W);
}

// Copies n octets from from to to, which do not overlap. Up to 32 octets take two loads and two stores of a width
// that covers them; more go to memcpy.
[[gnu::always_inline]] inline void copy_octets(void* to, const void* from, std::size_t n) {
  auto* d = static_cast<unsigned char*>(to);
  const auto* s = static_cast<const unsigned char*>(from);
  if (n > 32) {
    std::memcpy(d, s, n);
  } else if (n >= 16) {
    copy_overlapping<16>(d, s, n);
  } else if (n >= 8) {
    copy_overlapping<8>(d, s, n);
  } else if (n >= 4) {
    copy_overlapping<4>(d, s, n);
  } else if (n != 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

}  // namespace ZORV
