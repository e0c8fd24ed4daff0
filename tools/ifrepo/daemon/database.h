// The interface repository daemon's database: the repository's contents as an IDL file, read through the
// preprocessor and the IDL front end when the daemon starts and written through the IDL back end when it stops.
// Used by the daemon's main thread while no request of another process is served.
#pragma once

#include <zorv/generated/ir.h>

#include <string>

namespace ifrepo {

// Enters the definitions of file into the repository. A file that does not exist leaves the repository empty, with
// a warning; any other failure (a file that exists but cannot be read, a preprocessor that cannot run or fails, a
// syntax error) is reported and ends the process with status 1, before anything is served or saved.
void load_database(CORBA::Repository_ptr repository, const std::string& file);

// Writes the repository to db_name + ".idl", keeping the ids that clients chose, and answers whether the file now
// holds everything. A definition that IDL cannot express is left out with a warning, and the previous file is
// kept as db_name + ".idl.bak"; when the file cannot be written at all, the previous one stays as it was.
bool save_database(CORBA::Repository_ptr repository, const std::string& db_name);

}  // namespace ifrepo
