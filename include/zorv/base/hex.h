// Octets as lower-case hexadecimal digits, two an octet with the high nibble first: the form of stringified
// references, TypeCode texts, object keys, dumps and URL escapes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ZORV {

// The digit of a value below 16.
char hexdigit_char(unsigned value);
// The value of a digit of either case, or -1 for any other character.
int hexdigit_value(char c);
// Appends the digits of n octets to text.
void append_hex(std::string& text, const unsigned char* octets, std::size_t n);
// Appends the octets that n characters of digits stand for; FALSE, with nothing appended, for an odd n or a character
// that is no digit. The text comes from outside: nothing in it is trusted.
bool parse_hex(const char* text, std::size_t n, std::vector<unsigned char>& octets);

}  // namespace ZORV
