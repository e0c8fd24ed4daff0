// A copy of a few octets without a call: the strings of a struct, a name or an id are mostly short, and the C
// library's memcpy spends on the call and its choice of method about as much again as it takes to move them.
#pragma once

#include <cstddef>
#include <cstring>

namespace ZORV {

// Copies n octets from from to to, which do not overlap. Up to 32 octets take two loads and two stores of a width
// that covers them, overlapping in the middle; more go to memcpy.
[[gnu::always_inline]] inline void copy_octets(void* to, const void* from, std::size_t n) {
  auto* d = static_cast<unsigned char*>(to);
  const auto* s = static_cast<const unsigned char*>(from);
  const auto pair = [&]<std::size_t W>() {
    unsigned char head[W], tail[W];
    std::memcpy(head, s, W);
    std::memcpy(tail, s + n - W, W);
    std::memcpy(d, head, W);
    std::memcpy(d + n - W, tail, W);
  };
  if (n > 32) {
    std::memcpy(d, s, n);
  } else if (n >= 16) {
    pair.template operator()<16>();
  } else if (n >= 8) {
    pair.template operator()<8>();
  } else if (n >= 4) {
    pair.template operator()<4>();
  } else if (n != 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

}  // namespace ZORV
