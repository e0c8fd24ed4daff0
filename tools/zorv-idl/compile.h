// One run of the IDL compiler after its options have been read: the file is preprocessed, parsed and translated into
// a repository of the process's own, or the repository the ORB names is read; then the chosen back ends write their
// output. Errors in the IDL end the process with status 1 where they are found.
#pragma once

#include <CORBA.h>
#include <zorv/core/orb.h>

class IDLParam;

// The exit status: 0 when every step and back end succeeded, else 1.
int compile(CORBA::ORB_ptr orb, IDLParam& param);
