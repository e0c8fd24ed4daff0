#include "naming/context/naming_context_ext.h"

#include <cstring>
#include <string>

#include "mapping/url_escape.h"
#include "naming/context/name_strings.h"

namespace naming {

NamingContextExt_impl::NamingContextExt_impl(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa, LbMode mode)
    : NamingContext_impl(orb, poa, mode) {}

char* NamingContextExt_impl::to_string(const CosNaming::Name& n) { return name_to_string(n); }

CosNaming::Name* NamingContextExt_impl::to_name(const char* sn) { return string_to_name(sn); }

// Neither part is checked: InvalidAddress is never raised.
char* NamingContextExt_impl::to_url(const char* addr, const char* sn) {
  CORBA::String_var encoded =
      zorv_url_encode(reinterpret_cast<const CORBA::Octet*>(sn), static_cast<CORBA::ULong>(std::strlen(sn)));
  std::string url = "corbaname:";
  url += addr;
  url += '#';
  url += encoded.in();
  return CORBA::string_dup(url.c_str());
}

CORBA::Object_ptr NamingContextExt_impl::resolve_str(const char* n) {
  CosNaming::Name_var name = to_name(n);
  return resolve(name.in());
}

}  // namespace naming
