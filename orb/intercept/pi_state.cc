/*
 * Carries what ORB initializers register from the start of an ORB to its end. Initializers
 * installs itself as the hook for ORB start-up: prepare completes the list of initializers,
 * pre_init and post_init run them over one shared ORBInitInfo_impl, and commit turns the
 * interceptors they added into the active lists. Until commit those interceptors wait in the
 * prepared lists of the single PIState, where restore can still drop them. destroy_all takes the
 * active lists out and ends their interceptors.
 */
#include "intercept/pi_state.h"

#include <zorv/base/immortal.h>
#include <zorv/core/policy_factory.h>
#include <zorv/throw.h>

#include <cstring>
#include <functional>
#include <utility>

#include "core/orb_initializers.h"
#include "intercept/codec.h"
#include "intercept/orb_init_info.h"
#include "intercept/pi_flow.h"

namespace ZORV {

using namespace PortableInterceptor;

// Made on first use, so a static initializer in another file can register an ORB initializer
// before this file's own statics have run.
PIState& pi_state() {
  static Immortal<PIState> state;
  return *state;
}

ActiveList<ClientRequestInterceptor> PIState::client() const {
  ZORVMT::AutoLock lock(mutex_);
  return client_;
}

ActiveList<ServerRequestInterceptor> PIState::server() const {
  ZORVMT::AutoLock lock(mutex_);
  return server_;
}

ActiveList<IORInterceptor> PIState::ior() const {
  ZORVMT::AutoLock lock(mutex_);
  return ior_;
}

namespace {

template <class I>
ActiveList<I> activate(PortableInterceptorList<I>& prepared) {
  // An empty list becomes null, which is how commit sees that a side needs no interception points.
  if (prepared.empty()) return nullptr;
  auto active = std::make_shared<const PortableInterceptorList<I>>(std::move(prepared));
  prepared.clear();
  return active;
}

template <class I>
void destroy_each(const ActiveList<I>& list) {
  if (!list) return;
  for (const auto& interceptor : *list) interceptor->destroy();
}

}  // namespace

void PIState::commit() {
  bool client = false, server = false, ior = false;
  {
    ZORVMT::AutoLock lock(mutex_);
    client_ = activate(client_prepared);
    server_ = activate(server_prepared);
    ior_ = activate(ior_prepared);
    client = client_ != nullptr;
    server = server_ != nullptr;
    ior = ior_ != nullptr;
  }
  // The points go in after the lists, so a request that reaches a newly installed point finds its
  // interceptors; destroy_all works in the opposite order.
  install_interception(client, server);
  install_ior_points(ior);
}

void PIState::destroy_all() {
  install_interception(false, false);
  install_ior_points(false);
  ActiveList<ClientRequestInterceptor> client;
  ActiveList<ServerRequestInterceptor> server;
  ActiveList<IORInterceptor> ior;
  {
    ZORVMT::AutoLock lock(mutex_);
    // Taken out under the lock but destroyed after its release, so an interceptor's destroy may
    // call PIState again. A second destroy_all finds null and calls nothing.
    client = std::exchange(client_, nullptr);
    server = std::exchange(server_, nullptr);
    ior = std::exchange(ior_, nullptr);
  }
  destroy_each(ior);
  destroy_each(client);
  destroy_each(server);
}

namespace {

// Makes the policies of a type that an ORB initializer registered a factory for.
class FactoryMaker final : public PolicyMaker {
 public:
  explicit FactoryMaker(PolicyFactory_ptr factory) : factory_(PolicyFactory::_duplicate(factory)) {}
  CORBA::Policy_ptr create_policy(CORBA::PolicyType type, const CORBA::Any& value) override {
    return factory_->create_policy(type, value);
  }

 private:
  PolicyFactory_var factory_;
};

}  // namespace

bool PIState::add_policy_factory(CORBA::PolicyType type, PolicyFactory_ptr factory) {
  ZORVMT::AutoLock lock(mutex_);
  if (policy_factories_.count(type) != 0) return false;
  // The registry may refuse a type that the map does not know. The map changes only after it
  // accepts, so FALSE leaves no entry behind.
  if (!register_policy_maker(type, std::make_shared<FactoryMaker>(factory))) return false;
  policy_factories_.emplace(type, PolicyFactory::_duplicate(factory));
  return true;
}

bool PIState::has_policy_factory(CORBA::PolicyType type) {
  ZORVMT::AutoLock lock(mutex_);
  return policy_factories_.count(type) != 0;
}

// ---- The initialisation information ----

ORBInitInfo_impl::ORBInitInfo_impl(CORBA::ORB_ptr orb, const char* orb_id, int argc, char** argv)
    : orb_(CORBA::ORB::_duplicate(orb)), orb_id_(orb_id) {
  // With argc 3, argv[1] and argv[2] become arguments 0 and 1. An argc of 0 gives length 0, not a
  // huge unsigned number.
  arguments_.length(argc > 1 ? static_cast<CORBA::ULong>(argc - 1) : 0);
  // The cast to const char* makes the sequence copy the text; by the CORBA string mapping a plain
  // char* would be adopted and later freed.
  for (int i = 1; i < argc; ++i) arguments_[static_cast<CORBA::ULong>(i - 1)] = static_cast<const char*>(argv[i]);
}

// After this each operation fails in live, so an initializer that kept the information cannot
// reach the ORB through it.
void ORBInitInfo_impl::cut() { orb_ = CORBA::ORB::_nil(); }

void ORBInitInfo_impl::live() const {
  if (CORBA::is_nil(orb_.in())) zorv_throw(CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO));
}

CORBA::StringSeq* ORBInitInfo_impl::arguments() {
  live();
  return new CORBA::StringSeq(arguments_);
}

char* ORBInitInfo_impl::orb_id() {
  live();
  return CORBA::string_dup(orb_id_.in());
}

IOP::CodecFactory_ptr ORBInitInfo_impl::codec_factory() {
  live();
  return new CodecFactory_impl;
}

void ORBInitInfo_impl::register_initial_reference(const char* id, CORBA::Object_ptr obj) {
  live();
  orb_->register_initial_reference(id, obj);
}

CORBA::Object_ptr ORBInitInfo_impl::resolve_initial_references(const char* id) {
  live();
  return orb_->resolve_initial_references(id);
}

namespace {

template <class I>
void add_prepared(PortableInterceptorList<I>& prepared, I* interceptor) {
  if (CORBA::is_nil(interceptor)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  CORBA::String_var name = interceptor->name();
  // Interceptors without a name may repeat. A name is unique only within its own list, so a client
  // and a server interceptor can share one.
  if (name.in() != nullptr && *name.in() != '\0') {
    for (const auto& other : prepared) {
      CORBA::String_var taken = other->name();
      if (taken.in() != nullptr && std::strcmp(taken.in(), name.in()) == 0)
        zorv_throw(ORBInitInfo::DuplicateName(name.in()));
    }
  }
  prepared.emplace_back(I::_duplicate(interceptor));
}

}  // namespace

void ORBInitInfo_impl::add_client_request_interceptor(ClientRequestInterceptor_ptr interceptor) {
  live();
  add_prepared(pi_state().client_prepared, interceptor);
}

void ORBInitInfo_impl::add_server_request_interceptor(ServerRequestInterceptor_ptr interceptor) {
  live();
  add_prepared(pi_state().server_prepared, interceptor);
}

void ORBInitInfo_impl::add_ior_interceptor(IORInterceptor_ptr interceptor) {
  live();
  add_prepared(pi_state().ior_prepared, interceptor);
}

SlotId ORBInitInfo_impl::allocate_slot_id() {
  live();
  // fetch_add returns the count before the increase: the first slot is 0, the next 1, and
  // max_slot_id is then 2.
  return pi_state().max_slot_id.fetch_add(1);
}

void ORBInitInfo_impl::register_policy_factory(CORBA::PolicyType type, PolicyFactory_ptr factory) {
  live();
  if (CORBA::is_nil(factory)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  if (!pi_state().add_policy_factory(type, factory)) zorv_throw(CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO));
}

// ---- ORB initialisation ----

namespace {

std::vector<PortableInterceptor::ORBInitializer_ptr (*)()>& library_initializers() {
  static Immortal<std::vector<PortableInterceptor::ORBInitializer_ptr (*)()>> makers;
  return *makers;
}

class Initializers final : public OrbInitializers {
 public:
  void prepare() override {
    PIState& state = pi_state();
    // Copied before the library's initializers are added, so restore removes them along with
    // whatever was registered since. With two from the program, first_ is 2 and the library's
    // start at index 2.
    state.initializers_backup = state.initializers;
    first_ = state.initializers.size();
    for (auto make : library_initializers()) state.initializers.emplace_back(make());
  }

  void pre_init(CORBA::ORB* orb, const char* orb_id, int& argc, char** argv) override {
    // Without initializers info_ stays nil, and that makes post_init return at once.
    if (pi_state().initializers.empty()) return;
    info_ = new ORBInitInfo_impl(orb, orb_id, argc, argv);
    each([this](ORBInitializer_ptr init) { init->pre_init(info_.in()); });
  }

  void post_init() override {
    if (CORBA::is_nil(info_.in())) return;
    each([this](ORBInitializer_ptr init) { init->post_init(info_.in()); });
    end_info();
  }

  void commit() override { pi_state().commit(); }
  void destroy_all() override { pi_state().destroy_all(); }

  // Also what a failed start ends in: what its initializers prepared never becomes active.
  void restore() override {
    PIState& state = pi_state();
    state.initializers = state.initializers_backup;
    state.client_prepared.clear();
    state.server_prepared.clear();
    state.ior_prepared.clear();
    end_info();
  }

 private:
  // Those registered for this ORB first, in registration order, then the program's earlier ones. An initializer
  // may register another, which runs later in the same pass, also when one of the program's registered it: the
  // list is read again before each call.
  template <class Call>
  void each(Call call) {
    auto& list = pi_state().initializers;
    const auto run = [&](std::size_t i) {
      // Holds a reference of its own during the call, because an initializer that registers
      // another may make the list grow and move its elements.
      ORBInitializer_var init = ORBInitializer::_duplicate(list[i].in());
      call(init.in());
    };
    std::size_t next = first_;
    for (; next < list.size(); ++next) run(next);
    // With first_ 2 and three entries the order is 2, 0, 1. If entry 0 registers a fourth, the
    // last loop picks it up at index 3, where next stopped.
    for (std::size_t i = 0; i < first_ && i < list.size(); ++i) run(i);
    for (; next < list.size(); ++next) run(next);
  }

  void end_info() {
    if (CORBA::is_nil(info_.in())) return;
    info_->cut();
    info_ = nullptr;
  }

  std::size_t first_ = 0;
  ObjVar<ORBInitInfo_impl> info_;
};

[[maybe_unused]] const bool installed = [] {
  static Immortal<Initializers> initializers;
  install_orb_initializers(initializers.get());
  return true;
}();

}  // namespace

void register_library_initializer(PortableInterceptor::ORBInitializer_ptr (*make)()) {
  library_initializers().push_back(make);
}

}  // namespace ZORV

void PortableInterceptor::register_orb_initializer(ORBInitializer_ptr init) {
  if (CORBA::is_nil(init)) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
  // The list gets its own reference, so the caller still has to release the one it passed.
  ZORV::pi_state().initializers.emplace_back(ORBInitializer::_duplicate(init));
}
