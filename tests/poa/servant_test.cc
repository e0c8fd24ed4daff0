// The servant bases: reference counting, the weak link to the POA a servant was activated in, _this inside and
// outside an upcall, the dynamic servant's interface checks, ties, and the conversions of object ids.
#include <CORBA.h>
#include <gtest/gtest.h>

#include "servant_fixtures.h"

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace PortableServer;
using servant_fixtures::FakeCurrent;
using servant_fixtures::FakePOA;

// Counts how often servants of this class are destroyed.
class Tracked : public virtual RefCountServantBase, public virtual DynamicImplementation {
 public:
  // The counter must outlive the servant, whose destructor adds to it in whichever thread drops
  // the last reference; hence the atomic.
  explicit Tracked(std::atomic<int>& deaths) : deaths_(deaths) {}
  ~Tracked() override { ++deaths_; }

  void invoke(CORBA::ServerRequest_ptr) override {}
  char* _primary_interface(const ObjectId&, POA_ptr) override { return CORBA::string_dup("IDL:Tracked:1.0"); }

 private:
  std::atomic<int>& deaths_;
};

TEST(RefCountServantBase, IsDeletedOnceByTheLastReferenceFromAnyThread) {
  std::atomic<int> deaths{0};
  auto* servant = new Tracked(deaths);
  std::vector<std::thread> threads;
  // Each thread adds a reference before it removes one, and the creator's own is held throughout,
  // so the count cannot reach zero here: 8 threads times 1000 balanced pairs leave it where it
  // was.
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([servant] {
      for (int i = 0; i < 1000; ++i) {
        servant->_add_ref();
        servant->_remove_ref();
      }
    });
  }
  servant->_add_ref();  // the POA's reference
  for (std::thread& t : threads) t.join();
  servant->_remove_ref();  // the creator lets go: the POA's keeps it alive
  EXPECT_EQ(deaths, 0);
  servant->_remove_ref();
  EXPECT_EQ(deaths, 1);
}

TEST(ServantBase, ForgetsAPOAThatWasDestroyedAndFallsBackToTheRootPOA) {
  std::atomic<int> deaths{0};
  auto* servant = new Tracked(deaths);
  FakePOA* first = new FakePOA;
  servant->_activated_in(first);
  {
    // The getter's result is an owned reference. The block ends its life before the release below,
    // which would otherwise not be the last one and would leave the POA alive.
    POA_var found = servant->_activated_in();
    EXPECT_EQ(found.in(), first);
  }
  first->destroy(TRUE, TRUE);
  CORBA::release(first);  // the POA is gone now
  // The servant's link must not count as a reference, or the POA would have outlived the release,
  // and it must read as nil rather than dangle.
  EXPECT_EQ(servant->_activated_in(), nullptr);

  POA_var root = new FakePOA;
  ZORV::enter_root_poa(root);
  // Outside an upcall and with its old POA gone, the servant is activated implicitly in the
  // entered root POA, which then becomes the POA it remembers.
  CORBA::Object_var ref = servant->_this();
  auto* root_fake = dynamic_cast<FakePOA*>(root.in());
  EXPECT_EQ(root_fake->last_activated, servant);
  POA_var now = servant->_activated_in();
  EXPECT_EQ(now.in(), root.in());

  root->destroy(TRUE, TRUE);
  EXPECT_EQ(ZORV::root_poa(), nullptr);
  ZORV::enter_root_poa(nullptr);
  // ref is still held here, yet one removal deletes the servant: an object reference does not
  // count as a reference to the servant.
  servant->_remove_ref();
  EXPECT_EQ(deaths, 1);
}

TEST(ServantBase, ThisInsideAnUpcallNamesTheRequestsTarget) {
  std::atomic<int> deaths{0};
  auto* servant = new Tracked(deaths);
  POA_var poa = new FakePOA;
  auto* current = new FakeCurrent;
  CORBA::Object_var current_holder = current;
  current->poa = POA::_duplicate(poa);
  current->reference = servant_fixtures::remote_object("IDL:Target:1.0");
  servant_fixtures::CurrentScope scope(current);

  current->servant = servant;
  CORBA::Object_var inside = servant->_this();
  EXPECT_EQ(inside.in(), current->reference.in());
  EXPECT_EQ(dynamic_cast<FakePOA*>(poa.in())->last_activated, nullptr);

  // Another servant's upcall is not this servant's.
  Tracked other(deaths);
  current->servant = &other;
  // Gives _this a POA to activate in once it finds that the running upcall belongs to other; no
  // root POA is entered in this test.
  servant->_activated_in(poa);
  CORBA::Object_var outside = servant->_this();
  EXPECT_NE(outside.in(), current->reference.in());
  EXPECT_EQ(dynamic_cast<FakePOA*>(poa.in())->last_activated, servant);
  // other is destroyed before scope and current are, so the pointer to it is cleared first.
  current->servant = nullptr;
  servant->_remove_ref();
}

// An interface repository that knows one interface, deriving from one other.
int repository_releases = 0;
// Only the address matters: it serves as the opaque InterfaceDef pointer that lookup hands out and
// the test compares, and nothing here reads through it.
int known_interface = 0;
CORBA::InterfaceDef_ptr lookup(const char* repoid) {
  return std::strcmp(repoid, "IDL:Tracked:1.0") == 0 ? reinterpret_cast<CORBA::InterfaceDef_ptr>(&known_interface)
                                                     : nullptr;
}
CORBA::Boolean is_a(CORBA::InterfaceDef_ptr, const char* repoid) { return std::strcmp(repoid, "IDL:Base:1.0") == 0; }
void release(CORBA::InterfaceDef_ptr) { ++repository_releases; }
const ZORV::InterfaceRepositoryHooks repository{lookup, is_a, release};

TEST(DynamicImplementation, AnswersItsOwnIdAndAsksTheInterfaceRepositoryForOthers) {
  std::atomic<int> deaths{0};
  auto* servant = new Tracked(deaths);
  POA_var poa = new FakePOA;
  servant->_activated_in(poa);

  // The servant's own id, from _primary_interface, is answered without a repository; a different
  // id needs one, and with none installed the call raises OBJ_ADAPTER instead of answering FALSE.
  EXPECT_TRUE(servant->_is_a("IDL:Tracked:1.0"));
  try {
    servant->_is_a("IDL:Base:1.0");
    ADD_FAILURE() << "answered without a repository";
  } catch (const CORBA::OBJ_ADAPTER& ex) {
    EXPECT_EQ(ex.minor(), 0u);
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
  EXPECT_THROW(servant->_get_interface(), CORBA::OBJ_ADAPTER);

  ZORV::install_interface_repository_hooks(&repository);
  EXPECT_TRUE(servant->_is_a("IDL:Base:1.0"));
  EXPECT_FALSE(servant->_is_a("IDL:Other:1.0"));
  // One release for each of the two questions asked of the repository: the InterfaceDef from
  // lookup is given back after a FALSE answer as well as after a TRUE one.
  EXPECT_EQ(repository_releases, 2);
  EXPECT_EQ(servant->_get_interface(), reinterpret_cast<CORBA::InterfaceDef_ptr>(&known_interface));
  EXPECT_EQ(servant->ServantBase::_get_interface("IDL:Unknown:1.0"), nullptr);
  ZORV::install_interface_repository_hooks(nullptr);
  servant->_remove_ref();
}

struct Target {
  explicit Target(int& deaths) : deaths_(deaths) {}
  ~Target() { ++deaths_; }
  int& deaths_;
};

class Tie : public POA_Tie_Base<Target>, public virtual DynamicImplementation {
 public:
  Tie(Target* t, POA_ptr poa, CORBA::Boolean release) : POA_Tie_Base<Target>(t, poa, release) {}
  void invoke(CORBA::ServerRequest_ptr) override {}
  char* _primary_interface(const ObjectId&, POA_ptr) override { return CORBA::string_dup("IDL:Tie:1.0"); }
  POA_ptr held_poa() const { return poa; }
};

TEST(POATieBase, DeletesOnlyTheObjectItOwnsAndCountsItsPOA) {
  int deaths = 0;
  POA_var poa = new FakePOA;
  const CORBA::Long before = poa->_refcnt();
  Target kept(deaths);
  {
    Tie tie(new Target(deaths), poa, TRUE);
    EXPECT_EQ(tie.held_poa(), poa.in());
    EXPECT_EQ(poa->_refcnt(), before + 1);
    // The reference overload leaves ownership with the caller: the tie deletes its first Target,
    // points at kept and stops being owner, so its destructor must not delete kept, which lives on
    // the stack.
    tie._tied_object(kept);  // the owned one goes now
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(tie._is_owner());
    EXPECT_EQ(tie._tied_object(), &kept);
  }
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(poa->_refcnt(), before);
}

TEST(ObjectIdConversions, RoundTripAndRefuseWhatHasNoForm) {
  ObjectId_var empty = string_to_ObjectId("");
  EXPECT_EQ(empty->length(), 0u);
  CORBA::String_var text = ObjectId_to_string(empty.in());
  EXPECT_STREQ(text.in(), "");
  ObjectId_var id = string_to_ObjectId("a/b");
  ASSERT_EQ(id->length(), 3u);
  EXPECT_EQ((*id)[1], '/');
  text = ObjectId_to_string(id.in());
  EXPECT_STREQ(text.in(), "a/b");

  const CORBA::WChar wide[] = {L'x', static_cast<CORBA::WChar>(0x1F600), 0};
  ObjectId_var wid = wstring_to_ObjectId(wide);
  ASSERT_EQ(wid->length(), 8u);
  // Each wide character becomes four octets, lowest first, and the terminator is left out: 0x1F600
  // gives 00 F6 01 00, so two characters make 8 octets. This expects a four-byte CORBA::WChar and
  // little-endian order.
  const CORBA::Octet expected[] = {'x', 0, 0, 0, 0x00, 0xF6, 0x01, 0x00};
  for (CORBA::ULong i = 0; i < 8; ++i) EXPECT_EQ((*wid)[i], expected[i]) << i;
  CORBA::WString_var back = ObjectId_to_wstring(wid.in());
  EXPECT_EQ(std::wstring(back.in()), std::wstring(wide));

  ObjectId six;
  six.length(6);
  for (CORBA::ULong i = 0; i < 6; ++i) six[i] = 'a';
  // Four zero octets would be a wide terminator inside the id, so the resulting string would end
  // before them and lose them.
  ObjectId zero;
  zero.length(4);
  for (CORBA::ULong i = 0; i < 4; ++i) zero[i] = 0;
  ObjectId_var embedded_id = string_to_ObjectId("ab");
  ObjectId embedded = embedded_id.in();
  // The id is now 'a' followed by 0; as a C string it would end after one character and not
  // convert back to the same id.
  embedded[1] = 0;
  const std::vector<std::function<void()>> refused = {
      [] { string_to_ObjectId(nullptr); },
      [] { wstring_to_ObjectId(nullptr); },
      [&] { CORBA::wstring_free(ObjectId_to_wstring(six)); },
      [&] { CORBA::wstring_free(ObjectId_to_wstring(zero)); },
      [&] { CORBA::string_free(ObjectId_to_string(embedded)); },
  };
  for (size_t i = 0; i < refused.size(); ++i) {
    try {
      refused[i]();
      ADD_FAILURE() << "case " << i << " converted";
    } catch (const CORBA::BAD_PARAM& ex) {
      EXPECT_EQ(ex.minor(), 0u);
      EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
    }
  }
}

}  // namespace
