// Many callers against a POA tree that changes under them: every call ends, in a reply or a system exception.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "poa_fixture.h"

namespace {

class POAThreads : public PoaTest {};

TEST_F(POAThreads, CallsEndWhilePOAsAndObjectsComeAndGo) {
  start();
  manager->activate();
  PortableServer::POA_var base = child("base", {});
  PortableServer::POAManager_var churned = base->the_POAManager();
  churned->activate();

  std::mutex mutex;  // guards refs and done
  std::vector<CORBA::Object_var> refs;
  bool done = false;
  std::atomic<int> replies{0};
  std::atomic<int> system_exceptions{0};
  std::mutex failures_mutex;  // guards failures
  std::vector<std::string> failures;

  std::condition_variable progress;  // a call has ended
  // Taking the mutex orders the count's change before a waiter's test of it.
  auto tell_progress = [&] {
    { std::lock_guard lock(mutex); }
    progress.notify_all();
  };

  auto caller = [&](int seed) {
    for (unsigned i = static_cast<unsigned>(seed);; ++i) {
      CORBA::Object_var ref;
      {
        std::lock_guard lock(mutex);
        if (done) return;
        ref = refs[i % refs.size()];
      }
      const Outcome o = call(ref.in(), "echo");
      if (o.replied()) {
        ++replies;
        tell_progress();
        continue;
      }
      const bool expected = o.exception == system_id("OBJECT_NOT_EXIST") || o.exception == system_id("TRANSIENT") ||
                            o.exception == system_id("OBJ_ADAPTER");
      if (expected) {
        ++system_exceptions;
        tell_progress();
      } else {
        std::lock_guard lock(failures_mutex);
        failures.push_back(o.exception);
      }
    }
  };

  Echo* first = new Echo("first");
  PortableServer::ObjectId_var first_id = root->activate_object(first);
  first->_remove_ref();
  refs.emplace_back(root->id_to_reference(first_id.in()));

  std::vector<std::thread> callers;
  for (int t = 0; t < 8; ++t) callers.emplace_back(caller, t);

  for (int round = 0; round < 60; ++round) {
    const std::string name = "p" + std::to_string(round);
    CORBA::PolicyList policies;
    policies.length(1);
    policies[0] = base->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POA_var poa = base->create_POA(name.c_str(), churned.in(), policies);
    for (const char* id : {"a", "b"}) {
      Echo* servant = new Echo(name);
      poa->activate_object_with_id(oid(id), servant);
      servant->_remove_ref();
      std::lock_guard lock(mutex);
      refs.emplace_back(poa->id_to_reference(oid(id)));
    }
    Echo* root_servant = new Echo("root");
    PortableServer::ObjectId_var root_id = root->activate_object(root_servant);
    root_servant->_remove_ref();
    {
      std::lock_guard lock(mutex);
      refs.emplace_back(root->id_to_reference(root_id.in()));
      if (refs.size() > 24) refs.erase(refs.begin(), refs.begin() + 6);
    }
    switch (round % 4) {
      case 0:
        poa->deactivate_object(oid("a"));
        root->deactivate_object(root_id.in());
        break;
      case 1:
        churned->hold_requests(FALSE);
        poa->destroy(TRUE, FALSE);
        churned->activate();
        break;
      case 2:
        churned->discard_requests(FALSE);
        churned->activate();
        break;
      default:
        poa->destroy(round % 8 == 3, TRUE);
        break;
    }
    if (round % 4 == 0) poa->destroy(TRUE, TRUE);
  }
  {
    // On a busy machine the changes may outrun the callers: let them go on until both outcomes have been seen.
    std::unique_lock lock(mutex);
    progress.wait_for(lock, std::chrono::seconds(30),
                      [&] { return replies.load() > 0 && system_exceptions.load() > 0; });
    done = true;
  }
  for (std::thread& t : callers) t.join();

  EXPECT_TRUE(failures.empty()) << failures.front();
  EXPECT_GT(replies.load(), 0);
  EXPECT_GT(system_exceptions.load(), 0);
}

}  // namespace

namespace {

// A servant whose "block" waits until the test lets it go.
Echo* blocking_servant(const char* name, Gate& entered, Gate& release, std::atomic<int>* deleted) {
  auto* servant = new Echo(name, deleted);
  servant->on("block", [&entered, &release, name](Echo&, const std::string&) {
    entered.open();
    release.wait();
    return std::string(name);
  });
  return servant;
}

TEST_F(POAThreads, DeactivationAndDestroyWaitForTheRequestsThatRun) {
  start();
  manager->activate();
  PortableServer::POA_var poa =
      child("waits", {root->create_id_assignment_policy(PortableServer::USER_ID)}, manager.in());
  std::atomic<int> deleted{0};
  Gate entered, release;
  Echo* first = blocking_servant("first", entered, release, &deleted);
  poa->activate_object_with_id(oid("id"), first);
  first->_remove_ref();
  CORBA::Object_var ref = poa->id_to_reference(oid("id"));

  // The object is deactivated while its request runs: a new activation of the id waits for the request to end.
  Outcome blocked;
  std::thread caller([&] { blocked = call(ref.in(), "block"); });
  entered.wait();
  poa->deactivate_object(oid("id"));
  EXPECT_EQ(deleted, 0);
  std::atomic<bool> activated{false};
  std::thread activator([&] {
    Echo* second = new Echo("second", &deleted);
    poa->activate_object_with_id(oid("id"), second);
    second->_remove_ref();
    activated = true;
  });
  EXPECT_FALSE(activated);
  release.open();
  caller.join();
  activator.join();
  EXPECT_EQ(blocked.result, "first");
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(call(ref.in(), "echo").result, "second:x");

  // destroy with wait returns only once the running request has ended; the servant goes after it.
  Gate entered_again, release_again;
  Echo* third = blocking_servant("third", entered_again, release_again, &deleted);
  poa->activate_object_with_id(oid("other"), third);
  third->_remove_ref();
  CORBA::Object_var other = poa->id_to_reference(oid("other"));
  std::thread second_caller([&] { blocked = call(other.in(), "block"); });
  entered_again.wait();
  std::atomic<bool> destroyed{false};
  std::thread destroyer([&] {
    poa->destroy(TRUE, TRUE);
    destroyed = true;
  });
  EXPECT_FALSE(destroyed);
  release_again.open();
  second_caller.join();
  destroyer.join();
  EXPECT_EQ(blocked.result, "third");
  EXPECT_EQ(deleted, 3);
}

}  // namespace

namespace {

// Makes the persistent POA a request names, after the test lets it.
class SlowActivator : public virtual POA_PortableServer::AdapterActivator,
                      public virtual PortableServer::RefCountServantBase {
 public:
  CORBA::Boolean unknown_adapter(PortableServer::POA_ptr parent, const char* name) override {
    ++asked;
    entered.open();
    release.wait();
    CORBA::PolicyList policies;
    policies.length(2);
    policies[0] = parent->create_lifespan_policy(PortableServer::PERSISTENT);
    policies[1] = parent->create_id_assignment_policy(PortableServer::USER_ID);
    // Requests that find the new POA before its object is there wait under its new manager, which holds them.
    PortableServer::POA_var poa = parent->create_POA(name, PortableServer::POAManager::_nil(), policies);
    auto* servant = new Echo(name);
    poa->activate_object_with_id(oid("obj"), servant);
    servant->_remove_ref();
    PortableServer::POAManager_var(poa->the_POAManager())->activate();
    return TRUE;
  }
  std::atomic<int> asked{0};
  Gate entered, release;
};

TEST_F(POAThreads, OnePOAIsActivatedOnceForRequestsThatNeedItAtOnce) {
  start();
  manager->activate();
  auto* activator = new SlowActivator;
  root->the_activator(PortableServer::AdapterActivator_var(activator->_this()).in());
  CORBA::Object_var any = root->create_reference_with_id(oid("any"), "IDL:test/Echo:1.0");
  CORBA::Object_var lazy = with_key(any.in(), "Default/lazy/obj");

  std::vector<Outcome> outcomes(4);
  std::vector<std::thread> callers;
  for (Outcome& o : outcomes) callers.emplace_back([&o, &lazy] { o = call(lazy.in(), "echo"); });
  activator->entered.wait();
  activator->release.open();
  for (std::thread& t : callers) t.join();
  for (const Outcome& o : outcomes) EXPECT_EQ(o.result, "lazy:x") << o;
  EXPECT_EQ(activator->asked, 1);
  activator->_remove_ref();
}

}  // namespace

namespace {

// Callers of one object race its deactivations and activations again, and a manager that holds requests and lets
// them through, until the manager is deactivated with a wait: every call ends, no servant runs once that wait has
// returned, and each servant goes exactly once.
TEST_F(POAThreads, CallsOfOneObjectRaceItsDeactivationAndTheManagersChanges) {
  start();
  manager->activate();
  PortableServer::POA_var poa = child("race", {root->create_id_assignment_policy(PortableServer::USER_ID)});
  PortableServer::POAManager_var racing = poa->the_POAManager();
  racing->activate();

  std::atomic<int> inside{0}, deleted{0}, replies{0};
  int made = 0;
  auto activate = [&] {
    Echo* servant = new Echo("s", &deleted);
    servant->on("enter", [&inside](Echo&, const std::string& arg) {
      ++inside;
      std::this_thread::yield();
      --inside;
      return arg;
    });
    ++made;
    poa->activate_object_with_id(oid("id"), servant);
    servant->_remove_ref();
  };
  activate();
  CORBA::Object_var ref = poa->id_to_reference(oid("id"));

  std::atomic<bool> done{false};
  std::mutex failures_mutex;  // guards failures
  std::vector<std::string> failures;
  auto caller = [&] {
    while (!done) {
      const Outcome o = call(ref.in(), "enter");
      if (o.replied()) {
        ++replies;
      } else if (o.exception != system_id("OBJECT_NOT_EXIST") && o.exception != system_id("OBJ_ADAPTER")) {
        std::lock_guard lock(failures_mutex);
        failures.push_back(o.exception);
      }
    }
  };
  std::vector<std::thread> callers;
  for (int t = 0; t < 8; ++t) callers.emplace_back(caller);

  for (int round = 0; round < 300; ++round) {
    // The activation waits for the requests still running on the deactivated servant.
    poa->deactivate_object(oid("id"));
    activate();
    if (round % 10 == 0) {
      racing->hold_requests(FALSE);
      racing->activate();
    }
  }
  EXPECT_TRUE(call(ref.in(), "enter").replied());
  racing->deactivate(TRUE, TRUE);
  EXPECT_EQ(inside.load(), 0) << "a request ran on after the manager's deactivation had waited for it";
  EXPECT_EQ(call(ref.in(), "enter").exception, system_id("OBJ_ADAPTER")) << "a request got past the inactive manager";
  done = true;
  for (std::thread& t : callers) t.join();
  EXPECT_EQ(inside.load(), 0);
  poa->destroy(TRUE, TRUE);

  EXPECT_TRUE(failures.empty()) << failures.front();
  EXPECT_EQ(deleted.load(), made);
}

}  // namespace
