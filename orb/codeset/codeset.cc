// The code set registry: the rows of the OSF Character and Code Set Registry that Zorv knows, and Zorv's own private
// range 0xffff0001 to 0xffff0007.

#include <zorv/base/assert.h>
#include <zorv/base/pattern_match.h>
#include <zorv/codeset/codeset.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>

namespace {

using Info = CORBA::Codeset::Info;

// Sorted by id. The sizes and the character sets of rows described no further than by their id are the OSF
// registry's; their character sets are left out.
constexpr Info registry[] = {
    {0x00010001, 1, 1, {0x0011}, "ISO 8859-1:1987; Latin Alphabet No. 1", "osf00010001"},
    {0x00010002, 1, 1, {0x0012}, "ISO 8859-2:1987; Latin Alphabet No. 2", "osf00010002"},
    {0x00010003, 1, 1, {0x0013}, "ISO 8859-3:1988; Latin Alphabet No. 3", "osf00010003"},
    {0x00010004, 1, 1, {0x0014}, "ISO 8859-4:1988; Latin Alphabet No. 4", "osf00010004"},
    {0x00010005, 1, 1, {0x0015}, "ISO/IEC 8859-5:1988; Latin-Cyrillic Alphabet", "osf00010005"},
    {0x00010006, 1, 1, {0x0016}, "ISO 8859-6:1987; Latin-Arabic Alphabet", "osf00010006"},
    {0x00010007, 1, 1, {0x0017}, "ISO 8859-7:1987; Latin-Greek Alphabet", "osf00010007"},
    {0x00010008, 1, 1, {0x0018}, "ISO 8859-8:1988; Latin-Hebrew Alphabet", "osf00010008"},
    {0x00010009, 1, 1, {0x0019}, "ISO/IEC 8859-9:1989; Latin Alphabet No. 5", "osf00010009"},
    {0x0001000a, 1, 1, {0x001a}, "ISO/IEC 8859-10:1992; Latin Alphabet No. 6", "osf0001000a"},
    {0x00010020, 1, 1, {0x0001}, "ISO 646:1991 IRV (International Reference Version)", "osf00010020"},
    {0x00010100, 2, 1, {0x1000}, "ISO/IEC 10646-1:1993; UCS-2, Level 1", "osf00010100"},
    {0x00010101, 2, 1, {0x1000}, "ISO/IEC 10646-1:1993; UCS-2, Level 2", "osf00010101"},
    {0x00010102, 2, 1, {0x1000}, "ISO/IEC 10646-1:1993; UCS-2, Level 3", "osf00010102"},
    {0x00010104, 4, 1, {0x1000}, "ISO/IEC 10646-1:1993; UCS-4, Level 1", "osf00010104"},
    {0x00010105, 4, 1, {0x1000}, "ISO/IEC 10646-1:1993; UCS-4, Level 2", "osf00010105"},
    {0x00010106, 4, 1, {0x1000}, "ISO/IEC 10646-1:1993; UCS-4, Level 3", "osf00010106"},
    {0x00010108, 1, 5, {0x1000}, "ISO/IEC 10646-1:1993; UTF-1, UCS Transformation Format 1", "osf00010108"},
    {0x00010109, 2, 2, {0x1000}, "ISO/IEC 10646-1:1993; UTF-16, UCS Transformation Format 16-bit form", "osf00010109"},
    {0x00030001, 1, 1, {}, "osf00030001", "osf00030001"},
    {0x00030004, 1, 2, {}, "osf00030004", "osf00030004"},
    {0x00030005, 1, 2, {}, "osf00030005", "osf00030005"},
    {0x00030006, 1, 2, {}, "osf00030006", "osf00030006"},
    {0x0003000a, 1, 2, {}, "osf0003000a", "osf0003000a"},
    {0x00030010, 1, 3, {0x0011, 0x0080, 0x0081, 0x0082}, "JIS eucJP:1993; Japanese EUC", "osf00030010"},
    {0x00040001, 1, 2, {}, "osf00040001", "osf00040001"},
    {0x00040002, 1, 2, {}, "osf00040002", "osf00040002"},
    {0x0004000a, 1, 2, {}, "osf0004000a", "osf0004000a"},
    {0x00050001, 1, 2, {}, "osf00050001", "osf00050001"},
    {0x00050002, 1, 4, {}, "osf00050002", "osf00050002"},
    {0x0005000a, 1, 4, {}, "osf0005000a", "osf0005000a"},
    {0x00050010, 1, 4, {}, "osf00050010", "osf00050010"},
    {0x000b0001, 1, 1, {}, "osf000b0001", "osf000b0001"},
    {0x000d0001, 1, 2, {}, "osf000d0001", "osf000d0001"},
    {0x05000010, 1, 2, {}, "osf05000010", "osf05000010"},
    {0x05000011, 1, 2, {}, "osf05000011", "osf05000011"},
    {0x05000012, 1, 2, {}, "osf05000012", "osf05000012"},
    {0x05010001, 1, 6, {0x1000}, "X/Open UTF-8; UCS Transformation Format 8 (UTF-8)", "osf05010001"},
    {0x05020001, 1, 3, {}, "osf05020001", "osf05020001"},
    {0x05020002, 1, 2, {}, "osf05020002", "osf05020002"},
    {0x10000001, 1, 2, {}, "osf10000001", "osf10000001"},
    {0x10000002, 1, 3, {}, "osf10000002", "osf10000002"},
    {0x10000003, 1, 2, {}, "osf10000003", "osf10000003"},
    {0x10010001, 1, 1, {}, "osf10010001", "osf10010001"},
    {0x10010002, 1, 1, {}, "osf10010002", "osf10010002"},
    {0x10010003, 1, 1, {}, "osf10010003", "osf10010003"},
    {0x10010004, 1, 1, {}, "osf10010004", "osf10010004"},
    {0x10010005, 1, 1, {}, "osf10010005", "osf10010005"},
    {0x10010006, 1, 1, {}, "osf10010006", "osf10010006"},
    {0x10010007, 1, 1, {}, "osf10010007", "osf10010007"},
    {0x10010008, 1, 1, {}, "osf10010008", "osf10010008"},
    {0x10010009, 1, 1, {}, "osf10010009", "osf10010009"},
    {0x1001000a, 1, 1, {}, "osf1001000a", "osf1001000a"},
    {0x1001000b, 1, 1, {}, "osf1001000b", "osf1001000b"},
    {0x1001000c, 1, 1, {}, "osf1001000c", "osf1001000c"},
    {0x10020025, 1, 1, {}, "osf10020025", "osf10020025"},
    {0x10020111, 1, 1, {}, "osf10020111", "osf10020111"},
    {0x10020115, 1, 1, {0x0011}, "IBM-277 (CCSID 00277); CECP for Denmark, Norway", "osf10020115"},
    {0x10020116, 1, 1, {}, "osf10020116", "osf10020116"},
    {0x10020118, 1, 1, {}, "osf10020118", "osf10020118"},
    {0x1002011a, 1, 1, {0x0011}, "IBM-282 (CCSID 00282); CECP for Portugal", "osf1002011a"},
    {0x1002011c, 1, 1, {}, "osf1002011c", "osf1002011c"},
    {0x1002011d, 1, 1, {}, "osf1002011d", "osf1002011d"},
    {0x10020122, 1, 1, {}, "osf10020122", "osf10020122"},
    {0x10020129, 1, 1, {}, "osf10020129", "osf10020129"},
    {0x1002012c, 1, 2, {}, "osf1002012c", "osf1002012c"},
    {0x1002012d, 1, 1, {}, "osf1002012d", "osf1002012d"},
    {0x100201a4, 1, 1, {}, "osf100201a4", "osf100201a4"},
    {0x100201a8, 1, 1, {}, "osf100201a8", "osf100201a8"},
    {0x100201b5, 1, 1, {0x0011}, "IBM-437 (CCSID 00437); PC USA", "osf100201b5"},
    {0x100201f4, 1, 1, {}, "osf100201f4", "osf100201f4"},
    {0x10020341, 1, 1, {}, "osf10020341", "osf10020341"},
    {0x10020342, 1, 2, {}, "osf10020342", "osf10020342"},
    {0x10020343, 1, 2, {}, "osf10020343", "osf10020343"},
    {0x10020344, 1, 1, {}, "osf10020344", "osf10020344"},
    {0x10020345, 1, 2, {}, "osf10020345", "osf10020345"},
    {0x10020346, 1, 1, {}, "osf10020346", "osf10020346"},
    {0x10020347, 1, 1, {}, "osf10020347", "osf10020347"},
    {0x10020352, 1, 1, {0x0011}, "IBM-850 (CCSID 00850); Multilingual IBM PC Data-MLP 222", "osf10020352"},
    {0x10020354, 1, 1, {0x0012}, "IBM-852 (CCSID 00852); Multilingual Latin-2", "osf10020354"},
    {0x10020357, 1, 1, {}, "osf10020357", "osf10020357"},
    {0x10020358, 1, 1, {}, "osf10020358", "osf10020358"},
    {0x10020359, 1, 1, {}, "osf10020359", "osf10020359"},
    {0x1002035d, 1, 1, {}, "osf1002035d", "osf1002035d"},
    {0x1002035e, 1, 1, {}, "osf1002035e", "osf1002035e"},
    {0x1002035f, 1, 1, {0x0011}, "IBM-863 (CCSID 00863); PC Data Canadian French", "osf1002035f"},
    {0x10020360, 1, 1, {}, "osf10020360", "osf10020360"},
    {0x10020362, 1, 1, {}, "osf10020362", "osf10020362"},
    {0x10020364, 1, 1, {}, "osf10020364", "osf10020364"},
    {0x10020365, 1, 1, {}, "osf10020365", "osf10020365"},
    {0x10020366, 1, 1, {}, "osf10020366", "osf10020366"},
    {0x10020367, 1, 1, {}, "osf10020367", "osf10020367"},
    {0x1002036a, 1, 1, {}, "osf1002036a", "osf1002036a"},
    {0x1002036b, 1, 1, {}, "osf1002036b", "osf1002036b"},
    {0x10020370, 1, 1, {}, "osf10020370", "osf10020370"},
    {0x1002037b, 1, 1, {}, "osf1002037b", "osf1002037b"},
    {0x10020380, 1, 1, {}, "osf10020380", "osf10020380"},
    {0x10020381, 1, 1, {}, "osf10020381", "osf10020381"},
    {0x10020387, 1, 1, {}, "osf10020387", "osf10020387"},
    {0x10020388, 1, 1, {}, "osf10020388", "osf10020388"},
    {0x10020396, 1, 1, {}, "osf10020396", "osf10020396"},
    {0x10020399, 1, 1, {}, "osf10020399", "osf10020399"},
    {0x1002039a, 1, 1, {}, "osf1002039a", "osf1002039a"},
    {0x1002039e, 1, 2, {}, "osf1002039e", "osf1002039e"},
    {0x1002039f, 1, 2, {}, "osf1002039f", "osf1002039f"},
    {0x100203a0, 1, 2, {}, "osf100203a0", "osf100203a0"},
    {0x100203a1, 1, 2, {}, "osf100203a1", "osf100203a1"},
    {0x100203a2, 1, 3, {}, "osf100203a2", "osf100203a2"},
    {0x100203a4, 1, 2, {}, "osf100203a4", "osf100203a4"},
    {0x100203a5, 1, 3, {}, "osf100203a5", "osf100203a5"},
    {0x100203a6, 1, 2, {}, "osf100203a6", "osf100203a6"},
    {0x100203a7, 1, 3, {}, "osf100203a7", "osf100203a7"},
    {0x100203a8, 1, 2, {}, "osf100203a8", "osf100203a8"},
    {0x100203a9, 1, 3, {}, "osf100203a9", "osf100203a9"},
    {0x100203aa, 1, 2, {}, "osf100203aa", "osf100203aa"},
    {0x100203ab, 1, 3, {}, "osf100203ab", "osf100203ab"},
    {0x100203ad, 1, 2, {}, "osf100203ad", "osf100203ad"},
    {0x100203ae, 1, 2, {}, "osf100203ae", "osf100203ae"},
    {0x100203af, 1, 2, {}, "osf100203af", "osf100203af"},
    {0x100203b2, 1, 2, {}, "osf100203b2", "osf100203b2"},
    {0x100203b3, 1, 2, {}, "osf100203b3", "osf100203b3"},
    {0x100203b4, 1, 2, {}, "osf100203b4", "osf100203b4"},
    {0x100203b5, 1, 2, {}, "osf100203b5", "osf100203b5"},
    {0x100203b6, 1, 2, {}, "osf100203b6", "osf100203b6"},
    {0x100203b7, 1, 2, {}, "osf100203b7", "osf100203b7"},
    {0x100203bb, 1, 2, {}, "osf100203bb", "osf100203bb"},
    {0x100203c4, 1, 4, {}, "osf100203c4", "osf100203c4"},
    {0x100203ca, 1, 2, {}, "osf100203ca", "osf100203ca"},
    {0x100203ee, 1, 1, {}, "osf100203ee", "osf100203ee"},
    {0x10020401, 1, 1, {}, "osf10020401", "osf10020401"},
    {0x10020402, 1, 1, {}, "osf10020402", "osf10020402"},
    {0x10020403, 1, 1, {}, "osf10020403", "osf10020403"},
    {0x10020410, 1, 1, {}, "osf10020410", "osf10020410"},
    {0x10020411, 1, 1, {}, "osf10020411", "osf10020411"},
    {0x10020413, 1, 1, {}, "osf10020413", "osf10020413"},
    {0x10020416, 1, 1, {}, "osf10020416", "osf10020416"},
    {0x10020417, 1, 1, {}, "osf10020417", "osf10020417"},
    {0x10020440, 1, 1, {}, "osf10020440", "osf10020440"},
    {0x10020449, 1, 1, {}, "osf10020449", "osf10020449"},
    {0x1002044a, 1, 1, {}, "osf1002044a", "osf1002044a"},
    {0x10020458, 1, 1, {}, "osf10020458", "osf10020458"},
    {0x1002045a, 1, 1, {}, "osf1002045a", "osf1002045a"},
    {0x1002045b, 1, 1, {}, "osf1002045b", "osf1002045b"},
    {0x10020462, 1, 1, {}, "osf10020462", "osf10020462"},
    {0x100204e2, 1, 1, {}, "osf100204e2", "osf100204e2"},
    {0x100204e3, 1, 1, {}, "osf100204e3", "osf100204e3"},
    {0x100204e4, 1, 1, {}, "osf100204e4", "osf100204e4"},
    {0x100204e5, 1, 1, {}, "osf100204e5", "osf100204e5"},
    {0x100204e6, 1, 1, {}, "osf100204e6", "osf100204e6"},
    {0x100204e7, 1, 1, {}, "osf100204e7", "osf100204e7"},
    {0x100204e8, 1, 1, {}, "osf100204e8", "osf100204e8"},
    {0x100204e9, 1, 1, {}, "osf100204e9", "osf100204e9"},
    {0x10020564, 1, 2, {}, "osf10020564", "osf10020564"},
    {0x10020565, 1, 2, {}, "osf10020565", "osf10020565"},
    {0x10020567, 1, 2, {}, "osf10020567", "osf10020567"},
    {0x1002112c, 1, 2, {}, "osf1002112c", "osf1002112c"},
    {0x10021352, 1, 1, {}, "osf10021352", "osf10021352"},
    {0x10021354, 1, 1, {}, "osf10021354", "osf10021354"},
    {0x10021357, 1, 1, {}, "osf10021357", "osf10021357"},
    {0x10021358, 1, 1, {}, "osf10021358", "osf10021358"},
    {0x10021359, 1, 1, {}, "osf10021359", "osf10021359"},
    {0x10021360, 1, 1, {}, "osf10021360", "osf10021360"},
    {0x10021364, 1, 1, {}, "osf10021364", "osf10021364"},
    {0x10021365, 1, 1, {}, "osf10021365", "osf10021365"},
    {0x100213a2, 1, 3, {}, "osf100213a2", "osf100213a2"},
    {0x100213a7, 1, 3, {}, "osf100213a7", "osf100213a7"},
    {0x100213ab, 1, 3, {}, "osf100213ab", "osf100213ab"},
    {0x100213b8, 1, 2, {}, "osf100213b8", "osf100213b8"},
    {0x100213b9, 1, 2, {}, "osf100213b9", "osf100213b9"},
    {0x100213cb, 1, 2, {}, "osf100213cb", "osf100213cb"},
    {0x100221a4, 1, 1, {}, "osf100221a4", "osf100221a4"},
    {0x10022341, 1, 2, {}, "osf10022341", "osf10022341"},
    {0x10022342, 1, 2, {}, "osf10022342", "osf10022342"},
    {0x10022346, 1, 1, {}, "osf10022346", "osf10022346"},
    {0x10022360, 1, 1, {}, "osf10022360", "osf10022360"},
    {0x1002236a, 1, 1, {}, "osf1002236a", "osf1002236a"},
    {0x100223a5, 1, 3, {}, "osf100223a5", "osf100223a5"},
    {0x10026352, 1, 1, {}, "osf10026352", "osf10026352"},
    {0x10026358, 1, 1, {}, "osf10026358", "osf10026358"},
    {0x10026412, 1, 1, {}, "osf10026412", "osf10026412"},
    {0x10027025, 1, 1, {}, "osf10027025", "osf10027025"},
    {0x10028358, 1, 1, {}, "osf10028358", "osf10028358"},
    {0x100283ba, 1, 3, {}, "osf100283ba", "osf100283ba"},
    {0x10030001, 1, 2, {}, "osf10030001", "osf10030001"},
    {0x10030002, 1, 2, {}, "osf10030002", "osf10030002"},
    {0xffff0001, 1, 1, {0x0001}, "ASCII7", "osfffff0001"},
    {0xffff0002, 1, 1, {0x0001}, "EBCDIC", "osfffff0002"},
    {0xffff0003, 1, 10, {0x0011}, "HTML3", "osfffff0003"},
    {0xffff0004, 1, 1, {0x0001}, "MACINTOSH", "osfffff0004"},
    {0xffff0005, 1, 1, {0x0001}, "Windows 3.1 Latin 1", "osfffff0005"},
    {0xffff0006, 1, 1, {0x0015}, "KOI8-R", "osfffff0006"},
    {0xffff0007, 1, 5, {0x1000}, "UTF-7; UCS Transformation Format 7 (UTF-7)", "osfffff0007"},
};

// Compares neighbours and demands a strict rise, so one pass proves both the order and the absence
// of duplicate ids. The binary search in `_find_info` depends on it: with a row out of place, the
// search could miss an id that is in the table.
constexpr bool sorted_by_id() {
  for (std::size_t i = 1; i < std::size(registry); ++i)
    if (registry[i - 1].id >= registry[i].id) return false;
  return true;
}
// Stops the build when a row is out of order, repeated, added or dropped. A new row goes in its
// place by id, and the count rises with it, from 192 to 193. The count catches a lost row, which
// the order check alone would not notice.
static_assert(std::size(registry) == 192 && sorted_by_id());

// The converters rely on these two facts without testing them. Laying out wide characters treats a
// size other than 1 or 2 as four octets, and the output of a conversion is sized by multiplying
// with `max_codepoints`, so a zero there would leave room for the terminating unit alone.
constexpr bool units_are_known() {
  for (const Info& row : registry) {
    const auto size = row.codepoint_size;
    // `max_codepoints` counts units, not octets: the UTF-16 row has units of 2 octets and at most
    // 2 of them, so a character takes up to 4 octets, while eucJP has 3 units of 1 octet.
    if ((size != 1 && size != 2 && size != 4) || row.max_codepoints == 0) return false;
  }
  return true;
}
static_assert(units_are_known());

// Constant-initialised, so that they are ready before any initialiser of another unit runs, and never destroyed.
constinit std::atomic<CORBA::Codeset*> special[CORBA::Codeset::_SpecialMax] = {};
// False at the start, so negotiation counts as enabled until `disable` is called with a nonzero
// value.
constinit std::atomic<bool> negotiation_disabled = false;
// The opposite default to the flag above in effect: this one has to be switched on explicitly.
constinit std::atomic<bool> in_iiop_profile = false;

// The getter and the setter both go through here, so the range of the index is checked in one
// place. `_SpecialMax` is the number of slots and not itself a slot, hence the strict comparison.
// The result is the atomic itself, which leaves the memory order to the caller.
std::atomic<CORBA::Codeset*>& slot(CORBA::Codeset::SpecialCS which) {
  ZORV_ASSERT(which < CORBA::Codeset::_SpecialMax);
  return special[which];
}

}  // namespace

namespace CORBA {

// The result points into `registry`, which has static storage: it stays valid for the whole run
// and must not be deleted. An id without a row gives null.
const Codeset::Info* Codeset::_find_info(CodesetId id) {
  // Finds the first row whose id is not below the wanted one, which need not be a match:
  // 0x00010103 has no row, and the search stops at 0x00010104.
  const auto* row = std::lower_bound(std::begin(registry), std::end(registry), id,
                                     [](const Info& r, CodesetId wanted) { return r.id < wanted; });
  // The test for the end has to come first. An id above 0xffff0007 lands past the last row, where
  // there is nothing to read.
  return row != std::end(registry) && row->id == id ? row : nullptr;
}

// A linear scan, as the descriptions are in no useful order. When a pattern fits several rows, the
// lowest id wins, because the table is sorted by id. The match is against `desc`, which for many
// rows is no more than a text such as "osf00030004", so those can't be found by a descriptive
// name.
const Codeset::Info* Codeset::_find_info(const char* pattern) {
  // A null pattern is answered as no match, before the matcher could see it.
  if (pattern == nullptr) return nullptr;
  for (const Info& row : registry)
    if (zorv_fnmatch(row.desc, pattern)) return &row;
  return nullptr;
}

// The caller owns the new object and has to test for null, the answer for an id that has no row.
// The object is built on the registry's own row, so creating several code sets of one id does not
// need several rows.
Codeset* Codeset::create(CodesetId id) {
  const Info* row = _find_info(id);
  return row != nullptr ? new Codeset(row) : nullptr;
}

// Follows the pattern search, so the first match in id order decides. A pattern that fits just the
// description "KOI8-R" gives the code set 0xffff0006; one that fits nothing, or a null pattern,
// gives null.
Codeset* Codeset::create(const char* pattern) {
  const Info* row = _find_info(pattern);
  return row != nullptr ? new Codeset(row) : nullptr;
}

// The acquire pairs with the release in `set_special_cs`: a thread that sees the pointer also sees
// the object behind it fully built. The answer is null while the slot is empty, which includes the
// time after `free`. The slot keeps the ownership, so callers must not delete the result.
Codeset* Codeset::special_cs(SpecialCS which) { return slot(which).load(std::memory_order_acquire); }

// The slot takes charge of the object. Since `free` deletes whatever pointer it finds, `codeset`
// must come from `new`, must not sit in two slots, and must not be deleted elsewhere while it is
// registered. It has to be complete before the call, because the store makes it visible to other
// threads.
void Codeset::set_special_cs(SpecialCS which, Codeset* codeset) {
  slot(which).store(codeset, std::memory_order_release);
}

// Pointers handed out earlier by `special_cs` dangle after this, so their users must have
// finished. The slots themselves remain usable and can be filled again.
void Codeset::free() {
  // The exchange takes the pointer out and leaves null in a single step. A second or concurrent
  // call therefore gets null, whose deletion does nothing; a separate load and store could let two
  // threads delete the same object.
  for (auto& s : special) delete s.exchange(nullptr, std::memory_order_acq_rel);
}

Boolean Codeset::disabled() { return negotiation_disabled.load(std::memory_order_acquire); }
// The comparison turns a nonzero `Boolean` of whatever value into a plain true, and zero switches
// negotiation back on.
void Codeset::disable(Boolean on) { negotiation_disabled.store(on != FALSE, std::memory_order_release); }

Boolean Codeset::enabled_in_iiop_profile() { return in_iiop_profile.load(std::memory_order_acquire); }
// Independent of `disable`: neither setter touches the other's flag, so a caller that needs both
// conditions has to ask for both.
void Codeset::enable_in_iiop_profile(Boolean on) { in_iiop_profile.store(on != FALSE, std::memory_order_release); }

// Two code sets are compatible when they share at least one character set; the encodings may still
// differ, as with KOI8-R and ISO/IEC 8859-5, which share 0x0015. The two lists are walked in step
// as in a merge, so the sets in a row must be in ascending order, like 0x0011, 0x0080, 0x0081,
// 0x0082 for eucJP. The compile-time checks above do not cover that order.
Boolean Codeset::is_compatible(const Codeset* other) const {
  if (other == nullptr) return FALSE;
  // The sets lie in a fixed-size array within the row, and the entries that a row does not give
  // are zero by initialisation.
  const UShort* a = info_->char_sets;
  const UShort* b = other->info_->char_sets;
  const UShort* a_end = a + std::size(info_->char_sets);
  const UShort* b_end = b + std::size(other->info_->char_sets);
  // A list ends at its first zero or, when the array is full, at the end of the array, so both
  // tests are needed, with the end tested before the entry is read. A row with an empty list stops
  // here at once and gives FALSE, even against itself.
  while (a != a_end && b != b_end && *a != 0 && *b != 0) {
    if (*a == *b) return TRUE;
    // The smaller value can't turn up later in the other list, where the rest is larger still, so
    // it can be dropped. For eucJP against UTF-8, the four sets up to 0x0082 are all below 0x1000;
    // the first list runs out and the answer is FALSE.
    if (*a < *b) {
      ++a;
    } else {
      ++b;
    }
  }
  return FALSE;
}

// An id without a row is compatible with nothing, just as a null pointer is in the other overload.
Boolean Codeset::is_compatible(CodesetId other) const {
  const Info* row = _find_info(other);
  if (row == nullptr) return FALSE;
  // A temporary on the stack, built on the registry's row, lets the other overload do the
  // comparison and leaves nothing to delete.
  const Codeset codeset(row);
  return is_compatible(&codeset);
}

}  // namespace CORBA
