#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <algorithm>
#include <string>
#include <type_traits>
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

// A sequence of a basic type moves as one block, over memory its sequence may have held before. Each row holds the
// sequence's marshaller and that of its element, whose one-at-a-time encoding is the reference.
template <class T, int Tid, CORBA::StaticTypeInfo** SeqInfo, CORBA::StaticTypeInfo** ElementInfo>
struct Basic {
  using Element = T;
  using Seq = SequenceTmpl<T, Tid>;
  static CORBA::StaticTypeInfo* seq() { return *SeqInfo; }
  static CORBA::StaticTypeInfo* element() { return *ElementInfo; }
  // Values that fill more than one octet of the wider types, so that a swap or a shift shows.
  static T value(CORBA::ULong i) {
    if constexpr (std::is_same_v<T, CORBA::Boolean>) {
      return static_cast<T>(i % 3 == 0);
    } else {
      return static_cast<T>(0x7A3B5C1Du * (i + 1) % 0x7FFF + i);
    }
  }
};

template <class Row>
class BasicSequences : public testing::Test {};

using BasicRows = testing::Types<Basic<CORBA::Octet, ZORV_TID_OCTET, &CORBA::_stcseq_octet, &CORBA::_stc_octet>,
                                 Basic<CORBA::Char, ZORV_TID_CHAR, &CORBA::_stcseq_char, &CORBA::_stc_char>,
                                 Basic<CORBA::Boolean, ZORV_TID_BOOL, &CORBA::_stcseq_boolean, &CORBA::_stc_boolean>,
                                 Basic<CORBA::UShort, ZORV_TID_DEF, &CORBA::_stcseq_ushort, &CORBA::_stc_ushort>,
                                 Basic<CORBA::Long, ZORV_TID_DEF, &CORBA::_stcseq_long, &CORBA::_stc_long>,
                                 Basic<CORBA::Float, ZORV_TID_DEF, &CORBA::_stcseq_float, &CORBA::_stc_float>,
                                 Basic<CORBA::Double, ZORV_TID_DEF, &CORBA::_stcseq_double, &CORBA::_stc_double>,
                                 Basic<CORBA::LongLong, ZORV_TID_DEF, &CORBA::_stcseq_longlong, &CORBA::_stc_longlong>,
                                 Basic<CORBA::WChar, ZORV_TID_WCHAR, &CORBA::_stcseq_wchar, &CORBA::_stc_wchar>>;
TYPED_TEST_SUITE(BasicSequences, BasicRows);

TYPED_TEST(BasicSequences, MoveAsOneBlockWithTheOctetsAndValuesOfOneElementAtATime) {
  using Row = TypeParam;
  constexpr CORBA::ULong n = 37;
  typename Row::Seq seq;
  seq.length(n);
  for (CORBA::ULong i = 0; i < n; ++i) seq[i] = Row::value(i);
  for (const CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
    // One octet ahead, so that the block's padding shows.
    ZORV::CDREncoder block(new CORBA::Buffer, TRUE, order);
    block.put_octet(9);
    Row::seq()->marshal(block, &seq);
    ZORV::CDREncoder single(new CORBA::Buffer, TRUE, order);
    single.put_octet(9);
    single.seq_begin(n);
    for (CORBA::ULong i = 0; i < n; ++i) Row::element()->marshal(single, &seq[i]);
    single.seq_end();
    EXPECT_EQ(hex(block), hex(single));

    // Room reserved and written before, so that an element the block leaves unread would show its old value.
    typename Row::Seq back;
    back.length(2 * n);
    for (CORBA::ULong i = 0; i < 2 * n; ++i) back[i] = Row::value(i + 5);
    back.length(0);
    CORBA::Buffer wire(single.buffer()->buffer(), single.buffer()->wpos());
    ZORV::CDRDecoder dec(&wire, FALSE, order);
    CORBA::Octet ahead = 0;
    ASSERT_TRUE(dec.get_octet(ahead));
    ASSERT_TRUE(Row::seq()->demarshal(dec, &back));
    EXPECT_EQ(wire.length(), 0u);
    ASSERT_EQ(back.length(), n);
    for (CORBA::ULong i = 0; i < n; ++i) EXPECT_EQ(back[i], seq[i]) << i;
  }
}

TYPED_TEST(BasicSequences, ACountTheMessageCannotHoldFailsWithNothingAllocatedNorLeft) {
  using Row = TypeParam;
  // A count of 2^31 - 1 followed by 16 octets.
  const CORBA::Octet counted[] = {0x7f, 0xff, 0xff, 0xff, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  CORBA::Buffer wire(counted, sizeof counted);
  ZORV::CDRDecoder dec(&wire, FALSE, CORBA::BigEndian);
  typename Row::Seq back;
  EXPECT_FALSE(Row::seq()->demarshal(dec, &back));
  EXPECT_EQ(back.length(), 0u);
  EXPECT_EQ(back.maximum(), 0u);
}

// Past the count, eight-octet elements are aligned: 16 octets left hold two of them only without the padding, so the
// count passes the first check and the read of the elements fails.
TEST(StaticSequences, AReadThatFailsAfterTheCountLeavesTheSequenceEmpty) {
  const CORBA::Octet two[] = {0, 0, 0, 2, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const auto fails_empty = [&](CORBA::StaticTypeInfo* info, auto& back) {
    CORBA::Buffer wire(two, sizeof two);
    ZORV::CDRDecoder dec(&wire, FALSE, CORBA::BigEndian);
    EXPECT_FALSE(info->demarshal(dec, &back));
    EXPECT_EQ(back.length(), 0u);
  };
  SequenceTmpl<CORBA::Double, ZORV_TID_DEF> doubles;
  fails_empty(CORBA::_stcseq_double, doubles);
  SequenceTmpl<CORBA::LongLong, ZORV_TID_DEF> longlongs;
  fails_empty(CORBA::_stcseq_longlong, longlongs);
}

// Blocks this large are mapped afresh by the C library and take their own path to memory.
TEST(StaticSequences, ASequenceOfTensOfMebibytesRoundTripsAndCopiesIntact) {
  constexpr CORBA::ULong n = (40u << 20) / sizeof(CORBA::Long);
  SequenceTmpl<CORBA::Long, ZORV_TID_DEF> seq;
  seq.length(n);
  for (CORBA::ULong i = 0; i < n; ++i) seq[i] = static_cast<CORBA::Long>(i * 2654435761u);
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  CORBA::_stcseq_long->marshal(enc, &seq);
  ASSERT_EQ(enc.buffer()->wpos(), 4 + 4 * n);
  const CORBA::Octet* wire = enc.buffer()->buffer();
  EXPECT_EQ(wire[4 + 4 * 12345 + 3], static_cast<CORBA::Octet>(12345 * 2654435761u));

  ZORV::CDRDecoder dec(enc.buffer(), FALSE, CORBA::BigEndian);
  SequenceTmpl<CORBA::Long, ZORV_TID_DEF> back;
  ASSERT_TRUE(CORBA::_stcseq_long->demarshal(dec, &back));
  const SequenceTmpl<CORBA::Long, ZORV_TID_DEF> copy(back);
  ASSERT_EQ(copy.length(), n);
  EXPECT_TRUE(std::equal(seq.get_buffer(), seq.get_buffer() + n, copy.get_buffer()));
}

// A message as a connection hands it on: prefix octets, the count n of a sequence of octets, the sent octets of
// it, a trailing long; in a buffer that was made for capacity octets.
constexpr CORBA::ULong octets_at = 24 + 4;
constexpr CORBA::ULong trailer = 0xA1B2C3D4;
CORBA::Octet octet_at(CORBA::ULong i) { return static_cast<CORBA::Octet>(i * 7 + (i >> 9)); }

void fill_message(CORBA::Buffer& message, CORBA::ULong n, CORBA::ULong sent) {
  const std::vector<CORBA::Octet> prefix(octets_at - 4, 0x55);
  message.put(prefix.data(), static_cast<CORBA::ULong>(prefix.size()));
  const CORBA::Octet count[4] = {static_cast<CORBA::Octet>(n >> 24), static_cast<CORBA::Octet>(n >> 16),
                                 static_cast<CORBA::Octet>(n >> 8), static_cast<CORBA::Octet>(n)};
  message.put(count, 4);
  std::vector<CORBA::Octet> octets(sent);
  for (CORBA::ULong i = 0; i < sent; ++i) octets[i] = octet_at(i);
  message.put(octets.data(), sent);
  if (sent < n) return;
  const CORBA::Octet tail[4] = {0xA1, 0xB2, 0xC3, 0xD4};
  message.put(tail, 4);
}

// A long sequence of octets takes over the block of a message whose owner allows it, instead of copying its octets
// out; it reads the same values and fails the same way as the copy does, and the rest of the message reads on.
TEST(StaticSequences, ALongOctetSequenceTakesOverItsMessageOnlyWhereAllowedAndReadsTheSameEitherWay) {
  using Octets = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;
  struct Row {
    const char* what;
    CORBA::ULong n, sent, capacity;
    bool allowed, taken;
  };
  const Row rows[] = {
      {"allowed", 1u << 20, 1u << 20, (1u << 20) + 4096, true, true},
      {"not allowed", 1u << 20, 1u << 20, (1u << 20) + 4096, false, false},
      {"too short to take a block", 60u << 10, 60u << 10, 128u << 10, true, false},
      {"a small part of its block", 300u << 10, 300u << 10, 4u << 20, true, false},
      {"in a block below the kept size", 80u << 10, 80u << 10, 100u << 10, true, false},
      {"a count beyond the octets sent", 1u << 20, (1u << 20) - 1, (1u << 20) + 4096, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CORBA::Buffer message(row.capacity);
    fill_message(message, row.n, row.sent);
    message.rseek_beg(octets_at - 4);
    message.allow_hand_over(row.allowed);
    ZORV::CDRDecoder dec(&message, FALSE, CORBA::BigEndian);
    Octets back;
    const bool complete = row.sent == row.n;
    ASSERT_EQ(CORBA::_stcseq_octet->demarshal(dec, &back) != FALSE, complete);
    EXPECT_EQ(message.owns_memory(), !row.taken);
    if (!complete) {
      EXPECT_EQ(back.length(), 0u);
      continue;
    }
    CORBA::ULong tail = 0;
    ASSERT_TRUE(dec.get_ulong(tail));
    EXPECT_EQ(tail, trailer);
    ASSERT_EQ(back.length(), row.n);
    bool same = true;
    for (CORBA::ULong i = 0; i < row.n; ++i) same = same && back[i] == octet_at(i);
    EXPECT_TRUE(same);
    if (!row.taken) continue;
    EXPECT_EQ(back.get_buffer(), message.buffer() + octets_at);
    EXPECT_FALSE(message.hand_over_allowed());

    // The taken block behaves as the sequence's own: a copy, and growth past its room, which frees it whole.
    const Octets copy(back);
    const CORBA::ULong room = back.maximum();
    back.length(room + 1);
    EXPECT_NE(back.get_buffer(), message.buffer() + octets_at);
    EXPECT_EQ(back[0], octet_at(0));
    EXPECT_EQ(back[row.n - 1], octet_at(row.n - 1));
    EXPECT_EQ(back[room], 0);
    EXPECT_TRUE(std::equal(copy.get_buffer(), copy.get_buffer() + row.n, back.get_buffer()));
  }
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
