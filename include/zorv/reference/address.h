// Where an object adapter listens or where a profile's object can be reached, and the parsers that make addresses
// from their text form: a protocol name, ":", and whatever that protocol needs.
//
// Addresses are values: each is owned by one holder (a profile, an option, a transport) and copied with clone. The
// parsers are process-wide; the built-in ones ("local", "inet", "inet-stream", "inet-dgram") exist from the first
// parse on, and any parser a module makes joins them while it lives.
#pragma once

#include <zorv/base/types.h>

#include <string>
#include <vector>

namespace CORBA {

class Address;
class IORProfile;
class MultiComponent;
class Transport;
class TransportServer;

// How the transport layer, which lies above the addresses, makes the transports of one protocol. Both make objects
// the caller owns, or nil when they cannot.
struct TransportMaker {
  // A new client transport for addr, opened on a new socket.
  Transport* (*make_transport)(const Address& addr);
  // A new transport server for addr, not yet bound.
  TransportServer* (*make_transport_server)(const Address& addr);
};

class Address {
 public:
  virtual ~Address() = default;

  // The text form, which parse reads back.
  virtual std::string stringify() const = 0;
  // The protocol name of the text form ("local", "inet", "inet-dgram").
  virtual const char* proto() const = 0;
  // A new profile, owned by the caller, that reaches the object of this key at this address. version is the IIOP
  // version, major in the high octet.
  virtual IORProfile* make_ior_profile(const Octet* key, ULong length, const MultiComponent& components,
                                       UShort version) const = 0;
  // Whether the address means the own process, reached without any transport.
  virtual Boolean is_local() const = 0;
  // Whether the address belongs to the host this process runs on.
  virtual Boolean is_here() const = 0;
  virtual Address* clone() const = 0;
  // A new opened transport, or a new unbound transport server, for this address, owned by the caller; nil when no
  // transport serves the protocol (as for a local address). The base asks the maker registered for proto().
  virtual Transport* make_transport() const;
  virtual TransportServer* make_transport_server() const;
  // A three-way comparison: negative, zero or positive. Addresses of different protocols order by protocol name.
  virtual Long compare(const Address& other) const = 0;

  bool operator==(const Address& other) const { return compare(other) == 0; }
  bool operator<(const Address& other) const { return compare(other) < 0; }

  // A new address, owned by the caller, from its text form; nil when no parser claims the protocol or the parser
  // refuses the rest. Text without a colon is a protocol name alone.
  static Address* parse(const char* text);

  // The parsers are asked in the order they registered; the first that claims a protocol parses it.
  static void register_parser(class AddressParser* parser);
  // Removes every entry of this parser.
  static void unregister_parser(class AddressParser* parser);

  // Makes maker, which must outlive every use, the one for proto; the transport layer registers its makers when the
  // library loads. A later registration for the same protocol replaces the earlier one.
  static void register_transport_maker(const char* proto, const TransportMaker* maker);
  static const TransportMaker* transport_maker(const char* proto);
};

// Makes addresses of some protocols from their text. A parser enlists itself while it lives; any thread may parse
// while parsers come and go.
class AddressParser {
 public:
  AddressParser(const AddressParser&) = delete;
  AddressParser& operator=(const AddressParser&) = delete;
  virtual ~AddressParser();

  // A new address from the text after the first colon, given the protocol name before it; nil when rest is bad.
  virtual Address* parse(const char* rest, const char* proto) const = 0;
  virtual Boolean has_proto(const char* proto) const = 0;

 protected:
  AddressParser();

 public:
  // Constructs a built-in parser, which the registry lists from the start, without enlisting it.
  struct BuiltIn {};
  explicit AddressParser(BuiltIn) {}
};

}  // namespace CORBA

namespace ZORV {

// The address of the own process: a reference through it is served by this process's object adapters.
class LocalAddress : public CORBA::Address {
 public:
  std::string stringify() const override { return "local:"; }
  const char* proto() const override { return "local"; }
  // A local profile of this host and process; components and version play no part.
  CORBA::IORProfile* make_ior_profile(const CORBA::Octet* key, CORBA::ULong length,
                                      const CORBA::MultiComponent& components, CORBA::UShort version) const override;
  CORBA::Boolean is_local() const override { return TRUE; }
  CORBA::Boolean is_here() const override { return TRUE; }
  CORBA::Address* clone() const override { return new LocalAddress; }
  // Any two local addresses are equal; against other kinds the protocol names decide.
  CORBA::Long compare(const CORBA::Address& other) const override;
};

// Parses "local", whatever follows it.
class LocalAddressParser : public CORBA::AddressParser {
 public:
  LocalAddressParser() = default;
  explicit LocalAddressParser(BuiltIn tag) : AddressParser(tag) {}
  CORBA::Address* parse(const char* rest, const char* proto) const override;
  CORBA::Boolean has_proto(const char* proto) const override;
};

}  // namespace ZORV

// Octet vectors in order: the first differing octet, as unsigned values, decides (-1 or 1); when one is a prefix of
// the other, the difference of the lengths, a's minus b's.
CORBA::Long zorv_vec_compare(const std::vector<CORBA::Octet>& a, const std::vector<CORBA::Octet>& b);
