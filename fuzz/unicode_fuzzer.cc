// Feeds arbitrary text, as a peer may send it, through every conversion to and from UTF-8.
#include <zorv/codeset/unicode.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr CORBA::ULong kCodesets[] = {
    ZORV::codeset_id::iso8859_1,   ZORV::codeset_id::iso8859_2,   ZORV::codeset_id::iso8859_5, ZORV::codeset_id::iso646,
    ZORV::codeset_id::ucs2_level1, ZORV::codeset_id::ucs4_level3, ZORV::codeset_id::utf16,     ZORV::codeset_id::utf8,
    ZORV::codeset_id::ibm437,      ZORV::codeset_id::ascii7,      ZORV::codeset_id::ebcdic,    ZORV::codeset_id::html3,
    ZORV::codeset_id::macintosh,   ZORV::codeset_id::koi8_r,      ZORV::codeset_id::utf7,
};

// Every target needs at most ten octets for one octet or unit of its source.
constexpr std::size_t kExpansion = 10;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const CORBA::ULong codeset = kCodesets[data[0] % std::size(kCodesets)];
  const auto mode = static_cast<CORBA::Octet>((data[0] >> 4) % 4);
  // The text alone, in a block of its own, so that a read beyond it is caught.
  const std::vector<char> text(data + 1, data + size);
  std::vector<char> out(text.size() * kExpansion + 16);

  CORBA::ULong units = static_cast<CORBA::ULong>(text.size());
  if (codeset == ZORV::codeset_id::ucs2_level1 || codeset == ZORV::codeset_id::utf16) units /= 2;
  if (codeset == ZORV::codeset_id::ucs4_level3) units /= 4;
  CORBA::ULong written = 0;
  uni_toUTF8(out.data(), text.data(), units, codeset, mode, &written);

  CORBA::ULong len = static_cast<CORBA::ULong>(text.size());
  CORBA::ULong consumed = 0;
  uni_fromUTF8(out.data(), text.data(), &len, &consumed, codeset, mode, &written);
  return 0;
}
