#include "giop/iiop_server.h"

#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/component.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/thread/resource_manager.h>

#include <ostream>

#include "thread/mt_manager.h"

namespace ZORV {

namespace {

using CORBA::ULong;

void log_iiop(const std::string& line) {
  if (!Logger::IsLogged(Logger::IIOP)) return;
  ZORVMT::AutoDebugLock lock;
  Logger::Stream(Logger::IIOP) << line << std::endl;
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

void send(GIOPConn* conn, GIOPOutContext& out) { conn->output(std::unique_ptr<CORBA::Buffer>(out._retn())); }

}  // namespace

IIOPServer::Served::~Served() {
  if (rec != nullptr) CORBA::ORBInvokeRec::_release(rec);
  if (request != nullptr) CORBA::release(request);
}

IIOPServer::IIOPServer(CORBA::ORB_ptr orb, CORBA::UShort version, ULong max_message_size)
    : orb_(orb), version_(version), max_message_size_(max_message_size) {
  orb_->register_oa(this);
}

IIOPServer::~IIOPServer() {
  if (!shut_down_) stop();
  orb_->unregister_oa(this);
  await_messages();
}

CORBA::Boolean IIOPServer::listen() {
  const InetAddress every("0.0.0.0", 0);
  return listen(&every, nullptr);
}

CORBA::Boolean IIOPServer::listen(const CORBA::Address* addr, const CORBA::Address* proxy_addr,
                                  const CORBA::Address** bound) {
  std::unique_ptr<CORBA::TransportServer> server(addr->make_transport_server());
  if (!server) return FALSE;
  const bool pool = MTManager::thread_pool();
  if (!pool && !server->create_thread()) {
    log_iiop("IIOP: no thread to accept on " + addr->stringify());
    return FALSE;
  }
  if (!server->bind(addr)) {
    log_iiop("IIOP: cannot bind to " + addr->stringify() + ": " + server->errormsg());
    return FALSE;
  }
  server->block(!pool);
  server->aselect(pool ? orb_->dispatcher() : nullptr, this);
  const CORBA::Address* here = server->addr();
  if (here == nullptr || server->bad()) {
    log_iiop("IIOP: cannot listen on " + addr->stringify() + ": " + server->errormsg());
    server->aselect(nullptr, nullptr);
    return FALSE;
  }
  // The adapters put each reference's own key into a copy of the template.
  const CORBA::Octet key = 0;
  orb_->ior_template()->add_profile(
      (proxy_addr != nullptr ? proxy_addr : here)->make_ior_profile(&key, 1, CORBA::MultiComponent(), version_));
  log_iiop("IIOP: server listening on " + here->stringify() + " IIOP version " + std::to_string(version_ >> 8) + "." +
           std::to_string(version_ & 0xff));
  if (bound != nullptr) *bound = here;
  if (!pool) server->start();
  ZORVMT::AutoLock lock(servers_mutex_);
  servers_.push_back(std::move(server));
  return TRUE;
}

void IIOPServer::callback(CORBA::TransportServer* server, CORBA::TransportServerCallback::Event ev) {
  if (ev == CORBA::TransportServerCallback::Accept) accept(server);
}

void IIOPServer::accept(CORBA::TransportServer* server) {
  std::unique_ptr<CORBA::Transport> transport(server->accept());
  if (!transport || !taking_.load()) return;
  ResourceManager& resources = orb_->resource_manager();
  // Over the limit the transport goes at once, which closes it.
  if (!resources.acquire_connection()) return;
  if (transport->bad()) {
    log_iiop("IIOP: connection is bad: " + transport->errormsg());
    resources.release_connection();
    return;
  }
  if (const CORBA::Address* peer = transport->peer()) log_iiop("IIOP: new connection opened from " + peer->stringify());
  auto* codec = new GIOPCodec(new CDRDecoder, new CDREncoder, version_);
  const auto reading = MTManager::thread_pool() ? GIOPConn::Reading::dispatcher : GIOPConn::Reading::blocking;
  auto* conn =
      new GIOPConn(orb_->dispatcher(), transport.release(), this, codec, max_message_size_, GIOPServerSide, reading);
  ConnectionRef ref = ConnectionRef::adopt(conn);
  {
    ZORVMT::AutoLock lock(conns_mutex_);
    conns_.emplace(conn, ref);
  }
  try {
    conn->start();
  } catch (const CORBA::NO_RESOURCES&) {
    log_iiop("IIOP: no thread to read a new connection");
    ConnectionRef listed;
    if (forget(conn, listed)) end_connection(std::move(listed), false);
  }
}

bool IIOPServer::forget(GIOPConn* conn, ConnectionRef& ref) {
  ZORVMT::AutoLock lock(conns_mutex_);
  const auto entry = conns_.find(conn);
  if (entry == conns_.end()) return false;
  ref = std::move(entry->second);
  conns_.erase(entry);
  return true;
}

void IIOPServer::end_connection(ConnectionRef ref, bool say_close) {
  auto* conn = static_cast<GIOPConn*>(ref.get());
  if (say_close) {
    GIOPOutContext out(conn->codec());
    conn->codec()->put_close_msg(out);
    send(conn, out);
    conn->flush();
  }
  conn->terminate();
  GIOPConnCallback::send_kill(std::move(ref));
  orb_->resource_manager().release_connection();
}

void IIOPServer::connection_closed(ConnectionBase* base) {
  auto* conn = static_cast<GIOPConn*>(base);
  if (const CORBA::Address* peer = conn->transport()->peer()) {
    log_iiop("IIOP: connection to " + peer->stringify() + " closed or broken");
  }
  for (ServedPtr& served : pull_all(conn)) drop(std::move(served));
  ConnectionRef ref;
  if (forget(conn, ref)) end_connection(std::move(ref), false);
}

CORBA::Boolean IIOPServer::input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) {
  GIOPCodec* const codec = conn->codec();
  GIOPInContext in(codec, message.release());
  GIOP::MsgType_1_1 type;
  ULong size = 0;
  CORBA::Octet flags = 0;
  if (!codec->get_header(in, type, size, flags)) {
    refuse(conn);
    return FALSE;
  }
  switch (type) {
    case GIOP::Request:
      handle_request(conn, in);
      break;
    case GIOP::LocateRequest:
      handle_locate(conn, in);
      break;
    case GIOP::CancelRequest:
      handle_cancel(conn, in);
      break;
    case GIOP::MessageError:
      conn->close_connection();
      return FALSE;
    default:
      // A client's CloseConnection, Reply or a type of a later version asks nothing of a server.
      break;
  }
  return conn->state() == ZORVMT::StateRefCnt::Active;
}

void IIOPServer::refuse(GIOPConn* conn) {
  GIOPOutContext out(conn->codec());
  conn->codec()->put_error_msg(out);
  conn->output_last(std::unique_ptr<CORBA::Buffer>(out._retn()));
}

void IIOPServer::handle_request(GIOPConn* conn, GIOPInContext& in) {
  ULong request_id = 0;
  CORBA::Boolean response_expected = TRUE;
  CORBA::Object_var target = new CORBA::Object(new CORBA::IOR);
  CORBA::Principal_var principal = conn->transport()->get_principal();
  CORBA::ORBRequest* request = nullptr;
  if (!conn->codec()->get_invoke_request(in, request_id, response_expected, target.in(), request, principal.in())) {
    refuse(conn);
    return;
  }
  if (!response_expected) {
    if (taking_.load()) {
      CORBA::ORBInvokeRec* rec = orb_->invoke_async(target.in(), request, principal.in(), FALSE, nullptr, nullptr);
      if (rec != nullptr) CORBA::ORBInvokeRec::_release(rec);
    }
    CORBA::release(request);
    return;
  }
  auto served = std::make_unique<Served>();
  served->conn = ConnectionRef(conn);
  served->request_id = request_id;
  served->version = in.version();
  served->rec = orb_->new_orbid();
  served->request = request;
  served->target = CORBA::Object::_duplicate(target.in());
  served->principal = CORBA::Principal::_duplicate(principal.in());
  CORBA::ORBInvokeRec* const rec = served->rec;
  if (!enter(std::move(served))) return;
  orb_->invoke_async(target.in(), request, principal.in(), TRUE, this, rec);
}

void IIOPServer::handle_locate(GIOPConn* conn, GIOPInContext& in) {
  ULong request_id = 0;
  CORBA::Object_var target = new CORBA::Object(new CORBA::IOR);
  if (!conn->codec()->get_locate_request(in, request_id, target.in())) {
    refuse(conn);
    return;
  }
  auto served = std::make_unique<Served>();
  served->conn = ConnectionRef(conn);
  served->request_id = request_id;
  served->version = in.version();
  served->rec = orb_->new_orbid();
  served->target = CORBA::Object::_duplicate(target.in());
  CORBA::ORBInvokeRec* const rec = served->rec;
  if (!enter(std::move(served))) return;
  orb_->locate_async(target.in(), this, rec);
}

void IIOPServer::handle_cancel(GIOPConn* conn, GIOPInContext& in) {
  ULong request_id = 0;
  if (!conn->codec()->get_cancel_request(in, request_id)) {
    refuse(conn);
    return;
  }
  if (ServedPtr served = pull(conn, request_id)) drop(std::move(served));
}

bool IIOPServer::enter(ServedPtr served) {
  if (!taking_.load()) return false;
  ZORVMT::AutoLock lock(served_mutex_);
  // A client that reuses the id of a request in progress loses the older one's reply.
  by_request_[{static_cast<const GIOPConn*>(served->conn.get()), served->request_id}] = served->rec;
  CORBA::ORBInvokeRec* const rec = served->rec;
  served_.emplace(rec, std::move(served));
  return true;
}

IIOPServer::ServedPtr IIOPServer::pull(CORBA::ORBInvokeRec* rec) {
  ZORVMT::AutoLock lock(served_mutex_);
  const auto entry = served_.find(rec);
  if (entry == served_.end()) return nullptr;
  ServedPtr served = std::move(entry->second);
  served_.erase(entry);
  const auto key = by_request_.find({static_cast<const GIOPConn*>(served->conn.get()), served->request_id});
  if (key != by_request_.end() && key->second == rec) by_request_.erase(key);
  return served;
}

IIOPServer::ServedPtr IIOPServer::pull(const GIOPConn* conn, ULong request_id) {
  ZORVMT::AutoLock lock(served_mutex_);
  const auto key = by_request_.find({conn, request_id});
  if (key == by_request_.end()) return nullptr;
  const auto entry = served_.find(key->second);
  by_request_.erase(key);
  if (entry == served_.end()) return nullptr;
  ServedPtr served = std::move(entry->second);
  served_.erase(entry);
  return served;
}

std::vector<IIOPServer::ServedPtr> IIOPServer::pull_all(const GIOPConn* conn) {
  std::vector<ServedPtr> pulled;
  ZORVMT::AutoLock lock(served_mutex_);
  auto key = by_request_.lower_bound({conn, 0});
  while (key != by_request_.end() && key->first.first == conn) {
    const auto entry = served_.find(key->second);
    if (entry != served_.end()) {
      pulled.push_back(std::move(entry->second));
      served_.erase(entry);
    }
    key = by_request_.erase(key);
  }
  return pulled;
}

void IIOPServer::drop(ServedPtr served) {
  // The ORB forgets the record and tells the adapter at work on it; the record's destructor gives the rest back.
  orb_->cancel(served->rec);
}

void IIOPServer::notify(CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBCallback::Event event) {
  ServedPtr served = pull(rec);
  if (!served) return;
  if (event == CORBA::ORBCallback::EventLocate) {
    reply_locate(*served, orb);
  } else {
    reply(*served, orb);
  }
}

void IIOPServer::reply(Served& served, CORBA::ORB_ptr orb) {
  auto* conn = static_cast<GIOPConn*>(served.conn.get());
  CORBA::Object_var forward;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  const CORBA::InvokeStatus status = orb->get_invoke_reply(std::exchange(served.rec, nullptr), forward, answered, ad);
  GIOPOutContext out(conn->codec(), served.version);
  if (!conn->codec()->put_invoke_reply(out, served.request_id, reply_status(status), forward.in(), served.request,
                                       static_cast<GIOP::AddressingDisposition>(ad))) {
    // The servant has run: a client must not take the call for one it may simply repeat.
    CORBA::MARSHAL failure(0, CORBA::COMPLETED_YES);
    served.request->set_out_args(&failure);
    out.reset();
    conn->codec()->put_invoke_reply(out, served.request_id, GIOP::SYSTEM_EXCEPTION, CORBA::Object::_nil(),
                                    served.request, 0);
  }
  send(conn, out);
}

void IIOPServer::reply_locate(Served& served, CORBA::ORB_ptr orb) {
  auto* conn = static_cast<GIOPConn*>(served.conn.get());
  CORBA::Object_var forward;
  CORBA::Short ad = 0;
  const CORBA::LocateStatus status = orb->get_locate_reply(std::exchange(served.rec, nullptr), forward, ad);
  GIOPOutContext out(conn->codec(), served.version);
  conn->codec()->put_locate_reply(out, served.request_id, locate_status(status), forward.in(),
                                  static_cast<GIOP::AddressingDisposition>(ad));
  send(conn, out);
}

void IIOPServer::stop() {
  shut_down_ = true;
  taking_.store(false);
  std::vector<std::unique_ptr<CORBA::TransportServer>> servers;
  {
    ZORVMT::AutoLock lock(servers_mutex_);
    servers.swap(servers_);
  }
  for (auto& server : servers) {
    server->aselect(nullptr, nullptr);
    server->close();
  }
  servers.clear();
  std::vector<ServedPtr> served;
  {
    ZORVMT::AutoLock lock(served_mutex_);
    for (auto& [rec, record] : served_) served.push_back(std::move(record));
    served_.clear();
    by_request_.clear();
  }
  for (ServedPtr& record : served) drop(std::move(record));
  std::unordered_map<const GIOPConn*, ConnectionRef> conns;
  {
    ZORVMT::AutoLock lock(conns_mutex_);
    conns.swap(conns_);
  }
  for (auto& [conn, ref] : conns) end_connection(std::move(ref), true);
}

void IIOPServer::shutdown(CORBA::Boolean) {
  if (!shut_down_) stop();
  orb_->answer_shutdown(this);
}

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
