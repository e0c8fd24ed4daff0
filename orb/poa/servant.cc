// The servant bases: the defaults of every servant, reference counting, the static and dynamic skeleton kinds, and
// the collocated stubs' bracket around a direct call.
#include <zorv/base/assert.h>
#include <zorv/core/orb.h>
#include <zorv/poa/servant.h>

#include <atomic>
#include <cstdint>
#include <cstring>

namespace ZORV {
namespace {

// Null until install_interface_repository_hooks stores a table. The release store there pairs with
// the acquire loads here, so a thread that sees the pointer also sees what was written to the
// table before it was installed.
constinit std::atomic<const InterfaceRepositoryHooks*> repository_hooks{nullptr};

[[noreturn]] void raise_no_interface() { zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO)); }

// The POA current's servant when the calling thread is inside an upcall of servant, else null.
PortableServer::Current_ptr current_upcall_of(PortableServer::ServantBase* servant) {
  // poa_current hands over a counted reference. The var gives it back when the test below fails,
  // and _retn passes it to the caller when it holds.
  PortableServer::Current_var current = poa_current();
  if (current && current->iscurrent() && current->get_servant() == servant) return current._retn();
  return nullptr;
}

}  // namespace

// Only the pointer is kept, so the table has to outlive every use of it. Storing null makes
// lookups answer null again.
void install_interface_repository_hooks(const InterfaceRepositoryHooks* hooks) {
  repository_hooks.store(hooks, std::memory_order_release);
}

CORBA::InterfaceDef_ptr lookup_interface(const char* repoid) {
  const InterfaceRepositoryHooks* hooks = repository_hooks.load(std::memory_order_acquire);
  return hooks ? hooks->lookup_id(repoid) : nullptr;
}

}  // namespace ZORV

namespace PortableServer {

ServantBase::~ServantBase() = default;

// The entered root POA comes with its own reference, which goes straight to the caller. The ORB is
// asked only when no root is entered or its link has been cut.
POA_ptr ServantBase::_default_POA() {
  if (POA_ptr root = ZORV::root_poa()) return root;
  CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", TRUE);
  CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
  return POA::_narrow(obj);
}

CORBA::Boolean ServantBase::_is_a(const char*) { return FALSE; }
CORBA::Boolean ServantBase::_non_existent() { return FALSE; }
CORBA::Object_ptr ServantBase::_get_component() { return nullptr; }
// Counting does nothing at this level, so _remove_ref never deletes a plain ServantBase and its
// owner decides how long it lives. RefCountServantBase supplies a real count.
void ServantBase::_add_ref() {}
void ServantBase::_remove_ref() {}
void ServantBase::_check() {}
void* ServantBase::_narrow_helper(const char*) { return nullptr; }
CORBA::Object_ptr ServantBase::_make_stub(POA_ptr, CORBA::Object_ptr) { return nullptr; }

CORBA::Object_ptr ServantBase::_this() {
  // Inside an upcall of this servant the answer is the reference of the object being served. Only
  // outside one does the servant go through activation, first in the POA it was activated in, then
  // in the default POA.
  if (Current_var current = ZORV::current_upcall_of(this)) return current->get_reference();
  POA_var poa = _activated_in();
  if (!poa) poa = _default_POA();
  if (!poa) zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return poa->activate_for_this(this);
}

CORBA::InterfaceDef_ptr ServantBase::_get_interface(const char* repoid) { return ZORV::lookup_interface(repoid); }

POA_ptr ServantBase::_activated_in() {
  std::shared_ptr<ZORV::POALink> link;
  {
    ZORVMT::AutoLock lock(mutex_);
    // The link is copied under the lock and asked after it, so mutex_ is never held while the link
    // takes its own mutex. A cut link yields null, and _this then falls back to the default POA.
    link = activated_in_;
  }
  return link ? link->get() : nullptr;
}

void ServantBase::_activated_in(POA_ptr poa) {
  std::shared_ptr<ZORV::POALink> link = poa ? poa->_link() : nullptr;
  ZORVMT::AutoLock lock(mutex_);
  // After the swap, link holds the previous link. It was declared before the lock, so it is
  // destroyed after the mutex is released.
  activated_in_.swap(link);
}

RefCountServantBase::~RefCountServantBase() { marker_.store(0, std::memory_order_relaxed); }

void RefCountServantBase::_add_ref() {
  _check();
  const CORBA::Long before = count_.fetch_add(1, std::memory_order_relaxed);
  // fetch_add returns the count before the increment. Zero there would mean that deletion has
  // already begun, and a new reference cannot undo that.
  ZORV_ASSERT(before > 0);
}

void RefCountServantBase::_remove_ref() {
  _check();
  // fetch_sub returns the old count: going from 2 to 1 keeps the servant, going from 1 to 0
  // deletes it. The acquire-release order lets the deleting thread see the writes other threads
  // made before they dropped their references. Nothing may touch the servant after this line.
  if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void RefCountServantBase::_check() { ZORV_ASSERT(marker_.load(std::memory_order_relaxed) == alive); }

ValueRefCountBase::~ValueRefCountBase() = default;
// The servant's counting calls land on the value's count, so an object that is both has one count
// and one lifetime.
void ValueRefCountBase::_add_ref() { CORBA::DefaultValueRefCountBase::_add_ref(); }
void ValueRefCountBase::_remove_ref() { CORBA::DefaultValueRefCountBase::_remove_ref(); }
CORBA::ULong ValueRefCountBase::_refcount_value() { return CORBA::DefaultValueRefCountBase::_refcount_value(); }

StaticImplementation::~StaticImplementation() = default;

CORBA::ServerRequestBase* StaticImplementation::make_request(CORBA::ORBRequest* req, CORBA::Object_ptr target,
                                                             CORBA::ORBInvokeRec* rec, CORBA::ObjectAdapter* oa,
                                                             CORBA::Principal_ptr pr) {
  return new CORBA::StaticServerRequest(req, target, rec, oa, pr);
}

void StaticImplementation::doinvoke(CORBA::ServerRequestBase* req) {
  // The adapter hands doinvoke the request that make_request made, and neither can be overridden.
  invoke(static_cast<CORBA::StaticServerRequest*>(req));
}

DynamicImplementation::~DynamicImplementation() = default;

CORBA::ServerRequestBase* DynamicImplementation::make_request(CORBA::ORBRequest* req, CORBA::Object_ptr target,
                                                              CORBA::ORBInvokeRec* rec, CORBA::ObjectAdapter* oa,
                                                              CORBA::Principal_ptr pr) {
  return new CORBA::ServerRequest(req, target, rec, oa, pr);
}

void DynamicImplementation::doinvoke(CORBA::ServerRequestBase* req) {
  auto* request = dynamic_cast<CORBA::ServerRequest*>(req);
  ZORV_ASSERT(request);
  invoke(request);
}

CORBA::Object_ptr DynamicImplementation::_this() { return ServantBase::_this(); }

char* DynamicImplementation::target_repoid() {
  // During an upcall the id of the current request is used, because _primary_interface may answer
  // differently for each object id.
  if (Current_var current = ZORV::current_upcall_of(this)) {
    POA_var poa = current->get_POA();
    ObjectId_var oid = current->get_object_id();
    return _primary_interface(oid.in(), poa);
  }
  POA_var poa = _activated_in();
  if (!poa) poa = _default_POA();
  if (!poa) ZORV::raise_no_interface();
  // Outside an upcall there is no id at hand, so one is obtained by activation, as in _this.
  // Asking for the type can therefore activate the servant.
  CORBA::Object_var reference = poa->activate_for_this(this);
  ObjectId_var oid = poa->reference_to_id(reference);
  return _primary_interface(oid.in(), poa);
}

CORBA::Boolean DynamicImplementation::_is_a(const char* repoid) {
  CORBA::String_var target = target_repoid();
  // An exact match needs no repository. Any other id does, and without hooks or a definition the
  // call raises OBJ_ADAPTER instead of answering FALSE.
  if (repoid && target.in() && std::strcmp(repoid, target.in()) == 0) return TRUE;
  const ZORV::InterfaceRepositoryHooks* hooks = ZORV::repository_hooks.load(std::memory_order_acquire);
  CORBA::InterfaceDef_ptr def = hooks ? hooks->lookup_id(target.in()) : nullptr;
  if (!def) ZORV::raise_no_interface();
  // Gives def back after is_a returns or throws, through the same table that supplied it, even if
  // other hooks are installed meanwhile.
  struct Release {
    const ZORV::InterfaceRepositoryHooks* hooks;
    CORBA::InterfaceDef_ptr def;
    ~Release() { hooks->release(def); }
  } release{hooks, def};
  return hooks->is_a(def, repoid);
}

CORBA::InterfaceDef_ptr DynamicImplementation::_get_interface() {
  CORBA::String_var target = target_repoid();
  CORBA::InterfaceDef_ptr def = ZORV::lookup_interface(target.in());
  if (!def) ZORV::raise_no_interface();
  return def;
}

StubBase::StubBase(POA_ptr poa) : poa_(POA::_duplicate(poa)) {}

StubBase::StubBase() { ZORV_UNREACHABLE(); }

StubBase::~StubBase() = default;

ServantBase* StubBase::_preinvoke() {
  // remote_ is sticky: once the POA has returned no servant, later calls through this stub get
  // null without asking again.
  if (!poa_ || remote_.load(std::memory_order_acquire)) return nullptr;
  ServantBase* servant = poa_->preinvoke(this);
  if (!servant) remote_.store(true, std::memory_order_release);
  return servant;
}

// Call this only after _preinvoke returned a servant; poa_ is used here without a null test.
void StubBase::_postinvoke() { poa_->postinvoke(); }

namespace {

[[noreturn]] void raise_bad_id() { zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO)); }

}  // namespace

char* ObjectId_to_string(const ObjectId& oid) {
  const CORBA::ULong n = oid.length();
  // A zero octet would end the string early, so the id 65, 0, 66 raises BAD_PARAM. Checking before
  // the allocation means that nothing leaks on the throw. An empty id gives an empty string.
  for (CORBA::ULong i = 0; i < n; ++i) {
    if (oid[i] == 0) raise_bad_id();
  }
  char* text = CORBA::string_alloc(n);
  for (CORBA::ULong i = 0; i < n; ++i) text[i] = static_cast<char>(oid[i]);
  text[n] = '\0';
  return text;
}

ObjectId* string_to_ObjectId(const char* str) {
  if (!str) raise_bad_id();
  const auto n = static_cast<CORBA::ULong>(std::strlen(str));
  auto* oid = new ObjectId;
  oid->length(n);
  for (CORBA::ULong i = 0; i < n; ++i) (*oid)[i] = static_cast<CORBA::Octet>(str[i]);
  return oid;
}

CORBA::WChar* ObjectId_to_wstring(const ObjectId& oid) {
  const CORBA::ULong n = oid.length();
  // Each character takes four octets, so a length of 6 is refused while 8 gives two characters.
  if (n % 4 != 0) raise_bad_id();
  const auto char_at = [&oid](CORBA::ULong i) {
    std::uint32_t value = 0;
    // The lowest octet comes first, so the loop reads from the fourth down: 0x41, 0x01, 0, 0
    // becomes 0x0141.
    for (CORBA::ULong octet = 4; octet-- > 0;) value = (value << 8) | oid[4 * i + octet];
    return value;
  };
  for (CORBA::ULong i = 0; i < n / 4; ++i) {
    if (char_at(i) == 0) raise_bad_id();
  }
  CORBA::WChar* text = CORBA::wstring_alloc(n / 4);
  for (CORBA::ULong i = 0; i < n / 4; ++i) text[i] = static_cast<CORBA::WChar>(char_at(i));
  text[n / 4] = 0;
  return text;
}

ObjectId* wstring_to_ObjectId(const CORBA::WChar* wstr) {
  if (!wstr) raise_bad_id();
  CORBA::ULong chars = 0;
  while (wstr[chars] != 0) ++chars;
  auto* oid = new ObjectId;
  oid->length(4 * chars);
  for (CORBA::ULong i = 0; i < chars; ++i) {
    const auto value = static_cast<std::uint32_t>(wstr[i]);
    // The reverse of char_at: 0x0141 is stored as 0x41, 0x01, 0, 0, whatever the host's byte
    // order. The terminator is not stored.
    for (CORBA::ULong octet = 0; octet < 4; ++octet)
      (*oid)[4 * i + octet] = static_cast<CORBA::Octet>(value >> (8 * octet));
  }
  return oid;
}

}  // namespace PortableServer
