/*
 * Marshals a UtcT and an IntervalT into one big-endian CDR buffer, checks the octets and write
 * positions, then decodes both in the same order.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/timebase.h>

#include <vector>

namespace {

TEST(TimeBase, TimesTravelMemberByMember) {
  // In 16-bit two's complement -60 is 0xFFC4, hence the last two octets expected below.
  TimeBase::UtcT sent{0x0102030405060708ULL, 0x0A0B0C0D, 0x0E0F, -60};
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  _marshaller_TimeBase_UtcT->marshal(enc, &sent);
  const std::vector<CORBA::Octet> utc = {1, 2, 3, 4, 5, 6, 7, 8, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0xFF, 0xC4};
  ASSERT_EQ(enc.buffer()->wpos(), utc.size());
  EXPECT_EQ(std::vector<CORBA::Octet>(enc.buffer()->buffer(), enc.buffer()->buffer() + utc.size()), utc);

  TimeBase::IntervalT span{1, 2};
  _marshaller_TimeBase_IntervalT->marshal(enc, &span);
  // UtcT ends at octet 16, already aligned for the 8-octet bounds, so no padding is added: 16 + 16
  // = 32.
  EXPECT_EQ(enc.buffer()->wpos(), 32u);

  ZORV::CDRDecoder dec(enc.buffer(), FALSE, CORBA::BigEndian);
  TimeBase::UtcT got{};
  TimeBase::IntervalT got_span{};
  ASSERT_TRUE(_marshaller_TimeBase_UtcT->demarshal(dec, &got));
  ASSERT_TRUE(_marshaller_TimeBase_IntervalT->demarshal(dec, &got_span));
  EXPECT_EQ(got.time, sent.time);
  EXPECT_EQ(got.inacclo, sent.inacclo);
  EXPECT_EQ(got.inacchi, sent.inacchi);
  EXPECT_EQ(got.tdf, -60);
  EXPECT_EQ(got_span.upper_bound, 2u);
  // All 32 octets are consumed, so another read must fail.
  EXPECT_FALSE(_marshaller_TimeBase_IntervalT->demarshal(dec, &got_span));

  // The module has no TypeCodes.
  EXPECT_EQ(_marshaller_TimeBase_UtcT->typecode(), nullptr);
  EXPECT_EQ(_marshaller_TimeBase_IntervalT->typecode(), nullptr);
}

}  // namespace
