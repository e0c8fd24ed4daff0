// The CORBA C++ mapping. Applications and generated code include this header and need no other.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/string.h>
#include <zorv/version.h>
