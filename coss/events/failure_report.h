// The line the channel prints when a request to one of its clients fails. Any thread; the line is written whole.
#pragma once

#include <CORBA.h>

namespace events {

// "evchan: <operation> failed with: ", the exception in its printed form, and a line end, on the error stream.
void report_failure(const char* operation, const CORBA::Exception& ex);

}  // namespace events
