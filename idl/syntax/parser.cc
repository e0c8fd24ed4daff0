/*
 * Connects one input stream to the scanner and grammar through globals: the constructor names the
 * file, and parse() makes this parser current while yyparse runs.
 */
#include "syntax/parser.h"

#include "syntax/nesting.h"
#include "syntax/scanner.h"

#include <cstdlib>
#include <iostream>

Parser* theParser = nullptr;
const char* toplevelFile = nullptr;
const char* idl_lexFile = nullptr;
int idl_line_no = 0;

Parser::Parser(std::FILE* input, const char* name) : input_(input) {
  // Both names start as one text, so nodes count as top-level until a line marker names another
  // file.
  toplevelFile = name;
  idl_lexFile = name;
}

Parser::~Parser() { delete root_; }

void Parser::parse() {
  Parser* const saved = theParser;
  theParser = this;
  idl_line_no = 0;
  idl_nesting = 0;
  // The scanner's buffer may still hold the end of an earlier input.
  yyrestart(input_);
  yyparse();
  theParser = saved;
}

void Parser::setRootNode(ParseNode* node) {
  delete root_;
  root_ = node;
}

void Parser::parse_error(const char* file, const char* message, long line) {
  std::cerr << (file ? file : "") << ':' << line << ": " << message << " before '" << (yytext ? yytext : "") << "'"
            << std::endl;
  std::exit(1);
}
