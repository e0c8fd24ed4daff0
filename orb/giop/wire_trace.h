// The wire trace of GIOP connections: the octets of every message read ("In Data", or "Frag Data" for each part of
// a fragmented one) and written ("Out Data") at level Transport. The steps of connections, the IIOP proxy and the
// IIOP server go to level GIOP through log_line, with the helpers below. Each entry point is inline and tests its
// level first, so that a trace that is off costs one branch and builds nothing; what it writes is made out of line,
// in cold code. Any thread may trace.
#pragma once

#include <zorv/base/logger.h>
#include <zorv/cdr/buffer.h>

#include <string>

namespace ZORV {

class ConnectionBase;

namespace wire_trace_detail {

[[gnu::cold, gnu::noinline]] void dump(const char* label, const CORBA::Buffer& message);
[[gnu::cold, gnu::noinline]] void deref(const ConnectionBase* conn);

}  // namespace wire_trace_detail

// A dump of the octets that message holds or sends, the runs it refers to included, headed by label.
inline void trace_octets(const char* label, const CORBA::Buffer& message) {
  if (Logger::IsLogged(Logger::Transport)) [[unlikely]]
    wire_trace_detail::dump(label, message);
}

// A holder is about to let go of conn: "GIOPConn::deref: " with the connection and the references left after.
inline void trace_deref(const ConnectionBase* conn) {
  if (Logger::IsLogged(Logger::GIOP)) [[unlikely]]
    wire_trace_detail::deref(conn);
}

// A pointer as trace lines show it.
[[gnu::cold]] std::string trace_address(const void* p);

}  // namespace ZORV
