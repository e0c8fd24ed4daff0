#include "giop/iiop_proxy.h"

#include <zorv/base/assert.h>
#include <zorv/base/scope_exit.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/connection_policies.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/resource_manager.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "base/log_line.h"
#include "giop/message_heads.h"
#include "giop/wire_trace.h"
#include "thread/mt_manager.h"
#include "types/exception_wire.h"

namespace ZORV {

namespace {

using CORBA::Boolean;
using CORBA::ULong;
using CORBA::UShort;

// A request is sent again after a CloseConnection at most this often.
constexpr ULong max_resends = 10;

// The record this thread sends again after a CloseConnection, and how often it was sent before this time.
struct Resending {
  CORBA::ORBInvokeRec* rec = nullptr;
  ULong resends = 0;
};
thread_local Resending resending;
// The profile cache is emptied whole once it holds more entries than this.
constexpr std::size_t max_cached_profiles = 1000;
// The tags of the profiles the proxy claims references by, in the order it tries them.
constexpr ULong initial_profile_tags[] = {0, 20002, 20004, 20002, 20003, 20005};
constexpr ULong transport_pref_policy_type = 1000;

std::string peer_of(GIOPConn* conn) {
  const CORBA::Address* peer = conn->transport()->peer();
  return peer != nullptr ? peer->stringify() : std::string("(unknown)");
}

std::string version_text(UShort version) { return std::to_string(version >> 8) + "." + std::to_string(version & 0xff); }

CORBA::InvokeStatus invoke_status(GIOP::ReplyStatusType_1_2 status) {
  switch (status) {
    case GIOP::NO_EXCEPTION:
      return CORBA::InvokeSucceeded;
    case GIOP::USER_EXCEPTION:
      return CORBA::InvokeUserException;
    case GIOP::LOCATION_FORWARD:
    case GIOP::LOCATION_FORWARD_PERM:
      return CORBA::InvokeForwarded;
    case GIOP::NEEDS_ADDRESSING_MODE:
      return CORBA::InvokeAddressingMode;
    default:
      return CORBA::InvokeSystemException;
  }
}

CORBA::LocateStatus locate_status(GIOP::LocateStatusType_1_2 status) {
  switch (status) {
    case GIOP::OBJECT_HERE:
      return CORBA::LocateObjectHere;
    case GIOP::OBJECT_FORWARD:
    case GIOP::OBJECT_FORWARD_PERM:
      return CORBA::LocateForwarded;
    case GIOP::LOC_NEEDS_ADDRESSING_MODE:
      return CORBA::LocateAddressingMode;
    default:
      // Unknown object, and a system exception from a 1.2 server.
      return CORBA::LocateUnknownObject;
  }
}

// An active reference on a connection for the scope, when one can be taken.
class ActiveUse {
 public:
  explicit ActiveUse(GIOPConn* conn) : conn_(conn != nullptr && conn->active_ref() ? conn : nullptr) {}
  ~ActiveUse() {
    if (conn_ != nullptr) conn_->active_deref();
  }
  ActiveUse(const ActiveUse&) = delete;
  ActiveUse& operator=(const ActiveUse&) = delete;
  explicit operator bool() const { return conn_ != nullptr; }

 private:
  GIOPConn* conn_;
};

// A SYSTEM_EXCEPTION reply body whose id is none of the standard ones (a peer's TIMEOUT or REBIND) reaches the caller
// as CORBA::UNKNOWN with the minor code and completion status received. FALSE, with the decoder where it was, for any
// other body.
[[gnu::cold]] bool deliver_unknown_system_exception(CORBA::DataDecoder& dc, CORBA::ORBRequest* req,
                                                    IOP::ServiceContextList& ctx) {
  CORBA::Buffer& buf = *dc.buffer();
  const ULong start = buf.rpos();
  std::string repoid;
  CORBA::SystemException read;
  if (decode_system_exception(dc, repoid, read) && !CORBA::SystemException::_is_sysex(repoid.c_str())) {
    if (req != nullptr) {
      *req->context() = ctx;
      CORBA::UNKNOWN unknown(read.minor(), read.completed());
      req->set_out_args(&unknown);
    }
    return true;
  }
  buf.rseek_beg(start);
  return false;
}

}  // namespace

// ---- Keys ----

bool IIOPProxy::EndpointLess::operator()(const Endpoint& a, const Endpoint& b) const {
  if (a.version != b.version) return a.version < b.version;
  return a.addr->compare(*b.addr) < 0;
}

IIOPProxy::Sent::~Sent() {
  if (rec != nullptr) CORBA::ORBInvokeRec::_release(rec);
}

// ---- Life ----

IIOPProxy::IIOPProxy(CORBA::ORB_ptr orb, UShort giop_version, ULong max_message_size)
    : orb_(orb),
      giop_version_(std::min(std::max(giop_version, giop_1_0), giop_1_2)),
      max_message_size_(max_message_size),
      profile_tags_(std::begin(initial_profile_tags), std::end(initial_profile_tags)) {
  spare_nodes_.reserve(max_spare_nodes);
  orb_->profile_id_listener([this](ULong tag, Boolean registered) {
    if (registered) {
      register_profile_id(tag);
    } else {
      unregister_profile_id(tag);
    }
  });
  orb_->register_oa(this);
}

IIOPProxy::~IIOPProxy() {
  orb_->unregister_oa(this);
  orb_->profile_id_listener(nullptr);
  std::vector<Link> links;
  {
    ZORVMT::AutoLock lock(conns_mutex_);
    closing_ = true;
    for (auto& [conn, link] : links_) links.push_back(std::move(link));
    links_.clear();
    cache_.clear();
    cache_changed();
    endpoints_.clear();
    attempt_done_.broadcast();
  }
  for (Link& link : links) {
    link.resend = false;
    end_connection(std::move(link));
  }
  await_messages();
  for (Sent* sent : sent_.take_all()) delete sent;
}

void IIOPProxy::register_profile_id(ULong tag) {
  {
    ZORVMT::AutoLock lock(tags_mutex_);
    if (std::find(profile_tags_.begin(), profile_tags_.end(), tag) != profile_tags_.end()) return;
    profile_tags_.push_back(tag);
  }
  // The references this proxy may now claim, or no longer, forget their adapters.
  orb_->routes_changed();
}

void IIOPProxy::unregister_profile_id(ULong tag) {
  {
    ZORVMT::AutoLock lock(tags_mutex_);
    const auto found = std::find(profile_tags_.begin(), profile_tags_.end(), tag);
    if (found == profile_tags_.end()) return;
    profile_tags_.erase(found);
  }
  orb_->routes_changed();
}

std::size_t IIOPProxy::connection_count() {
  ZORVMT::AutoLock lock(conns_mutex_);
  return links_.size();
}

std::size_t IIOPProxy::waiting_count() {
  ZORVMT::AutoLock lock(sent_mutex_);
  // A pulled request has its reply: its caller may be told of it before the entry leaves the table.
  std::size_t waiting = 0;
  sent_.for_each([&waiting](const Sent* sent) { waiting += sent->pulled ? 0 : 1; });
  return waiting;
}

CORBA::Boolean IIOPProxy::has_object(CORBA::Object_ptr obj) {
  const std::shared_ptr<CORBA::IOR> ior = obj->_ior_fwd();
  if (!ior) return FALSE;
  // The first profile of a tag the proxy speaks, found under the lock without a copy of the tags: every call asks.
  const CORBA::IORProfile* profile = nullptr;
  ULong tag = 0;
  {
    ZORVMT::AutoLock lock(tags_mutex_);
    for (const ULong t : profile_tags_) {
      profile = ior->profile(t);
      if (profile != nullptr) {
        tag = t;
        break;
      }
    }
  }
  if (profile == nullptr) return FALSE;
  // The process's own profile: the object lives here.
  const CORBA::IORProfile* own = orb_->ior_template()->profile(tag);
  return own != nullptr && own->compare(*profile) == 0 ? FALSE : TRUE;
}

void IIOPProxy::shutdown(CORBA::Boolean) { orb_->answer_shutdown(this); }

void IIOPProxy::answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) {
  ZORV_UNREACHABLE();
}

// ---- Connections ----

namespace {

// The connection this thread was given last, and the profile it was given for: a thread mostly calls one object
// again and again, and then needs no search of the profile cache. It holds while the IOR (which the weak reference
// tells from any other, even after it is gone) has the same active profile and the same profiles, and the proxy's
// cache is unchanged since (its generation is unique in the process, so no other proxy has it).
struct LastChosen {
  std::weak_ptr<CORBA::IOR> ior;
  const CORBA::IORProfile* profile = nullptr;
  std::uint64_t changes = 0;
  std::uint64_t generation = 0;
  GIOPConn* conn = nullptr;

  bool names(const std::shared_ptr<CORBA::IOR>& other, const CORBA::IORProfile* active) const {
    return profile == active && !ior.owner_before(other) && !other.owner_before(ior) && changes == other->changes();
  }
};
thread_local LastChosen last_chosen;

std::atomic<std::uint64_t> next_cache_generation{1};

}  // namespace

void IIOPProxy::cache_changed() { cache_generation_ = next_cache_generation.fetch_add(1, std::memory_order_relaxed); }

IIOPProxy::Chosen IIOPProxy::make_conn(CORBA::Object_ptr obj) {
  Chosen chosen;
  chosen.ior = obj->_ior_fwd();
  if (!chosen.ior) return chosen;
  CORBA::IOR& ior = *chosen.ior;
  if (CORBA::IORProfile* active = ior.active_profile()) {
    LastChosen& last = last_chosen;
    const std::uint64_t changes = ior.changes();
    const bool again = last.names(chosen.ior, active);
    ZORVMT::AutoLock lock(conns_mutex_);
    if (again && last.generation == cache_generation_ && last.conn->state() == ZORVMT::StateRefCnt::Active) [[likely]] {
      chosen.conn = ConnectionRef(last.conn);
      chosen.profile = active;
      return chosen;
    }
    const auto [entry, found] = cached(*active);
    if (found && entry->conn->state() == ZORVMT::StateRefCnt::Active) {
      chosen.conn = ConnectionRef(entry->conn);
      chosen.profile = active;
      last = LastChosen{chosen.ior, active, changes, cache_generation_, entry->conn};
      return chosen;
    }
  }
  choose_conn(obj, chosen);
  return chosen;
}

void IIOPProxy::choose_conn(CORBA::Object_ptr obj, Chosen& chosen) {
  CORBA::IOR& ior = *chosen.ior;
  {
    ZORVMT::AutoLock lock(conns_mutex_);
    if (cache_.size() > max_cached_profiles) {
      cache_.clear();
      cache_changed();
    }
  }

  std::vector<ULong> tags;
  CORBA::Policy_var policy = obj->_get_policy(transport_pref_policy_type);
  ZORVPolicy::TransportPrefPolicy_var prefs = ZORVPolicy::TransportPrefPolicy::_narrow(policy.in());
  if (!CORBA::is_nil(prefs.in())) {
    const ZORVPolicy::TransportPrefPolicy::ProfileTagSeq& list = prefs->preferences_nocopy();
    for (ULong i = 0; i < list.length(); ++i) tags.push_back(list[i]);
  } else {
    ZORVMT::AutoLock lock(tags_mutex_);
    tags = profile_tags_;
  }

  for (const ULong tag : tags) {
    for (CORBA::IORProfile* profile = ior.profile(tag); profile != nullptr;
         profile = ior.profile(tag, FALSE, profile)) {
      const CORBA::Address* addr = profile->addr();
      if (addr == nullptr) continue;
      UShort version = 0;
      if (tag == CORBA::IORProfile::TAG_INTERNET_IOP || tag == 20002) {
        if (const auto* provider = dynamic_cast<const ProfileIIOPVersionProvider*>(profile)) {
          version = provider->iiop_version();
        }
      }
      ConnectionRef conn = make_conn(addr, version);
      if (!conn) continue;
      // Only ever set, never cleared: another thread may be encoding through the reference meanwhile.
      ior.active_profile(profile);
      {
        ZORVMT::AutoLock lock(conns_mutex_);
        // A connection killed meanwhile is never cached.
        auto* listed = static_cast<GIOPConn*>(conn.get());
        if (links_.count(listed) != 0) {
          const auto [entry, found] = cached(*profile);
          if (!found) {
            cache_.insert(entry, Cached{std::unique_ptr<CORBA::IORProfile>(profile->clone()), listed});
            cache_changed();
          }
        }
      }
      chosen.conn = std::move(conn);
      chosen.profile = profile;
      return;
    }
  }
}

std::pair<IIOPProxy::ProfileCache::iterator, bool> IIOPProxy::cached(const CORBA::IORProfile& profile) {
  auto low = cache_.begin();
  auto high = cache_.end();
  while (low != high) {
    const auto middle = low + (high - low) / 2;
    const CORBA::Long order = middle->profile->compare(profile);
    if (order == 0) return {middle, true};
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return {low, false};
}

ConnectionRef IIOPProxy::make_conn(const CORBA::Address* addr, UShort version) {
  log_line(Logger::Security, [&] { return "SL3TS: IIOPProxy::make_conn: " + addr->stringify(); });
  if (version == 0 || version > giop_version_) version = giop_version_;
  const Endpoint wanted{version, addr};
  std::shared_ptr<Attempt> attempt;
  {
    ZORVMT::AutoLock lock(conns_mutex_);
    if (closing_) return {};
    auto found = endpoints_.find(wanted);
    if (found != endpoints_.end() && found->second.attempt) {
      // Another thread connects there: its attempt is this thread's too.
      const std::shared_ptr<Attempt> other = found->second.attempt;
      while (!other->done) attempt_done_.wait();
      if (other->made && other->made->state() == ZORVMT::StateRefCnt::Active) return other->made;
      return {};
    }
    if (found != endpoints_.end() && found->second.conn != nullptr &&
        found->second.conn->state() == ZORVMT::StateRefCnt::Active) {
      return ConnectionRef(found->second.conn);
    }
    // None, or one that is closing: a new one replaces it in the endpoint table.
    if (found == endpoints_.end()) {
      Slot slot;
      slot.addr.reset(addr->clone());
      const Endpoint key{version, slot.addr.get()};
      found = endpoints_.emplace(key, std::move(slot)).first;
    }
    found->second.conn = nullptr;
    attempt = std::make_shared<Attempt>();
    found->second.attempt = attempt;
  }
  // However the attempt ends, also by an exception, the threads that wait for it learn of it, and an endpoint that
  // got no connection is forgotten, so that the next call tries again.
  bool listed = false;
  const ScopeExit finish([&] {
    if (listed) return;
    ZORVMT::AutoLock lock(conns_mutex_);
    const auto found = endpoints_.find(wanted);
    if (found != endpoints_.end() && found->second.attempt == attempt) endpoints_.erase(found);
    attempt->done = true;
    attempt_done_.broadcast();
  });
  ConnectionRef made = open(addr, version);
  listed = made && list(wanted, attempt, made);
  return listed ? made : ConnectionRef();
}

ConnectionRef IIOPProxy::open(const CORBA::Address* addr, UShort version) {
  ResourceManager& resources = orb_->resource_manager();
  if (!resources.acquire_connection()) {
    log_line(Logger::GIOP, "connect: out of connections");
    return {};
  }
  log_line(Logger::GIOP,
           [&] { return "IIOP: making new GIOP " + version_text(version) + " connection to " + addr->stringify(); });
  std::unique_ptr<CORBA::Transport> transport(addr->make_transport());
  if (!transport || !transport->connect(addr)) {
    log_line(Logger::GIOP, [&] {
      return "IIOP: connect to " + addr->stringify() +
             " failed: " + (transport ? transport->errormsg() : std::string("no transport"));
    });
    resources.release_connection();
    return {};
  }
  CORBA::Dispatcher* dispatcher = orb_->dispatcher();
  GIOPConn::Reading reading = GIOPConn::Reading::dispatcher;
  if (MTManager::blocking_threaded_client()) {
    reading = GIOPConn::Reading::blocking;
  } else if (!MTManager::reactive_client()) {
    try {
      dispatcher = orb_->create_dispatcher();
    } catch (const CORBA::NO_RESOURCES&) {
      // Its descriptors have run out: the connection cannot be read, so it is not made.
      log_line(Logger::GIOP, [&] {
        return "IIOP: cannot read a new connection to " + addr->stringify() + ": no room for its dispatcher";
      });
      resources.release_connection();
      return {};
    }
    reading = GIOPConn::Reading::own_dispatcher;
  }
  auto* codec = new GIOPCodec(new CDRDecoder, new CDREncoder, version);
  return ConnectionRef::adopt(
      new GIOPConn(dispatcher, transport.release(), this, codec, max_message_size_, GIOPClientSide, reading));
}

bool IIOPProxy::list(const Endpoint& endpoint, const std::shared_ptr<Attempt>& attempt, ConnectionRef made) {
  auto* conn = static_cast<GIOPConn*>(made.get());
  bool going = false;
  {
    ZORVMT::AutoLock lock(conns_mutex_);
    going = closing_;
    // Listed before it starts, so that a closing reported at once finds it.
    if (!going) links_.emplace(conn, Link{made, endpoint.version, false});
  }
  if (going) {
    conn->terminate();
    GIOPConnCallback::send_kill(std::move(made));
    orb_->resource_manager().release_connection();
    return false;
  }
  try {
    conn->start();
  } catch (const CORBA::NO_RESOURCES&) {
    log_line(Logger::GIOP, "IIOP: cannot read a new connection: no thread or no room to watch it");
    Link link;
    if (forget(conn, link)) end_connection(std::move(link));
    return false;
  }
  ZORVMT::AutoLock lock(conns_mutex_);
  const auto found = endpoints_.find(endpoint);
  // Closed already, or the proxy is going: the closing ends it.
  if (links_.count(conn) == 0 || found == endpoints_.end() || found->second.attempt != attempt) return false;
  found->second.conn = conn;
  found->second.attempt.reset();
  attempt->made = std::move(made);
  attempt->done = true;
  attempt_done_.broadcast();
  return true;
}

bool IIOPProxy::forget(const GIOPConn* conn, Link& link) {
  ZORVMT::AutoLock lock(conns_mutex_);
  const auto listed = links_.find(conn);
  if (listed == links_.end()) return false;
  link = std::move(listed->second);
  links_.erase(listed);
  for (auto slot = endpoints_.begin(); slot != endpoints_.end(); ++slot) {
    if (slot->second.conn == conn) {
      endpoints_.erase(slot);
      break;
    }
  }
  if (std::erase_if(cache_, [conn](const Cached& entry) { return entry.conn == conn; }) != 0) cache_changed();
  return true;
}

void IIOPProxy::end_connection(Link link) {
  auto* conn = static_cast<GIOPConn*>(link.ref.get());
  // A writer waiting for a peer that takes nothing would hold the termination back for ever.
  conn->break_off();
  conn->terminate();
  for (Sent* sent : pull_all(conn)) {
    if (link.resend) {
      resend(sent);
    } else {
      abort(sent);
    }
  }
  GIOPConnCallback::send_kill(std::move(link.ref));
  orb_->resource_manager().release_connection();
}

void IIOPProxy::connection_closed(ConnectionBase* base) {
  auto* conn = static_cast<GIOPConn*>(base);
  log_line(Logger::IIOP, [&] { return "IIOP: connection to " + peer_of(conn) + " closed or broken"; });
  Link link;
  if (forget(conn, link)) end_connection(std::move(link));
}

// ---- Sending ----

bool IIOPProxy::send(GIOPConn* conn, GIOPOutContext& out, std::optional<Boolean> buffered) {
  const Boolean carried = out.carries_codesets();
  std::unique_ptr<CORBA::Buffer> message(out._retn());
  if (!conn->output(std::move(message), buffered)) return false;
  if (carried) conn->codec()->note_handed_over(out);
  return true;
}

void IIOPProxy::refuse(GIOPConn* conn) {
  GIOPOutContext out(conn->codec());
  conn->codec()->put_error_msg(out);
  conn->output_last(std::unique_ptr<CORBA::Buffer>(out._retn()));
}

CORBA::CodeSetCoder* IIOPProxy::codesets_ready(GIOPConn* conn, CORBA::Object_ptr obj) {
  CORBA::CodeSetCoder* coder = conn->codec()->settled_coder();
  if (coder == nullptr) [[unlikely]]
    coder = negotiate_codesets(conn, obj);
  // A coder left by a failed negotiation is never used to marshal anything.
  if (coder == nullptr || !coder->isok()) [[unlikely]]
    return nullptr;
  return coder;
}

CORBA::CodeSetCoder* IIOPProxy::negotiate_codesets(GIOPConn* conn, CORBA::Object_ptr obj) {
  GIOPCodec* const codec = conn->codec();
  conn->get_exclusive();
  if (!codec->converter()) {
    log_line(Logger::GIOP, [&] {
      return "GIOP: Codeset negotiation with " + peer_of(conn) + " using GIOP version " +
             version_text(codec->version());
    });
    if (!codec->setup_codeset_ids(obj)) {
      conn->release_exclusive();
      log_line(Logger::GIOP, [&] { return "GIOP: Codeset negotiation with " + peer_of(conn) + " has failed"; });
      return nullptr;
    }
  }
  conn->release_exclusive();
  return codec->settled_coder();
}

void IIOPProxy::fail(CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req, const CORBA::SystemException& ex) {
  switch (CORBA::ORB::request_type(rec)) {
    case CORBA::RequestTypeInvoke:
      if (req != nullptr) req->set_out_args(const_cast<CORBA::SystemException*>(&ex));
      orb_->answer_invoke(rec, CORBA::InvokeSystemException, CORBA::Object::_nil(), req, 0);
      break;
    case CORBA::RequestTypeBind:
      orb_->answer_bind(rec, CORBA::LocateUnknownObject, CORBA::Object::_nil());
      break;
    case CORBA::RequestTypeLocate:
      orb_->answer_locate(rec, CORBA::LocateUnknownObject, CORBA::Object::_nil(), 0);
      break;
    default:
      break;
  }
  settle(rec);
}

CORBA::Boolean IIOPProxy::invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req,
                                 CORBA::Principal_ptr pr, CORBA::Boolean response_expected) {
  const ULong resends = resends_of(rec);
  if (resends > max_resends) [[unlikely]] {
    fail(rec, req, CORBA::TRANSIENT(0, CORBA::COMPLETED_NO));
    return FALSE;
  }
  // A connection that closes before the request went out is replaced once.
  for (int tries = 0; tries < 2; ++tries) {
    const Chosen chosen = make_conn(obj);
    auto* conn = static_cast<GIOPConn*>(chosen.conn.get());
    if (conn == nullptr) [[unlikely]]
      break;
    const ActiveUse use(conn);
    if (!use) [[unlikely]]
      continue;
    CORBA::CodeSetCoder* const coder = codesets_ready(conn, obj);
    if (coder == nullptr) [[unlikely]] {
      fail(rec, req, CORBA::DATA_CONVERSION(0, CORBA::COMPLETED_NO));
      return FALSE;
    }
    ULong id = CORBA::ORB::get_msgid(rec);
    if (id == 0) id = orb_->new_msgid();
    log_line(Logger::GIOP,
             [&] { return "GIOP: sending Request to " + peer_of(conn) + " msgid is " + std::to_string(id); });
    GIOPOutContext out(conn->codec(), LentCoder{coder}, conn->take_spare());
    if (!conn->codec()->put_invoke_request(out, id, response_expected, obj, req, pr, chosen.profile, chosen.ior.get()))
        [[unlikely]] {
      fail(rec, req, CORBA::MARSHAL(0, CORBA::COMPLETED_NO));
      return FALSE;
    }
    // Entered before it goes out: the reply may come at once.
    if (response_expected) enter(rec, id, chosen.conn, resends);
    // A oneway is buffered, so that a burst of them goes out in few segments.
    if (send(conn, out, !response_expected)) [[likely]]
      return TRUE;
    if (response_expected && !retract(rec, conn)) return TRUE;
  }
  fail(rec, req, CORBA::COMM_FAILURE(0, CORBA::COMPLETED_NO));
  return FALSE;
}

CORBA::Boolean IIOPProxy::bind(CORBA::ORBInvokeRec* rec, const char* repoid,
                               const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>& oid, CORBA::Address* addr) {
  if (addr == nullptr || addr->is_local()) return FALSE;
  const ULong resends = resends_of(rec);
  if (resends > max_resends) {
    fail(rec, nullptr, CORBA::TRANSIENT(0, CORBA::COMPLETED_NO));
    return TRUE;
  }
  for (int tries = 0; tries < 2; ++tries) {
    const ConnectionRef ref = make_conn(addr, 0);
    auto* conn = static_cast<GIOPConn*>(ref.get());
    if (conn == nullptr) break;
    const ActiveUse use(conn);
    if (!use) continue;
    const ULong id = rec->id();
    log_line(Logger::GIOP,
             [&] { return "GIOP: sending _bind Request to " + peer_of(conn) + " msgid is " + std::to_string(id); });
    GIOPOutContext out(conn->codec());
    if (!conn->codec()->put_bind_request(out, id, repoid, oid)) break;
    enter(rec, id, ref, resends);
    if (send(conn, out) || !retract(rec, conn)) return TRUE;
  }
  fail(rec, nullptr, CORBA::COMM_FAILURE(0, CORBA::COMPLETED_NO));
  return TRUE;
}

CORBA::Boolean IIOPProxy::locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj) {
  const ULong resends = resends_of(rec);
  if (resends > max_resends) {
    fail(rec, nullptr, CORBA::TRANSIENT(0, CORBA::COMPLETED_NO));
    return FALSE;
  }
  for (int tries = 0; tries < 2; ++tries) {
    const Chosen chosen = make_conn(obj);
    auto* conn = static_cast<GIOPConn*>(chosen.conn.get());
    if (conn == nullptr) break;
    const ActiveUse use(conn);
    if (!use) continue;
    CORBA::CodeSetCoder* const coder = codesets_ready(conn, obj);
    if (coder == nullptr) break;
    const ULong id = rec->id();
    log_line(Logger::GIOP,
             [&] { return "GIOP: sending LocateRequest to " + peer_of(conn) + " msgid is " + std::to_string(id); });
    GIOPOutContext out(conn->codec(), LentCoder{coder}, nullptr);
    if (!conn->codec()->put_locate_request(out, id, obj, chosen.profile, chosen.ior.get())) break;
    enter(rec, id, chosen.conn, resends);
    if (send(conn, out) || !retract(rec, conn)) return TRUE;
  }
  fail(rec, nullptr, CORBA::COMM_FAILURE(0, CORBA::COMPLETED_NO));
  return FALSE;
}

void IIOPProxy::cancel(CORBA::ORBInvokeRec* rec) {
  SentNode taken;
  {
    ZORVMT::AutoLock lock(sent_mutex_);
    for (;;) {
      Sent* const entry = sent_.find(rec->id());
      if (entry == nullptr || entry->rec != rec) return;
      if (!entry->pulled) {
        taken = remove_locked(entry);
        break;
      }
      // Completed in this thread (cancelled from its own answer's callback): nothing is left to wait for.
      if (::pthread_equal(entry->completer, ZORVMT::Thread::self())) return;
      ++cancels_waiting_;
      completed_.wait();
      --cancels_waiting_;
    }
  }
  const Sent& sent = *taken;
  auto* conn = static_cast<GIOPConn*>(sent.conn.get());
  log_line(Logger::GIOP,
           [&] { return "GIOP: sending Cancel to " + peer_of(conn) + " msgid is " + std::to_string(sent.id); });
  GIOPOutContext out(conn->codec());
  conn->codec()->put_cancel_request(out, sent.id);
  send(conn, out);
  log_line(Logger::GIOP, [&] { return "IIOPProxy::del_invoke: rec = " + trace_address(&sent); });
  trace_deref(conn);
}

// ---- What comes back ----

CORBA::Boolean IIOPProxy::input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) {
  log_line(Logger::IIOP, [&] { return "IIOP: incoming data from " + peer_of(conn); });
  CORBA::Boolean more = FALSE;
  {
    GIOPCodec* const codec = conn->codec();
    GIOPInContext in(codec, message.get(), LentCoder{codec->settled_coder()});
    GIOP::MsgType_1_1 type;
    ULong size = 0;
    CORBA::Octet flags = 0;
    if (!codec->get_header(in, type, size, flags)) [[unlikely]] {
      log_line(Logger::GIOP, [&] { return "GIOP: cannot decode incoming header from " + peer_of(conn); });
      refuse(conn);
    } else if (type == GIOP::Reply) [[likely]] {
      more = handle_reply(conn, in) ? TRUE : FALSE;
    } else if (type == GIOP::LocateReply) {
      more = handle_locate_reply(conn, in) ? TRUE : FALSE;
    } else {
      take_closing_message(conn, type);
    }
  }
  // Nothing keeps a reference to the message once it is taken: its octets are copied into the requests, or its
  // memory is the result's now.
  conn->recycle(std::move(message));
  return more;
}

void IIOPProxy::take_closing_message(GIOPConn* conn, GIOP::MsgType_1_1 type) {
  switch (type) {
    case GIOP::CloseConnection: {
      log_line(Logger::GIOP, [&] { return "GIOP: incoming CloseConnection from " + peer_of(conn); });
      // The server has not answered what still waits: it goes out again on a new connection.
      {
        ZORVMT::AutoLock lock(conns_mutex_);
        const auto listed = links_.find(conn);
        if (listed != links_.end()) listed->second.resend = true;
      }
      break;
    }
    case GIOP::MessageError:
      log_line(Logger::GIOP, [&] { return "GIOP: incoming MessageError from " + peer_of(conn); });
      break;
    default:
      // A Request among them: a client connection serves nothing.
      log_line(Logger::GIOP, [&] {
        return "GIOP: bad incoming message type (" + std::to_string(static_cast<int>(type)) + ") from " + peer_of(conn);
      });
      break;
  }
  conn->close_connection();
}

bool IIOPProxy::handle_reply(GIOPConn* conn, GIOPInContext& in) {
  GIOPCodec* const codec = conn->codec();
  ULong id = 0;
  GIOP::ReplyStatusType_1_2 status = GIOP::NO_EXCEPTION;
  IOP::ServiceContextList contexts;
  if (!get_plain_reply_head(in, id, status) && !codec->get_invoke_reply1(in, id, status, contexts)) [[unlikely]] {
    log_line(Logger::IIOP, [&] { return "GIOP: cannot decode incoming Reply from " + peer_of(conn); });
    refuse(conn);
    return false;
  }
  log_line(Logger::GIOP, [&] {
    return "GIOP: incoming Reply from " + peer_of(conn) + " for msgid " + std::to_string(id) + " status is " +
           std::to_string(status);
  });
  Sent* sent = nullptr;
  if (const Pull pulled = pull(conn, id, false, sent); pulled != Pull::taken) [[unlikely]] {
    // Cancelled, aborted, or never sent on this connection: dropped. A reply to a locate request is a fault.
    if (pulled == Pull::none) return true;
    refuse(conn);
    return false;
  }
  log_line(Logger::GIOP, [&] { return "IIOPProxy::handle_invoke_reply: rec=" + trace_address(sent) + ")"; });
  answer_reply(*sent, conn, in, status, contexts);
  complete(sent);
  return true;
}

void IIOPProxy::answer_reply(Sent& sent, GIOPConn* conn, GIOPInContext& in, GIOP::ReplyStatusType_1_2 status,
                             IOP::ServiceContextList& contexts) {
  GIOPCodec* const codec = conn->codec();
  CORBA::ORBInvokeRec* const rec = sent.rec;
  if (CORBA::ORB::request_type(rec) == CORBA::RequestTypeBind) [[unlikely]] {
    answer_bind_reply(rec, codec, in, status);
    return;
  }
  // The record holds its request; nobody frees it while this thread completes the record.
  CORBA::ORBRequest* const req = rec->request();
  CORBA::Object_var forward;
  GIOP::AddressingDisposition ad = 0;
  bool decoded = status == GIOP::SYSTEM_EXCEPTION && deliver_unknown_system_exception(*in.dc(), req, contexts);
  if (!decoded) {
    CORBA::Object_ptr target = nullptr;
    // The message goes once its results are read, so a long sequence of octets among them may take over its block.
    in.buffer()->allow_hand_over(status == GIOP::NO_EXCEPTION);
    decoded = codec->get_invoke_reply2(in, sent.id, status, target, req, ad, contexts);
    in.buffer()->allow_hand_over(false);
    forward = target;
  }
  if (!decoded) [[unlikely]] {
    undecodable_reply(sent.id, req);
    status = GIOP::SYSTEM_EXCEPTION;
    forward = CORBA::Object::_nil();
  }
  log_line(Logger::GIOP, [&] {
    return "ZORV::IIOPProxy::exec_invoke_reply (obj=" + trace_address(forward.in()) + ", *req=" + trace_address(req) +
           ", *conn=" + trace_address(conn) + ")";
  });
  orb_->answer_invoke(rec, invoke_status(status), forward.in(), req, ad);
}

void IIOPProxy::answer_bind_reply(CORBA::ORBInvokeRec* rec, GIOPCodec* codec, GIOPInContext& in,
                                  GIOP::ReplyStatusType_1_2 status) {
  GIOP::LocateStatusType_1_2 found = GIOP::UNKNOWN_OBJECT;
  CORBA::Object_ptr target = nullptr;
  const bool here = status == GIOP::NO_EXCEPTION && codec->get_bind_reply(in, found, target) &&
                    found == GIOP::OBJECT_HERE && !CORBA::is_nil(target);
  CORBA::Object_var held = target;
  orb_->answer_bind(rec, here ? CORBA::LocateObjectHere : CORBA::LocateUnknownObject,
                    here ? held.in() : CORBA::Object::_nil());
}

void IIOPProxy::undecodable_reply(ULong id, CORBA::ORBRequest* req) {
  log_line(Logger::IIOP, [&] { return "GIOP: reply marshalling error for msgid " + std::to_string(id); });
  if (req != nullptr) {
    CORBA::MARSHAL failure(0, CORBA::COMPLETED_MAYBE);
    req->set_out_args(&failure);
  }
}

bool IIOPProxy::handle_locate_reply(GIOPConn* conn, GIOPInContext& in) {
  ULong id = 0;
  GIOP::LocateStatusType_1_2 status = GIOP::UNKNOWN_OBJECT;
  CORBA::Object_ptr target = nullptr;
  GIOP::AddressingDisposition ad = 0;
  const Boolean decoded = conn->codec()->get_locate_reply(in, id, status, target, ad);
  CORBA::Object_var forward = target;
  if (!decoded) {
    log_line(Logger::IIOP, "GIOP: cannot decode LocateReply");
    refuse(conn);
    return false;
  }
  log_line(Logger::GIOP, [&] {
    return "GIOP: incoming LocateReply from " + peer_of(conn) + " for msgid " + std::to_string(id) + " status is " +
           std::to_string(status);
  });
  Sent* sent = nullptr;
  switch (pull(conn, id, true, sent)) {
    case Pull::none:
      return true;
    case Pull::wrong_kind:
      refuse(conn);
      return false;
    case Pull::taken:
      break;
  }
  orb_->answer_locate(sent->rec, locate_status(status), forward.in(), ad);
  complete(sent);
  return true;
}

void IIOPProxy::abort(Sent* sent) {
  log_line(Logger::IIOP, [&] { return "GIOP: invocation(" + std::to_string(sent->id) + ") aborted"; });
  fail(sent->rec, CORBA::ORB::request(sent->rec), CORBA::TRANSIENT(0, CORBA::COMPLETED_MAYBE));
}

void IIOPProxy::resend(Sent* sent) {
  log_line(Logger::IIOP, [&] { return "GIOP: invocation(" + std::to_string(sent->id) + ") redone"; });
  CORBA::ORBInvokeRec* const rec = sent->rec;
  // The ORB hands the record to this proxy again, in this thread, which enters it anew under the same id.
  CORBA::ORBInvokeRec::_duplicate(rec);
  const Resending outer = std::exchange(resending, Resending{rec, sent->resends + 1});
  orb_->redo_request(rec);
  resending = outer;
  settle(rec);
  CORBA::ORBInvokeRec::_release(rec);
}

// ---- The table of sent requests ----

ULong IIOPProxy::resends_of(CORBA::ORBInvokeRec* rec) { return resending.rec == rec ? resending.resends : 0; }

void IIOPProxy::enter(CORBA::ORBInvokeRec* rec, ULong id, const ConnectionRef& conn, ULong resends) {
  SentNode replaced;
  ZORVMT::AutoLock lock(sent_mutex_);
  SentNode fresh;
  if (!spare_nodes_.empty()) [[likely]] {
    fresh = std::move(spare_nodes_.back());
    spare_nodes_.pop_back();
  } else {
    fresh = std::make_unique<Sent>();
  }
  fresh->rec = CORBA::ORBInvokeRec::_duplicate(rec);
  fresh->conn = conn;
  fresh->id = id;
  fresh->resends = resends;
  log_line(Logger::GIOP, [&] {
    return "IIOPProxy::add_invoke: rec=" + trace_address(fresh.get()) + ", id=" + trace_address(rec) +
           ", msgid=" + std::to_string(id) + ")";
  });
  // A record entered under the same id before, which this one replaces, leaves the table.
  if (Sent* const held = sent_.put(fresh.release())) [[unlikely]] {
    if (cancels_waiting_ != 0) completed_.broadcast();
    replaced.reset(held);
  }
}

bool IIOPProxy::retract(CORBA::ORBInvokeRec* rec, const GIOPConn* conn) {
  ZORVMT::AutoLock lock(sent_mutex_);
  Sent* const sent = sent_.find(rec->id());
  if (sent == nullptr || sent->rec != rec || sent->conn.get() != conn || sent->pulled) return false;
  sent->pulled = true;
  sent->completer = ZORVMT::Thread::self();
  return true;
}

IIOPProxy::Pull IIOPProxy::pull(const GIOPConn* conn, ULong id, bool locate_reply, Sent*& sent) {
  ZORVMT::AutoLock lock(sent_mutex_);
  Sent* const entry = sent_.find(id);
  log_line(Logger::GIOP, [&] {
    return "IIOPProxy::pull_invoke: id=" + trace_address(entry != nullptr ? entry->rec : nullptr) + ", " +
           "rec = " + trace_address(entry);
  });
  // Only the server the request went to answers it.
  if (entry == nullptr || entry->conn.get() != conn || entry->pulled) [[unlikely]]
    return Pull::none;
  const bool locating = CORBA::ORB::request_type(entry->rec) == CORBA::RequestTypeLocate;
  if (locating != locate_reply) [[unlikely]]
    return Pull::wrong_kind;
  entry->pulled = true;
  entry->completer = ZORVMT::Thread::self();
  sent = entry;
  return Pull::taken;
}

std::vector<IIOPProxy::Sent*> IIOPProxy::pull_all(const GIOPConn* conn) {
  std::vector<Sent*> pulled;
  ZORVMT::AutoLock lock(sent_mutex_);
  // Seldom: only when a connection ends, and the table holds the calls of every connection still in flight.
  sent_.for_each([&](Sent* sent) {
    if (sent->conn.get() != conn || sent->pulled) return;
    sent->pulled = true;
    sent->completer = ZORVMT::Thread::self();
    pulled.push_back(sent);
  });
  // In the order the requests went out, as far as their ids tell it.
  std::sort(pulled.begin(), pulled.end(), [](const Sent* a, const Sent* b) { return a->id < b->id; });
  return pulled;
}

IIOPProxy::SentNode IIOPProxy::remove_locked(Sent* sent) {
  if (cancels_waiting_ != 0) completed_.broadcast();
  sent_.remove(sent);
  return SentNode(sent);
}

void IIOPProxy::complete(Sent* sent) {
  // The references go outside the lock; the record stays for the next request entered, whichever thread enters it.
  CORBA::ORBInvokeRec* rec = nullptr;
  ConnectionRef conn;
  SentNode surplus;
  log_line(Logger::GIOP, [&] { return "IIOPProxy::del_invoke: rec = " + trace_address(sent); });
  {
    ZORVMT::AutoLock lock(sent_mutex_);
    if (!sent_.remove(sent)) [[unlikely]]
      return;
    if (cancels_waiting_ != 0) completed_.broadcast();
    rec = std::exchange(sent->rec, nullptr);
    conn = std::move(sent->conn);
    sent->resends = 0;
    sent->pulled = false;
    sent->completer = {};
    SentNode node(sent);
    if (spare_nodes_.size() < max_spare_nodes) [[likely]] {
      spare_nodes_.push_back(std::move(node));
    } else {
      surplus = std::move(node);
    }
  }
  trace_deref(conn.get());
  CORBA::ORBInvokeRec::_release(rec);
}

void IIOPProxy::settle(CORBA::ORBInvokeRec* rec) {
  SentNode removed;
  ZORVMT::AutoLock lock(sent_mutex_);
  Sent* const sent = sent_.find(rec->id());
  if (sent != nullptr && sent->rec == rec && sent->pulled && ::pthread_equal(sent->completer, ZORVMT::Thread::self())) {
    removed = remove_locked(sent);
  }
}

}  // namespace ZORV
