// The registration of a mobile terminal's IIOP profile with the bridge that forwards to it: a dynamic request
// "register_profile" to the initial reference "MobileTerminalBridge", answered with the address the profile is to
// publish instead of its own.
#include <zorv/core/orb.h>
#include <zorv/core/request.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/object.h>
#include <zorv/reference/profiles.h>
#include <zorv/types/any.h>
#include <zorv/types/any_seq.h>
#include <zorv/types/typecode.h>

namespace ZORV {

namespace {

std::optional<std::string> register_with_bridge(const std::vector<CORBA::Octet>& body) {
  CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", TRUE);
  CORBA::Object_var bridge = orb->resolve_initial_references("MobileTerminalBridge");
  if (CORBA::is_nil(bridge)) return std::nullopt;
  CORBA::OctetSeq octets;
  octets.length(static_cast<CORBA::ULong>(body.size()));
  for (CORBA::ULong i = 0; i < octets.length(); ++i) octets[i] = body[i];
  try {
    CORBA::Request_var req = bridge->_request("register_profile");
    req->add_in_arg() <<= CORBA::ULong(0);
    req->add_in_arg() <<= octets;
    req->set_return_type(CORBA::_tc_string);
    req->invoke();
    if (req->env()->exception() != nullptr) return std::nullopt;
    const char* address = nullptr;
    if (!(req->return_value() >>= address)) return std::nullopt;
    return std::string(address);
  } catch (const CORBA::SystemException&) {
    return std::nullopt;
  }
}

struct Registration {
  Registration() { set_mobile_registrar(&register_with_bridge); }
};

// Made while the library loads; it holds nothing.
const Registration registration;

}  // namespace

}  // namespace ZORV
