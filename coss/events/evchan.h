// The event channel daemon: one factory of event channels, published in the naming service, served until SIGINT.
// Channels, their proxies and queued events live in memory only.
#pragma once

namespace events {

// The whole program; answers its exit status, 0 after SIGINT. Option errors end the process with status 1 before
// anything is served.
int run(int argc, char** argv);

}  // namespace events
