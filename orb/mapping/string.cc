#include <zorv/base/wide_string.h>
#include <zorv/mapping/string.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace ZORV {

constinit char shared_empty_string[1] = {0};

}  // namespace ZORV

namespace CORBA {

namespace {

// Strings take their memory from the C library straight, without the two layers of operator new[]: a struct's
// strings are an allocation each, and their cost is the allocator's alone. A refusal raises std::bad_alloc, as new
// would.
template <class C>
C* raw(std::size_t len) {
  void* memory = std::malloc((len + 1) * sizeof(C));
  if (memory == nullptr) throw std::bad_alloc();
  return static_cast<C*>(memory);
}

template <class C>
C* alloc(std::size_t len) {
  C* s = raw<C>(len);
  s[0] = 0;
  return s;
}

template <class C>
C* ndup(const C* s, std::size_t len) {
  if (!s) return nullptr;
  C* copy = alloc<C>(len);
  std::size_t i = 0;
  for (; i < len && s[i] != 0; ++i) copy[i] = s[i];
  copy[i] = 0;
  copy[len] = 0;
  return copy;
}

// A copy of the len characters of s and its terminator, moved as one block: copying a struct copies every string
// in it.
template <class C>
C* dup(const C* s, std::size_t len) {
  C* copy = raw<C>(len);
  std::memcpy(copy, s, (len + 1) * sizeof(C));
  return copy;
}

}  // namespace

char* string_alloc(ULong len) { return alloc<char>(len); }

char* string_dup(const char* s) { return s ? dup(s, std::strlen(s)) : nullptr; }

char* string_ndup(const char* s, ULong len) { return ndup(s, len); }

void string_free(char* s) {
  if (s != ZORV::shared_empty_string) std::free(s);
}

WChar* wstring_alloc(ULong len) { return alloc<WChar>(len); }

WChar* wstring_dup(const WChar* s) { return s ? dup(s, xwcslen(s)) : nullptr; }

WChar* wstring_ndup(const WChar* s, ULong len) { return ndup(s, len); }

void wstring_free(WChar* s) { std::free(s); }

Boolean String_var::operator==(const String_var& other) const {
  if (!s_ || !other.s_) return s_ == other.s_;
  return std::strcmp(s_, other.s_) == 0;
}

Boolean WString_var::operator==(const WString_var& other) const {
  if (!s_ || !other.s_) return s_ == other.s_;
  return xwcscmp(s_, other.s_) == 0;
}

}  // namespace CORBA
