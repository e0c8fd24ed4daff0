// The object keys of the POA and the names and counters they are made of.
//
// The key of an object with id I in the POA whose id is P is P, "/", and I with every "/" and "\" preceded by "\";
// it is P alone when I equals P and P holds no "/" (a persistent POA named after its implementation, such as
// "NameService"). POA ids are made of escaped names themselves, so the separator between POA id and object id is the
// last "/" of the key that no "\" escapes. A wrapped key carries a plain key inside a small CDR envelope that names
// the terminal it was made for; wrapped keys that arrive are unwrapped.
//
// Keys come from peers: every reader here checks lengths and answers nothing for what does not decompose.
// Plain functions and values; UniqueIdGenerator may be shared by threads.
#pragma once

#include <zorv/base/types.h>
#include <zorv/thread/lock.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ZORVPOA {

// An object id: octets of any value. Ordered shorter first, then octet by octet as unsigned values, so that the
// system ids _0 ... _9 come before _01.
class ObjectId {
 public:
  ObjectId() = default;
  explicit ObjectId(std::string octets) : octets_(std::move(octets)) {}
  ObjectId(const CORBA::Octet* data, CORBA::ULong length) : octets_(reinterpret_cast<const char*>(data), length) {}

  // Takes the octets of text in place of its own. Made whole and moved in, since every request takes its id so and
  // that stays inline where an assignment would call out of line.
  void assign(std::string_view text) { octets_ = std::string(text.begin(), text.end()); }

  const std::string& octets() const { return octets_; }
  const CORBA::Octet* data() const { return reinterpret_cast<const CORBA::Octet*>(octets_.data()); }
  CORBA::ULong length() const { return static_cast<CORBA::ULong>(octets_.size()); }

  friend bool operator==(const ObjectId& a, const ObjectId& b) { return a.octets_ == b.octets_; }
  friend bool operator<(const ObjectId& a, const ObjectId& b) {
    if (a.octets_.size() != b.octets_.size()) return a.octets_.size() < b.octets_.size();
    return a.octets_ < b.octets_;  // std::char_traits<char> compares as unsigned char
  }

  // FNV-1a, inline: every request looks its id up, and ids are short.
  struct Hash {
    std::size_t operator()(const ObjectId& id) const {
      std::uint64_t h = 0xcbf29ce484222325u;
      for (const char c : id.octets_) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
      return static_cast<std::size_t>(h);
    }
  };

 private:
  std::string octets_;
};

// A name with every "/" and "\" preceded by "\": how POA names and implementation names go into POA ids.
std::string escape_name(std::string_view name);

// The plain key of object id oid in the POA of poa_id.
std::string compose_key(std::string_view poa_id, std::string_view oid);

// A plain key in its envelope for the terminal of terminal_id, in the machine's byte order.
std::string wrap_key(std::string_view plain, std::string_view terminal_id);

// The two halves of a key. The POA id lies in the key itself, which holder keeps when it is set (else whoever
// decomposed the key); the object id, unescaped, is a copy.
struct KeyParts {
  std::shared_ptr<const void> holder;
  std::string_view poa_id;
  ObjectId object_id;
};

// The POA id and the object id of key, unwrapping a wrapped key first; the POA id lies in key. Nothing when the
// envelope does not read, an octet 0 stands in the POA id, or the object id ends in a lone "\".
std::optional<KeyParts> decompose_key(std::string_view key);
// The same into parts, whose holder it leaves alone; FALSE for a key that does not decompose, leaving parts
// unspecified.
bool decompose_key(std::string_view key, KeyParts& parts);

// Whether the POA id of a persistent POA lies below the POA whose full name is full_name: the id starts with the
// escaped implementation name impl (and "/" unless it is exactly that), then full_name and "/" (nothing for the
// root, whose full name is empty).
bool in_descendant_poa(std::string_view poa_id, std::string_view full_name, std::string_view impl);
// For a POA id for which in_descendant_poa holds: the next POA name below full_name, unescaped. Empty when the id
// names the POA of full_name itself.
std::string next_descendant_poa(std::string_view poa_id, std::string_view full_name, std::string_view impl);

// Makes POA ids and system object ids: the prefix and a decimal counter written least significant digit first
// (_0, _1, ... _9, _01, _11, ...). Each new_id is one step across threads.
class UniqueIdGenerator {
 public:
  UniqueIdGenerator() = default;
  explicit UniqueIdGenerator(std::string prefix) : prefix_(std::move(prefix)), has_prefix_(true) {}

  std::string new_id();
  // The digits, ":" and the prefix; ":" and the prefix before the first id; "" with neither.
  std::string state();
  // Restores a state that state() gave; FALSE, changing nothing, for digits without ":".
  bool state(std::string_view text);

 private:
  ZORVMT::Mutex lock_;  // guards the fields below
  std::string digits_;
  std::string prefix_;
  bool has_prefix_ = false;
};

}  // namespace ZORVPOA
