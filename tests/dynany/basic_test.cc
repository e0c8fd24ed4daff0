// The factory, the DynAnys of basic kinds, fixed-point and enumerations, and the insert and get families.
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/fixed.h>
#include <zorv/types/system_exception.h>

#include <functional>
#include <memory>
#include <string>

#include "dynany_fixture.h"

namespace {

TEST_F(DynAnyTest, FactoryIsOneObjectForEveryResolution) {
  CORBA::Object_var again = orb->resolve_initial_references("DynAnyFactory");
  EXPECT_TRUE(again->_is_equivalent(factory.in()));
  // The caller owns the returned list, so the unique_ptr frees it.
  std::unique_ptr<CORBA::ORB::ObjectIdList> ids(orb->list_initial_services());
  bool listed = false;
  for (CORBA::ULong i = 0; i < ids->length(); ++i) listed = listed || std::string((*ids)[i].in()) == "DynAnyFactory";
  EXPECT_TRUE(listed);
}

TEST_F(DynAnyTest, FactoryRefusesKindsWithoutValues) {
  TypeCode_var principal = TypeCode::create_basic_tc(CORBA::tk_Principal);
  TypeCode_var native = TypeCode::create_native_tc("IDL:N:1.0", "N");
  TypeCode_var abstract = TypeCode::create_abstract_interface_tc("IDL:A:1.0", "A");
  TypeCode_var local = TypeCode::create_local_interface_tc("IDL:L:1.0", "L");
  // The long member alone would be fine; the refusal shows that the factory looks into the members
  // and not just at the outer kind.
  TypeCode_var holds_native = TypeCode::create_struct_tc("IDL:S:1.0", "S", {{"a", CORBA::_tc_long}, {"n", native}});
  for (CORBA::TypeCode_ptr tc : {principal.in(), native.in(), abstract.in(), local.in(), holds_native.in()}) {
    EXPECT_THROW(factory->create_dyn_any_from_type_code(tc), InconsistentTypeCode);
  }
}

// A type that holds itself with nothing in between has no finite default value; through a sequence it has one.
TEST_F(DynAnyTest, FactoryRefusesTypesWhoseDefaultHoldsItself) {
  // A recursive TypeCode is a placeholder that carries only an id. It comes to mean the enclosing
  // type once a struct or union of the same id is built around it, so the ids of both lines must
  // agree.
  TypeCode_var self = TypeCode::create_recursive_tc("IDL:R:1.0");
  TypeCode_var direct = TypeCode::create_struct_tc("IDL:R:1.0", "R", {{"r", self}});
  TypeCode_var self_u = TypeCode::create_recursive_tc("IDL:U:1.0");
  // The member l would end the recursion, but the default value of a union takes its first member,
  // which is u and holds the union again.
  TypeCode_var in_union = TypeCode::create_union_tc("IDL:U:1.0", "U", CORBA::_tc_long,
                                                    {{"u", self_u, {false, 0}}, {"l", CORBA::_tc_long, {false, 1}}});
  EXPECT_THROW(factory->create_dyn_any_from_type_code(direct), InconsistentTypeCode);
  EXPECT_THROW(factory->create_dyn_any_from_type_code(in_union), InconsistentTypeCode);

  TypeCode_var self_list = TypeCode::create_recursive_tc("IDL:List:1.0");
  // The sequence breaks the circle because its default is empty: a default List is v = 0 and no
  // rest.
  TypeCode_var rest = TypeCode::create_sequence_tc(0, self_list);
  TypeCode_var list = TypeCode::create_struct_tc("IDL:List:1.0", "List", {{"v", CORBA::_tc_long}, {"rest", rest}});
  DynAny_ptr d = from_type(list);
  ASSERT_TRUE(d->seek(1));
  auto tail = as<DynamicAny::DynSequence>(DynAny_var(d->current_component()));
  // Each of the two new elements is a List with an empty rest of its own, so growing the tail by
  // two makes two elements and goes no deeper.
  tail->set_length(2);
  EXPECT_EQ(tail->component_count(), 2u);
}

// A TypeCode or an any may come from a peer: a declared length of billions of elements, which the octets do not back,
// is a count only. The elements' components are made as they are visited, and those of no octets are read and
// written once, so each of these is quick and small.
TEST_F(DynAnyTest, HugeLengthsCostNothingUntilTheElementsAreUsed) {
  // The largest length an unsigned long can state. Laid out in full, 4294967295 longs of four
  // octets would take about 16 GiB, so creating, seeking and stepping must not build the elements.
  TypeCode_var huge = TypeCode::create_array_tc(4294967295u, CORBA::_tc_long);
  DynAny_ptr d = from_type(huge);
  EXPECT_EQ(d->component_count(), 4294967295u);
  ASSERT_TRUE(d->seek(2));
  DynAny_var(d->current_component())->insert_long(7);
  // Moves from element 2, just set to 7, to element 3, which nobody has touched: it is made now
  // and reads as 0.
  EXPECT_TRUE(d->next());
  EXPECT_EQ(DynAny_var(d->current_component())->get_long(), 0);

  // Two levels, and a value written back whole: elements not visited have their defaults.
  TypeCode_var row = TypeCode::create_array_tc(100, CORBA::_tc_long);
  TypeCode_var table = TypeCode::create_array_tc(1000, row);
  d = from_type(table);
  // Only the last element of the last row is visited. Composing the value must then fill in the
  // 99999 longs before it, or -5 would land at the wrong offset.
  ASSERT_TRUE(d->seek(999));
  DynAny_var last_row = d->current_component();
  ASSERT_TRUE(last_row->seek(99));
  DynAny_var(last_row->current_component())->insert_long(-5);
  CORBA::Any_var value = d->to_any();
  // 1000 rows of 100 longs at four octets each: 1000 * 100 * 4 = 400000.
  EXPECT_EQ(value->length(), 400000u);
  DynAny_ptr back = from_any(value.in());
  // One side was built by visiting a single element, the other was read from octets; which
  // elements have been made so far must not affect the comparison.
  EXPECT_TRUE(back->equal(d));
  ASSERT_TRUE(back->seek(999));
  DynAny_var row_back = back->current_component();
  ASSERT_TRUE(row_back->seek(99));
  EXPECT_EQ(DynAny_var(row_back->current_component())->get_long(), -5);

  // Elements of no octets: an array's length with no data behind it. (A sequence's count is bounded by the octets
  // that follow it.)
  TypeCode_var empty = TypeCode::create_struct_tc("IDL:E:1.0", "E", {});
  TypeCode_var empties = TypeCode::create_array_tc(4294967295u, empty);
  // An empty buffer is enough to demarshal this array, since an element without members takes no
  // octets. The length comes from the TypeCode alone and no data vouches for it.
  CORBA::Buffer nothing;
  ZORV::CDRDecoder dec(&nothing, FALSE);
  CORBA::Any peer;
  ASSERT_TRUE(peer.demarshal(empties, dec));
  DynAny_ptr elements = from_any(peer);
  EXPECT_EQ(elements->component_count(), 4294967295u);
  ASSERT_TRUE(elements->seek(3));
  EXPECT_EQ(DynAny_var(elements->current_component())->component_count(), 0u);
  // Composing, assigning and comparing all have to handle over four billion elements here, so none
  // of them may walk the array element by element.
  CORBA::Any_var again = elements->to_any();
  EXPECT_TRUE(again.in() == peer);
  elements->from_any(peer);
  EXPECT_TRUE(elements->equal(from_any(peer)));
}

// A type that holds itself through arrays only has no finite default value.
TEST_F(DynAnyTest, FactoryRefusesTypesThatHoldThemselvesThroughArrays) {
  TypeCode_var self = TypeCode::create_recursive_tc("IDL:R:1.0");
  // An array always has all its elements, unlike a sequence, which may be empty. A default R would
  // need two more, each of these another two, and so on without end.
  TypeCode_var pair = TypeCode::create_array_tc(2, self);
  TypeCode_var r = TypeCode::create_struct_tc("IDL:R:1.0", "R", {{"pair", pair}});
  EXPECT_THROW(factory->create_dyn_any_from_type_code(r), InconsistentTypeCode);
}

TEST_F(DynAnyTest, AnyWithoutReadableValueIsRefused) {
  Types t;
  CORBA::Any typed_only;
  // The any now states its type but carries no octets, while a point needs at least those of its
  // long.
  typed_only.set_type(t.point);
  EXPECT_THROW(factory->create_dyn_any(typed_only), InconsistentTypeCode);
  CORBA::Any long_without_value;
  long_without_value.set_type(CORBA::_tc_long);
  EXPECT_THROW(factory->create_dyn_any(long_without_value), InconsistentTypeCode);

  DynAny_ptr d = from_type(t.point);
  ASSERT_TRUE(d->seek(0));
  DynAny_var(d->current_component())->insert_long(5);
  // The same any gives another exception than at creation: the DynAny already exists and the type
  // agrees, so it is the value that is at fault.
  EXPECT_THROW(d->from_any(typed_only), InvalidValue);
  // The refused value must not have replaced the old one, nor moved the position away from the
  // first member.
  EXPECT_EQ(DynAny_var(d->current_component())->get_long(), 5);
}

// Each row inserts a value into a DynAny of its kind, reads it back, and checks that another kind is refused.
TEST_F(DynAnyTest, InsertAndGetEveryBasicKind) {
  // One row of the table below. The TypeCode is a borrowed pointer, so the variables that own
  // alias and iface have to live as long as the rows.
  struct Case {
    const char* what;
    CORBA::TypeCode_ptr tc;
    std::function<void(DynAny_ptr)> insert;
    std::function<bool(DynAny_ptr)> reads_back;
  };
  // Inserting through an alias works as for the long behind it, yet the composed any must still
  // have the alias as its type, which the equal() check in the loop verifies.
  TypeCode_var alias = TypeCode::create_alias_tc("IDL:Count:1.0", "Count", CORBA::_tc_long);
  TypeCode_var iface = TypeCode::create_interface_tc("IDL:I:1.0", "I");
  // The lambdas of the last row capture this by reference, so it must outlive the table.
  CORBA::Any inner;
  inner <<= CORBA::Short{4};
  // The values would show a wrong width or sign: 200, 65535 and 4000000000 lie beyond the signed
  // range of their widths, -70000 needs more than 16 bits and -(1LL << 40) more than 32. The
  // fractions 1.5, -2.25 and 0.125 are exact in binary, so comparing with == is sound. Strings,
  // TypeCodes, references and anys that a get returns belong to the caller, hence the _var around
  // each.
  const Case cases[] = {
      {"boolean", CORBA::_tc_boolean, [](DynAny_ptr d) { d->insert_boolean(TRUE); },
       [](DynAny_ptr d) { return d->get_boolean() == TRUE; }},
      {"octet", CORBA::_tc_octet, [](DynAny_ptr d) { d->insert_octet(200); },
       [](DynAny_ptr d) { return d->get_octet() == 200; }},
      {"char", CORBA::_tc_char, [](DynAny_ptr d) { d->insert_char('z'); },
       [](DynAny_ptr d) { return d->get_char() == 'z'; }},
      {"short", CORBA::_tc_short, [](DynAny_ptr d) { d->insert_short(-3); },
       [](DynAny_ptr d) { return d->get_short() == -3; }},
      {"ushort", CORBA::_tc_ushort, [](DynAny_ptr d) { d->insert_ushort(65535); },
       [](DynAny_ptr d) { return d->get_ushort() == 65535; }},
      {"long through an alias", alias, [](DynAny_ptr d) { d->insert_long(-70000); },
       [](DynAny_ptr d) { return d->get_long() == -70000; }},
      {"ulong", CORBA::_tc_ulong, [](DynAny_ptr d) { d->insert_ulong(4000000000u); },
       [](DynAny_ptr d) { return d->get_ulong() == 4000000000u; }},
      {"float", CORBA::_tc_float, [](DynAny_ptr d) { d->insert_float(1.5f); },
       [](DynAny_ptr d) { return d->get_float() == 1.5f; }},
      {"double", CORBA::_tc_double, [](DynAny_ptr d) { d->insert_double(-2.25); },
       [](DynAny_ptr d) { return d->get_double() == -2.25; }},
      {"longlong", CORBA::_tc_longlong, [](DynAny_ptr d) { d->insert_longlong(-(1LL << 40)); },
       [](DynAny_ptr d) { return d->get_longlong() == -(1LL << 40); }},
      {"ulonglong", CORBA::_tc_ulonglong, [](DynAny_ptr d) { d->insert_ulonglong(1ULL << 63); },
       [](DynAny_ptr d) { return d->get_ulonglong() == 1ULL << 63; }},
      {"longdouble", CORBA::_tc_longdouble, [](DynAny_ptr d) { d->insert_longdouble(0.125L); },
       [](DynAny_ptr d) { return d->get_longdouble() == 0.125L; }},
      {"wchar", CORBA::_tc_wchar, [](DynAny_ptr d) { d->insert_wchar(L'\u20ac'); },
       [](DynAny_ptr d) { return d->get_wchar() == L'\u20ac'; }},
      {"string", CORBA::_tc_string, [](DynAny_ptr d) { d->insert_string("text"); },
       [](DynAny_ptr d) { return std::string(CORBA::String_var(d->get_string()).in()) == "text"; }},
      {"wstring", CORBA::_tc_wstring, [](DynAny_ptr d) { d->insert_wstring(L"w\u00e9"); },
       [](DynAny_ptr d) { return std::wstring(CORBA::WString_var(d->get_wstring()).in()) == L"w\u00e9"; }},
      {"TypeCode", CORBA::_tc_TypeCode, [](DynAny_ptr d) { d->insert_typecode(CORBA::_tc_short); },
       [](DynAny_ptr d) { return TypeCode_var(d->get_typecode())->kind() == CORBA::tk_short; }},
      {"nil reference", iface, [](DynAny_ptr d) { d->insert_reference(CORBA::Object::_nil()); },
       [](DynAny_ptr d) { return CORBA::is_nil(CORBA::Object_var(d->get_reference()).in()); }},
      {"any", CORBA::_tc_any, [&inner](DynAny_ptr d) { d->insert_any(inner); },
       [&inner](DynAny_ptr d) { return CORBA::Any_var(d->get_any()).in() == inner; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DynAny_ptr d = from_type(c.tc);
    EXPECT_EQ(d->component_count(), 1u);
    c.insert(d);
    EXPECT_TRUE(c.reads_back(d));
    TypeCode_var after = CORBA::Any_var(d->to_any())->type();
    EXPECT_TRUE(after->equal(c.tc));
    // Comparing pointers is enough to leave out the one row whose own kind this is, as the table
    // holds the very same constant.
    if (c.tc != CORBA::_tc_short) {
      EXPECT_THROW(d->insert_short(1), TypeMismatch);
    }
    if (c.tc != CORBA::_tc_string) {
      EXPECT_THROW(d->get_string(), TypeMismatch);
    }
    // Read once more, because a refused insert or get must leave the value as it was.
    EXPECT_TRUE(c.reads_back(d));
    // Index 0 is the only component, so this seek fails and leaves no current position. After it
    // even an insert of the right kind is refused, as the next line shows.
    EXPECT_FALSE(d->seek(1));
    EXPECT_THROW(c.insert(d), TypeMismatch);
  }
}

TEST_F(DynAnyTest, DefaultValuesOfBasicKinds) {
  TypeCode_var bounded = TypeCode::create_string_tc(5);
  EXPECT_EQ(from_type(CORBA::_tc_long)->get_long(), 0);
  EXPECT_STREQ(CORBA::String_var(from_type(bounded)->get_string()).in(), "");
  // The two defaults differ: an empty TypeCode value is tk_null, whereas an empty any has the type
  // tk_void.
  EXPECT_EQ(TypeCode_var(from_type(CORBA::_tc_TypeCode)->get_typecode())->kind(), CORBA::tk_null);
  EXPECT_EQ(TypeCode_var(CORBA::Any_var(from_type(CORBA::_tc_any)->get_any())->type())->kind(), CORBA::tk_void);
  // A DynAny of void can be made and composed, but it has no value to get.
  DynAny_ptr none = from_type(CORBA::_tc_void);
  EXPECT_THROW(none->get_long(), TypeMismatch);
  EXPECT_EQ(TypeCode_var(CORBA::Any_var(none->to_any())->type())->kind(), CORBA::tk_void);
}

TEST_F(DynAnyTest, StringBoundsAndStrayValues) {
  TypeCode_var five = TypeCode::create_string_tc(5);
  DynAny_ptr d = from_type(five);
  // Exactly at the bound of 5 and still accepted. The sixth character below is one too many, and
  // the refused text must leave "12345" in place.
  d->insert_string("12345");
  EXPECT_THROW(d->insert_string("123456"), InvalidValue);
  EXPECT_STREQ(CORBA::String_var(d->get_string()).in(), "12345");
  TypeCode_var three = TypeCode::create_wstring_tc(3);
  DynAny_ptr w = from_type(three);
  w->insert_wstring(L"abc");
  EXPECT_THROW(w->insert_wstring(L"abcd"), InvalidValue);
  EXPECT_EQ(std::wstring(CORBA::WString_var(w->get_wstring()).in()), L"abc");

  // A DynAny has no IOR, so it cannot be stored as a reference.
  TypeCode_var iface = TypeCode::create_interface_tc("IDL:I:1.0", "I");
  DynAny_ptr ref = from_type(iface);
  EXPECT_THROW(ref->insert_reference(d), TypeMismatch);
  // Even a null is refused here: the kind of the member decides, and a plain interface is neither
  // an abstract interface nor a value type.
  EXPECT_THROW(ref->insert_abstract(nullptr), TypeMismatch);
  EXPECT_THROW(ref->insert_val(nullptr), TypeMismatch);

  // 0.0 and -0.0 differ in their encoding.
  DynAny_ptr zero = from_type(CORBA::_tc_double);
  DynAny_ptr minus_zero = from_type(CORBA::_tc_double);
  // As C++ numbers 0.0 and -0.0 compare equal, so an equal() written with == on the doubles would
  // fail this check.
  minus_zero->insert_double(-0.0);
  EXPECT_FALSE(zero->equal(minus_zero));
}

TEST_F(DynAnyTest, FixedTextsInTheClassicForm) {
  // The digits count all digits, the scale those after the point. The text read back has digits -
  // scale places before the point, padded with zeros, and scale places after it.
  struct Case {
    CORBA::UShort digits;
    CORBA::Short scale;
    const char* set;  // null: only read the initial value
    const char* reads;
  };
  // With {5, 2} there are three whole places and two decimals: 3.14159 becomes 003.14, and -0.005
  // is rounded away from zero to -000.01. In " 42xyz" the leading space is skipped and reading
  // stops at the x. {3, 3} has no whole places, so no zero stands before the point. {2, 4} has
  // four decimals, of which only the last two can be other than zero. A scale of -2 counts in
  // hundreds: 123456 is 1234.56 hundreds, rounded to 1235 and written 123500.
  const Case cases[] = {
      {5, 2, nullptr, "000.00"}, {5, 2, "3.14159", "003.14"}, {5, 2, "-0.005", "-000.01"}, {5, 2, " 42xyz", "042.00"},
      {3, 3, "0.5", ".500"},     {2, 4, "0.0012", ".0012"},   {5, 2, "999.994", "999.99"}, {4, -2, "123456", "123500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set ? c.set : "initial");
    TypeCode_var tc = TypeCode::create_fixed_tc(c.digits, c.scale);
    auto fixed = as<DynamicAny::DynFixed>(from_type(tc));
    if (c.set) fixed->set_value(c.set);
    EXPECT_STREQ(CORBA::String_var(fixed->get_value()).in(), c.reads);
  }
}

TEST_F(DynAnyTest, FixedRefusesWhatDoesNotFitAndKeepsItsValue) {
  TypeCode_var tc = TypeCode::create_fixed_tc(5, 2);
  auto fixed = as<DynamicAny::DynFixed>(from_type(tc));
  fixed->set_value("3.14159");
  // Needs five whole places where the type has three. Surplus decimals are rounded, surplus whole
  // digits are an error.
  EXPECT_THROW(fixed->set_value("12345.678"), InvalidValue);
  // Fits before rounding but not after it: two decimals make it 1000.00, which needs four whole
  // places. The range must therefore be checked on the rounded value.
  EXPECT_THROW(fixed->set_value("999.999"), InvalidValue);
  EXPECT_THROW(fixed->set_value("1e40"), InvalidValue);
  // The exponent is part of the number: this is 1000, one digit too many. Were it ignored like the
  // letters in " 42xyz", the text would be read as 1 and accepted.
  EXPECT_THROW(fixed->set_value("1e3"), InvalidValue);
  // No digits at all is a matter of form and not of range, hence the other exception.
  EXPECT_THROW(fixed->set_value("pi"), TypeMismatch);
  EXPECT_STREQ(CORBA::String_var(fixed->get_value()).in(), "003.14");

  TypeCode_var widest = TypeCode::create_fixed_tc(31, 0);
  auto top = as<DynamicAny::DynFixed>(from_type(widest));
  // The type has 31 digits and no decimals. The .5 rounds 31 nines up to a 1 with 31 zeros, which
  // is 32 digits, so the carry must be noticed even at the widest type.
  EXPECT_THROW(top->set_value("9999999999999999999999999999999.5"), InvalidValue);
  // The value was never set, so this is still the initial one: 31 zeros, and no point because the
  // scale is 0.
  EXPECT_STREQ(CORBA::String_var(top->get_value()).in(), "0000000000000000000000000000000");

  // The TypeCode itself can be made with 32 digits; it is the factory that has to refuse it.
  TypeCode_var too_wide = TypeCode::create_fixed_tc(32, 0);
  EXPECT_THROW(factory->create_dyn_any_from_type_code(too_wide), InconsistentTypeCode);
}

TEST_F(DynAnyTest, EnumByNameAndOrdinal) {
  Types t;
  // A new enumeration starts at ordinal 0. The ordinals follow the order of the members, here red
  // 0, green 1 and blue 2, so 3 is the first that is refused; names must match in case as well.
  auto e = as<DynamicAny::DynEnum>(from_type(t.colour));
  EXPECT_EQ(e->get_as_ulong(), 0u);
  EXPECT_STREQ(CORBA::String_var(e->get_as_string()).in(), "red");
  e->set_as_string("blue");
  EXPECT_EQ(e->get_as_ulong(), 2u);
  EXPECT_THROW(e->set_as_string("Blue"), InvalidValue);
  EXPECT_THROW(e->set_as_ulong(3), InvalidValue);
  e->set_as_ulong(1);
  EXPECT_STREQ(CORBA::String_var(e->get_as_string()).in(), "green");
  EXPECT_EQ(e->component_count(), 1u);
  // The count is 1 because the enumeration is its own single value, but there is no inner DynAny
  // to step into. The answer is nil here, where a struct without members throws.
  EXPECT_TRUE(CORBA::is_nil(DynAny_var(e->current_component()).in()));

  // Without members there is no ordinal 0 to start from, so no default value exists.
  TypeCode_var empty = TypeCode::create_enum_tc("IDL:Empty:1.0", "Empty", {});
  EXPECT_THROW(factory->create_dyn_any_from_type_code(empty), InconsistentTypeCode);
}

TEST_F(DynAnyTest, NarrowingFollowsTheInterfaces) {
  Types t;
  DynAny_ptr value = from_type(t.derived);
  DynAny_ptr box = from_type(t.box);
  DynAny_ptr fixed = from_type(t.money);
  // A failed _narrow returns nil and does not throw, so each case tests for nil. Values and boxes
  // share DynValueCommon, but a box is no DynValue. Fixed has an interface of its own and is not
  // one of the basic kinds.
  EXPECT_FALSE(CORBA::is_nil(DynamicAny::DynValueCommon_var(DynamicAny::DynValueCommon::_narrow(value)).in()));
  EXPECT_TRUE(CORBA::is_nil(DynamicAny::DynValue_var(DynamicAny::DynValue::_narrow(box)).in()));
  EXPECT_TRUE(CORBA::is_nil(DynamicAny::DynStruct_var(DynamicAny::DynStruct::_narrow(fixed)).in()));
  EXPECT_TRUE(CORBA::is_nil(DynamicAny::DynBasic_var(DynamicAny::DynBasic::_narrow(fixed)).in()));
  EXPECT_FALSE(CORBA::is_nil(DynamicAny::DynBasic_var(DynamicAny::DynBasic::_narrow(from_type(CORBA::_tc_long))).in()));
  EXPECT_EQ(DynamicAny::_tc_DynAny->kind(), CORBA::tk_objref);
  EXPECT_STREQ(DynamicAny::_tc_DynAny->id(), "IDL:omg.org/DynamicAny/DynAny:1.0");
}

TEST_F(DynAnyTest, ModuleTypesTravelInAnys) {
  DynamicAny::NameValuePairSeq members;
  members.length(1);
  members[0].id = CORBA::string_dup("x");
  members[0].value <<= CORBA::Long{9};
  CORBA::Any a;
  a <<= members;
  EXPECT_EQ(TypeCode_var(a.type())->kind(), CORBA::tk_sequence);
  DynamicAny::NameValuePairSeq back;
  // Extracts into a sequence of the caller's own, which stays usable apart from the any.
  ASSERT_TRUE(a >>= back);
  ASSERT_EQ(back.length(), 1u);
  EXPECT_STREQ(back[0].id.in(), "x");

  CORBA::Any e;
  e <<= TypeMismatch();
  // The exception extracted through this pointer still belongs to the any: it must not be deleted,
  // nor used after e is gone.
  const TypeMismatch* lent = nullptr;
  EXPECT_TRUE(e >>= lent);
  InvalidValue other;
  // A downcast to another exception type gives null, which is how a caller tells the two apart.
  EXPECT_EQ(TypeMismatch::_downcast(&other), nullptr);
}

}  // namespace
