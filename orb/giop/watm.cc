/*
 * Puts WATM object references on the wire and reads them back: a profile holds a version, a
 * terminal id, an object key and a list of components, one of which may name the home location
 * agent. _init makes one decoder for the profile and one for the component, and has to run before
 * such references can be decoded. A profile whose components bring no home location gets that of
 * this process, if there is one, whether it is built directly or by the decoder. The component
 * holds a CORBA reference whose own profiles may hold home locations again, so decoding can
 * recurse and is bounded by a counter per thread.
 */
#include <zorv/base/immortal.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/core/orb.h>
#include <zorv/giop/watm.h>
#include <zorv/mapping/string.h>
#include <zorv/reference/object.h>
#include <zorv/types/orb_exceptions.h>

#include <memory>
#include <ostream>

#include "core/orb_impl.h"
#include "mapping/url_escape.h"
#include "reference/encapsulation.h"

namespace {

// Major version in the high octet, minor in the low one: 1.0 is 1 << 8 | 0 = 0x0100. encode and
// print split it the same way, and the decoder accepts no other value.
constexpr CORBA::UShort watm_1_0 = 0x0100;

// The process ORB's home location agent, or nil when there is no ORB or it has no such reference.
CORBA::Object_ptr home_location_agent() {
  const CORBA::ORB_var orb = ZORV::ProcessOrb::get();
  if (CORBA::is_nil(orb)) return CORBA::Object::_nil();
  // Only an unknown initial reference counts as no agent; other exceptions of the ORB go on to
  // whoever builds the profile.
  try {
    return orb->resolve_initial_references("HomeLocationAgent");
  } catch (const CORBA::ORB_InvalidName&) {
    return CORBA::Object::_nil();
  }
}

void print_octets(std::ostream& out, const std::vector<CORBA::Octet>& octets) {
  const CORBA::String_var escaped = zorv_url_encode(octets.data(), static_cast<CORBA::ULong>(octets.size()));
  out << escaped.in() << "\n";
}

// A nil object, or one without an IOR, stands for one shared empty IOR, so encode, print and
// compare below need no null check.
const CORBA::IOR& ior_of(const CORBA::Object* obj) {
  static ZORV::Immortal<CORBA::IOR> none;
  return obj != nullptr && obj->_ior() != nullptr ? *obj->_ior() : *none;
}

// How many home location components the calling thread is decoding, one inside the other.
thread_local constinit int home_location_depth = 0;

}  // namespace

namespace WATM {

// ---- The profile ----

WATMProfile::WATMProfile(const CORBA::Octet* objkey, CORBA::ULong objkey_len, const CORBA::Octet* terminal_id,
                         CORBA::ULong terminal_id_len, const CORBA::MultiComponent& components, CORBA::UShort version,
                         CORBA::ULong tag)
    : key_(objkey, objkey + objkey_len),
      terminal_id_(terminal_id, terminal_id + terminal_id_len),
      version_(version),
      tag_(tag),
      components_(components) {
  // A home location that is already there wins. A profile read by WATMProfileDecoder passes here
  // too, so it can hold one component more than the octets it came from.
  if (components_.component(TAG_HOME_LOCATION) != nullptr) return;
  const CORBA::Object_var home = home_location_agent();
  if (!CORBA::is_nil(home)) components_.add_component(new HomeLocationComponent(home));
}

// The nested struct holds the two version octets alone, as the decoder expects. The terminal id
// goes before the object key, although the constructor takes them the other way round.
void WATMProfile::encode(CORBA::DataEncoder& encoder) const {
  encoder.struct_begin();
  encoder.struct_begin();
  encoder.put_octet(static_cast<CORBA::Octet>(version_ >> 8));
  encoder.put_octet(static_cast<CORBA::Octet>(version_ & 0xff));
  encoder.struct_end();
  encoder.put_octet(0);
  ZORV::put_key(encoder, terminal_id_);
  ZORV::put_key(encoder, key_);
  components_.encode(encoder);
  encoder.struct_end();
}

const CORBA::Octet* WATMProfile::objectkey(CORBA::ULong& length) const { return ZORV::key_pointer(key_, length); }

void WATMProfile::objectkey(const CORBA::Octet* key, CORBA::ULong length) { key_.assign(key, key + length); }

const CORBA::Octet* WATMProfile::terminalid(CORBA::Long& length) const {
  CORBA::ULong count;
  const CORBA::Octet* id = ZORV::key_pointer(terminal_id_, count);
  length = static_cast<CORBA::Long>(count);
  return id;
}

// A negative length empties the id, just as 0 does; without the test, id + length would lie before
// id.
void WATMProfile::terminalid(const CORBA::Octet* id, CORBA::Long length) {
  terminal_id_.assign(id, id + (length > 0 ? length : 0));
}

void WATMProfile::print(std::ostream& out) const {
  out << "WATM Profile\n";
  out << "    Version:  " << (version_ >> 8) << "." << (version_ & 0xff) << "\n";
  out << "    Terminal: ";
  print_octets(out, terminal_id_);
  out << "    Object:   ";
  print_octets(out, key_);
  components_.print(out);
}

CORBA::Long WATMProfile::compare(const CORBA::IORProfile& other) const {
  if (tag_ != other.id()) return tag_order(tag_, other.id());
  const auto* watm = dynamic_cast<const WATMProfile*>(&other);
  if (!watm) return -1;
  if (const CORBA::Long order = ZORV::key_order(key_, watm->key_)) return order;
  // Both are widened to a signed type first, so the difference can be negative: 1.0 against 1.2
  // gives 256 - 258 = -2.
  if (version_ != watm->version_) return static_cast<CORBA::Long>(version_) - static_cast<CORBA::Long>(watm->version_);
  return components_.compare(watm->components_);
}

// Stops at the first read that fails, so major and minor are joined only once both were read.
// Octets 1 and 0 give 0x0100 and pass; 1 and 1 give 0x0101, and the result is null as for
// malformed input.
CORBA::IORProfile* WATMProfileDecoder::decode(CORBA::DataDecoder& decoder, CORBA::ULong, CORBA::ULong) const {
  CORBA::Octet major, minor;
  std::vector<CORBA::Octet> terminal_id, key;
  CORBA::MultiComponent components;
  if (!decoder.struct_begin() || !decoder.struct_begin() || !decoder.get_octet(major) || !decoder.get_octet(minor) ||
      !decoder.struct_end() || static_cast<CORBA::UShort>(major << 8 | minor) != watm_1_0 ||
      !ZORV::get_key(decoder, terminal_id) || !ZORV::get_key(decoder, key) || !components.decode(decoder) ||
      !decoder.struct_end()) {
    return nullptr;
  }
  return new WATMProfile(key.data(), static_cast<CORBA::ULong>(key.size()), terminal_id.data(),
                         static_cast<CORBA::ULong>(terminal_id.size()), components, watm_1_0, tag_);
}

// ---- The home location component ----

HomeLocationComponent::HomeLocationComponent(CORBA::Object* home) : home_(CORBA::Object::_duplicate(home)) {}

// Each component owns one reference of its own, so a copy duplicates and the destructor releases
// just that one.
HomeLocationComponent::HomeLocationComponent(const HomeLocationComponent& other)
    : CORBA::Component(other), home_(CORBA::Object::_duplicate(other.home_)) {}

HomeLocationComponent& HomeLocationComponent::operator=(const HomeLocationComponent& other) {
  if (this == &other) return *this;
  CORBA::Object_ptr home = CORBA::Object::_duplicate(other.home_);
  CORBA::release(home_);
  home_ = home;
  return *this;
}

HomeLocationComponent::~HomeLocationComponent() { CORBA::release(home_); }

void HomeLocationComponent::encode(CORBA::DataEncoder& encoder) const {
  encoder.struct_begin();
  encoder.put_ior(ior_of(home_));
  encoder.struct_end();
}

void HomeLocationComponent::print(std::ostream& out) const {
  out << "Home Location: " << ior_of(home_).stringify() << "\n";
}

CORBA::Long HomeLocationComponent::compare(const CORBA::Component& other) const {
  if (other.id() != id()) return CORBA::IORProfile::tag_order(id(), other.id());
  const auto* theirs = dynamic_cast<const HomeLocationComponent*>(&other);
  if (!theirs) return -1;
  return ior_of(home_).compare(ior_of(theirs->home_));
}

CORBA::Component* HomeLocationDecoder::decode(CORBA::DataDecoder& decoder, CORBA::ULong, CORBA::ULong) const {
  // The agent's reference is decoded by this very decoder again when it holds a home location itself.
  struct Nesting {
    // The count goes down in the destructor, so that each return and each exception below restores
    // it.
    Nesting() { ++home_location_depth; }
    ~Nesting() { --home_location_depth; }
  } nesting;
  // The count includes this level: max_nesting levels pass, and the next one inside them gives
  // null.
  if (home_location_depth > max_nesting) return nullptr;
  // The unique_ptr frees the IOR when decoding fails or nothing takes it over; release hands it on
  // otherwise.
  auto ior = std::make_unique<CORBA::IOR>();
  if (!decoder.struct_begin() || !decoder.get_ior(*ior) || !decoder.struct_end()) return nullptr;
  // Without a process ORB the reference is made as every decoder of references makes one; an IOR without profiles
  // is nil either way.
  CORBA::Object_var home;
  if (const CORBA::ORB_var orb = ZORV::ProcessOrb::get(); !CORBA::is_nil(orb)) {
    home = orb->ior_to_object(ior.release());
  } else if (ior->profile(CORBA::IORProfile::TAG_ANY)) {
    home = new CORBA::Object(ior.release());
  }
  // home may be nil here: an empty IOR gives a component with a nil reference, not a failure. The
  // component duplicates home, whose own reference goes at return.
  return new HomeLocationComponent(home);
}

// The first call makes both decoders; later calls change nothing, as function-local statics are
// made once.
void _init() {
  // Each decoder enlists itself when it is made, once, and stays to the end of the process.
  static ZORV::Immortal<HomeLocationDecoder> home_location;
  static ZORV::Immortal<WATMProfileDecoder> profile(TAG_WATM);
}

}  // namespace WATM
