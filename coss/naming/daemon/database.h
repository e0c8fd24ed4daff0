// The naming daemon's database: every live context of the daemon with its bindings, in one file between runs. It
// is read once at start-up, before anything is served, and written once at the stop, after requests of other
// processes have been refused and those in progress answered. Used by main's thread.
#pragma once

#include <string>

namespace nmsrv {

// Restores the naming graph from file into the root context and new contexts of the "NamingContexts" POA, printing
// what it does on the error stream. A missing file is a warning and restores nothing. Answers false when the file
// exists but could not be taken as it stands (unreadable, unknown header, cut short or malformed): what could be
// read is served, and the file must be kept before it is replaced.
bool restore_database(const std::string& file);

// Writes every live context and its bindings to file. With keep_original, a non-empty file that is there is kept
// first as file.bad (file.bad.1, ... when taken), and nothing is written when that fails. The file is replaced
// only by a complete new one; answers false when it was not.
bool save_database(const std::string& file, bool keep_original);

}  // namespace nmsrv
