#include "startup/service_references.h"

#include "base/log_line.h"
#include "core/reference_reader.h"

#include <zorv/core/orb.h>
#include <zorv/reference/object.h>

#include <memory>
#include <string>

namespace ZORV {

namespace {

struct Service {
  const char* name;        // of the initial reference
  const char* ior_option;  // the option that gives its reference
  const char* repoid;      // asked for by the bind
  ServiceOption OrbSettings::*option;
  const char* title;     // in the warnings
  const char* bind_tag;  // the object tag of the bind, or null for none
  // A repository's reference is set even when it is nil: a local repository then stands in for it.
  bool repository;
};

constexpr Service services[] = {
    {"ImplementationRepository", "-ORBImplRepoIOR", "IDL:omg.org/CORBA/ImplRepository:1.0", &OrbSettings::impl_repo,
     "Implementation Repository", nullptr, true},
    {"InterfaceRepository", "-ORBIfaceRepoIOR", "IDL:omg.org/CORBA/Repository:1.0", &OrbSettings::iface_repo,
     "Interface Repository", nullptr, true},
    {"NameService", "-ORBNamingIOR", "IDL:omg.org/CosNaming/NamingContext:1.0", &OrbSettings::naming, "Naming Service",
     "NameService", false},
    {"TradingService", "-ORBTradingIOR", "IDL:omg.org/CosTrading/Lookup:1.0", &OrbSettings::trading, "Trading Service",
     nullptr, false},
};

// Why string_to_object refused a reference, by the minor code it raised.
const char* refusal(const CORBA::SystemException& e) {
  if (dynamic_cast<const CORBA::BAD_PARAM*>(&e) != nullptr) {
    switch (e.minor()) {
      case reference_minor::no_scheme:
        return "it is no object reference";
      case reference_minor::bad_address:
        return "it cannot be read or reached";
      case reference_minor::malformed:
        return "it is malformed";
      case reference_minor::unresolved:
        return "it cannot be resolved or read";
    }
  }
  return e._repoid();
}

// The reference text that an option gives; given is the option with its value, as a command line writes them. A
// reference that cannot be read is told with the option before its exception leaves ORB_init: the exception alone
// does not say which option it came from.
CORBA::Object_ptr read_option(CORBA::ORB_ptr orb, const std::string& given, const std::string& text) {
  try {
    return orb->string_to_object(text.c_str());
  } catch (const CORBA::SystemException& e) {
    tell_refusal("Error: ORB_init(): cannot use " + given + ": " + refusal(e));
    throw;
  }
}

CORBA::Object_ptr bind_service(CORBA::ORB_ptr orb, const Service& service, const std::string& addr) {
  if (service.bind_tag == nullptr) return orb->bind(service.repoid, addr.c_str());
  const std::unique_ptr<CORBA::ORB::ObjectTag> tag(CORBA::ORB::string_to_tag(service.bind_tag));
  return orb->bind(service.repoid, *tag, addr.c_str());
}

void set_service(CORBA::ORB_ptr orb, const Service& service, const ServiceOption& option) {
  CORBA::Object_var ref;
  if (!option.ior.empty()) {
    ref = read_option(orb, std::string(service.ior_option) + " " + option.ior, option.ior);
  } else if (!option.addr.empty()) {
    ref = bind_service(orb, service, option.addr);
    if (CORBA::is_nil(ref)) {
      log_line(Logger::Warning, std::string("Warning: cannot bind to ") + service.title + " at " + option.addr + ".");
      if (service.repository) {
        log_line(Logger::Warning, std::string("Warning: will use a local ") + service.title);
      }
    }
  }
  if (!CORBA::is_nil(ref) || service.repository) orb->set_initial_reference(service.name, ref);
}

void set_init_ref(CORBA::ORB_ptr orb, const std::string& option) {
  const std::size_t equals = option.find('=');
  if (equals == std::string::npos) refuse_init("Error: ORB_init(): invalid -ORBInitRef value: " + option);
  const std::string name = option.substr(0, equals);
  const std::string text = option.substr(equals + 1);
  CORBA::Object_var ref = read_option(orb, "-ORBInitRef " + option, text);
  if (CORBA::is_nil(ref)) {
    log_line(Logger::Warning, "Warning: cannot connect initial reference " + name + " at " + text);
    return;
  }
  orb->set_initial_reference(name.c_str(), ref);
}

}  // namespace

void set_service_references(CORBA::ORB_ptr orb, const OrbSettings& settings) {
  for (const Service& service : services) set_service(orb, service, settings.*service.option);
  for (const std::string& init_ref : settings.init_refs) set_init_ref(orb, init_ref);
  if (settings.default_init_ref) orb->set_default_initial_reference(settings.default_init_ref->c_str());
}

}  // namespace ZORV
