// A damaged value that a decoder refuses leaves nothing behind: read from a stream, through the codec, or sent to a
// server as the argument of a call, again and again, it keeps the process's heap where it was.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/types/any.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/giop_request.h"
#include "support/object_target.h"
#include "support/process_usage.h"
#include "support/sanitizers.h"
#include "support/saved_concurrency_models.h"
#include "support/serving_orb.h"
#include "taker.h"

namespace {

using Words = std::vector<std::uint32_t>;
using Octets = std::vector<CORBA::Octet>;

// The TypeCode of `valuetype V { public string s; }`, big-endian, and the two octets that pad it to a multiple of 4.
const Words value_typecode = {
    0x0000001D, 0x00000036,                                      // tk_value, its encapsulation's length
    0x00000000,                                                  // big-endian, padding
    0x0000000A, 0x49444C3A, 0x563A312E, 0x30000000,              // "IDL:V:1.0"
    0x00000002, 0x56000000,                                      // "V", no modifier
    0x00000000, 0x00000001,                                      // no concrete base, one member
    0x00000002, 0x73000000, 0x00000012, 0x00000000, 0x00010000,  // "s", string, public
};

// A V whose one chunk of 8 octets holds the count of a string of 255 characters and the first 4 of them: the rest of
// the string runs on beyond the chunk's end, where the value ends.
Words damaged_value() {
  Words value = {0x7FFFFF0A, 0x0000000A, 0x49444C3A, 0x563A312E, 0x30000000, 0x00000008, 0x00000100};
  value.insert(value.end(), 63, 0x61616161);
  value.push_back(0x61616100);
  value.push_back(0xFFFFFFFF);
  return value;
}

Words damaged_any() {
  Words any = value_typecode;
  const Words value = damaged_value();
  any.insert(any.end(), value.begin(), value.end());
  return any;
}

// Big-endian octets; an encapsulation's first begin with its byte order and the padding after it.
Octets octets_of(const Words& words, bool encapsulated = false) {
  Octets octets;
  if (encapsulated) octets = {0, 0, 0, 0};
  for (std::uint32_t word : words) {
    for (int shift = 24; shift >= 0; shift -= 8) octets.push_back(static_cast<CORBA::Octet>(word >> shift));
  }
  return octets;
}

CORBA::OctetSeq seq_of(const Octets& octets) {
  CORBA::OctetSeq seq;
  seq.length(static_cast<CORBA::ULong>(octets.size()));
  for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = octets[i];
  return seq;
}

// Refuses the same input count times, and answers how far the heap grew meanwhile. A first thousand refusals warm
// the caches and pools that stay, which a leak is not.
std::size_t growth_over(unsigned count, const std::function<bool()>& refused) {
  for (unsigned i = 0; i < 1000; ++i) EXPECT_TRUE(refused());
  const std::size_t before = support::heap_octets();
  for (unsigned i = 0; i < count; ++i) {
    if (!refused()) {
      ADD_FAILURE() << "accepted at the " << i << "th time";
      break;
    }
  }
  const std::size_t after = support::heap_octets();
  return after > before ? after - before : 0;
}

// A tenth as many under a sanitizer, whose leak checker finds what one refusal keeps anyway. The noise allowed is
// ten octets a refusal of the full count, where the string alone is 256.
constexpr unsigned refusals = support::sanitized ? 10000 : 100000;
constexpr std::size_t noise = 1024 * 1024;

class Orb {
 public:
  Orb() {
    int argc = 1;
    char name[] = "types_tests";
    char* argv[] = {name, nullptr};
    orb_ = CORBA::ORB_init(argc, argv);
  }
  ~Orb() { orb_->destroy(); }
  CORBA::ORB_ptr operator->() const { return orb_.in(); }

 private:
  CORBA::ORB_var orb_;
};

TEST(RefusedValue, KeepsNothingOfAStringBeyondItsChunk) {
  Orb orb;
  CORBA::Object_var object = orb->resolve_initial_references("CodecFactory");
  IOP::CodecFactory_var factory = IOP::CodecFactory::_narrow(object.in());
  IOP::Codec_var codec = factory->create_codec(IOP::Encoding{IOP::ENCODING_CDR_ENCAPS, 1, 2});
  CORBA::ValueMemberSeq members;
  members.length(1);
  members[0].name = CORBA::string_dup("s");
  members[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_string);
  members[0].access = CORBA::PUBLIC_MEMBER;
  CORBA::TypeCode_var tc = orb->create_value_tc("IDL:V:1.0", "V", CORBA::VM_NONE, CORBA::TypeCode::_nil(), members);

  const Octets any = octets_of(damaged_any());
  const CORBA::OctetSeq encapsulated_any = seq_of(octets_of(damaged_any(), true));
  const CORBA::OctetSeq encapsulated_value = seq_of(octets_of(damaged_value(), true));
  struct Path {
    const char* what;
    std::function<bool()> refused;
  };
  const Path paths[] = {
      {"an any read from a stream",
       [&] {
         CORBA::Buffer buffer(any.data(), static_cast<CORBA::ULong>(any.size()));
         ZORV::CDRDecoder decoder(&buffer, FALSE, CORBA::BigEndian, new ZORV::GIOP_1_0_CodeSetCoder, TRUE);
         CORBA::Any read;
         return !decoder.get_any(read);
       }},
      {"Codec::decode",
       [&] {
         try {
           CORBA::Any_var read = codec->decode(encapsulated_any);
         } catch (const IOP::Codec::FormatMismatch&) {
           return true;
         }
         return false;
       }},
      {"Codec::decode_value",
       [&] {
         try {
           CORBA::Any_var read = codec->decode_value(encapsulated_value, tc.in());
         } catch (const IOP::Codec::FormatMismatch&) {
           return true;
         }
         return false;
       }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    EXPECT_LT(growth_over(refusals, path.refused), noise);
  }
}

class Taker : public virtual POA_Taker {
 public:
  void take(const CORBA::Any&) override { ++taken; }
  std::atomic<int> taken{0};
};

bool read_all(int fd, unsigned char* to, std::size_t n) {
  while (n != 0) {
    const ssize_t got = ::recv(fd, to, n, 0);
    if (got <= 0) return false;
    to += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// The body of the next GIOP message on fd; empty when the connection ends first.
std::vector<unsigned char> next_reply(int fd) {
  unsigned char header[12];
  if (!read_all(fd, header, sizeof header)) return {};
  const bool little = (header[6] & 1) != 0;
  std::uint32_t size = 0;
  for (int i = 0; i < 4; ++i) size |= std::uint32_t{header[little ? 8 + i : 11 - i]} << (8 * i);
  std::vector<unsigned char> body(size);
  if (!read_all(fd, body.data(), body.size())) return {};
  return body;
}

// A request that a peer sends 100,000 times, each refused with MARSHAL before the servant, keeps nothing, whichever
// thread of the server reads and runs it.
TEST(RefusedValue, SentToAServerKeepsNothing) {
  const support::SavedConcurrencyModels saved;
  for (const char* model : {"-ORBThreadPool", "-ORBThreadPerConnection", "-ORBThreadPerRequest"}) {
    SCOPED_TRACE(model);
    ServingOrb server("types_tests", {model});
    Taker* taker = server.make<Taker>();
    CORBA::Object_var object = server.orb()->string_to_object(server.reference(taker).c_str());
    const support::Target target = support::target_of(object.in());
    ASSERT_NE(target.port, 0);

    support::GiopRequest request(target.key, "take", 1, true);
    for (std::uint32_t word : damaged_any()) request.ulong(word);
    const std::vector<unsigned char> message = request.message();
    const int fd = support::connect_to(target);
    ASSERT_GE(fd, 0);
    const std::string marshal = "IDL:omg.org/CORBA/MARSHAL:1.0";
    const auto refused = [&] {
      if (::send(fd, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size())) {
        return false;
      }
      const std::vector<unsigned char> reply = next_reply(fd);
      return std::search(reply.begin(), reply.end(), marshal.begin(), marshal.end()) != reply.end();
    };
    EXPECT_LT(growth_over(refusals, refused), noise);
    ::close(fd);
    EXPECT_EQ(taker->taken.load(), 0);
  }
}

}  // namespace
