// Requests reaching the POA through the ORB: object keys, the manager's states, and what the POA answers when it
// cannot serve.
#include <thread>

#include "poa_fixture.h"

namespace {

using Manager = PortableServer::POAManager;

// There is no SetUp here: a test calls start() itself, since one of them needs ORB options.
// start() does not activate the root's manager, so a test that expects replies from the root has
// to do that first.
class POARequests : public PoaTest {};

// Builds the expected Outcome from an exception's short name and its minor code. completed keeps
// its default, and the comparison in HeldRequestsFollowTheManager leaves it out.
Outcome failed(const char* exception, CORBA::ULong minor) {
  Outcome o;
  o.exception = system_id(exception);
  o.minor = minor;
  return o;
}

TEST_F(POARequests, PersistentKeysNameTheImplementationAndSurviveTheirPOA) {
  start({"-POAImplName", "NameService"});
  manager->activate();
  // Makes new policies on each call, because the POA is created twice and child() hands the
  // pointers over to a PolicyList that releases them. MULTIPLE_ID is needed since one servant is
  // activated under two ids.
  auto persistent = [this] {
    return std::vector<CORBA::Policy_ptr>{root->create_lifespan_policy(PortableServer::PERSISTENT),
                                          root->create_id_assignment_policy(PortableServer::USER_ID),
                                          root->create_id_uniqueness_policy(PortableServer::MULTIPLE_ID)};
  };
  // No manager is passed, so ns gets its own, which has to be activated separately before calls
  // are answered.
  PortableServer::POA_var ns = child("NameService", persistent());
  // sub receives no calls. It gives ns a child, with a slash in its name, that the destroy below
  // has to take along.
  PortableServer::POA_var sub = ns->create_POA("a/b", manager.in(), CORBA::PolicyList());
  PortableServer::POAManager_var(ns->the_POAManager())->activate();

  Echo* servant = new Echo("ns");
  struct Case {
    PortableServer::POA_ptr poa;
    const char* id;
    std::string key;
  };
  // When implementation, POA and object share one name, the key shrinks to that single name.
  // Otherwise the id follows a slash, and its own slashes and backslashes are escaped: a/b\c
  // becomes a\/b\\c, so the separators stay unambiguous.
  const Case cases[] = {
      {ns.in(), "NameService", "NameService"},
      {ns.in(), "a/b\\c", "NameService/a\\/b\\\\c"},
  };
  std::vector<CORBA::Object_var> refs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    c.poa->activate_object_with_id(oid(c.id), servant);
    refs.emplace_back(c.poa->id_to_reference(oid(c.id)));
    EXPECT_EQ(key_of(refs.back().in()), c.key);
    EXPECT_EQ(call(refs.back().in(), "echo").result, "ns:x");
  }

  // The POA goes and comes back, as after a restart: the same references reach the new one.
  ns->destroy(TRUE, TRUE);
  // The creator's reference is given up only now; until here it kept the servant alive
  // independently of the POA.
  servant->_remove_ref();
  // ns still holds the destroyed POA's object, so it can be questioned: it has no parent left and
  // refuses to make children.
  EXPECT_TRUE(CORBA::is_nil(PortableServer::POA_var(ns->the_parent()).in()));
  EXPECT_THROW(ns->create_POA("late", manager.in(), CORBA::PolicyList()), CORBA::BAD_INV_ORDER);
  EXPECT_THROW(root->find_POA("NameService", FALSE), PortableServer::POA::AdapterNonExistent);
  EXPECT_EQ(call(refs[0].in(), "echo").exception, system_id("OBJECT_NOT_EXIST"));
  // This time the POA goes under the root's manager, which is already active, so no second
  // activation is needed.
  ns = child("NameService", persistent(), manager.in());
  Echo* again = new Echo("again");
  ns->activate_object_with_id(oid("NameService"), again);
  ns->activate_object_with_id(oid("a/b\\c"), again);
  again->_remove_ref();
  for (CORBA::Object_var& ref : refs) EXPECT_EQ(call(ref.in(), "echo").result, "again:x");
}

TEST_F(POARequests, ReferencesOfAnotherIncarnationNameNoObject) {
  start();
  manager->activate();
  Echo* servant = new Echo("e");
  PortableServer::ObjectId_var id = root->activate_object(servant);
  servant->_remove_ref();
  CORBA::Object_var ref = root->id_to_reference(id.in());
  // Shows that the unaltered reference works, so the failures below come from the changed key
  // alone.
  ASSERT_TRUE(call(ref.in(), "echo").replied());

  const std::string key = key_of(ref.in());
  // Cuts off the object id with its slash and leaves what names this root POA: a key R/_0 gives R.
  const std::string root_id = key.substr(0, key.rfind('/'));
  struct Case {
    std::string key;
    CORBA::ULong minor;
  };
  // The key with the leading null byte is built with an explicit length of 3, because a plain
  // literal would end at that byte and give an empty string.
  const Case cases[] = {
      {"/1/2" + key.substr(root_id.size()), 0},  // another process: no adapter claims it
      {root_id + "/9999/" + "_0", 2},            // a transient POA that is gone
      {root_id + "/_unknown", 2},                // no such object in the root
      {root_id + std::string("\0/x", 3), 2},     // a key that does not decompose
      {"Default/lost/_0", 2},                    // a persistent POA nobody made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.key));
    CORBA::Object_var stale = with_key(ref.in(), c.key);
    const Outcome o = call(stale.in(), "echo");
    EXPECT_EQ(o.exception, system_id("OBJECT_NOT_EXIST"));
    EXPECT_EQ(o.minor, c.minor);
  }
}

// A request sent while the manager holds requests, and what the manager's next change does to it.
TEST_F(POARequests, HeldRequestsFollowTheManager) {
  // act receives the row's own POA and manager, so a row can change either one.
  struct Case {
    const char* change;
    std::function<void(PortableServer::POA_ptr, PortableServer::POAManager_ptr)> act;
    Outcome held;   // the answer of the request held before the change
    Outcome fresh;  // a request sent after it
  };
  Outcome reply;
  reply.result = "e:x";
  const Case cases[] = {
      {"activate", [](auto, auto m) { m->activate(); }, reply, reply},
      {"discard", [](auto, auto m) { m->discard_requests(FALSE); }, failed("TRANSIENT", 1), failed("TRANSIENT", 1)},
      {"deactivate, then destroy",
       [](auto, auto m) {
         m->deactivate(FALSE, FALSE);
         EXPECT_EQ(m->get_state(), Manager::INACTIVE);
         EXPECT_THROW(m->activate(), Manager::AdapterInactive);
       },
       failed("OBJECT_NOT_EXIST", 2), failed("OBJ_ADAPTER", 1)},
      {"destroy while holding", [](auto poa, auto) { poa->destroy(TRUE, TRUE); }, failed("OBJECT_NOT_EXIST", 2),
       failed("OBJECT_NOT_EXIST", 2)},
  };
  // The root's manager is not touched. Each row's child has its own manager, so one row's change
  // cannot reach the next.
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PortableServer::POA_var poa = child(c.change, {});
    PortableServer::POAManager_var mgr = poa->the_POAManager();
    ASSERT_EQ(mgr->get_state(), Manager::HOLDING);
    Echo* servant = new Echo("e");
    PortableServer::ObjectId_var id = poa->activate_object(servant);
    servant->_remove_ref();
    CORBA::Object_var ref = poa->id_to_reference(id.in());

    // The deferred send returns without waiting for an answer, and the poll shows that the request
    // is still pending before the change is made.
    CORBA::Request_var held = make_call(ref.in(), "echo");
    held->send_deferred();
    EXPECT_FALSE(held->poll_response());
    c.act(poa.in(), mgr.in());
    const Outcome fresh = call(ref.in(), "echo");
    EXPECT_EQ(fresh.exception, c.fresh.exception);
    EXPECT_EQ(fresh.minor, c.fresh.minor);
    // Deactivating refuses new requests but leaves the held one unanswered. Destroying the POA is
    // what ends it, so without this step the wait for its response below would have nothing to end
    // it.
    if (mgr->get_state() == Manager::INACTIVE) {
      EXPECT_FALSE(held->poll_response());
      poa->destroy(FALSE, FALSE);
    }
    const Outcome o = response_of(held.in());
    EXPECT_EQ(o.result, c.held.result);
    EXPECT_EQ(o.exception, c.held.exception);
    EXPECT_EQ(o.minor, c.held.minor);
    // For rows that have destroyed the POA already this is a second destroy, which must raise
    // nothing.
    poa->destroy(FALSE, FALSE);
  }
}

TEST_F(POARequests, EveryFailureOfTheServantIsOneReply) {
  start();
  manager->activate();
  Echo* servant = new Echo("e");
  servant->on("raise",
              [](Echo&, const std::string&) -> std::string { zorv_throw(CORBA::NO_MEMORY(7, CORBA::COMPLETED_YES)); });
  PortableServer::ObjectId_var id = root->activate_object(servant);
  servant->_remove_ref();
  CORBA::Object_var ref = root->id_to_reference(id.in());
  struct Case {
    const char* op;
    const char* exception;
    CORBA::ULong minor;
    CORBA::completion_status completed;
  };
  // A foreign C++ exception becomes UNKNOWN with COMPLETED_MAYBE, while a system exception keeps
  // the servant's own minor and completion status, here 7 and COMPLETED_YES.
  const Case cases[] = {
      {"throw_cpp", "UNKNOWN", 0x4f4d0001, CORBA::COMPLETED_MAYBE},
      {"raise", "NO_MEMORY", 7, CORBA::COMPLETED_YES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    const Outcome o = call(ref.in(), c.op);
    EXPECT_EQ(o.exception, system_id(c.exception));
    EXPECT_EQ(o.minor, c.minor);
    EXPECT_EQ(o.completed, c.completed);
  }
  // The servant serves on.
  EXPECT_EQ(call(ref.in(), "echo").result, "e:x");
}

TEST_F(POARequests, BuiltinOperationsAnswerForTheServant) {
  start();
  manager->activate();
  Echo* servant = new Echo("e");
  PortableServer::ObjectId_var id = root->activate_object(servant);
  servant->_remove_ref();
  CORBA::Object_var ref = root->id_to_reference(id.in());

  CORBA::Request_var is_a = ref->_request("_is_a");
  is_a->add_in_arg() <<= "IDL:omg.org/CORBA/Object:1.0";
  is_a->set_return_type(CORBA::_tc_boolean);
  is_a->invoke();
  ASSERT_EQ(is_a->env()->exception(), nullptr);
  // Starts as FALSE so that TRUE can only come from the reply. It is still TRUE when the second
  // answer is read into it, so that FALSE is a real answer too.
  CORBA::Boolean answer = FALSE;
  ASSERT_TRUE(is_a->return_value() >>= CORBA::Any::to_boolean(answer));
  EXPECT_TRUE(answer);

  CORBA::Request_var exists = ref->_request("_non_existent");
  exists->set_return_type(CORBA::_tc_boolean);
  exists->invoke();
  ASSERT_EQ(exists->env()->exception(), nullptr);
  ASSERT_TRUE(exists->return_value() >>= CORBA::Any::to_boolean(answer));
  EXPECT_FALSE(answer);
}

}  // namespace

namespace {

TEST_F(POARequests, AHeldRequestThatItsCallerGivesUpIsNeverServed) {
  start();
  Echo* servant = new Echo("e");
  PortableServer::ObjectId_var id = root->activate_object(servant);
  CORBA::Object_var ref = root->id_to_reference(id.in());
  {
    // Leaving this block releases the test's reference to the request while the manager still
    // holds it.
    CORBA::Request_var given_up = make_call(ref.in(), "echo");
    given_up->send_deferred();
  }
  CORBA::Request_var kept = make_call(ref.in(), "echo");
  kept->send_deferred();
  manager->activate();
  EXPECT_EQ(response_of(kept.in()).result, "e:x");
  // One call is kept's alone; two would mean that the abandoned request was served as well.
  EXPECT_EQ(servant->calls(), 1);
  servant->_remove_ref();
}

}  // namespace
