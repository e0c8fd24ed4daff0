#include "events/evchan.h"

#include <CORBA.h>
#include <zorv/base/assert.h>
#include <zorv/core/orb.h>

#include <csignal>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "daemon/options.h"
#include "daemon/orderly_stop.h"
#include "daemon/register_with_naming.h"
#include "daemon/unusable_reference.h"
#include "events/channel_factory.h"

namespace events {

namespace {

constexpr ZORV::DaemonOptions kOptions = {
    {"--regname", "<naming service name>"},
    {"--max-queue-size", "<max event queue size>"},
};

struct Options {
  std::string regname = "EventChannelFactory";
  CORBA::Long max_queue_size = std::numeric_limits<CORBA::Long>::max();
};

// Read as atoi reads: leading blanks and a sign, then digits; text that is no number gives 0. A number out of range
// is clamped rather than wrapped.
CORBA::Long queue_size_of(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<CORBA::Long>::max()) return std::numeric_limits<CORBA::Long>::max();
  if (value < std::numeric_limits<CORBA::Long>::min()) return std::numeric_limits<CORBA::Long>::min();
  return static_cast<CORBA::Long>(value);
}

// Words that are no option are left alone.
Options read_options(int& argc, char** argv) {
  Options options;
  for (const auto& [name, value] : ZORV::read_daemon_options(argc, argv, kOptions, false)) {
    if (name == "--regname") {
      options.regname = value;
    } else if (name == "--max-queue-size") {
      options.max_queue_size = queue_size_of(value);
    } else {
      ZORV::exit_with_usage(argv[0], kOptions);
    }
  }
  return options;
}

// The POA the factory lives in; channels, admins and proxies live in the root POA, under the same manager.
PortableServer::POA_ptr factory_poa(PortableServer::POA_ptr root) {
  CORBA::PolicyList policies;
  policies.length(2);
  policies[0] = root->create_lifespan_policy(PortableServer::TRANSIENT);
  policies[1] = root->create_id_assignment_policy(PortableServer::SYSTEM_ID);
  PortableServer::POAManager_var manager = root->the_POAManager();
  PortableServer::POA_ptr poa = root->create_POA("EventChannelFactoryPOA", manager.in(), policies);
  for (CORBA::ULong i = 0; i < policies.length(); ++i) policies[i]->destroy();
  return poa;
}

}  // namespace

int run(int argc, char** argv) {
  // First of all, so that an interrupt during start-up is kept and ends the run as soon as it serves.
  ZORV::install_stop_handlers({SIGINT});
  CORBA::ORB_var orb = ZORV::start_orb(argc, argv, "zorv-local-orb");
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var root = PortableServer::POA::_narrow(object.in());
  const Options options = read_options(argc, argv);

  PortableServer::POA_var poa = factory_poa(root.in());
  auto factory = std::make_unique<EventChannelFactory_impl>(options.max_queue_size);
  PortableServer::ObjectId_var id = poa->activate_object(factory.get());
  object = poa->servant_to_reference(factory.get());
  SimpleEventChannelAdmin::EventChannelFactory_var reference =
      SimpleEventChannelAdmin::EventChannelFactory::_narrow(object.in());
  ZORV_ASSERT(!CORBA::is_nil(reference.in()));
  PortableServer::POAManager_var manager = root->the_POAManager();
  manager->activate();
  ZORV::register_with_naming(orb.in(), options.regname.c_str(), reference.in());

  // Held pulls would keep their connections busy for ever: they are answered before the ORB waits for its replies.
  ZORV::serve_until_stopped(orb.in(), [&] { factory->close(); });
  reference = SimpleEventChannelAdmin::EventChannelFactory::_nil();
  object = CORBA::Object::_nil();
  manager = PortableServer::POAManager::_nil();
  poa = PortableServer::POA::_nil();
  root = PortableServer::POA::_nil();
  orb->destroy();
  // The servants go once nothing can reach them any more.
  factory.reset();
  return 0;
}

}  // namespace events
