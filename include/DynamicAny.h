// The DynamicAny module of the C++ mapping: the factory that CORBA::ORB::resolve_initial_references("DynAnyFactory")
// answers, and the DynAny interfaces it makes.
#pragma once

#include <CORBA.h>
#include <zorv/dynany/dynamic_any.h>
