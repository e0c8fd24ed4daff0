// What the compiler's front-end tests share: texts as input streams, and the parser run over them.
#pragma once

#include "syntax/parse_node.h"
#include "syntax/parser.h"
#include "syntax/scanner.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace idltest {

// A stream over a copy of text, closed with the holder.
class TextStream {
 public:
  explicit TextStream(const std::string& text) : text_(text) {
    stream_ = fmemopen(text_.empty() ? nullptr : text_.data(), text_.size(), "r");
    if (!stream_) stream_ = std::tmpfile();
  }
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;
  ~TextStream() { std::fclose(stream_); }
  std::FILE* get() const { return stream_; }

 private:
  std::string text_;
  std::FILE* stream_;
};

// The parser after a parse of text as the file x.idl.
inline std::unique_ptr<Parser> parse(const std::string& text) {
  TextStream input(text);
  auto parser = std::make_unique<Parser>(input.get(), "x.idl");
  parser->parse();
  return parser;
}

inline std::string dump(const ParseNode* node) {
  std::ostringstream out;
  if (node) node->print(out);
  return out.str();
}

// The dump of the tree of text.
inline std::string tree(const std::string& text) { return dump(parse(text)->getRootNode()); }

}  // namespace idltest
