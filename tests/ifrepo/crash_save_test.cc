// The interface repository daemon killed at any point of the save it makes on its way out restarts with the whole
// old or the whole new database: many interfaces, so that the save takes a while, one alias more or one fewer each
// run, and kills spread over the stop (support/kills_during_save.h says how, and why no timing can fail the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "daemon.h"
#include "support/kills_during_save.h"
#include "support/scratch_dir.h"

namespace {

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
  kills_during_save::check_kills(file_, [this](bool has_extra) { return start_and_toggle(has_extra); });
}

}  // namespace
