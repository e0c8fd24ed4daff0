// A program written against the installed headers and library only.
#include <CORBA.h>

#include <iostream>

int main() {
  try {
    zorv_throw(CORBA::TRANSIENT(2, CORBA::COMPLETED_NO));
  } catch (const CORBA::SystemException& exception) {
    exception._print(std::cout);
    std::cout << "\n";
  }
  return 0;
}
