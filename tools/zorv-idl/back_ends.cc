#include "back_ends.h"

#include <zorv/base/immortal.h>

BackEnds& BackEnds::built_in() {
  // Each back end of the library is added here, under the name of its option, when the list is first asked for.
  static ZORV::Immortal<BackEnds> back_ends;
  return *back_ends;
}

void BackEnds::add(const std::string& name, std::unique_ptr<BackEnd> back_end) {
  back_ends_[name] = std::move(back_end);
}

BackEnd* BackEnds::find(const std::string& name) const {
  const auto found = back_ends_.find(name);
  return found == back_ends_.end() ? nullptr : found->second.get();
}
