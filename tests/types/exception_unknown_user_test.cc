#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using CORBA::Buffer;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;

constexpr const char* oops_id = "IDL:acme.com/Oops:1.0";

// A user exception this process has no class for, little-endian: its id, then the members code and level.
const Octets oops = {0x16, 0,   0,   0,   'I', 'D', 'L', ':', 'a', 'c', 'm', 'e', '.', 'c', 'o', 'm', '/', 'O',
                     'o',  'p', 's', ':', '1', '.', '0', 0,   0,   0,   5,   0,   0,   0,   1,   0,   0,   0};

// A decoder over octets that outlive it.
std::unique_ptr<CORBA::DataDecoder> reader(const Octets& octets, CORBA::ByteOrder order = CORBA::LittleEndian) {
  return std::make_unique<ZORV::CDRDecoder>(new Buffer(octets.data(), static_cast<ULong>(octets.size())), TRUE, order);
}

Octets written(CORBA::DataEncoder& encoder) {
  const Buffer& out = *encoder.buffer();
  return Octets(out.data(), out.data() + out.length());
}

std::string printed(const CORBA::Exception& exception) {
  std::ostringstream out;
  exception._print(out);
  return out.str();
}

CORBA::TypeCode_var oops_type() {
  return CORBA::TypeCode::create_exception_tc(oops_id, "Oops",
                                              {{"code", CORBA::_tc_ulong}, {"level", CORBA::_tc_ulong}});
}

TEST(UnknownUserException, HoldsAReceivedBodyWithoutMovingTheReader) {
  auto body = reader(oops);
  std::unique_ptr<CORBA::Exception> decoded(CORBA::Exception::_decode(*body));
  EXPECT_EQ(body->buffer()->rpos(), 0u);
  auto* unknown = CORBA::UnknownUserException::_downcast(decoded.get());
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(CORBA::UserException::_downcast(decoded.get()), unknown);
  EXPECT_EQ(CORBA::SystemException::_downcast(decoded.get()), nullptr);
  EXPECT_STREQ(unknown->_except_repoid(), oops_id);
  EXPECT_STREQ(unknown->_except_repoid(), oops_id) << "reading the id leaves the body where it was";
  EXPECT_EQ(printed(*unknown), "IDL:acme.com/Oops:1.0 within IDL:omg.org/CORBA/UnknownUserException:1.0");

  // Sent on unchanged, but only where the octets read as they were written.
  ZORV::CDREncoder same(new Buffer, TRUE, CORBA::LittleEndian);
  unknown->_encode(same);
  EXPECT_FALSE(same.failed());
  EXPECT_EQ(written(same), oops);
  ZORV::CDREncoder big(new Buffer, TRUE, CORBA::BigEndian);
  unknown->_encode(big);
  EXPECT_TRUE(big.failed()) << "another byte order";
  ZORV::CDREncoder shifted(new Buffer, TRUE, CORBA::LittleEndian);
  shifted.put_ulong(0);
  unknown->_encode(shifted);
  EXPECT_TRUE(shifted.failed()) << "another alignment phase";

  // No TypeCode came with the body, so an any can only say that an unknown exception came.
  CORBA::Any any;
  unknown->_encode_any(any);
  CORBA::UNKNOWN stored;
  ASSERT_TRUE(any >>= stored);
  EXPECT_EQ(stored.minor(), CORBA::OMGVMCID | 1);
  EXPECT_EQ(stored.completed(), CORBA::COMPLETED_MAYBE);

  // A marshaller reads the body in the shape it knows; the id is not its business.
  CORBA::StaticAny& as_unknown = unknown->exception(TCUNKNOWN::instance());
  EXPECT_EQ(static_cast<CORBA::UNKNOWN*>(as_unknown.value())->minor(), 5u);
  EXPECT_EQ(static_cast<CORBA::UNKNOWN*>(as_unknown.value())->completed(), CORBA::COMPLETED_NO);
  EXPECT_EQ(&unknown->exception(TCUNKNOWN::instance()), &as_unknown);

  CORBA::Any& as_any = unknown->exception(oops_type());
  CORBA::TypeCode_var type = as_any.type();
  EXPECT_STREQ(type->id(), oops_id);
  EXPECT_EQ(body->buffer()->rpos(), 0u);

  // A copy holds its own body and any.
  std::unique_ptr<CORBA::Exception> copy(unknown->_clone());
  decoded.reset();
  EXPECT_STREQ(CORBA::UnknownUserException::_downcast(copy.get())->_except_repoid(), oops_id);
}

TEST(UnknownUserException, ATruncatedBodyFailsItsReadersNotTheProcess) {
  for (std::size_t length = 0; length < oops.size(); ++length) {
    SCOPED_TRACE(length);
    const Octets truncated(oops.begin(), oops.begin() + static_cast<long>(length));
    auto body = reader(truncated);
    std::unique_ptr<CORBA::Exception> decoded(CORBA::Exception::_decode(*body));
    auto* unknown = CORBA::UnknownUserException::_downcast(decoded.get());
    ASSERT_NE(unknown, nullptr);
    EXPECT_STREQ(unknown->_except_repoid(), length < 26 ? "" : oops_id);

    try {
      unknown->exception(oops_type());
      ADD_FAILURE() << "a truncated body decoded";
    } catch (const CORBA::MARSHAL& marshal) {
      EXPECT_EQ(marshal.completed(), CORBA::COMPLETED_YES);
    }
    EXPECT_THROW(unknown->exception(TCUNKNOWN::instance()), CORBA::MARSHAL);
    EXPECT_THROW(unknown->_raise(), CORBA::UnknownUserException);
  }
}

TEST(UnknownUserException, HoldsAnAnyAndWritesItsValue) {
  auto body = reader(oops);
  std::unique_ptr<CORBA::UserException> received(CORBA::UserException::_decode(*body));
  CORBA::Any held = CORBA::UnknownUserException::_downcast(received.get())->exception(oops_type());

  std::unique_ptr<CORBA::Exception> from_any(CORBA::Exception::_decode(held));
  auto* unknown = CORBA::UnknownUserException::_downcast(from_any.get());
  ASSERT_NE(unknown, nullptr);
  EXPECT_STREQ(unknown->_except_repoid(), oops_id);
  EXPECT_STREQ(unknown->_except_repoid(), oops_id);

  for (const CORBA::ByteOrder order : {CORBA::LittleEndian, CORBA::BigEndian}) {
    ZORV::CDREncoder encoder(new Buffer, TRUE, order);
    unknown->_encode(encoder);
    EXPECT_FALSE(encoder.failed());
    const Octets sent = written(encoder);
    auto echo = reader(sent, order);
    CORBA::StaticAny value(TCUNKNOWN::instance(), nullptr);
    ASSERT_TRUE(value.demarshal(*echo));
    EXPECT_EQ(static_cast<CORBA::UNKNOWN*>(value.value())->minor(), 5u);
    TCUNKNOWN::instance()->free(value._retn());
  }

  CORBA::StaticAny& as_unknown = unknown->exception(TCUNKNOWN::instance());
  EXPECT_EQ(static_cast<CORBA::UNKNOWN*>(as_unknown.value())->minor(), 5u);

  CORBA::Any copy;
  unknown->_encode_any(copy);
  EXPECT_TRUE(copy == held);
}

}  // namespace
