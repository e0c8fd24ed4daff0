#pragma once

// Whether the whole of s matches the shell-style pattern: "*" stands for any run of characters, "?" for any one, and
// "[...]" for one of a set of characters and ranges such as "a-z" (no negation, no escapes; "-" only marks ranges, and
// a set that begins with "]" is empty). The characters of s count by their low seven bits. Takes time proportional to
// the product of the two lengths at most, whatever the pattern.
bool zorv_fnmatch(const char* s, const char* pattern);
