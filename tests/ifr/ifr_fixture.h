// What the repository's tests share: an ORB without sockets, its root POA, and a repository made in it, reached
// through its reference as any client of the process would.
#pragma once

#include <gtest/gtest.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/mapping/exception.h>
#include <zorv/poa/portable_server.h>

#include <string>
#include <vector>

constexpr CORBA::ULong omg(CORBA::ULong minor) { return 0x4F4D0000 + minor; }

// Runs call and expects it to raise the system exception Ex with minor, COMPLETED_NO.
template <class Ex, class Call>
void expect_raises(Call call, CORBA::ULong minor) {
  try {
    call();
    ADD_FAILURE() << "no exception; expected minor " << std::hex << minor;
  } catch (const Ex& ex) {
    EXPECT_EQ(ex.minor(), minor);
    EXPECT_EQ(ex.completed(), CORBA::COMPLETED_NO);
  }
}

class IfrTest : public testing::Test {
 protected:
  void SetUp() override { start(FALSE); }
  void TearDown() override {
    if (!CORBA::is_nil(orb.in())) orb->destroy();
  }

  void start(CORBA::Boolean persistent) {
    int argc = static_cast<int>(args_.size()) - 1;
    orb = CORBA::ORB_init(argc, args_.data());
    CORBA::Object_var obj = orb->resolve_initial_references("RootPOA");
    root = PortableServer::POA::_narrow(obj.in());
    ASSERT_FALSE(CORBA::is_nil(root.in()));
    repo = ZORV::create_interface_repository(orb.in(), persistent);
    ASSERT_FALSE(CORBA::is_nil(repo.in()));
  }

  CORBA::ModuleDef_ptr module(CORBA::Container_ptr in, const std::string& name) {
    return in->create_module(("IDL:" + name + ":1.0").c_str(), name.c_str(), "1.0");
  }

  CORBA::ORB_var orb;
  PortableServer::POA_var root;
  CORBA::Repository_var repo;

 private:
  std::vector<char*> args_{const_cast<char*>("ifr_tests"), const_cast<char*>("-ORBNoIIOPServer"),
                           const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
};
