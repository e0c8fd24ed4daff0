// How ORB_init makes the IIOP client proxy and server, which live in the GIOP layer above the ORB core.
//
// The GIOP layer installs its implementation once, when the library is loaded. While none is installed, ORB_init
// makes neither: the objects of the process get a local profile, as with -ORBNoIIOPServer, and nothing is logged.
//
//   if (auto* iiop = ZORV::iiop_startup()) orb->own_adapter(iiop->make_proxy(orb, version, max_size).release());
//
// What the makers answer registers itself with the ORB as an object adapter, and ORB_init hands it to the ORB, which
// deletes it when it is destroyed. ORB_init calls the makers while it makes the process ORB, one call at a time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>

#include <atomic>
#include <memory>
#include <vector>

namespace CORBA {
class Address;
class ObjectAdapter;
}  // namespace CORBA

namespace ZORV {

class IIOPStartup {
 public:
  virtual ~IIOPStartup();

  // The client proxy of orb. giop_version: major in the high octet; max_message_size: 0 for no limit.
  virtual std::unique_ptr<CORBA::ObjectAdapter> make_proxy(CORBA::ORB_ptr orb, CORBA::UShort giop_version,
                                                           CORBA::ULong max_message_size) = 0;
  // The server of orb, listening on each of addrs in order, or on every interface at a port the system picks when
  // addrs is empty, and adding a profile for each to the ORB's IOR template; the profiles name proxy_addr instead of
  // the address listened on when it is given. iiop_version: that of the profiles. Null when it cannot listen on one
  // of the addresses.
  virtual std::unique_ptr<CORBA::ObjectAdapter> make_server(CORBA::ORB_ptr orb, CORBA::UShort iiop_version,
                                                            CORBA::ULong max_message_size,
                                                            const std::vector<const CORBA::Address*>& addrs,
                                                            const CORBA::Address* proxy_addr) = 0;
};

namespace detail {
extern std::atomic<IIOPStartup*> iiop_startup;
}  // namespace detail

// Null until the GIOP layer has installed itself. The implementation is never destroyed.
inline IIOPStartup* iiop_startup() { return detail::iiop_startup.load(std::memory_order_acquire); }
// null uninstalls, for tests.
inline void install_iiop_startup(IIOPStartup* iiop) { detail::iiop_startup.store(iiop, std::memory_order_release); }

}  // namespace ZORV
