/*
 * Reads encapsulations and octet sequences, checking each length against the unread data before
 * using it. Encapsulation::open gives a body its own bounded decoder; take_raw_encapsulation
 * copies such a body whole and must be called before anything else is read from that decoder.
 * put_key and get_key share one form, a length followed by the octets.
 */
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>

#include "reference/encapsulation.h"

#include <cstring>

namespace ZORV {

CORBA::Boolean Encapsulation::open(CORBA::DataDecoder& outer) {
  CORBA::ULong size;
  if (!outer.get_ulong(size)) return FALSE;
  CORBA::Buffer& data = *outer.buffer();
  if (size > data.length()) return FALSE;
  buffer = std::make_unique<CORBA::Buffer>(data.data(), size);
  data.rseek_rel(static_cast<CORBA::Long>(size));

  decoder.reset(outer.clone(buffer.get(), FALSE, outer.converter(), FALSE, nullptr, FALSE));
  if (size == 0) return TRUE;
  CORBA::Octet order;
  if (!decoder->get_octet(order)) return FALSE;
  decoder->byteorder(order ? CORBA::LittleEndian : CORBA::BigEndian);
  // The size counts the byte-order octet: 9 octets give a length of 8.
  length = size - 1;
  return TRUE;
}

CORBA::Boolean take_raw_encapsulation(CORBA::DataDecoder& decoder, CORBA::ULong length, CORBA::ULong max,
                                      std::vector<CORBA::Octet>& raw) {
  CORBA::Buffer& data = *decoder.buffer();
  if (length > max || length > data.length()) return FALSE;
  const CORBA::Octet* body = data.data();
  raw.clear();
  raw.reserve(length + 1);
  // The byte-order octet has been consumed and lies just before body: for the octets 1, 7, 8 and a
  // length of 2, raw becomes 1, 7, 8. At position 0 nothing precedes body.
  raw.push_back(data.rpos() == 0 ? 0 : body[-1]);
  raw.insert(raw.end(), body, body + length);
  data.rseek_rel(static_cast<CORBA::Long>(length));
  return TRUE;
}

void put_key(CORBA::DataEncoder& encoder, const std::vector<CORBA::Octet>& key) {
  encoder.put_ulong(static_cast<CORBA::ULong>(key.size()));
  encoder.put_octets(key.data(), static_cast<CORBA::ULong>(key.size()));
}

CORBA::Boolean get_key(CORBA::DataDecoder& decoder, std::vector<CORBA::Octet>& key) {
  CORBA::ULong length;
  if (!decoder.get_ulong(length)) return FALSE;
  CORBA::Buffer& data = *decoder.buffer();
  if (length > data.length()) return FALSE;
  key.assign(data.data(), data.data() + length);
  data.rseek_rel(static_cast<CORBA::Long>(length));
  return TRUE;
}

// Length comes first: the one-octet key 9 precedes the two-octet key 1, 1. Empty keys skip memcmp
// because their data() may be null.
CORBA::Long key_order(const std::vector<CORBA::Octet>& a, const std::vector<CORBA::Octet>& b) {
  if (a.size() != b.size()) return static_cast<CORBA::Long>(a.size()) - static_cast<CORBA::Long>(b.size());
  // Every call compares the key of its reference with those of the connections' profiles: octets at a time.
  const int order = a.empty() ? 0 : std::memcmp(a.data(), b.data(), a.size());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

const CORBA::Octet* key_pointer(const std::vector<CORBA::Octet>& key, CORBA::ULong& length) {
  // Static, so that the pointer stays valid after the return.
  static constexpr CORBA::Octet empty = 0;
  length = static_cast<CORBA::ULong>(key.size());
  return key.empty() ? &empty : key.data();
}

}  // namespace ZORV
