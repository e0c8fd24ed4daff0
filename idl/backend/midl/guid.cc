/*
 * Fills sixteen octets from the kernel's random generator, stamps version and variant over them
 * and formats the result as text.
 */
#include "backend/midl/guid.h"

#include <sys/random.h>
#include <zorv/base/assert.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

std::string new_guid() {
  std::uint8_t octets[16];
  // getrandom may be interrupted or deliver fewer octets than asked, so each round resumes at got;
  // other failures end in the assertion.
  for (size_t got = 0; got < sizeof octets;) {
    const ssize_t n = ::getrandom(octets + got, sizeof octets - got, 0);
    if (n < 0 && errno == EINTR) continue;
    ZORV_ASSERT(n > 0);
    got += static_cast<size_t>(n);
  }
  // RFC 4122: version 4 in the high nibble of octet 6, the variant 10 in the top bits of octet 8.
  octets[6] = static_cast<std::uint8_t>((octets[6] & 0x0F) | 0x40);
  octets[8] = static_cast<std::uint8_t>((octets[8] & 0x3F) | 0x80);
  // 32 digits, 4 hyphens, 2 braces and the terminating zero.
  char text[39];
  std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", octets[0],
                octets[1], octets[2], octets[3], octets[4], octets[5], octets[6], octets[7], octets[8], octets[9],
                octets[10], octets[11], octets[12], octets[13], octets[14], octets[15]);
  return text;
}
