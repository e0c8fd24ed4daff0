// The tracing example's interceptors. The caller puts a trace id into a PICurrent slot; the client interceptor sends
// it in a service context with every request, the server interceptor puts it into the server's slot, where the
// servant reads it. Both print what they see at each point.
#pragma once

#include <CORBA.h>
#include <PortableInterceptor.h>

#include <iostream>
#include <string>

#include "ledger.h"

namespace tracing {

// A service context id of this example's own; the OMG hands out ranges of them to vendors.
constexpr IOP::ServiceID trace_context = 0x54524300;

// The slot of the trace id, allocated by the initializer before ORB_init returns.
inline PortableInterceptor::SlotId& slot() {
  static PortableInterceptor::SlotId id = 0;
  return id;
}

inline std::string text_of(const CORBA::Any& any) {
  const char* text = nullptr;
  return (any >>= text) && text != nullptr ? text : "";
}

class ClientTracer final : public PortableInterceptor::ClientRequestInterceptor, public CORBA::LocalObject {
 public:
  char* name() override { return CORBA::string_dup("client tracer"); }
  void destroy() override {}

  void send_request(PortableInterceptor::ClientRequestInfo* info) override {
    // The info holds the caller's slots as they were when the call began.
    CORBA::Any_var id = info->get_slot(slot());
    const std::string trace = text_of(id.in());
    IOP::ServiceContext context;
    context.context_id = trace_context;
    context.context_data.length(static_cast<CORBA::ULong>(trace.size()));
    for (CORBA::ULong i = 0; i < trace.size(); ++i) context.context_data[i] = static_cast<CORBA::Octet>(trace[i]);
    info->add_request_service_context(context, FALSE);
    print(info, "send_request", "trace " + trace);
  }
  void send_poll(PortableInterceptor::ClientRequestInfo*) override {}
  void receive_reply(PortableInterceptor::ClientRequestInfo* info) override { print(info, "receive_reply", "done"); }
  void receive_exception(PortableInterceptor::ClientRequestInfo* info) override {
    // The user exception's members are there because the IDL was compiled with --any.
    CORBA::Any_var raised = info->received_exception();
    const Ledger::Refused* refused = nullptr;
    const std::string what = (raised.in() >>= refused) ? "refused: " + std::string(refused->why.in())
                                                       : CORBA::String_var(info->received_exception_id()).in();
    print(info, "receive_exception", what);
  }
  void receive_other(PortableInterceptor::ClientRequestInfo* info) override { print(info, "receive_other", ""); }

 private:
  static void print(PortableInterceptor::ClientRequestInfo* info, const char* point, const std::string& what) {
    CORBA::String_var op = info->operation();
    std::cout << "client " << point << " " << op.in() << (what.empty() ? "" : ": " + what) << std::endl;
  }
};

class ServerTracer final : public PortableInterceptor::ServerRequestInterceptor, public CORBA::LocalObject {
 public:
  char* name() override { return CORBA::string_dup("server tracer"); }
  void destroy() override {}

  void receive_request_service_contexts(PortableInterceptor::ServerRequestInfo* info) override {
    std::string trace = "none";
    try {
      IOP::ServiceContext_var context = info->get_request_service_context(trace_context);
      const CORBA::OctetSeq& data = context->context_data;
      trace.assign(data.get_buffer(), data.get_buffer() + data.length());
    } catch (const CORBA::BAD_PARAM&) {
      // A caller without the client tracer.
    }
    CORBA::Any value;
    value <<= trace.c_str();
    // The servant sees this value in its own PICurrent.
    info->set_slot(slot(), value);
  }
  void receive_request(PortableInterceptor::ServerRequestInfo*) override {}
  void send_reply(PortableInterceptor::ServerRequestInfo* info) override { print(info, "send_reply"); }
  void send_exception(PortableInterceptor::ServerRequestInfo* info) override { print(info, "send_exception"); }
  void send_other(PortableInterceptor::ServerRequestInfo* info) override { print(info, "send_other"); }

 private:
  static void print(PortableInterceptor::ServerRequestInfo* info, const char* point) {
    CORBA::String_var op = info->operation();
    CORBA::Any_var trace = info->get_slot(slot());
    std::cout << "server " << point << " " << op.in() << ": trace " << text_of(trace.in()) << std::endl;
  }
};

// Registered before ORB_init: allocates the slot and adds the interceptors of the side the program asks for.
class Initializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
 public:
  explicit Initializer(bool server) : server_(server) {}
  void pre_init(PortableInterceptor::ORBInitInfo* info) override {
    slot() = info->allocate_slot_id();
    if (server_) {
      PortableInterceptor::ServerRequestInterceptor_var tracer = new ServerTracer;
      info->add_server_request_interceptor(tracer.in());
    } else {
      PortableInterceptor::ClientRequestInterceptor_var tracer = new ClientTracer;
      info->add_client_request_interceptor(tracer.in());
    }
  }
  void post_init(PortableInterceptor::ORBInitInfo*) override {}

 private:
  const bool server_;
};

inline void register_tracing(bool server) {
  PortableInterceptor::ORBInitializer_var init = new Initializer(server);
  PortableInterceptor::register_orb_initializer(init.in());
}

inline PortableInterceptor::Current_ptr pi_current(CORBA::ORB_ptr orb) {
  CORBA::Object_var object = orb->resolve_initial_references("PICurrent");
  return PortableInterceptor::Current::_narrow(object.in());
}

}  // namespace tracing
