#include "giop/codeset_negotiation.h"

#include <gtest/gtest.h>
#include <zorv/base/hex.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/codeset/unicode.h>
#include <zorv/reference/profiles.h>

#include <string>
#include <vector>

#include "giop/codeset_component.h"

namespace {

using CORBA::CodesetId;
using ZORV::CodesetChoice;
using ZORV::CodesetComponent;
namespace id = ZORV::codeset_id;

constexpr CORBA::UShort giop_1_0 = 0x0100, giop_1_1 = 0x0101, giop_1_2 = 0x0102;
const CORBA::Octet key[] = {'k'};

CORBA::MultiComponent holding(CodesetId native_cs, CodesetId native_wcs) {
  CORBA::MultiComponent list;
  list.add_component(new CodesetComponent(native_cs, native_wcs, {}, {}));
  return list;
}

// A reference to a server at 127.0.0.1:2809, whose IIOP profile and multiple-components profile carry these lists;
// the IIOP profile is the active one.
CORBA::IOR reference(const CORBA::MultiComponent& in_iiop, const CORBA::MultiComponent* in_multi = nullptr) {
  auto* iiop = new ZORV::IIOPProfile(key, 1, ZORV::InetAddress("127.0.0.1", 2809), in_iiop, giop_1_2);
  std::vector<CORBA::IORProfile*> profiles{iiop};
  if (in_multi) profiles.push_back(new ZORV::MultiCompProfile(*in_multi));
  CORBA::IOR ior("IDL:T:1.0", profiles);
  ior.active_profile(iiop);
  return ior;
}

// Negotiation switched off while it lives.
struct NegotiationOff {
  NegotiationOff() { CORBA::Codeset::disable(TRUE); }
  ~NegotiationOff() { CORBA::Codeset::disable(FALSE); }
};

// Whether the coder carries one char, and one wide char, into a message.
struct Carries {
  bool chars, wide;
};
Carries carries(CORBA::CodeSetCoder& coder) {
  CORBA::Buffer buffer;
  ZORV::CDREncoder encoder(&buffer, FALSE, CORBA::LittleEndian, &coder, FALSE);
  return {coder.put_char(encoder, 'a') == TRUE, coder.put_wchar(encoder, L'\u00e9') == TRUE};
}

TEST(ClientCodesets, FollowTheGIOPVersionAndTheAdvertisedComponent) {
  struct Row {
    const char* what;
    CORBA::UShort version;
    CORBA::MultiComponent in_iiop;
    bool with_multi;
    CodesetId tcs_c, tcs_w;
    Carries carried;
  } const rows[] = {
      {"no component", giop_1_2, {}, false, id::iso8859_1, id::utf16, {true, true}},
      {"no component on 1.1", giop_1_1, {}, false, id::iso8859_1, id::utf16, {true, false}},
      {"GIOP 1.0", giop_1_0, holding(id::utf8, id::utf16), false, 0, 0, {true, false}},
      {"IIOP profile", giop_1_2, holding(id::utf8, id::ucs4_level3), false, id::utf8, id::ucs4_level3, {true, true}},
      // The multiple-components profile, which holds ISO 8859-1 and UTF-16, wins over the IIOP profile.
      {"both", giop_1_2, holding(id::utf8, id::ucs4_level3), true, id::iso8859_1, id::utf16, {true, true}},
  };
  const CORBA::MultiComponent multi = holding(id::iso8859_1, id::utf16);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const CORBA::IOR ior = reference(row.in_iiop, row.with_multi ? &multi : nullptr);
    CodesetChoice choice = ZORV::choose_client_codesets(ior, row.version);
    ASSERT_TRUE(choice.coder);
    EXPECT_EQ(choice.tcs_c, row.tcs_c);
    EXPECT_EQ(choice.tcs_w, row.tcs_w);
    EXPECT_TRUE(choice.coder->isok());
    const Carries carried = carries(*choice.coder);
    EXPECT_EQ(carried.chars, row.carried.chars);
    EXPECT_EQ(carried.wide, row.carried.wide);
  }
}

TEST(ClientCodesets, ServerCodeSetThatNothingConvertsToGivesTheFallback) {
  CodesetChoice choice = ZORV::choose_client_codesets(reference(holding(0x7fff0001, id::utf16)), giop_1_2);
  EXPECT_EQ(choice.tcs_c, id::utf8);
  EXPECT_EQ(choice.tcs_w, id::utf16);
  ASSERT_TRUE(choice.coder);
  EXPECT_TRUE(choice.coder->isok());
}

TEST(ClientCodesets, NoneWhenNegotiationIsOff) {
  const NegotiationOff off;
  const CodesetChoice choice = ZORV::choose_client_codesets(reference(holding(id::utf8, id::utf16)), giop_1_2);
  EXPECT_FALSE(choice.coder);
  EXPECT_EQ(choice.tcs_c, 0u);
}

TEST(ServerCodesets, FollowTheContextAndTheGIOPVersion) {
  struct Row {
    const char* what;
    bool with_context;
    ZORV::CodesetContext requested;
    CORBA::UShort version;
    bool usable;
    Carries carried;
  } const rows[] = {
      {"1.0 without context", false, {}, giop_1_0, true, {true, false}},
      {"1.0 ignores the context", true, {id::utf8, id::utf16}, giop_1_0, true, {true, false}},
      {"1.1 without context", false, {}, giop_1_1, true, {true, false}},
      {"1.2 without context", false, {}, giop_1_2, true, {true, false}},
      {"1.1", true, {id::utf8, id::utf16}, giop_1_1, true, {true, false}},
      {"1.2", true, {id::utf8, id::utf16}, giop_1_2, true, {true, true}},
      // Peers without wide characters send TCS-W 0: chars still travel.
      {"1.2 without wide code set", true, {id::iso8859_1, 0}, giop_1_2, true, {true, false}},
      {"1.2 unknown char code set", true, {0x7fff0001, id::utf16}, giop_1_2, false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CodesetChoice choice = ZORV::choose_server_codesets(row.with_context ? &row.requested : nullptr, row.version);
    ASSERT_TRUE(choice.coder);
    EXPECT_EQ(choice.coder->isok(), row.usable);
    // An unusable coder is never used.
    if (!row.usable) continue;
    const Carries carried = carries(*choice.coder);
    EXPECT_EQ(carried.chars, row.carried.chars);
    EXPECT_EQ(carried.wide, row.carried.wide);
  }
}

TEST(ServerCodesets, NoneWhenNegotiationIsOff) {
  const NegotiationOff off;
  const ZORV::CodesetContext requested{id::utf8, id::utf16};
  EXPECT_FALSE(ZORV::choose_server_codesets(&requested, giop_1_2).coder);
  EXPECT_FALSE(ZORV::choose_server_codesets(nullptr, giop_1_0).coder);
}

std::string hex_of(const IOP::ServiceContext& context) {
  std::string text;
  ZORV::append_hex(text, context.context_data.get_buffer(), context.context_data.length());
  return text;
}

IOP::ServiceContext context_of(const std::string& text) {
  std::vector<CORBA::Octet> octets;
  EXPECT_TRUE(ZORV::parse_hex(text.data(), text.size(), octets));
  IOP::ServiceContext context;
  context.context_id = ZORV::codesets_context_id;
  context.context_data.length(static_cast<CORBA::ULong>(octets.size()));
  for (std::size_t i = 0; i < octets.size(); ++i) context.context_data[static_cast<CORBA::ULong>(i)] = octets[i];
  return context;
}

TEST(CodeSetsContext, CarriesBothIdsInAnEncapsulation) {
  const IOP::ServiceContext context = ZORV::make_codesets_context(id::iso8859_1, id::utf16);
  EXPECT_EQ(context.context_id, 1u);
  EXPECT_EQ(hex_of(context),
            "01000000"
            "01000100"
            "09010100");

  struct Row {
    const char* data;
    bool read;
    CodesetId tcs_c, tcs_w;
  } const rows[] = {
      {"010000000100010009010100", true, id::iso8859_1, id::utf16},
      {"000000000001000100010109", true, id::iso8859_1, id::utf16},  // big-endian
      {"01000000010001000901", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Row& row : rows) {
    const auto ids = ZORV::read_codesets_context(context_of(row.data));
    ASSERT_EQ(ids.has_value(), row.read) << row.data;
    if (!ids) continue;
    EXPECT_EQ(ids->tcs_c, row.tcs_c);
    EXPECT_EQ(ids->tcs_w, row.tcs_w);
  }
}

}  // namespace

namespace {

TEST(ClientCodesets, TheCodecInstallsWhatTheReferenceAdvertises) {
  struct Row {
    CORBA::UShort version;
    CodesetId tcs_c, tcs_w;
  } const rows[] = {
      {giop_1_2, id::utf8, id::ucs4_level3},
      {giop_1_0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.version);
    auto* codec = new ZORV::GIOPCodec(new ZORV::CDRDecoder, new ZORV::CDREncoder, row.version);
    CORBA::Object_var target = new CORBA::Object(new CORBA::IOR(reference(holding(id::utf8, id::ucs4_level3))));
    EXPECT_TRUE(codec->setup_codeset_ids(target.in()));
    EXPECT_EQ(codec->tcs_c(), row.tcs_c);
    EXPECT_EQ(codec->tcs_w(), row.tcs_w);
    EXPECT_NE(codec->converter(), nullptr);
    ZORV::release(codec);
  }
}

}  // namespace
