// The repository's own object: the id table, the primitive and anonymous types, modules, and the start of a
// repository in its adapters.
#include <zorv/base/assert.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <memory>
#include <utility>

#include "ifr/ir_servants.h"

namespace ZORV::IFR {

namespace {

// Implements the root object of the interface repository and brings it up in its object adapters.
// The repository maps ids to definitions, holds one servant for each primitive kind and keeps
// references to the anonymous types it creates. Startup order matters: the adapter is set before
// the repository is constructed, because the constructor already calls _this() on the primitives,
// and the adapter manager is activated last, when everything is in place.
constexpr CORBA::ULong omg(CORBA::ULong minor) { return 0x4F4D0000 + minor; }

// Passes the servant to keep() and returns it with its concrete type, so that _this() can be
// chained on the call.
template <class Servant>
Servant* kept(Servant* servant) {
  IRObject_impl::keep(servant);
  return servant;
}

}  // namespace

// Takes a servant that is already set up. Until release() the unique_ptr deletes it if a setter
// raises; from then on it is in the care of keep(). The repository duplicates the reference for
// its own list, so the one returned belongs to the caller.
template <class Servant>
auto Repository_impl::anonymous(std::unique_ptr<Servant> servant) {
  auto made = kept(servant.release())->_this();
  add_anonymous_type(made);
  return made;
}

Repository_impl::Repository_impl() : IRObject_impl(CORBA::dk_Repository) {
  _repository = this;
  // The array is indexed by the kind itself, both ends of the range included; get_primitive relies
  // on every slot in that range being filled.
  for (CORBA::ULong kind = CORBA::pk_void; kind <= CORBA::pk_value_base; kind++)
    _primitives[kind] = kept(new PrimitiveDef_impl(static_cast<CORBA::PrimitiveKind>(kind)))->_this();
}

CORBA::Contained_ptr Repository_impl::lookup_id(const char* search_id) {
  IfrLock lock;
  auto it = _repoids.find(search_id);
  // An unknown id gives nil, not an exception.
  return it == _repoids.end() ? CORBA::Contained::_nil() : it->second->contained_reference();
}

CORBA::PrimitiveDef_ptr Repository_impl::get_primitive(CORBA::PrimitiveKind kind) {
  IfrLock lock;
  // Keeps the index within the slots the constructor filled; pk_null, which lies below pk_void,
  // gives nil.
  if (kind < CORBA::pk_void || kind > CORBA::pk_value_base) return CORBA::PrimitiveDef::_nil();
  return CORBA::PrimitiveDef::_duplicate(_primitives[kind].in());
}

CORBA::StringDef_ptr Repository_impl::create_string(CORBA::ULong bound) {
  IfrLock lock;
  auto servant = std::make_unique<StringDef_impl>();
  servant->bound(bound);
  return anonymous(std::move(servant));
}

CORBA::WstringDef_ptr Repository_impl::create_wstring(CORBA::ULong bound) {
  IfrLock lock;
  auto servant = std::make_unique<WstringDef_impl>();
  servant->bound(bound);
  return anonymous(std::move(servant));
}

CORBA::FixedDef_ptr Repository_impl::create_fixed(CORBA::UShort digits, CORBA::Short scale) {
  IfrLock lock;
  auto servant = std::make_unique<FixedDef_impl>();
  servant->digits(digits);
  servant->scale(scale);
  return anonymous(std::move(servant));
}

CORBA::SequenceDef_ptr Repository_impl::create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) {
  IfrLock lock;
  auto servant = std::make_unique<SequenceDef_impl>();
  // A nil element is accepted here and can be set later; until then the sequence's type() raises
  // BAD_INV_ORDER.
  servant->element_type_def(element_type);
  servant->bound(bound);
  return anonymous(std::move(servant));
}

CORBA::ArrayDef_ptr Repository_impl::create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) {
  IfrLock lock;
  auto servant = std::make_unique<ArrayDef_impl>();
  // Unlike a sequence, an array refuses a nil element with BAD_PARAM; the unique_ptr then deletes
  // the servant before anything refers to it.
  servant->element_type_def(element_type);
  servant->length(length);
  return anonymous(std::move(servant));
}

void Repository_impl::destroy() { zorv_throw(CORBA::BAD_INV_ORDER(omg(2), CORBA::COMPLETED_NO)); }

void Repository_impl::deactivate() { ZORV_ASSERT(!"the repository is never deactivated"); }

void Repository_impl::register_repoid(const std::string& id, Contained_impl* contained) {
  // emplace never overwrites: registering an id a second time leaves the first definition in place
  // and raises BAD_PARAM with minor 0x4F4D0000 + 2 = 0x4F4D0002.
  if (!_repoids.emplace(id, contained).second) zorv_throw(CORBA::BAD_PARAM(omg(2), CORBA::COMPLETED_NO));
}

// The table holds plain pointers, so an entry has to go before its servant does. Erasing an
// unknown id does nothing.
void Repository_impl::unregister_repoid(const std::string& id) { _repoids.erase(id); }

void Repository_impl::add_anonymous_type(CORBA::IDLType_ptr type) {
  _anonymous_types.emplace_back(CORBA::IDLType::_duplicate(type));
}

ModuleDef_impl::ModuleDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                               const char* version)
    : IRObject_impl(CORBA::dk_Module),
      Contained_impl(container, repository, id, name, version),
      Container_impl(container, repository) {}

CORBA::Contained::Description* ModuleDef_impl::describe() {
  IfrLock lock;
  CORBA::ModuleDescription module;
  module.name = CORBA::string_dup(_name.c_str());
  module.id = CORBA::string_dup(_id.c_str());
  module.defined_in = CORBA::string_dup(container_id().c_str());
  module.version = CORBA::string_dup(_version.c_str());
  auto* description = new CORBA::Contained::Description;
  description->kind = CORBA::dk_Module;
  description->value <<= module;
  return description;
}

void ModuleDef_impl::deactivate() {
  // A module is both contained and a container, and each base undoes its own part. The qualified
  // names keep the calls from dispatching back to this override.
  Contained_impl::deactivate();
  Container_impl::deactivate();
}

}  // namespace ZORV::IFR

CORBA::Repository_ptr ZORV::create_interface_repository(CORBA::ORB_ptr orb, CORBA::Boolean persistent) {
  using namespace PortableServer;
  CORBA::Object_var root_object = orb->resolve_initial_references("RootPOA");
  POA_var root = POA::_narrow(root_object.in());
  if (CORBA::is_nil(root)) zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));

  CORBA::PolicyList policies;
  policies.length(2);
  // The servants serialise themselves through the repository lock, collocated callers included. A single-thread
  // adapter would add a second lock that a servant takes again, under the first, whenever it calls a definition
  // whose reference came from a peer: two threads could then wait on each other.
  policies[0] = root->create_thread_policy(ORB_CTRL_MODEL);
  // Lets _this() activate a servant on first use, which the constructor and anonymous() depend on.
  policies[1] = root->create_implicit_activation_policy(IMPLICIT_ACTIVATION);
  POA_var adapter;
  try {
    // A nil manager gives the adapter a new one, which starts out holding requests until it is
    // activated.
    adapter = root->create_POA("_ZORV_IFR", POAManager::_nil(), policies);
  } catch (const POA::AdapterAlreadyExists&) {
    adapter = root->find_POA("_ZORV_IFR", FALSE);
  }
  POAManager_var manager = adapter->the_POAManager();
  IFR::IRObject_impl::set_adapter(adapter.in());

  CORBA::Repository_var result;
  IFR::Repository_impl* repository = nullptr;
  {
    IFR::IfrLock lock;
    repository = new IFR::Repository_impl;
    IFR::IRObject_impl::keep(repository);
  }
  if (persistent) {
    policies.length(3);
    // Takes the slot of the implicit activation policy, which cannot be combined with USER_ID. The
    // three slots are now thread, lifespan and id assignment, and the object is activated
    // explicitly below.
    policies[1] = root->create_lifespan_policy(PERSISTENT);
    policies[2] = root->create_id_assignment_policy(USER_ID);
    // Shares the first adapter's manager, so the single activate() at the end opens both.
    POA_var fixed = root->create_POA("InterfaceRepository", manager.in(), policies);
    ObjectId_var oid = string_to_ObjectId("InterfaceRepository");
    fixed->activate_object_with_id(oid.in(), repository);
    CORBA::Object_var reference = fixed->id_to_reference(oid.in());
    result = CORBA::Repository::_narrow(reference.in());
  } else {
    result = repository->repository_reference();
  }
  // The adapters work from their own copies of the policies, so these objects are no longer
  // needed.
  for (CORBA::ULong i = 0; i < policies.length(); i++) policies[i]->destroy();
  manager->activate();
  return result._retn();
}
