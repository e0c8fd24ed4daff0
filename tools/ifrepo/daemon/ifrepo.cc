#include "daemon/ifrepo.h"

#include <CORBA.h>
#include <zorv/base/assert.h>
#include <zorv/core/orb.h>
#include <zorv/ifr/interface_repository.h>

#include <string>

#include "daemon/command_line.h"
#include "daemon/database.h"
#include "daemon/options.h"
#include "daemon/orderly_stop.h"

namespace ifrepo {

int run(int argc, char** argv) {
  // First of all, so that a stop asked for while the database loads is kept and ends the run once it is loaded.
  ZORV::install_stop_handlers();
  ZORV::OrbArguments arguments = orb_arguments(argc, argv);
  CORBA::ORB_var orb = CORBA::ORB_init(arguments.argc(), arguments.argv(), "");
  const Options options = read_options(arguments.argc(), arguments.argv());

  CORBA::Repository_var repository = ZORV::create_interface_repository(orb.in(), TRUE);
  ZORV_ASSERT(!CORBA::is_nil(repository.in()));
  orb->set_initial_reference("InterfaceRepository", repository.in());
  const std::string file = options.db_name + ".idl";
  if (!options.db_name.empty()) load_database(repository.in(), file);
  if (!options.ior.empty()) ZORV::publish_reference(orb.in(), repository.in(), options.ior);

  ZORV::serve_until_stopped(orb.in());
  const bool saved = options.db_name.empty() || save_database(repository.in(), options.db_name);
  repository = CORBA::Repository::_nil();
  orb->destroy();
  return saved ? 0 : 1;
}

}  // namespace ifrepo
