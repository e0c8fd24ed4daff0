/*
 * Converts HTML text to Unicode characters and back, one character a call and without allocating.
 * Reader::next walks the octets, resolves references through the name tables and keeps in a small
 * queue what one construct yields beyond its first character. Writer::put is the mirror image:
 * flags remember an escape until the character after it shows what it introduces, so finish must
 * come last to flush one still waiting. Both sides follow tags with the same two flags, in_markup_
 * and quoted_, and a change to the rule for where a tag ends has to be made in both.
 */
#include "codeset/html3.h"

#include <zorv/codeset/unicode.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace ZORV::html3 {

namespace {

constexpr char32_t escape = 27;

struct Entity {
  std::string_view name;
  char32_t character;
};

// The HTML 4 entities of ISO 8859-1, in code order from U+00A0, and the few others HTML text commonly holds.
constexpr std::string_view latin1_names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Searched only when reading. Writer::text spells the first seven itself, so a new entry here is
// understood but not written until a case is added there.
constexpr Entity other_entities[] = {
    {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},       {"quot", U'"'}, {"ndash", 0x2013},
    {"mdash", 0x2014}, {"trade", 0x2122}, {"currency", 0xA4},  // read as well, for text written by older versions
};

// Case matters, since "Eacute" and "eacute" are different characters. The place in the table gives
// the code: "eacute" is at index 73, so 0xA0 + 73 = 0xE9. On false, c is left alone.
bool lookup(std::string_view name, char32_t& c) {
  for (std::size_t i = 0; i < std::size(latin1_names); ++i) {
    if (latin1_names[i] == name) {
      c = static_cast<char32_t>(0xA0 + i);
      return true;
    }
  }
  for (const Entity& entity : other_entities) {
    if (entity.name == name) {
      c = entity.character;
      return true;
    }
  }
  return false;
}

bool is_letter(unsigned char o) { return (o >= 'a' && o <= 'z') || (o >= 'A' && o <= 'Z'); }
bool is_digit(unsigned char o) { return o >= '0' && o <= '9'; }

}  // namespace

// A character reference at `at` (its "&"): answers 1 with the character and the position behind the ";", 0 when the
// ampersand starts none and stands for itself, or UNI_INVALID for an unknown name or a malformed number.
int Reader::reference(std::size_t at, char32_t& c, std::size_t& end) const {
  // The length of "currency". A longer name added to the tables would be refused until this is
  // raised.
  constexpr std::size_t longest_name = 8;
  // Nine digits reach 999999999 at most, so the 32-bit value cannot overflow.
  constexpr std::size_t most_digits = 9;
  std::size_t i = at + 1;
  if (i == size_) return 0;
  if (text_[i] == '#') {
    const std::size_t first = ++i;
    std::uint32_t value = 0;
    for (; i < size_ && is_digit(text_[i]); ++i) {
      if (i - first == most_digits) return UNI_INVALID;
      value = value * 10 + (text_[i] - '0');
    }
    // After "&#" there is no falling back to a plain ampersand: missing digits or a missing ";"
    // are errors, and so is "&#xE9;", as only decimal digits are read.
    if (i == first || i == size_ || text_[i] != ';') return UNI_INVALID;
    c = value;
    end = i + 1;
    return 1;
  }
  if (!is_letter(text_[i])) return 0;
  const std::size_t first = i;
  while (i < size_ && (is_letter(text_[i]) || is_digit(text_[i]))) ++i;
  if (i == size_ || text_[i] != ';') return 0;  // as in "AT&T", no reference at all
  if (i - first > longest_name) return UNI_INVALID;
  if (!lookup(std::string_view(reinterpret_cast<const char*>(text_) + first, i - first), c)) return UNI_INVALID;
  end = i + 1;
  return 1;
}

// "<U>", one character, "</U>", in either case, at the current position.
bool Reader::one_character_u_element(char32_t& c) {
  const auto matches = [this](std::size_t at, std::string_view tag) {
    if (size_ - at < tag.size()) return false;
    for (std::size_t k = 0; k < tag.size(); ++k) {
      const unsigned char o = text_[at + k];
      if (o != static_cast<unsigned char>(tag[k]) && !(tag[k] == 'U' && o == 'u')) return false;
    }
    return true;
  };
  if (!matches(at_, "<U>")) return false;
  std::size_t i = at_ + 3;
  if (i == size_ || text_[i] == '<') return false;
  char32_t inner = text_[i];
  std::size_t end = i + 1;
  // An ampersand that starts no reference disqualifies the element, and so does a bad one. As at_
  // has not moved, next() then reads "<U>" as an ordinary tag and meets the ampersand again later.
  if (text_[i] == '&' && reference(i, inner, end) != 1) return false;
  if (!matches(end, "</U>")) return false;
  c = inner;
  at_ = end + 4;
  return true;
}

int Reader::next(char32_t& c) {
  // Comes before the test for the end: with "<U>x</U>" last in the text, at_ is already at the end
  // while "_" and "x" still wait.
  if (queued_count_ > 0) {
    c = queued_[0];
    queued_[0] = queued_[1];
    --queued_count_;
    return 1;
  }
  if (at_ == size_) return 0;
  const unsigned char o = text_[at_];
  // Inside a tag octets pass unchanged, references included, and a ">" between double quotes does
  // not close it.
  if (in_markup_) {
    ++at_;
    if (o == '"') {
      quoted_ = !quoted_;
    } else if (o == '>' && !quoted_) {
      in_markup_ = false;
    }
    c = o;
    return 1;
  }
  if (o == '<') {
    char32_t inner;
    if (one_character_u_element(inner)) {
      queued_[0] = U'_';
      queued_[1] = inner;
      queued_count_ = 2;
    } else {
      ++at_;
      in_markup_ = true;
      quoted_ = false;
      queued_[0] = U'<';
      queued_count_ = 1;
    }
    c = escape;
    return 1;
  }
  if (o == '&') {
    std::size_t end;
    const int found = reference(at_, c, end);
    // The position stays on the ampersand, so a further call reports the same error.
    if (found < 0) return found;
    if (found == 1) {
      at_ = end;
      return 1;
    }
  }
  ++at_;
  c = o;
  return 1;
}

void Writer::raw(const char* s) {
  const std::size_t n = std::strlen(s);
  std::memcpy(out_, s, n);
  out_ += n;
}

void Writer::text(char32_t c) {
  switch (c) {
    case U'"':
      return raw("&quot;");
    case U'&':
      return raw("&amp;");
    case U'<':
      return raw("&lt;");
    case U'>':
      return raw("&gt;");
    case 0x2013:
      return raw("&ndash;");
    case 0x2014:
      return raw("&mdash;");
    case 0x2122:
      return raw("&trade;");
    default:
      break;
  }
  if (c < 0x80) {
    *out_++ = static_cast<char>(c);
  } else if (c >= 0xA0 && c <= 0xFF) {
    *out_++ = '&';
    const std::string_view name = latin1_names[c - 0xA0];
    std::memcpy(out_, name.data(), name.size());
    out_ += name.size();
    *out_++ = ';';
  } else {
    out_ += std::sprintf(out_, "&#%u;", static_cast<unsigned>(c));
  }
}

void Writer::markup(char32_t c) {
  if (c == U'"') {
    quoted_ = !quoted_;
  } else if (c == U'>' && !quoted_) {
    in_markup_ = false;
  }
  // Tags are copied; only a character beyond ISO 8859-1 needs a reference there.
  if (c <= 0xFF) {
    *out_++ = static_cast<char>(c);
  } else {
    out_ += std::sprintf(out_, "&#%u;", static_cast<unsigned>(c));
  }
}

// The order of the tests matters: within a tag even an escape is copied as it is, and the
// character after ESC "_" is taken as text whatever it is.
int Writer::put(char32_t c) {
  if (in_markup_) {
    markup(c);
  } else if (u_element_) {
    u_element_ = false;
    raw("<U>");
    text(c);
    raw("</U>");
  } else if (escape_) {
    escape_ = false;
    if (c == U'<') {
      in_markup_ = true;
      quoted_ = false;
      *out_++ = '<';
    } else if (c == U'_') {
      u_element_ = true;
    } else {
      *out_++ = static_cast<char>(escape);
      // The escape introduced nothing, so it is written out and c handled afresh. With ESC ESC "<"
      // the first escape is written and the second still opens the tag.
      return put(c);
    }
  } else if (c == escape) {
    escape_ = true;
  } else {
    text(c);
  }
  return UNI_OK;
}

long Writer::finish() {
  if (escape_) *out_++ = static_cast<char>(escape);
  if (u_element_) raw("\x1b_");
  *out_++ = '\0';
  return out_ - begin_;
}

}  // namespace ZORV::html3
