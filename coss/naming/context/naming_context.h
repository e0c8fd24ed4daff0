// The servant of every naming context that the naming daemon serves, and the state its contexts share.
//
// A context holds its bindings in a table under its own mutex. A name of several components is walked through the
// contexts of this daemon in a loop, one table lock at a time and never across a call, so that a context bound under
// itself neither deadlocks nor deepens the stack; only a context of another server is invoked with the rest of the
// name. Every context but the root lives in the persistent POA "NamingContexts" and in the registry of live contexts,
// which holds one servant reference to each until destroy gives it up. Any ORB thread may call any operation; each
// change, once made, is told to the daemon's change listener, whose lock comes after a table's.
#pragma once

#include <coss/CosNaming.h>
#include <zorv/mapping/object_var.h>
#include <zorv/thread/lock.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "naming/context/binding_iterator.h"
#include "naming/context/binding_table.h"
#include "naming/context/load_balance_table.h"

namespace naming {

class NamingContext_impl;

// A counted reference to a context's servant.
using ContextRef = ValueVar<NamingContext_impl>;

// How resolve of a one-component name picks among the members of the requested kind.
enum class LbMode { round_robin = 0, random = 1, none = 2 };

// The live contexts other than the root, in the order they were registered, which stays put while none is added or
// removed. The registry owns one servant reference to each. Its mutex is never taken under a table's mutex.
class LiveContexts {
 public:
  // Takes over the caller's reference to ctx.
  void add(NamingContext_impl* ctx);
  // Takes ctx out and hands the registry's reference to the caller; null when ctx was not registered.
  NamingContext_impl* remove(NamingContext_impl* ctx);
  // Every registered context, each with a reference of its own.
  std::vector<ContextRef> snapshot() const;

 private:
  mutable ZORVMT::Mutex mutex_;  // guards the fields below
  std::map<std::uint64_t, NamingContext_impl*> contexts_;
  std::map<NamingContext_impl*, std::uint64_t> order_of_;
  std::uint64_t next_ = 0;
};

// The process's registry, made on first use and never destroyed.
LiveContexts& live_contexts();

class NamingContext_impl : public virtual POA_CosNaming::NamingContext,
                           public virtual PortableServer::RefCountServantBase {
 public:
  // An empty context, not yet active; new_context and the database reader make contexts through create.
  NamingContext_impl();
  ~NamingContext_impl() override;
  NamingContext_impl(const NamingContext_impl&) = delete;
  NamingContext_impl& operator=(const NamingContext_impl&) = delete;

  // ---- CosNaming::NamingContext ----

  void bind(const CosNaming::Name& n, CORBA::Object_ptr obj) override;
  void rebind(const CosNaming::Name& n, CORBA::Object_ptr obj) override;
  void bind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) override;
  void rebind_context(const CosNaming::Name& n, CosNaming::NamingContext_ptr nc) override;
  CORBA::Object_ptr resolve(const CosNaming::Name& n) override;
  void unbind(const CosNaming::Name& n) override;
  CosNaming::NamingContext_ptr new_context() override;
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name& n) override;
  // NotEmpty while bindings remain; CORBA::NO_PERMISSION on the root. Afterwards every operation on this servant
  // raises CORBA::OBJECT_NOT_EXIST.
  void destroy() override;
  void list(CORBA::ULong how_many, CosNaming::BindingList_out bl, CosNaming::BindingIterator_out bi) override;

  // ---- What the daemon and its database use ----

  // A new empty context, active in "NamingContexts" under an id that POA picks, or under oid, and registered. The
  // POA's exceptions (ObjectAlreadyActive for an id in use) reach the caller, and then nothing is registered.
  static ContextRef create();
  static ContextRef create(const PortableServer::ObjectId& oid);

  // A copy of the bindings in table order, taken under the table's mutex; nothing once the context is destroyed.
  std::optional<std::vector<std::pair<CosNaming::NameComponent, BindingEntry>>> bindings() const;
  // Stores a binding read from the database, replacing any under that component, and lets the load-balancing
  // table know of it.
  void restore_binding(const CosNaming::NameComponent& c, CosNaming::BindingType type, CORBA::Object_ptr obj);

  // The state the daemon's contexts share, set by the root's constructor while the daemon starts and read without
  // locking afterwards.
  static CORBA::ORB_ptr orb();
  // "NamingContexts", where every context but the root is active.
  static PortableServer::POA_ptr contexts_poa();
  static NamingContext_impl* root_context();
  static LbMode lb_mode();
  // Called after each change that clients make to the graph: a binding stored or removed, a context made or
  // destroyed; restore_binding calls it too. Set while the daemon starts, before it serves, and cleared once nothing
  // is served any more; none at first.
  static void on_change(std::function<void()> changed);

 protected:
  // The root context: takes its own duplicates of orb and poa (the "NamingContexts" POA) and becomes root_context.
  NamingContext_impl(CORBA::ORB_ptr orb, PortableServer::POA_ptr poa, LbMode mode);

 private:
  struct Walk;

  // A new context, active under oid (or an id the POA picks when oid is null), not yet registered.
  static ContextRef activate(const PortableServer::ObjectId* oid);
  // Gives the registry a reference of its own to ctx. A context that a client destroyed before it was registered is
  // given up again at once.
  static void enlist(const ContextRef& ctx);
  // Takes a context that was never registered out of its POA, for good; the POA's release then deletes it once no
  // one else holds it.
  void withdraw();
  // Tells the change listener, when there is one.
  static void changed();

  // The common body of bind, rebind, bind_context and rebind_context.
  void bind_helper(const CosNaming::Name& n, CORBA::Object_ptr obj, CosNaming::BindingType type, bool rebind);
  // Stores a binding of the last component; the table is locked.
  void store(const CosNaming::NameComponent& c, CosNaming::BindingType type, CORBA::Object_ptr obj);
  // Every change of the table goes through here once made, with the table locked: the next list makes a new
  // listing, and the iterators that hold the old one keep it.
  void table_changed();
  // The listing of the table as it stands, shared with the iterators that list handed out since it last changed;
  // the table is locked.
  Listing listing() const;
  // CORBA::OBJECT_NOT_EXIST once destroyed; the table is locked.
  void check_alive() const;

  mutable ZORVMT::Locked<BindingTable> table_;  // its mutex also guards destroyed_ and listed_
  bool destroyed_ = false;
  // The listing of the unchanged table while an iterator holds it; expired or reset otherwise.
  mutable std::weak_ptr<const CosNaming::BindingList> listed_;
  LoadBalanceTable tbLoadBalanceTable;
  const bool root_ = false;
};

}  // namespace naming
