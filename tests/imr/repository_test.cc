// The repository's list of entries: what the find operations answer, what destroy takes out, and the same under
// calls from several threads at once.
#include <atomic>
#include <thread>

#include "imr_fixture.h"

namespace {

using CORBA::ImplementationDef;
using Names = std::vector<std::string>;

CORBA::ImplementationDef::ObjectTag tag_of(const std::string& text) { return object_list({{"", text}})[0].tag; }

TEST_F(ImrTest, FindOperationsAnswerInListOrderEachEntryOnce) {
  EXPECT_TRUE(names(repo->find_all()).empty());
  CORBA::ImplementationDef_var any_idl = create("any idl", {{"IDL:*", ""}});
  CORBA::ImplementationDef_var foo = create("foo", {{"IDL:Foo:1.0", "k1"}, {"IDL:Foo:1.?", "k2"}});
  CORBA::ImplementationDef_var set = create("set", {{"IDL:[A-F]oo:1.0", ""}});
  CORBA::ImplementationDef_var twin = create("foo", {{"IDL:Bar:1.0", "k1"}});

  struct Case {
    const char* repoid;
    const char* tag;
    Names found;
  };
  // The stored id is the pattern, the asked one the plain string.
  const Case cases[] = {
      // Once each, though "foo" lists two objects that match.
      {"IDL:Foo:1.0", "", {"any idl", "foo", "set"}},
      {"IDL:*", "", {"any idl"}},
      {"RMI:Foo:1.0", "", {}},
      // With a tag, an object matching only by id does not count.
      {"IDL:Foo:1.0", "k2", {"foo"}},
      {"IDL:Bar:1.0", "k2", {}},
      {"IDL:Foo:1.0", "k", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.repoid) + " " + c.tag);
    EXPECT_EQ(names(repo->find_by_repoid_tag(c.repoid, tag_of(c.tag))), c.found);
    if (*c.tag == '\0') {
      EXPECT_EQ(names(repo->find_by_repoid(c.repoid)), c.found);
    }
  }

  EXPECT_EQ(names(repo->find_by_name("foo")), (Names{"foo", "foo"}));
  EXPECT_TRUE(names(repo->find_by_name("Foo")).empty());
  EXPECT_TRUE(names(repo->find_by_name("any")).empty());
  EXPECT_EQ(names(repo->find_all()), (Names{"any idl", "foo", "set", "foo"}));
  std::unique_ptr<CORBA::ImplRepository::ImplDefSeq> found(repo->find_by_name("foo"));
  EXPECT_TRUE((*found)[0]->_is_equivalent(foo));
  EXPECT_TRUE((*found)[1]->_is_equivalent(twin));
}

TEST_F(ImrTest, DestroyTakesTheEntryOutOfTheListOnly) {
  CORBA::ImplementationDef_var a = create("a", {{"IDL:A:1.0", ""}});
  CORBA::ImplementationDef_var b = create("b", {{"IDL:A:1.0", ""}});
  CORBA::ImplementationDef_var c = create("c", {{"IDL:A:1.0", ""}});

  // Another reference to the same object is equivalent.
  CORBA::String_var text = orb->object_to_string(b);
  CORBA::Object_var b_again = orb->string_to_object(text);
  CORBA::ImplementationDef_var b_narrowed = CORBA::ImplementationDef::_narrow(b_again);
  ASSERT_NE(b_narrowed.in(), b.in());
  repo->destroy(b_narrowed);
  EXPECT_EQ(names(repo->find_all()), (Names{"a", "c"}));
  EXPECT_EQ(names(repo->find_by_repoid("IDL:A:1.0")), (Names{"a", "c"}));

  // The entry stays active in the root POA: its reference keeps working and can be changed.
  const PortableServer::ServantBase_var active = root->reference_to_servant(b);
  EXPECT_NE(active.in(), nullptr);
  b->command("changed");
  EXPECT_EQ(CORBA::String_var(b->tostring()).in(), std::string("b poa changed IDL:A:1.0"));

  // What the list does not hold is ignored.
  repo->destroy(b);
  repo->destroy(CORBA::ImplementationDef::_nil());
  repo->destroy(a);
  EXPECT_EQ(names(repo->find_all()), (Names{"c"}));
}

TEST_F(ImrTest, EntriesChangeAsTheirAttributesAreSet) {
  CORBA::ImplementationDef_var entry = create("srv", {{"IDL:A:1.0", ""}});
  entry->objs(object_list({{"IDL:B:1.0", "t"}, {"IDL:C:1.0", ""}}));
  entry->command("run it");
  EXPECT_EQ(CORBA::String_var(entry->tostring()).in(), std::string("srv poa 'run it' IDL:B:1.0#t IDL:C:1.0"));
  EXPECT_TRUE(names(repo->find_by_repoid("IDL:A:1.0")).empty());
  EXPECT_EQ(names(repo->find_by_repoid_tag("IDL:B:1.0", tag_of("t"))), (Names{"srv"}));
}

TEST_F(ImrTest, ThreadsCreateFindAndDestroyAtOnce) {
  constexpr int threads = 4;
  constexpr int rounds = 40;
  // Each thread makes its own entries and takes every other one out again, finds its own among all, and rewrites
  // and reads one entry that every thread shares.
  CORBA::ImplementationDef_var shared = create("shared", {{"IDL:S:1.0", ""}});
  std::atomic<int> failures{0};
  auto work = [&](int id) {
    const std::string name = "t" + std::to_string(id);
    const std::string repoid = "IDL:T" + std::to_string(id) + ":1.0";
    for (int round = 0; round < rounds; round++) {
      CORBA::ImplementationDef_var made = create(name.c_str(), {{repoid, ""}});
      if (round % 2 == 1) repo->destroy(made);
      const std::size_t kept = round / 2 + 1;
      if (names(repo->find_by_name(name.c_str())).size() != kept) failures++;
      if (names(repo->find_by_repoid(repoid.c_str())).size() != kept) failures++;
      names(repo->find_all());
      shared->objs(object_list({{"IDL:S:1.0", name}}));
      CORBA::String_var text = shared->tostring();
      if (std::string(text.in()).rfind("shared poa cmd IDL:S:1.0#t", 0) != 0) failures++;
    }
  };
  std::vector<std::thread> running;
  for (int id = 0; id < threads; id++) running.emplace_back(work, id);
  for (std::thread& t : running) t.join();

  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(names(repo->find_all()).size(), 1u + threads * rounds / 2);
  for (int id = 0; id < threads; id++) {
    EXPECT_EQ(names(repo->find_by_name(("t" + std::to_string(id)).c_str())).size(), std::size_t{rounds / 2});
  }
}

}  // namespace
