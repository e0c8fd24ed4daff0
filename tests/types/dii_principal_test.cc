/*
 * Checks how a principal takes on the identity the process presents, and how it is encoded,
 * decoded, carried in an any and asked for its properties. That identity is state shared by the
 * whole process, so the PeerInfo fixture sets it through present and empties it after each test.
 * Order matters: a principal takes the identity in force when it is constructed, so present has to
 * come first. Wire forms are written out as little-endian octets.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>
#include <vector>

namespace {

using CORBA::Buffer;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;

// Returns a copy, so the octets stay valid after the encoder is gone.
Octets written(ZORV::CDREncoder& encoder) {
  const Buffer& buffer = *encoder.buffer();
  return Octets(buffer.data(), buffer.data() + buffer.length());
}

Octets encoded(const CORBA::Principal& principal) {
  ZORV::CDREncoder encoder;
  encoder.put_principal(principal);
  return written(encoder);
}

// The identity the process presents, set for one test and taken back after it.
class PeerInfo : public testing::Test {
 protected:
  static void present(const Octets& octets) {
    CORBA::Principal::Octets seq;
    // The length is set first because only elements below it may be assigned. An empty argument
    // leaves it 0, which is how the identity is taken back.
    seq.length(static_cast<ULong>(octets.size()));
    for (ULong i = 0; i < seq.length(); ++i) seq[i] = octets[i];
    CORBA::Principal::set_peer_info(seq);
  }
  // Runs even when a failed ASSERT leaves the test early, so the next test starts without an
  // identity.
  ~PeerInfo() override { present({}); }
};

TEST_F(PeerInfo, PrincipalsStartWithTheIdentityOfTheirTimeAndTravelAsAnOctetSequence) {
  CORBA::Principal_var anonymous = new CORBA::Principal;
  EXPECT_EQ(encoded(*anonymous), (Octets{0, 0, 0, 0}));

  present({0xCA, 0xFE, 0x01});
  CORBA::Principal_var named = new CORBA::Principal;
  // The count of 3 takes four octets and the identity follows with no padding, 7 octets in all.
  EXPECT_EQ(encoded(*named), (Octets{3, 0, 0, 0, 0xCA, 0xFE, 0x01}));
  EXPECT_EQ(encoded(*anonymous), (Octets{0, 0, 0, 0})) << "an existing principal keeps its identity";
  EXPECT_FALSE(*named == *anonymous);

  // A nil principal travels as the process's identity.
  ZORV::CDREncoder encoder;
  CORBA::Principal_ptr nil = nullptr;
  CORBA::_stc_Principal->marshal(encoder, &nil);
  EXPECT_EQ(written(encoder), encoded(*named));
  CORBA::TypeCode_var type = CORBA::_stc_Principal->typecode();
  EXPECT_EQ(type->kind(), CORBA::tk_Principal);

  const Octets wire = encoded(*named);
  ZORV::CDRDecoder decoder(new Buffer(wire.data(), static_cast<ULong>(wire.size())), TRUE, CORBA::LittleEndian);
  // The identity is emptied before decoding, so the equality below can come only from the octets
  // on the wire.
  present({});
  CORBA::Principal_var read = new CORBA::Principal(decoder, nullptr);
  EXPECT_TRUE(*read == *named);
  EXPECT_EQ(read->octets(), (Octets{0xCA, 0xFE, 0x01}));
  CORBA::Principal_var anonymous_again = new CORBA::Principal;
  EXPECT_EQ(encoded(*anonymous_again), (Octets{0, 0, 0, 0})) << "the identity taken back is empty again";
}

TEST_F(PeerInfo, APrincipalTravelsInAnAnyThatKeepsWhatItExtracted) {
  present({0xCA, 0xFE});
  // A plain pointer, not a _var: the insertion below takes the reference over and sets the pointer
  // to nil, so nothing is left to release here.
  CORBA::Principal_ptr given = new CORBA::Principal;
  CORBA::Any any;
  any <<= &given;
  EXPECT_EQ(given, nullptr) << "the consuming form releases the caller's reference";
  CORBA::TypeCode_var type = any.type();
  EXPECT_EQ(type->kind(), CORBA::tk_Principal);
  // The any keeps the reference it hands out, so read is not released and is good only while the
  // any lives.
  CORBA::Principal_ptr read = nullptr;
  ASSERT_TRUE(any >>= read);
  EXPECT_EQ(read->octets(), (Octets{0xCA, 0xFE}));
  CORBA::Long number = 0;
  EXPECT_FALSE(any >>= number);

  CORBA::Any other;
  other <<= CORBA::Long(1);
  EXPECT_FALSE(other >>= read);
}

TEST_F(PeerInfo, DecodingRefusesTruncatedSequences) {
  // Each principal below starts as 7, 7, so octets written by a failed decode would show.
  present({7, 7});
  struct Case {
    const char* what;
    Octets wire;
    Octets left;  // the principal's octets afterwards: a sequence that cannot start leaves them
  };
  // Two octets are too few for the four of a length; the second case promises 10 octets and has 9;
  // the third promises 4294967295 and has 1.
  const std::vector<Case> cases = {
      {"no length", {10, 0}, {7, 7}},
      {"a length of 10 and 9 octets", {10, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {7, 7}},
      {"a length beyond any buffer", {0xFF, 0xFF, 0xFF, 0xFF, 1}, {7, 7}},
  };
  for (const Case& c : cases) {
    CORBA::Principal_var principal = new CORBA::Principal;
    ZORV::CDRDecoder decoder(new Buffer(c.wire.data(), static_cast<ULong>(c.wire.size())), TRUE, CORBA::LittleEndian);
    EXPECT_FALSE(decoder.get_principal(*principal)) << c.what;
    EXPECT_EQ(principal->octets(), c.left) << c.what;
    // The first decoder has already been read from, so the constructor gets a fresh one. It cannot
    // return false as get_principal does, so it throws.
    ZORV::CDRDecoder again(new Buffer(c.wire.data(), static_cast<ULong>(c.wire.size())), TRUE, CORBA::LittleEndian);
    EXPECT_THROW(CORBA::Principal(again, nullptr), CORBA::MARSHAL) << c.what;
  }
}

TEST_F(PeerInfo, ListsAndAnswersItsProperties) {
  present({1, 2});
  CORBA::Principal_var principal = new CORBA::Principal;
  // The caller owns the list, and likewise each any from get_property.
  std::unique_ptr<StringSequenceTmpl<CORBA::String_var>> names(principal->list_properties());
  ASSERT_EQ(names->length(), 3U);
  EXPECT_STREQ((*names)[0], "peer-info");
  EXPECT_STREQ((*names)[1], "auth-method");
  EXPECT_STREQ((*names)[2], "peer-address");

  std::unique_ptr<CORBA::Any> info(principal->get_property("peer-info"));
  SequenceTmpl<Octet, ZORV_TID_OCTET> octets;
  ASSERT_TRUE(*info >>= octets);
  ASSERT_EQ(octets.length(), 2U);
  EXPECT_EQ(octets[1], 2);

  // An empty peer-address is still a string, which sets it apart from an unknown property.
  const std::vector<std::pair<const char*, const char*>> texts = {{"auth-method", "basic"}, {"peer-address", ""}};
  for (const auto& [name, expected] : texts) {
    std::unique_ptr<CORBA::Any> any(principal->get_property(name));
    const char* text = nullptr;
    ASSERT_TRUE(*any >>= text) << name;
    EXPECT_STREQ(text, expected) << name;
  }
  // A partial, empty or null name gives an any of kind tk_null, not a null pointer. The cast gives
  // the braced list a single element type.
  for (const char* name : {"peer", "", static_cast<const char*>(nullptr)}) {
    std::unique_ptr<CORBA::Any> any(principal->get_property(name));
    CORBA::TypeCode_var type = any->type();
    EXPECT_EQ(type->kind(), CORBA::tk_null);
  }
}

}  // namespace
