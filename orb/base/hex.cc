/*
 * Turns octets into lower-case hex digits and back, the high digit first; both directions append
 * to what the caller's container already holds.
 */
#include <zorv/base/assert.h>
#include <zorv/base/hex.h>

namespace ZORV {

char hexdigit_char(unsigned value) {
  ZORV_ASSERT(value < 16);
  return "0123456789abcdef"[value];
}

int hexdigit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Negative, so that it cannot be mistaken for the digit 0.
  return -1;
}

void append_hex(std::string& text, const unsigned char* octets, std::size_t n) {
  text.reserve(text.size() + 2 * n);
  for (std::size_t i = 0; i < n; ++i) {
    text += hexdigit_char(octets[i] >> 4);
    text += hexdigit_char(octets[i] & 0xF);
  }
}

bool parse_hex(const char* text, std::size_t n, std::vector<unsigned char>& octets) {
  if (n % 2 != 0) return false;
  const std::size_t before = octets.size();
  octets.reserve(before + n / 2);
  for (std::size_t i = 0; i < n; i += 2) {
    const int high = hexdigit_value(text[i]);
    const int low = hexdigit_value(text[i + 1]);
    if (high < 0 || low < 0) {
      // Drops only the octets this call added, so a failed parse leaves the earlier contents as
      // they were.
      octets.resize(before);
      return false;
    }
    // The digits 3 and f give 3 << 4 | 15, which is 63.
    octets.push_back(static_cast<unsigned char>(high << 4 | low));
  }
  return true;
}

}  // namespace ZORV
