// Serves one Ledger with the server tracer, prints its reference, and serves until its input closes.
#include <CORBA.h>

#include <iostream>
#include <string>
#include <thread>

#include "ledger.h"
#include "tracing.h"

class Ledger_impl : public virtual POA_Ledger {
 public:
  // Duplicates the reference, so the servant holds its own beside the one in main().
  explicit Ledger_impl(PortableInterceptor::Current_ptr current)
      : current_(PortableInterceptor::Current::_duplicate(current)) {}

  CORBA::Long add(CORBA::Long amount) override {
    // ServerTracer stored the trace id in this slot before the request reached the servant.
    CORBA::Any_var trace = current_->get_slot(tracing::slot());
    std::cout << "servant add " << amount << ": trace " << tracing::text_of(trace.in()) << std::endl;
    // Tested before total_ changes: with a total of 5, adding -7 would give -2, so Refused is
    // raised and the total stays 5.
    if (total_ + amount < 0) throw Ledger::Refused("the total would go below zero");
    return total_ += amount;
  }

 private:
  PortableInterceptor::Current_var current_;
  CORBA::Long total_ = 0;
};

int main(int argc, char* argv[]) {
  // Has to come before ORB_init, which runs the registered initializer; that allocates the slot
  // and adds the server interceptor.
  tracing::register_tracing(true);
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(object.in());
  PortableInterceptor::Current_var current = tracing::pi_current(orb.in());
  Ledger_impl ledger(current.in());
  PortableServer::ObjectId_var id = poa->activate_object(&ledger);
  object = poa->id_to_reference(id.in());
  CORBA::String_var reference = orb->object_to_string(object.in());

  PortableServer::POAManager_var manager = poa->the_POAManager();
  manager->activate();
  std::cout << reference.in() << std::endl;
  // run() blocks, so it gets its own thread and leaves this one free to watch the input.
  std::thread serving([&] { orb->run(); });
  // Discards each line; the loop ends when the input closes.
  for (std::string line; std::getline(std::cin, line);) {
  }
  // TRUE waits for running requests to finish. It also makes run() return, without which join()
  // would never end.
  orb->shutdown(TRUE);
  serving.join();
  orb->destroy();
  return 0;
}
