// The IIOP server against clients that speak literal octets over loopback sockets.
#include "giop/iiop_server.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/base/logger.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/resource_manager.h>
#include <zorv/throw.h>
#include <zorv/types/any.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/idle_adapter.h"
#include "support/refused_epoll.h"
#include "support/saved_concurrency_models.h"
#include "support/saved_ior_template.h"
#include "support/scratch_dir.h"
#include "support/test_adapter.h"
#include "thread/mt_manager.h"
#include "wire.h"

namespace {

using namespace giop_test;
using ZORV::MTManager;

const Octets locate_unknown = octets("47494F50 01000003 00000009 00000007 00000001 78");
const Octets unknown_object = octets("47494F50 01000104 08000000 07000000 00000000");
const Octets message_error = octets("47494F50 01000106 00000000");
const Octets close_connection = octets("47494F50 01000105 00000000");

// A count that a test waits for, with a generous deadline.
class Counter {
 public:
  void add() {
    std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  bool reaches(int n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return count_ >= n; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// A user exception whose members cannot be written.
class Unwritable : public CORBA::UserException {
 public:
  void _encode(CORBA::DataEncoder&) const override { zorv_throw(CORBA::MARSHAL(0, CORBA::COMPLETED_NO)); }
  CORBA::Exception* _clone() const override { return new Unwritable(*this); }
  [[noreturn]] void _throwit() const override { throw *this; }
};

// The servant side: serves every object whose key begins with "served" as its key's rest says. "answer" answers at
// once, "keep" is kept for the test to answer, "unwritable" raises a user exception that cannot be written, and
// "shutdown" shuts the server down from inside the request before it answers. A bind of "IDL:Served:1.0" is
// answered with a reference.
class Servants : public IdleAdapter {
 public:
  struct Kept {
    CORBA::ORBInvokeRec* rec;  // the adapter's reference, now the test's
    CORBA::ORBRequest* req;
  };

  explicit Servants(CORBA::ORB_ptr orb) : orb_(orb) { orb_->register_oa(this); }
  ~Servants() override {
    orb_->unregister_oa(this);
    for (Kept& kept : kept_) CORBA::ORBInvokeRec::_release(kept.rec);
  }

  // Answers a kept call as succeeded and lets its record go.
  void answer(const Kept& kept) {
    orb_->answer_invoke(kept.rec, CORBA::InvokeSucceeded, nullptr, kept.req, 0);
    CORBA::ORBInvokeRec::_release(kept.rec);
  }
  void answer_kept(const std::string& op = {}) { answer(take_kept(op)); }
  // The kept call of that operation, or the oldest.
  Kept take_kept(const std::string& op = {}) {
    std::lock_guard lock(mutex_);
    const auto found = std::ranges::find_if(kept_, [&](const Kept& k) { return op.empty() || op == k.req->op_name(); });
    EXPECT_NE(found, kept_.end()) << op;
    if (found == kept_.end()) return {};
    const Kept kept = *found;
    kept_.erase(found);
    return kept;
  }

  ZORV::IIOPServer* server = nullptr;
  Counter invoked;
  Counter cancelled;

  CORBA::Boolean is_local() const override { return TRUE; }
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override { return key_of(obj).rfind("served", 0) == 0; }
  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr obj, CORBA::ORBRequest* req, CORBA::Principal_ptr,
                        CORBA::Boolean) override {
    const std::string how = key_of(obj).substr(6);
    if (how == "keep") {
      std::lock_guard lock(mutex_);
      kept_.push_back({CORBA::ORBInvokeRec::_duplicate(rec), req});
    } else if (how == "unwritable") {
      Unwritable failure;
      req->set_out_args(&failure);
      orb_->answer_invoke(rec, CORBA::InvokeUserException, nullptr, req, 0);
    } else {
      if (how == "shutdown") server->shutdown(FALSE);
      orb_->answer_invoke(rec, CORBA::InvokeSucceeded, nullptr, req, 0);
    }
    invoked.add();
    return TRUE;
  }
  CORBA::Boolean bind(CORBA::ORBInvokeRec* rec, const char* repoid, const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>&,
                      CORBA::Address*) override {
    if (std::string(repoid) != "IDL:Served:1.0") return FALSE;
    const CORBA::Octet key[] = {'b'};
    CORBA::Object_var found = new CORBA::Object(
        new CORBA::IOR("IDL:Served:1.0", {new ZORV::IIOPProfile(key, 1, ZORV::InetAddress("127.0.0.1", 9))}));
    orb_->answer_bind(rec, CORBA::LocateObjectHere, found.in());
    return TRUE;
  }
  void cancel(CORBA::ORBInvokeRec*) override { cancelled.add(); }

 private:
  static std::string key_of(CORBA::Object_ptr obj) {
    const CORBA::IORProfile* profile = obj->_ior() ? obj->_ior()->get_profile(0) : nullptr;
    CORBA::ULong length = 0;
    const CORBA::Octet* key = profile ? profile->objectkey(length) : nullptr;
    return key ? std::string(reinterpret_cast<const char*>(key), length) : std::string();
  }

  CORBA::ORB_ptr orb_;
  std::mutex mutex_;  // guards kept_
  std::vector<Kept> kept_;
};

std::string as_hex(const Octets& o) {
  const std::unique_ptr<CORBA::Buffer> buffer(message(o));
  return giop_test::hex(*buffer);
}

std::size_t open_descriptors() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

std::size_t heap_in_use() { return mallinfo2().uordblks; }

class IIOPServerTest : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = test_orb();
    ZORV::register_input_handler();
    start_pools(MTManager::ServerThreadPool);
    driver_ = std::thread([this] {
      while (!stop_.load()) orb_->dispatcher()->run(FALSE);
    });
  }
  void TearDown() override {
    stop_serving();
    stop_.store(true);
    orb_->dispatcher()->wake();
    driver_.join();
    MTManager::request_handler(nullptr);
  }

  void start_pools(MTManager::ConcurrencyModel model) {
    MTManager::server_concurrency_model(model);
    MTManager::thread_setup(10, 4);
  }
  // Ends the server and the pools, whose workers are joined: every connection has gone.
  void stop_serving() {
    server_.reset();
    MTManager::free();
  }

  // A server of that GIOP version listening on 127.0.0.1; answers its port.
  CORBA::UShort serve(CORBA::UShort version = ZORV::giop_1_0, CORBA::ULong max_size = 0) {
    server_ = std::make_unique<ZORV::IIOPServer>(orb_, version, max_size);
    const ZORV::InetAddress here("127.0.0.1", 0);
    const CORBA::Address* bound = nullptr;
    EXPECT_TRUE(server_->listen(&here, nullptr, &bound));
    return bound != nullptr ? dynamic_cast<const ZORV::InetAddress&>(*bound).port() : 0;
  }

  // A new client on port, served once; the caller closes it.
  static int served_client(CORBA::UShort port) {
    const int normal = dial(port);
    send_all(normal, locate_unknown);
    EXPECT_EQ(receive(normal, unknown_object.size()), unknown_object);
    return normal;
  }

  // Put back after the pools have gone.
  support::SavedConcurrencyModels models_;
  support::SavedIorTemplate profiles_{test_orb()};
  CORBA::ORB_ptr orb_ = nullptr;
  std::unique_ptr<ZORV::IIOPServer> server_;
  std::atomic<bool> stop_{false};
  std::thread driver_;
};

TEST_F(IIOPServerTest, AnswersRequestsForObjectsItDoesNotHaveInEachModel) {
  const Octets non_existent = cat({octets("47494F50 01000000 0000002C 00000000 00000001 01000000 00000001 78000000"
                                          "0000000E"),
                                   text("_non_existent"), octets("000000 00000000")});
  const Octets exists_not = octets("47494F50 01000001 0000000D 00000000 00000001 00000000 01");
  for (const auto model : {MTManager::ServerThreadPool, MTManager::ServerThreadPerConnection}) {
    SCOPED_TRACE(model);
    stop_serving();
    start_pools(model);
    const int client = dial(serve());
    send_all(client, locate_unknown);
    EXPECT_EQ(receive(client, unknown_object.size()), unknown_object);
    send_all(client, non_existent);
    EXPECT_EQ(receive(client, exists_not.size()), exists_not);
    ::close(client);
  }
}

// A 1.2 Request for key "x" whose target is an IIOP profile naming port on 127.0.0.1.
Octets request_by_profile(CORBA::UShort port) {
  Message profile = Message::encapsulation();
  profile.octet(1).octet(2).string("127.0.0.1").ushort(port).seq(text("x")).ulong(0);
  Message m(2, request_type);
  m.ulong(3).octet(3).octet(0).octet(0).octet(0).ushort(1).ulong(0).seq(profile.octets()).string("op").ulong(0);
  return m.done();
}

TEST_F(IIOPServerTest, HostileClientsLeaveNothingBehind) {
  const Octets undecodable = octets("47494F50 01000000 00000004 00000005");
  Octets close_1024 = octets("47494F50 01000005 00000400");
  close_1024.resize(12 + 1024);
  Octets close_1025 = octets("47494F50 01000005 00000401");
  close_1025.resize(12 + 1025);
  const Octets truncated_bind =
      request_1_0(1, true, text("x"), "_bind", [](Message& m) { m.string("IDL:T:1.0").ulong(100).raw(text("short")); });
  auto locate_key = [](const Octets& key) { return Message(0, locate_type).ulong(7).seq(key).done(); };
  CORBA::UShort elsewhere = 0;
  const int other = listener(elsewhere, true);  // never served: accept must find nobody
  const Octets not_here = octets(
      "47494F50 01020001 00000040 00000003 00000002 00000000 00000027 49444C3A 6F6D672E 6F72672F 434F5242 412F4F42"
      "4A454354 5F4E4F54 5F455849 53543A31 2E300000 00000000 00000001");

  struct Case {
    const char* name;
    CORBA::UShort version;
    CORBA::ULong max_size;
    Octets sent;
    Octets answer;  // the whole of what comes before the server closes, or the first reply
    bool closes;
    bool reads = true;  // FALSE: the client never reads, and sends far more than a socket holds
  };
  const Case cases[] = {
      {"warm-up", ZORV::giop_1_0, 0, locate_unknown, unknown_object, false},
      {"1.2 header to a default server", ZORV::giop_1_0, 0, octets("47494F50 01020000 00000000"), message_error, true},
      {"size 1024 with a maximum of 1k", ZORV::giop_1_0, 1024, cat({close_1024, locate_unknown}), unknown_object,
       false},
      {"size 1025 with a maximum of 1k", ZORV::giop_1_0, 1024, close_1025, {}, true},
      {"50 undecodable Requests in one write", ZORV::giop_1_0, 0, times(undecodable, 50), message_error, true},
      {"size FFFFFFFF", ZORV::giop_1_0, 0, octets("47494F50 01000000 FFFFFFFF"), {}, true},
      {"truncated _bind", ZORV::giop_1_0, 0, truncated_bind, message_error, true},
      {"empty key", ZORV::giop_1_0, 0, locate_key({}), unknown_object, false},
      {"key ending in a backslash", ZORV::giop_1_0, 0, locate_key(text("a\\")), unknown_object, false},
      {"key with a NUL", ZORV::giop_1_0, 0, locate_key({'a', 0, 'b'}), unknown_object, false},
      {"ProfileAddr naming another listener", ZORV::giop_1_2, 0, request_by_profile(elsewhere), not_here, false},
      {"never reading its replies", ZORV::giop_1_0, 0, times(locate_unknown, 20000), {}, false, false},
  };
  for (const auto model : {MTManager::ServerThreadPool, MTManager::ServerThreadPerConnection}) {
    SCOPED_TRACE(model);
    std::size_t descriptors = 0;
    std::size_t heap = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      stop_serving();
      start_pools(model);
      const CORBA::UShort port = serve(c.version, c.max_size);
      const int hostile = dial(port, c.reads ? 0 : 1024);
      send_all(hostile, c.sent);
      if (c.closes) {
        EXPECT_EQ(receive(hostile, c.answer.size()), c.answer);
        EXPECT_TRUE(closed(hostile));
      } else if (c.reads) {
        EXPECT_EQ(receive_message(hostile), c.answer);
      }
      const int normal = served_client(port);
      // The server has ended the hostile connection before the client saw it close.
      if (c.closes) {
        EXPECT_EQ(server_->connection_count(), 1u);
      }
      if (c.reads) {
        EXPECT_EQ(server_->request_count(), 0u);
      }
      ::close(normal);
      ::close(hostile);
      stop_serving();
      if (&c == &cases[0]) {
        descriptors = open_descriptors();
        heap = heap_in_use();
        continue;
      }
      EXPECT_EQ(open_descriptors(), descriptors);
      // Generous: what a case leaks is its messages, thousands of them for the client that never reads.
      EXPECT_LT(heap_in_use(), heap + 256 * 1024);
    }
  }
  // The profile's address was never contacted.
  EXPECT_LT(::accept(other, nullptr, nullptr), 0);
  ::close(other);
}

// Once the system has no room to watch descriptors (its epoll memory or the user's watches have run out), a new
// connection cannot be read: the server closes it, and serves the next one.
TEST_F(IIOPServerTest, ClosesAConnectionTheSystemHasNoRoomToWatch) {
  for (const int error : {ENOMEM, ENOSPC}) {
    SCOPED_TRACE(error);
    const CORBA::UShort port = serve();
    refused_epoll::refuse_adds(1, error);
    const int unwatched = dial(port);
    EXPECT_TRUE(closed(unwatched));
    EXPECT_EQ(refused_epoll::refusals_left(), 0);
    const int normal = served_client(port);
    EXPECT_EQ(server_->connection_count(), 1u);
    ::close(normal);
    ::close(unwatched);
    stop_serving();
    start_pools(MTManager::ServerThreadPool);
  }
}

TEST_F(IIOPServerTest, PutsFragmentsOf1_2RequestsTogether) {
  auto op_request = [](unsigned long id) {
    return request_1_2(id, 3, text("x"), "op", [](Message& m) { m.ulong(1).ulong(2).ulong(3).ulong(4); });
  };
  auto reply_for = [](const char* id) {
    return octets(std::string("47494F50 01020001 00000040 ") + id +
                  " 00000002 00000000 00000027 49444C3A 6F6D672E 6F72672F 434F5242 412F4F42 4A454354 5F4E4F54"
                  "5F455849 53543A31 2E300000 00000000 00000001");
  };
  const auto [first_5, rest_5] = fragmented_1_2(op_request(5), 20, 5);
  const auto [first_6, rest_6] = fragmented_1_2(op_request(6), 28, 6);
  const Octets unpadded = request_1_2(
      7, 3, text("x"), "_non_existent", [](Message&) {}, false);

  struct Case {
    const char* name;
    Octets sent;
    std::vector<Octets> replies;  // in any order
    bool closes;
  };
  const Case cases[] = {
      {"two interleaved fragmented requests",
       cat({first_5, first_6, rest_5, rest_6}),
       {reply_for("00000005"), reply_for("00000006")},
       false},
      {"an argument-less request without padding",
       unpadded,
       {octets("47494F50 01020001 0000000D 00000007 00000000 00000000 01")},
       false},
      {"a Fragment with an unknown id", Message(2, fragment_type).ulong(99).ulong(0).done(), {}, true},
  };
  const CORBA::UShort port = serve(ZORV::giop_1_2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int client = dial(port);
    send_all(client, c.sent);
    std::vector<Octets> replies;
    for (std::size_t i = 0; i < c.replies.size(); ++i) replies.push_back(receive_message(client));
    std::ranges::sort(replies);
    std::vector<Octets> expected = c.replies;
    std::ranges::sort(expected);
    EXPECT_EQ(replies, expected);
    if (c.closes) {
      EXPECT_TRUE(closed(client));
    }
    ::close(client);
  }
}

class IIOPServerRecords : public IIOPServerTest {
 protected:
  void SetUp() override {
    IIOPServerTest::SetUp();
    servants_ = std::make_unique<Servants>(orb_);
  }
  void TearDown() override {
    IIOPServerTest::TearDown();
    servants_.reset();
  }
  CORBA::UShort serve_servants(CORBA::UShort version = ZORV::giop_1_0) {
    const CORBA::UShort port = serve(version);
    servants_->server = server_.get();
    return port;
  }

  std::unique_ptr<Servants> servants_;
};

TEST_F(IIOPServerRecords, OnewaysLiveUntilAnsweredAndWriteNothing) {
  struct Case {
    const char* name;
    Octets sent;
    Octets at_once;  // written before the servant answers
  };
  const Case cases[] = {
      {"a oneway", request_1_0(1, false, text("servedkeep"), "op"), {}},
      {"a 1.2 request that waits for its arrival only", request_1_2(9, 1, text("servedkeep"), "op"),
       octets("47494F50 01020001 0000000C 00000009 00000000 00000000")},
  };
  const int client = dial(serve_servants(ZORV::giop_1_2));
  int invoked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    send_all(client, c.sent);
    if (!c.at_once.empty()) {
      EXPECT_EQ(receive_message(client), c.at_once);
    }
    ASSERT_TRUE(servants_->invoked.reaches(++invoked));
    EXPECT_EQ(server_->request_count(), 1u);
    servants_->answer_kept();
    EXPECT_EQ(server_->request_count(), 0u);
    // Nothing was written for the oneway: the next message answers this.
    send_all(client, locate_unknown);
    EXPECT_EQ(receive_message(client), unknown_object);
  }
  ::close(client);
}

TEST_F(IIOPServerRecords, CancelledRequestsWriteNothingAndKeepTheirConnectionWhileTheServantRuns) {
  const CORBA::UShort port = serve_servants();
  const int a = dial(port);
  const int b = dial(port);
  // The same request id on two connections; a's servant for "late" still runs after the cancel, and so does the one
  // for "gone" after a's connection has closed.
  send_all(a,
           cat({request_1_0(4, true, text("servedkeep"), "late"), request_1_0(5, true, text("servedkeep"), "gone")}));
  send_all(b, request_1_0(4, true, text("servedkeep"), "b"));
  ASSERT_TRUE(servants_->invoked.reaches(3));
  EXPECT_EQ(server_->request_count(), 3u);

  send_all(a, Message(0, cancel_type).ulong(4).done());
  ASSERT_TRUE(servants_->cancelled.reaches(1));
  EXPECT_EQ(server_->request_count(), 2u);
  servants_->answer_kept("late");
  servants_->answer_kept("b");
  EXPECT_EQ(receive_message(b), octets("47494F50 01000001 0000000C 00000000 00000004 00000000"));
  send_all(a, locate_unknown);
  EXPECT_EQ(receive_message(a), unknown_object);
  ::close(b);

  const Servants::Kept gone = servants_->take_kept("gone");
  // The server traces what it aborts.
  ScratchDir dir;
  const std::string log = dir.path("giop.log");
  ZORV::Logger::Log(ZORV::Logger::GIOP, true, log.c_str());
  ::close(a);
  ASSERT_TRUE(servants_->cancelled.reaches(2));
  ZORV::Logger::Log(ZORV::Logger::All, false);
  std::ifstream traced(log);
  const std::string trace((std::istreambuf_iterator<char>(traced)), std::istreambuf_iterator<char>());
  EXPECT_NE(trace.find("\n**aborting id=" + std::to_string(gone.rec->id()) + "\n"), std::string::npos) << trace;
  // With the server and every pool worker gone, the servant still reads what names its connection.
  stop_serving();
  std::unique_ptr<CORBA::Any> peer(gone.rec->principal()->get_property("peer-address"));
  const char* address = nullptr;
  ASSERT_TRUE(*peer >>= address);
  EXPECT_NE(std::string(address).find("127.0.0.1"), std::string::npos) << address;
  servants_->answer(gone);
  start_pools(MTManager::ServerThreadPool);
}

// The identity octets and the peer address a servant reads of a request's principal.
std::pair<std::string, std::string> seen(CORBA::Principal_ptr principal) {
  const std::vector<CORBA::Octet>& octets = principal->octets();
  std::unique_ptr<CORBA::Any> peer(principal->get_property("peer-address"));
  const char* address = nullptr;
  EXPECT_TRUE(*peer >>= address);
  return {std::string(octets.begin(), octets.end()), address != nullptr ? address : ""};
}

TEST_F(IIOPServerRecords, EachRequestSeesThePrincipalItNamesAlsoOnceItsConnectionHasGone) {
  struct Case {
    const char* op;
    Octets sent;
    const char* identity;  // of the process, while the request is read
    const char* octets;    // of the principal the servant sees
  };
  const Octets key = text("servedkeep");
  const auto request_1_0_from = [&](const char* op, const char* principal, unsigned long contexts) {
    Message m(0, request_type);
    m.ulong(contexts);
    for (unsigned long i = 0; i < contexts; ++i) m.ulong(0x5A000000 + i).seq(text("ctx"));
    return m.ulong(1).octet(1).seq(key).string(op).seq(text(principal)).done();
  };
  // Requests that name a principal of their own come between those that share their connection's, which none of
  // them may change; a principal made while the process presents an identity holds it.
  const Case cases[] = {
      {"plain", request_1_0(1, true, key, "plain"), "", ""},
      {"named", request_1_0_from("named", "abc", 0), "", "abc"},
      {"context", request_1_0_from("context", "", 1), "", ""},
      {"named with a context", request_1_0_from("named with a context", "de", 2), "", "de"},
      {"1.2", request_1_2(2, 3, key, "1.2"), "", ""},
      {"plain again", request_1_0(3, true, key, "plain again"), "", ""},
      {"1.2 with an identity", request_1_2(4, 3, key, "1.2 with an identity"), "me", "me"},
      {"1.0 with an identity", request_1_0(5, true, key, "1.0 with an identity"), "me", ""},
      {"1.2 after the identity", request_1_2(6, 3, key, "1.2 after the identity"), "", ""},
  };
  const auto identity = [](const char* octets) {
    CORBA::Principal::Octets seq;
    seq.length(static_cast<CORBA::ULong>(std::strlen(octets)));
    for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = static_cast<CORBA::Octet>(octets[i]);
    CORBA::Principal::set_peer_info(seq);
  };
  const int client = dial(serve_servants(ZORV::giop_1_2));
  int invoked = 0;
  for (const Case& c : cases) {
    identity(c.identity);
    send_all(client, c.sent);
    ASSERT_TRUE(servants_->invoked.reaches(++invoked)) << c.op;
  }
  identity("");
  std::vector<Servants::Kept> kept;
  for (const Case& c : cases) kept.push_back(servants_->take_kept(c.op));
  const auto expect_seen = [&](const char* when) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
      SCOPED_TRACE(std::string(cases[i].op) + ", " + when);
      const auto [octets, peer] = seen(kept[i].rec->principal());
      EXPECT_EQ(octets, cases[i].octets);
      EXPECT_NE(peer.find("127.0.0.1"), std::string::npos) << peer;
    }
  };
  expect_seen("while the connection is open");
  ::close(client);
  ASSERT_TRUE(servants_->cancelled.reaches(static_cast<int>(std::size(cases))));
  // With the server and every pool worker gone, the servants still read what names their connection.
  stop_serving();
  expect_seen("after the connection has gone");
  for (const Servants::Kept& k : kept) servants_->answer(k);
  start_pools(MTManager::ServerThreadPool);
}

TEST_F(IIOPServerRecords, ACancelOfAnIdInUseTwiceTakesTheOldestRequestThatAwaitsAReply) {
  // The connection's own thread serves its requests in the order they came; pool workers would race.
  stop_serving();
  start_pools(MTManager::ServerThreadPerConnection);
  const int client = dial(serve_servants());
  // A client that reuses an id in progress: a oneway, then two requests, all of id 7.
  send_all(client,
           cat({request_1_0(7, false, text("servedkeep"), "oneway"), request_1_0(7, true, text("servedkeep"), "older"),
                request_1_0(7, true, text("servedkeep"), "newer")}));
  ASSERT_TRUE(servants_->invoked.reaches(3));
  send_all(client, Message(0, cancel_type).ulong(7).done());
  ASSERT_TRUE(servants_->cancelled.reaches(1));
  EXPECT_EQ(server_->request_count(), 2u);
  // The older one was cancelled: its answer writes nothing, so the next reply is the locate request's.
  servants_->answer_kept("older");
  servants_->answer_kept("oneway");
  send_all(client, locate_unknown);
  EXPECT_EQ(receive_message(client), unknown_object);
  servants_->answer_kept("newer");
  EXPECT_EQ(receive_message(client), octets("47494F50 01000001 0000000C 00000000 00000007 00000000"));
  EXPECT_EQ(server_->request_count(), 0u);
  ::close(client);
}

TEST_F(IIOPServerRecords, ManyRequestsInProgressOnOneConnectionAreEachAnsweredOrCancelledByTheirId) {
  // Each wave holds many requests of one connection at once; the second reuses the ids of the first, a cancel takes
  // one from the middle of the connection's records, and the answers come from the last to the first.
  constexpr unsigned long count = 80;
  auto reply_to = [](unsigned long id) {
    char hex_id[9];
    std::snprintf(hex_id, sizeof hex_id, "%08lX", id);
    return octets(std::string("47494F50 01000001 0000000C 00000000 ") + hex_id + " 00000000");
  };
  const int client = dial(serve_servants());
  int invoked = 0;
  // Records answered are held to the end, so that no record of the second wave has the address of one of the first
  // and a node that kept its old record would show.
  std::vector<CORBA::ORBInvokeRec*> answered;
  for (const unsigned long cancelled : {77UL, 5UL}) {
    SCOPED_TRACE(cancelled);
    Octets requests;
    for (unsigned long id = 1; id <= count; ++id) {
      requests = cat({requests, request_1_0(id, true, text("servedkeep"), ("op" + std::to_string(id)).c_str())});
    }
    send_all(client, requests);
    invoked += static_cast<int>(count);
    ASSERT_TRUE(servants_->invoked.reaches(invoked));
    send_all(client, Message(0, cancel_type).ulong(cancelled).done());
    ASSERT_TRUE(servants_->cancelled.reaches(cancelled == 77 ? 1 : 2));
    std::vector<Octets> expected, replies;
    // Answered from the last to the first, so that the tables give nodes back in another order than they took them.
    for (unsigned long id = count; id >= 1; --id) {
      const Servants::Kept kept = servants_->take_kept("op" + std::to_string(id));
      orb_->answer_invoke(kept.rec, CORBA::InvokeSucceeded, nullptr, kept.req, 0);
      answered.push_back(kept.rec);
      if (id == cancelled) continue;
      expected.push_back(reply_to(id));
      replies.push_back(receive_message(client));
    }
    EXPECT_EQ(replies, expected);
    EXPECT_EQ(server_->request_count(), 0u);
  }
  ::close(client);
  for (CORBA::ORBInvokeRec* rec : answered) CORBA::ORBInvokeRec::_release(rec);
}

TEST_F(IIOPServerRecords, AnswersBindsAndRepliesThatCannotBeEncoded) {
  auto bind = [](const char* repoid) {
    return request_1_0(1, true, {}, "_bind", [&](Message& m) { m.string(repoid).seq(text("oid")); });
  };
  struct Case {
    const char* name;
    Octets sent;
    Octets reply;
  };
  const Case cases[] = {
      {"a bind the ORB answers", bind("IDL:Served:1.0"),
       cat({octets("47494F50 01000001 00000049 00000000 00000001 00000000 00000001 0000000F"), text("IDL:Served:1.0"),
            octets("0000 00000001 00000000 00000019 00010000 0000000A"), text("127.0.0.1"),
            octets("00 0009 00000001 62")})},
      {"a bind nobody answers", bind("IDL:Other:1.0"),
       octets("47494F50 01000001 0000001C 00000000 00000001 00000000 00000000 00000001 00000000 00000000")},
      // The servant has run: the client must not take the call for one it may repeat.
      {"an exception that cannot be written", request_1_0(2, true, text("servedunwritable"), "op"),
       cat({octets("47494F50 01000001 00000038 00000000 00000002 00000002 0000001E"),
            text("IDL:omg.org/CORBA/MARSHAL:1.0"), octets("00 0000 00000000 00000000")})},
  };
  const int client = dial(serve_servants());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    send_all(client, c.sent);
    EXPECT_EQ(as_hex(receive_message(client)), as_hex(c.reply));
  }
  ::close(client);
}

TEST_F(IIOPServerRecords, ShutdownLetsRequestsInProgressReplyBeforeItClosesTheirConnection) {
  const Octets replied = octets("47494F50 01000001 0000000C 00000000 00000001 00000000");
  {
    SCOPED_TRACE("a request running in another thread");
    const CORBA::UShort port = serve_servants();
    const int idle = dial(port);
    const int busy = dial(port);
    send_all(busy, request_1_0(1, true, text("servedkeep"), "op"));
    ASSERT_TRUE(servants_->invoked.reaches(1));
    // Served before the shutdown, so that the server has the connection.
    send_all(idle, locate_unknown);
    EXPECT_EQ(receive_message(idle), unknown_object);

    server_->shutdown(FALSE);
    EXPECT_EQ(receive_message(idle), close_connection);
    EXPECT_TRUE(closed(idle));
    // Not taken any more: the client learns from the CloseConnection that it was not served.
    send_all(busy, request_1_0(2, true, text("servedanswer"), "op"));
    servants_->answer_kept();
    EXPECT_EQ(receive_message(busy), replied);
    EXPECT_EQ(receive_message(busy), close_connection);
    EXPECT_TRUE(closed(busy));
    ::close(idle);
    ::close(busy);
    EXPECT_EQ(server_->request_count(), 0u);
    server_.reset();
  }
  {
    SCOPED_TRACE("a servant that shuts the server down");
    const int client = dial(serve_servants());
    send_all(client, request_1_0(1, true, text("servedshutdown"), "op"));
    EXPECT_EQ(receive_message(client), replied);
    EXPECT_EQ(receive_message(client), close_connection);
    EXPECT_TRUE(closed(client));
    ::close(client);
  }
}

TEST_F(IIOPServerTest, ListenFailsWithoutAnAddressOrAnAcceptWorker) {
  stop_serving();
  start_pools(MTManager::ServerThreadPerConnection);
  const CORBA::UShort port = serve();
  const ZORV::InetAddress taken("127.0.0.1", port);
  EXPECT_FALSE(server_->listen(&taken, nullptr));
  // The accept worker that the failed listen took is free again, or freeing the pools would wait for it.
  stop_serving();

  start_pools(MTManager::ServerThreadPerConnection);
  const CORBA::UShort first = serve();
  const ZORV::InetAddress any("127.0.0.1", 0);
  for (int i = 1; i < 20; ++i) EXPECT_TRUE(server_->listen(&any, nullptr)) << i;
  EXPECT_FALSE(server_->listen(&any, nullptr));
  const int client = served_client(first);
  ::close(client);
}

TEST(DummyDispatcher, TakesEveryRegistrationAndNeverCallsBack) {
  struct Never : CORBA::DispatcherCallback {
    void callback(CORBA::Dispatcher*, CORBA::Dispatcher::Event) override { ADD_FAILURE() << "called back"; }
  } never;
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
  ASSERT_EQ(::write(sockets[1], "x", 1), 1);
  ZORV::DummyDispatcher dummy;
  ZORV::SelectDispatcher other;
  EXPECT_TRUE(dummy.rd_event(&never, sockets[0]));
  EXPECT_TRUE(dummy.wr_event(&never, sockets[0]));
  EXPECT_TRUE(dummy.ex_event(&never, sockets[0]));
  dummy.tm_event(&never, 0);
  dummy.block(FALSE);
  EXPECT_TRUE(dummy.isblocking());
  EXPECT_TRUE(dummy.idle());
  dummy.run(FALSE);
  EXPECT_TRUE(dummy.move(&other));
  EXPECT_TRUE(other.idle());
  dummy.remove(&never, CORBA::Dispatcher::All);
  ::close(sockets[0]);
  ::close(sockets[1]);
}

// The server is the process's one; a second is a broken invariant, and once the first has gone there is none.
TEST_F(IIOPServerTest, IsTheProcessServerAndASecondOneIsABrokenInvariant) {
  serve();
  EXPECT_EQ(ZORV::IIOPServer::iiopserver_instance(), server_.get());
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ZORV::IIOPServer(orb_, ZORV::giop_1_0, 0), testing::KilledBySignal(SIGABRT), "");
  stop_serving();
  EXPECT_EQ(ZORV::IIOPServer::iiopserver_instance(), nullptr);
  start_pools(MTManager::ServerThreadPool);
}

// Outside the thread-pool model the connections and the transport servers are given the dummy dispatcher and block
// in threads of their own: the server answers while nothing drives its ORB's dispatcher. In the thread-pool model it
// is the ORB's.
TEST_F(IIOPServerTest, AThreadPerConnectionServerNeedsNoDispatcherDriven) {
  stop_serving();
  start_pools(MTManager::ServerThreadPerConnection);
  int argc = 0;
  CORBA::ORB_var orb = new CORBA::ORB(argc, nullptr, "");
  orb->dispatcher_factory(new ZORV::SelectDispatcherFactory);
  orb->dispatcher(orb->create_dispatcher());
  {
    ZORV::IIOPServer server(orb.in(), ZORV::giop_1_0, 0);
    EXPECT_NE(server.Dispatcher(), orb->dispatcher());
    EXPECT_TRUE(server.Dispatcher()->isblocking());
    const ZORV::InetAddress here("127.0.0.1", 0);
    const CORBA::Address* bound = nullptr;
    ASSERT_TRUE(server.listen(&here, nullptr, &bound));
    const int first = served_client(dynamic_cast<const ZORV::InetAddress&>(*bound).port());
    const int second = served_client(dynamic_cast<const ZORV::InetAddress&>(*bound).port());
    // Each connection is read by its own thread: the first, idle, holds nobody up.
    send_all(first, locate_unknown);
    EXPECT_EQ(receive(first, unknown_object.size()), unknown_object);
    EXPECT_TRUE(orb->dispatcher()->idle());
    ::close(first);
    ::close(second);
  }
  MTManager::free();
  start_pools(MTManager::ServerThreadPool);
  ZORV::IIOPServer pooled(orb.in(), ZORV::giop_1_0, 0);
  EXPECT_EQ(pooled.Dispatcher(), orb->dispatcher());
}

TEST_F(IIOPServerTest, StopsListeningOnOneAddress) {
  const CORBA::UShort first = serve();
  const ZORV::InetAddress any("127.0.0.1", 0);
  const CORBA::Address* bound = nullptr;
  ASSERT_TRUE(server_->listen(&any, nullptr, &bound));
  const CORBA::UShort second = dynamic_cast<const ZORV::InetAddress&>(*bound).port();

  const ZORV::InetAddress stopped("127.0.0.1", first);
  EXPECT_TRUE(server_->stop_listening(&stopped));
  EXPECT_FALSE(server_->stop_listening(&stopped));
  const int refused = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(first);
  EXPECT_NE(::connect(refused, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ::close(refused);
  ::close(served_client(second));
}

}  // namespace

TEST_F(IIOPServerTest, ClosesConnectionsBeyondTheLimitAtOnce) {
  for (const auto model : {MTManager::ServerThreadPool, MTManager::ServerThreadPerConnection}) {
    SCOPED_TRACE(model);
    stop_serving();
    start_pools(model);
    ZORV::ResourceManager& resources = orb_->resource_manager();
    const unsigned long limit = resources.connection_limit();
    resources.connection_limit(2);
    const CORBA::UShort port = serve();
    const int first = served_client(port);
    const int second = served_client(port);
    const int third = dial(port);
    EXPECT_TRUE(closed(third));
    ::close(third);
    ::close(first);
    // The first one's place comes free once the server has seen it close.
    int next = -1;
    for (int tries = 0; tries < 1000 && next < 0; ++tries) {
      next = dial(port);
      send_all(next, locate_unknown);
      if (receive_message(next) != unknown_object) {
        ::close(next);
        next = -1;
      }
    }
    EXPECT_GE(next, 0);
    ::close(next);
    ::close(second);
    stop_serving();
    resources.connection_limit(limit);
  }
}

// Sends whole locate requests on fd, one stream of them however the sends are cut, until the server has taken
// nothing for a second, or has closed, or up to limit octets.
void flood(int fd, std::size_t limit) {
  const Octets many = times(locate_unknown, 10000);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  for (std::size_t sent = 0; sent < limit;) {
    const std::size_t at = sent % many.size();
    const ssize_t n = ::send(fd, many.data() + at, many.size() - at, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    // A socket the server has closed polls ready at once, and would be sent to for ever.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return;
    pollfd room{fd, POLLOUT, 0};
    if (::poll(&room, 1, 1000) <= 0) return;
  }
}

TEST_F(IIOPServerTest, StopsWhileAClientNeverReadsItsReplies) {
  for (const auto model : {MTManager::ServerThreadPool, MTManager::ServerThreadPerConnection}) {
    SCOPED_TRACE(model);
    stop_serving();
    start_pools(model);
    const int hostile = dial(serve(), 1024);
    // Thread per connection: the connection's thread is held in a reply that the client never takes.
    flood(hostile, 8 << 20);
    auto stopped = std::async(std::launch::async, [this] { stop_serving(); });
    if (stopped.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ADD_FAILURE() << "the server waits for a client that never reads";
      std::abort();
    }
    ::close(hostile);
  }
}

// Whether the server ends fd, once what is in transit has been read, within the socket's patience.
bool ended_by_server(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::vector<unsigned char> chunk(1 << 16);
  for (;;) {
    const ssize_t got = ::recv(fd, chunk.data(), chunk.size(), 0);
    if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
    if (got < 0) return false;
  }
}

// A shutdown that waits for the last replies must not wait for ever for a client that takes none of them. With a
// thread per connection the connection's thread is held in the write of a reply; in either model the connection is
// closed and the thread let go, and the ORB's shutdown ends.
TEST_F(IIOPServerTest, AShutdownThatWaitsForTheLastRepliesEndsWhileAClientNeverReadsThem) {
  for (const auto model : {MTManager::ServerThreadPool, MTManager::ServerThreadPerConnection}) {
    SCOPED_TRACE(model);
    stop_serving();
    start_pools(model);
    int argc = 0;
    CORBA::ORB_var orb = new CORBA::ORB(argc, nullptr, "");
    orb->dispatcher_factory(new ZORV::SelectDispatcherFactory);
    orb->dispatcher(orb->create_dispatcher());
    auto server = std::make_unique<ZORV::IIOPServer>(orb.in(), ZORV::giop_1_0, 0);
    const ZORV::InetAddress here("127.0.0.1", 0);
    const CORBA::Address* bound = nullptr;
    ASSERT_TRUE(server->listen(&here, nullptr, &bound));
    const int hostile = dial(dynamic_cast<const ZORV::InetAddress&>(*bound).port(), 1024);
    {
      // The thread-pool server accepts and reads in the ORB's dispatcher.
      std::atomic<bool> flooding{true};
      std::thread driver([&] {
        while (flooding.load()) orb->dispatcher()->run(FALSE);
      });
      flood(hostile, 8 << 20);
      flooding.store(false);
      orb->dispatcher()->wake();
      driver.join();
    }
    auto stopped = std::async(std::launch::async, [&] { orb->shutdown(TRUE); });
    const bool ended = stopped.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the shutdown waits for a client that never reads";
    if (ended) {
      EXPECT_TRUE(ended_by_server(hostile));
    }
    // Closing lets a writer still held go; a shutdown that still does not end holds the ORB, which nothing can then
    // clean up.
    ::close(hostile);
    if (stopped.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ADD_FAILURE() << "the shutdown waits although the client has gone";
      std::abort();
    }
    server.reset();
    orb->destroy();
  }
}
