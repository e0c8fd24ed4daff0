/*
 * Tests how an ORB finds initial references: among names set or registered, through makers of
 * built-in services that run on first use, and through a default prefix for other names. The
 * InitialReferences fixture clears the library's makers before a test, so a built-in name resolves
 * there only after the test registers a maker or sets the name. Makers report what they did
 * through the shared calls and seen_inside, which SetUp resets. The last test uses the plain ORB
 * fixture and therefore the makers the library registered.
 */
#include "core/initial_services.h"
#include "orb_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zorv/core/current.h>
#include <zorv/mapping/exception.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing::ElementsAre;
using Makers = ZORV::InitialServices;

// The names are copied into strings because the list, owned by the unique_ptr, is freed on return.
std::vector<std::string> listed(CORBA::ORB_ptr orb) {
  std::unique_ptr<CORBA::ORB::ObjectIdList> names(orb->list_initial_services());
  std::vector<std::string> out;
  for (CORBA::ULong i = 0; i < names->length(); ++i) out.emplace_back((*names)[i].in());
  return out;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Has no behaviour of its own: the tests need distinct addresses, so that comparing pointers shows
// whether a service was made once or twice.
class Service : public CORBA::LocalObject {};

// What the makers of these tests did, for the test that runs them. Reset by each test.
std::atomic<int> calls{0};
// A plain vector, unlike the atomic counter, so curious_maker must not be run from several
// threads.
std::vector<std::string> seen_inside;

CORBA::Object_ptr counting_maker(CORBA::ORB_ptr, const char*) {
  ++calls;
  return new Service;
}

// Enters both names of the pair itself, as the root POA does.
CORBA::Object_ptr pair_maker(CORBA::ORB_ptr orb, const char*) {
  ++calls;
  CORBA::Object_var service = new Service;
  orb->set_initial_reference("RootPOA", service);
  orb->set_initial_reference("POACurrent", service);
  // Null means here that there is nothing left to enter: the caller has to look the name up again
  // among the references set above.
  return nullptr;
}

// Asks from inside a running maker first for another name, then for the one being made. The second
// question must be answered with InvalidName; without that guard the maker would call itself
// without end or wait for itself.
CORBA::Object_ptr curious_maker(CORBA::ORB_ptr orb, const char* name) {
  ++calls;
  for (const char* asked : {"Other", name}) {
    try {
      CORBA::Object_var obj = orb->resolve_initial_references(asked);
      seen_inside.push_back(std::string(asked) + (CORBA::is_nil(obj) ? " nil" : " found"));
    } catch (const CORBA::ORB::InvalidName&) {
      seen_inside.push_back(std::string(asked) + " invalid");
    }
  }
  return new Service;
}

CORBA::Object_ptr failing_maker(CORBA::ORB_ptr, const char*) {
  // Throws just on the run that takes calls from 0 to 1, so it depends on SetUp having zeroed the
  // counter.
  if (++calls == 1) zorv_throw(CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO));
  return new Service;
}

// Each test installs the makers it needs; what the library registered is put back afterwards.
class InitialReferences : public OrbTest {
 protected:
  void SetUp() override {
    OrbTest::SetUp();
    // saved_[i] belongs to Makers::names[i], the pairing by index that TearDown uses to put the
    // makers back.
    for (std::string_view name : Makers::names) saved_.push_back(Makers::maker(name));
    // With a null maker a built-in name counts as unavailable: it is not listed and resolving it
    // throws InvalidName.
    for (std::string_view name : Makers::names) Makers::register_maker(name, nullptr);
    calls = 0;
    seen_inside.clear();
  }
  void TearDown() override {
    OrbTest::TearDown();
    for (std::size_t i = 0; i < Makers::names.size(); ++i) Makers::register_maker(Makers::names[i], saved_[i]);
  }

 private:
  std::vector<Makers::Maker> saved_;
};

TEST_F(InitialReferences, NamesSetAreResolvedListedAndRegisteredOnlyOnce) {
  CORBA::Object_var a = orb->string_to_object("corbaloc::127.0.0.1/A");
  orb->set_initial_reference("A", a);
  // A nil reference is a proper entry when set: "Z" is listed and resolves to nil instead of
  // throwing. register_initial_reference is stricter and refuses both nil and a name already
  // present.
  orb->set_initial_reference("Z", nullptr);

  CORBA::Object_var found = orb->resolve_initial_references("A");
  EXPECT_EQ(found.in(), a.in());
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(orb->resolve_initial_references("Z"))));

  EXPECT_THROW(orb->register_initial_reference("A", a), CORBA::ORB::InvalidName);
  try {
    orb->register_initial_reference("B", nullptr);
    ADD_FAILURE() << "a nil reference was registered";
  } catch (const CORBA::BAD_PARAM& ex) {
    EXPECT_EQ(ex.minor(), 0u);
  }
  orb->register_initial_reference("B", a);
  EXPECT_EQ(CORBA::Object_var(orb->resolve_initial_references("B")).in(), a.in());

  const std::vector<std::string> names = listed(orb);
  EXPECT_TRUE(contains(names, "A") && contains(names, "B") && contains(names, "Z"));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

  // The _var inside the statement takes the reference if the call unexpectedly returns, so a
  // failing expectation leaks nothing.
  EXPECT_THROW(CORBA::Object_var x = orb->resolve_initial_references("Unknown"), CORBA::ORB::InvalidName);
  // Replacing a name keeps one entry for it.
  orb->set_initial_reference("A", nullptr);
  EXPECT_EQ(std::ranges::count(listed(orb), "A"), 1);
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(orb->resolve_initial_references("A"))));
}

TEST_F(InitialReferences, BuiltInServicesAreMadeOnceAndListedOnlyWithAMaker) {
  EXPECT_THROW(CORBA::Object_var x = orb->resolve_initial_references("DynAnyFactory"), CORBA::ORB::InvalidName);
  EXPECT_FALSE(contains(listed(orb), "DynAnyFactory"));

  Makers::register_maker("DynAnyFactory", counting_maker);
  std::vector<std::string> names = listed(orb);
  ASSERT_FALSE(names.empty());
  // A service that could be made but has not been yet comes at the end of the list. Once made, it
  // moves in among the sorted names and must not also remain at the end.
  EXPECT_EQ(names.back(), "DynAnyFactory");

  CORBA::Object_var first = orb->resolve_initial_references("DynAnyFactory");
  CORBA::Object_var again = orb->resolve_initial_references("DynAnyFactory");
  EXPECT_FALSE(CORBA::is_nil(first));
  EXPECT_EQ(first.in(), again.in());
  EXPECT_EQ(calls, 1);
  // Made, it is listed among the names set.
  names = listed(orb);
  EXPECT_EQ(std::count(names.begin(), names.end(), "DynAnyFactory"), 1);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(InitialReferences, AMakerThatEntersBothNamesRunsOnce) {
  Makers::register_maker("RootPOA", pair_maker);
  Makers::register_maker("POACurrent", pair_maker);
  EXPECT_THAT(listed(orb), testing::IsSupersetOf({"RootPOA", "POACurrent"}));

  // Resolving POACurrent enters RootPOA too, so the second lookup finds an entry and leaves the
  // maker registered for RootPOA unused. The count stays at 1 although both names have a maker.
  CORBA::Object_var current = orb->resolve_initial_references("POACurrent");
  CORBA::Object_var poa = orb->resolve_initial_references("RootPOA");
  EXPECT_EQ(current.in(), poa.in());
  EXPECT_EQ(calls, 1);
}

TEST_F(InitialReferences, AMakerMayResolveOtherNamesButNotItsOwn) {
  CORBA::Object_var other = new Service;
  orb->set_initial_reference("Other", other);
  Makers::register_maker("CodecFactory", curious_maker);
  CORBA::Object_var made = orb->resolve_initial_references("CodecFactory");
  EXPECT_FALSE(CORBA::is_nil(made));
  EXPECT_THAT(seen_inside, ElementsAre("Other found", "CodecFactory invalid"));
}

TEST_F(InitialReferences, AMakerThatFailsIsTriedAgainNextTime) {
  Makers::register_maker("PICurrent", failing_maker);
  // The failure reaches the caller and leaves no entry behind, neither nil nor an error. The next
  // lookup therefore runs the maker again, which brings calls to 2.
  EXPECT_THROW(CORBA::Object_var x = orb->resolve_initial_references("PICurrent"), CORBA::NO_RESOURCES);
  CORBA::Object_var made = orb->resolve_initial_references("PICurrent");
  EXPECT_FALSE(CORBA::is_nil(made));
  EXPECT_EQ(calls, 2);
}

TEST_F(InitialReferences, ConcurrentFirstUsesShareOneService) {
  Makers::register_maker("PrincipalCurrent", counting_maker);
  constexpr int threads = 8;
  // Sized before the threads start, so that every worker writes a slot of its own and the vector
  // never reallocates. The slots are read after the joins, hence no lock.
  std::vector<CORBA::Object_ptr> found(threads, nullptr);
  std::vector<std::thread> workers;
  std::latch start(threads);
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&, i] {
      // Holds each worker until all 8 have arrived, so that the first lookups overlap as closely
      // as possible.
      start.arrive_and_wait();
      found[i] = orb->resolve_initial_references("PrincipalCurrent");
    });
  }
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(calls, 1);
  for (CORBA::Object_ptr obj : found) {
    EXPECT_EQ(obj, found[0]);
    // Every successful lookup gave its thread a reference of its own, so the same object is
    // released once per slot.
    CORBA::release(obj);
  }
}

TEST_F(InitialReferences, TheDefaultPrefixServesOtherNamesButNeverTheBuiltInOnes) {
  ASSERT_TRUE(orb->set_default_initial_reference("corbaloc::127.0.0.1:1"));
  CORBA::Object_var foo = orb->resolve_initial_references("Foo");
  EXPECT_EQ(key_of(foo), "Foo");
  // A reference made from the prefix is not entered in the table, so the name can still be set or
  // registered afterwards.
  EXPECT_FALSE(contains(listed(orb), "Foo"));
  // The name is the key whatever it holds.
  EXPECT_EQ(key_of(CORBA::Object_var(orb->resolve_initial_references("50% off/now"))), "50% off/now");

  // A name set takes precedence over the prefix.
  CORBA::Object_var set = new Service;
  orb->set_initial_reference("Foo", set);
  EXPECT_EQ(CORBA::Object_var(orb->resolve_initial_references("Foo")).in(), set.in());
  // So does a registration, which the prefix does not prevent.
  orb->register_initial_reference("Bar", set);

  // Built-in names are made here or not at all.
  EXPECT_THROW(CORBA::Object_var x = orb->resolve_initial_references("RootPOA"), CORBA::ORB::InvalidName);
  Makers::register_maker("RootPOA", counting_maker);
  CORBA::Object_var poa = orb->resolve_initial_references("RootPOA");
  // Without an IOR the object cannot have come from the prefix's URL, so it is the maker's local
  // one.
  EXPECT_EQ(poa->_ior(), nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(InitialReferences, ADefaultPrefixThatLeadsBackToItselfEndsInBadParam) {
  // With this prefix "Loop" becomes a URL that itself asks for the initial reference "Loop", which
  // again falls back to the prefix. The lookup has to notice the circle and throw instead of
  // recursing until the stack is used up.
  orb->set_default_initial_reference("corbaloc:rir:");
  try {
    CORBA::Object_var x = orb->resolve_initial_references("Loop");
    ADD_FAILURE() << "resolved";
  } catch (const CORBA::BAD_PARAM& ex) {
    EXPECT_EQ(ex.minor(), 0x4F4D000Au);
  }
}

using BuiltInServices = OrbTest;

// The fixture is OrbTest itself, which leaves the library's makers registered, so this checks the
// real service and not a maker of the tests.
TEST_F(BuiltInServices, ThePrincipalCurrentIsMadeByTheCore) {
  CORBA::Object_var obj = orb->resolve_initial_references("PrincipalCurrent");
  CORBA::PrincipalCurrent_var current = CORBA::PrincipalCurrent::_narrow(obj);
  ASSERT_FALSE(CORBA::is_nil(current));
  // No request is being served.
  EXPECT_TRUE(CORBA::is_nil(CORBA::Principal_var(current->get_principal())));
  EXPECT_EQ(CORBA::Object_var(orb->resolve_initial_references("PrincipalCurrent")).in(), obj.in());
}

}  // namespace
