// The server the repository's cross-process test starts: it takes the ORB's options from its arguments, keeps an
// implementation repository and one entry in its root POA, writes "repository <reference>", "served <reference>"
// and then "end" on its standard output, and ends when its standard input closes. The served object is a dynamic
// servant that answers "_implementation" with the entry, as a server that knows its own entry would.
#include <CORBA.h>
#include <unistd.h>
#include <zorv/core/orb.h>
#include <zorv/imr/impl_repository.h>
#include <zorv/types/dii.h>

#include <cstring>
#include <iostream>

#include "support/serve_until_input_closes.h"

namespace {

class Served : public virtual PortableServer::DynamicImplementation {
 public:
  explicit Served(CORBA::ImplementationDef_ptr entry) : entry_(CORBA::ImplementationDef::_duplicate(entry)) {}

  void invoke(CORBA::ServerRequest_ptr req) override {
    CORBA::NVList_ptr args = new CORBA::NVList(0);
    if (!req->params(args)) return;
    if (std::strcmp(req->operation(), "_implementation") != 0) throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
    CORBA::Any result;
    result <<= entry_.in();
    req->set_result(result);
  }

  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    return CORBA::string_dup("IDL:Served:1.0");
  }

 private:
  CORBA::ImplementationDef_var entry_;
};

}  // namespace

int main(int argc, char** argv) {
  // Outlives the ORB, whose root POA holds it until it is destroyed.
  ZORV::ImplRepository_impl repository;
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    PortableServer::POAManager_var manager = root->the_POAManager();
    manager->activate();
    CORBA::ImplRepository_var reference = repository._this();
    // An entry of no repository's list, so that the repository's own contents stay the test's.
    auto* made = new ZORV::ImplementationDef_impl("served poa /bin/served IDL:Served:1.0");
    CORBA::ImplementationDef_var entry = made->_this();
    made->_remove_ref();
    Served served(entry.in());
    CORBA::Object_var served_reference = served._this();
    CORBA::String_var text = orb->object_to_string(reference.in());
    CORBA::String_var served_text = orb->object_to_string(served_reference.in());
    std::cout << "repository " << text.in() << "\nserved " << served_text.in() << "\nend" << std::endl;
    serve_until_input_closes(orb.in());
    orb->destroy();
  }
  return 0;
}
