// Work that lets an exception escape is reported on the error stream and goes no further: a thread's body, each
// run of a pool worker's operation, and each message an active operation processes. One failed piece of work must
// not end the thread that serves the next.
#pragma once

#include <cxxabi.h>

namespace ZORVMT {

// Writes "thread: ", the calling thread's id and the exception's description. Called inside a handler only.
void report_escaped_exception();

// Runs body; an exception that it lets escape is reported. A cancellation still unwinds to the thread's end.
template <class Body>
// Binding the handler's reference to the unwinding object of a cancellation looks like a null reference to the
// undefined-behaviour checker, which the unwinder's own object is not.
__attribute__((no_sanitize("null"))) void run_reporting(Body&& body) {
  try {
    body();
  } catch (abi::__forced_unwind&) {
    throw;
  } catch (...) {
    report_escaped_exception();
  }
}

}  // namespace ZORVMT
