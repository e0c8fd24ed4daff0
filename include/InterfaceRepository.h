// The interface repository's interfaces of the C++ mapping: CORBA::Repository, which
// CORBA::ORB::resolve_initial_references("InterfaceRepository") answers, and the definitions it holds, which
// CORBA::Object::_get_interface also answers.
#pragma once

#include <CORBA.h>
#include <zorv/generated/ir.h>
