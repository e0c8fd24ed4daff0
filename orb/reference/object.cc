/*
 * Keeps a reference's own IOR, an optional forward IOR that takes precedence over it, and values
 * cached from them. The own IOR remains the identity: hashing and equivalence read ior_ alone,
 * while _ior_fwd prefers the forward. The forward, the cached key text and the remembered adapter
 * are written under lock_; forwarded_ and the route fields are atomics, so readers can consult
 * them without it. LocalObject goes by address instead and refuses the domain and policy
 * operations.
 */
#include <zorv/base/hex.h>
#include <zorv/base/string_hash.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>

#include <cstdio>

namespace CORBA {

// Takes ownership of ior; null makes a reference without an IOR.
Object::Object(IOR* ior) : Object(std::shared_ptr<IOR>(ior)) {}

Object::Object(std::shared_ptr<IOR> ior) : ior_(std::move(ior)) {
  if (ior_ && orb_.unplugged()) ior_->addressing_disposition(IOR::REFERENCE_ADDR);
}

// Both IORs are copied rather than shared, so a later change to one reference's IOR does not show
// in the other.
Object::Object(const Object& other)
    : ServerlessObject(other),
      ior_(other.ior_ ? std::make_shared<IOR>(*other.ior_) : nullptr),
      domains_(other.domains_) {
  if (std::shared_ptr<IOR> forward = other.fwd_ior_snapshot()) {
    fwd_ior_ = std::make_shared<IOR>(*forward);
    forwarded_.store(true, std::memory_order_release);
  }
}

Object& Object::operator=(const Object& other) {
  _check();
  if (this == &other) return *this;
  ior_ = other.ior_ ? std::make_shared<IOR>(*other.ior_) : nullptr;
  domains_ = other.domains_;
  // The forward of other is fetched under its lock and copied before lock_ is taken here. No
  // thread holds both locks at once, so assignments in opposite directions cannot deadlock.
  std::shared_ptr<IOR> forward = other.fwd_ior_snapshot();
  if (forward) forward = std::make_shared<IOR>(*forward);
  orb_ = other.orb_;
  ZORVMT::AutoLock lock(lock_);
  fwd_ior_ = std::move(forward);
  forwarded_.store(fwd_ior_ != nullptr, std::memory_order_release);
  // The key text belongs to the former IOR, so the next _ident call builds it anew. Pointers that
  // _ident returned earlier end here.
  ident_.reset();
  redirects_.fetch_add(1, std::memory_order_release);
  return *this;
}

Object::~Object() = default;

Object_ptr Object::_duplicate(Object_ptr p) {
  if (p) p->_ref();
  return p;
}

void* Object::_narrow_helper(const char*) { return nullptr; }

// The flag spares the lock when there is no forward. The returned pointer shares ownership, so the
// IOR outlives a _forward or _unforward that runs meanwhile.
std::shared_ptr<IOR> Object::fwd_ior_snapshot() const {
  if (!forwarded_.load(std::memory_order_acquire)) return nullptr;
  ZORVMT::AutoLock lock(lock_);
  return fwd_ior_;
}

std::shared_ptr<IOR> Object::_ior_fwd() const {
  std::shared_ptr<IOR> forward = fwd_ior_snapshot();
  return forward ? forward : ior_;
}

Boolean Object::_is_forwarded() const { return fwd_ior_snapshot() != nullptr; }

void Object::_forward(Object_ptr target) {
  ZORV_ASSERT(target && target->_ior());
  // Declared before the lock, so the former forward, which the swap puts here, is destroyed only
  // after lock_ is released.
  auto forward = std::make_shared<IOR>(*target->_ior());
  ZORVMT::AutoLock lock(lock_);
  fwd_ior_.swap(forward);
  forwarded_.store(true, std::memory_order_release);
  redirects_.fetch_add(1, std::memory_order_release);
}

void Object::_unforward() {
  // Outlives the lock for the same reason as in _forward.
  std::shared_ptr<IOR> dropped;
  ZORVMT::AutoLock lock(lock_);
  fwd_ior_.swap(dropped);
  forwarded_.store(false, std::memory_order_release);
  redirects_.fetch_add(1, std::memory_order_release);
}

// A sequence lock without fences: a reader that takes a field of a write under way (each stored with release) also
// sees that write's odd count when it looks again, since the field's acquire orders its second look after it.
ObjectAdapter* Object::_remembered_adapter(std::uint64_t orb, std::uint64_t stamp) const {
  const std::uint64_t seq = route_seq_.load(std::memory_order_acquire);
  // An odd count means a write is under way. Null covers this, a changed count and a mismatched
  // orb or stamp alike, so the caller must be able to find the adapter another way.
  if (seq % 2 != 0) return nullptr;
  const std::uint64_t kept_orb = route_orb_.load(std::memory_order_acquire);
  const std::uint64_t kept_stamp = route_stamp_.load(std::memory_order_acquire);
  ObjectAdapter* const oa = route_oa_.load(std::memory_order_acquire);
  if (route_seq_.load(std::memory_order_relaxed) != seq) return nullptr;
  return kept_orb == orb && kept_stamp == stamp ? oa : nullptr;
}

void Object::_remember_adapter(ObjectAdapter* oa, std::uint64_t orb, std::uint64_t stamp) {
  ZORVMT::AutoLock lock(lock_);
  // lock_ keeps writers apart, so a relaxed load is enough. From 4, the count goes to 5 while the
  // fields change and to 6 afterwards; a reader that started at 4 notices either and gives up.
  const std::uint64_t seq = route_seq_.load(std::memory_order_relaxed);
  route_seq_.store(seq + 1, std::memory_order_relaxed);
  route_orb_.store(orb, std::memory_order_release);
  route_stamp_.store(stamp, std::memory_order_release);
  route_oa_.store(oa, std::memory_order_release);
  route_seq_.store(seq + 2, std::memory_order_release);
}

const char* Object::_repoid() const { return ior_ ? ior_->objid() : ""; }

// Built on first use: key octets 0x4a 0x01 become "4a01". Without a profile or key the text is
// empty, yet ident_ is set, so the search is not repeated.
const char* Object::_ident() const {
  ZORVMT::AutoLock lock(lock_);
  if (!ident_) {
    ident_ = std::make_unique<std::string>();
    const IORProfile* profile = ior_ ? ior_->profile(IORProfile::TAG_ANY) : nullptr;
    ULong length = 0;
    const Octet* key = profile ? profile->objectkey(length) : nullptr;
    if (key) ZORV::append_hex(*ident_, key, length);
  }
  return ident_->c_str();
}

ULong Object::_hash(ULong max) const {
  _check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  if (!ior_) {
    // With 8-byte pointers this is 19 characters: "0x", 16 digits and the terminating null.
    char address[2 * sizeof(void*) + 3];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return zorv_string_hash(address, max);
  }
  // Equivalent references hash alike: the repository id, which equivalence ignores, is left out.
  return zorv_string_hash(ior_->stringify_profiles().c_str(), max);
}

Boolean Object::_is_equivalent(Object_ptr other) const {
  _check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  if (!other) return FALSE;
  other->_check(OBJECT_NOT_EXIST(0, COMPLETED_NO));
  if (other == this) return TRUE;
  if (!ior_ || !other->ior_) return FALSE;
  return *ior_ == *other->ior_;
}

// Unlike the member, this accepts a nil first reference: two nil references are equivalent, a nil
// and a non-nil one are not.
Boolean Object::_is_equivalent(Object_ptr a, Object_ptr b) {
  if (!a) return b == nullptr;
  return a->_is_equivalent(b);
}

LocalObject* LocalObject::_duplicate(LocalObject* p) {
  if (p) p->_ref();
  return p;
}

void LocalObject::_add_ref() { _ref(); }

void LocalObject::_remove_ref() {
  if (_deref()) delete this;
}

ULong LocalObject::_refcount_value() { return static_cast<ULong>(_refcnt()); }

ULong LocalObject::_hash(ULong max) const {
  char address[2 * sizeof(void*) + 3];
  // Hashes the address of the Object base because _is_equivalent compares that same address;
  // equivalent references must hash alike.
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(static_cast<const Object*>(this)));
  return zorv_string_hash(address, max);
}

Boolean LocalObject::_is_equivalent(Object_ptr other) const { return other == static_cast<const Object*>(this); }

DomainManagersList* LocalObject::_get_domain_managers() { zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO)); }

Policy_ptr LocalObject::_get_policy(PolicyType) { zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO)); }

Object_ptr LocalObject::_set_policy_overrides(const PolicyList&, SetOverrideType) {
  zorv_throw(NO_IMPLEMENT(0, COMPLETED_NO));
}

}  // namespace CORBA
