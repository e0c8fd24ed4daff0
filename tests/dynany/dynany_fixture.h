// What the dynamic any tests share: an ORB, its factory, and the DynAnys a test makes, destroyed when it ends.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/dynany/dynamic_any.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <vector>

using CORBA::TypeCode;
using CORBA::TypeCode_var;
using DynamicAny::DynAny;
using DynamicAny::DynAny_ptr;
using DynamicAny::DynAny_var;
using InconsistentTypeCode = DynamicAny::DynAnyFactory::InconsistentTypeCode;
using InvalidValue = DynamicAny::DynAny::InvalidValue;
using TypeMismatch = DynamicAny::DynAny::TypeMismatch;

// Starts an ORB before each test, resolves the DynAnyFactory from it, and destroys both the ORB
// and the kept DynAnys afterwards. DynAnys made with from_type or from_any pass through keep,
// which stores the owning reference and hands the test a borrowed pointer. A test that calls the
// factory directly has to destroy the result itself. Types stands apart from the fixture: a test
// creates one when it needs type codes.
class DynAnyTest : public testing::Test {
 protected:
  void SetUp() override {
    int argc = 1;
    char name[] = "dynany_tests";
    char* argv[] = {name, nullptr};
    orb = CORBA::ORB_init(argc, argv);
    CORBA::Object_var obj = orb->resolve_initial_references("DynAnyFactory");
    factory = DynamicAny::DynAnyFactory::_narrow(obj.in());
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a nil
    // factory.
    ASSERT_FALSE(CORBA::is_nil(factory.in()));
  }
  void TearDown() override {
    // Releasing a reference does not destroy a DynAny, so destroy comes before clear, and both
    // come before the ORB ends.
    for (DynAny_var& d : made) d->destroy();
    made.clear();
    orb->destroy();
  }

  // The DynAny, kept for destruction at the end of the test; the caller may narrow it.
  DynAny_ptr keep(DynAny_ptr d) {
    // The _var adopts the reference without duplicating it, so the caller must neither release nor
    // destroy the pointer it gets back.
    made.emplace_back(d);
    return d;
  }
  DynAny_ptr from_type(CORBA::TypeCode_ptr tc) { return keep(factory->create_dyn_any_from_type_code(tc)); }
  DynAny_ptr from_any(const CORBA::Any& a) { return keep(factory->create_dyn_any(a)); }

  template <class T>
  static ObjVar<T> as(DynAny_ptr d) {
    ObjVar<T> narrowed = T::_narrow(d);
    // Not an ASSERT, which cannot be used in a function that returns a value; after a failure the
    // caller holds nil.
    EXPECT_FALSE(CORBA::is_nil(narrowed.in()));
    return narrowed;
  }

  CORBA::ORB_var orb;
  DynamicAny::DynAnyFactory_var factory;
  std::vector<DynAny_var> made;
};

// The types the tests build values of.
struct Types {
  TypeCode_var point =
      TypeCode::create_struct_tc("IDL:Point:1.0", "Point", {{"x", CORBA::_tc_long}, {"label", CORBA::_tc_string}});
  TypeCode_var oops = TypeCode::create_exception_tc("IDL:Oops:1.0", "Oops", {{"code", CORBA::_tc_short}});
  TypeCode_var shorts4 = TypeCode::create_sequence_tc(4, CORBA::_tc_short);
  TypeCode_var doubles3 = TypeCode::create_array_tc(3, CORBA::_tc_double);
  TypeCode_var colour = TypeCode::create_enum_tc("IDL:Colour:1.0", "Colour", {"red", "green", "blue"});
  // Five digits, two of them after the point: -123.45 fills it exactly.
  TypeCode_var money = TypeCode::create_fixed_tc(5, 2);
  TypeCode_var base = TypeCode::create_value_tc(
      "IDL:B:1.0", "B", CORBA::VM_NONE, nullptr,
      {{"b0", CORBA::_tc_long, CORBA::PUBLIC_MEMBER}, {"b1", CORBA::_tc_string, CORBA::PUBLIC_MEMBER}});
  // Members initialise in declaration order, so base has to stay above this one.
  TypeCode_var derived = TypeCode::create_value_tc("IDL:D:1.0", "D", CORBA::VM_NONE, base,
                                                   {{"d0", CORBA::_tc_double, CORBA::PUBLIC_MEMBER}});
  TypeCode_var box = TypeCode::create_value_box_tc("IDL:Box:1.0", "Box", CORBA::_tc_long);
  // switch (long) { case 1: long one; case 3: case 4: string three_four; default: double other; }
  TypeCode_var choice = TypeCode::create_union_tc("IDL:Choice:1.0", "Choice", CORBA::_tc_long,
                                                  {{"one", CORBA::_tc_long, {false, 1}},
                                                   {"three_four", CORBA::_tc_string, {false, 3}},
                                                   {"three_four", CORBA::_tc_string, {false, 4}},
                                                   {"other", CORBA::_tc_double, {true, 0}}});
};
