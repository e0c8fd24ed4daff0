/*
 * Takes Any through insertion, extraction, change of type, step-by-step composition, comparison
 * and CDR encoding. The wire tests share a path: octets come from hex text or from an encoder,
 * get_any decodes them, and where a round trip is checked put_any encodes the result as hex again
 * for comparison. LongStruct and LongStructInfo supply a hand-written marshaller for the tests
 * that insert through StaticAny. The later tests turn to input that is too deep, too long, cut
 * short or changed, where decoding must still come to an answer.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/empty_sequences.h"

namespace {

using CORBA::Any;
using CORBA::TypeCode;
using CORBA::TypeCode_var;
using Octets = std::vector<CORBA::Octet>;

// Takes two digits for each octet and drops a single digit left at the end. The text must hold no
// spaces, because a space would shift the pairs; callers with spaced text strip it first.
Octets from_hex(const std::string& hex) {
  Octets out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<CORBA::Octet>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string to_hex(const CORBA::Octet* p, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

// The octets an encoder wrote, as hex.
std::string written(ZORV::CDREncoder& enc) { return to_hex(enc.buffer()->buffer(), enc.buffer()->wpos()); }

// Decodes a little-endian any from the octets, which must all be used when it succeeds.
bool get_any(const Octets& octets, Any& any) {
  // The buffer lives on the stack, so the decoder gets FALSE and must not release it. The encoders
  // here get TRUE along with a buffer made by new.
  CORBA::Buffer buf(octets.data(), static_cast<CORBA::ULong>(octets.size()));
  ZORV::CDRDecoder dec(&buf, FALSE, CORBA::LittleEndian);
  return dec.get_any(any);
}

std::string put_any(const Any& any) {
  // A new buffer puts the any at position 0, as in the octets given to get_any. Alignment counts
  // from there, so both sides have the same padding and can be compared as text.
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
  enc.put_any(any);
  EXPECT_FALSE(enc.failed());
  return written(enc);
}

// Two calls with different ids give types of the same shape, which only the id tells apart.
TypeCode_var struct_of_long(const char* id) { return TypeCode::create_struct_tc(id, "S", {{"a", CORBA::_tc_long}}); }

// What generated code provides for struct { long a; }: a marshaller that knows its own TypeCode.
struct LongStruct {
  CORBA::Long a = 0;
};

// Values pass through here as untyped pointers, and the methods cast them back to LongStruct
// without a check. An info may therefore be paired only with the address of a LongStruct.
class LongStructInfo : public CORBA::StaticTypeInfo {
 public:
  // The pointer is kept without taking a reference, so the caller's TypeCode_var must outlive this
  // object.
  explicit LongStructInfo(CORBA::TypeCode_ptr tc) : tc_(tc) {}
  // Pairs with free: what new makes here, delete must end there.
  CORBA::StaticValueType create() const override { return new LongStruct; }
  void assign(CORBA::StaticValueType d, const void* s) const override {
    *static_cast<LongStruct*>(d) = *static_cast<const LongStruct*>(s);
  }
  void free(CORBA::StaticValueType v) const override { delete static_cast<LongStruct*>(v); }
  // The steps run in wire order, and the first one that fails stops the rest, so a FALSE from the
  // decoder reaches the caller.
  CORBA::Boolean demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const override {
    return dec.struct_begin() && dec.get_long(static_cast<LongStruct*>(v)->a) && dec.struct_end();
  }
  void marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const override {
    enc.struct_begin();
    enc.put_long(static_cast<LongStruct*>(v)->a);
    enc.struct_end();
  }
  CORBA::TypeCode_ptr typecode() override { return tc_; }
  ~LongStructInfo() override = default;

 private:
  CORBA::TypeCode_ptr tc_;
};

TEST(AnyExtraction, OnlyTheInsertedTypeIsExtracted) {
  Any a;
  EXPECT_EQ(a.length(), 0u);
  EXPECT_EQ(a.value(), nullptr);
  CORBA::Long l = 0;
  EXPECT_FALSE(a >>= l);

  a <<= CORBA::Long{5};
  CORBA::Short s = 0;
  // Extraction does not convert: a long of 5 is not given out as a short, although the number
  // would fit.
  EXPECT_FALSE(a >>= s);
  ASSERT_TRUE(a >>= l);
  EXPECT_EQ(l, 5);
  // The short only lends its storage as an octet to refer to; the extraction has to fail, and the
  // long must still be there afterwards.
  EXPECT_FALSE(a >>= CORBA::Any::to_octet(*reinterpret_cast<CORBA::Octet*>(&s)));
  ASSERT_TRUE(a >>= l);

  // A reset takes the value but leaves the type, so the kind is still tk_long while extracting a
  // long fails.
  a.reset();
  TypeCode_var kept = a.type();
  EXPECT_EQ(kept->kind(), CORBA::tk_long);
  EXPECT_FALSE(a >>= l);
}

TEST(AnyType, AnEquivalentTypeKeepsTheBytesAndStillMarshals) {
  Any a;
  a <<= CORBA::Long{5};
  TypeCode_var alias = TypeCode::create_alias_tc("IDL:Count:1.0", "Count", CORBA::_tc_long);
  // An alias of long has the same wire form as long, so the type can change over the bytes already
  // held. A short is not equivalent, and the same call throws for it below.
  a.type(alias);
  TypeCode_var now = a.type();
  EXPECT_EQ(now->kind(), CORBA::tk_alias);
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  EXPECT_TRUE(a.marshal(enc));
  // marshal writes the value alone, four octets here; put_any would write the TypeCode before it.
  EXPECT_EQ(written(enc), "00000005");
  CORBA::Long l = 0;
  EXPECT_TRUE(a >>= l);
  EXPECT_EQ(l, 5);
  EXPECT_THROW(a.type(CORBA::_tc_short), CORBA::BAD_TYPECODE);

  // Inserting a long keeps the alias; a short replaces it.
  a <<= CORBA::Long{6};
  now = a.type();
  EXPECT_EQ(now->kind(), CORBA::tk_alias);
  a <<= CORBA::Short{6};
  now = a.type();
  EXPECT_EQ(now->kind(), CORBA::tk_short);
}

TEST(AnyType, MarshallingAnAnyWithoutValueFailsTheStream) {
  Any a;
  TypeCode_var tc = struct_of_long("IDL:A:1.0");
  // This gives the any a type but no value. Writing nothing in silence would leave a reader out of
  // step, so the stream itself has to be marked as failed.
  a.set_type(tc);
  ZORV::CDREncoder enc;
  EXPECT_FALSE(a.marshal(enc));
  EXPECT_TRUE(enc.failed());
  // A new encoder for each attempt keeps an earlier failure from passing for this one. The result
  // of encode shows only in the stream's state.
  ZORV::CDREncoder enc2;
  a.encode(enc2);
  EXPECT_TRUE(enc2.failed());
  // An open composition does not marshal either.
  ASSERT_TRUE(a.struct_put_begin());
  ZORV::CDREncoder enc3;
  EXPECT_FALSE(a.marshal(enc3));
  EXPECT_TRUE(enc3.failed());
}

TEST(AnyInsertion, ALikeShapedStructOfAnotherIdReplacesTheType) {
  TypeCode_var a_tc = struct_of_long("IDL:A:1.0");
  TypeCode_var b_tc = struct_of_long("IDL:B:1.0");
  LongStructInfo a_info(a_tc);
  LongStructInfo b_info(b_tc);
  LongStruct value{7};
  Any any;
  ASSERT_TRUE(any.from_static_any(CORBA::StaticAny(&a_info, &value)));
  // Both structs encode 7 to the same octets, so a check of shape or bytes would wrongly keep the
  // first type.
  ASSERT_TRUE(any.from_static_any(CORBA::StaticAny(&b_info, &value)));
  TypeCode_var tc = any.type();
  EXPECT_STREQ(tc->id(), "IDL:B:1.0");

  // The id decides what the value is extracted as; the value is decoded once into the any's own storage.
  CORBA::StaticValueType first = nullptr;
  CORBA::StaticValueType second = nullptr;
  EXPECT_FALSE(any.to_static_any(&a_info, first));
  ASSERT_TRUE(any.to_static_any(&b_info, first));
  EXPECT_EQ(static_cast<LongStruct*>(first)->a, 7);
  ASSERT_TRUE(any.to_static_any(&b_info, second));
  // Equal pointers show that the second call gave back the value decoded by the first. It belongs
  // to the any, so the test does not free it.
  EXPECT_EQ(first, second);
  LongStruct out;
  // Here the StaticAny brings its own LongStruct, and the value arrives in out instead of in
  // storage of the any.
  CORBA::StaticAny sa(&b_info, &out);
  ASSERT_TRUE(any.to_static_any(sa));
  EXPECT_EQ(out.a, 7);
  CORBA::StaticAny as_a(&a_info, &out);
  EXPECT_FALSE(any.to_static_any(as_a));
}

TEST(AnyInsertion, StringsByBoundAndByPointer) {
  Any a;
  // Three characters exceed the bound of 2. The insertion answers false and leaves the any empty,
  // with no shortened text in it.
  EXPECT_FALSE(a.insert(Any::from_string("abc", 2)));
  EXPECT_EQ(a.length(), 0u);
  ASSERT_TRUE(a.insert(Any::from_string("abc", 3)));
  const char* s = nullptr;
  // A plain const char* asks for an unbounded string. The any holds string<3>, so the extraction
  // must name the bound 3.
  EXPECT_FALSE(a >>= s);
  ASSERT_TRUE(a >>= Any::to_string(s, 3));
  EXPECT_STREQ(s, "abc");
  const char* again = nullptr;
  ASSERT_TRUE(a >>= Any::to_string(again, 3));
  EXPECT_EQ(again, s);

  // Inserting what was extracted from the same any reads it before the old value goes.
  a <<= s;
  // The old value that s pointed into has been replaced, so the new text is read through another
  // pointer.
  const char* copy = nullptr;
  ASSERT_TRUE(a >>= copy);
  EXPECT_STREQ(copy, "abc");
  // A null pointer goes in as the empty string, and the extraction still succeeds.
  a <<= static_cast<const char*>(nullptr);
  ASSERT_TRUE(a >>= copy);
  EXPECT_STREQ(copy, "");
}

TEST(AnyInsertion, AnAnyInsertedIntoItself) {
  Any a;
  a <<= CORBA::Long{9};
  // The source is also the destination, so its content has to be taken before it is overwritten.
  // The outcome is an any that holds an any that holds 9.
  a <<= a;
  const Any* inner = nullptr;
  ASSERT_TRUE(a >>= inner);
  CORBA::Long l = 0;
  ASSERT_TRUE(*inner >>= l);
  EXPECT_EQ(l, 9);
}

TEST(AnyInsertion, FixedIsRescaledToTheDeclaredType) {
  Any a;
  // fixed<3,1> keeps one decimal, so 1.25 is rounded up to 1.3; cutting it off would give 1.2.
  ASSERT_TRUE(a.insert(Any::from_fixed(FixedBase("1.25"), 3, 1)));
  FixedBase out(3, 1);
  ASSERT_TRUE(a >>= Any::to_fixed(out, 3, 1));
  EXPECT_EQ(static_cast<CORBA::LongDouble>(out), static_cast<CORBA::LongDouble>(FixedBase("1.3")));
  // 1.3 would fit fixed<4,2>, but digits and scale are part of the type and must match.
  FixedBase other(4, 2);
  EXPECT_FALSE(a >>= Any::to_fixed(other, 4, 2));
}

TEST(AnyCopy, CopiesHoldTheSameBytesAndCompareEqual) {
  Any a;
  a <<= "hello";
  Any b(a);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.equivalent(b));
  Any c;
  TypeCode_var tc = a.type();
  // This builds an any from a type and a raw value. The cast is there because value() gives a
  // const pointer, and the source must still equal the result afterwards.
  c.replace(tc, const_cast<void*>(a.value()));
  EXPECT_TRUE(c == a);
  Any d;
  // The texts have the same type and length and differ in the last letter only, so the comparison
  // has to look at the content.
  d <<= "hellO";
  EXPECT_FALSE(d == a);
  EXPECT_FALSE(d.equivalent(a));
  Any moved(std::move(b));
  EXPECT_TRUE(moved == a);
}

TEST(AnyCompose, StructsLevelByLevel) {
  TypeCode_var tc = TypeCode::create_struct_tc("IDL:P:1.0", "P", {{"a", CORBA::_tc_long}, {"b", CORBA::_tc_string}});
  Any a;
  a.set_type(tc);
  ASSERT_TRUE(a.struct_put_begin());
  ASSERT_TRUE(a.insert(CORBA::Long{1}));
  // The struct cannot be closed while its member b is missing. The composition then starts again
  // from set_type.
  EXPECT_FALSE(a.struct_put_end());
  a.set_type(tc);
  ASSERT_TRUE(a.struct_put_begin());
  ASSERT_TRUE(a.insert(CORBA::Long{1}));
  ASSERT_TRUE(a.insert("xyz"));
  ASSERT_TRUE(a.struct_put_end());
  // Four octets for the long, four for the string's count, and four for "xyz" with its terminating
  // zero make 12.
  EXPECT_EQ(a.length(), 4u + 4u + 4u);

  ASSERT_TRUE(a.struct_get_begin());
  CORBA::Long l = 0;
  const char* s = nullptr;
  ASSERT_TRUE(a >>= l);
  Any member;
  // any_get takes the next member out as an any of its own. The text is then extracted from
  // member, which has to stay alive while s is used.
  ASSERT_TRUE(a.any_get(member));
  ASSERT_TRUE(member >>= s);
  EXPECT_STREQ(s, "xyz");
  ASSERT_TRUE(a.struct_get_end());

  // A short where a long is expected resets the any.
  a.set_type(tc);
  ASSERT_TRUE(a.struct_put_begin());
  EXPECT_FALSE(a.insert(CORBA::Short{1}));
  EXPECT_FALSE(a.struct_put_end());
}

TEST(AnyCompose, AnEnumStepWhereNoEnumStandsAnswersFalse) {
  Any number;
  number <<= CORBA::Long{1};
  CORBA::ULong v = 7;
  EXPECT_FALSE(number.enum_get(v));
  EXPECT_FALSE(number.enum_put(0));

  TypeCode_var color = TypeCode::create_enum_tc("IDL:Color:1.0", "Color", {"red", "green"});
  TypeCode_var pair = TypeCode::create_struct_tc("IDL:P:1.0", "P", {{"n", CORBA::_tc_long}, {"c", color}});
  Any a;
  a.set_type(pair);
  ASSERT_TRUE(a.struct_put_begin());
  // The first member is a long, so an enum step is out of place here, even with a value that the
  // enum has.
  EXPECT_FALSE(a.enum_put(1));
  a.set_type(pair);
  ASSERT_TRUE(a.struct_put_begin());
  ASSERT_TRUE(a.insert(CORBA::Long{4}));
  // Color has two enumerators, numbered 0 and 1, so 2 is refused although the step itself is in
  // the right place.
  EXPECT_FALSE(a.enum_put(2));
  a.set_type(pair);
  // The chain stops at the first step that fails, so the members must be written in declared
  // order: n, then c.
  ASSERT_TRUE(a.struct_put_begin() && a.insert(CORBA::Long{4}) && a.enum_put(1) && a.struct_put_end());
  ASSERT_TRUE(a.struct_get_begin());
  EXPECT_FALSE(a.enum_get(v));
  // Reading begins anew after the failed step; n has to be taken before the enum can be reached.
  ASSERT_TRUE(a.struct_get_begin());
  CORBA::Long n = 0;
  ASSERT_TRUE(a >>= n);
  ASSERT_TRUE(a.enum_get(v));
  EXPECT_EQ(v, 1u);
}

TEST(AnyCompare, ValuesOfAnotherTypeAreNeverEquivalent) {
  auto fixed = [](CORBA::UShort digits) {
    Any a;
    a <<= Any::from_fixed(FixedBase("1.25"), digits, 2);
    return a;
  };
  Any ulong;
  ulong <<= CORBA::ULong{5};
  Any long5;
  long5 <<= CORBA::Long{5};
  TypeCode_var array = TypeCode::create_array_tc(1, CORBA::_tc_long);
  // An array of one long has the same four octets as the long itself, so only the type can tell
  // array5 from long5.
  Any array5(array, const_cast<void*>(long5.value()));
  TypeCode_var seq = TypeCode::create_sequence_tc(0, CORBA::_tc_long);
  Any empty_seq;
  empty_seq.set_type(seq);
  ASSERT_TRUE(empty_seq.seq_put_begin(0) && empty_seq.seq_put_end());
  TypeCode_var other_name = TypeCode::create_alias_tc("IDL:N:1.0", "N", CORBA::_tc_long);
  Any aliased(other_name, const_cast<void*>(long5.value()));

  EXPECT_TRUE(long5.equivalent(aliased));
  EXPECT_TRUE(fixed(5).equivalent(fixed(5)));
  // Pairs are tried in both orders where the outcome could depend on which side's type leads the
  // comparison.
  const std::pair<const Any*, const Any*> unequal[] = {
      {&long5, &ulong}, {&ulong, &long5}, {&long5, &array5}, {&array5, &long5}, {&empty_seq, &long5}};
  for (const auto& [left, right] : unequal) {
    EXPECT_FALSE(left->equivalent(*right));
  }
  // The number and the scale are equal; only the digit count differs, fixed<5,2> against
  // fixed<4,2>.
  EXPECT_FALSE(fixed(5).equivalent(fixed(4)));
}

// Octets written by a little-endian encoder: a TypeCode and whatever value follows it.
Octets stream(const std::function<void(ZORV::CDREncoder&)>& write) {
  // The encoder starts at position 0, so the callback writes the TypeCode first and alignment
  // comes out as get_any will expect it. The octets are copied out before the encoder goes.
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
  write(enc);
  return from_hex(written(enc));
}

// Each 0b000000 is one level, the TypeCode of an any whose value is again an any; the four zero
// octets at the end are tk_null, which has no value. For n = 40 that makes 41 groups, 164 octets.
Octets nested_anys(size_t n) {
  Octets o;
  for (size_t i = 0; i < n; ++i) o.insert(o.end(), {0x0b, 0, 0, 0});
  o.insert(o.end(), {0, 0, 0, 0});
  return o;
}

// Wire forms that decode and encode to the same octets.
TEST(AnyWire, ValuesSurviveDecodeAndEncode) {
  TypeCode_var value = TypeCode::create_value_tc("IDL:V:1.0", "V", CORBA::VM_NONE, nullptr,
                                                 {{"m", CORBA::_tc_long, CORBA::PUBLIC_MEMBER}});
  TypeCode_var holder = TypeCode::create_struct_tc("IDL:X:1.0", "X", {{"v", value}, {"l", CORBA::_tc_long}});
  TypeCode_var strings = TypeCode::create_sequence_tc(0, CORBA::_tc_string);
  struct Case {
    const char* what;
    Octets octets;
  };
  // In the nested any, 0b000000 is the outer type and 12000000 00000000 an unbounded string; the
  // count 04000000 covers "abc" and its terminating zero.
  const Case cases[] = {
      {"long 5", from_hex("0300000005000000")},
      // fixed<31,0>: 31 digits and the sign nibble in 16 octets.
      {"31-digit fixed", from_hex("1c0000001f000000"
                                  "1234567890123456789012345678901d")},
      {"struct of a null value and a long", stream([&](ZORV::CDREncoder& e) {
         e.put_typecode(*holder);
         e.put_long(0);
         e.put_long(7);
       })},
      {"struct of a value and a long", stream([&](ZORV::CDREncoder& e) {
         e.put_typecode(*holder);
         // value_begin and value_end get the same position, so the two calls must enclose the
         // value's members.
         CORBA::Long position = 0;
         e.value_begin("", {"IDL:V:1.0"}, FALSE, position);
         e.put_long(5);
         e.value_end(position);
         e.put_long(7);
       })},
      {"nested any of a string", from_hex("0b00000012000000000000000400000061626300")},
      {"sequence of strings", stream([&](ZORV::CDREncoder& e) {
         e.put_typecode(*strings);
         e.put_ulong(2);
         e.put_string("a");
         e.put_string("bc");
       })},
      {"40 nested anys", nested_anys(40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Any a;
    ASSERT_TRUE(get_any(c.octets, a));
    EXPECT_EQ(put_any(a), to_hex(c.octets.data(), c.octets.size()));
    Any copy(a);
    EXPECT_TRUE(copy == a);
    EXPECT_TRUE(copy.equivalent(a));
  }
}

// Decoding is total: an answer or FALSE, at once, whatever the octets.
TEST(AnyWire, HostileInputIsAnsweredAtOnce) {
  using Clock = std::chrono::steady_clock;
  TypeCode_var native = TypeCode::create_native_tc("IDL:N:1.0", "N");
  TypeCode_var colour = TypeCode::create_enum_tc("IDL:E:1.0", "E", {"red"});
  // An empty struct takes no octets, so the length of the remaining input sets no limit on how
  // many elements a count may claim.
  TypeCode_var empty = TypeCode::create_struct_tc("IDL:Z:1.0", "Z", {});
  TypeCode_var empties = TypeCode::create_sequence_tc(0, empty);
  struct Case {
    const char* what;
    Octets octets;
    bool decodes;
  };
  // Depth is limited: 40 levels decode, 100,000 do not. The enum has one enumerator, so only 0
  // would be valid. The tk_null array decodes although its length is 0xFFFFFFFF, which leaves no
  // time to visit the elements one by one.
  const Case cases[] = {
      {"40 nested anys", nested_anys(40), true},
      {"100,000 nested anys", nested_anys(100000), false},
      {"an any of tk_native", stream([&](ZORV::CDREncoder& e) { e.put_typecode(*native); }), false},
      {"an enum value ffffffff", stream([&](ZORV::CDREncoder& e) {
         e.put_typecode(*colour);
         e.put_ulong(0xffffffff);
       }),
       false},
      // array<null, 0xFFFFFFFF>
      {"an array of 0xFFFFFFFF tk_null", from_hex("140000000c0000000100000000000000ffffffff"), true},
      {"a sequence of 0xFFFFFFFF empty structs", stream([&](ZORV::CDREncoder& e) {
         e.put_typecode(*empties);
         e.put_ulong(0xffffffff);
       }),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A steady clock is not moved by changes of the system time. The limit of one second catches a
    // loop that runs as often as a count in the input says.
    const auto start = Clock::now();
    Any a;
    EXPECT_EQ(get_any(c.octets, a), c.decodes);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
  }
}

// An empty sequence of a basic type is its count alone, wherever that count ends: through the walk of an any read
// from a stream, written to one and copied, at both alignments of the stream, and through the sequence marshallers.
TEST(AnyWire, AnEmptySequenceOfEveryBasicTypeIsItsCountAloneAtEitherAlignment) {
  for (const support::EmptySequence& c : support::empty_sequences()) {
    // The leading long moves what follows by four octets. A count that ended on a multiple of 8
    // then ends four beyond one, and the reverse, so padding for eight-octet elements would show
    // in one of the two runs.
    for (const bool after_long : {false, true}) {
      SCOPED_TRACE(c.name + (after_long ? ", after a long" : ""));
      // The expected octets are written as a TypeCode and a value, without put_any, so that
      // put_any can be checked against them below.
      ZORV::CDREncoder standard(new CORBA::Buffer, TRUE, CORBA::BigEndian);
      if (after_long) standard.put_long(1);
      standard.put_typecode(*c.type);
      c.put_value(standard);
      const std::string octets = written(standard);

      // All of the octets are read, and nothing beyond them.
      ZORV::CDRDecoder dec(new CORBA::Buffer(standard.buffer()->buffer(), standard.buffer()->wpos()), TRUE,
                           CORBA::BigEndian);
      CORBA::Long first = 0;
      Any received;
      // The long is read only when it was written, and before the any. A failure is recorded and
      // the loop goes on, so the other types are still tried.
      if (!(!after_long || dec.get_long(first)) || !dec.get_any(received)) {
        ADD_FAILURE() << "not read";
        continue;
      }
      EXPECT_EQ(dec.buffer()->length(), 0u);

      Any copy(received);
      EXPECT_TRUE(copy == received);
      std::vector<const Any*> anys{&received, &copy};
      Any inserted;
      if (c.alone()) {
        // No value is passed with the marshaller, and the any made from it must equal the empty
        // sequence that was received.
        EXPECT_TRUE(inserted.from_static_any(CORBA::StaticAny(c.kind->sequence)));
        EXPECT_TRUE(inserted == received);
        anys.push_back(&inserted);
        CORBA::StaticValueType extracted = nullptr;
        EXPECT_TRUE(received.to_static_any(c.kind->sequence, extracted));
      }
      // However the any came about, by decoding, copying or insertion, it must encode to the same
      // octets at the same alignment.
      for (const Any* any : anys) {
        ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
        if (after_long) enc.put_long(1);
        enc.put_any(*any);
        EXPECT_FALSE(enc.failed());
        EXPECT_EQ(written(enc), octets);
      }
    }
  }
}

TEST(AnyWire, AValueBeyondItsBoundIsRefused) {
  struct Case {
    const char* what;
    const char* octets;
    bool decodes;
  };
  // A string's count includes the terminating zero, so string<4> accepts a count of 5 and refuses
  // 6, and wstring<2> accepts 3. A sequence has no terminator: with a bound of 2, a count of 3 is
  // already too many.
  const Case cases[] = {
      // string<4>
      {"four characters", "12000000 04000000 05000000 666f7572 00", true},
      {"five characters", "12000000 04000000 06000000 6669766573 00", false},
      // wstring<2>, in units of two octets
      {"two wide characters", "1b000000 02000000 03000000 6100 6200 0000", true},
      {"three wide characters", "1b000000 02000000 04000000 6100 6200 6300 0000", false},
      // sequence<long, 2>
      {"two elements", "13000000 0c000000 01000000 03000000 02000000 02000000 01000000 02000000", true},
      {"three elements", "13000000 0c000000 01000000 03000000 02000000 03000000 01000000 02000000 03000000", false},
      // struct { string<3> s; }, without ids or names
      {"a member at its bound",
       "0f000000 28000000 01000000 01000000 00000000 01000000 00000000 01000000 01000000 00000000 12000000 03000000"
       " 04000000 61626300",
       true},
      {"a member beyond its bound",
       "0f000000 28000000 01000000 01000000 00000000 01000000 00000000 01000000 01000000 00000000 12000000 03000000"
       " 05000000 61626364 00",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The spaces only group the digits for the reader, and from_hex needs them gone.
    std::string digits;
    for (const char* at = c.octets; *at; ++at)
      if (*at != ' ') digits += *at;
    Any a;
    EXPECT_EQ(get_any(from_hex(digits), a), c.decodes);
  }
}

TEST(AnyWire, EveryTruncationAndOneOctetChangeIsAnAnswer) {
  // struct { string s; sequence<long> q; union switch (short) { case 1: double d; } u; any x; fixed<5,2> f; }
  TypeCode_var u =
      TypeCode::create_union_tc("IDL:U:1.0", "U", CORBA::_tc_short, {{"d", CORBA::_tc_double, {false, 1}}});
  TypeCode_var q = TypeCode::create_sequence_tc(0, CORBA::_tc_long);
  TypeCode_var f = TypeCode::create_fixed_tc(5, 2);
  TypeCode_var tc = TypeCode::create_struct_tc(
      "IDL:T:1.0", "T", {{"s", CORBA::_tc_string}, {"q", q}, {"u", u}, {"x", CORBA::_tc_any}, {"f", f}});
  Any a;
  // The steps that follow must keep the order of the struct's members: s, q, u, x, f. Sequence and
  // union open and close their own level in between.
  a.set_type(tc);
  ASSERT_TRUE(a.struct_put_begin());
  ASSERT_TRUE(a.insert("text"));
  ASSERT_TRUE(a.seq_put_begin(2));
  ASSERT_TRUE(a.insert(CORBA::Long{1}));
  ASSERT_TRUE(a.insert(CORBA::Long{2}));
  ASSERT_TRUE(a.seq_put_end());
  ASSERT_TRUE(a.union_put_begin());
  ASSERT_TRUE(a.insert(CORBA::Short{1}));
  // The 0 is the position of member d in the union, while the short 1 inserted before it is the
  // label that selects d.
  ASSERT_TRUE(a.union_put_selection(0));
  ASSERT_TRUE(a.insert(CORBA::Double{2.5}));
  ASSERT_TRUE(a.union_put_end());
  Any inner;
  inner <<= CORBA::ULongLong{3};
  // Member x is itself an any, so inner goes in with its own TypeCode and not as a bare number.
  ASSERT_TRUE(a.insert(inner));
  ASSERT_TRUE(a.insert(Any::from_fixed(FixedBase("123.45"), 5, 2)));
  ASSERT_TRUE(a.struct_put_end());
  const Octets valid = from_hex(put_any(a));
  Any back;
  ASSERT_TRUE(get_any(valid, back));
  EXPECT_TRUE(back.equivalent(a));

  // n stays below the full size, so each prefix lacks at least the last octet, which the closing
  // fixed needs. None of them may decode.
  for (size_t n = 0; n < valid.size(); ++n) {
    Any t;
    EXPECT_FALSE(get_any(Octets(valid.begin(), valid.begin() + static_cast<long>(n)), t)) << "truncated at " << n;
  }
  for (size_t i = 0; i < valid.size(); ++i) {
    for (CORBA::Octet delta : {0x01, 0x80, 0xff}) {
      // Starting from a new copy keeps it to one changed octet at a time. The deltas flip the
      // lowest bit, the highest bit or all eight: 03 becomes 02, 83 or fc.
      Octets changed = valid;
      changed[i] = static_cast<CORBA::Octet>(changed[i] ^ delta);
      Any t;
      // A changed octet may still give a valid any, so neither answer is wrong. What does decode
      // must also encode, which put_any checks.
      if (get_any(changed, t)) put_any(t);
    }
  }
}

}  // namespace
