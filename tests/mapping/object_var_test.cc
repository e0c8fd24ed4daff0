#include <gtest/gtest.h>
#include <zorv/mapping/object_var.h>

#include <functional>
#include <utility>

#include "object_test_types.h"

namespace {

using test_derived::Derived;
using test_objects::Iface;
using test_objects::Value;

class ObjectHolderTest : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(Iface::live, 0);
    EXPECT_EQ(Value::live, 0);
  }
};

TEST_F(ObjectHolderTest, ObjVarOwnsOneCountOfItsReference) {
  ObjVar<Iface> nil;
  EXPECT_EQ(nil.out(), nullptr);

  Iface* ref = new Iface;
  ObjVar<Iface> a(ref);
  EXPECT_EQ(ref->refs(), 1);
  {
    ObjVar<Iface> b(a);
    ObjVar<Iface> c;
    c = b;
    ObjVar<Iface>& self = c;
    c = self;
    EXPECT_EQ(ref->refs(), 3);
  }
  EXPECT_EQ(ref->refs(), 1);

  ObjVar<Iface> other(new Iface);
  other = Iface::_duplicate(a);  // gives up the old reference, whose object goes
  EXPECT_EQ(Iface::live, 1);
  EXPECT_EQ(ref->refs(), 2);

  Iface* taken = other._retn();
  EXPECT_EQ(other.in(), nullptr);
  release(taken);
  EXPECT_EQ(a->refs(), 1);

  a.out() = new Iface;  // out gave back the holder's count, which was the last
  EXPECT_EQ(Iface::live, 1);
  EXPECT_EQ(a->refs(), 1);
}

TEST_F(ObjectHolderTest, ObjVarFindsTheReleaseOfTheReferencedTypesBase) {
  ObjVar<Derived> a(new Derived);
  ObjVar<Derived> b(a);
  EXPECT_EQ(b->refs(), 2);
  a = nullptr;
  EXPECT_EQ(b->refs(), 1);
}

TEST_F(ObjectHolderTest, ObjOutEmptiesItsSlotAndStoresWhatTheCalleeGives) {
  ObjVar<Iface> var(new Iface);
  ObjOut<Iface> out(var);
  EXPECT_EQ(Iface::live, 0) << "binding gives the holder's reference back before the callee runs";
  ObjVar<Iface> source(new Iface);
  out = source;  // a new count, the source keeps its own
  EXPECT_EQ(source->refs(), 2);
  EXPECT_EQ(var.in(), source.in());

  Iface* plain = source.in();
  ObjOut<Iface> bound(plain);  // a plain slot is emptied, not released
  EXPECT_EQ(plain, nullptr);
  EXPECT_EQ(source->refs(), 2);
  ObjOut<Iface> copy(bound);
  copy = Iface::_duplicate(var);
  EXPECT_EQ(plain, var.in());
  release(plain);
}

TEST_F(ObjectHolderTest, ValueVarCountsThroughTheValuesOwnOperations) {
  Value* value = new Value;
  ValueVar<Value> a(value);
  ValueVar<Value> b(a);
  EXPECT_EQ(value->refs(), 2);
  b = value;  // the pointer already held: nothing changes
  ValueVar<Value>& self = b;
  b = self;
  EXPECT_EQ(value->refs(), 2);

  ValueOut<Value> out(b);
  EXPECT_EQ(value->refs(), 1);
  out = a;
  EXPECT_EQ(value->refs(), 2);

  Value* taken = a._retn();
  EXPECT_EQ(a.in(), nullptr);
  taken->_remove_ref();
  EXPECT_EQ(b->refs(), 1);
  b.out();
  EXPECT_EQ(Value::live, 0);
}

// Giving a reference back may run code that reaches the very holder that gave it, as a value's release walks the
// graph of values around it for a cycle. That code must find the holder holding what comes next, never the
// reference on its way out.
template <class Holder, class T>
void expect_holding_the_next_at_release(std::function<void(T*)>& on_release) {
  struct Case {
    const char* what;
    void (*replace)(Holder& holder, T* next);
  };
  const Case cases[] = {
      {"a pointer", [](Holder& holder, T* next) { holder = next; }},
      {"another holder",
       [](Holder& holder, T* next) {
         const Holder other(next);
         holder = other;
       }},
      {"a moved holder", [](Holder& holder, T* next) { holder = Holder(next); }},
      {"an out argument", [](Holder& holder, T* next) { holder.out() = next; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    T* const old = new T;
    T* const next = new T;
    Holder holder(old);
    const T* held_at_release = old;
    on_release = [&](T* given) {
      if (given == old) held_at_release = holder.in();
    };
    c.replace(holder, next);
    on_release = nullptr;
    EXPECT_NE(held_at_release, old);
    EXPECT_EQ(holder.in(), next);
  }
}

TEST_F(ObjectHolderTest, AHolderHoldsWhatComesNextWhenItGivesBackWhatItHeld) {
  expect_holding_the_next_at_release<ObjVar<Iface>>(Iface::on_release);
  expect_holding_the_next_at_release<ValueVar<Value>>(Value::on_release);
}

TEST(ObjectHolderDeathTest, NilHoldersRefuseToBeDereferenced) {
  ObjVar<Iface> obj;
  ValueVar<Value> value;
  Iface* slot = nullptr;
  ObjOut<Iface> out(slot);
  EXPECT_DEATH(obj->refs(), "");
  EXPECT_DEATH(value->refs(), "");
  EXPECT_DEATH(out->refs(), "");
}

}  // namespace
