// The iterators a set hands out: where they continue, what they answer at their end and without a set, how they
// end, and that they stay sound while other threads change their set.
#include <zorv/base/scope_exit.h>

#include <atomic>
#include <cstddef>
#include <limits>
#include <set>
#include <thread>

#include "iterators/live_iterators.h"
#include "property/property_fixture.h"

namespace {

using namespace property_test;
using PropertyService::PropertyNamesIterator_var;
using PropertyService::PropertySet_var;

PropertySet_var set_of(std::initializer_list<const char*> list) {
  PropertySet_var set = set_factory()->create_propertyset();
  CORBA::Long i = 0;
  for (const char* name : list) set->define_property(name, long_value(++i));
  return set;
}

std::string next_name(PropertyService::PropertyNamesIterator_ptr it, CORBA::Boolean expected) {
  CORBA::String_var name;
  EXPECT_EQ(it->next_one(name.out()), expected);
  return name.in();
}

TEST(PropertyIterator, ContinuesWhereTheSequenceEndedAndStartsAgainOnReset) {
  PropertySet_var set = set_of({"a", "b", "c", "d", "e"});
  PropertyService::PropertyNames_var head;
  PropertyNamesIterator_var it;
  set->get_all_property_names(2, head.out(), it.out());
  EXPECT_EQ(strings(head.in()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(next_name(it.in(), TRUE), "c");
  set->define_property("f", long_value(6));  // defined after the hand-out, before the end: seen
  PropertyService::PropertyNames_var rest;
  EXPECT_FALSE(it->next_n(0, rest.out()));
  EXPECT_EQ(rest->length(), 0u);
  EXPECT_TRUE(it->next_n(10, rest.out()));
  EXPECT_EQ(strings(rest.in()), (std::vector<std::string>{"d", "e", "f"}));
  EXPECT_FALSE(it->next_n(10, rest.out()));
  EXPECT_EQ(rest->length(), 0u);
  EXPECT_EQ(next_name(it.in(), FALSE), "");

  it->reset();
  EXPECT_TRUE(it->next_n(5, rest.out()));
  EXPECT_EQ(strings(rest.in()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_TRUE(it->next_n(0xFFFFFFFFu, rest.out()));  // the remaining count, however many are asked for
  EXPECT_EQ(strings(rest.in()), (std::vector<std::string>{"f"}));
  it->destroy();
}

TEST(PropertyIterator, GivesNamesWithCopiesOfTheValues) {
  PropertySet_var set = set_of({"a", "b", "c"});
  PropertyService::Properties_var head;
  PropertyService::PropertiesIterator_var it;
  set->get_all_properties(1, head.out(), it.out());
  ASSERT_EQ(head->length(), 1u);
  EXPECT_EQ(long_of(head[0].property_value), 1);
  PropertyService::Property_var one;
  EXPECT_TRUE(it->next_one(one.out()));
  EXPECT_STREQ(one->property_name.in(), "b");
  EXPECT_EQ(long_of(one->property_value), 2);
  PropertyService::Properties_var rest;
  EXPECT_TRUE(it->next_n(5, rest.out()));
  ASSERT_EQ(rest->length(), 1u);
  EXPECT_EQ(long_of(rest[0].property_value), 3);
  EXPECT_FALSE(it->next_one(one.out()));
  EXPECT_STREQ(one->property_name.in(), "");
  CORBA::TypeCode_var none = one->property_value.type();
  EXPECT_EQ(none->kind(), CORBA::tk_void);
  it->destroy();
}

// When everything fitted, the iterator handed out has no set: it is at its end from the start and stays there.
TEST(PropertyIterator, WithoutASetAnswersLikeOneAtItsEnd) {
  PropertySet_var set = set_of({"a", "b", "c"});
  PropertyService::PropertyNames_var head;
  PropertyNamesIterator_var it;
  set->get_all_property_names(5, head.out(), it.out());
  EXPECT_EQ(head->length(), 3u);
  ASSERT_FALSE(CORBA::is_nil(it.in()));
  EXPECT_EQ(next_name(it.in(), FALSE), "");
  it->reset();
  PropertyService::PropertyNames_var rest;
  EXPECT_FALSE(it->next_n(3, rest.out()));
  EXPECT_EQ(rest->length(), 0u);

  PropertyService::Properties_var all;
  PropertyService::PropertiesIterator_var props;
  set->get_all_properties(3, all.out(), props.out());
  PropertyService::Property_var one;
  EXPECT_FALSE(props->next_one(one.out()));
  props->reset();
  PropertyService::Properties_var more;
  EXPECT_FALSE(props->next_n(1, more.out()));
  props->destroy();
  it->destroy();
}

TEST(PropertyIterator, DestroyEndsTheObjectAndASecondDestroyReleasesNothing) {
  PropertySet_var set = set_of({"a", "b"});
  PropertyService::PropertyNames_var head;
  PropertyNamesIterator_var it;
  set->get_all_property_names(0, head.out(), it.out());
  it->destroy();
  EXPECT_EQ(raised_by([&] { it->reset(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  EXPECT_EQ(raised_by([&] { it->destroy(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");

  // Two destroy requests that both reach the servant before it is deactivated: the second must neither release the
  // creation reference again nor activate the servant anew.
  auto* servant = new PropertiesIterator_impl;
  PropertyService::PropertiesIterator_var ref = servant->_this();
  servant->_add_ref();
  servant->destroy();
  EXPECT_EQ(raised_by([&] { servant->destroy(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  EXPECT_EQ(raised_by([&] { ref->reset(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  servant->_remove_ref();
}

// An iterator that the bound of live iterators ends goes as its destroy would make it go: its reference answers
// OBJECT_NOT_EXIST and its servant is deleted (which the leak checker of the sanitized builds sees), while the
// iterators used since answer on.
TEST(PropertyIterator, TheBoundEndsTheIteratorUnusedLongestAsDestroyWould) {
  ZORV::live_iterators().bound(2);
  const ZORV::ScopeExit unbounded([] { ZORV::live_iterators().bound(std::numeric_limits<std::size_t>::max()); });
  PropertySet_var set = set_of({"a", "b"});
  PropertyService::PropertyNames_var head;
  PropertyNamesIterator_var first, second, third;
  set->get_all_property_names(1, head.out(), first.out());
  PropertyService::Properties_var properties;
  PropertyService::PropertiesIterator_var values;
  set->get_all_properties(1, properties.out(), values.out());
  EXPECT_EQ(next_name(first.in(), TRUE), "b");  // used: the properties iterator is now the one unused longest
  set->get_all_property_names(1, head.out(), second.out());
  EXPECT_EQ(raised_by([&] { values->reset(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  EXPECT_EQ(raised_by([&] { values->destroy(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  set->get_all_property_names(1, head.out(), third.out());
  EXPECT_EQ(raised_by([&] { first->reset(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  EXPECT_EQ(next_name(second.in(), TRUE), "b");
  EXPECT_EQ(next_name(third.in(), TRUE), "b");
  second->destroy();
  third->destroy();
}

// Readers walk a set while writers delete and define its properties: every name and value read belongs together,
// and nothing reads freed or moved memory (which the sanitizers would see).
TEST(PropertyIterator, StaysSoundWhileOtherThreadsChangeTheSet) {
  const std::vector<std::string> all = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"};
  PropertySet_var set = set_factory()->create_propertyset();
  for (std::size_t i = 0; i < all.size(); ++i) set->define_property(all[i].c_str(), long_value(CORBA::Long(i)));
  std::atomic<bool> stop{false};
  std::atomic<int> bad{0};

  auto writer = [&](std::size_t from) {
    for (int round = 0; round < 300; ++round) {
      const std::string& name = all[(from + round) % all.size()];
      try {
        set->delete_property(name.c_str());
      } catch (const PropertyService::PropertyNotFound&) {
      }
      set->define_property(name.c_str(), long_value(CORBA::Long(&name - all.data())));
    }
  };
  auto reader = [&] {
    while (!stop) {
      PropertyService::Properties_var head;
      PropertyService::PropertiesIterator_var it;
      set->get_all_properties(1, head.out(), it.out());
      PropertyService::Properties_var rest;
      while (it->next_n(2, rest.out())) {
        for (CORBA::ULong i = 0; i < rest->length(); ++i) {
          const std::string name = rest[i].property_name.in();
          if (name.size() != 2 || long_of(rest[i].property_value) != name[1] - '0') ++bad;
        }
      }
      it->destroy();
    }
  };
  std::thread readers[] = {std::thread(reader), std::thread(reader)};
  std::thread writers[] = {std::thread(writer, 0), std::thread(writer, 3)};
  for (std::thread& t : writers) t.join();
  stop = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(set->get_number_of_properties(), all.size());
}

}  // namespace
