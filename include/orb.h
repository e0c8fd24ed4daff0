// The header that generated code names for <orb.idl>: the CORBA module of the mapping.
#pragma once

#include <CORBA.h>
