// The root context of the naming daemon: a naming context that also converts between names and their string form,
// builds corbaname URLs and resolves stringified names. The daemon makes exactly one, which sets the state all its
// contexts share; any ORB thread may call it.
#pragma once

#include <coss/CosNaming.h>

#include "naming/context/naming_context.h"

namespace naming {

class NamingContextExt_impl : public NamingContext_impl, public virtual POA_CosNaming::NamingContextExt {
 public:
  // poa is "NamingContexts", where the contexts that clients create are made active; mode applies to every context.
  NamingContextExt_impl(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa, LbMode mode = LbMode::none);

  char* to_string(const CosNaming::Name& n) override;
  CosNaming::Name* to_name(const char* sn) override;
  char* to_url(const char* addr, const char* sn) override;
  CORBA::Object_ptr resolve_str(const char* n) override;
};

}  // namespace naming
