/*
 * Converts names to strings and back, with '/' between components, '.' between id and kind, and a
 * backslash before any of these characters that belongs to the text. Writing builds on
 * append_component, and reading calls parse_name_component until the string ends.
 */
#include "naming/context/name_strings.h"

#include <zorv/throw.h>

#include <string>

namespace naming {

namespace {

void append_escaped(std::string& out, const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '.' || *p == '/' || *p == '\\') out += '\\';
    out += *p;
  }
}

void append_component(std::string& out, const CosNaming::NameComponent& c) {
  append_escaped(out, c.id.in());
  // Id a with no kind gives "a", and an empty id with kind k gives ".k". When both are empty the
  // dot is still written, so that the component does not vanish.
  if (c.kind.in()[0] != '\0' || c.id.in()[0] == '\0') {
    out += '.';
    append_escaped(out, c.kind.in());
  }
}

// The characters of [begin, end) without the backslash that escapes each escaped one.
char* unescaped(const char* begin, const char* end) {
  std::string out;
  for (const char* p = begin; p != end; ++p) {
    // Relies on the parser having refused a backslash at the end of the string; otherwise p would
    // step past end.
    if (*p == '\\') ++p;
    out += *p;
  }
  return CORBA::string_dup(out.c_str());
}

}  // namespace

char* escape_name_part(const char* text) {
  std::string out;
  append_escaped(out, text);
  return CORBA::string_dup(out.c_str());
}

char* component_to_string(const CosNaming::NameComponent& c) {
  std::string out;
  append_component(out, c);
  return CORBA::string_dup(out.c_str());
}

char* name_to_string(const CosNaming::Name& n) {
  std::string out;
  for (CORBA::ULong i = 0; i < n.length(); ++i) {
    if (i != 0) out += '/';
    append_component(out, n[i]);
  }
  return CORBA::string_dup(out.c_str());
}

bool parse_name_component(const char*& cursor, CosNaming::NameComponent& c) {
  const char* start = cursor;
  bool reading_id = true;
  for (;; ++cursor) {
    const char ch = *cursor;
    if (ch == '\\') {
      // Steps over the escaped character too, so that an escaped dot or slash ends nothing.
      if (*++cursor == '\0') return false;
      continue;
    }
    // A second unescaped dot in one component, as in "a.b.c", is refused.
    if (ch == '.' && !reading_id) return false;
    if (ch != '\0' && ch != '.' && ch != '/') continue;
    if (!reading_id) {
      c.kind = unescaped(start, cursor);
      return true;
    }
    c.id = unescaped(start, cursor);
    if (ch != '.') {
      c.kind = CORBA::string_dup("");
      return true;
    }
    reading_id = false;
    start = cursor + 1;
  }
}

CosNaming::Name* string_to_name(const char* sn) {
  CosNaming::Name name;
  const char* cursor = sn;
  while (*cursor != '\0') {
    const CORBA::ULong at = name.length();
    name.length(at + 1);
    if (!parse_name_component(cursor, name[at])) zorv_throw(CosNaming::NamingContext::InvalidName());
    // The parser stops on the separator. "a.b/c" yields (a, b), then the slash is skipped and (c,
    // "") follows.
    if (*cursor == '/') ++cursor;
  }
  return new CosNaming::Name(name);
}

}  // namespace naming
