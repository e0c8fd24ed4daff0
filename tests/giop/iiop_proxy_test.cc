// The IIOP client proxy against servers that speak literal octets over loopback sockets.
#include "giop/iiop_proxy.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/core/request.h>
#include <zorv/core/static_request.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/profiles.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "giop/wire.h"
#include "support/saved_concurrency_models.h"
#include "support/test_adapter.h"
#include "thread/mt_manager.h"

namespace {

using giop_test::octets;
using giop_test::PlainRequest;
using Octets = std::vector<unsigned char>;
using ZORV::MTManager;

Octets cat(std::initializer_list<Octets> parts) {
  Octets all;
  for (const Octets& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Most significant octet first, so 36 becomes 00 00 00 24. The helpers below build big-endian
// messages on the strength of this, whatever the byte order of the machine.
Octets be32(CORBA::ULong v) {
  return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
          static_cast<unsigned char>(v)};
}

// A GIOP 1.2 message in big-endian order: the header, then body.
Octets message12(unsigned char type, const Octets& body) {
  // The flags octet 00 announces big-endian numbers, which is what be32 writes. The size counts
  // the body without the 12 octets of the header: a body of 8 octets gives 00 00 00 08.
  return cat({octets("47494F50 0102 00"), {type}, be32(static_cast<CORBA::ULong>(body.size())), body});
}

// A 1.2 Reply without service contexts; the body starts at 24, already aligned.
Octets reply12(CORBA::ULong id, CORBA::ULong status, const Octets& body = {}) {
  // Type 1 is Reply, and the last be32(0) is the count of service contexts. Of the statuses used
  // in the tests, 0 is a normal reply, 2 a system exception, 3 a forward and 5 a request for
  // another form of addressing.
  return message12(1, cat({be32(id), be32(status), be32(0), body}));
}

// A system exception as CDR carries it: the repository id as a string whose length includes the
// closing null, padding to a multiple of 4, the minor code and the completion status (0 yes, 1 no,
// 2 maybe). The TIMEOUT id has 29 characters, so its length is 30; 4 + 30 = 34 octets are padded
// to 36 before the minor code. The padding counts from the start of this body, so the caller has
// to place it at a multiple of 4.
Octets system_exception(const std::string& repoid, CORBA::ULong minor, CORBA::ULong completed) {
  Octets body = be32(static_cast<CORBA::ULong>(repoid.size() + 1));
  body.insert(body.end(), repoid.begin(), repoid.end());
  body.push_back(0);
  while (body.size() % 4 != 0) body.push_back(0);
  return cat({body, be32(minor), be32(completed)});
}

// How long a scripted server waits for the client to connect or to send.
constexpr int patience_seconds = 30;

// One connection of a scripted server, as the test's thread sees it.
class Peer {
 public:
  // Takes over fd and closes it in the end. -1 is allowed: every read from it then fails at once,
  // and next() returns nothing.
  explicit Peer(int fd) : fd_(fd) {
    // With a receive timeout a script whose client stays silent fails its recv after 30 seconds,
    // and the test that joins the script gets to its end.
    timeval patience{patience_seconds, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~Peer() {
    // After close() the descriptor is -1; closing the old number again could hit a descriptor that
    // another thread has opened since.
    if (fd_ >= 0) ::close(fd_);
  }
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // The next whole message, or nothing once the client has closed.
  Octets next() {
    // A header cut short by the client's close, an error or the timeout counts as no message. If
    // the body is cut short, the message comes back shorter than its header says.
    Octets header = read(12);
    if (header.size() < 12) return {};
    const bool little = (header[6] & 1) != 0;
    CORBA::ULong size = 0;
    // Bit 0 of the flags tells the order of the size. For 24 00 00 00 with the bit set, octet 0 is
    // shifted by 0 and the size is 36; without the bit, octet 0 would be shifted by 24.
    for (int i = 0; i < 4; ++i) size |= CORBA::ULong{header[8 + i]} << (little ? 8 * i : 24 - 8 * i);
    return cat({header, read(size)});
  }
  // Without MSG_NOSIGNAL, writing to a connection that the client has closed would end the whole
  // test process with SIGPIPE.
  void send(const Octets& o) { ::send(fd_, o.data(), o.size(), MSG_NOSIGNAL); }
  void close() {
    ::close(fd_);
    fd_ = -1;
  }
  // Whether the client closes without sending more.
  bool closed_by_client() {
    unsigned char octet;
    // recv answers 0 for an orderly close. An octet that still arrives gives 1, a timeout or a
    // reset gives -1, and both count as not closed. This waits for the client, so whatever makes
    // the client close has to happen before the script is joined.
    return ::recv(fd_, &octet, 1, 0) == 0;
  }

  // The request id of a 1.2 Request or LocateRequest, and of a CancelRequest; 0, failing the test, for a message too
  // short to hold one (nothing came).
  static CORBA::ULong id_of(const Octets& m) {
    if (m.size() < 16) {
      ADD_FAILURE() << "a message of " << m.size() << " octets has no request id";
      return 0;
    }
    const bool little = (m[6] & 1) != 0;
    CORBA::ULong id = 0;
    // The id is the first field after the 12 octets of the header, in the byte order that the
    // message's flags name.
    for (int i = 0; i < 4; ++i) id |= CORBA::ULong{m[12 + i]} << (little ? 8 * i : 24 - 8 * i);
    return id;
  }

 private:
  // Up to n octets. TCP may deliver a message in pieces, so it keeps receiving until n are there;
  // a close, an error or the timeout ends it early with what has come so far.
  Octets read(std::size_t n) {
    Octets got(n);
    std::size_t at = 0;
    while (at < n) {
      const ssize_t r = ::recv(fd_, got.data() + at, n - at, 0);
      if (r <= 0) break;
      at += static_cast<std::size_t>(r);
    }
    got.resize(at);
    return got;
  }

  int fd_;
};

// A listening socket on 127.0.0.1 whose script runs in a thread of its own.
class ScriptedServer {
 public:
  // The socket listens before the constructor returns, so a client may connect before the script
  // calls accept(): the connection waits in the backlog.
  ScriptedServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is 0, which lets the system choose a free one; getsockname then tells which
    // it was.
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::listen(fd_, 16), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~ScriptedServer() {
    // The script uses fd_ and this object, so it has to end before either goes. Destroying a
    // std::thread that is still joinable would also terminate the process.
    if (script_.joinable()) script_.join();
    ::close(fd_);
  }

  // One script at a time: assigning to script_ while it is joinable terminates the process. What
  // the script captures by reference has to live until it is joined.
  void run(std::function<void(ScriptedServer&)> script) {
    script_ = std::thread([this, script = std::move(script)] { script(*this); });
  }
  void join() { script_.join(); }
  // The next client's connection. When nobody connects in time, the test fails and the peer reads nothing.
  std::unique_ptr<Peer> accept() {
    // accept() alone could block for good if the client never comes; poll limits the wait to 30
    // seconds.
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, patience_seconds * 1000) <= 0) {
      ADD_FAILURE() << "no client connected";
      return std::make_unique<Peer>(-1);
    }
    return std::make_unique<Peer>(::accept(fd_, nullptr, nullptr));
  }
  CORBA::UShort port() const { return port_; }

  // A reference to the object "x" here, through a profile of that IIOP version.
  CORBA::Object_ptr object(CORBA::UShort version = 0x0102) const {
    // The key is a single octet, 0x78, which is what the literal references and requests in the
    // tests below contain too.
    const CORBA::Octet key = 'x';
    auto* profile =
        new ZORV::IIOPProfile(&key, 1, ZORV::InetAddress("127.0.0.1", port_), CORBA::MultiComponent(), version);
    return test_orb()->ior_to_object(new CORBA::IOR("IDL:X:1.0", {profile}));
  }

 private:
  int fd_ = -1;
  CORBA::UShort port_ = 0;
  std::thread script_;
};

// A request that reads the exception of a reply.
class DecodingRequest : public PlainRequest {
 public:
  using PlainRequest::PlainRequest;
  using PlainRequest::set_out_args;
  // Called with the body of a reply. The results of a normal reply are left unread; an exception
  // is decoded and passed on to the base's overload, which this override would hide without the
  // using declaration above.
  CORBA::Boolean set_out_args(CORBA::DataDecoder* dc, CORBA::Boolean is_exception) override {
    if (!is_exception) return TRUE;
    // The decoded exception belongs to ex, so the pointer given to set_out_args below is good only
    // until this method returns.
    const std::unique_ptr<CORBA::Exception> ex(CORBA::Exception::_decode(*dc));
    if (!ex) return FALSE;
    set_out_args(ex.get());
    return TRUE;
  }
};

// The defaults describe a call without an exception, so completed says something only when repoid
// is not empty.
struct Outcome {
  CORBA::InvokeStatus status = CORBA::InvokeSucceeded;
  std::string repoid;  // of the exception, if any
  CORBA::ULong minor = 0;
  CORBA::completion_status completed = CORBA::COMPLETED_NO;
};

class IIOPProxyTest : public testing::Test {
 protected:
  // The concurrency model is chosen before the thread pools are set up, and the proxy is made when
  // both are in place; TearDown goes the opposite way.
  void SetUp() override {
    orb_ = test_orb();
    MTManager::client_concurrency_model(MTManager::ClientThreaded);
    MTManager::thread_setup(0, 4);
    proxy_ = std::make_unique<ZORV::IIOPProxy>(orb_, ZORV::giop_1_2, 0);
  }
  void TearDown() override {
    // The proxy goes before the pools that were there when it was made. A test may have reset it
    // already, which makes this a no-op.
    proxy_.reset();
    MTManager::free();
  }

  // Calls and waits for the answer, then copies what the exception says, since req ends with this
  // function. Apart from orb_ it uses locals only, and tests run it from several threads at once.
  Outcome call(CORBA::Object_ptr target, const char* op = "op") {
    DecodingRequest req(op);
    // A reference of its own for invoke to work on; the release below balances it and target stays
    // the caller's.
    CORBA::Object_ptr obj = CORBA::Object::_duplicate(target);
    Outcome out;
    out.status = orb_->invoke(obj, &req, nullptr, TRUE);
    CORBA::release(obj);
    // The downcast gives null when there is no system exception, and the outcome then keeps its
    // defaults.
    if (const auto* ex = CORBA::SystemException::_downcast(req.exception())) {
      out.repoid = ex->_repoid();
      out.minor = ex->minor();
      out.completed = ex->completed();
    }
    return out;
  }

  // Put back after the pools have gone.
  support::SavedConcurrencyModels models_;
  CORBA::ORB_ptr orb_ = nullptr;
  std::unique_ptr<ZORV::IIOPProxy> proxy_;
};

TEST_F(IIOPProxyTest, TakesAReplyOnlyFromTheConnectionAndIdOfItsRequest) {
  ScriptedServer first;
  ScriptedServer second;
  std::promise<CORBA::ULong> first_id;
  std::promise<void> may_answer;
  first.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    const Octets request = peer->next();
    ASSERT_GT(request.size(), 7u);
    ASSERT_EQ(request[7], 0);  // Request
    // Hands the id to the test's thread, which can continue only once this request has really
    // arrived, and then holds the answer back until may_answer is set.
    first_id.set_value(Peer::id_of(request));
    may_answer.get_future().wait();
    peer->send(reply12(Peer::id_of(request), 0));
    EXPECT_TRUE(peer->closed_by_client());
  });
  CORBA::Object_var target = first.object();
  PlainRequest waiting;
  CORBA::ORBInvokeRec* rec = orb_->invoke_async(target.in(), &waiting, nullptr, TRUE);
  const CORBA::ULong pending = first_id.get_future().get();

  // The second server answers the first one's request, and an id that nobody sent, before its own.
  second.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    const CORBA::ULong own = Peer::id_of(peer->next());
    // This id is in use, but on the other connection. If the proxy matched replies by id alone,
    // the first call would end here with NO_PERMISSION; the checks on rec and waiting below would
    // show it.
    peer->send(reply12(pending, 2, system_exception("IDL:omg.org/CORBA/NO_PERMISSION:1.0", 0, 0)));
    // An id that is waiting nowhere has to be skipped without harm to the connection, because the
    // true answer follows on it.
    peer->send(reply12(own + 1000, 0));
    peer->send(reply12(own, 2, system_exception("IDL:omg.org/CORBA/BAD_PARAM:1.0", 5, 1)));
  });
  CORBA::Object_var elsewhere = second.object();
  const Outcome got = call(elsewhere.in());
  EXPECT_EQ(got.repoid, "IDL:omg.org/CORBA/BAD_PARAM:1.0");
  EXPECT_EQ(got.minor, 5u);
  EXPECT_EQ(got.completed, CORBA::COMPLETED_NO);
  second.join();

  // A timeout of 0 only asks: the first call must still be pending after the stray reply. The -1
  // below waits without limit.
  EXPECT_FALSE(orb_->wait(rec, 0));
  may_answer.set_value();
  ASSERT_TRUE(orb_->wait(rec, -1));
  CORBA::Object_var forward;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  EXPECT_EQ(orb_->get_invoke_reply(rec, forward.out(), answered, ad), CORBA::InvokeSucceeded);
  EXPECT_EQ(waiting.exception(), nullptr);
  // Going, the proxy closes its connections.
  proxy_.reset();
  // The first script ends by waiting for the client's close, so joining it before the proxy is
  // reset would run into the timeout.
  first.join();
}

TEST_F(IIOPProxyTest, RepliesAndFailuresBecomeTheCallersOutcome) {
  struct Case {
    const char* what;
    std::function<void(Peer& peer, CORBA::ULong id)> answer;
    Outcome expected;
  };
  const Case cases[] = {
      {"standard system exception",
       [](Peer& p, CORBA::ULong id) {
         p.send(reply12(id, 2, system_exception("IDL:omg.org/CORBA/NO_MEMORY:1.0", 3, 0)));
       },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/NO_MEMORY:1.0", 3, CORBA::COMPLETED_YES}},
      {"system exception of a later standard",
       [](Peer& p, CORBA::ULong id) {
         // TIMEOUT is an exception the client does not know, so the caller sees UNKNOWN. The minor
         // code 7 and the completion status are expected to survive the change.
         p.send(reply12(id, 2, system_exception("IDL:omg.org/CORBA/TIMEOUT:1.0", 7, 0)));
       },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/UNKNOWN:1.0", 7, CORBA::COMPLETED_YES}},
      {"addressing disposition without a form",
       [](Peer& p, CORBA::ULong id) { p.send(reply12(id, 5, octets("0009"))); },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/MARSHAL:1.0", 0, CORBA::COMPLETED_MAYBE}},
      {"MessageError",
       [](Peer& p, CORBA::ULong) { p.send(octets("47494F50 01020006 00000000")); },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/TRANSIENT:1.0", 0, CORBA::COMPLETED_MAYBE}},
      {"MessageError of a lower version",
       [](Peer& p, CORBA::ULong) { p.send(octets("47494F50 01000006 00000000")); },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/TRANSIENT:1.0", 0, CORBA::COMPLETED_MAYBE}},
      {"closed without a word",
       [](Peer& p, CORBA::ULong) { p.close(); },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/TRANSIENT:1.0", 0, CORBA::COMPLETED_MAYBE}},
      {"LocateReply for an invocation",
       [](Peer& p, CORBA::ULong id) {
         // Type 4 with status 1 says "object here", which is no answer to a Request. The call ends
         // as when the connection is lost: the server has read the request and may have carried it
         // out, hence COMPLETED_MAYBE.
         p.send(message12(4, cat({be32(id), be32(1)})));
         // The client says why it closes.
         const Octets error = p.next();
         // A MessageError, type 6, is a bare header of 12 octets with size 0.
         ASSERT_EQ(error.size(), 12u);
         EXPECT_EQ(error[7], 6);
       },
       {CORBA::InvokeSystemException, "IDL:omg.org/CORBA/TRANSIENT:1.0", 0, CORBA::COMPLETED_MAYBE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    server.run([&](ScriptedServer& s) {
      auto peer = s.accept();
      const Octets request = peer->next();
      // When the script returns, its peer closes the connection. The answer was sent before that,
      // so the client can read it first.
      c.answer(*peer, Peer::id_of(request));
    });
    CORBA::Object_var target = server.object();
    const Outcome got = call(target.in());
    EXPECT_EQ(got.status, c.expected.status);
    EXPECT_EQ(got.repoid, c.expected.repoid);
    EXPECT_EQ(got.minor, c.expected.minor);
    EXPECT_EQ(got.completed, c.expected.completed);
    server.join();
  }

  // Nobody listens.
  CORBA::UShort closed_port = 0;
  {
    // Never runs a script. Its destructor closes the listening socket, which leaves a port number
    // where connecting is refused.
    ScriptedServer gone;
    closed_port = gone.port();
  }
  const CORBA::Octet key = 'x';
  CORBA::Object_var nowhere = orb_->ior_to_object(
      new CORBA::IOR("IDL:X:1.0", {new ZORV::IIOPProfile(&key, 1, ZORV::InetAddress("127.0.0.1", closed_port))}));
  const Outcome refused = call(nowhere.in());
  EXPECT_EQ(refused.repoid, "IDL:omg.org/CORBA/COMM_FAILURE:1.0");
  EXPECT_EQ(refused.minor, 0u);
  // The connection was never made, so no request went out: COMM_FAILURE with COMPLETED_NO, against
  // TRANSIENT with COMPLETED_MAYBE for a connection lost after sending.
  EXPECT_EQ(refused.completed, CORBA::COMPLETED_NO);
}

TEST_F(IIOPProxyTest, CloseConnectionSendsTheSameIdAgainOnANewConnectionTenTimesAtMost) {
  {
    ScriptedServer server;
    std::vector<CORBA::ULong> ids;
    server.run([&](ScriptedServer& s) {
      auto first = s.accept();
      ids.push_back(Peer::id_of(first->next()));
      // Type 5 is CloseConnection. By it a server declares that pending requests were not carried
      // out, so the client may send them again without running an operation twice.
      first->send(octets("47494F50 01020005 00000000"));
      first->close();
      auto second = s.accept();
      ids.push_back(Peer::id_of(second->next()));
      second->send(reply12(ids.back(), 0));
      EXPECT_TRUE(second->closed_by_client());
    });
    CORBA::Object_var target = server.object();
    EXPECT_EQ(call(target.in()).status, CORBA::InvokeSucceeded);
    // Lets closed_by_client() return in the script; it has to come before the join.
    proxy_.reset();
    server.join();
    // ids is written by the script's thread and read here without a lock, which is sound because
    // the join lies between.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], ids[1]);
  }
  proxy_ = std::make_unique<ZORV::IIOPProxy>(orb_, ZORV::giop_1_2, 0);
  ScriptedServer stubborn;
  std::atomic<int> requests{0};
  stubborn.run([&](ScriptedServer& s) {
    for (int i = 0; i < 11; ++i) {
      auto peer = s.accept();
      // Nothing came on this connection, so it must not be counted as a request.
      if (peer->next().empty()) return;
      ++requests;
      peer->send(octets("47494F50 01020005 00000000"));
    }
  });
  CORBA::Object_var target = stubborn.object();
  const Outcome got = call(target.in());
  EXPECT_EQ(got.repoid, "IDL:omg.org/CORBA/TRANSIENT:1.0");
  // Each attempt was refused by a CloseConnection, so the client knows that the operation did not
  // run, and the status is NO and not MAYBE.
  EXPECT_EQ(got.completed, CORBA::COMPLETED_NO);
  stubborn.join();
  EXPECT_EQ(requests.load(), 11);  // the first and ten more
}

// A reference to the object "x" at 127.0.0.1:port through one IIOP 1.2 profile without components, as a reply body
// carries it at an offset that is a multiple of 8.
Octets ior_of_x(CORBA::UShort port) {
  return cat({octets("0000000A 49444C3A 583A312E 30000000 00000001 00000000 00000020 00010200 0000000A 3132372E"
                     "302E302E 3100"),
              {static_cast<unsigned char>(port >> 8), static_cast<unsigned char>(port)},
              octets("00000001 78000000 00000000")});
}

// A server that answers every request with a forward to itself, until it has answered more than any client should
// follow. The client gives up long before.
TEST_F(IIOPProxyTest, AServerThatForwardsEveryRequestToItselfEndsTheCallAfterTenForwards) {
  enum class Kind { static_call, dynamic_call, locate, bind };
  struct Case {
    const char* what;
    Kind kind;
    int requests;  // that the client sends: the first, and one for each forward it follows
  };
  const Case cases[] = {
      {"call of a stub", Kind::static_call, 11},
      {"dynamic call", Kind::dynamic_call, 11},
      // A locate hands the forward to its caller, and a bind finds nothing in one: neither follows a forward itself.
      {"locate", Kind::locate, 1},
      {"bind", Kind::bind, 1},
  };
  // Well above the 11 requests expected, so a client that follows too many forwards shows up in
  // the count and still comes to an end.
  constexpr int most = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer server;
    std::atomic<int> requests{0};
    server.run([&](ScriptedServer& s) {
      const Octets self = ior_of_x(s.port());
      // One connection is enough: the forward names the same address, and the client is expected
      // to go on using the connection it has.
      auto peer = s.accept();
      for (;;) {
        const Octets request = peer->next();
        // Too short for an id, which is what next() returns once the client has closed. This is
        // how the script normally ends.
        if (request.size() < 16) return;
        const CORBA::ULong id = Peer::id_of(request);
        if (++requests > most) {
          // Enough: the call ends with an exception that no client answers with a re-send.
          peer->send(reply12(id, 2, system_exception("IDL:omg.org/CORBA/NO_PERMISSION:1.0", 0, 1)));
        } else if (request[7] == 3) {
          // OBJECT_FORWARD, with the same reference.
          peer->send(message12(4, cat({be32(id), be32(2), self})));
        } else if (c.kind == Kind::bind) {
          // To the client a bind is an ordinary call, so the reply's status is 0 and the forward
          // sits in the results: 2 for OBJECT_FORWARD, then the reference.
          peer->send(reply12(id, 0, cat({be32(2), self})));
        } else {
          peer->send(reply12(id, 3, self));
        }
      }
    });
    CORBA::Object_var target = server.object();
    std::string repoid;
    CORBA::completion_status completed = CORBA::COMPLETED_YES;
    // Copies what is needed, because the exception belongs to a request that ends with its case.
    // Without a system exception the check fails and repoid stays empty.
    const auto note = [&](CORBA::Exception* ex) {
      const auto* sys = CORBA::SystemException::_downcast(ex);
      ASSERT_NE(sys, nullptr);
      repoid = sys->_repoid();
      completed = sys->completed();
    };
    switch (c.kind) {
      case Kind::static_call: {
        CORBA::StaticRequest req(target.in(), "op");
        req.invoke();
        note(req.exception());
        break;
      }
      case Kind::dynamic_call: {
        CORBA::Request_var req = target->_request("op");
        // A dynamic call raises its system exception as well.
        try {
          req->invoke();
        } catch (const CORBA::SystemException&) {
        }
        note(req->env()->exception());
        break;
      }
      case Kind::locate: {
        CORBA::Object_ptr obj = CORBA::Object::_duplicate(target.in());
        // locate works on a duplicate, so target keeps naming the server whatever obj refers to
        // afterwards.
        EXPECT_EQ(orb_->locate(obj), CORBA::LocateForwarded);
        CORBA::release(obj);
        break;
      }
      case Kind::bind: {
        ZORV::InetAddress at("127.0.0.1", server.port());
        CORBA::Object_ptr found = CORBA::Object::_nil();
        EXPECT_EQ(orb_->bind("IDL:X:1.0", CORBA::ORB::ObjectTag(), &at, found), CORBA::LocateUnknownObject);
        CORBA::release(found);
        break;
      }
    }
    // A locate and a bind report through their status and leave no exception to check.
    if (c.kind == Kind::static_call || c.kind == Kind::dynamic_call) {
      EXPECT_EQ(repoid, "IDL:omg.org/CORBA/TRANSIENT:1.0");
      EXPECT_EQ(completed, CORBA::COMPLETED_NO);
    }
    // The count is final although the script still runs: a request is counted before its reply is
    // sent, and the client has had its last reply.
    EXPECT_EQ(requests.load(), c.requests);
    // The server's connection goes with the proxy, which lets the script end.
    proxy_.reset();
    server.join();
    proxy_ = std::make_unique<ZORV::IIOPProxy>(orb_, ZORV::giop_1_2, 0);
  }
}

TEST_F(IIOPProxyTest, AConnectionThatBreaksEndsOnlyTheCallsWaitingOnIt) {
  // Two calls wait on the connection that breaks, one on another connection, which answers only afterwards.
  ScriptedServer breaking, lasting;
  std::promise<void> broken;
  breaking.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    // Reading two requests before closing makes sure that both calls are waiting on this
    // connection when it breaks.
    peer->next();
    peer->next();
    peer->close();
  });
  lasting.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    const CORBA::ULong id = Peer::id_of(peer->next());
    broken.get_future().wait();
    peer->send(reply12(id, 0));
    EXPECT_TRUE(peer->closed_by_client());
  });
  CORBA::Object_var doomed = breaking.object(), kept = lasting.object();
  auto other = std::async(std::launch::async, [&] { return call(kept.in()); });
  auto first = std::async(std::launch::async, [&] { return call(doomed.in()); });
  const Outcome second = call(doomed.in());
  for (const Outcome& got : {first.get(), second}) {
    EXPECT_EQ(got.repoid, "IDL:omg.org/CORBA/TRANSIENT:1.0");
    EXPECT_EQ(got.completed, CORBA::COMPLETED_MAYBE);
  }
  // Set only after both doomed calls have ended, so the third call was still waiting while the
  // other connection broke.
  broken.set_value();
  EXPECT_EQ(other.get().status, CORBA::InvokeSucceeded);
  // Neither the failed calls nor the answered one may leave an entry among the waiting.
  EXPECT_EQ(proxy_->waiting_count(), 0u);
  proxy_.reset();
  breaking.join();
  lasting.join();
}

TEST_F(IIOPProxyTest, ALocateAnsweredWithASystemExceptionFindsNothingAndKeepsTheConnection) {
  ScriptedServer server;
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    Octets request = peer->next();
    ASSERT_EQ(request[7], 3);  // LocateRequest
    // Status 4 of a LocateReply is a system exception, whose body follows. The second request is
    // read from the same peer, so it can arrive only if the client kept the connection.
    peer->send(message12(
        4, cat({be32(Peer::id_of(request)), be32(4), system_exception("IDL:omg.org/CORBA/TRANSIENT:1.0", 1, 1)})));
    request = peer->next();
    ASSERT_EQ(request[7], 3);
    peer->send(message12(4, cat({be32(Peer::id_of(request)), be32(1)})));
  });
  CORBA::Object_var target = server.object();
  CORBA::Object_ptr obj = CORBA::Object::_duplicate(target.in());
  EXPECT_EQ(orb_->locate(obj), CORBA::LocateUnknownObject);
  EXPECT_EQ(orb_->locate(obj), CORBA::LocateObjectHere);
  CORBA::release(obj);
  server.join();
}

TEST_F(IIOPProxyTest, BindsThroughARequestForBindAndAnswersTheObjectFound) {
  ScriptedServer server;
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    const Octets request = peer->next();
    // Strings travel as plain octets, so the operation and the type id can be found by searching
    // the raw message.
    const std::string text(request.begin(), request.end());
    EXPECT_NE(text.find("_bind"), std::string::npos);
    EXPECT_NE(text.find("IDL:Wanted:1.0"), std::string::npos);
    // OBJECT_HERE, and a reference with one IIOP 1.0 profile: 127.0.0.1, port 2842, key "x".
    peer->send(reply12(Peer::id_of(request), 0,
                       octets("00000001 0000000A 49444C3A 583A312E 30000000 00000001 00000000 00000019"
                              "00010000 0000000A 3132372E 302E302E 31000B1A 00000001 78")));
  });
  ZORV::InetAddress at("127.0.0.1", server.port());
  CORBA::Object_ptr found = CORBA::Object::_nil();
  EXPECT_EQ(orb_->bind("IDL:Wanted:1.0", CORBA::ORB::ObjectTag(), &at, found), CORBA::LocateObjectHere);
  ASSERT_FALSE(CORBA::is_nil(found));
  // The address is the one in the reply, 0B1A being 2842, and not that of the server asked.
  EXPECT_EQ(found->_ior()->get_profile(0)->addr()->stringify(), "inet:127.0.0.1:2842");
  CORBA::release(found);
  server.join();
}

TEST_F(IIOPProxyTest, ACancelledCallTellsTheServerAndItsLateReplyIsDropped) {
  ScriptedServer server;
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    const CORBA::ULong first = Peer::id_of(peer->next());
    const Octets cancel = peer->next();
    ASSERT_GE(cancel.size(), 16u);
    ASSERT_EQ(cancel[7], 2);  // CancelRequest
    EXPECT_EQ(Peer::id_of(cancel), first);
    // The late reply is written before that of the next call, so the client has to get past it on
    // the same connection to reach the answer it waits for.
    peer->send(reply12(first, 0));
    peer->send(reply12(Peer::id_of(peer->next()), 0));
  });
  CORBA::Object_var target = server.object();
  PlainRequest req;
  CORBA::ORBInvokeRec* rec = orb_->invoke_async(target.in(), &req, nullptr, TRUE);
  ASSERT_NE(rec, nullptr);
  orb_->cancel(rec);
  CORBA::Object_var forward;
  CORBA::ORBRequest* answered = nullptr;
  CORBA::Short ad = 0;
  // A cancelled call is over at once for its caller, with a system exception, whether or not the
  // server answers.
  EXPECT_EQ(orb_->get_invoke_reply(rec, forward.out(), answered, ad), CORBA::InvokeSystemException);
  EXPECT_EQ(proxy_->waiting_count(), 0u);
  // The connection still serves: the server's one peer answers the next call.
  EXPECT_EQ(call(target.in()).status, CORBA::InvokeSucceeded);
  server.join();
}

// Whether a GIOP 1.2 Request carries the CodeSets service context.
bool carries_codesets(const Octets& m) {
  const bool little = (m[6] & 1) != 0;
  // After the 12 octets of the header come the id (4), the response flags (1) and three reserved
  // octets.
  std::size_t at = 20;
  // Rounds up from the start of the message: 29 becomes 32 for n = 4, and 32 stays.
  const auto align = [&](std::size_t n) { at = (at + n - 1) / n * n; };
  const auto ulong = [&]() -> CORBA::ULong {
    align(4);
    // Past the end it answers 0 without moving, so a message cut short reads as one without
    // contexts.
    if (at + 4 > m.size()) return 0;
    CORBA::ULong v = 0;
    for (int i = 0; i < 4; ++i) v |= CORBA::ULong{m[at + i]} << (little ? 8 * i : 24 - 8 * i);
    at += 4;
    return v;
  };
  at += 2;        // the target's disposition: by key
  // ulong() itself moves at past the length. C++17 evaluates the right side of += first, so the
  // sum starts from the moved position.
  at += ulong();  // the key
  at += ulong();  // the operation
  for (CORBA::ULong n = ulong(); n != 0 && at < m.size(); --n) {
    // A context is an id, 1 for CodeSets, and data with a length in front, which is skipped for
    // the others.
    if (ulong() == 1) return true;
    at += ulong();
  }
  return false;
}

TEST_F(IIOPProxyTest, OfEightThreadsThatCallAtOnceOnANewConnectionOneSendsTheCodeSets) {
  constexpr int threads = 8, rounds = 5;
  // Which thread comes first is up to the scheduler, so the race is run five times, each on a
  // fresh connection.
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    ScriptedServer server;
    int carrying = 0;
    server.run([&](ScriptedServer& s) {
      auto peer = s.accept();
      for (int i = 0; i < threads; ++i) {
        const Octets request = peer->next();
        ASSERT_GT(request.size(), 16u);
        carrying += carries_codesets(request) ? 1 : 0;
        peer->send(reply12(Peer::id_of(request), 0));
      }
      EXPECT_TRUE(peer->closed_by_client());
    });
    CORBA::Object_var target = server.object();
    std::promise<void> go;
    // Holds the threads back until all have been started, so that their first requests meet on the
    // new connection.
    const std::shared_future<void> started = go.get_future().share();
    std::vector<std::future<Outcome>> calls;
    for (int t = 0; t < threads; ++t) {
      calls.push_back(std::async(std::launch::async, [&] {
        started.wait();
        return call(target.in());
      }));
    }
    go.set_value();
    for (auto& c : calls) EXPECT_EQ(c.get().status, CORBA::InvokeSucceeded);
    EXPECT_EQ(proxy_->connection_count(), 1u);
    proxy_.reset();
    server.join();
    // With 0 the server would never learn the code sets; with more than 1, several threads took
    // themselves for the first.
    EXPECT_EQ(carrying, 1);
    proxy_ = std::make_unique<ZORV::IIOPProxy>(orb_, ZORV::giop_1_2, 0);
  }
}

// Each thread alternates calls with oneways, so that the connection's writers keep asking for both modes of writing.
TEST_F(IIOPProxyTest, ThreadsCallingAndSendingOnewaysAtOnceShareOneConnection) {
  constexpr int threads = 8, calls = 20;
  ScriptedServer server;
  // Keeps the peer open after the last request until the test has counted the connections; the end
  // of the script would close it.
  std::promise<void> counted;
  int oneways = 0;
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    for (int i = 0; i < threads * calls; ++i) {
      const Octets request = peer->next();
      ASSERT_GT(request.size(), 16u);
      // A 1.2 Request's response flags follow its id.
      if (request[16] == 0) {
        ++oneways;
      } else {
        // Replies go to calls only, as no one waits on a oneway. Of the 8 * 20 = 160 requests, 80
        // are of each kind.
        peer->send(reply12(Peer::id_of(request), 0));
      }
    }
    counted.get_future().wait();
  });
  CORBA::Object_var target = server.object();
  std::atomic<int> succeeded{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < threads; ++t) {
    callers.emplace_back([&] {
      for (int i = 0; i < calls; ++i) {
        if (i % 2 == 0) {
          succeeded += call(target.in()).status == CORBA::InvokeSucceeded;
        } else {
          PlainRequest req;
          CORBA::Object_ptr obj = CORBA::Object::_duplicate(target.in());
          // FALSE asks for no response, so this returns without an outcome to check.
          orb_->invoke(obj, &req, nullptr, FALSE);
          CORBA::release(obj);
        }
      }
    });
  }
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(succeeded.load(), threads * calls / 2);
  EXPECT_EQ(proxy_->connection_count(), 1u);
  counted.set_value();
  server.join();
  EXPECT_EQ(oneways, threads * calls / 2);
}

// A thread that calls one reference again and again is given its connection without a search; calls that change
// between references of two servers, and a call after its connection closed, still go where their profiles say.
TEST_F(IIOPProxyTest, CallsInTurnOnTwoServersAndAfterAClosedConnectionGoWhereTheirProfilesSay) {
  ScriptedServer first, second;
  std::atomic<int> first_requests{0}, second_requests{0};
  first.run([&](ScriptedServer& s) {
    auto closing = s.accept();
    for (int i = 0; i < 3; ++i) {
      closing->send(reply12(Peer::id_of(closing->next()), 0));
      ++first_requests;
    }
    // The fourth goes unanswered: the connection closes under it.
    if (!closing->next().empty()) ++first_requests;
    closing->close();
    auto peer = s.accept();
    peer->send(reply12(Peer::id_of(peer->next()), 0));
    ++first_requests;
    EXPECT_TRUE(peer->closed_by_client());
  });
  second.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    for (int i = 0; i < 2; ++i) {
      peer->send(reply12(Peer::id_of(peer->next()), 0));
      ++second_requests;
    }
    EXPECT_TRUE(peer->closed_by_client());
  });
  CORBA::Object_var x = first.object(), y = second.object();
  // Gives the first server three requests and the second two, with a change of server in both
  // directions.
  for (CORBA::Object_ptr target : {x.in(), x.in(), y.in(), y.in(), x.in()}) {
    EXPECT_EQ(call(target).status, CORBA::InvokeSucceeded);
  }
  // Unlike after a CloseConnection, the client cannot know whether the operation ran, so the call
  // fails and is not sent again. The next call opens a new connection.
  const Outcome cut = call(x.in());
  EXPECT_EQ(cut.repoid, "IDL:omg.org/CORBA/TRANSIENT:1.0");
  EXPECT_EQ(cut.completed, CORBA::COMPLETED_MAYBE);
  EXPECT_EQ(call(x.in()).status, CORBA::InvokeSucceeded);
  // The second server's connection and the first one's new one; the closed one no longer counts.
  EXPECT_EQ(proxy_->connection_count(), 2u);
  proxy_.reset();
  first.join();
  second.join();
  EXPECT_EQ(first_requests.load(), 5);
  EXPECT_EQ(second_requests.load(), 2);
}

TEST_F(IIOPProxyTest, ObjectsOfOneServerShareItsConnection) {
  ScriptedServer server;
  std::promise<void> counted;
  std::vector<std::string> keys;
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    for (int i = 0; i < 2; ++i) {
      const Octets request = peer->next();
      // 1.2 target by key: the disposition, then the key's length and octets.
      keys.emplace_back(request.begin() + 28, request.begin() + 29);
      peer->send(reply12(Peer::id_of(request), 0));
    }
    // Holds the connection open until the test has counted it.
    counted.get_future().wait();
  });
  const auto object = [&](const char* key) {
    return orb_->ior_to_object(new CORBA::IOR(
        "IDL:X:1.0",
        {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key), 1,
                               ZORV::InetAddress("127.0.0.1", server.port()), CORBA::MultiComponent(), 0x0102)}));
  };
  CORBA::Object_var x = object("x");
  CORBA::Object_var y = object("y");
  EXPECT_EQ(call(x.in()).status, CORBA::InvokeSucceeded);
  EXPECT_EQ(call(y.in()).status, CORBA::InvokeSucceeded);
  EXPECT_EQ(proxy_->connection_count(), 1u);
  counted.set_value();
  server.join();
  EXPECT_EQ(keys, (std::vector<std::string>{"x", "y"}));
}

TEST_F(IIOPProxyTest, ARequestWrittenAfterALongerOneOnItsConnectionCarriesItsOwnOctetsOnly) {
  ScriptedServer server;
  std::vector<Octets> requests;
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    for (int i = 0; i < 3; ++i) {
      requests.push_back(peer->next());
      peer->send(reply12(Peer::id_of(requests.back()), 0));
    }
  });
  CORBA::Object_var target = server.object();
  for (const char* op : {"op", "an_operation_with_a_much_longer_name", "op"}) {
    EXPECT_EQ(call(target.in(), op).status, CORBA::InvokeSucceeded);
  }
  server.join();
  ASSERT_EQ(requests.size(), 3u);
  // The third goes out in the buffer of the second: its size, and the padding where the longer name lay, are its own.
  Octets last = requests[2];
  ASSERT_GE(last.size(), 16u);
  // The id differs from call to call, so it is blanked before the comparison.
  std::fill(last.begin() + 12, last.begin() + 16, 0);
  // Little-endian, as the flags octet 01 says. The size 0x24 is 36, which makes 48 octets with the
  // header, the last 4 of them padding after a context count of 0.
  EXPECT_EQ(last, octets("47494F50 01020100 24000000 00000000 03000000 00000000 01000000 78000000"
                         "03000000 6F700000 00000000 00000000"));
}

TEST_F(IIOPProxyTest, ClaimsRemoteReferencesOnlyAndOfferedVersionsAreCapped) {
  ScriptedServer server;
  CORBA::Object_var remote = server.object(0x0101);
  EXPECT_TRUE(proxy_->has_object(remote.in()));
  CORBA::Object_var local = new CORBA::Object(new CORBA::IOR("IDL:X:1.0", {new ZORV::LocalProfile(nullptr, 0)}));
  EXPECT_FALSE(proxy_->has_object(local.in()));

  // A 1.1 profile gets a 1.1 connection from a proxy of 1.2.
  server.run([&](ScriptedServer& s) {
    auto peer = s.accept();
    const Octets request = peer->next();
    ASSERT_GE(request.size(), 8u);
    // Octet 5 of the header is the minor version, which here follows the profile and not the
    // proxy's own 1.2.
    EXPECT_EQ(request[5], 1);
    // A MessageError in version 1.1 ends the call, so the script needs no reply in the 1.1 layout.
    peer->send(octets("47494F50 01010006 00000000"));
  });
  EXPECT_EQ(call(remote.in()).repoid, "IDL:omg.org/CORBA/TRANSIENT:1.0");
  server.join();
}

}  // namespace
