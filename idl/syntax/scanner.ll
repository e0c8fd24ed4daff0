%{
// The IDL scanner: one token per call from the preprocessed text in yyin, its value in yylval. Line markers move
// the position; literals are converted to their values here.
#include <zorv/base/types.h>
#include <zorv/mapping/string.h>

#include "syntax/idl_error.h"
#include "syntax/nesting.h"
#include "syntax/parser.h"
#include "syntax/preprocessor.h"
#include "syntax/scanner.h"
#include "syntax/grammar.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// An integer literal; one above 2^64-1 ends the compilation rather than wrapping.
CORBA::ULongLong integer_literal(const char* digits, unsigned base) {
  CORBA::ULongLong value = 0;
  for (const char* p = digits; *p; ++p) {
    const unsigned d = static_cast<unsigned>(digit_value(*p));
    if (value > (~0ULL - d) / base) {
      IDLError::at(idl_lexFile ? idl_lexFile : "", idl_line_no, "integer literal out of range").report();
    }
    value = value * base + d;
  }
  return value;
}

// A floating or fixed literal, read the same whatever the process's locale.
CORBA::LongDouble floating_literal(const char* text, size_t length) {
  static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
  const std::string copy(text, length);
  return ::strtold_l(copy.c_str(), nullptr, c_locale);
}

// One character or escape at p, which moves past it. A plain byte is widened unsigned.
CORBA::ULong translate(const char*& p, bool wide) {
  if (*p != '\\') return static_cast<unsigned char>(*p++);
  ++p;
  const char c = *p++;
  switch (c) {
    case 'n': return 10;
    case 't': return 9;
    case 'v': return 11;
    case 'b': return 8;
    case 'r': return 13;
    case 'f': return 12;
    case 'a': return 7;
    case 'x':
    case 'u': {
      const int most = c == 'x' ? 2 : 4;
      CORBA::ULong value = 0;
      for (int i = 0; i < most && std::isxdigit(static_cast<unsigned char>(*p)); ++i) value = value * 16 + digit_value(*p++);
      return value;
    }
    default:
      break;
  }
  if (c >= '0' && c <= '7') {
    CORBA::ULong value = static_cast<CORBA::ULong>(c - '0');
    for (int i = 1; i < 3 && *p >= '0' && *p <= '7'; ++i) value = value * 8 + static_cast<CORBA::ULong>(*p++ - '0');
    return wide ? value : (value & 0xFF);
  }
  return static_cast<unsigned char>(c);  // \\ \? \' \"
}

// The value of a string literal's text between its quotes; an escape of value 0 ends it.
char* string_literal(const char* begin, const char* end) {
  char* s = CORBA::string_alloc(static_cast<CORBA::ULong>(end - begin));
  size_t n = 0;
  for (const char* p = begin; p < end;) {
    const CORBA::ULong c = translate(p, false);
    if (c == 0) break;
    s[n++] = static_cast<char>(c);
  }
  s[n] = '\0';
  return s;
}

CORBA::WChar* wstring_literal(const char* begin, const char* end) {
  CORBA::WChar* s = CORBA::wstring_alloc(static_cast<CORBA::ULong>(end - begin));
  size_t n = 0;
  for (const char* p = begin; p < end;) {
    const CORBA::ULong c = translate(p, true);
    if (c == 0) break;
    s[n++] = static_cast<CORBA::WChar>(c);
  }
  s[n] = 0;
  return s;
}

// A bracket that opens one more level: past max_nesting levels the compilation ends here, before the grammar and
// every walk after it would have to follow the nesting.
int opened(int token) {
  if (++idl_nesting > max_nesting)
    IDLError(43, idl_lexFile ? idl_lexFile : "", idl_line_no, {yytext, std::to_string(max_nesting)}).report();
  return token;
}

int closed(int token) {
  --idl_nesting;
  return token;
}

}  // namespace

int idl_nesting = 0;

// Each token's line as the scanner meets it, for the grammar's nodes that stand on the line of a token read before
// they are reduced.
#define YY_USER_ACTION yylloc.first_line = idl_line_no;
%}

%option noyywrap nounput noinput

D       [0-9]
H       [0-9a-fA-F]
E       [eE][+-]?{D}+
ESC     \\([ntvbrfa\\?'"]|[0-7]{1,3}|x{H}{1,2})
WESC    {ESC}|\\u{H}{1,4}

%%

[ \t\r]                 ;
\n                      { ++idl_line_no; }
"//"[^\n]*              ;
"#pragma"[^\n]*\n       { ++idl_line_no; yylval.text = CORBA::string_dup(yytext); return T_PRAGMA; }
"#"[^\n]*\n             {
                          if (preprocessor_directive(yytext) != LineMarker::position) {
                            yylval.text = CORBA::string_dup(yytext);
                            return T_INCLUDE;
                          }
                        }

"{"                     return opened(T_LEFT_CURLY_BRACKET);
"}"                     return closed(T_RIGHT_CURLY_BRACKET);
"["                     return opened(T_LEFT_SQUARE_BRACKET);
"]"                     return closed(T_RIGHT_SQUARE_BRACKET);
"("                     return opened(T_LEFT_PARANTHESIS);
")"                     return closed(T_RIGHT_PARANTHESIS);
":"                     return T_COLON;
","                     return T_COMMA;
";"                     return T_SEMICOLON;
"="                     return T_EQUAL;
">>"                    return T_SHIFTRIGHT;
"<<"                    return T_SHIFTLEFT;
"+"                     return T_PLUS_SIGN;
"-"                     return T_MINUS_SIGN;
"*"                     return T_ASTERISK;
"/"                     return T_SOLIDUS;
"%"                     return T_PERCENT_SIGN;
"~"                     return T_TILDE;
"|"                     return T_VERTICAL_LINE;
"^"                     return T_CIRCUMFLEX;
"&"                     return T_AMPERSAND;
"<"                     return opened(T_LESS_THAN_SIGN);
">"                     return closed(T_GREATER_THAN_SIGN);

"import"                return T_IMPORT;
"const"                 return T_CONST;
"typedef"               return T_TYPEDEF;
"float"                 return T_FLOAT;
"double"                return T_DOUBLE;
"char"                  return T_CHAR;
"wchar"                 return T_WCHAR;
"fixed"                 return T_FIXED;
"boolean"               return T_BOOLEAN;
"string"                return T_STRING;
"wstring"               return T_WSTRING;
"void"                  return T_VOID;
"unsigned"              return T_UNSIGNED;
"long"                  return T_LONG;
"short"                 return T_SHORT;
"FALSE"                 return T_FALSE;
"TRUE"                  return T_TRUE;
"struct"                return T_STRUCT;
"union"                 return T_UNION;
"switch"                return T_SWITCH;
"case"                  return T_CASE;
"default"               return T_DEFAULT;
"enum"                  return T_ENUM;
"in"                    return T_IN;
"out"                   return T_OUT;
"interface"             return T_INTERFACE;
"abstract"              return T_ABSTRACT;
"valuetype"             return T_VALUETYPE;
"truncatable"           return T_TRUNCATABLE;
"supports"              return T_SUPPORTS;
"custom"                return T_CUSTOM;
"public"                return T_PUBLIC;
"private"               return T_PRIVATE;
"factory"               return T_FACTORY;
"native"                return T_NATIVE;
"ValueBase"             return T_VALUEBASE;
"typeId"                return T_TYPEID;
"typePrefix"            return T_TYPEPREFIX;
"getRaises"             return T_GETRAISES;
"setRaises"             return T_SETRAISES;
"local"                 return T_LOCAL;
"::"                    return T_SCOPE;
"module"                return T_MODULE;
"octet"                 return T_OCTET;
"any"                   return T_ANY;
"sequence"              return T_SEQUENCE;
"readonly"              return T_READONLY;
"attribute"             return T_ATTRIBUTE;
"exception"             return T_EXCEPTION;
"oneway"                return T_ONEWAY;
"inout"                 return T_INOUT;
"raises"                return T_RAISES;
"context"               return T_CONTEXT;
"Object"                return T_OBJECT;
"component"             return T_COMPONENT;
"provides"              return T_PROVIDES;
"uses"                  return T_USES;
"multiple"              return T_MULTIPLE;
"emits"                 return T_EMITS;
"publishes"             return T_PUBLISHES;
"consumes"              return T_CONSUMES;
"home"                  return T_HOME;
"manages"               return T_MANAGES;
"primaryKey"            return T_PRIMARYKEY;
"finder"                return T_FINDER;
"eventtype"             return T_EVENTTYPE;

[a-zA-Z_][a-zA-Z0-9_]*  { yylval.text = CORBA::string_dup(yytext); return T_IDENTIFIER; }

{D}+"."{D}*{E}          |
{D}+{E}                 |
{D}+"."{D}+             |
{D}+"."                 |
"."{D}+                 |
"."{D}+{E}              { yylval.floating = floating_literal(yytext, yyleng); return T_FLOATING_PT_LITERAL; }

{D}+[dD]                |
{D}+"."[dD]             |
"."{D}+[dD]             |
{D}+"."{D}+[dD]         { yylval.floating = floating_literal(yytext, yyleng - 1); return T_FIXED_PT_LITERAL; }

[1-9]{D}*               { yylval.integer = integer_literal(yytext, 10); return T_INTEGER_LITERAL; }
0[0-7]*                 { yylval.integer = integer_literal(yytext, 8); return T_INTEGER_LITERAL; }
0[xX]{H}*               { yylval.integer = integer_literal(yytext + 2, 16); return T_INTEGER_LITERAL; }

"'"([^\t\n\\']|{ESC})"'" {
                          const char* p = yytext + 1;
                          yylval.character = static_cast<char>(translate(p, false));
                          return T_CHARACTER_LITERAL;
                        }
"L'"([^\t\n\\']|{WESC})"'" {
                          const char* p = yytext + 2;
                          yylval.wcharacter = static_cast<CORBA::WChar>(translate(p, true));
                          return T_WCHARACTER_LITERAL;
                        }
\"([^\t\n\\"]|{ESC})*\" {
                          yylval.text = string_literal(yytext + 1, yytext + yyleng - 1);
                          return T_STRING_LITERAL;
                        }
L\"([^\t\n\\"]|{WESC})*\" {
                          yylval.wtext = wstring_literal(yytext + 2, yytext + yyleng - 1);
                          return T_WSTRING_LITERAL;
                        }

.                       return T_UNKNOWN;

%%
