// The GIOP wire format as the codec writes and reads it, against literal octets; how one connection's versions and
// code sets follow the messages it sees.
#include <zorv/codeset/coder.h>
#include <zorv/core/static_request.h>
#include <zorv/giop/request.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>

#include "giop/message_heads.h"
#include "wire.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace {

using namespace giop_test;
using CORBA::ULong;
using ZORV::GIOPCodec;
using ZORV::GIOPInContext;
using ZORV::GIOPOutContext;

// unique_ptr would call delete by default. This deleter and the two after it call the library's
// release functions instead, which give up one reference and leave the object alive for anyone
// else who still holds it.
struct CodecDeleter {
  void operator()(GIOPCodec* c) const { ZORV::release(c); }
};
using CodecRef = std::unique_ptr<GIOPCodec, CodecDeleter>;

struct ObjectDeleter {
  void operator()(CORBA::Object_ptr o) const { CORBA::release(o); }
};
using ObjectRef = std::unique_ptr<CORBA::Object, ObjectDeleter>;

struct RequestDeleter {
  void operator()(CORBA::ORBRequest* r) const { CORBA::release(r); }
};
using RequestRef = std::unique_ptr<CORBA::ORBRequest, RequestDeleter>;

// The result is a bare pointer that the callers put into an IOR at once. The key goes in with its
// length, so an empty key gives a profile with a key of no octets. The address is only there to
// fill the profile: the tests encode and decode messages and open no connection to it.
ZORV::IIOPProfile* iiop_profile(const std::string& key) {
  return new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key.data()), static_cast<ULong>(key.size()),
                               ZORV::InetAddress("127.0.0.1", 9));
}

// A reference that talks to its one IIOP profile with that key.
ObjectRef target(const std::string& key, CORBA::Short disposition = CORBA::IOR::KEY_ADDR) {
  // The profile is placed in the IOR first and then named the active one, since a codec that is
  // given no profile writes the key of the active one. The disposition is passed on unchecked,
  // which lets a test ask for a form that does not exist, such as 7.
  ZORV::IIOPProfile* p = iiop_profile(key);
  auto* ior = new CORBA::IOR("IDL:T:1.0", {p});
  ior->active_profile(p);
  ior->addressing_disposition(disposition);
  return ObjectRef(new CORBA::Object(ior));
}

// An object whose empty IOR receives the target of an incoming request.
ObjectRef incoming_target() { return ObjectRef(new CORBA::Object(new CORBA::IOR)); }

// The target decoded from a request has its key in a simple profile at index 0. Anything else
// gives a marker text, so that a wrong or absent profile shows up as a failed comparison and not
// as a null dereference. The key has no terminating NUL and is therefore taken by length.
std::string key_of(CORBA::Object_ptr obj) {
  CORBA::IORProfile* p = obj->_ior()->get_profile(0);
  if (p == nullptr || p->id() != ZORV::GIOPSimpleProf::tag) return "<no simple profile>";
  ULong len = 0;
  const CORBA::Octet* k = p->objectkey(len);
  return std::string(reinterpret_cast<const char*>(k), len);
}

std::string written(GIOPOutContext& out) { return hex(*out.buffer()); }

// ---- writing

TEST(GIOPWrite, MessagesWithoutArgumentsHaveTheirStandardOctets) {
  struct Case {
    const char* what;
    CORBA::UShort version;
    CORBA::ByteOrder order;
    std::function<void(GIOPCodec&, GIOPOutContext&)> write;
    const char* octets;
  };
  // The sizes can be checked by adding up. The 1.0 locate request has a 4-octet id, a 4-octet key
  // length and one key octet: 9. In 1.2 the addressing disposition and its two padding octets come
  // in between: 13, or 0x0D. The 1.0 request has eight groups of four octets: context count, id,
  // response flag, key length, key, operation length, operation, and the length of an empty
  // principal: 32, or 0x20.
  const Case cases[] = {
      {"locate request 1.0", 0x0100, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) { EXPECT_TRUE(c.put_locate_request(o, 7, target("x").get())); },
       "47494F50 01000003 00000009 00000007 00000001 78"},
      {"a codec above 1.2 speaks 1.2", 0x0103, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) { EXPECT_TRUE(c.put_locate_request(o, 7, target("x").get())); },
       "47494F50 01020003 0000000D 00000007 00000000 00000001 78"},
      {"cancel 1.2 little endian", 0x0102, CORBA::LittleEndian,
       [](GIOPCodec& c, GIOPOutContext& o) { c.put_cancel_request(o, 5); }, "47494F50 01020102 04000000 05000000"},
      {"close 1.1", 0x0101, CORBA::BigEndian, [](GIOPCodec& c, GIOPOutContext& o) { c.put_close_msg(o); },
       "47494F50 01010005 00000000"},
      {"error 1.0 little endian carries a boolean", 0x0100, CORBA::LittleEndian,
       [](GIOPCodec& c, GIOPOutContext& o) { c.put_error_msg(o); }, "47494F50 01000106 00000000"},
      {"request 1.0", 0x0100, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) {
         PlainRequest req;
         EXPECT_TRUE(c.put_invoke_request(o, 1, TRUE, target("x").get(), &req, nullptr));
       },
       "47494F50 01000000 00000020 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000"},
      {"request 1.2: flags 3, key address, contexts last, body at 8", 0x0102, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) {
         // The head takes 32 octets after the 12 of the header and ends at offset 44. Four zeros
         // move the start of the body to 48, a multiple of 8, and they count in the size: 36, or
         // 0x24.
         PlainRequest req;
         EXPECT_TRUE(c.put_invoke_request(o, 1, TRUE, target("x").get(), &req, nullptr));
       },
       "47494F50 01020000 00000024 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 00000000 "
       "00000000"},
      {"oneway request 1.2: flags 0", 0x0102, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) {
         PlainRequest req;
         EXPECT_TRUE(c.put_invoke_request(o, 1, FALSE, target("x").get(), &req, nullptr));
       },
       "47494F50 01020000 00000024 00000001 00000000 00000000 00000001 78000000 00000003 6F700000 00000000 "
       "00000000"},
      {"locate reply 1.2 with a disposition, unpadded", 0x0102, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) { c.put_locate_reply(o, 1, GIOP::LOC_NEEDS_ADDRESSING_MODE, nullptr, 2); },
       "47494F50 01020004 0000000A 00000001 00000005 0002"},
      {"empty NO_EXCEPTION reply 1.2", 0x0102, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) {
         EXPECT_TRUE(c.put_invoke_reply(o, 4, GIOP::NO_EXCEPTION, nullptr, nullptr, 0));
       },
       "47494F50 01020001 0000000C 00000004 00000000 00000000"},
      {"bind request 1.1 has reserved octets", 0x0101, CORBA::BigEndian,
       [](GIOPCodec& c, GIOPOutContext& o) {
         // A bind request goes out as an ordinary request: the key is empty, the operation is
         // "_bind", and the arguments are the repository id, here "I" with its NUL, and the object
         // id, here a count of 0.
         CORBA::OctetSeq oid;
         EXPECT_TRUE(c.put_bind_request(o, 2, "I", oid));
       },
       "47494F50 01010000 0000002C 00000000 00000002 01000000 00000000 00000006 5F62696E 64000000 00000000 "
       "00000002 49000000 00000000"},
  };
  // Each case has a codec of its own, because a codec carries version and code set state from one
  // message to the next. The expected text is turned into a buffer and back into hexadecimal, so
  // the grouping of digits in the table does not matter.
  for (const Case& c : cases) {
    CodecRef codec(make_codec(c.version, c.order));
    GIOPOutContext out(codec.get());
    c.write(*codec, out);
    EXPECT_EQ(written(out), hex(*std::unique_ptr<CORBA::Buffer>(message(c.octets)))) << c.what;
  }
}

// The arguments of another request, every octet copied into the message: as a message that may not refer to memory
// outside it is written.
class CopiedArguments final : public PlainRequest {
 public:
  // Only a reference to the wrapped request is kept, so that request must outlive this one.
  explicit CopiedArguments(CORBA::ORBRequest& of) : of_(of) {}
  // The permission has to be withdrawn before the wrapped request encodes anything: a long
  // sequence met while it is still granted would be referred to, and both messages of the
  // comparison would be built the same way.
  CORBA::Boolean get_in_args(CORBA::DataEncoder* ec) override {
    ec->buffer()->allow_reference(CORBA::Buffer::Reference::none);
    return of_.get_in_args(ec);
  }

 private:
  CORBA::ORBRequest& of_;
};

// A long sequence of octets among a stub's arguments goes out from where it lies, its last few octets copied in; the
// message sends what copying the arguments in gives, the size in its header and the double aligned after the
// octets included, in every version and byte order.
TEST(GIOPWrite, ARequestReferringToALongSequenceSendsTheOctetsOfOneThatCopiesIt) {
  using OctetSeq = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;
  const ObjectRef obj = target("x");
  constexpr ULong least = CORBA::DataEncoder::min_referred_octets;
  for (const CORBA::UShort version : {ZORV::giop_1_0, ZORV::giop_1_1, ZORV::giop_1_2}) {
    for (const CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
      // One length lies just below the threshold, where nothing may be referred to, and one above
      // it that leaves a remainder to copy.
      for (const ULong n : {least - 1, least + 3}) {
        SCOPED_TRACE(testing::Message() << "version " << std::hex << version << ", order " << order << ", " << std::dec
                                        << n << " octets");
        OctetSeq seq;
        seq.length(n);
        // i * 13 alone repeats after 256 octets. Adding i >> 8 makes each block of 256 differ from
        // the one before, so octets sent from a place 256 too early or too late are noticed.
        for (ULong i = 0; i < n; ++i) seq[i] = static_cast<CORBA::Octet>(i * 13 + (i >> 8));
        CORBA::Double after = 1.5;
        CORBA::StaticAny octets_arg(CORBA::_stcseq_octet, &seq);
        CORBA::StaticAny double_arg(CORBA::_stc_double, &after);
        octets_arg.flags(CORBA::ARG_IN);
        double_arg.flags(CORBA::ARG_IN);
        CORBA::StaticRequest req(obj.get(), "op");
        req.add_in_arg(&octets_arg);
        req.add_in_arg(&double_arg);
        CopiedArguments copied(req);

        CodecRef codec(make_codec(version, order));
        GIOPOutContext referring(codec.get());
        GIOPOutContext copying(codec.get());
        ASSERT_TRUE(codec->put_invoke_request(referring, 1, TRUE, obj.get(), &req, nullptr));
        ASSERT_TRUE(codec->put_invoke_request(copying, 1, TRUE, obj.get(), &copied, nullptr));
        // Masking with ~7 rounds down to a multiple of 8: a length of 19 would give 16 octets
        // referred to and 3 copied. The arguments must stay alive until the message has been sent,
        // since the message points into them.
        EXPECT_EQ(referring.buffer()->referenced(), n >= least ? n & ~7u : 0u);
        // The codec takes the permission back once the arguments are written, so anything added to
        // the message afterwards is copied.
        EXPECT_EQ(referring.buffer()->reference_allowed(), CORBA::Buffer::Reference::none);
        EXPECT_EQ(copying.buffer()->referenced(), 0u);
        EXPECT_EQ(sent_hex(*referring.buffer()), hex(*copying.buffer()));
      }
    }
  }
}

TEST(GIOPWrite, ProfileAndReferenceAddressingNameTheActiveProfile) {
  for (CORBA::Short ad : {CORBA::IOR::PROFILE_ADDR, CORBA::IOR::REFERENCE_ADDR}) {
    // What the client's codec writes is read by a second codec, and out._retn() moves the buffer
    // from one context to the other. The target read must have the active profile's key under a
    // simple profile, whichever form was sent, and its IOR must record that form.
    CodecRef client(make_codec(0x0102));
    GIOPOutContext out(client.get());
    ASSERT_TRUE(client->put_locate_request(out, 3, target("key", ad).get()));
    CodecRef server(make_codec(0x0102));
    GIOPInContext in(server.get(), out._retn());
    GIOP::MsgType_1_1 type;
    ULong size = 0, id = 0;
    CORBA::Octet flags = 0;
    ASSERT_TRUE(server->get_header(in, type, size, flags));
    ObjectRef t = incoming_target();
    ASSERT_TRUE(server->get_locate_request(in, id, t.get())) << ad;
    EXPECT_EQ(id, 3u);
    EXPECT_EQ(key_of(t.get()), "key");
    EXPECT_EQ(t->_ior()->addressing_disposition(), ad);
  }
}

// Disposition 7 is none of the key, profile and reference forms, so there is no way to write the
// target. The codec must return false, and its caller has to check that before sending the buffer.
TEST(GIOPWrite, ARequestForAnUnknownDispositionIsRefused) {
  CodecRef codec(make_codec(0x0102));
  GIOPOutContext out(codec.get());
  PlainRequest req;
  EXPECT_FALSE(codec->put_invoke_request(out, 1, TRUE, target("x", 7).get(), &req, nullptr));
}

// ---- the head of a plain request

// What a head writer puts into a buffer after offset octets, in hexadecimal; "refused" when it writes nothing and says
// so.
std::string head_octets(bool plain, CORBA::UShort version, CORBA::ByteOrder order, const ZORV::RequestHead& head,
                        ULong offset = 0) {
  // The buffer is local and the encoder is told not to free it. The filler octets move the start
  // of the head, which shows whether padding is counted from there.
  CORBA::Buffer buf;
  for (ULong i = 0; i < offset; ++i) buf.put(CORBA::Octet{0xEE});
  ZORV::CDREncoder ec(&buf, FALSE, order, nullptr, FALSE, nullptr, FALSE);
  const ULong before = buf.length();
  const bool written =
      plain ? ZORV::put_plain_request_head(ec, version, head) : ZORV::put_request_head(ec, version, head);
  // A refusal must leave the buffer as it was, because the general writer then starts at the same
  // place. A writer that refuses after writing gives another text, which no expectation matches,
  // so the octets it left appear in the failure.
  if (!written) return buf.length() == before ? "refused" : "refused after writing " + hex(buf);
  return hex(buf);
}

// A head for obj through its active profile.
ZORV::RequestHead head_for(CORBA::Object_ptr obj, const char* operation) {
  ZORV::RequestHead head;
  // The four octets of the id all differ, so a wrong byte order cannot go unnoticed: 01020304 in
  // big endian, 04030201 in little endian.
  head.id = 0x01020304;
  head.target = obj;
  head.ior = obj->_ior();
  head.profile = head.ior->active_profile();
  head.operation = operation;
  return head;
}

TEST(GIOPWrite, APlainRequestHeadIsTheGeneralOneInOneStep) {
  // Keys and operations of every length modulo 4 move the padding that follows them.
  const char* const keys[] = {"", "k", "ke", "key", "key4", "sevenkey"};
  const char* const operations[] = {"a", "op", "_is_a", "operation"};
  // A principal of the caller's own, which GIOP 1.0 and 1.1 send.
  std::unique_ptr<CORBA::Buffer> encoded(message("00000003 616263"));
  ZORV::CDRDecoder dc(encoded.get(), FALSE, CORBA::BigEndian, nullptr, FALSE, nullptr, FALSE);
  // The principal is built by decoding: a length of 3 and then "abc". It lives outside the loops
  // because the heads below only point to it.
  CORBA::Principal caller(dc, nullptr);
  for (CORBA::UShort version : {0x0100, 0x0101, 0x0102}) {
    for (CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
      for (const char* key : keys) {
        for (const char* op : operations) {
          ObjectRef obj = target(key);
          ZORV::RequestHead head = head_for(obj.get(), op);
          // The two options are tied to the lengths of the strings and need no loops of their own.
          // Of these operations only "op" has an even length and expects a response; the keys of
          // 0, 2, 4 and 8 characters go with the caller's principal, the others with none.
          head.response_expected = std::strlen(op) % 2 == 0 ? TRUE : FALSE;
          head.principal = std::strlen(key) % 2 == 0 ? &caller : nullptr;
          const std::string general = head_octets(false, version, order, head);
          EXPECT_EQ(head_octets(true, version, order, head), general)
              << "version " << version << " order " << order << " key '" << key << "' op " << op;
        }
      }
    }
  }
  // A head that does not start the buffer is aligned as from where it starts; one step writes it only from a
  // multiple of 8, where the padding is the same as from the start.
  ObjectRef obj = target("key");
  const ZORV::RequestHead at_key = head_for(obj.get(), "op");
  for (ULong offset : {8u, 16u}) {
    EXPECT_EQ(head_octets(true, 0x0102, CORBA::LittleEndian, at_key, offset),
              head_octets(false, 0x0102, CORBA::LittleEndian, at_key, offset))
        << offset;
  }
  EXPECT_EQ(head_octets(true, 0x0102, CORBA::LittleEndian, at_key, 3), "refused");
  // Before 1.2 every target goes by its key, whatever the reference's disposition.
  ObjectRef by_profile = target("key", CORBA::IOR::PROFILE_ADDR);
  const ZORV::RequestHead head = head_for(by_profile.get(), "op");
  EXPECT_EQ(head_octets(true, 0x0101, CORBA::BigEndian, head), head_octets(false, 0x0101, CORBA::BigEndian, head));
}

TEST(GIOPWrite, ARequestThatIsNotPlainIsLeftToTheGeneralHead) {
  IOP::ServiceContextList contexts;
  contexts.length(1);
  contexts[0].context_id = 7;
  // With 300 characters this serves as the long key and as the long operation. It is declared
  // before the cases because their lambdas refer to it, as they do to contexts.
  const std::string long_name(300, 'n');
  struct Case {
    const char* what;
    CORBA::UShort version;
    std::string key;
    std::function<void(ZORV::RequestHead&)> change;
  };
  const Case cases[] = {
      {"a service context", 0x0102, "key", [&](ZORV::RequestHead& h) { h.contexts = &contexts; }},
      {"the CodeSets context", 0x0101, "key", [](ZORV::RequestHead& h) { h.codesets = true; }},
      {"no profile chosen", 0x0102, "key", [](ZORV::RequestHead& h) { h.profile = nullptr; }},
      {"a key too long for one step", 0x0102, long_name, [](ZORV::RequestHead&) {}},
      {"an operation too long for one step", 0x0100, "key",
       [&](ZORV::RequestHead& h) { h.operation = long_name.c_str(); }},
  };
  for (const Case& c : cases) {
    ObjectRef obj = target(c.key);
    ZORV::RequestHead head = head_for(obj.get(), "op");
    c.change(head);
    EXPECT_EQ(head_octets(true, c.version, CORBA::BigEndian, head), "refused") << c.what;
    // The general writer must accept every head that was refused above, or such a request could
    // not be sent at all. The eight digits are the letters GIOP, the start of a message.
    EXPECT_EQ(head_octets(false, c.version, CORBA::BigEndian, head).rfind("47494F50", 0), 0u) << c.what;
  }
  // In 1.2 a target by profile or by reference is not plain.
  for (CORBA::Short ad : {CORBA::IOR::PROFILE_ADDR, CORBA::IOR::REFERENCE_ADDR}) {
    ObjectRef obj = target("key", ad);
    EXPECT_EQ(head_octets(true, 0x0102, CORBA::BigEndian, head_for(obj.get(), "op")), "refused") << ad;
  }
}

TEST(GIOPWrite, ARequestThroughItsChosenProfileHasTheStandardOctets) {
  // The proxy names the profile its connection was made for: the codec then writes the head in one step.
  for (CORBA::UShort version : {0x0100, 0x0102}) {
    ObjectRef obj = target("x");
    CORBA::IOR* ior = obj->_ior();
    CodecRef codec(make_codec(version));
    GIOPOutContext chosen(codec.get());
    GIOPOutContext active(codec.get());
    PlainRequest req;
    // Here the profile and the IOR are passed in, while the next call leaves the codec to use the
    // active profile. Both name the same profile, so the two messages have to agree octet for
    // octet.
    ASSERT_TRUE(codec->put_invoke_request(chosen, 1, TRUE, obj.get(), &req, nullptr, ior->active_profile(), ior));
    ASSERT_TRUE(codec->put_invoke_request(active, 1, TRUE, obj.get(), &req, nullptr));
    EXPECT_EQ(written(chosen), written(active)) << version;
  }
}

// ---- headers and versions

struct HeaderRead {
  bool ok;
  CORBA::UShort version = 0;
  ULong size = 0;
  GIOP::MsgType_1_1 type = GIOP::Request;
};

// The version is taken from the context, which belongs to this one message, and not from the
// codec, whose version concerns what it writes next. After a refusal only ok has a meaning.
HeaderRead read_header(GIOPCodec& codec, const std::string& octets) {
  GIOPInContext in(&codec, message(octets));
  HeaderRead r;
  CORBA::Octet flags = 0;
  r.ok = codec.get_header(in, r.type, r.size, flags);
  r.version = in.version();
  return r;
}

TEST(GIOPHeader, IsCheckedAndGivesTheMessagesVersionAndSize) {
  struct Case {
    const char* what;
    const char* octets;
    bool ok;
    CORBA::UShort version;
    ULong size;
  };
  // The literals are headers alone, without the body that their size announces, so get_header must
  // judge them without looking further. The last octet of the flags group is the message type, 6,
  // a MessageError. In the row with flags FE bit 0 is clear, hence the size is read in big endian
  // as 4; read the other way it would be 0x04000000.
  const Case cases[] = {
      {"1.0 little endian", "47494F50 01000106 04000000", true, 0x0100, 4},
      {"1.0 big endian", "47494F50 01000006 00000004", true, 0x0100, 4},
      {"1.1 flags bit 0", "47494F50 01010106 04000000", true, 0x0101, 4},
      {"other flag bits ignored", "47494F50 0101FE06 00000004", true, 0x0101, 4},
      {"1.3 is refused", "47494F50 01030006 00000000", false, 0, 0},
      {"2.0 is refused", "47494F50 02000006 00000000", false, 0, 0},
      {"0.9 is read as the codec's own version", "47494F50 00090006 00000004", true, 0x0102, 4},
      {"bad magic", "47494F51 01000006 00000000", false, 0, 0},
      {"short", "47494F50 0100", false, 0, 0},
  };
  for (const Case& c : cases) {
    CodecRef codec(make_codec(0x0102));
    const HeaderRead r = read_header(*codec, c.octets);
    EXPECT_EQ(r.ok, c.ok) << c.what;
    if (!c.ok) continue;
    EXPECT_EQ(r.version, c.version) << c.what;
    EXPECT_EQ(r.size, c.size) << c.what;
    EXPECT_EQ(r.type, GIOP::MessageError) << c.what;
  }
}

TEST(GIOPHeader, ALowerMessageLowersLaterRequestsButNotLaterMessages) {
  CodecRef codec(make_codec(0x0102));
  // Reading a 1.1 header with get_header takes the codec's own version down from 1.2 to 1.1, and
  // that is what the requests it writes from then on use.
  ASSERT_TRUE(read_header(*codec, "47494F50 01010006 00000000").ok);
  EXPECT_EQ(codec->version(), 0x0101);
  // The peer may still speak 1.2 afterwards: each message is read by its own header.
  const HeaderRead later = read_header(*codec, "47494F50 01020006 00000000");
  EXPECT_TRUE(later.ok);
  EXPECT_EQ(later.version, 0x0102);
  // Our next request speaks 1.1: contexts first, three reserved octets.
  GIOPOutContext out(codec.get());
  PlainRequest req;
  ASSERT_TRUE(codec->put_invoke_request(out, 1, TRUE, target("x").get(), &req, nullptr));
  EXPECT_EQ(written(out),
            "47494F50 01010000 00000020 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000");
  // Framing alone lowers nothing.
  CodecRef other(make_codec(0x0102));
  GIOPInContext in(other.get(), message("47494F50 01000006 00000000"));
  GIOP::MsgType_1_1 type;
  ULong size = 0;
  CORBA::Octet flags = 0;
  // check_header reads the same header but leaves the position at 0, so the message can still be
  // given to get_header afterwards. Nor does it touch the codec: that stays at 1.2 although the
  // message is a 1.0 one.
  EXPECT_TRUE(other->check_header(in, type, size, flags));
  EXPECT_EQ(in.buffer()->rpos(), 0u);
  EXPECT_EQ(other->version(), 0x0102);
}

TEST(GIOPHeader, AContextHandsItsMessageOnInADecoderThatReadsOn) {
  CodecRef codec(make_codec(0x0102));
  GIOPInContext in(codec.get(), message("47494F50 01000006 00000004 00000007"));
  GIOP::MsgType_1_1 type;
  ULong size = 0, value = 0;
  CORBA::Octet flags = 0;
  ASSERT_TRUE(codec->get_header(in, type, size, flags));
  // _retn() passes the decoder to the caller, who has to delete it. It goes on right after the 12
  // header octets, in the byte order of the header, so the next ulong is the body's 7.
  std::unique_ptr<CORBA::DataDecoder> dc(in._retn());
  ASSERT_TRUE(dc->get_ulong(value));
  EXPECT_EQ(value, 7u);
}

// ---- requests

// A 1.2 request of id 1 for key "x" and operation "op", with those response flags and contexts, and no body: the
// message ends after the contexts, unpadded, as standard peers send it.
std::string request_1_2(const std::string& flags, const std::string& contexts = "00000000") {
  // The 28 octets are seven groups of four: id, flags with reserved octets, disposition with
  // padding, key length, key, operation length and operation. With the default contexts, a bare
  // count of 0, the size is 32 and is written as 00000020.
  const ULong size = 28 + static_cast<ULong>(octets(contexts).size());
  char sz[9];
  std::snprintf(sz, sizeof sz, "%08X", size);
  return "47494F50 01020000 " + std::string(sz) + " 00000001 " + flags +
         "000000 00000000 00000001 78000000 00000003 6F700000 " + contexts;
}

struct DecodedRequest {
  bool ok = false;
  ULong id = 0;
  CORBA::Boolean response = FALSE;
  CORBA::Boolean sync = FALSE;
  ObjectRef target;
  RequestRef req;
};

// The message buffer passes to the context, and from there to the request made of it, so the
// request remains readable after the context has gone. If the header is refused, both pointers in
// the result stay null.
DecodedRequest decode_request(GIOPCodec& codec, CORBA::Buffer* msg) {
  DecodedRequest d;
  GIOPInContext in(&codec, msg);
  GIOP::MsgType_1_1 type;
  ULong size = 0;
  CORBA::Octet flags = 0;
  if (!codec.get_header(in, type, size, flags)) return d;
  d.target = incoming_target();
  CORBA::ORBRequest* req = nullptr;
  CORBA::Principal pr;
  d.ok = codec.get_invoke_request(in, d.id, d.response, d.target.get(), req, &pr);
  d.req.reset(req);
  d.sync = in.sync_with_server();
  // A request must be handed out exactly when the read succeeds. One returned along with a failure
  // would leak in callers that look only at the result.
  EXPECT_EQ(d.ok, req != nullptr);
  return d;
}

DecodedRequest decode_request(GIOPCodec& codec, const std::string& text) {
  return decode_request(codec, message(text));
}

TEST(GIOPRequestRead, ResponseFlagsDecideTheReplyAndSyncWithServerIsReported) {
  struct Case {
    const char* flags;
    CORBA::Boolean response;
    CORBA::Boolean sync;
  };
  // The reply and the synchronisation are reported apart: flag 01 asks for no reply from the
  // target and yet sets sync_with_server, while 02 and 03 both expect a reply and leave it clear.
  const Case cases[] = {{"00", FALSE, FALSE}, {"01", FALSE, TRUE}, {"02", TRUE, FALSE}, {"03", TRUE, FALSE}};
  for (const Case& c : cases) {
    CodecRef codec(make_codec(0x0102));
    DecodedRequest d = decode_request(*codec, request_1_2(c.flags));
    ASSERT_TRUE(d.ok) << c.flags;
    EXPECT_EQ(d.id, 1u);
    EXPECT_EQ(d.response, c.response) << c.flags;
    EXPECT_EQ(d.sync, c.sync) << c.flags;
    EXPECT_STREQ(d.req->op_name(), "op");
    EXPECT_EQ(key_of(d.target.get()), "x");
  }
}

TEST(GIOPRequestRead, MalformedRequestsAreRefusedWithoutARequest) {
  struct Case {
    const char* what;
    std::string octets;
  };
  // The lengths are what is wrong in most rows. A key of 255 octets or 0x10000000 contexts cannot
  // fit in the message. An operation of length 2 covers "op" but not its NUL; a zero octet does
  // follow, but outside the string, so it must not count. A length of 0 has no room for the NUL
  // either.
  const Case cases[] = {
      {"key longer than the message",
       "47494F50 01000000 00000018 00000000 00000001 01000000 000000FF 78000000 00000000"},
      {"context count beyond the octets", "47494F50 01000000 00000014 10000000 00000001 01000000 00000001 78000000"},
      {"unknown target form", "47494F50 01020000 00000010 00000001 03000000 00070000 00000000"},
      {"truncated operation", "47494F50 01020000 0000001A 00000001 03000000 00000000 00000001 78000000 00000009 6F70"},
      {"operation without its NUL",
       "47494F50 01020000 00000020 00000001 03000000 00000000 00000001 78000000 00000002 6F700000 00000000"},
      {"operation of no octets",
       "47494F50 01020000 0000001C 00000001 03000000 00000000 00000001 78000000 00000000 00000000"},
  };
  for (const Case& c : cases) {
    CodecRef codec(make_codec(0x0102));
    EXPECT_FALSE(decode_request(*codec, c.octets).ok) << c.what;
  }
}

// A request of id 7 for key "P/k" and operation op with one ulong argument, 42, written octet by octet in either
// byte order; with a service context of id 5 and with principal octets (before 1.2) when asked.
Octets request_of(unsigned char minor, bool little, unsigned char response_flags, bool context, const Octets& principal,
                  const char* op = "ping") {
  // The size field, octets 8 to 11, stays zero here and is filled in at the end, when the length
  // is known. Alignment is counted from the start of the message, header included, which is why
  // pad works on m.size().
  Octets m{'G', 'I', 'O', 'P', 1, minor, static_cast<unsigned char>(little ? 1 : 0), 0, 0, 0, 0, 0};
  const auto pad = [&](std::size_t n) {
    while (m.size() % n != 0) m.push_back(0);
  };
  // A number is aligned to its own size and then written octet by octet: 42 in four octets gives
  // 2A 00 00 00 in little endian, where the shift grows with i, and 00 00 00 2A in big endian,
  // where it falls.
  const auto put = [&](unsigned long v, int size) {
    pad(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (little ? i : size - 1 - i);
      m.push_back(static_cast<unsigned char>(v >> shift));
    }
  };
  const auto seq = [&](const Octets& o) {
    put(o.size(), 4);
    m.insert(m.end(), o.begin(), o.end());
  };
  const auto contexts = [&] {
    put(context ? 1 : 0, 4);
    if (context) {
      put(5, 4);
      seq(text("ctx"));
    }
  };
  // Up to 1.1 the contexts come first, the response flag is a plain boolean and the principal ends
  // the head. Three reserved octets are written for 1.1; in 1.0 the same places are filled by the
  // padding before the key length.
  if (minor < 2) {
    contexts();
    put(7, 4);
    m.push_back(response_flags != 0 ? 1 : 0);
    if (minor == 1) m.insert(m.end(), 3, 0);
    seq(text("P/k"));
    seq(cat({text(op), Octets{0}}));
    seq(principal);
  } else {
    // In 1.2 the id comes first, then the flags as given, the disposition 0 for a target by key,
    // and the contexts after the operation. The body starts at a multiple of 8, so a reader that
    // skips this padding wrongly misses the argument.
    put(7, 4);
    m.push_back(response_flags);
    m.insert(m.end(), 3, 0);
    put(0, 2);
    seq(text("P/k"));
    seq(cat({text(op), Octets{0}}));
    contexts();
    pad(8);
  }
  put(42, 4);
  // The size leaves out the 12 octets of the header and is stored in the byte order of the
  // message.
  const std::size_t size = m.size() - 12;
  for (int i = 0; i < 4; ++i) m[8 + i] = static_cast<unsigned char>(size >> (8 * (little ? i : 3 - i)));
  return m;
}

// Plain requests (no service context, the key as target, no principal octets) take a short road through the codec;
// every other request is read in full. Each form of a request must give the same request.
TEST(GIOPRequestRead, PlainRequestsReadAsTheSameRequestsInTheirOtherForms) {
  struct Form {
    const char* what;
    bool context;
    Octets principal;
  };
  const Form forms[] = {{"plain", false, {}}, {"with a context", true, {}}, {"with a principal", false, text("me")}};
  // Names up to 31 characters are kept in the request itself, longer ones apart.
  const std::string ops[] = {"ping", std::string(31, 'a'), std::string(32, 'b'), std::string(300, 'c')};
  // The loops give 48 requests each for 1.0 and 1.1 and 32 for 1.2, which has no principal and
  // skips that form: 128 in all.
  for (const unsigned char minor : {0, 1, 2}) {
    for (const bool little : {false, true}) {
      for (const unsigned char response : {0, 3}) {
        for (const Form& form : forms) {
          for (const std::string& op : ops) {
            if (minor == 2 && !form.principal.empty()) continue;
            SCOPED_TRACE(std::string(form.what) + ", 1." + std::to_string(minor) + (little ? " little" : " big") +
                         " endian, response flags " + std::to_string(response) + ", operation of " +
                         std::to_string(op.size()));
            CodecRef codec(make_codec(0x0102));
            GIOPInContext in(codec.get(),
                             message(request_of(minor, little, response, form.context, form.principal, op.c_str())));
            GIOP::MsgType_1_1 type;
            ULong size = 0, id = 0;
            CORBA::Octet flags = 0;
            ASSERT_TRUE(codec->get_header(in, type, size, flags));
            ObjectRef target = incoming_target();
            CORBA::ORBRequest* raw = nullptr;
            CORBA::Principal pr;
            // The variable starts with the opposite of the expected answer, so a read that forgets
            // to set it fails the check below.
            CORBA::Boolean expects = !response;
            ASSERT_TRUE(codec->get_invoke_request(in, id, expects, target.get(), raw, &pr));
            RequestRef req(raw);
            EXPECT_EQ(id, 7u);
            EXPECT_EQ(expects, response != 0);
            EXPECT_FALSE(in.sync_with_server());
            EXPECT_EQ(key_of(target.get()), "P/k");
            EXPECT_EQ(req->op_name(), op);
            EXPECT_EQ(pr.octets(), minor < 2 ? form.principal : Octets());
            EXPECT_EQ(req->context()->length(), form.context ? 1u : 0u);
            ULong arg = 0;
            // Reading the argument shows that the head ended at the right place: a position off by
            // the padding or by a context would give something other than 42.
            CORBA::StaticAny in_arg(CORBA::_stc_ulong, &arg);
            in_arg.flags(CORBA::ARG_IN);
            std::vector<CORBA::StaticAny*> args{&in_arg};
            CORBA::Context_ptr ctx = nullptr;
            EXPECT_TRUE(req->get_in_args(&args, ctx));
            EXPECT_EQ(arg, 42u);
          }
        }
      }
    }
  }
}

// A principal given with octets of its own comes out as the request's empty one leaves it.
TEST(GIOPRequestRead, ARequestsEmptyPrincipalEmptiesTheOneGiven) {
  CodecRef codec(make_codec(0x0102));
  GIOPInContext in(codec.get(), message(request_of(0, false, 3, false, {})));
  GIOP::MsgType_1_1 type;
  ULong size = 0, id = 0;
  CORBA::Octet flags = 0;
  ASSERT_TRUE(codec->get_header(in, type, size, flags));
  ObjectRef target = incoming_target();
  CORBA::ORBRequest* raw = nullptr;
  CORBA::Boolean expects = FALSE;
  // The length 3 covers "old"; the zero octet after it is padding and must not become part of the
  // principal.
  std::unique_ptr<CORBA::Buffer> earlier(message("00000003 6F6C6400"));
  ZORV::CDRDecoder dc(earlier.get(), FALSE, CORBA::BigEndian);
  CORBA::Principal pr(dc, nullptr);
  ASSERT_EQ(pr.octets(), text("old"));
  // The request has a principal of length 0. The read has to store that as well: if it only
  // skipped the empty one, the caller's principal would keep "old" and this request would seem to
  // come from whoever sent the earlier one.
  ASSERT_TRUE(codec->get_invoke_request(in, id, expects, target.get(), raw, &pr));
  RequestRef req(raw);
  EXPECT_TRUE(pr.octets().empty());
}

// The server's form of the read, in which the codec makes the target.
CORBA::Object_var server_target(GIOPCodec& codec, const std::string& text) {
  GIOPInContext in(&codec, message(text));
  GIOP::MsgType_1_1 type;
  ULong size = 0, id = 0;
  CORBA::Octet flags = 0;
  CORBA::Boolean response = FALSE;
  CORBA::ORBRequest* req = nullptr;
  CORBA::Object_var target;
  CORBA::Principal_var principal;
  EXPECT_TRUE(codec.get_header(in, type, size, flags));
  EXPECT_TRUE(codec.get_invoke_request(in, id, response, target, req, principal));
  // The request is released before the target is returned, so afterwards the caller's variable and
  // whatever the codec keeps are the remaining holders of the reference.
  CORBA::release(req);
  return target;
}

TEST(GIOPRequestRead, AServersTargetServesAgainOnlyAsItWouldBeMadeAfresh) {
  const std::string for_x = request_1_2("03");
  // Only the first "78000000" is replaced, which is the key "x" with its padding. The new key "y"
  // has the same length, so the size in the header remains right.
  std::string for_y = for_x;
  for_y.replace(for_y.find("78000000"), 8, "79000000");
  // What may have happened to the last request's reference after its request; each must leave the next request a
  // reference as a fresh one would be, for key "x" or "y".
  struct Case {
    const char* what;
    std::function<void(CORBA::Object_ptr)> change;
    const std::string* next;
  };
  const Case cases[] = {
      {"nothing", [](CORBA::Object_ptr) {}, &for_x},
      {"forwarded", [](CORBA::Object_ptr t) { t->_forward(target("elsewhere").get()); }, &for_x},
      {"type learned", [](CORBA::Object_ptr t) { t->_ior()->learn_objid("IDL:Thing:1.0"); }, &for_x},
      {"another profile", [](CORBA::Object_ptr t) { t->_ior()->add_profile(new ZORV::GIOPSimpleProf); }, &for_x},
      {"another key asked for", [](CORBA::Object_ptr) {}, &for_y},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CodecRef codec(make_codec(0x0102));
    // The temporary holds the target until the end of this statement, so the change is made while
    // the reference is in use, and the reference is let go before the next request is read.
    c.change(server_target(*codec, for_x).in());
    CORBA::Object_var next = server_target(*codec, *c.next);
    EXPECT_EQ(key_of(next.in()), c.next == &for_x ? "x" : "y");
    // These checks describe a fresh target: not forwarded, no type id, a single profile, addressed
    // by key. A reference reused with a leftover from the last request would fail one of them.
    EXPECT_FALSE(next->_is_forwarded());
    EXPECT_STREQ(next->_ior()->objid(), "");
    EXPECT_EQ(next->_ior()->profile_count(), 1u);
    EXPECT_EQ(next->_ior()->addressing_disposition(), CORBA::IOR::KEY_ADDR);
  }
  // Let go by everyone, the reference serves again; held, it does not.
  CodecRef codec(make_codec(0x0102));
  // The variable that held this reference is gone after this line, so the pointer serves only for
  // comparing addresses and must not be followed. The second read gives the same address because
  // nobody held the object; the third must give another, since again still holds it.
  CORBA::Object_ptr first = server_target(*codec, for_x).in();
  CORBA::Object_var again = server_target(*codec, for_x);
  EXPECT_EQ(again.in(), first);
  CORBA::Object_var held = server_target(*codec, for_x);
  EXPECT_NE(held.in(), again.in());
  EXPECT_EQ(key_of(held.in()), "x");
}

// A service context list: one context of id 5 with no data, and a CodeSets context for UTF-8 and UTF-16.
const char* const contexts_with_codesets = "00000002 00000005 00000000 00000001 0000000C 00000000 05010001 00010109";

// A request done with gives its message back to the codec, for the connection to read the next one into; it is taken
// once, and reads as a fresh buffer would. A large message is not kept.
TEST(GIOPRequestRead, ARequestGivesItsSmallMessageBackOnceItGoes) {
  CodecRef codec(make_codec(0x0102));
  EXPECT_EQ(codec->take_given_back(), nullptr);
  CORBA::Buffer* const small = message(request_1_2("03"));
  DecodedRequest d = decode_request(*codec, small);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(codec->take_given_back(), nullptr);  // still the request's
  // The message comes back at the moment its request is destroyed, not earlier, as the request
  // reads its arguments from it until then.
  d.req.reset();
  std::unique_ptr<CORBA::Buffer> back = codec->take_given_back();
  EXPECT_EQ(back.get(), small);
  EXPECT_EQ(codec->take_given_back(), nullptr);

  const std::vector<unsigned char> next = octets(request_1_2("02"));
  // The buffer still holds the old message and its read position. It is emptied before the next
  // one is put in, as otherwise the new octets would come after the old.
  back->reset(0);
  back->put(next.data(), static_cast<ULong>(next.size()));
  DecodedRequest again = decode_request(*codec, back.release());
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.response, TRUE);
  EXPECT_STREQ(again.req->op_name(), "op");
  EXPECT_EQ(key_of(again.target.get()), "x");
  again.req.reset();
  EXPECT_EQ(codec->take_given_back().get(), small);

  // What counts is the room the buffer holds, not the octets in it: the message put here has 44,
  // just as the small one above.
  auto* large = new CORBA::Buffer(64 * 1024);
  large->put(next.data(), static_cast<ULong>(next.size()));
  DecodedRequest big = decode_request(*codec, large);
  ASSERT_TRUE(big.ok);
  big.req.reset();
  EXPECT_EQ(codec->take_given_back(), nullptr);
}

TEST(GIOPRequestRead, TheCodeSetsContextIsTakenOutUnlessCodeSetsAreDisabled) {
  for (CORBA::Boolean disabled : {FALSE, TRUE}) {
    CORBA::Codeset::disable(disabled);
    // Each round needs a fresh codec, as one that has already taken its code sets from a context
    // would carry them into the next round.
    CodecRef codec(make_codec(0x0102));
    DecodedRequest d = decode_request(*codec, request_1_2("03", contexts_with_codesets));
    // The setting is global. It is put back before the first ASSERT, which may leave the test and
    // would otherwise pass the disabled state on to later tests.
    CORBA::Codeset::disable(FALSE);
    ASSERT_TRUE(d.ok) << int(disabled);
    const IOP::ServiceContextList& list = *d.req->context();
    ASSERT_EQ(list.length(), disabled ? 2u : 1u);
    EXPECT_EQ(list[0].context_id, 5u);
    EXPECT_EQ(codec->tcs_c(), disabled ? 0u : 0x05010001u);
  }
}

TEST(GIOPRequestRead, AFirstRequestWithoutCodeSetsGetsAProvisionalCoderThatTheFirstContextReplaces) {
  CodecRef codec(make_codec(0x0102));
  DecodedRequest first = decode_request(*codec, request_1_2("03"));
  ASSERT_TRUE(first.ok);
  // The requests are kept alive through the whole test, because their converters are compared by
  // address and looked into after later requests have replaced the codec's own coder.
  auto* first_req = static_cast<ZORV::GIOPRequest*>(first.req.get());
  EXPECT_NE(dynamic_cast<ZORV::GIOP_1_0_CodeSetCoder*>(first_req->converter()), nullptr);
  // Until a context comes, every request and every reply shares that one coder.
  DecodedRequest again = decode_request(*codec, request_1_2("03"));
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(static_cast<ZORV::GIOPRequest*>(again.req.get())->converter(), first_req->converter());
  EXPECT_EQ(codec->converter().get(), first_req->converter());

  DecodedRequest second = decode_request(*codec, request_1_2("03", contexts_with_codesets));
  ASSERT_TRUE(second.ok);
  auto* second_req = static_cast<ZORV::GIOPRequest*>(second.req.get());
  EXPECT_NE(dynamic_cast<ZORV::GIOP_1_2_CodeSetCoder*>(second_req->converter()), nullptr);
  // The request in progress keeps the coder it was decoded with.
  EXPECT_NE(dynamic_cast<ZORV::GIOP_1_0_CodeSetCoder*>(first_req->converter()), nullptr);

  DecodedRequest third = decode_request(*codec, request_1_2("03"));
  ASSERT_TRUE(third.ok);
  EXPECT_EQ(static_cast<ZORV::GIOPRequest*>(third.req.get())->converter(), second_req->converter());
  EXPECT_EQ(codec->converter().get(), second_req->converter());
  // Once set up from a context, a later context changes nothing.
  DecodedRequest fourth =
      decode_request(*codec, request_1_2("03", "00000001 00000001 0000000C 00000000 00010001 00010109"));
  ASSERT_TRUE(fourth.ok);
  // The fourth request names 0x00010001 for char, but the codec must keep the 0x05010001 it took
  // from the second: requests already sent were encoded by the agreement in force.
  EXPECT_EQ(codec->tcs_c(), 0x05010001u);
}

TEST(GIOPRequestRead, ProfileAndReferenceTargetsGiveOnlyTheNamedProfilesKey) {
  // The target part of a 1.2 request written by a reference of two profiles, the second active.
  auto encode_target = [](CORBA::Short ad, ULong index, bool keyless) {
    // The encoder starts at 0, while the target lies at offset 20 of the message. As 20 is a
    // multiple of 4, padding for values of up to four octets comes out the same in both places.
    ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, CORBA::BigEndian);
    ec.put_short(ad);
    CORBA::IOR ior("IDL:T:1.0", {iiop_profile("first"), iiop_profile("second")});
    if (ad == CORBA::IOR::PROFILE_ADDR) {
      // The tag comes before the encapsulated profile. The keyless form uses tag 99 with a bare
      // ulong 42 inside, which the codec can find no object key in, so the request has to be
      // refused.
      ec.put_ulong(keyless ? 99 : 0);
      CORBA::DataEncoder::EncapsState s;
      ec.encaps_begin(s);
      if (keyless)
        ec.put_ulong(42);
      else
        ior.get_profile(1)->encode(ec);
      ec.encaps_end(s);
    } else {
      ec.put_ulong(index);
      ec.put_ior(ior);
    }
    return std::vector<unsigned char>(ec.buffer()->data(), ec.buffer()->data() + ec.buffer()->length());
  };
  struct Case {
    const char* what;
    CORBA::Short ad;
    ULong index;
    bool keyless;
    bool ok;
    const char* key;
  };
  // The reference has two profiles, so indexes 0 and 1 select "first" and "second", whichever is
  // active, and 2 lies past the end.
  const Case cases[] = {
      {"profile", CORBA::IOR::PROFILE_ADDR, 0, false, true, "second"},
      {"profile without a key", CORBA::IOR::PROFILE_ADDR, 0, true, false, ""},
      {"reference, index 1", CORBA::IOR::REFERENCE_ADDR, 1, false, true, "second"},
      {"reference, index 0", CORBA::IOR::REFERENCE_ADDR, 0, false, true, "first"},
      {"reference, bad index", CORBA::IOR::REFERENCE_ADDR, 2, false, false, ""},
  };
  for (const Case& c : cases) {
    // Header, request id, flags and reserved octets; the target; operation "op"; no contexts.
    std::vector<unsigned char> msg = octets("47494F50 01020000 00000000 00000001 03000000");
    const std::vector<unsigned char> t = encode_target(c.ad, c.index, c.keyless);
    msg.insert(msg.end(), t.begin(), t.end());
    while (msg.size() % 4 != 0) msg.push_back(0);
    for (unsigned char o : octets("00000003 6F700000 00000000")) msg.push_back(o);
    const ULong size = static_cast<ULong>(msg.size()) - 12;
    // The size is written into the header last, highest octet first, as the flags octet says big
    // endian.
    msg[8] = static_cast<unsigned char>(size >> 24);
    msg[9] = static_cast<unsigned char>(size >> 16);
    msg[10] = static_cast<unsigned char>(size >> 8);
    msg[11] = static_cast<unsigned char>(size);
    CodecRef codec(make_codec(0x0102));
    DecodedRequest d = decode_request(*codec, message(msg));
    EXPECT_EQ(d.ok, c.ok) << c.what;
    if (!d.ok) continue;
    EXPECT_EQ(key_of(d.target.get()), c.key) << c.what;
    // The IOR sent by reference has two profiles, but the target gets the named one alone, so
    // nothing later can pick the other key by mistake.
    EXPECT_EQ(d.target->_ior()->profile_count(), 1u) << c.what;
  }
}

TEST(GIOPRequestRead, ThreadsDecodingOneConnectionsRequestsShareItsCodeSetStateSafely) {
  CodecRef codec(make_codec(0x0102));
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        DecodedRequest d =
            decode_request(*codec, (i + t) % 3 == 0 ? request_1_2("03", contexts_with_codesets) : request_1_2("03"));
        auto* req = static_cast<ZORV::GIOPRequest*>(d.req.get());
        // The test of d.ok comes first, since a failed read leaves req null and asking it for a
        // converter would crash.
        if (!d.ok || req->converter() == nullptr) ++failures;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(codec->tcs_c(), 0x05010001u);
}

// ---- the client's CodeSets context

TEST(GIOPCodeSets, TheContextGoesWithTheFirstRequestHandedOverAndAgainAfterOneThatNeverWas) {
  CodecRef codec(make_codec(0x0102));
  ObjectRef t = target("x");
  // This agrees on the code sets with the target and leaves the context waiting for the next
  // request. With it the size is 28 + 24 = 52, or 0x34, and the message ends at 64, a multiple of
  // 8, so no padding follows.
  ASSERT_TRUE(codec->setup_codeset_ids(t.get()));
  PlainRequest req;
  const std::string with_context =
      "47494F50 01020000 00000034 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 "
      "00000001 00000001 0000000C 00000000 00010001 00010109";
  {
    // The inner scope matters: the context goes away without note_handed_over, and its end lets
    // the next request carry the code sets. If it lived on, it would still hold the claim to them.
    GIOPOutContext lost(codec.get());
    ASSERT_TRUE(codec->put_invoke_request(lost, 1, TRUE, t.get(), &req, nullptr));
    EXPECT_TRUE(lost.carries_codesets());
    EXPECT_EQ(written(lost), with_context);
  }
  // The first never reached the output: the next carries the context again.
  GIOPOutContext sent(codec.get());
  ASSERT_TRUE(codec->put_invoke_request(sent, 1, TRUE, t.get(), &req, nullptr));
  EXPECT_EQ(written(sent), with_context);
  // From here on the peer will see the context before anything written later, so later requests
  // can leave it out.
  codec->note_handed_over(sent);
  GIOPOutContext later(codec.get());
  ASSERT_TRUE(codec->put_invoke_request(later, 1, TRUE, t.get(), &req, nullptr));
  EXPECT_FALSE(later.carries_codesets());
  EXPECT_EQ(written(later),
            "47494F50 01020000 00000024 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 00000000 "
            "00000000");
}

// A request of another thread, encoded while the first one holds the context, goes without it, and only once the
// first has been handed over.
TEST(GIOPCodeSets, AnotherThreadsRequestWaitsForTheOneThatTookTheContext) {
  CodecRef codec(make_codec(0x0102));
  ObjectRef t = target("x");
  ASSERT_TRUE(codec->setup_codeset_ids(t.get()));
  PlainRequest req;
  GIOPOutContext first(codec.get());
  ASSERT_TRUE(codec->put_invoke_request(first, 1, TRUE, t.get(), &req, nullptr));
  ASSERT_TRUE(first.carries_codesets());
  std::atomic<bool> encoded{false};
  std::thread other([&] {
    // The second thread has a request and an out context of its own; what the two threads share is
    // the codec and the target.
    PlainRequest own;
    GIOPOutContext second(codec.get());
    EXPECT_TRUE(codec->put_invoke_request(second, 2, TRUE, t.get(), &own, nullptr));
    EXPECT_FALSE(second.carries_codesets());
    encoded = true;
  });
  // Not a proof that the other waits, but it must not have finished before the first is handed over.
  std::this_thread::yield();
  EXPECT_FALSE(encoded.load());
  // This must come before the join: the other thread waits inside put_invoke_request for this
  // call, and joining first would block both for good.
  codec->note_handed_over(first);
  other.join();
  EXPECT_TRUE(encoded.load());
}

TEST(GIOPCodeSets, A1_0ConnectionNeverSendsTheContext) {
  CodecRef codec(make_codec(0x0100));
  ObjectRef t = target("x");
  // The setup succeeds for 1.0 too, but it ends in the coder of 1.0, with nothing left to tell the
  // peer.
  ASSERT_TRUE(codec->setup_codeset_ids(t.get()));
  EXPECT_NE(dynamic_cast<ZORV::GIOP_1_0_CodeSetCoder*>(codec->converter().get()), nullptr);
  PlainRequest req;
  GIOPOutContext out(codec.get());
  ASSERT_TRUE(codec->put_invoke_request(out, 1, TRUE, t.get(), &req, nullptr));
  EXPECT_FALSE(out.carries_codesets());
}

// ---- replies

struct ReplyRead {
  bool header_ok = false;
  bool body_ok = false;
  GIOP::ReplyStatusType_1_2 status = GIOP::NO_EXCEPTION;
  CORBA::Short ad = -1;
  ObjectRef forward;
};

ReplyRead read_reply(CORBA::UShort version, const std::string& text) {
  CodecRef codec(make_codec(version));
  GIOPInContext in(codec.get(), message(text));
  GIOP::MsgType_1_1 type;
  ULong size = 0, id = 0;
  CORBA::Octet flags = 0;
  ReplyRead r;
  EXPECT_TRUE(codec->get_header(in, type, size, flags));
  IOP::ServiceContextList ctx;
  // A reply is read in two steps on the same context: the first reads id, status and service
  // contexts, the second whatever body the status calls for. The second must not run after the
  // first has failed, as the position and the status then mean nothing.
  r.header_ok = codec->get_invoke_reply1(in, id, r.status, ctx);
  if (!r.header_ok) return r;
  CORBA::Object_ptr fwd = nullptr;
  r.body_ok = codec->get_invoke_reply2(in, id, r.status, fwd, nullptr, r.ad, ctx);
  // A forward reference belongs to the caller, so it is put into the owning pointer whether or not
  // the body was accepted.
  r.forward.reset(fwd);
  return r;
}

TEST(GIOPReplyRead, StatusesAreCheckedAgainstTheVersion) {
  struct Case {
    const char* what;
    CORBA::UShort version;
    const char* octets;
    bool header_ok;
    bool body_ok;
  };
  // Statuses 4 and 5 belong to 1.2, so a 1.1 reply with either fails at the header. An unknown
  // disposition such as 7 is found only in the body, after the header has passed. In the last row
  // the contexts end at offset 36, not a multiple of 8; as no body follows, the absent padding is
  // no error.
  const Case cases[] = {
      {"1.1 NO_EXCEPTION", 0x0101, "47494F50 01010001 0000000C 00000000 00000001 00000000", true, true},
      {"1.1 LOCATION_FORWARD_PERM", 0x0101, "47494F50 01010001 0000000C 00000000 00000001 00000004", false, false},
      {"1.1 NEEDS_ADDRESSING_MODE", 0x0101, "47494F50 01010001 0000000E 00000000 00000001 00000005 0001", false, false},
      {"1.2 status 6", 0x0102, "47494F50 01020001 0000000C 00000001 00000006 00000000", false, false},
      {"1.2 NEEDS_ADDRESSING_MODE 1", 0x0102, "47494F50 01020001 0000000E 00000001 00000005 00000000 0001", true, true},
      {"1.2 NEEDS_ADDRESSING_MODE 7", 0x0102, "47494F50 01020001 0000000E 00000001 00000005 00000000 0007", true,
       false},
      {"1.2 forward to a reference without profiles", 0x0102,
       "47494F50 01020001 00000018 00000001 00000003 00000000 00000001 00000000 00000000", true, false},
      {"1.2 empty body after contexts that end off the boundary", 0x0102,
       "47494F50 01020001 00000018 00000001 00000000 00000001 00000005 00000004 ABABABAB", true, true},
  };
  for (const Case& c : cases) {
    const ReplyRead r = read_reply(c.version, c.octets);
    EXPECT_EQ(r.header_ok, c.header_ok) << c.what;
    EXPECT_EQ(r.body_ok, c.body_ok) << c.what;
  }
  // Index 4 is the row with addressing mode 1, so a row added before it would have to move this
  // number. The mode starts as -1, which shows that the 1 was read from the message.
  EXPECT_EQ(read_reply(0x0102, cases[4].octets).ad, 1);
}

// What a reader of reply headers made of a message: whether it read one, the id, the status and where the body
// starts.
struct ReplyHead {
  bool read = false;
  ULong id = 0;
  GIOP::ReplyStatusType_1_2 status = GIOP::NO_EXCEPTION;
  ULong body = 0;

  // The comparison covers all four fields, so two readers agree only if they also stop at the same
  // octet. A difference there would make the body be read from the wrong place.
  bool operator==(const ReplyHead&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReplyHead& h) {
  return out << (h.read ? "read" : "refused") << " id " << h.id << " status " << h.status << " body at " << h.body;
}

ReplyHead reply_head(bool plain, CORBA::UShort version, const std::string& text) {
  CodecRef codec(make_codec(version));
  GIOPInContext in(codec.get(), message(text));
  GIOP::MsgType_1_1 type;
  ULong size = 0;
  CORBA::Octet flags = 0;
  EXPECT_TRUE(codec->get_header(in, type, size, flags));
  ReplyHead h;
  IOP::ServiceContextList ctx;
  // Both readers start behind the header, at offset 12. The position after either of them is taken
  // as the start of the body.
  h.read = plain ? ZORV::get_plain_reply_head(in, h.id, h.status) : codec->get_invoke_reply1(in, h.id, h.status, ctx);
  h.body = in.buffer()->rpos();
  return h;
}

TEST(GIOPReplyRead, APlainReplyHeadReadsAsTheGeneralOne) {
  struct Case {
    const char* what;
    CORBA::UShort version;
    const char* octets;
  };
  // In each of these rows the head is three groups of four octets, ending at offset 24. That is a
  // multiple of 8 already, so even in 1.2 the body starts there without padding.
  const Case plain[] = {
      {"1.0 NO_EXCEPTION", 0x0100, "47494F50 01000001 00000010 00000000 00000007 00000000 0000002A"},
      {"1.0 little endian USER_EXCEPTION", 0x0100, "47494F50 01000101 0C000000 00000000 07000000 01000000"},
      {"1.1 SYSTEM_EXCEPTION", 0x0101, "47494F50 01010001 0000000C 00000000 00000007 00000002"},
      {"1.2 NO_EXCEPTION with a body", 0x0102, "47494F50 01020001 00000014 00000007 00000000 00000000 0000002A"},
      {"1.2 little endian, no body", 0x0102, "47494F50 01020101 0C000000 07000000 00000000 00000000"},
  };
  for (const Case& c : plain) {
    const ReplyHead general = reply_head(false, c.version, c.octets);
    ASSERT_TRUE(general.read) << c.what;
    EXPECT_EQ(reply_head(true, c.version, c.octets), general) << c.what;
  }
  // Nothing is read of the others, which the general reader takes from their first octet.
  const Case others[] = {
      {"1.2 with a service context", 0x0102,
       "47494F50 01020001 00000018 00000007 00000000 00000001 00000005 00000000 00000000"},
      {"1.0 with a service context", 0x0100, "47494F50 01000001 00000014 00000001 00000005 00000000 00000007 00000000"},
      {"1.2 LOCATION_FORWARD", 0x0102, "47494F50 01020001 00000014 00000007 00000003 00000000 00000000 00000000"},
      {"1.2 status 6", 0x0102, "47494F50 01020001 0000000C 00000007 00000006 00000000"},
      {"1.2 cut short", 0x0102, "47494F50 01020001 00000008 00000007 00000000"},
  };
  for (const Case& c : others) {
    // The expected value is a head that was never filled in: id 0, the initial status, and the
    // position still 12. A plain reader that moved on or stored an id before giving up would spoil
    // the general read that follows.
    EXPECT_EQ(reply_head(true, c.version, c.octets), (ReplyHead{false, 0, GIOP::NO_EXCEPTION, 12})) << c.what;
  }
}

TEST(GIOPReplyRead, AForwardGivesAReferenceToTheNewTarget) {
  // A 1.2 LOCATION_FORWARD: id 1, status 3, no contexts, then the IOR at offset 24.
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  // The size is left as zero at first. These 24 octets end at a multiple of 8, so the IOR follows
  // directly as the body, and the size is set once its length is known.
  for (unsigned char o : octets("47494F50 01020001 00000000 00000001 00000003 00000000")) ec.put_octet(o);
  CORBA::IOR ior("IDL:T:1.0", {iiop_profile("elsewhere")});
  ec.put_ior(ior);
  CORBA::Buffer& buf = *ec.buffer();
  const ULong size = buf.length() - 12;
  for (int i = 0; i < 4; ++i) buf.buffer()[8 + i] = static_cast<CORBA::Octet>(size >> (24 - 8 * i));
  const ReplyRead r = read_reply(0x0102, hex(buf));
  ASSERT_TRUE(r.body_ok);
  ASSERT_NE(r.forward, nullptr);
  ULong len = 0;
  const CORBA::Octet* key = r.forward->_ior()->get_profile(0)->objectkey(len);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(key), len), "elsewhere");
}

TEST(GIOPLocateReplyRead, TakesSystemExceptionsOf12AndRefusesUnknownDispositions) {
  struct Case {
    const char* what;
    const char* octets;
    bool ok;
    CORBA::Short ad;
  };
  // The exception body is a string of 12 octets, "IDL:X/Y:1.0" with its NUL, then the minor code 7
  // and the completion status 1; with id, status and string length that makes 32, or 0x20. The
  // same octets under a 1.1 header are refused, because status 4 is not known there, although the
  // codec itself stands at 1.2.
  const Case cases[] = {
      {"object here", "47494F50 01020004 00000008 00000001 00000001", true, -1},
      {"system exception without body", "47494F50 01020004 00000008 00000001 00000004", false, -1},
      {"system exception",
       "47494F50 01020004 00000020 00000001 00000004 0000000C 49444C3A 582F593A 312E3000 00000007 00000001", true, -1},
      {"system exception in 1.1",
       "47494F50 01010004 00000020 00000001 00000004 0000000C 49444C3A 582F593A 312E3000 00000007 00000001", false, -1},
      {"addressing mode 2", "47494F50 01020004 0000000A 00000001 00000005 0002", true, 2},
      {"addressing mode 9", "47494F50 01020004 0000000A 00000001 00000005 0009", false, -1},
      {"status 6", "47494F50 01020004 00000008 00000001 00000006", false, -1},
  };
  for (const Case& c : cases) {
    CodecRef codec(make_codec(0x0102));
    GIOPInContext in(codec.get(), message(c.octets));
    GIOP::MsgType_1_1 type;
    ULong size = 0, id = 0;
    CORBA::Octet flags = 0;
    ASSERT_TRUE(codec->get_header(in, type, size, flags));
    GIOP::LocateStatusType_1_2 status;
    CORBA::Object_ptr fwd = nullptr;
    CORBA::Short ad = -1;
    EXPECT_EQ(codec->get_locate_reply(in, id, status, fwd, ad), c.ok) << c.what;
    // No row forwards, so the pointer must still be null in all of them, the refused ones
    // included; a reference left there would have no one to release it.
    EXPECT_EQ(fwd, nullptr) << c.what;
    if (c.ok) {
      EXPECT_EQ(ad, c.ad) << c.what;
    }
  }
}

// What the server reads of each message before a worker takes it, to know whether it runs alone.
TEST(GIOPRequestOrder, ARequestAsksForNoReplyByItsResponseFlags) {
  struct Case {
    const char* what;
    const char* octets;
    bool no_reply;
  };
  // Before 1.2 the flag lies behind the contexts, which must be stepped over: in the first row the
  // three data octets are padded to four, then come the id 7 and the flag 00. In 1.2 it is the
  // fifth octet of the body, and 01 counts as no reply too. Whatever is not a request, or ends too
  // early to tell, gives false.
  const Case cases[] = {
      {"1.0 oneway, after a service context",
       "47494F50 01000000 00000015 00000001 00000005 00000003 AABBCC00 00000007 00", true},
      {"1.0 two-way", "47494F50 01000000 00000009 00000000 00000007 01", false},
      {"1.1 little endian oneway", "47494F50 01010100 0C000000 00000000 07000000 00000000", true},
      {"1.1 two-way", "47494F50 01010000 0000000C 00000000 00000007 01000000", false},
      {"1.2 with no sync", "47494F50 01020000 00000008 00000007 00000000", true},
      {"1.2 sync with the server", "47494F50 01020000 00000008 00000007 01000000", true},
      {"1.2 sync with the target", "47494F50 01020000 00000008 00000007 03000000", false},
      {"1.2 little endian, sync with the target", "47494F50 01020100 08000000 07000000 03000000", false},
      {"1.2 Reply", "47494F50 01020001 00000008 00000007 00000000", false},
      {"1.2 LocateRequest", "47494F50 01020003 00000008 00000007 00000000", false},
      {"1.2 cut short before its flags", "47494F50 01020000 00000004 00000007", false},
      {"1.0 whose context runs past its end", "47494F50 01000000 0000000E 00000001 00000005 000000FF AABB", false},
      {"a header alone", "47494F50 01020000 00000000", false},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<CORBA::Buffer> buf(message(c.octets));
    EXPECT_EQ(ZORV::asks_no_reply(*buf), c.no_reply) << c.what;
    // The look ahead must not move the read position, since the message is afterwards read in full
    // from its first octet.
    EXPECT_EQ(buf->rpos(), 0u) << c.what;
  }
}

}  // namespace
