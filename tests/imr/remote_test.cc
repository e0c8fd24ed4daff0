// A repository kept by another process, called over IIOP from several threads at once: the entries, their text and
// the refusals travel as a peer sees them, and the server's POA runs the calls concurrently.
#include <string>
#include <thread>

#include "imr_fixture.h"
#include "support/child_server.h"

namespace {

using CORBA::ImplementationDef;

class ImrRemote : public testing::Test {
 protected:
  void SetUp() override {
    int argc = static_cast<int>(args_.size()) - 1;
    orb = CORBA::ORB_init(argc, args_.data());
    std::string line;
    while (server_.read_line(line) && line != "end") {
      if (line.rfind("repository ", 0) == 0) {
        CORBA::Object_var obj = orb->string_to_object(line.substr(line.find(' ') + 1).c_str());
        repo = CORBA::ImplRepository::_narrow(obj.in());
      } else if (line.rfind("served ", 0) == 0) {
        served = orb->string_to_object(line.substr(line.find(' ') + 1).c_str());
      }
    }
    ASSERT_FALSE(CORBA::is_nil(repo.in()));
  }
  void TearDown() override {
    repo = CORBA::ImplRepository::_nil();
    served = CORBA::Object::_nil();
    orb->destroy();
  }

  // Closes the server's input, which ends it, and answers its exit status.
  int stop_server() { return server_.stop(); }

  CORBA::ORB_var orb;
  CORBA::ImplRepository_var repo;
  CORBA::Object_var served;  // an object whose server answers its implementation definition

 private:
  std::vector<char*> args_{const_cast<char*>("imr_tests"), const_cast<char*>("-ORBNoIIOPServer"), nullptr};
  ChildServer server_{IMR_SERVER, {"-ORBIIOPAddr", "inet:127.0.0.1:0"}};
};

TEST_F(ImrRemote, ClientsOfAnotherProcessCreateRestoreFindAndDestroyAtOnce) {
  const Fields mine{
      "my server", ImplementationDef::ActivatePOA, "/bin/srv -x", {{"IDL:A:1.0", ""}, {"IDL:B:1.0", "k1"}}};
  CORBA::ImplementationDef_var made =
      repo->create(mine.mode, object_list(mine.objects), mine.name.c_str(), mine.command.c_str());
  const CORBA::String_var text = made->tostring();
  EXPECT_STREQ(text.in(), "'my server' poa '/bin/srv -x' IDL:A:1.0 IDL:B:1.0#k1");
  CORBA::ImplementationDef_var restored = repo->restore(text.in());
  EXPECT_EQ(fields_of(restored), mine);

  constexpr int threads = 4;
  constexpr int rounds = 10;
  // Each round adds two entries and destroys one of them through a reference that a find operation handed out.
  auto work = [this](int id) {
    const std::string name = "r" + std::to_string(id);
    const std::string repoid = "IDL:R" + std::to_string(id) + ":1.0";
    const std::string line = name + " poa cmd " + repoid + "#k";
    for (int round = 0; round < rounds; round++) {
      CORBA::ImplementationDef_var entry =
          repo->create(ImplementationDef::ActivatePOA, object_list({{repoid, "k"}}), name.c_str(), "cmd");
      EXPECT_STREQ(CORBA::String_var(entry->tostring()).in(), line.c_str());
      CORBA::ImplementationDef_var again = repo->restore(line.c_str());
      expect_bad_param([&] { CORBA::ImplementationDef_var ignored = repo->restore("srv poa cmd"); });
      std::unique_ptr<CORBA::ImplRepository::ImplDefSeq> found(
          repo->find_by_repoid_tag(repoid.c_str(), object_list({{"", "k"}})[0].tag));
      ASSERT_EQ(found->length(), static_cast<CORBA::ULong>(round + 2));
      repo->destroy((*found)[0]);
    }
  };
  std::vector<std::thread> running;
  for (int id = 0; id < threads; id++) running.emplace_back(work, id);
  for (std::thread& t : running) t.join();

  std::unique_ptr<CORBA::ImplRepository::ImplDefSeq> all(repo->find_all());
  EXPECT_EQ(all->length(), static_cast<CORBA::ULong>(2 + threads * rounds));
  for (int id = 0; id < threads; id++) {
    EXPECT_EQ(names(repo->find_by_name(("r" + std::to_string(id)).c_str())).size(), std::size_t{rounds});
  }
  EXPECT_EQ(stop_server(), 0);
}

// The client asks the object, and makes of the answer an entry it can call: the definition travels as a peer's
// reference and is then called in the server's process.
TEST_F(ImrRemote, AnObjectAnswersItsImplementationDefinition) {
  ASSERT_FALSE(CORBA::is_nil(served.in()));
  CORBA::ImplementationDef_var entry = served->_get_implementation();
  ASSERT_FALSE(CORBA::is_nil(entry.in()));
  EXPECT_EQ(fields_of(entry),
            (Fields{"served", ImplementationDef::ActivatePOA, "/bin/served", {{"IDL:Served:1.0", ""}}}));
  // An object of a static skeleton answers only what its interface and the standard operations name.
  EXPECT_THROW(CORBA::ImplementationDef_var none = repo->_get_implementation(), CORBA::BAD_OPERATION);
  EXPECT_EQ(stop_server(), 0);
}

}  // namespace
