// Calls the Ledger whose reference is its first argument with the client tracer, under three trace ids: through its
// stub, through a dynamic request, and through its stub again.
#include <CORBA.h>

#include <iostream>

#include "ledger.h"
#include "tracing.h"

// What a dynamic request raised, which its user exception reaches the caller as: its encoded members.
void print_refusal(CORBA::Exception* ex) {
  auto* unknown = CORBA::UnknownUserException::_downcast(ex);
  if (unknown == nullptr) return;
  const Ledger::Refused* refused = nullptr;
  if (unknown->exception(Ledger::_tc_Refused) >>= refused) std::cout << "refused: " << refused->why.in() << std::endl;
}

int main(int argc, char* argv[]) {
  tracing::register_tracing(false);
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <reference of the ledger>\n";
    return 1;
  }
  CORBA::Object_var object = orb->string_to_object(argv[1]);
  Ledger_var ledger = Ledger::_narrow(object.in());
  PortableInterceptor::Current_var current = tracing::pi_current(orb.in());
  CORBA::Any trace;
  trace <<= "order-17";
  current->set_slot(tracing::slot(), trace);
  const CORBA::Long total = ledger->add(5);
  std::cout << "total " << total << std::endl;

  // The interceptors see a user exception's members only when the request lists the exception's TypeCode, as this
  // dynamic request does; the call of a stub shows them its id.
  trace <<= "order-18";
  current->set_slot(tracing::slot(), trace);
  CORBA::NVList_var args;
  orb->create_list(1, args.out());
  *args->add(CORBA::ARG_IN)->value() <<= CORBA::Long(-7);
  CORBA::NamedValue_var result;
  orb->create_named_value(result.out());
  result->value()->set_type(CORBA::_tc_long);
  CORBA::ExceptionList_var raises;
  orb->create_exception_list(raises.out());
  raises->add(Ledger::_tc_Refused);
  CORBA::Request_var request;
  ledger->_create_request(CORBA::Context::_nil(), "add", args.in(), result.in(), raises.in(),
                          CORBA::ContextList::_nil(), request.out(), 0);
  request->invoke();
  print_refusal(request->env()->exception());

  trace <<= "order-19";
  current->set_slot(tracing::slot(), trace);
  try {
    ledger->add(-9);
  } catch (const Ledger::Refused& refused) {
    std::cout << "refused: " << refused.why.in() << std::endl;
  }
  orb->destroy();
  return 0;
}
