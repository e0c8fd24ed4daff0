/*
 * Exercises the CDR form of TypeCodes, mostly through its hex text: a byte-order octet with
 * padding, then the encoded TypeCode. Valid types must decode and encode again to the same octets,
 * including recursive ones, where an indirection leads back to an enclosing type. Malformed,
 * self-containing or explosively nested input must be refused quickly. Shapes that the create
 * operations do not make are written by the Writer helper or by editing the text of a valid type.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/typecode.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using CORBA::TypeCode;
using CORBA::TypeCode_var;

// struct S { sequence<S> m; }, little endian, with the element as an indirection back to S.
const std::string recursive_s =
    "010000000f00000040000000010000000a00000049444c3a533a312e30000000020000005300000001000000020000006d0000001300"
    "00001000000001000000ffffffffc0ffffff00000000";

// Replaces the first occurrence only. The pattern must occur in the text, because otherwise
// replace gets npos and throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Yields a nil reference when the text is refused, so callers assert the result before using it.
TypeCode_var parsed(const std::string& text) {
  TypeCode_var tc = new TypeCode;
  return tc->from_string(text.c_str()) ? tc : TypeCode_var(nullptr);
}

TEST(TypeCodeText, BasicLongAndItsBigEndianForm) {
  // 01 means little endian and is padded to four octets; the kind 3, tk_long, follows in that
  // order.
  EXPECT_EQ(CORBA::_tc_long->stringify(), "0100000003000000");
  TypeCode_var big = parsed("0000000000000003");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->kind(), CORBA::tk_long);
  // Upper-case digits are read too. Kind 0x13 is tk_sequence, followed by an encapsulation of 0x0C
  // = 12 octets: its own byte order, the element kind 0x0C (tk_TypeCode) and the bound 0.
  TypeCode_var upper = parsed("01000000130000000C000000010000000C00000000000000");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->kind(), CORBA::tk_sequence);
}

TEST(TypeCodeText, RefusesTextThatIsNoTypeCode) {
  // In turn: no text, half an octet, a kind cut after one octet, digits that are not hex, an
  // unknown kind 255, and an indirection marker without its offset.
  for (const char* text : {"", "0", "0100000003", "01000000030000zz", "01000000ff000000", "01000000ffffffff"}) {
    SCOPED_TRACE(text);
    // Starts as a struct to show that a failed read resets the TypeCode to tk_null instead of
    // leaving the old kind.
    TypeCode tc(CORBA::tk_struct);
    EXPECT_FALSE(tc.from_string(text));
    EXPECT_EQ(tc.kind(), CORBA::tk_null);
  }
  EXPECT_THROW(TypeCode(std::string("0")), CORBA::BAD_PARAM);
}

TEST(TypeCodeText, RecursiveStructDecodesAndEncodesToTheSameOctets) {
  TypeCode_var s = parsed(recursive_s);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->kind(), CORBA::tk_struct);
  EXPECT_STREQ(s->id(), "IDL:S:1.0");
  TypeCode_var seq = s->member_type(0);
  EXPECT_TRUE(seq->is_recursive_seq());
  TypeCode_var element = seq->content_type();
  // The offset c0ffffff is -64 and is stored at octet 68, so it leads to octet 4, the kind of S.
  // Decoding resolves it to the enclosing object itself, not to a copy.
  EXPECT_EQ(element.in(), s.in());
  EXPECT_EQ(s->stringify(), recursive_s);

  // Both ways of building it write the same octets.
  TypeCode_var by_offset =
      TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"m", TypeCode_var(TypeCode::create_recursive_sequence_tc(0, 1))}});
  // The offset 1 given to create_recursive_sequence_tc names the type one level out from the
  // sequence, which is S.
  EXPECT_EQ(by_offset->stringify(), recursive_s);
  // The placeholder carries only an id and is bound when a struct with the same id is created
  // around it.
  TypeCode_var placeholder = TypeCode::create_recursive_tc("IDL:S:1.0");
  TypeCode_var by_id =
      TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"m", TypeCode_var(TypeCode::create_sequence_tc(0, placeholder))}});
  EXPECT_EQ(by_id->stringify(), recursive_s);

  // An offset that leads to the indirection itself.
  EXPECT_FALSE(parsed(replaced(recursive_s, "c0ffffff", "fcffffff")));
}

TEST(TypeCodeText, GeneratedConstantReadsBackItsText) {
  const std::string text =
      "010000001500000050000000010000002200000049444c3a6f6d672e6f72672f434f5242412f54797065436f64655365713a312e30000000"
      "0c00000054797065436f646553657100130000000c000000010000000c00000000000000";
  EXPECT_EQ(CORBA::_tc_TypeCodeSeq->kind(), CORBA::tk_alias);
  EXPECT_STREQ(CORBA::_tc_TypeCodeSeq->name(), "TypeCodeSeq");
  EXPECT_EQ(CORBA::_tc_TypeCodeSeq->stringify(), text);
  CORBA::TypeCode_ptr first = CORBA::_tc_TypeCodeSeq;
  // Each conversion gives the same pointer, so the TypeCode is not built anew on each use.
  EXPECT_EQ(static_cast<CORBA::TypeCode_ptr>(CORBA::_tc_TypeCodeSeq), first);
  EXPECT_TRUE(first->is_constant());

  // Constants live in static storage: what they build is never freed.
  static CORBA::TypeCodeConst later;
  later = "0100000003000000";
  // The second text, of kind 0x12 (tk_string), has no effect: the constant keeps the first one.
  later = "0100000012000000";
  EXPECT_EQ(later->kind(), CORBA::tk_long);
}

TEST(TypeCodeCdr, RoundTripsEveryKindOfParameter) {
  TypeCode_var e = TypeCode::create_enum_tc("IDL:E:1.0", "E", {"a", "b", "c"});
  TypeCode_var u = TypeCode::create_union_tc("IDL:U:1.0", "U", e,
                                             {{"x", CORBA::_tc_long, {false, 2}}, {"y", CORBA::_tc_string, {true, 0}}});
  TypeCode_var base = TypeCode::create_value_tc("IDL:B:1.0", "B", CORBA::VM_NONE, nullptr, {{"b", CORBA::_tc_long}});
  TypeCode_var value =
      TypeCode::create_value_tc("IDL:V:1.0", "V", CORBA::VM_TRUNCATABLE, base, {{"v", u, CORBA::PUBLIC_MEMBER}});
  TypeCode_var fixed = TypeCode::create_fixed_tc(31, 4);
  TypeCode_var array = TypeCode::create_array_tc(3, fixed);
  TypeCode_var box = TypeCode::create_value_box_tc("IDL:X:1.0", "X", array);
  // The enum is used for both p and q so that the end of the test can look for its second copy.
  TypeCode_var twice = TypeCode::create_struct_tc("IDL:T:1.0", "T", {{"p", e}, {"q", e}, {"r", value}, {"s", box}});

  TypeCode_var back = parsed(twice->stringify());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->equal(twice));
  EXPECT_EQ(back->stringify(), twice->stringify());
  // Member 2 of the struct is the value type r, whose only member is the union.
  TypeCode_var back_union = TypeCode_var(back->member_type(2))->member_type(0);
  EXPECT_EQ(back_union->default_index(), 1);
  EXPECT_TRUE(back_union->label(1).is_default);
  EXPECT_EQ(back_union->label(0).value, 2u);
  // A value type without a base reports a null base, both here and after the round trip below.
  EXPECT_EQ(TypeCode_var(base->concrete_base_type()).in(), nullptr);
  TypeCode_var back_base = TypeCode_var(back->member_type(2))->concrete_base_type();
  ASSERT_TRUE(back_base);
  EXPECT_EQ(TypeCode_var(back_base->concrete_base_type()).in(), nullptr);

  // A repeated TypeCode is written in full each time: the enum's id appears twice.
  std::string text = twice->stringify();
  // The id IDL:E:1.0 with its terminating zero, in hex.
  const std::string enum_id = "49444c3a453a312e3000";
  size_t first = text.find(enum_id);
  EXPECT_NE(text.find(enum_id, first + 1), std::string::npos);
}

TEST(TypeCodeCdr, PlaceholderStandingForNothingFailsTheEncoder) {
  TypeCode_var element = TypeCode::create_recursive_tc("IDL:S:1.0");
  // No struct with the placeholder's id encloses the sequence, so there is no position to point
  // back to. The encoder reports this through failed().
  TypeCode_var seq = TypeCode::create_sequence_tc(0, element);
  ZORV::CDREncoder encoder;
  encoder.put_typecode(*seq);
  EXPECT_TRUE(encoder.failed());
}

// Writes a TypeCode by hand, for shapes that no create operation makes.
class Writer {
 public:
  // Returns the position of the kind just written, the place an indirection to this TypeCode must
  // reach. The write position is by then 4 octets past it.
  CORBA::ULong kind(CORBA::TCKind kind) {
    e_.enumeration(static_cast<CORBA::ULong>(kind));
    return e_.buffer()->wpos() - 4;
  }
  // The offset counts from its own field, which starts right after the marker. With the marker at
  // 20 and the field at 24, reaching octet 8 takes -16; an offset of -4 would lead to the marker
  // itself.
  void indirection_to(CORBA::ULong position) {
    kind(CORBA::recursion_placeholder_kind);
    e_.put_long(static_cast<CORBA::Long>(position) - static_cast<CORBA::Long>(e_.buffer()->wpos()));
  }
  CORBA::DataEncoder& encoder() { return e_; }
  std::string text() {
    static constexpr char digits[] = "0123456789abcdef";
    // Stands in the text for the ulong that the constructor wrote, which the loop skips by
    // starting at octet 4. Having it in the buffer gives what follows the same alignment as in the
    // text.
    std::string out = "01000000";
    const CORBA::Buffer& b = *e_.buffer();
    for (CORBA::ULong i = 4; i < b.wpos(); ++i) {
      out += digits[b.buffer()[i] >> 4];
      out += digits[b.buffer()[i] & 0xF];
    }
    return out;
  }
  Writer() { e_.put_ulong(1); }  // the text's byte-order octet and its padding

 private:
  ZORV::CDREncoder e_;
};

// struct { T a; T b; } where b is an indirection to a, nested levels deep: each level doubles the TypeCode.
CORBA::ULong doubling(Writer& w, int levels) {
  if (levels == 0) return w.kind(CORBA::tk_long);
  CORBA::ULong position = w.kind(CORBA::tk_struct);
  CORBA::DataEncoder::EncapsState state;
  // Encapsulations nest, so each level keeps its own state until its matching encaps_end.
  w.encoder().encaps_begin(state);
  w.encoder().put_string("");
  w.encoder().put_string("");
  w.encoder().put_ulong(2);
  w.encoder().put_string("a");
  // The position of a's TypeCode is kept because b is written as an indirection to it.
  CORBA::ULong a = doubling(w, levels - 1);
  w.encoder().put_string("b");
  w.indirection_to(a);
  w.encoder().encaps_end(state);
  return position;
}

// Every hostile input ends in FALSE or a TypeCode, soon.
void expect_total(const std::string& text, bool accepted) {
  SCOPED_TRACE(text.size() < 200 ? text : text.substr(0, 200));
  auto start = std::chrono::steady_clock::now();
  TypeCode tc;
  bool ok = tc.from_string(text.c_str());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(ok, accepted);
}

// The alias offset d8ffffff is -40 and leads from octet 44 to the alias's own kind at octet 4.
// Taking the sequence out of S moves the offset field from octet 68 to 56, so the offset becomes
// -52 (ccffffff) and the encapsulation shrinks from 64 to 48 octets.
TEST(TypeCodeCdr, RefusesHostileTypeCodesAtOnce) {
  // alias A of itself.
  expect_total(
      "01000000150000002400000001000000"
      "0a00000049444c3a413a312e30000000"
      "020000004100000"
      "0ffffffffd8ffffff",
      false);
  // struct S { S s; }: no sequence between.
  expect_total(replaced(replaced(recursive_s, "130000001000000001000000ffffffffc0ffffff00000000", "ffffffffccffffff"),
                        "40000000", "30000000"),
               false);

  // Three levels expand to 2^3 = 8 longs, which is small enough to accept.
  Writer small;
  doubling(small, 3);
  expect_total(small.text(), true);
  // Forty levels would expand to 2^40 longs, about 10^12, from a text that grows only linearly. It
  // has to be refused before it is expanded.
  Writer deep;
  doubling(deep, 40);
  expect_total(deep.text(), false);
}

TEST(TypeCodeCdr, EveryTruncationAndOctetChangeGivesFalseOrATypeCode) {
  TypeCode_var e = TypeCode::create_enum_tc("IDL:E:1.0", "E", {"a", "b"});
  TypeCode_var u =
      TypeCode::create_union_tc("IDL:U:1.0", "U", e,
                                {{"x", TypeCode_var(TypeCode::create_recursive_sequence_tc(0, 1)), {false, 1}},
                                 {"y", CORBA::_tc_string, {true, 0}}});
  // The value type holds a union that contains a sequence of itself, so the sweep also damages
  // indirections, labels and nested encapsulations.
  TypeCode_var v = TypeCode::create_value_tc("IDL:V:1.0", "V", CORBA::VM_NONE, nullptr, {{"u", u}});
  TypeCode_var valid =
      TypeCode::create_struct_tc("IDL:T:1.0", "T", {{"v", v}, {"s", TypeCode_var(parsed(recursive_s))}});
  const std::string text = valid->stringify();
  ASSERT_TRUE(parsed(text));

  auto start = std::chrono::steady_clock::now();
  size_t accepted = 0;
  auto attempt = [&](const std::string& candidate) {
    TypeCode tc;
    // Refusal is a correct outcome here; only accepted candidates are checked further.
    if (!tc.from_string(candidate.c_str())) return;
    ++accepted;
    // What was accepted is whole: it encodes without failing and reads back the same.
    ZORV::CDREncoder encoder;
    encoder.put_typecode(tc);
    EXPECT_FALSE(encoder.failed());
    TypeCode again;
    EXPECT_TRUE(again.from_string(tc.stringify().c_str()));
  };
  // Two hex digits make one octet, so this cuts after each octet and stops short of the whole
  // text.
  for (size_t n = 2; n < text.size(); n += 2) attempt(text.substr(0, n));
  // Starts after the byte-order octet and its padding, which take 8 digits.
  for (size_t i = 8; i < text.size(); i += 2)
    for (const char* octet : {"00", "01", "7f", "80", "fe", "ff"}) {
      std::string changed = text;
      changed.replace(i, 2, octet);
      attempt(changed);
    }
  // Without an accepted candidate the checks inside attempt would never run. Writing 00 over an
  // octet that is already 00 leaves the valid text, so some must be accepted.
  EXPECT_GT(accepted, 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
