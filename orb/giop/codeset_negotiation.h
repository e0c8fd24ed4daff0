// Code set negotiation as a GIOP connection sees it: which coder the connection installs, and the CodeSets service
// context (id 1) in which a client tells the server its transmission code sets, TCS-C for chars and TCS-W for wide
// chars.
//
// The connection's codec is the one that asks, and keeps what was chosen. A client chooses once, on the first use of
// a connection, from the code sets component of the target's reference; a server chooses from the first request's
// service contexts, and once more when the first CodeSets context comes after requests without one:
//
//   CodesetChoice choice = choose_client_codesets(*target->_ior_fwd(), version);
//   bool usable = !choice.coder || choice.coder->isok();
//   // the codec takes choice.coder, usable or not, so the connection never negotiates again; an unusable one
//   // fails this request and every later one with CORBA::DATA_CONVERSION
//
// Neither side raises CORBA::CODESET_INCOMPATIBLE: a choice always names code sets, and whether they can be converted
// shows in the coder. With negotiation switched off (-ORBNoCodeSets) there is no coder, chars travel as raw octets,
// and no context is sent or read.
//
// The functions read the process-wide code sets of CORBA::Codeset and write their diagnostic lines at level GIOP.
// Any thread may call them; the caller serialises the set-up of one connection (the client under the connection's
// exclusive lock, with a second look for a coder once it holds it).
#pragma once

#include <zorv/base/types.h>
#include <zorv/codeset/codeset.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/giop/codec.h>

#include <memory>
#include <optional>
#include <span>

namespace CORBA {
class CodeSetCoder;
class IOR;
}  // namespace CORBA

namespace ZORV {

// The transmission code sets of one connection and the coder that carries them.
struct CodesetChoice {
  CORBA::CodesetId tcs_c = 0;
  CORBA::CodesetId tcs_w = 0;
  // Null when negotiation is switched off. Otherwise owned by the choice until the connection takes it; it may be
  // unusable (isok() FALSE), and is installed all the same, so that every request on the connection fails alike.
  std::unique_ptr<CORBA::CodeSetCoder> coder;
};

// Client side. giop_version is major times 256 plus minor. GIOP 1.0 gives the GIOP 1.0 coder and ids 0. Otherwise
// the code sets component of the target's active profile is taken, and one in the multiple-components profile wins
// over it; without any component the default code sets are used. A TCS-W of 0 gives a coder that carries chars and
// refuses wide chars.
CodesetChoice choose_client_codesets(const CORBA::IOR& target, CORBA::UShort giop_version);

// The ids that a CodeSets service context carries.
struct CodesetContext {
  CORBA::CodesetId tcs_c = 0;
  CORBA::CodesetId tcs_w = 0;
};

// The context (codesets_context_id) that a client appends after the first request's own contexts until one that
// carries it has been handed to the connection: an encapsulation in the given byte order (the message's) holding
// TCS-C and TCS-W as two ulongs.
IOP::ServiceContext make_codesets_context(CORBA::CodesetId tcs_c, CORBA::CodesetId tcs_w,
                                          CORBA::ByteOrder order = CORBA::DefaultEndian);
// The ids in the data of a context with id 1, logging them; nullopt when it is no such encapsulation, in which case
// the request's header is rejected.
std::optional<CodesetContext> read_codesets_context(std::span<const CORBA::Octet> encapsulation);
inline std::optional<CodesetContext> read_codesets_context(const IOP::ServiceContext& context) {
  return read_codesets_context({context.context_data.get_buffer(), context.context_data.length()});
}

// Server side, on the first request of a connection that has no coder yet; requested is the CodeSets context that
// came with it, or null. GIOP 1.0 and a missing context give the GIOP 1.0 coder; otherwise the coder of the version
// with the requested ids, where a TCS-W of 0, which peers without wide characters send, gives a coder that carries
// chars and refuses wide chars. An unusable coder is logged; the request's header and every later one on the
// connection are then rejected. A context that comes once a coder exists is the codec's to ignore.
CodesetChoice choose_server_codesets(const CodesetContext* requested, CORBA::UShort giop_version);

}  // namespace ZORV
