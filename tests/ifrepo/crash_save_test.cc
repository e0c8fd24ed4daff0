// The interface repository daemon killed at any point of the save it makes on its way out restarts with the whole
// old or the whole new database: many interfaces, so that the save takes a while, one alias more or one fewer each
// run, and kills spread over the stop (support/kills_during_save.h says how, and why no timing can fail the test).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "daemon.h"
#include "support/kills_during_save.h"
#include "support/scratch_dir.h"

namespace {

std::string read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class IfrepoKilledDuringASave : public testing::Test {
 protected:
  void SetUp() override {
    int argc = 2;
    char program[] = "ifrepo_tests", no_server[] = "-ORBNoIIOPServer";
    char* argv[] = {program, no_server, nullptr};
    orb_ = CORBA::ORB_init(argc, argv);
    std::filesystem::create_directory(work_);
  }
  void TearDown() override { orb_->destroy(); }

  void write_large_database(int interfaces) {
    std::ostringstream idl;
    for (int i = 0; i < interfaces; ++i) {
      idl << "module M" << i << " {\n  struct S { long a; double b; string c; };\n  interface I {\n"
          << "    S get(in long key, out string note);\n    void put(in S value);\n    attribute long size;\n  "
             "};\n};\n";
    }
    std::ofstream(file_) << idl.str();
  }

  // Starts the daemon on the database as it is and adds the alias Extra when it lacks it, or removes it.
  std::unique_ptr<Daemon> start_and_toggle(bool has_extra) {
    auto daemon = std::make_unique<Daemon>(work_, std::vector<std::string>{"--db", "r"}, scratch_.path("err"));
    if (daemon->reference().empty()) {
      ADD_FAILURE() << daemon->err();
      return daemon;
    }
    CORBA::Repository_var repository = daemon->repository(orb_.in());
    if (has_extra) {
      CORBA::Contained_var extra = repository->lookup_id("IDL:Extra:1.0");
      extra->destroy();
    } else {
      CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
      CORBA::AliasDef_var alias = repository->create_alias("IDL:Extra:1.0", "Extra", "1.0", long_type.in());
    }
    return daemon;
  }

  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  const std::string work_ = scratch_.path("work");
  const std::string file_ = work_ + "/r.idl";
};

TEST_F(IfrepoKilledDuringASave, RestartsWithTheWholeOldOrTheWholeNewDatabase) {
  write_large_database(300);
  // The two databases the runs go between, each written by a whole stop, and how long a stop takes.
  kills_during_save::Clock::duration stop_length{}, second_length{};
  auto daemon = start_and_toggle(false);
  ASSERT_EQ(kills_during_save::timed_stop(*daemon, stop_length), 0) << daemon->err();
  const std::string with_extra = read(file_);
  daemon = start_and_toggle(true);
  ASSERT_EQ(kills_during_save::timed_stop(*daemon, second_length), 0) << daemon->err();
  const std::string without_extra = read(file_);
  ASSERT_NE(with_extra, without_extra);
  stop_length = std::min(stop_length, second_length);

  kills_during_save::Tally tally;
  const int points = kills_during_save::points();
  for (int point = 0; point < points && !HasFailure(); ++point) {
    const bool had_extra = read(file_) == with_extra;
    daemon = start_and_toggle(had_extra);
    const bool killed =
        kills_during_save::kill_during_stop(*daemon, kills_during_save::delay(point, points, stop_length));
    const std::string now = read(file_);
    ASSERT_TRUE(now == with_extra || now == without_extra)
        << "point " << point << " left " << now.size() << " bytes: " << now.substr(0, 200);
    tally.count(killed, (now == with_extra) != had_extra, kills_during_save::remove_temporaries(file_));
  }
  // The last file read back whole.
  daemon = start_and_toggle(read(file_) == with_extra);
  std::cout << tally << std::endl;
}

}  // namespace
