// A count that many threads change at once and that is seldom read whole: each thread counts in a cache line chosen
// for it, so that threads on different processors do not take one line from each other at every step, and a reader
// of the whole count adds the lines up. Every step is sequentially consistent, as on a single atomic count, so that
// a thread that counts in and then loads a flag, and one that stores the flag and then reads the total, cannot both
// miss the other.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace ZORVMT {

class SpreadCount {
 public:
  SpreadCount() = default;
  SpreadCount(const SpreadCount&) = delete;
  SpreadCount& operator=(const SpreadCount&) = delete;

  // The line of the calling thread: threads take the lines in turn as they first count in any such count.
  static std::size_t own_line();

  // Counts one in on the calling thread's line, and answers it for the matching sub.
  std::size_t add() {
    const std::size_t line = own_line();
    lines_[line].count.fetch_add(1);
    return line;
  }
  // Counts one out on the line that add answered.
  void sub(std::size_t line) { lines_[line].count.fetch_sub(1); }
  // The count at this moment: a step made by the time of the call is in it, whichever line it was made on.
  long total() const {
    long sum = 0;
    for (const Line& line : lines_) sum += line.count.load();
    return sum;
  }

 private:
  static constexpr std::size_t line_count = 16;
  struct alignas(64) Line {
    std::atomic<long> count{0};
  };
  std::array<Line, line_count> lines_;
};

}  // namespace ZORVMT
