/*
 * Holds an identity as a run of octets and makes it available as a CDR value, through a static
 * marshaller and in anys. A principal built without a decoder starts with the process-wide octets
 * last given to set_peer_info, while one built from a decoder takes them from the message. There
 * is a single wire form: put_principal, get_principal and the marshaller all end in encode and
 * decode. Properties are answered by name from the octets and from the transport, whose address is
 * printed by the function registered with set_peer_address_text.
 */
#include <zorv/base/assert.h>
#include <zorv/base/immortal.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include "types/static_info.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>

namespace CORBA {

namespace {

// The identity this process presents, and how the transport layer prints a peer's address. A server makes a
// principal for every request, on each of its threads at once, while the identity is set seldom if ever: a principal
// of the empty identity reads the flag alone and takes no lock that the threads would share.
struct ProcessIdentity {
  std::mutex lock;  // guards peer_info, and every change of has_peer_info
  std::vector<Octet> peer_info;
  std::atomic<bool> has_peer_info{false};
  std::atomic<PeerAddressText> peer_address_text{nullptr};
};

ProcessIdentity& identity() {
  // A local static is built on first use, by one thread alone however many arrive together.
  static ZORV::Immortal<ProcessIdentity> instance;
  return *instance;
}

std::vector<Octet> peer_info() {
  ProcessIdentity& id = identity();
  // The acquire pairs with the release store in set_peer_info. A set flag does not make the vector
  // stable, so the copy is still made under the lock.
  if (!id.has_peer_info.load(std::memory_order_acquire)) return {};
  const std::lock_guard<std::mutex> guard(id.lock);
  return id.peer_info;
}

}  // namespace

void set_peer_address_text(PeerAddressText text) { identity().peer_address_text = text; }

Principal::Principal(Transport* transport) : octets_(peer_info()), transport_(transport) {}

Principal::Principal(DataDecoder& decoder, Transport* transport) : transport_(transport) {
  // A constructor has no result to report failure through, so the FALSE of decode becomes an
  // exception.
  if (!decode(decoder)) zorv_throw(MARSHAL(0, COMPLETED_NO));
}

Principal_ptr Principal::_duplicate(Principal_ptr principal) {
  if (principal) principal->_ref();
  return principal;
}

void Principal::set_peer_info(const Octets& octets) {
  ProcessIdentity& id = identity();
  const std::lock_guard<std::mutex> guard(id.lock);
  id.peer_info.assign(octets.get_buffer(), octets.get_buffer() + octets.length());
  // Stored once the octets are in place. Setting an empty sequence clears the flag again, and
  // later principals return to the path without a lock.
  id.has_peer_info.store(!id.peer_info.empty(), std::memory_order_release);
}

Boolean Principal::starts_empty() { return identity().has_peer_info.load(std::memory_order_acquire) ? FALSE : TRUE; }

Principal_ptr Principal::_clone() const {
  _check();
  return new Principal(*this);
}

// Compares the octets alone; principals from different transports are equal when these match.
Boolean Principal::operator==(const Principal& other) const { return octets_ == other.octets_; }

void Principal::encode(DataEncoder& encoder) const {
  _check();
  encoder.seq_begin(static_cast<ULong>(octets_.size()));
  if (!octets_.empty()) encoder.put_octets(octets_.data(), static_cast<ULong>(octets_.size()));
  encoder.seq_end();
}

Boolean Principal::decode(DataDecoder& decoder) {
  _check();
  ULong length = 0;
  if (!decoder.seq_begin(length)) return FALSE;
  // From here on the old octets are gone, even if the decode fails further down. A failure in
  // seq_begin still leaves them untouched.
  octets_.clear();
  if (length != 0) {
    // The peer chooses the length: look at what arrived before making room for it.
    Buffer* buffer = decoder.buffer();
    // A length of 10 with 4 octets left is refused here, before assign could read past the end.
    if (buffer->length() < length) return FALSE;
    octets_.assign(buffer->data(), buffer->data() + length);
    // The assignment above copied the octets without moving the read position, so it is advanced
    // by hand before the sequence is closed.
    if (!buffer->rseek_rel(static_cast<Long>(length))) return FALSE;
  }
  return decoder.seq_end();
}

// The caller owns the returned sequence. Its names are those that get_property recognises, so the
// two must change together.
StringSequenceTmpl<String_var>* Principal::list_properties() {
  _check();
  auto* names = new StringSequenceTmpl<String_var>;
  names->length(3);
  (*names)[0] = "peer-info";
  (*names)[1] = "auth-method";
  (*names)[2] = "peer-address";
  return names;
}

Any* Principal::get_property(const char* name) {
  _check();
  // A name it does not know answers the null any.
  auto* any = new Any(_tc_null, nullptr);
  // A string_view must not be built from a null pointer, so a null name is replaced first.
  const std::string_view wanted = name ? name : "";
  if (wanted == "peer-info") {
    Octets octets;
    octets.length(static_cast<ULong>(octets_.size()));
    if (!octets_.empty()) std::memcpy(octets.get_buffer(), octets_.data(), octets_.size());
    *any <<= octets;
  } else if (wanted == "auth-method") {
    *any <<= "basic";
  } else if (wanted == "peer-address") {
    // Read once into a local, so that the null test and the call below use the same function even
    // if another thread registers a new one in between.
    const PeerAddressText text = identity().peer_address_text;
    const std::string address = transport_ && text ? text(transport_) : std::string();
    *any <<= address.c_str();
  }
  return any;
}

void DataEncoder::put_principal(const Principal& principal) { principal.encode(*this); }

Boolean DataDecoder::get_principal(Principal& principal) { return principal.decode(*this); }

}  // namespace CORBA

namespace {

using CORBA::Principal_ptr;
using CORBA::StaticValueType;

// The storage is one reference, nil when created. A decode fills a new principal that the value keeps even when it
// fails.
class PrincipalInfo : public CORBA::StaticTypeInfo {
 public:
  constexpr PrincipalInfo() = default;
  StaticValueType create() const override { return new Principal_ptr(nullptr); }
  void assign(StaticValueType dst, const void* src) const override {
    Principal_ptr& slot = *static_cast<Principal_ptr*>(dst);
    // The new reference is taken before the old one is given up. If both slots hold the same
    // principal, releasing first could destroy it.
    Principal_ptr fresh = CORBA::Principal::_duplicate(*static_cast<const Principal_ptr*>(src));
    CORBA::release(slot);
    slot = fresh;
  }
  void free(StaticValueType v) const override {
    if (!v) return;
    CORBA::release(*static_cast<Principal_ptr*>(v));
    delete static_cast<Principal_ptr*>(v);
  }
  void release(StaticValueType v) const override {
    Principal_ptr& slot = *static_cast<Principal_ptr*>(v);
    CORBA::release(slot);
    slot = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, StaticValueType v) const override {
    Principal_ptr& slot = *static_cast<Principal_ptr*>(v);
    CORBA::release(slot);
    // Other holders may share the old principal, so it is let go and a new one filled rather than
    // overwritten.
    slot = new CORBA::Principal;
    return dec.get_principal(*slot);
  }
  void marshal(CORBA::DataEncoder& enc, StaticValueType v) const override {
    if (Principal_ptr principal = *static_cast<Principal_ptr*>(v)) {
      enc.put_principal(*principal);
    } else {
      // A nil reference is sent as a newly made principal, which carries the process identity if
      // one is set.
      const CORBA::Principal_var own = new CORBA::Principal;
      enc.put_principal(*own);
    }
  }
  CORBA::TypeCode_ptr typecode() override { return CORBA::_tc_Principal; }
};

constinit ZORV::Forever<PrincipalInfo> stc_principal;

}  // namespace

namespace CORBA {

constinit StaticTypeInfo* _stc_Principal = &stc_principal.value;

// A value of this marshaller is a slot holding a reference, so the static any is given the address
// of the parameter and not the principal itself.
Boolean Any::insert(Principal_ptr principal) { return from_static_any(StaticAny(_stc_Principal, &principal)); }

// Takes over the caller's reference: it is released after the insertion and the caller's pointer
// becomes nil.
void Any::operator<<=(Principal_ptr* principal) {
  insert(*principal);
  CORBA::release(*principal);
  *principal = nullptr;
}

Boolean Any::operator>>=(Principal_ptr& principal) const {
  StaticValueType value = nullptr;
  if (!to_static_any(_stc_Principal, _tc_Principal, value)) return FALSE;
  // The reference is copied out of the slot without being duplicated; a caller that wants to keep
  // the principal takes its own.
  principal = *static_cast<Principal_ptr*>(value);
  return TRUE;
}

}  // namespace CORBA
