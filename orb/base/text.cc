#include <zorv/base/text.h>

#include <cstring>

namespace {

// glibc has the form of strerror_r that answers a pointer, other C libraries the one that answers a status.
[[maybe_unused]] const char* error_text(const char* text, const char*) { return text; }
[[maybe_unused]] const char* error_text(int status, const char* buffer) { return status == 0 ? buffer : nullptr; }

}  // namespace

std::string xstrerror(int err) {
#if defined(__GLIBC__)
  // Its strerror_r makes up a text for numbers it does not know; this says which it knows.
  if (::strerrorname_np(err) == nullptr) return "error " + std::to_string(err);
#endif
  char buffer[256];
  const char* text = error_text(::strerror_r(err, buffer, sizeof buffer), buffer);
  if (text == nullptr || *text == '\0') return "error " + std::to_string(err);
  return text;
}
