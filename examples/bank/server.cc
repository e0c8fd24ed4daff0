// The bank's server: one account, published in the naming service as "Bank.account". It serves until it is
// stopped.
#include <CORBA.h>
#include <coss/CosNaming.h>

#include <iostream>
#include <mutex>

#include "bank.h"

// Keeps the balance in memory, so it starts at 0 with each run of the server.
class Account_impl : public virtual POA_Bank::Account {
 public:
  CORBA::Long balance() override {
    std::lock_guard<std::mutex> lock(mutex_);
    return balance_;
  }
  void deposit(CORBA::Long amount) override {
    std::lock_guard<std::mutex> lock(mutex_);
    balance_ += amount;
  }
  void withdraw(CORBA::Long amount) override {
    std::lock_guard<std::mutex> lock(mutex_);
    // The test and the subtraction share one lock, so two withdrawals cannot both spend the same
    // money. With a balance of 100, taking 250 raises InsufficientFunds(100) and changes nothing;
    // taking 100 leaves 0.
    if (amount > balance_) throw Bank::InsufficientFunds(balance_);
    balance_ -= amount;
  }

 private:
  std::mutex mutex_;  // requests may be served by several threads
  CORBA::Long balance_ = 0;
};

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(object.in());
  // The POA calls this local object directly, so it has to outlive orb->destroy().
  Account_impl account;
  PortableServer::ObjectId_var id = poa->activate_object(&account);
  CORBA::Object_var reference = poa->id_to_reference(id.in());

  object = orb->resolve_initial_references("NameService");
  CosNaming::NamingContextExt_var naming = CosNaming::NamingContextExt::_narrow(object.in());
  CosNaming::Name_var name = naming->to_name("Bank.account");
  // Unlike bind, rebind replaces an existing binding, so a restarted server can take over the name
  // an earlier run left.
  naming->rebind(name.in(), reference.in());

  PortableServer::POAManager_var manager = poa->the_POAManager();
  // Until this call the root POA's manager holds requests back.
  manager->activate();
  std::cout << "bank server: account registered as Bank.account" << std::endl;
  orb->run();
  orb->destroy();
  return 0;
}
