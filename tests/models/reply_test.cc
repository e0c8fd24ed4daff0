// A reply that cannot be written, because its result, an out value or the user exception holds a wide string the
// request's GIOP version cannot carry, is answered with a well-formed MARSHAL reply, in every server model and GIOP
// version, through the skeleton and the dynamic skeleton alike; the connection goes on answering the calls beside it.
#include <replies.h>
#include <sys/time.h>

#include <atomic>
#include <string>
#include <thread>

#include "raw_peer.h"

namespace models_test {
namespace {

// A wide character that GIOP 1.minor cannot write: any at all before 1.2, one beyond Unicode in 1.2.
CORBA::ULong unwritable(unsigned char minor) { return minor < 2 ? 'A' : 0x110000; }
// Whether each servant asked answers through the dynamic skeleton. An any cannot hold a character beyond Unicode,
// so in 1.2 only the skeleton is asked.
std::vector<bool> skeletons(unsigned char minor) { return minor < 2 ? std::vector{false, true} : std::vector{false}; }

using Octets = std::vector<unsigned char>;

// The reply server in a model, serving references in GIOP 1.minor.
class ReplyServer {
 public:
  ReplyServer(const Model& model, unsigned char minor)
      : child_(REPLY_SERVER,
               {model.option, "-ORBIIOPAddr", "inet:127.0.0.1:0", "-ORBIIOPVersion", "1." + std::to_string(minor)}) {
    child_.read_line(skeleton_);
    child_.read_line(dynamic_);
  }

  // The object served through its skeleton, or through the dynamic skeleton.
  Replies::Wide_ptr wide(CORBA::ORB_ptr orb, bool dynamic) const {
    CORBA::Object_var obj = orb->string_to_object((dynamic ? dynamic_ : skeleton_).c_str());
    return Replies::Wide::_narrow(obj.in());
  }

 private:
  ChildServer child_;
  std::string skeleton_;
  std::string dynamic_;
};

// A connection of the test's own, closed at the end of its scope. Its reads give up after a few seconds, so that a
// reply whose header counts fewer octets than follow fails the test instead of leaving it waiting for the rest of a
// message that never comes.
struct Connection {
  explicit Connection(int fd) : fd(fd) {
    const timeval patience{5, 0};
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (fd >= 0) ::close(fd);
  }
  const int fd;
};

// One whole message read from fd; empty when the connection ends or stays silent first.
Octets read_message(int fd) {
  Octets message(12);
  if (::recv(fd, message.data(), 12, MSG_WAITALL) != 12) return {};
  const std::size_t size = (std::size_t{message[8]} << 24) | (message[9] << 16) | (message[10] << 8) | message[11];
  message.resize(12 + size);
  if (size != 0 && ::recv(fd, message.data() + 12, size, MSG_WAITALL) != static_cast<ssize_t>(size)) return {};
  return message;
}

void append_ulong(Octets& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<unsigned char>(value >> shift));
}

// A big-endian Reply in GIOP 1.minor without service contexts: its header, then body, which starts where the
// version aligns it (the body of every reply here starts at a multiple of 8 in every version).
Octets reply(unsigned char minor, std::uint32_t request_id, std::uint32_t status, const Octets& body) {
  Octets head;
  if (minor < 2) append_ulong(head, 0);
  append_ulong(head, request_id);
  append_ulong(head, status);
  if (minor == 2) append_ulong(head, 0);
  Octets message{'G', 'I', 'O', 'P', 1, minor, 0, 1};
  append_ulong(message, static_cast<std::uint32_t>(head.size() + body.size()));
  message.insert(message.end(), head.begin(), head.end());
  message.insert(message.end(), body.begin(), body.end());
  return message;
}

// MARSHAL, minor 0, COMPLETED_YES, as a SYSTEM_EXCEPTION body.
Octets marshal_yes() {
  const std::string id = "IDL:omg.org/CORBA/MARSHAL:1.0";
  Octets body;
  append_ulong(body, static_cast<std::uint32_t>(id.size() + 1));
  body.insert(body.end(), id.begin(), id.end());
  body.insert(body.end(), 3, 0);  // the terminator, then padding to the minor code
  append_ulong(body, 0);
  append_ulong(body, 0);
  return body;
}

using ModelAndVersion = std::tuple<Model, unsigned char>;

std::string model_and_version_name(const testing::TestParamInfo<ModelAndVersion>& info) {
  return std::string(std::get<0>(info.param).name) + "Giop1" + std::to_string(std::get<1>(info.param));
}

class UnwritableReply : public testing::TestWithParam<ModelAndVersion> {
 protected:
  void SetUp() override {
    orb_ = client_in(client_models[0]);
    server_ = std::make_unique<ReplyServer>(std::get<0>(GetParam()), minor());
  }
  void TearDown() override {
    server_.reset();
    orb_->destroy();
  }
  unsigned char minor() const { return std::get<1>(GetParam()); }

  CORBA::ORB_var orb_;
  std::unique_ptr<ReplyServer> server_;
};

TEST_P(UnwritableReply, IsAMarshalReplyOctetForOctetAndTheNextRequestIsAnswered) {
  const Octets marshal = marshal_yes();
  const Octets echoed{0, 0, 0, 42};
  for (const bool dynamic : skeletons(minor())) {
    Replies::Wide_var wide = server_->wide(orb_.in(), dynamic);
    const Target target = target_of(wide.in());
    const Connection peer(connect_to(target));
    ASSERT_GE(peer.fd, 0);
    std::uint32_t id = 7;
    for (const char* op : {"text", "text_out", "refuse"}) {
      if (dynamic && std::string(op) == "refuse") continue;
      SCOPED_TRACE(std::string(op) + (dynamic ? " through the dynamic skeleton" : " through the skeleton"));
      const auto request = [&](const char* name, std::uint32_t value) {
        return support::GiopRequest(target.key, name, id, true, minor()).ulong(value).message();
      };
      // A reply that is not the one awaited leaves the rest of the stream unreadable.
      ASSERT_TRUE(write_all(peer.fd, request(op, unwritable(minor()))));
      ASSERT_EQ(read_message(peer.fd), reply(minor(), id, 2, marshal));
      ++id;
      ASSERT_TRUE(write_all(peer.fd, request("echo", 42)));
      ASSERT_EQ(read_message(peer.fd), reply(minor(), id, 0, echoed));
      ++id;
    }
  }
}

TEST_P(UnwritableReply, FailsItsCallWithMarshalWhileTheCallsBesideItOnTheConnectionSucceed) {
  constexpr int threads = 4;
  constexpr int rounds = 40;
  const CORBA::ULong code_point = unwritable(minor());
  for (const bool dynamic : skeletons(minor())) {
    SCOPED_TRACE(dynamic ? "through the dynamic skeleton" : "through the skeleton");
    Replies::Wide_var wide = server_->wide(orb_.in(), dynamic);
    std::atomic<int> echoed{0};
    std::atomic<int> refused{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < threads; ++t) {
      callers.emplace_back([&, t] {
        for (int i = 0; i < rounds; ++i) {
          const auto value = static_cast<CORBA::ULong>(t * rounds + i);
          try {
            if (wide->echo(value) == value) ++echoed;
          } catch (const CORBA::Exception& ex) {
            ADD_FAILURE() << "echo beside the failing calls: " << ex._repoid();
          }
          try {
            switch (i % (dynamic ? 2 : 3)) {
              case 0:
                CORBA::WString_var(wide->text(code_point));
                break;
              case 1: {
                CORBA::WString_var text;
                wide->text_out(code_point, text.out());
                break;
              }
              default:
                wide->refuse(code_point);
            }
            ADD_FAILURE() << "a wide character went out";
          } catch (const CORBA::MARSHAL& ex) {
            if (ex.completed() == CORBA::COMPLETED_YES) ++refused;
          } catch (const CORBA::Exception& ex) {
            ADD_FAILURE() << "the failing call raised " << ex._repoid();
          }
        }
      });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(echoed.load(), threads * rounds);
    EXPECT_EQ(refused.load(), threads * rounds);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, UnwritableReply,
                         testing::Combine(testing::ValuesIn(server_models), testing::Values<unsigned char>(0, 1, 2)),
                         model_and_version_name);

}  // namespace
}  // namespace models_test
