#include "back_ends.h"

#include <zorv/base/immortal.h>

#include "backend/cpp/code_gen_cpp.h"

BackEnds& BackEnds::built_in() {
  // Each back end of the library is added here, under the name of its option, when the list is first asked for.
  static ZORV::Immortal<BackEnds> back_ends;
  [[maybe_unused]] static const bool cpp = (back_ends->add("c++", std::make_unique<CppBackEnd<BackEnd>>()), true);
  return *back_ends;
}

void BackEnds::add(const std::string& name, std::unique_ptr<BackEnd> back_end) {
  back_ends_[name] = std::move(back_end);
}

BackEnd* BackEnds::find(const std::string& name) const {
  const auto found = back_ends_.find(name);
  return found == back_ends_.end() ? nullptr : found->second.get();
}
