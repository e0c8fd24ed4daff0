// The "IOR:" form and the address lists of "corbaloc:" and "iioploc:"; the other forms are read beside.
#include "core/orb_impl.h"
#include "core/reference_reader.h"
#include "mapping/url_escape.h"

#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>

#include <charconv>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace ZORV {

namespace {

void log_old_format(const char* form) {
  if (!Logger::IsLogged(Logger::Warning)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(Logger::Warning) << "Warning: use of old " << form << " format" << std::endl;
}

// A decimal number of at most limit, with nothing else in the text.
std::optional<unsigned> decimal(std::string_view text, unsigned limit) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > limit) return std::nullopt;
  return value;
}

using Profiles = std::vector<std::unique_ptr<CORBA::IORProfile>>;

// A new IOR of no type that takes the profiles.
CORBA::IOR* ior_of(Profiles profiles) {
  std::vector<CORBA::IORProfile*> taken;
  for (auto& p : profiles) taken.push_back(p.release());
  return new CORBA::IOR("", taken);
}

// One address of a list: [major "." minor "@"] host [":" port]. A malformed version or port raises 0x4F4D0009.
struct IIOPAddress {
  std::string host;
  CORBA::UShort port;
  CORBA::UShort version = 0x0100;

  static IIOPAddress parse(std::string_view text, CORBA::UShort default_port) {
    IIOPAddress address{std::string(), default_port};
    if (std::size_t at = text.find('@'); at != std::string_view::npos) {
      const std::string_view version = text.substr(0, at);
      const std::size_t dot = version.find('.');
      if (dot == std::string_view::npos) raise_bad_reference(reference_minor::malformed);
      const std::optional<unsigned> major = decimal(version.substr(0, dot), 0xFF);
      const std::optional<unsigned> minor = decimal(version.substr(dot + 1), 0xFF);
      if (!major || !minor) raise_bad_reference(reference_minor::malformed);
      address.version = static_cast<CORBA::UShort>(*major << 8 | *minor);
      text.remove_prefix(at + 1);
    }
    HostPort host_port = HostPort::parse(text, default_port);
    address.host = std::move(host_port.host);
    address.port = host_port.port;
    return address;
  }

  // A profile for key at this address; null when the host does not resolve.
  std::unique_ptr<CORBA::IORProfile> profile(const std::string& key) const {
    InetAddress inet(host.c_str(), port, InetAddress::STREAM);
    if (!inet.valid()) return nullptr;
    return std::make_unique<IIOPProfile>(reinterpret_cast<const CORBA::Octet*>(key.data()),
                                         static_cast<CORBA::ULong>(key.size()), inet, CORBA::MultiComponent(), version,
                                         CORBA::IORProfile::TAG_INTERNET_IOP);
  }
};

// Calls f for every part of text between commas.
template <class F>
void for_each_item(std::string_view text, F&& f) {
  for (;;) {
    const std::size_t comma = text.find(',');
    f(text.substr(0, comma));
    if (comma == std::string_view::npos) return;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

void raise_bad_reference(CORBA::ULong minor) { zorv_throw(CORBA::BAD_PARAM(minor, CORBA::COMPLETED_NO)); }

HostPort HostPort::parse(std::string_view text, CORBA::UShort default_port) {
  const std::size_t colon = text.find(':');
  HostPort parsed{std::string(text.substr(0, colon)), default_port};
  if (colon != std::string_view::npos && colon + 1 < text.size()) {
    const std::optional<unsigned> port = decimal(text.substr(colon + 1), 0xFFFF);
    if (!port) raise_bad_reference(reference_minor::malformed);
    parsed.port = static_cast<CORBA::UShort>(*port);
  }
  return parsed;
}

std::string url_decode(std::string_view text, bool zeros_allowed) {
  CORBA::ULong length = 0;
  CORBA::String_var decoded = zorv_url_decode(std::string(text).c_str(), length);
  if (!decoded.in()) raise_bad_reference(reference_minor::malformed);
  std::string octets(decoded.in(), length);
  if (!zeros_allowed && octets.find('\0') != std::string::npos) raise_bad_reference(reference_minor::malformed);
  return octets;
}

ReferenceReader ReferenceReader::nested() const {
  if (depth_ >= max_nesting) raise_bad_reference(reference_minor::unresolved);
  return ReferenceReader(orb_, depth_ + 1);
}

CORBA::Object_ptr ReferenceReader::read(const char* text) {
  if (!text) raise_bad_reference(reference_minor::no_scheme);
  const std::string_view s = text;
  if (s.starts_with("IOR:")) return read_ior(text);
  if (s.starts_with("corbaname:")) return read_corbaname(s);
  if (s.starts_with("corbaloc:")) return read_corbaloc(s);
  if (s.starts_with("iioploc:")) {
    log_old_format("iioploc");
    return read_iioploc(s);
  }
  if (s.starts_with("iiopname:")) {
    log_old_format("iiopname");
    return read_iiopname(s);
  }
  if (s.starts_with("file:")) return read_file(s);
  if (s.starts_with("http:")) return read_http(s);
  raise_bad_reference(reference_minor::no_scheme);
}

CORBA::Object_ptr ReferenceReader::read_ior(const char* text) {
  auto ior = std::make_unique<CORBA::IOR>();
  if (!ior->from_string(text)) raise_bad_reference(reference_minor::malformed);
  return orb_.ior_to_object(ior.release());
}

CORBA::Object_ptr ReferenceReader::read_corbaloc(std::string_view text) {
  text.remove_prefix(std::string_view("corbaloc:").size());
  const std::size_t slash = text.find('/');
  const std::string_view addresses = text.substr(0, slash);
  const std::string_view escaped_key = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);

  if (addresses.starts_with("rir:")) {
    if (addresses.find(',') != std::string_view::npos) raise_bad_reference(reference_minor::malformed);
    const std::string name = escaped_key.empty() ? "NameService" : url_decode(escaped_key, false);
    return resolve(name.c_str());
  }

  // Object keys are octets: an escaped zero is part of one.
  const std::string key = url_decode(escaped_key, true);
  // The list holds one address at least (CORBA 3.0, 13.6.10.1); an empty one is an empty item, refused below.
  Profiles profiles;
  for_each_item(addresses, [&](std::string_view item) {
    if (item.starts_with(":")) {
      item.remove_prefix(1);
    } else if (item.starts_with("iiop:")) {
      item.remove_prefix(5);
    } else {
      raise_bad_reference(reference_minor::malformed);
    }
    std::unique_ptr<CORBA::IORProfile> p = IIOPAddress::parse(item, 2809).profile(key);
    if (!p) raise_bad_reference(reference_minor::bad_address);
    profiles.push_back(std::move(p));
  });
  return orb_.ior_to_object(ior_of(std::move(profiles)));
}

CORBA::Object_ptr ReferenceReader::read_iioploc(std::string_view text) {
  text.remove_prefix(std::string_view("iioploc:").size());
  if (!text.starts_with("//")) raise_bad_reference(reference_minor::malformed);
  text.remove_prefix(2);
  const std::size_t slash = text.find('/');
  const std::string_view addresses = text.substr(0, slash);
  const std::string key =
      url_decode(slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1), true);

  Profiles profiles;
  for_each_item(addresses, [&](std::string_view item) {
    IIOPAddress address = IIOPAddress::parse(item, 9999);
    if (address.host.empty()) address.host = InetAddress::hostname();
    std::unique_ptr<CORBA::IORProfile> p = address.profile(key);
    if (!p) raise_bad_reference(0);
    profiles.push_back(std::move(p));
  });
  return orb_.ior_to_object(ior_of(std::move(profiles)));
}

}  // namespace ZORV

namespace CORBA {

char* ORB::object_to_string(Object_ptr obj) {
  _check();
  if (!obj) return string_dup(IOR().stringify().c_str());
  obj->_check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  if (!obj->_ior()) zorv_throw(MARSHAL(0, COMPLETED_NO));
  return string_dup(obj->_ior()->stringify().c_str());
}

Object_ptr ORB::string_to_object(const char* str) {
  _check();
  return ZORV::ReferenceReader(*this).read(str);
}

Object_ptr ORB::ior_to_object(IOR* ior) {
  std::unique_ptr<IOR> owned(ior);
  if (!owned || !owned->profile(IORProfile::TAG_ANY)) return Object::_nil();
  Object_var obj = new Object(owned.release());
  obj->_setup_domains(Object::_nil());
  if (ObjectAdapter* oa = get_oa(obj); oa && oa->is_local()) {
    if (Object_ptr servant_side = oa->skeleton(obj)) return servant_side;
  }
  return obj._retn();
}

}  // namespace CORBA
