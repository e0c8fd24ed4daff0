#include "daemon/ifrepo.h"

#include <CORBA.h>
#include <zorv/base/assert.h>
#include <zorv/core/orb.h>
#include <zorv/ifr/interface_repository.h>

#include <memory>
#include <optional>
#include <string>

#include "daemon/change_watch.h"
#include "daemon/command_line.h"
#include "daemon/database.h"
#include "daemon/database_lock.h"
#include "daemon/options.h"
#include "daemon/orderly_stop.h"
#include "daemon/periodic_save.h"
#include "daemon/unusable_reference.h"

namespace ifrepo {

namespace {

// The saver of the database while the daemon serves, told of every change; none without a database.
std::unique_ptr<ZORV::PeriodicSave> start_saver(const Options& options, DatabaseFile& database) {
  if (options.db_name.empty()) return nullptr;
  auto saver = ZORV::start_periodic_save(options.save_interval, options.db_name + ".idl",
                                         [&database] { return database.save(false); });
  if (saver) report_changes_to(saver.get());
  return saver;
}

}  // namespace

int run(int argc, char** argv) {
  // First of all, so that a stop asked for while the database loads is kept and ends the run once it is loaded.
  ZORV::install_stop_handlers();
  watch_changes();
  ZORV::OrbArguments arguments = orb_arguments(argc, argv);
  CORBA::ORB_var orb = ZORV::start_orb(arguments.argc(), arguments.argv(), "");
  const Options options = read_options(arguments.argc(), arguments.argv());

  CORBA::Repository_var repository = ZORV::create_interface_repository(orb.in(), TRUE);
  ZORV_ASSERT(!CORBA::is_nil(repository.in()));
  orb->set_initial_reference("InterfaceRepository", repository.in());
  const std::string file = options.db_name + ".idl";
  std::optional<ZORV::DatabaseLock> lock;
  if (!options.db_name.empty()) {
    lock.emplace(file);
    load_database(repository.in(), file);
  }
  DatabaseFile database(repository.in(), options.db_name, lock ? &*lock : nullptr);
  const std::unique_ptr<ZORV::PeriodicSave> saver = start_saver(options, database);
  if (!options.ior.empty()) ZORV::publish_reference(orb.in(), repository.in(), options.ior);

  ZORV::serve_until_stopped(orb.in());
  if (saver) {
    report_changes_to(nullptr);
    saver->stop();
  }
  const bool saved = options.db_name.empty() || database.save(true);
  repository = CORBA::Repository::_nil();
  orb->destroy();
  return saved ? 0 : 1;
}

}  // namespace ifrepo
