// What the sources of generated code need beyond <CORBA.h> to implement their marshallers, stubs and skeletons: the
// encoder and decoder that the marshallers' bodies call, the static requests of the stubs, the skeletons' operation
// hash and guards, the ORB and interface repository that a value's get_value_def asks, the data streams of custom
// values, and the standard headers the generated bodies use. The templates of the mapping are defined in their own
// headers, so nothing of them is instantiated here.
#pragma once

#include <zorv/base/scope_exit.h>
#include <zorv/base/string_hash.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/orb.h>
#include <zorv/core/static_request.h>
#include <zorv/generated/ir.h>
#include <zorv/thread/forced_unwind.h>
#include <zorv/types/static.h>
#include <zorv/types/value_stream.h>

#include <cassert>
#include <cstring>
#include <string>
#include <vector>
