#include <zorv/base/assert.h>
#include <zorv/cdr/buffer.h>
#include <zorv/transport/transport.h>
#include <zorv/types/dii.h>

#include <sys/uio.h>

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

Boolean Transport::gathers() const { return FALSE; }

Long Transport::write_parts(const iovec* parts, int count) {
  ZORV_ASSERT(count > 0);
  return write(parts[0].iov_base, static_cast<Long>(parts[0].iov_len));
}

Long Transport::send(Buffer& b) {
  if (b.referenced() == 0) return write(b, static_cast<Long>(b.length()), TRUE);
  if (!gathers()) {
    b.settle();
    return write(b, static_cast<Long>(b.length()), TRUE);
  }
  // A message has a handful of runs; what does not fit goes with the next call.
  constexpr int max_parts = 16;
  Long total = 0;
  while (b.pending() != 0) {
    iovec parts[max_parts];
    const int count = b.gather(parts, max_parts);
    const Long put = write_parts(parts, count);
    if (put < 0) return total > 0 ? total : put;
    if (put == 0) break;
    b.consume(static_cast<ULong>(put));
    total += put;
  }
  return total;
}

Long Transport::write(Buffer& b, Long len, Boolean eat) {
  ZORV_ASSERT(len >= 0 && static_cast<ULong>(len) <= b.length());
  if (len == 0) return 0;
  const Long put = write(b.data(), len);
  if (put > 0 && eat) b.rseek_rel(put);
  return put;
}

}  // namespace CORBA
