/*
 * Checks how transport addresses are read from text, printed, compared and turned into the
 * profiles of an object reference. An internet address may start with only a host text or only its
 * numeric octets, and the other half is found when a call needs it; several tests pin when that
 * look-up happens. InetAddress::resolve is a switch for the whole process, so a test that turns
 * reverse resolution off must turn it on again before it ends, or later tests would see other host
 * names.
 */
#include <gtest/gtest.h>
#include <zorv/reference/address.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/profiles.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using ZORV::InetAddress;

struct ParseCase {
  const char* text;
  const char* printed;  // nullptr: the text does not parse
};

TEST(AddressParse, ReadsEachProtocolAndRefusesBadText) {
  const ParseCase cases[] = {
      {"inet::2809", "inet:0.0.0.0:2809"},
      {"inet-stream:127.0.0.1:5000", "inet:127.0.0.1:5000"},
      {"inet-dgram:127.0.0.1:7", "inet-dgram:127.0.0.1:7"},
      {"inet:127.0.0.1:abc", "inet:127.0.0.1:0"},
      {"inet:127.0.0.1:65535", "inet:127.0.0.1:65535"},
      {"inet:127.0.0.1:65536", nullptr},
      {"inet:127.0.0.1:70000", nullptr},
      {"inet:127.0.0.1:-1", nullptr},
      {"inet:127.0.0.1:99999999999999999999", nullptr},
      {"inet:localhost", nullptr},
      {"tcp:host:1", nullptr},
      {"", nullptr},
      {"local", "local:"},
      {"local:x", "local:"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    // parse() hands over a new object, or null for text it refuses, and the unique_ptr frees it.
    std::unique_ptr<CORBA::Address> address(CORBA::Address::parse(c.text));
    if (!c.printed) {
      EXPECT_EQ(address, nullptr);
      continue;
    }
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->stringify(), c.printed);
  }
}

TEST(AddressParse, AParserOfAModuleServesWhileItLives) {
  // Constructing the object is all it takes to have it consulted, and destroying it withdraws it;
  // the test makes no other call to register it.
  class Tagged : public CORBA::AddressParser {
   public:
    CORBA::Address* parse(const char*, const char*) const override { return new ZORV::LocalAddress; }
    CORBA::Boolean has_proto(const char* proto) const override { return std::string(proto) == "tagged"; }
  };
  {
    Tagged parser;
    std::unique_ptr<CORBA::Address> address(CORBA::Address::parse("tagged:1"));
    EXPECT_NE(address, nullptr);
  }
  EXPECT_EQ(CORBA::Address::parse("tagged:1"), nullptr);
}

TEST(InetAddress, AnAddressWithoutHostOrNumberAnswersEmpty) {
  // Nothing is known here, so there is nothing to look up: the accessors answer empty, and
  // printing puts a marker where the host would be.
  const InetAddress nowhere;
  EXPECT_EQ(nowhere.host(), "");
  EXPECT_TRUE(nowhere.ipaddr().empty());
  EXPECT_FALSE(nowhere.is_here());
  EXPECT_FALSE(nowhere.valid());
  EXPECT_EQ(nowhere.stringify(), "inet:(oops):0");
}

TEST(InetAddress, ANumericAddressPrintsDottedWithoutReverseResolution) {
  // With reverse resolution on, the host could come out as a name from the resolver, and the
  // result would depend on the machine.
  InetAddress::resolve(FALSE);
  const InetAddress address(std::vector<CORBA::Octet>{10, 0, 0, 1}, 80);
  EXPECT_EQ(address.host(), "10.0.0.1");
  EXPECT_EQ(address.stringify(), "inet:10.0.0.1:80");
  // The checks above are EXPECTs, which don't leave the test, so the switch is restored even after
  // a failure.
  InetAddress::resolve(TRUE);
}

struct OrderCase {
  InetAddress a, b;
  int order;  // the sign of a.compare(b)
};

// Only the sign of compare() is relied on, not its size.
int sign(CORBA::Long v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

TEST(InetAddress, OrdersByProtocolPortAndNumericAddress) {
  const OrderCase cases[] = {
      {InetAddress("127.0.0.1", 1), InetAddress("127.0.0.1", 2), -1},
      {InetAddress("127.0.0.1", 1, InetAddress::DGRAM), InetAddress("127.0.0.1", 1), 1},  // "inet-dgram" > "inet"
      {InetAddress("127.0.0.1", 9), InetAddress(std::vector<CORBA::Octet>{127, 0, 0, 1}, 9), 0},
      {InetAddress("localhost", 9), InetAddress("127.0.0.1", 9), 0},
      {InetAddress("127.0.0.2", 9), InetAddress("127.0.0.1", 9), 1},
      // Equal host texts are equal at once: this one would take a look-up that cannot succeed.
      {InetAddress("no-such-host.invalid", 9), InetAddress("no-such-host.invalid", 9), 0},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.a.stringify() + " " + c.b.stringify());
    EXPECT_EQ(sign(c.a.compare(c.b)), c.order);
    // Swapping the sides must turn the sign round, as a sorted container needs.
    EXPECT_EQ(sign(c.b.compare(c.a)), -c.order);
  }
  EXPECT_GT(ZORV::LocalAddress().compare(InetAddress("127.0.0.1", 1)), 0);  // "local" > "inet"
  EXPECT_EQ(ZORV::LocalAddress().compare(ZORV::LocalAddress()), 0);
}

TEST(InetAddress, ComparingWhatIsKnownLooksNothingUp) {
  // Different names of hosts that do not resolve, as a peer may send them.
  const InetAddress a("a.no-such-host.invalid", 9), b("b.no-such-host.invalid", 9);
  EXPECT_LT(a.compare_known(b), 0);
  EXPECT_GT(b.compare_known(a), 0);
  EXPECT_EQ(a.compare_known(InetAddress("a.no-such-host.invalid", 9)), 0);
  EXPECT_EQ(a.host_text(), "a.no-such-host.invalid");
}

TEST(InetAddress, AServerOnEveryInterfacePublishesTheHostName) {
  const InetAddress any("0.0.0.0", 2809);
  std::unique_ptr<CORBA::IORProfile> profile(
      any.make_ior_profile(reinterpret_cast<const CORBA::Octet*>("k"), 1, CORBA::MultiComponent(), 0x0102));
  const auto* iiop = dynamic_cast<const ZORV::IIOPProfile*>(profile.get());
  ASSERT_NE(iiop, nullptr);
  EXPECT_EQ(iiop->inet_addr().host(), InetAddress::hostname());
  EXPECT_EQ(iiop->inet_addr().port(), 2809);
  EXPECT_EQ(iiop->id(), CORBA::IORProfile::TAG_INTERNET_IOP);

  // The protocol chooses the tag of the profile, and a null key is accepted with length 0.
  std::unique_ptr<CORBA::IORProfile> datagram(
      InetAddress("127.0.0.1", 1, InetAddress::DGRAM).make_ior_profile(nullptr, 0, CORBA::MultiComponent(), 0x0100));
  EXPECT_EQ(datagram->id(), CORBA::IORProfile::TAG_UDP_IOP);
}

TEST(InetAddress, ThreadsShareOneAddressThatFillsItselfOnce) {
  InetAddress::resolve(FALSE);
  // One address starts with octets only and the other with text only. The comparison and the
  // accessors make each fill in its missing half inside const calls, while eight threads use both
  // objects.
  const InetAddress shared(std::vector<CORBA::Octet>{127, 0, 0, 1}, 7);
  const InetAddress named("127.0.0.1", 7);
  std::vector<std::thread> threads;
  std::atomic<int> equal{0};
  for (int i = 0; i < 8; ++i) {
    // Threads only count their successes; the expectation is made after every join, by the test's
    // own thread.
    threads.emplace_back([&] {
      if (shared.compare(named) == 0 && shared.host() == "127.0.0.1" && named.ipaddr().size() == 4) ++equal;
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(equal, 8);
  InetAddress::resolve(TRUE);
}

TEST(VecCompare, FirstDifferenceThenLength) {
  using V = std::vector<CORBA::Octet>;
  // As unsigned octets 0x80 is 128 and 0x7f is 127, giving 1; read as signed, 0x80 would be
  // negative and sort first.
  EXPECT_EQ(zorv_vec_compare(V{1, 0x80}, V{1, 0x7f}), 1);  // unsigned octets
  EXPECT_EQ(zorv_vec_compare(V{1}, V{2, 0}), -1);
  // With no difference in the common part, the lengths decide: 3 - 1 = 2.
  EXPECT_EQ(zorv_vec_compare(V{1, 2, 3}, V{1}), 2);
  EXPECT_EQ(zorv_vec_compare(V{}, V{}), 0);
}

}  // namespace
