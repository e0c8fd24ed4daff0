// Two processes talk: this one calls the echo server in every client model, server model and GIOP version.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/reference/inet_address.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "echo_child.h"
#include "giop/wire.h"

namespace {

using iiop_test::echo;
using iiop_test::EchoServer;
using iiop_test::OctetSeq;

const std::vector<std::string> server_models[] = {
    {"-ORBThreadPool"}, {"-ORBThreadPerConnection"}, {"-ORBThreadPerRequest"}};
constexpr CORBA::UShort versions[] = {0x0100, 0x0101, 0x0102};

// Each test makes the process ORB and takes it down again.
class IIOPEchoTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!CORBA::is_nil(orb_)) orb_->destroy();
  }
  CORBA::ORB_var orb_;
};

class IIOPEchoMatrix : public IIOPEchoTest, public testing::WithParamInterface<const char*> {};

TEST_P(IIOPEchoMatrix, EchoesEveryTypeFromManyThreadsInEveryServerModelAndVersion) {
  constexpr int threads = 8;
  OctetSeq large;
  large.length(16u << 20);
  for (CORBA::ULong i = 0; i < large.length(); ++i) large[i] = static_cast<CORBA::Octet>(i * 7);

  orb_ = iiop_test::init({"-ORBGIOPVersion", "1.2", GetParam()});
  for (const auto& model : server_models) {
    std::vector<std::string> options = model;
    options.insert(options.end(), {"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
    EchoServer server(options);
    for (const CORBA::UShort version : versions) {
      SCOPED_TRACE(model[0] + " GIOP 1." + std::to_string(version & 0xff));
      CORBA::Object_var obj = server.object(orb_.in(), version);
      std::atomic<int> wrong{0};
      std::vector<std::thread> callers;
      for (int t = 0; t < threads; ++t) {
        callers.emplace_back([&, t] {
          try {
            const std::string text = "thread " + std::to_string(t) + " \xE9";
            wrong += echo(obj.in(), CORBA::Long{-7 * t}) != -7 * t;
            wrong += echo(obj.in(), CORBA::Double{t + 0.25}) != t + 0.25;
            wrong += echo(obj.in(), text.c_str()) != text;
            if (t == 0) {
              const OctetSeq back = echo(obj.in(), large);
              wrong += back.length() != large.length() ||
                       std::memcmp(back.get_buffer(), large.get_buffer(), large.length()) != 0;
            }
          } catch (const CORBA::Exception& ex) {
            ADD_FAILURE() << "thread " << t << ": " << ex._repoid();
            ++wrong;
          }
        });
      }
      for (std::thread& caller : callers) caller.join();
      EXPECT_EQ(wrong.load(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ClientModels, IIOPEchoMatrix,
                         testing::Values("-ORBClientThreaded", "-ORBClientReactive", "-ORBClientThreadedBlocking"));

TEST_F(IIOPEchoTest, WideStringsTravelAsUtf16InTwelveAndNotAtAllInTen) {
  orb_ = iiop_test::init({"-ORBGIOPVersion", "1.2"});

  // On the wire: the length in octets, the byte order mark, then little-endian units.
  CORBA::UShort port = 0;
  const int raw = giop_test::listener(port);
  const CORBA::Octet key = 'x';
  CORBA::Object_var scripted = orb_->ior_to_object(new CORBA::IOR(
      "IDL:X:1.0",
      {new ZORV::IIOPProfile(&key, 1, ZORV::InetAddress("127.0.0.1", port), CORBA::MultiComponent(), 0x0102)}));
  std::vector<unsigned char> request;
  std::thread peer([&] {
    const int conn = ::accept(raw, nullptr, nullptr);
    unsigned char header[12];
    ASSERT_EQ(::recv(conn, header, sizeof header, MSG_WAITALL), 12);
    const bool little = (header[6] & 1) != 0;
    CORBA::ULong size = 0;
    for (int i = 0; i < 4; ++i) size |= CORBA::ULong{header[8 + i]} << (little ? 8 * i : 24 - 8 * i);
    request.resize(size);
    ASSERT_EQ(::recv(conn, request.data(), size, MSG_WAITALL), static_cast<ssize_t>(size));
    // No answer: the client gives up when the connection closes.
    ::close(conn);
  });
  EXPECT_THROW(echo(scripted.in(), L"AB"), CORBA::TRANSIENT);
  peer.join();
  ::close(raw);
  ASSERT_GE(request.size(), 10u);
  // The argument ends the request, in the client's byte order.
  const std::vector<unsigned char> tail(request.end() - 10, request.end());
  const std::vector<unsigned char> length_be = {0, 0, 0, 6, 0xFF, 0xFE, 0x41, 0, 0x42, 0};
  const std::vector<unsigned char> length_le = {6, 0, 0, 0, 0xFF, 0xFE, 0x41, 0, 0x42, 0};
  EXPECT_TRUE(tail == length_be || tail == length_le);

  EchoServer server({"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var twelve = server.object(orb_.in(), 0x0102);
  EXPECT_EQ(echo(twelve.in(), L"\U0001D11E"), L"\U0001D11E");
  CORBA::Object_var ten = server.object(orb_.in(), 0x0100);
  try {
    echo(ten.in(), L"AB");
    ADD_FAILURE() << "a wide string went out in GIOP 1.0";
  } catch (const CORBA::MARSHAL& ex) {
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
}

TEST_F(IIOPEchoTest, TextReachesAUtf8ServerInItsCodeSet) {
  orb_ = iiop_test::init({"-ORBGIOPVersion", "1.2"});
  EchoServer server({"-ORBNativeCS", "*UTF-8*", "-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var obj = server.object(orb_.in());
  EXPECT_EQ(iiop_test::string_octets(obj.in(), "\xE9\n"), (std::vector<unsigned char>{0xC3, 0xA9, 0x0A}));
}

TEST_F(IIOPEchoTest, ARequestAndItsReplyCrossUdpAndAnOversizedDatagramFails) {
  orb_ = iiop_test::init({});
  EchoServer server({"-ORBIIOPAddr", "inet-dgram:127.0.0.1:0"});
  CORBA::Object_var obj = server.object(orb_.in());
  EXPECT_EQ(echo(obj.in(), CORBA::Long{4711}), 4711);
  OctetSeq oversized;
  oversized.length(20000);
  EXPECT_THROW(echo(obj.in(), oversized), CORBA::SystemException);
}

TEST_F(IIOPEchoTest, AStartAfterDestroyListensOnTheSameFixedPort) {
  CORBA::UShort port = 0;
  ::close(giop_test::listener(port));
  const std::string addr = "inet:127.0.0.1:" + std::to_string(port);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    orb_ = iiop_test::init({"-ORBIIOPAddr", addr});
    const CORBA::IORProfile* profile = orb_->ior_template()->profile(CORBA::IORProfile::TAG_INTERNET_IOP);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->addr()->stringify(), addr);
    orb_->destroy();
    orb_ = CORBA::ORB::_nil();
  }
}

}  // namespace
