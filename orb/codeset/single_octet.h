// The single-octet code sets that are converted through tables: the ISO 8859 family beyond Latin 1, the IBM PC code
// pages, MACINTOSH, KOI8-R, Windows Latin 1 and EBCDIC. The tables are the published mappings, made at build time
// from the C library's converters; they are constant and may be read from any thread.
#pragma once

#include <zorv/base/types.h>

#include <algorithm>
#include <cstddef>

namespace ZORV::single_octet {

struct ReverseEntry {
  char16_t character;
  unsigned char octet;
};

struct CodeSet {
  CORBA::ULong id;
  const char16_t* forward;      // 256 characters by octet; 0 for a non-zero octet means the octet has none
  const ReverseEntry* reverse;  // every character of `forward` but U+0000, sorted by character
  std::size_t reverse_size;
  unsigned char replacement;  // what a character of no octet becomes

  // The character of an octet, or 0 with no character for it (for the octet 0 itself, U+0000).
  char16_t character(unsigned char octet) const { return forward[octet]; }

  unsigned char octet(char32_t c) const {
    const ReverseEntry* end = reverse + reverse_size;
    const ReverseEntry* hit =
        std::lower_bound(reverse, end, c, [](const ReverseEntry& e, char32_t key) { return e.character < key; });
    return hit != end && hit->character == c ? hit->octet : replacement;
  }
};

// The code set of that OSF id, or null when it is not one of these.
const CodeSet* find(CORBA::ULong id);

}  // namespace ZORV::single_octet
