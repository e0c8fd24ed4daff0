/*
 * Gathers option values from the configuration file and the command line in one parser, then
 * copies them into a process-wide table looked up by option name.
 */
#include "poa/poa_options.h"

#include <zorv/base/immortal.h>
#include <zorv/base/option_parser.h>
#include <zorv/core/interceptor.h>
#include <zorv/core/orb.h>

namespace ZORVPOA {

bool POAOptions::parse(CORBA::ORB_ptr orb, int& argc, char** argv) {
  ZORVGetOpt parser(
      {{impl_name_option, "arg-expected"}, {remote_ior_option, "arg-expected"}, {remote_addr_option, "arg-expected"}});
  // Without an ORB, or with an empty file name, only argv is read.
  const char* rcfile = orb ? orb->rcfile() : nullptr;
  if (rcfile != nullptr && *rcfile != '\0' && !parser.parse(std::string(rcfile), true)) return false;
  if (!parser.parse_options(argc, argv)) return false;
  for (const auto& [name, value] : parser.opts()) values_[name] = value;
  return true;
}

// The pointer is into the table, so a later parse that replaces the value can invalidate it.
const char* POAOptions::operator[](const char* name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? nullptr : it->second.c_str();
}

POAOptions& poaopts() {
  static ZORV::Immortal<POAOptions> instance;
  return *instance;
}

}  // namespace ZORVPOA
