#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/orb_exceptions.h>
#include <zorv/types/system_exception.h>
#include <zorv/types/typecode.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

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

TEST(ExceptionAny, AnExceptionHeldByItsBaseStoresItsOwnClass) {
  const CORBA::Exception& base = CORBA::TRANSIENT(2, CORBA::COMPLETED_NO);
  CORBA::Any any;
  any <<= base;
  CORBA::TypeCode_var type = any.type();
  EXPECT_TRUE(type->equal(CORBA::_tc_TRANSIENT));
  CORBA::TRANSIENT read;
  ASSERT_TRUE(any >>= read);
  EXPECT_EQ(read.minor(), 2u);

  // The pointer form takes the exception over.
  CORBA::Any taken;
  taken <<= static_cast<CORBA::Exception*>(new CORBA::BAD_PARAM(4, CORBA::COMPLETED_YES));
  CORBA::BAD_PARAM bad;
  ASSERT_TRUE(taken >>= bad);
  EXPECT_EQ(bad.minor(), 4u);

  // A user exception that came without its class is stored as the any it came in.
  CORBA::UnknownUserException unknown(new CORBA::Any(any));
  CORBA::Any carried;
  carried <<= static_cast<const CORBA::Exception&>(unknown);
  EXPECT_TRUE(carried == any);

  // The ORB's own user exceptions have no wire form.
  try {
    any <<= static_cast<const CORBA::Exception&>(CORBA::TypeCode_BadKind());
    ADD_FAILURE() << "stored an exception without a wire form";
  } catch (const CORBA::MARSHAL& e) {
    EXPECT_EQ(e.minor(), 0u);
    EXPECT_EQ(e.completed(), CORBA::COMPLETED_MAYBE);
  }
}

TEST(SystemExceptionAny, OneClassIsNotExtractedAsAnotherOfTheSameShape) {
  CORBA::Any any;
  any <<= CORBA::TRANSIENT(3, CORBA::COMPLETED_NO);
  CORBA::COMM_FAILURE other;
  EXPECT_FALSE(any >>= other);
  CORBA::OBJECT_NOT_EXIST* held = nullptr;
  EXPECT_FALSE(any >>= held);
  CORBA::TRANSIENT own;
  ASSERT_TRUE(any >>= own);
  EXPECT_EQ(own.minor(), 3u);
}

// An any that claims a standard exception's id but has another shape, composed member by member.
CORBA::Any shaped_as(const std::vector<ZORV::TypeCodeMember>& members, const std::function<bool(CORBA::Any&)>& fill) {
  const char* id = CORBA::BAD_PARAM::repository_id;
  CORBA::TypeCode_var tc = CORBA::TypeCode::create_exception_tc(id, "BAD_PARAM", members);
  CORBA::Any any;
  any.set_type(tc);
  EXPECT_TRUE(any.except_put_begin(id) && fill(any) && any.except_put_end());
  return any;
}

TEST(ExceptionAny, AStandardIdWithAnotherShapeIsNoSystemException) {
  CORBA::TypeCode_var text = CORBA::TypeCode::_duplicate(CORBA::_tc_string);
  struct Case {
    CORBA::Any any;
    // Extraction goes by the id, as TypeCode equivalence does, and reads the octets as the named class lays them
    // out; it succeeds only where they are long enough for it.
    bool extracts;
  };
  const Case hostile[] = {
      {shaped_as({{"minor", CORBA::_tc_ulong}, {"completed", CORBA::_tc_long}},
                 [](CORBA::Any& a) { return a.insert(CORBA::ULong{1}) && a.insert(CORBA::Long{2}); }),
       true},
      {shaped_as({{"minor", CORBA::_tc_ulong}}, [](CORBA::Any& a) { return a.insert(CORBA::ULong{1}); }), false},
      {shaped_as({{"minor", text}, {"completed", CORBA::_tc_ulong}},
                 [](CORBA::Any& a) { return a.insert("x") && a.insert(CORBA::ULong{1}); }),
       true},
      {shaped_as({}, [](CORBA::Any&) { return true; }), false},
  };
  for (const Case& c : hostile) {
    CORBA::Any copy(c.any);
    EXPECT_EQ(CORBA::SystemException::_decode(copy), nullptr);
    std::unique_ptr<CORBA::Exception> decoded(CORBA::Exception::_decode(copy));
    ASSERT_NE(decoded, nullptr);
    EXPECT_NE(CORBA::UnknownUserException::_downcast(decoded.get()), nullptr);
    CORBA::BAD_PARAM extracted;
    EXPECT_EQ(bool(copy >>= extracted), c.extracts);
  }
}

}  // namespace
