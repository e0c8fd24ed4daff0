// UTF-8 that RFC 3629 forbids never becomes text in a Zorv program: a server refuses it from a peer that asked for
// UTF-8, whatever its own native code set, and a program whose native code set is UTF-8 refuses to send it. The
// peer is written by hand, so that it sends every octet as it stands.
#include <CORBA.h>
#include <gtest/gtest.h>
#include <text.h>
#include <zorv/intercept/portable_interceptor.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "codeset/utf8_forms.h"
#include "support/client_orb.h"
#include "support/saved_codesets.h"
#include "wire/hand_written_peer.h"
#include "wire/wire_server.h"

namespace {

using namespace hand_written_peer;

// The options of a text server that speaks GIOP 1.2 on loopback, after those given.
std::vector<std::string> with_giop_1_2(std::vector<std::string> options) {
  options.insert(options.end(), {"-ORBIIOPVersion", "1.2", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  return options;
}

// The servers' native code sets: ISO 8859-1, which converts what arrives, and UTF-8, which takes its octets.
const std::vector<std::string> latin1_server = {};
const std::vector<std::string> utf8_server = {"-ORBNativeCS", "*UTF-8*"};

// What a valid form comes back as from a server of that native code set: from ISO 8859-1, a character beyond
// U+00FF is U+00BF (the rows that hold one have no other).
std::string echoed(const Utf8Form& form, bool native_utf8) {
  const std::u32string& characters = *form.characters;
  if (native_utf8 || std::all_of(characters.begin(), characters.end(), [](char32_t c) { return c <= 0xFF; }))
    return form.octets;
  EXPECT_EQ(characters.size(), 1u) << form.what;
  return "\xC2\xBF";
}

// A CDR string of the form's octets, little-endian.
Octets string_of(const std::string& text) {
  Octets out = hand_written_peer::ulong(static_cast<std::uint32_t>(text.size() + 1));
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
  return out;
}

class Utf8Test : public testing::Test {
 protected:
  void TearDown() override {
    if (!CORBA::is_nil(orb_)) orb_->destroy();
  }
  support::SavedCodesets saved_;  // goes after the ORB
  CORBA::ORB_var orb_;
};

TEST_F(Utf8Test, AServerRefusesEveryForbiddenFormFromAPeerThatAskedForUtf8WithMarshal) {
  orb_ = orb_with_options({"-ORBNoIIOPServer"});
  const Octets string_tc = hex("12000000 00000000");  // tk_string, unbounded
  for (const auto* options : {&latin1_server, &utf8_server}) {
    const bool native_utf8 = options == &utf8_server;
    SCOPED_TRACE(native_utf8 ? "UTF-8 server" : "ISO 8859-1 server");
    WireServer server(TEXT_SERVER, with_giop_1_2(*options));
    CORBA::Object_var obj = orb_->string_to_object(server.ior().c_str());
    const Target target = target_of(obj.in());
    ASSERT_NE(target.port, 0);

    std::uint32_t id = 1;
    CORBA::Long answered = 0;
    for (const Utf8Form& form : utf8_forms) {
      SCOPED_TRACE(form.what);
      Octets in_any = string_tc;
      append(in_any, string_of(form.octets));
      std::string result = digits_of(string_of(form.characters ? echoed(form, native_utf8) : ""));
      std::string any_result = digits_of(string_tc) + result;
      if (!form.characters) {
        result = any_result = digits_of(hex(marshal_reply));
      } else {
        // Status 0, no service contexts, the result.
        result = "0000000000000000" + result;
        any_result = "0000000000000000" + any_result;
        answered += 2;
      }
      // Each request comes over a connection of its own, so each carries the context that asks for UTF-8.
      EXPECT_EQ(reply_to(id, round_trip(target.port,
                                        request(id, target.key, "echo", string_of(form.octets), asks_for_utf8()))),
                result);
      ++id;
      EXPECT_EQ(reply_to(id, round_trip(target.port, request(id, target.key, "echo_any", in_any, asks_for_utf8()))),
                any_result);
      ++id;
    }
    // Only the valid forms reached the servant.
    Text::Repeater_var echo = Text::Repeater::_narrow(obj.in());
    EXPECT_EQ(echo->calls(), answered);
  }
}

// Runs call, which must raise CORBA::MARSHAL that did not complete.
template <class Call>
void refused(Call call) {
  try {
    call();
    ADD_FAILURE() << "sent";
  } catch (const CORBA::MARSHAL& e) {
    EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
  }
}

TEST_F(Utf8Test, AProgramWhoseNativeCodeSetIsUtf8RefusesToSendAForbiddenForm) {
  orb_ = orb_with_options({"-ORBNoIIOPServer", "-ORBGIOPVersion", "1.2", "-ORBNativeCS", "*UTF-8*"});
  // Whether the text is converted for a server of ISO 8859-1 or goes as it is to one of UTF-8.
  for (const auto* options : {&latin1_server, &utf8_server}) {
    const bool native_utf8 = options == &utf8_server;
    SCOPED_TRACE(native_utf8 ? "UTF-8 server" : "ISO 8859-1 server");
    WireServer server(TEXT_SERVER, with_giop_1_2(*options));
    CORBA::Object_var obj = orb_->string_to_object(server.ior().c_str());
    Text::Repeater_var echo = Text::Repeater::_narrow(obj.in());
    ASSERT_FALSE(CORBA::is_nil(echo.in()));
    CORBA::Long answered = 0;
    for (const Utf8Form& form : utf8_forms) {
      SCOPED_TRACE(form.what);
      CORBA::Any text;
      text <<= form.octets.c_str();
      if (!form.characters) {
        refused([&] { CORBA::String_var(echo->echo(form.octets.c_str())); });
        refused([&] { CORBA::Any_var(echo->echo_any(text)); });
        continue;
      }
      EXPECT_EQ(std::string(CORBA::String_var(echo->echo(form.octets.c_str())).in()), echoed(form, native_utf8));
      CORBA::Any_var back = echo->echo_any(text);
      const char* in_any = nullptr;
      ASSERT_TRUE(back.in() >>= in_any);
      EXPECT_EQ(std::string(in_any), echoed(form, native_utf8));
      answered += 2;
    }
    EXPECT_EQ(echo->calls(), answered);
  }

  // The codec converts into ISO 8859-1, and refuses what it cannot read.
  CORBA::Object_var object = orb_->resolve_initial_references("CodecFactory");
  IOP::CodecFactory_var factory = IOP::CodecFactory::_narrow(object.in());
  IOP::Codec_var codec = factory->create_codec(IOP::Encoding{IOP::ENCODING_CDR_ENCAPS, 1, 2});
  for (const Utf8Form& form : utf8_forms) {
    SCOPED_TRACE(form.what);
    CORBA::Any text;
    text <<= form.octets.c_str();
    if (form.characters) {
      EXPECT_NO_THROW(CORBA::OctetSeq_var(codec->encode_value(text)));
    } else {
      EXPECT_THROW(CORBA::OctetSeq_var(codec->encode_value(text)), IOP::Codec::InvalidTypeForEncoding);
    }
  }
}

}  // namespace
