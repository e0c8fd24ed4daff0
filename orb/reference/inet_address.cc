/*
 * Holds an IPv4 endpoint as a host text, a numeric address or both, and looks up the missing half
 * when it is needed. Flags in state_ tell which halves are known: fill_addr and fill_host do the
 * slow look-up without a lock, then publish under publish_lock, storing the field before its flag.
 * They leave a field alone once its flag is set, so const methods read it without locking. The
 * setters and the assignment rewrite fields without that lock and need the object to themselves.
 * InetAddressParser builds addresses from text, and make_ior_profile turns them into profiles.
 */
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/immortal.h>
#include <zorv/base/logger.h>
#include <zorv/reference/component.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/lock.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ostream>

#include "base/exact_cast.h"

namespace {

std::atomic<bool> reverse_resolution{true};

// Guards only the publication of a look-up's result into an address, never a look-up.
ZORVMT::Mutex& publish_lock() {
  static ZORV::Immortal<ZORVMT::Mutex> instance;
  return *instance;
}

std::vector<CORBA::Octet> octets_of(const in_addr& address) {
  const auto* p = reinterpret_cast<const CORBA::Octet*>(&address.s_addr);
  return {p, p + 4};
}

std::string dotted(const std::vector<CORBA::Octet>& address) {
  std::string text;
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (i != 0) text += '.';
    text += std::to_string(address[i]);
  }
  return text;
}

// The numeric IPv4 address of a host text: a dotted address as it stands, else the first answer of the name
// service. Empty when there is none.
std::vector<CORBA::Octet> lookup_address(const std::string& host) {
  in_addr numeric{};
  if (::inet_pton(AF_INET, host.c_str(), &numeric) == 1) return octets_of(numeric);

  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* answer = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &answer) != 0 || !answer) return {};
  std::vector<CORBA::Octet> found = octets_of(reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr);
  ::freeaddrinfo(answer);
  return found;
}

// The name the name service gives a numeric address, when it is a qualified one; else its dotted form.
std::string lookup_name(const std::vector<CORBA::Octet>& address) {
  if (reverse_resolution.load(std::memory_order_relaxed) && address.size() == 4) {
    sockaddr_in record{};
    record.sin_family = AF_INET;
    std::memcpy(&record.sin_addr, address.data(), 4);
    char name[NI_MAXHOST];
    // NI_NAMEREQD makes the call fail where it would otherwise return the digits as a name. A name
    // without a dot is refused as well, since it may mean nothing outside the local domain.
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&record), sizeof record, name, sizeof name, nullptr, 0,
                      NI_NAMEREQD) == 0 &&
        std::strchr(name, '.')) {
      return name;
    }
  }
  return dotted(address);
}

const std::vector<CORBA::Octet> loopback{127, 0, 0, 1};

struct LocalHost {
  std::vector<CORBA::Octet> id;
  std::string name;

  LocalHost() {
    char own[HOST_NAME_MAX + 1] = {};
    // The last octet of own stays 0, so the text is terminated even when gethostname cuts a long
    // name.
    if (::gethostname(own, sizeof own - 1) == 0) id = lookup_address(own);
    if (id.empty()) id = loopback;
    name = lookup_name(id);
  }
};

// Looked up once, on first use; later changes to the machine's name or address are not noticed.
const LocalHost& local_host() {
  static ZORV::Immortal<LocalHost> instance;
  return *instance;
}

int sign(int order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

}  // namespace

namespace ZORV {

InetAddress::InetAddress(const char* host, CORBA::UShort port, Family family)
    : port_(port), family_(family), host_(host ? host : "") {
  state_.store(host_.empty() ? 0 : HAS_HOST, std::memory_order_relaxed);
}

InetAddress::InetAddress(const std::vector<CORBA::Octet>& ipaddr, CORBA::UShort port, Family family)
    : port_(port), family_(family), ipaddr_(ipaddr) {
  state_.store(ipaddr_.empty() ? 0 : HAS_ADDR, std::memory_order_relaxed);
}

InetAddress::InetAddress(const ::sockaddr_in& record, Family family) : family_(family) { sockaddr(record); }

InetAddress::InetAddress(const InetAddress& other) : CORBA::Address(other) { *this = other; }

InetAddress& InetAddress::operator=(const InetAddress& other) {
  if (this == &other) return *this;
  // The state is read once and only the fields it names are copied, because another thread may
  // just be filling in the other field of a shared source. A remembered failure is copied too.
  const CORBA::Octet state = other.known();
  port_ = other.port_;
  family_ = other.family_;
  host_ = state & HAS_HOST ? other.host_ : std::string();
  ipaddr_ = state & HAS_ADDR ? other.ipaddr_ : std::vector<CORBA::Octet>();
  state_.store(state, std::memory_order_release);
  return *this;
}

// Two threads may look up the same host at once; the first to publish an address wins, which is
// why the state is read again under the lock. A failure is remembered in ADDR_FAILED, so an
// unresolvable host is not looked up on every call until refresh() or a setter clears the flag.
CORBA::Boolean InetAddress::fill_addr() const {
  CORBA::Octet state = known();
  if (state & HAS_ADDR) return TRUE;
  if (!(state & HAS_HOST) || (state & ADDR_FAILED)) return FALSE;

  std::vector<CORBA::Octet> found = lookup_address(host_);
  ZORVMT::AutoLock lock(publish_lock());
  state = known();
  if (state & HAS_ADDR) return TRUE;
  if (found.empty()) {
    if (!(state & ADDR_FAILED) && Logger::IsLogged(Logger::Warning)) {
      ZORVMT::AutoDebugLock debug;
      Logger::Stream(Logger::Warning) << "Warning: cannot resolve hostname '" << host_ << "' into an IP address."
                                      << std::endl;
    }
    state_.fetch_or(ADDR_FAILED, std::memory_order_release);
    return FALSE;
  }
  ipaddr_ = std::move(found);
  // The flag goes last, with release order, so that a thread that acquires it also sees the octets
  // stored above.
  state_.fetch_or(HAS_ADDR, std::memory_order_release);
  return TRUE;
}

void InetAddress::fill_host() const {
  const CORBA::Octet state = known();
  if ((state & HAS_HOST) || !(state & HAS_ADDR)) return;
  // lookup_name falls back to the dotted form, so a known address ends up with a host text even
  // when the name service has none.
  std::string found = lookup_name(ipaddr_);
  ZORVMT::AutoLock lock(publish_lock());
  if (known() & HAS_HOST) return;
  host_ = std::move(found);
  state_.fetch_or(HAS_HOST, std::memory_order_release);
}

std::string InetAddress::host() const {
  fill_host();
  return known() & HAS_HOST ? host_ : std::string();
}

void InetAddress::host(const char* text) {
  host_ = text ? text : "";
  // The old address belonged to the old host, so it is dropped, and the store below drops a
  // remembered failure with it.
  ipaddr_.clear();
  state_.store(host_.empty() ? 0 : HAS_HOST, std::memory_order_release);
}

std::vector<CORBA::Octet> InetAddress::ipaddr() const { return fill_addr() ? ipaddr_ : std::vector<CORBA::Octet>(); }

void InetAddress::ipaddr(const std::vector<CORBA::Octet>& address) {
  ipaddr_ = address;
  host_.clear();
  state_.store(ipaddr_.empty() ? 0 : HAS_ADDR, std::memory_order_release);
}

CORBA::Boolean InetAddress::sockaddr(::sockaddr_in& record) const {
  if (!fill_addr() || ipaddr_.size() != 4) return FALSE;
  record = {};
  record.sin_family = AF_INET;
  record.sin_port = htons(port_);
  std::memcpy(&record.sin_addr, ipaddr_.data(), 4);
  return TRUE;
}

void InetAddress::sockaddr(const ::sockaddr_in& record) {
  ipaddr(octets_of(record.sin_addr));
  port_ = ntohs(record.sin_port);
}

CORBA::Boolean InetAddress::valid() const {
  if (!fill_addr()) return FALSE;
  // The address alone decides; filling in the host now spares later callers the reverse look-up.
  fill_host();
  return TRUE;
}

void InetAddress::refresh() { state_.fetch_and(static_cast<CORBA::Octet>(~ADDR_FAILED), std::memory_order_acq_rel); }

std::string InetAddress::stringify() const {
  const std::string text = host();
  return std::string(proto()) + ":" + (text.empty() ? "(oops)" : text) + ":" + std::to_string(port_);
}

CORBA::IORProfile* InetAddress::make_ior_profile(const CORBA::Octet* key, CORBA::ULong length,
                                                 const CORBA::MultiComponent& components, CORBA::UShort version) const {
  const CORBA::ULong tag = family_ == STREAM ? CORBA::IORProfile::TAG_INTERNET_IOP : CORBA::IORProfile::TAG_UDP_IOP;
  static const std::vector<CORBA::Octet> any_interface{0, 0, 0, 0};
  if (ipaddr() == any_interface) {
    const InetAddress published(hostname().c_str(), port_, family_);
    return new IIOPProfile(key, length, published, components, version, tag);
  }
  return new IIOPProfile(key, length, *this, components, version, tag);
}

CORBA::Boolean InetAddress::is_here() const {
  const std::vector<CORBA::Octet> own = ipaddr();
  return !own.empty() && own == hostid();
}

CORBA::Long InetAddress::compare(const CORBA::Address& other) const {
  const int protocols = std::strcmp(proto(), other.proto());
  if (protocols != 0) return sign(protocols);
  const auto* inet = exact_cast<InetAddress>(other);
  // An address of another class can share the protocol name but has no port_ or ipaddr_ to
  // compare, so the texts decide.
  if (!inet) return sign(stringify().compare(other.stringify()));
  if (port_ != inet->port_) return port_ < inet->port_ ? -1 : 1;

  const CORBA::Octet mine = known(), theirs = inet->known();
  // Equal host texts settle the matter without a look-up, which could block.
  if ((mine & theirs & HAS_HOST) && host_ == inet->host_) return 0;
  const bool resolved = fill_addr(), other_resolved = inet->fill_addr();
  if (resolved && other_resolved) return zorv_vec_compare(ipaddr_, inet->ipaddr_);
  if (resolved != other_resolved) return resolved ? 1 : -1;
  return sign(host_.compare(inet->host_));
}

// Uses only what is already known and never asks the name service. Unless both numeric addresses
// are known the host texts decide, an unknown one counting as empty: an address known only by
// number sorts before one known only by name.
CORBA::Long InetAddress::compare_known(const InetAddress& other) const {
  const int protocols = std::strcmp(proto(), other.proto());
  if (protocols != 0) return sign(protocols);
  if (port_ != other.port_) return port_ < other.port_ ? -1 : 1;
  const CORBA::Octet mine = known(), theirs = other.known();
  if (mine & theirs & HAS_ADDR) return zorv_vec_compare(ipaddr_, other.ipaddr_);
  const std::string& a = mine & HAS_HOST ? host_ : std::string();
  const std::string& b = theirs & HAS_HOST ? other.host_ : std::string();
  return sign(a.compare(b));
}

std::string InetAddress::hostname() { return local_host().name; }

std::vector<CORBA::Octet> InetAddress::hostid() { return local_host().id; }

// Applies to later look-ups only: host texts already filled in, and the name kept by local_host(),
// stay as they are.
void InetAddress::resolve(CORBA::Boolean flag) { reverse_resolution.store(flag != FALSE, std::memory_order_relaxed); }

CORBA::Boolean InetAddress::resolve() { return reverse_resolution.load(std::memory_order_relaxed); }

CORBA::Address* InetAddressParser::parse(const char* rest, const char* proto) const {
  const char* colon = std::strchr(rest, ':');
  if (!colon) return nullptr;
  InetAddress::Family family;
  if (std::strcmp(proto, "inet") == 0 || std::strcmp(proto, "inet-stream") == 0) {
    family = InetAddress::STREAM;
  } else if (std::strcmp(proto, "inet-dgram") == 0) {
    family = InetAddress::DGRAM;
  } else {
    return nullptr;
  }

  // strtol reports overflow through errno but does not reset it on success, so an old ERANGE would
  // make a good port fail.
  errno = 0;
  const long port = std::strtol(colon + 1, nullptr, 10);
  if (errno == ERANGE || port < 0 || port > 65535) return nullptr;

  std::string host(rest, colon);
  if (host.empty()) host = "0.0.0.0";
  auto* address = new InetAddress(host.c_str(), static_cast<CORBA::UShort>(port), family);
  // valid() looks the host up, so parsing may block, and a host that cannot be resolved yields
  // null.
  if (address->valid()) return address;
  delete address;
  return nullptr;
}

// A name added here needs a family in parse, which returns null for names it does not know.
CORBA::Boolean InetAddressParser::has_proto(const char* proto) const {
  return std::strcmp(proto, "inet") == 0 || std::strcmp(proto, "inet-stream") == 0 ||
         std::strcmp(proto, "inet-dgram") == 0;
}

}  // namespace ZORV
