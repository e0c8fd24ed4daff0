// The bank's client: finds the account through the URL given on its command line, pays in, and tries to take out
// more than there is.
#include <CORBA.h>

#include <iostream>

#include "bank.h"

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <URL of the account, such as corbaname::host:port#Bank.account>\n";
    return 1;
  }
  CORBA::Object_var object = orb->string_to_object(argv[1]);
  Bank::Account_var account = Bank::Account::_narrow(object.in());

  account->deposit(100);
  std::cout << "bank client: deposited 100, balance " << account->balance() << std::endl;
  try {
    account->withdraw(250);
    std::cout << "bank client: withdrew 250" << std::endl;
  } catch (const Bank::InsufficientFunds& refused) {
    std::cout << "bank client: withdrawing 250 refused, insufficient funds (balance " << refused.balance << ")"
              << std::endl;
  }
  orb->destroy();
  return 0;
}
