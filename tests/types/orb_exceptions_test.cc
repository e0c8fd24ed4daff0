#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/policy.h>
#include <zorv/dynany/dynamic_any.h>
#include <zorv/intercept/portable_interceptor.h>
#include <zorv/poa/portable_server.h>
#include <zorv/types/any.h>
#include <zorv/types/orb_exceptions.h>

#include <memory>
#include <sstream>
#include <type_traits>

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

// A handler catches what E::_catch names, and E_catch beside the class names it too; through ->, * and the
// conversion to E* the caught exception is used as a holder of it would be, as with a generated exception.
template <class E, class Catch>
void expect_the_exception_helpers() {
  SCOPED_TRACE(E::repository_id);
  static_assert(std::is_same_v<typename E::_catch, E>);
  static_assert(std::is_same_v<Catch, E>);
  try {
    zorv_throw(E());
  } catch (typename E::_catch& caught) {
    EXPECT_STREQ(caught->_repoid(), E::repository_id);
    EXPECT_EQ(&*caught, &caught);
    E* const pointer = caught;
    EXPECT_EQ(pointer, &caught);
  }
}

TEST(OrbExceptions, EveryHandWrittenOneHasTheExceptionHelpers) {
  using PortableInterceptor::ORBInitInfo;
  using PortableServer::POA;
  expect_the_exception_helpers<CORBA::Bounds, CORBA::Bounds_catch>();
  expect_the_exception_helpers<CORBA::TypeCode_BadKind, CORBA::TypeCode_BadKind_catch>();
  expect_the_exception_helpers<CORBA::PolicyError, CORBA::PolicyError_catch>();
  expect_the_exception_helpers<PortableServer::POAManager::AdapterInactive,
                               PortableServer::POAManager::AdapterInactive_catch>();
  expect_the_exception_helpers<POA::ObjectNotActive, POA::ObjectNotActive_catch>();
  expect_the_exception_helpers<POA::InvalidPolicy, POA::InvalidPolicy_catch>();
  expect_the_exception_helpers<PortableServer::ForwardRequest, PortableServer::ForwardRequest_catch>();
  expect_the_exception_helpers<IOP::Codec::FormatMismatch, IOP::Codec::FormatMismatch_catch>();
  expect_the_exception_helpers<IOP::CodecFactory::UnknownEncoding, IOP::CodecFactory::UnknownEncoding_catch>();
  expect_the_exception_helpers<PortableInterceptor::ForwardRequest, PortableInterceptor::ForwardRequest_catch>();
  expect_the_exception_helpers<PortableInterceptor::InvalidSlot, PortableInterceptor::InvalidSlot_catch>();
  expect_the_exception_helpers<ORBInitInfo::DuplicateName, ORBInitInfo::DuplicateName_catch>();
  expect_the_exception_helpers<ORBInitInfo::InvalidName, ORBInitInfo::InvalidName_catch>();
  expect_the_exception_helpers<DynamicAny::DynAny::InvalidValue, DynamicAny::DynAny::InvalidValue_catch>();
  expect_the_exception_helpers<DynamicAny::DynAny::TypeMismatch, DynamicAny::DynAny::TypeMismatch_catch>();
  expect_the_exception_helpers<DynamicAny::DynAnyFactory::InconsistentTypeCode,
                               DynamicAny::DynAnyFactory::InconsistentTypeCode_catch>();
}

}  // namespace
