#include "naming/daemon/nmsrv.h"

#include <CORBA.h>
#include <errno.h>
#include <zorv/base/assert.h>

#include <memory>
#include <optional>

#include "daemon/database_lock.h"
#include "daemon/options.h"
#include "daemon/orderly_stop.h"
#include "daemon/periodic_save.h"
#include "daemon/unusable_reference.h"
#include "iterators/live_iterators.h"
#include "naming/context/naming_context_ext.h"
#include "naming/daemon/command_line.h"
#include "naming/daemon/database.h"

namespace nmsrv {

namespace {

struct Adapters {
  PortableServer::POA_var root;
  PortableServer::POA_var contexts;  // every context but the root; persistent, ids chosen by the POA or the file
  PortableServer::POA_var service;   // the root context alone, under the id "NameService"
};

// The two persistent POAs of the daemon. They share one manager, which is activated once the database is loaded.
Adapters create_adapters(CORBA::ORB_ptr orb) {
  Adapters adapters;
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  adapters.root = PortableServer::POA::_narrow(object.in());
  ZORV_ASSERT(!CORBA::is_nil(adapters.root.in()));
  CORBA::PolicyList policies;
  policies.length(1);
  policies[0] = adapters.root->create_lifespan_policy(PortableServer::PERSISTENT);
  adapters.contexts = adapters.root->create_POA("NamingContexts", PortableServer::POAManager::_nil(), policies);
  PortableServer::POAManager_var manager = adapters.contexts->the_POAManager();
  policies.length(2);
  policies[1] = adapters.root->create_id_assignment_policy(PortableServer::USER_ID);
  adapters.service = adapters.root->create_POA("NameService", manager.in(), policies);
  for (CORBA::ULong i = 0; i < policies.length(); ++i) policies[i]->destroy();
  return adapters;
}

// The saver of the database while the daemon serves, told of every change; none without a database.
std::unique_ptr<ZORV::PeriodicSave> start_saver(const Options& options, DatabaseFile& database) {
  if (options.db.empty()) return nullptr;
  auto saver =
      ZORV::start_periodic_save(options.save_interval, options.db, [&database] { return database.save(false); });
  if (saver) naming::NamingContext_impl::on_change([saver = saver.get()] { saver->changed(); });
  return saver;
}

}  // namespace

int run(int argc, char** argv) {
  // First of all, so that a stop asked for while the database loads is kept and ends the run once it is loaded.
  ZORV::install_stop_handlers();
  ZORV::OrbArguments arguments = orb_arguments(argc, argv);
  CORBA::ORB_var orb = ZORV::start_orb(arguments.argc(), arguments.argv(), "zorv-local-orb");
  const Options options = read_options(arguments.argc(), arguments.argv());
  Adapters adapters = create_adapters(orb.in());

  std::optional<ZORV::DatabaseLock> lock;
  if (!options.db.empty()) lock.emplace(options.db);
  auto* root = new naming::NamingContextExt_impl(orb.in(), adapters.contexts.in(), options.balancing);
  ZORV::live_iterators().bound(options.iterators);
  const bool sound = options.db.empty() || restore_database(options.db);
  DatabaseFile database(options.db, sound, lock ? &*lock : nullptr);
  const std::unique_ptr<ZORV::PeriodicSave> saver = start_saver(options, database);
  PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId("NameService");
  adapters.service->activate_object_with_id(id.in(), root);
  if (!options.ior.empty()) {
    CORBA::Object_var reference = adapters.service->servant_to_reference(root);
    ZORV::publish_reference(orb.in(), reference.in(), options.ior);
  }
  PortableServer::POAManager_var contexts_manager = adapters.contexts->the_POAManager();
  PortableServer::POAManager_var root_manager = adapters.root->the_POAManager();
  contexts_manager->activate();
  // The root POA serves the binding iterators.
  root_manager->activate();

  ZORV::serve_until_stopped(orb.in());
  if (saver) {
    saver->stop();
    naming::NamingContext_impl::on_change({});
  }
  const bool saved = options.db.empty() || database.save(true);
  adapters.root->destroy(TRUE, TRUE);
  root->_remove_ref();
  orb->destroy();
  return saved ? 0 : 1;
}

}  // namespace nmsrv
