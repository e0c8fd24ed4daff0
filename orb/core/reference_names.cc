// "corbaname:" and the older "iiopname:": a name resolved in a naming context that a location names.
#include "core/reference_reader.h"

#include <zorv/core/request.h>
#include <zorv/reference/ior.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <memory>

namespace ZORV {

namespace {

// Asks the naming context for the object bound under name, through the "resolve_str" of the extended naming
// context. failed_minor when the call raises or ends with an exception, 0x4F4D000A when it answers no reference.
CORBA::Object_ptr resolve_str(CORBA::Object_ptr context, const std::string& name, CORBA::ULong failed_minor) {
  CORBA::Request_var request = new CORBA::Request(context, "resolve_str");
  request->add_in_arg() <<= name.c_str();
  request->set_return_type(CORBA::_tc_Object);
  try {
    request->invoke();
  } catch (const CORBA::Exception&) {
    raise_bad_reference(failed_minor);
  }
  if (request->env()->exception()) raise_bad_reference(failed_minor);
  CORBA::Object_var found;
  if (!(request->return_value() >>= CORBA::Any::to_object(found.out()))) {
    raise_bad_reference(reference_minor::unresolved);
  }
  return found._retn();
}

}  // namespace

CORBA::Object_ptr ReferenceReader::read_corbaname(std::string_view text) {
  text.remove_prefix(std::string_view("corbaname:").size());
  const std::size_t hash = text.find('#');
  const std::string_view location = text.substr(0, hash);
  const std::string_view escaped_name = hash == std::string_view::npos ? std::string_view() : text.substr(hash + 1);

  std::string context_text = "corbaloc:";
  context_text.append(location);
  if (location.find('/') == std::string_view::npos) context_text.append("/NameService");
  CORBA::Object_var context = nested().read(context_text.c_str());
  if (escaped_name.empty()) return context._retn();

  const std::string name = url_decode(escaped_name, false);
  if (CORBA::is_nil(context)) raise_bad_reference(reference_minor::unresolved);
  return resolve_str(context, name, reference_minor::unresolved);
}

CORBA::Object_ptr ReferenceReader::read_iiopname(std::string_view text) {
  text.remove_prefix(std::string_view("iiopname:").size());
  if (!text.starts_with("//")) raise_bad_reference(reference_minor::malformed);
  text.remove_prefix(2);
  const std::size_t slash = text.find('/');
  const std::string_view location = text.substr(0, slash);
  const std::string name(slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1));

  std::string context_text = "iioploc://";
  context_text.append(location);
  context_text.append("/NameService");
  CORBA::Object_var context = nested().read(context_text.c_str());
  if (CORBA::is_nil(context) || name.empty()) return context._retn();

  CORBA::Object_var found = resolve_str(context, name, reference_minor::bad_address);
  if (CORBA::is_nil(found) || !found->_ior()) return found._retn();
  return orb_.ior_to_object(new CORBA::IOR(*found->_ior()));
}

}  // namespace ZORV
