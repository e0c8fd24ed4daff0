// The POA's own options, read from the ORB's configuration file and then the command line while the ORB starts:
//
//   -POAImplName name     the implementation name that prefixes the ids of persistent POAs ("Default" without it)
//   -POARemoteIOR ior     the implementation repository's POA mediator (counted only with -POAImplName)
//   -POARemoteAddr addr   the address where such a mediator is bound, when -POARemoteIOR is not given
//
// One table per process, written by the POA's initialisation hook inside CORBA::ORB_init and read by the root POA
// when it is made; never destroyed.
#pragma once

#include <zorv/mapping/fwd.h>

#include <map>
#include <string>

namespace ZORVPOA {

inline constexpr const char* impl_name_option = "-POAImplName";
inline constexpr const char* remote_ior_option = "-POARemoteIOR";
inline constexpr const char* remote_addr_option = "-POARemoteAddr";

class POAOptions {
 public:
  // Reads the configuration file of orb (when given) and then argv, removing the recognised options from argv; a
  // later value of an option replaces an earlier one. FALSE when the parser refused either: the parser has written
  // why, and the table keeps what earlier calls stored.
  bool parse(CORBA::ORB_ptr orb, int& argc, char** argv);
  // The value given for the option, or null.
  const char* operator[](const char* name) const;

 private:
  std::map<std::string, std::string> values_;
};

POAOptions& poaopts();

}  // namespace ZORVPOA
