/*
 * Checks the base64 functions on known vectors, on generated octets and on single characters. The
 * helpers encode() and decode() size their buffers with the library's own length functions, so the
 * round trips test those formulas too. Decoding passes a state from call to call, which lets a
 * text be split anywhere. The flush callbacks record their lines in the shared vector flushed,
 * which a test must clear before each encoding that uses them.
 */
#include <gtest/gtest.h>
#include <zorv/codeset/base64.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string encode(const std::string& octets, int pad) {
  // The length includes the terminating NUL, so the string is cut at strlen afterwards. The '#'
  // filling keeps an unwritten terminator from going unnoticed.
  std::string out(uni_base64enlen(static_cast<CORBA::ULong>(octets.size())), '#');
  EXPECT_EQ(uni_base64encode(out.data(), octets.data(), static_cast<CORBA::ULong>(octets.size()), pad, nullptr), 0);
  return out.substr(0, std::strlen(out.c_str()));
}

std::string decode(const std::string& text, CORBA::Short& state) {
  // The text is passed without a length and ends at its NUL. The caller's state goes in and is
  // replaced by the new one; 0 starts a fresh text.
  std::string out(uni_base64delen(static_cast<CORBA::ULong>(text.size())) + 1, '#');
  CORBA::ULong n = 0;
  state = uni_base64decode(out.data(), state, text.c_str(), &n);
  return out.substr(0, n);
}

std::string sample(std::size_t n) {
  std::string octets(n, '\0');
  // 151 is odd, so the low octet runs through all 256 values before it repeats.
  for (std::size_t i = 0; i < n; ++i) octets[i] = static_cast<char>(i * 151 + 7);
  return octets;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  struct Case {
    const char* octets;
    const char* padded;
    const char* unpadded;
  };
  const Case cases[] = {
      {"", "", ""},
      {"f", "Zg==", "Zg"},
      {"fo", "Zm8=", "Zm8"},
      {"foo", "Zm9v", "Zm9v"},
      {"ab", "YWI=", "YWI"},
      {"abc", "YWJj", "YWJj"},
      {"fooba", "Zm9vYmE=", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.octets);
    EXPECT_EQ(encode(c.octets, 1), c.padded);
    EXPECT_EQ(encode(c.octets, 0), c.unpadded);
    CORBA::Short state = 0;
    EXPECT_EQ(decode(c.padded, state), c.octets);
    EXPECT_EQ(state, 0);
    state = 0;
    EXPECT_EQ(decode(c.unpadded, state), c.octets);
  }
  // 0xFB 0xFF uses both characters beyond the letters and digits.
  EXPECT_EQ(encode("\xfb\xff", 1), "+/8=");
}

TEST(Base64, BreaksLinesAt76AndTheLengthFormulaFitsExactly) {
  // 57 octets make 76 characters, exactly one line, so 56 to 59 and 114 lie around the points
  // where a break appears.
  for (std::size_t n : {0, 1, 2, 3, 56, 57, 58, 59, 114, 200, 1000}) {
    SCOPED_TRACE(n);
    const std::string octets = sample(n);
    const std::string text = encode(octets, 1);
    EXPECT_EQ(text.size() + 1, uni_base64enlen(static_cast<CORBA::ULong>(n)));
    std::size_t start = 0;
    for (std::size_t line_end; (line_end = text.find("\r\n", start)) != std::string::npos; start = line_end + 2) {
      EXPECT_EQ(line_end - start, 76u);
    }
    EXPECT_LE(text.size() - start, 76u);
    // The text must not end in a line break: 57 octets give 76 characters and no CR LF.
    if (n > 0) {
      EXPECT_GT(text.size(), start);
    }
    CORBA::Short state = 0;
    EXPECT_EQ(decode(text, state), octets);
  }
  EXPECT_EQ(uni_base64enlen(0), 1u);
  EXPECT_EQ(uni_base64enlen(3), 5u);
  EXPECT_EQ(uni_base64enlen(57), 77u);  // exactly one full line
  // 58 octets: a full line of 76, CR LF, one padded group of 4 and the NUL, 83 in all.
  EXPECT_EQ(uni_base64enlen(58), 76u + 2 + 4 + 1);
  EXPECT_EQ(uni_base64delen(8), 6u);
  EXPECT_EQ(uni_base64delen(0), 0u);
}

std::vector<std::string> flushed;

CORBA::Long keep_line(char** dst, CORBA::ULong n) {
  flushed.emplace_back(*dst, n);
  return 0;
}

CORBA::Long refuse_second_line(char** dst, CORBA::ULong n) {
  flushed.emplace_back(*dst, n);
  // A result other than 0 stops the encoder, which hands that same value back to its caller.
  return flushed.size() == 2 ? -7 : 0;
}

TEST(Base64, HandsEachLineToTheFlushCallbackAndStopsWhenItRefuses) {
  const std::string octets = sample(150);  // 200 characters: two full lines and one of 48
  std::string out(uni_base64enlen(150), '\0');
  flushed.clear();
  ASSERT_EQ(uni_base64encode(out.data(), octets.data(), 150, 1, keep_line), 0);
  ASSERT_EQ(flushed.size(), 3u);
  EXPECT_EQ(flushed[0].size(), 76u);
  EXPECT_EQ(flushed[1].size(), 76u);
  EXPECT_EQ(flushed[2].size(), 48u);
  CORBA::Short state = 0;
  // The lines arrive without CR LF, and joined they form the whole text.
  EXPECT_EQ(decode(flushed[0] + flushed[1] + flushed[2], state), octets);

  flushed.clear();
  EXPECT_EQ(uni_base64encode(out.data(), octets.data(), 150, 1, refuse_second_line), -7);
  EXPECT_EQ(flushed.size(), 2u);
}

TEST(Base64, DecodingCarriesUnfinishedBitsAcrossCallsAndSkipsOtherCharacters) {
  const std::string octets = sample(40);
  const std::string text = encode(octets, 0);
  // Splits inside a group of four leave bits in the state for the second call; the first and last
  // split pass an empty text.
  for (std::size_t split = 0; split <= text.size(); ++split) {
    SCOPED_TRACE(split);
    CORBA::Short state = 0;
    std::string joined = decode(text.substr(0, split), state);
    joined += decode(text.substr(split), state);
    EXPECT_EQ(joined, octets);
  }
  CORBA::Short state = 0;
  EXPECT_EQ(decode("Y W\r\nJ*j", state), "abc");
}

TEST(Base64, ClassifiesCharacters) {
  EXPECT_TRUE(uni_isbase64char('+', 0));
  EXPECT_FALSE(uni_isbase64char('=', 0));
  EXPECT_TRUE(uni_isbase64char('=', 1));
  // Octets above 0x7F are negative where char is signed, so a classification that used them
  // directly as an index would go wrong.
  EXPECT_FALSE(uni_isbase64char('\xC3', 1));
  EXPECT_EQ(uni_base64sixted('/', 0), 63);
  EXPECT_EQ(uni_base64sixted('=', 1), 64);
  EXPECT_EQ(static_cast<unsigned char>(uni_base64sixted('=', 0)), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(uni_base64sixted('\xE9', 0)), 0x80);
  EXPECT_EQ(uni_base64code(0), 'A');
  EXPECT_EQ(uni_base64code(62), '+');
}

}  // namespace
