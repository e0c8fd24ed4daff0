// The kinds of profile that fill an IOR, and their decoders:
//   IIOPProfile       the internet profile of the OMG standard (tag 0) and, with the same body, the UDP profile
//                     (tag 20004): an internet address, an object key, the IIOP version and, from 1.1 on, components;
//   LocalProfile      tag 20000, an object of this very process: host name, process id and key;
//   MultiCompProfile  the multiple-components profile of the OMG standard (tag 1): components and nothing else;
//   UnknownProfile    any tag no decoder claims, kept as raw octets and written back exactly as it came.
// Profiles are values, changed by one thread at a time; decoders are made at library load and shared.
#pragma once

#include <zorv/reference/address.h>
#include <zorv/reference/component.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZORV {

// What the IIOP client asks of a profile to learn which GIOP version it may speak.
class ProfileIIOPVersionProvider {
 public:
  virtual ~ProfileIIOPVersionProvider() = default;
  // Major in the high octet, minor in the low one.
  virtual CORBA::UShort iiop_version() const = 0;
};

// Registers the body of an IIOP profile with the mobile-terminal bridge, and answers the address text the bridge gives
// back, or nothing when the bridge did not answer one. What looking the bridge up raises reaches the caller. The ORB
// core installs it while the library loads; until then nothing is registered.
using MobileRegistrar = std::optional<std::string> (*)(const std::vector<CORBA::Octet>& body);
void set_mobile_registrar(MobileRegistrar registrar);

class IIOPProfile : public CORBA::IORProfile, public ProfileIIOPVersionProvider {
 public:
  // A version below 1.1 is raised to 1.1 when there are components, which 1.0 cannot carry.
  IIOPProfile(const CORBA::Octet* key, CORBA::ULong length, const InetAddress& address,
              const CORBA::MultiComponent& components = CORBA::MultiComponent(), CORBA::UShort version = 0x0100,
              CORBA::ULong tag = TAG_INTERNET_IOP);

  // Major, minor, host, port, key and, above 1.0, the components.
  void encode(CORBA::DataEncoder& encoder) const override;
  const CORBA::Address* addr() const override { return &address_; }
  void addr(const InetAddress& address) { address_ = address; }
  CORBA::ULong id() const override { return tag_; }
  const CORBA::Octet* objectkey(CORBA::ULong& length) const override;
  // After a prepare_mobile, the first new key also registers the profile with the bridge, whose answer becomes the
  // profile's address; the profile keeps its address when the bridge gives none.
  void objectkey(const CORBA::Octet* key, CORBA::ULong length) override;
  CORBA::Boolean reachable() const override { return TRUE; }
  void print(std::ostream& out) const override;
  CORBA::MultiComponent* components() override { return &components_; }
  // The profile and the copies made of it from now on share the preparation: one of them registering is enough.
  void prepare_mobile() override;
  CORBA::IORProfile* clone() const override { return new IIOPProfile(*this); }
  // Tag, key, version, address, components.
  CORBA::Long compare(const CORBA::IORProfile& other) const override;
  CORBA::Long compare_known(const CORBA::IORProfile& other) const override;
  CORBA::UShort iiop_version() const override { return version_; }

  const InetAddress& inet_addr() const { return address_; }

 private:
  CORBA::Long compare_with(const CORBA::IORProfile& other, bool look_up) const;
  void register_mobile();

  // Made only by prepare_mobile, so that the many profiles never registered cost nothing.
  struct MobileRecord {
    bool registered = true;
  };

  std::vector<CORBA::Octet> key_;
  InetAddress address_;
  CORBA::MultiComponent components_;
  CORBA::ULong tag_;
  CORBA::UShort version_;
  std::shared_ptr<MobileRecord> mobile_;
};

class LocalProfile : public CORBA::IORProfile {
 public:
  // A nil host stands for this host's name, a negative pid for this process.
  LocalProfile(const CORBA::Octet* key, CORBA::ULong length, CORBA::ULong tag = TAG_LOCAL, const char* host = nullptr,
               CORBA::Long pid = -1);

  // Host, pid and key.
  void encode(CORBA::DataEncoder& encoder) const override;
  const CORBA::Address* addr() const override { return &address_; }
  CORBA::ULong id() const override { return tag_; }
  const CORBA::Octet* objectkey(CORBA::ULong& length) const override;
  void objectkey(const CORBA::Octet* key, CORBA::ULong length) override;
  // A search of any tag meets it in the references of a process without a server: it names an object here.
  CORBA::Boolean reachable() const override { return TRUE; }
  void print(std::ostream& out) const override;
  CORBA::IORProfile* clone() const override { return new LocalProfile(*this); }
  CORBA::Long compare(const CORBA::IORProfile& other) const override;

  const std::string& host() const { return host_; }
  CORBA::Long pid() const { return pid_; }

 private:
  std::string host_;
  CORBA::Long pid_;
  std::vector<CORBA::Octet> key_;
  LocalAddress address_;
  CORBA::ULong tag_;
};

class MultiCompProfile : public CORBA::IORProfile {
 public:
  explicit MultiCompProfile(const CORBA::MultiComponent& components, CORBA::ULong tag = TAG_MULTIPLE_COMPONENTS);

  void encode(CORBA::DataEncoder& encoder) const override;
  // It names no address.
  const CORBA::Address* addr() const override { return nullptr; }
  CORBA::ULong id() const override { return tag_; }
  // An empty key, so that the printed form shows one.
  const CORBA::Octet* objectkey(CORBA::ULong& length) const override;
  void objectkey(const CORBA::Octet*, CORBA::ULong) override {}
  CORBA::Boolean reachable() const override { return FALSE; }
  void print(std::ostream& out) const override;
  CORBA::MultiComponent* components() override { return &components_; }
  CORBA::IORProfile* clone() const override { return new MultiCompProfile(*this); }
  CORBA::Long compare(const CORBA::IORProfile& other) const override;

 private:
  CORBA::MultiComponent components_;
  CORBA::ULong tag_;
};

class UnknownProfile : public CORBA::IORProfile {
 public:
  // The largest body kept; a longer one fails the whole reference.
  static constexpr CORBA::ULong max_body = 10000;

  // Raw holds the single octet 0.
  explicit UnknownProfile(CORBA::ULong tag);

  // Writes raw over the byte-order octet the encapsulation has just written, so the profile's encapsulation
  // reappears as it came, in its own byte order.
  void encode(CORBA::DataEncoder& encoder) const override;
  const CORBA::Address* addr() const override { return nullptr; }
  CORBA::ULong id() const override { return tag_; }
  const CORBA::Octet* objectkey(CORBA::ULong& length) const override;
  void objectkey(const CORBA::Octet*, CORBA::ULong) override {}
  CORBA::Boolean reachable() const override { return FALSE; }
  void print(std::ostream& out) const override;
  CORBA::IORProfile* clone() const override { return new UnknownProfile(*this); }
  CORBA::Long compare(const CORBA::IORProfile& other) const override;

  // The whole encapsulation from its byte-order octet on.
  const std::vector<CORBA::Octet>& raw() const { return raw_; }

  // Keeps a body of length octets as it stands; nil when it is longer than max_body or than the unread data.
  static UnknownProfile* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length);

 private:
  CORBA::ULong tag_;
  std::vector<CORBA::Octet> raw_;
};

// The decoders of the kinds above, for the tags they are made with.
class IIOPProfileDecoder : public CORBA::IORProfileDecoder {
 public:
  IIOPProfileDecoder(CORBA::ULong tag, InetAddress::Family family) : tag_(tag), family_(family) {}
  IIOPProfileDecoder(BuiltIn built_in, CORBA::ULong tag, InetAddress::Family family)
      : IORProfileDecoder(built_in), tag_(tag), family_(family) {}
  CORBA::IORProfile* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) const override;
  CORBA::Boolean has_id(CORBA::ULong tag) const override { return tag == tag_; }

 private:
  CORBA::ULong tag_;
  InetAddress::Family family_;
};

class LocalProfileDecoder : public CORBA::IORProfileDecoder {
 public:
  explicit LocalProfileDecoder(CORBA::ULong tag) : tag_(tag) {}
  LocalProfileDecoder(BuiltIn built_in, CORBA::ULong tag) : IORProfileDecoder(built_in), tag_(tag) {}
  CORBA::IORProfile* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) const override;
  CORBA::Boolean has_id(CORBA::ULong tag) const override { return tag == tag_; }

 private:
  CORBA::ULong tag_;
};

class MultiCompProfileDecoder : public CORBA::IORProfileDecoder {
 public:
  explicit MultiCompProfileDecoder(CORBA::ULong tag) : tag_(tag) {}
  MultiCompProfileDecoder(BuiltIn built_in, CORBA::ULong tag) : IORProfileDecoder(built_in), tag_(tag) {}
  CORBA::IORProfile* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) const override;
  CORBA::Boolean has_id(CORBA::ULong tag) const override { return tag == tag_; }

 private:
  CORBA::ULong tag_;
};

}  // namespace ZORV
