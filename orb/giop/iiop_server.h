// The adapter through which requests from other processes enter the ORB. It serves no object itself: it listens,
// accepts connections under the connection limit, takes the messages that arrive apart, hands each request to the
// ORB as a local call would be, and writes the ORB's answer back on the connection the request came on.
//
// Ownership. The server owns its transport servers and holds one reference on each accepted connection while it is
// listed. Each request in progress is a Served record, owned by the server's table, which holds the ORB's record,
// the request, the target and the principal, and a reference on its connection, so that the connection object stays
// while a servant still runs for it. A record goes as soon as the ORB has answered, the client has cancelled, or its
// connection has closed; an answer that finds no record writes nothing.
//
// Threads. Accepting runs on the ORB's dispatcher thread (thread-pool model) or on an accept pool worker; messages
// arrive on the request pool's workers or on the connections' reader threads; answers (notify) come from whatever
// thread finished the request; closed connections are reported on kill/close pool workers. No lock of the server is
// held while the ORB or a connection is called.
#pragma once

#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/giop/codec.h>
#include <zorv/thread/lock.h>
#include <zorv/transport/transport.h>

#include <atomic>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "giop/connection.h"

namespace ZORV {

class IIOPServer final : public CORBA::ObjectAdapter,
                         public CORBA::ORBCallback,
                         public GIOPConnCallback,
                         public CORBA::TransportServerCallback {
 public:
  // Registers with orb. version is the GIOP version of the profiles published and the highest one spoken;
  // max_message_size 0 means no limit.
  IIOPServer(CORBA::ORB_ptr orb, CORBA::UShort version, CORBA::ULong max_message_size);
  // Shuts down first when that has not been done.
  ~IIOPServer() override;
  IIOPServer(const IIOPServer&) = delete;
  IIOPServer& operator=(const IIOPServer&) = delete;

  // Listens on addr and adds a profile for proxy_addr, or for the address bound, to the ORB's IOR template; bound,
  // when given, receives the address bound, owned by the server. FALSE when addr cannot be bound.
  CORBA::Boolean listen(const CORBA::Address* addr, const CORBA::Address* proxy_addr,
                        const CORBA::Address** bound = nullptr);
  // On every interface, at a port the system chooses.
  CORBA::Boolean listen();

  // The adapter's side: the server serves no object, and the ORB never hands it a call.
  const char* get_oaid() const override { return "zorv-iiop-server"; }
  CORBA::Boolean has_object(CORBA::Object_ptr) override { return FALSE; }
  CORBA::Boolean is_local() const override { return FALSE; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::Principal_ptr,
                        CORBA::Boolean) override;
  CORBA::Boolean bind(CORBA::ORBInvokeRec*, const char*, const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>&,
                      CORBA::Address*) override {
    return FALSE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec*, CORBA::Object_ptr) override;
  CORBA::Object_ptr skeleton(CORBA::Object_ptr) override { return CORBA::Object::_nil(); }
  void cancel(CORBA::ORBInvokeRec*) override;
  // Stops listening and taking requests, cancels those in progress, says CloseConnection on every connection and
  // ends it; then tells the ORB.
  void shutdown(CORBA::Boolean wait_for_completion) override;
  void answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) override;

  // The ORB's answer to a request the server handed it.
  CORBA::Boolean waitfor(CORBA::ORB_ptr, CORBA::ORBInvokeRec*, CORBA::ORBCallback::Event, CORBA::Long) override;
  void notify(CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBCallback::Event event) override;

  CORBA::Boolean input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) override;
  void connection_closed(ConnectionBase* conn) override;

  void callback(CORBA::TransportServer* server, CORBA::TransportServerCallback::Event ev) override;

 private:
  // One request in progress.
  struct Served {
    ConnectionRef conn;
    CORBA::ULong request_id = 0;
    CORBA::UShort version = 0;             // of the request, which its reply speaks
    CORBA::ORBInvokeRec* rec = nullptr;    // the server's reference
    CORBA::ORBRequest* request = nullptr;  // a reference, for a request
    CORBA::Object_var target;
    CORBA::Principal_var principal;
    ~Served();
  };
  using ServedPtr = std::unique_ptr<Served>;
  using RequestKey = std::pair<const GIOPConn*, CORBA::ULong>;

  void accept(CORBA::TransportServer* server);
  // A message that cannot be read: MessageError, then the connection closes.
  void refuse(GIOPConn* conn);
  void handle_request(GIOPConn* conn, GIOPInContext& in);
  void handle_locate(GIOPConn* conn, GIOPInContext& in);
  void handle_cancel(GIOPConn* conn, GIOPInContext& in);
  // Enters a record and hands it to the ORB; FALSE when the server no longer takes requests.
  bool enter(ServedPtr served);
  // Takes the record of rec out of the tables, or null.
  ServedPtr pull(CORBA::ORBInvokeRec* rec);
  ServedPtr pull(const GIOPConn* conn, CORBA::ULong request_id);
  std::vector<ServedPtr> pull_all(const GIOPConn* conn);
  void reply(Served& served, CORBA::ORB_ptr orb);
  void reply_locate(Served& served, CORBA::ORB_ptr orb);
  // Drops the record: the ORB forgets it, the reference is given back.
  void drop(ServedPtr served);
  // Takes conn out of the list; TRUE for the one caller that did.
  bool forget(GIOPConn* conn, ConnectionRef& ref);
  void end_connection(ConnectionRef ref, bool say_close);
  // Stops listening and taking requests, cancels those in progress and ends every connection.
  void stop();

  CORBA::ORB_ptr orb_;
  const CORBA::UShort version_;
  const CORBA::ULong max_message_size_;

  ZORVMT::Mutex servers_mutex_;  // guards servers_
  std::vector<std::unique_ptr<CORBA::TransportServer>> servers_;

  ZORVMT::Mutex conns_mutex_;  // guards conns_
  std::unordered_map<const GIOPConn*, ConnectionRef> conns_;

  ZORVMT::Mutex served_mutex_;  // guards served_ and by_request_
  std::unordered_map<CORBA::ORBInvokeRec*, ServedPtr> served_;
  std::map<RequestKey, CORBA::ORBInvokeRec*> by_request_;

  std::atomic<bool> taking_{true};  // accepting connections and requests
  bool shut_down_ = false;          // set by the one stop, which the ORB's thread or the destructor runs
};

}  // namespace ZORV
