// The header that generated code names for <TimeBase.idl>: the time types of the ORB library.
#pragma once

#include <zorv/types/timebase.h>
