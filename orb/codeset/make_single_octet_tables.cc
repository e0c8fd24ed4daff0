// Writes the tables of the single-octet code sets as C++, asking the C library's iconv for each octet's character,
// so that the tables are the published mappings. Runs at build time:
//
//   make_single_octet_tables OUTPUT.cc
//
// Fails, naming the code set, when the C library has no converter for one of them or maps too few octets of it.

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

enum class Repertoire {
  whole,
  ascii,             // only the octets whose characters are ASCII
  controls_for_gaps  // an octet 0x80 to 0x9F without a character stands for the C1 control of its value
};

struct Source {
  std::uint32_t id;
  const char* iconv_name;
  unsigned replacement;  // the octet that stands for a character the code set lacks
  Repertoire repertoire;
};

constexpr Source sources[] = {
    {0x00010002, "ISO-8859-2", 0xFF, Repertoire::whole},  {0x00010003, "ISO-8859-3", 0xFF, Repertoire::whole},
    {0x00010004, "ISO-8859-4", 0xFF, Repertoire::whole},  {0x00010005, "ISO-8859-5", 0xAD, Repertoire::whole},
    {0x00010006, "ISO-8859-6", 0xAD, Repertoire::whole},  {0x00010007, "ISO-8859-7", 0xAD, Repertoire::whole},
    {0x00010008, "ISO-8859-8", 0xAD, Repertoire::whole},  {0x00010009, "ISO-8859-9", 0xAD, Repertoire::whole},
    {0x0001000a, "ISO-8859-10", 0xAD, Repertoire::whole}, {0x10020115, "IBM865", 0xDB, Repertoire::whole},
    {0x1002011a, "IBM860", 0xDB, Repertoire::whole},      {0x100201b5, "IBM437", 0xDB, Repertoire::whole},
    {0x10020352, "IBM850", 0xDB, Repertoire::whole},      {0x10020354, "IBM852", 0xDB, Repertoire::whole},
    {0x1002035f, "IBM863", 0xDB, Repertoire::whole},      {0xffff0002, "IBM037", 0x6F, Repertoire::ascii},
    {0xffff0004, "MACINTOSH", 0xC0, Repertoire::whole},   {0xffff0005, "CP1252", 0xBF, Repertoire::controls_for_gaps},
    {0xffff0006, "KOI8-R", 0x94, Repertoire::whole},
};

constexpr int least_mapped = 90;  // fewer mapped octets means a broken converter, not a code set

struct Failure {
  std::string what;
};

// The character of each octet; 0 where the code set has none.
void read_code_set(const Source& source, char16_t (&forward)[256]) {
  iconv_t cd = iconv_open("UCS-4LE", source.iconv_name);
  if (cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr): how iconv_open fails
    throw Failure{std::string("the C library cannot convert ") + source.iconv_name + ": " + std::strerror(errno) +
                  " (its gconv module is missing)"};
  }
  int mapped = 0;
  for (unsigned octet = 0; octet < 256; ++octet) {
    char in[1] = {static_cast<char>(octet)};
    unsigned char out[8] = {};
    char* in_at = in;
    char* out_at = reinterpret_cast<char*>(out);
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::uint32_t c = 0;
    const bool converted = iconv(cd, &in_at, &in_left, &out_at, &out_left) != static_cast<std::size_t>(-1) &&
                           in_left == 0 && sizeof out - out_left == 4;
    if (converted) c = out[0] | out[1] << 8 | out[2] << 16 | static_cast<std::uint32_t>(out[3]) << 24;
    if (c > 0xFFFF) {
      iconv_close(cd);
      throw Failure{std::string(source.iconv_name) + " maps an octet beyond the 16-bit range"};
    }
    if (converted && source.repertoire == Repertoire::ascii && c > 0x7F) c = 0;
    if (!converted && source.repertoire == Repertoire::controls_for_gaps && octet >= 0x80 && octet <= 0x9F) {
      c = octet;
    }
    forward[octet] = static_cast<char16_t>(c);
    if (c != 0 || octet == 0) ++mapped;
  }
  iconv_close(cd);
  if (mapped < least_mapped) {
    throw Failure{std::string("the C library maps only ") + std::to_string(mapped) + " octets of " + source.iconv_name};
  }
}

std::string hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*x", digits, value);
  return text;
}

std::string generate() {
  std::ostringstream out;
  out << "// Made at build time from the C library's converters by make_single_octet_tables. Not to be edited.\n\n"
         "#include \"codeset/single_octet.h\"\n\n#include <iterator>\n\n"
         "namespace ZORV::single_octet {\n\nnamespace {\n";
  for (const Source& source : sources) {
    char16_t forward[256];
    read_code_set(source, forward);
    const std::string name = hex(source.id, 8).substr(2);

    out << "\n// " << source.iconv_name << "\nconstexpr char16_t forward_" << name << "[256] = {";
    for (unsigned octet = 0; octet < 256; ++octet) {
      out << (octet % 12 == 0 ? "\n    " : " ") << hex(forward[octet], 4) << ",";
    }
    out << "\n};\n";

    std::map<char16_t, unsigned> reverse;  // the lowest octet of each character
    for (unsigned octet = 1; octet < 256; ++octet) {
      if (forward[octet] != 0) reverse.emplace(forward[octet], octet);
    }
    out << "constexpr ReverseEntry reverse_" << name << "[] = {";
    int column = 0;
    for (const auto& [character, octet] : reverse) {
      out << (column++ % 6 == 0 ? "\n    " : " ") << "{" << hex(character, 4) << ", " << hex(octet, 2) << "},";
    }
    out << "\n};\n";
  }
  out << "\nconstexpr CodeSet code_sets[] = {\n";
  for (const Source& source : sources) {
    const std::string name = hex(source.id, 8).substr(2);
    out << "    {" << hex(source.id, 8) << ", forward_" << name << ", reverse_" << name << ", std::size(reverse_"
        << name << "), " << hex(source.replacement, 2) << "},\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "const CodeSet* find(CORBA::ULong id) {\n"
         "  for (const CodeSet& code_set : code_sets) {\n"
         "    if (code_set.id == id) return &code_set;\n"
         "  }\n"
         "  return nullptr;\n"
         "}\n\n"
         "}  // namespace ZORV::single_octet\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cc\n", argv[0]);
    return 2;
  }
  try {
    const std::string text = generate();
    const std::string partial = std::string(argv[1]) + ".partial";
    {
      std::ofstream file(partial, std::ios::binary | std::ios::trunc);
      file << text;
      file.close();
      if (!file) throw Failure{"cannot write " + partial};
    }
    if (std::rename(partial.c_str(), argv[1]) != 0) throw Failure{"cannot replace " + std::string(argv[1])};
  } catch (const Failure& failure) {
    std::fprintf(stderr, "make_single_octet_tables: %s\n", failure.what.c_str());
    return 1;
  }
  return 0;
}
