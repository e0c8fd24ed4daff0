/*
 * Checks the URL escaping functions in both directions, with octets that no C string can carry and
 * with malformed escapes.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/string.h>

#include <memory>
#include <string>

#include "mapping/url_escape.h"

namespace {

// Both functions return memory that must go back through string_free, so the tests hold it in a
// unique_ptr with this deleter.
struct StringFree {
  void operator()(char* s) const { CORBA::string_free(s); }
};
using String = std::unique_ptr<char[], StringFree>;

std::string encode(const std::string& octets) {
  const String text(
      zorv_url_encode(reinterpret_cast<const CORBA::Octet*>(octets.data()), static_cast<CORBA::ULong>(octets.size())));
  return text.get();
}

// The octets, or "null" for a malformed text.
std::string decode(const char* text) {
  // An arbitrary start value, so that a decoder that forgot to set the length would be noticed.
  CORBA::ULong len = 12345;
  const String octets(zorv_url_decode(text, len));
  if (!octets) return "null";
  EXPECT_EQ(octets[len], '\0');
  return std::string(octets.get(), len);
}

TEST(UrlEscape, EncodesAllButLettersDigitsAndMarksInLowerCaseHex) {
  EXPECT_EQ(encode("a _"), "a%20%5f");
  // The length is given because the text contains a zero octet, at which a plain literal would
  // end.
  EXPECT_EQ(encode(std::string("\xFF\x00", 2)), "%ff%00");
  EXPECT_EQ(encode(""), "");
  EXPECT_EQ(encode("%\"#<>[\\]^`{|}\x7F\x80"), "%25%22%23%3c%3e%5b%5c%5d%5e%60%7b%7c%7d%7f%80");
  EXPECT_EQ(encode("azAZ09!$&'()*+,-./:;=?@~"), "azAZ09!$&'()*+,-./:;=?@~");
}

TEST(UrlEscape, DecodesEscapesOfEitherCase) {
  struct Case {
    const char* text;
    std::string octets;
  };
  // A plus stays a plus and is not read as a space. An escape cut short or with a non-hex digit in
  // either place makes the whole text malformed.
  const Case cases[] = {
      {"a%2Fb", "a/b"}, {"a+b", "a+b"},  {"%4a%4A", "JJ"}, {"%00x%ff", std::string("\0x\xFF", 3)},
      {"", ""},         {"%4", "null"},  {"%zz", "null"},  {"a%", "null"},
      {"%g0", "null"},  {"%0g", "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.text), c.octets) << c.text;
}

TEST(UrlEscape, DecodesWhatItEncoded) {
  std::string every_octet;
  for (int c = 0; c < 256; ++c) every_octet += static_cast<char>(c);
  EXPECT_EQ(decode(encode(every_octet).c_str()), every_octet);
}

}  // namespace
