// The naming daemon saves its database while it serves: killed with SIGKILL during a storm of rebinds of a few hundred
// names, it restarts with every rebind that was acknowledged before its last two saves, or a later one of the same
// name (support/kills_while_serving.h says how the kills are placed, and why no timing can fail the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

  // Rebinds the name "c<n % names>" to the object "<n>".
  std::function<void(int)> changer(const NamingDaemon& daemon) {
    CosNaming::NamingContext_var root = daemon.root(orb_.in());
    CORBA::ORB_var orb = CORBA::ORB::_duplicate(orb_.in());
    return [root, orb](int n) {
      CORBA::Object_var thing = orb->string_to_object(("corbaloc::127.0.0.1:1/" + std::to_string(n)).c_str());
      root->rebind(name(n % names), thing.in());
    };
  }

  std::function<bool(int)> holds(const NamingDaemon& daemon) {
    CosNaming::NamingContext_var root = daemon.root(orb_.in());
    std::vector<int> last(names, -1);
    for (int slot = 0; slot < names; ++slot) {
      try {
        CORBA::Object_var thing = root->resolve(name(slot));
        CORBA::ULong length = 0;
        const CORBA::Octet* key = thing->_ior()->profile(CORBA::IORProfile::TAG_ANY)->objectkey(length);
        last[slot] = std::stoi(std::string(reinterpret_cast<const char*>(key), length));
      } catch (const CosNaming::NamingContext::NotFound&) {
      }
    }
    return [last](int n) { return last[n % names] >= n; };
  }

  static constexpr int names = 500;

  static CosNaming::Name name(int slot) {
    CosNaming::Name name;
    name.length(1);
    name[0].id = CORBA::string_dup(("c" + std::to_string(slot)).c_str());
    name[0].kind = CORBA::string_dup("");
    return name;
  }

  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  const std::string work_ = scratch_.path("work");
  int runs_ = 0;
};

TEST_F(NmsrvKilledWhileServing, KeepsEveryRebindAcknowledgedBeforeItsLastTwoSaves) {
  kills_while_serving::check_kills(
      work_ + "/n.db", 6, [this] { return start(); }, [this](const NamingDaemon& d) { return changer(d); },
      [this](const NamingDaemon& d) { return holds(d); });
}

}  // namespace
