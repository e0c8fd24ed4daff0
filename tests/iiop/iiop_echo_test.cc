// Two processes talk: this one calls the echo server in every client model, server model and GIOP version.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/reference/inet_address.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "echo_child.h"
#include "giop/wire.h"
#include "support/empty_sequences.h"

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

// A value around an empty sequence of any basic type travels both ways, in GIOP 1.0 and 1.2, whichever alignment the
// sequence's count ends at in the any and in the message.
TEST_F(IIOPEchoTest, AnEmptySequenceOfEveryBasicTypeTravelsInAnAny) {
  orb_ = iiop_test::init({});
  EchoServer server({"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  for (const CORBA::UShort version : {0x0100, 0x0102}) {
    CORBA::Object_var obj = server.object(orb_.in(), version);
    for (const support::EmptySequence& c : support::empty_sequences()) {
      SCOPED_TRACE(c.name + " in GIOP 1." + std::to_string(version & 0xff));
      const CORBA::Any sent = c.received();
      try {
        EXPECT_TRUE(echo(obj.in(), sent) == sent);
      } catch (const CORBA::SystemException& ex) {
        ADD_FAILURE() << ex._repoid() << " minor " << ex.minor() << ", completed " << ex.completed();
      }
    }
  }
}

// The server reads an empty sequence in an any as a standard peer writes it, with no padding after its count, and
// answers the same way: a sequence<long long> whose count ends four octets past a multiple of eight in the Request,
// and a struct of one, then a long, whose count ends so in the Reply.
TEST_F(IIOPEchoTest, AStandardPeersEmptySequenceInAnAnyIsReadAndAnsweredAsItWrites) {
  using giop_test::Message;
  orb_ = iiop_test::init({});
  EchoServer server({"-ORBIIOPAddr", "inet:127.0.0.1:0"});
  CORBA::Object_var obj = server.object(orb_.in());
  const auto* profile = dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->get_profile(0));
  ASSERT_NE(profile, nullptr);
  CORBA::ULong key_length = 0;
  const CORBA::Octet* key = profile->objectkey(key_length);

  const giop_test::Octets long_longs = Message::encapsulation().ulong(23).ulong(0).octets();
  const giop_test::Octets spectrum = Message::encapsulation()
                                         .string("IDL:Spectrum:1.0")
                                         .string("Spectrum")
                                         .ulong(2)
                                         .string("samples")
                                         .ulong(19)
                                         .seq(long_longs)
                                         .string("after")
                                         .ulong(3)
                                         .octets();
  // Each any as a standard peer writes it, in the Request and in the Reply alike.
  struct Case {
    const char* name;
    std::function<void(Message&)> any;
  };
  const Case cases[] = {
      {"sequence<long long>", [&](Message& m) { m.ulong(19).seq(long_longs).ulong(0); }},
      {"struct of a sequence<long long> and a long", [&](Message& m) { m.ulong(15).seq(spectrum).ulong(0).ulong(7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const giop_test::Octets request =
        giop_test::request_1_0(1, true, giop_test::Octets(key, key + key_length), "echo_any", c.any);
    // No service context, request id 1, NO_EXCEPTION, then the any.
    Message reply(0, 1);
    reply.ulong(0).ulong(1).ulong(0);
    c.any(reply);
    const int fd = giop_test::dial(profile->inet_addr().port());
    giop_test::send_all(fd, request);
    EXPECT_EQ(giop_test::receive_message(fd), reply.done());
    ::close(fd);
  }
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
