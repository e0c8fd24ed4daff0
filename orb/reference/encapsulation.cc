#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>

#include "reference/encapsulation.h"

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
  raw.push_back(data.rpos() == 0 ? 0 : body[-1]);
  raw.insert(raw.end(), body, body + length);
  data.rseek_rel(static_cast<CORBA::Long>(length));
  return TRUE;
}

}  // namespace ZORV
