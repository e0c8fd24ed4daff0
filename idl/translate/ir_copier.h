// TEMPORARY: the declaration of the repository copier, so that imports and --feed-ir compile before the copier
// itself is in the tree. The copier's own header replaces this file; ir_copier_pending.cc goes with it.
#pragma once

#include <zorv/generated/ir.h>

class DB;
class IDLParam;

// Copies source, everything in it and everything it needs into target, and answers target's counterpart of source
// (a new reference). A failed copy ends the compilation with status 1.
CORBA::Container_ptr IRCopier(DB& db, IDLParam& param, CORBA::Repository_ptr target, CORBA::Container_ptr source);
