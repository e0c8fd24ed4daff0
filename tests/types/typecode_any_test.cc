/*
 * Checks how TypeCodes and Anys work together. Union labels go in as Anys, are converted to the
 * discriminator's type and come back through member_label and member_index. Type parameters are
 * read by position, each wrapped in an Any. Finally a sequence of TypeCodes is inserted into an
 * Any, marshalled, extracted and decoded from a stream that ends too early.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>
#include <zorv/types/typecode_seq.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using CORBA::Any;
using CORBA::TypeCode;
using CORBA::TypeCode_var;
using AnyPtr = std::unique_ptr<Any>;

// The static type of v picks the insertion overload, so callers fix the Any's type by writing
// CORBA::Long{5} or CORBA::Short{7}.
template <class T>
Any holding(T v) {
  Any a;
  a <<= v;
  return a;
}

TEST(TypeCodeLabels, AnyLabelsAreConvertedToTheDiscriminator) {
  // The discriminator is an alias of short, so the test can tell whether a label carries the alias
  // or just the underlying type.
  TypeCode_var small = TypeCode::create_alias_tc("IDL:Small:1.0", "Small", CORBA::_tc_short);
  const Any five = holding(CORBA::Long{5});
  const Any seven = holding(CORBA::Short{7});
  // An octet label with value 0 marks the default member, whatever the discriminator type is.
  const Any fallback = holding(Any::from_octet(0));
  TypeCode_var u = TypeCode::create_union_tc(
      "IDL:U:1.0", "U", small,
      {{"a", &five, CORBA::_tc_long}, {"b", &fallback, CORBA::_tc_string}, {"c", &seven, CORBA::_tc_long}});
  EXPECT_EQ(u->default_index(), 1);
  EXPECT_EQ(u->member_index_of(5), 0);

  // Each label comes back typed by the discriminator itself, alias and all; the default's is the octet 0.
  AnyPtr label(u->member_label(0));
  TypeCode_var type = label->type();
  EXPECT_STREQ(type->id(), "IDL:Small:1.0");
  CORBA::Short s = 0;
  ASSERT_TRUE(*label >>= s);
  EXPECT_EQ(s, 5);
  AnyPtr default_label(u->member_label(1));
  // Starts at 1 so that the 0 checked below can only come from the extraction.
  CORBA::Octet o = 1;
  ASSERT_TRUE(*default_label >>= Any::to_octet(o));
  EXPECT_EQ(o, 0);
  // The union has members 0 to 2, so 3 is out of bounds.
  EXPECT_THROW(AnyPtr(u->member_label(3)), CORBA::TypeCode::Bounds);
  EXPECT_THROW(AnyPtr(CORBA::_tc_long->member_label(0)), CORBA::TypeCode::BadKind);

  // Looking a label up: the discriminator's type finds its member, anything else the default.
  EXPECT_EQ(u->member_index(holding(CORBA::Short{7})), 2);
  EXPECT_EQ(u->member_index(*label), 0);
  EXPECT_EQ(u->member_index(holding(CORBA::Short{99})), 1);
  // Lookup does not convert as creation does: 7 is the label of member 2, but as a Long it is not
  // of the discriminator's type and falls to the default.
  EXPECT_EQ(u->member_index(holding(CORBA::Long{7})), 1);
  EXPECT_THROW(CORBA::_tc_long->member_index(seven), CORBA::TypeCode::BadKind);
}

TEST(TypeCodeLabels, LabelsThatDoNotFitAreRefused) {
  TypeCode_var color = TypeCode::create_enum_tc("IDL:Color:1.0", "Color", {"red", "green"});
  // An enum value needs its type set first; enum_put then takes the ordinal, here 1 for green.
  Any green;
  green.set_type(color);
  ASSERT_TRUE(green.enum_put(1));
  TypeCode_var by_color = TypeCode::create_union_tc("IDL:E:1.0", "E", color, {{"g", &green, CORBA::_tc_long}});
  EXPECT_EQ(by_color->member_index_of(1), 0);
  EXPECT_EQ(by_color->member_index(green), 0);

  const Any octet = holding(Any::from_octet(0));
  const Any empty;
  struct Case {
    const char* what;
    CORBA::TypeCode_ptr discriminator;
    std::vector<const Any*> labels;
  };
  // 40000 is above 32767, the largest short, so the label cannot be converted to the
  // discriminator.
  const Any big = holding(CORBA::Long{40000});
  const Any one = holding(CORBA::Long{1});
  const Any text = holding("x");
  const Case cases[] = {
      {"out of the discriminator's range", CORBA::_tc_short, {&big}},
      {"an integer for an enum", color, {&one}},
      {"neither integer nor the discriminator's type", CORBA::_tc_long, {&text}},
      {"two defaults", CORBA::_tc_long, {&octet, &octet}},
      {"a label without a value", CORBA::_tc_long, {&empty}},
      {"no label", CORBA::_tc_long, {nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ZORV::TypeCodeAnyUnionMember> members;
    // Each label becomes one member, so the case with two octet labels builds a union with two
    // defaults.
    for (const Any* label : c.labels) members.push_back({"m", label, CORBA::_tc_long});
    EXPECT_THROW(TypeCode_var(TypeCode::create_union_tc("IDL:X:1.0", "X", c.discriminator, members)), CORBA::BAD_PARAM);
  }
}

// What parameter(i) holds, read as text for the comparison.
std::string describe(const Any& a) {
  const char* s = nullptr;
  CORBA::ULong ul = 0;
  CORBA::Short sh = 0;
  CORBA::UShort us = 0;
  CORBA::TypeCode_ptr tc = nullptr;
  // The first extraction that succeeds supplies the prefix, so comparing the text checks the
  // parameter's type as well as its value.
  if (a >>= s) return std::string("string ") + s;
  if (a >>= ul) return "ulong " + std::to_string(ul);
  if (a >>= sh) return "short " + std::to_string(sh);
  if (a >>= us) return "ushort " + std::to_string(us);
  if (a >>= tc) return "kind " + std::to_string(tc->kind());
  TypeCode_var type = a.type();
  return "other kind " + std::to_string(type->kind());
}

TEST(TypeCodeParameters, EachKindListsItsParametersByPosition) {
  TypeCode_var s = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"a", CORBA::_tc_long}});
  TypeCode_var u = TypeCode::create_union_tc("IDL:U:1.0", "U", CORBA::_tc_ulong, {{"m", CORBA::_tc_short, {false, 4}}});
  TypeCode_var e = TypeCode::create_enum_tc("IDL:E:1.0", "E", {"x"});
  TypeCode_var v = TypeCode::create_value_tc("IDL:V:1.0", "V", CORBA::VM_NONE, nullptr,
                                             {{"f", CORBA::_tc_double, CORBA::PUBLIC_MEMBER}});
  TypeCode_var seq = TypeCode::create_sequence_tc(9, CORBA::_tc_octet);
  TypeCode_var fixed = TypeCode::create_fixed_tc(8, 2);
  TypeCode_var alias = TypeCode::create_alias_tc("IDL:A:1.0", "A", CORBA::_tc_string);
  struct Case {
    CORBA::TypeCode_ptr tc;
    std::vector<std::string> parameters;
  };
  // Numbers after "kind" are TCKind values, such as 3 for tk_long and 18 for tk_string. A union
  // lists its name and discriminator type, then label, name and type for each member. A value type
  // lists name, modifier and base, then name, type and visibility for each member; "kind 0" is
  // tk_null, standing for no base.
  const Case cases[] = {
      {CORBA::_tc_Object, {"string IDL:omg.org/CORBA/Object:1.0"}},
      {s, {"string S", "string a", "kind 3"}},
      {u, {"string U", "kind 5", "ulong 4", "string m", "kind 2"}},
      {e, {"string E", "string x"}},
      {v, {"string V", "short 0", "kind 0", "string f", "kind 7", "short 1"}},
      {seq, {"kind 10", "ulong 9"}},
      {fixed, {"ushort 8", "short 2"}},
      {alias, {"string A", "kind 18"}},
      {CORBA::_tc_wstring, {"ulong 0"}},
      {CORBA::_tc_long, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tc->kind());
    // The count must match before the loop, which uses the expected list's size as its range for
    // parameter(i).
    ASSERT_EQ(c.tc->param_count(), static_cast<CORBA::Long>(c.parameters.size()));
    for (size_t i = 0; i < c.parameters.size(); ++i) {
      // The caller owns the Any that parameter returns, so it is held in a unique_ptr.
      AnyPtr p(c.tc->parameter(static_cast<CORBA::Long>(i)));
      EXPECT_EQ(describe(*p), c.parameters[i]) << "parameter " << i;
    }
    EXPECT_THROW(AnyPtr(c.tc->parameter(c.tc->param_count())), CORBA::TypeCode::Bounds);
    EXPECT_THROW(AnyPtr(c.tc->parameter(-1)), CORBA::TypeCode::Bounds);
  }
}

TEST(TypeCodeSeq, TravelsInAnAnyAsThePlainSequence) {
  CORBA::TypeCodeSeq seq;
  seq.length(2);
  // A sequence element takes over the reference assigned to it. The shared constant is therefore
  // duplicated, while create_string_tc already returns a reference of its own.
  seq[0] = TypeCode::_duplicate(CORBA::_tc_long);
  seq[1] = TypeCode::create_string_tc(4);
  Any any;
  any <<= seq;
  TypeCode_var type = any.type();
  // The Any is typed as the unbounded, unnamed sequence and not as the TypeCodeSeq alias.
  TypeCode_var plain = TypeCode::create_sequence_tc(0, CORBA::_tc_TypeCode);
  EXPECT_TRUE(type->equal(plain));
  EXPECT_EQ(type->kind(), CORBA::tk_sequence);
  EXPECT_EQ(_marshaller__seq_TypeCode->typecode()->kind(), CORBA::tk_sequence);

  // Little endian: the count, then each TypeCode in its CDR form.
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::LittleEndian);
  ASSERT_TRUE(any.marshal(enc));
  // Four ulongs: the count 2, kind 3 for long, then kind 18 for string followed by its bound 4.
  const std::vector<CORBA::Octet> expected = {2, 0, 0, 0, 3, 0, 0, 0, 18, 0, 0, 0, 4, 0, 0, 0};
  ASSERT_EQ(enc.buffer()->wpos(), expected.size());
  EXPECT_EQ(std::vector<CORBA::Octet>(enc.buffer()->buffer(), enc.buffer()->buffer() + expected.size()), expected);

  CORBA::TypeCodeSeq copy;
  ASSERT_TRUE(any >>= copy);
  ASSERT_EQ(copy.length(), 2u);
  EXPECT_TRUE(copy[1]->equal(seq[1]));
  // Extraction to a const pointer lends the sequence held by the Any, so it must not be deleted
  // here.
  const CORBA::TypeCodeSeq* held = nullptr;
  ASSERT_TRUE(any >>= held);
  EXPECT_EQ(held->length(), 2u);
  EXPECT_FALSE(holding(CORBA::Long{1}) >>= copy);

  Any taken;
  // Inserting a pointer hands the sequence over to the Any, which then frees it.
  taken <<= new CORBA::TypeCodeSeq(seq);
  EXPECT_TRUE(taken == any);
}

TEST(TypeCodeSeq, AShortStreamFailsWithoutAllocatingAhead) {
  // Claims 0x40000000 TypeCodes and carries one.
  const std::vector<CORBA::Octet> octets = {0, 0, 0, 0x40, 3, 0, 0, 0};
  CORBA::Buffer buf(octets.data(), static_cast<CORBA::ULong>(octets.size()));
  // FALSE leaves the buffer to the test, since it lives on the stack.
  ZORV::CDRDecoder dec(&buf, FALSE, CORBA::LittleEndian);
  CORBA::TypeCodeSeq seq;
  EXPECT_FALSE(_marshaller__seq_TypeCode->demarshal(dec, &seq));
  // The length may grow with the elements actually read, but must not jump to the claimed count.
  EXPECT_LE(seq.length(), 2u);
}

}  // namespace
