#include "naming/daemon/database_text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace nmsrv {

namespace {

constexpr std::string_view blanks = " \t";

std::size_t backslashes_before(std::string_view text, std::size_t end) {
  std::size_t n = 0;
  while (n < end && text[end - n - 1] == '\\') ++n;
  return n;
}

// A line feed of a name stands in the key line behind a backslash, so that the key stays one record line; a line
// feed that the string form already escapes is left as it is.
void append_key(std::string& out, std::string_view key) {
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] == '\n' && backslashes_before(key, i) % 2 == 0) out += '\\';
    out += key[i];
  }
  out += '\n';
}

// The whole lines of a file, each without its line end. The text behind the last line feed is a line cut off, and
// is never given out.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {
    const std::size_t end = text.find('\n');
    crlf_ = end != std::string_view::npos && end > 0 && text[end - 1] == '\r';
  }

  bool next(std::string_view& line) {
    const std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) return false;
    line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (crlf_ && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }

  bool at_end() const { return at_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  bool crlf_ = false;
};

// The next word of text from at, blanks before it skipped; empty when there is none.
std::string_view word(std::string_view text, std::size_t& at) {
  const std::size_t begin = text.find_first_not_of(blanks, at);
  if (begin == std::string_view::npos) return {};
  at = std::min(text.find_first_of(blanks, begin), text.size());
  return text.substr(begin, at - begin);
}

// Reads a file line by line. Each step answers false once the text cannot be read further in step; a malformed
// binding only marks the file corrupted and is skipped, its two lines read.
class Reader {
 public:
  explicit Reader(std::string_view text) : lines_(text) {}

  ParsedDatabase read() {
    std::string_view header;
    if (!lines_.next(header) || (header != current_header && header != older_header)) {
      result_.state = FileState::unknown_header;
      return std::move(result_);
    }
    if (header == current_header) {
      read_current();
    } else {
      read_older();
    }
    return std::move(result_);
  }

 private:
  bool damaged() {
    result_.state = FileState::corrupted;
    return false;
  }

  void read_current() {
    std::size_t n = 0;
    if (!count(n)) return;
    for (std::size_t i = 0; i < n; ++i) {
      if (!id()) return;
    }
    for (std::size_t i = 0; i <= n; ++i) {
      if (!record()) return;
    }
    if (!lines_.at_end()) damaged();
  }

  void read_older() {
    if (!record()) return;
    while (!lines_.at_end()) {
      if (!id() || !record()) return;
    }
  }

  // A line that starts with a decimal number; the rest of the line is not read, as a hand-edited blank after the
  // number is no damage.
  bool count(std::size_t& n) {
    std::string_view line;
    if (!lines_.next(line)) return damaged();
    const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), n);
    return error == std::errc() || damaged();
  }

  bool id() {
    std::string_view line;
    if (!lines_.next(line)) return damaged();
    std::size_t at = 0;
    const std::string_view id = word(line, at);
    if (id.empty()) return damaged();
    result_.db.ids.emplace_back(id);
    return true;
  }

  bool record() {
    std::size_t bindings = 0;
    if (!count(bindings)) return false;
    StoredRecord& record = result_.db.records.emplace_back();
    for (std::size_t i = 0; i < bindings; ++i) {
      StoredBinding binding;
      std::string_view value_line;
      if (!key(binding.key) || !lines_.next(value_line)) return damaged();
      std::size_t at = 0;
      binding.type = word(value_line, at);
      binding.value = word(value_line, at);
      if ((binding.type != "ncontext:" && binding.type != "nobject:") || binding.value.empty()) {
        damaged();
        continue;
      }
      record.push_back(std::move(binding));
    }
    return true;
  }

  // A key line, with the lines that its escaped line feeds continue; the backslash of each is taken away again.
  bool key(std::string& key) {
    std::string_view line;
    if (!lines_.next(line)) return false;
    key = line;
    while (backslashes_before(key, key.size()) % 2 == 1) {
      if (!lines_.next(line)) return false;
      key.back() = '\n';
      key += line;
    }
    return true;
  }

  Lines lines_;
  ParsedDatabase result_;
};

}  // namespace

std::string format_database(const StoredDatabase& db) {
  std::string out;
  out.append(current_header).append("\n");
  out.append(std::to_string(db.ids.size())).append("\n");
  for (const std::string& id : db.ids) out.append(id).append("\n");
  for (const StoredRecord& record : db.records) {
    out.append(std::to_string(record.size())).append("\n");
    for (const StoredBinding& binding : record) {
      append_key(out, binding.key);
      out.append(binding.type).append(" ").append(binding.value).append("\n");
    }
  }
  return out;
}

ParsedDatabase parse_database(std::string_view text) { return Reader(text).read(); }

}  // namespace nmsrv
