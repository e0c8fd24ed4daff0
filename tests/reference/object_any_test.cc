/*
 * Puts object references into an Any and takes them out again, directly, over a big-endian stream,
 * inside a struct and in sequences. A reference travels as its IOR, so what arrives is a new
 * object that is equivalent to the one sent, and an object without an IOR is refused. The tests
 * also fix who owns a reference after each form of insertion and extraction, which they read from
 * the reference counts.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <cstring>
#include <string>

namespace {

using CORBA::Any;
using CORBA::Object_var;
using CORBA::TypeCode_var;

// The caller owns the result and puts it into a holder. The key's length comes from strlen, so a
// key with a NUL inside would be cut short.
CORBA::Object_ptr iiop_object(const char* repoid, const char* key, CORBA::UShort port) {
  return new CORBA::Object(new CORBA::IOR(repoid, {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key),
                                                                         static_cast<CORBA::ULong>(std::strlen(key)),
                                                                         ZORV::InetAddress("127.0.0.1", port))}));
}

class Local : public CORBA::LocalObject {};

// Reads from the start of the buffer up to the write position and consumes nothing.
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

// The any as a peer receives it: written to a big-endian stream and read back.
Any through_the_wire(const Any& any) {
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  enc.put_any(any);
  EXPECT_FALSE(enc.failed());
  // FALSE leaves the buffer with the encoder, which is still in scope while the decoder reads.
  ZORV::CDRDecoder dec(enc.buffer(), FALSE, CORBA::BigEndian);
  Any read;
  EXPECT_TRUE(dec.get_any(read));
  return read;
}

TEST(ObjectInAny, AnIORTravelsAndComesBackAsAnEqualReference) {
  Object_var sent = iiop_object("IDL:Demo/Echo:1.0", "echo", 2809);
  Any any;
  any <<= Any::from_object(sent, "Echo");
  TypeCode_var type = any.type();
  EXPECT_EQ(type->kind(), CORBA::tk_objref);
  EXPECT_STREQ(type->id(), "IDL:Demo/Echo:1.0");
  EXPECT_STREQ(type->name(), "Echo");

  Any received = through_the_wire(any);
  Object_var got;
  ASSERT_TRUE(received >>= Any::to_object(got.out()));
  ASSERT_NE(got.in(), nullptr);
  // The value was rebuilt from octets, so it cannot be the object that was sent.
  EXPECT_NE(got.in(), sent.in());
  EXPECT_TRUE(got->_is_equivalent(sent));
  EXPECT_STREQ(got->_repoid(), "IDL:Demo/Echo:1.0");
  EXPECT_EQ(got->_ior()->stringify(), sent->_ior()->stringify());

  // And back into an any, which then holds the same bytes as the first.
  Any again;
  // This time no interface name is given. It belongs to the type only, so the value's bytes are
  // the same with and without it.
  again <<= got.in();
  EXPECT_TRUE(again.equivalent(any));
  EXPECT_EQ(again.length(), any.length());
  EXPECT_EQ(std::memcmp(again.value(), any.value(), any.length()), 0);
}

TEST(ObjectInAny, ExtractionByPointerLendsAndByHolderCounts) {
  Object_var sent = iiop_object("IDL:A:1.0", "k", 1);
  Any any;
  any <<= sent.in();
  CORBA::Object_ptr lent = nullptr;
  ASSERT_TRUE(any >>= lent);
  CORBA::Object_ptr again = nullptr;
  ASSERT_TRUE(any >>= again);
  // Both extractions give the same object, and its count stays 1: the any holds the only
  // reference. The caller must not release the pointer or use it after the any is gone.
  EXPECT_EQ(lent, again);
  EXPECT_EQ(lent->_refcnt(), 1);
  Object_var own;
  ASSERT_TRUE(any >>= Any::to_object(own.out()));
  EXPECT_EQ(own.in(), lent);
  // The holder form adds a reference that the holder releases, so this one may outlive the any.
  EXPECT_EQ(lent->_refcnt(), 2);

  // The consuming form releases the caller's reference once the value is written.
  CORBA::Object_ptr given = CORBA::Object::_duplicate(sent);
  Any taken;
  taken <<= &given;
  // The pointer is set to nil, so the caller cannot release it a second time. The count of sent
  // falls from 2 back to 1.
  EXPECT_EQ(given, nullptr);
  EXPECT_EQ(sent->_refcnt(), 1);

  Any number;
  number <<= CORBA::Long{5};
  EXPECT_FALSE(number >>= lent);
}

TEST(ObjectInAny, NilIsTheEmptyIORAndReplaceStoresTheSame) {
  Any nil;
  ASSERT_TRUE(nil.insert(CORBA::Object::_nil()));
  TypeCode_var type = nil.type();
  EXPECT_STREQ(type->id(), "");
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  ASSERT_TRUE(nil.marshal(enc));
  // The repository id's length 1, its NUL with three octets of padding, and a profile count of 0.
  EXPECT_EQ(hex(enc), "000000010000000000000000");
  // The holder starts with a live reference, so extracting nil has to replace it and not leave it
  // as it was.
  Object_var got = iiop_object("IDL:A:1.0", "k", 1);
  ASSERT_TRUE(nil >>= Any::to_object(got.out()));
  EXPECT_EQ(got.in(), nullptr);

  Any defaulted;
  // With a type and no value, the any gets the type's default, which for a reference is nil.
  defaulted.replace(CORBA::_tc_Object);
  TypeCode_var kept = defaulted.type();
  EXPECT_TRUE(kept->equal(CORBA::_tc_Object));
  ASSERT_EQ(defaulted.length(), nil.length());
  EXPECT_EQ(std::memcmp(defaulted.value(), nil.value(), nil.length()), 0);
  EXPECT_TRUE(defaulted.equivalent(nil));
}

TEST(ObjectInAny, AReferenceWithoutIORCannotTravel) {
  CORBA::LocalObject_var local = new Local;
  CORBA::Object_ptr as_object = local.in();
  Any any;
  any <<= CORBA::Long{1};
  EXPECT_FALSE(any.insert(as_object));
  // The refused insertion does not leave the old value 1 in place: the any is empty afterwards.
  EXPECT_EQ(any.value(), nullptr);

  ZORV::CDREncoder enc;
  CORBA::StaticAny argument(CORBA::_stc_Object, &as_object);
  EXPECT_FALSE(argument.marshal(enc));
  EXPECT_TRUE(enc.failed());

  SequenceTmpl<Object_var, ZORV_TID_DEF> seq;
  seq.length(1);
  // The element takes over the reference it is assigned, while local keeps its own, hence the
  // duplicate.
  seq[0] = CORBA::Object::_duplicate(as_object);
  ZORV::CDREncoder seq_enc;
  // The failure of one element has to reach the encoder, where a caller that writes several values
  // looks for it.
  CORBA::_stcseq_Object->marshal(seq_enc, &seq);
  EXPECT_TRUE(seq_enc.failed());
}

TEST(ObjectInAny, WithinACompositionTheExpectedInterfaceIsFilled) {
  TypeCode_var iface = CORBA::TypeCode::create_interface_tc("IDL:Demo/Echo:1.0", "Echo");
  TypeCode_var holder =
      CORBA::TypeCode::create_struct_tc("IDL:H:1.0", "H", {{"target", iface}, {"n", CORBA::_tc_long}});
  Object_var obj = iiop_object("IDL:Demo/Derived:1.0", "d", 7);
  Any any;
  // The type has to be set before the parts are put in. Each insertion is then checked against the
  // next member: first target, then n.
  any.set_type(holder);
  ASSERT_TRUE(any.struct_put_begin());
  // The reference's id is that of another interface than the member's. It is accepted, since an
  // object may implement more than the declared interface.
  ASSERT_TRUE(any.insert(obj.in()));
  ASSERT_TRUE(any.insert(CORBA::Long{3}));
  ASSERT_TRUE(any.struct_put_end());
  TypeCode_var type = any.type();
  EXPECT_STREQ(type->id(), "IDL:H:1.0");

  Any received = through_the_wire(any);
  CORBA::Object_ptr got = nullptr;
  CORBA::Long n = 0;
  ASSERT_TRUE(received.struct_get_begin());
  ASSERT_TRUE(received >>= got);
  ASSERT_TRUE(received >>= n);
  ASSERT_TRUE(received.struct_get_end());
  // The reference is lent by received, which is still alive here.
  EXPECT_TRUE(got->_is_equivalent(obj));
  EXPECT_EQ(n, 3);

  // A position that holds no reference takes none.
  Any wrong;
  wrong.set_type(holder);
  ASSERT_TRUE(wrong.struct_put_begin());
  ASSERT_TRUE(wrong.insert(obj.in()));
  // The first insertion used up target, and the position is now at n, a long.
  EXPECT_FALSE(wrong.insert(obj.in()));
}

TEST(ObjectInAny, EquivalenceComparesProfilesNotRepositoryIds) {
  Object_var a = iiop_object("IDL:A:1.0", "k", 1);
  Object_var same_as_a = iiop_object("IDL:B:1.0", "k", 1);
  Object_var other = iiop_object("IDL:A:1.0", "k", 2);
  auto holding = [](CORBA::Object_ptr obj) {
    Any any;
    any <<= obj;
    return any;
  };
  EXPECT_TRUE(holding(a).equivalent(holding(same_as_a)));
  EXPECT_FALSE(holding(a).equivalent(holding(other)));
  // A nil reference has no profiles, so it equals only another nil.
  EXPECT_FALSE(holding(a).equivalent(holding(nullptr)));
  EXPECT_TRUE(holding(nullptr).equivalent(holding(nullptr)));
}

TEST(ObjectMarshaller, SequencesOfReferencesRoundTrip) {
  using Seq = SequenceTmpl<Object_var, ZORV_TID_DEF>;
  Seq sent;
  // The second element is never assigned and travels as nil.
  sent.length(2);
  sent[0] = iiop_object("IDL:A:1.0", "k", 1);
  ZORV::CDREncoder enc;
  CORBA::_stcseq_Object->marshal(enc, &sent);
  ASSERT_FALSE(enc.failed());

  ZORV::CDRDecoder dec(enc.buffer(), FALSE);
  Seq got;
  // The length 3 is more than what arrives, so decoding has to shrink the sequence to 2 and not
  // just fill its front.
  got.length(3);
  ASSERT_TRUE(CORBA::_stcseq_Object->demarshal(dec, &got));
  ASSERT_EQ(got.length(), 2u);
  EXPECT_TRUE(got[0]->_is_equivalent(sent[0]));
  EXPECT_EQ(got[1].in(), nullptr);

  // The holder releases what it is given, while the marshaller keeps its type code, so a duplicate
  // goes in.
  TypeCode_var seq_type = CORBA::TypeCode::_duplicate(CORBA::_stcseq_Object->typecode());
  EXPECT_EQ(seq_type->kind(), CORBA::tk_sequence);
  TypeCode_var element = seq_type->content_type();
  EXPECT_TRUE(element->equal(CORBA::_tc_Object));
  EXPECT_EQ(CORBA::_stc_Object->typecode(), CORBA::_tc_Object);
}

}  // namespace
