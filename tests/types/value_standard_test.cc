// The standard valuetypes: the string boxes on the wire and in anys, their marshallers, and a record holding a null
// value that travels inside an any.
#include "value_fixture.h"

#include <zorv/types/any.h>
#include <zorv/types/value_standard.h>

namespace value_test {
namespace {

using CORBA::StringValue;
using CORBA::StringValue_var;
using CORBA::ValueBase;
using CORBA::WStringValue;
using CORBA::WStringValue_var;

// Builds by hand the octets one string box takes: the value tag with the flag for a single
// repository id (0x7FFFFF00 + 2), the id as a CDR string padded to four octets, then the text.
// Nothing pads the end, so the result equals a stream only while the box is the last thing
// written.
Octets string_value_octets(const std::string& text) {
  Octets o = be_long(0x7FFFFF02);
  const std::string id = StringValue::_repoid;
  append(o, be_long(static_cast<ULong>(id.size() + 1)));
  for (char c : id) o.push_back(static_cast<Octet>(c));
  o.push_back(0);
  while (o.size() % 4) o.push_back(0);
  // The count includes the closing NUL, so an empty text becomes length 1 and one zero octet.
  append(o, be_long(static_cast<ULong>(text.size() + 1)));
  for (char c : text) o.push_back(static_cast<Octet>(c));
  o.push_back(0);
  return o;
}

TEST(StandardValues, BoxesTravelWithoutAFactoryAndIndirectionsShareThem) {
  Stream s;
  StringValue_var empty = new StringValue;
  StringValue_var text = new StringValue("abc");
  _marshaller_CORBA_StringValue->marshal(s.ec, &empty.inout());
  Octets expected = string_value_octets("");
  EXPECT_EQ(written(s.ec), expected);
  _marshaller_CORBA_StringValue->marshal(s.ec, &text.inout());
  _marshaller_CORBA_StringValue->marshal(s.ec, &text.inout());

  StringValue* read[3] = {};
  // No factory is registered here, and the third read meets an indirection to the second box, not
  // another "abc".
  for (StringValue*& slot : read) ASSERT_TRUE(_marshaller_CORBA_StringValue->demarshal(s.reader(), &slot));
  EXPECT_STREQ(read[0]->_value(), "");
  EXPECT_STREQ(read[1]->_value(), "abc");
  EXPECT_EQ(read[1], read[2]);
  // The decoder and the table of read values hold references too. Once both are gone, the 2 that
  // remain are those handed out in read[1] and read[2], which the loop below gives back.
  s.dc.reset();
  s.read_values.reset();
  EXPECT_EQ(read[1]->_refcount_value(), 2u);
  for (StringValue* box : read) box->_remove_ref();
}

TEST(StandardValues, AnIndirectionToAnotherTypeIsRefused) {
  Stream s;
  WStringValue_var wide = new WStringValue(L"\u00e9t\u00e9");
  _marshaller_CORBA_WStringValue->marshal(s.ec, &wide.inout());
  // The second write of the same box leaves an indirection, which is then asked for as a
  // StringValue.
  ValueBase::_marshal(s.ec, wide.in());
  WStringValue* first = nullptr;
  ASSERT_TRUE(_marshaller_CORBA_WStringValue->demarshal(s.reader(), &first));
  WStringValue_var hold(first);
  EXPECT_EQ(std::wstring(first->_value()), L"\u00e9t\u00e9");
  EXPECT_EQ(StringValue::_downcast(first), nullptr);
  StringValue* other = nullptr;
  EXPECT_FALSE(_marshaller_CORBA_StringValue->demarshal(s.reader(), &other));
  EXPECT_EQ(other, nullptr);
  s.dc.reset();
  s.read_values.reset();
  // A refused read leaves no reference behind: with the decoder's share gone, hold's is the last.
  EXPECT_EQ(first->_refcount_value(), 1u);
}

TEST(StandardValues, TheMarshallerAndTheCopyShareOrDuplicateTheBox) {
  StringValue_var box = new StringValue(CORBA::string_dup("boxed"));
  // The copy is a new slot that points to the same box, so it costs one reference (1 to 2) that
  // free gives back.
  void* copy = _marshaller_CORBA_StringValue->copy(&box.inout());
  EXPECT_EQ(*static_cast<StringValue**>(copy), box.in());
  EXPECT_EQ(box->_refcount_value(), 2u);
  _marshaller_CORBA_StringValue->free(copy);
  EXPECT_EQ(box->_refcount_value(), 1u);

  // The downcast adds no reference, so deep takes over the one that _copy_value returned.
  StringValue_var deep = StringValue::_downcast(box->_copy_value());
  ASSERT_NE(deep.in(), nullptr);
  EXPECT_NE(deep.in(), box.in());
  EXPECT_STREQ(deep->_value(), "boxed");
  deep->_boxed_inout()[0] = 'B';
  EXPECT_STREQ(box->_value(), "boxed");
}

TEST(StandardValues, BoxesGoInAndOutOfAnysAndAcrossTheWire) {
  CORBA::Any any;
  StringValue_var box = new StringValue("in an any");
  any <<= box.in();
  // Still 1, so the any holds no counted reference to the box it was given.
  EXPECT_EQ(box->_refcount_value(), 1u);
  StringValue* out = nullptr;
  ASSERT_TRUE(any >>= out);
  EXPECT_STREQ(out->_value(), "in an any");
  WStringValue* wrong = nullptr;
  EXPECT_FALSE(any >>= wrong);

  Stream s;
  s.ec.put_any(any);
  CORBA::Any back;
  ASSERT_TRUE(s.reader().get_any(back));
  StringValue* again = nullptr;
  ASSERT_TRUE(back >>= again);
  EXPECT_STREQ(again->_value(), "in an any");

  StringValue* consumed = new StringValue("consumed");
  // Insertion by address consumes the pointer and nulls it. It also replaces the any's old
  // content, so out has to be extracted again before it is used.
  any <<= &consumed;
  EXPECT_EQ(consumed, nullptr);
  ASSERT_TRUE(any >>= out);
  EXPECT_STREQ(out->_value(), "consumed");
}

// struct R { ValueBase v; long n; }, written by a marshaller as generated code writes one.
struct Record {
  ValueBase* v = nullptr;
  Long n = 0;
};

class RecordInfo : public CORBA::StaticTypeInfo {
 public:
  void* create() const override { return new Record; }
  void assign(void* dst, const void* src) const override {
    auto* d = static_cast<Record*>(dst);
    auto* s = static_cast<const Record*>(src);
    CORBA::_stc_ValueBase->assign(&d->v, &s->v);
    d->n = s->n;
  }
  void free(void* v) const override {
    // Record holds a plain pointer, so its delete would not let go of the value; the reference has
    // to be dropped first.
    CORBA::_stc_ValueBase->release(&static_cast<Record*>(v)->v);
    delete static_cast<Record*>(v);
  }
  Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override {
    auto* r = static_cast<Record*>(v);
    // Reads in the order marshal writes. The chain stops at the first failure, which leaves the
    // later members at their defaults.
    return dc.struct_begin() && CORBA::_stc_ValueBase->demarshal(dc, &r->v) && dc.get_long(r->n) && dc.struct_end();
  }
  void marshal(CORBA::DataEncoder& ec, void* v) const override {
    auto* r = static_cast<Record*>(v);
    ec.struct_begin();
    CORBA::_stc_ValueBase->marshal(ec, &r->v);
    ec.put_long(r->n);
    ec.struct_end();
  }
  CORBA::TypeCode_ptr typecode() override {
    static CORBA::TypeCode_ptr tc =
        CORBA::TypeCode::create_struct_tc("IDL:R:1.0", "R", {{"v", CORBA::_tc_ValueBase}, {"n", CORBA::_tc_long}})
            ->mk_constant();
    return tc;
  }
};

TEST(StandardValues, ARecordOfANullValueAndALongSurvivesAnAnyOnTheWire) {
  RecordInfo info;
  Record r;
  r.n = 42;
  CORBA::Any any;
  ASSERT_TRUE(any.from_static_any(CORBA::StaticAny(&info, &r)));
  Stream s;
  s.ec.put_any(any);
  ASSERT_FALSE(s.ec.failed());
  CORBA::Any back;
  ASSERT_TRUE(s.reader().get_any(back));
  void* value = nullptr;
  ASSERT_TRUE(back.to_static_any(&info, value));
  EXPECT_EQ(static_cast<Record*>(value)->v, nullptr);
  EXPECT_EQ(static_cast<Record*>(value)->n, 42);
  // A null value is a lone tag, and the reader has to take exactly what was written for it.
  EXPECT_EQ(s.reader().buffer()->length(), 0u);
}

}  // namespace
}  // namespace value_test
