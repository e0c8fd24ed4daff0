/*
 * Decodes, orders, compares and writes object references, each a repository id with a list of
 * tagged profiles. IORProfile::decode opens one profile's encapsulation and passes it to the first
 * registered decoder that claims the tag, or else to UnknownProfile. An IOR owns its profiles, and
 * active_ is either null or points at one of them, so removing profiles also resets it. learned_
 * holds an id found out later, which several threads may try to set at once. Code that alters the
 * profiles calls changed() afterwards. from_string and stringify wrap decode and encode in the
 * hexadecimal text form.
 */
#include <zorv/base/immortal.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/lock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>

#include <zorv/base/hex.h>
#include "reference/encapsulation.h"
#include "reference/print_octets.h"

namespace {

// The decoders in the order they are asked. Decoding holds the lock for reading, so a decoder that unregisters
// waits until nobody is inside it.
struct ProfileRegistry {
  ZORVMT::RWLock lock;
  std::vector<CORBA::IORProfileDecoder*> decoders;

  ProfileRegistry() {
    using BuiltIn = CORBA::IORProfileDecoder::BuiltIn;
    using ZORV::InetAddress;
    // IORProfileDecoder() registers through registry(), whose static is still being built here, so
    // the built-ins take the BuiltIn tag and are pushed by hand.
    decoders.push_back(new ZORV::LocalProfileDecoder(BuiltIn{}, CORBA::IORProfile::TAG_LOCAL));
    decoders.push_back(
        new ZORV::IIOPProfileDecoder(BuiltIn{}, CORBA::IORProfile::TAG_INTERNET_IOP, InetAddress::STREAM));
    decoders.push_back(new ZORV::IIOPProfileDecoder(BuiltIn{}, CORBA::IORProfile::TAG_UDP_IOP, InetAddress::DGRAM));
    decoders.push_back(new ZORV::MultiCompProfileDecoder(BuiltIn{}, CORBA::IORProfile::TAG_MULTIPLE_COMPONENTS));
  }
};

ProfileRegistry& registry() {
  static ZORV::Immortal<ProfileRegistry> instance;
  return *instance;
}

// Minor code of the BAD_PARAM that the text constructor throws.
constexpr CORBA::ULong bad_ior_string = 0x4F4D0009;

}  // namespace

namespace CORBA {

IORProfile* IORProfile::decode(DataDecoder& decoder) {
  ULong tag;
  if (!decoder.get_ulong(tag)) return nullptr;
  ZORV::Encapsulation encapsulation;
  if (!encapsulation.open(decoder)) return nullptr;
  return decode_body(*encapsulation.decoder, tag, encapsulation.length);
}

IORProfile* IORProfile::decode_body(DataDecoder& decoder, ULong tag, ULong length) {
  {
    ProfileRegistry& r = registry();
    ZORVMT::AutoRDLock lock(r.lock);
    for (const IORProfileDecoder* d : r.decoders) {
      // A null from the claiming decoder is a failure of the whole profile, not a reason to try
      // UnknownProfile.
      if (d->has_id(tag)) return d->decode(decoder, tag, length);
    }
  }
  return ZORV::UnknownProfile::decode(decoder, tag, length);
}

void IORProfile::register_decoder(IORProfileDecoder* decoder) {
  ProfileRegistry& r = registry();
  ZORVMT::AutoWRLock lock(r.lock);
  r.decoders.push_back(decoder);
}

void IORProfile::unregister_decoder(IORProfileDecoder* decoder) {
  ProfileRegistry& r = registry();
  ZORVMT::AutoWRLock lock(r.lock);
  std::erase(r.decoders, decoder);
}

IORProfileDecoder::IORProfileDecoder() { IORProfile::register_decoder(this); }

IORProfileDecoder::~IORProfileDecoder() { IORProfile::unregister_decoder(this); }

IOR::IOR(const char* repoid, const std::vector<IORProfile*>& profiles) : objid_(repoid ? repoid : "") {
  for (IORProfile* p : profiles) add_profile(p);
}

IOR::IOR(DataDecoder& decoder) {
  // The destructor does not run when a constructor throws, so decode must free the profiles it has
  // read before it returns FALSE.
  if (!decode(decoder)) zorv_throw(MARSHAL(0, COMPLETED_NO));
}

IOR::IOR(const char* text) {
  if (!from_string(text)) zorv_throw(BAD_PARAM(bad_ior_string, COMPLETED_NO));
}

IOR::IOR(const IOR& other) { *this = other; }

IOR& IOR::operator=(const IOR& other) {
  if (this == &other) return *this;
  clear();
  objid_ = other.id();
  // The active profile of the copy must be its own clone, not the other IOR's object, so it is
  // carried over by position: if the second profile is active, index is 1 and profiles_[1] becomes
  // active here.
  ULong index = 0;
  const IORProfile* active = other.active_profile(&index);
  profiles_.reserve(other.profiles_.size());
  for (const IORProfile* p : other.profiles_) profiles_.push_back(p->clone());
  active_.store(active ? profiles_[index] : nullptr, std::memory_order_relaxed);
  disposition_.store(other.addressing_disposition(), std::memory_order_relaxed);
  changed();
  return *this;
}

IOR::~IOR() { clear(); }

// Leaves objid_ and the disposition as they are. active_ is reset before the profile it may point
// at is deleted.
void IOR::clear() {
  delete learned_.exchange(nullptr, std::memory_order_acquire);
  active_.store(nullptr, std::memory_order_relaxed);
  for (IORProfile* p : profiles_) delete p;
  profiles_.clear();
  changed();
}

void IOR::objid(const char* repoid) {
  // The id given may be this IOR's own learned one.
  std::string id = repoid ? repoid : "";
  delete learned_.exchange(nullptr, std::memory_order_acquire);
  objid_ = std::move(id);
}

// An id given explicitly wins. Otherwise the first learned one stays: the exchange succeeds only
// while learned_ is null, and a thread that loses deletes its own string. A stored string thus
// lives until clear() or objid() deletes it, and those need the IOR to themselves.
void IOR::learn_objid(const char* repoid) {
  if (!objid_.empty() || !repoid || !*repoid) return;
  auto* learned = new std::string(repoid);
  const std::string* none = nullptr;
  if (!learned_.compare_exchange_strong(none, learned, std::memory_order_acq_rel)) delete learned;
}

void IOR::objectkey(const Octet* key, ULong length) {
  for (IORProfile* p : profiles_) p->objectkey(key, length);
  changed();
}

// Takes ownership; a profile equal to others goes after them.
void IOR::add_profile(IORProfile* p) {
  const auto place = std::upper_bound(profiles_.begin(), profiles_.end(), p,
                                      [](const IORProfile* a, const IORProfile* b) { return *a < *b; });
  profiles_.insert(place, p);
  changed();
}

// The caller owns the profile afterwards. The exchange resets active_ only if it was this profile,
// and a pointer that is not in the list changes nothing.
void IOR::del_profile(IORProfile* p) {
  const auto found = std::find(profiles_.begin(), profiles_.end(), p);
  if (found == profiles_.end()) return;
  profiles_.erase(found);
  IORProfile* expected = p;
  active_.compare_exchange_strong(expected, nullptr, std::memory_order_relaxed);
  changed();
}

// To walk the matches in list order, start with a null prev and pass each result back in. A prev
// that is not in the list gives null, and TAG_ANY matches every tag.
IORProfile* IOR::profile(ULong tag, Boolean find_unreachable, const IORProfile* prev) const {
  auto from = profiles_.begin();
  if (prev) {
    from = std::find(profiles_.begin(), profiles_.end(), prev);
    if (from == profiles_.end()) return nullptr;
    ++from;
  }
  const auto found = std::find_if(from, profiles_.end(), [&](const IORProfile* p) {
    return (tag == IORProfile::TAG_ANY || p->id() == tag) && (find_unreachable || p->reachable());
  });
  return found == profiles_.end() ? nullptr : *found;
}

// prev is matched by pointer, not by value, so it must come from one of this IOR's own profiles; a
// copy of the address finds nothing.
const Address* IOR::addr(ULong tag, Boolean find_unreachable, const Address* prev) const {
  const IORProfile* after = nullptr;
  if (prev) {
    const auto found =
        std::find_if(profiles_.begin(), profiles_.end(), [prev](const IORProfile* p) { return p->addr() == prev; });
    if (found == profiles_.end()) return nullptr;
    after = *found;
  }
  const IORProfile* p = profile(tag, find_unreachable, after);
  return p ? p->addr() : nullptr;
}

IORProfile* IOR::active_profile(ULong* index) const {
  IORProfile* active = active_.load(std::memory_order_relaxed);
  // index is written only when a profile is active, so callers set it beforehand, as operator=
  // does.
  if (active && index) {
    *index = static_cast<ULong>(std::find(profiles_.begin(), profiles_.end(), active) - profiles_.begin());
  }
  return active;
}

void IOR::active_profile(IORProfile* p) {
  // A pointer from outside the list would give operator= an index past the end of the clones.
  ZORV_ASSERT(!p || std::find(profiles_.begin(), profiles_.end(), p) != profiles_.end());
  active_.store(p, std::memory_order_relaxed);
}

Long IOR::compare(const IOR& other) const {
  const std::size_t common = std::min(profiles_.size(), other.profiles_.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (const Long order = profiles_[i]->compare(*other.profiles_[i])) return order;
  }
  return static_cast<Long>(profiles_.size()) - static_cast<Long>(other.profiles_.size());
}

// Skips unreachable profiles on both sides and compares the rest pair by pair: A, B, C with B
// unreachable equals a reference made of A and C.
Long IOR::compare_reachable(const IOR& other) const {
  auto next_reachable = [](const std::vector<IORProfile*>& list, std::size_t i) {
    while (i < list.size() && !list[i]->reachable()) ++i;
    return i;
  };
  std::size_t i = next_reachable(profiles_, 0), j = next_reachable(other.profiles_, 0);
  for (; i < profiles_.size() && j < other.profiles_.size();
       i = next_reachable(profiles_, i + 1), j = next_reachable(other.profiles_, j + 1)) {
    if (const Long order = profiles_[i]->compare(*other.profiles_[j])) return order;
  }
  if (i < profiles_.size()) return 1;
  // Both lists used up gives 0. If the other list still stands at position 1 of 3 the result is
  // -2, so only the sign has a meaning.
  return -static_cast<Long>(other.profiles_.size() - j);
}

void IOR::encode(DataEncoder& encoder) const { encode(encoder, id()); }

void IOR::encode(DataEncoder& encoder, const std::string& repoid) const {
  encoder.put_string(repoid.c_str());
  encoder.put_ulong(static_cast<ULong>(profiles_.size()));
  for (const IORProfile* p : profiles_) {
    encoder.put_ulong(p->encode_id());
    DataEncoder::EncapsState state;
    encoder.encaps_begin(state);
    p->encode(encoder);
    encoder.encaps_end(state);
  }
}

// After a failure no profiles remain, though objid_ may already hold the new id. With 30 unread
// octets a count above 3 is refused.
Boolean IOR::decode(DataDecoder& decoder) {
  clear();
  ULong count;
  if (!decoder.get_string_stl(objid_) || !decoder.get_ulong(count)) return FALSE;
  // Each profile takes at least its tag and its length.
  if (count > decoder.buffer()->length() / 8) return FALSE;
  std::vector<IORProfile*> read;
  for (ULong i = 0; i < count; ++i) {
    IORProfile* p = IORProfile::decode(decoder);
    if (!p) {
      for (IORProfile* done : read) delete done;
      return FALSE;
    }
    read.push_back(p);
  }
  // One sort of the whole list, in the order add_profile keeps, and without looking up any host the peer named.
  std::stable_sort(read.begin(), read.end(),
                   [](const IORProfile* a, const IORProfile* b) { return a->compare_known(*b) < 0; });
  profiles_ = std::move(read);
  changed();
  return TRUE;
}

std::string IOR::stringify(const std::string& repoid) const {
  CORBA::Buffer data;
  ZORV::CDREncoder encoder(&data, FALSE, CORBA::LittleEndian);
  // The octet marks little-endian, matching the encoder above, and must come first: alignment
  // counts from it, so the length of the string that follows starts at offset 4.
  encoder.put_octet(1);
  encode(encoder, repoid);

  std::string text = "IOR:";
  ZORV::append_hex(text, data.data(), data.length());
  return text;
}

Boolean IOR::from_string(const char* text) {
  active_.store(nullptr, std::memory_order_relaxed);
  disposition_.store(KEY_ADDR, std::memory_order_relaxed);
  if (!text || std::strncmp(text, "IOR:", 4) != 0) return FALSE;
  const std::size_t length = std::strlen(text);
  // Two digits per octet after the four-character prefix make the length even. The prefix alone is
  // refused because octets[0] is read below.
  if (length % 2 != 0 || length == 4) return FALSE;

  std::vector<Octet> octets;
  if (!ZORV::parse_hex(text + 4, length - 4, octets)) return FALSE;
  CORBA::Buffer data(octets.data(), static_cast<ULong>(octets.size()));
  ZORV::CDRDecoder decoder(&data, FALSE, octets[0] ? CORBA::LittleEndian : CORBA::BigEndian);
  Octet flag;
  // The flag has already chosen the byte order, but it must still be consumed so that decode
  // starts at the repository id.
  return decoder.get_octet(flag) && decode(decoder);
}

void IOR::print(std::ostream& out) const {
  out << "    Repo Id:  " << (id().empty() ? "(unknown)" : id().c_str()) << "\n\n";
  for (const IORProfile* p : profiles_) {
    p->print(out);
    ULong length = 0;
    // A null pointer prints no key at all, while a valid pointer with a length of 0 prints as an
    // empty key.
    if (const Octet* key = p->objectkey(length)) {
      out << "        Key:  ";
      if (length == 0) out << "(empty)";
      ZORV::print_octet_rows(out, key, length, 16, 14);
      if (length % 16 == 0) out << "\n";
    }
    out << "\n";
  }
}

void DataEncoder::put_ior(const IOR& ior) { ior.encode(*this); }

// A failed decoding leaves ior without profiles, whatever it held before.
Boolean DataDecoder::get_ior(IOR& ior) { return ior.decode(*this); }

}  // namespace CORBA
