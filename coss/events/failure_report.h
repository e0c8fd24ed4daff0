// What the channel does when a request to one of its clients fails: it prints a line, and tells the client that it
// is disconnected without waiting for an answer. Any thread.
#pragma once

#include <CORBA.h>

namespace events {

// "evchan: <operation> failed with: ", the exception in its printed form, and a line end, on the error stream.
// The line is written whole.
void report_failure(const char* operation, const CORBA::Exception& ex);

// Sends the request for operation, which takes no arguments, without waiting for a reply; nothing about its outcome
// is raised. A completion must not wait for a client: the thread it runs in may be the one that reads the replies.
void tell_without_waiting(CORBA::Object_ptr client, const char* operation);

}  // namespace events
