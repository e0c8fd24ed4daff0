// Wide strings of whole code points, measured, copied and compared the same way on every platform, and their
// conversion to and from narrow text.
#pragma once

#include <cstddef>
#include <string>

// The number of characters before the terminating zero.
std::size_t xwcslen(const wchar_t* s);
// Compares characters as unsigned values up to the first difference or the end of a: 0, -1 or 1.
int xwcscmp(const wchar_t* a, const wchar_t* b);
// Copies src with its terminator; returns dst.
wchar_t* xwcscpy(wchar_t* dst, const wchar_t* src);
// Copies until a zero or n characters have been copied; adds no terminator when src is longer. Returns dst.
wchar_t* xwcsncpy(wchar_t* dst, const wchar_t* src, std::size_t n);

// One character per wide character. Meant for text the system writes itself: every character must be ASCII.
std::string wstr2str(const std::wstring& s);
// Each octet widened to the character of the same value; the inverse of wstr2str for ASCII text.
std::wstring str2wstr(const std::string& s);
