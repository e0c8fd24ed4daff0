// What the daemons and tools do with a reference they cannot use: one line on the error stream that names it, and
// status 1. ORB_init names the option whose reference it cannot read; a reference read but not reached is named by
// the initial reference it stands for and its address. Used by main's thread.
#pragma once

#include <CORBA.h>

#include <string_view>

namespace ZORV {

// CORBA::ORB_init. When it refuses (a reference of the ORB's options that cannot be read, an option value it does
// not take), the line that says why goes to the error stream and the process ends with status 1.
CORBA::ORB_ptr start_orb(int& argc, char** argv, const char* orb_id);

// "COMM_FAILURE" for CORBA::COMM_FAILURE.
std::string_view exception_name(const CORBA::Exception& e);

// Prints "error: cannot use the initial reference <name>", " at <address>" when reference has one, and ": " with the
// exception's name on the error stream, and ends the process with status 1. reference may be nil.
[[noreturn]] void exit_unusable(const char* name, CORBA::Object_ptr reference, const CORBA::Exception& e);

}  // namespace ZORV
