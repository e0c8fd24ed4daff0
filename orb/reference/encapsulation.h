// Reading the encapsulations of profiles and components so that a body can never read past its own end.
#pragma once

#include <zorv/base/types.h>

#include <memory>
#include <vector>

namespace CORBA {
class Buffer;
class DataDecoder;
class DataEncoder;
}  // namespace CORBA

namespace ZORV {

// The octets of one encapsulation read from outer, which then stands after it, and a decoder of exactly those octets
// in the encapsulation's byte order, standing after its byte-order octet (at its start when the encapsulation is
// empty). The decoder reads from outer's buffer, so it must not outlive outer's data.
struct Encapsulation {
  std::unique_ptr<CORBA::Buffer> buffer;
  std::unique_ptr<CORBA::DataDecoder> decoder;
  // The octets after the byte-order octet.
  CORBA::ULong length = 0;

  // FALSE when the length or the byte-order octet cannot be read or the length exceeds the unread data.
  CORBA::Boolean open(CORBA::DataDecoder& outer);
};

}  // namespace ZORV

namespace ZORV {

// The whole encapsulation of a body of length octets from its byte-order octet on, for the kinds that keep what they
// do not understand: the octet before the read position (0 when the decoder stands at the start, as in an empty
// encapsulation) and the length octets after it, which are skipped. FALSE when length exceeds max or the unread data.
CORBA::Boolean take_raw_encapsulation(CORBA::DataDecoder& decoder, CORBA::ULong length, CORBA::ULong max,
                                      std::vector<CORBA::Octet>& raw);

// Object keys and the other octet sequences of profile bodies.

void put_key(CORBA::DataEncoder& encoder, const std::vector<CORBA::Octet>& key);
// The octets are taken only when they lie within the body; FALSE otherwise.
CORBA::Boolean get_key(CORBA::DataDecoder& decoder, std::vector<CORBA::Octet>& key);
// With two keys of one length the first differing octet decides, else the difference of their lengths.
CORBA::Long key_order(const std::vector<CORBA::Octet>& a, const std::vector<CORBA::Octet>& b);
// The key's octets and their number; a valid pointer even for an empty key.
const CORBA::Octet* key_pointer(const std::vector<CORBA::Octet>& key, CORBA::ULong& length);

}  // namespace ZORV
