// References of mobile terminals: the WATM profile (tag 4), which names a terminal and an object key but no address,
// and the home location component (tag 44), which carries the reference of the terminal's home location agent.
// The ORB never connects through a WATM profile; it only reads such references and writes them back.
//
// Nothing registers the module by itself: a program that wants to read these references calls WATM::_init once,
// while it starts, before other threads decode references. The decoders live from then on to the end of the process.
// Profiles and components are values owned by the IOR or component list that holds them, and are copied with it.
#pragma once

#include <zorv/base/types.h>
#include <zorv/reference/component.h>
#include <zorv/reference/ior.h>

#include <vector>

namespace CORBA {
class Object;
}  // namespace CORBA

namespace WATM {

constexpr CORBA::ULong TAG_WATM = 4;
constexpr CORBA::ULong TAG_HOME_LOCATION = 44;

// Teaches the ORB to decode WATM profiles and home location components.
void _init();

class WATMProfile : public CORBA::IORProfile {
 public:
  // Copies key, terminal id and components. Components without a home location get one for the process ORB's
  // initial reference "HomeLocationAgent", when there is such a reference. version is major times 256 plus minor.
  WATMProfile(const CORBA::Octet* objkey, CORBA::ULong objkey_len, const CORBA::Octet* terminal_id,
              CORBA::ULong terminal_id_len, const CORBA::MultiComponent& components, CORBA::UShort version = 0x0100,
              CORBA::ULong tag = TAG_WATM);
  WATMProfile(const WATMProfile& other) = default;
  WATMProfile& operator=(const WATMProfile& other) = default;

  // Version, an octet 0, terminal id, key and components.
  void encode(CORBA::DataEncoder& encoder) const override;
  const CORBA::Address* addr() const override { return nullptr; }
  CORBA::ULong id() const override { return tag_; }
  const CORBA::Octet* objectkey(CORBA::ULong& length) const override;
  void objectkey(const CORBA::Octet* key, CORBA::ULong length) override;
  CORBA::Boolean reachable() const override { return FALSE; }
  void print(std::ostream& out) const override;
  CORBA::MultiComponent* components() override { return &components_; }
  CORBA::IORProfile* clone() const override { return new WATMProfile(*this); }
  // Tag, key, version, components; the terminal id plays no part.
  CORBA::Long compare(const CORBA::IORProfile& other) const override;

  // The terminal id, owned by the profile, and its length.
  const CORBA::Octet* terminalid(CORBA::Long& length) const;
  void terminalid(const CORBA::Octet* id, CORBA::Long length);
  CORBA::UShort version() const { return version_; }

 private:
  std::vector<CORBA::Octet> key_;
  std::vector<CORBA::Octet> terminal_id_;
  CORBA::UShort version_;
  CORBA::ULong tag_;
  CORBA::MultiComponent components_;
};

class HomeLocationComponent : public CORBA::Component {
 public:
  // Keeps a new reference to home, which may be nil.
  explicit HomeLocationComponent(CORBA::Object* home);
  HomeLocationComponent(const HomeLocationComponent& other);
  HomeLocationComponent& operator=(const HomeLocationComponent& other);
  ~HomeLocationComponent() override;

  // The IOR of the home location agent.
  void encode(CORBA::DataEncoder& encoder) const override;
  CORBA::ULong id() const override { return TAG_HOME_LOCATION; }
  void print(std::ostream& out) const override;
  CORBA::Component* clone() const override { return new HomeLocationComponent(*this); }
  // Tag, then the agents' IORs.
  CORBA::Long compare(const CORBA::Component& other) const override;

  // The agent, owned by the component; may be nil.
  CORBA::Object* home() const { return home_; }

 private:
  CORBA::Object* home_;
};

class WATMProfileDecoder : public CORBA::IORProfileDecoder {
 public:
  explicit WATMProfileDecoder(CORBA::ULong tag) : tag_(tag) {}
  // Nil unless the version is 1.0 and every field lies within the body.
  CORBA::IORProfile* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) const override;
  CORBA::Boolean has_id(CORBA::ULong tag) const override { return tag == tag_; }

 private:
  CORBA::ULong tag_;
};

class HomeLocationDecoder : public CORBA::ComponentDecoder {
 public:
  // The agent's reference may itself hold home locations; nil beyond max_nesting of them, or when the IOR cannot
  // be read.
  static constexpr int max_nesting = 16;
  CORBA::Component* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) const override;
  CORBA::Boolean has_id(CORBA::ULong tag) const override { return tag == TAG_HOME_LOCATION; }
};

}  // namespace WATM
