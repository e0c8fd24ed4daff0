// How a POA finds the servant of a request under its policies: the active object map, a default servant, a servant
// activator, a servant locator, and POAs that an adapter activator makes on demand; and how an object that goes
// away during a call is etherealized.
#include <zorv/core/orb.h>
#include <zorv/core/policy_impl.h>

#include <thread>

#include "poa_fixture.h"

namespace {

using PS = PortableServer::POA;

// Makes an Echo on demand and counts what happens to it. The servants' handlers use this object
// and its counters, so it has to outlive them; the tests keep their reference until their last
// check.
class Activator : public virtual POA_PortableServer::ServantActivator,
                  public virtual PortableServer::RefCountServantBase {
 public:
  // The count goes up before the id is looked at, so a request that is forwarded counts as an
  // incarnation although no servant is made.
  PortableServer::Servant incarnate(const PortableServer::ObjectId& id, PortableServer::POA_ptr) override {
    ++incarnated;
    CORBA::String_var name = PortableServer::ObjectId_to_string(id);
    if (std::string(name.in()) == "moved") zorv_throw(PortableServer::ForwardRequest(forward.in()));
    auto* servant = new Echo("incarnated", &deleted);
    // Asks POACurrent which POA and id the running call belongs to, so the handler works for
    // whatever object it serves. The count it returns is taken inside the call: "0" on the first
    // one means that etherealize has not run yet.
    servant->on("deactivate", [this](Echo&, const std::string&) {
      CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", FALSE);
      CORBA::Object_var obj = orb->resolve_initial_references("POACurrent");
      PortableServer::Current_var current = PortableServer::Current::_narrow(obj.in());
      PortableServer::POA_var poa = current->get_POA();
      PortableServer::ObjectId_var id = current->get_object_id();
      poa->deactivate_object(id.in());
      return std::to_string(etherealized.load());
    });
    // Destroys the POA from within one of its own requests. As above, the returned count tells how
    // many objects had been etherealized before this call was over.
    servant->on("destroy", [this](Echo&, const std::string&) {
      CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", FALSE);
      CORBA::Object_var obj = orb->resolve_initial_references("POACurrent");
      PortableServer::Current_var current = PortableServer::Current::_narrow(obj.in());
      PortableServer::POA_var poa = current->get_POA();
      poa->destroy(TRUE, TRUE);
      return std::to_string(etherealized.load());
    });
    return servant;
  }
  // remaining is true while the servant still serves other ids. Only without such activations is
  // the reference from incarnate dropped, which lets the servant go.
  void etherealize(const PortableServer::ObjectId&, PortableServer::POA_ptr, PortableServer::Servant servant,
                   CORBA::Boolean, CORBA::Boolean remaining) override {
    ++etherealized;
    if (!remaining) servant->_remove_ref();
  }

  CORBA::Object_var forward;
  // The counters are atomic because calls change them while the handlers and the test read them,
  // whatever thread each runs on.
  std::atomic<int> incarnated{0};
  std::atomic<int> etherealized{0};
  std::atomic<int> deleted{0};
};

// Gives one servant to all requests and uses that servant's address as the cookie, so that
// postinvoke can tell whether it got back what preinvoke handed out.
class Locator : public virtual POA_PortableServer::ServantLocator, public virtual PortableServer::RefCountServantBase {
 public:
  PortableServer::Servant preinvoke(const PortableServer::ObjectId&, PortableServer::POA_ptr, const char*,
                                    PortableServer::ServantLocator::Cookie& cookie) override {
    cookie = &servant;
    return &servant;
  }
  void postinvoke(const PortableServer::ObjectId&, PortableServer::POA_ptr, const char* operation,
                  PortableServer::ServantLocator::Cookie cookie, PortableServer::Servant) override {
    // Several calls may end at once, so the list is guarded. The test reads it without the lock,
    // after its calls have returned.
    std::lock_guard lock(mutex);
    seen.push_back(std::string(operation) + (cookie == &servant ? " with its cookie" : " without"));
  }

  // A plain member, so it lives exactly as long as the locator, and nothing here deletes it by
  // releasing a count.
  Echo servant{"located"};
  std::mutex mutex;
  std::vector<std::string> seen;
};

// Creates the POA a request asks for, with one object in it. PERSISTENT and USER_ID make the key
// predictable, so a test can write it down before the POA exists.
class LazyPOAs : public virtual POA_PortableServer::AdapterActivator,
                 public virtual PortableServer::RefCountServantBase {
 public:
  CORBA::Boolean unknown_adapter(PortableServer::POA_ptr parent, const char* name) override {
    ++asked;
    CORBA::PolicyList policies;
    policies.length(2);
    policies[0] = parent->create_lifespan_policy(PortableServer::PERSISTENT);
    policies[1] = parent->create_id_assignment_policy(PortableServer::USER_ID);
    // The parent's manager is shared: a new one would start out holding, and the request that
    // caused the creation would wait.
    PortableServer::POAManager_var mgr = parent->the_POAManager();
    PortableServer::POA_var poa = parent->create_POA(name, mgr.in(), policies);
    // The servant is named after the POA, so the reply tells which POA served: lazy answers
    // "lazy:x".
    auto* servant = new Echo(name);
    poa->activate_object_with_id(oid("obj"), servant);
    servant->_remove_ref();
    // TRUE says that the POA now exists and the request can go on to it.
    return TRUE;
  }
  std::atomic<int> asked{0};
};

class POAServants : public PoaTest {
 protected:
  // The root's manager is active from the start. Children given manager.in() therefore serve at
  // once, while those created without a manager begin in the holding state.
  void SetUp() override {
    start();
    manager->activate();
  }

  // A reference of root's like any other, with key.
  CORBA::Object_ptr reference_with_key(const std::string& key) {
    // This id is never activated; the reference only lends its address and type. It can be
    // released on return because with_key works on a copy of its IOR.
    CORBA::Object_var any = root->create_reference_with_id(oid("any"), "IDL:test/Echo:1.0");
    return with_key(any.in(), key);
  }
};

TEST_F(POAServants, EveryWayOfFindingAServantServesACall) {
  Echo* target_servant = new Echo("target");
  PortableServer::ObjectId_var target_id = root->activate_object(target_servant);
  target_servant->_remove_ref();
  CORBA::Object_var target = root->id_to_reference(target_id.in());

  auto* activator = new Activator;
  // forward is a _var that releases what it holds, so it needs a reference of its own beside
  // target's.
  activator->forward = CORBA::Object::_duplicate(target.in());
  auto* locator = new Locator;
  auto* lazy = new LazyPOAs;
  Echo* default_servant = new Echo("default");

  struct Row {
    const char* name;
    std::vector<CORBA::Policy_ptr> policies;
    // Installs the servant or the servant manager, which is only possible once the row's POA
    // exists.
    std::function<void(PortableServer::POA_ptr)> arm;
    const char* id;
    std::vector<std::string> results;  // one call each
  };
  std::vector<Row> rows;
  rows.push_back({"default servant",
                  {root->create_request_processing_policy(PortableServer::USE_DEFAULT_SERVANT),
                   root->create_servant_retention_policy(PortableServer::NON_RETAIN),
                   root->create_id_assignment_policy(PortableServer::USER_ID)},
                  [&](PortableServer::POA_ptr poa) { poa->set_servant(default_servant); },
                  "anything",
                  {"default:x", "default:x"}});
  // Retention is left at its default, RETAIN, so the servant made by the first call stays in the
  // active object map and the second call finds it there.
  rows.push_back({"servant activator",
                  {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                   root->create_id_assignment_policy(PortableServer::USER_ID)},
                  [&](PortableServer::POA_ptr poa) {
                    PortableServer::ServantActivator_var ref = activator->_this();
                    poa->set_servant_manager(ref.in());
                    // A POA accepts a servant manager once; even the same one again is refused.
                    EXPECT_THROW(poa->set_servant_manager(ref.in()), CORBA::BAD_INV_ORDER);
                  },
                  "a",
                  {"incarnated:x", "incarnated:x"}});
  // Shares the activator with the row before. The id "moved" makes incarnate raise ForwardRequest,
  // so the answer comes from the target in the root POA. A single call keeps the incarnation count
  // at two.
  rows.push_back({"servant activator that forwards",
                  {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                   root->create_id_assignment_policy(PortableServer::USER_ID)},
                  [&](PortableServer::POA_ptr poa) {
                    PortableServer::ServantActivator_var ref = activator->_this();
                    poa->set_servant_manager(ref.in());
                  },
                  "moved",
                  {"target:x"}});
  // NON_RETAIN is what makes the POA ask a locator and not an activator. Id assignment stays at
  // SYSTEM_ID, and the reference with the chosen id "l" is accepted all the same.
  rows.push_back({"servant locator",
                  {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                   root->create_servant_retention_policy(PortableServer::NON_RETAIN)},
                  [&](PortableServer::POA_ptr poa) {
                    PortableServer::ServantLocator_var ref = locator->_this();
                    poa->set_servant_manager(ref.in());
                  },
                  "l",
                  {"located:x", "located:x"}});

  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    PortableServer::POA_var poa = child(row.name, row.policies, manager.in());
    row.arm(poa.in());
    // Creating a reference activates nothing, so finding a servant is left entirely to the call.
    CORBA::Object_var ref = poa->create_reference_with_id(oid(row.id), "IDL:test/Echo:1.0");
    for (const std::string& expected : row.results) {
      const Outcome o = call(ref.in(), "echo");
      EXPECT_EQ(o.result, expected) << o;
    }
  }
  EXPECT_EQ(activator->incarnated, 2);  // once for "a", whose second call finds it active, once for "moved"
  // One entry for each of the row's two calls: with nothing retained, the locator is asked anew
  // every time.
  EXPECT_EQ(locator->seen, (std::vector<std::string>{"echo with its cookie", "echo with its cookie"}));

  // A persistent POA that the adapter activator makes when its first request comes.
  root->the_activator(PortableServer::AdapterActivator_var(lazy->_this()).in());
  // The key is written by hand: Default stands where the implementation name would be, lazy is the
  // POA and obj the id that LazyPOAs activates.
  CORBA::Object_var lazy_ref = reference_with_key("Default/lazy/obj");
  EXPECT_EQ(call(lazy_ref.in(), "echo").result, "lazy:x");
  EXPECT_EQ(call(lazy_ref.in(), "echo").result, "lazy:x");
  EXPECT_EQ(lazy->asked, 1);
  // FALSE means that the activator is not to be asked, so this finds the POA only if it already
  // exists.
  PortableServer::POA_var found = root->find_POA("lazy", FALSE);
  PortableServer::POA_var parent = found->the_parent();
  EXPECT_TRUE(parent->_is_equivalent(root.in()));

  // The table of failures: no servant of the kind the policies need.
  struct Failure {
    const char* name;
    std::vector<CORBA::Policy_ptr> policies;
    CORBA::ULong minor;
  };
  std::vector<Failure> failures;
  failures.push_back({"no default servant",
                      {root->create_request_processing_policy(PortableServer::USE_DEFAULT_SERVANT),
                       root->create_id_assignment_policy(PortableServer::USER_ID)},
                      3});
  failures.push_back({"no servant manager",
                      {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                       root->create_id_assignment_policy(PortableServer::USER_ID)},
                      4});
  for (Failure& f : failures) {
    SCOPED_TRACE(f.name);
    PortableServer::POA_var poa = child(f.name, f.policies, manager.in());
    CORBA::Object_var ref = poa->create_reference_with_id(oid("z"), "IDL:test/Echo:1.0");
    // The second call has to fail like the first, so a failed lookup must leave nothing behind
    // that changes the answer.
    for (int i = 0; i < 2; ++i) {
      const Outcome o = call(ref.in(), "echo");
      EXPECT_EQ(o.exception, system_id("OBJ_ADAPTER"));
      EXPECT_EQ(o.minor, f.minor);
    }
  }

  // The test's own references go last, because the rows and the checks above use these objects
  // through plain pointers.
  default_servant->_remove_ref();
  activator->_remove_ref();
  locator->_remove_ref();
  lazy->_remove_ref();
}

TEST_F(POAServants, AnObjectThatDeactivatesItselfIsEtherealizedOnceAfterTheCall) {
  auto* activator = new Activator;
  PortableServer::POA_var poa = child("self",
                                      {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                                       root->create_id_assignment_policy(PortableServer::USER_ID)},
                                      manager.in());
  PortableServer::ServantActivator_var ref = activator->_this();
  poa->set_servant_manager(ref.in());
  CORBA::Object_var obj = poa->create_reference_with_id(oid("me"), "IDL:test/Echo:1.0");

  // Inside the call the object is deactivated but not yet etherealized.
  EXPECT_EQ(call(obj.in(), "deactivate").result, "0");
  // The counts are read without waiting, so the object has to be etherealized by the time the
  // caller has its reply.
  EXPECT_EQ(activator->etherealized, 1);
  EXPECT_EQ(activator->deleted, 1);
  // id_to_servant looks for an active object and does not ask the activator for a new one, so
  // incarnated stays at 1.
  EXPECT_THROW(poa->id_to_servant(oid("me")), PS::ObjectNotActive);

  // The next call incarnates it again; a collocated call that deactivates it lets it go at its end.
  EXPECT_EQ(call(obj.in(), "echo").result, "incarnated:x");
  EXPECT_EQ(activator->incarnated, 2);
  // id_to_reference requires an active object, which the echo call has just provided.
  CORBA::Object_var active = poa->id_to_reference(oid("me"));
  // preinvoke and postinvoke are the two halves of a collocated call, and the object counts as in
  // use between them. That is why the deactivation below leaves etherealized at 1 until postinvoke
  // raises it to 2.
  PortableServer::Servant direct = poa->preinvoke(active.in());
  ASSERT_NE(direct, nullptr);
  poa->deactivate_object(oid("me"));
  EXPECT_EQ(activator->etherealized, 1);
  poa->postinvoke();
  EXPECT_EQ(activator->etherealized, 2);
  EXPECT_EQ(activator->deleted, 2);

  // A servant that destroys its own POA: the object goes once the call is over.
  EXPECT_EQ(call(obj.in(), "destroy").result, "2");
  // The destroy call incarnated a third servant. It saw a count of 2 while it ran, and its own end
  // makes it 3.
  EXPECT_EQ(activator->etherealized, 3);
  EXPECT_EQ(activator->deleted, 3);
  EXPECT_EQ(call(obj.in(), "echo").exception, system_id("OBJECT_NOT_EXIST"));
  activator->_remove_ref();
}

TEST_F(POAServants, AServantThatShutsTheORBDownGetsItsReplyOut) {
  // Declared before the servant that gets its address, and read after the call to see that the
  // servant is gone.
  std::atomic<int> deleted{0};
  Echo* servant = new Echo("e", &deleted);
  servant->on("shutdown", [this](Echo&, const std::string&) {
    // The ORB destroys the root POA while this call still runs in it.
    orb->shutdown(FALSE);
    return std::string("bye");
  });
  PortableServer::ObjectId_var id = root->activate_object(servant);
  // Leaves the servant to the POA, so that it is deleted when the POA lets its object go.
  servant->_remove_ref();
  CORBA::Object_var ref = root->id_to_reference(id.in());

  EXPECT_EQ(call(ref.in(), "shutdown").result, "bye");
  // It ran once, and went with its object once the call was over.
  EXPECT_EQ(deleted, 1);
  // An ORB that was shut down cannot be run again. Its references can still be called, and the
  // call below gets an ordinary OBJECT_NOT_EXIST.
  EXPECT_THROW(orb->run(), CORBA::BAD_INV_ORDER);
  EXPECT_EQ(call(ref.in(), "shutdown").exception, system_id("OBJECT_NOT_EXIST"));
}

TEST_F(POAServants, ActivationFollowsThePolicies) {
  Echo* servant = new Echo("e");
  // Both POAs have managers that stay holding, which does no harm: the rows call the POAs directly
  // and send no requests.
  PortableServer::POA_var user = child("user", {root->create_id_assignment_policy(PortableServer::USER_ID)});
  PortableServer::POA_var plain = child("plain", {});
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* raises;
  };
  // The rows share servant and both POAs, so their order matters. The refused first row leaves
  // servant inactive in user, which has UNIQUE_ID by default, so the "an id once" row can still
  // activate it there as "one".
  const Case cases[] = {
      {"system ids only with SYSTEM_ID", [&] { user->activate_object(servant); }, PS::WrongPolicy::repository_id},
      {"a servant once under UNIQUE_ID",
       [&] {
         // This first activation has to succeed; it is the second one, of the same servant, that
         // raises.
         PortableServer::ObjectId_var id = plain->activate_object(servant);
         plain->activate_object(servant);
       },
       PS::ServantAlreadyActive::repository_id},
      {"an id once",
       [&] {
         user->activate_object_with_id(oid("one"), servant);
         // A servant on the stack will do here, because the activation is refused and the POA does
         // not keep it.
         Echo other("other");
         user->activate_object_with_id(oid("one"), &other);
       },
       PS::ObjectAlreadyActive::repository_id},
      {"deactivating what is not active", [&] { user->deactivate_object(oid("none")); },
       PS::ObjectNotActive::repository_id},
      {"a reference of another POA",
       [&] {
         CORBA::Object_var ref = plain->create_reference("IDL:test/Echo:1.0");
         user->reference_to_id(ref.in());
       },
       PS::WrongAdapter::repository_id},
      {"no implicit activation unless allowed",
       [&] {
         Echo never("never");
         plain->servant_to_reference(&never);
       },
       PS::ServantNotActive::repository_id},
      {"a null servant", [&] { plain->activate_object(nullptr); }, "IDL:omg.org/CORBA/BAD_PARAM:1.0"},
      {"a create_POA of a name taken", [&] { child("user", {}); }, PS::AdapterAlreadyExists::repository_id},
      {"a nil policy",
       [&] {
         CORBA::PolicyList list;
         // Setting the length creates one element that stays nil, and that is the policy to be
         // refused.
         list.length(1);
         root->create_POA("nil", manager.in(), list);
       },
       PS::InvalidPolicy::repository_id},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.act();
      ADD_FAILURE() << "nothing raised";
    } catch (const CORBA::Exception& ex) {
      // Comparing repository ids lets a row name its exception as data, whether it is one of the
      // POA's own or a system exception.
      EXPECT_STREQ(ex._repoid(), c.raises);
    }
  }
  servant->_remove_ref();
}

}  // namespace

namespace {

TEST_F(POAServants, CollocatedCallsFindEveryIdAndFollowTheManager) {
  // With retention at its default, the POA looks in the active object map first and uses the
  // default servant only for ids it does not find there.
  PortableServer::POA_var poa =
      child("collocated", {root->create_id_assignment_policy(PortableServer::USER_ID),
                           root->create_request_processing_policy(PortableServer::USE_DEFAULT_SERVANT),
                           root->create_id_uniqueness_policy(PortableServer::MULTIPLE_ID)});
  PortableServer::POAManager_var mgr = poa->the_POAManager();
  Echo* fallback = new Echo("default");
  poa->set_servant(fallback);
  fallback->_remove_ref();
  Echo* own = new Echo("own");
  CORBA::OctetSeq_var poa_id = poa->id();
  // The POA's own id serves as an object id too, the counterpart of the NameService object in the
  // NameService POA. The other ids contain the key's separator and its escape character, which
  // must come back unchanged.
  const std::string bare(reinterpret_cast<const char*>(poa_id->get_buffer()), poa_id->length());
  for (const std::string& id : {std::string("plain"), std::string("a\\b"), std::string("a/b"), bare}) {
    poa->activate_object_with_id(oid(id.c_str()), own);
  }

  // Requests are held, so a direct call would overtake them: it is refused.
  CORBA::Object_var plain = poa->id_to_reference(oid("plain"));
  EXPECT_THROW(poa->preinvoke(plain.in()), CORBA::TRANSIENT);
  mgr->activate();
  for (const std::string& id : {std::string("plain"), std::string("a\\b"), std::string("a/b"), bare}) {
    SCOPED_TRACE(id);
    CORBA::Object_var ref = poa->id_to_reference(oid(id.c_str()));
    // An id read wrongly from the key would not fail but end at the default servant, so the check
    // is for own itself and not just for any servant.
    EXPECT_EQ(poa->preinvoke(ref.in()), own);
    // Each preinvoke that returned a servant needs its postinvoke, or the call would count as
    // still running.
    poa->postinvoke();
  }
  CORBA::Object_var other = poa->create_reference_with_id(oid("other"), "IDL:test/Echo:1.0");
  EXPECT_EQ(poa->preinvoke(other.in()), fallback);
  poa->postinvoke();

  mgr->deactivate(FALSE, FALSE);
  // With an inactive manager preinvoke answers null and does not raise as it did while holding. No
  // call was begun, so no postinvoke follows.
  EXPECT_EQ(poa->preinvoke(plain.in()), nullptr);
  own->_remove_ref();
}

}  // namespace

namespace {

TEST_F(POAServants, PoliciesComeFromTheORBAndFromTheList) {
  CORBA::Any value;
  // The Any must hold the policy's own value type: the enum value works here, while a plain ULong
  // for the lifespan policy below raises PolicyError.
  value <<= PortableServer::SINGLE_THREAD_MODEL;
  CORBA::Policy_var made = orb->create_policy(PortableServer::THREAD_POLICY_ID, value);
  PortableServer::ThreadPolicy_var thread = PortableServer::ThreadPolicy::_narrow(made.in());
  ASSERT_FALSE(CORBA::is_nil(thread.in()));
  EXPECT_EQ(thread->value(), PortableServer::SINGLE_THREAD_MODEL);
  CORBA::Any wrong;
  wrong <<= CORBA::ULong(1);
  EXPECT_THROW(orb->create_policy(PortableServer::LIFESPAN_POLICY_ID, wrong), CORBA::PolicyError);

  // A later policy of a type wins; a policy of another type is kept when the ORB knows its type.
  CORBA::Any bidir;
  bidir <<= CORBA::UShort(1);
  // Two lifespan policies stand around one that is not the POA's own, to show that the last
  // lifespan wins and that the foreign policy is kept.
  PortableServer::POA_var poa = child("policies", {root->create_lifespan_policy(PortableServer::TRANSIENT),
                                                   orb->create_policy(BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE, bidir),
                                                   root->create_lifespan_policy(PortableServer::PERSISTENT)});
  CORBA::OctetSeq_var id = poa->id();
  EXPECT_NE(id->length(), 0u);
  // A persistent POA's id starts with the implementation name, as in Default/policies; a leading
  // slash would mean that TRANSIENT had won.
  EXPECT_NE((*id)[0], '/');
  CORBA::Policy_var kept = poa->_get_policy(BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE);
  EXPECT_EQ(kept->policy_type(), BiDirPolicy::BIDIRECTIONAL_POLICY_TYPE);

  // A policy of a type the ORB does not know, in contrast to the bidirectional one above.
  struct Unknown : ZORV::Policy_impl {
    Unknown() : Policy_impl(4711) {}
    CORBA::Policy_ptr copy() override { return new Unknown; }
  };
  // The exception is caught by hand because its index is checked: it counts from 0, so 1 points at
  // Unknown and not at the valid policy before it.
  try {
    child("unknown", {root->create_lifespan_policy(PortableServer::TRANSIENT), new Unknown});
    ADD_FAILURE() << "accepted";
  } catch (const PortableServer::POA::InvalidPolicy& ex) {
    EXPECT_EQ(ex.index, 1);
  }
}

}  // namespace
