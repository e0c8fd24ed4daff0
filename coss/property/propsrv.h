// The property service daemon: it offers the two property set factories of the services library, publishes each in
// the naming service under a name of the command line, and serves until the process is ended from outside.
#pragma once

namespace propsrv {

// The whole program. Option errors and failed registrations end the process with status 1 before anything is
// served; otherwise it serves for as long as the process lives.
int run(int argc, char** argv);

}  // namespace propsrv
