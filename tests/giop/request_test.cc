// The request decoded from GIOP: arguments read on demand, the outcome encoded where the reply will carry it, raw
// copies only between matching streams; and the profile of a target named by key.
#include <zorv/core/static_request.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/giop/request.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/context.h>
#include <zorv/types/static.h>

#include <memory>
#include <string>

#include "wire.h"

namespace {

using namespace giop_test;
using CORBA::ULong;

// Decodes one request message as a server would and owns what comes of it: the codec, the target
// and the request, all given back in the destructor. A constructor cannot use the ASSERT macros,
// which return, so a failed decoding only records a failure; tests that go on to use req may check
// it for null first.
struct Fixture {
  ZORV::GIOPCodec* codec;
  CORBA::ORBRequest* req = nullptr;
  CORBA::Object_ptr target;

  Fixture(CORBA::UShort version, const std::string& octets) : Fixture(version, message(octets)) {}
  Fixture(CORBA::UShort version, CORBA::Buffer* received) : codec(make_codec(version)) {
    target = new CORBA::Object(new CORBA::IOR);
    ZORV::GIOPInContext in(codec, received);
    GIOP::MsgType_1_1 type;
    ULong size = 0, id = 0;
    CORBA::Octet flags = 0;
    CORBA::Boolean response = FALSE;
    // The header has to be read first: it moves the context past the first 12 octets, to where the
    // request itself begins.
    EXPECT_TRUE(codec->get_header(in, type, size, flags));
    EXPECT_TRUE(codec->get_invoke_request(in, id, response, target, req, nullptr));
  }
  ~Fixture() {
    CORBA::release(req);
    CORBA::release(target);
    ZORV::release(codec);
  }
  // The cast is unchecked and relies on the codec having made a GIOPRequest. It reaches what the
  // base class does not offer, such as out_length and giop_version.
  ZORV::GIOPRequest& giop() { return *static_cast<ZORV::GIOPRequest*>(req); }
};

// A 1.1 request (big endian, no contexts, key "x", operation "op", empty principal) whose body is a double 1.5.
const char* const request_with_double =
    "47494F50 01010000 0000002C 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000 "
    "00000000 3FF80000 00000000";

// The principal ends at octet 44, so four octets of padding put the double at 48, a multiple of 8.
TEST(GIOPRequestArgs, InArgumentsAreReadOnDemandAndAgain) {
  Fixture f(0x0101, request_with_double);
  ASSERT_NE(f.req, nullptr);
  // The second round finds the same value only if get_in_args goes back to the start of the
  // arguments. The variable is new and zero in each round, so a value left over cannot pass.
  for (int round = 0; round < 2; ++round) {
    CORBA::Double d = 0;
    CORBA::StaticAny arg(CORBA::_stc_double, &d);
    arg.flags(CORBA::ARG_IN);
    std::vector<CORBA::StaticAny*> args{&arg};
    CORBA::Context_ptr ctx = nullptr;
    ASSERT_TRUE(f.req->get_in_args(&args, ctx));
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(ctx, nullptr);
  }
}

using Octets = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;
// The product alone repeats every 256 octets; the shifted term adds one for every 512, so a block
// put in the wrong place shows. Octets 0 and 256 are both 0, but octet 512 is 1.
CORBA::Octet octet_at(ULong i) { return static_cast<CORBA::Octet>(i * 7 + (i >> 9)); }

// n octets of a pattern after count zero octets and a big-endian count of n.
std::vector<unsigned char> counted_octets(ULong count, ULong n) {
  // The zero octets in front leave room for a value before the sequence, which the caller can fill
  // in.
  std::vector<unsigned char> o(count, 0);
  // Most significant octet first: a count of 1 << 20 becomes 00 10 00 00.
  for (int shift = 24; shift >= 0; shift -= 8) o.push_back(static_cast<unsigned char>(n >> shift));
  for (ULong i = 0; i < n; ++i) o.push_back(octet_at(i));
  return o;
}

// The length is compared first, so a short sequence fails without being read past its end.
bool holds_pattern(const Octets& seq, ULong n) {
  if (seq.length() != n) return false;
  for (ULong i = 0; i < n; ++i) {
    if (seq[i] != octet_at(i)) return false;
  }
  return true;
}

// The request above with a sequence of n octets for its body in place of the double.
CORBA::Buffer* request_with_octets(ULong n) {
  // The size field is zero for now. These 44 octets end at a multiple of 4, so the count of the
  // sequence follows without padding.
  std::vector<unsigned char> o =
      octets("47494F50 01010000 00000000 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000");
  const std::vector<unsigned char> body = counted_octets(0, n);
  o.insert(o.end(), body.begin(), body.end());
  // GIOP counts the size without the 12 octets of its header. For n = 1 << 20 there are 44 + 4 +
  // 1048576 octets in all, and the size is 1048612, or 00100024.
  const auto size = static_cast<ULong>(o.size() - 12);
  // Octets 8 to 11 hold the size, big endian as the flags octet of this message says.
  for (int i = 0; i < 4; ++i) o[8 + i] = static_cast<unsigned char>(size >> (24 - 8 * i));
  return message(o);
}

// An in sequence of octets takes over the message's memory, which its servant only reads; the request then reads
// its arguments no more. An inout one, which the servant may change, is a copy, and reads again.
TEST(GIOPRequestArgs, ALongInSequenceOfOctetsTakesOverTheMessageWhichIsThenReadNoMore) {
  constexpr ULong n = 1u << 20;
  for (const ULong flags : {CORBA::ARG_IN, CORBA::ARG_INOUT}) {
    SCOPED_TRACE(flags);
    Fixture f(0x0101, request_with_octets(n));
    ASSERT_NE(f.req, nullptr);
    Octets seq;
    CORBA::StaticAny arg(CORBA::_stcseq_octet, &seq);
    arg.flags(flags);
    std::vector<CORBA::StaticAny*> args{&arg};
    CORBA::Context_ptr ctx = nullptr;
    ASSERT_TRUE(f.req->get_in_args(&args, ctx));
    EXPECT_TRUE(holds_pattern(seq, n));
    // The second read fails for an in argument, whose memory has left the message, and succeeds
    // for an inout one. Comparing with FALSE first turns the CORBA boolean into a bool.
    EXPECT_EQ(f.req->get_in_args(&args, ctx) != FALSE, flags == CORBA::ARG_INOUT);
    // The sequence must still hold its octets after the second read, also where that read was
    // refused.
    EXPECT_TRUE(holds_pattern(seq, n));
  }
}

// A reply whose owner allows it gives its memory to a result that is a sequence of octets itself, never to one
// inside another value, and the out values after it read on either way.
TEST(StaticRequestOutcome, OnlyAResultThatIsASequenceOfOctetsTakesOverTheReply) {
  // A multiple of 4, so the number after the octets needs no padding in either layout: it lies at
  // 4 + n for the plain sequence and at 8 + n inside the component.
  constexpr ULong n = 1u << 20;
  CORBA::Object_var target = new CORBA::Object(new CORBA::IOR);
  for (const bool whole : {true, false}) {
    SCOPED_TRACE(whole ? "a sequence of octets" : "a component holding one");
    // A component is its tag, 7, and its octets.
    std::unique_ptr<CORBA::Buffer> reply(message(counted_octets(whole ? 0 : 4, n)));
    // The last of the four leading octets makes them the big-endian number 7, the component's tag.
    if (!whole) reply->buffer()[3] = 7;
    // The out value behind the octets, 42 in big endian. It shows that decoding goes on at the
    // right place even when the memory before it has changed hands.
    const CORBA::Octet after[4] = {0, 0, 0, 42};
    reply->put(after, 4);
    reply->allow_hand_over(true);
    // FALSE leaves the buffer with its unique_ptr, which the checks below still read.
    ZORV::CDRDecoder dec(reply.get(), FALSE, CORBA::BigEndian);

    Octets seq;
    CORBA::StaticAny as_octets(CORBA::_stcseq_octet, &seq);
    IOP::TaggedComponent component;
    CORBA::StaticAny as_component(_marshaller_IOP_TaggedComponent, &component);
    CORBA::ULong last = 0;
    CORBA::StaticAny out(CORBA::_stc_ulong, &last);
    CORBA::StaticRequest req(target.in(), "op");
    req.set_result(whole ? &as_octets : &as_component);
    req.add_out_arg(&out);
    ASSERT_TRUE(req.set_out_args(&dec, FALSE));
    // The buffer gives up its memory in the first case alone. The permission is gone in both, so
    // it does not stay open for the out values read after the result.
    EXPECT_EQ(reply->owns_memory(), !whole);
    EXPECT_FALSE(reply->hand_over_allowed());
    if (!whole) {
      EXPECT_EQ(component.tag, 7u);
    }
    EXPECT_TRUE(holds_pattern(whole ? seq : component.component_data, n));
    EXPECT_EQ(last, 42u);
  }
}

// An empty body returns before the context is touched, while a body that has octets left sets it
// to null when they hold no context. Callers therefore have to initialise the pointer themselves.
TEST(GIOPRequestArgs, NoArgumentsAndNoOctetsLeaveTheContextAlone_TrailingOctetsThatAreNoContextAreIgnored) {
  // No body at all.
  Fixture empty(0x0101,
                "47494F50 01010000 00000020 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000");
  std::vector<CORBA::StaticAny*> none;
  // An address that no context has. It is compared and not followed, and tells a pointer left
  // alone from one set to null.
  auto* sentinel = reinterpret_cast<CORBA::Context_ptr>(0x1);
  CORBA::Context_ptr ctx = sentinel;
  EXPECT_TRUE(empty.req->get_in_args(&none, ctx));
  EXPECT_EQ(ctx, sentinel);
  // Three octets of padding after the arguments.
  Fixture padded(0x0101,
                 "47494F50 01010000 00000023 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000 "
                 "000000");
  ctx = sentinel;
  // Three octets are too few even for the four-octet count that a context's list would begin with,
  // so they are passed over without an error.
  EXPECT_TRUE(padded.req->get_in_args(&none, ctx));
  EXPECT_EQ(ctx, nullptr);
}

TEST(GIOPRequestOutcome, ResultsLandAtTheAlignmentOfTheReply) {
  Fixture f(0x0101, request_with_double);
  // One reply context of four octets: the reply header ends at 36, so the double goes at 40.
  f.req->context()->length(1);
  (*f.req->context())[0].context_id = 9;
  (*f.req->context())[0].context_data.length(4);
  // A fixed pattern, easy to find in the expected octets.
  std::memset((*f.req->context())[0].context_data.get_buffer(), 0xAB, 4);
  CORBA::Double result = 2.0;
  CORBA::StaticAny res(CORBA::_stc_double, &result);
  // The results are encoded before the reply header exists, so the request works out where that
  // header will end from the contexts set so far: 12 for the message header, 4 for the count, 12
  // for the context and 8 for id and status make 36.
  ASSERT_TRUE(f.req->set_out_args(&res, nullptr));
  ZORV::GIOPOutContext out(f.codec, f.giop().giop_version());
  ASSERT_TRUE(f.codec->put_invoke_reply(out, 1, GIOP::NO_EXCEPTION, nullptr, f.req, 0));
  EXPECT_EQ(hex(*out.buffer()),
            "47494F50 01010001 00000024 00000001 00000009 00000004 ABABABAB 00000001 00000000 00000000 "
            "40000000 00000000");
}

TEST(GIOPRequestOutcome, AContextAddedAfterTheResultsGetsAFillerThatKeepsTheirAlignment) {
  Fixture f(0x0101, request_with_double);
  CORBA::Double result = 2.0;
  CORBA::StaticAny res(CORBA::_stc_double, &result);
  // The results were laid out for a header without contexts, which ends at 24, a multiple of 8, so
  // the double has no padding in front.
  ASSERT_TRUE(f.req->set_out_args(&res, nullptr));
  // As a reply interceptor would: a context of four octets, which alone would move the body by 4.
  f.req->context()->length(1);
  (*f.req->context())[0].context_id = 9;
  (*f.req->context())[0].context_data.length(4);
  std::memset((*f.req->context())[0].context_data.get_buffer(), 0xAB, 4);
  ZORV::GIOPOutContext out(f.codec, f.giop().giop_version());
  ASSERT_TRUE(f.codec->put_invoke_reply(out, 1, GIOP::NO_EXCEPTION, nullptr, f.req, 0));
  // The added context takes 12 octets and would end the header at 36. The filler is a second
  // context of 12 octets, which brings the end to 48, again a multiple of 8, and the encoded
  // double fits as it is.
  EXPECT_EQ(hex(*out.buffer()),
            "47494F50 01010001 0000002C 00000002 00000009 00000004 ABABABAB 5A525600 00000004 00000000 "
            "00000001 00000000 40000000 00000000");
}

// With no body behind the header there is no alignment to keep, so the list holds the one context
// and the message ends at octet 36.
TEST(GIOPRequestOutcome, AReplyWithoutResultsNeedsNoFiller) {
  Fixture f(0x0101, request_with_double);
  f.req->context()->length(1);
  (*f.req->context())[0].context_id = 9;
  (*f.req->context())[0].context_data.length(4);
  std::memset((*f.req->context())[0].context_data.get_buffer(), 0xAB, 4);
  ZORV::GIOPOutContext out(f.codec, f.giop().giop_version());
  ASSERT_TRUE(f.codec->put_invoke_reply(out, 1, GIOP::NO_EXCEPTION, nullptr, f.req, 0));
  EXPECT_EQ(hex(*out.buffer()), "47494F50 01010001 00000018 00000001 00000009 00000004 ABABABAB 00000001 00000000");
}

// Calling set_out_args twice must leave the second outcome alone in the reply. Leftovers would
// show in the size: 12 octets without results, 20 with the double.
TEST(GIOPRequestOutcome, AnOutcomeSetAgainReplacesTheOneBefore) {
  const char* const request_1_2 =
      "47494F50 01020000 00000020 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 00000000";
  struct Case {
    const char* what;
    CORBA::UShort version;
    const char* request;
    // Which of the two calls carries the result; the other passes null for it.
    bool results_last;
    const char* reply;
  };
  const Case cases[] = {
      {"1.1, results then none", 0x0101, request_with_double, false,
       "47494F50 01010001 0000000C 00000000 00000001 00000000"},
      {"1.1, none then results", 0x0101, request_with_double, true,
       "47494F50 01010001 00000014 00000000 00000001 00000000 40000000 00000000"},
      {"1.2, results then none", 0x0102, request_1_2, false, "47494F50 01020001 0000000C 00000001 00000000 00000000"},
      {"1.2, none then results", 0x0102, request_1_2, true,
       "47494F50 01020001 00000014 00000001 00000000 00000000 40000000 00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.version, c.request);
    CORBA::Double result = 2.0;
    CORBA::StaticAny res(CORBA::_stc_double, &result);
    ASSERT_TRUE(f.req->set_out_args(c.results_last ? nullptr : &res, nullptr));
    ASSERT_TRUE(f.req->set_out_args(c.results_last ? &res : nullptr, nullptr));
    ZORV::GIOPOutContext out(f.codec, f.giop().giop_version());
    ASSERT_TRUE(f.codec->put_invoke_reply(out, 1, GIOP::NO_EXCEPTION, nullptr, f.req, 0));
    EXPECT_EQ(hex(*out.buffer()), c.reply);
  }
}

// The outcome's buffer can become the message if the header fits in the room before it. That holds
// while the contexts are those that were there when the results were set; one added later makes
// the header too long, and the outcome is copied behind it.
TEST(GIOPRequestOutcome, TheReplyIsWrittenAroundItsOutcomeUnlessItsHeaderHasGrownSince) {
  const char* const request_1_0 =
      "47494F50 01000000 00000020 00000000 00000001 01000000 00000001 78000000 00000003 6F700000 00000000";
  const char* const request_1_2 =
      "47494F50 01020000 00000020 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 00000000";
  // The same request in little endian. The reply takes its byte order from the request, so its
  // numbers and the double are turned round too.
  const char* const request_1_2_little =
      "47494F50 01020100 20000000 01000000 03000000 00000000 01000000 78000000 03000000 6F700000 00000000";
  // One text serves both cases with a context. In 1.2 the body is aligned to 8 by itself: the
  // header ends at 36, four octets of padding follow and the double lies at 40, so a late context
  // needs no filler.
  const char* const reply_1_2_with_context =
      "47494F50 01020001 00000024 00000001 00000000 00000001 00000009 00000004 ABABABAB 00000000 40000000 00000000";
  // When the context is added, seen from the call that sets the outcome.
  enum class Context { none, before, after };
  struct Case {
    const char* what;
    CORBA::UShort version;
    const char* request;
    Context context;
    bool exception;
    // Whether the message is the outcome's own buffer, or a copy of the outcome behind a header that no longer fits.
    bool in_place;
    const char* reply;
  };
  const Case cases[] = {
      {"1.0", 0x0100, request_1_0, Context::none, false, true,
       "47494F50 01000001 00000014 00000000 00000001 00000000 40000000 00000000"},
      {"1.1", 0x0101, request_with_double, Context::none, false, true,
       "47494F50 01010001 00000014 00000000 00000001 00000000 40000000 00000000"},
      {"1.1, a context from the start", 0x0101, request_with_double, Context::before, false, true,
       "47494F50 01010001 00000024 00000001 00000009 00000004 ABABABAB 00000001 00000000 00000000 "
       "40000000 00000000"},
      {"1.1, a context added after the results", 0x0101, request_with_double, Context::after, false, false,
       "47494F50 01010001 0000002C 00000002 00000009 00000004 ABABABAB 5A525600 00000004 00000000 "
       "00000001 00000000 40000000 00000000"},
      {"1.2", 0x0102, request_1_2, Context::none, false, true,
       "47494F50 01020001 00000014 00000001 00000000 00000000 40000000 00000000"},
      {"1.2, little endian", 0x0102, request_1_2_little, Context::none, false, true,
       "47494F50 01020101 14000000 01000000 00000000 00000000 00000000 00000040"},
      {"1.2, a context from the start", 0x0102, request_1_2, Context::before, false, true, reply_1_2_with_context},
      {"1.2, a context added after the results", 0x0102, request_1_2, Context::after, false, false,
       reply_1_2_with_context},
      {"1.2, a system exception", 0x0102, request_1_2, Context::none, true, true,
       "47494F50 01020001 00000038 00000001 00000002 00000000 00000020 49444C3A 6F6D672E 6F72672F 434F5242 "
       "412F4241 445F5041 52414D3A 312E3000 00000003 00000001"},
  };
  // Sets the list to a single context of 12 encoded octets: id, length and four octets of data.
  const auto add_context = [](CORBA::ORBRequest* req) {
    req->context()->length(1);
    (*req->context())[0].context_id = 9;
    (*req->context())[0].context_data.length(4);
    std::memset((*req->context())[0].context_data.get_buffer(), 0xAB, 4);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.version, c.request);
    if (c.context == Context::before) add_context(f.req);
    CORBA::Double result = 2.0;
    CORBA::StaticAny res(CORBA::_stc_double, &result);
    // The minor code 3 and the completion status, 1 for COMPLETED_NO, are the last two numbers of
    // the expected reply, after the repository id.
    CORBA::BAD_PARAM ex(3, CORBA::COMPLETED_NO);
    if (c.exception)
      f.req->set_out_args(&ex);
    else
      ASSERT_TRUE(f.req->set_out_args(&res, nullptr));
    if (c.context == Context::after) add_context(f.req);
    // Taken before the reply is written, because writing it may take the buffer away.
    const ULong outcome = f.giop().out_length();
    ZORV::GIOPOutContext out(f.codec, f.giop().giop_version());
    ASSERT_TRUE(f.codec->put_invoke_reply(out, 1, c.exception ? GIOP::SYSTEM_EXCEPTION : GIOP::NO_EXCEPTION, nullptr,
                                          f.req, 0));
    EXPECT_EQ(hex(*out.buffer()), c.reply);
    // A length of zero afterwards means that the request gave its buffer to the message; an
    // unchanged one means that the octets were copied.
    EXPECT_EQ(f.giop().out_length(), c.in_place ? 0 : outcome);
  }
}

// A request of that version and byte order without arguments, as a codec writes it.
CORBA::Buffer* plain_request(CORBA::UShort version, CORBA::ByteOrder order) {
  // A codec of the wanted byte order writes the request, and so sets the order that the reply will
  // have to follow.
  ZORV::GIOPCodec* codec = make_codec(version, order);
  CORBA::Object_var obj = new CORBA::Object(new CORBA::IOR(
      "IDL:T:1.0",
      {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>("x"), 1, ZORV::InetAddress("127.0.0.1", 9))}));
  obj->_ior()->active_profile(obj->_ior()->get_profile(0));
  ZORV::GIOPOutContext out(codec);
  PlainRequest req;
  EXPECT_TRUE(codec->put_invoke_request(out, 1, TRUE, obj.in(), &req, nullptr));
  ZORV::release(codec);
  // The buffer passes to the caller and outlives the local context and the codec.
  return out._retn();
}

// A long sequence of octets among a servant's results gives its block to the outcome, which sends it from there:
// the reply sends what copying gives (the same octets as a sequence of chars, which is always copied), in every
// version and byte order, and also when a context added after the results moves them behind a grown header.
TEST(GIOPRequestOutcome, AReplyGivenTheBlockOfALongSequenceSendsTheOctetsOfOneThatCopiesIt) {
  // The odd 5 makes the value behind the sequence need padding. With the header ending at 24 and a
  // count of 4, the octets end at 262177, and seven octets of padding bring the double to 262184.
  constexpr ULong n = (ULong{1} << 18) + 5;
  for (const CORBA::UShort version : {ZORV::giop_1_0, ZORV::giop_1_1, ZORV::giop_1_2}) {
    for (const CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
      for (const bool grown : {false, true}) {
        SCOPED_TRACE(testing::Message() << "version " << std::hex << version << ", order " << order
                                        << (grown ? ", a context added after the results" : ""));
        // Builds the whole reply from a new request each time, since setting the outcome empties
        // the sequence that is given away.
        const auto reply = [&](bool given) {
          Fixture f(version, plain_request(version, order));
          Octets octets;
          CORBA::CharSeq chars;
          octets.length(n);
          chars.length(n);
          // The inner assignment fills the octets and its value goes on to the chars, so both
          // sequences hold the same pattern.
          for (ULong i = 0; i < n; ++i) chars[i] = static_cast<CORBA::Char>(octets[i] = octet_at(i));
          CORBA::Double after = 1.5;
          CORBA::StaticAny res(given ? CORBA::_stcseq_octet : CORBA::_stcseq_char,
                               given ? static_cast<void*>(&octets) : static_cast<void*>(&chars));
          CORBA::StaticAny out_arg(CORBA::_stc_double, &after);
          out_arg.flags(CORBA::ARG_OUT);
          std::vector<CORBA::StaticAny*> args{&out_arg};
          EXPECT_TRUE(f.req->set_out_args(&res, &args));
          // The block went to the outcome.
          EXPECT_EQ(octets.length(), given ? 0u : n);
          // Added after the outcome was set, so the header no longer ends where the results were
          // laid out to follow it.
          if (grown) {
            f.req->context()->length(1);
            (*f.req->context())[0].context_id = 9;
            (*f.req->context())[0].context_data.length(4);
          }
          ZORV::GIOPOutContext out(f.codec, f.giop().giop_version());
          EXPECT_TRUE(f.codec->put_invoke_reply(out, 1, GIOP::NO_EXCEPTION, nullptr, f.req, 0));
          return sent_hex(*out.buffer());
        };
        EXPECT_EQ(reply(true), reply(false));
      }
    }
  }
}

// A reply to a request without contexts is written straight around the outcome the request holds; any other way of
// writing it must give the same octets. Here the same reply goes once into a context of the codec's own, and once
// through an encoder the context only borrows, which the general writing takes.
TEST(GIOPRequestOutcome, APlainReplyHasTheOctetsOfTheGeneralWriting) {
  // The three kinds of body: a value, none at all, and an exception with a status of its own.
  enum class Outcome { result, nothing, system_exception };
  for (const CORBA::UShort version : {ZORV::giop_1_0, ZORV::giop_1_1, ZORV::giop_1_2}) {
    for (const CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
      for (const Outcome outcome : {Outcome::result, Outcome::nothing, Outcome::system_exception}) {
        SCOPED_TRACE(testing::Message() << "version " << std::hex << version << ", order " << order << ", outcome "
                                        << static_cast<int>(outcome));
        const auto reply = [&](bool borrowed) {
          Fixture f(version, plain_request(version, order));
          CORBA::Double result = 2.5;
          CORBA::StaticAny res(CORBA::_stc_double, &result);
          CORBA::BAD_PARAM system(3, CORBA::COMPLETED_NO);
          GIOP::ReplyStatusType_1_2 status = GIOP::NO_EXCEPTION;
          switch (outcome) {
            case Outcome::result:
              EXPECT_TRUE(f.req->set_out_args(&res, nullptr));
              break;
            // No outcome is set at all, so the reply has to be written from a request that holds
            // none.
            case Outcome::nothing:
              break;
            case Outcome::system_exception:
              f.req->set_out_args(&system);
              status = GIOP::SYSTEM_EXCEPTION;
              break;
          }
          // Made in both cases but used when borrowed. It is declared before the context that
          // points to it, so it is destroyed after it, and it takes the request's byte order so
          // that the two replies can be equal.
          ZORV::CDREncoder lent(new CORBA::Buffer, TRUE, f.giop().output_byteorder());
          std::unique_ptr<ZORV::GIOPOutContext> out =
              borrowed ? std::make_unique<ZORV::GIOPOutContext>(&lent, f.giop().giop_version())
                       : std::make_unique<ZORV::GIOPOutContext>(f.codec, f.giop().giop_version());
          EXPECT_TRUE(f.codec->put_invoke_reply(*out, 7, status, nullptr, f.req, 0));
          return sent_hex(*out->buffer());
        };
        const std::string plain = reply(false);
        EXPECT_EQ(plain, reply(true));
        // Two empty messages would be equal as well, so the first four octets must be the GIOP
        // magic.
        EXPECT_EQ(plain.substr(0, 8), "47494F50");
      }
    }
  }
}

// get_out_args copies the encoded outcome into another encoder and tells through its second
// argument what it was. The flag starts as FALSE, so TRUE has to come from the call.
TEST(GIOPRequestOutcome, AnExceptionIsReportedAsSuch) {
  Fixture f(0x0102,
            "47494F50 01020000 00000020 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 00000000");
  CORBA::BAD_PARAM ex(3, CORBA::COMPLETED_NO);
  f.req->set_out_args(&ex);
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  CORBA::Boolean is_exception = FALSE;
  ASSERT_TRUE(f.req->get_out_args(&ec, is_exception));
  EXPECT_TRUE(is_exception);
  EXPECT_GT(ec.buffer()->length(), 0u);
}

// A raw copy moves encoded octets without decoding them, so it is right only if the target has the
// same byte order and stands at the same place relative to 8. Otherwise it is refused with FALSE.
TEST(GIOPRequestOutcome, RawCopiesRefuseAnotherByteOrderOrAlignment) {
  Fixture f(0x0102,
            "47494F50 01020000 0000002C 00000001 03000000 00000000 00000001 78000000 00000003 6F700000 00000000 "
            "00000000 3FF80000 00000000");
  CORBA::Double result = 2.0;
  CORBA::StaticAny res(CORBA::_stc_double, &result);
  ASSERT_TRUE(f.req->set_out_args(&res, nullptr));
  CORBA::Boolean is_exception = FALSE;
  ZORV::CDREncoder little(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
  EXPECT_FALSE(f.req->get_out_args(&little, is_exception));
  ZORV::CDREncoder shifted(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  // Puts the encoder at octet 4, where a double would need padding that the copied octets do not
  // have.
  shifted.put_ulong(0);
  EXPECT_FALSE(f.req->get_out_args(&shifted, is_exception));
  EXPECT_FALSE(f.req->get_in_args(&shifted));
  ZORV::CDREncoder aligned(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  EXPECT_TRUE(f.req->get_out_args(&aligned, is_exception));
  EXPECT_EQ(hex(*aligned.buffer()), "40000000 00000000");
  // The copy before wrote eight octets, so the encoder is again at a multiple of 8. The arguments,
  // at 48 in their own message, fit there too.
  EXPECT_TRUE(f.req->get_in_args(&aligned));

  // copy_out_args passes a refused copy on.
  Fixture other(0x0102,
                "47494F50 01020100 20000000 01000000 03000000 00000000 01000000 78000000 03000000 6F700000 00000000");
  EXPECT_FALSE(other.req->copy_out_args(f.req));
  // A request matches its own byte order, so the same call succeeds with itself as the source; the
  // refusal above came from the big-endian outcome of the other request.
  EXPECT_TRUE(other.req->copy_out_args(other.req));
}

TEST(GIOPSimpleProfile, ComparesByTagThenLengthThenOctets) {
  auto simple = [](const std::string& key) {
    ZORV::GIOPSimpleProf p;
    p.objectkey(reinterpret_cast<const CORBA::Octet*>(key.data()), static_cast<ULong>(key.size()));
    return p;
  };
  // The shorter key comes first, whatever its octets.
  EXPECT_EQ(simple("ab").compare(simple("abc")), -1);
  // Keys of equal length are told apart by the difference of the first octets that differ, here
  // -2.
  EXPECT_EQ(simple("ab").compare(simple("ad")), 'b' - 'd');
  EXPECT_EQ(simple("ab").compare(simple("ab")), 0);
  const ZORV::IIOPProfile iiop(reinterpret_cast<const CORBA::Octet*>("ab"), 2, ZORV::InetAddress("127.0.0.1", 9));
  // Both keys are "ab", so the result comes from the tags, which are compared before the keys.
  EXPECT_EQ(simple("ab").compare(iiop), 10000);
  ZORV::GIOPSimpleProf empty;
  ULong len = 7;
  // A profile without a key still returns a pointer that is not null, with length 0. The 7 put in
  // len beforehand shows that the length is really written.
  EXPECT_NE(empty.objectkey(len), nullptr);
  EXPECT_EQ(len, 0u);
  // The profile cloned is a temporary, gone at the end of this statement, so the copy must hold
  // the key itself and not point into its source.
  std::unique_ptr<CORBA::IORProfile> copy(simple("k").clone());
  EXPECT_EQ(copy->compare(simple("k")), 0);
}

TEST(GIOPSimpleProfile, KeepsKeysOfEveryLength) {
  // Short keys lie in the profile itself and longer ones apart; one profile takes each length in turn, so that a
  // long key follows a short one and the other way round.
  ZORV::GIOPSimpleProf reused;
  // Lengths one apart around 48 bring out a limit that is off by one. Going from 300 to 48 to 0
  // shrinks the reused profile, and 0 to 49 makes it grow again.
  for (const std::size_t length : {1u, 47u, 48u, 49u, 300u, 48u, 0u, 49u, 2u}) {
    SCOPED_TRACE(length);
    std::string key(length, '\0');
    // The length goes into the octets, so a key left over from the round before differs from the
    // new one at the first octet already.
    for (std::size_t i = 0; i < length; ++i) key[i] = static_cast<char>(i * 7 + length);
    reused.objectkey(reinterpret_cast<const CORBA::Octet*>(key.data()), static_cast<ULong>(key.size()));
    ULong got = 0;
    const CORBA::Octet* octets = reused.objectkey(got);
    ASSERT_EQ(got, length);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(octets), got), key);
    std::unique_ptr<CORBA::IORProfile> copy(reused.clone());
    EXPECT_EQ(copy->compare(reused), 0);
    // An empty key has no last octet to change, and back() on an empty string is undefined.
    if (length == 0) continue;
    std::string other = key;
    // The keys differ in the last octet alone, so a comparison that stops early would call them
    // equal.
    other.back() = static_cast<char>(other.back() + 1);
    ZORV::GIOPSimpleProf different;
    different.objectkey(reinterpret_cast<const CORBA::Octet*>(other.data()), static_cast<ULong>(other.size()));
    EXPECT_NE(reused.compare(different), 0);
    // Swapping the two sides must just turn the sign, or the order would depend on which profile
    // is asked.
    EXPECT_EQ(reused.compare(different), -different.compare(reused));
  }
}

}  // namespace
