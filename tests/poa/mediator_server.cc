// The implementation repository's side of the POA's mediator test, as a child process: it takes the ORB's options
// from its arguments, serves a POA mediator, writes "mediator <reference>" and then "end" on its standard output,
// then one line for each call it is made ("create_impl <name>", "activate_impl <name>", "deactivate_impl <name>"),
// and ends when its standard input closes. It gives every server its own reference as the one that the server's
// persistent references are to carry.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/generated/imr.h>

#include <iostream>
#include <mutex>
#include <string>

#include "support/serve_until_input_closes.h"

namespace {

class Mediator : public virtual POA_CORBA::POAMediator {
 public:
  // The reference that servers are to put into their persistent references.
  std::string given;

  char* create_impl(const char* svid, const char* ior) override {
    tell(std::string("create_impl ") + svid + (std::string(ior).starts_with("IOR:") ? "" : " without a reference"));
    return CORBA::string_dup(given.c_str());
  }
  void activate_impl(const char* svid) override { tell(std::string("activate_impl ") + svid); }
  void deactivate_impl(const char* svid) override { tell(std::string("deactivate_impl ") + svid); }
  CORBA::Boolean force_activation(CORBA::ImplementationDef_ptr) override { return tell("force_activation"); }
  CORBA::Boolean hold(CORBA::ImplementationDef_ptr) override { return tell("hold"); }
  CORBA::Boolean stop(CORBA::ImplementationDef_ptr) override { return tell("stop"); }
  CORBA::Boolean _cxx_continue(CORBA::ImplementationDef_ptr) override { return tell("continue"); }
  void shutdown_server() override { tell("shutdown_server"); }

 private:
  CORBA::Boolean tell(const std::string& line) {
    std::lock_guard<std::mutex> lock(output_);
    std::cout << line << std::endl;
    return TRUE;
  }

  std::mutex output_;  // keeps the lines of calls on several threads whole
};

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    // Outlives the ORB's destruction, until which the root POA holds it.
    Mediator mediator;
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    manager->activate();
    CORBA::POAMediator_var reference = mediator._this();
    CORBA::String_var text = orb->object_to_string(reference.in());
    mediator.given = text.in();
    std::cout << "mediator " << text.in() << "\nend" << std::endl;
    serve_until_input_closes(orb.in());
    orb->destroy();
  }
  return 0;
}
