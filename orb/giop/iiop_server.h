// The adapter through which requests from other processes enter the ORB. It serves no object itself: it listens,
// accepts connections under the connection limit, takes the messages that arrive apart, hands each request to the
// ORB as a local call would be, and writes the ORB's answer back on the connection the request came on.
//
// Ownership. The server owns its transport servers and holds one reference on each accepted connection while it is
// listed. Each request in progress, oneways included, is a Served record, owned by the server's tables (a list for
// each connection, in the order the requests came) and made in one allocation with the ORB's record of the request; it
// holds the server's reference to the ORB's record, the request, the target and the principal. The requests of a
// connection share one principal, which the connection holds until the server ends it (a request that names a
// principal of its own has a copy). The principal holds a reference on its connection, and the ORB's record holds
// the principal, so the connection object (whose transport the principal names) stays allocated for as long as any
// adapter or servant still works on the request, also after a cancel. A record lets go of what it holds as soon as the
// ORB has answered, the client has cancelled, or its connection has closed; an answer that finds no record writes
// nothing.
//
// Connections are ended by the one thread that takes them out of the list, and terminated only on a worker of the
// kill/close pool or by shutdown; a thread that handles a message of a connection only writes and asks for the
// close, since termination waits for the uses in progress, its own among them.
//
// Threads. Accepting runs on the ORB's dispatcher thread (thread-pool model) or on an accept pool worker; messages
// arrive on the request pool's workers or on the connections' reader threads; answers (notify) come from whatever
// thread finished the request; closed connections are reported on kill/close pool workers; the drain watch of a
// shutdown runs on the ORB's dispatcher thread. No lock of the server is held while the ORB or a connection is
// called.
#pragma once

#include <zorv/core/dispatcher.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/giop/codec.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/transport/transport.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "giop/conn_mgr.h"
#include "giop/connection.h"

namespace ZORV {

class IIOPServer final : public CORBA::ObjectAdapter,
                         public CORBA::ORBCallback,
                         public GIOPConnCallback,
                         public GIOPConnMgr,
                         public CORBA::TransportServerCallback {
 public:
  // Registers with orb and becomes the process's server; a second server while one lives is a broken invariant.
  // version is the GIOP version of the profiles published and the highest one spoken; max_message_size 0 means no
  // limit. backlog_limit bounds what each connection may have waiting to be served and written (0: no bound).
  IIOPServer(CORBA::ORB_ptr orb, CORBA::UShort version, CORBA::ULong max_message_size, std::size_t backlog_limit = 0);
  // Ends what shutdown has not: cancels the requests left and ends every connection at once.
  ~IIOPServer() override;
  IIOPServer(const IIOPServer&) = delete;
  IIOPServer& operator=(const IIOPServer&) = delete;

  // Listens on addr and adds a profile for proxy_addr, or for the address bound, to the ORB's IOR template; bound,
  // when given, receives the address bound, owned by the server. FALSE, with the reason logged, when no accept
  // worker is free or addr cannot be bound.
  CORBA::Boolean listen(const CORBA::Address* addr, const CORBA::Address* proxy_addr,
                        const CORBA::Address** bound = nullptr);
  // On every interface, at a port the system chooses; FALSE as above.
  CORBA::Boolean listen();
  // Stops listening on the address bound for addr; its profile stays in the IOR template. FALSE when the server
  // does not listen there.
  CORBA::Boolean stop_listening(const CORBA::Address* addr);

  // The process's server; null when there is none.
  static IIOPServer* iiopserver_instance();

  // The ORB's dispatcher in the thread-pool model, which reads the connections and accepts; otherwise the dummy, and
  // each connection and transport server blocks in a thread of its own.
  CORBA::Dispatcher* Dispatcher() override;

  // What the server holds now, for diagnostics: listed connections, and requests that wait for an answer (a record
  // leaves that count before its reply is written).
  std::size_t connection_count();
  std::size_t request_count();

  // The adapter's side: the server serves no object, and the ORB never hands it a call.
  const char* get_oaid() const override { return "zorv-iiop-server"; }
  CORBA::Boolean has_object(CORBA::Object_ptr) override { return FALSE; }
  CORBA::Boolean is_local() const override { return FALSE; }
  CORBA::Boolean serves_peers() const override { return TRUE; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::Principal_ptr,
                        CORBA::Boolean) override;
  CORBA::Boolean bind(CORBA::ORBInvokeRec*, const char*, const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>&,
                      CORBA::Address*) override {
    return FALSE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec*, CORBA::Object_ptr) override;
  CORBA::Object_ptr skeleton(CORBA::Object_ptr) override { return CORBA::Object::_nil(); }
  void cancel(CORBA::ORBInvokeRec*) override;
  // Stops listening and taking requests. A connection without requests in progress is told CloseConnection and
  // ended at once; one with requests in progress, in any thread (the caller's own included), is told and closed
  // after its last reply, or broken off when its peer has taken nothing of the replies for five seconds. The ORB
  // hears of completion once every connection is closed.
  void shutdown(CORBA::Boolean wait_for_completion) override;
  void answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) override;

  // The ORB's answer to a request the server handed it.
  CORBA::Boolean waitfor(CORBA::ORB_ptr, CORBA::ORBInvokeRec*, CORBA::ORBCallback::Event, CORBA::Long) override;
  void notify(CORBA::ORB_ptr orb, CORBA::ORBInvokeRec* rec, CORBA::ORBCallback::Event event) override;

  CORBA::Boolean input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) override;
  void connection_closed(ConnectionBase* conn) override;

  void callback(CORBA::TransportServer* server, CORBA::TransportServerCallback::Event ev) override;

 private:
  enum class Kind { invoke, oneway, locate, bind };
  struct ConnState;

  // One request in progress. It lies in the ORB's record of the request (a ServedRecord), which each ServedPtr
  // holds; letting a ServedPtr go lets go of what the Served holds, then of that record.
  struct Served {
    CORBA::ORBInvokeRec* own = nullptr;  // the record this lies in
    ConnectionRef conn;
    Kind kind = Kind::invoke;
    CORBA::ULong request_id = 0;
    CORBA::UShort version = 0;             // of the request, which its reply speaks
    CORBA::ORBInvokeRec* rec = nullptr;    // the server's reference, which the reply hands to the ORB
    CORBA::ORBRequest* request = nullptr;  // a reference, for an invocation
    CORBA::Object_var target;
    CORBA::Principal_var principal;
    // The request's turn on its connection, once its hand-over to the ORB has returned unanswered; under the shard's
    // lock until the record leaves the tables.
    GIOPConn::Turn turn;
    // In the tables: the connection's part in its shard, and the neighbours in its list. Under the shard's lock.
    ConnState* state = nullptr;
    Served* prev = nullptr;
    Served* next = nullptr;
    bool in_tables = false;
    void clear();
  };
  struct ServedRecord;
  struct Retire {
    void operator()(Served* served) const;
  };
  using ServedPtr = std::unique_ptr<Served, Retire>;

  void accept(CORBA::TransportServer* server);
  // A message that cannot be read: MessageError, then the connection closes.
  [[gnu::cold]] void refuse(GIOPConn* conn, const char* what);
  void handle_request(GIOPConn* conn, GIOPInContext& in);
  // Every other message a client sends; FALSE when the connection is to take nothing more.
  bool handle_other(GIOPConn* conn, GIOPInContext& in, GIOP::MsgType_1_1 type);
  // A request for "_bind", which handle_request has read: the ORB looks for the object its body names.
  [[gnu::cold]] void handle_bind(GIOPConn* conn, GIOPInContext& in, CORBA::ULong request_id, CORBA::ORBRequest* request,
                                 CORBA::Object_ptr target, CORBA::Principal_ptr principal);
  // The empty NO_EXCEPTION reply that a 1.2 request asking for sync with the server waits for.
  [[gnu::cold]] void say_arrived(GIOPConn* conn, GIOPInContext& in, CORBA::ULong request_id,
                                 CORBA::ORBRequest* request);
  void handle_locate(GIOPConn* conn, GIOPInContext& in);
  void handle_cancel(GIOPConn* conn, GIOPInContext& in);
  ServedPtr make_served(GIOPConn* conn, Kind kind, CORBA::ULong request_id, CORBA::UShort version);
  // Takes the record into the tables; FALSE, leaving it to the caller, when the server no longer takes requests.
  // After TRUE the caller hands the record to the ORB and then calls started, also when that raises.
  bool enter(ServedPtr& served);
  void started(const GIOPConn* conn);
  // Once the hand-over of served to the ORB has returned: a request that is still unanswered keeps its turn until
  // its record goes, so that a later oneway of its connection waits for its end; the turn of one answered, cancelled
  // or dropped meanwhile ends now.
  void keep_turn(const GIOPConn* conn, Served& served, GIOPConn::Turn turn);
  // Calls started when the hand-over ends, however it ends.
  class StartedOnExit {
   public:
    StartedOnExit(IIOPServer& server, const GIOPConn* conn) : server_(server), conn_(conn) {}
    StartedOnExit(const StartedOnExit&) = delete;
    StartedOnExit& operator=(const StartedOnExit&) = delete;
    ~StartedOnExit() { server_.started(conn_); }

   private:
    IIOPServer& server_;
    const GIOPConn* conn_;
  };
  // Takes the record of rec, or of the client's request id on conn, out of the tables; null when there is none.
  ServedPtr pull(CORBA::ORBInvokeRec* rec);
  ServedPtr pull(const GIOPConn* conn, CORBA::ULong request_id);
  std::vector<ServedPtr> pull_all(const GIOPConn* conn);
  void reply(Served& served, CORBA::ORB_ptr orb);
  // In place of a reply whose outcome cannot be written: CORBA::MARSHAL, completed.
  [[gnu::cold]] static void put_marshal_reply(GIOPConn* conn, GIOPOutContext& out, Served& served);
  void reply_locate(Served& served, CORBA::ORB_ptr orb);
  void reply_bind(Served& served, CORBA::ORB_ptr orb);
  // Drops a record nobody answers: the ORB forgets it and tells the adapter at work on it.
  void drop(ServedPtr served);
  struct Answering;
  // The record is done with; its connection closes when it was the last one that a shutdown waited for. An answer
  // given ends with the record, when nothing after it touches the server.
  void retire(ServedPtr served, Answering* answering = nullptr);
  // Takes conn out of the list; TRUE for the one caller that did.
  bool forget(GIOPConn* conn, ConnectionRef& ref);
  // Sends CloseConnection as the connection's last message.
  static void say_close(GIOPConn* conn);
  void end_connection(ConnectionRef ref, bool closing);
  // Stops listening everywhere; afterwards no accept callback runs.
  void close_listeners();

  // Thread per connection: the reply to a client that takes nothing holds the connection's own thread in its write,
  // and the drain of a shutdown with it. While shutdown drains, the ORB's dispatcher looks at the draining
  // connections once per patience period, and one whose servants are done and whose peer has taken nothing since the
  // last look is broken off, as a final flush gives up: the writer is let go and the connection closes.
  class DrainWatch final : public CORBA::DispatcherCallback {
   public:
    explicit DrainWatch(IIOPServer& server) : server_(server) {}
    void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event ev) override {
      if (ev == CORBA::Dispatcher::Timer) server_.watch_drain();
    }

   private:
    IIOPServer& server_;
  };
  // One look, which also asks for the next while connections drain.
  void watch_drain();
  // Whether every request of conn in progress has been answered by the ORB, so that only replies are being written.
  bool answers_only(const GIOPConn* conn);
  // Whether conn has a request that the server has taken and not yet answered in full, its reply included.
  bool has_requests(const GIOPConn* conn);

  CORBA::ORB_ptr orb_;
  const CORBA::UShort version_;
  const CORBA::ULong max_message_size_;
  const std::size_t backlog_limit_;

  ZORVMT::Mutex servers_mutex_;  // guards servers_
  std::vector<std::unique_ptr<CORBA::TransportServer>> servers_;

  // One connection's part in its shard.
  struct ConnState {
    std::size_t busy = 0;   // records alive, those being answered included
    bool listed = false;    // in conns_
    bool draining = false;  // in draining_: shutdown closes it after its last reply
    // The records in the tables, oldest first: those the ORB has not answered yet.
    Served* first = nullptr;
    Served* last = nullptr;
    void link(Served* served);
    void unlink(Served* served);
  };
  // The requests of the connections that fall to one shard, under the shard's own lock, so that the threads that
  // serve different connections seldom wait for one another. A record's shard is in its request hint.
  struct alignas(64) Shard {
    ZORVMT::Mutex mutex;  // guards everything below but starting and awaited
    // A connection's entry stays while it is listed or has records; a record points at it.
    std::unordered_map<const GIOPConn*, ConnState> conns;
    std::size_t requests = 0;  // records in the connections' lists
    bool taking = true;        // taking requests
    // Requests entered whose handler has not yet handed them to the ORB: the destructor waits for these before it
    // cancels, since a record is cancelled only once the ORB knows it. Counted up under the lock and down without
    // it; the handler that counts the last one down takes the lock to wake the destructor only when it is awaited.
    // Both sides store and then load, sequentially consistent, so that one of them sees the other.
    std::atomic<int> starting{0};
    int answering = 0;  // answers of the ORB being written, which the destructor waits for
    ZORVMT::CondVar answered{&mutex};
    std::atomic<bool> awaited{false};  // the destructor waits on answered: the counts above reaching 0 wake it
  };
  // An answer of the ORB being written, which the destructor waits for: ends when it goes, or earlier.
  struct Answering {
    explicit Answering(Shard& of) : shard(of) {}
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;
    ~Answering();
    // Under the shard's lock.
    void end();

    Shard& shard;
    bool ended = false;
  };
  static constexpr unsigned shard_bits = 6;
  static constexpr std::size_t shard_count = std::size_t{1} << shard_bits;
  Shard& shard_of(const GIOPConn* conn) { return shards_[conn->owner_slot() % shard_count]; }
  std::array<Shard, shard_count> shards_;
  // The shard of the next connection: in turn, so that as many connections as there are shards never share one.
  std::atomic<unsigned> next_shard_{0};

  // Guards the members below it, and is taken before a shard's lock, never after. Locks are held only around
  // changes of the tables, never across a call into the ORB or a connection.
  ZORVMT::Mutex mutex_;
  std::unordered_map<const GIOPConn*, ConnectionRef> conns_;
  // Connections that shutdown closes after their last reply.
  std::unordered_set<const GIOPConn*> draining_;
  bool taking_ = true;        // accepting connections and requests
  bool answer_owed_ = false;  // shutdown waits for draining_ to empty before it tells the ORB
  bool watching_ = false;     // the drain watch looks again while connections drain

  DrainWatch drain_watch_{*this};
  // What each draining connection's peer had acknowledged at the last look, in octets; used by the looks only, which
  // follow one another.
  std::unordered_map<const GIOPConn*, std::int64_t> acked_;
};

}  // namespace ZORV
