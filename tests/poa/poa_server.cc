// The server the POA's cross-process tests start: it takes the ORB's options from its arguments, serves objects
// through the POA in each way the POA finds a servant, writes "name reference" lines and then "end" on its standard
// output, and ends when its standard input closes.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/reference/ior.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <string>

#include "echo_servant.h"
#include "support/serve_until_input_closes.h"

namespace {

PortableServer::ObjectId_var oid(const char* text) { return PortableServer::string_to_ObjectId(text); }

PortableServer::POA_var current_poa(CORBA::ORB_ptr orb, PortableServer::ObjectId_var& id) {
  CORBA::Object_var obj = orb->resolve_initial_references("POACurrent");
  PortableServer::Current_var current = PortableServer::Current::_narrow(obj.in());
  id = current->get_object_id();
  return current->get_POA();
}

// A shared servant's answers to "this" and "current": the stringified reference that _this() and POA current give
// inside the call, which must be the target object's own, usable from the client's process.
void tell_own_reference(CORBA::ORB_ptr orb, Echo& servant) {
  servant.on("this", [orb](Echo& self, const std::string&) {
    CORBA::Object_var own = self._this();
    return std::string(CORBA::String_var(orb->object_to_string(own.in())).in());
  });
  servant.on("current", [orb](Echo&, const std::string&) {
    CORBA::Object_var obj = orb->resolve_initial_references("POACurrent");
    PortableServer::Current_var current = PortableServer::Current::_narrow(obj.in());
    CORBA::Object_var own = current->get_reference();
    return std::string(CORBA::String_var(orb->object_to_string(own.in())).in());
  });
}

// Incarnates "self", which deactivates itself when asked, and forwards "moved" to the echo object.
class Activator : public virtual POA_PortableServer::ServantActivator,
                  public virtual PortableServer::RefCountServantBase {
 public:
  explicit Activator(CORBA::ORB_ptr orb) : orb_(orb) {}

  PortableServer::Servant incarnate(const PortableServer::ObjectId& id, PortableServer::POA_ptr) override {
    CORBA::String_var name = PortableServer::ObjectId_to_string(id);
    if (std::string(name.in()) == "moved") zorv_throw(PortableServer::ForwardRequest(forward.in()));
    auto* servant = new Echo("incarnated");
    servant->on("deactivate", [this](Echo&, const std::string&) {
      PortableServer::ObjectId_var own;
      PortableServer::POA_var poa = current_poa(orb_, own);
      poa->deactivate_object(own.in());
      return std::to_string(etherealized.load());
    });
    // The servant is etherealized once its last request has ended, which may be just after the client has its
    // reply: wait for it, with a generous deadline, so that a count of 0 means it never came.
    servant->on("etherealized", [this](Echo&, const std::string&) {
      std::unique_lock lock(etherealized_mutex);
      etherealized_changed.wait_for(lock, std::chrono::seconds(30), [this] { return etherealized.load() > 0; });
      return std::to_string(etherealized.load());
    });
    return servant;
  }
  void etherealize(const PortableServer::ObjectId&, PortableServer::POA_ptr, PortableServer::Servant servant,
                   CORBA::Boolean, CORBA::Boolean remaining) override {
    {
      std::lock_guard lock(etherealized_mutex);
      ++etherealized;
    }
    etherealized_changed.notify_all();
    if (!remaining) servant->_remove_ref();
  }

  CORBA::Object_var forward;
  std::atomic<int> etherealized{0};
  std::mutex etherealized_mutex;  // orders the count's change before the wait's test
  std::condition_variable etherealized_changed;

 private:
  CORBA::ORB_ptr orb_;
};

class Locator : public virtual POA_PortableServer::ServantLocator, public virtual PortableServer::RefCountServantBase {
 public:
  PortableServer::Servant preinvoke(const PortableServer::ObjectId&, PortableServer::POA_ptr, const char*,
                                    PortableServer::ServantLocator::Cookie& cookie) override {
    cookie = servant_;
    return servant_;
  }
  void postinvoke(const PortableServer::ObjectId&, PortableServer::POA_ptr, const char*,
                  PortableServer::ServantLocator::Cookie cookie, PortableServer::Servant) override {
    if (cookie != servant_) return;
    {
      std::lock_guard lock(cookies_mutex);
      ++cookies;
    }
    cookies_changed.notify_all();
  }
  explicit Locator(CORBA::ORB_ptr orb) {
    tell_own_reference(orb, *servant_);
    // postinvoke of the call before may run just after its reply: wait for it, with a generous deadline.
    servant_->on("cookies", [this](Echo&, const std::string&) {
      std::unique_lock lock(cookies_mutex);
      cookies_changed.wait_for(lock, std::chrono::seconds(30), [this] { return cookies.load() > 0; });
      return std::to_string(cookies.load());
    });
  }
  ~Locator() override { servant_->_remove_ref(); }

  std::atomic<int> cookies{0};
  std::mutex cookies_mutex;  // orders the count's change before the wait's test
  std::condition_variable cookies_changed;

 private:
  // Counted on its own: an upcall that has sent its reply still holds it while it unwinds, which may be after the
  // locator has gone with its adapter at shutdown.
  Echo* const servant_ = new Echo("located");
};

class LazyPOAs : public virtual POA_PortableServer::AdapterActivator,
                 public virtual PortableServer::RefCountServantBase {
 public:
  CORBA::Boolean unknown_adapter(PortableServer::POA_ptr parent, const char* name) override {
    CORBA::PolicyList policies;
    policies.length(2);
    policies[0] = parent->create_lifespan_policy(PortableServer::PERSISTENT);
    policies[1] = parent->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POA_var poa = parent->create_POA(name, PortableServer::POAManager::_nil(), policies);
    auto* servant = new Echo(name);
    poa->activate_object_with_id(oid("obj"), servant);
    servant->_remove_ref();
    PortableServer::POAManager_var(poa->the_POAManager())->activate();
    return TRUE;
  }
};

PortableServer::POA_ptr make_poa(PortableServer::POA_ptr root, const char* name,
                                 std::initializer_list<CORBA::Policy_ptr> policies) {
  CORBA::PolicyList list;
  list.length(static_cast<CORBA::ULong>(policies.size()));
  CORBA::ULong i = 0;
  for (CORBA::Policy_ptr p : policies) list[i++] = p;
  PortableServer::POAManager_var manager = root->the_POAManager();
  return root->create_POA(name, manager.in(), list);
}

void print(const char* name, CORBA::ORB_ptr orb, CORBA::Object_ptr obj) {
  CORBA::String_var text = orb->object_to_string(obj);
  std::cout << name << " " << text.in() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  std::atomic<int> shutdowns{0};
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();

    auto* echo = new Echo("echo");
    root->activate_object_with_id(oid("echo"), echo);
    // The servant that ends its own server: its reply must still get out, and it must run once.
    echo->on("shutdown", [&orb, &shutdowns](Echo&, const std::string&) {
      ++shutdowns;
      orb->shutdown(FALSE);
      return std::string("bye");
    });
    echo->_remove_ref();
    CORBA::Object_var echo_ref = root->id_to_reference(oid("echo"));
    print("echo", orb.in(), echo_ref.in());

    // A persistent object: with -POAImplName NameService its key is the bare "NameService", the same in every run.
    PortableServer::POA_var names = make_poa(root.in(), "NameService",
                                             {root->create_lifespan_policy(PortableServer::PERSISTENT),
                                              root->create_id_assignment_policy(PortableServer::USER_ID)});
    auto* named = new Echo("named");
    names->activate_object_with_id(oid("NameService"), named);
    named->_remove_ref();
    print("named", orb.in(), CORBA::Object_var(names->id_to_reference(oid("NameService"))).in());

    PortableServer::POA_var defaults =
        make_poa(root.in(), "defaults",
                 {root->create_request_processing_policy(PortableServer::USE_DEFAULT_SERVANT),
                  root->create_servant_retention_policy(PortableServer::NON_RETAIN),
                  root->create_id_assignment_policy(PortableServer::USER_ID)});
    auto* fallback = new Echo("default");
    tell_own_reference(orb.in(), *fallback);
    defaults->set_servant(fallback);
    fallback->_remove_ref();
    print("default", orb.in(),
          CORBA::Object_var(defaults->create_reference_with_id(oid("anything"), "IDL:test/Echo:1.0")).in());

    PortableServer::POA_var activated =
        make_poa(root.in(), "activated",
                 {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                  root->create_id_assignment_policy(PortableServer::USER_ID)});
    auto* activator = new Activator(orb.in());
    activator->forward = CORBA::Object::_duplicate(echo_ref.in());
    activated->set_servant_manager(PortableServer::ServantActivator_var(activator->_this()).in());
    activator->_remove_ref();
    for (const char* id : {"self", "moved"}) {
      print(id, orb.in(), CORBA::Object_var(activated->create_reference_with_id(oid(id), "IDL:test/Echo:1.0")).in());
    }

    PortableServer::POA_var located =
        make_poa(root.in(), "located",
                 {root->create_request_processing_policy(PortableServer::USE_SERVANT_MANAGER),
                  root->create_servant_retention_policy(PortableServer::NON_RETAIN)});
    auto* locator = new Locator(orb.in());
    located->set_servant_manager(PortableServer::ServantLocator_var(locator->_this()).in());
    locator->_remove_ref();
    print("located", orb.in(), CORBA::Object_var(located->create_reference("IDL:test/Echo:1.0")).in());

    auto* lazy = new LazyPOAs;
    root->the_activator(PortableServer::AdapterActivator_var(lazy->_this()).in());
    lazy->_remove_ref();
    // A key that a POA not made yet would give: the adapter activator makes it when the first request comes.
    auto* lazy_ior = new CORBA::IOR(*echo_ref->_ior());
    const std::string lazy_key = "Default/lazy/obj";
    lazy_ior->objectkey(reinterpret_cast<const CORBA::Octet*>(lazy_key.data()),
                        static_cast<CORBA::ULong>(lazy_key.size()));
    print("lazy", orb.in(), CORBA::Object_var(new CORBA::Object(lazy_ior)).in());
    std::cout << "end" << std::endl;

    manager->activate();
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  // A request run twice would be a client's re-send of an executed call.
  return shutdowns.load() > 1 ? 3 : 0;
}
