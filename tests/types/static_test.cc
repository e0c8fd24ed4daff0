#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <string>
#include <vector>

namespace {

using CORBA::StaticAny;

std::string hex(ZORV::CDREncoder& enc) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  const CORBA::Octet* p = enc.buffer()->buffer();
  for (CORBA::ULong i = 0; i < enc.buffer()->wpos(); ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

TEST(StaticAny, MakesAValueWhenItHasNone) {
  StaticAny sa(CORBA::_stc_long);
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  EXPECT_TRUE(sa.marshal(enc));
  EXPECT_EQ(hex(enc), "00000000");
  ASSERT_NE(sa.value(), nullptr);

  // Assigning one without a value resets the value to its default, through to the caller's variable.
  CORBA::Long caller = 42;
  StaticAny over(CORBA::_stc_long, &caller);
  over = StaticAny(CORBA::_stc_long);
  EXPECT_EQ(caller, 0);

  StaticAny none(CORBA::_stc_void);
  ZORV::CDREncoder enc2(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  EXPECT_TRUE(none.marshal(enc2));
  EXPECT_EQ(none.value(), nullptr);
  EXPECT_EQ(hex(enc2), "");
}

TEST(StaticAny, ACopyOwnsAnIndependentString) {
  char* caller = CORBA::string_dup("abc");
  StaticAny over(CORBA::_stc_string, &caller);
  {
    StaticAny copy(over);
    char* held = *static_cast<char**>(copy.value());
    EXPECT_STREQ(held, "abc");
    EXPECT_NE(held, caller);
  }
  EXPECT_STREQ(caller, "abc");
  over.release();
  EXPECT_EQ(caller, nullptr);

  // A nil string is written as the empty one.
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  EXPECT_TRUE(over.marshal(enc));
  EXPECT_EQ(hex(enc), "0000000100");
}

TEST(StaticSequences, BlocksAndCountsFromThePeer) {
  SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET> octets;
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  CORBA::_stcseq_octet->marshal(enc, &octets);
  EXPECT_EQ(hex(enc), "00000000");

  // A count of 5 with 4 octets left fails before any element is read.
  const CORBA::Octet five[] = {0, 0, 0, 5, 1, 2, 3, 4};
  CORBA::Buffer buf(five, sizeof five);
  ZORV::CDRDecoder dec(&buf, FALSE, CORBA::BigEndian);
  EXPECT_FALSE(CORBA::_stcseq_octet->demarshal(dec, &octets));

  const CORBA::Octet two[] = {0, 0, 0, 2, 0, 0, 0, 7, 0xff, 0xff, 0xff, 0xfe};
  CORBA::Buffer buf2(two, sizeof two);
  ZORV::CDRDecoder dec2(&buf2, FALSE, CORBA::BigEndian);
  SequenceTmpl<CORBA::Long, ZORV_TID_DEF> longs;
  ASSERT_TRUE(CORBA::_stcseq_long->demarshal(dec2, &longs));
  ASSERT_EQ(longs.length(), 2u);
  EXPECT_EQ(longs[0], 7);
  EXPECT_EQ(longs[1], -2);
}

TEST(StaticSequences, TypeCodesAreMadeOnceAsUnboundedSequences) {
  CORBA::TypeCode_ptr tc = CORBA::_stcseq_long->typecode();
  EXPECT_EQ(tc, CORBA::_stcseq_long->typecode());
  EXPECT_EQ(tc->kind(), CORBA::tk_sequence);
  EXPECT_EQ(tc->length(), 0u);
  CORBA::TypeCode_var content = tc->content_type();
  EXPECT_EQ(content->kind(), CORBA::tk_long);
  EXPECT_EQ(CORBA::_stc_string->typecode(), CORBA::_tc_string);
}

TEST(SequenceAnyOperators, ExtractOnlyTheirOwnElementType) {
  SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET> octets;
  octets.length(3);
  octets[0] = 1;
  octets[2] = 3;
  CORBA::Any a;
  a <<= octets;
  EXPECT_EQ(a.length(), 7u);
  SequenceTmpl<CORBA::Boolean, ZORV_TID_BOOL> booleans;
  EXPECT_FALSE(a >>= booleans);
  SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET> back;
  ASSERT_TRUE(a >>= back);
  ASSERT_EQ(back.length(), 3u);
  EXPECT_EQ(back[2], 3);

  // Under an alias it still extracts; a bounded sequence does not.
  CORBA::TypeCode_var alias =
      CORBA::TypeCode::create_alias_tc("IDL:Bytes:1.0", "Bytes", CORBA::_stcseq_octet->typecode());
  a.type(alias);
  EXPECT_TRUE(a >>= back);
  CORBA::TypeCode_var bounded = CORBA::TypeCode::create_sequence_tc(10, CORBA::_tc_octet);
  CORBA::Any b;
  b.replace(bounded, const_cast<void*>(a.value()));
  EXPECT_FALSE(b >>= back);

  SequenceTmpl<CORBA::Float, ZORV_TID_DEF> empty;
  a <<= new SequenceTmpl<CORBA::Float, ZORV_TID_DEF>;
  EXPECT_EQ(a.length(), 4u);
  ASSERT_TRUE(a >>= empty);
  EXPECT_EQ(empty.length(), 0u);
}

TEST(SequenceAnyOperators, APointerToTheHeldSequenceStaysTheSame) {
  SequenceTmpl<CORBA::String_var, ZORV_TID_DEF> strings;
  strings.length(2);
  strings[0] = CORBA::string_dup("a");
  strings[1] = CORBA::string_dup("bc");
  CORBA::Any a;
  a <<= strings;
  const SequenceTmpl<CORBA::String_var, ZORV_TID_DEF>* first = nullptr;
  const SequenceTmpl<CORBA::String_var, ZORV_TID_DEF>* second = nullptr;
  ASSERT_TRUE(a >>= first);
  ASSERT_TRUE(a >>= second);
  EXPECT_EQ(first, second);
  ASSERT_EQ(first->length(), 2u);
  EXPECT_STREQ((*first)[1].in(), "bc");

  SequenceTmpl<CORBA::Any, ZORV_TID_DEF> anys;
  anys.length(1);
  anys[0] <<= CORBA::Long{3};
  a <<= anys;
  SequenceTmpl<CORBA::Any, ZORV_TID_DEF> anys_back;
  ASSERT_TRUE(a >>= anys_back);
  CORBA::Long l = 0;
  ASSERT_TRUE(anys_back[0] >>= l);
  EXPECT_EQ(l, 3);
}

}  // namespace
