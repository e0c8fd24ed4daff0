// What the implementation repository's tests share: an ORB without sockets whose root POA is active, a repository
// servant activated in it and reached through its reference, and the entries' fields read back as plain values.
#pragma once

#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/imr/impl_repository.h>
#include <zorv/mapping/exception.h>
#include <zorv/poa/portable_server.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// One object of an entry: a repository id (pattern) and a tag, which may hold any octet.
struct Object {
  std::string repoid;
  std::string tag;

  bool operator==(const Object& other) const { return repoid == other.repoid && tag == other.tag; }
};

inline std::ostream& operator<<(std::ostream& out, const Object& o) {
  return out << "(" << o.repoid << ", " << testing::PrintToString(o.tag) << ")";
}

inline CORBA::ImplementationDef::ObjectInfoList object_list(const std::vector<Object>& objects) {
  CORBA::ImplementationDef::ObjectInfoList list;
  list.length(static_cast<CORBA::ULong>(objects.size()));
  for (CORBA::ULong i = 0; i < list.length(); i++) {
    list[i].repoid = objects[i].repoid.c_str();
    list[i].tag.length(static_cast<CORBA::ULong>(objects[i].tag.size()));
    for (CORBA::ULong k = 0; k < list[i].tag.length(); k++) list[i].tag[k] = objects[i].tag[k];
  }
  return list;
}

// An entry's fields as it answers them through its reference.
struct Fields {
  std::string name;
  CORBA::ImplementationDef::ActivationMode mode = CORBA::ImplementationDef::ActivatePOA;
  std::string command;
  std::vector<Object> objects;

  bool operator==(const Fields& other) const {
    return name == other.name && mode == other.mode && command == other.command && objects == other.objects;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Fields& f) {
  out << "{" << f.name << ", mode " << f.mode << ", " << f.command;
  for (const Object& o : f.objects) out << ", " << o;
  return out << "}";
}

inline Fields fields_of(CORBA::ImplementationDef_ptr entry) {
  Fields f;
  f.name = CORBA::String_var(entry->name()).in();
  f.mode = entry->mode();
  f.command = CORBA::String_var(entry->command()).in();
  const std::unique_ptr<CORBA::ImplementationDef::ObjectInfoList> objs(entry->objs());
  for (CORBA::ULong i = 0; i < objs->length(); i++) {
    const CORBA::ImplementationDef::ObjectTag& tag = (*objs)[i].tag;
    f.objects.push_back({(*objs)[i].repoid.in(), std::string(tag.get_buffer(), tag.get_buffer() + tag.length())});
  }
  return f;
}

// Runs call and expects CORBA::BAD_PARAM with minor 0, COMPLETED_NO.
template <class Call>
void expect_bad_param(Call call) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const CORBA::BAD_PARAM& ex) {
    EXPECT_EQ(ex.minor(), 0u);
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
}

// The names of the entries of a found sequence, in its order; the sequence is deleted.
inline std::vector<std::string> names(CORBA::ImplRepository::ImplDefSeq* found) {
  const std::unique_ptr<CORBA::ImplRepository::ImplDefSeq> owned(found);
  std::vector<std::string> result;
  for (CORBA::ULong i = 0; i < owned->length(); i++) result.push_back(CORBA::String_var((*owned)[i]->name()).in());
  return result;
}

class ImrTest : public testing::Test {
 protected:
  void SetUp() override {
    int argc = static_cast<int>(args_.size()) - 1;
    orb = CORBA::ORB_init(argc, args_.data());
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    root = PortableServer::POA::_narrow(obj.in());
    ASSERT_FALSE(CORBA::is_nil(root.in()));
    PortableServer::POAManager_var manager = root->the_POAManager();
    manager->activate();
    servant = std::make_unique<ZORV::ImplRepository_impl>();
    repo = servant->_this();
    ASSERT_FALSE(CORBA::is_nil(repo.in()));
  }
  // The POA lets the repository go before it is deleted.
  void TearDown() override {
    repo = CORBA::ImplRepository::_nil();
    root = PortableServer::POA::_nil();
    if (!CORBA::is_nil(orb.in())) orb->destroy();
    servant.reset();
  }

  CORBA::ImplementationDef_ptr create(const char* name, const std::vector<Object>& objects,
                                      const char* command = "cmd") {
    return repo->create(CORBA::ImplementationDef::ActivatePOA, object_list(objects), name, command);
  }

  CORBA::ORB_var orb;
  PortableServer::POA_var root;
  std::unique_ptr<ZORV::ImplRepository_impl> servant;
  CORBA::ImplRepository_var repo;

 private:
  std::vector<char*> args_{const_cast<char*>("imr_tests"), const_cast<char*>("-ORBNoIIOPServer"),
                           const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
};
