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

}  // namespace events
