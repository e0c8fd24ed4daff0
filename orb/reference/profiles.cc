/*
 * Implements the profiles an IOR can carry and their CDR form: an internet address with key and
 * components, a host and process id with key, bare components, and raw octets kept under a given
 * tag. Each decode reads what the matching encode writes and returns null when that fails,
 * otherwise a new profile that the caller owns. Comparisons go by tag first and look at the
 * contents only when the tags agree. An internet profile prepared as mobile also passes its
 * encoded form to a registrar once its key is set, and may take its address from the answer.
 */
#include <unistd.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/profiles.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <ostream>

#include "base/exact_cast.h"
#include "mapping/url_escape.h"
#include "reference/encapsulation.h"

namespace {

// IIOP 1.0 has no components; every later version has them. Versions below 1.0 cannot be, and carry none either.
bool carries_components(CORBA::UShort version) { return version > 0x0100; }

}  // namespace

namespace ZORV {

namespace {

// Null until set_mobile_registrar is called. The release store and the acquire load in
// register_mobile make whatever the setting thread prepared beforehand visible to the thread that
// calls the registrar.
constinit std::atomic<MobileRegistrar> mobile_registrar{nullptr};

}  // namespace

void set_mobile_registrar(MobileRegistrar registrar) { mobile_registrar.store(registrar, std::memory_order_release); }

IIOPProfile::IIOPProfile(const CORBA::Octet* key, CORBA::ULong length, const InetAddress& address,
                         const CORBA::MultiComponent& components, CORBA::UShort version, CORBA::ULong tag)
    : key_(key, key + length), address_(address), components_(components), tag_(tag), version_(version) {
  // IIOP 1.0 has no place for components, and encode would leave them out, so a profile given some
  // is raised to 1.1.
  if (version_ < 0x0101 && components_.size() != 0) version_ = 0x0101;
}

void IIOPProfile::encode(CORBA::DataEncoder& encoder) const {
  // The version packs major and minor into one number: 0x0102 is written as the octets 1 and 2.
  encoder.put_octet(static_cast<CORBA::Octet>(version_ >> 8));
  encoder.put_octet(static_cast<CORBA::Octet>(version_ & 0xff));
  encoder.put_string(address_.host().c_str());
  encoder.put_ushort(address_.port());
  put_key(encoder, key_);
  if (carries_components(version_)) components_.encode(encoder);
}

const CORBA::Octet* IIOPProfile::objectkey(CORBA::ULong& length) const { return key_pointer(key_, length); }

void IIOPProfile::objectkey(const CORBA::Octet* key, CORBA::ULong length) {
  key_.assign(key, key + length);
  // Registration waits for the key because the registrar receives the whole encoded profile, key
  // included. prepare_mobile must therefore come before this call; once registered, a further key
  // just replaces key_.
  if (mobile_ && !mobile_->registered) register_mobile();
}

void IIOPProfile::prepare_mobile() {
  if (!mobile_) mobile_ = std::make_shared<MobileRecord>();
  // Preparing a profile that is already registered arms it again, so the next key registers it
  // anew.
  mobile_->registered = false;
}

void IIOPProfile::register_mobile() {
  const MobileRegistrar registrar = mobile_registrar.load(std::memory_order_acquire);
  // Without a registrar the profile stays unregistered, and the next key tries again.
  if (!registrar) return;
  CDREncoder encoder;
  encode(encoder);
  const CORBA::Buffer& written = *encoder.buffer();
  // A failure to reach the bridge at all leaves the profile prepared, for the next key to try again.
  const std::optional<std::string> answer =
      registrar(std::vector<CORBA::Octet>(written.data(), written.data() + written.length()));
  if (answer) {
    const std::unique_ptr<CORBA::Address> given(CORBA::Address::parse(answer->c_str()));
    // An answer that does not parse as an internet address leaves address_ as it was.
    if (const auto* inet = dynamic_cast<const InetAddress*>(given.get())) address_ = *inet;
  }
  mobile_->registered = true;
}

void IIOPProfile::print(std::ostream& out) const {
  const unsigned major = version_ >> 8, minor = version_ & 0xff;
  out << "IIOP Profile\n";
  out << "    Version:  " << major << "." << minor << "\n";
  out << "    Address:  " << address_.stringify() << "\n";
  out << "   Location:  corbaloc::";
  // A corbaloc address without a version means 1.0, so only other versions are spelled out, as in
  // corbaloc::1.2@host:2809/key.
  if (version_ != 0x0100) out << major << "." << minor << "@";
  out << address_.host() << ":" << address_.port();
  if (!key_.empty()) {
    CORBA::String_var escaped = zorv_url_encode(key_.data(), static_cast<CORBA::ULong>(key_.size()));
    out << "/" << escaped.in();
  }
  out << "\n";
  components_.print(out);
}

// Serves compare and compare_known, which differ only in how the addresses are compared. That step
// comes after tag, key and version, so it is reached only when those agree.
CORBA::Long IIOPProfile::compare_with(const CORBA::IORProfile& other, bool look_up) const {
  if (tag_ != other.id()) return tag_order(tag_, other.id());
  const auto* iiop = exact_cast<IIOPProfile>(other);
  if (!iiop) return -1;
  if (const CORBA::Long order = key_order(key_, iiop->key_)) return order;
  // The sign gives the order: 1.0 against 1.2 is 0x0100 - 0x0102 = -2.
  if (version_ != iiop->version_) return static_cast<CORBA::Long>(version_) - static_cast<CORBA::Long>(iiop->version_);
  if (const CORBA::Long order = look_up ? address_.compare(iiop->address_) : address_.compare_known(iiop->address_)) {
    return order;
  }
  return components_.compare(iiop->components_);
}

CORBA::Long IIOPProfile::compare(const CORBA::IORProfile& other) const { return compare_with(other, true); }

CORBA::Long IIOPProfile::compare_known(const CORBA::IORProfile& other) const { return compare_with(other, false); }

CORBA::IORProfile* IIOPProfileDecoder::decode(CORBA::DataDecoder& decoder, CORBA::ULong, CORBA::ULong) const {
  CORBA::Octet major, minor;
  std::string host;
  CORBA::UShort port;
  std::vector<CORBA::Octet> key;
  if (!decoder.get_octet(major) || !decoder.get_octet(minor) || !decoder.get_string_stl(host) ||
      !decoder.get_ushort(port) || !get_key(decoder, key)) {
    return nullptr;
  }
  const auto version = static_cast<CORBA::UShort>(major << 8 | minor);
  CORBA::MultiComponent components;
  // The version decides whether components follow the key, by the same test that encode uses.
  if (carries_components(version) && !components.decode(decoder)) return nullptr;
  const InetAddress address(host.c_str(), port, family_);
  // Built with no components and filled afterwards, because the constructor copies its argument
  // while the assignment below moves it.
  auto* profile = new IIOPProfile(key.data(), static_cast<CORBA::ULong>(key.size()), address, CORBA::MultiComponent(),
                                  version, tag_);
  *profile->components() = std::move(components);
  return profile;
}

// A null host stands for the name InetAddress::hostname gives, a negative pid for the calling
// process.
LocalProfile::LocalProfile(const CORBA::Octet* key, CORBA::ULong length, CORBA::ULong tag, const char* host,
                           CORBA::Long pid)
    : host_(host ? host : InetAddress::hostname()),
      pid_(pid < 0 ? static_cast<CORBA::Long>(::getpid()) : pid),
      key_(key, key + length),
      tag_(tag) {}

void LocalProfile::encode(CORBA::DataEncoder& encoder) const {
  encoder.put_string(host_.c_str());
  encoder.put_long(pid_);
  put_key(encoder, key_);
}

const CORBA::Octet* LocalProfile::objectkey(CORBA::ULong& length) const { return key_pointer(key_, length); }

void LocalProfile::objectkey(const CORBA::Octet* key, CORBA::ULong length) { key_.assign(key, key + length); }

void LocalProfile::print(std::ostream& out) const { out << "Local Profile\n"; }

CORBA::Long LocalProfile::compare(const CORBA::IORProfile& other) const {
  if (tag_ != other.id()) return tag_order(tag_, other.id());
  const auto* local = dynamic_cast<const LocalProfile*>(&other);
  if (!local) return -1;
  // Compared rather than subtracted, since the difference of two Longs can overflow.
  if (pid_ != local->pid_) return pid_ < local->pid_ ? -1 : 1;
  if (const CORBA::Long order = key_order(key_, local->key_)) return order;
  const int hosts = host_.compare(local->host_);
  // std::string::compare promises only a sign, so the result is brought to -1, 0 or 1.
  return hosts < 0 ? -1 : hosts > 0 ? 1 : 0;
}

CORBA::IORProfile* LocalProfileDecoder::decode(CORBA::DataDecoder& decoder, CORBA::ULong, CORBA::ULong) const {
  std::string host;
  CORBA::Long pid;
  std::vector<CORBA::Octet> key;
  if (!decoder.get_string_stl(host) || !decoder.get_long(pid) || !get_key(decoder, key)) return nullptr;
  return new LocalProfile(key.data(), static_cast<CORBA::ULong>(key.size()), tag_, host.c_str(), pid);
}

MultiCompProfile::MultiCompProfile(const CORBA::MultiComponent& components, CORBA::ULong tag)
    : components_(components), tag_(tag) {}

void MultiCompProfile::encode(CORBA::DataEncoder& encoder) const { components_.encode(encoder); }

// There is no key here, but the pointer is not null: a caller that tests it, such as
// Object::_ident, sees an empty key rather than a missing one.
const CORBA::Octet* MultiCompProfile::objectkey(CORBA::ULong& length) const {
  static constexpr CORBA::Octet empty = 0;
  length = 0;
  return &empty;
}

void MultiCompProfile::print(std::ostream& out) const {
  out << "Multiple Components Profile\n";
  components_.print(out);
}

CORBA::Long MultiCompProfile::compare(const CORBA::IORProfile& other) const {
  if (tag_ != other.id()) return tag_order(tag_, other.id());
  const auto* multi = dynamic_cast<const MultiCompProfile*>(&other);
  if (!multi) return -1;
  return components_.compare(multi->components_);
}

CORBA::IORProfile* MultiCompProfileDecoder::decode(CORBA::DataDecoder& decoder, CORBA::ULong, CORBA::ULong) const {
  CORBA::MultiComponent components;
  if (!components.decode(decoder)) return nullptr;
  // Filled by a move after construction, as in IIOPProfileDecoder.
  auto* profile = new MultiCompProfile(CORBA::MultiComponent(), tag_);
  *profile->components() = std::move(components);
  return profile;
}

// A single zero octet is the smallest encapsulation: the byte-order flag for big-endian with
// nothing after it. encode and print rely on raw_ holding at least this octet.
UnknownProfile::UnknownProfile(CORBA::ULong tag) : tag_(tag), raw_{0} {}

void UnknownProfile::encode(CORBA::DataEncoder& encoder) const {
  // raw_ starts with its own byte-order octet. The buffer must already end with the one that opens
  // this encapsulation; stepping back lets raw_ overwrite it, or the flag would stand there twice
  // and shift the contents.
  encoder.buffer()->wseek_rel(-1);
  encoder.buffer()->put(raw_.data(), static_cast<CORBA::ULong>(raw_.size()));
}

const CORBA::Octet* UnknownProfile::objectkey(CORBA::ULong& length) const {
  length = 0;
  // Null, since the octets are not interpreted and no key can be picked out of them.
  return nullptr;
}

CORBA::Long UnknownProfile::compare(const CORBA::IORProfile& other) const {
  if (tag_ != other.id()) return tag_order(tag_, other.id());
  const auto* unknown = dynamic_cast<const UnknownProfile*>(&other);
  if (!unknown) return -1;
  // The octets are compared as they stand, so the same contents in the other byte order count as
  // different.
  return zorv_vec_compare(raw_, unknown->raw_);
}

void UnknownProfile::print(std::ostream& out) const {
  out << "Unknown Profile\n";
  out << " Profile Id:  " << tag_ << "\n";
  if (tag_ != TAG_MULTIPLE_COMPONENTS) return;

  // The tags of the components raw holds, as far as its data goes.
  out << " Components:  ";
  CORBA::Buffer data(raw_.data(), static_cast<CORBA::ULong>(raw_.size()));
  // The first octet tells the byte order of the rest. It is still read below to move past it, as
  // CDR aligns from the start of the encapsulation: flag at 0, count at 4, first tag at 8, its
  // length at 12.
  ZORV::CDRDecoder decoder(&data, FALSE, raw_[0] ? CORBA::LittleEndian : CORBA::BigEndian);
  CORBA::Octet order = 0;
  CORBA::ULong count = 0;
  decoder.get_octet(order);
  decoder.get_ulong(count);
  std::size_t column = 16;
  for (CORBA::ULong i = 0; i < count; ++i) {
    CORBA::ULong tag, length;
    if (!decoder.get_ulong(tag)) break;
    // The length comes from the data itself, so it is checked against what is left before the seek
    // below relies on it.
    if (!decoder.get_ulong(length) || length > data.length()) {
      out << "\nbad component data\n";
      return;
    }
    data.rseek_rel(static_cast<CORBA::Long>(length));
    const std::string text = std::to_string(tag);
    if (i != 0) {
      // Wraps before a tag would pass column 79. Ten-digit tags take 11 columns each: five bring
      // column from 16 to 71, and the sixth would reach 82, so it starts a new line.
      if (column + text.size() + 1 > 79) {
        out << "\n              ";
        column = 16;
      } else {
        out << ' ';
      }
    }
    out << text;
    column += text.size() + 1;
  }
  out << "\n";
}

// Keeps the body as received, byte-order octet included, so that encode can write it back
// unchanged. A body that take_raw_encapsulation refuses, given the limit max_body, yields null.
UnknownProfile* UnknownProfile::decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) {
  std::vector<CORBA::Octet> raw;
  if (!take_raw_encapsulation(decoder, length, max_body, raw)) return nullptr;
  auto* profile = new UnknownProfile(tag);
  profile->raw_ = std::move(raw);
  return profile;
}

}  // namespace ZORV
