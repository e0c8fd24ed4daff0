// Lets the threads layer, which knows nothing of the ORB's exceptions, report one that a thread's body let escape.
#include <zorv/mapping/exception.h>
#include <zorv/thread/thread.h>

#include <ostream>

namespace {

bool describe_orb_exception(std::ostream& out) {
  try {
    throw;
  } catch (const CORBA::Exception& exception) {
    out << " uncaught ZORV exception: ";
    exception._print(out);
    out << '\n';
    exception._print_stack_trace(out);
    return true;
  } catch (...) {
    return false;
  }
}

[[maybe_unused]] const bool installed = (ZORVMT::Thread::describe_exceptions_with(&describe_orb_exception), true);

}  // namespace
