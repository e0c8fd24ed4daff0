/*
 * Starts the ORB, activates the one service object, reads the options, announces the reference and
 * then serves. The POA manager is activated last, so no request is dispatched while the options
 * are read or the name is registered.
 */
#include "time/timesrv.h"

#include <coss/CosTime.h>

#include <string>

#include "daemon/options.h"
#include "daemon/orderly_stop.h"
#include "daemon/register_with_naming.h"
#include "daemon/unusable_reference.h"
#include "time/time_service.h"

namespace timesrv {

int run(int argc, char** argv) {
  ZORV::ignore_broken_pipes();
  CORBA::ORB_var orb = ZORV::start_orb(argc, argv, "");
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var root = PortableServer::POA::_narrow(object.in());
  PortableServer::POAManager_var manager = root->the_POAManager();
  // Lives on the stack, so it must stay in scope until orb->destroy() has ended the POA that
  // dispatches to it.
  TimeService_impl service;
  CosTime::TimeService_var reference = service._this();

  // Used unless --regname gives another name.
  std::string name = "TimeService";
  bool publish = false;
  const ZORV::DaemonOptions usage{{"--ior", nullptr}, {"--regname", "<naming service name>"}};
  for (const auto& [option, value] : ZORV::read_daemon_options(argc, argv, usage, false)) {
    if (option == "--regname") {
      name = value;
    } else if (option == "--ior") {
      publish = true;
    } else {
      ZORV::exit_with_usage(argv[0], usage);
    }
  }
  if (publish) ZORV::publish_reference(orb.in(), reference.in(), "-");
  // Requests that arrive meanwhile wait for the POA manager.
  ZORV::register_with_naming(orb.in(), name.c_str(), reference.in());
  manager->activate();
  orb->run();
  orb->destroy();
  return 1;
}

}  // namespace timesrv
