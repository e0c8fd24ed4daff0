// The generated IOP, GIOP and IIOP types, compiled and run: their TypeCodes, anys and marshallers.
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>

#include <vector>

#include <zorv/generated/ioptypes.h>

namespace {

using Octets = std::vector<CORBA::Octet>;

// The ids here have no "omg.org/" part after "IDL:", unlike those of the CORBA module, and a peer
// compares ids as whole strings, so an added prefix would make it a different type. Members are
// counted from 0, which makes index 1 the second and last one.
TEST(GeneratedIop, TypesCarryTheirIdsWithoutPrefix) {
  EXPECT_STREQ(IOP::_tc_TaggedProfile->id(), "IDL:IOP/TaggedProfile:1.0");
  EXPECT_STREQ(IOP::_tc_ServiceID->id(), "IDL:IOP/ServiceID:1.0");
  EXPECT_EQ(IOP::_tc_TaggedProfile->member_count(), 2u);
  EXPECT_STREQ(IOP::_tc_TaggedProfile->member_name(1), "profile_data");
}

TEST(GeneratedIop, AStructTravelsInAnAnyAndOnTheWire) {
  IOP::TaggedProfile profile;
  profile.tag = 20002;
  // The length comes first, as indexing a sequence reaches elements that exist and does not add
  // them.
  profile.profile_data.length(3);
  for (CORBA::ULong i = 0; i < 3; ++i) profile.profile_data[i] = static_cast<CORBA::Octet>(0xA0 + i);

  CORBA::Any any;
  any <<= profile;
  // The extracted pointer refers to the value held by the any, which keeps ownership: it is not
  // deleted here and is good only while the any lives unchanged.
  const IOP::TaggedProfile* inside = nullptr;
  ASSERT_TRUE(any >>= inside);
  EXPECT_EQ(inside->tag, 20002u);
  ASSERT_EQ(inside->profile_data.length(), 3u);
  EXPECT_EQ(inside->profile_data[2], 0xA2);
  CORBA::Long not_a_profile = 0;
  EXPECT_FALSE(any >>= not_a_profile);

  ZORV::CDREncoder encoder(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  _marshaller_IOP_TaggedProfile->marshal(encoder, &profile);
  const CORBA::Buffer& out = *encoder.buffer();
  // In big endian 20002 is 0x4E22, so the tag gives 00 00 4E 22; then the count 3 and the octets
  // A0 to A2 follow without padding, eleven octets in all.
  EXPECT_EQ(Octets(out.data(), out.data() + out.length()),
            (Octets{0x00, 0x00, 0x4e, 0x22, 0x00, 0x00, 0x00, 0x03, 0xa0, 0xa1, 0xa2}));

  ZORV::CDRDecoder decoder(new CORBA::Buffer(out), TRUE, CORBA::BigEndian);
  IOP::TaggedProfile back;
  ASSERT_TRUE(_marshaller_IOP_TaggedProfile->demarshal(decoder, &back));
  EXPECT_EQ(back.tag, 20002u);
  EXPECT_EQ(back.profile_data.length(), 3u);
}

TEST(GeneratedIop, ADecoderRefusesACountBeyondTheMessage) {
  // Tag 1, then a count of 0x7FFFFFFF with a single octet behind it: demarshal must answer false
  // instead of believing the count.
  const Octets octets{0x00, 0x00, 0x00, 0x01, 0x7f, 0xff, 0xff, 0xff, 0xa0};
  ZORV::CDRDecoder decoder(new CORBA::Buffer(octets.data(), static_cast<CORBA::ULong>(octets.size())), TRUE,
                           CORBA::BigEndian);
  IOP::TaggedProfile profile;
  EXPECT_FALSE(_marshaller_IOP_TaggedProfile->demarshal(decoder, &profile));
}

}  // namespace
