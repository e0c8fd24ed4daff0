/*
 * Checks object references against an ORB: type and existence queries, the interface,
 * implementation and component they fetch, the ORB they hold, and the octet form of tags and keys.
 * The ObjectOrb tests use the fixture's orb, and several pair a NamingAdapter given the key
 * "served" with a reference keyed "unserved", so the outcome shows whether the reference or the
 * object had to answer. Installed narrowings and the plugged flag outlive a single call, so the
 * tests that change them put them back.
 */
#include "core/repository_types.h"
#include "orb_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/profiles.h>

#include <memory>
#include <string>
#include <vector>

#include "support/process_orb_aside.h"

namespace {

using testing::ElementsAre;

// The key is measured with strlen, so it ends at its first zero octet. Each caller hands the newly
// allocated IOR straight to a CORBA::Object.
CORBA::IOR* iiop_ior(const char* repoid, const char* key) {
  return new CORBA::IOR(repoid, {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key),
                                                       static_cast<CORBA::ULong>(std::strlen(key)),
                                                       ZORV::InetAddress("127.0.0.1", 2809))});
}

class Local : public CORBA::LocalObject {
 public:
  // Matches exactly one id, which is why _is_a is expected to deny "IDL:A:1.0". The id must not be
  // null, since a std::string is built from it.
  void* _narrow_helper(const char* repoid) override { return std::string(repoid) == "IDL:Local:1.0" ? this : nullptr; }
};

using ObjectOrb = OrbTest;

TEST_F(ObjectOrb, IsAAnswersWhatTheReferenceKnowsAndAsksTheObjectForTheRest) {
  NamingAdapter adapter(orb, {"served"}, {});
  CORBA::Object_var served = new CORBA::Object(iiop_ior("IDL:A:1.0", "served"));
  CORBA::Object_var unserved = new CORBA::Object(iiop_ior("IDL:A:1.0", "unserved"));
  CORBA::Object_var local = new Local;

  // "unserved" is in this list on purpose: sending the question to it would raise
  // OBJECT_NOT_EXIST, so a true answer has to come without asking the object.
  for (CORBA::Object_ptr obj : {served.in(), unserved.in(), local.in()}) {
    EXPECT_TRUE(obj->_is_a("IDL:omg.org/CORBA/Object:1.0"));
  }
  EXPECT_TRUE(served->_is_a("IDL:A:1.0"));
  EXPECT_TRUE(local->_is_a("IDL:Local:1.0"));
  EXPECT_FALSE(local->_is_a("IDL:A:1.0"));
  EXPECT_THROW(local->_is_a(nullptr), CORBA::BAD_PARAM);

  // What the reference cannot answer goes to the object, and its failure to the caller.
  EXPECT_THROW(served->_is_a("IDL:B:1.0"), CORBA::TRANSIENT);
  EXPECT_THROW(unserved->_is_a("IDL:B:1.0"), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(ObjectOrb, NonExistentIsTrueForWhatCannotBeAskedAndFalseForLocalObjects) {
  NamingAdapter adapter(orb, {"served"}, {});
  CORBA::Object_var served = new CORBA::Object(iiop_ior("IDL:A:1.0", "served"));
  CORBA::Object_var unserved = new CORBA::Object(iiop_ior("IDL:A:1.0", "unserved"));
  CORBA::Object_var local = new Local;
  // The failures that _is_a passes on to its caller are turned into an answer here, so neither
  // call may throw.
  EXPECT_TRUE(served->_non_existent());
  EXPECT_TRUE(unserved->_non_existent());
  EXPECT_FALSE(local->_non_existent());
}

// What the narrowings installed by the test were given. They answer nil: the tests have no repository types.
std::vector<std::string> narrowed;

// Records which narrowing ran and the key of the object it got, so a mix-up of the two shows in
// the recorded text.
CORBA::InterfaceDef_ptr narrow_interface(CORBA::Object_ptr obj) {
  narrowed.push_back("interface " + key_of(obj));
  return nullptr;
}

CORBA::ImplementationDef_ptr narrow_implementation(CORBA::Object_ptr obj) {
  narrowed.push_back("implementation " + key_of(obj));
  return nullptr;
}

TEST_F(ObjectOrb, TheInterfaceImplementationAndComponentAreAskedOfTheObject) {
  NamingAdapter adapter(orb, {"served"},
                        {{"@_interface", "corbaloc::127.0.0.1/I"},
                         {"@_implementation", "corbaloc::127.0.0.1/M"},
                         {"@_component", "corbaloc::127.0.0.1/C"}});
  CORBA::Object_var served = new CORBA::Object(iiop_ior("IDL:A:1.0", "served"));

  // While the repositories' types are not there, nothing can be made of the answer, and nothing is asked. The
  // narrowings that ORB start-up installed are put back at the end.
  const ZORV::RepositoryTypes::InterfaceNarrow started_interface = ZORV::RepositoryTypes::interface_narrow();
  const ZORV::RepositoryTypes::ImplementationNarrow started_implementation =
      ZORV::RepositoryTypes::implementation_narrow();
  ZORV::RepositoryTypes::install(ZORV::RepositoryTypes::InterfaceNarrow{});
  ZORV::RepositoryTypes::install(ZORV::RepositoryTypes::ImplementationNarrow{});
  EXPECT_THROW(served->_get_interface(), CORBA::NO_IMPLEMENT);
  EXPECT_THROW(served->_get_implementation(), CORBA::NO_IMPLEMENT);
  // Had the check for a narrowing come after the request, this would already hold
  // "served:@_interface".
  EXPECT_TRUE(adapter.asked().empty());

  // The vector lives as long as the process, so entries from an earlier run of this test, as under
  // gtest's repeat option, would break the comparison below.
  narrowed.clear();
  ZORV::RepositoryTypes::install(narrow_interface);
  ZORV::RepositoryTypes::install(narrow_implementation);
  EXPECT_EQ(served->_get_interface(), nullptr);
  EXPECT_EQ(served->_get_implementation(), nullptr);
  ZORV::RepositoryTypes::install(started_interface);
  ZORV::RepositoryTypes::install(started_implementation);
  EXPECT_THAT(narrowed, ElementsAre("interface I", "implementation M"));

  // No narrowing takes part here: the component comes back as a plain object, so its key can be
  // read directly.
  CORBA::Object_var component = served->_get_component();
  EXPECT_EQ(key_of(component), "C");
  EXPECT_THAT(adapter.asked(), ElementsAre("served:@_interface", "served:@_implementation", "served:@_component"));

  // What prevents asking reaches the caller.
  CORBA::Object_var unserved = new CORBA::Object(iiop_ior("IDL:A:1.0", "unserved"));
  EXPECT_THROW(CORBA::Object_var c = unserved->_get_component(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(ObjectOrb, ALocalObjectHasNoInterfaceDefinition) {
  CORBA::Object_var local = new Local;
  // Caught by hand, as EXPECT_THROW would check the type but not the minor code and completion
  // status.
  try {
    local->_get_interface();
    ADD_FAILURE() << "an interface";
  } catch (const CORBA::NO_IMPLEMENT& ex) {
    EXPECT_EQ(ex.minor(), 0u);
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
}

TEST_F(ObjectOrb, AReferenceHoldsItsORBAndAddressesWholeReferencesWhenTheORBIsUnplugged) {
  CORBA::Object_var plugged = new CORBA::Object(iiop_ior("IDL:A:1.0", "k"));
  EXPECT_EQ(plugged->_orbnc(), orb.in());
  EXPECT_EQ(plugged->_ior()->addressing_disposition(), CORBA::IOR::KEY_ADDR);

  orb->plugged(FALSE);
  CORBA::Object_var unplugged = new CORBA::Object(iiop_ior("IDL:A:1.0", "k"));
  orb->plugged(TRUE);
  // The ORB is plugged again by now, so the disposition must have been settled while the flag was
  // still FALSE.
  EXPECT_EQ(unplugged->_ior()->addressing_disposition(), CORBA::IOR::REFERENCE_ADDR);

  // A reference keeps its ORB alive.
  const CORBA::Long before = orb->_refcnt();
  CORBA::Object_var copy = new CORBA::Object(*plugged);
  EXPECT_EQ(orb->_refcnt(), before + 1);
}

TEST(ObjectWithoutOrb, AReferenceMadeBeforeTheORBFindsItWhenItNeedsOne) {
  // Declared first so that it is destroyed last, after the references and ORB_var below.
  const support::ProcessOrbAside aside;
  CORBA::Object_var early = new CORBA::Object(iiop_ior("IDL:A:1.0", "k"));
  // Passing FALSE looks the ORB up without creating it, so nil shows that making the reference did
  // not start one.
  EXPECT_EQ(CORBA::ORB_var(CORBA::ORB_instance("zorv-local-orb", FALSE)).in(), nullptr);

  CORBA::ORB_ptr made = early->_orbnc();
  ASSERT_NE(made, nullptr);
  // The same lookup now succeeds, because _orbnc made the ORB under this id.
  CORBA::ORB_var process = CORBA::ORB_instance("zorv-local-orb", FALSE);
  EXPECT_EQ(made, process.in());
  EXPECT_EQ(early->_orbnc(), made);
  process->destroy();
}

TEST(ObjectTags, TagsAreTheOctetsOfTheirText) {
  // The caller owns the returned tag. Its length is 11, one octet per letter, with no terminating
  // zero counted.
  std::unique_ptr<CORBA::ORB::ObjectTag> tag(CORBA::ORB::string_to_tag("NameService"));
  ASSERT_EQ(tag->length(), 11u);
  EXPECT_EQ((*tag)[0], 'N');
  CORBA::String_var text = CORBA::ORB::tag_to_string(*tag);
  EXPECT_STREQ(text.in(), "NameService");

  std::unique_ptr<CORBA::ORB::ObjectTag> empty(CORBA::ORB::string_to_tag(""));
  EXPECT_EQ(empty->length(), 0u);
  EXPECT_STREQ(CORBA::String_var(CORBA::ORB::tag_to_string(*empty)).in(), "");

  (*tag)[4] = 0;
  try {
    CORBA::String_var s = CORBA::ORB::tag_to_string(*tag);
    ADD_FAILURE() << "a string with a zero inside";
  } catch (const CORBA::BAD_PARAM& ex) {
    EXPECT_EQ(ex.minor(), 0u);
  }
}

TEST(ObjectTags, MobileKeysAreThoseWrappedByThePOA) {
  // "ZIOR" must fill octets 1 to 4, whatever octet 0 holds in these cases; "ZIORx" fails because
  // it starts one place early. The explicit size 9 keeps the key with a leading zero from becoming
  // an empty string.
  const struct {
    std::string key;
    bool mobile;
  } cases[] = {
      {"xZIOR", true},  {std::string("\0ZIORrest", 9), true}, {"xZIO", false}, {"", false}, {"xZIOX", false},
      {"ZIORx", false},
  };
  for (const auto& c : cases) {
    const auto* octets = reinterpret_cast<const CORBA::Octet*>(c.key.data());
    EXPECT_EQ(CORBA::ORB::is_mobile_key(octets, static_cast<CORBA::ULong>(c.key.size())), c.mobile) << c.key;
  }
  // A key of four octets is not read beyond its end.
  const CORBA::Octet four[] = {'x', 'Z', 'I', 'O'};
  // Unlike a std::string, this array has no terminator after its last octet, so reading index 4
  // would leave the array.
  EXPECT_FALSE(CORBA::ORB::is_mobile_key(four, 4));
  // Length 5 would be enough for a match, so the null pointer has to be turned down on its own
  // account.
  EXPECT_FALSE(CORBA::ORB::is_mobile_key(nullptr, 5));
}

}  // namespace
