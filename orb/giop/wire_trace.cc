/*
 * Writes the cold half of the trace: copies a message into one flat buffer or builds a line of
 * text, then takes the debug lock and tests the level again before it writes.
 */
#include "giop/wire_trace.h"

#include <sys/uio.h>
#include <zorv/base/debug_lock.h>

#include <ostream>
#include <sstream>
#include <vector>

#include "thread/connection.h"

namespace ZORV {

void wire_trace_detail::dump(const char* label, const CORBA::Buffer& message) {
  // An outgoing message may send runs from memory not its own: the dump shows the octets as they go, in one piece.
  std::vector<iovec> parts(16);
  int filled = 0;
  // A full array may mean that runs were left out, so only a count below the size ends the loop:
  // exactly 16 runs are gathered again with 32 slots.
  while ((filled = message.gather(parts.data(), static_cast<int>(parts.size()))) == static_cast<int>(parts.size())) {
    parts.resize(parts.size() * 2);
  }
  CORBA::Buffer flat(message.pending());
  for (int i = 0; i < filled; ++i) flat.put(parts[i].iov_base, static_cast<CORBA::ULong>(parts[i].iov_len));
  ZORVMT::AutoDebugLock lock;
  // The level may have changed since the inline test.
  if (!Logger::IsLogged(Logger::Transport)) return;
  std::ostream& out = Logger::Stream(Logger::Transport);
  flat.dump(label, out);
  out.flush();
}

void wire_trace_detail::deref(const ConnectionBase* conn) {
  if (conn == nullptr) return;
  const std::string line = "GIOPConn::deref: " + trace_address(conn) +
                           ", refcnt: " + std::to_string(conn->holders() - 1) +
                           ", activerefs: " + std::to_string(conn->active_refs());
  ZORVMT::AutoDebugLock lock;
  if (Logger::IsLogged(Logger::GIOP)) Logger::Stream(Logger::GIOP) << line << std::endl;
}

std::string trace_address(const void* p) {
  std::ostringstream text;
  text << p;
  return text.str();
}

}  // namespace ZORV
