// The repository's scopes, names, ids and destruction, driven through the repository's reference in this process.
#include <zorv/poa/portable_server.h>

#include <string>
#include <thread>
#include <vector>

#include "ifr_fixture.h"

namespace {

// Copies the characters out before the temporary String_var frees the string that the caller was
// given.
std::string text(char* owned) { return CORBA::String_var(owned).in(); }

TEST_F(IfrTest, NamesResolveWithoutRegardToCaseAndClashTheSameWay) {
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::ModuleDef_var n = m->create_module("IDL:M/N:1.0", "N", "1.0");
  CORBA::ModuleDef_var o = n->create_module("IDL:M/N/O:1.0", "O", "1.0");
  EXPECT_EQ(text(o->absolute_name()), "::M::N::O");
  EXPECT_EQ(m->def_kind(), CORBA::dk_Module);
  EXPECT_EQ(repo->def_kind(), CORBA::dk_Repository);

  // Lookups start in the given scope and, for a relative name, go on through the enclosing ones:
  // from O, "N::o" finds N in M and then O inside it. They do not search downwards, so "O" from
  // the repository is not found. A leading "::" starts at the top wherever the call is made. The
  // pointers are borrowed from m, n and o.
  const struct {
    CORBA::Container_ptr from;
    const char* name;
    CORBA::Object_ptr expected;  // null: not found
  } lookups[] = {
      {repo, "m::n", n}, {repo, "::M::N::O", o},  {o, "::m::n", n},     {o, "M", m},  // outward from O
      {o, "N::o", o},    {repo, "M::X", nullptr}, {repo, "O", nullptr}, {repo, "", nullptr},
  };
  for (const auto& l : lookups) {
    CORBA::Contained_var found = l.from->lookup(l.name);
    if (!l.expected)
      EXPECT_TRUE(CORBA::is_nil(found)) << l.name;
    else
      EXPECT_TRUE(!CORBA::is_nil(found) && found->_is_equivalent(l.expected)) << l.name;
  }

  // A name of another case is the same name; the id clash leaves the name free.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(m->create_module("IDL:other:1.0", "n", "1.0")); }, omg(3));
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(m->create_module("IDL:M/N:1.0", "Free", "1.0")); },
                                  omg(2));
  CORBA::ModuleDef_var free = m->create_module("IDL:M/Free:1.0", "Free", "1.0");
  EXPECT_FALSE(CORBA::is_nil(free));
  // A module may not hold a definition of its own name.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(m->create_module("IDL:M/M:1.0", "m", "1.0")); }, omg(3));

  // Ids are exact: another case is another id, and setting it registers it.
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:m/n:1.0"))));
  // Changing the id replaces the old registration: the new id finds N and the old one, checked
  // below, finds nothing.
  n->id("IDL:m/n:1.0");
  EXPECT_TRUE(CORBA::Contained_var(repo->lookup_id("IDL:m/n:1.0"))->_is_equivalent(n));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:M/N:1.0"))));
  // Setters obey the same uniqueness rules as creation: the id now belongs to N, and N is also a
  // sibling's name.
  expect_raises<CORBA::BAD_PARAM>([&] { free->id("IDL:m/n:1.0"); }, omg(2));
  expect_raises<CORBA::BAD_PARAM>([&] { free->name("N"); }, omg(3));
  free->name("FREE");  // the same name in another case changes nothing
  EXPECT_EQ(text(free->name()), "Free");
}

TEST_F(IfrTest, ContentsAndDescriptionsFollowTheOrderOfCreation) {
  CORBA::ModuleDef_var m = module(repo, "M");
  // The creation order B, A, C differs from the alphabetical one, so finding A at index 1 below
  // shows that the contents are not sorted.
  for (const char* name : {"B", "A", "C"})
    CORBA::ModuleDef_var(m->create_module((std::string("IDL:M/") + name + ":1.0").c_str(), name, "2.1"));
  CORBA::ContainedSeq_var all = m->contents(CORBA::dk_all, FALSE);
  ASSERT_EQ(all->length(), 3u);
  EXPECT_EQ(text(all[1]->name()), "A");
  EXPECT_EQ(CORBA::ContainedSeq_var(m->contents(CORBA::dk_Operation, FALSE))->length(), 0u);
  // The level count limits the depth of the search. A lies inside M, on the second level, so -1
  // reaches it, while 1 looks only at the repository's own contents and 0 at nothing.
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->lookup_name("a", -1, CORBA::dk_Module, FALSE))->length(), 1u);
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->lookup_name("a", 1, CORBA::dk_all, FALSE))->length(), 0u);
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->lookup_name("a", 0, CORBA::dk_all, FALSE))->length(), 0u);
  // Every negative level count searches every level, the lowest too.
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->lookup_name("a", -2147483647 - 1, CORBA::dk_all, FALSE))->length(), 1u);

  // A negative maximum means no limit, 2 cuts the three definitions short, 0 returns none, and 7
  // returns the three that there are.
  const struct {
    CORBA::Long max;
    CORBA::ULong length;
  } limits[] = {{-1, 3}, {-5, 3}, {2, 2}, {0, 0}, {7, 3}};
  for (const auto& limit : limits) {
    CORBA::Container::DescriptionSeq_var described = m->describe_contents(CORBA::dk_all, TRUE, limit.max);
    EXPECT_EQ(described->length(), limit.length) << limit.max;
  }
  CORBA::Container::DescriptionSeq_var described = m->describe_contents(CORBA::dk_all, TRUE, -1);
  // The extraction leaves the description owned by the any, so first must not be used after
  // described is gone.
  const CORBA::ModuleDescription* first = nullptr;
  ASSERT_TRUE(described[0].value >>= first);
  EXPECT_STREQ(first->name, "B");
  EXPECT_STREQ(first->defined_in, "IDL:M:1.0");
  EXPECT_STREQ(first->version, "2.1");
  EXPECT_EQ(described[0].kind, CORBA::dk_Module);
  EXPECT_TRUE(described[0].contained_object->_is_equivalent(all[0].in()));
}

TEST_F(IfrTest, DestroyingAScopeFreesEveryNameAndIdInIt) {
  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::ModuleDef_var n = m->create_module("IDL:M/N:1.0", "N", "1.0");
  // Only M is destroyed explicitly; the loop below checks that N, which it contains, lost its id
  // as well.
  m->destroy();
  for (const char* id : {"IDL:M:1.0", "IDL:M/N:1.0"})
    EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id(id))));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup("M"))));
  // Old references name objects no longer active; a second destroy through one is no exception to that.
  EXPECT_THROW(text(n->name()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(m->destroy(), CORBA::OBJECT_NOT_EXIST);

  // The same names and ids can be used again only if the destroy released both levels.
  CORBA::ModuleDef_var again = module(repo, "M");
  CORBA::ModuleDef_var inner = again->create_module("IDL:M/N:1.0", "N", "1.0");
  EXPECT_EQ(text(inner->absolute_name()), "::M::N");

  // The repository and its primitive types cannot be destroyed by a client. After both refusals
  // the contents still list one definition, the new M; primitives are not counted among them.
  expect_raises<CORBA::BAD_INV_ORDER>([&] { repo->destroy(); }, omg(2));
  CORBA::PrimitiveDef_var primitive = repo->get_primitive(CORBA::pk_long);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { primitive->destroy(); }, omg(2));
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->contents(CORBA::dk_all, TRUE))->length(), 1u);
}

TEST_F(IfrTest, PrimitiveAndAnonymousTypesCarryTheirTypeCodes) {
  CORBA::PrimitiveDef_var a = repo->get_primitive(CORBA::pk_long);
  CORBA::PrimitiveDef_var b = repo->get_primitive(CORBA::pk_long);
  // Asking twice for a primitive kind gives the same object, unlike create_string below, where
  // equal bounds still give two separate definitions.
  EXPECT_TRUE(a->_is_equivalent(b));
  EXPECT_EQ(a->kind(), CORBA::pk_long);
  EXPECT_EQ(CORBA::TypeCode_var(a->type())->kind(), CORBA::tk_long);
  EXPECT_EQ(CORBA::TypeCode_var(CORBA::PrimitiveDef_var(repo->get_primitive(CORBA::pk_objref))->type())->kind(),
            CORBA::tk_objref);
  // No primitive definition exists for pk_null or for the out-of-range kind 40, and both give nil
  // instead of an exception.
  EXPECT_TRUE(CORBA::is_nil(CORBA::PrimitiveDef_var(repo->get_primitive(CORBA::pk_null))));
  EXPECT_TRUE(CORBA::is_nil(CORBA::PrimitiveDef_var(repo->get_primitive(static_cast<CORBA::PrimitiveKind>(40)))));

  CORBA::StringDef_var s = repo->create_string(10);
  EXPECT_EQ(CORBA::TypeCode_var(s->type())->length(), 10u);
  EXPECT_FALSE(s->_is_equivalent(CORBA::StringDef_var(repo->create_string(10))));
  // A bounded string needs a bound above zero.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::StringDef_var(repo->create_string(0)); }, 0);
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::WstringDef_var(repo->create_wstring(0)); }, 0);
  // The negative scale has to come back with its sign.
  CORBA::FixedDef_var f = repo->create_fixed(9, -2);
  CORBA::TypeCode_var fixed = f->type();
  EXPECT_EQ(fixed->fixed_digits(), 9);
  EXPECT_EQ(fixed->fixed_scale(), -2);
  EXPECT_EQ(f->def_kind(), CORBA::dk_Fixed);
}

TEST_F(IfrTest, MovesKeepTheTreeFreeOfCycles) {
  CORBA::ModuleDef_var a = module(repo, "A");
  CORBA::ModuleDef_var b = a->create_module("IDL:A/B:1.0", "B", "1.0");
  CORBA::ModuleDef_var c = b->create_module("IDL:A/B/C:1.0", "C", "1.0");
  CORBA::ModuleDef_var top = module(repo, "Top");

  // Refused moves change nothing.
  expect_raises<CORBA::BAD_PARAM>([&] { b->move(CORBA::Container::_nil(), "B", "1.0"); }, omg(4));
  // Moving B into itself or into its descendant C would cut the pair off from the root and form a
  // cycle, so both are refused.
  expect_raises<CORBA::BAD_PARAM>([&] { b->move(b, "B", "1.0"); }, omg(4));
  expect_raises<CORBA::BAD_PARAM>([&] { b->move(c, "B", "1.0"); }, omg(4));
  CORBA::PrimitiveDef_var primitive = repo->get_primitive(CORBA::pk_long);
  // A primitive is not a container, so the narrow yields nil and the move is refused just as with
  // the nil target above.
  expect_raises<CORBA::BAD_PARAM>([&] { b->move(CORBA::Container::_narrow(primitive.in()), "B", "1.0"); }, omg(4));
  // "top" clashes with the existing Top because names differing only in case are the same.
  expect_raises<CORBA::BAD_PARAM>([&] { b->move(repo, "top", "1.0"); }, omg(3));
  // C's path runs through B, so an unchanged path shows that none of the refused moves took
  // effect.
  EXPECT_EQ(text(c->absolute_name()), "::A::B::C");

  // To the top level, renamed: the contents come along, and names are found from the new place.
  b->move(repo, "Moved", "2.0");
  // C was not moved itself; its absolute name changes because it is now reached through the
  // renamed B.
  EXPECT_EQ(text(c->absolute_name()), "::Moved::C");
  EXPECT_EQ(text(b->version()), "2.0");
  EXPECT_TRUE(CORBA::Contained_var(c->lookup("Top"))->_is_equivalent(top));
  // B is no longer in A, and searching outwards does not find it either, since at the top level it
  // is now called Moved.
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(a->lookup("B"))));
  EXPECT_TRUE(CORBA::Contained_var(repo->lookup("moved::c"))->_is_equivalent(c));
  EXPECT_TRUE(CORBA::Container_var(b->defined_in())->_is_equivalent(repo));

  // Under the empty name a definition is registered nowhere, and its old scope still destroys cleanly.
  c->move(a, "", "1.0");
  // A is empty: B left in the earlier move, and C, though moved here, is not listed because it has
  // no name.
  EXPECT_EQ(CORBA::ContainedSeq_var(a->contents(CORBA::dk_all, TRUE))->length(), 0u);
  a->destroy();
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:A:1.0"))));
}

TEST_F(IfrTest, HostileNamesEndAndTheRepositoryKeepsAnswering) {
  CORBA::ModuleDef_var m = module(repo, "M");
  // 200001 components, of which only the first exists, so the result is nil.
  std::string long_name = "M";
  for (int i = 0; i < 200000; i++) long_name += "::x";
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup(long_name.c_str()))));
  // This time the components after M are empty: 200000 bare separators must also end in nil, and
  // the final lookup checks that the repository still works.
  std::string deep = "::M";
  for (int i = 0; i < 200000; i++) deep += "::";
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup(deep.c_str()))));
  EXPECT_TRUE(CORBA::Contained_var(repo->lookup("::M"))->_is_equivalent(m));
}

TEST_F(IfrTest, ClientsOnSeveralThreadsCreateAtOnce) {
  CORBA::ModuleDef_var shared = module(repo, "Shared");
  std::vector<std::thread> clients;
  for (int t = 0; t < 4; t++) {
    clients.emplace_back([&, t] {
      for (int i = 0; i < 25; i++) {
        // Thread and round numbers make each name unique within its scope, so none of the
        // creations should clash.
        const std::string name = "T" + std::to_string(t) + "_" + std::to_string(i);
        CORBA::ModuleDef_var(repo->create_module(("IDL:" + name + ":1.0").c_str(), name.c_str(), "1.0"));
        CORBA::ModuleDef_var(shared->create_module(("IDL:Shared/" + name + ":1.0").c_str(), name.c_str(), "1.0"));
        // Looks names up while other threads are changing the same scopes. The result is released
        // at once and not checked.
        CORBA::Contained_var(repo->lookup(("Shared::" + name).c_str()));
      }
    });
  }
  for (std::thread& client : clients) client.join();
  // 4 threads times 25 rounds give 100 modules in Shared, and 100 more plus Shared itself at the
  // top level.
  EXPECT_EQ(CORBA::ContainedSeq_var(shared->contents(CORBA::dk_all, TRUE))->length(), 100u);
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->contents(CORBA::dk_Module, TRUE))->length(), 101u);
}

class PersistentIfrTest : public IfrTest {
 protected:
  // Replaces the SetUp of IfrTest, so the repository is started with TRUE before the test body
  // runs.
  void SetUp() override { start(TRUE); }
};

TEST_F(PersistentIfrTest, TheRepositoryLivesUnderItsFixedIdAndTakesDefinitionsBack) {
  PortableServer::POA_var fixed = root->find_POA("InterfaceRepository", FALSE);
  PortableServer::ObjectId_var oid = fixed->reference_to_id(repo.in());
  // An object id is a sequence of octets without a terminating zero, so the string is built with
  // an explicit length.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(oid->get_buffer()), oid->length()), "InterfaceRepository");

  CORBA::ModuleDef_var m = module(repo, "M");
  CORBA::ModuleDef_var n = m->create_module("IDL:M/N:1.0", "N", "1.0");
  EXPECT_TRUE(CORBA::Repository_var(n->containing_repository())->_is_equivalent(repo));
  // Moving to the top level passes the repository's own reference as the target, which has to be
  // recognised as a container of this repository.
  n->move(repo, "N", "1.0");
  EXPECT_EQ(text(n->absolute_name()), "::N");
}

}  // namespace
