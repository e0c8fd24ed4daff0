// Kills a daemon with SIGKILL at points spread over the save it makes when it is asked to stop, and tells where each
// kill landed from what it left beside the database. Wherever a kill lands, the database must hold exactly what it
// held before the save or exactly what the save meant to write; a temporary file may stay behind, a torn database
// never. The points are delays after the stop signal, stepped evenly over 1.25 times the length of a whole stop, so
// that a few land before the save begins, most inside it and a few after it ends. The property holds at any point,
// so a delay that the machine's load stretches moves a kill elsewhere and never fails the test.
//
// Daemon is one of the tests' daemon processes: signal(int) sends a signal, stop(int) sends one and waits for the end.
#pragma once

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace kills_during_save {

using Clock = std::chrono::steady_clock;

// The number of points: SAVE_KILL_POINTS (100 unless the build says otherwise), or ZORV_SAVE_KILLS when set.
inline int points() {
#ifndef SAVE_KILL_POINTS
#define SAVE_KILL_POINTS 100
#endif
  const char* given = std::getenv("ZORV_SAVE_KILLS");
  return given != nullptr && std::atoi(given) > 0 ? std::atoi(given) : SAVE_KILL_POINTS;
}

// Stops the daemon in order and answers its exit status and how long it took from the signal to the end.
template <class Daemon>
int timed_stop(Daemon& daemon, Clock::duration& length) {
  const Clock::time_point begin = Clock::now();
  const int status = daemon.stop(SIGTERM);
  length = Clock::now() - begin;
  return status;
}

inline Clock::duration delay(int point, int points, Clock::duration stop_length) {
  return stop_length * 5 * point / (4 * points);
}

// Asks the daemon to stop and kills it after delay; answers true when the kill came before the daemon ended.
template <class Daemon>
bool kill_during_stop(Daemon& daemon, Clock::duration delay) {
  daemon.signal(SIGTERM);
  std::this_thread::sleep_for(delay);
  return daemon.stop(SIGKILL) == 256 + SIGKILL;
}

// The files in the database's directory besides the database and its lock file, which a killed daemon leaves, each
// with the time it was last written.
inline std::map<std::string, std::filesystem::file_time_type> beside(const std::filesystem::path& file) {
  std::map<std::string, std::filesystem::file_time_type> found;
  const std::filesystem::path lock = file.filename().string() + ".lock";
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::filesystem::path name = entry.path().filename();
    if (name != file.filename() && name != lock) found[name.string()] = entry.last_write_time();
  }
  return found;
}

// Where the kills landed, by what they left.
struct Tally {
  int before = 0;  // the old database and no temporary file: the save had not begun, or had not yet made its file
  int inside = 0;  // the old database and a temporary file written by this save: killed while writing or syncing
  int after = 0;   // the new database: the rename was done
  int missed = 0;  // the daemon had ended before the kill

  void count(bool killed, bool replaced, bool written) {
    if (!killed)
      ++missed;
    else if (replaced)
      ++after;
    else if (written)
      ++inside;
    else
      ++before;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Tally& tally) {
  return out << "kills before the save's file " << tally.before << ", while writing it " << tally.inside
             << ", after the rename " << tally.after << ", after the end " << tally.missed;
}

inline std::string read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The whole check over the database file. start_and_toggle(has_extra) starts the daemon on the database as it is,
// adds one entry when has_extra is false or removes it when true, and answers the daemon (a std::unique_ptr). Two
// whole stops first write the two databases the runs go between and say how long a stop takes; then each point
// starts the daemon, toggles the entry and kills the daemon during its stop. What the kills leave beside the database
// stays there, so that the next saves must cope with it.
template <class StartAndToggle>
void check_kills(const std::string& file, StartAndToggle start_and_toggle) {
  Clock::duration stop_length{}, second_length{};
  auto daemon = start_and_toggle(false);
  ASSERT_EQ(timed_stop(*daemon, stop_length), 0) << daemon->err();
  const std::string with_extra = read(file);
  daemon = start_and_toggle(true);
  ASSERT_EQ(timed_stop(*daemon, second_length), 0) << daemon->err();
  const std::string without_extra = read(file);
  ASSERT_NE(with_extra, without_extra);
  stop_length = std::min(stop_length, second_length);

  Tally tally;
  const int count = points();
  for (int point = 0; point < count && !testing::Test::HasFailure(); ++point) {
    const bool had_extra = read(file) == with_extra;
    const auto before = beside(file);
    daemon = start_and_toggle(had_extra);
    const bool killed = kill_during_stop(*daemon, delay(point, count, stop_length));
    const std::string now = read(file);
    ASSERT_TRUE(now == with_extra || now == without_extra)
        << "point " << point << " left " << now.size() << " bytes: " << now.substr(0, 200);
    const auto after = beside(file);
    ASSERT_LE(after.size(), 1u) << "point " << point << " left " << after.size() << " files beside the database, "
                                << after.begin()->first << " and " << std::next(after.begin())->first << " among them";
    tally.count(killed, (now == with_extra) != had_extra, !after.empty() && after != before);
  }
  // The last file read back whole.
  daemon = start_and_toggle(read(file) == with_extra);
  std::cout << tally << std::endl;
}

}  // namespace kills_during_save
