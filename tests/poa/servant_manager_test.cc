// The skeletons of the adapter activator and the servant managers, and the collocated stubs through which the POA
// calls them: what they are, what they narrow to, and how a call reaches the application's servant.
#include <CORBA.h>
#include <gtest/gtest.h>

#include "servant_fixtures.h"

#include <string>

namespace {

using namespace PortableServer;
using servant_fixtures::Counted;
using servant_fixtures::FakePOA;

// Counts the calls that arrive, and on request answers incarnate with a forward instead of a
// servant.
class Activator : public POA_PortableServer::ServantActivator {
 public:
  int incarnations = 0;
  int etherealizations = 0;
  bool forwards = false;

  Servant incarnate(const ObjectId&, POA_ptr) override {
    // Counted before the possible throw, so a call that ends in a forward is counted too.
    ++incarnations;
    if (forwards) {
      // The exception holds a reference of its own, so the _var may release this one while the
      // exception is on its way.
      CORBA::Object_var elsewhere = servant_fixtures::remote_object();
      zorv_throw(ForwardRequest(elsewhere));
    }
    // No reference is added for the caller. The counts seen in the tests therefore come from the
    // stub and the POA alone.
    return this;
  }
  void etherealize(const ObjectId&, POA_ptr, Servant, CORBA::Boolean, CORBA::Boolean) override { ++etherealizations; }
};

class Locator : public POA_PortableServer::ServantLocator {
 public:
  Servant preinvoke(const ObjectId&, POA_ptr, const char*, ServantLocator::Cookie& cookie) override {
    // The servant's own address serves as the cookie, a value the test can recognise when it comes
    // back through the stub.
    cookie = this;
    return this;
  }
  void postinvoke(const ObjectId&, POA_ptr, const char*, ServantLocator::Cookie, Servant) override {}
};

// Keeps the name it was asked for, as proof that the argument came through the stub.
class AdapterMaker : public POA_PortableServer::AdapterActivator {
 public:
  std::string asked;
  CORBA::Boolean unknown_adapter(POA_ptr, const char* name) override {
    asked = name;
    return TRUE;
  }
};

TEST(ServantManagerSkeletons, AnswerTheirOwnInterfacesAndTheServantManagers) {
  Activator activator;
  Locator locator;
  AdapterMaker maker;
  const char* manager = "IDL:omg.org/PortableServer/ServantManager:1.0";
  struct Case {
    ServantBase* servant;
    const char* repoid;
    bool is;
  };
  // Each skeleton knows its own interface and, for the two managers, their common base. A sibling
  // interface is refused, and so is the id of CORBA::Object, which no skeleton here claims.
  const Case cases[] = {
      {&activator, "IDL:omg.org/PortableServer/ServantActivator:1.0", true},
      {&activator, manager, true},
      {&activator, "IDL:omg.org/PortableServer/ServantLocator:1.0", false},
      {&activator, "IDL:omg.org/CORBA/Object:1.0", false},
      {&locator, "IDL:omg.org/PortableServer/ServantLocator:1.0", true},
      {&locator, manager, true},
      {&maker, "IDL:omg.org/PortableServer/AdapterActivator:1.0", true},
      {&maker, manager, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repoid);
    EXPECT_EQ(c.servant->_is_a(c.repoid), c.is);
    // The two questions must agree: an id that _is_a accepts has to give a pointer from
    // _narrow_helper, and a refused one null.
    EXPECT_EQ(c.servant->_narrow_helper(c.repoid) != nullptr, c.is);
  }
  CORBA::String_var primary = locator._primary_interface(ObjectId(), nullptr);
  EXPECT_STREQ(primary.in(), "IDL:omg.org/PortableServer/ServantLocator:1.0");
  EXPECT_THROW(activator._get_interface(), CORBA::OBJ_ADAPTER);
}

TEST(ServantManagerSkeletons, NarrowToTheManagerPartWithOneReferenceAdded) {
  Counted<Locator> locator;
  // A successful _narrow adds a reference that the caller has to give back. Counted starts at 0,
  // so the count reads 1 here, and the failed narrow below leaves it there.
  POA_PortableServer::ServantManager* part = POA_PortableServer::ServantManager::_narrow(&locator);
  EXPECT_EQ(part, static_cast<POA_PortableServer::ServantManager*>(&locator));
  EXPECT_EQ(locator.refs, 1);
  EXPECT_EQ(POA_PortableServer::ServantActivator::_narrow(&locator), nullptr);
  EXPECT_EQ(locator.refs, 1);
}

TEST(ServantManagerSkeletons, AnswerAnyRequestWithBadOperation) {
  Activator activator;
  CORBA::Object_var target = servant_fixtures::remote_object();
  // Two of these are real operations of the interface, yet all are refused: the skeleton serves no
  // requests, and the calls come through the stub only. In "0/1" the minor code is 0 and 1 is
  // COMPLETED_NO.
  for (const char* op : {"incarnate", "_get_name", "etherealize"}) {
    CORBA::Request_var req = target->_request(op);
    EXPECT_EQ(servant_fixtures::serve(activator, req), "IDL:omg.org/CORBA/BAD_OPERATION:1.0 0/1") << op;
  }
  EXPECT_EQ(activator.incarnations, 0);
}

// The POA's view of its servant activator: the reference that _this gave, narrowed.
struct ActivatorThroughPOA {
  // The raw pointer is for setting what the fake answers; poa owns the object. Members go in
  // reverse order, so the stub and the servant are destroyed before poa lets go.
  FakePOA* fake = new FakePOA;
  POA_var poa = fake;
  Counted<Activator> servant;
  ServantActivator_var stub;

  // The servant is told its POA first, so that _this has one to activate it in. The narrowed stub
  // has its own reference and outlives ref. It may be nil, so the tests check it before use.
  ActivatorThroughPOA() {
    servant._activated_in(poa);
    CORBA::Object_var ref = servant._this();
    stub = ServantActivator::_narrow(ref);
  }
};

TEST(ServantManagerStubs, ReachTheServantDirectlyWhateverTheManagersState) {
  ActivatorThroughPOA through;
  ServantActivator_ptr stub = through.stub.in();
  ASSERT_NE(stub, nullptr);
  // The base is reached by narrowing to the same object, while the sibling ServantLocator gives
  // nil.
  ServantManager_var manager = ServantManager::_narrow(stub);
  EXPECT_EQ(manager.in(), static_cast<ServantManager_ptr>(stub));
  ServantLocator_var locator = ServantLocator::_narrow(stub);
  EXPECT_EQ(locator.in(), nullptr);

  // The stub finds its servant through reference_to_servant, which answers with this pointer and
  // adds a reference.
  through.fake->active = &through.servant;
  ObjectId_var oid = string_to_ObjectId("x");
  EXPECT_EQ(stub->incarnate(oid.in(), through.poa), &through.servant);
  stub->etherealize(oid.in(), through.poa, &through.servant, FALSE, FALSE);
  EXPECT_EQ(through.servant.incarnations, 1);
  EXPECT_EQ(through.servant.etherealizations, 1);
  // Each of the two calls was lent one reference, so 0 means that the stub gave both back.
  EXPECT_EQ(through.servant.refs, 0);
  // The bracket of ordinary collocated calls, which a holding manager refuses, is not used.
  EXPECT_EQ(through.fake->preinvokes, 0);
}

TEST(ServantManagerStubs, PassTheServantsExceptionOnAfterGivingItBack) {
  ActivatorThroughPOA through;
  ASSERT_NE(through.stub.in(), nullptr);
  through.fake->active = &through.servant;
  through.servant.forwards = true;
  ObjectId_var oid = string_to_ObjectId("x");
  try {
    through.stub->incarnate(oid.in(), through.poa);
    ADD_FAILURE() << "no forward";
  } catch (const ForwardRequest& forward) {
    EXPECT_FALSE(CORBA::is_nil(forward.forward_reference));
  }
  // The reference must be given back on the way out of an exception as well, or each forward would
  // leave the servant's count one higher.
  EXPECT_EQ(through.servant.refs, 0);
}

TEST(ServantManagerStubs, RaiseObjectNotExistWithoutAnActiveServant) {
  ActivatorThroughPOA through;
  ASSERT_NE(through.stub.in(), nullptr);
  // Here active is still null, so the fake raises ObjectNotActive. The stub turns that into
  // OBJECT_NOT_EXIST, and COMPLETED_NO tells the caller that nothing ran.
  ObjectId_var oid = string_to_ObjectId("x");
  try {
    through.stub->incarnate(oid.in(), through.poa);
    ADD_FAILURE() << "incarnated";
  } catch (const CORBA::OBJECT_NOT_EXIST& ex) {
    EXPECT_EQ(ex.minor(), 0u);
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
  // A servant of another kind is no servant for this stub either.
  Counted<AdapterMaker> maker;
  // The fake adds a reference before the stub can see that the servant is of the wrong kind, so
  // the refusal has to release it: maker.refs must end at 0.
  through.fake->active = &maker;
  EXPECT_THROW(through.stub->incarnate(oid.in(), through.poa), CORBA::OBJECT_NOT_EXIST);
  EXPECT_EQ(maker.refs, 0);
  EXPECT_EQ(through.servant.incarnations, 0);
}

TEST(ServantManagerStubs, CarryTheLocatorsCookieAndTheActivatorsAnswer) {
  FakePOA* fake = new FakePOA;
  POA_var poa = fake;
  Counted<Locator> locator;
  Counted<AdapterMaker> maker;
  locator._activated_in(poa);
  maker._activated_in(poa);
  CORBA::Object_var locator_ref = locator._this();
  CORBA::Object_var maker_ref = maker._this();
  ServantLocator_var locator_stub = ServantLocator::_narrow(locator_ref);
  AdapterActivator_var maker_stub = AdapterActivator::_narrow(maker_ref);
  ASSERT_NE(locator_stub.in(), nullptr);
  ASSERT_NE(maker_stub.in(), nullptr);

  // The fake answers with the same active servant whatever reference it is asked about, so it has
  // to be switched before calling the other stub.
  fake->active = &locator;
  ObjectId_var oid = string_to_ObjectId("x");
  ServantLocator::Cookie cookie = nullptr;
  EXPECT_EQ(locator_stub->preinvoke(oid.in(), poa, "op", cookie), &locator);
  EXPECT_EQ(cookie, static_cast<void*>(&locator));
  fake->active = &maker;
  EXPECT_TRUE(maker_stub->unknown_adapter(poa, "child"));
  EXPECT_EQ(maker.asked, "child");
  EXPECT_EQ(locator.refs, 0);
  EXPECT_EQ(maker.refs, 0);
}

}  // namespace
