#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/any.h>
#include <zorv/types/orb_exceptions.h>

#include <memory>
#include <sstream>

namespace {

template <class E>
void expect_own_class(const char* repoid) {
  SCOPED_TRACE(repoid);
  const E original;
  std::ostringstream printed;
  original._print(printed);
  EXPECT_EQ(printed.str(), repoid);

  std::unique_ptr<CORBA::Exception> clone(original._clone());
  EXPECT_NE(clone.get(), &original);
  EXPECT_STREQ(clone->_repoid(), repoid);
  EXPECT_EQ(E::_downcast(clone.get()), clone.get());

  const CORBA::Exception& held = original;
  EXPECT_THROW(zorv_throw(held), E);
  EXPECT_THROW(zorv_throw(held), CORBA::UserException);
  try {
    zorv_throw(held);
  } catch (const CORBA::SystemException&) {
    ADD_FAILURE() << "caught as a system exception";
  } catch (const CORBA::Exception&) {
  }
}

TEST(OrbExceptions, CarryTheirIdsAndAreThrownAsTheirOwnClass) {
  expect_own_class<CORBA::Bounds>("IDL:omg.org/CORBA/Bounds:1.0");
  expect_own_class<CORBA::WrongTransaction>("IDL:omg.org/CORBA/WrongTransaction:1.0");
  expect_own_class<CORBA::ORB_InvalidName>("IDL:omg.org/CORBA/ORB/InvalidName:1.0");
  expect_own_class<CORBA::TypeCode_Bounds>("IDL:omg.org/CORBA/TypeCode/Bounds:1.0");
  expect_own_class<CORBA::TypeCode_BadKind>("IDL:omg.org/CORBA/TypeCode/BadKind:1.0");
}

TEST(OrbExceptions, DowncastOnlyTheirOwnClass) {
  CORBA::Bounds bounds;
  CORBA::ORB_InvalidName invalid;
  EXPECT_EQ(CORBA::ORB_InvalidName::_downcast(&bounds), nullptr);
  EXPECT_EQ(CORBA::ORB_InvalidName::_downcast(&invalid), &invalid);
  EXPECT_EQ(CORBA::ORB_InvalidName::_downcast(static_cast<CORBA::Exception*>(nullptr)), nullptr);
  const CORBA::Exception& held = invalid;
  EXPECT_EQ(CORBA::ORB_InvalidName::_downcast(&held), &invalid);
}

TEST(OrbExceptions, RefuseToBeEncodedWithMarshal) {
  const CORBA::TypeCode_BadKind bad_kind;
  ZORV::CDREncoder encoder;
  try {
    bad_kind._encode(encoder);
    FAIL();
  } catch (const CORBA::MARSHAL& marshal) {
    EXPECT_EQ(marshal.minor(), 0u);
    EXPECT_EQ(marshal.completed(), CORBA::COMPLETED_MAYBE);
  }
  EXPECT_EQ(encoder.buffer()->length(), 0u);
  CORBA::Any any;
  EXPECT_THROW(bad_kind._encode_any(any), CORBA::MARSHAL);
  // Through a base reference too: the user exception base would write an empty body.
  const CORBA::Exception& held = bad_kind;
  EXPECT_THROW(held._encode(encoder), CORBA::MARSHAL);
}

}  // namespace
