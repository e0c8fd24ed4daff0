// A server's connection under arbitrary octets, as a peer sends them: each input goes, over a fresh loopback
// connection, through the GIOP framer and codec, the IIOP server and the POA to the skeleton of FuzzWire::Target,
// whose operations decode and write back anys, unions, valuetypes and references. The input's end closes the
// connection; the server must then close its side, whatever it made of the input. The seeds are requests of each
// GIOP version that Zorv wrote, for the object key "Fuzz".
#include <cstddef>
#include <cstdint>

#include "loopback.h"
#include "target.h"

namespace {

fuzz_wire::TargetServer* server = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  server = new fuzz_wire::TargetServer;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_wire::Socket peer(fuzz_wire::connect_to(server->port()));
  if (fuzz_wire::write_all(peer.fd(), data, size)) ::shutdown(peer.fd(), SHUT_WR);
  fuzz_wire::drain(peer.fd());
  return 0;
}
