// The servant classes of the interface repository: the common root, named definitions, scopes, types, the
// repository itself and one class for each kind of definition.
//
// Servants point at one another by plain pointers (enclosing containers, the repository, the name and id tables) and
// are never deleted once activated: destroy only takes them out of the tables and the adapter, and a process-wide
// list keeps them reachable. Every operation takes the repository lock (IfrLock) first, so any thread may call any
// servant, collocated or through the adapter.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/poa/portable_server.h>
#include <zorv/poa/servant.h>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ZORV::IFR {

// The one lock of every repository in the process. Recursive: servants of one repository call one another directly.
using IfrLock = RepositoryLock;

// Repository names compare ignoring the case of the ASCII letters A to Z, in every locale.
std::string fold_name(std::string_view name);
bool same_name(std::string_view a, std::string_view b);

class Container_impl;
class Contained_impl;
class Repository_impl;

// The root of every servant: its kind of definition, its destruction, and the adapter that holds it.
class IRObject_impl : public virtual POA_CORBA::IRObject {
 public:
  explicit IRObject_impl(CORBA::DefinitionKind kind);

  CORBA::DefinitionKind def_kind() override;
  // Once only: later calls on the servant return at once.
  void destroy() override;
  PortableServer::POA_ptr _default_POA() override;

  // Takes the definition out of every table and destroys what it contains.
  virtual void deactivate() = 0;

  // The adapter of every repository servant; set once by create_interface_repository, never released.
  static void set_adapter(PortableServer::POA_ptr poa);
  static PortableServer::POA_ptr adapter();  // borrowed; nil before the first repository

  // Keeps a servant reachable for the life of the process.
  static void keep(PortableServer::ServantBase* servant);

 protected:
  CORBA::DefinitionKind _kind;
  bool _destroyed = false;
};

// The servant of type T behind a reference of this repository's adapter; null for nil or one served elsewhere.
template <class T>
T* local_servant(CORBA::Object_ptr reference) {
  if (CORBA::is_nil(reference)) return nullptr;
  try {
    return dynamic_cast<T*>(IRObject_impl::adapter()->reference_to_servant(reference));
  } catch (const CORBA::Exception&) {
    return nullptr;
  }
}

// Whether a chain of bases from first, a servant of this repository or null, leads to self, a definition that may be
// still being made and have no reference yet. each_base(definition, visit) calls visit with each base reference of
// the definition. Only a chain ending at self leads to it, and there is none while self has been nobody's base, so
// a definition made just now is checked at once however many it inherits from; otherwise each base is looked at once.
// The stored bases hold no cycle, and a base served elsewhere cannot name self.
template <class T, class EachBase>
bool bases_reach(T* first, const T* self, EachBase each_base) {
  if (!first) return false;
  if (first == self) return true;
  if (!self->made_base()) return false;
  std::unordered_set<const T*> seen{first};
  std::vector<const T*> pending{first};
  const auto visit = [&](CORBA::Object_ptr base) {
    if (T* servant = local_servant<T>(base); servant && seen.insert(servant).second) pending.push_back(servant);
  };
  while (!pending.empty()) {
    const T* next = pending.back();
    pending.pop_back();
    if (next == self) return true;
    each_base(*next, visit);
  }
  return false;
}

// A scope: its name table, looked up without regard to case, and the read operations of every container.
class Container_impl : public virtual IRObject_impl, public virtual POA_CORBA::Container {
 public:
  // The repository's own scope.
  Container_impl();
  Container_impl(Container_impl* enclosing, Repository_impl* repository);

  CORBA::Contained_ptr lookup(const char* search_name) override;
  CORBA::ContainedSeq* contents(CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) override;
  CORBA::ContainedSeq* lookup_name(const char* search_name, CORBA::Long levels_to_search,
                                   CORBA::DefinitionKind limit_type, CORBA::Boolean exclude_inherited) override;
  CORBA::Container::DescriptionSeq* describe_contents(CORBA::DefinitionKind limit_type,
                                                      CORBA::Boolean exclude_inherited,
                                                      CORBA::Long max_returned_objs) override;

  CORBA::ModuleDef_ptr create_module(const char* id, const char* name, const char* version) override;
  CORBA::ConstantDef_ptr create_constant(const char* id, const char* name, const char* version, CORBA::IDLType_ptr type,
                                         const CORBA::Any& value) override;
  CORBA::StructDef_ptr create_struct(const char* id, const char* name, const char* version,
                                     const CORBA::StructMemberSeq& members) override;
  CORBA::ExceptionDef_ptr create_exception(const char* id, const char* name, const char* version,
                                           const CORBA::StructMemberSeq& members) override;
  CORBA::UnionDef_ptr create_union(const char* id, const char* name, const char* version,
                                   CORBA::IDLType_ptr discriminator_type,
                                   const CORBA::UnionMemberSeq& members) override;
  CORBA::EnumDef_ptr create_enum(const char* id, const char* name, const char* version,
                                 const CORBA::EnumMemberSeq& members) override;
  CORBA::AliasDef_ptr create_alias(const char* id, const char* name, const char* version,
                                   CORBA::IDLType_ptr original_type) override;
  CORBA::InterfaceDef_ptr create_interface(const char* id, const char* name, const char* version,
                                           const CORBA::InterfaceDefSeq& base_interfaces) override;
  CORBA::AbstractInterfaceDef_ptr create_abstract_interface(
      const char* id, const char* name, const char* version,
      const CORBA::AbstractInterfaceDefSeq& base_interfaces) override;
  CORBA::LocalInterfaceDef_ptr create_local_interface(const char* id, const char* name, const char* version,
                                                      const CORBA::InterfaceDefSeq& base_interfaces) override;
  CORBA::ValueDef_ptr create_value(const char* id, const char* name, const char* version, CORBA::Boolean is_custom,
                                   CORBA::Boolean is_abstract, CORBA::ValueDef_ptr base_value,
                                   CORBA::Boolean is_truncatable, const CORBA::ValueDefSeq& abstract_base_values,
                                   const CORBA::InterfaceDefSeq& supported_interfaces,
                                   const CORBA::InitializerSeq& initializers) override;
  CORBA::ExtValueDef_ptr create_ext_value(const char* id, const char* name, const char* version,
                                          CORBA::Boolean is_custom, CORBA::Boolean is_abstract,
                                          CORBA::ValueDef_ptr base_value, CORBA::Boolean is_truncatable,
                                          const CORBA::ValueDefSeq& abstract_base_values,
                                          const CORBA::InterfaceDefSeq& supported_interfaces,
                                          const CORBA::ExtInitializerSeq& initializers) override;
  CORBA::ValueBoxDef_ptr create_value_box(const char* id, const char* name, const char* version,
                                          CORBA::IDLType_ptr original_type_def) override;
  CORBA::NativeDef_ptr create_native(const char* id, const char* name, const char* version) override;

  void deactivate() override;

  // A name for the definition, or a reserved name when it is null. Raises BAD_PARAM OMG 3 when the scope has the
  // name already, or when it is the scope's own name in a module, interface, struct, union or exception.
  void register_name(const char* name, Contained_impl* contained);
  // Removes the entry of that name, if there is one.
  void unregister_name(const char* name);
  // Removes the entry of that name only when it is a reserved name.
  void unregister_reserved(const char* name);
  // Registers a new definition's name (unless empty) and id (unless empty), both or neither.
  void insert_contained(Contained_impl* contained, const char* id, const char* name);
  // Registers new_names as reserved names in place of old_names (the members of a struct, union or exception, the
  // enumerators of an enum); on a clash everything is as before and BAD_PARAM OMG 3 is raised.
  void replace_reserved(const std::vector<std::string>& old_names, const std::vector<std::string>& new_names);

  Container_impl* enclosing() const { return _enclosing; }
  void enclosing(Container_impl* container) { _enclosing = container; }
  // The scope as a named definition, null for the repository. Asked under the repository lock, once made.
  Contained_impl* named();
  Repository_impl* repository() const { return _repository; }
  CORBA::Container_ptr container_reference() { return POA_CORBA::Container::_this(); }

 protected:
  struct NameEntry {
    std::string name;           // as registered
    Contained_impl* contained;  // null for a reserved name
  };

  // The entry of a name, or null.
  const NameEntry* find(std::string_view name) const;
  // The definition found for a simple name from this scope outward; nil when none or a reserved name ends the
  // search.
  CORBA::Contained_ptr lookup_simple(std::string_view name);
  // The only hit of a name among what a scope defines and inherits; nil when there is none.
  static CORBA::Contained_ptr single_hit(const CORBA::ContainedSeq& hits);
  bool is_interface_kind() const;
  // The scopes this one inherits from, in order, when it is an interface or a value.
  std::vector<CORBA::Container_var> inherited_scopes();
  // Appends what lookup_name of the name over one level with inherited definitions finds, each definition once:
  // a base that several chains of bases lead to is looked at once. Which one definition a lookup takes does not
  // depend on how often each was found.
  void find_with_inherited(const std::string& name, CORBA::ContainedSeq& hits);
  // Raises BAD_PARAM OMG 3 when the scope defines or inherits an attribute, operation or value member of the name.
  void check_member_name(const char* name);
  // The definitions of one kind registered here, in the order of registration.
  std::vector<Contained_impl*> own_definitions(CORBA::DefinitionKind kind) const;

  Container_impl* _enclosing = nullptr;
  Repository_impl* _repository = nullptr;

 private:
  std::list<NameEntry> _entries;  // in the order of registration
  // A servant's class does not change once it is made: named() looks it up once. Guarded by the repository lock.
  std::optional<Contained_impl*> _named;
  std::unordered_map<std::string, std::list<NameEntry>::iterator> _index;  // by folded name
};

// A named definition: its id, name and version, where it is, and how it moves.
class Contained_impl : public virtual IRObject_impl, public virtual POA_CORBA::Contained {
 public:
  Contained_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                 const char* version);

  char* id() override;
  void id(const char* value) override;
  char* name() override;
  void name(const char* value) override;
  char* version() override;
  void version(const char* value) override;
  CORBA::Container_ptr defined_in() override;
  char* absolute_name() override;
  CORBA::Repository_ptr containing_repository() override;
  void move(CORBA::Container_ptr new_container, const char* new_name, const char* new_version) override;

  void deactivate() override;

  const std::string& simple_name() const { return _name; }
  Container_impl* container() const { return _container; }
  CORBA::Contained_ptr contained_reference() { return POA_CORBA::Contained::_this(); }

 protected:
  // The id of the definition's container, for descriptions; empty at the top level.
  std::string container_id() const;
  // Moves the names the definition reserves in its container (an enum's enumerators); raises BAD_PARAM OMG 3 on
  // a clash in the new container and changes nothing then.
  virtual void move_reserved(Container_impl* from, Container_impl* to);

  Container_impl* _container;
  Repository_impl* _repository;
  std::string _id;
  std::string _name;
  std::string _version;
};

// Every write that can change a TypeCode advances the repository generation; a cached TypeCode older than it is
// built again. Guarded by the repository lock.
void note_write();
unsigned long long write_generation();

// Every definition that denotes a type.
class IDLType_impl : public virtual IRObject_impl, public virtual POA_CORBA::IDLType {
 public:
  IDLType_impl() : IRObject_impl(CORBA::dk_none) {}

  // Orders the types by creation: a later type has a greater serial. A type that no other has ever been built on
  // may take a fresh serial above every other, so that what it is built on stays below it.
  unsigned long long serial() const { return _serial; }
  void raise_serial() { _serial = next_serial++; }
  // Whether a type has ever been made an alias's original, an element, or a member of another in this process.
  bool built_on() const { return _built_on; }
  void mark_built_on() { _built_on = true; }

 protected:
  // The TypeCode of a type that may hold itself (a struct, union, value or value box), made by build from the
  // definition as it is now and cached until the next repository write. Reached again while its own build runs, the
  // type stands for itself by a recursion placeholder for id, which raises BAD_INV_ORDER minor 0 when id is empty:
  // such a placeholder could never connect. A TypeCode built inside another's may hold placeholders for the outer
  // types: it is cached only when it holds none, so that no cached TypeCode depends on one that may be freed. Inside
  // another build, only a cached TypeCode without any placeholder is answered, as a new build there would make the
  // same; a recursive one would be unrolled into the outer type. The caller holds the repository lock.
  CORBA::TypeCode_ptr cached_type(const std::string& id, const std::function<CORBA::TypeCode_ptr()>& build);
  // The TypeCode of a type built on another that cannot hold itself (an alias, a sequence or an array), cached the
  // same way, so that a chain of them is built once instead of once for each of its links. Reached again inside a
  // build it is simply built again, as it stands for no type a placeholder could name.
  CORBA::TypeCode_ptr chained_type(const std::function<CORBA::TypeCode_ptr()>& build);

 private:
  static inline std::atomic<unsigned long long> next_serial{1};
  unsigned long long _serial = next_serial++;  // guarded by the repository lock once constructed
  bool _built_on = false;                      // never cleared; guarded by the repository lock
  CORBA::TypeCode_var _type;
  unsigned long long _type_generation = 0;
  // Building _type met no type that was being built: the type lies on no cycle, and _type serves every build.
  bool _type_acyclic = false;
  bool _visiting = false;
  int _visit_depth = 0;  // while _visiting, the number of builds that enclose this type's
};

class Repository_impl : public virtual Container_impl, public virtual POA_CORBA::Repository {
 public:
  Repository_impl();

  CORBA::Contained_ptr lookup_id(const char* search_id) override;
  CORBA::PrimitiveDef_ptr get_primitive(CORBA::PrimitiveKind kind) override;
  CORBA::StringDef_ptr create_string(CORBA::ULong bound) override;
  CORBA::WstringDef_ptr create_wstring(CORBA::ULong bound) override;
  CORBA::SequenceDef_ptr create_sequence(CORBA::ULong bound, CORBA::IDLType_ptr element_type) override;
  CORBA::ArrayDef_ptr create_array(CORBA::ULong length, CORBA::IDLType_ptr element_type) override;
  CORBA::FixedDef_ptr create_fixed(CORBA::UShort digits, CORBA::Short scale) override;

  // The repository stays: BAD_INV_ORDER OMG 2.
  void destroy() override;
  void deactivate() override;

  // Raises BAD_PARAM OMG 2 when the id is registered already; ids compare exactly.
  void register_repoid(const std::string& id, Contained_impl* contained);
  void unregister_repoid(const std::string& id);
  CORBA::Repository_ptr repository_reference() { return POA_CORBA::Repository::_this(); }

 private:
  void add_anonymous_type(CORBA::IDLType_ptr type);
  // Keeps the servant of a new anonymous type for good, lists the type, and answers its reference.
  template <class Servant>
  auto anonymous(std::unique_ptr<Servant> servant);

  CORBA::PrimitiveDef_var _primitives[CORBA::pk_value_base + 1];  // none for pk_null
  std::vector<CORBA::IDLType_var> _anonymous_types;
  std::map<std::string, Contained_impl*> _repoids;
};

class ModuleDef_impl : public virtual Contained_impl,
                       public virtual Container_impl,
                       public virtual POA_CORBA::ModuleDef {
 public:
  ModuleDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                 const char* version);

  CORBA::Contained::Description* describe() override;
  void deactivate() override;
  CORBA::ModuleDef_ptr _this() { return POA_CORBA::ModuleDef::_this(); }
};

class PrimitiveDef_impl : public virtual IDLType_impl, public virtual POA_CORBA::PrimitiveDef {
 public:
  explicit PrimitiveDef_impl(CORBA::PrimitiveKind kind);

  CORBA::PrimitiveKind kind() override;
  CORBA::TypeCode_ptr type() override;
  // Primitives stay: BAD_INV_ORDER OMG 2.
  void destroy() override;
  void deactivate() override {}
  CORBA::PrimitiveDef_ptr _this() { return POA_CORBA::PrimitiveDef::_this(); }

 private:
  CORBA::PrimitiveKind _primitive;
};

// The bounded and unbounded strings and wide strings, told apart by their skeleton, their kind of definition and
// the TypeCode they make.
template <class Skeleton, CORBA::DefinitionKind Kind, CORBA::TypeCode_ptr (*string_tc)(CORBA::ULong)>
class BoundedStringDef : public virtual IDLType_impl, public virtual Skeleton {
 public:
  BoundedStringDef() : IRObject_impl(Kind) {}

  CORBA::ULong bound() override;
  // Raises BAD_PARAM minor 0 for 0.
  void bound(CORBA::ULong value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override {}
  auto _this() { return Skeleton::_this(); }

 private:
  CORBA::ULong _bound = 0;
};

using StringDef_impl = BoundedStringDef<POA_CORBA::StringDef, CORBA::dk_String, &CORBA::TypeCode::create_string_tc>;
using WstringDef_impl = BoundedStringDef<POA_CORBA::WstringDef, CORBA::dk_Wstring, &CORBA::TypeCode::create_wstring_tc>;

class FixedDef_impl : public virtual IDLType_impl, public virtual POA_CORBA::FixedDef {
 public:
  FixedDef_impl();

  CORBA::UShort digits() override;
  void digits(CORBA::UShort value) override;
  CORBA::Short scale() override;
  void scale(CORBA::Short value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override {}
  CORBA::FixedDef_ptr _this() { return POA_CORBA::FixedDef::_this(); }

 private:
  CORBA::UShort _digits = 0;
  CORBA::Short _scale = 0;
};

// Interfaces of the three kinds: their bases, their attributes and operations, and their descriptions.
class InterfaceDef_impl : public virtual Container_impl,
                          public virtual Contained_impl,
                          public virtual IDLType_impl,
                          public virtual POA_CORBA::ExtInterfaceDef {
 public:
  InterfaceDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                    const char* version);

  CORBA::InterfaceDefSeq* base_interfaces() override;
  // Refuses, keeping the old list: a nil base or one that inherits from this interface (BAD_PARAM 0), and the
  // bases the interface's kind cannot have (BAD_PARAM OMG 11 or 0).
  void base_interfaces(const CORBA::InterfaceDefSeq& value) override;
  CORBA::Boolean is_a(const char* interface_id) override;
  CORBA::InterfaceDef::FullInterfaceDescription* describe_interface() override;
  CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version,
                                           CORBA::IDLType_ptr type, CORBA::AttributeMode mode) override;
  CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version,
                                           CORBA::IDLType_ptr result, CORBA::OperationMode mode,
                                           const CORBA::ParDescriptionSeq& params,
                                           const CORBA::ExceptionDefSeq& exceptions,
                                           const CORBA::ContextIdSeq& contexts) override;
  CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription* describe_ext_interface() override;
  CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version,
                                                  CORBA::IDLType_ptr type, CORBA::AttributeMode mode,
                                                  const CORBA::ExceptionDefSeq& get_exceptions,
                                                  const CORBA::ExceptionDefSeq& set_exceptions) override;
  CORBA::TypeCode_ptr type() override;
  CORBA::Contained::Description* describe() override;
  void deactivate() override;
  CORBA::ExtInterfaceDef_ptr _this() { return POA_CORBA::ExtInterfaceDef::_this(); }

  const CORBA::InterfaceDefSeq& stored_bases() const { return _base_interfaces; }
  // Whether this interface has ever been given to another as a base in this process.
  bool made_base() const { return _made_base; }

 private:
  CORBA::InterfaceDef::FullInterfaceDescription* full_description(bool extended_attributes,
                                                                  CORBA::ExtAttrDescriptionSeq* extended);
  // Whether the id is this interface's own, or the implicit base of its kind.
  bool names_itself(std::string_view id) const;

  CORBA::InterfaceDefSeq _base_interfaces;
  bool _made_base = false;  // never cleared; guarded by the repository lock
};

class AbstractInterfaceDef_impl : public virtual InterfaceDef_impl, public virtual POA_CORBA::ExtAbstractInterfaceDef {
 public:
  AbstractInterfaceDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                            const char* version);
  CORBA::ExtAbstractInterfaceDef_ptr _this() { return POA_CORBA::ExtAbstractInterfaceDef::_this(); }
};

class LocalInterfaceDef_impl : public virtual InterfaceDef_impl, public virtual POA_CORBA::ExtLocalInterfaceDef {
 public:
  LocalInterfaceDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                         const char* version);
  CORBA::ExtLocalInterfaceDef_ptr _this() { return POA_CORBA::ExtLocalInterfaceDef::_this(); }
};

class AttributeDef_impl : public virtual Contained_impl, public virtual POA_CORBA::ExtAttributeDef {
 public:
  AttributeDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                    const char* version);

  // Raises BAD_INV_ORDER minor 0 while the attribute has no type.
  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::AttributeMode mode() override;
  void mode(CORBA::AttributeMode value) override;
  CORBA::ExceptionDefSeq* get_exceptions() override;
  void get_exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::ExceptionDefSeq* set_exceptions() override;
  void set_exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::ExtAttributeDescription* describe_attribute() override;
  CORBA::Contained::Description* describe() override;
  CORBA::ExtAttributeDef_ptr _this() { return POA_CORBA::ExtAttributeDef::_this(); }

 private:
  CORBA::IDLType_var _type_def;
  CORBA::AttributeMode _mode = CORBA::ATTR_NORMAL;
  CORBA::ExceptionDefSeq _get_exceptions;
  CORBA::ExceptionDefSeq _set_exceptions;
};

class OperationDef_impl : public virtual Contained_impl, public virtual POA_CORBA::OperationDef {
 public:
  OperationDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                    const char* version);

  // The reads that need a type raise BAD_INV_ORDER minor 0 while one is nil.
  CORBA::TypeCode_ptr result() override;
  CORBA::IDLType_ptr result_def() override;
  void result_def(CORBA::IDLType_ptr value) override;
  // The parameters with the current TypeCodes of their definitions.
  CORBA::ParDescriptionSeq* params() override;
  void params(const CORBA::ParDescriptionSeq& value) override;
  CORBA::OperationMode mode() override;
  void mode(CORBA::OperationMode value) override;
  CORBA::ContextIdSeq* contexts() override;
  void contexts(const CORBA::ContextIdSeq& value) override;
  CORBA::ExceptionDefSeq* exceptions() override;
  void exceptions(const CORBA::ExceptionDefSeq& value) override;
  CORBA::Contained::Description* describe() override;
  CORBA::OperationDef_ptr _this() { return POA_CORBA::OperationDef::_this(); }

 private:
  CORBA::IDLType_var _result_def;
  CORBA::ParDescriptionSeq _params;
  CORBA::OperationMode _mode = CORBA::OP_NORMAL;
  CORBA::ContextIdSeq _contexts;
  CORBA::ExceptionDefSeq _exceptions;
};

// Builds a definition in container: fill gives it its content, then its name and id are registered; a failure of
// either deletes the servant, which was never active. Returns the new definition's reference.
template <class Servant, class Fill>
auto create_definition(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                       const char* version, Fill fill) {
  auto servant = std::make_unique<Servant>(container, repository, id, name, version);
  fill(*servant);
  container->insert_contained(servant.get(), id, name);
  Servant* made = servant.release();
  IRObject_impl::keep(made);
  return made->_this();
}

// The attributes and operations of interfaces and values, made in container once its own name rules have passed;
// an operation under the oneway rules raises INTF_REPOS 106.
CORBA::ExtAttributeDef_ptr create_attribute_in(Container_impl* container, Repository_impl* repository, const char* id,
                                               const char* name, const char* version, CORBA::IDLType_ptr type,
                                               CORBA::AttributeMode mode, const CORBA::ExceptionDefSeq& get_exceptions,
                                               const CORBA::ExceptionDefSeq& set_exceptions);
CORBA::OperationDef_ptr create_operation_in(Container_impl* container, Repository_impl* repository, const char* id,
                                            const char* name, const char* version, CORBA::IDLType_ptr result,
                                            CORBA::OperationMode mode, const CORBA::ParDescriptionSeq& params,
                                            const CORBA::ExceptionDefSeq& exceptions,
                                            const CORBA::ContextIdSeq& contexts);

// What a scope holds and inherits of operations and attributes, described; each element is checked, since a base
// served elsewhere may answer anything (INTF_REPOS minor 0).
CORBA::OpDescriptionSeq describe_operations(const CORBA::ContainedSeq& operations);
CORBA::AttrDescriptionSeq describe_attributes(const CORBA::ContainedSeq& attributes);
CORBA::ExtAttrDescriptionSeq describe_ext_attributes(const CORBA::ContainedSeq& attributes);
CORBA::ValueMemberSeq describe_value_members(const CORBA::ContainedSeq& members);

// The names of struct or exception members, in order.
std::vector<std::string> member_names(const CORBA::StructMemberSeq& members);

// The descriptions of exception definitions that a peer may supply: another kind, or a value that does not
// extract, raises INTF_REPOS minor 0.
CORBA::ExcDescriptionSeq describe_exceptions(const CORBA::ExceptionDefSeq& exceptions);
// The current TypeCode of a type definition; BAD_INV_ORDER minor 0 for nil.
CORBA::TypeCode_ptr type_of(CORBA::IDLType_ptr type);
// Gives value, a union label or a constant's value, the current TypeCode of its type. A value of an enum was made
// with the enum's TypeCode of its day, and once the enum's id has changed that TypeCode names another type: such a
// value becomes the same enumerator of the enum as it is now, while the enumerators are the same. A value of any
// other type takes the TypeCode when the two are equivalent. Anything else stays as it was.
void retype_value(CORBA::Any& value, CORBA::TypeCode_ptr current);

// Raises INTF_REPOS 105 when type, about to become part of owner, would make owner contain itself along one of two
// walks: through aliases, struct members and array elements (contain), or through aliases, sequences and arrays
// (element). A cycle with both a sequence and a struct on it is legal recursion and found by neither. A nil type
// raises BAD_PARAM minor 0. Follows the servants of this process only.
void check_containment(IDLType_impl* owner, CORBA::IDLType_ptr type, bool contain, bool element);

// A named type: its description carries its TypeCode.
class TypedefDef_impl : public virtual Contained_impl,
                        public virtual IDLType_impl,
                        public virtual POA_CORBA::TypedefDef {
 public:
  TypedefDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                  const char* version);
  CORBA::Contained::Description* describe() override;
};

class AliasDef_impl : public virtual TypedefDef_impl, public virtual POA_CORBA::AliasDef {
 public:
  AliasDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                const char* version);

  CORBA::IDLType_ptr original_type_def() override;
  // Refuses nil (BAD_PARAM 0) and a type that contains this alias (INTF_REPOS 105), storing nothing.
  void original_type_def(CORBA::IDLType_ptr value) override;
  CORBA::TypeCode_ptr type() override;
  CORBA::AliasDef_ptr _this() { return POA_CORBA::AliasDef::_this(); }

  CORBA::IDLType_ptr original() const { return _original.in(); }

 private:
  CORBA::IDLType_var _original;
};

class SequenceDef_impl : public virtual IDLType_impl, public virtual POA_CORBA::SequenceDef {
 public:
  SequenceDef_impl();

  CORBA::ULong bound() override;
  void bound(CORBA::ULong value) override;
  // BAD_INV_ORDER minor 0 while there is no element type.
  CORBA::TypeCode_ptr element_type() override;
  CORBA::IDLType_ptr element_type_def() override;
  // Refuses a sequence that would hold itself with no struct, union or value between (INTF_REPOS 105).
  void element_type_def(CORBA::IDLType_ptr value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override {}
  CORBA::SequenceDef_ptr _this() { return POA_CORBA::SequenceDef::_this(); }

  CORBA::IDLType_ptr element() const { return _element.in(); }

 private:
  CORBA::ULong _bound = 0;
  CORBA::IDLType_var _element;
};

class ArrayDef_impl : public virtual IDLType_impl, public virtual POA_CORBA::ArrayDef {
 public:
  ArrayDef_impl();

  CORBA::ULong length() override;
  void length(CORBA::ULong value) override;
  CORBA::TypeCode_ptr element_type() override;
  CORBA::IDLType_ptr element_type_def() override;
  // Refuses nil (BAD_PARAM 0) and an element that contains this array (INTF_REPOS 105).
  void element_type_def(CORBA::IDLType_ptr value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override {}
  CORBA::ArrayDef_ptr _this() { return POA_CORBA::ArrayDef::_this(); }

  CORBA::IDLType_ptr element() const { return _element.in(); }

 private:
  CORBA::ULong _length = 0;
  CORBA::IDLType_var _element;
};

// A struct: its members are reserved names of its own scope, and its TypeCode is cached until the repository
// changes. A struct reached again while its own TypeCode is built stands for itself by a recursion placeholder.
class StructDef_impl : public virtual TypedefDef_impl,
                       public virtual Container_impl,
                       public virtual POA_CORBA::StructDef {
 public:
  StructDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                 const char* version);

  CORBA::StructMemberSeq* members() override;
  void members(const CORBA::StructMemberSeq& value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override;
  CORBA::StructDef_ptr _this() { return POA_CORBA::StructDef::_this(); }

  const CORBA::StructMemberSeq& stored_members() const { return _members; }

 private:
  CORBA::StructMemberSeq _members;
};

class ConstantDef_impl : public virtual Contained_impl, public virtual POA_CORBA::ConstantDef {
 public:
  ConstantDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                   const char* version);

  CORBA::TypeCode_ptr type() override;
  // BAD_INV_ORDER minor 0 while there is no type.
  CORBA::IDLType_ptr type_def() override;
  // Keeps the value as it is, whatever the new type.
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::Any* value() override;
  // A value of another type than the constant's raises NO_PERMISSION minor 0.
  void value(const CORBA::Any& value) override;
  CORBA::Contained::Description* describe() override;
  CORBA::ConstantDef_ptr _this() { return POA_CORBA::ConstantDef::_this(); }

 private:
  // The value with its type's TypeCode as it is now.
  CORBA::Any current_value() const;

  CORBA::IDLType_var _type_def;
  CORBA::Any _value;
};

class NativeDef_impl : public virtual TypedefDef_impl, public virtual POA_CORBA::NativeDef {
 public:
  NativeDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                 const char* version);
  // Of the current id and name.
  CORBA::TypeCode_ptr type() override;
  CORBA::NativeDef_ptr _this() { return POA_CORBA::NativeDef::_this(); }
};

// An enum: its enumerators are reserved names of the scope that holds it, and follow it when it moves.
class EnumDef_impl : public virtual TypedefDef_impl, public virtual POA_CORBA::EnumDef {
 public:
  EnumDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
               const char* version);

  CORBA::EnumMemberSeq* members() override;
  // A clash in the enclosing scope raises BAD_PARAM OMG 3 and changes nothing.
  void members(const CORBA::EnumMemberSeq& value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override;
  CORBA::EnumDef_ptr _this() { return POA_CORBA::EnumDef::_this(); }

  // Takes the enumerators out of the enclosing scope.
  void withdraw_enumerators();

 protected:
  void move_reserved(Container_impl* from, Container_impl* to) override;

 private:
  CORBA::EnumMemberSeq _members;
};

class ExceptionDef_impl : public virtual Contained_impl,
                          public virtual Container_impl,
                          public virtual POA_CORBA::ExceptionDef {
 public:
  ExceptionDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                    const char* version);

  CORBA::TypeCode_ptr type() override;
  CORBA::StructMemberSeq* members() override;
  void members(const CORBA::StructMemberSeq& value) override;
  CORBA::Contained::Description* describe() override;
  void deactivate() override;
  CORBA::ExceptionDef_ptr _this() { return POA_CORBA::ExceptionDef::_this(); }

 private:
  CORBA::StructMemberSeq _members;
};

// A union: its members share names only with equal types, its labels differ, and its TypeCode is cached and
// recursive as a struct's.
class UnionDef_impl : public virtual TypedefDef_impl,
                      public virtual Container_impl,
                      public virtual POA_CORBA::UnionDef {
 public:
  UnionDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                const char* version);

  // BAD_INV_ORDER minor 0 while there is no discriminator.
  CORBA::TypeCode_ptr discriminator_type() override;
  CORBA::IDLType_ptr discriminator_type_def() override;
  // Accepts any type; one that cannot discriminate is refused when the TypeCode is built.
  void discriminator_type_def(CORBA::IDLType_ptr value) override;
  CORBA::UnionMemberSeq* members() override;
  void members(const CORBA::UnionMemberSeq& value) override;
  CORBA::TypeCode_ptr type() override;
  void deactivate() override;
  CORBA::UnionDef_ptr _this() { return POA_CORBA::UnionDef::_this(); }

  const CORBA::UnionMemberSeq& stored_members() const { return _members; }

 private:
  void check_default_case(const CORBA::UnionMemberSeq& seq);

  CORBA::IDLType_var _discriminator;
  CORBA::UnionMemberSeq _members;
};

// A value type: its bases, supported interfaces, initializers and state members, and its TypeCode, cached and
// recursive as a struct's. Its state members, attributes and operations are definitions of its own scope.
class ValueDef_impl : public virtual Container_impl,
                      public virtual Contained_impl,
                      public virtual IDLType_impl,
                      public virtual POA_CORBA::ExtValueDef {
 public:
  ValueDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                const char* version);

  CORBA::InterfaceDefSeq* supported_interfaces() override;
  // Refuses, keeping the old list: a nil element (BAD_PARAM 0) and a second plain interface (BAD_PARAM OMG 12).
  void supported_interfaces(const CORBA::InterfaceDefSeq& value) override;
  // Without their exceptions.
  CORBA::InitializerSeq* initializers() override;
  // Drops the exceptions stored before.
  void initializers(const CORBA::InitializerSeq& value) override;
  CORBA::ValueDef_ptr base_value() override;
  // Nil for none; a value that is or derives from this one raises BAD_PARAM 0.
  void base_value(CORBA::ValueDef_ptr value) override;
  CORBA::ValueDefSeq* abstract_base_values() override;
  // Refuses nil and a value that is or derives from this one (BAD_PARAM 0), keeping the old list.
  void abstract_base_values(const CORBA::ValueDefSeq& value) override;
  CORBA::Boolean is_abstract() override;
  void is_abstract(CORBA::Boolean value) override;
  CORBA::Boolean is_custom() override;
  void is_custom(CORBA::Boolean value) override;
  CORBA::Boolean is_truncatable() override;
  void is_truncatable(CORBA::Boolean value) override;
  CORBA::Boolean is_a(const char* id) override;
  CORBA::ValueDef::FullValueDescription* describe_value() override;
  CORBA::ValueMemberDef_ptr create_value_member(const char* id, const char* name, const char* version,
                                                CORBA::IDLType_ptr type, CORBA::Visibility access) override;
  CORBA::AttributeDef_ptr create_attribute(const char* id, const char* name, const char* version,
                                           CORBA::IDLType_ptr type, CORBA::AttributeMode mode) override;
  CORBA::OperationDef_ptr create_operation(const char* id, const char* name, const char* version,
                                           CORBA::IDLType_ptr result, CORBA::OperationMode mode,
                                           const CORBA::ParDescriptionSeq& params,
                                           const CORBA::ExceptionDefSeq& exceptions,
                                           const CORBA::ContextIdSeq& contexts) override;
  // The initializers' member types are those of their definitions now; a nil definition raises BAD_INV_ORDER 0.
  CORBA::ExtInitializerSeq* ext_initializers() override;
  // Refuses a member without a type definition (BAD_PARAM 0).
  void ext_initializers(const CORBA::ExtInitializerSeq& value) override;
  CORBA::ExtValueDef::ExtFullValueDescription* describe_ext_value() override;
  CORBA::ExtAttributeDef_ptr create_ext_attribute(const char* id, const char* name, const char* version,
                                                  CORBA::IDLType_ptr type, CORBA::AttributeMode mode,
                                                  const CORBA::ExceptionDefSeq& get_exceptions,
                                                  const CORBA::ExceptionDefSeq& set_exceptions) override;
  // The value's own state members; the concrete base's are in its own TypeCode. More than one of abstract, custom
  // and truncatable has no modifier: BAD_INV_ORDER 0.
  CORBA::TypeCode_ptr type() override;
  CORBA::Contained::Description* describe() override;
  void deactivate() override;
  CORBA::ExtValueDef_ptr _this() { return POA_CORBA::ExtValueDef::_this(); }

  CORBA::ValueDef_ptr stored_base() const { return _base_value.in(); }
  const CORBA::ValueDefSeq& stored_abstract_bases() const { return _abstract_base_values; }
  // Whether this value has ever been given to another as a base, concrete or abstract, in this process.
  bool made_base() const { return _made_base; }

 private:
  CORBA::ValueDef::FullValueDescription* full_description(CORBA::ExtAttrDescriptionSeq* extended);

  CORBA::Boolean _is_custom = FALSE;
  CORBA::Boolean _is_abstract = FALSE;
  CORBA::ValueDef_var _base_value;
  CORBA::Boolean _is_truncatable = FALSE;
  CORBA::ValueDefSeq _abstract_base_values;
  CORBA::InterfaceDefSeq _supported_interfaces;
  CORBA::ExtInitializerSeq _initializers;
  bool _made_base = false;  // never cleared; guarded by the repository lock
};

// A state member of a value type.
class ValueMemberDef_impl : public virtual Contained_impl, public virtual POA_CORBA::ValueMemberDef {
 public:
  ValueMemberDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                      const char* version);

  // BAD_INV_ORDER minor 0 while there is no type.
  CORBA::TypeCode_ptr type() override;
  CORBA::IDLType_ptr type_def() override;
  void type_def(CORBA::IDLType_ptr value) override;
  CORBA::Visibility access() override;
  void access(CORBA::Visibility value) override;
  CORBA::Contained::Description* describe() override;
  CORBA::ValueMemberDef_ptr _this() { return POA_CORBA::ValueMemberDef::_this(); }

 private:
  CORBA::IDLType_var _type_def;
  CORBA::Visibility _access = CORBA::PRIVATE_MEMBER;
};

// A value box: a value type that holds one value of another type.
class ValueBoxDef_impl : public virtual TypedefDef_impl, public virtual POA_CORBA::ValueBoxDef {
 public:
  ValueBoxDef_impl(Container_impl* container, Repository_impl* repository, const char* id, const char* name,
                   const char* version);

  CORBA::IDLType_ptr original_type_def() override;
  // Refuses nil (BAD_PARAM 0), and the box itself, also behind aliases and arrays (INTF_REPOS 105).
  void original_type_def(CORBA::IDLType_ptr value) override;
  CORBA::TypeCode_ptr type() override;
  CORBA::ValueBoxDef_ptr _this() { return POA_CORBA::ValueBoxDef::_this(); }

 private:
  CORBA::IDLType_var _original;
};

}  // namespace ZORV::IFR
