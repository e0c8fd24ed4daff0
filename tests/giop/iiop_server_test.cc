// The IIOP server against a client that speaks literal octets over a loopback socket.
#include "giop/iiop_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/base/hex.h>
#include <zorv/reference/inet_address.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/test_adapter.h"
#include "thread/mt_manager.h"

namespace {

using Octets = std::vector<unsigned char>;
using ZORV::MTManager;

Octets hex(std::string text) {
  std::erase(text, ' ');
  Octets octets;
  EXPECT_TRUE(ZORV::parse_hex(text.data(), text.size(), octets)) << text;
  return octets;
}

Octets text(const char* s) { return Octets(s, s + std::strlen(s)); }

Octets cat(std::initializer_list<Octets> parts) {
  Octets all;
  for (const Octets& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A client socket connected to port on 127.0.0.1, which gives up reading after a generous time.
int dial(CORBA::UShort port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  timeval patience{30, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return fd;
}

void send_all(int fd, const Octets& octets) {
  ASSERT_EQ(::send(fd, octets.data(), octets.size(), MSG_NOSIGNAL), static_cast<ssize_t>(octets.size()));
}

// n octets, or fewer when the server closes first.
Octets receive(int fd, std::size_t n) {
  Octets octets(n);
  std::size_t at = 0;
  while (at < n) {
    const ssize_t got = ::recv(fd, octets.data() + at, n - at, 0);
    if (got <= 0) break;
    at += static_cast<std::size_t>(got);
  }
  octets.resize(at);
  return octets;
}

// Whether the server has closed: the end of the stream comes, after whatever it still sent.
bool closed(int fd) {
  unsigned char octet;
  return ::recv(fd, &octet, 1, 0) == 0;
}

class IIOPServerTest : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = test_orb();
    ZORV::register_input_handler();
    MTManager::server_concurrency_model(MTManager::ServerThreadPool);
    MTManager::thread_setup(0, 4);
    driver_ = std::thread([this] {
      while (!stop_.load()) orb_->dispatcher()->run(FALSE);
    });
  }
  void TearDown() override {
    server_.reset();
    stop_.store(true);
    orb_->dispatcher()->wake();
    driver_.join();
    MTManager::free();
    MTManager::request_handler(nullptr);
  }

  // A server of GIOP 1.minor listening on 127.0.0.1; answers its port.
  CORBA::UShort serve(CORBA::UShort version = ZORV::giop_1_0, CORBA::ULong max_size = 0) {
    server_ = std::make_unique<ZORV::IIOPServer>(orb_, version, max_size);
    const ZORV::InetAddress here("127.0.0.1", 0);
    const CORBA::Address* bound = nullptr;
    EXPECT_TRUE(server_->listen(&here, nullptr, &bound));
    return dynamic_cast<const ZORV::InetAddress&>(*bound).port();
  }

  CORBA::ORB_ptr orb_ = nullptr;
  std::unique_ptr<ZORV::IIOPServer> server_;
  std::atomic<bool> stop_{false};
  std::thread driver_;
};

const Octets locate_unknown = hex("47494F50 01000003 00000009 00000007 00000001 78");
const Octets unknown_object = hex("47494F50 01000104 08000000 07000000 00000000");

TEST_F(IIOPServerTest, AnswersRequestsForObjectsItDoesNotHave) {
  const int client = dial(serve());
  send_all(client, locate_unknown);
  EXPECT_EQ(receive(client, unknown_object.size()), unknown_object);

  const Octets non_existent = cat({hex("47494F50 01000000 0000002C 00000000 00000001 01000000 00000001 78000000"
                                       "0000000E"),
                                   text("_non_existent"), hex("000000 00000000")});
  const Octets exists_not = hex("47494F50 01000001 0000000D 00000000 00000001 00000000 01");
  send_all(client, non_existent);
  EXPECT_EQ(receive(client, exists_not.size()), exists_not);
  ::close(client);
}

TEST_F(IIOPServerTest, RefusesWhatItCannotReadAndKeepsServingOthers) {
  struct Case {
    const char* name;
    CORBA::ULong max_size;
    Octets sent;
    Octets answer;  // before the server closes
  };
  const Octets message_error = hex("47494F50 01000106 00000000");
  Octets close_1024 = hex("47494F50 01000005 00000400");
  close_1024.resize(12 + 1024);
  const Case cases[] = {
      {"VersionAboveTheServer", 0, hex("47494F50 01020000 00000000"), message_error},
      {"RequestThatDoesNotDecode", 0, hex("47494F50 01000000 00000004 00000005"), message_error},
      {"FiftyUndecodableRequestsInOneWrite", 0,
       [] {
         Octets all;
         for (int i = 0; i < 50; ++i) {
           const Octets one = hex("47494F50 01000000 00000004 00000005");
           all.insert(all.end(), one.begin(), one.end());
         }
         return all;
       }(),
       message_error},
      {"SizeAboveTheMaximum", 1024, hex("47494F50 01000005 00000401"), {}},
      {"SizeOfFourGigabytes", 0, hex("47494F50 01000000 FFFFFFFF"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CORBA::UShort port = serve(ZORV::giop_1_0, c.max_size);
    const int hostile = dial(port);
    send_all(hostile, c.sent);
    EXPECT_EQ(receive(hostile, c.answer.size()), c.answer);
    EXPECT_TRUE(closed(hostile));
    ::close(hostile);

    // A message at the maximum, which a server ignores from a client, leaves the connection open.
    const int normal = dial(port);
    send_all(normal, cat({close_1024, locate_unknown}));
    EXPECT_EQ(receive(normal, unknown_object.size()), unknown_object);
    ::close(normal);
    server_.reset();
  }
}

}  // namespace
