// The interoperable object reference: a repository id and the tagged profiles, each naming one way to reach the
// object. An IOR owns its profiles and keeps them sorted by tag (profiles that compare equal in the order they were
// added), so a decoded IOR is written back sorted whatever order its profiles arrived in. Its string form is "IOR:"
// and the hexadecimal octets of a little-endian CDR encapsulation.
//
// An IOR is a value, changed by one thread at a time; the active profile and the addressing disposition, which the
// client side sets while other threads use the reference, may be read and set by any thread, and so may an empty
// repository id be filled once (learn_objid). The profile decoder
// registry is process-wide; any thread may decode while decoders come and go.
#pragma once

#include <zorv/base/types.h>

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace CORBA {

class Address;
class DataDecoder;
class DataEncoder;
class MultiComponent;

class IORProfile {
 public:
  // The profile tags this system knows. TAG_ANY matches every tag in a search and never travels.
  static constexpr ULong TAG_INTERNET_IOP = 0;
  static constexpr ULong TAG_MULTIPLE_COMPONENTS = 1;
  static constexpr ULong TAG_LOCAL = 20000;
  static constexpr ULong TAG_ANY = 20001;
  static constexpr ULong TAG_SSL_INTERNET_IOP = 20002;
  static constexpr ULong TAG_UDP_IOP = 20004;

  virtual ~IORProfile() = default;

  // Writes the body: what follows the byte-order octet of the profile's encapsulation.
  virtual void encode(DataEncoder& encoder) const = 0;
  // The address through which the profile is reached, owned by the profile; nil when it has none.
  virtual const Address* addr() const = 0;
  virtual ULong id() const = 0;
  // The tag written on the wire.
  virtual ULong encode_id() const { return id(); }
  // The object key, owned by the profile, and its length; nil when the kind has no key.
  virtual const Octet* objectkey(ULong& length) const = 0;
  // Replaces the object key; kinds without a key ignore it.
  virtual void objectkey(const Octet* key, ULong length) = 0;
  // Whether this process can reach the object through the profile.
  virtual Boolean reachable() const = 0;
  virtual void print(std::ostream& out) const = 0;
  // The tagged components, owned by the profile; nil for kinds without.
  virtual MultiComponent* components() { return nullptr; }
  // Prepares the profile for registration with a mobile-terminal bridge; kinds that cannot register ignore it.
  virtual void prepare_mobile() {}
  virtual IORProfile* clone() const = 0;
  // A three-way comparison that orders by tag first.
  virtual Long compare(const IORProfile& other) const = 0;
  // The same order as far as it is known without looking anything up, for sorting what a peer sent.
  virtual Long compare_known(const IORProfile& other) const { return compare(other); }

  bool operator==(const IORProfile& other) const { return compare(other) == 0; }
  bool operator<(const IORProfile& other) const { return compare(other) < 0; }

  // One tagged profile: the tag, then its encapsulation. Nil when the data is short or malformed or a body runs
  // past its encapsulation; a shorter body is skipped to the encapsulation's end.
  static IORProfile* decode(DataDecoder& decoder);
  // A body of length octets, the decoder standing after the encapsulation's byte-order octet: decoded by the first
  // registered decoder that claims the tag, else kept raw.
  static IORProfile* decode_body(DataDecoder& decoder, ULong tag, ULong length);

  static void register_decoder(class IORProfileDecoder* decoder);
  static void unregister_decoder(class IORProfileDecoder* decoder);

  // The order of two profile or component tags, for compare: -1, 0 or 1. (Their difference would not be one order:
  // tags that lie 2^31 apart would each come first.)
  static Long tag_order(ULong a, ULong b) { return a < b ? -1 : a > b ? 1 : 0; }
};

// Makes profiles of some tags from their bodies. A decoder enlists itself while it lives.
class IORProfileDecoder {
 public:
  IORProfileDecoder(const IORProfileDecoder&) = delete;
  IORProfileDecoder& operator=(const IORProfileDecoder&) = delete;
  virtual ~IORProfileDecoder();

  // A new profile from a body of length octets; nil when it is malformed.
  virtual IORProfile* decode(DataDecoder& decoder, ULong tag, ULong length) const = 0;
  virtual Boolean has_id(ULong tag) const = 0;

 protected:
  IORProfileDecoder();

 public:
  // Constructs a built-in decoder, which the registry lists from the start, without enlisting it.
  struct BuiltIn {};
  explicit IORProfileDecoder(BuiltIn) {}
};

class IOR {
 public:
  // GIOP 1.2 target addressing: by object key, by profile, by the whole reference.
  enum AddressingDisposition : Short { KEY_ADDR = 0, PROFILE_ADDR = 1, REFERENCE_ADDR = 2 };

  IOR() = default;
  // Takes the profiles.
  IOR(const char* repoid, const std::vector<IORProfile*>& profiles);
  // Decodes; raises CORBA::MARSHAL when the data is not an IOR.
  explicit IOR(DataDecoder& decoder);
  // Parses the string form; raises CORBA::BAD_PARAM (minor 0x4F4D0009) when text is not one.
  explicit IOR(const char* text);
  IOR(const IOR& other);
  IOR& operator=(const IOR& other);
  ~IOR();

  const char* objid() const { return id().c_str(); }
  void objid(const char* repoid);
  // Gives an IOR without a repository id the one its object confirmed it has, while other threads may read the id:
  // the first id learned stays, and an IOR that has an id keeps it.
  void learn_objid(const char* repoid);
  // Sets the key of every profile that keeps one.
  void objectkey(const Octet* key, ULong length);

  // Inserts p after every profile it does not sort before; the IOR owns it from then on.
  void add_profile(IORProfile* p);
  // Takes the entry p out of the list without deleting it; the caller owns it again.
  void del_profile(IORProfile* p);
  IORProfile* get_profile(ULong index) const { return index < profiles_.size() ? profiles_[index] : nullptr; }
  ULong profile_count() const { return static_cast<ULong>(profiles_.size()); }
  // The first profile after prev (from the start when prev is nil) of this tag, or of any tag for TAG_ANY, that is
  // reachable unless find_unreachable is TRUE; nil when there is none or prev is not in the list.
  IORProfile* profile(ULong tag, Boolean find_unreachable = FALSE, const IORProfile* prev = nullptr) const;
  // The same search, prev being the address of an earlier answer; answers the found profile's address.
  const Address* addr(ULong tag, Boolean find_unreachable = FALSE, const Address* prev = nullptr) const;

  // The profile the last connection was made through, and its position in the list; nil when none.
  IORProfile* active_profile(ULong* index = nullptr) const;
  // p must be one of the IOR's profiles, or nil to clear.
  void active_profile(IORProfile* p);
  Short addressing_disposition() const { return disposition_.load(std::memory_order_relaxed); }
  void addressing_disposition(Short disposition) { disposition_.store(disposition, std::memory_order_relaxed); }

  // The profiles position by position, then the number of profiles; the repository id plays no part.
  Long compare(const IOR& other) const;
  // The same over the reachable profiles only.
  Long compare_reachable(const IOR& other) const;
  bool operator==(const IOR& other) const { return compare(other) == 0; }
  bool operator<(const IOR& other) const { return compare(other) < 0; }

  // The IOR structure of the OMG standard.
  void encode(DataEncoder& encoder) const;
  // Replaces the profiles by those read; FALSE, with no profiles left, when the data is not an IOR. The cost is
  // proportional to the input, whatever counts it claims; no host named in it is looked up.
  Boolean decode(DataDecoder& decoder);

  // "IOR:" and the lower-case hexadecimal octets of the little-endian encoding.
  std::string stringify() const { return stringify(id()); }
  // The same with an empty repository id: the form that equality, and so a reference's hash, rests on.
  std::string stringify_profiles() const { return stringify(std::string()); }
  // Reads the string form, "IOR:" and hexadecimal digits of either case; FALSE when text is not one.
  Boolean from_string(const char* text);

  // The printed form: the repository id, and each profile with its key.
  void print(std::ostream& out) const;

  // How often the profiles were changed through the IOR (replaced, added, taken out, given a key): it only ever
  // grows, so that who remembers an answer drawn from the profiles can tell whether it still holds.
  std::uint64_t changes() const { return changes_.load(std::memory_order_acquire); }

 private:
  void clear();
  void changed() { changes_.fetch_add(1, std::memory_order_release); }
  const std::string& id() const {
    const std::string* learned = learned_.load(std::memory_order_acquire);
    return learned ? *learned : objid_;
  }
  std::string stringify(const std::string& repoid) const;
  void encode(DataEncoder& encoder, const std::string& repoid) const;

  std::string objid_;
  // The id learned while objid_ was empty, owned by the IOR; once set it is never changed until the owner sets an id.
  std::atomic<const std::string*> learned_{nullptr};
  std::vector<IORProfile*> profiles_;
  std::atomic<IORProfile*> active_{nullptr};
  std::atomic<Short> disposition_{KEY_ADDR};
  std::atomic<std::uint64_t> changes_{0};
};

}  // namespace CORBA
