// What the translator's tests share: an ORB without sockets with a private interface repository, and IDL texts
// parsed as the file x.idl and translated into it.
#pragma once

#include <gtest/gtest.h>
#include <zorv/ifr/interface_repository.h>
#include <zorv/mapping/exception.h>

#include "idl_support.h"
#include "syntax/idl_param.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

#include <memory>
#include <string>
#include <vector>

namespace idltest {

class TranslateTest : public testing::Test {
 protected:
  void SetUp() override {
    // The ORB runs threads, so a death test starts the test anew in a child process. The flag is set for each test,
    // which puts it back when it ends: the death tests of other suites then run in the style their child runs in.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int argc = static_cast<int>(args_.size()) - 1;
    orb = CORBA::ORB_init(argc, args_.data());
    repo = ZORV::create_interface_repository(orb.in(), false);
    ASSERT_FALSE(CORBA::is_nil(repo.in()));
  }
  void TearDown() override { orb->destroy(); }

  // Parses text as line 1 of x.idl, translates it into the repository and applies the pragmas. The trees are
  // kept, since the database points to their file names.
  void translate(const std::string& text) {
    parsers_.push_back(parse("# 1 \"x.idl\"\n" + text));
    IDLParser translator(db, param);
    translator.collect(repo.in(), parsers_.back()->getRootNode());
    db.set_repoids(repo.in());
  }

  // The definition of an absolute name; fails the test when there is none.
  template <class T = CORBA::Contained>
  typename T::_var_type find(const std::string& name) {
    CORBA::Contained_var found = repo->lookup(name.c_str());
    EXPECT_FALSE(CORBA::is_nil(found.in())) << name;
    typename T::_var_type narrowed = T::_narrow(found.in());
    EXPECT_FALSE(CORBA::is_nil(narrowed.in())) << name;
    return narrowed;
  }

  std::string id_of(const std::string& name) {
    CORBA::Contained_var def = find(name);
    if (CORBA::is_nil(def.in())) return "";
    CORBA::String_var id = def->id();
    return id.in();
  }

  // Whether text stops the compilation with status 1 and a message matching pattern.
  void expect_error(const std::string& text, const std::string& pattern) {
    EXPECT_EXIT(translate(text), testing::ExitedWithCode(1), pattern) << text;
  }

  CORBA::ORB_var orb;
  CORBA::Repository_var repo;
  DB db;
  IDLParam param;

 private:
  std::vector<std::unique_ptr<Parser>> parsers_;
  std::vector<char*> args_{const_cast<char*>("idl_tests"), const_cast<char*>("-ORBNoIIOPServer"),
                           const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
};

}  // namespace idltest
