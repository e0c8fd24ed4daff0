#include <zorv/base/pattern_match.h>

namespace {

unsigned char reduced(char c) { return static_cast<unsigned char>(c) & 0x7F; }

// Whether c is in the set that begins at p, just behind its "["; end receives the pattern behind the set's "]", or the
// end of the pattern when the set is not closed.
bool in_set(unsigned char c, const char* p, const char*& end) {
  if (*p == ']') {
    end = p + 1;
    return false;
  }
  bool found = false;
  while (*p != '\0' && *p != ']') {
    if (*p == '-') {  // no character before it to start a range
      ++p;
      continue;
    }
    const auto low = static_cast<unsigned char>(*p++);
    if (p[0] == '-' && p[1] != '\0' && p[1] != ']') {
      const auto high = static_cast<unsigned char>(p[1]);
      p += 2;
      // A reversed range holds its two ends only.
      found = found || c == low || c == high || (low <= c && c <= high);
    } else {
      found = found || c == low;
    }
  }
  end = *p == ']' ? p + 1 : p;
  return found;
}

}  // namespace

bool zorv_fnmatch(const char* s, const char* pattern) {
  // Every element but "*" matches exactly one character, so when a match fails it is enough to let the last "*" take
  // one more character: earlier stars need never be revisited.
  const char* p = pattern;
  const char* after_star = nullptr;  // the pattern behind the last "*"
  const char* star_end = nullptr;    // where the text that "*" stands for ends, so far
  for (;;) {
    if (*p == '*') {
      while (*p == '*') ++p;
      if (*p == '\0') return true;
      after_star = p;
      star_end = s;
      continue;
    }
    if (*p == '\0' && *s == '\0') return true;

    bool matched = false;
    const char* next = p + 1;
    if (*p != '\0' && *s != '\0') {
      const unsigned char c = reduced(*s);
      if (*p == '[') {
        matched = in_set(c, p + 1, next);
      } else {
        matched = *p == '?' || c == static_cast<unsigned char>(*p);
      }
    }
    if (matched) {
      ++s;
      p = next;
    } else {
      if (after_star == nullptr || *star_end == '\0') return false;
      s = ++star_end;
      p = after_star;
    }
  }
}
