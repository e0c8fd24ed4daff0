// How ORB_init reaches the IIOP client proxy and server, which live in the GIOP layer above the ORB core.
//
// The GIOP layer installs its implementation once, when the library is loaded. While none is installed, ORB_init
// makes neither: the objects of the process get a local profile, as with -ORBNoIIOPServer, and nothing is logged.
//
//   if (auto* iiop = ZORV::iiop_startup()) iiop->make_proxy(orb, giop_version, max_message_size);
//
// The proxy and the server register themselves with the ORB as object adapters and are kept by the GIOP layer, one
// of each per process; close deletes them. ORB_init calls these members while it makes the process ORB, under its
// serialisation, and the end of the ORB calls close; no two calls run at once.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>

#include <atomic>

namespace CORBA {
class Address;
}  // namespace CORBA

namespace ZORV {

class IIOPStartup {
 public:
  virtual ~IIOPStartup();

  // Makes the client proxy of orb. version: the GIOP version, major in the high octet; max_message_size: 0 for no
  // limit.
  virtual void make_proxy(CORBA::ORB* orb, CORBA::UShort giop_version, CORBA::ULong max_message_size) = 0;
  // Makes the server of orb, which listens nowhere yet. version: the IIOP version of its profiles.
  virtual void make_server(CORBA::ORB* orb, CORBA::UShort iiop_version, CORBA::ULong max_message_size) = 0;
  // The server listens on addr and adds a profile for it to the ORB's IOR template, naming proxy_addr instead when
  // one is given. FALSE when it cannot listen there.
  virtual CORBA::Boolean listen(const CORBA::Address& addr, const CORBA::Address* proxy_addr) = 0;
  // The server listens on every interface, at a port the system picks.
  virtual CORBA::Boolean listen() = 0;
  // Closes and deletes the proxy and the server made for orb, joining their threads; nothing for what was not made.
  // The ORB is still whole when this is called.
  virtual void close(CORBA::ORB* orb) = 0;
};

namespace detail {
extern std::atomic<IIOPStartup*> iiop_startup;
}  // namespace detail

// Null until the GIOP layer has installed itself. The implementation is never destroyed.
inline IIOPStartup* iiop_startup() { return detail::iiop_startup.load(std::memory_order_acquire); }
// null uninstalls, for tests.
inline void install_iiop_startup(IIOPStartup* iiop) { detail::iiop_startup.store(iiop, std::memory_order_release); }

}  // namespace ZORV
