// The server of the value chain tests: it takes the ORB's options from its arguments, serves one Chain, writes its
// reference and then "end" on its standard output, and ends when its standard input closes. Its servant runs in the
// threads of the server's pool, which make, copy and write the lists that it is asked for.
#include <atomic>
#include <iostream>

#include "chain_entries.h"
#include "support/serve_until_input_closes.h"
#include "value_chain.h"

namespace {

class ChainServant : public virtual POA_Chain {
 public:
  CORBA::Long length(Entry* head) override {
    ++calls_;
    return chain::length(head);
  }
  CORBA::Long length_in_any(const CORBA::Any& held) override {
    ++calls_;
    Entry* head = nullptr;
    return (held >>= head) ? chain::length(head) : -1;
  }
  Entry* make(CORBA::Long n) override {
    ++calls_;
    return chain::make(n);
  }
  CORBA::Long copy(CORBA::Long n) override {
    ++calls_;
    Entry_var made = chain::make(n);
    Entry_var copied = Entry::_downcast(made->_copy_value());
    return chain::length(copied.in());
  }
  CORBA::Long in_any(CORBA::Long n) override {
    ++calls_;
    CORBA::Any held;
    held <<= Entry_var(chain::make(n)).in();
    Entry* head = nullptr;
    return (held >>= head) ? chain::length(head) : -1;
  }
  CORBA::Long count(const Items& items) override {
    ++calls_;
    for (CORBA::ULong i = 0; i < items.length(); ++i) {
      if (!items[i] || items[i]->id() != static_cast<CORBA::Long>(i)) return -1;
    }
    return static_cast<CORBA::Long>(items.length());
  }
  CORBA::Long calls() override { return calls_.load(); }

 private:
  std::atomic<CORBA::Long> calls_{0};
};

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  chain::register_factories(orb.in());
  {
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(obj.in());
    ChainServant servant;
    PortableServer::ObjectId_var id = root->activate_object(&servant);
    CORBA::Object_var ref = root->id_to_reference(id.in());
    std::cout << CORBA::String_var(orb->object_to_string(ref.in())).in() << std::endl << "end" << std::endl;
    PortableServer::POAManager_var(root->the_POAManager())->activate();
    serve_until_input_closes(orb.in());
    root->destroy(TRUE, TRUE);
  }
  orb->destroy();
  return 0;
}
