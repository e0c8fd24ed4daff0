/*
 * Turns address texts into address objects and finds the transport code for a protocol, using two
 * shared lists that each have their own read-write lock. Address::parse cuts the text at its first
 * colon and hands the rest to the first parser that claims the protocol; an address later makes
 * its transports through the maker registered under its proto(). Parsers join and leave their list
 * in the AddressParser constructor and destructor. The lists hold plain pointers, so a maker must
 * stay alive as long as it can be looked up.
 */
#include <zorv/base/immortal.h>
#include <zorv/reference/address.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/lock.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The parsers in the order they are asked. Parsing holds the lock for reading, so a parser that unregisters waits
// until nobody is inside it.
struct ParserRegistry {
  ZORVMT::RWLock lock;
  std::vector<CORBA::AddressParser*> parsers;

  ParserRegistry() {
    using BuiltIn = CORBA::AddressParser::BuiltIn;
    // The default AddressParser constructor calls registry(), which would re-enter the static
    // while it is still being built; these two take the BuiltIn tag and are pushed by hand.
    parsers.push_back(new ZORV::LocalAddressParser(BuiltIn{}));
    parsers.push_back(new ZORV::InetAddressParser(BuiltIn{}));
  }
};

ParserRegistry& registry() {
  static ZORV::Immortal<ParserRegistry> instance;
  return *instance;
}

// The transport makers by protocol name. Written while the library loads, read by any thread afterwards.
struct MakerRegistry {
  ZORVMT::RWLock lock;  // guards makers
  std::vector<std::pair<std::string, const CORBA::TransportMaker*>> makers;
};

MakerRegistry& makers() {
  static ZORV::Immortal<MakerRegistry> instance;
  return *instance;
}

}  // namespace

namespace CORBA {

Address* Address::parse(const char* text) {
  if (!text) return nullptr;
  const char* colon = std::strchr(text, ':');
  const std::string proto = colon ? std::string(text, colon) : std::string(text);
  const char* rest = colon ? colon + 1 : "";

  ParserRegistry& r = registry();
  ZORVMT::AutoRDLock lock(r.lock);
  for (AddressParser* parser : r.parsers) {
    // The first claimant decides: if it returns null, no later parser is asked.
    if (parser->has_proto(proto.c_str())) return parser->parse(rest, proto.c_str());
  }
  return nullptr;
}

void Address::register_parser(AddressParser* parser) {
  ParserRegistry& r = registry();
  ZORVMT::AutoWRLock lock(r.lock);
  r.parsers.push_back(parser);
}

void Address::unregister_parser(AddressParser* parser) {
  ParserRegistry& r = registry();
  ZORVMT::AutoWRLock lock(r.lock);
  std::erase(r.parsers, parser);
}

void Address::register_transport_maker(const char* proto, const TransportMaker* maker) {
  MakerRegistry& r = makers();
  ZORVMT::AutoWRLock lock(r.lock);
  for (auto& [name, entry] : r.makers) {
    if (name == proto) {
      // A second registration for a name replaces the first, so a name occurs only once.
      entry = maker;
      return;
    }
  }
  r.makers.emplace_back(proto, maker);
}

const TransportMaker* Address::transport_maker(const char* proto) {
  MakerRegistry& r = makers();
  ZORVMT::AutoRDLock lock(r.lock);
  for (const auto& [name, entry] : r.makers) {
    if (name == proto) return entry;
  }
  return nullptr;
}

Transport* Address::make_transport() const {
  const TransportMaker* maker = transport_maker(proto());
  // The look-up has released its lock by now. A protocol without a maker, or a maker without this
  // function, yields null.
  return maker && maker->make_transport ? maker->make_transport(*this) : nullptr;
}

TransportServer* Address::make_transport_server() const {
  const TransportMaker* maker = transport_maker(proto());
  return maker && maker->make_transport_server ? maker->make_transport_server(*this) : nullptr;
}

AddressParser::AddressParser() { Address::register_parser(this); }

AddressParser::~AddressParser() { Address::unregister_parser(this); }

}  // namespace CORBA

namespace ZORV {

CORBA::IORProfile* LocalAddress::make_ior_profile(const CORBA::Octet* key, CORBA::ULong length,
                                                  const CORBA::MultiComponent&, CORBA::UShort) const {
  return new LocalProfile(key, length);
}

// Only the protocol names count, so two addresses of one protocol compare equal.
CORBA::Long LocalAddress::compare(const CORBA::Address& other) const {
  const int order = std::strcmp(proto(), other.proto());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

CORBA::Address* LocalAddressParser::parse(const char*, const char*) const { return new LocalAddress; }

CORBA::Boolean LocalAddressParser::has_proto(const char* proto) const { return std::strcmp(proto, "local") == 0; }

}  // namespace ZORV

CORBA::Long zorv_vec_compare(const std::vector<CORBA::Octet>& a, const std::vector<CORBA::Octet>& b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  if (ia != a.end() && ib != b.end()) return *ia < *ib ? -1 : 1;
  // One vector is a prefix of the other here: sizes 2 and 4 give -2. The clamp keeps a huge
  // difference from changing sign in the cast.
  const auto difference = static_cast<long long>(a.size()) - static_cast<long long>(b.size());
  return static_cast<CORBA::Long>(std::clamp<long long>(difference, INT32_MIN, INT32_MAX));
}
