#pragma once

#include <new>
#include <utility>

namespace ZORV {

// Holds a T that is never destroyed. Process-wide state lives in one, as a function-local static, so that other threads
// and late destructors can go on using it while the process exits:
//
//   Registry& registry() {
//     static Immortal<Registry> instance;
//     return *instance;
//   }
template <class T>
class Immortal {
 public:
  template <class... Args>
  explicit Immortal(Args&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }
  T* operator->() { return get(); }
  T& operator*() { return *get(); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace ZORV
