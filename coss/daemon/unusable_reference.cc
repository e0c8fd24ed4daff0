#include "daemon/unusable_reference.h"

#include <zorv/base/logger.h>
#include <zorv/core/orb.h>
#include <zorv/reference/address.h>
#include <zorv/reference/ior.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace ZORV {

CORBA::ORB_ptr start_orb(int& argc, char** argv, const char* orb_id) {
  try {
    return CORBA::ORB_init(argc, argv, orb_id);
  } catch (const CORBA::SystemException& e) {
    // With its errors logged, ORB_init has said it already.
    if (!Logger::IsLogged(Logger::Error)) {
      const std::string refusal = orb_init_refusal();
      std::cerr << (refusal.empty() ? "Error: ORB_init(): " + std::string(exception_name(e)) : refusal) << std::endl;
    }
    std::exit(1);
  }
}

std::string_view exception_name(const CORBA::Exception& e) {
  std::string_view repoid = e._repoid();
  repoid = repoid.substr(0, repoid.rfind(':'));
  return repoid.substr(repoid.rfind('/') + 1);
}

void exit_unusable(const char* name, CORBA::Object_ptr reference, const CORBA::Exception& e) {
  std::cerr << "error: cannot use the initial reference " << name;
  const CORBA::IOR* ior = CORBA::is_nil(reference) ? nullptr : reference->_ior();
  const CORBA::Address* address = ior ? ior->addr(CORBA::IORProfile::TAG_ANY) : nullptr;
  if (address) std::cerr << " at " << address->stringify();
  std::cerr << ": " << exception_name(e) << std::endl;
  std::exit(1);
}

}  // namespace ZORV
