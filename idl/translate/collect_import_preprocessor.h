// How the compiler runs the preprocessor over an IDL file, the one it compiles and every file it imports alike:
// the macro __ZORV_IDL__ defined, the command line's -I and -D values, and the directories of the system's own IDL
// files as system directories, so that #include <orb.idl> needs no -I. Used by the compiler's one thread.
#pragma once

#include <string>
#include <vector>

class IDLParam;

// The system's IDL directories, prefix "include/" and prefix "include/zorv/". The prefix is the "-B" value when one
// was given; else the installation that the running program belongs to (its executable's directory holds
// the programs, and include/orb.idl lies beside that directory, in the build tree as in an installation); else the
// directory the system was built to be installed in.
std::vector<std::string> system_idl_directories(const IDLParam& param);

// The arguments that come before the file's name.
std::vector<std::string> idl_preprocessor_arguments(const IDLParam& param);
