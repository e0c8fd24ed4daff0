// Serves one Registrar, a servant of an interface derived from the naming context, and prints its reference, then
// serves until it is stopped. The naming skeletons it derives from are compiled into the program from the installed
// CosNaming IDL.
#include <CORBA.h>

#include <iostream>
#include <string>

#include "registrar.h"

class Registrar_impl : public virtual POA_Registry::Registrar {
 public:
  char* enrol(const char* who) override { return CORBA::string_dup((std::string(who) + " enrolled").c_str()); }

  // Of the naming context's operations only resolve finds an answer: nothing is bound.
  CORBA::Object_ptr resolve(const CosNaming::Name& name) override {
    throw CosNaming::NamingContext::NotFound(CosNaming::NamingContext::missing_node, name);
  }
  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void rebind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void unbind(const CosNaming::Name&) override { refuse(); }
  CosNaming::NamingContext_ptr new_context() override { refuse(); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name&) override { refuse(); }
  void destroy() override { refuse(); }
  void list(CORBA::ULong, CosNaming::BindingList_out, CosNaming::BindingIterator_out) override { refuse(); }

 private:
  [[noreturn]] static void refuse() { throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO); }
};

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(object.in());
  Registrar_impl registrar;
  PortableServer::ObjectId_var id = poa->activate_object(&registrar);
  object = poa->id_to_reference(id.in());
  CORBA::String_var reference = orb->object_to_string(object.in());

  PortableServer::POAManager_var manager = poa->the_POAManager();
  manager->activate();
  std::cout << reference.in() << std::endl;
  orb->run();
  orb->destroy();
  return 0;
}
