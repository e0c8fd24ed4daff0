// Runs one parse over one preprocessed input stream and owns the tree it builds. Parses follow one another, never
// nest: the scanner and the grammar keep their state in globals, so one parse runs at a time in a process, in the
// compiler's one thread.
#pragma once

#include "syntax/parse_node.h"

#include <cstdio>

class Parser {
 public:
  // name must outlive the tree: nodes point to it.
  Parser(std::FILE* input, const char* name);
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  // Destroys the tree.
  ~Parser();

  // A syntax error ends the compilation.
  void parse();
  // Called by the grammar's start rule.
  void setRootNode(ParseNode* node);
  // Null before a parse and after one of an input without definitions. The parser keeps it.
  ParseNode* getRootNode() const { return root_; }

  // "file:line: message before 'token'" on the error stream, then the end of the process with status 1.
  [[noreturn]] static void parse_error(const char* file, const char* message, long line);

 private:
  std::FILE* input_;
  ParseNode* root_ = nullptr;
};

// The position of the scanner and the parse under way, shared by the scanner, the grammar and the nodes.
extern Parser* theParser;
extern const char* toplevelFile;
extern const char* idl_lexFile;
extern int idl_line_no;
