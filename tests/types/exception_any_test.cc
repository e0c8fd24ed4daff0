#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <typeinfo>

namespace {

template <class E>
CORBA::StaticTypeInfo* TC_of();

#define ZORV_TEST_MARSHALLER(name)              \
  template <>                                   \
  CORBA::StaticTypeInfo* TC_of<CORBA::name>() { \
    return TC##name::instance();                \
  }
ZORV_SYSTEM_EXCEPTIONS(ZORV_TEST_MARSHALLER)
#undef ZORV_TEST_MARSHALLER

// Every way into and out of an any, for one class.
template <class E>
void travels_in_an_any(CORBA::TypeCode_ptr tc) {
  SCOPED_TRACE(E::repository_id);
  CORBA::Any any;
  any <<= E(7, CORBA::COMPLETED_YES);
  CORBA::TypeCode_var type = any.type();
  EXPECT_TRUE(type->equal(tc));
  EXPECT_EQ(TC_of<E>()->typecode(), tc);

  E copied;
  ASSERT_TRUE(any >>= copied);
  EXPECT_EQ(copied.minor(), 7u);
  EXPECT_EQ(copied.completed(), CORBA::COMPLETED_YES);
  E* held = nullptr;
  ASSERT_TRUE(any >>= held);
  EXPECT_EQ(held->minor(), 7u);
  CORBA::Long number = 0;
  EXPECT_FALSE(any >>= number);

  // What _encode_any stores is what Exception::_decode rebuilds, as its own class.
  const CORBA::Exception& base = E(8, CORBA::COMPLETED_NO);
  CORBA::Any encoded;
  base._encode_any(encoded);
  std::unique_ptr<CORBA::Exception> decoded(CORBA::Exception::_decode(encoded));
  ASSERT_NE(decoded, nullptr);
  const CORBA::Exception& rebuilt = *decoded;
  EXPECT_EQ(typeid(rebuilt), typeid(E));
  EXPECT_EQ(E::_downcast(decoded.get())->minor(), 8u);

  // A null pointer inserts a default exception; a pointer is taken over.
  any <<= static_cast<E*>(nullptr);
  ASSERT_TRUE(any >>= copied);
  EXPECT_EQ(copied.minor(), 0u);
  EXPECT_EQ(copied.completed(), CORBA::COMPLETED_NO);
  any <<= new E(9, CORBA::COMPLETED_MAYBE);
  ASSERT_TRUE(any >>= copied);
  EXPECT_EQ(copied.minor(), 9u);
}

TEST(SystemExceptionAny, EveryStandardClassTravelsUnderItsOwnTypeCode) {
#define ZORV_TEST_MEMBER(name) travels_in_an_any<CORBA::name>(CORBA::_tc_##name);
  ZORV_SYSTEM_EXCEPTIONS(ZORV_TEST_MEMBER)
#undef ZORV_TEST_MEMBER
}

}  // namespace
