// An element for the tests of holders and sequences: counts how many of its kind live and how often one was copied
// or moved, so that a test sees leaks, double frees and the cost of growth.
#pragma once

struct Counted {
  static inline int live = 0;
  static inline int transfers = 0;

  static void reset() { live = transfers = 0; }

  Counted() { ++live; }
  Counted(int v) : value(v) { ++live; }
  Counted(const Counted& other) : value(other.value) { ++live, ++transfers; }
  Counted(Counted&& other) noexcept : value(other.value) { ++live, ++transfers; }
  Counted& operator=(const Counted&) = default;
  Counted& operator=(Counted&&) = default;
  ~Counted() { --live; }

  int value = -1;
};
