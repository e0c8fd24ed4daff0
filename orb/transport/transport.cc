#include <zorv/base/assert.h>
#include <zorv/cdr/buffer.h>
#include <zorv/transport/transport.h>
#include <zorv/types/dii.h>

namespace CORBA {

TransportCallback::~TransportCallback() = default;
TransportServerCallback::~TransportServerCallback() = default;
Transport::~Transport() = default;
TransportServer::~TransportServer() = default;

void Transport::buffering(Boolean) {}
Boolean Transport::isbuffering() { return FALSE; }

Principal* Transport::get_principal() { return new Principal(this); }

Long Transport::read(Buffer& b, Long len) {
  ZORV_ASSERT(len >= 0);
  b.resize(static_cast<ULong>(len));
  const Long got = read(b.wdata(), len);
  if (got > 0) b.wseek_rel(got);
  return got;
}

Long Transport::write(Buffer& b, Long len, Boolean eat) {
  ZORV_ASSERT(len >= 0 && static_cast<ULong>(len) <= b.length());
  if (len == 0) return 0;
  const Long put = write(b.data(), len);
  if (put > 0 && eat) b.rseek_rel(put);
  return put;
}

}  // namespace CORBA
