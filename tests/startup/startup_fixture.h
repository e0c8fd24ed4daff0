// What the start-up tests share: an argument vector, a look at the IIOP proxy and server that ORB_init made, and a
// stand-in for the ORB initializers that records what ORB_init asks of it.
#pragma once

#include "core/orb_initializers.h"
#include "giop/wire.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/reference/address.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// argv of a program named "prog", with the words given after its name.
class Args {
 public:
  explicit Args(const std::vector<std::string>& words) : words_{"prog"} {
    words_.insert(words_.end(), words.begin(), words.end());
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
    argc = static_cast<int>(words_.size());
  }
  Args(const Args&) = delete;
  Args& operator=(const Args&) = delete;

  char** argv() { return pointers_.data(); }
  // The words left behind the program's name.
  std::vector<std::string> left() const {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(pointers_[i]);
    return words;
  }

  int argc;

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};
// What ORB_init made, seen from outside: the profiles the server published and the GIOP version the proxy speaks.
namespace started {

// The IIOP profiles of the ORB's template, as address and version.
inline std::vector<std::pair<std::string, CORBA::UShort>> server_profiles(CORBA::ORB_ptr orb) {
  std::vector<std::pair<std::string, CORBA::UShort>> found;
  const CORBA::IOR* ior = orb->ior_template();
  for (const CORBA::IORProfile* p = ior->profile(CORBA::IORProfile::TAG_INTERNET_IOP); p != nullptr;
       p = ior->profile(CORBA::IORProfile::TAG_INTERNET_IOP, FALSE, p)) {
    const auto* iiop = dynamic_cast<const ZORV::IIOPProfile*>(p);
    found.emplace_back(p->addr()->stringify(), iiop != nullptr ? iiop->iiop_version() : 0);
  }
  return found;
}

// A reference of orb to the object "x" at port on 127.0.0.1, through a profile that allows GIOP 1.2.
inline CORBA::Object_ptr remote_object(CORBA::ORB_ptr orb, CORBA::UShort port) {
  const CORBA::Octet key = 'x';
  auto* profile = new ZORV::IIOPProfile(&key, 1, ZORV::InetAddress("127.0.0.1", port), CORBA::MultiComponent(), 0x0102);
  return orb->ior_to_object(new CORBA::IOR("IDL:X:1.0", {profile}));
}

// Whether the ORB has a client proxy: without one the ORB itself answers that a remote object does not exist; with
// one the call goes to a port where nobody listens.
inline bool has_proxy(CORBA::ORB_ptr orb) {
  CORBA::UShort port = 0;
  ::close(giop_test::listener(port));
  CORBA::Object_ptr obj = remote_object(orb, port);
  giop_test::PlainRequest req;
  orb->invoke(obj, &req, nullptr, TRUE);
  CORBA::release(obj);
  return req.exception() != nullptr && std::string(req.exception()->_repoid()) == "IDL:omg.org/CORBA/COMM_FAILURE:1.0";
}

// The GIOP version, major * 256 + minor, of the first request the proxy writes to a server of 1.2.
inline CORBA::UShort proxy_version(CORBA::ORB_ptr orb) {
  CORBA::UShort port = 0;
  const int server = giop_test::listener(port);
  CORBA::Object_ptr obj = remote_object(orb, port);
  giop_test::PlainRequest req;
  orb->invoke(obj, &req, nullptr, FALSE);
  CORBA::release(obj);
  const int conn = ::accept(server, nullptr, nullptr);
  unsigned char header[12] = {};
  std::size_t at = 0;
  while (conn >= 0 && at < sizeof header) {
    const ssize_t got = ::recv(conn, header + at, sizeof header - at, 0);
    if (got <= 0) break;
    at += static_cast<std::size_t>(got);
  }
  ::close(conn);
  ::close(server);
  return static_cast<CORBA::UShort>(header[4] << 8 | header[5]);
}

// Whether the server takes a message of size octets: it answers the undecodable body with MessageError, and closes
// without a word on a message above its limit.
inline bool server_takes(CORBA::ORB_ptr orb, CORBA::ULong size) {
  const auto profiles = server_profiles(orb);
  EXPECT_FALSE(profiles.empty());
  if (profiles.empty()) return false;
  const CORBA::UShort port =
      dynamic_cast<const ZORV::InetAddress*>(orb->ior_template()->profile(CORBA::IORProfile::TAG_INTERNET_IOP)->addr())
          ->port();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  std::vector<unsigned char> message(12 + size, 0xFF);
  const unsigned char header[12] = {'G',
                                    'I',
                                    'O',
                                    'P',
                                    1,
                                    0,
                                    0,
                                    0,
                                    static_cast<unsigned char>(size >> 24),
                                    static_cast<unsigned char>(size >> 16),
                                    static_cast<unsigned char>(size >> 8),
                                    static_cast<unsigned char>(size)};
  std::copy(std::begin(header), std::end(header), message.begin());
  // The thread-pool server accepts and reads in the ORB's dispatcher, which nobody else drives here.
  std::atomic<bool> done{false};
  std::thread driver([&] {
    while (!done.load()) orb->dispatcher()->run(FALSE);
  });
  ::send(fd, message.data(), message.size(), MSG_NOSIGNAL);
  unsigned char answer[12];
  const ssize_t got = ::recv(fd, answer, sizeof answer, MSG_WAITALL);
  ::close(fd);
  done.store(true);
  orb->dispatcher()->wake();
  driver.join();
  return got == 12 && answer[7] == 6;
}

}  // namespace started

// Records the steps of the ORB initializers, and runs what a test gives it in pre_init.
class RecordingInitializers : public ZORV::OrbInitializers {
 public:
  void prepare() override { steps.push_back("prepare"); }
  void pre_init(CORBA::ORB* orb, const char* orb_id, int& argc, char** argv) override {
    steps.push_back(std::string("pre_init ") + orb_id);
    if (on_pre_init) on_pre_init(orb, argc, argv);
  }
  void post_init() override { steps.push_back("post_init"); }
  void commit() override { steps.push_back("commit"); }
  void destroy_all() override { steps.push_back("destroy_all"); }
  void restore() override { steps.push_back("restore"); }

  std::vector<std::string> steps;
  std::function<void(CORBA::ORB*, int&, char**)> on_pre_init;
};

// Gives each test a process without ORB, and takes down the ORB a test leaves behind. The ORB initializers that a
// test installs in place of the interceptors' own are replaced by those again when it ends.
class StartupTest : public testing::Test {
 protected:
  void TearDown() override {
    CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", FALSE);
    if (!CORBA::is_nil(orb)) orb->destroy();
    ZORV::install_orb_initializers(installed_);
  }

  // ORB_init with words after the program name; answers the ORB and leaves the remaining words in left.
  CORBA::ORB_ptr init(const std::vector<std::string>& words, std::vector<std::string>* left = nullptr) {
    Args args(words);
    CORBA::ORB_ptr orb = CORBA::ORB_init(args.argc, args.argv());
    if (left) *left = args.left();
    return orb;
  }

 private:
  ZORV::OrbInitializers* const installed_ = ZORV::orb_initializers();
};
