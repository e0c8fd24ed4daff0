// The naming context servant through its references: bindings and their listing, compound names walked through the
// daemon's own contexts or passed on to others, and the life of a context.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "naming_fixture.h"

namespace {

// Adds to the fixture a readable form of listings and a count of the live contexts, which the
// tests use to notice a context that is left behind or given up twice.
class Contexts : public NamingTest {
 protected:
  void SetUp() override { start(); }

  // The context's bindings as "id.kind" with "/" after a context, through list and its iterator.
  static std::vector<std::string> listed(const CosNaming::BindingList& bl) {
    std::vector<std::string> out;
    for (CORBA::ULong i = 0; i < bl.length(); ++i) {
      const CosNaming::Binding& b = bl[i];
      // EXPECT, because the ASSERT macros return without a value and cannot stand in a function
      // that returns a vector.
      EXPECT_EQ(b.binding_name.length(), 1u);
      out.push_back(std::string(b.binding_name[0].id.in()) + "." + b.binding_name[0].kind.in() +
                    (b.binding_type == CosNaming::ncontext ? "/" : ""));
    }
    return out;
  }
  // Tests compare this with a count they took earlier and not with a fixed number, since the
  // fixture makes contexts of its own.
  static size_t live() { return naming::live_contexts().snapshot().size(); }
};

using Strings = std::vector<std::string>;

// The order is by id and then by kind, whatever the order of binding: d, b, c, a.z and a go in,
// and a limit of 2 hands out "a." and "a.z", which leaves b, c and d to the iterator.
TEST_F(Contexts, ListHandsOutTheFirstBindingsInOrderAndTheRestThroughASnapshotIterator) {
  CORBA::Object_var thing = object("thing");
  for (const char* id : {"d", "b", "c"}) root->bind(word(id), thing.in());
  // Kind is part of the key, so this binding and the context bound as "a" with an empty kind stand
  // side by side.
  root->bind(name_of({{"a", "z"}}), thing.in());
  CosNaming::NamingContext_var sub = root->bind_new_context(word("a"));

  CosNaming::BindingList_var bl;
  CosNaming::BindingIterator_var bi;
  root->list(2, bl.out(), bi.out());
  EXPECT_EQ(listed(bl.in()), (Strings{"a./", "a.z"}));
  ASSERT_FALSE(CORBA::is_nil(bi.in()));

  // Later changes of the context do not reach the iterator.
  root->unbind(word("c"));
  // The iterator must still give c, which is gone by now, and must not give e.
  root->bind(word("e"), thing.in());

  // Asking for none takes nothing from the iterator; true only tells that bindings are left, and
  // the next call still begins at b.
  EXPECT_TRUE(bi->next_n(0, bl.out()));
  EXPECT_EQ(bl->length(), 0u);
  // Ten are asked for and three are left: a short batch still returns true, and false comes only
  // from the call that finds nothing.
  EXPECT_TRUE(bi->next_n(10, bl.out()));
  EXPECT_EQ(listed(bl.in()), (Strings{"b.", "c.", "d."}));
  EXPECT_FALSE(bi->next_n(10, bl.out()));
  EXPECT_EQ(bl->length(), 0u);
  // Even at the end the out parameter holds a binding that can be read, with an empty name and the
  // type nobject.
  CosNaming::Binding_var b;
  EXPECT_FALSE(bi->next_one(b.out()));
  EXPECT_EQ(b->binding_name.length(), 0u);
  EXPECT_EQ(b->binding_type, CosNaming::nobject);

  bi->destroy();
  EXPECT_EQ(outcome([&] { bi->next_one(b.out()); }), "OBJECT_NOT_EXIST");
}

// An iterator is made only when something is left over: 0 of 0 and 2 of 2 give nil, 0 of 2 gives
// one that starts at the first binding.
TEST_F(Contexts, ListOfAtLeastAllBindingsGivesNoIteratorAndListOfNoneGivesOneOverAll) {
  CosNaming::BindingList_var bl;
  CosNaming::BindingIterator_var bi;
  root->list(0, bl.out(), bi.out());
  EXPECT_EQ(bl->length(), 0u);
  EXPECT_TRUE(CORBA::is_nil(bi.in()));

  CORBA::Object_var thing = object("thing");
  for (const char* id : {"x", "y"}) root->bind(word(id), thing.in());
  root->list(2, bl.out(), bi.out());
  EXPECT_EQ(listed(bl.in()), (Strings{"x.", "y."}));
  EXPECT_TRUE(CORBA::is_nil(bi.in()));

  root->list(0, bl.out(), bi.out());
  EXPECT_EQ(bl->length(), 0u);
  CosNaming::Binding_var b;
  // ASSERT, since the next line indexes into the name of the binding, which has no components if
  // nothing was found.
  ASSERT_TRUE(bi->next_one(b.out()));
  EXPECT_STREQ(b->binding_name[0].id.in(), "x");
  EXPECT_TRUE(bi->next_n(5, bl.out()));
  EXPECT_EQ(listed(bl.in()), (Strings{"y."}));
  bi->destroy();
}

// Either rebind may replace a binding of the other type. The listings show one entry each time, so
// the new type takes the place of the old one and is not stored beside it.
TEST_F(Contexts, BindRefusesABoundNameAndRebindReplacesReferenceAndType) {
  CORBA::Object_var first = object("first");
  CORBA::Object_var second = object("second");
  root->bind(word("n"), first.in());
  EXPECT_EQ(outcome([&] { root->bind(word("n"), second.in()); }), "AlreadyBound");
  EXPECT_EQ(resolved(word("n")), "first");

  CosNaming::NamingContext_var sub = root->new_context();
  CosNaming::BindingList_var bl;
  CosNaming::BindingIterator_var bi;
  root->rebind_context(word("n"), sub.in());
  root->list(10, bl.out(), bi.out());
  EXPECT_EQ(listed(bl.in()), (Strings{"n./"}));
  root->rebind(word("n"), second.in());
  root->list(10, bl.out(), bi.out());
  EXPECT_EQ(listed(bl.in()), (Strings{"n."}));
  EXPECT_EQ(resolved(word("n")), "second");

  // One component with empty id and kind is a name like others, unlike the name of length zero,
  // and a nil reference can be bound and is resolved as nil.
  root->bind(name_of({{"", ""}}), CORBA::Object::_nil());
  EXPECT_EQ(resolved(name_of({{"", ""}})), "nil");
}

TEST_F(Contexts, EveryNameOperationRefusesTheEmptyName) {
  const CosNaming::Name empty;
  CORBA::Object_var thing = object("thing");
  CosNaming::NamingContext_var sub = root->new_context();
  EXPECT_EQ(outcome([&] { root->bind(empty, thing.in()); }), "InvalidName");
  EXPECT_EQ(outcome([&] { root->rebind(empty, thing.in()); }), "InvalidName");
  EXPECT_EQ(outcome([&] { root->bind_context(empty, sub.in()); }), "InvalidName");
  EXPECT_EQ(outcome([&] { root->rebind_context(empty, sub.in()); }), "InvalidName");
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(empty); }), "InvalidName");
  EXPECT_EQ(outcome([&] { root->unbind(empty); }), "InvalidName");
  EXPECT_EQ(outcome([&] { CosNaming::NamingContext_var c = root->bind_new_context(empty); }), "InvalidName");
}

// Compound names through contexts of this daemon give what the context further down answers, however the reference
// to it was made.
TEST_F(Contexts, CompoundNamesGiveWhatTheContextFurtherDownAnswers) {
  CORBA::Object_var thing = object("thing");
  CosNaming::NamingContext_var dir = root->bind_new_context(word("dir"));
  root->bind(word("obj"), thing.in());
  root->bind_context(word("nil"), CosNaming::NamingContext::_nil());
  // A reference to dir that the ORB did not make collocated, as one read back as text before dir was active.
  CORBA::Object_var plain = new CORBA::Object(new CORBA::IOR(*dir->_ior()));
  // Put directly into the servant, because bind_context would recognise the daemon's own context
  // and keep its own reference in place of this one.
  root_servant->restore_binding(word("plain")[0], CosNaming::ncontext, plain.in());
  // A context binding to something that is no naming context.
  dir->bind(word("x"), thing.in());
  // The binding of x has to exist before this list call: with dir empty, a limit of 0 would give a
  // nil iterator and "iter" would only repeat the case of "nil".
  CosNaming::BindingList_var bl;
  CosNaming::BindingIterator_var iterator;
  dir->list(0, bl.out(), iterator.out());
  root_servant->restore_binding(word("iter")[0], CosNaming::ncontext, iterator.in());

  // Both names lead to the same context, so each expectation must hold word for word on both ways.
  for (const char* via : {"dir", "plain"}) {
    SCOPED_TRACE(via);
    // The first component is used up on the way to dir, so the rest of the name in the answers
    // starts at the component dir looked for.
    const CosNaming::Name missing = name_of({{via, ""}, {"missing", "k"}});
    EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(missing); }), "NotFound(0, missing.k)");
    EXPECT_EQ(outcome([&] { root->unbind(missing); }), "NotFound(0, missing.k)");
    EXPECT_EQ(outcome([&] {
                root->bind(name_of({{via, ""}, {"a", ""}, {"b", ""}}), thing.in());
              }),
              "NotFound(0, a. b.)");
    // Here x exists but is bound as an object, so the walk cannot go on through it. That is told
    // apart from a missing component, and the exception carries a nil context and an empty rest.
    EXPECT_EQ(outcome([&] {
                root->bind(name_of({{via, ""}, {"x", ""}, {"b", ""}}), thing.in());
              }),
              "CannotProceed(nil,0)");
    EXPECT_EQ(outcome([&] { root->bind(name_of({{via, ""}, {"x", ""}}), thing.in()); }), "AlreadyBound");

    // The name differs per pass because both passes create their context in the same dir, where it
    // stays bound; a shared name would end the second pass in AlreadyBound.
    CosNaming::Name made = name_of({{via, ""}, {std::string("made-").append(via).c_str(), ""}});
    CosNaming::NamingContext_var fresh = root->bind_new_context(made);
    // Extends the name by a leaf inside the new context, so that binding, resolving and unbinding
    // each pass through two contexts below the root.
    made.length(3);
    made[2] = word("leaf")[0];
    root->bind(made, thing.in());
    EXPECT_EQ(resolved(made), "thing");
    root->unbind(made);
    EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(made); }), "NotFound(0, leaf.)");
  }
  // When the root itself misses the first component, the rest is the whole name.
  EXPECT_EQ(outcome([&] {
              CORBA::Object_var o = root->resolve(name_of({{"gone", ""}, {"x", ""}}));
            }),
            "NotFound(0, gone. x.)");
  // Three bindings that cannot be walked through: one of object type, a context binding that is
  // nil, and a context binding to an iterator.
  for (const char* through : {"obj", "nil", "iter"}) {
    EXPECT_EQ(outcome([&] {
                CORBA::Object_var o = root->resolve(name_of({{through, ""}, {"x", ""}}));
              }),
              "CannotProceed(nil,0)")
        << through;
  }
  EXPECT_EQ(outcome([&] {
              root->rebind_context(name_of({{"nil", ""}, {"x", ""}}), dir.in());
            }),
            "CannotProceed(nil,0)");
  iterator->destroy();
}

// Bound under itself through its own reference, or through one read back as text before the context was active,
// which the ORB did not make collocated.
TEST_F(Contexts, AHundredThousandComponentNameThroughASelfBoundContextIsWalked) {
  CosNaming::NamingContext_var loop = root->bind_new_context(word("loop"));
  // The context now holds itself, so a name may repeat "loop" as often as it likes and stay in the
  // same place.
  loop->bind_context(word("loop"), loop.in());
  CosNaming::NamingContext_var plain = root->bind_new_context(word("plain"));
  CORBA::Object_var again = new CORBA::Object(new CORBA::IOR(*plain->_ior()));
  // Takes the last entry of the registry to be the context made just above, so no other context
  // may be created between the two lines.
  naming::ContextRef plain_servant = naming::live_contexts().snapshot().back();
  // As a direct restore, this keeps the plain reference; bind_context would store the daemon's own
  // and the slower path would go untested.
  plain_servant->restore_binding(word("plain")[0], CosNaming::ncontext, again.in());

  // Through the plain reference each step asks the ORB again, which costs more; a call per step would overflow the
  // stack long before 20,000.
  const struct {
    const char* self;
    CORBA::ULong n;
  } cases[] = {{"loop", 100000}, {"plain", 20000}};
  for (const auto& [self, n] : cases) {
    SCOPED_TRACE(self);
    CosNaming::Name name;
    name.length(n);
    // Fills all but the last component. With n = 100000 that is 99,999 times "loop": the first
    // leads from the root into the context, the others from the context to itself.
    for (CORBA::ULong i = 0; i + 1 < n; ++i) name[i] = word(self)[0];
    name[n - 1] = word("end")[0];

    CORBA::Object_var thing = object("thing");
    root->bind(name, thing.in());
    EXPECT_EQ(resolved(name), "thing");
    // The two-component name reaches the same binding, which shows that the long walk ended in the
    // context itself.
    EXPECT_EQ(resolved(name_of({{self, ""}, {"end", ""}})), "thing");
    root->unbind(name);
    EXPECT_EQ(outcome([&] { CORBA::Object_var o = root->resolve(name); }), "NotFound(0, end.)");
  }
}

// The check for bindings comes before the one for permission, so the root answers NotEmpty while x
// is bound and NO_PERMISSION only once it is empty. Neither refusal may leave it marked as
// destroyed, which the last bind shows.
TEST_F(Contexts, TheRootCannotBeDestroyedAndGoesOnServing) {
  CORBA::Object_var thing = object("thing");
  root->bind(word("x"), thing.in());
  EXPECT_EQ(outcome([&] { root->destroy(); }), "NotEmpty");
  root->unbind(word("x"));
  EXPECT_EQ(outcome([&] { root->destroy(); }), "NO_PERMISSION");
  root->bind(word("y"), thing.in());
  EXPECT_EQ(resolved(word("y")), "thing");
}

TEST_F(Contexts, ADestroyedContextLeavesTheRegistryAndAnswersNothingMore) {
  const size_t before = live();
  CosNaming::NamingContext_var sub = root->bind_new_context(word("sub"));
  EXPECT_EQ(live(), before + 1);
  CORBA::Object_var thing = object("thing");
  sub->bind(word("x"), thing.in());
  // The refused destroy must leave the context usable, as the unbind that follows depends on it.
  EXPECT_EQ(outcome([&] { sub->destroy(); }), "NotEmpty");
  sub->unbind(word("x"));
  sub->destroy();
  EXPECT_EQ(live(), before);
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = sub->resolve(word("x")); }), "OBJECT_NOT_EXIST");
  // The binding that names it stays, and leads nowhere.
  EXPECT_EQ(outcome([&] {
              CORBA::Object_var o = root->resolve(name_of({{"sub", ""}, {"x", ""}}));
            }),
            "OBJECT_NOT_EXIST");

  // A servant that a caller still holds refuses every operation once destroyed, a second destroy included.
  naming::ContextRef held = naming::NamingContext_impl::create();
  CORBA::Object_var obj = contexts->servant_to_reference(held.in());
  CosNaming::NamingContext_var ref = CosNaming::NamingContext::_narrow(obj.in());
  ref->destroy();
  EXPECT_EQ(live(), before);
  EXPECT_EQ(outcome([&] { held->bind(word("x"), thing.in()); }), "OBJECT_NOT_EXIST");
  EXPECT_EQ(outcome([&] { CosNaming::NamingContext_var c = held->new_context(); }), "OBJECT_NOT_EXIST");
  EXPECT_EQ(outcome([&] { held->destroy(); }), "OBJECT_NOT_EXIST");
  // Neither the refused new_context nor the second destroy may change the registry.
  EXPECT_EQ(live(), before);
}

// The name is taken, so the context meant for it has no one to hold it and must be out of the
// registry again when AlreadyBound arrives.
TEST_F(Contexts, AFailedBindNewContextLeavesNoContextInTheRegistry) {
  CORBA::Object_var thing = object("thing");
  root->bind(word("x"), thing.in());
  const size_t before = live();
  EXPECT_EQ(outcome([&] { CosNaming::NamingContext_var c = root->bind_new_context(word("x")); }), "AlreadyBound");
  EXPECT_EQ(live(), before);
  CosNaming::NamingContext_var made = root->bind_new_context(word("y"));
  EXPECT_EQ(live(), before + 1);
  // The new context starts empty: the x bound in the root is not visible through it.
  EXPECT_EQ(outcome([&] { CORBA::Object_var o = made->resolve(word("x")); }), "NotFound(0, x.)");
}

TEST_F(Contexts, ContextsThisDaemonDoesNotServeAreStoredAsGiven) {
  // Another naming daemon's POA has the same name, so its contexts' ids pass for this POA's.
  PortableServer::ObjectId_var unknown = PortableServer::string_to_ObjectId("elsewhere");
  // Makes a reference with an id that no servant is active under, so the daemon can find no
  // context of its own for it.
  CORBA::Object_var elsewhere =
      contexts->create_reference_with_id(unknown.in(), "IDL:omg.org/CosNaming/NamingContext:1.0");
  CosNaming::NamingContext_var other = CosNaming::NamingContext::_narrow(elsewhere.in());
  root->bind_context(word("other"), other.in());
  EXPECT_EQ(resolved(word("other")), key_of(other.in()));

  // The second case is an id this POA did serve until the destroy. No servant stands behind it any
  // more, so the reference is stored unchanged, and rebind_context also binds a name that was
  // free.
  CosNaming::NamingContext_var gone = root->new_context();
  gone->destroy();
  root->rebind_context(word("gone"), gone.in());
  EXPECT_EQ(resolved(word("gone")), key_of(gone.in()));

  // A reference to one of its own contexts is kept as the daemon's own.
  CosNaming::NamingContext_var own = root->new_context();
  CORBA::Object_var plain = new CORBA::Object(new CORBA::IOR(*own->_ior()));
  CosNaming::NamingContext_var plain_context = CosNaming::NamingContext::_narrow(plain.in());
  root->bind_context(word("own"), plain_context.in());
  CORBA::Object_var kept = root->resolve(word("own"));
  // Only a collocated reference is a StubBase. The one passed in was built from a bare IOR, so the
  // cast succeeds only if the daemon stored its own reference instead.
  EXPECT_NE(dynamic_cast<PortableServer::StubBase*>(kept.in()), nullptr);
}

// Under threads: a destroy and a change of one context never both succeed, and two destroys give the context up once.
TEST_F(Contexts, DestroyRacingABindOrAnotherDestroySucceedsExactlyOnce) {
  CORBA::Object_var thing = object("thing");
  const size_t before = live();
  for (int round = 0; round < 100; ++round) {
    for (const bool second_destroy : {false, true}) {
      CosNaming::NamingContext_var sub = root->new_context();
      // Each thread writes one of these strings, and they are read only after both joins, so they
      // need no lock.
      std::string destroyed;
      std::string other;
      std::thread destroyer([&] { destroyed = outcome([&] { sub->destroy(); }); });
      std::thread changer([&] {
        other = second_destroy ? outcome([&] { sub->destroy(); }) : outcome([&] { sub->bind(word("x"), thing.in()); });
      });
      destroyer.join();
      changer.join();
      const std::vector<std::string> pair = {destroyed, other};
      if (second_destroy) {
        EXPECT_TRUE(pair == Strings({"ok", "OBJECT_NOT_EXIST"}) || pair == Strings({"OBJECT_NOT_EXIST", "ok"}))
            << destroyed << " " << other;
      } else {
        // If the destroy comes first, the bind finds no context; if the bind comes first, the
        // destroy finds a binding. Two times "ok" would mean a binding accepted into a context
        // already given up.
        EXPECT_TRUE(pair == Strings({"ok", "OBJECT_NOT_EXIST"}) || pair == Strings({"NotEmpty", "ok"}))
            << destroyed << " " << other;
        // The bind won, so the context is still alive and holds x. It has to be emptied and
        // destroyed here, or the count below would be one too high.
        if (other == "ok") {
          sub->unbind(word("x"));
          sub->destroy();
        }
      }
      // ASSERT, because every later round compares with the same starting count and would fail
      // again after one leak.
      ASSERT_EQ(live(), before);
    }
  }
}

}  // namespace
