// How a service daemon ends. SIGINT and SIGTERM only ask for the stop; the daemon's loop notices it between two
// passes of the dispatcher, and from then on no request of another process is served, while the daemon saves its
// state through its own objects. A stop asked for at any moment after the handlers are installed is kept, also one
// that arrives while the daemon still loads its state. Process-wide; the main thread runs the loop.
#pragma once

#include <CORBA.h>

#include <csignal>
#include <functional>
#include <initializer_list>

namespace ZORV {

// Installs the stop handler for the signals, SIGINT and SIGTERM unless a daemon takes fewer, and ignores SIGPIPE.
// System calls that a signal interrupts are restarted, so that reading and writing the daemon's files goes on
// undisturbed.
void install_stop_handlers(std::initializer_list<int> signals = {SIGINT, SIGTERM});

// Ignores SIGPIPE, so that a reader of the published reference that went away does not end the daemon; the write
// fails instead. For the daemons that handle no stop signal; install_stop_handlers does it too.
void ignore_broken_pipes();

// Whether a stop signal has arrived since install_stop_handlers.
bool stop_requested();

// Runs the ORB's dispatcher until a stop is asked for, then refuses requests from other processes and returns once
// those in progress have been answered. The daemon's objects still answer the daemon's own calls. A daemon that holds
// requests to answer them later answers them in before_drain, which runs once the stop is seen.
void serve_until_stopped(CORBA::ORB_ptr orb, const std::function<void()>& before_drain = {});

}  // namespace ZORV
