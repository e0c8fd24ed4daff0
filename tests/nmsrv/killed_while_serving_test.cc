// The naming daemon saves its database while it serves: killed with SIGKILL during a storm of binds, it restarts with
// every bind that was acknowledged before its last two saves (support/kills_while_serving.h says how the kills are
// placed, and why no timing can fail the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "support/client_orb.h"
#include "support/kills_while_serving.h"
#include "support/naming_daemon.h"
#include "support/scratch_dir.h"

namespace {

class NmsrvKilledWhileServing : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = client_orb();
    std::filesystem::create_directory(work_);
  }
  void TearDown() override { orb_->destroy(); }

  std::unique_ptr<NamingDaemon> start() {
    auto daemon = std::make_unique<NamingDaemon>(
        NamingDaemon::Start{NMSRV, work_, scratch_.path("err" + std::to_string(++runs_)), {"--db", "n.db"}});
    EXPECT_EQ(daemon->err().find("oops"), std::string::npos) << daemon->err();
    return daemon;
  }

  // Binds "c<n>" in the root.
  std::function<void(int)> changer(const NamingDaemon& daemon) {
    CosNaming::NamingContext_var root = daemon.root(orb_.in());
    CORBA::Object_var thing = orb_->string_to_object("corbaloc::127.0.0.1:1/thing");
    return [root, thing](int n) {
      CosNaming::Name name;
      name.length(1);
      name[0].id = CORBA::string_dup(("c" + std::to_string(n)).c_str());
      name[0].kind = CORBA::string_dup("");
      root->bind(name, thing.in());
    };
  }

  std::set<int> kept(const NamingDaemon& daemon) {
    CosNaming::NamingContext_var root = daemon.root(orb_.in());
    CosNaming::BindingList_var bindings;
    CosNaming::BindingIterator_var rest;
    root->list(~CORBA::ULong(0), bindings.out(), rest.out());
    std::set<int> numbers;
    for (CORBA::ULong i = 0; i < bindings->length(); ++i) {
      numbers.insert(std::stoi(std::string(bindings[i].binding_name[0].id.in()).substr(1)));
    }
    return numbers;
  }

  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  const std::string work_ = scratch_.path("work");
  int runs_ = 0;
};

TEST_F(NmsrvKilledWhileServing, KeepsEveryBindAcknowledgedBeforeItsLastTwoSaves) {
  kills_while_serving::check_kills(
      work_ + "/n.db", 6, [this] { return start(); }, [this](const NamingDaemon& d) { return changer(d); },
      [this](const NamingDaemon& d) { return kept(d); });
}

}  // namespace
