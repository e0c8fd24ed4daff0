// What the tests of the compiler program share: the program run as a child process in a directory of the test's
// own, with its output and exit status, and a repository server that the program can feed.
#pragma once

#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/core/orb.h>
#include <zorv/generated/ir.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/child_server.h"
#include "support/client_orb.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace idltest {

class ProgramTest : public testing::Test {
 protected:
  void TearDown() override {
    if (!CORBA::is_nil(orb_.in())) orb_->destroy();
  }

  // This process's ORB, a client only; made on first use.
  CORBA::ORB_ptr orb() {
    if (CORBA::is_nil(orb_.in())) orb_ = client_orb();
    return orb_.in();
  }

  // Writes a file below the test's directory, making the directories it lies in.
  void write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = scratch_.path(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  // The files and directories below the test's directory, relative to it.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work_)) {
      names.push_back(std::filesystem::relative(entry.path(), work_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The directory the compiler runs in.
  const std::string& work() const { return work_; }

  // Runs the compiler with arguments in the test's directory.
  Outcome compile(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words{ZORV_IDL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run_program(words, work_, scratch_.path("stdout"), scratch_.path("stderr"));
  }

 private:
  CORBA::ORB_var orb_;
  ScratchDir scratch_;
  // Where the compiler runs; what it writes on its standard streams goes beside it.
  const std::string work_ = [this] {
    const std::string dir = scratch_.path("work");
    std::filesystem::create_directory(dir);
    return dir;
  }();
};

// A repository in a server of its own, on loopback, looked into through orb. The compiler's options() name it.
class RepositoryServer {
 public:
  explicit RepositoryServer(CORBA::ORB_ptr orb) : child_(REPOSITORY_SERVER, {"-ORBIIOPAddr", "inet:127.0.0.1:0"}) {
    std::string line;
    while (child_.read_line(line) && line != "end") ior_ = line;
    CORBA::Object_var obj = orb->string_to_object(ior_.c_str());
    repository_ = CORBA::Repository::_narrow(obj.in());
  }
  RepositoryServer(const RepositoryServer&) = delete;
  RepositoryServer& operator=(const RepositoryServer&) = delete;

  std::vector<std::string> options() const { return {"-ORBIfaceRepoIOR", ior_}; }
  CORBA::Repository_ptr repository() const { return repository_.in(); }
  // The id of the definition of that absolute name; empty when there is none.
  std::string id(const char* name) const {
    CORBA::Contained_var found = repository_->lookup(name);
    if (CORBA::is_nil(found)) return {};
    CORBA::String_var id = found->id();
    return id.in();
  }
  // Ends the server; its exit status.
  int stop() { return child_.stop(); }

 private:
  ChildServer child_;
  std::string ior_;
  CORBA::Repository_var repository_;
};

}  // namespace idltest
