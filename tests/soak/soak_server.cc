// The soak's server: serves one persistent Soak::Echo object in the concurrency model its ORB options choose, records
// the id of every call it runs, and ends once its standard input closes, printing how many calls it served and how
// many of them carried an id it had run before.
//
//   soak_server <ids> <open-file limit> <ORB options>...
//
// Ids from 0 to <ids> - 1 are accepted; the record of them is made before the first call, so that it adds nothing to
// the memory the soak watches. The open-file limit is set before the ORB starts, so that peers can run it out. The
// first line printed is the listening port and the object's reference.
#include <CORBA.h>
#include <sys/resource.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/profiles.h>

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "soak.h"
#include "support/serve_until_input_closes.h"

namespace {

class Echo_impl : public virtual POA_Soak::Echo {
 public:
  explicit Echo_impl(CORBA::ULongLong ids) : ids_(ids), seen_(new std::atomic<bool>[ids]) {
    for (CORBA::ULongLong i = 0; i < ids; ++i) seen_[i] = false;
  }

  Soak::Payload* round_trip(CORBA::ULongLong id, const Soak::Payload& payload) override {
    if (id >= ids_) throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
    if (seen_[id].exchange(true)) ++repeated_;
    ++served_;
    return new Soak::Payload(payload);
  }

  unsigned long served() const { return served_; }
  unsigned long repeated() const { return repeated_; }

 private:
  const CORBA::ULongLong ids_;
  std::unique_ptr<std::atomic<bool>[]> seen_;
  std::atomic<unsigned long> served_{0};
  std::atomic<unsigned long> repeated_{0};
};

CORBA::UShort port_of(CORBA::Object_ptr obj) {
  const auto* profile = dynamic_cast<const ZORV::IIOPProfile*>(obj->_ior()->get_profile(0));
  return profile != nullptr ? profile->inet_addr().port() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: soak_server <ids> <open-file limit> <ORB options>...\n";
    return 2;
  }
  const CORBA::ULongLong ids = std::strtoull(argv[1], nullptr, 10);
  const rlimit files{std::strtoul(argv[2], nullptr, 10), std::strtoul(argv[2], nullptr, 10)};
  if (::setrlimit(RLIMIT_NOFILE, &files) != 0) {
    std::cerr << "soak_server: cannot lower the open-file limit\n";
    return 2;
  }
  argv[2] = argv[0];
  argc -= 2;
  argv += 2;

  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  Echo_impl servant(ids);
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    CORBA::PolicyList policies;
    policies.length(2);
    policies[0] = root->create_lifespan_policy(PortableServer::PERSISTENT);
    policies[1] = root->create_id_assignment_policy(PortableServer::USER_ID);
    PortableServer::POA_var poa = root->create_POA("soak", manager.in(), policies);
    PortableServer::ObjectId_var oid = PortableServer::string_to_ObjectId("echo");
    poa->activate_object_with_id(oid.in(), &servant);
    CORBA::Object_var ref = poa->id_to_reference(oid.in());
    CORBA::String_var text = orb->object_to_string(ref.in());
    manager->activate();
    std::cout << port_of(ref.in()) << ' ' << text.in() << std::endl;
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  std::cout << "served " << servant.served() << " repeated " << servant.repeated() << std::endl;
  return 0;
}
