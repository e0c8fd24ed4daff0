// Runs a function when the scope that made it ends, however it ends. Generated skeletons give back what a call's
// arguments and result hold through one, so that neither a failed decoding nor a servant's exception leaks them.
#pragma once

#include <utility>

namespace ZORV {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() { f_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F f_;
};

}  // namespace ZORV
