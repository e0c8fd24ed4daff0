// The units generated without any support have no TypeCodes, so their exceptions cannot go into an any: the
// insertion fails in order and leaves the any as it was. The property service's go in and come out.
#include <coss/CosEventChannelAdmin.h>
#include <coss/CosEventComm.h>
#include <coss/CosNaming.h>
#include <coss/CosTime.h>
#include <coss/PropertyService.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(ServiceExceptions, WithoutAnySupportTheyRaiseNoImplementAndTheAnyKeepsItsValue) {
  const std::pair<const char*, std::function<void(CORBA::Any&)>> insertions[] = {
      {"NotFound", [](CORBA::Any& a) { a <<= CosNaming::NamingContext::NotFound(); }},
      {"InvalidAddress", [](CORBA::Any& a) { a <<= CosNaming::NamingContextExt::InvalidAddress(); }},
      {"Disconnected", [](CORBA::Any& a) { a <<= CosEventComm::Disconnected(); }},
      {"AlreadyConnected", [](CORBA::Any& a) { a <<= CosEventChannelAdmin::AlreadyConnected(); }},
      {"TypeError", [](CORBA::Any& a) { a <<= CosEventChannelAdmin::TypeError(); }},
      {"TimeUnavailable", [](CORBA::Any& a) { a <<= CosTime::TimeUnavailable(); }},
      // The adopting form gives the exception back even so.
      {"TimeUnavailable adopted", [](CORBA::Any& a) { a <<= new CosTime::TimeUnavailable(); }},
  };
  for (const auto& [name, insert] : insertions) {
    SCOPED_TRACE(name);
    CORBA::Any any;
    any <<= CORBA::ULong(7);
    try {
      insert(any);
      ADD_FAILURE() << "no exception";
    } catch (const CORBA::NO_IMPLEMENT& e) {
      EXPECT_EQ(e.minor(), 0u);
      EXPECT_EQ(e.completed(), CORBA::COMPLETED_NO);
    }
    CORBA::ULong kept = 0;
    EXPECT_TRUE(any >>= kept);
    EXPECT_EQ(kept, 7u);
  }
}

TEST(ServiceExceptions, ThePropertyServicesTravelInAnys) {
  PropertyService::PropertyNotFound sent;
  CORBA::Any any;
  any <<= sent;
  CORBA::TypeCode_var type = any.type();
  EXPECT_STREQ(type->id(), "IDL:omg.org/PropertyService/PropertyNotFound:1.0");
  const PropertyService::PropertyNotFound* got = nullptr;
  EXPECT_TRUE(any >>= got);
  EXPECT_NE(got, nullptr);
}

}  // namespace
