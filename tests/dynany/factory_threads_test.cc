// The factory serves threads at once: every thread gets the one object, and each builds and ends its own DynAnys.
#include <thread>
#include <vector>

#include "dynany_fixture.h"

namespace {

TEST_F(DynAnyTest, ThreadsShareTheFactory) {
  Types t;
  constexpr int threads = 4;
  std::vector<DynamicAny::DynAnyFactory_ptr> seen(threads, nullptr);
  std::vector<int> equal_copies(threads, 0);
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&, i] {
      CORBA::Object_var obj = orb->resolve_initial_references("DynAnyFactory");
      DynamicAny::DynAnyFactory_var mine = DynamicAny::DynAnyFactory::_narrow(obj.in());
      seen[i] = mine.in();
      for (int round = 0; round < 50; ++round) {
        DynAny_var d = mine->create_dyn_any_from_type_code(t.choice);
        DynAny_var copy = d->copy();
        equal_copies[i] += copy->equal(d) ? 1 : 0;
        copy->destroy();
        d->destroy();
      }
    });
  }
  for (std::thread& w : workers) w.join();
  for (int i = 0; i < threads; ++i) {
    EXPECT_EQ(seen[i], factory.in());
    EXPECT_EQ(equal_copies[i], 50);
  }
}

}  // namespace
