#include "property/propsrv.h"

#include <CORBA.h>
#include <coss/PropertyService_impl.h>

#include <cstddef>
#include <limits>
#include <string>

#include "daemon/options.h"
#include "daemon/register_with_naming.h"
#include "daemon/unusable_reference.h"
#include "iterators/live_iterators.h"

namespace propsrv {

namespace {

constexpr ZORV::DaemonOptions kOptions = {
    {"--regname1", "<naming service name for property set factory>"},
    {"--regname2", "<naming service name for property set def factory>"},
    {"--iterators", "<most property iterators alive>"},
};

struct Names {
  std::string set_factory = "PropertySetFactory";
  std::string set_def_factory = "PropertySetDefFactory";
  std::size_t iterators = ZORV::LiveIterators::default_bound;  // the most iterators alive at once
};

Names read_names(int& argc, char** argv) {
  Names names;
  for (const auto& [name, value] : ZORV::read_daemon_options(argc, argv, kOptions, false)) {
    if (name == "--iterators") {
      names.iterators =
          ZORV::whole_number_option(value, 1, std::numeric_limits<unsigned long>::max(), argv[0], kOptions);
    } else {
      (name == "--regname1" ? names.set_factory : names.set_def_factory) = value;
    }
  }
  return names;
}

}  // namespace

int run(int argc, char** argv) {
  CORBA::ORB_var orb = ZORV::start_orb(argc, argv, "zorv-local-orb");
  CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
  PortableServer::POAManager_var manager = poa->the_POAManager();
  const Names names = read_names(argc, argv);
  ZORV::live_iterators().bound(names.iterators);

  // Each factory is registered before the next exists, so that a failed registration ends the program with none
  // left half-published. The factories live as long as the process.
  PropertyService::PropertySetFactory_var set_factory = (new PropertySetFactory_impl)->_this();
  ZORV::register_with_naming(orb.in(), names.set_factory.c_str(), set_factory.in());
  PropertyService::PropertySetDefFactory_var set_def_factory = (new PropertySetDefFactory_impl)->_this();
  ZORV::register_with_naming(orb.in(), names.set_def_factory.c_str(), set_def_factory.in());

  manager->activate();
  orb->run();
  return 0;
}

}  // namespace propsrv
