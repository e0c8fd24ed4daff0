#include "events/failure_report.h"

#include <iostream>
#include <sstream>

namespace events {

void report_failure(const char* operation, const CORBA::Exception& ex) {
  std::ostringstream line;
  line << "evchan: " << operation << " failed with: ";
  ex._print(line);
  line << '\n';
  std::cerr << line.str() << std::flush;
}

void tell_without_waiting(CORBA::Object_ptr client, const char* operation) {
  try {
    CORBA::Request_var req = client->_request(operation);
    req->send_oneway();
  } catch (const CORBA::Exception&) {
    // A client that cannot be reached learns nothing, as it would from an answer that never came.
  }
}

}  // namespace events
