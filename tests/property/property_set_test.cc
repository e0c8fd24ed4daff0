// Property sets reached through their references in this process: definition and its rules, the batches with their
// gathered failures, deletion and modes, constraints, and the factories that make each kind of set.
#include "property/property_fixture.h"

namespace {

using namespace property_test;
using PropertyService::PropertySet_var;
using PropertyService::PropertySetDef_var;

TEST(PropertySet, DefinitionReplacesAValueOfTheSameTypeAndRefusesAnyOther) {
  PropertySet_var set = set_factory()->create_propertyset();
  set->define_property("a", long_value(1));
  set->define_property("b", long_value(2));
  set->define_property("a", long_value(10));
  EXPECT_EQ(set->get_number_of_properties(), 2u);
  CORBA::Any_var a = set->get_property_value("a");
  EXPECT_EQ(long_of(a.in()), 10);

  // The alias names long, but its type code differs from the plain long that the property a holds;
  // a definition compares the type codes without looking through the alias, so even an equal
  // content type conflicts.
  CORBA::TypeCode_var alias = CORBA::TypeCode::create_alias_tc("IDL:Count:1.0", "Count", CORBA::_tc_long);
  CORBA::Long three = 3;
  const CORBA::Any aliased(alias.in(), &three);
  struct Case {
    const char* name;
    CORBA::Any value;
    std::string raises;
  } cases[] = {
      {"", long_value(1), id("InvalidPropertyName")},
      {"a", string_value("x"), id("ConflictingProperty")},
      {"a", aliased, id("ConflictingProperty")},  // an alias is a type of its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(raised_by([&] { set->define_property(c.name, c.value); }), c.raises) << c.name;
  }
  a = set->get_property_value("a");
  EXPECT_EQ(long_of(a.in()), 10);
  PropertyService::PropertyNames_var listed;
  PropertyService::PropertyNamesIterator_var rest;
  // Ten exceeds the two names, so listed gets both and rest is an iterator without a set; it is
  // still an object of its own and has to be destroyed.
  set->get_all_property_names(10, listed.out(), rest.out());
  EXPECT_EQ(strings(listed.in()), (std::vector<std::string>{"a", "b"}));
  rest->destroy();

  EXPECT_EQ(raised_by([&] { set->is_property_defined(""); }), id("InvalidPropertyName"));
  EXPECT_EQ(raised_by([&] { CORBA::Any_var v = set->get_property_value(""); }), id("InvalidPropertyName"));
  EXPECT_EQ(raised_by([&] { CORBA::Any_var v = set->get_property_value("c"); }), id("PropertyNotFound"));
}

TEST(PropertySet, ABatchAppliesWhatItCanAndReportsTheRestInOrder) {
  PropertySet_var set = set_factory()->create_propertyset();
  set->define_property("p", long_value(1));
  try {
    // The bad entries do not stop or undo the batch: q is defined, the empty name and the string
    // for the long p are each recorded, and a single exception carries both once the batch has
    // run.
    set->define_properties(properties({{"q", long_value(2)}, {"", long_value(3)}, {"p", string_value("s")}}));
    ADD_FAILURE() << "no MultipleExceptions";
  } catch (const PropertyService::MultipleExceptions& raised) {
    EXPECT_EQ(entries(raised),
              (Entries{{PropertyService::invalid_property_name, ""}, {PropertyService::conflicting_property, "p"}}));
  }
  EXPECT_TRUE(set->is_property_defined("q"));
  CORBA::Any_var p = set->get_property_value("p");
  EXPECT_EQ(long_of(p.in()), 1);

  try {
    set->delete_properties(names({"q", "nowhere", ""}));
    ADD_FAILURE() << "no MultipleExceptions";
  } catch (const PropertyService::MultipleExceptions& raised) {
    EXPECT_EQ(entries(raised), (Entries{{PropertyService::property_not_found, "nowhere"},
                                        {PropertyService::invalid_property_name, ""}}));
  }
  EXPECT_FALSE(set->is_property_defined("q"));

  PropertyService::Properties_var found;
  // A missing name is no exception here: the call returns FALSE and keeps one entry per requested
  // name in request order, filling the gap with the name and an Any of kind tk_void.
  EXPECT_FALSE(set->get_properties(names({"p", "absent"}), found.out()));
  ASSERT_EQ(found->length(), 2u);
  EXPECT_EQ(long_of(found[0].property_value), 1);
  EXPECT_STREQ(found[1].property_name.in(), "absent");
  CORBA::TypeCode_var absent = found[1].property_value.type();
  EXPECT_EQ(absent->kind(), CORBA::tk_void);
}

// Any client can send a batch of no elements: it does nothing and raises nothing, on every kind of set.
TEST(PropertySet, EmptyBatchesSucceed) {
  PropertySet_var set = set_factory()->create_initial_propertyset(PropertyService::Properties());
  EXPECT_EQ(set->get_number_of_properties(), 0u);
  set->define_properties(PropertyService::Properties());
  set->delete_properties(PropertyService::PropertyNames());
  PropertyService::Properties_var found;
  EXPECT_TRUE(set->get_properties(PropertyService::PropertyNames(), found.out()));
  EXPECT_EQ(found->length(), 0u);

  PropertySetDef_var def = set_def_factory()->create_initial_propertysetdef(PropertyService::PropertyDefs());
  def->define_properties_with_modes(PropertyService::PropertyDefs());
  def->set_property_modes(PropertyService::PropertyModes());
  PropertyService::PropertyModes_var modes;
  EXPECT_TRUE(def->get_property_modes(PropertyService::PropertyNames(), modes.out()));
  EXPECT_EQ(modes->length(), 0u);
  EXPECT_EQ(def->get_number_of_properties(), 0u);
}

// The index by name must follow the list as records move up after a deletion and when a whole set is cleared.
TEST(PropertySet, DeletionKeepsOrderAndLookUpsInStep) {
  // A property given at creation becomes fixed here, while those added by define_property can be
  // deleted; the test needs both kinds to see what a clearing leaves behind.
  PropertySet_var set = set_factory()->create_initial_propertyset(properties({{"fixed", long_value(0)}}));
  for (CORBA::Long i = 1; i <= 5; ++i) set->define_property(std::to_string(i).c_str(), long_value(i));
  // The list was fixed, 1, 2, 3, 4, 5. Without 2, the records of 3, 4 and 5 move from positions 3,
  // 4, 5 to 2, 3, 4, and an index left as it was would find the wrong record or none.
  set->delete_property("2");
  for (const char* name : {"3", "4", "5"}) {
    CORBA::Any_var value = set->get_property_value(name);
    EXPECT_EQ(long_of(value.in()), std::stoi(name));
  }
  // Redefining 5 must reach its moved record and not append a second one, while 6 is new and goes
  // to the end.
  set->define_property("5", long_value(50));
  set->define_property("6", long_value(6));
  PropertyService::PropertyNames_var listed;
  PropertyService::PropertyNamesIterator_var rest;
  set->get_all_property_names(10, listed.out(), rest.out());
  EXPECT_EQ(strings(listed.in()), (std::vector<std::string>{"fixed", "1", "3", "4", "5", "6"}));
  rest->destroy();

  EXPECT_EQ(raised_by([&] { set->delete_property("fixed"); }), id("FixedProperty"));
  set->define_property("fixed", long_value(7));  // fixed_normal: a new value of its type is taken
  EXPECT_FALSE(set->delete_all_properties());
  EXPECT_EQ(set->get_number_of_properties(), 1u);
  EXPECT_FALSE(set->is_property_defined("4"));
  // Were 4 still in the index after the clearing, this definition would go to a record that no
  // longer exists.
  set->define_property("4", long_value(4));
  EXPECT_TRUE(set->is_property_defined("4"));
  CORBA::Any_var fixed = set->get_property_value("fixed");
  EXPECT_EQ(long_of(fixed.in()), 7);

  PropertySet_var plain = set_factory()->create_propertyset();
  EXPECT_TRUE(plain->delete_all_properties());
  plain->define_property("x", long_value(1));
  EXPECT_TRUE(plain->delete_all_properties());
  EXPECT_EQ(plain->get_number_of_properties(), 0u);
}

TEST(PropertySetFactory, ConstraintsAreCheckedAtCreationAndAtEveryDefinition) {
  PropertyService::PropertyTypes longs;
  longs.length(1);
  // The sequence element releases its type code when it goes, so it gets a duplicate and the ORB's
  // constant keeps its own reference.
  longs[0] = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  PropertySet_var set = set_factory()->create_constrained_propertyset(longs, properties({{"A", long_value(0)}}));
  set->define_property("A", long_value(1));
  // B fails by its name although long is an allowed type; the string for A, just below, has an
  // allowed name and fails by its type.
  EXPECT_EQ(raised_by([&] { set->define_property("B", long_value(1)); }), id("UnsupportedProperty"));
  EXPECT_EQ(raised_by([&] { set->define_property("A", string_value("s")); }), id("UnsupportedTypeCode"));

  // An empty type list puts no limit on types, which the second case relies on.
  const PropertyService::PropertyTypes any_type;
  struct Case {
    const PropertyService::PropertyTypes& types;
    PropertyService::Properties allowed;
    std::string raises;
  } cases[] = {
      {longs, properties({{"A", string_value("s")}}), id("ConstraintNotSupported")},
      {any_type, properties({{"A", string_value("s")}}), ""},
      {any_type, properties({{"", long_value(1)}}), id("ConstraintNotSupported")},
  };
  // The allowed properties are themselves checked at creation: a string is refused under longs and
  // accepted under the empty type list, while an empty name is refused even there.
  for (const Case& c : cases) {
    EXPECT_EQ(
        raised_by([&] { PropertySet_var made = set_factory()->create_constrained_propertyset(c.types, c.allowed); }),
        c.raises);
  }

  try {
    // The first n is taken as a long and the second then conflicts with it, as in a batch of
    // definitions; the creation raises instead of returning a set that holds only part.
    PropertySet_var made =
        set_factory()->create_initial_propertyset(properties({{"n", long_value(1)}, {"n", string_value("s")}}));
    ADD_FAILURE() << "no MultipleExceptions";
  } catch (const PropertyService::MultipleExceptions& raised) {
    EXPECT_EQ(entries(raised), (Entries{{PropertyService::conflicting_property, "n"}}));
  }

  PropertySet_var one = set_factory()->create_propertyset(), two = set_factory()->create_propertyset();
  one->define_property("only", long_value(1));
  EXPECT_FALSE(two->is_property_defined("only"));
}

TEST(PropertySetDef, ModesDecideRedefinitionAndDeletionAndCanBeChanged) {
  PropertySetDef_var set = set_def_factory()->create_initial_propertysetdef(defs(
      {{"ro", long_value(1), PropertyService::read_only}, {"fr", long_value(2), PropertyService::fixed_readonly}}));
  // The string breaks both the mode and the type of the property; the read-only mode is what gets
  // reported.
  EXPECT_EQ(raised_by([&] { set->define_property("ro", string_value("s")); }), id("ReadOnlyProperty"));
  EXPECT_EQ(raised_by([&] { set->delete_property("fr"); }), id("FixedProperty"));
  set->delete_property("ro");  // read-only, not fixed
  // With a bad name and a bad mode together, defining reports the mode, but changing a mode, just
  // below, reports the name; callers can see this order of checks.
  EXPECT_EQ(raised_by([&] { set->define_property_with_mode("", long_value(1), PropertyService::undefined); }),
            id("UnsupportedMode"));
  EXPECT_EQ(raised_by([&] { set->set_property_mode("", PropertyService::undefined); }), id("InvalidPropertyName"));

  // Even a fixed read-only property can be given a freer mode, after which the redefinition and
  // the deletion that its old mode ruled out succeed.
  set->set_property_mode("fr", PropertyService::normal);
  set->define_property("fr", long_value(20));
  EXPECT_EQ(set->get_property_mode("fr"), PropertyService::normal);
  set->delete_property("fr");

  set->define_property_with_mode("m", long_value(3), PropertyService::fixed_normal);
  PropertyService::PropertyModes_var modes;
  // The mode undefined marks gone as absent; since defining a property with that mode is refused,
  // it cannot be mistaken for the mode of a real one.
  EXPECT_FALSE(set->get_property_modes(names({"m", "gone"}), modes.out()));
  ASSERT_EQ(modes->length(), 2u);
  EXPECT_EQ(modes[0].property_mode, PropertyService::fixed_normal);
  EXPECT_EQ(modes[1].property_mode, PropertyService::undefined);

  try {
    PropertySetDef_var made = set_def_factory()->create_initial_propertysetdef(
        defs({{"x", long_value(1), PropertyService::normal}, {"y", long_value(1), PropertyService::undefined}}));
    ADD_FAILURE() << "no MultipleExceptions";
  } catch (const PropertyService::MultipleExceptions& raised) {
    EXPECT_EQ(entries(raised), (Entries{{PropertyService::unsupported_mode, "y"}}));
  }
}

TEST(PropertySetDef, AConstrainedSetAllowsOnlyItsDefinitionsAndAnswersThem) {
  PropertyService::PropertyTypes types;
  types.length(2);
  types[0] = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  types[1] = CORBA::TypeCode::_duplicate(CORBA::_tc_string);
  // In an allowed definition a mode of undefined leaves the mode open: A is held to read_only,
  // while B takes both modes tried on it below.
  PropertySetDef_var set = set_def_factory()->create_constrained_propertysetdef(
      types,
      defs({{"A", long_value(0), PropertyService::read_only}, {"B", string_value(""), PropertyService::undefined}}));
  // Name and type match A, but a definition without a mode does not meet its read_only, so the
  // property counts as unsupported; the next line names the mode and passes.
  EXPECT_EQ(raised_by([&] { set->define_property("A", long_value(1)); }), id("UnsupportedProperty"));
  set->define_property_with_mode("A", long_value(1), PropertyService::read_only);
  EXPECT_EQ(raised_by([&] { set->set_property_mode("A", PropertyService::normal); }), id("UnsupportedMode"));
  set->define_property_with_mode("B", string_value("b"), PropertyService::fixed_readonly);
  set->set_property_mode("B", PropertyService::normal);

  PropertyService::PropertyTypes_var allowed_types;
  set->get_allowed_property_types(allowed_types.out());
  ASSERT_EQ(allowed_types->length(), 2u);
  EXPECT_TRUE(allowed_types[1]->equal(CORBA::_tc_string));
  PropertyService::PropertyDefs_var allowed;
  set->get_allowed_properties(allowed.out());
  ASSERT_EQ(allowed->length(), 2u);
  EXPECT_STREQ(allowed[0].property_name.in(), "A");
  EXPECT_EQ(allowed[0].property_mode, PropertyService::read_only);
  // The constraint is answered as it was given, not with the normal mode that the property B has
  // by now.
  EXPECT_EQ(allowed[1].property_mode, PropertyService::undefined);

  // C fits, but the empty Any of D has a type that is neither long nor string, and one misfit is
  // enough to refuse the creation.
  EXPECT_EQ(raised_by([&] {
              PropertySetDef_var made = set_def_factory()->create_constrained_propertysetdef(
                  types,
                  defs({{"C", long_value(0), PropertyService::normal}, {"D", CORBA::Any(), PropertyService::normal}}));
            }),
            id("ConstraintNotSupported"));
}

}  // namespace
