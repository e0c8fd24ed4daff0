// The heads of the GIOP messages of a call: the message header and the request header, up to where the arguments
// begin; the reply header, up to where the results begin. A plain message (the target named by its object key, no
// service context) has its head written or read in one step; the general writer and reader serve every other
// message, and come to the same octets and values for a plain one.
#pragma once

#include <zorv/giop/codec.h>

namespace ZORV {

// What the head of a request says, apart from its GIOP version.
struct RequestHead {
  CORBA::ULong id = 0;
  CORBA::Boolean response_expected = TRUE;
  CORBA::Object_ptr target = nullptr;
  // The profile that names the target, one of ior's; without both the reference's active profile does.
  const CORBA::IORProfile* profile = nullptr;
  const CORBA::IOR* ior = nullptr;
  const char* operation = "";
  const IOP::ServiceContextList* contexts = nullptr;
  // GIOP 1.0 and 1.1 send a principal; an empty one when null.
  CORBA::Principal_ptr principal = nullptr;
  // Whether a CodeSets context with these code sets follows the other contexts.
  bool codesets = false;
  CORBA::CodesetId tcs_c = 0;
  CORBA::CodesetId tcs_w = 0;
};

// Writes the head of any request, its size left 0; FALSE when the target cannot be named.
CORBA::Boolean put_request_head(CORBA::DataEncoder& ec, CORBA::UShort version, const RequestHead& head);
// Writes the head of a plain request in one step, its size left 0; FALSE, with nothing written, when the request is
// not plain or its key and operation are too long for one step.
CORBA::Boolean put_plain_request_head(CORBA::DataEncoder& ec, CORBA::UShort version, const RequestHead& head);

// Reads the header of a plain reply (no service context, a status up to SYSTEM_EXCEPTION) in one step, after the
// message header that in has read; FALSE, with nothing read, for any other reply, which GIOPCodec::get_invoke_reply1
// reads.
CORBA::Boolean get_plain_reply_head(GIOPInContext& in, CORBA::ULong& id, GIOP::ReplyStatusType_1_2& status);

// Whether message, whole and from its GIOP header on, is a Request that asks for no reply: a oneway, or a 1.2
// request whose response flags ask for less than the target's answer. FALSE for every other message, and for one too
// short to tell, which its reader refuses. The message is left as it was.
bool asks_no_reply(CORBA::Buffer& message);

}  // namespace ZORV
