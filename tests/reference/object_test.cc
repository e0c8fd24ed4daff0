/*
 * Builds object references from hand-made IORs and checks what they answer about identity,
 * repository id, key, forwarding and reference counts; no test invokes an operation. The helper
 * iiop_ior gives an IOR with a single profile, so that two references differ in just the key, port
 * or repository id a test picks. Forwarding is tried on one thread first, then on four at once.
 * Local objects, which have no IOR, are followed through a subclass that counts its live
 * instances.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>

#include <thread>
#include <vector>

namespace {

using ZORV::InetAddress;

// The key's length comes from strlen, so it ends at its first zero octet. Callers pass the new IOR
// straight to a CORBA::Object and none deletes it.
CORBA::IOR* iiop_ior(const char* repoid, const char* key, CORBA::UShort port) {
  return new CORBA::IOR(
      repoid, {new ZORV::IIOPProfile(reinterpret_cast<const CORBA::Octet*>(key),
                                     static_cast<CORBA::ULong>(std::strlen(key)), InetAddress("127.0.0.1", port))});
}

// Holds the caller's int by reference, so that int must outlive the instance: the destructor still
// writes to it.
class Counter : public CORBA::LocalObject {
 public:
  explicit Counter(int& alive) : alive_(alive) { ++alive_; }
  ~Counter() override { --alive_; }

 private:
  int& alive_;
};

TEST(Object, NilAndReleaseFollowTheMapping) {
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object::_nil()));
  CORBA::release(CORBA::Object::_nil());
  EXPECT_EQ(CORBA::Object::_duplicate(nullptr), nullptr);

  CORBA::Object_var ref = new CORBA::Object(iiop_ior("IDL:A:1.0", "k", 1));
  CORBA::Object_var other = CORBA::Object::_duplicate(ref.in());
  EXPECT_EQ(ref->_refcnt(), 2);
  EXPECT_FALSE(CORBA::is_nil(ref));
}

TEST(Object, IdentityComparesIORsAndIgnoresTheRepositoryId) {
  CORBA::Object_var a = new CORBA::Object(iiop_ior("IDL:A:1.0", "k", 1));
  CORBA::Object_var same = new CORBA::Object(iiop_ior("IDL:B:1.0", "k", 1));
  CORBA::Object_var other_key = new CORBA::Object(iiop_ior("IDL:A:1.0", "l", 1));
  CORBA::Object_var no_ior = new CORBA::Object;

  struct Case {
    CORBA::Object_ptr a, b;
    bool equivalent;
  } const cases[] = {
      {nullptr, nullptr, true}, {a, nullptr, false},   {nullptr, a, false}, {a, a, true},
      {a, same, true},          {a, other_key, false}, {a, no_ior, false},  {no_ior, no_ior, true},
  };
  // The static form, because either side may be null here.
  for (const Case& c : cases) EXPECT_EQ(CORBA::Object::_is_equivalent(c.a, c.b), c.equivalent);

  // Equivalent references must hash alike, or a hash table would miss one of them. A maximum of 0
  // must answer 0.
  EXPECT_EQ(a->_hash(1000), same->_hash(1000));
  EXPECT_EQ(a->_hash(0), 0u);
}

TEST(Object, AReferenceWithoutIORAnswersEmpty) {
  CORBA::Object_var none = new CORBA::Object;
  EXPECT_STREQ(none->_repoid(), "");
  EXPECT_STREQ(none->_ident(), "");
  EXPECT_EQ(none->_ior_fwd(), nullptr);
  EXPECT_LT(none->_hash(100), 100u);

  // Only unreachable profiles: no key to show.
  CORBA::Object_var unknown = new CORBA::Object(new CORBA::IOR("", {new ZORV::UnknownProfile(7777)}));
  EXPECT_STREQ(unknown->_ident(), "");
}

TEST(Object, IdentShowsTheKeyInHex) {
  CORBA::Object_var ref = new CORBA::Object(iiop_ior("IDL:A:1.0", "a/\xff", 1));
  // The octets 0x61, 0x2f and 0xff give two digits apiece; a sign-extended 0xff would show as a
  // longer run of f.
  EXPECT_STREQ(ref->_ident(), "612fff");
  EXPECT_STREQ(ref->_repoid(), "IDL:A:1.0");
}

TEST(Object, ForwardingChangesTheTargetButNotTheOwnIOROrHash) {
  CORBA::Object_var ref = new CORBA::Object(iiop_ior("IDL:A:1.0", "k", 1));
  CORBA::Object_var target = new CORBA::Object(iiop_ior("IDL:A:1.0", "k", 2));
  const CORBA::ULong hash = ref->_hash(9973);

  ref->_forward(target);
  EXPECT_TRUE(ref->_is_forwarded());
  EXPECT_EQ(*ref->_ior_fwd(), *target->_ior());
  EXPECT_NE(*ref->_ior(), *target->_ior());
  EXPECT_EQ(ref->_hash(9973), hash);

  // A copy has IORs of its own, and is forwarded as the original is, whether made or assigned.
  CORBA::Object_var copy = new CORBA::Object(*ref);
  EXPECT_TRUE(copy->_is_forwarded());
  EXPECT_EQ(*copy->_ior_fwd(), *target->_ior());
  // Undone on the copy alone, to show that the two share no forwarding state.
  copy->_unforward();
  EXPECT_TRUE(ref->_is_forwarded());
  EXPECT_FALSE(copy->_is_forwarded());
  EXPECT_EQ(copy->_refcnt(), 1);
  *copy = *ref;
  EXPECT_EQ(*copy->_ior_fwd(), *target->_ior());
  *copy = *target;
  EXPECT_FALSE(copy->_is_forwarded());
  EXPECT_EQ(*copy->_ior_fwd(), *target->_ior());

  ref->_unforward();
  EXPECT_EQ(ref->_ior_fwd().get(), ref->_ior());
  ref->_forward(target);
  EXPECT_EQ(*ref->_ior_fwd(), *target->_ior()) << "forwarded again after a return";
}

TEST(Object, CallersKeepTheirSnapshotWhileOthersForward) {
  CORBA::Object_var ref = new CORBA::Object(iiop_ior("IDL:A:1.0", "k", 1));
  CORBA::Object_var target = new CORBA::Object(iiop_ior("IDL:A:1.0", "k", 2));
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] {
      for (int n = 0; n < 2000; ++n) {
        if (i % 2 == 0) {
          n % 2 ? ref->_unforward() : ref->_forward(target);
        } else {
          // The shared_ptr keeps this IOR alive even if another thread changes the forward
          // meanwhile. Both IORs have one profile, so the count is 1 whichever is in force.
          const std::shared_ptr<CORBA::IOR> talk = ref->_ior_fwd();
          EXPECT_EQ(talk->profile_count(), 1u);
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
}

TEST(LocalObject, CountsItsReferencesAndIsItsOwnIdentity) {
  int alive = 0;
  auto* local = new Counter(alive);
  CORBA::Object_ptr as_object = local;
  EXPECT_EQ(as_object->_ior(), nullptr);
  local->_add_ref();
  EXPECT_EQ(local->_refcount_value(), 2u);
  EXPECT_TRUE(as_object->_is_equivalent(local));
  auto* another = new Counter(alive);
  // Neither has an IOR, so two absent IORs must not count as equal: a local object is told by its
  // address.
  EXPECT_FALSE(local->_is_equivalent(another));
  EXPECT_EQ(local->_hash(0), 0u);
  EXPECT_STREQ(as_object->_repoid(), "");

  local->_remove_ref();
  // The count is 1 after the line above, so a release through the base pointer must reach that
  // same count and delete the object.
  CORBA::release(as_object);
  another->_remove_ref();
  EXPECT_EQ(alive, 0);
}

}  // namespace
