#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using CORBA::Buffer;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;

Octets encoded(const CORBA::Exception& exception, CORBA::ByteOrder order) {
  ZORV::CDREncoder encoder(new Buffer, TRUE, order);
  exception._encode(encoder);
  const Buffer& written = *encoder.buffer();
  return Octets(written.data(), written.data() + written.length());
}

// The octets of a string: its length with the terminating NUL, big-endian, then the characters and the NUL.
Octets big_endian_string(const std::string& text) {
  const auto length = static_cast<ULong>(text.size() + 1);
  Octets octets{Octet(length >> 24), Octet(length >> 16), Octet(length >> 8), Octet(length)};
  octets.insert(octets.end(), text.begin(), text.end());
  octets.push_back(0);
  return octets;
}

Octets operator+(Octets left, const Octets& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

TEST(SystemExceptionWire, IsTheStandardReplyBody) {
  const Octets transient = {0x00, 0x00, 0x00, 0x20, 'I', 'D',  'L',  ':',  'o',  'm',  'g',  '.',  'o',  'r', 'g',
                            '/',  'C',  'O',  'R',  'B', 'A',  '/',  'T',  'R',  'A',  'N',  'S',  'I',  'E', 'N',
                            'T',  ':',  '1',  '.',  '0', 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02};
  EXPECT_EQ(encoded(CORBA::TRANSIENT(2, CORBA::COMPLETED_MAYBE), CORBA::BigEndian), transient);
  EXPECT_EQ(transient.size(), 44u);

  // 30 octets of id, then two of padding before the minor code.
  const Octets little = {0x1E, 0x00, 0x00, 0x00, 'I',  'D',  'L',  ':',  'o',  'm',  'g',  '.',  'o',  'r', 'g',
                         '/',  'C',  'O',  'R',  'B',  'A',  '/',  'M',  'A',  'R',  'S',  'H',  'A',  'L', ':',
                         '1',  '.',  '0',  0x00, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(encoded(CORBA::MARSHAL(0x01020304, CORBA::COMPLETED_YES), CORBA::LittleEndian), little);

  // The bare base writes its own id and no members, whatever a derived class answers to _repoid.
  EXPECT_EQ(encoded(CORBA::UserException(), CORBA::BigEndian),
            big_endian_string("IDL:omg.org/CORBA/UserException:1.0"));
}

TEST(SystemExceptionWire, EveryStandardClassComesBackAsItself) {
  std::vector<std::unique_ptr<CORBA::SystemException>> family;
  family.push_back(std::make_unique<CORBA::SystemException>(1, CORBA::COMPLETED_NO));
#define ZORV_TEST_MEMBER(name) family.push_back(std::make_unique<CORBA::name>(0xFFFFFFFF, CORBA::COMPLETED_YES));
  ZORV_SYSTEM_EXCEPTIONS(ZORV_TEST_MEMBER)
#undef ZORV_TEST_MEMBER
  ASSERT_EQ(family.size(), 32u);

  for (const CORBA::ByteOrder order : {CORBA::BigEndian, CORBA::LittleEndian}) {
    for (const auto& original : family) {
      SCOPED_TRACE(original->_repoid());
      ZORV::CDREncoder encoder(new Buffer, TRUE, order);
      original->_encode(encoder);
      encoder.put_octet(0x5A);  // whatever follows the body stays unread
      ZORV::CDRDecoder decoder(new Buffer(*encoder.buffer()), TRUE, order);

      std::unique_ptr<CORBA::Exception> rebuilt(CORBA::Exception::_decode(decoder));
      auto* decoded = CORBA::SystemException::_downcast(rebuilt.get());
      ASSERT_NE(decoded, nullptr);
      const CORBA::SystemException& got = *decoded;
      const CORBA::SystemException& sent = *original;
      EXPECT_EQ(typeid(got), typeid(sent));
      EXPECT_EQ(decoded->minor(), original->minor());
      EXPECT_EQ(decoded->completed(), original->completed());
      EXPECT_EQ(decoder.buffer()->length(), 1u);
    }
  }
}

TEST(SystemExceptionWire, DecodingRefusesWhatIsNoStandardException) {
  const Octets body = big_endian_string("IDL:omg.org/CORBA/TRANSIENT:1.0") + Octets{0, 0, 0, 2, 0, 0, 0, 1};
  struct Case {
    const char* what;
    Octets octets;
  };
  std::vector<Case> cases = {
      {"another version", big_endian_string("IDL:omg.org/CORBA/TRANSIENT:1.1") + Octets{0, 0, 0, 2, 0, 0, 0, 1}},
      {"a vendor's id", big_endian_string("IDL:acme.com/CORBA/TRANSIENT:1.0") + Octets{0, 0, 0, 2, 0, 0, 0, 1}},
      {"an empty id", Octets{0, 0, 0, 1, 0, 0, 0, 0} + Octets{0, 0, 0, 2, 0, 0, 0, 1}},
  };
  for (std::size_t length = 0; length < body.size(); ++length) {
    cases.push_back({"a truncated body", Octets(body.begin(), body.begin() + static_cast<long>(length))});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " of " << c.octets.size() << " octets");
    ZORV::CDRDecoder decoder(new Buffer(c.octets.data(), static_cast<ULong>(c.octets.size())), TRUE, CORBA::BigEndian);
    EXPECT_EQ(CORBA::SystemException::_decode(decoder), nullptr);
  }
}

TEST(SystemExceptionWire, AStatusOutsideTheThreeIsReadAsMaybe) {
  for (const ULong status : {3u, 7u, 0x80000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(status);
    const Octets octets =
        big_endian_string("IDL:omg.org/CORBA/NO_MEMORY:1.0") +
        Octets{0, 0, 0, 9, Octet(status >> 24), Octet(status >> 16), Octet(status >> 8), Octet(status)};
    ZORV::CDRDecoder decoder(new Buffer(octets.data(), static_cast<ULong>(octets.size())), TRUE, CORBA::BigEndian);
    std::unique_ptr<CORBA::SystemException> decoded(CORBA::SystemException::_decode(decoder));
    ASSERT_NE(CORBA::NO_MEMORY::_downcast(decoded.get()), nullptr);
    EXPECT_EQ(decoded->minor(), 9u);
    EXPECT_EQ(decoded->completed(), CORBA::COMPLETED_MAYBE);
  }
}

}  // namespace
