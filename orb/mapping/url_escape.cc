/*
 * Turns octets into URL text and back. Encoding measures the result first and then fills a string
 * of exactly that size. Decoding allocates for the length of its input, which is enough because an
 * escape of three characters becomes one octet. Both results come from CORBA::string_alloc and
 * belong to the caller.
 */
#include "mapping/url_escape.h"

#include <zorv/base/hex.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view unescaped_marks = "!$&'()*+,-./:;=?@~";

bool is_unescaped(CORBA::Octet c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         unescaped_marks.find(static_cast<char>(c)) != std::string_view::npos;
}

// A string of the mapping holds at most 2^32 - 1 characters.
CORBA::ULong string_length(std::size_t size) {
  if (size > 0xFFFFFFFFu) zorv_throw(CORBA::IMP_LIMIT(0, CORBA::COMPLETED_NO));
  return static_cast<CORBA::ULong>(size);
}

}  // namespace

char* zorv_url_encode(const CORBA::Octet* data, CORBA::ULong len) {
  std::size_t size = 0;
  // The writing loop must make the same choice for each octet, or it would run past the string:
  // 'a' and 0x20 count 1 + 3 and become "a%20".
  for (CORBA::ULong i = 0; i < len; ++i) size += is_unescaped(data[i]) ? 1 : 3;
  char* out = CORBA::string_alloc(string_length(size));
  char* at = out;
  for (CORBA::ULong i = 0; i < len; ++i) {
    const CORBA::Octet c = data[i];
    if (is_unescaped(c)) {
      *at++ = static_cast<char>(c);
    } else {
      *at++ = '%';
      *at++ = ZORV::hexdigit_char(c >> 4);
      *at++ = ZORV::hexdigit_char(c & 0x0F);
    }
  }
  *at = '\0';
  return out;
}

char* zorv_url_decode(const char* s, CORBA::ULong& len) {
  const std::size_t size = std::strlen(s);
  char* out = CORBA::string_alloc(string_length(size));
  // The caller needs len because "%00" puts an octet 0 inside the result, where strlen would stop.
  len = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (s[i] != '%') {
      out[len++] = s[i];
      continue;
    }
    // A digit test on s[i + 1] stops at the terminator, so s[i + 2] is never read beyond it.
    const int high = ZORV::hexdigit_value(s[i + 1]);
    const int low = high < 0 ? -1 : ZORV::hexdigit_value(s[i + 2]);
    if (low < 0) {
      CORBA::string_free(out);
      len = 0;
      return nullptr;
    }
    out[len++] = static_cast<char>((high << 4) | low);
    i += 2;
  }
  out[len] = '\0';
  return out;
}
