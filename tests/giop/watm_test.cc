#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/giop/watm.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>

#include <sstream>
#include <string>

#include "support/process_orb_aside.h"

namespace {

using WATM::HomeLocationComponent;
using WATM::WATMProfile;

const CORBA::Octet terminal[] = {0xaa, 0xbb};
const CORBA::Octet key[] = {'k'};

// An IOR with an empty repository id and one profile of tag 4 with this body, after the body's length.
std::string watm_ior(const std::string& length, const std::string& body) {
  return "IOR:0100000001000000000000000100000004000000" + length + body;
}

// Version 1.0, the octet 0, terminal id aa bb, key "k", no components.
const std::string plain_body =
    "01"
    "010000"
    "02000000"
    "aabb"
    "0000"
    "01000000"
    "6b"
    "000000"
    "00000000";

CORBA::IOR parsed(const std::string& text) {
  CORBA::IOR ior;
  EXPECT_TRUE(ior.from_string(text.c_str())) << text;
  return ior;
}

TEST(WATMProfile, TravelsAsVersionTerminalKeyAndComponents) {
  const CORBA::IOR ior("", {new WATMProfile(key, 1, terminal, 2, CORBA::MultiComponent())});
  const std::string text = watm_ior("18000000", plain_body);
  EXPECT_EQ(ior.stringify(), text);

  WATM::_init();
  const CORBA::IOR back = parsed(text);
  const auto* profile = dynamic_cast<const WATMProfile*>(back.get_profile(0));
  ASSERT_NE(profile, nullptr);
  CORBA::Long terminal_length;
  const CORBA::Octet* id = profile->terminalid(terminal_length);
  EXPECT_EQ(std::string(id, id + terminal_length), "\xaa\xbb");
  CORBA::ULong key_length;
  EXPECT_EQ(profile->objectkey(key_length)[0], 'k');
  EXPECT_EQ(key_length, 1u);
  EXPECT_FALSE(profile->reachable());
  EXPECT_EQ(profile->addr(), nullptr);
  EXPECT_EQ(back.stringify(), text);
}

TEST(WATMProfile, OnlyVersionOneZeroWithinItsBodyIsRead) {
  WATM::_init();
  const std::pair<const char*, std::string> refused[] = {
      {"version 1.1", watm_ior("18000000",
                               "01"
                               "010100"
                               "02000000"
                               "aabb"
                               "0000"
                               "01000000"
                               "6b"
                               "000000"
                               "00000000")},
      {"terminal id past the body", watm_ior("0c000000",
                                             "01"
                                             "010000"
                                             "09000000"
                                             "aabb"
                                             "0000")},
      {"key past the body", watm_ior("14000000",
                                     "01"
                                     "010000"
                                     "02000000"
                                     "aabb"
                                     "0000"
                                     "05000000"
                                     "6b000000")},
      {"no component list", watm_ior("14000000",
                                     "01"
                                     "010000"
                                     "02000000"
                                     "aabb"
                                     "0000"
                                     "01000000"
                                     "6b000000")},
  };
  for (const auto& [what, text] : refused) {
    CORBA::IOR ior;
    EXPECT_FALSE(ior.from_string(text.c_str())) << what;
  }
}

TEST(WATMProfile, TerminalIdTakesNoPartInComparison) {
  const CORBA::Octet other_terminal[] = {0x01};
  const WATMProfile a(key, 1, terminal, 2, CORBA::MultiComponent());
  const WATMProfile b(key, 1, other_terminal, 1, CORBA::MultiComponent());
  EXPECT_EQ(a.compare(b), 0);
  const CORBA::Octet other_key[] = {'l'};
  EXPECT_LT(a.compare(WATMProfile(other_key, 1, terminal, 2, CORBA::MultiComponent())), 0);

  std::ostringstream out;
  a.print(out);
  EXPECT_EQ(out.str(), "WATM Profile\n    Version:  1.0\n    Terminal: %aa%bb\n    Object:   k\n");
}

// A reference to an object at 127.0.0.1:2809.
CORBA::Object_ptr agent() {
  return new CORBA::Object(
      new CORBA::IOR("IDL:Agent:1.0", {new ZORV::IIOPProfile(key, 1, ZORV::InetAddress("127.0.0.1", 2809))}));
}

// A WATM profile whose home location agent has a WATM profile whose agent ... levels deep, the innermost agent
// being an IIOP reference.
CORBA::IOR nested(int levels) {
  CORBA::Object_var home = agent();
  for (int i = 1; i < levels; ++i) {
    CORBA::MultiComponent components;
    components.add_component(new HomeLocationComponent(home));
    home = new CORBA::Object(new CORBA::IOR("", {new WATMProfile(key, 1, terminal, 2, components)}));
  }
  CORBA::MultiComponent components;
  components.add_component(new HomeLocationComponent(home));
  return CORBA::IOR("", {new WATMProfile(key, 1, terminal, 2, components)});
}

TEST(HomeLocationComponent, CarriesTheAgentsReferenceToABoundedDepth) {
  WATM::_init();
  const CORBA::IOR one = nested(1);
  const CORBA::IOR back = parsed(one.stringify());
  const auto* component =
      dynamic_cast<const HomeLocationComponent*>(back.get_profile(0)->components()->component(WATM::TAG_HOME_LOCATION));
  ASSERT_NE(component, nullptr);
  const CORBA::Object_var expected = agent();
  EXPECT_EQ(component->home()->_ior()->stringify(), expected->_ior()->stringify());
  EXPECT_EQ(back.compare(one), 0);

  std::ostringstream out;
  component->print(out);
  EXPECT_EQ(out.str(), "Home Location: " + expected->_ior()->stringify() + "\n");

  CORBA::IOR deepest;
  EXPECT_TRUE(deepest.from_string(nested(WATM::HomeLocationDecoder::max_nesting).stringify().c_str()));
  EXPECT_FALSE(deepest.from_string(nested(WATM::HomeLocationDecoder::max_nesting + 1).stringify().c_str()));
}

}  // namespace

namespace {

TEST(WATMProfile, GetsTheHomeLocationAgentOfTheORB) {
  const support::ProcessOrbAside aside;
  const CORBA::Object_var home = agent();
  const std::string text = "HomeLocationAgent=" + home->_ior()->stringify();
  std::string words[] = {"prog", "-ORBNoIIOPServer", "-ORBNoIIOPProxy", "-ORBInitRef", text};
  char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), words[4].data(), nullptr};
  int argc = 5;
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);

  WATMProfile with_agent(key, 1, terminal, 2, CORBA::MultiComponent());
  const auto* component =
      dynamic_cast<const HomeLocationComponent*>(with_agent.components()->component(WATM::TAG_HOME_LOCATION));
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->home()->_ior()->stringify(), home->_ior()->stringify());

  // A profile that names its own agent keeps it.
  CORBA::MultiComponent own;
  const CORBA::Object_var other = new CORBA::Object(new CORBA::IOR("IDL:Other:1.0", {new ZORV::LocalProfile(key, 1)}));
  own.add_component(new HomeLocationComponent(other));
  WATMProfile with_own(key, 1, terminal, 2, own);
  EXPECT_EQ(with_own.components()->size(), 1u);
  orb->destroy();
}

}  // namespace
