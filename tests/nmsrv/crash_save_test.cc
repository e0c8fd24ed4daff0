// The naming daemon killed at any point of the save it makes on its way out restarts with the whole old or the whole
// new database: a root of many bindings, so that the save takes a while, one more binding or one fewer each run, and
// kills spread over the stop (support/kills_during_save.h says how, and why no timing can fail the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "naming/daemon/database_text.h"
#include "support/kills_during_save.h"
#include "support/naming_daemon.h"
#include "support/scratch_dir.h"

namespace {

CosNaming::Name name(const char* id) {
  CosNaming::Name n;
  n.length(1);
  n[0].id = CORBA::string_dup(id);
  n[0].kind = CORBA::string_dup("");
  return n;
}

class NmsrvKilledDuringASave : public testing::Test {
 protected:
  void SetUp() override {
    int argc = 2;
    char program[] = "nmsrv_tests", no_server[] = "-ORBNoIIOPServer";
    char* argv[] = {program, no_server, nullptr};
    orb_ = CORBA::ORB_init(argc, argv);
    std::filesystem::create_directory(work_);
  }
  void TearDown() override { orb_->destroy(); }

  // A root context of many bindings to references that no one serves, some kilobytes each.
  void write_large_database(int bindings) {
    CORBA::Object_var thing = orb_->string_to_object("corbaloc::127.0.0.1:1/thing");
    const std::string value = CORBA::String_var(orb_->object_to_string(thing.in())).in();
    nmsrv::StoredDatabase db;
    db.records.emplace_back();
    for (int i = 0; i < bindings; ++i) db.records[0].push_back({"b" + std::to_string(i), "nobject:", value});
    std::ofstream(file_, std::ios::binary) << nmsrv::format_database(db);
  }

  // Starts the daemon on the database as it is and adds the binding "extra" when it lacks it, or removes it.
  std::unique_ptr<NamingDaemon> start_and_toggle(bool has_extra) {
    auto daemon =
        std::make_unique<NamingDaemon>(NamingDaemon::Start{NMSRV, work_, scratch_.path("err"), {"--db", "n.db"}});
    if (daemon->reference().empty()) {
      ADD_FAILURE() << daemon->err();
      return daemon;
    }
    EXPECT_EQ(daemon->err().find("oops"), std::string::npos) << daemon->err();
    CosNaming::NamingContextExt_var root = daemon->root(orb_.in());
    if (has_extra) {
      root->unbind(name("extra"));
    } else {
      CORBA::Object_var thing = orb_->string_to_object("corbaloc::127.0.0.1:1/extra");
      root->bind(name("extra"), thing.in());
    }
    return daemon;
  }

  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  const std::string work_ = scratch_.path("work");
  const std::string file_ = work_ + "/n.db";
};

TEST_F(NmsrvKilledDuringASave, RestartsWithTheWholeOldOrTheWholeNewDatabase) {
  write_large_database(6000);
  kills_during_save::check_kills(file_, [this](bool has_extra) { return start_and_toggle(has_extra); });
}

}  // namespace
