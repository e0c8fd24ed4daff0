// The interface repository daemon: one repository of this process, offered to other processes, whose contents
// live in an IDL database file between runs. It loads the file, serves until SIGINT or SIGTERM while it saves the
// file again soon after changes, then stops taking requests of other processes, lets those in progress finish and
// saves the file a last time.
#pragma once

namespace ifrepo {

// The whole program; answers its exit status: 0 after an orderly stop and a complete save, 1 otherwise. Option
// errors and a database that cannot be read end the process with status 1 before anything is served.
int run(int argc, char** argv);

}  // namespace ifrepo
