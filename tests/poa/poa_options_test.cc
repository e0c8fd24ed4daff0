// The POA's options, read from the configuration file and the command line while the ORB starts.
#include <fstream>

#include "poa/poa_options.h"
#include "poa_fixture.h"
#include "support/scratch_dir.h"

namespace {

struct Case {
  const char* name;
  std::string rc;                 // the configuration file's text
  std::vector<std::string> args;  // after the program's name; "@rc" stands for the file's path
  bool starts;                    // FALSE: ORB_init raises CORBA::INITIALIZE
  std::vector<std::string> left;  // what argv holds afterwards, after the program's name
  const char* impl_name;          // the value the POA sees, null for none
  const char* persistent_id;      // the id of a persistent child "P" of the root
};

class POAOptions : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override {
    if (!CORBA::is_nil(orb.in())) orb->destroy();
  }
  SavedPOAOptions options_;
  CORBA::ORB_var orb;
};

TEST_P(POAOptions, AreTakenOutOfArgvAndNameTheImplementation) {
  const Case& c = GetParam();
  ScratchDir scratch;
  const std::string rc = scratch.path("rc");
  std::ofstream(rc) << c.rc;
  std::vector<std::string> words = {"prog"};
  for (const std::string& arg : c.args) words.push_back(arg == "@rc" ? rc : arg);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());

  if (!c.starts) {
    EXPECT_THROW(orb = CORBA::ORB_init(argc, argv.data()), CORBA::INITIALIZE);
    return;
  }
  orb = CORBA::ORB_init(argc, argv.data());
  std::vector<std::string> left;
  for (int i = 1; i < argc; ++i) left.push_back(argv[i]);
  EXPECT_EQ(left, c.left);
  EXPECT_EQ(argv[argc], nullptr);
  const char* impl = ZORVPOA::poaopts()["-POAImplName"];
  if (c.impl_name == nullptr) {
    EXPECT_EQ(impl, nullptr);
  } else {
    EXPECT_STREQ(impl, c.impl_name);
  }

  CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
  CORBA::PolicyList policies;
  policies.length(1);
  policies[0] = root->create_lifespan_policy(PortableServer::PERSISTENT);
  if (c.persistent_id == nullptr) {
    // Without an implementation name no POA can be persistent.
    EXPECT_THROW(root->create_POA("P", PortableServer::POAManager::_nil(), policies),
                 PortableServer::POA::InvalidPolicy);
    return;
  }
  PortableServer::POA_var child = root->create_POA("P", PortableServer::POAManager::_nil(), policies);
  CORBA::OctetSeq_var id = child->id();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(id->get_buffer()), id->length()), c.persistent_id);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, POAOptions,
    testing::Values(Case{"none", "", {"keep"}, true, {"keep"}, nullptr, "Default/P"},
                    Case{"command line over file",
                         "-POAImplName Y\n",
                         {"-ORBConfFile", "@rc", "-POAImplName", "X", "keep"},
                         true,
                         {"keep"},
                         "X",
                         "X/P"},
                    Case{"file alone", "-POAImplName Y\n", {"-ORBConfFile", "@rc"}, true, {}, "Y", "Y/P"},
                    Case{"escaped name", "", {"-POAImplName", "a/b"}, true, {}, "a/b", "a\\/b/P"},
                    Case{"named after the POA", "", {"-POAImplName", "P"}, true, {}, "P", "P"},
                    Case{"after a double dash",
                         "",
                         {"--", "-POAImplName", "X"},
                         true,
                         {"--", "-POAImplName", "X"},
                         nullptr,
                         "Default/P"},
                    Case{"value missing", "", {"-POARemoteIOR"}, false, {}, nullptr, ""},
                    Case{"empty name", "", {"-POAImplName", ""}, true, {}, "", nullptr},
                    Case{"name missing", "", {"keep", "-POAImplName"}, false, {}, nullptr, ""}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// A server told to use an implementation repository that it cannot reach does not get a root POA.
TEST(POAMediator, AnUnusableRepositoryRefusesTheRootPOA) {
  const SavedPOAOptions options;
  std::vector<std::string> words = {"prog", "-POAImplName", "S", "-POARemoteIOR", "IOR:00"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv.data());
  EXPECT_THROW(orb->resolve_initial_references("RootPOA"), CORBA::INITIALIZE);
  EXPECT_THROW(orb->resolve_initial_references("RootPOA"), CORBA::INITIALIZE);
  orb->destroy();
}

}  // namespace
