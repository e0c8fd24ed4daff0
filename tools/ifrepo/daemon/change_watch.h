// Tells the interface repository daemon of each request of another process that may have changed the repository,
// once its servant has run: those that create a definition, destroy or move one, or set an attribute. All the other
// operations of the repository's interfaces only read. A server request interceptor sees the requests; what hears of
// the changes is set and cleared while the daemon runs. Process-wide.
#pragma once

#include <string_view>

#include "daemon/periodic_save.h"

namespace ifrepo {

// Whether a request for the operation may change the repository.
bool changes_repository(std::string_view operation);

// Registers the interceptor, once, before the ORB is initialised by main's thread.
void watch_changes();

// From now on, each change is told to saver; to none for null. Called by main's thread while no request is served,
// and saver lives until it is replaced.
void report_changes_to(ZORV::PeriodicSave* saver);

}  // namespace ifrepo
