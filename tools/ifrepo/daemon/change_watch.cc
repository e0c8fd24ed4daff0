/*
 * Passes word of requests that may have changed the repository to a periodic saver. watch_changes
 * registers an initializer, whose post_init adds the interceptor while the ORB starts, so
 * registration has to come first. From then on a reply or an exception goes through answered,
 * which filters by operation name and tells the saver that listener holds at that moment.
 */
#include "daemon/change_watch.h"

#include <zorv/intercept/portable_interceptor.h>

#include <atomic>

namespace ifrepo {

namespace {

std::atomic<ZORV::PeriodicSave*> listener{nullptr};
static_assert(std::atomic<ZORV::PeriodicSave*>::is_always_lock_free);

// A request that raised may still have changed something on its way; one save too many costs little.
class ChangeWatch final : public PortableInterceptor::ServerRequestInterceptor, public CORBA::LocalObject {
 public:
  char* name() override { return CORBA::string_dup("ifrepo change watch"); }
  void destroy() override {}
  void receive_request_service_contexts(PortableInterceptor::ServerRequestInfo_ptr) override {}
  void receive_request(PortableInterceptor::ServerRequestInfo_ptr) override {}
  void send_reply(PortableInterceptor::ServerRequestInfo_ptr info) override { answered(info); }
  void send_exception(PortableInterceptor::ServerRequestInfo_ptr info) override { answered(info); }
  void send_other(PortableInterceptor::ServerRequestInfo_ptr) override {}

 private:
  static void answered(PortableInterceptor::ServerRequestInfo_ptr info) {
    CORBA::String_var operation = info->operation();
    if (!changes_repository(operation.in())) return;
    // Acquire pairs with the release in report_changes_to, so a thread that sees the pointer also
    // sees the saver fully built.
    if (ZORV::PeriodicSave* saver = listener.load(std::memory_order_acquire)) saver->changed();
  }
};

class Initializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
 public:
  void pre_init(PortableInterceptor::ORBInitInfo_ptr) override {}
  void post_init(PortableInterceptor::ORBInitInfo_ptr info) override {
    PortableInterceptor::ServerRequestInterceptor_var watch = new ChangeWatch;
    info->add_server_request_interceptor(watch.in());
  }
};

}  // namespace

// "create_struct" and "_set_version" match by prefix, "_get_version" does not; destroy and move
// must match whole.
bool changes_repository(std::string_view operation) {
  return operation.starts_with("create_") || operation.starts_with("_set_") || operation == "destroy" ||
         operation == "move";
}

void watch_changes() {
  PortableInterceptor::ORBInitializer_var initializer = new Initializer;
  PortableInterceptor::register_orb_initializer(initializer.in());
}

// The store does not wait for an answered that has already loaded the old pointer.
void report_changes_to(ZORV::PeriodicSave* saver) { listener.store(saver, std::memory_order_release); }

}  // namespace ifrepo
