// The entry points of the generated scanner and grammar, and the handler of line markers that the scanner calls.
// They share process-wide state: one input is scanned and parsed at a time, by the compiler's one thread.
#pragma once

#include <cstdio>

// Reads one token from yyin into yylval; 0 at the end of the input.
int yylex();
// Restarts the scanner on a new input.
void yyrestart(std::FILE* input);
extern char* yytext;
extern std::FILE* yyin;

// Parses what yylex reads; a syntax error ends the process.
int yyparse();
// Reports a syntax error at the scanner's position.
void yyerror(const char* message);
