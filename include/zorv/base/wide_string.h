// Wide strings of whole code points, measured, copied and compared the same way on every platform.
#pragma once

#include <cstddef>

// The number of characters before the terminating zero.
std::size_t xwcslen(const wchar_t* s);
// Compares characters as unsigned values up to the first difference or the end of a: 0, -1 or 1.
int xwcscmp(const wchar_t* a, const wchar_t* b);
// Copies src with its terminator; returns dst.
wchar_t* xwcscpy(wchar_t* dst, const wchar_t* src);
// Copies until a zero or n characters have been copied; adds no terminator when src is longer. Returns dst.
wchar_t* xwcsncpy(wchar_t* dst, const wchar_t* src, std::size_t n);
