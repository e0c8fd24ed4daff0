// Base64 with the standard alphabet (A-Z, a-z, 0-9, "+", "/", pad "="), as MIME and UTF-7 use it.
//
// The functions keep no state of their own and may run in any number of threads at once. They never allocate: the
// caller provides the output area, sized with uni_base64enlen or uni_base64delen.
#pragma once

#include <zorv/base/types.h>

// Hands over the n characters at *dst, the last line of the output or a full one of 76; sets *dst to where the next
// characters go. A result other than 0 stops the encoding, which answers it.
using uni_base64flush = CORBA::Long (*)(char** dst, CORBA::ULong n);

// Encodes len octets of src into dst, followed by a zero octet. With pad non-zero, "=" characters fill the output up to
// a multiple of four. The output is broken into lines of 76 characters: by CR LF when flush is null, otherwise by
// handing each full line to flush. Answers 0, or the first non-zero result of flush.
CORBA::Long uni_base64encode(char* dst, const void* src, CORBA::ULong len, int pad, uni_base64flush flush);

// Decodes the zero-terminated text src into dst, skipping every character outside the alphabet, and sets *n to the
// number of octets stored. state carries the bits of an unfinished octet from one call to the next: pass 0 to start,
// then what the previous call answered. After a pad the answer is 0.
CORBA::Short uni_base64decode(void* dst, CORBA::Short state, const char* src, CORBA::ULong* n);

// Room for the encoding of len octets: the characters, the CR LF line breaks and the terminating zero.
CORBA::ULong uni_base64enlen(CORBA::ULong len);
// Room for the octets that len characters of base64 decode to.
CORBA::ULong uni_base64delen(CORBA::ULong len);

// Whether c is a character of the alphabet, or the pad when with_pad is non-zero.
int uni_isbase64char(char c, int with_pad);
// The six-bit value of an alphabet character; 64 for the pad when with_pad is non-zero; otherwise 0x80.
char uni_base64sixted(char c, int with_pad);
// The alphabet character of the low six bits of six.
char uni_base64code(char six);
