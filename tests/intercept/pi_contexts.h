// The service contexts the interceptor tests send, shared by the test programs and their server: their ids, their
// octets from a text and back.
#pragma once

#include <zorv/generated/ioptypes.h>

#include <string>
#include <vector>

namespace pi_test {

using Octets = std::vector<CORBA::Octet>;

constexpr IOP::ServiceID request_context_id = 0x5A00;
constexpr IOP::ServiceID reply_context_id = 0x5A01;
// Sent with every attempt of a call, as a tracing interceptor sends one.
constexpr IOP::ServiceID trace_context_id = 0x5A02;

inline IOP::ServiceContext context_of(IOP::ServiceID id, const std::string& text) {
  IOP::ServiceContext context;
  context.context_id = id;
  context.context_data.length(static_cast<CORBA::ULong>(text.size()));
  for (CORBA::ULong i = 0; i < text.size(); ++i) context.context_data[i] = static_cast<CORBA::Octet>(text[i]);
  return context;
}

inline std::string text_of(const IOP::ServiceContext& context) {
  return std::string(context.context_data.get_buffer(),
                     context.context_data.get_buffer() + context.context_data.length());
}

}  // namespace pi_test
