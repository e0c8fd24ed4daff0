// CORBA::ORB_init and CORBA::ORB_instance: the start of the process ORB.
//
// Every call reads and removes the ORB's options; only a call that finds no process ORB makes one. Making one is
// serialised: a thread that finds another thread making the ORB waits until it is made or has failed. A start that
// fails after the ORB object exists takes it down again, so that the process has no ORB and the next ORB_init starts
// afresh.
#include "base/log_line.h"
#include "core/orb_impl.h"
#include "core/orb_initializers.h"
#include "giop/connection.h"
#include "giop/iiop_proxy.h"
#include "giop/iiop_server.h"
#include "startup/orb_options.h"
#include "startup/service_references.h"
#include "thread/signal_blocker.h"

#include <zorv/base/immortal.h>
#include <zorv/core/interceptor.h>
#include <zorv/core/orb.h>
#include <zorv/core/select_dispatcher.h>
#include <zorv/core/unix_process.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/imr/implementation_def.h>
#include <zorv/mapping/exception.h>
#include <zorv/reference/address.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/condition.h>
#include <zorv/thread/lock.h>
#include <zorv/thread/resource_manager.h>
#include <zorv/thread/thread.h>
#include <zorv/types/value_standard.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ZORV {

namespace {

constexpr const char* local_orb_id = "zorv-local-orb";

// Who is making the process ORB.
struct Creation {
  ZORVMT::Mutex lock;  // guards busy and creator
  ZORVMT::CondVar changed{&lock};
  bool busy = false;
  ZORVMT::ThreadId creator{};
};

Creation& creation() {
  static Immortal<Creation> instance;
  return *instance;
}

// Waits while another thread makes the ORB. The making thread itself, called again from its ORB initializers, gets
// the ORB it is making.
void wait_for_creation(Creation& c) {
  while (c.busy && !::pthread_equal(c.creator, ZORVMT::Thread::self())) c.changed.wait();
}

// What happens once per process, whatever becomes of the ORBs.
void start_process() {
  static const bool started = [] {
    CORBA::Exception::_init();
    OSMisc::_init();
    // The watcher of a parent's stop request, when a parent waits to stop this process.
    UnixProcess::_init();
    // CORBA::Object::_get_interface and the servants reach interface definitions through the repository's client.
    install_interface_repository_client();
    // CORBA::Object::_get_implementation, likewise through the implementation repository's stubs.
    install_implementation_repository_client();
    return true;
  }();
  (void)started;
}

// ---- The steps of making the ORB ----

void set_up_dispatcher(CORBA::ORB_ptr orb) {
  orb->dispatcher_factory(new SelectDispatcherFactory);
  orb->dispatcher(orb->create_dispatcher());
}

// The limits, the models and the thread pools they need. A limit the pools refuse ends the process.
void set_up_threads(CORBA::ORB_ptr orb, const OrbSettings& settings) {
  orb->resource_manager().connection_limit(settings.conn_limit);
  orb->resource_manager().request_limit(settings.request_limit);

  static constexpr const char* server_lines[] = {"Using thread-pool concurrency model.",
                                                 "Using thread-per-connection concurrency model.",
                                                 "Using thread-per-request concurrency model."};
  static constexpr const char* client_names[] = {"reactive", "threaded/blocking", "threaded"};
  log_line(Logger::Info, server_lines[settings.server_model - MTManager::ServerThreadPool]);
  MTManager::server_concurrency_model(settings.server_model);
  log_line(Logger::Info, std::string("Using client concurrency model: ") +
                             client_names[settings.client_model - MTManager::ClientReactive]);
  MTManager::client_concurrency_model(settings.client_model);
  // The request pool's operation hands each message to its connection's owner.
  register_input_handler();
  MTManager::thread_setup(settings.conn_limit, settings.request_limit);
}

struct Versions {
  CORBA::UShort giop;
  CORBA::UShort iiop;
};

Versions checked_versions(const OrbSettings& settings) {
  const auto giop = parse_version(settings.giop_version);
  if (!giop) refuse_init("Error: ORB_init(): invalid GIOP version: " + settings.giop_version);
  const auto iiop = parse_version(settings.iiop_version);
  if (!iiop) refuse_init("Error: ORB_init(): invalid IIOP version: " + settings.iiop_version);
  return {*giop, *iiop};
}

// A size option's octets (empty: 0, no limit); what cannot be read is refused as an illegal what.
CORBA::ULong checked_size(const std::string& text, const char* what) {
  const auto size = parse_message_size(text);
  if (!size) refuse_init(std::string("Error: ORB_init(): illegal ") + what + " " + text);
  return *size;
}

// The addresses the server is to listen on, in order; none without server. The own process is no address to listen
// on.
std::vector<std::unique_ptr<CORBA::Address>> checked_listen_addresses(const OrbSettings& settings) {
  std::vector<std::unique_ptr<CORBA::Address>> addresses;
  if (settings.no_iiop_server) return addresses;
  for (const std::string& text : settings.iiop_addrs) {
    std::unique_ptr<CORBA::Address> addr(CORBA::Address::parse(text.c_str()));
    if (!addr || addr->is_local()) refuse_init("Error: ORB_init(): bad address: " + text);
    addresses.push_back(std::move(addr));
  }
  return addresses;
}

// The client proxy and the server, each unless an option says no; without a server the process's objects are
// reachable from the process only. Each is the ORB's to delete.
void start_iiop(CORBA::ORB_ptr orb, const OrbSettings& settings, const Versions& versions, CORBA::ULong max_size) {
  if (!settings.no_iiop_proxy) orb->own_adapter(new IIOPProxy(orb, versions.giop, max_size));
  const auto addresses = checked_listen_addresses(settings);
  if (settings.no_iiop_server) {
    orb->ior_template()->add_profile(new LocalProfile(nullptr, 0));
    return;
  }
  const std::unique_ptr<CORBA::Address> proxy_addr(
      settings.iiop_proxy.empty() ? nullptr : CORBA::Address::parse(settings.iiop_proxy.c_str()));
  auto* server =
      new IIOPServer(orb, versions.iiop, max_size, checked_size(settings.conn_backlog, "connection backlog"));
  orb->own_adapter(server);
  // Without an address: every interface, published as bound.
  if (addresses.empty() && !server->listen()) refuse_init("Error: ORB_init(): cannot listen on every interface");
  for (const auto& addr : addresses) {
    if (!server->listen(addr.get(), proxy_addr.get())) {
      refuse_init("Error: ORB_init(): cannot listen on " + addr->stringify());
    }
  }
}

void remove_registered_options(CORBA::ORB_ptr orb, int& argc, char** argv) {
  const std::map<std::string, bool> table = orb->options_for_removal();
  if (!table.empty()) remove_options(argc, argv, table);
}

// Everything after the ORB object exists, in order.
void build(CORBA::ORB_ptr orb, const OrbSettings& settings, const std::string& id, int& argc, char** argv) {
  set_up_dispatcher(orb);
  orb->set_main_thread_id(ZORVMT::Thread::self());
  set_up_threads(orb, settings);
  const Versions versions = checked_versions(settings);

  // The older interface's initialisation hooks, such as the POA's, read and remove their own options here.
  if (!Interceptor::InitInterceptor::_exec_initialize(orb, local_orb_id, argc, argv)) refuse_init("");
  OrbInitializers* initializers = orb_initializers();
  if (initializers) initializers->pre_init(orb, id.c_str(), argc, argv);

  orb->bindaddrs(settings.bind_addrs);
  const CORBA::ULong max_size = checked_size(settings.giop_max_size, "maximum message size");
  orb->plugged(TRUE);
  // One setting for every dispatcher of the process.
  orb->dispatcher()->block(settings.iiop_blocking);
  start_iiop(orb, settings, versions, max_size);

  set_service_references(orb, settings);
  register_standard_value_factories();

  if (initializers) initializers->post_init();
  remove_registered_options(orb, argc, argv);
  if (initializers) initializers->commit();
  if (settings.mem_trace) log_line(Logger::Warning, "warning: MemTrace not available");
}

// Undoes a start that failed: destroy closes what the start opened and leaves the process without ORB. orb is the
// start's own reference, which this gives back.
void abandon(CORBA::ORB_ptr orb) noexcept {
  try {
    orb->destroy();
  } catch (...) {
    CORBA::release(ProcessOrb::take());
  }
  CORBA::release(orb);
}

CORBA::ORB_ptr make_orb(const OrbSettings& settings, const std::string& id, int& argc, char** argv) {
  start_process();
  OrbInitializers* initializers = orb_initializers();
  if (initializers) initializers->prepare();
  CORBA::ORB_ptr orb = nullptr;
  try {
    orb = new CORBA::ORB(argc, argv, settings.rcfile.c_str());
  } catch (...) {
    if (initializers) initializers->restore();
    throw;
  }
  ProcessOrb::set(CORBA::ORB::_duplicate(orb));
  // Destroy runs its hooks the last registered first: the interceptors go before anything else the ORB's areas
  // close, and the program's initializers are put back after all of it.
  if (initializers) orb->on_destroy([initializers] { initializers->restore(); });
  try {
    build(orb, settings, id, argc, argv);
  } catch (...) {
    abandon(orb);
    throw;
  }
  if (initializers) orb->on_destroy([initializers] { initializers->destroy_all(); });
  return orb;
}

// The process ORB, made when there is none.
CORBA::ORB_ptr process_orb(const OrbSettings& settings, const std::string& id, int& argc, char** argv) {
  Creation& c = creation();
  {
    ZORVMT::AutoLock lock(c.lock);
    wait_for_creation(c);
    if (CORBA::ORB_ptr orb = ProcessOrb::get()) return orb;
    c.busy = true;
    c.creator = ZORVMT::Thread::self();
  }
  // Whatever the start ends in, the next thread may try.
  struct Done {
    Creation& c;
    ~Done() {
      ZORVMT::AutoLock lock(c.lock);
      c.busy = false;
      c.changed.broadcast();
    }
  } done{c};
  return make_orb(settings, id, argc, argv);
}

}  // namespace

}  // namespace ZORV

namespace CORBA {

ORB_ptr ORB_init(int& argc, char** argv, const char* orb_identifier) {
  ZORV::tell_refusal("");
  const ZORV::OrbSettings settings = ZORV::read_orb_options(argc, argv);
  std::string id = orb_identifier ? orb_identifier : "";
  if (id.empty() && settings.orb_id) id = *settings.orb_id;
  if (!id.empty() && id != ZORV::local_orb_id) {
    ZORV::refuse_init("Error: unknown ORB id " + id + " in ORB_init");
  }
  return ZORV::process_orb(settings, id, argc, argv);
}

ORB_ptr ORB_instance(const char* id, Boolean create) {
  if (id == nullptr || std::strcmp(id, ZORV::local_orb_id) != 0) {
    ZORV::refuse_init(std::string("Error: unknown ORB id ") + (id ? id : "") + " in ORB_instance");
  }
  {
    ZORV::Creation& c = ZORV::creation();
    ZORVMT::AutoLock lock(c.lock);
    ZORV::wait_for_creation(c);
    ORB_ptr orb = ZORV::ProcessOrb::get();
    if (orb != nullptr || !create) return orb;
  }
  int argc = 0;
  return ORB_init(argc, nullptr, id);
}

}  // namespace CORBA
