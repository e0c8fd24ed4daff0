// The text form of TypeCodes: a byte-order octet and the CDR form, as lower-case hex digits. The IDL compiler writes
// it for every TypeCode constant; TypeCodeConst reads it back on first use.
#include "types/typecode_access.h"

#include <zorv/base/assert.h>
#include <zorv/base/hex.h>
#include <zorv/base/immortal.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace CORBA {

std::string TypeCode::stringify() const {
  ZORV::CDREncoder encoder;
  encoder.put_octet(encoder.byteorder() == BigEndian ? 0 : 1);
  encoder.put_typecode(*this);
  const Buffer& buffer = *encoder.buffer();
  std::string text;
  ZORV::append_hex(text, buffer.buffer(), buffer.wpos());
  return text;
}

Boolean TypeCode::from_string(const char* text) {
  ZORV::TypeCodeAccess::free(*this);
  const size_t length = text ? std::strlen(text) : 0;
  std::vector<Octet> octets;
  if (length == 0 || length / 2 > Buffer::max_capacity || !ZORV::parse_hex(text, length, octets)) return FALSE;
  ZORV::CDRDecoder decoder(new Buffer(octets.data(), static_cast<ULong>(octets.size())), TRUE);
  Octet order;
  if (!decoder.get_octet(order)) return FALSE;
  decoder.byteorder(order ? LittleEndian : BigEndian);
  return decoder.get_typecode(*this);
}

TypeCode::TypeCode(const std::string& text) {
  if (!from_string(text.c_str())) zorv_throw(BAD_PARAM(0, COMPLETED_NO));
}

TypeCodeConst& TypeCodeConst::operator=(const char* text) {
  const char* none = nullptr;
  text_.compare_exchange_strong(none, text, std::memory_order_acq_rel);
  return *this;
}

TypeCode_ptr TypeCodeConst::build() const {
  static ZORV::Immortal<std::mutex> building;
  std::lock_guard<std::mutex> lock(*building);
  if (TypeCode_ptr tc = tc_.load(std::memory_order_acquire)) return tc;
  const char* text = text_.load(std::memory_order_acquire);
  ZORV_ASSERT(text);
  // Only texts that the IDL compiler wrote reach here; one that does not parse is a fault of the program.
  auto* tc = new TypeCode;
  ZORV_ASSERT(tc->from_string(text));
  tc_.store(tc->mk_constant(), std::memory_order_release);
  return tc;
}

}  // namespace CORBA
