#include <zorv/base/string_hash.h>

CORBA::ULong zorv_string_hash(const char* s, CORBA::ULong n) {
  if (n == 0) return 0;
  std::uint32_t h = 0;
  for (; *s != '\0'; ++s) {
    // Generated skeletons hold case values computed with this sign extension.
    const auto c = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*s)));
    h = (h << 4) + c;
    if (const std::uint32_t g = h & 0xF0000000u; g != 0) {
      h ^= g >> 24;
      h ^= g;
    }
  }
  return h % n;
}
