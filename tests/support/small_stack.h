// Runs a test's step in a thread of its own with a small stack, so that a walk whose depth follows its input
// overflows it at once instead of passing on the default stack of several MiB.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <functional>

namespace support {

inline void on_small_stack(std::size_t octets, const std::function<void()>& f) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, octets), 0);
  pthread_t thread;
  auto run = [](void* step) -> void* {
    (*static_cast<const std::function<void()>*>(step))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&f)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

}  // namespace support
