#include <zorv/base/option_parser.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

bool takes_value(const std::string& kind) { return !kind.empty(); }

// Appends the words of one line of a configuration file.
void split_line(std::string_view line, std::vector<std::string>& words) {
  constexpr std::string_view blanks = " \t";
  const std::size_t first_word = words.size();
  for (std::size_t at = line.find_first_not_of(blanks); at != std::string_view::npos;
       at = line.find_first_not_of(blanks, at)) {
    const std::size_t end = std::min(line.find_first_of(blanks, at), line.size());
    words.emplace_back(line.substr(at, end - at));
    at = end;
  }
  if (words.size() > first_word && words[first_word].front() == '#') words.resize(first_word);
}

}  // namespace

ZORVGetOpt::ZORVGetOpt(const OptionTable& table) : table_(table) {}

const std::string* ZORVGetOpt::find(const std::string& name) const {
  const auto entry = table_.find(name);
  return entry == table_.end() ? nullptr : &entry->second;
}

bool ZORVGetOpt::parse_words(const std::vector<std::string>& words, bool ignore, std::vector<bool>& removed) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      removed[i] = true;
      return true;
    }
    if (!ignore && (word.empty() || word.front() != '-')) return true;

    if (const std::string* kind = find(word)) {
      removed[i] = true;
      if (!takes_value(*kind)) {
        options_.emplace_back(word, "");
        continue;
      }
      if (i + 1 == words.size()) {
        std::cerr << "missing argument for option " << word << std::endl;
        return false;
      }
      options_.emplace_back(word, words[++i]);
      removed[i] = true;
      continue;
    }

    // The value in the same word: behind a two-character name, else behind an "=".
    std::string name;
    std::string value;
    const std::string* kind = nullptr;
    if (word.size() > 2) {
      name = word.substr(0, 2);
      value = word.substr(2);
      kind = find(name);
    }
    if (const std::size_t equals = word.find('='); kind == nullptr && equals != std::string::npos && equals > 0) {
      name = word.substr(0, equals);
      value = word.substr(equals + 1);
      kind = find(name);
    }
    if (kind == nullptr) {
      if (ignore) continue;
      std::cerr << "unknown option: " << word << std::endl;
      return false;
    }
    if (!takes_value(*kind)) {
      std::cerr << "unexpected argument for option " << name << std::endl;
      return false;
    }
    options_.emplace_back(std::move(name), std::move(value));
    removed[i] = true;
  }
  return true;
}

bool ZORVGetOpt::parse(const std::vector<std::string>& words, bool ignore) {
  std::vector<bool> removed(words.size());
  return parse_words(words, ignore, removed);
}

bool ZORVGetOpt::parse_options(int& argc, char** argv) {
  if (argv == nullptr || argc <= 1) return true;
  int end = 1;
  while (end < argc && std::strcmp(argv[end], "--") != 0) ++end;
  int kept = end;
  if (!parse(kept, argv, true)) return false;
  std::copy(argv + end, argv + argc, argv + kept);
  const int count = kept + (argc - end);
  if (count < argc) argv[count] = nullptr;
  argc = count;
  return true;
}

bool ZORVGetOpt::parse(int& argc, char** argv, bool ignore) {
  if (argc <= 1) return true;
  const std::vector<std::string> words(argv + 1, argv + argc);
  std::vector<bool> removed(words.size());
  if (!parse_words(words, ignore, removed)) return false;

  int kept = 1;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!removed[i]) argv[kept++] = argv[i + 1];
  }
  if (kept < argc) argv[kept] = nullptr;
  argc = kept;
  return true;
}

bool ZORVGetOpt::parse(const std::string& filename, bool ignore) {
  std::string path = filename;
  if (!path.empty() && path.front() == '~') {
    const char* home = std::getenv("HOME");
    if (home == nullptr) return true;
    path.replace(0, 1, home);
  }

  std::ifstream file(path);
  std::vector<std::string> words;
  for (std::string line; std::getline(file, line);) {
    // A file written on Windows ends its lines with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    split_line(line, words);
  }
  return parse(words, ignore);
}
