// The interface repository daemon saves its database while it serves: killed with SIGKILL during a storm of new values
// for a hundred constants, it restarts with every value that was acknowledged before its last two saves, or a later
// one of the same constant (support/kills_while_serving.h says how the kills are placed, and why no timing can fail
// the test).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "daemon.h"
#include "support/client_orb.h"
#include "support/kills_while_serving.h"
#include "support/scratch_dir.h"

namespace {

class IfrepoKilledWhileServing : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = client_orb();
    std::filesystem::create_directory(work_);
  }
  void TearDown() override { orb_->destroy(); }

  std::unique_ptr<Daemon> start() {
    return std::make_unique<Daemon>(work_, std::vector<std::string>{"--db", "r"},
                                    scratch_.path("err" + std::to_string(++runs_)));
  }

  // Sets the value of the constant "C<n % constants>" to n, having first defined the constants that are not there.
  std::function<void(int)> changer(const Daemon& daemon) {
    CORBA::Repository_var repository = daemon.repository(orb_.in());
    CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
    std::vector<CORBA::ConstantDef_var> defined(constants);
    for (int slot = 0; slot < constants; ++slot) {
      defined[slot] = constant(repository.in(), slot);
      if (!CORBA::is_nil(defined[slot].in())) continue;
      const std::string name = "C" + std::to_string(slot), id = "IDL:" + name + ":1.0";
      CORBA::Any none;
      none <<= CORBA::Long(-1);
      defined[slot] = repository->create_constant(id.c_str(), name.c_str(), "1.0", long_type.in(), none);
    }
    return [defined](int n) {
      CORBA::Any value;
      value <<= CORBA::Long(n);
      defined[n % constants]->value(value);
    };
  }

  std::function<bool(int)> holds(const Daemon& daemon) {
    CORBA::Repository_var repository = daemon.repository(orb_.in());
    std::vector<int> last(constants, -1);
    for (int slot = 0; slot < constants; ++slot) {
      CORBA::ConstantDef_var defined = constant(repository.in(), slot);
      if (CORBA::is_nil(defined.in())) continue;
      CORBA::Any_var value = defined->value();
      CORBA::Long n = -1;
      if (value.in() >>= n) last[slot] = n;
    }
    return [last](int n) { return last[n % constants] >= n; };
  }

  static constexpr int constants = 100;

  static CORBA::ConstantDef_ptr constant(CORBA::Repository_ptr repository, int slot) {
    CORBA::Contained_var found = repository->lookup_id(("IDL:C" + std::to_string(slot) + ":1.0").c_str());
    return CORBA::ConstantDef::_narrow(found.in());
  }

  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  const std::string work_ = scratch_.path("work");
  int runs_ = 0;
};

TEST_F(IfrepoKilledWhileServing, KeepsEveryChangeAcknowledgedBeforeItsLastTwoSaves) {
  kills_while_serving::check_kills(
      work_ + "/r.idl", 4, [this] { return start(); }, [this](const Daemon& d) { return changer(d); },
      [this](const Daemon& d) { return holds(d); });
}

}  // namespace
