// The adapter through which the ORB reaches every object of another process. It claims the references that have a
// reachable profile of one of its tags, picks or opens a GIOP connection for each call, writes the request, and turns
// what comes back into answers for the ORB's records.
//
// Connections. One per peer address and GIOP version, each filed under the version it was made with. A reference
// finds its connection through a cache of the profiles that were used before. A connection is opened outside every
// lock; while one thread opens it, others that want the same address and version wait for that attempt instead of
// opening their own. An attempt that fails, however it fails, fails them all and is forgotten, so that the next call
// tries again. Only Active connections are handed out: one that is closing is a miss and is replaced. The
// proxy holds one reference on each listed connection; a closed connection is forgotten, ended and given to the
// kill/close pool on one of its workers (connection_closed).
//
// Sent requests. Each request that expects an answer has a record in the proxy's table, under its request id (the
// id of the ORB's record), with the proxy's reference to the ORB's record and one on the connection it went out on.
// A reply is taken only on that connection. Whoever takes a record out of the table (a reply, a cancel, the end of
// its connection) completes it; a cancel that meets a completion in progress in another thread waits for it, so that
// nothing writes into a request after its caller has given it up. A CloseConnection from the server sends the
// requests waiting on that connection again, under the same id, at most ten times each.
//
// Threads. invoke, bind, locate and cancel run in the callers' threads; replies in the connection's reader thread
// (threaded clients) or the thread that drives the ORB's dispatcher (reactive clients); closings on kill/close pool
// workers. No lock of the proxy is held while a connection is opened, while the ORB is answered or while a message is
// written.
#pragma once

#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/giop/codec.h>
#include <zorv/reference/address.h>
#include <zorv/reference/ior.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/thread.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/id_table.h"
#include "giop/conn_mgr.h"
#include "giop/connection.h"

namespace ZORV {

class IIOPProxy final : public CORBA::ObjectAdapter, public GIOPConnCallback, public GIOPConnMgr {
 public:
  // Registers with orb. giop_version is the highest version spoken (a profile may ask for less); max_message_size
  // 0 means no limit.
  IIOPProxy(CORBA::ORB_ptr orb, CORBA::UShort giop_version, CORBA::ULong max_message_size);
  // Unregisters, ends every connection (the requests waiting on them get CORBA::TRANSIENT) and waits until no pool
  // message names the proxy.
  ~IIOPProxy() override;
  IIOPProxy(const IIOPProxy&) = delete;
  IIOPProxy& operator=(const IIOPProxy&) = delete;

  // The profile tags by which the proxy claims references; the ORB passes its own register_profile_id on.
  void register_profile_id(CORBA::ULong tag);
  void unregister_profile_id(CORBA::ULong tag);

  // How many connections are listed and requests wait for a reply; for tests and diagnostics.
  std::size_t connection_count();
  std::size_t waiting_count();

  const char* get_oaid() const override { return "zorv-iiop-proxy"; }
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override;
  CORBA::Boolean is_local() const override { return FALSE; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req,
                        CORBA::Principal_ptr pr, CORBA::Boolean response_expected) override;
  CORBA::Boolean bind(CORBA::ORBInvokeRec* rec, const char* repoid,
                      const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>& oid, CORBA::Address* addr) override;
  CORBA::Boolean locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj) override;
  CORBA::Object_ptr skeleton(CORBA::Object_ptr) override { return CORBA::Object::_nil(); }
  void cancel(CORBA::ORBInvokeRec* rec) override;
  // Connections stay open until the proxy goes.
  void shutdown(CORBA::Boolean wait_for_completion) override;
  void answer_invoke(CORBA::ORBInvokeRec*, CORBA::Object_ptr, CORBA::ORBRequest*, CORBA::InvokeStatus) override;

  CORBA::Boolean input_callback(GIOPConn* conn, std::unique_ptr<CORBA::Buffer> message) override;
  void connection_closed(ConnectionBase* conn) override;

 private:
  // Where a connection goes: a GIOP version and a peer address, which the key does not own.
  struct Endpoint {
    CORBA::UShort version;
    const CORBA::Address* addr;
  };
  struct EndpointLess {
    bool operator()(const Endpoint& a, const Endpoint& b) const;
  };
  // A profile used before, and the connection it was used through.
  struct Cached {
    std::unique_ptr<CORBA::IORProfile> profile;
    GIOPConn* conn;  // listed in links_
  };
  // Ordered by profile, so that a lookup compares once a step: every call looks up its profile.
  using ProfileCache = std::vector<Cached>;

  // One connect in progress, which other threads wanting the same endpoint wait for.
  struct Attempt {
    bool done = false;
    ConnectionRef made;
  };
  // What the endpoint table holds for an endpoint: its connection, or the attempt to make one.
  struct Slot {
    std::unique_ptr<CORBA::Address> addr;  // the key's address
    GIOPConn* conn = nullptr;              // listed in links_
    std::shared_ptr<Attempt> attempt;
  };
  // A listed connection: the proxy's reference, and what to do with its waiting requests once it closes.
  struct Link {
    ConnectionRef ref;
    CORBA::UShort version = 0;
    bool resend = false;  // the server said CloseConnection
  };

  // A request sent and not yet completed. It lives in its node of the table, where it stays put until it is taken
  // out; the node goes with it, so that its references are given back outside the lock.
  struct Sent {
    Sent() = default;
    Sent(const Sent&) = delete;
    Sent& operator=(const Sent&) = delete;
    ~Sent();
    CORBA::ORBInvokeRec* rec = nullptr;  // the proxy's reference
    ConnectionRef conn;
    CORBA::ULong id = 0;
    CORBA::ULong resends = 0;  // how often the record was sent again after a CloseConnection
    bool pulled = false;       // a thread completes it
    ZORVMT::ThreadId completer{};
    Sent* next = nullptr;  // the next of its bucket in the table
  };
  struct SentLinks {
    static CORBA::ULong id(const Sent& sent) { return sent.id; }
    static Sent*& next(Sent& sent) { return sent.next; }
  };
  using SentTable = IdTable<Sent, SentLinks>;
  // A record out of the table, whose references go when it does.
  using SentNode = std::unique_ptr<Sent>;

  // A connection for a reference, with the profile it was chosen through, which lives in ior.
  struct Chosen {
    ConnectionRef conn;
    std::shared_ptr<CORBA::IOR> ior;
    const CORBA::IORProfile* profile = nullptr;
  };
  enum class Pull { none, taken, wrong_kind };

  // The connection for obj: the one this thread used last for the same profile, or one from the profile cache, or
  // else the one choose_conn finds or opens.
  Chosen make_conn(CORBA::Object_ptr obj);
  // Picks the profile of obj by the transport preferences and opens or finds a connection for it; chosen holds the
  // reference's IOR.
  void choose_conn(CORBA::Object_ptr obj, Chosen& chosen);
  ConnectionRef make_conn(const CORBA::Address* addr, CORBA::UShort version);
  // The entry of cache_ for profile, or where it would go; under conns_mutex_.
  std::pair<ProfileCache::iterator, bool> cached(const CORBA::IORProfile& profile);
  // Gives cache_ a new generation, after any change of it; under conns_mutex_.
  void cache_changed();
  // Opens a transport and makes a connection on it, not yet listed or started; counts it with the ORB's
  // resource manager.
  ConnectionRef open(const CORBA::Address* addr, CORBA::UShort version);
  // Lists a new connection and starts it; FALSE when it could not be started or the proxy is going.
  bool list(const Endpoint& endpoint, const std::shared_ptr<Attempt>& attempt, ConnectionRef made);
  // Takes conn out of every table; FALSE when another thread did first.
  bool forget(const GIOPConn* conn, Link& link);
  // Ends a forgotten connection: breaks it off, terminates it, sends its waiting requests again or aborts them, and
  // gives the proxy's reference to the kill/close pool.
  void end_connection(Link link);

  // The connection's code set coder, negotiated on its first use; null when it is not usable. It lives as long as
  // the connection's codec.
  static CORBA::CodeSetCoder* codesets_ready(GIOPConn* conn, CORBA::Object_ptr obj);
  // The first use of a connection: negotiates its code sets, once of all the threads that try.
  [[gnu::cold]] static CORBA::CodeSetCoder* negotiate_codesets(GIOPConn* conn, CORBA::Object_ptr obj);
  // Writes a message, switching the connection's buffering first when buffered holds a mode; FALSE when nothing went
  // out because the connection is closing.
  static bool send(GIOPConn* conn, GIOPOutContext& out, std::optional<CORBA::Boolean> buffered = std::nullopt);
  // MessageError, then the connection closes.
  [[gnu::cold]] static void refuse(GIOPConn* conn);

  // A CloseConnection, a MessageError, or a message a client never takes: the connection closes.
  [[gnu::cold]] void take_closing_message(GIOPConn* conn, GIOP::MsgType_1_1 type);
  bool handle_reply(GIOPConn* conn, GIOPInContext& in);
  bool handle_locate_reply(GIOPConn* conn, GIOPInContext& in);
  void answer_reply(Sent& sent, GIOPConn* conn, GIOPInContext& in, GIOP::ReplyStatusType_1_2 status,
                    IOP::ServiceContextList& contexts);
  void answer_bind_reply(CORBA::ORBInvokeRec* rec, GIOPCodec* codec, GIOPInContext& in,
                         GIOP::ReplyStatusType_1_2 status);
  // A reply whose body does not decode: the request learns CORBA::MARSHAL.
  [[gnu::cold]] static void undecodable_reply(CORBA::ULong id, CORBA::ORBRequest* req);

  // ---- The table of sent requests ----

  // How often rec was sent before, when this thread sends it again now; otherwise 0.
  static CORBA::ULong resends_of(CORBA::ORBInvokeRec* rec);
  // Enters rec as sent on conn under id, replacing the record this thread holds for it while it re-sends.
  void enter(CORBA::ORBInvokeRec* rec, CORBA::ULong id, const ConnectionRef& conn, CORBA::ULong resends);
  // The message of rec did not go out on conn: TRUE when this thread still holds the record and may try again.
  bool retract(CORBA::ORBInvokeRec* rec, const GIOPConn* conn);
  // The record of a reply on conn, marked as completed by this thread.
  Pull pull(const GIOPConn* conn, CORBA::ULong id, bool locate_reply, Sent*& sent);
  // Every record waiting on conn, marked as completed by this thread.
  std::vector<Sent*> pull_all(const GIOPConn* conn);
  // Removes a record this thread has completed.
  void complete(Sent* sent);
  // Removes the record of rec if this thread holds it: after a re-send that did not enter it anew.
  void settle(CORBA::ORBInvokeRec* rec);
  SentNode remove_locked(Sent* sent);

  // A connection ended before the answer came.
  void abort(Sent* sent);
  void resend(Sent* sent);
  // Answers rec, which cannot be sent, as its kind asks.
  [[gnu::cold]] void fail(CORBA::ORBInvokeRec* rec, CORBA::ORBRequest* req, const CORBA::SystemException& ex);

  CORBA::ORB_ptr orb_;
  const CORBA::UShort giop_version_;
  const CORBA::ULong max_message_size_;

  ZORVMT::Mutex tags_mutex_;  // guards profile_tags_
  std::vector<CORBA::ULong> profile_tags_;

  ZORVMT::Mutex conns_mutex_;  // guards endpoints_, links_, cache_ and closing_
  ZORVMT::CondVar attempt_done_{&conns_mutex_};
  std::map<Endpoint, Slot, EndpointLess> endpoints_;
  std::unordered_map<const GIOPConn*, Link> links_;
  ProfileCache cache_;
  std::uint64_t cache_generation_ = 0;  // none that a thread remembers, until the first change
  bool closing_ = false;

  ZORVMT::Mutex sent_mutex_;  // guards sent_
  ZORVMT::CondVar completed_{&sent_mutex_};
  int cancels_waiting_ = 0;  // cancels that wait on completed_ for a record another thread completes
  SentTable sent_;           // owns the records in it
  // The records of requests completed, for the next ones entered: a request needs no allocation of its own, whether
  // the thread that reads its reply is the caller's or another.
  static constexpr std::size_t max_spare_nodes = 16;
  std::vector<SentNode> spare_nodes_;
};

}  // namespace ZORV
