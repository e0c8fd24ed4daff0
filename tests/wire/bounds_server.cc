// The server of the bound tests: it takes the ORB's options from its arguments, serves one Bounds::Keeper through
// the POA, writes the object's reference on a line of its standard output, and ends once its standard input closes.
#include <CORBA.h>
#include <bounds.h>

#include <atomic>
#include <iostream>

#include "support/serve_until_input_closes.h"

namespace {

class Keeper : public virtual POA_Bounds::Keeper {
 public:
  char* echo(const char* text) override {
    ++calls_;
    return CORBA::string_dup(text);
  }
  CORBA::WChar* echo_wide(const CORBA::WChar* text) override {
    ++calls_;
    return CORBA::wstring_dup(text);
  }
  CORBA::Long total(const Bounds::Few& values) override {
    ++calls_;
    CORBA::Long sum = 0;
    for (CORBA::ULong i = 0; i < values.length(); ++i) sum += values[i];
    return sum;
  }
  Bounds::Tagged* retag(const Bounds::Tagged& item) override {
    ++calls_;
    return new Bounds::Tagged(item);
  }
  char* overlong() override {
    ++calls_;
    return CORBA::string_dup("too long");
  }
  CORBA::Long calls() override { return calls_; }

 private:
  std::atomic<CORBA::Long> calls_{0};
};

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
  Keeper keeper;
  PortableServer::ObjectId_var id = poa->activate_object(&keeper);
  CORBA::Object_var obj = poa->id_to_reference(id.in());
  PortableServer::POAManager_var(poa->the_POAManager())->activate();
  CORBA::String_var ior = orb->object_to_string(obj.in());
  std::cout << ior.in() << std::endl;
  serve_until_input_closes(orb.in());
  poa->destroy(TRUE, TRUE);
  orb->destroy();
  return 0;
}
