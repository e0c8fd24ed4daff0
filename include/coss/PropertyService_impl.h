// The property service's servants: property sets held in the memory of the serving process, their definition form
// with modes and constraints, the iterators they hand out and the two factories that create them.
//
// Locking: each set has one recursive lock that every operation holds throughout (a PropertySetDef_impl shares its
// set's lock); each iterator has one lock and takes it before its set's. The factories take no lock.
//
// The iterators that clients have not destroyed are bounded with those of the other services of the process: when
// a set hands out an iterator beyond the bound, the one unused longest is ended as its destroy would end it, and a
// later call on it gets CORBA::OBJECT_NOT_EXIST. A process has no bound until it sets one; propsrv does.
#pragma once

#include <coss/PropertyService.h>
#include <zorv/thread/lock.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class PropertySetCursor;

// A set of named properties, each with a value and a mode, optionally constrained at creation by the TypeCodes its
// values may have and by the properties it may hold. Created by a factory and active in the root POA until the
// process ends; not reference counted. Requests may arrive on any thread.
class PropertySet_impl : virtual public POA_PropertyService::PropertySet {
 public:
  PropertySet_impl();
  // A constrained set. An allowed property with an empty name raises InvalidPropertyName, one whose value's type
  // the allowed types exclude raises UnsupportedTypeCode.
  PropertySet_impl(const PropertyService::PropertyTypes& allowed_types, const PropertyService::Properties& allowed);
  // A set whose initial properties are fixed_normal; raises MultipleExceptions when any cannot be defined.
  explicit PropertySet_impl(const PropertyService::Properties& initial);
  ~PropertySet_impl() override;
  PropertySet_impl(const PropertySet_impl&) = delete;
  PropertySet_impl& operator=(const PropertySet_impl&) = delete;

  void define_property(const char* name, const CORBA::Any& value) override;
  void define_properties(const PropertyService::Properties& properties) override;
  CORBA::ULong get_number_of_properties() override;
  void get_all_property_names(CORBA::ULong how_many, PropertyService::PropertyNames_out names,
                              PropertyService::PropertyNamesIterator_out rest) override;
  CORBA::Any* get_property_value(const char* name) override;
  CORBA::Boolean get_properties(const PropertyService::PropertyNames& names,
                                PropertyService::Properties_out properties) override;
  void get_all_properties(CORBA::ULong how_many, PropertyService::Properties_out properties,
                          PropertyService::PropertiesIterator_out rest) override;
  void delete_property(const char* name) override;
  void delete_properties(const PropertyService::PropertyNames& names) override;
  CORBA::Boolean delete_all_properties() override;
  CORBA::Boolean is_property_defined(const char* name) override;

 protected:
  // Adds to the constraints; only constructors call these.
  void allow_type(CORBA::TypeCode_ptr type);
  void allow_property(const char* name, const CORBA::Any& value, PropertyService::PropertyModeType mode);

  CORBA::Boolean get_index(const char* name, CORBA::ULong* index);
  // The position of a present property; InvalidPropertyName for the empty name, PropertyNotFound for an absent one.
  CORBA::ULong index_of(const char* name);
  // The stored name and value at index, which must be below the number of properties; valid while the caller
  // holds the set lock and the property is neither deleted nor redefined.
  const char* get_name(CORBA::ULong index);
  const CORBA::Any* get_value(CORBA::ULong index);

  static CORBA::Boolean is_property_name_valid(const char* name);
  CORBA::Boolean is_property_type_allowed(CORBA::TypeCode_ptr type);
  CORBA::Boolean is_property_allowed(const char* name, const CORBA::Any& value,
                                     const PropertyService::PropertyModeType& mode);
  CORBA::Boolean is_property_readonly(CORBA::ULong index);
  CORBA::Boolean is_property_fixed(CORBA::ULong index);

  void def_prop(const char* name, const CORBA::Any& value, const PropertyService::PropertyModeType& mode);
  void def_props(const PropertyService::Properties& properties, const PropertyService::PropertyModeType& mode);

  // The stored record of a name known to be present; for the operations of PropertySetDef_impl.
  PropertyService::PropertyDef& record(CORBA::ULong index) { return *properties_[index]; }
  const std::vector<CORBA::TypeCode_var>& allowed_types() const { return allowed_types_; }
  const std::vector<PropertyService::PropertyDef>& allowed_properties() const { return allowed_properties_; }

  // Held throughout every operation; recursive, since operations call the helpers and the set's own virtual
  // operations.
  ZORVMT::Mutex lock_{FALSE, ZORVMT::Mutex::Recursive};

 private:
  friend class PropertySetCursor;

  void remove(CORBA::ULong index);

  // In the order of first definition. The records are owned one by one, so that the names the index views stay
  // where they are when the vector grows.
  std::vector<std::unique_ptr<PropertyService::PropertyDef>> properties_;
  std::unordered_map<std::string_view, CORBA::ULong> index_;      // name -> position in properties_
  std::vector<CORBA::TypeCode_var> allowed_types_;                // empty: every type
  std::vector<PropertyService::PropertyDef> allowed_properties_;  // empty: every property; mode undefined: any
};

// A property set whose clients choose each property's mode and may ask for the set's constraints. It shares the
// set part, and its lock, with PropertySet_impl.
class PropertySetDef_impl : virtual public PropertySet_impl, virtual public POA_PropertyService::PropertySetDef {
 public:
  PropertySetDef_impl();
  // A constrained set; each allowed definition keeps its mode. Raises as the constrained PropertySet_impl.
  PropertySetDef_impl(const PropertyService::PropertyTypes& allowed_types,
                      const PropertyService::PropertyDefs& allowed);
  // A set whose initial properties have their own modes; raises MultipleExceptions when any cannot be defined.
  explicit PropertySetDef_impl(const PropertyService::PropertyDefs& initial);

  void get_allowed_property_types(PropertyService::PropertyTypes_out types) override;
  void get_allowed_properties(PropertyService::PropertyDefs_out defs) override;
  void define_property_with_mode(const char* name, const CORBA::Any& value,
                                 PropertyService::PropertyModeType mode) override;
  void define_properties_with_modes(const PropertyService::PropertyDefs& defs) override;
  PropertyService::PropertyModeType get_property_mode(const char* name) override;
  CORBA::Boolean get_property_modes(const PropertyService::PropertyNames& names,
                                    PropertyService::PropertyModes_out modes) override;
  void set_property_mode(const char* name, PropertyService::PropertyModeType mode) override;
  void set_property_modes(const PropertyService::PropertyModes& modes) override;
};

// The position of an iterator over the live property list of a set: the part that both iterator kinds share, and
// only they use. It reads the set anew at every call, so properties defined later are seen; without a set it is at
// its end. Each call holds the cursor's lock and then the set's. The set is borrowed: sets outlive their iterators.
// The cursor also stands for its iterator in the process's registry of live iterators.
class PropertySetCursor {
 public:
  PropertySetCursor(const PropertySetCursor&) = delete;
  PropertySetCursor& operator=(const PropertySetCursor&) = delete;
  // Takes the iterator out of the registry of live iterators.
  ~PropertySetCursor();

 private:
  friend class PropertyNamesIterator_impl;
  friend class PropertiesIterator_impl;

  PropertySetCursor();
  PropertySetCursor(PropertySet_impl* set, CORBA::ULong start);

  // Activates iterator, whose cursor this is, in its default POA, enters it in the registry of live iterators and
  // answers its reference. Defined, and instantiated, with the iterators, as is end.
  template <class Iterator>
  static auto hand_out(Iterator* iterator);
  // Ends an iterator beyond the bound of the registry, as its destroy would.
  template <class Iterator>
  static void end(PortableServer::Servant servant, PortableServer::POA_ptr poa, const PortableServer::ObjectId& oid);

  void reset();
  // Moves past the next min(how_many, remaining) properties: calls size(n) once, then take(i, name, value) for
  // each, both under the locks. Answers n. Defined, and instantiated, with the iterators.
  template <class Size, class Take>
  CORBA::ULong advance(CORBA::ULong how_many, Size size, Take take);
  // Forgets the set and leaves the registry of live iterators; false when it was retired already.
  bool retire();

  PropertySet_impl* set_ = nullptr;
  CORBA::ULong position_ = 0;
  bool retired_ = false;
  ZORVMT::Mutex lock_{FALSE, ZORVMT::Mutex::Recursive};  // guards the three fields above
  const std::uint64_t serial_;                           // the iterator's name in the registry of live iterators
};

// The iterator handed out by get_all_property_names. Reference counted: the count starts at 1, which destroy drops
// after deactivating the iterator; a second destroy raises CORBA::OBJECT_NOT_EXIST and releases nothing.
class PropertyNamesIterator_impl : virtual public POA_PropertyService::PropertyNamesIterator,
                                   virtual public PortableServer::RefCountServantBase {
 public:
  PropertyNamesIterator_impl() = default;
  PropertyNamesIterator_impl(PropertySet_impl* set, CORBA::ULong start) : cursor_(set, start) {}

  // Activates the iterator in its default POA and enters it in the registry of live iterators; answers its
  // reference. The sets hand out their iterators so.
  PropertyService::PropertyNamesIterator_ptr hand_out();

  void reset() override;
  CORBA::Boolean next_one(CORBA::String_out name) override;
  CORBA::Boolean next_n(CORBA::ULong how_many, PropertyService::PropertyNames_out names) override;
  void destroy() override;

 private:
  friend class PropertySetCursor;

  PropertySetCursor cursor_;
};

// The iterator handed out by get_all_properties: names with copies of the values. Its lifetime is as above.
class PropertiesIterator_impl : virtual public POA_PropertyService::PropertiesIterator,
                                virtual public PortableServer::RefCountServantBase {
 public:
  PropertiesIterator_impl() = default;
  PropertiesIterator_impl(PropertySet_impl* set, CORBA::ULong start) : cursor_(set, start) {}

  // Activates the iterator in its default POA and enters it in the registry of live iterators; answers its
  // reference. The sets hand out their iterators so.
  PropertyService::PropertiesIterator_ptr hand_out();

  void reset() override;
  CORBA::Boolean next_one(PropertyService::Property_out property) override;
  CORBA::Boolean next_n(CORBA::ULong how_many, PropertyService::Properties_out properties) override;
  void destroy() override;

 private:
  friend class PropertySetCursor;

  PropertySetCursor cursor_;
};

// Creates plain property sets, each activated in the root POA. Stateless; keeps no record of the sets.
class PropertySetFactory_impl : virtual public POA_PropertyService::PropertySetFactory {
 public:
  PropertyService::PropertySet_ptr create_propertyset() override;
  // An allowed property with an empty name or an excluded type raises ConstraintNotSupported.
  PropertyService::PropertySet_ptr create_constrained_propertyset(const PropertyService::PropertyTypes& allowed_types,
                                                                  const PropertyService::Properties& allowed) override;
  PropertyService::PropertySet_ptr create_initial_propertyset(const PropertyService::Properties& initial) override;
};

// Creates property sets with modes, each activated in the root POA. Stateless.
class PropertySetDefFactory_impl : virtual public POA_PropertyService::PropertySetDefFactory {
 public:
  PropertyService::PropertySetDef_ptr create_propertysetdef() override;
  PropertyService::PropertySetDef_ptr create_constrained_propertysetdef(
      const PropertyService::PropertyTypes& allowed_types, const PropertyService::PropertyDefs& allowed) override;
  PropertyService::PropertySetDef_ptr create_initial_propertysetdef(
      const PropertyService::PropertyDefs& initial) override;
};
