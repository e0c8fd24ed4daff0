// The codec of CDR encapsulations and the module types it carries, as an interceptor gets them from the ORB.
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/orb.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/types/any.h>

#include <functional>
#include <string>
#include <vector>

#include "support/empty_sequences.h"

namespace {

using Octets = std::vector<CORBA::Octet>;

// Copies the octets out, so the result no longer depends on the sequence and can be compared with
// == against a literal list.
Octets octets_of(const CORBA::OctetSeq& seq) { return Octets(seq.get_buffer(), seq.get_buffer() + seq.length()); }

// The length is set before the loop because the sequence's operator[] reaches only elements below
// its length. An empty vector gives a sequence of length 0, which the refusal test passes to the
// decoder.
CORBA::OctetSeq seq_of(const Octets& octets) {
  CORBA::OctetSeq seq;
  seq.length(static_cast<CORBA::ULong>(octets.size()));
  for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = octets[i];
  return seq;
}

// Each test gets its own ORB and its own codec factory, and makes the codecs it needs through
// codec(). The ORB is destroyed in TearDown, before the fixture's members release their references
// to it and to the factory.
class CodecTest : public testing::Test {
 protected:
  void SetUp() override {
    int argc = 1;
    char name[] = "intercept_tests";
    char* argv[] = {name, nullptr};
    orb = CORBA::ORB_init(argc, argv);
    CORBA::Object_var obj = orb->resolve_initial_references("CodecFactory");
    factory = IOP::CodecFactory::_narrow(obj.in());
    // A fatal failure in SetUp keeps the test body from running, so no test calls create_codec on
    // a nil factory.
    ASSERT_FALSE(CORBA::is_nil(factory.in()));
  }
  void TearDown() override { orb->destroy(); }

  // The minor version comes first here because it is what the tests vary, while IOP::Encoding
  // takes format, major, minor: codec(2) asks for {0, 1, 2}. The caller owns the result and should
  // hold it in a Codec_var.
  IOP::Codec_ptr codec(CORBA::Octet minor, CORBA::Short format = 0, CORBA::Octet major = 1) {
    return factory->create_codec(IOP::Encoding{format, major, minor});
  }

  CORBA::ORB_var orb;
  IOP::CodecFactory_var factory;
};

TEST_F(CodecTest, EncodesAndDecodesTheOctetsOfAnEncapsulation) {
  CORBA::Any one;
  one <<= static_cast<CORBA::Long>(1);
  IOP::Codec_var v10 = codec(0);
  CORBA::OctetSeq_var value = v10->encode_value(one);
  // Octet 0 is the byte order, 1 for little-endian. A long is aligned to 4 counting from that
  // octet, so three octets of padding come before the value 1. The expected octets are those of a
  // little-endian machine.
  EXPECT_EQ(octets_of(value.in()), (Octets{0x01, 0, 0, 0, 0x01, 0, 0, 0}));

  // Big-endian data made elsewhere, and any non-zero first octet as little-endian.
  const struct {
    Octets data;
    CORBA::Long expected;
  } values[] = {{{0x00, 0, 0, 0, 0, 0, 0, 0x01}, 1}, {{0x07, 0, 0, 0, 0x02, 0, 0, 0}, 2}};
  for (const auto& row : values) {
    // The octets hold no TypeCode, so the type has to be passed in. In the first row the padding
    // ends at offset 4 and the last octet, 0x01, is the lowest one, which gives 1.
    CORBA::Any_var any = v10->decode_value(seq_of(row.data), CORBA::_tc_long);
    CORBA::Long got = 0;
    ASSERT_TRUE(any.in() >>= got);
    EXPECT_EQ(got, row.expected);
  }

  // With its TypeCode, every version reads back what it wrote.
  for (CORBA::Octet minor : {0, 1, 2}) {
    IOP::Codec_var c = codec(minor);
    CORBA::Any text;
    text <<= "interceptors";
    CORBA::OctetSeq_var whole = c->encode(text);
    CORBA::Any_var back = c->decode(whole.in());
    const char* got = nullptr;
    // The extracted string still belongs to the any, so back has to live until the comparison
    // below is done.
    ASSERT_TRUE(back.in() >>= got);
    EXPECT_STREQ(got, "interceptors");
  }
}

// A value around an empty sequence of any basic type is encoded as a standard peer writes it, with its TypeCode and
// without, which puts the sequence's count at the other alignment, and read back, in every version that carries its
// type.
TEST_F(CodecTest, EncodesAnEmptySequenceOfEveryBasicTypeAsItsCountAlone) {
  // The encapsulation of a standard peer in the machine's byte order, as the codec writes it.
  const auto standard = [](const std::function<void(CORBA::DataEncoder&)>& write) {
    ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::DefaultEndian);
    // Written into the same encoder as the rest, so that alignment counts from this octet. A
    // four-octet count written right after it lands at offset 4, not 1.
    enc.put_octet(enc.byteorder() == CORBA::LittleEndian ? 1 : 0);
    write(enc);
    return Octets(enc.buffer()->buffer(), enc.buffer()->buffer() + enc.buffer()->wpos());
  };
  for (const support::EmptySequence& c : support::empty_sequences()) {
    const CORBA::Any value = c.received();
    const Octets whole = standard([&](CORBA::DataEncoder& e) {
      e.put_typecode(*c.type);
      c.put_value(e);
    });
    // The value is encoded afresh and not cut from the end of whole, since its padding depends on
    // the offset at which it starts.
    const Octets bare = standard([&](CORBA::DataEncoder& e) { c.put_value(e); });
    for (const CORBA::Octet minor : {0, 1, 2}) {
      if (c.wide() && minor < 2) continue;  // wide characters travel from 1.2 on
      SCOPED_TRACE(c.name + " in 1." + std::to_string(minor));
      IOP::Codec_var v = codec(minor);
      // A user exception becomes a failure that names its repository id, and the loop goes on to
      // the remaining versions and types.
      try {
        CORBA::OctetSeq_var encoded = v->encode(value);
        EXPECT_EQ(octets_of(encoded.in()), whole);
        CORBA::OctetSeq_var encoded_value = v->encode_value(value);
        EXPECT_EQ(octets_of(encoded_value.in()), bare);
        // Decoding starts from the independently built octets and not from the codec's own output,
        // so an error made alike in encoding and decoding would still show.
        CORBA::Any_var decoded = v->decode(seq_of(whole));
        EXPECT_TRUE(decoded.in() == value);
        CORBA::Any_var decoded_value = v->decode_value(seq_of(bare), c.type.in());
        EXPECT_TRUE(decoded_value.in() == value);
      } catch (const CORBA::UserException& e) {
        ADD_FAILURE() << e._repoid();
      }
    }
  }
}

TEST_F(CodecTest, RefusesWhatItCannotEncodeOrRead) {
  // create_codec: the encodings outside CDR encapsulations 1.0 to 1.2.
  for (const IOP::Encoding& enc : {IOP::Encoding{0, 1, 3}, IOP::Encoding{0, 2, 0}, IOP::Encoding{1, 1, 0}}) {
    // The Codec_var releases the codec if create_codec returns one instead of raising. The three
    // rows are wrong in one field each: minor 3, major 2 and format 1.
    EXPECT_THROW(IOP::Codec_var(factory->create_codec(enc)), IOP::CodecFactory::UnknownEncoding);
  }

  CORBA::Any wide;
  wide <<= CORBA::Any::from_wstring(L"wide", 0);
  CORBA::Any wide_in_any;
  // The outer any's type says only that it holds an any. The wide string shows up in the value
  // alone, so the 1.1 codec has to look inside to refuse it.
  wide_in_any <<= wide;
  IOP::Codec_var v11 = codec(1);
  IOP::Codec_var v12 = codec(2);
  EXPECT_THROW(CORBA::OctetSeq_var(v11->encode(wide)), IOP::Codec::InvalidTypeForEncoding);
  EXPECT_THROW(CORBA::OctetSeq_var(v11->encode_value(wide_in_any)), IOP::Codec::InvalidTypeForEncoding);
  EXPECT_NO_THROW(CORBA::OctetSeq_var(v12->encode(wide)));

  const struct {
    const char* what;
    Octets data;
  } broken[] = {{"empty", {}}, {"shorter than its TypeCode", {0x01, 0, 0, 0, 0x01}}};
  for (const auto& row : broken) {
    SCOPED_TRACE(row.what);
    EXPECT_THROW(CORBA::Any_var(v12->decode(seq_of(row.data))), IOP::Codec::FormatMismatch);
    // Both rows fail here too: the first lacks even the byte-order octet, and the second has one
    // octet at offset 4 where a long needs four.
    EXPECT_THROW(CORBA::Any_var(v12->decode_value(seq_of(row.data), CORBA::_tc_long)), IOP::Codec::FormatMismatch);
  }
}

TEST_F(CodecTest, CarriesTheModuleTypesInAnysAndEncapsulations) {
  // The reference is only copied and compared, never called, so nothing has to listen at that
  // address.
  CORBA::Object_var target = orb->string_to_object("corbaloc::127.0.0.1:1/target");
  PortableInterceptor::ForwardRequest forward(target.in(), TRUE);
  CORBA::Any any;
  any <<= forward;
  PortableInterceptor::ForwardRequest back;
  ASSERT_TRUE(any >>= back);
  EXPECT_TRUE(back.forward->_is_equivalent(target.in()));
  EXPECT_TRUE(back.permanent);
  // Inserting by reference copies, so the original must still hold its own target after the
  // insertion and the extraction.
  EXPECT_TRUE(forward.forward->_is_equivalent(target.in()));

  // An exception's encoding goes through the codec and back.
  PortableInterceptor::ORBInitInfo::DuplicateName dup("n");
  CORBA::Any dup_any;
  dup_any <<= dup;
  IOP::Codec_var v12 = codec(2);
  CORBA::OctetSeq_var octets = v12->encode(dup_any);
  CORBA::Any_var decoded = v12->decode(octets.in());
  const PortableInterceptor::ORBInitInfo::DuplicateName* got = nullptr;
  ASSERT_TRUE(decoded.in() >>= got);
  EXPECT_STREQ(got->name.in(), "n");
  CORBA::Exception* as_base = &dup;
  // A downcast to the exception's own type gives back the same object, and one to a sibling type
  // gives null.
  EXPECT_EQ(PortableInterceptor::ORBInitInfo::DuplicateName::_downcast(as_base), &dup);
  EXPECT_EQ(PortableInterceptor::ORBInitInfo::InvalidName::_downcast(as_base), nullptr);

  // SYNC_WITH_TARGET is the unsigned long 3.
  CORBA::Any scope;
  scope <<= Messaging::SYNC_WITH_TARGET;
  CORBA::OctetSeq_var scope_octets = v12->encode_value(scope);
  EXPECT_EQ(octets_of(scope_octets.in()), (Octets{0x01, 0, 0, 0, 0x03, 0, 0, 0}));
  CORBA::TypeCode_var tc = scope.type();
  // member_count is defined only for types that have members, so the any must carry such a type
  // and not a plain unsigned long, although the value is encoded like one.
  EXPECT_EQ(tc->member_count(), 4u);
}

}  // namespace
