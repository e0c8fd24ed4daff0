// The forms of UTF-8 that RFC 3629 forbids, each beside the valid form nearest to it: what every reader of UTF-8
// must refuse, and what it must still take. A forbidden form has no characters.
#pragma once

#include <optional>
#include <string>

struct Utf8Form {
  const char* what;
  std::string octets;
  std::optional<std::u32string> characters;
};

inline const Utf8Form utf8_forms[] = {
    // Over-long forms, which a check of the octets does not see: "/", "../etc", a NUL inside a text.
    {"over-long / in two", "\xC0\xAF", {}},
    {"/", "/", U"/"},
    {"over-long ../etc",
     "\xC0\xAE\xC0\xAE\xC0\xAF"
     "etc",
     {}},
    {"../etc", "../etc", U"../etc"},
    {"over-long NUL",
     "a\xC0\x80"
     "b",
     {}},
    {"over-long U+007F in two", "\xC1\xBF", {}},
    {"U+007F", "\x7F", U"\x7F"},
    {"U+0080", "\xC2\x80", U"\x80"},
    {"over-long / in three", "\xE0\x80\xAF", {}},
    {"over-long U+07FF in three", "\xE0\x9F\xBF", {}},
    {"U+07FF", "\xDF\xBF", U"\x7FF"},
    {"U+0800", "\xE0\xA0\x80", U"\x800"},
    {"over-long / in four", "\xF0\x80\x80\xAF", {}},
    {"over-long U+FFFD in four", "\xF0\x8F\xBF\xBD", {}},
    {"U+FFFD", "\xEF\xBF\xBD", U"\xFFFD"},
    {"U+10000", "\xF0\x90\x80\x80", U"\x10000"},
    // Surrogates, alone and as the pair of a character beyond U+FFFF.
    {"U+D7FF", "\xED\x9F\xBF", U"\xD7FF"},
    {"surrogate U+D800", "\xED\xA0\x80", {}},
    {"surrogate U+DFFF", "\xED\xBF\xBF", {}},
    {"surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", {}},
    {"U+1F600", "\xF0\x9F\x98\x80", U"\x1F600"},
    {"U+E000", "\xEE\x80\x80", U"\xE000"},
    // Beyond U+10FFFF, and the leads that only such values, or nothing, start.
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", U"\x10FFFF"},
    {"U+110000", "\xF4\x90\x80\x80", {}},
    {"lead F5", "\xF5\x80\x80\x80", {}},
    {"five octets", "\xF8\x88\x80\x80\x80", {}},
    {"six octets", "\xFD\xBF\xBF\xBF\xBF\xBF", {}},
    {"lead FE", "\xFE", {}},
    {"lead FF", "\xFF", {}},
    // Sequences that are not whole.
    {"lone lead", "a\xE9", {}},
    {"cut off", "\xE2\x82", {}},
    {"stray continuation", "\x80", {}},
    {"U+00E9", "a\xC3\xA9", U"a\xE9"},
};
