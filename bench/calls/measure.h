// Rounds of calls timed in turn, the floor's and the ORB's, so that a change in the machine's load falls on both.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

// Seconds per call, each the median of its rounds.
struct Medians {
  double floor = 0, zorv = 0;
};

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds per call of calls calls of call, which answers whether the reply was right; a wrong reply ends the run.
template <class Call>
double time_round(int calls, Call&& call) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) {
    if (!call()) {
      std::fprintf(stderr, "a reply differs from what was sent\n");
      std::exit(3);
    }
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls;
}

// One unmeasured round of each to warm up, then rounds of floor and zorv in turn.
template <class Floor, class Zorv>
Medians interleave(int rounds, int calls, Floor&& floor, Zorv&& zorv) {
  time_round(std::max(1, calls / 4), floor);
  time_round(std::max(1, calls / 4), zorv);
  std::vector<double> floors, zorvs;
  for (int r = 0; r < rounds; ++r) {
    floors.push_back(time_round(calls, floor));
    zorvs.push_back(time_round(calls, zorv));
  }
  return {median(floors), median(zorvs)};
}

}  // namespace bench
