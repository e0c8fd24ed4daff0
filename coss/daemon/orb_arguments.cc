#include "daemon/orb_arguments.h"

#include <string_view>

namespace ZORV {

namespace {

// A -POAImplName without its value names nothing.
bool names_implementation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if ((word == "-POAImplName" && i + 1 < argc) || word.starts_with("-POAImplName=")) return true;
  }
  return false;
}

}  // namespace

OrbArguments::OrbArguments(int argc, char** argv, std::initializer_list<const char*> before, const char* implementation,
                           std::initializer_list<const char*> after) {
  words_.emplace_back(argc > 0 ? argv[0] : "");
  words_.insert(words_.end(), before.begin(), before.end());
  for (int i = 1; i < argc; ++i) words_.emplace_back(argv[i]);
  if (implementation && !names_implementation(argc, argv)) {
    words_.insert(words_.end(), {"-POAImplName", implementation});
  }
  words_.insert(words_.end(), after.begin(), after.end());
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
  argc_ = static_cast<int>(words_.size());
}

}  // namespace ZORV
