// Constants' values as C++ literals that keep their type and their value exactly.
#include <cstdio>
#include <limits>

#include "backend/cpp/code_gen_cpp_util.h"

namespace {

std::string escaped(unsigned long code, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, code);
  return text;
}

bool is_hex_digit(unsigned long c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Appends a character to the text of a narrow literal: what every compiler reads alike in any source character set,
// so bytes above 126 as octal. A '?' after a '?' is escaped, since two of them begin a trigraph ("??!" is '|' to a
// C++14 compiler, and a warning to later ones).
void put_narrow(std::string& text, unsigned char c, char quote) {
  if (c == static_cast<unsigned char>(quote) || c == '\\' || (c == '?' && text.ends_with('?'))) {
    text += {'\\', static_cast<char>(c)};
  } else if (c == '\n') {
    text += "\\n";
  } else if (c == '\r') {
    text += "\\r";
  } else if (c >= 32 && c <= 126) {
    text += static_cast<char>(c);
  } else {
    text += escaped(c, "\\%03lo");
  }
}

// The characters of a wide literal; after a "\x" escape a hexadecimal digit is escaped too, since C++ would read it
// as part of the escape.
std::string wide(const CORBA::WChar* s, std::size_t n, char quote) {
  std::string text;
  bool after_hex = false;
  for (std::size_t i = 0; i < n; ++i) {
    const auto code = static_cast<unsigned long>(static_cast<std::make_unsigned_t<CORBA::WChar>>(s[i]));
    if (code >= 32 && code <= 126 && !(after_hex && is_hex_digit(code))) {
      put_narrow(text, static_cast<unsigned char>(code), quote);
      after_hex = false;
    } else {
      text += escaped(code, "\\x%lx");
      after_hex = true;
    }
  }
  return text;
}

}  // namespace

std::string CodeGenCPPUtil::const_value(const CORBA::Any& value) {
  CORBA::TypeCode_var type = value.type();
  const CORBA::TypeCode_ptr tc = type->unalias();
  CORBA::Any any = value;
  any.type(tc);
  switch (tc->kind()) {
    case CORBA::tk_char: {
      CORBA::Char c = 0;
      any >>= CORBA::Any::to_char(c);
      std::string text = "'";
      put_narrow(text, static_cast<unsigned char>(c), '\'');
      return text + "'";
    }
    case CORBA::tk_wchar: {
      CORBA::WChar c = 0;
      any >>= CORBA::Any::to_wchar(c);
      return "L'" + wide(&c, 1, '\'') + "'";
    }
    case CORBA::tk_string: {
      const char* s = nullptr;
      any >>= CORBA::Any::to_string(s, tc->length());
      std::string text = "\"";
      for (; *s; ++s) put_narrow(text, static_cast<unsigned char>(*s), '"');
      return text + "\"";
    }
    case CORBA::tk_wstring: {
      const CORBA::WChar* s = nullptr;
      any >>= CORBA::Any::to_wstring(s, tc->length());
      std::size_t n = 0;
      while (s[n]) ++n;
      return "L\"" + wide(s, n, '"') + "\"";
    }
    case CORBA::tk_longlong: {
      CORBA::LongLong v = 0;
      any >>= v;
      // The literal 9223372036854775808 has no signed type, so the lowest value is written as an expression.
      if (v == std::numeric_limits<CORBA::LongLong>::min()) return "(-9223372036854775807LL-1)";
      return std::to_string(v) + "LL";
    }
    default:
      break;
  }
  std::ostringstream text;
  Output literal;
  literal.start_output(text, 2);
  literal << static_cast<const CORBA::Any*>(&any);
  literal.stop_output();
  switch (tc->kind()) {
    case CORBA::tk_ulong:
      return text.str() + "UL";
    case CORBA::tk_long:
      return text.str() + "L";
    case CORBA::tk_ulonglong:
      return text.str() + "ULL";
    case CORBA::tk_longdouble:
      return text.str() + "L";
    case CORBA::tk_fixed: {
      std::string digits = text.str();
      if (digits.find('.') == std::string::npos) digits += ".0";
      return "(CORBA::LongDouble) " + digits + "L";
    }
    case CORBA::tk_enum: {
      return ID(text.str());
    }
    default:
      return text.str();
  }
}
