/*
 * Tests what the SharedLib base class does in init and exit, without loading a library. FakeLib
 * answers symbol lookups from a map, so a test decides which entry points exist, and the functions
 * put there record their calls in the variables below.
 */
#include <gtest/gtest.h>
#include <zorv/base/shared_lib.h>
#include <zorv/base/types.h>
#include <zorv/version.h>

#include <map>
#include <string>

namespace {

// A library whose symbols are functions of this test.
class FakeLib : public ZORV::SharedLib {
 public:
  std::map<std::string, void*> symbols;

  // An absent name gives null, which is how init and exit learn that the library has no such entry
  // point.
  void* symbol(const char* name) override {
    const auto found = symbols.find(name);
    return found == symbols.end() ? nullptr : found->second;
  }
  std::string error() override { return ""; }
  explicit operator bool() override { return true; }
  std::string name() override { return "fake"; }
};

std::string version_seen;
CORBA::Boolean init_answer;
int exits;

CORBA::Boolean module_init(const char* version) {
  version_seen = version;
  return init_answer;
}

void module_exit() { ++exits; }

TEST(SharedLib, StartsAModuleWithTheVersionAndAnswersWhatItSays) {
  FakeLib lib;
  lib.symbols = {{"zorv_module_init", reinterpret_cast<void*>(&module_init)},
                 {"zorv_module_exit", reinterpret_cast<void*>(&module_exit)}};
  for (CORBA::Boolean answer : {TRUE, FALSE}) {
    init_answer = answer;
    // Cleared for each answer, so the version seen must come from this round's call and not from
    // the one before.
    version_seen.clear();
    EXPECT_EQ(lib.init(), answer == TRUE);
    EXPECT_EQ(version_seen, ZORV_VERSION);
  }
  exits = 0;
  lib.exit();
  EXPECT_EQ(exits, 1);
}

// With an empty symbol map init must answer false, and exit must do nothing instead of calling
// through a null pointer.
TEST(SharedLib, AnswersFalseForALibraryThatIsNoModule) {
  FakeLib lib;
  exits = 0;
  EXPECT_FALSE(lib.init());
  lib.exit();
  EXPECT_EQ(exits, 0);
}

}  // namespace
