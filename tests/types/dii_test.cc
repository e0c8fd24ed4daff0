/*
 * Checks the containers behind dynamic requests: argument lists with flags and values, lists of
 * context names and exception types, and the environment that holds an exception. Ownership is the
 * common thread: the plain add forms copy or take a reference of their own, while the consume
 * forms take over what they are given. Reference counts and reads made after the original has
 * changed show the difference. An index at or past the count throws CORBA::Bounds.
 */
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>
#include <zorv/types/orb_exceptions.h>
#include <zorv/types/typecode.h>

#include <string>
#include <vector>

namespace {

using CORBA::ARG_IN;
using CORBA::ARG_INOUT;
using CORBA::ARG_OUT;
using CORBA::Long;
using CORBA::ULong;

CORBA::Any number(Long value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

Long number_in(const CORBA::NamedValue_ptr nv) {
  // No test here stores -1, so a failed extraction cannot pass for a real number.
  Long value = -1;
  EXPECT_TRUE(*nv->value() >>= value);
  return value;
}

TEST(NVList, GrowsByAppendingAndShrinksByRemovingWithIndexesChecked) {
  CORBA::NVList_var list = new CORBA::NVList(5);
  EXPECT_EQ(list->count(), 0U) << "the count reserves room only";

  CORBA::NamedValue_ptr first = list->add(ARG_OUT);
  EXPECT_STREQ(first->name(), "");
  EXPECT_EQ(first->flags(), ARG_OUT);
  CORBA::TypeCode_var type = first->value()->type();
  EXPECT_TRUE(type->equal(CORBA::Any().type())) << "the value starts empty";

  list->add_item("b", ARG_IN);
  list->add_value("c", number(3), ARG_INOUT);
  // The list takes this string over and frees it, so it has to come from string_dup and not be a
  // literal.
  list->add_item_consume(CORBA::string_dup("d"), ARG_IN);
  list->add_value_consume(CORBA::string_dup("e"), new CORBA::Any(number(5)), ARG_IN);
  ASSERT_EQ(list->count(), 5U);
  EXPECT_EQ(list->item(0), first) << "item hands out the list's own named value";
  EXPECT_EQ(number_in(list->item(4)), 5);

  EXPECT_THROW(list->item(5), CORBA::Bounds);
  EXPECT_THROW(list->remove(5), CORBA::Bounds);
  // Later items move down by one: c goes from index 2 to 1 and e from 4 to 3.
  list->remove(1);
  ASSERT_EQ(list->count(), 4U);
  EXPECT_STREQ(list->item(1)->name(), "c");
  EXPECT_EQ(number_in(list->item(1)), 3);
  EXPECT_STREQ(list->item(3)->name(), "e");

  CORBA::NamedValue unnamed;
  // A named value made on its own has a null name, while one made by the list's add has an empty
  // one.
  EXPECT_EQ(unnamed.name(), nullptr);
  unnamed = *list->item(1);
  EXPECT_STREQ(unnamed.name(), "c");
  EXPECT_EQ(number_in(&unnamed), 3);
  EXPECT_EQ(unnamed.flags(), ARG_INOUT);
}

TEST(NVList, CopiesTheValuesOfTheItemsThatCarryTheMasksFlagsPairByPair) {
  struct Case {
    const char* what;
    std::vector<CORBA::Flags> target;
    CORBA::Flags mask;
    // False when the pairing breaks off. Pairs copied before that keep their new values: with
    // targets in, in the first gets 1, then the source's inout meets an in and the copy stops.
    bool result;
    std::vector<Long> values;  // of the target afterwards; 0 is a value left empty
  };
  // The source holds an in 1, an out 2 and an inout 3.
  const std::vector<Case> cases = {
      {"the sent values", {ARG_IN, ARG_INOUT}, ARG_IN | ARG_INOUT, true, {1, 3}},
      {"the returned values", {ARG_OUT, ARG_INOUT}, ARG_OUT | ARG_INOUT, true, {2, 3}},
      {"unmasked items are skipped on both sides", {ARG_OUT, ARG_IN, ARG_INOUT}, ARG_IN | ARG_INOUT, true, {0, 1, 3}},
      {"masked flags that differ", {ARG_IN, ARG_IN}, ARG_IN | ARG_INOUT, false, {1, 0}},
      {"a target that runs out first", {ARG_IN}, ARG_IN | ARG_INOUT, false, {1}},
      {"a source that runs out first", {ARG_IN, ARG_INOUT, ARG_IN}, ARG_IN | ARG_INOUT, false, {1, 3, 0}},
  };
  CORBA::NVList_var source = new CORBA::NVList(3);
  source->add_value("a", number(1), ARG_IN);
  source->add_value("b", number(2), ARG_OUT);
  source->add_value("c", number(3), ARG_INOUT);
  for (const Case& c : cases) {
    CORBA::NVList_var target = new CORBA::NVList;
    for (CORBA::Flags flags : c.target) target->add(flags);
    // Each side skips its own unmasked items. With targets out, in, inout and a mask of in and
    // inout, the target passes over its first item and the source over its 2, so 1 and 3 land in
    // items 1 and 2.
    EXPECT_EQ(target->copy(source, c.mask), c.result) << c.what;
    for (ULong i = 0; i < c.values.size(); ++i) {
      // Stays 0 when the item holds no number; the result of the extraction is ignored because
      // empty items are expected.
      Long value = 0;
      *target->item(i)->value() >>= value;
      EXPECT_EQ(value, c.values[i]) << c.what << ", item " << i;
    }
  }
}

TEST(ContextList, HoldsCopiesOfNamesAndRefusesANullOne) {
  CORBA::ContextList_var names = new CORBA::ContextList;
  std::string name = "user";
  names->add(name.c_str());
  // The list still reads "user" below, so it does not point into this string.
  name = "changed";
  names->add_consume(CORBA::string_dup("host*"));
  EXPECT_THROW(names->add(nullptr), CORBA::BAD_PARAM);
  EXPECT_THROW(names->add_consume(nullptr), CORBA::BAD_PARAM);
  // The two refused nulls added nothing.
  ASSERT_EQ(names->count(), 2U);
  EXPECT_STREQ(names->item(0), "user");
  EXPECT_THROW(names->item(2), CORBA::Bounds);
  EXPECT_THROW(names->remove(2), CORBA::Bounds);
  names->remove(0);
  ASSERT_EQ(names->count(), 1U);
  EXPECT_STREQ(names->item(0), "host*");
}

TEST(ExceptionList, HandsOutNewReferencesToItsTypeCodes) {
  CORBA::TypeCode_ptr mine = CORBA::TypeCode::create_exception_tc("IDL:Test/Oops:1.0", "Oops", {});
  CORBA::ExceptionList_var list = new CORBA::ExceptionList;
  list->add(mine);
  list->add_consume(CORBA::TypeCode::_duplicate(mine));
  // One reference from the creation, one that add took for itself, and the duplicate that
  // add_consume took over.
  EXPECT_EQ(mine->_refcnt(), 3);
  {
    // The _var releases its reference at the closing brace, which brings the count from 4 back to
    // 3.
    CORBA::TypeCode_var first = list->item(0);
    EXPECT_EQ(first.in(), mine);
    EXPECT_EQ(mine->_refcnt(), 4);
  }
  EXPECT_EQ(mine->_refcnt(), 3) << "releasing an item leaves the list's entry";
  EXPECT_THROW(list->item(2), CORBA::Bounds);
  list->remove(0);
  EXPECT_EQ(list->count(), 1U);
  EXPECT_EQ(mine->_refcnt(), 2);
  // The list goes and releases its remaining entry, leaving only the reference that is released by
  // hand below.
  list = nullptr;
  EXPECT_EQ(mine->_refcnt(), 1);
  CORBA::release(mine);
}

TEST(Environment, OwnsOneExceptionAtATimeAndAReferenceToItsPrincipal) {
  CORBA::Principal_var principal = new CORBA::Principal;
  CORBA::Environment_var env = new CORBA::Environment(principal);
  EXPECT_EQ(principal->_refcnt(), 2);
  EXPECT_EQ(env->principal(), principal.in());
  EXPECT_EQ(env->exception(), nullptr);

  auto* first = new CORBA::BAD_PARAM(1, CORBA::COMPLETED_NO);
  env->exception(first);
  // Storing the same pointer again must not delete it first, or the environment would hold a dead
  // exception.
  env->exception(first);
  EXPECT_EQ(env->exception(), first) << "storing the exception held keeps it";
  auto* second = new CORBA::Bounds;
  // The environment owned first and lets it go here, so first must not be used from now on.
  env->exception(second);
  EXPECT_EQ(env->exception(), second);
  env->clear();
  EXPECT_EQ(env->exception(), nullptr);
  // Left in place on purpose, so that the environment is destroyed while it holds an exception.
  env->exception(new CORBA::NO_MEMORY(0, CORBA::COMPLETED_NO));
  env = nullptr;
  EXPECT_EQ(principal->_refcnt(), 1);
}

}  // namespace
