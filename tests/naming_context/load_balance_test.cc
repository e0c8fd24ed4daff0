// Balancing of resolve over the one-component bindings that share a kind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "naming_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class Balancing : public NamingTest {
 protected:
  // Each object is made from the same id it is bound under, so the string a resolve yields tells
  // which member was chosen. The order of ids is the order in which round robin first takes them.
  void bind_members(std::initializer_list<const char*> ids, const char* kind = "k") {
    for (const char* id : ids) {
      CORBA::Object_var obj = object(id);
      root->bind(name_of({{id, kind}}), obj.in());
    }
  }
  Strings resolves(int count, const CosNaming::Name& n) {
    Strings out;
    for (int i = 0; i < count; ++i) out.push_back(resolved(n));
    return out;
  }
};

TEST_F(Balancing, RoundRobinTakesTheMembersInTurnAndTheLastFillsAHole) {
  start(naming::LbMode::round_robin);
  bind_members({"a", "b", "c"});
  // No binding has the id x: with balancing on, the last component's kind alone picks the group.
  const CosNaming::Name any = name_of({{"x", "k"}});
  EXPECT_EQ(resolves(4, any), (Strings{"a", "b", "c", "a"}));
  root->unbind(name_of({{"a", "k"}}));
  // c has moved into a's slot; the turn was at the second slot.
  EXPECT_EQ(resolves(3, any), (Strings{"b", "c", "b"}));

  // A rebind keeps its member's slot.
  CORBA::Object_var replaced = object("b2");
  root->rebind(name_of({{"b", "k"}}), replaced.in());
  // The three resolves before left the turn at the first slot, now c's, so c comes before b2.
  EXPECT_EQ(resolves(2, any), (Strings{"c", "b2"}));

  // The id c is bound, but only under kind k; a kind without members is not found, whatever the
  // id.
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(name_of({{"c", "other"}})); }), "NotFound(0,)");
  root->unbind(name_of({{"b", "k"}}));
  root->unbind(name_of({{"c", "k"}}));
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(name_of({{"c", "k"}})); }), "NotFound(0,)");
}

// A bound context takes its turn like an object: a comes first, then the context itself.
TEST_F(Balancing, ObjectsAndContextsOfOneKindAreOneGroup) {
  start(naming::LbMode::round_robin);
  bind_members({"a"});
  CosNaming::NamingContext_var sub = root->bind_new_context(name_of({{"b", "k"}}));
  CORBA::Object_var first = root->resolve(name_of({{"x", "k"}}));
  CORBA::Object_var second = root->resolve(name_of({{"x", "k"}}));
  EXPECT_EQ(key_of(first.in()), "a");
  EXPECT_TRUE(second->_is_equivalent(sub.in()));
}

TEST_F(Balancing, OnlyTheLastComponentOfACompoundNameIsBalanced) {
  start(naming::LbMode::round_robin);
  // Both contexts have kind k, so balancing the first component too would send some of the
  // resolves below into alt, which stays empty, and they would fail.
  CosNaming::NamingContext_var dir = root->bind_new_context(name_of({{"dir", "k"}}));
  CosNaming::NamingContext_var alt = root->bind_new_context(name_of({{"alt", "k"}}));
  for (const char* id : {"p", "q"}) {
    CORBA::Object_var obj = object(id);
    dir->bind(name_of({{id, "j"}}), obj.in());
  }
  EXPECT_EQ(resolves(3, name_of({{"dir", "k"}, {"any", "j"}})), (Strings{"p", "q", "p"}));
  // The members of kind j belong to dir alone; a group does not reach across contexts.
  EXPECT_EQ(outcome([&] {
              CORBA::Object_var o = root->resolve(name_of({{"alt", "k"}, {"any", "j"}}));
            }),
            "NotFound(0,)");
}

TEST_F(Balancing, ThreeHundredMembersAreEachResolvedOnceUnderConcurrentResolves) {
  start(naming::LbMode::round_robin);
  std::vector<std::string> ids;
  for (int i = 0; i < 300; ++i) ids.push_back("m" + std::to_string(i));
  for (const std::string& id : ids) {
    CORBA::Object_var obj = object(id);
    root->bind(name_of({{id.c_str(), "k"}}), obj.in());
  }
  // Four threads of 75 resolves make 300, exactly one full turn. Two resolves that took the same
  // slot would show as one id twice and another missing, which the multisets tell apart. Each
  // thread appends only to its own element, and seen is never resized meanwhile.
  std::vector<Strings> seen(4);
  std::vector<std::thread> threads;
  for (Strings& mine : seen) {
    threads.emplace_back([&] {
      for (int i = 0; i < 75; ++i) mine.push_back(resolved(name_of({{"any", "k"}})));
    });
  }
  for (std::thread& t : threads) t.join();
  std::multiset<std::string> all;
  for (const Strings& mine : seen) all.insert(mine.begin(), mine.end());
  EXPECT_EQ(all, std::multiset<std::string>(ids.begin(), ids.end()));
}

TEST_F(Balancing, RandomChoosesOnlyMembersAndReachesEach) {
  start(naming::LbMode::random);
  bind_members({"only"}, "solo");
  EXPECT_EQ(resolves(20, name_of({{"x", "solo"}})), Strings(20, "only"));
  bind_members({"a", "b", "c"});
  // With even draws, the chance that 300 of them miss a given member is (2/3)^300, practically
  // nil.
  const Strings drawn = resolves(300, name_of({{"x", "k"}}));
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(Balancing, WithoutBalancingResolveFindsExactlyTheComponentAskedFor) {
  start();
  bind_members({"a", "b"});
  EXPECT_EQ(resolved(name_of({{"b", "k"}})), "b");
  // Kind k has two members here, yet the id must match as well.
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(name_of({{"x", "k"}})); }), "NotFound(0, x.k)");
}

}  // namespace
