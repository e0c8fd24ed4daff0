/*
 * Turns octets into base64 text and back, with helpers for buffer sizes and single characters.
 * Encoding gathers the input in a small bit buffer and passes one character at a time to a Writer,
 * which ends a line after 76 characters, either with CR LF or by handing it to a flush callback.
 * Decoding looks characters up in a table built from the same alphabet. It can run over text in
 * pieces, provided that the caller passes the state returned by one call to the next.
 */
#include <zorv/codeset/base64.h>

#include <cstdint>
#include <cstring>

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr CORBA::ULong line_length = 76;
// Lies above the six-bit values 0 to 63, so it cannot be mistaken for one.
constexpr unsigned not_base64 = 0x80;

// Six-bit values by character; not_base64 outside the alphabet.
constexpr auto sixtets = [] {
  struct {
    unsigned char value[256];
  } table{};
  for (auto& v : table.value) v = not_base64;
  for (unsigned i = 0; i < 64; ++i)
    table.value[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i);
  return table;
}();

// Writes characters and breaks them into lines.
class Writer {
 public:
  Writer(char* dst, uni_base64flush flush) : line_(dst), next_(dst), flush_(flush) {}

  // A full line is ended only when another character follows, so text of exactly 76 characters
  // gets no CR LF after it.
  CORBA::Long put(char c) {
    if (count_ == line_length) {
      if (CORBA::Long result = end_line(); result != 0) return result;
    }
    *next_++ = c;
    ++count_;
    return 0;
  }

  // Hands over the last partial line when there is a callback. The terminator is not counted in
  // the line, so the buffer needs one more octet for it.
  CORBA::Long finish() {
    if (flush_ != nullptr && count_ > 0) {
      if (CORBA::Long result = end_line(); result != 0) return result;
    }
    *next_ = '\0';
    return 0;
  }

 private:
  CORBA::Long end_line() {
    if (flush_ != nullptr) {
      char* at = line_;
      // The callback may change the pointer, and writing goes on wherever it points afterwards;
      // left alone, the next line overwrites this one. A nonzero result stops the encoding.
      if (CORBA::Long result = flush_(&at, count_); result != 0) return result;
      line_ = next_ = at;
    } else {
      *next_++ = '\r';
      *next_++ = '\n';
      line_ = next_;
    }
    count_ = 0;
    return 0;
  }

  char* line_;  // the first character of the current line
  char* next_;  // where the next character goes
  CORBA::ULong count_ = 0;
  uni_base64flush flush_;
};

}  // namespace

CORBA::Long uni_base64encode(char* dst, const void* src, CORBA::ULong len, int pad, uni_base64flush flush) {
  Writer out(dst, flush);
  const auto* in = static_cast<const unsigned char*>(src);
  std::uint32_t bits = 0;
  unsigned pending = 0;  // bits held in `bits`, fewer than six between octets
  CORBA::ULong written = 0;
  const auto put = [&](unsigned six) {
    ++written;
    return out.put(alphabet[six & 0x3F]);
  };
  for (CORBA::ULong i = 0; i < len; ++i) {
    bits = (bits << 8) | in[i];
    pending += 8;
    while (pending >= 6) {
      pending -= 6;
      if (CORBA::Long result = put(bits >> pending); result != 0) return result;
    }
    bits &= (1u << pending) - 1;
  }
  // Two or four bits are left, filled up with zeros on the right. The single octet 0x4D gives
  // "TQ", and "TQ==" with padding.
  if (pending > 0) {
    if (CORBA::Long result = put(bits << (6 - pending)); result != 0) return result;
  }
  if (pad != 0) {
    while (written % 4 != 0) {
      ++written;
      if (CORBA::Long result = out.put('='); result != 0) return result;
    }
  }
  return out.finish();
}

// The state holds the number of pending bits from bit 8 up and the bits themselves left-aligned in
// the low octet; 0 starts a new text. "TW" stores 0x4D, keeps the bits 0110 and returns 0x0460.
CORBA::Short uni_base64decode(void* dst, CORBA::Short state, const char* src, CORBA::ULong* n) {
  auto* out = static_cast<unsigned char*>(dst);
  unsigned pending = (static_cast<std::uint16_t>(state) >> 8) & 0x0F;
  // The pending bits, right-aligned.
  std::uint32_t bits = pending == 0 ? 0 : (static_cast<std::uint16_t>(state) & 0xFF) >> (8 - pending);
  bool padded = false;
  CORBA::ULong stored = 0;
  for (; *src != '\0'; ++src) {
    const unsigned six = sixtets.value[static_cast<unsigned char>(*src)];
    if (six == not_base64) {
      // Other characters outside the alphabet, such as line breaks, are skipped and leave the flag
      // as it is.
      padded = padded || *src == '=';
      continue;
    }
    padded = false;
    bits = (bits << 6) | six;
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      out[stored++] = static_cast<unsigned char>(bits >> pending);
      bits &= (1u << pending) - 1;
    }
  }
  *n = stored;
  // After padding the leftover bits are only filler, so they are dropped and the next call starts
  // afresh.
  if (padded || pending == 0) return 0;
  return static_cast<CORBA::Short>((pending << 8) | ((bits << (8 - pending)) & 0xFF));
}

CORBA::ULong uni_base64enlen(CORBA::ULong len) {
  // Computed in 64 bits so that the sum cannot wrap before the cast. 58 octets need 80 characters,
  // one CR LF and the terminator: 83.
  const std::uint64_t chars = (static_cast<std::uint64_t>(len) + 2) / 3 * 4;
  const std::uint64_t breaks = chars == 0 ? 0 : (chars - 1) / line_length;
  return static_cast<CORBA::ULong>(chars + 2 * breaks + 1);
}

// Counts every character as six bits, so line breaks and padding make it an upper bound for a
// decode that starts from state 0.
CORBA::ULong uni_base64delen(CORBA::ULong len) { return static_cast<CORBA::ULong>(std::uint64_t{len} * 6 / 8); }

int uni_isbase64char(char c, int with_pad) {
  return sixtets.value[static_cast<unsigned char>(c)] != not_base64 || (with_pad != 0 && c == '=');
}

// Padding answers 64, one past the largest value; other characters outside the alphabet answer
// not_base64.
char uni_base64sixted(char c, int with_pad) {
  if (with_pad != 0 && c == '=') return 64;
  return static_cast<char>(sixtets.value[static_cast<unsigned char>(c)]);
}

char uni_base64code(char six) { return alphabet[static_cast<unsigned char>(six) & 0x3F]; }
