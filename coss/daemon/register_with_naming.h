// How the event channel, time and property daemons publish their main object in the naming service that the ORB's
// initial reference "NameService" designates. Called once by main's thread, before the daemon serves.
#pragma once

#include <CORBA.h>

namespace ZORV {

// Binds object under name, replacing an earlier binding. A name that holds a '.' or a '/' is a stringified name
// whose missing leading contexts are created; any other name is one component with an empty kind. Without a
// "NameService" initial reference nothing is published and nothing is printed. When the name service cannot take
// the name, or cannot be reached, a line on the error stream says why and the process ends with status 1.
void register_with_naming(CORBA::ORB_ptr orb, const char* name, CORBA::Object_ptr object);

}  // namespace ZORV
