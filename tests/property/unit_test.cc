// The generated PropertyService unit, built with TypeCodes and any operators: values of the module travel in anys
// under their own TypeCodes, and the marshallers answer the TypeCodes of their definitions.
#include "property/property_fixture.h"

namespace {

using namespace property_test;

// An any hands out a value only under the type it was put in with. The test inserts an exception,
// fails to read it as a struct, then reuses the same any for that struct.
TEST(PropertyServiceUnit, ValuesTravelInAnysUnderTheirOwnTypeCodes) {
  PropertyService::PropertyExceptions failures;
  failures.length(1);
  failures[0].reason = PropertyService::read_only_property;
  failures[0].failing_property_name = CORBA::string_dup("p");
  CORBA::Any any;
  any <<= PropertyService::MultipleExceptions(failures);
  CORBA::TypeCode_var type = any.type();
  EXPECT_STREQ(type->id(), "IDL:omg.org/PropertyService/MultipleExceptions:1.0");
  // After extraction, held points into the any, which keeps ownership. It must not be used once
  // the any is given its next value.
  const PropertyService::MultipleExceptions* held = nullptr;
  ASSERT_TRUE(any >>= held);
  EXPECT_EQ(entries(*held), (Entries{{PropertyService::read_only_property, "p"}}));
  PropertyService::PropertyDef def;
  // The any still holds the exception, so the TypeCodes differ and extraction answers false.
  EXPECT_FALSE(any >>= def);

  def.property_name = CORBA::string_dup("d");
  def.property_value = long_value(4);
  def.property_mode = PropertyService::fixed_normal;
  any <<= def;
  PropertyService::PropertyDef copy;
  ASSERT_TRUE(any >>= copy);
  EXPECT_STREQ(copy.property_name.in(), "d");
  EXPECT_EQ(long_of(copy.property_value), 4);
  EXPECT_EQ(copy.property_mode, PropertyService::fixed_normal);
}

TEST(PropertyServiceUnit, TypeCodesNameTheirDefinitions) {
  CORBA::TypeCode_var set = _marshaller_PropertyService_PropertySet->typecode();
  EXPECT_EQ(set->kind(), CORBA::tk_objref);
  EXPECT_STREQ(set->id(), "IDL:omg.org/PropertyService/PropertySet:1.0");
  EXPECT_STREQ(set->name(), "PropertySet");
  // Only the kind is checked, as a sequence TypeCode has no repository id to ask for.
  CORBA::TypeCode_var failures = _marshaller__seq_PropertyService_PropertyException->typecode();
  EXPECT_EQ(failures->kind(), CORBA::tk_sequence);
  // Duplicated because the _var releases what it holds, and the constant must outlive it.
  CORBA::TypeCode_var types = CORBA::TypeCode::_duplicate(PropertyService::_tc_PropertyTypes);
  EXPECT_EQ(types->kind(), CORBA::tk_alias);
  // content_type() removes a single alias level, so what appears is CORBA's own named sequence
  // type and not a bare sequence.
  CORBA::TypeCode_var seq = types->content_type();
  EXPECT_STREQ(seq->id(), "IDL:omg.org/CORBA/TypeCodeSeq:1.0");
  EXPECT_TRUE(PropertyService::_tc_PropertySetDef->equal(PropertyService::_tc_PropertySetDef));
}

}  // namespace
