// The time service daemon: one CosTime::TimeService object, which makes time objects on request. It serves until
// the process is ended from outside; nothing is stored.
#pragma once

namespace timesrv {

// The whole program. Option errors print the usage text and end the process with status 1, as does a naming
// service that cannot take the service's name. Answers 1 should the ORB ever stop serving.
int run(int argc, char** argv);

}  // namespace timesrv
