// The data streams of custom-marshalled values: what a custom value writes lands inside its chunks, shares the job's
// indirections, and a reader that meets bad data clears its okay flag without touching what it cannot fill.
#include "value_fixture.h"

#include <zorv/types/value_stream.h>

namespace value_test {
namespace {

using CORBA::DataInputStream_impl;
using CORBA::DataOutputStream_impl;
using CORBA::ValueBase;

// A custom value: a long, a string, an array of longs and the same value twice, all through the streams.
class Custom : public virtual CORBA::CustomMarshal, public Counted<Custom> {
 public:
  static constexpr const char* id = "IDL:Custom:1.0";
  static constexpr bool chunked = true;

  Long n = 0;
  CORBA::String_var text;
  CORBA::LongSeq longs;
  CORBA::ValueBase_var first, second;

  // Custom has two bases that can each answer for an id. Without the second lookup a value read
  // back could not be narrowed to CustomMarshal.
  void* _narrow_helper(const char* repoid) override {
    if (void* self = Counted<Custom>::_narrow_helper(repoid)) return self;
    return CORBA::CustomMarshal::_narrow_helper(repoid);
  }
  CORBA::ValueDef_ptr get_value_def() override { return nullptr; }
  void _get_marshal_info(std::vector<std::string>& repoids, Boolean& is_chunked) override {
    Counted<Custom>::_get_marshal_info(repoids, is_chunked);
  }
  void marshal(CORBA::DataOutputStream* os) override {
    os->write_long(n);
    os->write_string(text.in());
    // The array calls write elements and no count, so the length goes ahead of them: three longs
    // become 3 and then the elements. unmarshal depends on this order.
    os->write_ulong(longs.length());
    os->write_long_array(longs, 0, longs.length());
    os->write_Value(first.in());
    os->write_Value(second.in());
  }
  void unmarshal(CORBA::DataInputStream* is) override {
    n = is->read_long();
    // The string and the values read below come back owned by the caller, and the _var members
    // take them over.
    text = is->read_string();
    // The count is read while the arguments are evaluated, so it leaves the stream before the
    // first element does.
    is->read_long_array(longs, 0, is->read_ulong());
    first = is->read_Value();
    second = is->read_Value();
  }
  void _marshal_members(CORBA::DataEncoder& ec) override {
    // The stream object is a short-lived wrapper around the encoder of the running job, so the
    // nested values share that job's chunks and indirections.
    DataOutputStream_impl os(ec);
    marshal(&os);
  }
  Boolean _demarshal_members(CORBA::DataDecoder& dc) override {
    DataInputStream_impl is(dc);
    unmarshal(&is);
    // unmarshal returns nothing, so a failure in any of its reads shows up only in this flag,
    // which stays cleared once a read has failed.
    return is.is_okay();
  }
};

TEST(ValueStreams, ACustomValueRoundTripsWithSharingAndWhatFollowsIt) {
  // Both factories are needed: the reader has to create the Custom and the Node inside it.
  Registered<Custom> custom_factory;
  Registered<Node> node_factory;
  Stream s;
  {
    ValueVar<Custom> c = new Custom;
    c->n = -3;
    c->text = "custom";
    c->longs.length(3);
    for (ULong i = 0; i < 3; ++i) c->longs[i] = static_cast<Long>(10 * i);
    auto* shared = new Node;
    shared->n = 8;
    // first takes over the Node's initial reference; copying it to second adds another to the same
    // object.
    c->first = static_cast<ValueBase*>(shared);
    c->second = c->first;
    // The marshaller takes the address of a CustomMarshal pointer, hence a slot of exactly that
    // type. It borrows c's reference.
    CORBA::CustomMarshal* slot = c.in();
    _marshaller_CORBA_CustomMarshal->marshal(s.ec, &slot);
    // An octet right after the value shows whether the reader stops exactly at the value's end.
    s.ec.put_octet(0x5A);
  }
  CORBA::CustomMarshal* read = nullptr;
  ASSERT_TRUE(_marshaller_CORBA_CustomMarshal->demarshal(s.reader(), &read));
  // hold owns the reference from the read; c below is borrowed from it.
  ValueVar<CORBA::CustomMarshal> hold(read);
  Custom* c = Counted<Custom>::_downcast(read);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->n, -3);
  EXPECT_STREQ(c->text.in(), "custom");
  ASSERT_EQ(c->longs.length(), 3u);
  EXPECT_EQ(c->longs[2], 20);
  ASSERT_NE(Node::_downcast(c->first), nullptr);
  EXPECT_EQ(Node::_downcast(c->first)->n, 8);
  EXPECT_EQ(c->first.in(), c->second.in());
  Octet after = 0;
  EXPECT_TRUE(s.reader().get_octet(after));
  EXPECT_EQ(after, 0x5A);
}

TEST(ValueStreams, ArrayReadsLengthenTheSequenceOnlyForDataThatArrived) {
  Stream s;
  for (Long v : {1, 2, 3}) s.ec.put_long(v);
  DataInputStream_impl is(s.reader());
  CORBA::LongSeq seq;
  // Offset 2 and length 3 grow the sequence to 5. Elements 0 and 1 stay 0, and 1, 2, 3 land at 2,
  // 3, 4.
  is.read_long_array(seq, 2, 3);
  EXPECT_TRUE(is.is_okay());
  ASSERT_EQ(seq.length(), 5u);
  EXPECT_EQ(seq[0], 0);
  EXPECT_EQ(seq[4], 3);

  struct Case {
    const char* name;
    ULong offset, length;
  };
  // Four octets have arrived in each case. In 32 bits, 0xFFFFFFFF + 2 wraps to 1 and 1 +
  // 0xFFFFFFFF wraps to 0, so a bound checked on the wrapped sum would look small enough.
  for (const Case& c : {Case{"more than arrived", 0, 1000000}, Case{"an end past the largest count", 0xFFFFFFFF, 2},
                        Case{"a length that wraps", 1, 0xFFFFFFFF}}) {
    Stream hostile;
    hostile.ec.put_long(1);
    DataInputStream_impl bad(hostile.reader());
    CORBA::OctetSeq octets;
    bad.read_octet_array(octets, c.offset, c.length);
    EXPECT_FALSE(bad.is_okay()) << c.name;
    EXPECT_EQ(octets.length(), 0u) << c.name;
  }

  // A failed read answers 0 and leaves the stream failed, whatever succeeds later.
  Stream short_stream;
  short_stream.ec.put_short(7);
  DataInputStream_impl once(short_stream.reader());
  // A long needs four octets and the short supplied two.
  EXPECT_EQ(once.read_long(), 0);
  EXPECT_EQ(once.read_octet(), 7 >> 8);
  EXPECT_FALSE(once.is_okay());
}

// Every kind of array the streams move, each with its reader.
template <class Visit>
void each_array_kind(Visit visit) {
  using W = DataOutputStream_impl;
  using R = DataInputStream_impl;
  // Each call passes an empty sequence with the matching pair of member pointers. visit is called
  // with a different type every time, so it has to be generic.
  visit(CORBA::BooleanSeq{}, &W::write_boolean_array, &R::read_boolean_array);
  visit(CORBA::CharSeq{}, &W::write_char_array, &R::read_char_array);
  visit(CORBA::WCharSeq{}, &W::write_wchar_array, &R::read_wchar_array);
  visit(CORBA::OctetSeq{}, &W::write_octet_array, &R::read_octet_array);
  visit(CORBA::ShortSeq{}, &W::write_short_array, &R::read_short_array);
  visit(CORBA::UShortSeq{}, &W::write_ushort_array, &R::read_ushort_array);
  visit(CORBA::LongSeq{}, &W::write_long_array, &R::read_long_array);
  visit(CORBA::ULongSeq{}, &W::write_ulong_array, &R::read_ulong_array);
  visit(CORBA::LongLongSeq{}, &W::write_longlong_array, &R::read_longlong_array);
  visit(CORBA::ULongLongSeq{}, &W::write_ulonglong_array, &R::read_ulonglong_array);
  visit(CORBA::FloatSeq{}, &W::write_float_array, &R::read_float_array);
  visit(CORBA::DoubleSeq{}, &W::write_double_array, &R::read_double_array);
}

// An empty array of any kind takes no octets, not even the padding its first element would need after a long.
TEST(ValueStreams, EmptyArraysWriteNothingAndStringsComeBackOwned) {
  Stream s;
  DataOutputStream_impl os(s.ec);
  os.write_long(5);
  each_array_kind([&](const auto& none, auto write, auto) { (os.*write)(none, 0, 0); });
  // Just the long. At position 4, aligning for an eight-octet element would already have made this
  // 8.
  EXPECT_EQ(s.ec.buffer()->length(), 4u);
  os.write_string("owned");
  os.write_wstring(L"wide");
  DataInputStream_impl is(s.reader());
  EXPECT_EQ(is.read_long(), 5);
  // The sequence is taken by value because the readers need one they can change.
  each_array_kind([&](auto none, auto, auto read) {
    (is.*read)(none, 0, 0);
    EXPECT_EQ(none.length(), 0u);
  });
  CORBA::String_var text = is.read_string();
  CORBA::WString_var wide = is.read_wstring();
  EXPECT_STREQ(text.in(), "owned");
  EXPECT_EQ(std::wstring(wide.in()), L"wide");
  // With the stream used up, a string read answers null and clears the flag.
  EXPECT_EQ(is.read_string(), nullptr);
  EXPECT_FALSE(is.is_okay());
}

}  // namespace
}  // namespace value_test
