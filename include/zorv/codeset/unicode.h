// Conversions between UTF-8 and the code sets that Zorv converts, with the primitives for single characters of UTF-8,
// UTF-16, UTF-7 and UCS-4 beneath them.
//
// The code set converters move text between any two code sets through uni_toUTF8 and uni_fromUTF8; the other
// functions are offered to applications. No function allocates or keeps state outside its arguments, so all may run
// in any number of threads at once. Output areas are the caller's and are written without bounds checks: allow 6
// octets per character for UTF-8, 2 units for UTF-16, 5 octets for UTF-7 and 10 for HTML3. Every function that writes
// text puts a terminating zero behind it; after a failure the output written so far is left without one.
//
// Multi-octet code units inside the octet buffers of uni_toUTF8 and uni_fromUTF8 are in little-endian order and need
// no alignment; the pointer arguments of the single-character functions are ordinary typed arrays.
#pragma once

#include <zorv/base/types.h>

namespace ZORV {

// What the uni_ functions answer. A base64 flush callback's own result is passed on unchanged.
enum UniResult : CORBA::Long {
  UNI_OK = 0,
  UNI_INVALID = -1,            // malformed UTF-8, UTF-16, UTF-7 or HTML3, or a character the target form cannot hold
  UNI_TOO_MANY = -102,         // more characters than one UTF-7 run of the array functions takes
  UNI_NOT_7BIT = -303,         // an octet above 0x7F in UTF-7
  UNI_UNKNOWN_CODESET = -304,  // a code set that uni_toUTF8 and uni_fromUTF8 do not convert
};

// Line ends, chosen by the caller of uni_toUTF8 and uni_fromUTF8.
enum UniLineMode : CORBA::Octet {
  UNI_LINES_RAW = 1,   // UTF-8 is copied as it is; otherwise as UNI_LINES_KEEP
  UNI_LINES_CRLF = 2,  // CR LF towards UTF-8, LF out of it: what the code set converters use
  UNI_LINES_CR = 3,    // an LF added after each CR towards UTF-8, CR out of it
  UNI_LINES_KEEP = 0,  // CR and LF stay as they are
};

// The OSF ids of the code sets that uni_toUTF8 and uni_fromUTF8 convert. The private range 0xffff0001 to 0xffff0007
// is Zorv's own.
namespace codeset_id {
inline constexpr CORBA::ULong iso8859_1 = 0x00010001;
inline constexpr CORBA::ULong iso8859_2 = 0x00010002;
inline constexpr CORBA::ULong iso8859_3 = 0x00010003;
inline constexpr CORBA::ULong iso8859_4 = 0x00010004;
inline constexpr CORBA::ULong iso8859_5 = 0x00010005;
inline constexpr CORBA::ULong iso8859_6 = 0x00010006;
inline constexpr CORBA::ULong iso8859_7 = 0x00010007;
inline constexpr CORBA::ULong iso8859_8 = 0x00010008;
inline constexpr CORBA::ULong iso8859_9 = 0x00010009;
inline constexpr CORBA::ULong iso8859_10 = 0x0001000a;
inline constexpr CORBA::ULong iso646 = 0x00010020;
inline constexpr CORBA::ULong ucs2_level1 = 0x00010100;
inline constexpr CORBA::ULong ucs4_level3 = 0x00010106;
inline constexpr CORBA::ULong utf16 = 0x00010109;
inline constexpr CORBA::ULong utf8 = 0x05010001;
inline constexpr CORBA::ULong ibm277 = 0x10020115;  // converted as IBM PC code page 865
inline constexpr CORBA::ULong ibm282 = 0x1002011a;  // converted as IBM PC code page 860
inline constexpr CORBA::ULong ibm437 = 0x100201b5;
inline constexpr CORBA::ULong ibm850 = 0x10020352;
inline constexpr CORBA::ULong ibm852 = 0x10020354;
inline constexpr CORBA::ULong ibm863 = 0x1002035f;
inline constexpr CORBA::ULong ascii7 = 0xffff0001;
inline constexpr CORBA::ULong ebcdic = 0xffff0002;  // the ASCII repertoire of EBCDIC code page 037
inline constexpr CORBA::ULong html3 = 0xffff0003;   // HTML text; UTF-8 with escaped mark-up on the Unicode side
inline constexpr CORBA::ULong macintosh = 0xffff0004;
inline constexpr CORBA::ULong windows_latin1 = 0xffff0005;  // Windows code page 1252
inline constexpr CORBA::ULong koi8_r = 0xffff0006;
inline constexpr CORBA::ULong utf7 = 0xffff0007;
}  // namespace codeset_id

}  // namespace ZORV

// --- Single characters. `used` receives the number of source units consumed: octets, or 16-bit units. Sources are
// read up to their terminating zero at most.

// UTF-8 is that of RFC 3629 throughout: one to four octets, the shortest form only, no surrogates, nothing beyond
// U+10FFFF. Every other form is invalid, read or written, so that no text can pass a check of its octets as one text
// and be read as another (C0 AF for "/").

// The number of octets of the UTF-8 sequence that lead starts: 1 to 4, or 0 for a continuation octet and for the
// octets no sequence starts with (C0, C1, F5 to FF).
CORBA::Octet uni_utf8bytes(char lead);

// One character as UTF-8; a surrogate and a value beyond U+10FFFF are invalid.
CORBA::Long uni_ucs4toutf8(char* dst, CORBA::ULong c);
// One UTF-8 sequence; a zero octet is invalid.
CORBA::Long uni_utf8toucs4(CORBA::ULong* c, const char* src, CORBA::Octet* used);

// One character of UTF-16: a unit, or a surrogate pair. 0xFFFE and 0xFFFF are invalid; a lone low surrogate stands
// for itself.
CORBA::Long uni_utf16toucs4(CORBA::ULong* c, const CORBA::UShort* src, CORBA::Octet* used);
// One character as UTF-16; values above 0x10FFFF, 0xFFFE and 0xFFFF are invalid.
CORBA::Long uni_ucs4toutf16(CORBA::UShort* dst, CORBA::ULong c);
CORBA::Long uni_utf16toutf8(char* dst, const CORBA::UShort* src, CORBA::Octet* used);
CORBA::Long uni_utf8toutf16(CORBA::UShort* dst, const char* src, CORBA::Octet* used);

// One character of UTF-7. *state carries an open base64 run from one call to the next: pass 0 at the start of a text.
// A character outside a run, or a non-base64 character that ends one, is delivered as it is; a surrogate pair inside a
// run is delivered as one character.
CORBA::Long uni_utf7toucs4(CORBA::ULong* c, const char* src, CORBA::Octet* used, CORBA::Short* state);
// One character as UTF-7: itself when RFC 2152 lets it stand directly, "+-" for "+", or else a base64 run of its own.
// Values above 0xFFFF are invalid.
CORBA::Long uni_ucs4toutf7(char* dst, CORBA::ULong c);
CORBA::Long uni_utf7toutf8(char* dst, const char* src, CORBA::Octet* used, CORBA::Short* state);
CORBA::Long uni_utf8toutf7(char* dst, const char* src, CORBA::Octet* used);

// Up to 57 characters as UTF-7: those that may not stand directly (beyond ASCII, controls other than TAB, CR and LF,
// "\\" and "~"), and a single direct one between two of them, are gathered into base64 runs.
CORBA::Long uni_ucs4arraytoutf7(char* dst, const CORBA::ULong* src, CORBA::Octet count);
// Up to 56 characters, given as len octets of UTF-8 (or fewer, up to a zero octet), as UTF-7.
CORBA::Long uni_utf8arraytoutf7(char* dst, const char* src, CORBA::Octet len);

// --- Texts.

// Converts len code units of the code set `codeset` at src into UTF-8 at dst. A zero unit is converted like any other.
// On success *written is the number of octets written, the terminating zero included. UTF-8 as the source is
// checked, and copied only when it is valid throughout.
CORBA::Long uni_toUTF8(char* dst, const char* src, CORBA::ULong len, CORBA::ULong codeset, CORBA::Octet mode,
                       CORBA::ULong* written);

// Converts up to *len octets of UTF-8 at src into the code set `codeset` at dst; a zero octet ends the text early, and
// *len then becomes the number of characters converted. *consumed receives the octets read (a zero octet that ended
// the text included) and *written the code units written, the terminating zero unit included. A character that a
// single-octet target lacks becomes that code set's replacement octet.
CORBA::Long uni_fromUTF8(char* dst, const char* src, CORBA::ULong* len, CORBA::ULong* consumed, CORBA::ULong codeset,
                         CORBA::Octet mode, CORBA::ULong* written);
