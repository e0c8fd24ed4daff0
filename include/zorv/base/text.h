// Small text helpers of diagnostic and error messages.
#pragma once

#include <string>

// The platform's text for the error number err, or "error " and the number when the platform knows none.
std::string xstrerror(int err);

// The value in decimal, as a stream with default formatting writes it.
inline std::string xdec(int v) { return std::to_string(v); }
inline std::string xdec(long v) { return std::to_string(v); }
inline std::string xdec(long long v) { return std::to_string(v); }
inline std::string xdec(unsigned int v) { return std::to_string(v); }
inline std::string xdec(unsigned long v) { return std::to_string(v); }
inline std::string xdec(unsigned long long v) { return std::to_string(v); }

inline std::wstring wxdec(int v) { return std::to_wstring(v); }
inline std::wstring wxdec(long v) { return std::to_wstring(v); }
inline std::wstring wxdec(long long v) { return std::to_wstring(v); }
inline std::wstring wxdec(unsigned int v) { return std::to_wstring(v); }
inline std::wstring wxdec(unsigned long v) { return std::to_wstring(v); }
inline std::wstring wxdec(unsigned long long v) { return std::to_wstring(v); }
