#include <zorv/base/assert.h>
#include <zorv/base/wide_string.h>

#include <type_traits>

std::size_t xwcslen(const wchar_t* s) {
  std::size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

int xwcscmp(const wchar_t* a, const wchar_t* b) {
  for (;; ++a, ++b) {
    // The checker takes wchar_t for a narrow character type.
    const auto x = static_cast<std::make_unsigned_t<wchar_t>>(*a);  // NOLINT(bugprone-signed-char-misuse)
    const auto y = static_cast<std::make_unsigned_t<wchar_t>>(*b);  // NOLINT(bugprone-signed-char-misuse)
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

wchar_t* xwcscpy(wchar_t* dst, const wchar_t* src) {
  wchar_t* out = dst;
  while ((*out++ = *src++) != 0) {
  }
  return dst;
}

wchar_t* xwcsncpy(wchar_t* dst, const wchar_t* src, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    dst[i] = src[i];
    if (src[i] == 0) break;
  }
  return dst;
}

std::string wstr2str(const std::wstring& s) {
  std::string out(s.size(), '\0');
  for (std::size_t i = 0; i < s.size(); ++i) {
    ZORV_ASSERT(static_cast<std::make_unsigned_t<wchar_t>>(s[i]) <= 127);
    out[i] = static_cast<char>(s[i]);
  }
  return out;
}

std::wstring str2wstr(const std::string& s) {
  std::wstring out(s.size(), L'\0');
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = static_cast<unsigned char>(s[i]);
  return out;
}
