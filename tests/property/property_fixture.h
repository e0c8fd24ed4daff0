// What the property tests share: the process ORB with its root POA active, so that the factories and the sets they
// make are reached through their references, and short ways of writing values, names and expected failures.
#pragma once

#include <CORBA.h>
#include <coss/PropertyService.h>
#include <coss/PropertyService_impl.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace property_test {

inline CORBA::ORB_ptr orb() {
  static CORBA::ORB_ptr made = [] {
    int argc = 1;
    char name[] = "property_tests";
    char* argv[] = {name, nullptr};
    CORBA::ORB_ptr orb = CORBA::ORB_init(argc, argv);
    CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
    PortableServer::POAManager_var manager = poa->the_POAManager();
    manager->activate();
    return orb;
  }();
  return made;
}

// The factories of this process, made once like the daemon's.
inline PropertyService::PropertySetFactory_ptr set_factory() {
  orb();
  static PropertyService::PropertySetFactory_ptr factory = (new PropertySetFactory_impl)->_this();
  return factory;
}

inline PropertyService::PropertySetDefFactory_ptr set_def_factory() {
  orb();
  static PropertyService::PropertySetDefFactory_ptr factory = (new PropertySetDefFactory_impl)->_this();
  return factory;
}

inline CORBA::Any long_value(CORBA::Long v) {
  CORBA::Any any;
  any <<= v;
  return any;
}

inline CORBA::Any string_value(const char* s) {
  CORBA::Any any;
  any <<= s;
  return any;
}

inline CORBA::Long long_of(const CORBA::Any& any) {
  CORBA::Long v = -1;
  EXPECT_TRUE(any >>= v);
  return v;
}

inline PropertyService::PropertyNames names(std::initializer_list<const char*> list) {
  PropertyService::PropertyNames seq;
  seq.length(static_cast<CORBA::ULong>(list.size()));
  CORBA::ULong i = 0;
  for (const char* name : list) seq[i++] = CORBA::string_dup(name);
  return seq;
}

inline std::vector<std::string> strings(const PropertyService::PropertyNames& seq) {
  std::vector<std::string> out;
  for (CORBA::ULong i = 0; i < seq.length(); ++i) out.emplace_back(seq[i].in());
  return out;
}

inline PropertyService::Properties properties(std::initializer_list<std::pair<const char*, CORBA::Any>> list) {
  PropertyService::Properties seq;
  seq.length(static_cast<CORBA::ULong>(list.size()));
  CORBA::ULong i = 0;
  for (const auto& [name, value] : list) {
    seq[i].property_name = CORBA::string_dup(name);
    seq[i++].property_value = value;
  }
  return seq;
}

struct Def {
  const char* name;
  CORBA::Any value;
  PropertyService::PropertyModeType mode;
};

inline PropertyService::PropertyDefs defs(std::initializer_list<Def> list) {
  PropertyService::PropertyDefs seq;
  seq.length(static_cast<CORBA::ULong>(list.size()));
  CORBA::ULong i = 0;
  for (const Def& def : list) {
    seq[i].property_name = CORBA::string_dup(def.name);
    seq[i].property_value = def.value;
    seq[i++].property_mode = def.mode;
  }
  return seq;
}

// The entries of a MultipleExceptions as (reason, name) pairs.
using Entries = std::vector<std::pair<PropertyService::ExceptionReason, std::string>>;

inline Entries entries(const PropertyService::MultipleExceptions& raised) {
  Entries out;
  for (CORBA::ULong i = 0; i < raised.exceptions.length(); ++i) {
    out.emplace_back(raised.exceptions[i].reason, raised.exceptions[i].failing_property_name.in());
  }
  return out;
}

// What a call raised, by repository id: "" when it returned.
template <class Call>
std::string raised_by(Call call) {
  try {
    call();
  } catch (const CORBA::Exception& raised) {
    return raised._repoid();
  }
  return "";
}

inline std::string id(const char* name) { return std::string("IDL:omg.org/PropertyService/") + name + ":1.0"; }

}  // namespace property_test
