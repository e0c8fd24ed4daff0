#include "giop/iiop_server.h"

#include <zorv/base/assert.h>
#include <zorv/cdr/cdr.h>
#include <zorv/giop/request.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/component.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/thread/resource_manager.h>
#include <zorv/types/dii.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

#include "base/log_line.h"
#include "base/spare_block.h"
#include "giop/wire_trace.h"
#include "thread/mt_manager.h"
#include "transport/os_net.h"
#include "transport/socket_transport.h"

namespace ZORV {

namespace {

using CORBA::ULong;

// The process's server.
constinit std::atomic<IIOPServer*> the_server{nullptr};

// How long a draining connection's peer may take nothing, as long as a final flush waits for it.
constexpr ULong drain_patience_ms = 5000;

std::string peer_of(GIOPConn* conn) {
  const CORBA::Address* peer = conn->transport()->peer();
  return peer != nullptr ? peer->stringify() : std::string("?");
}

GIOP::ReplyStatusType_1_2 reply_status(CORBA::InvokeStatus status) {
  switch (status) {
    case CORBA::InvokeSucceeded:
      return GIOP::NO_EXCEPTION;
    case CORBA::InvokeForwarded:
      return GIOP::LOCATION_FORWARD;
    case CORBA::InvokeSystemException:
      return GIOP::SYSTEM_EXCEPTION;
    case CORBA::InvokeUserException:
      return GIOP::USER_EXCEPTION;
    case CORBA::InvokeAddressingMode:
      return GIOP::NEEDS_ADDRESSING_MODE;
  }
  ZORV_UNREACHABLE();
}

GIOP::LocateStatusType_1_2 locate_status(CORBA::LocateStatus status) {
  switch (status) {
    case CORBA::LocateUnknownObject:
      return GIOP::UNKNOWN_OBJECT;
    case CORBA::LocateObjectHere:
      return GIOP::OBJECT_HERE;
    case CORBA::LocateForwarded:
      return GIOP::OBJECT_FORWARD;
    case CORBA::LocateAddressingMode:
      return GIOP::LOC_NEEDS_ADDRESSING_MODE;
  }
  ZORV_UNREACHABLE();
}

// A bind reply knows no addressing disposition: the object is there.
GIOP::LocateStatusType_1_2 bind_status(CORBA::LocateStatus status) {
  return status == CORBA::LocateAddressingMode ? GIOP::OBJECT_HERE : locate_status(status);
}

// "GIOP: what peer id_is msgid request_id", for a kind of message that is logged.
[[gnu::cold]] void log_message(GIOPConn* conn, const char* what, const char* id_is, ULong request_id) {
  log_line(Logger::GIOP, [&] {
    return std::string("GIOP: ") + what + " " + peer_of(conn) + " " + id_is + " msgid " + std::to_string(request_id);
  });
}

// "GIOP: sending what to peer for msgid request_id status is status".
[[gnu::cold]] void log_reply(GIOPConn* conn, const char* what, ULong request_id, int status) {
  log_line(Logger::GIOP, [&] {
    return std::string("GIOP: sending ") + what + " to " + peer_of(conn) + " for msgid " + std::to_string(request_id) +
           " status is " + std::to_string(status);
  });
}

void send(GIOPConn* conn, GIOPOutContext& out) { conn->output(std::unique_ptr<CORBA::Buffer>(out._retn())); }

// Lets go of a reference on a connection outside the kill/close pool. A terminated connection may be gone from
// every other holder, so its reference travels to the pool, which alone deletes connections. One that is not
// terminated yet has a holder that will terminate it (the list, or the thread ending it) and goes through the
// pool itself; a reader thread inside the connection holds an active reference, which keeps it from terminating.
void let_go(ConnectionRef ref) {
  if (ref && ref->state() == ZORVMT::StateRefCnt::Terminated && MTManager::thread_pool_manager() != nullptr) {
    GIOPConnCallback::send_kill(std::move(ref));
  }
}

// A connection accepted could not be read, for want of descriptors, a thread or room to watch it: the next would
// fail alike, so the listener waits a moment before it accepts again, as when accept itself finds no descriptor.
void pause_listening(CORBA::TransportServer* server) {
  if (auto* socket = dynamic_cast<SocketTransportServer*>(server)) socket->pause_accepting();
}

// The principal of requests that came over a connection. It names the connection's transport, so it keeps the
// connection allocated: whoever still works on a request (the ORB's record, an adapter, a servant) holds it.
class ConnectionPrincipal final : public CORBA::Principal {
 public:
  explicit ConnectionPrincipal(GIOPConn* conn) : Principal(conn->transport()), conn_(conn) {}
  ConnectionPrincipal(const ConnectionPrincipal&) = default;
  ConnectionPrincipal& operator=(const ConnectionPrincipal&) = delete;
  ~ConnectionPrincipal() override { let_go(std::move(conn_)); }

  CORBA::Principal_ptr _clone() const override {
    _check();
    return new ConnectionPrincipal(*this);
  }

  // A request that names a principal of its own has one: a thread keeps the memory of the last it freed for its
  // next.
  static void* operator new(std::size_t size) { return SpareBlock<ConnectionPrincipal>::take(size); }
  static void operator delete(void* block, std::size_t size) { SpareBlock<ConnectionPrincipal>::give(block, size); }

 private:
  ConnectionRef conn_;
};

// The principal of a request on conn, when there is none to share yet or the process presents an identity: a new
// one, which becomes the connection's when it holds no octets and the connection has none.
[[gnu::cold]] CORBA::Principal_ptr first_principal(GIOPConn* conn) {
  CORBA::Principal_ptr made = new ConnectionPrincipal(conn);
  if (conn->principal() == nullptr && made->octets().empty()) conn->offer_principal(CORBA::Principal::_duplicate(made));
  return made;
}

// A reference to the principal of a request that arrives on conn. Requests share their connection's, which holds
// no octets: the reading of a request never writes it (one that names octets gets a clone), and a principal made
// now would hold none either as long as the process presents no identity.
CORBA::Principal_ptr principal_for(GIOPConn* conn) {
  CORBA::Principal_ptr shared = conn->principal();
  if (shared != nullptr && shared->octets().empty() && CORBA::Principal::starts_empty()) [[likely]]
    return CORBA::Principal::_duplicate(shared);
  return first_principal(conn);
}

}  // namespace

struct IIOPServer::ServedRecord final : CORBA::ORBInvokeRec {
  explicit ServedRecord(ULong id) : ORBInvokeRec(id) { served.own = this; }
  ServedRecord(const ServedRecord&) = delete;
  ServedRecord& operator=(const ServedRecord&) = delete;
  ULong request_id() const override { return served.request_id; }

  Served served;
};

void IIOPServer::Served::clear() {
  turn.end();
  if (rec != nullptr) CORBA::ORBInvokeRec::_release(std::exchange(rec, nullptr));
  if (request != nullptr) CORBA::release(std::exchange(request, nullptr));
  target = CORBA::Object::_nil();
  principal = CORBA::Principal::_nil();
  trace_deref(conn.get());
  let_go(std::move(conn));
}

void IIOPServer::Retire::operator()(Served* served) const {
  served->clear();
  // Last: this may delete the record, and the Served with it.
  CORBA::ORBInvokeRec::_release(served->own);
}

IIOPServer::IIOPServer(CORBA::ORB_ptr orb, CORBA::UShort version, ULong max_message_size, std::size_t backlog_limit)
    : orb_(orb), version_(version), max_message_size_(max_message_size), backlog_limit_(backlog_limit) {
  IIOPServer* none = nullptr;
  ZORV_ASSERT(the_server.compare_exchange_strong(none, this, std::memory_order_acq_rel));
  orb_->register_oa(this);
}

IIOPServer::~IIOPServer() {
  {
    ZORVMT::AutoLock lock(mutex_);
    watching_ = false;
  }
  orb_->dispatcher()->remove(&drain_watch_, CORBA::Dispatcher::Timer);
  close_listeners();
  std::vector<ServedPtr> served;
  std::unordered_map<const GIOPConn*, ConnectionRef> conns;
  {
    ZORVMT::AutoLock lock(mutex_);
    taking_ = false;
    conns.swap(conns_);
    for (Shard& shard : shards_) {
      ZORVMT::AutoLock shard_lock(shard.mutex);
      shard.taking = false;
    }
  }
  // First, so that a handler whose reply waits for a peer that takes nothing is broken off and returns. A
  // CloseConnection tells the peer that nothing it is still waiting for has run: a connection with requests in
  // progress is broken off without one, and its callers learn that their calls may have run.
  for (auto& [conn, ref] : conns) {
    auto* const giop = static_cast<GIOPConn*>(ref.get());
    if (has_requests(giop)) {
      giop->break_off();
    } else {
      say_close(giop);
    }
  }
  // Without the server's lock, which a handler that the wait is for may need to finish.
  for (Shard& shard : shards_) {
    ZORVMT::AutoLock lock(shard.mutex);
    shard.awaited.store(true);
    while (shard.starting.load() != 0) shard.answered.wait();
    for (auto& [conn, state] : shard.conns) {
      while (Served* first = state.first) {
        state.unlink(first);
        served.emplace_back(first);
      }
      state.draining = false;
    }
    shard.requests = 0;
  }
  {
    ZORVMT::AutoLock lock(mutex_);
    draining_.clear();
  }
  for (ServedPtr& record : served) drop(std::move(record));
  for (auto& [conn, ref] : conns) end_connection(std::move(ref), false);
  orb_->unregister_oa(this);
  await_messages();
  for (Shard& shard : shards_) {
    ZORVMT::AutoLock lock(shard.mutex);
    while (shard.answering != 0) shard.answered.wait();
  }
  the_server.store(nullptr, std::memory_order_release);
}

IIOPServer* IIOPServer::iiopserver_instance() { return the_server.load(std::memory_order_acquire); }

CORBA::Dispatcher* IIOPServer::Dispatcher() {
  return MTManager::thread_pool() ? orb_->dispatcher() : GIOPConnMgr::Dispatcher();
}

std::size_t IIOPServer::connection_count() {
  ZORVMT::AutoLock lock(mutex_);
  return conns_.size();
}

std::size_t IIOPServer::request_count() {
  std::size_t count = 0;
  for (Shard& shard : shards_) {
    ZORVMT::AutoLock lock(shard.mutex);
    count += shard.requests;
  }
  return count;
}

// ---- Listening and accepting ----

CORBA::Boolean IIOPServer::listen() {
  const InetAddress every("0.0.0.0", 0);
  return listen(&every, nullptr);
}

CORBA::Boolean IIOPServer::listen(const CORBA::Address* addr, const CORBA::Address* proxy_addr,
                                  const CORBA::Address** bound) {
  // Going out of scope, a transport server that is not kept frees the accept worker it took.
  std::unique_ptr<CORBA::TransportServer> server(addr->make_transport_server());
  if (!server) {
    log_line(Logger::IIOP, [&] { return "IIOP: cannot listen on " + addr->stringify(); });
    return FALSE;
  }
  const bool pool = MTManager::thread_pool();
  if (!pool && !server->create_thread()) {
    log_line(Logger::IIOP, [&] { return "IIOP: cannot listen on " + addr->stringify() + ": " + server->errormsg(); });
    return FALSE;
  }
  if (!server->bind(addr)) {
    log_line(Logger::IIOP, [&] { return "IIOP: cannot bind to " + addr->stringify() + ": " + server->errormsg(); });
    return FALSE;
  }
  CORBA::Dispatcher* dispatcher = Dispatcher();
  server->block(dispatcher->isblocking());
  server->aselect(dispatcher, this);
  const CORBA::Address* here = server->addr();
  if (here == nullptr || server->bad()) {
    log_line(Logger::IIOP, [&] { return "IIOP: cannot listen on " + addr->stringify() + ": " + server->errormsg(); });
    server->aselect(nullptr, nullptr);
    return FALSE;
  }
  // The adapters put each reference's own key into a copy of the template.
  const CORBA::Octet key = 0;
  const CORBA::Address* published = proxy_addr != nullptr ? proxy_addr : here;
  orb_->ior_template()->add_profile(published->make_ior_profile(&key, 1, CORBA::MultiComponent(), version_));
  log_line(Logger::IIOP, [&] {
    return "IIOP: server listening on " + here->stringify() + " IIOP version " + std::to_string(version_ >> 8) + "." +
           std::to_string(version_ & 0xff);
  });
  log_line(Logger::GIOP, [&] { return "binding to " + published->stringify(); });
  if (bound != nullptr) *bound = here;
  if (!pool) server->start();
  ZORVMT::AutoLock lock(servers_mutex_);
  servers_.push_back(std::move(server));
  return TRUE;
}

CORBA::Boolean IIOPServer::stop_listening(const CORBA::Address* addr) {
  std::unique_ptr<CORBA::TransportServer> server;
  {
    ZORVMT::AutoLock lock(servers_mutex_);
    const auto found = std::ranges::find_if(servers_, [&](const std::unique_ptr<CORBA::TransportServer>& s) {
      const CORBA::Address* here = s->addr();
      return here != nullptr && *here == *addr;
    });
    if (found == servers_.end()) return FALSE;
    server = std::move(*found);
    servers_.erase(found);
  }
  server->aselect(nullptr, nullptr);
  server->close();
  return TRUE;
}

void IIOPServer::close_listeners() {
  std::vector<std::unique_ptr<CORBA::TransportServer>> servers;
  {
    ZORVMT::AutoLock lock(servers_mutex_);
    servers.swap(servers_);
  }
  // Each goes once its accept callback in progress, if any, has returned.
  for (auto& server : servers) {
    server->aselect(nullptr, nullptr);
    server->close();
  }
}

void IIOPServer::callback(CORBA::TransportServer* server, CORBA::TransportServerCallback::Event ev) {
  log_line(Logger::GIOP, [&] {
    return "ZORV::IIOPServer::callback: tserv = " + trace_address(server) + ", ev =" + std::to_string(ev);
  });
  if (ev == CORBA::TransportServerCallback::Accept) accept(server);
}

void IIOPServer::accept(CORBA::TransportServer* server) {
  std::unique_ptr<CORBA::Transport> transport(server->accept());
  if (!transport) return;
  ResourceManager& resources = orb_->resource_manager();
  // Over the limit the transport goes at once, which closes it.
  if (!resources.acquire_connection()) return;
  const CORBA::Address* peer = transport->peer();
  if (transport->bad() || peer == nullptr) {
    log_line(Logger::IIOP, [&] {
      return "IIOP: connection from " + (peer != nullptr ? peer->stringify() : std::string("an unknown peer")) +
             " is bad: " + transport->errormsg();
    });
    resources.release_connection();
    return;
  }
  log_line(Logger::IIOP, [&] { return "IIOP: new connection opened from " + peer->stringify(); });
  // Thread per request: the connection's thread reads under a dispatcher of its own and hands each request to the
  // request pool, so that requests of one connection run side by side and a worker never waits for the peer to read.
  CORBA::Dispatcher* dispatcher = Dispatcher();
  auto reading = GIOPConn::Reading::blocking;
  if (MTManager::thread_pool()) {
    reading = GIOPConn::Reading::dispatcher;
  } else if (MTManager::thread_per_request()) {
    try {
      dispatcher = orb_->create_dispatcher();
    } catch (const CORBA::NO_RESOURCES&) {
      // Its two descriptors have run out: the connection is closed, as one that cannot be watched.
      log_line(Logger::IIOP, [&] {
        return "IIOP: cannot read the connection from " + peer->stringify() + ": no room for its dispatcher";
      });
      resources.release_connection();
      pause_listening(server);
      return;
    }
    reading = GIOPConn::Reading::own_dispatcher;
  }
  auto* codec = new GIOPCodec(new CDRDecoder, new CDREncoder, version_);
  auto* conn = new GIOPConn(dispatcher, transport.release(), this, codec, max_message_size_, GIOPServerSide, reading);
  conn->set_backlog_limit(backlog_limit_);
  conn->set_owner_slot(next_shard_.fetch_add(1, std::memory_order_relaxed) % shard_count);
  ConnectionRef ref = ConnectionRef::adopt(conn);
  bool listed = false;
  {
    ZORVMT::AutoLock lock(mutex_);
    listed = taking_;
    if (listed) {
      conns_.emplace(conn, ref);
      Shard& shard = shard_of(conn);
      ZORVMT::AutoLock shard_lock(shard.mutex);
      shard.conns[conn].listed = true;
    }
  }
  if (!listed) {
    // Shut down meanwhile: the connection never started.
    conn->terminate();
    GIOPConnCallback::send_kill(std::move(ref));
    resources.release_connection();
    return;
  }
  try {
    conn->start();
  } catch (const CORBA::NO_RESOURCES&) {
    log_line(Logger::IIOP, [&] {
      return "IIOP: cannot read the connection from " + peer_of(conn) + ": no thread or no room to watch it";
    });
    ConnectionRef listed;
    if (forget(conn, listed)) end_connection(std::move(listed), false);
    pause_listening(server);
  }
}

// ---- Connections ----

bool IIOPServer::forget(GIOPConn* conn, ConnectionRef& ref) {
  ZORVMT::AutoLock lock(mutex_);
  const auto entry = conns_.find(conn);
  if (entry == conns_.end()) return false;
  ref = std::move(entry->second);
  conns_.erase(entry);
  Shard& shard = shard_of(conn);
  ZORVMT::AutoLock shard_lock(shard.mutex);
  if (const auto state = shard.conns.find(conn); state != shard.conns.end()) {
    state->second.listed = false;
    if (state->second.busy == 0) shard.conns.erase(state);
  }
  return true;
}

void IIOPServer::say_close(GIOPConn* conn) {
  GIOPOutContext out(conn->codec());
  conn->codec()->put_close_msg(out);
  conn->output_last(std::unique_ptr<CORBA::Buffer>(out._retn()));
}

void IIOPServer::end_connection(ConnectionRef ref, bool closing) {
  auto* conn = static_cast<GIOPConn*>(ref.get());
  if (closing) say_close(conn);
  conn->terminate();
  // Nothing reads the connection's principal any more, and the connection goes once nobody else holds that.
  CORBA::release(conn->take_principal());
  GIOPConnCallback::send_kill(std::move(ref));
  orb_->resource_manager().release_connection();
}

void IIOPServer::connection_closed(ConnectionBase* base) {
  auto* conn = static_cast<GIOPConn*>(base);
  log_line(Logger::IIOP, [&] { return "IIOP: connection to " + peer_of(conn) + " closed or broken"; });
  // No reply is written for what is cancelled here.
  for (ServedPtr& served : pull_all(conn)) {
    log_line(Logger::GIOP, [&] { return "**aborting id=" + std::to_string(served->own->id()); });
    drop(std::move(served));
  }
  ConnectionRef ref;
  if (forget(conn, ref)) end_connection(std::move(ref), false);
}

// ---- Messages ----

CORBA::Boolean IIOPServer::input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) {
  log_line(Logger::GIOP, [&] {
    return "ZORV::Server::input_callback (GIOPConn *conn, CORBA::Buffer *inp)\n   conn: " + trace_address(conn) +
           "\n    inp: " + trace_address(message.get());
  });
  log_line(Logger::IIOP, [&] { return "IIOP: incoming data from " + peer_of(conn); });
  GIOPCodec* const codec = conn->codec();
  // No message that a client sends holds text before a request's header has named its code sets.
  GIOPInContext in(codec, message.release(), nullptr);
  GIOP::MsgType_1_1 type;
  ULong size = 0;
  CORBA::Octet flags = 0;
  if (!codec->get_header(in, type, size, flags)) {
    refuse(conn, "incoming header");
    return FALSE;
  }
  if (type == GIOP::Request) [[likely]] {
    handle_request(conn, in);
  } else if (!handle_other(conn, in, type)) {
    return FALSE;
  }
  return conn->state() == ZORVMT::StateRefCnt::Active;
}

bool IIOPServer::handle_other(GIOPConn* conn, GIOPInContext& in, GIOP::MsgType_1_1 type) {
  switch (type) {
    case GIOP::LocateRequest:
      handle_locate(conn, in);
      break;
    case GIOP::CancelRequest:
      handle_cancel(conn, in);
      break;
    case GIOP::MessageError:
      log_line(Logger::GIOP, [&] { return "GIOP: incoming MessageError from " + peer_of(conn); });
      conn->close_connection();
      return false;
    case GIOP::CloseConnection:
      // A client's CloseConnection asks nothing of a server: the connection stays.
      log_line(Logger::GIOP, [&] { return "GIOP: incoming CloseConnection from " + peer_of(conn); });
      break;
    default:
      log_line(Logger::GIOP,
               [&] { return "GIOP: bad incoming message type (" + std::to_string(type) + ") from " + peer_of(conn); });
      break;
  }
  return true;
}

void IIOPServer::refuse(GIOPConn* conn, const char* what) {
  log_line(Logger::GIOP, [&] { return std::string("GIOP: cannot decode ") + what + " from " + peer_of(conn); });
  // Only written here: termination waits for this very use of the connection, so it runs on the kill/close pool.
  GIOPOutContext out(conn->codec());
  conn->codec()->put_error_msg(out);
  conn->output_last(std::unique_ptr<CORBA::Buffer>(out._retn()));
}

IIOPServer::ServedPtr IIOPServer::make_served(GIOPConn* conn, Kind kind, ULong request_id, CORBA::UShort version) {
  // Counted once for the ServedPtr and once for the server's reference.
  auto* record = new ServedRecord(orb_->new_msgid());
  ServedPtr served(&record->served);
  served->conn = ConnectionRef(conn);
  served->kind = kind;
  served->request_id = request_id;
  served->version = version;
  served->rec = CORBA::ORBInvokeRec::_duplicate(record);
  record->set_request_hint(&shard_of(conn));
  return served;
}

void IIOPServer::handle_request(GIOPConn* conn, GIOPInContext& in) {
  ULong request_id = 0;
  CORBA::Boolean response_expected = TRUE;
  CORBA::Object_var target;
  CORBA::Principal_var principal = principal_for(conn);
  CORBA::ORBRequest* request = nullptr;
  if (!conn->codec()->get_invoke_request(in, request_id, response_expected, target, request, principal)) [[unlikely]] {
    refuse(conn, "Request");
    return;
  }
  if (Logger::IsLogged(Logger::GIOP)) [[unlikely]]
    log_message(conn, "incoming Request from", "with", request_id);
  // The peer has gone and nobody waits for the reply: only a oneway, the whole of what its sender asked, still runs.
  if (response_expected && conn->peer_gone()) [[unlikely]] {
    CORBA::release(request);
    return;
  }
  const char* const operation = request->op_name();
  if (operation[0] == '_' && std::strcmp(operation, "_bind") == 0) [[unlikely]] {
    handle_bind(conn, in, request_id, request, target.in(), principal.in());
    return;
  }
  ServedPtr served = make_served(conn, response_expected ? Kind::invoke : Kind::oneway, request_id, in.version());
  served->request = request;
  served->target = CORBA::Object::_duplicate(target.in());
  served->principal = CORBA::Principal::_duplicate(principal.in());
  // Held across the call: a connection that closes meanwhile may drop the record from the tables. The record lies in
  // the ORB's, so that rec keeps it too.
  CORBA::ORBInvokeRec* const rec = CORBA::ORBInvokeRec::_duplicate(served->rec);
  Served& record = *served;
  CORBA::ORBRequest* const held = duplicate_counted(request);
  GIOPConn::Turn turn = conn->take_turn();
  if (enter(served)) {
    const StartedOnExit starting(*this, conn);
    if (in.sync_with_server()) [[unlikely]]
      say_arrived(conn, in, request_id, held);
    orb_->invoke_async(target.in(), held, principal.in(), response_expected, this, rec);
  }
  keep_turn(conn, record, std::move(turn));
  CORBA::release(held);
  CORBA::ORBInvokeRec::_release(rec);
}

void IIOPServer::say_arrived(GIOPConn* conn, GIOPInContext& in, ULong request_id, CORBA::ORBRequest* request) {
  // The peer waits for word that the request has arrived; then it runs as a oneway.
  GIOPOutContext out(conn->codec(), in.version());
  out.ec()->byteorder(static_cast<GIOPRequest*>(request)->input_byteorder());
  if (conn->codec()->put_invoke_reply(out, request_id, GIOP::NO_EXCEPTION, CORBA::Object::_nil(), nullptr, 0)) {
    send(conn, out);
  }
}

void IIOPServer::handle_bind(GIOPConn* conn, GIOPInContext& in, ULong request_id, CORBA::ORBRequest* request,
                             CORBA::Object_ptr target, CORBA::Principal_ptr principal) {
  ServedPtr served = make_served(conn, Kind::bind, request_id, in.version());
  served->request = request;
  served->target = CORBA::Object::_duplicate(target);
  served->principal = CORBA::Principal::_duplicate(principal);
  CORBA::String_var repoid;
  CORBA::OctetSeq oid;
  // The bind body follows the header in the same message, which the request holds.
  if (!conn->codec()->get_bind_request(in, repoid.out(), oid)) {
    refuse(conn, "_bind Request");
    return;
  }
  CORBA::ORBInvokeRec* const rec = CORBA::ORBInvokeRec::_duplicate(served->rec);
  Served& record = *served;
  CORBA::ORBRequest* const held = duplicate_counted(request);
  GIOPConn::Turn turn = conn->take_turn();
  if (enter(served)) {
    const StartedOnExit starting(*this, conn);
    if (in.sync_with_server()) say_arrived(conn, in, request_id, held);
    orb_->bind_async(repoid.in(), oid, nullptr, this, rec);
  }
  keep_turn(conn, record, std::move(turn));
  CORBA::release(held);
  CORBA::ORBInvokeRec::_release(rec);
}

void IIOPServer::handle_locate(GIOPConn* conn, GIOPInContext& in) {
  ULong request_id = 0;
  CORBA::Object_var target = new CORBA::Object(std::make_shared<CORBA::IOR>());
  if (!conn->codec()->get_locate_request(in, request_id, target.in())) {
    refuse(conn, "LocateRequest");
    return;
  }
  log_line(Logger::GIOP, [&] {
    return "GIOP: incoming LocateRequest from " + peer_of(conn) + " with msgid " + std::to_string(request_id);
  });
  ServedPtr served = make_served(conn, Kind::locate, request_id, in.version());
  served->target = CORBA::Object::_duplicate(target.in());
  CORBA::ORBInvokeRec* const rec = CORBA::ORBInvokeRec::_duplicate(served->rec);
  Served& record = *served;
  GIOPConn::Turn turn = conn->take_turn();
  if (enter(served)) {
    const StartedOnExit starting(*this, conn);
    orb_->locate_async(target.in(), this, rec);
  }
  keep_turn(conn, record, std::move(turn));
  CORBA::ORBInvokeRec::_release(rec);
}

void IIOPServer::handle_cancel(GIOPConn* conn, GIOPInContext& in) {
  ULong request_id = 0;
  if (!conn->codec()->get_cancel_request(in, request_id)) {
    refuse(conn, "CancelRequest");
    return;
  }
  log_line(Logger::GIOP, [&] {
    return "GIOP: incoming CancelRequest from " + peer_of(conn) + " for msgid " + std::to_string(request_id);
  });
  // An unknown id, one already answered or a oneway's finds nothing; a cancelled request gets no reply.
  if (ServedPtr served = pull(conn, request_id)) drop(std::move(served));
}

// ---- The tables ----

void IIOPServer::ConnState::link(Served* served) {
  served->state = this;
  served->prev = last;
  served->next = nullptr;
  (last != nullptr ? last->next : first) = served;
  last = served;
  served->in_tables = true;
}

void IIOPServer::ConnState::unlink(Served* served) {
  (served->prev != nullptr ? served->prev->next : first) = served->next;
  (served->next != nullptr ? served->next->prev : last) = served->prev;
  served->prev = served->next = nullptr;
  served->in_tables = false;
}

bool IIOPServer::enter(ServedPtr& served) {
  const auto* conn = static_cast<const GIOPConn*>(served->conn.get());
  Shard& shard = shard_of(conn);
  ZORVMT::AutoLock lock(shard.mutex);
  if (!shard.taking) return false;
  log_line(Logger::GIOP, [&] { return "IIOPServer::add_invoke (id=" + std::to_string(served->own->id()) + ")"; });
  ConnState& state = shard.conns[conn];
  ++state.busy;
  state.link(served.release());
  ++shard.requests;
  shard.starting.fetch_add(1);
  return true;
}

void IIOPServer::started(const GIOPConn* conn) {
  Shard& shard = shard_of(conn);
  if (shard.starting.fetch_sub(1) != 1 || !shard.awaited.load()) return;
  ZORVMT::AutoLock lock(shard.mutex);
  shard.answered.broadcast();
}

void IIOPServer::keep_turn(const GIOPConn* conn, Served& served, GIOPConn::Turn turn) {
  // A connection whose thread serves its own requests one at a time has no turns.
  if (!turn.held()) return;
  {
    Shard& shard = shard_of(conn);
    ZORVMT::AutoLock lock(shard.mutex);
    if (served.in_tables) {
      served.turn = std::move(turn);
      return;
    }
  }
  // Out of the lock: the next requests of the connection may start at once.
  turn.end();
}

IIOPServer::ServedPtr IIOPServer::pull(CORBA::ORBInvokeRec* rec) {
  auto* const shard = static_cast<Shard*>(rec->get_request_hint());
  if (shard == nullptr) return nullptr;
  // Only the records that make_served made carry a shard as their hint.
  Served* const served = &static_cast<ServedRecord*>(rec)->served;
  ZORVMT::AutoLock lock(shard->mutex);
  if (!served->in_tables) return nullptr;
  ++shard->answering;
  served->state->unlink(served);
  --shard->requests;
  return ServedPtr(served);
}

IIOPServer::ServedPtr IIOPServer::pull(const GIOPConn* conn, ULong request_id) {
  Shard& shard = shard_of(conn);
  ZORVMT::AutoLock lock(shard.mutex);
  const auto state = shard.conns.find(conn);
  if (state == shard.conns.end()) return nullptr;
  // The oldest request of that id; a oneway has no reply to cancel.
  for (Served* served = state->second.first; served != nullptr; served = served->next) {
    if (served->request_id != request_id || served->kind == Kind::oneway) continue;
    state->second.unlink(served);
    --shard.requests;
    return ServedPtr(served);
  }
  return nullptr;
}

std::vector<IIOPServer::ServedPtr> IIOPServer::pull_all(const GIOPConn* conn) {
  std::vector<ServedPtr> pulled;
  Shard& shard = shard_of(conn);
  ZORVMT::AutoLock lock(shard.mutex);
  const auto state = shard.conns.find(conn);
  if (state == shard.conns.end()) return pulled;
  while (Served* first = state->second.first) {
    state->second.unlink(first);
    --shard.requests;
    pulled.emplace_back(first);
  }
  return pulled;
}

void IIOPServer::drop(ServedPtr served) {
  // The ORB forgets the record and tells the adapter at work on it; the ORB's record, and with it the connection,
  // goes once nobody works on the request any more.
  orb_->cancel(served->rec);
  retire(std::move(served));
}

void IIOPServer::retire(ServedPtr served, Answering* answering) {
  log_line(Logger::GIOP, [&] { return "IIOPServer::del_invoke (id=" + std::to_string(served->own->id()) + ")"; });
  auto* conn = static_cast<GIOPConn*>(served->conn.get());
  bool drained = false;
  {
    Shard& shard = shard_of(conn);
    ZORVMT::AutoLock lock(shard.mutex);
    // Entered, so the connection's entry stays at least until this record is done with.
    ConnState& state = *served->state;
    if (--state.busy == 0) {
      drained = std::exchange(state.draining, false);
      // A listed connection keeps its entry for the next request; forget drops it.
      if (!state.listed) shard.conns.erase(conn);
    }
    // Nothing below touches the server unless the connection has drained: the answer ends here, under the lock
    // taken anyway.
    if (answering != nullptr && !drained) answering->end();
  }
  bool close = false;
  bool answer = false;
  if (drained) {
    ZORVMT::AutoLock lock(mutex_);
    close = draining_.erase(conn) != 0;
    answer = close && draining_.empty() && std::exchange(answer_owed_, false);
  }
  if (close) {
    // The last reply is out: the peer learns that nothing else will be answered, and the kill/close pool ends the
    // connection, since this thread may be inside it.
    say_close(conn);
  }
  served.reset();
  if (answer) orb_->answer_shutdown(this);
}

// ---- Answers ----

void IIOPServer::notify(CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBCallback::Event event) {
  ServedPtr served = pull(rec);
  if (!served) return;
  // The destructor waits for this answer, which is no longer among the records it can cancel.
  Answering answering{*static_cast<Shard*>(rec->get_request_hint())};
  switch (served->kind) {
    case Kind::oneway:
      break;
    case Kind::invoke:
      reply(*served, orb);
      break;
    case Kind::locate:
      ZORV_ASSERT(event == CORBA::ORBCallback::EventLocate);
      reply_locate(*served, orb);
      break;
    case Kind::bind:
      ZORV_ASSERT(event == CORBA::ORBCallback::EventBind);
      reply_bind(*served, orb);
      break;
  }
  retire(std::move(served), &answering);
}

IIOPServer::Answering::~Answering() {
  if (ended) return;
  ZORVMT::AutoLock lock(shard.mutex);
  end();
}

void IIOPServer::Answering::end() {
  if (--shard.answering == 0 && shard.awaited) shard.answered.broadcast();
  ended = true;
}

void IIOPServer::reply(Served& served, CORBA::ORB_ptr orb) {
  auto* conn = static_cast<GIOPConn*>(served.conn.get());
  CORBA::Object_var forward;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  const CORBA::InvokeStatus status = orb->get_invoke_reply(std::exchange(served.rec, nullptr), forward, answered, ad);
  const GIOP::ReplyStatusType_1_2 giop_status = reply_status(status);
  if (Logger::IsLogged(Logger::GIOP)) [[unlikely]]
    log_reply(conn, "Reply", served.request_id, giop_status);
  GIOPOutContext out(conn->codec(), conn->codec()->converter(), conn->take_spare(), served.version);
  if (!conn->codec()->put_invoke_reply(out, served.request_id, giop_status, forward.in(), served.request,
                                       static_cast<GIOP::AddressingDisposition>(ad))) [[unlikely]] {
    put_marshal_reply(conn, out, served);
  }
  send(conn, out);
}

void IIOPServer::put_marshal_reply(GIOPConn* conn, GIOPOutContext& out, Served& served) {
  // The servant has run: a client must not take the call for one it may simply repeat.
  CORBA::MARSHAL failure(0, CORBA::COMPLETED_YES);
  served.request->set_out_args(&failure);
  out.reset();
  conn->codec()->put_invoke_reply(out, served.request_id, GIOP::SYSTEM_EXCEPTION, CORBA::Object::_nil(), served.request,
                                  0);
}

void IIOPServer::reply_locate(Served& served, CORBA::ORB_ptr orb) {
  auto* conn = static_cast<GIOPConn*>(served.conn.get());
  CORBA::Object_var forward;
  CORBA::Short ad = 0;
  const CORBA::LocateStatus status = orb->get_locate_reply(std::exchange(served.rec, nullptr), forward, ad);
  log_line(Logger::GIOP, [&] {
    return "GIOP: sending LocateReply to " + peer_of(conn) + " for msgid " + std::to_string(served.request_id) +
           " status is " + std::to_string(locate_status(status));
  });
  GIOPOutContext out(conn->codec(), served.version);
  conn->codec()->put_locate_reply(out, served.request_id, locate_status(status), forward.in(),
                                  static_cast<GIOP::AddressingDisposition>(ad));
  send(conn, out);
}

void IIOPServer::reply_bind(Served& served, CORBA::ORB_ptr orb) {
  auto* conn = static_cast<GIOPConn*>(served.conn.get());
  CORBA::Object_var found;
  const CORBA::LocateStatus status = orb->get_bind_reply(std::exchange(served.rec, nullptr), found);
  log_line(Logger::GIOP, [&] {
    return "GIOP: sending _bind Reply to " + peer_of(conn) + " for msgid " + std::to_string(served.request_id) +
           " status is " + std::to_string(bind_status(status));
  });
  GIOPOutContext out(conn->codec(), served.version);
  out.ec()->byteorder(static_cast<GIOPRequest*>(served.request)->input_byteorder());
  if (conn->codec()->put_bind_reply(out, served.request_id, bind_status(status), found.in())) send(conn, out);
}

// ---- Shutdown ----

void IIOPServer::shutdown(CORBA::Boolean) {
  close_listeners();
  std::vector<ConnectionRef> idle;
  bool answer = false;
  bool watch = false;
  {
    ZORVMT::AutoLock lock(mutex_);
    if (!taking_) {
      // Asked again: the first shutdown answers, or has answered.
      answer = !answer_owed_;
    } else {
      taking_ = false;
      for (Shard& shard : shards_) {
        ZORVMT::AutoLock shard_lock(shard.mutex);
        shard.taking = false;
      }
      for (auto entry = conns_.begin(); entry != conns_.end();) {
        Shard& shard = shard_of(entry->first);
        ZORVMT::AutoLock shard_lock(shard.mutex);
        const auto state = shard.conns.find(entry->first);
        if (state != shard.conns.end() && state->second.busy != 0) {
          state->second.draining = true;
          draining_.insert(entry->first);
          ++entry;
        } else {
          if (state != shard.conns.end()) shard.conns.erase(state);
          idle.push_back(std::move(entry->second));
          entry = conns_.erase(entry);
        }
      }
      answer_owed_ = !draining_.empty();
      answer = !answer_owed_;
      watch = answer_owed_ && !MTManager::thread_pool();
      watching_ = watch;
    }
  }
  for (ConnectionRef& ref : idle) end_connection(std::move(ref), true);
  if (answer) orb_->answer_shutdown(this);
  if (watch) watch_drain();
}

void IIOPServer::watch_drain() {
  std::vector<ConnectionRef> draining;
  {
    ZORVMT::AutoLock lock(mutex_);
    if (!watching_) return;
    for (const GIOPConn* conn : draining_) {
      if (const auto listed = conns_.find(conn); listed != conns_.end()) draining.push_back(listed->second);
    }
  }
  std::unordered_map<const GIOPConn*, std::int64_t> acked;
  for (ConnectionRef& ref : draining) {
    auto* conn = static_cast<GIOPConn*>(ref.get());
    const auto* socket = dynamic_cast<const SocketTransport*>(conn->transport());
    const std::int64_t now = socket != nullptr ? OSNet::sock_acked(socket->fd()) : -1;
    const auto before = acked_.find(conn);
    if (now >= 0 && before != acked_.end() && before->second == now && answers_only(conn)) {
      log_line(Logger::IIOP, [&] { return "IIOP: connection to " + peer_of(conn) + " takes no reply: broken off"; });
      conn->break_off();
      conn->close_connection();
    }
    acked.emplace(conn, now);
    let_go(std::move(ref));
  }
  acked_.swap(acked);
  // Under the lock, so that the destructor, once it has stopped the watch, finds any next look to remove.
  ZORVMT::AutoLock lock(mutex_);
  if (watching_ && !draining_.empty()) orb_->dispatcher()->tm_event(&drain_watch_, drain_patience_ms);
}

bool IIOPServer::has_requests(const GIOPConn* conn) {
  Shard& shard = shard_of(conn);
  ZORVMT::AutoLock lock(shard.mutex);
  const auto state = shard.conns.find(conn);
  return state != shard.conns.end() && state->second.busy != 0;
}

bool IIOPServer::answers_only(const GIOPConn* conn) {
  Shard& shard = shard_of(conn);
  ZORVMT::AutoLock lock(shard.mutex);
  const auto state = shard.conns.find(conn);
  return state == shard.conns.end() || state->second.first == nullptr;
}

// ---- Never asked of the server ----

CORBA::Boolean IIOPServer::invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::Principal_ptr,
                                  CORBA::Boolean) {
  ZORV_UNREACHABLE();
}

CORBA::Boolean IIOPServer::locate(CORBA::ORBInvokeRec*, CORBA::Object_ptr) { ZORV_UNREACHABLE(); }

void IIOPServer::cancel(CORBA::ORBInvokeRec*) {}

void IIOPServer::answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) {
  ZORV_UNREACHABLE();
}

CORBA::Boolean IIOPServer::waitfor(CORBA::ORB_ptr, CORBA::ORBInvokeRec*, CORBA::ORBCallback::Event, CORBA::Long) {
  ZORV_UNREACHABLE();
}

}  // namespace ZORV
