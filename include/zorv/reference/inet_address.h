// An internet address: a host, a port and whether it names a stream (TCP) or a datagram (UDP) endpoint. Its text
// forms are "inet:host:port" (also "inet-stream:host:port") and "inet-dgram:host:port".
//
// An address knows its host by name, by numeric IPv4 address, or both. What is missing is looked up on first need
// and then kept: the numeric address through the host's name, the name through reverse resolution (unless reverse
// resolution is switched off, when the dotted form serves). A failed look-up is remembered, so that comparing and
// printing never repeat it; refresh forgets it before a connection is tried again. Addresses made from a peer's data
// are never looked up merely by being decoded or sorted.
//
// Any number of threads may read one address at once, looking up what is missing; the look-ups themselves take no
// lock. Changing an address (the setters, assignment) is for the one thread that owns it while nobody reads it.
#pragma once

#include <zorv/reference/address.h>

#include <atomic>
#include <string>
#include <vector>

struct sockaddr_in;

namespace ZORV {

class InetAddress : public CORBA::Address {
 public:
  enum Family { STREAM = 0, DGRAM = 1 };

  // A nil host counts as empty.
  explicit InetAddress(const char* host = nullptr, CORBA::UShort port = 0, Family family = STREAM);
  InetAddress(const std::vector<CORBA::Octet>& ipaddr, CORBA::UShort port, Family family = STREAM);
  InetAddress(const ::sockaddr_in& record, Family family);
  InetAddress(const InetAddress& other);
  InetAddress& operator=(const InetAddress& other);

  std::string stringify() const override;
  const char* proto() const override { return family_ == STREAM ? "inet" : "inet-dgram"; }
  // An IIOP profile (tag 0) for a stream address, a UDP-IIOP profile (tag 20004) for a datagram one. A server
  // address of every interface (0.0.0.0) publishes this host's name in its place.
  CORBA::IORProfile* make_ior_profile(const CORBA::Octet* key, CORBA::ULong length,
                                      const CORBA::MultiComponent& components, CORBA::UShort version) const override;
  CORBA::Boolean is_local() const override { return FALSE; }
  // Whether the numeric address is this host's; FALSE when it cannot be had.
  CORBA::Boolean is_here() const override;
  CORBA::Address* clone() const override { return new InetAddress(*this); }
  // Protocol, then port, then the numeric addresses. Equal host texts are equal without a look-up; when neither
  // address resolves the host texts decide, and a resolvable address sorts after one that is not.
  CORBA::Long compare(const CORBA::Address& other) const override;
  // The same order as far as it is known without looking anything up: protocol, port, then the numeric addresses
  // when both are already known, else the host texts. For sorting what a peer sent.
  CORBA::Long compare_known(const InetAddress& other) const;

  // The host name or dotted address; "" when the address has neither a host nor a numeric address.
  std::string host() const;
  // Sets the host text and forgets the numeric address.
  void host(const char* text);
  // The numeric address in network order (4 octets); empty when the host cannot be resolved.
  std::vector<CORBA::Octet> ipaddr() const;
  // Sets the numeric address and forgets the host text.
  void ipaddr(const std::vector<CORBA::Octet>& address);
  // The host text as it stands, without any look-up; empty when only the numeric address is known.
  const std::string& host_text() const { return host_; }

  CORBA::UShort port() const { return port_; }
  void port(CORBA::UShort value) { port_ = value; }
  Family family() const { return family_; }
  void family(Family value) { family_ = value; }

  // Fills record for a connect or bind; FALSE when the host cannot be resolved.
  CORBA::Boolean sockaddr(::sockaddr_in& record) const;
  // Takes the numeric address and port of record; the host text is forgotten and the family stays.
  void sockaddr(const ::sockaddr_in& record);

  // TRUE when both the host text and the numeric address can be had.
  CORBA::Boolean valid() const;
  // Forgets a failed look-up, so that the next need of the numeric address tries again.
  void refresh();

  // This host's name as peers should see it; "127.0.0.1" when the host's own name does not resolve. Found once.
  static std::string hostname();
  // This host's numeric address; 127.0.0.1 when its name does not resolve. Found once.
  static std::vector<CORBA::Octet> hostid();
  static CORBA::Boolean samehosts(const std::string& a, const std::string& b) { return a == b; }
  // Whether host texts are found by reverse resolution (the default) or written as dotted addresses.
  static void resolve(CORBA::Boolean flag);
  static CORBA::Boolean resolve();

 private:
  // What the lazy look-ups have found; bits of state_.
  enum : CORBA::Octet { HAS_HOST = 1, HAS_ADDR = 2, ADDR_FAILED = 4 };

  CORBA::Boolean fill_addr() const;
  void fill_host() const;
  CORBA::Octet known() const { return state_.load(std::memory_order_acquire); }

  CORBA::UShort port_ = 0;
  Family family_ = STREAM;
  // Written once each while the address is shared: the bit that says it is there is set after it, under a short
  // process-wide lock that no look-up holds.
  mutable std::string host_;
  mutable std::vector<CORBA::Octet> ipaddr_;
  mutable std::atomic<CORBA::Octet> state_{0};
};

// Parses "inet", "inet-stream" and "inet-dgram" addresses. The port is decimal (no digits give 0; outside 0..65535
// the text is refused), an empty host means every interface, and a host that does not resolve is refused.
class InetAddressParser : public CORBA::AddressParser {
 public:
  InetAddressParser() = default;
  explicit InetAddressParser(BuiltIn tag) : AddressParser(tag) {}
  CORBA::Address* parse(const char* rest, const char* proto) const override;
  CORBA::Boolean has_proto(const char* proto) const override;
};

}  // namespace ZORV
